// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordSessionFixture.h"
#include "velkkit/MText.h"

#include "../media/MediaFixtures.h"
#include "platform/settings/SettingsStore.h"
#include "recording/AudioProcesses.h"
#include "recording/MediaRecordWriter.h"
#include "recording/PulseAppAudio.h"
#include "recording/PulseAudio.h"
#include "settings/SettingsKeys_Transcription.h"
#include "support/PrivatePulseAudio.h"
#include "support/TestEnvironment.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <cmath>
#include <mutex>
#include <numbers>
#include <unistd.h>

namespace {

// The energy of one frequency in mono samples (Goertzel).
double energyAt(const std::vector<float>& samples, int rate, double frequency) {
    // The angle the tone turns through per sample. `rate` must be the rate the samples really
    // have, or the energy of another frequency is measured.
    const double w = 2 * std::numbers::pi * frequency / rate;
    const double coefficient = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (float x : samples) {
        const double s0 = x + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Dividing by the count once still leaves a value that grows with the length: a tone of
    // amplitude 0.5 gives about 0.25 * 44100 / 4 = 2756 over 44100 samples and half that over
    // 22050. So compare energies taken from the same samples. No samples give 0, as the divisor is
    // then 1.
    return (s1 * s1 + s2 * s2 - coefficient * s1 * s2) / double(samples.size() ? samples.size() : 1);
}

// Steps through each buffer by its own channel count, so buffers of different layouts can be
// mixed; a channel count must be at least 1 for the loop to move on. Interleaved stereo L0 R0 L1
// R1 gives L0 L1.
std::vector<float> firstChannel(const std::vector<CapturedAudio>& buffers, size_t skipFrames = 0) {
    std::vector<float> mono;
    for (const CapturedAudio& b : buffers)
        for (size_t i = 0; i < b.samples.size(); i += size_t(b.channels))
            mono.push_back(b.samples[i]);
    // The skip counts frames of the joined sound, not of each buffer, and is cut to what there is:
    // skipping 500 of 300 frames gives an empty result.
    mono.erase(mono.begin(), mono.begin() + qsizetype(std::min(skipFrames, mono.size())));
    return mono;
}

// Keeps what a capture delivers.
class CollectingSink : public CaptureSink {
public:
    void capturedAudio(const CapturedAudio& buffer) override {
        // The same mutex guards the buffers and the reasons, so the test can read either while a
        // capture is still delivering.
        std::lock_guard lock(m_mutex);
        m_buffers.push_back(buffer);
    }
    void captureStopped(const QString& reason) override {
        std::lock_guard lock(m_mutex);
        m_stops << reason;
    }
    // Hands out a copy made under the lock; callers can walk it at leisure while further buffers
    // arrive.
    std::vector<CapturedAudio> taken() {
        std::lock_guard lock(m_mutex);
        return m_buffers;
    }
    // The samples of the first channel delivered from now on, for `seconds`.
    std::vector<float> next(double seconds) {
        // Buffers are only ever appended, so the count before the wait is the index of the first
        // new one: with 7 held before and 12 after, buffers 7 to 11 are returned.
        const size_t from = taken().size();
        // This sleep runs no event loop, so what is gathered here must be delivered from another
        // thread than the test's.
        QThread::msleep(int(seconds * 1000));
        const auto all = taken();
        return firstChannel(std::vector<CapturedAudio>(all.begin() + qsizetype(from), all.end()));
    }
    // The first half second that `heard` accepts within a few seconds (a new
    // record stream's first sound can take a second to come), else the last.
    std::vector<float> until(const std::function<bool(const std::vector<float>&)>& heard) {
        // Tries at most 12 windows, about 6 s in all. An empty window is never shown to `heard`.
        std::vector<float> window;
        for (int i = 0; i < 12; ++i) {
            window = next(0.5);
            if (!window.empty() && heard(window))
                break;
        }
        // After the last try this is a window that `heard` did not accept, or an empty one, so
        // callers still have to check the result themselves.
        return window;
    }
    QStringList stops() {
        std::lock_guard lock(m_mutex);
        return m_stops;
    }

private:
    std::mutex m_mutex;
    std::vector<CapturedAudio> m_buffers;
    QStringList m_stops;
};

// What ffprobe says of a recorded file.
struct Probed {
    QString codec;
    int rate = 0;
    int channels = 0;
    double duration = 0;
    QList<qint64> packetTimes;
};

// Reads lines such as "stream|codec_name=pcm_s24le|sample_rate=44100|channels=1" and
// "packet|pts=0", one section a line. If ffprobe prints nothing, the fields keep their defaults,
// an empty codec and zeros, and the expectations on them fail.
Probed probe(const QString& path) {
    Probed probed;
    QProcess p;
    p.start("ffprobe",
            {"-v", "error", "-show_entries", "stream=codec_name,sample_rate,channels:format=duration:packet=pts", "-of",
             "compact=p=1:nk=0", path});
    p.waitForFinished(20000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        for (const QString& field : line.split('|')) {
            // The leading word of a line has no '=', so it becomes a key with an empty value and
            // matches none of the names below.
            const QString key = field.section('=', 0, 0), value = field.section('=', 1);
            // Packet times are counts in the stream's time base, not seconds; the tests use them
            // for order and for a start at 0. The section is checked too, so that only a packet's
            // pts is taken.
            if (line.startsWith("packet") && key == "pts")
                probed.packetTimes << value.toLongLong();
            else if (key == "codec_name")
                probed.codec = value;
            else if (key == "sample_rate")
                probed.rate = value.toInt();
            else if (key == "channels")
                probed.channels = value.toInt();
            else if (key == "duration")
                probed.duration = value.toDouble();
        }
    }
    return probed;
}

// A file's sound as mono floats at its own rate.
std::vector<float> decoded(const QString& path) {
    // One channel is asked for but no rate, so ffmpeg mixes down without resampling, and the
    // caller takes the rate from `probe`.
    QProcess p;
    p.start("ffmpeg", {"-v", "error", "-i", path, "-ac", "1", "-f", "f32le", "-"});
    p.waitForFinished(20000);
    const QByteArray bytes = p.readAllStandardOutput();
    // The whole-number division drops an incomplete last sample, and no output gives an empty
    // vector. The bytes are then copied rather than cast, which needs no alignment of the byte
    // array.
    std::vector<float> samples(size_t(bytes.size()) / sizeof(float));
    memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return samples;
}

// `body` comes after a Type=Application line, so a body with its own Type gives that key a second
// time. The ASSERT leaves only this helper: a caller goes on after a failure, though the test is
// marked as failed.
void writeDesktopEntry(const QString& fileName, const QString& body) {
    const QString folder = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath("applications");
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("[Desktop Entry]\nType=Application\n" + body).toUtf8());
}

// The kind is always an application here; the sorting and comparing tests vary the pid, the name,
// the activity and the application id.
AudioProcess entry(qint32 pid, const QString& name, bool active, std::optional<QString> bundle = {}) {
    AudioProcess p;
    p.id = pid;
    p.name = name;
    p.audioActive = active;
    p.bundleID = bundle;
    p.kind = AudioProcess::Kind::app;
    return p;
}

QStringList names(const QList<AudioProcess>& processes) {
    QStringList out;
    for (const AudioProcess& p : processes)
        out << p.name;
    return out;
}

} // namespace

// ---- Names, order and entries of the programs ---------------------------------------------------------

TEST(AudioProcessNames, FollowTheirFallbacksAndLoseGraphicsAndMediaOnlyAsApplications) {
    using AudioProcesses::applicationName;
    using AudioProcesses::processName;
    // The fallbacks in order: the given name, the desktop file's name, the last part of the
    // application id, then the pid. Here all four are present and the name wins.
    EXPECT_EQ(applicationName(QString("Player"), QString("/a/other.desktop"), QString("org.x.y"), 7), "Player");
    // Only the ".desktop" ending goes; the dots inside the file's name stay, unlike those of an
    // application id, of which just the last part is used.
    EXPECT_EQ(
        applicationName(std::nullopt, QString("/usr/share/applications/org.x.Viewer.desktop"), QString("org.x.y"), 7),
        "org.x.Viewer");
    EXPECT_EQ(applicationName(std::nullopt, std::nullopt, QString("com.example.tool"), 7), "tool");
    EXPECT_EQ(applicationName(std::nullopt, std::nullopt, std::nullopt, 512), "Unknown 512");
    // Both occurrences of the phrase go, along with the spaces they would leave behind.
    EXPECT_EQ(applicationName(QString("Intel Graphics and Media Control Graphics and Media"), {}, {}, 1),
              "Intel Control");
    EXPECT_EQ(processName("Intel Graphics and Media", std::nullopt, 1), "Intel Graphics and Media");
    // For a process an empty name counts as no name, so the id's last part is used. An id that
    // ends in a dot has an empty last part and falls through to the pid, written in brackets here
    // and without them for an application.
    EXPECT_EQ(processName("", QString("com.example.tool"), 512), "tool");
    EXPECT_EQ(processName("", QString("com.example."), 512), "Unknown (512)");
    EXPECT_EQ(processName("", std::nullopt, 512), "Unknown (512)");
    EXPECT_EQ(audioProcessKindFrom("app"), AudioProcess::Kind::app);
    EXPECT_EQ(audioProcessKindFrom("process"), AudioProcess::Kind::process);
    EXPECT_EQ(audioProcessKindFrom("App"), std::nullopt);
}

TEST(AudioProcessNames, SortPlayingFirstThenAsAFileManagerAndCompareByPidAndApplicationId) {
    // The list sets the rules against each other: "Aardvark" would be first by letter but does not
    // play, "alpha" comes before "Beta" whatever the case, and 9 comes before 10 because digits
    // compare as numbers.
    QList<AudioProcess> list{entry(1, "Beta", true),     entry(2, "Aardvark", false), entry(3, "alpha", true),
                             entry(4, "Track 10", true), entry(5, "Track 9", true),   entry(6, "beta", true)};
    AudioProcesses::sort(list);
    EXPECT_EQ(names(list), (QStringList{"alpha", "Beta", "beta", "Track 9", "Track 10", "Aardvark"}));
    // Equal names keep the order they came in.
    EXPECT_EQ(list[1].id, 1);
    // Name and activity may differ between two equal entries. The pid alone is not enough, though:
    // another application id, or one missing on one side, makes them unequal.
    EXPECT_EQ(entry(9, "A", true, QString("x")), entry(9, "B", false, QString("x")));
    EXPECT_FALSE(entry(9, "A", true, QString("x")) == entry(9, "A", true, QString("y")));
    EXPECT_FALSE(entry(9, "A", true) == entry(9, "A", true, QString("y")));
}

TEST(AudioProcessNames, StreamsMakeOneEntryPerProgramWithItsDesktopEntry) {
    // The application id of the streams leads to this entry by its file name, and the name shown
    // is the plain one with "Graphics and Media" taken out.
    writeDesktopEntry("org.example.Radio.desktop",
                      "Name=Radio Graphics and Media\nName[de]=Funk\nIcon=radio\nExec=radio %U\n");
    // The stream says only "spieler", so the program has to be found in an Exec line behind env, a
    // variable assignment and a quoted path with a space in it.
    writeDesktopEntry("player.desktop", "Name=Mein Spieler (x86) ü\nExec=env LANG=C \"/opt/odd dir/spieler\" --play\n");
    // Its Exec matches the stream of "tool", yet that stream must stay a plain process: an entry
    // of type Link does not describe a program.
    writeDesktopEntry("hidden-link.desktop", "Type=Link\nName=Not a program\nExec=tool\n");
    const auto stream = [](quint32 index, std::optional<qint32> pid, QString name, QString binary, QString id,
                           bool corked) {
        PlaybackStreamFacts f;
        f.index = index;
        f.pid = pid;
        f.applicationName = name;
        f.binary = binary;
        f.applicationId = id;
        f.corked = corked;
        return f;
    };
    // Seven streams make four entries: 10 and 12 share pid 100 and become one, 14 has no pid and
    // is left out, and 15 carries pid 400, which the last argument names as this program's own.
    const QList<AudioProcess> list = AudioProcesses::fromStreams(
        {stream(10, 100, "radio-bin", "radio-bin", "org.example.Radio", true), stream(11, 200, "", "spieler", "", true),
         stream(12, 100, "radio-bin", "radio-bin", "org.example.Radio", false), stream(13, 300, "", "tool", "", false),
         stream(14, std::nullopt, "ghost", "ghost", "", false), stream(15, 400, "Ours", "quillon", "", false),
         stream(16, 500, "", "", "", false)},
        400);
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0].name, "Radio");
    EXPECT_EQ(list[0].kind, AudioProcess::Kind::app);
    EXPECT_TRUE(list[0].audioActive); // one of its two streams plays
    // The index is that of the program's first stream, although that one is corked and it is
    // stream 12 that plays.
    EXPECT_EQ(list[0].objectID, 10u);
    EXPECT_EQ(list[0].iconName, "radio");
    EXPECT_EQ(list[0].bundleID, QString("org.example.Radio"));
    // Second although it does not play: the entries come in the order their programs first appear,
    // and sorting is a separate step.
    EXPECT_EQ(list[1].name, "Mein Spieler (x86) ü");
    EXPECT_EQ(list[1].kind, AudioProcess::Kind::app);
    EXPECT_FALSE(list[1].audioActive);
    EXPECT_EQ(list[2].name, "tool");
    EXPECT_EQ(list[2].kind, AudioProcess::Kind::process);
    EXPECT_EQ(list[3].name, "Unknown (500)");
}

// ---- The PCM file ---------------------------------------------------------------------------------------

TEST(CafPcmWriter, WritesTheQualitysRateAndFormatWithContiguousTimes) {
    struct Case {
        AudioQuality quality;
        int sourceRate;
        const char* codec;
        int fileRate;
    };
    // A file's rate does not rise above the source's in these cases: medium brings 48000 down to
    // 44100 but leaves 16000 as it is.
    const Case cases[] = {{AudioQuality::medium, 48000, "pcm_s24le", 44100},
                          {AudioQuality::medium, 16000, "pcm_s24le", 16000},
                          {AudioQuality::low, 48000, "pcm_s16le", 22050},
                          {AudioQuality::high, 48000, "pcm_f32le", 48000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 at %2 Hz").arg(audioQualityCode(c.quality)).arg(c.sourceRate).toStdString());
        const QString path =
            QDir(TestEnvironment::home()).filePath(QString("app%1%2.caf").arg(int(c.quality)).arg(c.sourceRate));
        CafPcmRecordWriter writer(c.quality);
        ASSERT_EQ(writer.startWriting(path), std::nullopt);
        // Two seconds of a stereo 440 Hz tone in 50 ms buffers, then one
        // second of mono at another rate: the file keeps its own format.
        qint64 n = 0;
        // 40 buffers of a twentieth of a second make the two seconds: at 48000 Hz each holds 2400
        // frames, that is 4800 samples. `n` runs on across the buffers, so the sine does not
        // depend on where they are cut.
        for (int b = 0; b < 40; ++b) {
            CapturedAudio buffer;
            buffer.sampleRate = c.sourceRate;
            buffer.channels = 2;
            buffer.presentationTime = -3.0; // a time the file does not follow
            for (int i = 0; i < c.sourceRate / 20; ++i, ++n) {
                const float s = 0.5f * float(std::sin(2 * std::numbers::pi * 440 * double(n) / c.sourceRate));
                buffer.samples.insert(buffer.samples.end(), {s, s});
            }
            writer.append(buffer);
        }
        // 22050 mono samples at 22050 Hz are the third second, which brings the expected length to
        // 3.0 s whatever the file's own rate.
        CapturedAudio other;
        other.sampleRate = 22050;
        other.channels = 1;
        other.samples.assign(22050, 0.0f);
        writer.append(other);
        writer.markInputsFinished();
        // -1 means not finished yet, 0 a failed file and 1 a whole one, so the wait below can tell
        // "no answer" from "failed". Being atomic, it can be set from whichever thread runs the
        // callback.
        std::atomic<int> ok{-1};
        writer.finishWriting([&](bool whole) { ok = whole; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return ok.load() >= 0; }, 30000));
        EXPECT_EQ(ok.load(), 1);
        const Probed probed = probe(path);
        EXPECT_EQ(probed.codec, c.codec);
        EXPECT_EQ(probed.rate, c.fileRate);
        EXPECT_EQ(probed.channels, 1);
        EXPECT_NEAR(probed.duration, 3.0, 0.02);
        // With fewer than two packets the loop below would compare nothing and pass.
        ASSERT_GT(probed.packetTimes.size(), 1);
        for (qsizetype i = 1; i < probed.packetTimes.size(); ++i)
            ASSERT_GT(probed.packetTimes[i], probed.packetTimes[i - 1]);
        EXPECT_EQ(probed.packetTimes.first(), 0);
        const std::vector<float> sound = decoded(path);
        // Just the first second is measured: the tone lasts two, and the silence at the end would
        // add nothing.
        const std::vector<float> tone(sound.begin(), sound.begin() + c.fileRate);
        EXPECT_GT(energyAt(tone, c.fileRate, 440), 1000 * energyAt(tone, c.fileRate, 1000));
    }
}

TEST(CafPcmWriter, AFullDiskIsTheFilesFailure) {
    // One second at high quality is 48000 mono floats, or 192000 bytes, many times what this disk
    // holds.
    SmallDisk disk(QStringLiteral("16k"));
    if (!disk.mounted())
        GTEST_SKIP() << "no small disk: " << disk.failure().toStdString();
    CafPcmRecordWriter writer(AudioQuality::high);
    // Opening the file succeeds; the lack of room shows only once sound is written, and it is
    // reported through `finishWriting` and `failure()` rather than by `append`.
    ASSERT_EQ(writer.startWriting(disk.path("app.caf")), std::nullopt);
    CapturedAudio buffer;
    buffer.sampleRate = 48000;
    buffer.channels = 2;
    buffer.samples.assign(48000 * 2, 0.25f);
    writer.append(buffer);
    std::atomic<int> ok{-1};
    writer.finishWriting([&](bool whole) { ok = whole; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ok.load() >= 0; }, 30000));
    EXPECT_EQ(ok.load(), 0);
    EXPECT_EQ(writer.failure(), MText::sysReasonDiskFull());
}

// ---- Against a sound server of the test's own -------------------------------------------------------------

class AppAudioPulseTest : public RecordSessionTest {
protected:
    AppAudioPulseTest() {
        // The base fixture's registry goes before its replacement is built. The new one works with
        // the real Pulse captures and writers below, while the transcription engine is still the
        // fixture's own object.
        registry.reset();
        RecordServices s{*global, recordPort, pulseCaptures, mediaWriters, content, steadyClock, {}, 300};
        s.audioProcesses = &processes;
        s.engines[TranscribeEngine::deepgram] = &engineDeepgram;
        registry = std::make_unique<RecordSessionRegistry>(s);
    }
    // The registry belongs to the base class and would otherwise outlive the members declared
    // here, which are destroyed first, although it was built on references and pointers to them.
    ~AppAudioPulseTest() override { registry.reset(); }

    void SetUp() override {
        if (!pulse.error().isEmpty())
            GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
        writeDesktopEntry("beta.desktop", "Name=Beta\nExec=beta\n");
        writeDesktopEntry("alpha.desktop", "Name=Alpha\nExec=alpha\n");
    }

    // Asks the server anew at each call, so a program has to be playing already to be found.
    std::optional<AudioProcess> listed(const QString& name) {
        for (const AudioProcess& p : processes.listAudioProcesses())
            if (p.name == name)
                return p;
        return std::nullopt;
    }

    // An application audio project; the chosen program is stored by its name.
    std::shared_ptr<RecordViewModel> appSession(const QString& id, const QString& program = {}) {
        SettingsStore::write(SettingsKey::deepgram_api_token, QString("key"));
        const auto vm = session(addLiveProject(id, [&](RProject& p) {
            p.recordSource = RecordSource::pureAudioApp;
            p.recordAppName = program;
            p.recordTranscribe = true;
            p.engine = TranscribeEngine::deepgram;
            p.lang = "en";
        }));
        // The list is reloaded before the name is chosen, so the choice is made among the programs
        // playing now. Tests that name a program therefore start its tone before they call this.
        vm->reloadPureAudioProcesses();
        vm->selectPureAudioProcessByName(program);
        return vm;
    }

    // Declared first so that the private server is there before the objects that talk to it are
    // built, and goes only after they are destroyed.
    PrivatePulseAudio pulse;
    PulseAudioProcesses processes;
    PulseCaptureFactory pulseCaptures;
    MediaRecordWriterFactory mediaWriters;
    SteadySessionClock steadyClock;
};

TEST_F(AppAudioPulseTest, ListsThePlayingProgramsButNotThisOne) {
    // The binary "beta" has a desktop entry from SetUp and is listed as an application;
    // "alpha-bin" has none and stays a process. `playTone` returns the pid that the listed entry
    // must carry.
    const qint64 beta = pulse.playTone("Beta", "beta", 440);
    const qint64 alpha = pulse.playTone("alpha-bin", "alpha-bin", 1000);
    ASSERT_TRUE(beta && alpha);
    // A separate player that claims this test's own pid, which is how the list recognises the
    // program's own sound and leaves it out.
    ASSERT_TRUE(pulse.playTone("Quillon", "quillon", 300, 48000, 2, {},
                               {QString("application.process.id=%1").arg(::getpid())}));
    const QList<AudioProcess> list = processes.listAudioProcesses();
    EXPECT_EQ(names(list), (QStringList{"alpha-bin", "Beta"}));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].id, alpha);
    EXPECT_EQ(list[0].kind, AudioProcess::Kind::process);
    EXPECT_EQ(list[1].id, beta);
    EXPECT_EQ(list[1].kind, AudioProcess::Kind::app);
    EXPECT_TRUE(list[1].audioActive);
}

TEST_F(AppAudioPulseTest, OneProgramIsRecordedAloneAndAllProgramsTogether) {
    ASSERT_TRUE(pulse.playTone("Beta", "beta", 440));
    ASSERT_TRUE(pulse.playTone("Alpha", "alpha", 1000));
    const auto beta = listed("Beta");
    ASSERT_TRUE(beta);
    for (const bool alone : {true, false}) {
        SCOPED_TRACE(alone ? "Beta alone" : "every program");
        // An empty program means a tap on every playing program.
        PulseProcessTapCapture capture(alone ? beta : std::nullopt, steadyClock);
        CollectingSink sink;
        const double before = steadyClock.now();
        ASSERT_EQ(capture.start(sink), std::nullopt);
        // The streams already playing are attached by the time `start` returns; there is no wait
        // here.
        EXPECT_EQ(capture.monitoredStreams(), alone ? 1 : 2);
        const int rate = capture.sampleRate();
        // A floor that only tells sound from silence. It decides when to stop listening; whether
        // the other program was kept out is judged by the ratios below.
        const auto holds = [rate](const std::vector<float>& heard, double frequency) {
            return energyAt(heard, rate, frequency) > 1e-3;
        };
        const std::vector<float> heard =
            sink.until([&](const std::vector<float>& h) { return holds(h, 440) && (alone || holds(h, 1000)); });
        // A window is half a second long, so a third of a second allows for a buffer that falls
        // just outside it.
        ASSERT_GT(heard.size(), size_t(rate / 3));
        const double at440 = energyAt(heard, rate, 440), at1000 = energyAt(heard, rate, 1000);
        if (alone) {
            EXPECT_GT(at440, 100 * at1000);
        } else {
            // Both tones must be there at a similar level, each more than a tenth of the other's
            // energy; neither has to be the louder.
            EXPECT_GT(at1000, 0.1 * at440);
            EXPECT_GT(at440, 0.1 * at1000);
        }
        // Stopped before the buffers are read, so the checks below see the complete recording.
        capture.stop();
        const auto buffers = sink.taken();
        // The rate of the output both play on, which took their 48 kHz.
        EXPECT_EQ(buffers.front().sampleRate, 48000);
        EXPECT_EQ(buffers.front().origin, CaptureOrigin::application);
        EXPECT_NEAR(buffers.front().presentationTime, before, 0.2);
        // Each buffer must begin exactly where the one before ended: 4800 mono samples at 48000 Hz
        // move the time on by 0.1 s. Times taken from the clock at each delivery would jitter and
        // fail this.
        for (size_t i = 1; i < buffers.size(); ++i) {
            const CapturedAudio& p = buffers[i - 1];
            ASSERT_NEAR(buffers[i].presentationTime - p.presentationTime,
                        double(p.samples.size()) / p.channels / p.sampleRate, 1e-9);
        }
        EXPECT_TRUE(sink.stops().isEmpty());
        EXPECT_EQ(pulse.recordStreams(), 0);
    }
}

TEST_F(AppAudioPulseTest, ProgramsThatStartDuringTheRecordingAreFollowedInTheirOwnFormat) {
    PulseProcessTapCapture capture(std::nullopt, steadyClock);
    CollectingSink sink;
    ASSERT_EQ(capture.start(sink), std::nullopt);
    EXPECT_EQ(capture.monitoredStreams(), 0);
    // Nothing plays: the recording is silent, not missing.
    const std::vector<float> quiet = sink.next(0.6);
    // 0.6 s at 44100 Hz would be 26460 samples; 15000 leaves room for late buffers yet proves that
    // silence is delivered as samples.
    ASSERT_GT(quiet.size(), 15000u);
    EXPECT_EQ(*std::max_element(quiet.begin(), quiet.end()), 0.0f);
    // A mono 22.05 kHz program comes, then goes and comes back at 48 kHz stereo.
    const qint64 first = pulse.playTone("Beta", "beta", 440, 22050, 1);
    ASSERT_TRUE(first);
    ASSERT_TRUE(RecordSessionTest::waitFor([&] { return capture.monitoredStreams() == 1; }, 3000));
    // Read once and used for both programs: the capture keeps its rate while programs of 22050 Hz
    // and 48000 Hz come and go.
    const int rate = capture.sampleRate();
    // Builds a check that is used twice, to pick the window and then to judge it, because `until`
    // also returns a window that was not accepted.
    const auto plays = [rate](double frequency, double other) {
        return
            [=](const std::vector<float>& h) { return energyAt(h, rate, frequency) > 100 * energyAt(h, rate, other); };
    };
    EXPECT_TRUE(plays(440, 1000)(sink.until(plays(440, 1000))));
    pulse.endPlayer(first);
    // The old stream has to be gone first, or the count of 1 awaited below could still be that of
    // the first program.
    ASSERT_TRUE(RecordSessionTest::waitFor([&] { return capture.monitoredStreams() == 0; }, 3000));
    ASSERT_TRUE(pulse.playTone("Beta", "beta", 1000, 48000, 2));
    ASSERT_TRUE(RecordSessionTest::waitFor([&] { return capture.monitoredStreams() == 1; }, 3000));
    EXPECT_TRUE(plays(1000, 440)(sink.until(plays(1000, 440))));
    // The rate the idle default output had when the recording began.
    EXPECT_EQ(rate, 44100);
    capture.stop();
    EXPECT_TRUE(sink.stops().isEmpty());
    EXPECT_EQ(pulse.recordStreams(), 0);
}

TEST_F(AppAudioPulseTest, TheChosenProgramIsRecordedIntoACafAtTheRateOfItsOutput) {
    for (const int rate : {48000, 16000}) {
        SCOPED_TRACE(rate);
        const QString sink = QString("out%1").arg(rate);
        // Each round has an output of its own at the rate under test, and both programs play on
        // it, so the file's rate follows from that output and not from the default one.
        ASSERT_GE(pulse.loadModule("module-null-sink", {"sink_name=" + sink, QString("rate=%1").arg(rate)}), 0);
        const qint64 beta = pulse.playTone("Beta", "beta", 440, rate, 2, sink);
        const qint64 alpha = pulse.playTone("Alpha", "alpha", 1000, rate, 2, sink);
        ASSERT_TRUE(beta && alpha);
        // The engine's count runs on through both rounds, so each round is judged by the
        // difference.
        const qint64 fedBefore = engineDeepgram.samples;
        const auto vm = appSession(QString("caf%1").arg(rate), "Beta");
        ASSERT_TRUE(vm->pureAudioSelectedProcess);
        vm->startStream();
        ASSERT_EQ(vm->streamState(), StreamState::capturing) << recordPort.errors.join("|").toStdString();
        // This wait runs the event loop, which a plain sleep would not.
        QTest::qWait(2500);
        // The server hands the sound over in the file's rate and channel count.
        EXPECT_TRUE(pulse.pactl({"list", "source-outputs"})
                        .value_or(QString())
                        .contains(QString("float32le 1ch %1Hz").arg(rate == 48000 ? 44100 : 16000)));
        vm->stopRecording();
        ASSERT_TRUE(waitState(*vm, StreamState::finished));
        EXPECT_TRUE(recordPort.errors.isEmpty()) << recordPort.errors.join("|").toStdString();
        EXPECT_EQ(pulse.recordStreams(), 0);
        EXPECT_GT(engineDeepgram.samples - fedBefore, 16000);

        ASSERT_EQ(files(vm->project.projectId).size(), 1);
        const RFile file = files(vm->project.projectId).first();
        EXPECT_TRUE(file.url.endsWith(".caf"));
        EXPECT_EQ(file.source, StreamSource::pureAudio);
        EXPECT_EQ(file.state, RFileState::inited);
        const Probed probed = probe(file.url);
        EXPECT_EQ(probed.codec, "pcm_s24le");
        EXPECT_EQ(probed.rate, rate == 48000 ? 44100 : 16000);
        EXPECT_NEAR(probed.duration, 2.5, 0.4);
        // `audioLen` is in milliseconds, ffprobe's duration in seconds.
        EXPECT_NEAR(file.audioLen / 1000.0, probed.duration, 0.05);
        for (qsizetype i = 1; i < probed.packetTimes.size(); ++i)
            ASSERT_GT(probed.packetTimes[i], probed.packetTimes[i - 1]);
        const std::vector<float> sound = decoded(file.url);
        ASSERT_GT(sound.size(), size_t(probed.rate));
        // The first half second is left out, as a new record stream may start with silence. The
        // check above for more than a second of sound keeps this start inside the vector.
        const std::vector<float> middle(sound.begin() + probed.rate / 2, sound.end());
        EXPECT_GT(energyAt(middle, probed.rate, 440), 100 * energyAt(middle, probed.rate, 1000));
        // The players end here so that "Beta" in the next round can only be the new one.
        pulse.endPlayer(beta);
        pulse.endPlayer(alpha);
    }
}

TEST_F(AppAudioPulseTest, AProgramOrServerThatGoesStopsTheRecordingAndSaysWhy) {
    // The program's turn comes first because the server is not started again after it is killed,
    // and both rounds need it to begin with.
    for (const bool wholeServer : {false, true}) {
        SCOPED_TRACE(wholeServer ? "server" : "program");
        // The whole list of errors is compared below, so the first round's message must not remain
        // in it.
        recordPort.errors.clear();
        const qint64 beta = pulse.playTone("Beta", "beta", 440);
        ASSERT_TRUE(beta);
        const auto vm = appSession(wholeServer ? "server" : "quit", "Beta");
        vm->startStream();
        ASSERT_EQ(vm->streamState(), StreamState::capturing) << recordPort.errors.join("|").toStdString();
        QThread::msleep(800);
        if (wholeServer)
            pulse.kill();
        else
            pulse.endPlayer(beta);
        // Nobody calls `stopRecording` here: the loss of the sound alone has to bring the session
        // to its end, and the 0.8 s recorded until then are kept as a file.
        ASSERT_TRUE(waitState(*vm, StreamState::finished));
        const QString why =
            wholeServer ? Texts::textTheSoundServerStoppedAnswering() : Texts::textTheProgram1Quit().arg("Beta");
        EXPECT_EQ(recordPort.errors, QStringList{Texts::textTheRecordingStopped1().arg(why)});
        EXPECT_FALSE(vm->recording());
        const RFile file = files(vm->project.projectId).first();
        EXPECT_EQ(file.state, RFileState::inited);
        EXPECT_NEAR(file.audioLen, 800, 400);
    }
}

TEST_F(AppAudioPulseTest, AChosenProgramThatNoLongerPlaysRecordsEveryProgramAndSaysSo) {
    const qint64 beta = pulse.playTone("Beta", "beta", 440);
    ASSERT_TRUE(beta);
    const auto vm = appSession("gone", "Beta");
    ASSERT_TRUE(vm->pureAudioSelectedProcess);
    // The program quits after it was chosen and before the start, so the start itself has to
    // notice that the choice no longer holds.
    pulse.endPlayer(beta);
    QStringList toasts;
    QObject::connect(vm.get(), &RecordViewModel::toastRequested, [&](const QString& t) { toasts << t; });
    vm->startStream();
    ASSERT_EQ(vm->streamState(), StreamState::capturing) << recordPort.errors.join("|").toStdString();
    EXPECT_EQ(toasts, QStringList{Texts::text1IsNotPlayingEveryProgramIsRecorded().arg("Beta")});
    // The choice is dropped along with the message, which leaves the session on every program.
    EXPECT_FALSE(vm->pureAudioSelectedProcess);
    // Nothing plays at all: the file is a whole one of silence.
    QTest::qWait(1500);
    vm->stopRecording();
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
    EXPECT_TRUE(recordPort.errors.isEmpty()) << recordPort.errors.join("|").toStdString();
    const RFile file = files("gone").first();
    EXPECT_NEAR(probe(file.url).duration, 1.5, 0.4);
    const std::vector<float> sound = decoded(file.url);
    ASSERT_FALSE(sound.empty());
    EXPECT_EQ(*std::max_element(sound.begin(), sound.end()), 0.0f);
}

// The server lists an ended program's streams until it hears of the closed
// connection, late on a busy machine: a stream that names an ended process
// stands for that here. Such a program plays no more, so a start that chose
// it records every program rather than refusing it as not running.
TEST_F(AppAudioPulseTest, AProgramThatEndedPlaysNoMoreThoughTheServerStillListsIt) {
    // A real process is started and ended to get a pid that did exist. Waiting for its end also
    // reaps it, so the pid does not linger as a zombie that could pass for a running process.
    QProcess ended;
    ended.start("sleep", {"30"});
    ASSERT_TRUE(ended.waitForStarted(5000));
    const qint64 pid = ended.processId();
    ended.kill();
    ASSERT_TRUE(ended.waitForFinished(5000));
    // The player itself is alive and its stream is on the server; only the pid it states is that
    // of the ended process.
    ASSERT_TRUE(pulse.playTone("Gamma", "gamma", 440, 48000, 2, {}, {QString("application.process.id=%1").arg(pid)}));
    ASSERT_TRUE(pulse.playTone("Beta", "beta", 440));
    QStringList names;
    for (const AudioProcess& p : processes.listAudioProcesses())
        names << p.name;
    EXPECT_EQ(names, QStringList{"Beta"});
}

TEST_F(AppAudioPulseTest, WithoutASoundServerTheStartRollsBackAndSaysWhy) {
    // Killed before the session is made, so loading the list of programs has to cope with the
    // missing server as well.
    pulse.kill();
    const auto vm = appSession("noserver");
    vm->startStream();
    EXPECT_EQ(vm->streamState(), StreamState::finished);
    EXPECT_EQ(recordPort.errors, QStringList{Texts::textTheRecordingCouldNotStart1().arg(
                                     Texts::textNoSoundServerAnswered1().arg(Texts::textTheConnectionWasRefused()))});
    // A start that fails leaves no file record in the project, and the option form stays usable
    // for another try.
    EXPECT_TRUE(files("noserver").isEmpty());
    EXPECT_FALSE(vm->recording());
    EXPECT_FALSE(vm->isDisableOptionForm);
}
