// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeWavTarget.h"
#include "MediaFixtures.h"
#include "texts/Texts.h"

#include "media/AVFKit.h"
#include "media/MediaInput.h"
#include "media/MediaKit.h"
#include "media/WavExtraction.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "velkkit/DomainError.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drives the extraction of audio into a 16 kHz mono WAV with small media files made on the spot,
// and checks both the WAV and what the project is told about it. A test builds the media, hands it
// to MediaKit::extractWav through a FakeTarget, then reads back the target's recorded path,
// lengths and failure message; ffprobe gives a second opinion on the WAV through wavFacts. The
// ffmpeg path, the read time limit and the settings are shared by the whole process, so a test
// that changes one has to put it back for those after it.
struct WavFacts {
    int rate = 0, channels = 0, bits = 0;
    qint64 samples = 0;
};

// ffprobe prints one key=value pair per line here, and lines of another shape are skipped. A key
// that is missing leaves its field at 0, so a WAV that could not be probed shows up as zeros in
// the caller's checks. For a PCM WAV the time base is one sample, which makes duration_ts the
// sample count.
WavFacts wavFacts(const QString& path) {
    const QString json = MediaFixtures::ffprobe(path, {"-v", "quiet", "-show_entries",
                                                       "stream=sample_rate,channels,bits_per_sample,duration_ts", "-of",
                                                       "default=noprint_wrappers=1"});
    WavFacts f;
    for (const QString& line : json.split('\n')) {
        const auto kv = line.split('=');
        if (kv.size() != 2)
            continue;
        if (kv[0] == "sample_rate")
            f.rate = kv[1].toInt();
        if (kv[0] == "channels")
            f.channels = kv[1].toInt();
        if (kv[0] == "bits_per_sample")
            f.bits = kv[1].toInt();
        if (kv[0] == "duration_ts")
            f.samples = kv[1].toLongLong();
    }
    return f;
}

double rms(const QList<float>& samples) {
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    // The test for an empty list keeps 0/0, and with it a NaN, out of the comparisons.
    return samples.isEmpty() ? 0 : std::sqrt(sum / double(samples.size()));
}

TEST(WavExtractTest, VideoWithTwoAudioStreamsBecomesA16kMonoWav) {
    MediaFixtures media;
    FakeTarget target(media.videoWithTwoAudioStreams(), media.path("project"));
    // The selection is the stream's index in the whole container, not its place among the audio
    // streams. The subtitle stream of this file has index 3, which is where the name
    // embed_sub_3.srt below comes from.
    target.selected = 2;
    MediaKit::extractWav(target);

    const QString wav = media.path("project/audio.wav");
    EXPECT_EQ(target.extracted, wav);
    EXPECT_FALSE(target.failed);
    const WavFacts facts = wavFacts(wav);
    EXPECT_EQ(facts.rate, 16000);
    EXPECT_EQ(facts.channels, 1);
    EXPECT_EQ(facts.bits, 16);
    EXPECT_NEAR(double(facts.samples), 64000.0, 1600.0); // 4 s, give or take AAC priming
    // Lengths are reported in milliseconds, so 4 s is 4000. The WAV's own length gets the wider
    // margin, as it carries the codec's padding.
    EXPECT_NEAR(double(target.audioLen), 4000.0, 200.0);
    EXPECT_NEAR(double(target.assetLen), 4000.0, 100.0);
    // The lines below dereference the optional, so the test has to stop here when it is empty.
    ASSERT_TRUE(target.description);
    EXPECT_EQ(target.description->audioChannels, 2);
    EXPECT_FALSE(target.description->isNoVideoStream);
    EXPECT_EQ(target.description->ffSubCount, 1);
    ASSERT_TRUE(target.description->chaptersJSON);
    EXPECT_TRUE(target.description->chaptersJSON->contains("Main part"));
    // One float per sample: the decoder must agree with ffprobe exactly, without the margin
    // allowed above.
    EXPECT_EQ(MediaKit::decodeWaveFile(wav).size(), facts.samples);

    // The embedded subtitle stream comes out as an SRT file, cleaned of markup, and is imported.
    ASSERT_EQ(target.subtitles.size(), 1);
    EXPECT_EQ(target.subtitles[0].subFileName, "embed_sub_3.srt");
    EXPECT_TRUE(target.subtitles[0].isNeedCleanHTML);
    EXPECT_TRUE(target.srtTexts[0].contains("00:00:00,500 --> 00:00:01,500\nHello world"));
    EXPECT_EQ(target.subFiles, QStringList{"embed_sub_3.srt"});
    EXPECT_EQ(target.extraStates, QStringList{Texts::textExtractingEmbeddedSubtitles()});

    // A second extraction overwrites the files of the first.
    target.subtitles.clear();
    // The list was cleared just before, so the count of 1 comes from this run alone. The SRT and
    // the WAV of the first run are still in the folder at this point.
    MediaKit::extractWav(target);
    EXPECT_EQ(target.subtitles.size(), 1);
}

// The codec decides the outcome: text subtitles such as ass are converted to SRT, SRT is copied as
// it is, and PGS, which holds pictures instead of text, gives no arguments at all.
TEST(WavExtractTest, EmbeddedSubtitleArguments) {
    TMediaSubtitleInfo stream{2, "ass", "eng", std::nullopt, false, std::nullopt};
    // The arguments stay a list, so the space in the path needs no quoting. In 0:2 the 0 is the
    // first input and the 2 the stream's index in it.
    EXPECT_EQ(
        MediaKit::embeddedSubtitleArguments(stream, "/m/a b.mkv", "/p/embed_sub_2.srt"),
        QStringList({"-i", "/m/a b.mkv", "-hide_banner", "-y", "-map", "0:2", "-c:s", "srt", "/p/embed_sub_2.srt"}));
    stream.codec = "srt";
    // Positions 6 and 7 hold the codec option and its value, after -i, the path, -hide_banner, -y,
    // -map and 0:2.
    EXPECT_EQ(MediaKit::embeddedSubtitleArguments(stream, "/m.mkv", "/o.srt")->mid(6, 2), QStringList({"-c", "copy"}));
    stream.codec = "hdmv_pgs_subtitle";
    EXPECT_FALSE(MediaKit::embeddedSubtitleArguments(stream, "/m.mkv", "/o.srt"));

    stream.subFileName = "embed_sub_2.srt";
    const nlohmann::json json = stream;
    EXPECT_EQ(json["subFileName"], "embed_sub_2.srt");
    // An absent title leaves its key out instead of writing a null, and reading the JSON back must
    // still give an equal value.
    EXPECT_FALSE(json.contains("title"));
    EXPECT_EQ(json.get<TMediaSubtitleInfo>(), stream);
}

// Compares argument lists without running ffmpeg. The pan filter already yields one channel, so
// -ac 1 appears just where no pan is used. The weights 0.7, 0.15 and 0.15 add up to 1, so the mix
// cannot exceed full scale. In the merge case normalize=0 keeps amix from scaling the inputs down.
TEST(WavExtractTest, ConversionArguments) {
    const QString stereo = "stream|index=0|codec_name=mp3|channels=2|channel_layout=stereo";
    const QString surround = "stream|index=0|codec_name=ac3|channels=6|channel_layout=5.1(side)";
    const QString quad = "stream|index=0|codec_name=ac3|channels=4|channel_layout=quad";
    const QString three = "stream|index=0|codec_name=aac|channels=2\nstream|index=1|codec_name=aac|channels=1\n"
                          "stream|index=2|codec_name=aac|channels=1";
    const struct {
        // Stream descriptions in ffprobe's compact form, one line per stream; the channel layout
        // in them decides whether a centre channel can be taken.
        QString meta;
        int count;
        // A stream index, or -1 for no choice. An index found in no line, such as 99, gives
        // neither a -map nor a pan: the surround file then gets the plain -ac 1 downmix although
        // its layout has a centre.
        int selected;
        RDenoise denoise;
        QStringList expected;
    } cases[] = {
        {stereo, 1, -1, RDenoise::none, {"-y", "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le"}},
        {surround,
         1,
         -1,
         RDenoise::denoiseChannelCenter,
         {"-y", "-ar", "16000", "-filter:a", "pan=mono|c0=FC", "-c:a", "pcm_s16le"}},
        {surround,
         1,
         -1,
         RDenoise::none,
         {"-y", "-ar", "16000", "-filter:a", "pan=mono|c0=0.7*FC+0.15*FL+0.15*FR", "-c:a", "pcm_s16le"}},
        {surround, 1, 99, RDenoise::none, {"-y", "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le"}},
        // Channel choice and cleaning in one chain: a second audio filter option would replace the first.
        {surround,
         1,
         -1,
         RDenoise::dialoguenhance,
         {"-y", "-ar", "16000", "-filter:a",
          "pan=mono|c0=0.7*FC+0.15*FL+0.15*FR, highpass=f=200, lowpass=f=3000, afftdn", "-c:a", "pcm_s16le"}},
        {stereo,
         1,
         -1,
         RDenoise::dialoguenhance,
         {"-y", "-ar", "16000", "-ac", "1", "-af", "highpass=f=200, lowpass=f=3000, afftdn", "-c:a", "pcm_s16le"}},
        // No centre channel in the layout: a plain downmix instead of a guessed channel.
        {quad, 1, -1, RDenoise::denoiseChannelCenter, {"-y", "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le"}},
        {three, 3, 1, RDenoise::none, {"-y", "-map", "0:1", "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le"}},
        {three,
         3,
         -1,
         RDenoise::merge,
         {"-y", "-filter_complex", "[0:a:0][0:a:1][0:a:2]amix=inputs=3:normalize=0[aout]", "-map", "[aout]", "-ar",
          "16000", "-ac", "1", "-c:a", "pcm_s16le"}},
        {three, 3, 99, RDenoise::none, {"-y", "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MediaKit::wavArguments(c.meta, c.count, c.selected, c.denoise), c.expected)
            << c.meta.toStdString() << " " << c.selected;
}

TEST(WavExtractTest, CentreChannelIsTakenByLayout) {
    MediaFixtures media;
    // 5.1 with a tone on the centre channel only: taken alone it keeps its full
    // level, where a plain downmix would weaken it to a third.
    const QString surround = media.make("centre.mka", {"-f", "lavfi", "-i", "sine=f=440:d=2", "-af", "pan=5.1|FC=c0"});
    FakeTarget target(surround, media.path("p"));
    target.denoise = RDenoise::denoiseChannelCenter;
    target.stored = RDenoise::denoiseChannelCenter;
    // With no stream chosen, the layout is looked up all the same and the centre channel is found.
    target.selected = -1;
    MediaKit::extractWav(target);
    const auto samples = MediaKit::decodeWaveFile(media.path("p/audio.wav"));
    EXPECT_NEAR(double(samples.size()), 32000.0, 400.0);
    // ffmpeg's sine source has an amplitude of 1/8, so its RMS is about 0.125 / 1.414 = 0.088. The
    // weighted mix would leave 0.7 of that, about 0.062, so the limit of 0.07 tells the centre
    // taken alone from that mix as well as from a plain downmix.
    EXPECT_GT(rms(samples), 0.07);
    EXPECT_EQ(target.stored, RDenoise::denoiseChannelCenter);

    // A stereo file forgets the centre choice.
    FakeTarget stereo(media.tone("stereo.wav", 1, 44100, 2), media.path("q"));
    // This run's mode differs from the stored one, which shows that the stored centre choice is
    // dropped because of the file's layout and not because the run asked for it.
    stereo.denoise = RDenoise::dialoguenhance;
    stereo.stored = RDenoise::denoiseChannelCenter;
    MediaKit::extractWav(stereo);
    EXPECT_EQ(stereo.stored, RDenoise::none);
    EXPECT_EQ(wavFacts(media.path("q/audio.wav")).channels, 1);
    EXPECT_FALSE(stereo.description->video); // no video probe for an audio file
}

// Returns the path so that a table row can create its file in place. The check is an EXPECT
// because gtest's ASSERT cannot be used in a function that returns a value. The file is flushed
// and closed when the local QFile goes away, before the caller opens it.
QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// Code 4000 stands for a file that was reached but gives no usable audio, 4002 for one that cannot
// be reached or read. Either way the project gets a message and no WAV.
TEST(WavExtractTest, EachObstacleIsNamedAndNothingIsLeft) {
    MediaFixtures media;
    const QString video = media.videoWithTwoAudioStreams("whole.mp4");
    QFile whole(video);
    whole.open(QIODevice::ReadOnly);
    const QByteArray bytes = whole.readAll();
    const QString tone = media.tone("tone.wav", 1);
    QFile toneFile(tone);
    toneFile.open(QIODevice::ReadOnly);
    const QByteArray toneBytes = toneFile.readAll();

    // A folder that cannot be entered, and a file that cannot be read.
    QDir().mkpath(media.path("locked"));
    // Has to be written before the next line takes the folder's execute bit, since nothing inside
    // can be reached by path afterwards.
    writeFile(media.path("locked/in.wav"), toneBytes);
    QFile::setPermissions(media.path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString secret = writeFile(media.path("secret.wav"), toneBytes);
    QFile::setPermissions(secret, {});
    // A name whose bytes are not UTF-8 reaches the program with them replaced.
    const QByteArray badName = QFile::encodeName(media.path("bad")) + "\xff.wav";
    // Created with the system call because a QString cannot carry the lone 0xFF byte, so QFile
    // could not make this name.
    const int fd = ::open(badName.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, toneBytes.constData(), size_t(toneBytes.size())), ssize_t(toneBytes.size()));
    ::close(fd);
    // The bad byte decodes to U+FFFD, which encodes back to three other bytes. The path the
    // program receives therefore names no existing file, and the message has to explain that
    // instead of saying the file was not found.
    const QString badPath = QFile::decodeName(badName);
    ASSERT_TRUE(badPath.contains(QChar(QChar::ReplacementCharacter)));

    const struct {
        QString media;
        qint64 code;
        QString projectMessage;
    } cases[] = {
        // Half of a file whose index lies at its end: libav cannot read it at all.
        {writeFile(media.path("truncated.mp4"), bytes.left(bytes.size() / 2)), 4000,
         "Not a media file, or the file is damaged: truncated.mp4"},
        {writeFile(media.path("notes.mp4"), "Shopping list\nmilk\nbread\n"), 4000,
         "Not a media file, or the file is damaged: notes.mp4"},
        {writeFile(media.path("empty.mp3"), {}), 4000, "The file is empty: empty.mp3"},
        {media.silentVideo(), 4000, "Audio channel is 0"},
        {media.path("nothing.mp4"), 4002, "File not found: nothing.mp4"},
        {media.path("locked/in.wav"), 4002, "No permission to open the folder of: in.wav"},
        {secret, 4002, "Cannot access file: secret.wav (no permission to read it)"},
        {badPath, 4002, "File name cannot be read (not valid UTF-8): " + QFileInfo(badPath).fileName()},
    };
    for (const auto& c : cases) {
        FakeTarget target(c.media, media.path("fail"));
        {
            // Root passes over permission bits, under which the locked and secret rows would open
            // normally. The block ends the guard's life before the results are checked.
            const WithoutPermissionOverride asAUser;
            EXPECT_EQ(mediaErrorCode([&] { MediaKit::extractWav(target); }), c.code) << c.media.toStdString();
        }
        // An empty optional is unequal to a string, so this also shows that the project was marked
        // failed at all.
        EXPECT_EQ(target.failed, c.projectMessage);
        EXPECT_FALSE(target.extracted);
        EXPECT_FALSE(QFileInfo::exists(media.path("fail/audio.wav")));
    }
    // Entries of a folder without its execute bit cannot be deleted, so the bits come back while
    // the fixture is still alive.
    QFile::setPermissions(media.path("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(secret, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    FakeTarget noAddress(media.path("x.mp4"), media.path("fail"));
    // Without a media address the call still throws 4002, but unlike the rows above it leaves the
    // project unmarked.
    noAddress.media.reset();
    EXPECT_EQ(mediaErrorCode([&] { MediaKit::extractWav(noAddress); }), 4002);
    EXPECT_FALSE(noAddress.failed);
}

TEST(WavExtractTest, APipeNamedLikeMediaIsRefusedUnread) {
    MediaFixtures media;
    const QString pipe = media.path("stream.mp4");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    FakeTarget target(pipe, media.path("p"));
    // Both ways into the file run on another thread, so that a blocking open holds up that thread
    // and not the test, which can then release it.
    auto refused = std::async(std::launch::async, [&] {
        const double duration = MediaKit::mediaDuration(pipe);
        return std::make_pair(duration, mediaErrorCode([&] { MediaKit::extractWav(target); }));
    });
    // Opening a pipe waits for a writer: one that comes and goes frees a
    // reader that waits, so that a failure here cannot hang the tests.
    bool waited = false;
    while (refused.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        waited = true;
        // With O_NONBLOCK the open fails at once when nobody reads the pipe, instead of waiting
        // for a reader. When a reader is waiting, the open succeeds and the close gives that
        // reader an end of file. The loop goes on because the duration probe and the extraction
        // could each get stuck in turn.
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    EXPECT_FALSE(waited);
    // Taking the result also ends the worker's use of target, so its fields may be read from here
    // on.
    const auto [duration, code] = refused.get();
    EXPECT_EQ(duration, 0.0);
    EXPECT_EQ(code, 4002);
    EXPECT_EQ(target.failed, "Not a regular file: stream.mp4");
}

// A cut file can convert without an error from the decoder, so the sound obtained has to be
// compared with the length the file declares. The faststart flag puts the index at the front,
// where it survives the cut; with the index at the end the file would be unreadable and give 4000
// instead.
TEST(WavExtractTest, MediaThatEndsBeforeItsDeclaredLengthFails) {
    MediaFixtures media;
    // The index at the front declares 6 s; the cut copy holds the first tenth of the data.
    const QString whole = media.make("whole.mp4", {"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=6", "-f", "lavfi",
                                                   "-i", "sine=f=440:d=6", "-c:v", "libx264", "-preset", "ultrafast",
                                                   "-c:a", "aac", "-movflags", "+faststart"});
    QFile file(whole);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const QString cut = writeFile(media.path("cut.mp4"), bytes.left(bytes.size() / 10));

    FakeTarget target(cut, media.path("p"));
    // Caught by hand because the error's text is checked along with its code.
    try {
        MediaKit::extractWav(target);
        FAIL() << "a partial conversion passed";
    } catch (const DomainError& e) {
        EXPECT_EQ(e.code(), 4007);
        EXPECT_TRUE(e.localizedDescription().contains("of 6.0 s could be read"))
            << e.localizedDescription().toStdString();
    }
    EXPECT_TRUE(target.failed.value_or("").startsWith("The media ends early")) << target.failed->toStdString();
    EXPECT_TRUE(target.failed->endsWith("damaged or incomplete: cut.mp4"));
    EXPECT_FALSE(target.extracted);
    EXPECT_FALSE(QFileInfo::exists(media.path("p/audio.wav")));
}

// The counterpart of the cut file: codecs pad and round their lengths differently, and none of
// that may count as an early end. The last file has 2 s of audio beside 5 s of video, so the audio
// cannot be measured against the length of the video.
TEST(WavExtractTest, WholeMediaPassesTheLengthCheckWhateverItsCodec) {
    MediaFixtures media;
    const QStringList sine{"-f", "lavfi", "-i", "sine=f=440:d=3"};
    const QString files[] = {
        media.make("tone.mp3", sine),
        media.make("tone.m4a", sine),
        media.make("tone.opus", sine),
        media.make("tone.ogg", sine),
        media.make("tone.flac", sine),
        media.make("tone.wav", sine),
        media.make("tone.mkv", sine),
        // Audio that ends before the video is whole all the same.
        media.make("short audio.mp4", {"-f", "lavfi", "-i", "testsrc=s=64x64:r=10:d=5", "-f", "lavfi", "-i",
                                       "sine=f=440:d=2", "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"}),
    };
    for (const QString& file : files) {
        // A fresh target per file, but one shared folder, so each WAV replaces the one before.
        FakeTarget target(file, media.path("p"));
        EXPECT_EQ(mediaErrorCode([&] { MediaKit::extractWav(target); }), 0) << file.toStdString();
        EXPECT_TRUE(target.extracted) << target.failed.value_or("").toStdString();
    }
}

TEST(WavExtractTest, ReadingTheMediaStopsOnCancelAndWhenItDoesNotAnswer) {
    MediaFixtures media;
    const QString tone = media.tone("tone.wav", 1);
    CancelToken cancelled;
    // Cancelled before the call begins, so the extraction ends without a conversion to interrupt.
    cancelled.cancel();
    FakeTarget stopped(tone, media.path("p"));
    EXPECT_EQ(mediaErrorCode([&] { MediaKit::extractWav(stopped, cancelled); }), 4007);
    // Cancelled is not failed: the project is not marked, its next run starts over.
    EXPECT_FALSE(stopped.failed) << stopped.failed->toStdString();

    // A limit of zero makes an ordinary file count as one that does not answer, with no slow
    // device needed. The limit is static, so the code is kept in a variable and the limit restored
    // before the checks.
    MediaReadGuard::setTimeLimit(std::chrono::milliseconds(0));
    FakeTarget silent(media.tone("other.wav", 1), media.path("q"));
    const qint64 code = mediaErrorCode([&] { MediaKit::extractWav(silent); });
    MediaReadGuard::setTimeLimit(std::chrono::seconds(30));
    EXPECT_EQ(code, 4002);
    EXPECT_EQ(silent.failed, "The file did not answer in time: other.wav");
    EXPECT_FALSE(silent.extracted);
}

TEST(WavExtractTest, NoAudioMessageNamesTheFile) {
    MediaFixtures media;
    const QString mov = media.make("clip.MOV", {"-f", "lavfi", "-i", "testsrc=s=64x64:r=5:d=1", "-c:v", "mpeg4"});
    FakeTarget target(mov, media.path("p"));
    try {
        MediaKit::extractWav(target);
        FAIL();
    } catch (const DomainError& e) {
        EXPECT_EQ(e.code(), 4000);
        // The thrown text names the file with its extension as written, capitals included, whereas
        // the project's message for a silent video is just "Audio channel is 0".
        EXPECT_TRUE(e.localizedDescription().endsWith("No audio track detected in the file: clip.MOV"))
            << e.localizedDescription().toStdString();
    }
}

TEST(WavExtractTest, DiarizationCopyWhenTheMonitorIsOn) {
    MediaFixtures media;
    QDir().mkpath(media.path("diar"));
    SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>(QUrl::fromLocalFile(media.path("diar"))));
    // The copy needs both the folder and this switch. The switch is turned off again right after
    // the extraction, so that later tests make no copies.
    SettingsStore::write(SettingsKey::auto_wav_monitor_active, true);
    FakeTarget target(media.tone("talk.wav", 1), media.path("p"));
    MediaKit::extractWav(target);
    SettingsStore::write(SettingsKey::auto_wav_monitor_active, false);
    EXPECT_TRUE(QFileInfo(media.path("diar/p1.wav")).isFile());
    // The second file's name contains the media's base name, here talk, which is why names go
    // through safeFileComponent.
    EXPECT_TRUE(QFileInfo(media.path("diar/p1-talk.md")).isFile());
    // A project name never reaches outside the folder.
    EXPECT_EQ(MediaKit::safeFileComponent("../a/b"), ".._a_b");
    // Within a longer name the two dots do no harm once the slashes are replaced, but alone they
    // would name the parent folder, so the whole component becomes an underscore.
    EXPECT_EQ(MediaKit::safeFileComponent(".."), "_");
    EXPECT_EQ(MediaKit::safeFileComponent("x\ny"), "x_y");
}

// An ffmpeg stand-in that fails with the given log line, to reach the paths
// that only ffmpeg's own failures lead to.
QString failingFFmpeg(const MediaFixtures& media, const QString& logLine) {
    // The line is put between single quotes for the shell, so it must not contain one itself. It
    // goes to stderr, where ffmpeg writes its log.
    return media.script("fake-ffmpeg", ("echo '" + logLine + "' >&2\nexit 1").toUtf8());
}

// The log line of a failed ffmpeg decides what follows: invalid or corrupt data is tried again
// with the in-process decoder, a missing moov atom gives 4030, and the general failure line gives
// 4007.
TEST(WavExtractTest, FfmpegFailuresPickTheirCodeOrTheInProcessFallback) {
    MediaFixtures media;
    const QString tone = media.tone("tone.m4a", 2);
    const struct {
        QString log;
        QString media;
        qint64 code; // 0: the in-process decoder made the WAV
    } cases[] = {
        {"Invalid data found when processing input", tone, 0},
        {"Discarding corrupt packet", tone, 0},
        {"moov atom not found", tone, 4030},
        {"Conversion failed!", tone, 4007},
    };
    for (const auto& c : cases) {
        // ffprobe stays the real one, so the failure comes from the conversion alone. The paths
        // are set back before the checks, as wavFacts needs working tools.
        FFmpegSession::setProgramPaths(failingFFmpeg(media, c.log), "ffprobe");
        FakeTarget target(c.media, media.path("p"));
        const qint64 code = mediaErrorCode([&] { MediaKit::extractWav(target); });
        FFmpegSession::setProgramPaths("ffmpeg", "ffprobe");
        EXPECT_EQ(code, c.code) << c.log.toStdString();
        if (c.code == 0) {
            EXPECT_EQ(target.extracted, media.path("p/audio.wav"));
            // 2 s at 16000 samples per second make 32000, which shows that the fallback decoded
            // the whole file and not just its start.
            EXPECT_NEAR(double(wavFacts(media.path("p/audio.wav")).samples), 32000.0, 1600.0);
        } else {
            // The project's row says why in the program's words; ffmpeg's
            // English line stays in the log.
            EXPECT_EQ(target.failed, Texts::textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI());
            EXPECT_FALSE(target.failed.value_or("").contains(c.log));
            EXPECT_FALSE(QFileInfo::exists(media.path("p/audio.wav")));
        }
        // All rows share the folder, so the WAV made by a fallback row would otherwise still be
        // there when a failing row checks that none exists.
        QFile::remove(media.path("p/audio.wav"));
    }
}

TEST(WavExtractTest, ACancelledConversionFailsWithoutTheFallback) {
    MediaFixtures media;
    // Fails the way that otherwise leads to the in-process decoder, and keeps running.
    FFmpegSession::setProgramPaths(
        media.script("slow-ffmpeg", "echo 'Invalid data found when processing input' >&2\nexec sleep 60"), "ffprobe");

    FakeTarget target(media.tone("tone.m4a", 2), media.path("p"));
    CancelToken cancel;
    // Runs on another thread because the call blocks until the conversion ends, while this thread
    // has to cancel it midway.
    auto extraction =
        std::async(std::launch::async, [&] { return mediaErrorCode([&] { MediaKit::extractWav(target, cancel); }); });
    // The script's exec turns the shell itself into sleep, so this is the process that was started
    // and not a child of it. The log line was written before the exec, so once sleep is seen, the
    // text that would lead to the fallback is already out.
    const qint64 pid = waitForChildProcess("sleep");
    ASSERT_NE(pid, 0);
    cancel.cancel();
    const qint64 code = extraction.get();
    FFmpegSession::setProgramPaths("ffmpeg", "ffprobe");
    EXPECT_EQ(code, 4007);
    // A cancel during the conversion marks the project, unlike the one before the start in
    // ReadingTheMediaStopsOnCancelAndWhenItDoesNotAnswer.
    EXPECT_TRUE(target.failed);
    EXPECT_FALSE(target.extracted);
    EXPECT_FALSE(QFileInfo::exists(media.path("p/audio.wav")));
    // The sleep would last 60 s, so its absence shows that the cancel ended the process and did
    // not merely stop waiting for it.
    EXPECT_FALSE(processExists(pid));
}

TEST(AVFKitTest, ExtractsTheFirstTrackAt16kMono) {
    MediaFixtures media;
    const QString mp3 = media.make("tone.mp3", {"-f", "lavfi", "-i", "sine=f=440:r=44100:d=3", "-ac", "2"});
    const QString out = media.path("out.wav");
    AVFKit::extractAudioTrack(mp3, out);
    const WavFacts facts = wavFacts(out);
    EXPECT_EQ(facts.rate, 16000);
    EXPECT_EQ(facts.channels, 1);
    EXPECT_NEAR(double(facts.samples), 48000.0, 1000.0);

    const QString two = media.videoWithTwoAudioStreams();
    // Here the number counts audio tracks from 0, so a file with two tracks has 0 and 1, and 2 is
    // out of range. In MediaKit's selection the same 2 is a valid stream index of this file.
    EXPECT_EQ(mediaErrorCode([&] { AVFKit::extractAudioTrack(two, out, 2); }), AVFKit::kTrackIndexOutOfRange);
    AVFKit::extractAudioTrack(two, out, 1);
    EXPECT_NEAR(double(wavFacts(out).samples), 64000.0, 1600.0);
    EXPECT_EQ(mediaErrorCode([&] { AVFKit::extractAudioTrack(media.silentVideo(), out); }), AVFKit::kNoAudioTracks);
    EXPECT_EQ(AVFKit::codecDisplayName("aac"), "AAC");
    EXPECT_EQ(AVFKit::codecDisplayName("opus"), "OPUS");
    // The sample format after pcm_ is dropped from the name, while the other codecs here are just
    // put in capitals.
    EXPECT_EQ(AVFKit::codecDisplayName("pcm_s24le"), "PCM");
}

} // namespace

namespace {

// A project whose partial audio file is changed from outside as the
// conversion reports its progress, once it holds sound.
class ChangedPartialTarget : public FakeTarget {
public:
    using FakeTarget::FakeTarget;
    // Has to be set before the extraction starts, since calling an empty std::function throws.
    std::function<void(const QString& partial)> outside;
    // Limits the interference to one time, and tells the test afterwards that it took place.
    bool changed = false;

    // Uses the length report as a hook into the running conversion. The base class records the
    // length first, so the target otherwise behaves like a plain FakeTarget.
    void writeAudioLen(qint64 ms) override {
        FakeTarget::writeAudioLen(ms);
        const QStringList partials = QDir(folder).entryList({"audio-*.part.wav"}, QDir::Files);
        // The file may be missing or still empty at an early report. Emptying it then would change
        // nothing, so the hook waits for a later one.
        if (!changed && !partials.isEmpty() && QFileInfo(QDir(folder).filePath(partials.first())).size() > 0) {
            changed = true;
            outside(QDir(folder).filePath(partials.first()));
        }
    }
};

} // namespace

// The audio file being extracted, removed, renamed or emptied from outside
// while it is written: removed or renamed, the whole conversion still
// becomes the project's audio; emptied, the extraction fails and says why,
// leaving no audio.
TEST(WavExtractTest, APartialAudioChangedFromOutsideIsKeptWholeOrSaidToBeCut) {
    MediaFixtures media;
    // Thirty seconds of sound give the conversion time to report progress while the file is still
    // being written. The accent, apostrophe and space also take such a name through the whole
    // path.
    const QString source = media.tone("Léa's talk.wav", 30);
    const QString elsewhere = media.path("Somewhere else");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    struct Case {
        const char* what;
        std::function<void(const QString&)> outside;
        // On POSIX systems removing or renaming a file touches just its name, and the data lives
        // on for whoever has it open. Cutting it to 0 destroys the samples themselves, so that
        // case cannot end in a whole WAV.
        bool kept;
    } cases[] = {
        {"removed", [](const QString& partial) { QFile::remove(partial); }, true},
        {"renamed", [&](const QString& partial) { QFile::rename(partial, QDir(elsewhere).filePath("taken ✓.wav")); },
         true},
        {"emptied", [](const QString& partial) { QFile::resize(partial, 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = media.path(QStringLiteral("project %1").arg(c.what));
        ChangedPartialTarget target(source, folder);
        target.outside = c.outside;
        // The error is dropped because the outcome is judged from what the target recorded, and
        // just one of the three cases is meant to fail.
        try {
            MediaKit::extractWav(target);
        } catch (const DomainError&) {
        }
        // Without the interference the remaining checks would pass or fail for reasons that have
        // nothing to do with this test.
        ASSERT_TRUE(target.changed) << "no progress came while the audio was written";
        const QString wav = QDir(folder).filePath("audio.wav");
        if (c.kept) {
            EXPECT_EQ(target.extracted, wav);
            EXPECT_FALSE(target.failed) << target.failed->toStdString();
            // 30 s make 480000 samples and the margin is 0.1 s, so sound lost around the moment of
            // the change would show.
            EXPECT_NEAR(double(wavFacts(wav).samples), 30.0 * 16000, 1600.0);
        } else {
            EXPECT_FALSE(target.extracted);
            EXPECT_FALSE(QFileInfo::exists(wav));
            ASSERT_TRUE(target.failed);
            // Compares just the words before the %1 placeholder, so the check does not depend on
            // how the path is written into the message.
            EXPECT_TRUE(target.failed->startsWith(
                Texts::textTheAudioBeingExtractedInto1WasEmptiedOrCutOu().section("%1", 0, 0)))
                << target.failed->toStdString();
        }
        // Holds for the failed case too: the emptied partial file must be cleared away and not
        // left beside the project.
        EXPECT_TRUE(QDir(folder).entryList({"audio-*.part.wav"}, QDir::Files).isEmpty()) << "a partial file is left";
    }
}
