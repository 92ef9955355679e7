// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordSessionFixture.h"

#include "../media/MediaFixtures.h"
#include "data/FileDBHelper.h"
#include "data/RSubtitle.h"
#include "media/MediaKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/MediaRecordWriter.h"
#include "recording/PulseAudio.h"
#include "recording/RecordingRecovery.h"
#include "recording/views/StreamRecordMicSelector.h"
#include "settings/SettingsKeys_Live.h"
#include "support/PrivatePulseAudio.h"
#include "support/TestEnvironment.h"
#include "texts/Texts.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <pulse/pulseaudio.h>

#include <csignal>

#include <cmath>
#include <mutex>

namespace {

// Keeps what a capture delivers.
class CollectingSink : public CaptureSink {
public:
    // Buffers arrive from the capture while the test thread polls seconds(), so every touch of the
    // list inside this class takes m_mutex.
    void capturedAudio(const CapturedAudio& buffer) override {
        std::lock_guard lock(m_mutex);
        buffers.push_back(buffer);
    }
    void captureStopped(const QString& reason) override {
        std::lock_guard lock(m_mutex);
        stops << reason;
    }
    // Samples are interleaved, so a buffer's length is samples divided by channels and then by
    // rate: 9600 samples in 2 channels at 48000 Hz are 9600 / 2 / 48000 = 0.1 s. Each buffer uses
    // its own format.
    double seconds() {
        std::lock_guard lock(m_mutex);
        double total = 0;
        for (const CapturedAudio& b : buffers)
            total += double(b.samples.size()) / b.channels / b.sampleRate;
        return total;
    }
    // Hands out a copy made under the lock, so a test can walk the buffers even if more are being
    // delivered.
    std::vector<CapturedAudio> taken() {
        std::lock_guard lock(m_mutex);
        return buffers;
    }

    std::vector<CapturedAudio> buffers;
    // The tests read this list directly, without the lock, and do so once the capture has been
    // stopped. It stays empty unless the capture itself reports an end.
    QStringList stops;

private:
    std::mutex m_mutex;
};

// The frequency of the first channel by its rising zero crossings.
double frequency(const std::vector<CapturedAudio>& buffers) {
    // The buffers are joined into one run before counting, so a crossing that falls between the
    // last sample of one buffer and the first of the next is counted too.
    std::vector<float> mono;
    for (const CapturedAudio& b : buffers)
        for (size_t i = 0; i < b.samples.size(); i += size_t(b.channels))
            mono.push_back(b.samples[i]);
    int rising = 0;
    // Starts at 1 because each step looks back one sample. A sample of exactly 0 counts as already
    // risen, so the run -0.1, 0, 0.1 gives one crossing, not two.
    for (size_t i = 1; i < mono.size(); ++i)
        if (mono[i - 1] < 0 && mono[i] >= 0)
            ++rising;
    // Crossings divided by seconds: 660 crossings in 72000 frames at 48000 Hz are 660 / 1.5 = 440.
    // The rate of the first buffer is taken for all of them, and the empty case returns before
    // front() is touched.
    return buffers.empty() ? 0 : rising / (double(mono.size()) / buffers.front().sampleRate);
}

} // namespace

// Runs sessions against a list of input devices that the test controls. The fake capture, the
// writers and the hand-driven clock come from the base fixture; this class rebuilds the registry
// so that its sessions also see the devices.
class MicDeviceTest : public RecordSessionTest {
protected:
    MicDeviceTest() { useServices(&fakeDevices, captures, writers, sessionClock); }

    // Replaces the registry with one built on the given services. The tests call it before they
    // ask for a session, since a session comes from the registry that stands at that moment.
    void useServices(InputDeviceSource* devices, CaptureSourceFactory& capture, RecordWriterFactory& w,
                     SessionClock& clock) {
        // The old registry goes first; assigning the new one straight away would build it while
        // the old one was still alive.
        registry.reset();
        RecordServices s{*global, recordPort, capture, w, content, clock, {}, 300};
        s.inputDevices = devices;
        registry = std::make_unique<RecordSessionRegistry>(s);
    }

    FakeInputDevices fakeDevices;
};

TEST_F(MicDeviceTest, RefreshChoosesByTheStoredNameKeepsAChoiceAndFallsBackToTheDefault) {
    // b1 and b2 share a name but not an id, which makes a lookup by name ambiguous on purpose. The
    // device called gone appears in no listing below.
    const InputDevice a{"a", "Desk"}, b1{"b1", "Headset"}, b2{"b2", "Headset"}, gone{"g", "Unplugged"};
    // One refresh: what the server lists, the name stored in the project, the choice before it and
    // the choice expected after it. Rows that leave out serverDefault describe a server that names
    // no default.
    struct Case {
        const char* what;
        QList<InputDevice> listed;
        QString storedName;
        std::optional<InputDevice> before;
        std::optional<InputDevice> after;
        std::optional<QString> serverDefault = std::nullopt;
    };
    // The first row starts from a, which is still listed, and yet ends at b2: the stored name
    // beats a valid choice. In the fourth row b1 is listed first but the default id "a" picks a,
    // so the default beats the list order.
    const Case cases[] = {
        {"of two equal names the last wins", {a, b1, b2}, "Headset", a, b2},
        {"a choice the server no longer lists gives way to the first", {a, b1}, "Other", gone, a},
        {"no choice takes the first", {b1, a}, "Other", std::nullopt, b1},
        {"no choice takes the server's default", {b1, a}, "Other", std::nullopt, a, QString("a")},
        {"a stored name wins over the default", {a, b1}, "Headset", std::nullopt, b1, QString("a")},
        {"an empty list leaves no choice", {}, "Headset", std::nullopt, std::nullopt},
        {"an empty list drops a choice made before", {}, "Headset", a, std::nullopt},
    };
    // Gives each case a project of its own, refresh0, refresh1 and so on, so no stored name or
    // choice carries over from the case before.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto vm = session(
            addLiveProject(QString("refresh%1").arg(n++), [&](RProject& p) { p.recordMicDeviceName = c.storedName; }));
        fakeDevices.devices = c.listed;
        fakeDevices.defaultId = c.serverDefault;
        // Set after the session exists and just before the refresh, so the refresh starts from
        // exactly this choice.
        vm->selectedMic = c.before;
        vm->checkMicrophoneAuthorization();
        EXPECT_EQ(vm->availableMics, c.listed);
        EXPECT_EQ(vm->selectedMic, c.after);
        // Holds for the empty lists too: a server that answers with no devices has still been
        // reached.
        EXPECT_TRUE(vm->isHasAudioCapturePermission);
    }

    fakeDevices.defaultId.reset();
    // A listing that fails keeps the devices and the choice and shows nothing,
    // but the start row learns that the sound server cannot be reached.
    const auto vm = session(addLiveProject("fails"));
    // A good listing comes first, so that the failing one has devices and a permission to keep or
    // to lose.
    fakeDevices.devices = {a, b1};
    vm->checkMicrophoneAuthorization();
    EXPECT_TRUE(vm->isHasAudioCapturePermission);
    fakeDevices.fails = true;
    // b1 is second in the list. Had the failing refresh fallen back to the first device, the
    // choice would have become a and the check below would show it.
    vm->selectedMic = b1;
    vm->checkMicrophoneAuthorization();
    EXPECT_EQ(vm->availableMics, (QList<InputDevice>{a, b1}));
    EXPECT_EQ(vm->selectedMic, b1);
    EXPECT_TRUE(recordPort.alerts.isEmpty());
    EXPECT_TRUE(recordPort.errors.isEmpty());
    EXPECT_FALSE(vm->isHasAudioCapturePermission);
    // The lost permission is not final: the next listing that succeeds brings it back.
    fakeDevices.fails = false;
    vm->checkMicrophoneAuthorization();
    EXPECT_TRUE(vm->isHasAudioCapturePermission);
}

TEST_F(MicDeviceTest, AStartWithoutADeviceAsksForOneAndListsTheDevices) {
    const auto vm = session(addLiveProject("nodevice"));
    // The device turns up only after the session was made, and no refresh is asked for here, so
    // Start finds nothing selected.
    fakeDevices.devices = {{"a", "Desk"}};
    vm->startStream();
    EXPECT_EQ(recordPort.alerts, QStringList{Texts::textPleaseSelectAVoiceInputDevice()});
    EXPECT_EQ(vm->streamState(), StreamState::modelNotInited);
    EXPECT_TRUE(files("nodevice").isEmpty());
    // The refresh after the alert offers the device for the next try.
    EXPECT_EQ(vm->selectedMic, (InputDevice{"a", "Desk"}));
}

// With no sound server to list a microphone from, the live editor's Start
// says so as a failure, in the words the caption panel's button uses: the
// cause is the server, not a device left unchosen.
TEST_F(MicDeviceTest, AStartWithNoSoundServerSaysSoAsAFailure) {
    const auto vm = session(addLiveProject("noserver"));
    // As in the test before, no microphone is selected, but here the listing fails as well. That
    // turns the alert into an error, and the permission goes with it.
    fakeDevices.fails = true;
    vm->startStream();
    EXPECT_TRUE(recordPort.alerts.isEmpty()) << recordPort.alerts.join(u'|').toStdString();
    EXPECT_EQ(recordPort.errors, QStringList{Texts::textTheSoundServerPulseAudioOrPipeWireCannotBeRe()});
    EXPECT_FALSE(vm->isHasAudioCapturePermission);
    EXPECT_TRUE(files("noserver").isEmpty());
    fakeDevices.fails = false;
}

// A stop is accepted in any case: the session goes to finished although no capture ran, and no
// file row is created for it.
TEST_F(MicDeviceTest, StopWithoutStartFinishesAndShowsNothing) {
    const auto vm = session(addLiveProject("stoponly"));
    vm->stopRecording();
    EXPECT_EQ(vm->streamState(), StreamState::finished);
    EXPECT_FALSE(vm->recording());
    EXPECT_TRUE(files("stoponly").isEmpty());
    EXPECT_TRUE(recordPort.errors.isEmpty());
    EXPECT_TRUE(recordPort.alerts.isEmpty());
}

TEST_F(MicDeviceTest, TheRealtimeEngineGetsNothingFromTheMicrophoneButTheFileIsWritten) {
    FakeEngine realtime;
    // The registry is built by hand here because useServices() installs no engines, and this test
    // needs both fakes in place to see which one is fed.
    registry.reset();
    RecordServices s{*global, recordPort, captures, writers, content, sessionClock, {}, 300};
    s.inputDevices = &fakeDevices;
    s.engines[TranscribeEngine::openAIRealtimeAPI] = &realtime;
    s.engines[TranscribeEngine::parakeet] = &engineParakeet;
    registry = std::make_unique<RecordSessionRegistry>(s);
    // With the realtime setting on, a count of zero samples cannot come from the engine simply
    // being switched off.
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    for (TranscribeEngine engine : {TranscribeEngine::openAIRealtimeAPI, TranscribeEngine::parakeet}) {
        // The fake that belongs to this pass; its sample count tells whether microphone sound
        // reached the engine.
        FakeEngine& fed = engine == TranscribeEngine::parakeet ? engineParakeet : realtime;
        const auto vm = session(addLiveProject(QString("route%1").arg(int(engine)), [&](RProject& p) {
            p.recordTranscribe = true;
            p.engine = engine;
            p.modelParakeet = "pk";
        }));
        vm->selectedMic = InputDevice{"m", "Mic"};
        vm->startStream();
        ASSERT_EQ(vm->streamState(), StreamState::capturing) << recordPort.errors.join("|").toStdString();
        play(1.0);
        vm->stopRecording();
        ASSERT_TRUE(waitState(*vm, StreamState::finished));
        // One second is played in both passes, so the row shows about 1000 ms either way: the
        // writing of the file does not depend on the engine being fed.
        EXPECT_NEAR(files(vm->project.projectId).first().audioLen, 1000, 200);
        if (engine == TranscribeEngine::parakeet)
            EXPECT_GE(fed.samples, 14000);
        else
            EXPECT_EQ(fed.samples, 0);
    }
}

// The file capture stands in for a recorder: a stop hands over every buffer
// whose time has come, however far its thread is behind the clock.
TEST_F(MicDeviceTest, AStopHandsOverEveryBufferWhoseTimeHasCome) {
    // The source is paced by the session clock, which moves only when the test advances it, so the
    // number of buffers due is exact.
    WavCaptureSource capture(makeWav(QStringLiteral("stop.wav"), 3.0), CaptureOrigin::microphone, sessionClock);
    CollectingSink sink;
    // start() returns the reason for a failure, so an empty optional means that the capture runs.
    ASSERT_EQ(capture.start(sink), std::nullopt);
    sessionClock.advance(1.05); // ten buffers of 0.1 s are due, the eleventh is not
    capture.stop();
    // The tolerance leaves room for rounding alone. One buffer too few would give 0.9 and one too
    // many 1.1.
    EXPECT_NEAR(sink.seconds(), 1.0, 1e-9);
    // A stop the caller asked for is not reported back through captureStopped(); that call is for
    // a capture that ends by itself.
    EXPECT_TRUE(sink.stops.isEmpty());
}

namespace {

// The project's folder on the small disk, as a person's recordings folder on
// a full one: the folder is a link to it. The folder's path.
QString projectFolderOn(RProject project, const SmallDisk& disk) {
    // The folder is made and then removed again, which leaves its parent in place and its name
    // free. The link could not be created while something still had that name.
    const QString folder = project.makeProjectFolder();
    QDir(folder).removeRecursively();
    // The name "x" serves only to get at the disk's directory through absolutePath(); no such file
    // has to exist.
    QFile::link(QFileInfo(disk.path("x")).absolutePath(), folder);
    return folder;
}

} // namespace

TEST_F(MicDeviceTest, AFullDiskNamesTheFolderAndKeepsWhatWasWritten) {
    SmallDisk disk(QStringLiteral("16k"));
    if (!disk.mounted())
        GTEST_SKIP() << "no small disk: " << disk.failure().toStdString();
    // The capture stays the fake one, but the writer is the real one, so that bytes really reach
    // the small disk and a write can be refused.
    MediaRecordWriterFactory media;
    useServices(&fakeDevices, captures, media, sessionClock);
    const RProject project = addLiveProject("full");
    // The link has to stand before the start, since the recording's file is created through it.
    const QString folder = projectFolderOn(project, disk);
    const auto vm = session(project);
    vm->selectedMic = InputDevice{"m", "Mic"};
    vm->startStream();
    ASSERT_EQ(vm->streamState(), StreamState::capturing) << recordPort.errors.join("|").toStdString();
    play(3.0);
    vm->stopRecording();
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
    // The message names the project's own folder, the link, and not the mount behind it.
    EXPECT_EQ(recordPort.errors, QStringList{Texts::textTheDiskIsFullSoTheRecordingStoppedWhatWasRec().arg(
                                     QDir::toNativeSeparators(folder))});
    // The row stays, finished, with the length of what can be played.
    ASSERT_EQ(files("full").size(), 1);
    const QString written = files("full").first().url;
    ASSERT_TRUE(QFile::exists(written));
    EXPECT_EQ(files("full").first().state, RFileState::inited);
    // ffprobe is told to print the bare number. If it finds no duration the conversion gives 0,
    // which the check for more than half a second then catches.
    const double playable =
        MediaFixtures::ffprobe(written, {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0"})
            .toDouble();
    EXPECT_GT(playable, 0.5);
    EXPECT_NEAR(files("full").first().audioLen / 1000.0, playable, 0.6);
}

// ---- Against a sound server of the test's own ---------------------------------------------------------

class MicPulseTest : public MicDeviceTest {
protected:
    // The base constructor has already built a registry on the fakes. This one routes the
    // default-device listener to the real device list and then swaps in the real capture, writer
    // and clock.
    MicPulseTest() {
        global->registerDefaultInputDeviceListener = [this](std::function<void(const QString&)> changed) {
            return devices.registerDefaultInputDeviceListener(std::move(changed));
        };
        useServices(&devices, pulseCaptures, mediaWriters, steadyClock);
    }
    // The services are members of this class and are destroyed before the base's registry, which
    // refers to them. Resetting the registry here ends it while they still exist.
    ~MicPulseTest() override { registry.reset(); }

    void SetUp() override {
        // The server is started with the member, before SetUp(). A machine that cannot run one
        // skips these tests instead of failing them.
        if (!pulse.error().isEmpty())
            GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    }

    // A spoken sentence of a few seconds, as espeak-ng says it.
    QString sentenceWav() {
        const QString path = QDir(TestEnvironment::home()).filePath("sentence.wav");
        if (!QFile::exists(path))
            QProcess::execute("espeak-ng", {"-w", path, "The quick brown fox jumps over the lazy dog, twice."});
        return path;
    }

    // A microphone project recording `device`.
    std::shared_ptr<RecordViewModel> micSession(const QString& id, const InputDevice& device) {
        // The stored name lets the refresh find the device when it is listed. The choice is then
        // set by hand as well, so a device the server does not know can also be selected.
        const auto vm = session(addLiveProject(id, [&](RProject& p) { p.recordMicDeviceName = device.name; }));
        vm->checkMicrophoneAuthorization();
        vm->selectedMic = device;
        return vm;
    }

    // Declared first, so the private server is up before the device list is built and outlives it
    // on the way down.
    PrivatePulseAudio pulse;
    PulseInputDevices devices;
    PulseCaptureFactory pulseCaptures;
    MediaRecordWriterFactory mediaWriters;
    SteadySessionClock steadyClock;
};

TEST_F(MicPulseTest, ListsTheSourcesWithoutMonitorsAndTracksTheDefault) {
    // The result is the index of the loaded module, which unloadModule() takes later; a negative
    // one means that loading failed.
    ASSERT_GE(pulse.addSpokenMicrophone("desk", "Desk Microphone"), 0);
    QStringList ids;
    for (const InputDevice& d : devices.listInputDevices())
        ids << d.id;
    // In PulseAudio every sink brings a monitor source of its own. The comparison is with the full
    // list, so a monitor that slipped in would fail it.
    EXPECT_EQ(ids, (QStringList{"sine", "desk"}));
    EXPECT_EQ(devices.defaultInputDevice(), QString("sine"));

    const auto vm = session(addLiveProject("default"));
    vm->checkMicrophoneAuthorization();
    ASSERT_EQ(vm->selectedMic->id, "sine");
    ASSERT_TRUE(pulse.setDefaultSource("desk"));
    // The test asks for no refresh here: the news of the new default must travel from the server
    // to the session by itself, so it is waited for. The optional is tested first because the
    // choice may be empty meanwhile.
    ASSERT_TRUE(waitFor([&] { return vm->selectedMic && vm->selectedMic->id == "desk"; }));
    EXPECT_EQ(vm->selectedMic->name, "Desk Microphone");
    EXPECT_EQ(global->defaultInputMic, QString("desk"));
    // A device added after the last listing is found by the refresh the change brings.
    ASSERT_GE(pulse.addSpokenMicrophone("usb", "USB Headset"), 0);
    ASSERT_TRUE(pulse.setDefaultSource("usb"));
    ASSERT_TRUE(waitFor([&] { return vm->selectedMic && vm->selectedMic->id == "usb"; }));
}

TEST_F(MicPulseTest, TheSineMicrophoneGives440HzStampedOnTheSessionClock) {
    PulseMicCapture capture(InputDevice{"sine", "Sine"}, steadyClock);
    CollectingSink sink;
    // Taken before the start as a lower bound for the first stamp, which may lie up to half a
    // second earlier.
    const double before = steadyClock.now();
    ASSERT_EQ(capture.start(sink), std::nullopt);
    ASSERT_TRUE(waitFor([&] { return sink.seconds() >= 1.5; }));
    capture.stop();
    const auto buffers = sink.taken();
    // Over 1.5 s one miscounted crossing shifts the result by about 0.7 Hz, well inside the
    // tolerance of 5.
    EXPECT_NEAR(frequency(buffers), 440, 5);
    EXPECT_EQ(buffers.front().sampleRate, 48000);
    EXPECT_EQ(buffers.front().origin, CaptureOrigin::microphone);
    EXPECT_GE(buffers.front().presentationTime, before - 0.5);
    // Each stamp must follow the one before by exactly that buffer's length. One frame at 48 kHz
    // lasts about 0.00002 s, so the tolerance of a microsecond would show even a single frame lost
    // or doubled.
    for (size_t i = 1; i < buffers.size(); ++i) {
        const CapturedAudio& p = buffers[i - 1];
        EXPECT_NEAR(buffers[i].presentationTime - p.presentationTime,
                    double(p.samples.size()) / p.channels / p.sampleRate, 1e-6);
    }
    EXPECT_TRUE(sink.stops.isEmpty());
    // Nothing comes after the stop.
    const size_t count = sink.taken().size();
    // Time for a late delivery from the capture's side to show itself.
    QThread::msleep(300);
    EXPECT_EQ(sink.taken().size(), count);
}

TEST_F(MicPulseTest, ARecordingLeavesAPlayableM4aOfItsLengthAndAFinishedRow) {
    ASSERT_GE(pulse.addSpokenMicrophone("voice", "Voice Microphone", sentenceWav()), 0);
    const auto vm = micSession("record", InputDevice{"voice", "Voice Microphone"});
    vm->startStream();
    ASSERT_EQ(vm->streamState(), StreamState::capturing) << recordPort.errors.join("|").toStdString();
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(waitFor([&] { return vm->recordedTime.has_value(); }));
    // Unlike a sleep, this keeps the event loop running while the recording goes on.
    QTest::qWait(3000);
    vm->stopRecording();
    // Read right after the stop and before the wait for finished, so the time spent closing the
    // file does not count as recorded.
    const double recorded = double(timer.elapsed()) / 1000;
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
    EXPECT_TRUE(recordPort.errors.isEmpty()) << recordPort.errors.join("|").toStdString();

    ASSERT_EQ(files("record").size(), 1);
    const RFile file = files("record").first();
    EXPECT_TRUE(file.url.endsWith(".m4a"));
    EXPECT_EQ(file.state, RFileState::inited);
    EXPECT_EQ(file.source, StreamSource::mic);
    EXPECT_EQ(file.fileSize, QFileInfo(file.url).size());
    EXPECT_NEAR(file.audioLen / 1000.0, recorded, 0.35);
    // The row is held much closer to the file than to the stopwatch above, which also contains the
    // delays of starting and stopping.
    EXPECT_NEAR(MediaKit::mediaDuration(file.url), file.audioLen / 1000.0, 0.05);
    // Every packet decodes.
    QProcess decode;
    decode.start("ffmpeg", {"-v", "error", "-i", file.url, "-f", "null", "-"});
    ASSERT_TRUE(decode.waitForFinished(20000));
    // Both checks are needed: ffmpeg can report a damaged packet and still exit with 0, and at
    // this log level it prints errors only.
    EXPECT_EQ(decode.exitCode(), 0);
    EXPECT_EQ(decode.readAllStandardError(), QByteArray());
}

TEST_F(MicPulseTest, ADeviceOrServerThatGoesAwayStopsTheRecordingAndSaysWhy) {
    // The device comes first because the second pass kills the server, after which no microphone
    // could be added.
    for (const bool wholeServer : {false, true}) {
        SCOPED_TRACE(wholeServer ? "server" : "device");
        recordPort.errors.clear();
        const int module = pulse.addSpokenMicrophone("usb", "USB Headset", sentenceWav());
        ASSERT_GE(module, 0);
        const auto vm = micSession(wholeServer ? "server" : "unplug", InputDevice{"usb", "USB Headset"});
        vm->startStream();
        ASSERT_EQ(vm->streamState(), StreamState::capturing) << recordPort.errors.join("|").toStdString();
        QThread::msleep(1000);
        if (wholeServer)
            pulse.kill();
        else
            ASSERT_TRUE(pulse.unloadModule(module));
        // stopRecording() is not called in this test, so only the loss itself can bring the
        // session to finished.
        ASSERT_TRUE(waitState(*vm, StreamState::finished));
        const QString why = wholeServer ? Texts::textTheSoundServerStoppedAnswering()
                                        : Texts::textTheInputDevice1WentAway().arg("USB Headset");
        EXPECT_EQ(recordPort.errors, QStringList{Texts::textTheRecordingStopped1().arg(why)});
        EXPECT_FALSE(vm->recording());
        const RFile file = files(vm->project.projectId).first();
        EXPECT_EQ(file.state, RFileState::inited);
        // The second recorded before the loss is kept, in a row that ends like one of a normal
        // stop.
        EXPECT_NEAR(file.audioLen, 1000, 350);
    }
}

// The microphone unplugged and plugged in again (the same source loaded
// again, under a new index): the Device row takes it again by its name as
// soon as the server tells of it, without a new choice in the menu; while it
// is away another device stands in for it without taking its place in the
// project. Two ways: beside another microphone that is the default, and as
// the only one.
TEST_F(MicPulseTest, AMicrophonePluggedInAgainIsTakenAgainByItsName) {
    // The pass with the other microphone comes first, since the second unloads the sine source and
    // does not load it again.
    for (const bool alone : {false, true}) {
        SCOPED_TRACE(alone ? "the only microphone" : "beside the default one");
        std::optional<int> sine;
        if (alone) {
            const auto modules = pulse.pactl({"list", "short", "modules"});
            ASSERT_TRUE(modules.has_value());
            // Each line of the short listing is separated by tabs and begins with the module's
            // index, so a line such as "3, tab, module-sine-source" gives 3.
            for (const QString& line : modules->split('\n'))
                if (line.contains("sine-source"))
                    sine = line.section('\t', 0, 0).toInt();
            ASSERT_TRUE(sine.has_value()) << modules->toStdString();
            ASSERT_TRUE(pulse.unloadModule(*sine));
        }
        const int first = pulse.addSpokenMicrophone("usb", "USB Headset", sentenceWav());
        ASSERT_GE(first, 0);
        const QString id = alone ? "plugged again alone" : "plugged again";
        // Only the name is stored and no device is selected, so the row has to find the microphone
        // by that name.
        const auto vm = session(addLiveProject(id, [](RProject& p) { p.recordMicDeviceName = "USB Headset"; }));
        StreamRecordMicSelector row(vm, false);
        row.show();
        ASSERT_EQ(row.labelText(), QStringLiteral("USB Headset"));

        ASSERT_TRUE(pulse.unloadModule(first));
        const QString away = alone ? MText::sysUnset() : QStringLiteral("Sine");
        ASSERT_TRUE(waitFor([&] { return row.labelText().startsWith(away); })) << row.labelText().toStdString();
        EXPECT_EQ(project(id).recordMicDeviceName, QStringLiteral("USB Headset"));

        const int again = pulse.addSpokenMicrophone("usb", "USB Headset", sentenceWav());
        ASSERT_GE(again, 0);
        ASSERT_TRUE(waitFor([&] { return row.labelText() == QStringLiteral("USB Headset"); }))
            << row.labelText().toStdString();
        ASSERT_TRUE(vm->selectedMic.has_value());
        EXPECT_EQ(vm->selectedMic->id, QStringLiteral("usb"));
        // Cleared so that the check after the start sees only what the start itself raises.
        recordPort.alerts.clear();
        vm->startStream();
        EXPECT_TRUE(recordPort.alerts.isEmpty()) << recordPort.alerts.join("|").toStdString();
        ASSERT_EQ(vm->streamState(), StreamState::capturing) << recordPort.errors.join("|").toStdString();
        vm->stopRecording();
        ASSERT_TRUE(waitState(*vm, StreamState::finished));
        // Leaves the server without this source, so the next pass adds it afresh under the same
        // name.
        ASSERT_TRUE(pulse.unloadModule(again));
    }
}

TEST_F(MicPulseTest, AStartThatCannotRecordSaysWhyAndLeavesNoFile) {
    const auto vm = micSession("missing", InputDevice{"gone", "Gone Microphone"});
    vm->startStream();
    // A selected device that is missing gets as far as the capture and ends in finished, while a
    // start with nothing selected stays in modelNotInited.
    EXPECT_EQ(vm->streamState(), StreamState::finished);
    EXPECT_EQ(recordPort.errors, QStringList{Texts::textTheRecordingCouldNotStart1().arg(
                                     Texts::textTheInputDevice1IsNotConnected().arg("Gone Microphone"))});
    EXPECT_TRUE(files("missing").isEmpty());

    // With no sound server at all the refresh shows nothing and the start says so at once.
    recordPort.errors.clear();
    pulse.kill();
    const auto alone = session(addLiveProject("alone"));
    alone->checkMicrophoneAuthorization();
    EXPECT_TRUE(alone->availableMics.isEmpty());
    EXPECT_TRUE(recordPort.alerts.isEmpty());
    // Chosen by hand because the refresh found nothing. With no choice the start would stop at the
    // missing selection and never try to connect.
    alone->selectedMic = InputDevice{"sine", "Sine"};
    // (A refused connection, not a wait for an answer that never comes: the reason says which.)
    alone->startStream();
    EXPECT_EQ(alone->streamState(), StreamState::finished);
    EXPECT_EQ(recordPort.errors, QStringList{Texts::textTheRecordingCouldNotStart1().arg(
                                     Texts::textNoSoundServerAnswered1().arg(Texts::textTheConnectionWasRefused()))});
    EXPECT_TRUE(files("alone").isEmpty());
}

// Every error code of the sound server is said in the program's words, never
// in the server's English, which goes to the log.
TEST(PulseErrorWords, EveryCodeIsSaidInTheProgramsWordsAndTheServersGoesToTheLog) {
    QStringList logged;
    // The handler is shared by the whole program and refers to a local list, so the last line of
    // the test takes it off again.
    FileWrite::setReasonLog([&](const QString& line) { logged << line; });
    const QList<int> codes = pulseErrorCodes();
    // Guards the loop: with an empty list of codes every check inside it would pass unseen.
    ASSERT_GT(codes.size(), 20);
    for (int code : codes) {
        const QString english = QString::fromUtf8(pa_strerror(code));
        SCOPED_TRACE(english.toStdString());
        // Emptied for each code, so a size of 1 below means exactly one log line for this one
        // call.
        logged.clear();
        const QString words = pulseErrorInWords(code);
        EXPECT_FALSE(words.isEmpty());
        EXPECT_FALSE(words.contains(english, Qt::CaseInsensitive));
        ASSERT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged.first().contains(english));
    }
    EXPECT_EQ(pulseErrorInWords(PA_ERR_CONNECTIONREFUSED), Texts::textTheConnectionWasRefused());
    // A code without a sentence of its own falls back to a general one that carries the constant's
    // name, still not the server's English text.
    EXPECT_EQ(pulseErrorInWords(PA_ERR_PROTOCOL), MText::sysReasonSystem1().arg(QStringLiteral("PA_ERR_PROTOCOL")));
    FileWrite::setReasonLog({});
}

// ---- A recording that does not end well ------------------------------------------------------------

namespace {

double probedSeconds(const QString& path) {
    return MediaFixtures::ffprobe(path, {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0"})
        .toDouble();
}

// The top-level boxes of an MPEG-4 file, in file order.
QStringList topLevelBoxes(const QString& path) {
    QFile file(path);
    QStringList boxes;
    if (!file.open(QIODevice::ReadOnly))
        return boxes;
    // The limit of 16 keeps the walk short on a fragmented file, which can hold a long series of
    // boxes.
    while (!file.atEnd() && boxes.size() < 16) {
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            break;
        // The size is four bytes, highest first. The casts to uchar matter where char is signed: a
        // byte of 0x80 or more would otherwise widen to a negative number and spoil the upper
        // bits. The bytes 00 00 00 1C give 28.
        const quint64 size = (quint64(uchar(head[0])) << 24) | (quint64(uchar(head[1])) << 16) |
                             (quint64(uchar(head[2])) << 8) | quint64(uchar(head[3]));
        boxes << QString::fromLatin1(head.mid(4, 4));
        // The size includes the 8 header bytes already read, so for a box of 28 bytes at the start
        // the next one is at 8 + 28 - 8 = 28. Sizes 0 and 1 have special meanings in MPEG-4 and
        // end the walk, after the box has been listed.
        if (size < 8 || !file.seek(file.pos() + qint64(size) - 8))
            break;
    }
    return boxes;
}

} // namespace

TEST_F(MicPulseTest, ARecordingKilledMidwayPlaysAndTheNextLaunchKeepsItsFileAndRows) {
    ASSERT_GE(pulse.addSpokenMicrophone("desk", "Desk Microphone", sentenceWav()), 0);
    QDir().mkpath(QDir(TestEnvironment::home()).filePath("killed"));
    const QString path = QDir(TestEnvironment::home()).filePath("killed/stream_killed.m4a");
    QProcess recorder;
    // The recorder is a process of its own, so that it can be killed outright while the test lives
    // on to look at the file.
    recorder.start(QStringLiteral(QUILLON_RECORD_UNTIL_KILLED), {path, "desk"});
    ASSERT_TRUE(recorder.waitForStarted(5000));
    QByteArray told;
    ASSERT_TRUE(waitFor(
        [&] {
            // Output arrives in pieces, so it is gathered until the whole line is there. The
            // newline in the search keeps a longer number that begins with 6 from matching.
            told += recorder.readAllStandardOutput();
            return told.contains("seconds 6\n");
        },
        20000))
        << told.toStdString() << recorder.readAllStandardError().toStdString();
    // As a crash or a power cut ends it: no stop, no trailer.
    ::kill(pid_t(recorder.processId()), SIGKILL);
    // Once the process is gone nothing can write to the file any more, so the probe below sees its
    // final state.
    ASSERT_TRUE(recorder.waitForFinished(5000));

    // What reached the disk plays: six seconds were handed over, all but the
    // last second or two are there.
    const double cutOff = probedSeconds(path);
    EXPECT_GE(cutOff, 3.5);
    // A little over six seconds is allowed, as sound goes on arriving between the report and the
    // kill.
    EXPECT_LE(cutOff, 6.6);

    // The row the session made at the start, with rows of the recording.
    const RProject project = addLiveProject("killed");
    RFile file;
    file.id = ObjectStore::write([](WriteTxn& t) { return t.nextKey<RFile>(); });
    file.projectId = project.projectId;
    file.url = path;
    file.source = StreamSource::mic;
    file.state = RFileState::recording;
    QList<qint64> rowIds;
    // The file is stored twice, as an object of its own and as an entry in the project's streams,
    // and two subtitle rows point at it through sid. One transaction keeps these in step.
    ObjectStore::write([&](WriteTxn& t) {
        t.put(file);
        t.modify<RProject>(project.projectId, [&](RProject& p) { p.streams.append(file); });
        for (int i = 0; i < 2; ++i) {
            RSubtitle row;
            row.id = t.nextKey<RSubtitle>();
            row.projectId = project.projectId;
            row.text = QString("row %1").arg(i);
            row.sid = file.id;
            t.put(row);
            rowIds << row.id;
        }
    });

    // The launch's steps, in their order.
    EXPECT_EQ(RecordingRecovery::recoverInterruptedRecordings(), QStringList{"stream_killed.m4a"});
    // Runs after the recovery has taken the row out of the recording state; the checks that follow
    // show that the row and its file survive this step.
    FileDBHelper::deleteUnfinishedFiles();

    const auto kept = ObjectStore::object<RFile>(file.id);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->state, RFileState::inited);
    EXPECT_EQ(kept->fileSize, QFileInfo(path).size());
    const double whole = probedSeconds(path);
    // Rebuilding the file may change its length a little, so it is compared with what was playable
    // before, and the row's length then with the rebuilt file.
    EXPECT_NEAR(whole, cutOff, 1.0);
    EXPECT_NEAR(kept->audioLen / 1000.0, whole, 0.1);
    for (qint64 id : rowIds)
        EXPECT_EQ(ObjectStore::object<RSubtitle>(id)->sid, std::optional<qint64>(file.id));
    // A regular file now, its index first, of the microphone's sound.
    EXPECT_EQ(topLevelBoxes(path).mid(0, 2), (QStringList{"ftyp", "moov"}));
    EXPECT_EQ(MediaFixtures::ffprobe(
                  path, {"-v", "error", "-show_entries", "stream=codec_name,sample_rate,channels", "-of", "csv=p=0"}),
              "aac,48000,2");
}

TEST_F(MicPulseTest, ARowWhoseInterruptedRecordingLeftNoFileGoesAndItsRowsNoLongerPointAtIt) {
    const RProject project = addLiveProject("nofile");
    RFile file;
    file.id = ObjectStore::write([](WriteTxn& t) { return t.nextKey<RFile>(); });
    file.projectId = project.projectId;
    // The folder "gone" is not created by this test, so the recovery meets a row in the recording
    // state with nothing on disk behind it.
    file.url = QDir(TestEnvironment::home()).filePath("gone/stream_gone.m4a");
    file.state = RFileState::recording;
    RSubtitle row;
    ObjectStore::write([&](WriteTxn& t) {
        t.put(file);
        t.modify<RProject>(project.projectId, [&](RProject& p) { p.streams.append(file); });
        row.id = t.nextKey<RSubtitle>();
        row.projectId = project.projectId;
        row.sid = file.id;
        t.put(row);
    });
    // The returned list names the recordings that were rescued, so it is empty here although a row
    // was dealt with.
    EXPECT_TRUE(RecordingRecovery::recoverInterruptedRecordings().isEmpty());
    EXPECT_FALSE(ObjectStore::object<RFile>(file.id));
    // The subtitle row itself stays, with its text; only its link to the file is cleared.
    EXPECT_EQ(ObjectStore::object<RSubtitle>(row.id)->sid, std::nullopt);
    // The copy in the project's streams has to go as well, or the project would still list a file
    // whose object is gone.
    EXPECT_TRUE(ObjectStore::object<RProject>(project.projectId)->streams.keys().isEmpty());
}

TEST_F(MicPulseTest, AFullDiskStopsARealRecordingWithinSecondsAndKeepsItPlayable) {
    SmallDisk disk(QStringLiteral("64k"));
    SKIP_UNLESS_MOUNTED(disk);
    ASSERT_GE(pulse.addSpokenMicrophone("desk", "Desk Microphone", sentenceWav()), 0);
    // Sound all along, as a room has: silence would cost the encoder next to nothing.
    ASSERT_NE(pulse.playTone("hum", "hum", 220, 48000, 2, "desk_voice"), 0);
    const auto vm = micSession("realfull", InputDevice{"desk", "Desk Microphone"});
    // Linked after the session was made but before the start, which is when the recording's file
    // is created.
    const QString folder = projectFolderOn(vm->project, disk);
    vm->startStream();
    ASSERT_EQ(vm->streamState(), StreamState::capturing) << recordPort.errors.join("|").toStdString();
    // The sound fills 64 KB in a few seconds; the stop follows the first
    // refused write, with no stop from the user.
    ASSERT_TRUE(waitFor([&] { return vm->streamState() == StreamState::finished; }, 15000));
    EXPECT_EQ(recordPort.errors, QStringList{Texts::textTheDiskIsFullSoTheRecordingStoppedWhatWasRec().arg(
                                     QDir::toNativeSeparators(folder))});
    ASSERT_EQ(files("realfull").size(), 1);
    const RFile kept = files("realfull").first();
    EXPECT_EQ(kept.state, RFileState::inited);
    // What a player reads of it: every whole AAC frame of 1024 samples at 48 kHz.
    const QString packets = MediaFixtures::ffprobe(kept.url, {"-v", "error", "-count_packets", "-show_entries",
                                                              "stream=sample_rate,nb_read_packets", "-of", "csv=p=0"});
    ASSERT_TRUE(packets.startsWith("48000,")) << packets.toStdString();
    // The answer reads like "48000,94": 94 packets are 94 * 1024 / 48000 = 2.005 s, so the limit
    // below asks for at least 94 of them.
    const double playable = packets.section(',', 1).toDouble() * 1024 / 48000;
    EXPECT_GE(playable, 2.0);
    EXPECT_NEAR(kept.audioLen / 1000.0, playable, 0.6);
    EXPECT_EQ(kept.fileSize, QFileInfo(kept.url).size());
}
