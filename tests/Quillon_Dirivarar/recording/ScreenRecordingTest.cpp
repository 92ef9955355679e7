// SPDX-License-Identifier: GPL-3.0-or-later
// The screen recording: the frame size and bit rate, the writer of its file
// (tracks, timing, errors, a full disk), the track mix after a stop and the
// preview thinning of a session.
#include "../media/MediaFixtures.h"
#include "RecordSessionFixture.h"
#include "media/FFmpegSession.h"
#include "media/LibavProbe.h"
#include "platform/settings/SettingsStore.h"
#include "recording/FragmentedRecording.h"
#include "recording/MediaRecordWriter.h"
#include "recording/ScreenRecordWriter.h"
#include "recording/ScreenVideoSize.h"
#include "recording/TrackMix.h"
#include "settings/SettingsKeys_Live.h"
#include "support/HeldToProcessors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <future>
#include <thread>

namespace {

// What the tests need to know of a file. The zeros and empty names are also the answer for a file
// that cannot be read.
struct Probed {
    int audio = 0;
    int video = 0;
    QString videoCodec;
    QStringList audioCodecs;
    int width = 0, height = 0;
    double duration = 0;
};

// Counts the tracks by type and keeps the audio codecs in track order. A failed probe returns the
// defaults, so the caller's expectations fail with plain numbers instead of the helper stopping
// the test.
Probed probe(const QString& path) {
    Probed p;
    const auto result = LibavProbe::probe(path);
    if (!result.media)
        return p;
    for (const auto& s : result.media->streams) {
        if (s.codecType == u"audio") {
            ++p.audio;
            p.audioCodecs << s.codecName;
        } else if (s.codecType == u"video") {
            ++p.video;
            p.videoCodec = s.codecName;
            p.width = s.width;
            p.height = s.height;
        }
    }
    p.duration = result.media->durationSeconds.value_or(0);
    return p;
}

// Makes a frame of one colour with its time in seconds. The image is shared, so it stays alive for
// as long as a receiver holds on to the pointer.
CapturedVideo frame(double at, QSize size, QColor colour) {
    auto image = std::make_shared<QImage>(size, QImage::Format_RGB32);
    image->fill(colour);
    return CapturedVideo{image, at};
}

// Feeds `seconds` of a screen recording as a capture would: 30 frames a second
// from `videoFrom`, sound in 10 ms buffers from 0 (the program's at 48 kHz
// stereo, the microphone's at 48 kHz mono).
void feed(ScreenRecordWriter& writer, double seconds, double videoFrom, bool mic, QSize size = {641, 361}) {
    // One tick is 10 ms, the length of 480 samples at 48 kHz, so 4 seconds are 400 ticks. The
    // times are only stamped on the buffers; the loop itself runs as fast as the writer takes
    // them.
    for (int tick = 0; tick < int(seconds * 100); ++tick) {
        const double t = tick / 100.0;
        writer.append(toneBuffer(CaptureOrigin::application, t, 480, 48000, 2));
        if (mic)
            writer.append(toneBuffer(CaptureOrigin::microphone, t, 480, 48000, 1));
        // A frame goes out on every third tick, 30 ms apart. A start later than the whole length,
        // such as 99 for a 2 second feed, sends no picture at all.
        if (t >= videoFrom && tick % 3 == 0)
            writer.appendVideo(frame(t, size, Qt::darkCyan));
    }
}

// Closes the inputs, then waits for the writer's verdict. The wait blocks this thread, so the
// completion has to come from another thread or from within the call itself.
bool finish(ScreenRecordWriter& writer) {
    writer.markInputsFinished();
    std::promise<bool> done;
    writer.finishWriting([&](bool ok) { done.set_value(ok); });
    return done.get_future().get();
}

// The default size is one pixel smaller each way than the default frames of feed, so a test using
// both also has its frames scaled.
CaptureRequest screenRequest(bool video, bool mic, QSize size = {640, 360}) {
    CaptureRequest request;
    request.source = RecordSource::app;
    request.video = video;
    request.microphone = mic;
    request.videoWidth = size.width();
    request.videoHeight = size.height();
    return request;
}

} // namespace

TEST(ScreenVideoSize, WindowProgramOrDisplayDividedAndRoundedDownToEven) {
    const QSize display(1512, 982);
    const QRectF window(10, 20, 1441.7, 901.2);
    // The window's size counts when there is one; without it, program tells a program alone from
    // the whole display.
    struct Case {
        std::optional<QRectF> window;
        bool program;
        RFileVideoSize size;
        int scale;
        QSize expected;
    } cases[] = {
        {window, true, RFileVideoSize::original, 1, {1440, 900}}, // 1441 is odd
        {window, true, RFileVideoSize::two1, 1, {720, 450}},
        {window, true, RFileVideoSize::four1, 1, {360, 224}},            // 225 is odd
        {std::nullopt, true, RFileVideoSize::original, 2, {1000, 1000}}, // a program alone keeps the last size
        {std::nullopt, true, RFileVideoSize::four1, 1, {250, 250}},
        {std::nullopt, false, RFileVideoSize::original, 2, {3024, 1964}},
        {std::nullopt, false, RFileVideoSize::two1, 2, {1512, 982}},
        {std::nullopt, false, RFileVideoSize::four1, 2, {756, 490}}, // 756 x 491 is refused at 4:2:0
    };
    // Scaling and division come before rounding. The window's 901.2 divided by 4 is 225.3, cut to
    // 225 and then to the even 224. The display's 982 doubled and divided by 4 is 491, which
    // becomes 490.
    for (const Case& c : cases) {
        ScreenVideoSizeInput input;
        input.window = c.window;
        input.program = c.program;
        input.display = display;
        input.scale = c.scale;
        input.size = c.size;
        EXPECT_EQ(screenVideoSize(input), c.expected)
            << "window " << c.window.has_value() << " program " << c.program << " size " << int(c.size);
    }
}

// The rate is the pixel count times a factor: 1920 x 1080 is 2073600, taken 0.6 times for low,
// once for small and twice for medium. Best gives 0, so callers must not read 0 as a computed
// rate.
TEST(ScreenVideoSize, BitRateByQuality) {
    EXPECT_EQ(screenVideoBitRate(RRecordVideoQuality::low, {1920, 1080}), 1244160);
    EXPECT_EQ(screenVideoBitRate(RRecordVideoQuality::small, {1920, 1080}), 2073600);
    EXPECT_EQ(screenVideoBitRate(RRecordVideoQuality::medium, {1920, 1080}), 4147200);
    EXPECT_EQ(screenVideoBitRate(RRecordVideoQuality::best, {1920, 1080}), 0);
}

// Compares whole strings, because ffmpeg links the steps by their labels: a label changed in the
// graph but not in the mapping would break the command.
TEST(TrackMixCommand, GraphAndArgumentsForTwoAndThreeTracks) {
    EXPECT_EQ(TrackMix::filterGraph(2, 1, 1, false),
              "[0:a:0]volume=1.000[a0];[0:a:1]volume=1.000[a1];"
              "[a0][a1]amix=inputs=2:duration=longest:dropout_transition=2[aout];[aout]asetpts=PTS-STARTPTS[aoutfix]");
    // With a picture, its time stamps are also reset to start at zero, like those of the mixed
    // sound. Only two volumes can be given, so the third track keeps 1.000.
    EXPECT_EQ(TrackMix::filterGraph(3, 0.5f, 2.0f, true),
              "[0:v:0]setpts=PTS-STARTPTS[vfix];[0:a:0]volume=0.500[a0];[0:a:1]volume=2.000[a1];"
              "[0:a:2]volume=1.000[a2];[a0][a1][a2]amix=inputs=3:duration=longest:dropout_transition=2[aout];"
              "[aout]asetpts=PTS-STARTPTS[aoutfix]");

    // Rates are rounded to whole frames, so 29.97 becomes 30 and 24.5 becomes 25. Zero, a negative
    // rate and NaN cannot be used as a rate and fall back to 30.
    for (const auto& [nominal, fps] : {std::pair{29.97, 30}, {0.0, 30}, {NAN, 30}, {-5.0, 30}, {24.5, 25}, {60.0, 60}})
        EXPECT_EQ(TrackMix::frameRate(nominal), fps) << nominal;

    // A quote in the path stays as it is: each argument is one list entry.
    const QString input = "/home/ann/Ann's talk/stream_3.mp4";
    // The mix gets its own name beside the recording, with .ffmix before the extension. ffmpeg
    // therefore never writes over the file it is reading, and the extension still tells it the
    // container.
    EXPECT_EQ(TrackMix::outputPath(input, true), "/home/ann/Ann's talk/stream_3.ffmix.mp4");
    EXPECT_EQ(TrackMix::outputPath("/r/stream_3.m4a", false), "/r/stream_3.ffmix.m4a");
    const QStringList video = TrackMix::videoArguments(input, TrackMix::outputPath(input, true), "G", 30);
    EXPECT_EQ(video.mid(0, 8),
              (QStringList{"-y", "-fflags", "+genpts", "-start_at_zero", "-i", input, "-filter_complex", "G"}));
    // Cuts the joined list down to the video encoder's part: everything before the audio codec,
    // then everything after the last mapping. The key frame interval of 30 equals the frame rate
    // passed in, one key frame a second.
    EXPECT_EQ(video.join(' ').section(" -c:a", 0, 0).section("[aoutfix] ", 1),
              "-c:v libx264 -preset veryfast -crf 20 -pix_fmt yuv420p -vsync cfr -r 30 -g 30 -x264-params "
              "keyint=30:min-keyint=30:scenecut=0:bframes=0 -enc_time_base -1");
    EXPECT_EQ(video.last(), "/home/ann/Ann's talk/stream_3.ffmix.mp4");
    EXPECT_EQ(TrackMix::audioArguments("/r/a.m4a", "/r/a.ffmix.m4a", "G").join(' '),
              "-y -fflags +genpts -i /r/a.m4a -filter_complex G -map [aoutfix] -c:a aac -b:a 192k -ar 48000 "
              "-shortest -avoid_negative_ts make_zero /r/a.ffmix.m4a");
}

class ScreenWriterTest : public testing::Test {
protected:
    MediaFixtures media;
};

TEST_F(ScreenWriterTest, VideoFileHoldsHevcOfTheEvenSizeAndOneTrackPerSourceStartingAtTheFirstFrame) {
    // The settings come from the same kind of request a session makes, so the test also covers how
    // a request turns into tracks, codecs and a container.
    ScreenRecordWriter writer(ScreenWriterSettings::forRequest(screenRequest(true, true)));
    const QString path = media.path("stream_1.mp4");
    ASSERT_EQ(writer.startWriting(path), std::nullopt);
    EXPECT_EQ(writer.status(), ScreenRecordWriter::writing);
    // Sound for half a second before the first frame is left out.
    feed(writer, 4.0, 0.5, true);
    ASSERT_TRUE(finish(writer));
    EXPECT_EQ(writer.status(), ScreenRecordWriter::completed);
    // Shows that the leading sound was really thrown away rather than merely moved to a later
    // time.
    EXPECT_GT(writer.droppedEarlyAudio(), 0);

    const Probed p = probe(path);
    EXPECT_EQ(p.video, 1);
    EXPECT_EQ(p.videoCodec, "hevc");
    EXPECT_EQ(QSize(p.width, p.height), QSize(640, 360)) << "frames of 641 x 361 are scaled to the file's size";
    EXPECT_EQ(p.audioCodecs, (QStringList{"aac", "aac"}));
    // Four seconds were fed and the file begins at the first frame, about half a second in, so
    // about 3.5 remain.
    EXPECT_NEAR(p.duration, 3.5, 0.15);
    const QString channels = MediaFixtures::ffprobe(
        path, {"-select_streams", "a", "-show_entries", "stream=channels,sample_rate", "-of", "csv=p=0"});
    EXPECT_EQ(channels.simplified(), "44100,6 44100,1");
}

// A recording while the program is held to two processors: libx265's thread
// pools put their workers on every processor of the machine as they start;
// each is put back on the two, and none stays outside them while the
// recording is written. The file is whole.
TEST_F(ScreenWriterTest, TheEncodersThreadsKeepToTheProcessorsTheProgramWasGiven) {
    // At least three processors are needed, since with two there would be none outside the pair
    // for a thread to stray to.
    const auto chosen = twoOfTheProcessors();
    if (!chosen)
        GTEST_SKIP() << "fewer than three processors to hold the program to two of";
    const std::set<int>& two = *chosen;
    // In force before the writer exists and, being declared first, released after it is destroyed,
    // so the limit covers the encoder's whole life.
    const HeldToProcessors held(two);
    // Names the threads that may run on some processor other than the two. The subset test relies
    // on both sets being sorted, which std::set guarantees.
    const auto outside = [&] {
        std::set<QString> ids;
        for (const auto& [tid, cpus] : threadProcessors())
            if (!std::includes(two.begin(), two.end(), cpus.begin(), cpus.end()))
                ids.insert(tid);
        return ids;
    };
    ScreenRecordWriter writer(ScreenWriterSettings::forRequest(screenRequest(true, true, {1280, 720})));
    const QString path = media.path("held.mp4");
    ASSERT_EQ(writer.startWriting(path), std::nullopt);
    // Looked at every 5 ms while the frames are encoded: a thread that
    // started late may be seen outside until the next frame puts it back,
    // never for a tenth of a second (20 looks).
    std::atomic<bool> writing = true;
    std::map<QString, int> seenOutside; // thread, the looks it was outside
    // Only the watching thread touches this count and the map while it runs; the test reads them
    // after the join, so they need no lock.
    int looks = 0;
    std::thread looking([&] {
        while (writing) {
            ++looks;
            for (const QString& tid : outside())
                ++seenOutside[tid];
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    feed(writer, 3.0, 0.0, true, {1280, 720});
    // The watch goes on through the end of writing, when the encoder still works off the frames it
    // has queued.
    const bool finished = finish(writer);
    // The thread is ended and joined before the result is asserted. A failed ASSERT returns at
    // once, and destroying a thread that is still joinable would terminate the whole test program.
    writing = false;
    looking.join();
    ASSERT_TRUE(finished);
    // Without enough looks, an empty list of strays would prove nothing.
    EXPECT_GT(looks, 10);
    // The looks are added up per thread over the whole recording, so several short stays outside
    // count together. More than 20 looks of 5 ms is about a tenth of a second.
    QStringList lingering;
    for (const auto& [tid, times] : seenOutside)
        if (times > 20)
            lingering << tid + u':' + QString::number(times) + QStringLiteral(" looks");
    EXPECT_TRUE(lingering.isEmpty()) << lingering.join(u' ').toStdString() << " of " << looks << " looks";
    const Probed p = probe(path);
    EXPECT_EQ(p.videoCodec, "hevc");
    EXPECT_NEAR(p.duration, 3.0, 0.2);
}

TEST_F(ScreenWriterTest, SoundOnlyFilesAreMpeg4AudioWithOneTrackPerSource) {
    // Without video in the request the writer makes an audio file, so the sound is not held back
    // to wait for a first frame: all 2 seconds must be there.
    ScreenRecordWriter both(ScreenWriterSettings::forRequest(screenRequest(false, true)));
    ASSERT_EQ(both.startWriting(media.path("stream_2.m4a")), std::nullopt);
    feed(both, 2.0, 99, true);
    both.appendVideo(frame(0.5, {64, 64}, Qt::red)); // a sound-only file has no picture
    ASSERT_TRUE(finish(both));
    Probed p = probe(media.path("stream_2.m4a"));
    EXPECT_EQ(p.video, 0);
    EXPECT_EQ(p.audioCodecs, (QStringList{"aac", "aac"}));
    EXPECT_NEAR(p.duration, 2.0, 0.1);

    // Without the microphone there must be a single track, not a second one left empty.
    ScreenRecordWriter programs(ScreenWriterSettings::forRequest(screenRequest(false, false)));
    ASSERT_EQ(programs.startWriting(media.path("stream_3.m4a")), std::nullopt);
    feed(programs, 2.0, 99, false);
    ASSERT_TRUE(finish(programs));
    p = probe(media.path("stream_3.m4a"));
    EXPECT_EQ(p.audioCodecs, QStringList{"aac"});
    EXPECT_NEAR(p.duration, 2.0, 0.1);
}

TEST_F(ScreenWriterTest, SetUpFailuresCarryTheirCodesAndLeaveNoFile) {
    // Each case spoils one setting of an otherwise valid request, so the code and text can come
    // only from that step of the set-up.
    struct Case {
        const char* what;
        std::function<void(ScreenWriterSettings&)> adjust;
        QString name;
        qint64 code;
        QString text;
    } cases[] = {
        {"no video encoder", [](ScreenWriterSettings& s) { s.videoCodec = "no-such-encoder"; }, "a.mp4", 4033,
         Texts::textCantAddVideoWriter()},
        {"zero-sized video", [](ScreenWriterSettings& s) { s.width = 0; }, "b.mp4", 4033,
         Texts::textCantAddVideoWriter()},
        {"no audio encoder", [](ScreenWriterSettings& s) { s.tracks.back().codec = "no-such-encoder"; }, "c.mp4", 4013,
         Texts::textCantAddAudioWriter()},
        {"container refuses HEVC", [](ScreenWriterSettings& s) { s.container = "ipod"; }, "d.m4a", 4014,
         Texts::textCouldntStartWriteToAvas()},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that one case's change does not carry over to the next.
        ScreenWriterSettings settings = ScreenWriterSettings::forRequest(screenRequest(true, true));
        c.adjust(settings);
        ScreenRecordWriter writer(settings);
        EXPECT_EQ(writer.startWriting(media.path(c.name)), c.text) << c.what;
        ASSERT_TRUE(writer.setupError()) << c.what;
        EXPECT_TRUE(writer.setupError()->is("RecordViewModel", c.code)) << c.what;
        // A failed start must not leave a partial file that could later be taken for a recording.
        EXPECT_FALSE(QFileInfo::exists(media.path(c.name))) << c.what;
    }
    // A folder that cannot be written gives the system's reason in the program's words.
    ScreenRecordWriter writer(ScreenWriterSettings::forRequest(screenRequest(true, false)));
    // The settings are valid here and only the folder is missing, so the failure comes from the
    // file system and not from an encoder.
    EXPECT_EQ(writer.startWriting(media.path("gone/e.mp4")), MText::sysReasonNotFound());
}

TEST_F(ScreenWriterTest, AFullDiskFailsTheFileButWhatReachedTheDiskStaysAndPlays) {
    // Small enough to fill up within the 10 seconds fed below, and declared before the writer so
    // that it is destroyed after it.
    SmallDisk disk(QStringLiteral("100k"));
    SKIP_UNLESS_MOUNTED(disk);
    ScreenRecordWriter writer(ScreenWriterSettings::forRequest(screenRequest(true, true)));
    QStringList told;
    // Collects each report in a list rather than a flag, which lets the test tell one report from
    // repeated ones.
    writer.setFailureHandler([&](const QString& reason) { told << reason; });
    ASSERT_EQ(writer.startWriting(disk.path("stream_4.mp4")), std::nullopt);
    feed(writer, 10.0, 0, true);
    // The failure during writing has to show in the final result too; the writer must not report
    // success because it could still close the file.
    EXPECT_FALSE(finish(writer));
    ASSERT_TRUE(writer.failure());
    EXPECT_EQ(*writer.failure(), MText::sysReasonDiskFull());
    EXPECT_TRUE(isDiskFullFailure(*writer.failure()));
    // Told once, while writing, not only at the end.
    EXPECT_EQ(told, QStringList{MText::sysReasonDiskFull()});
    EXPECT_EQ(writer.status(), ScreenRecordWriter::failed);
    // The fragments written before the disk filled stay, and play.
    ASSERT_EQ(disk.entries(), QStringList{"stream_4.mp4"});
    // The file was never finished properly, so what can be played is measured by its whole
    // fragments.
    EXPECT_GT(FragmentedRecording::readableSeconds(disk.path("stream_4.mp4")), 0.5);
}

// The size on disk follows a recording while it is written, for the panel
// that shows it: a static window with the program silent (it sends nothing)
// and the microphone, a window with both, and the sound-only files.
TEST_F(ScreenWriterTest, WhatIsRecordedReachesTheDiskWhileRecording) {
    using Make = std::function<std::unique_ptr<RecordWriter>()>;
    // Returns a function that makes the writer, so the table can be filled first and each writer
    // is built only when its case runs.
    const auto screen = [](bool video, bool mic) -> Make {
        return [=] {
            return std::make_unique<ScreenRecordWriter>(ScreenWriterSettings::forRequest(screenRequest(video, mic)));
        };
    };
    // The three flags say what is fed, not what the writer was set up for: in the first case it
    // has a track for the program but never gets a buffer for it, and the file must grow all the
    // same.
    struct Case {
        const char* what;
        Make make;
        QString name;
        bool video, program, mic;
    } cases[] = {
        {"a silent program's window", screen(true, true), "w1.mp4", true, false, true},
        {"a playing program's window", screen(true, true), "w2.mp4", true, true, true},
        {"the programs' sound alone", screen(false, false), "w3.m4a", false, true, false},
        {"the microphone", [] { return std::make_unique<AacRecordWriter>(CaptureOrigin::microphone); }, "w4.m4a", false,
         false, true},
        {"the programs' sound as PCM", [] { return std::make_unique<CafPcmRecordWriter>(AudioQuality::low); }, "w5.caf",
         false, true, false},
    };
    for (const Case& c : cases) {
        // Held through the common interface, so the same steps run for all three kinds of writer.
        const std::unique_ptr<RecordWriter> writer = c.make();
        const QString path = media.path(c.name);
        ASSERT_EQ(writer->startWriting(path), std::nullopt) << c.what;
        // As a capture delivers them: 10 ms buffers, 30 frames a second.
        const auto record = [&](int fromTick, int toTick) {
            for (int tick = fromTick; tick < toTick; ++tick) {
                const double t = tick / 100.0;
                if (c.program)
                    writer->append(toneBuffer(CaptureOrigin::application, t, 480, 48000, 2));
                if (c.mic)
                    writer->append(toneBuffer(CaptureOrigin::microphone, t, 480, 48000, 1));
                if (c.video && tick % 3 == 0)
                    writer->appendVideo(frame(t, {640, 360}, Qt::darkCyan));
            }
        };
        const auto sizeOnDisk = [&] { return QFileInfo(path).size(); };
        // Writing may happen after the call returns, so the size is polled: 500 waits of 20 ms
        // allow 10 seconds, and the loop ends as soon as the file has grown.
        const auto grewPast = [&](qint64 size) {
            for (int wait = 0; wait < 500 && sizeOnDisk() <= size; ++wait)
                QThread::msleep(20);
            return sizeOnDisk() > size;
        };
        // A second to fill the muxer's queue, a second until the next flush.
        record(0, 250);
        EXPECT_TRUE(grewPast(2000)) << c.what << ": " << sizeOnDisk() << " bytes after 2.5 s";
        const qint64 first = sizeOnDisk();
        // Compared with the size just read, so a writer that put out only its header and first
        // data and then held everything back fails here.
        record(250, 450);
        EXPECT_TRUE(grewPast(first + 2000))
            << c.what << ": " << sizeOnDisk() << " bytes after 4.5 s, " << first << " after 2.5 s";
        writer->markInputsFinished();
        std::promise<bool> done;
        writer->finishWriting([&](bool ok) { done.set_value(ok); });
        ASSERT_TRUE(done.get_future().get()) << c.what;
        // Ticks 0 to 449 at 10 ms make 4.5 seconds; the flushes along the way must not lose or
        // repeat any of it.
        EXPECT_NEAR(probe(path).duration, 4.5, 0.15) << c.what;
    }
}

class TrackMixTest : public testing::Test {
protected:
    MediaFixtures media;
    // A recording as the writer leaves it: a minute of picture, the
    // programs' tone and a quieter microphone tone that stops 10 s early.
    QString twoTrackVideo(const QString& name) {
        // Encoded as HEVC with two AAC tracks, so a changed codec or track count later shows that
        // the file was really replaced.
        return media.make(name,
                          {"-f",      "lavfi",     "-i",           "testsrc=size=320x240:rate=30:duration=60",
                           "-f",      "lavfi",     "-i",           "sine=frequency=440:sample_rate=44100:duration=60",
                           "-f",      "lavfi",     "-i",           "sine=frequency=880:sample_rate=44100:duration=50",
                           "-map",    "0",         "-map",         "1",
                           "-map",    "2",         "-c:v",         "libx265",
                           "-preset", "ultrafast", "-x265-params", "log-level=error",
                           "-c:a",    "aac"});
    }
};

TEST_F(TrackMixTest, TwoTracksBecomeOneUnderTheRecordingsOwnName) {
    // The quote and the space in the name check that the path reaches ffmpeg whole.
    const QString recording = twoTrackVideo("Ann's stream_5.mp4");
    QList<double> progress;
    const TrackMix::Outcome outcome =
        TrackMix::mixAfterRecording(recording, true, 1.0f, 0.5f, [&](double p) { progress << p; });
    EXPECT_TRUE(outcome.replaced) << outcome.failure.value_or("").toStdString();
    const Probed p = probe(recording);
    EXPECT_EQ(p.audio, 1);
    EXPECT_EQ(p.video, 1);
    // The source was HEVC, so H.264 here proves that the picture went through the mix's own
    // encoder.
    EXPECT_EQ(p.videoCodec, "h264");
    EXPECT_NEAR(p.duration, 60, 0.5) << "the longest track sets the length";
    // The intermediate file must be gone once the mix has taken over the recording's name.
    EXPECT_FALSE(QFileInfo::exists(TrackMix::outputPath(recording, true)));
    // Fatal, because the checks below read the first and last entries and step past the first; an
    // empty list would make them invalid.
    ASSERT_GE(progress.size(), 3);
    EXPECT_EQ(progress.first(), 0);
    EXPECT_EQ(progress.last(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.begin() + 1, progress.end()));
}

TEST_F(TrackMixTest, OneTrackIsLeftAloneAndAFailedMixKeepsTheRecording) {
    const QString single = media.tone("stream_6.m4a", 5);
    // Read before the call, so that the file can be compared byte for byte; an equal size or
    // length would not rule out a rewrite.
    const QByteArray before = [&] {
        QFile f(single);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QList<double> progress;
    const TrackMix::Outcome untouched =
        TrackMix::mixAfterRecording(single, false, 1, 1, [&](double p) { progress << p; });
    // With nothing to mix the outcome is neither a replacement nor a failure, and no progress is
    // reported, so callers must not take a missing replacement for an error.
    EXPECT_FALSE(untouched.replaced);
    EXPECT_FALSE(untouched.failure);
    EXPECT_TRUE(progress.isEmpty());
    QFile f(single);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);

    // ffmpeg fails half way: the recording keeps its two tracks.
    const QString recording = twoTrackVideo("stream_7.mp4");
    const qint64 size = QFileInfo(recording).size();
    const QString failing = media.script("ffmpeg", "#!/bin/sh\necho 'Conversion failed!' >&2\nexit 1\n");
    // The program paths are static and shared by the whole process, so the failing script is in
    // force only for the one call and the usual names are set again before any check can leave the
    // test.
    FFmpegSession::setProgramPaths(failing, "ffprobe");
    const TrackMix::Outcome failed =
        TrackMix::mixAfterRecording(recording, true, 1, 1, [&](double p) { progress << p; });
    FFmpegSession::setProgramPaths("ffmpeg", "ffprobe");
    EXPECT_FALSE(failed.replaced);
    // In the program's words; ffmpeg's own line goes to the log.
    ASSERT_TRUE(failed.failure);
    EXPECT_FALSE(failed.failure->isEmpty());
    EXPECT_FALSE(failed.failure->contains(QStringLiteral("Conversion failed!"))) << failed.failure->toStdString();
    // The original is replaced only after a successful mix, so its size and both of its tracks
    // must be unchanged.
    EXPECT_EQ(QFileInfo(recording).size(), size);
    EXPECT_EQ(probe(recording).audio, 2);
    EXPECT_FALSE(QFileInfo::exists(TrackMix::outputPath(recording, true)));
    // The list was empty until now, so this entry is from the failed run: it announced its start
    // and never reported completion.
    EXPECT_EQ(progress.last(), 0);
}

TEST_F(RecordSessionTest, ScreenFramesReachThePreviewFirstAndThenEveryFifth) {
    const RProject p = addLiveProject("screen", [](RProject& r) {
        r.recordSource = RecordSource::app;
        r.recordVideo = true;
        r.recordVideoPreview = true;
        r.recordVideoSize = RFileVideoSize::two1;
        r.recordAppId = "com.app";
        r.recordTranscribe = false;
    });
    content.content.applications = {{"com.app", "App"}};
    // The window is odd on purpose: half of 901 x 703 is 450.5 x 351.5, cut to 450 x 351 and then
    // to the even 450 x 350 expected below.
    content.content.windows = {{4, "Main", CaptureApp{"com.app", "App"}, QRectF(0, 0, 901, 703)}};
    const auto vm = session(p);
    vm->startStream();
    ASSERT_TRUE(waitState(*vm, StreamState::capturing));
    EXPECT_EQ(QSize(vm->videoWidth, vm->videoHeight), QSize(450, 350));
    ASSERT_FALSE(captures.requests.isEmpty());
    // The capture must be asked for the same size the view model shows, or frames and file would
    // differ.
    EXPECT_EQ(captures.requests.last().videoWidth, 450);
    EXPECT_EQ(captures.requests.last().window->windowID, 4);

    QSignalSpy shown(vm.get(), &RecordViewModel::capturePreviewChanged);
    QList<QRgb> colours;
    // Takes the colour at the moment of each signal, since the next preview replaces the image.
    QObject::connect(vm.get(), &RecordViewModel::capturePreviewChanged, vm.get(),
                     [&] { colours << vm->capturePreview->pixel(0, 0); });
    // Each frame gets its own hue, 20 times its number, so a colour tells which frame was shown:
    // hues 20, 120 and 220 are frames 1, 6 and 11. Twelve frames stop short of the next preview,
    // the sixteenth.
    for (int i = 1; i <= 12; ++i)
        vm->capturedVideo(frame(i / 30.0, {90, 70}, QColor::fromHsv(i * 20, 255, 255)));
    // The previews may arrive later than the calls that caused them, so the test waits for the
    // third signal.
    ASSERT_TRUE(waitFor([&] { return shown.size() == 3; }));
    EXPECT_EQ(colours, (QList<QRgb>{QColor::fromHsv(20, 255, 255).rgb(), QColor::fromHsv(120, 255, 255).rgb(),
                                    QColor::fromHsv(220, 255, 255).rgb()}))
        << "frames 1, 6 and 11";
    // Width divided by height of the frame that arrived, 90 by 70, not of the recorded size.
    EXPECT_NEAR(vm->capturePreviewsFactor, 90.0 / 70.0, 1e-9);
    vm->stopRecording();
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
}

// The session's own way through a screen recording with the microphone: the
// real writer, then the mix while the session is stopping, then the row.
class ScreenSessionTest : public RecordSessionTest {
protected:
    ScreenSessionTest() {
        // The base fixture's registry goes first, then one is built whose services include the
        // real writer factory. This must happen before a test opens a session, because sessions
        // come from the registry.
        registry.reset();
        RecordServices s{*global, recordPort, captures, mediaWriters, content, sessionClock, {}, 300};
        registry = std::make_unique<RecordSessionRegistry>(s);
    }
    MediaRecordWriterFactory mediaWriters;
};

TEST_F(ScreenSessionTest, StoppingMixesTheTracksIntoOneBeforeTheFileIsStored) {
    SettingsStore::write(SettingsKey::live_mode_mic, true);
    const RProject p = addLiveProject("mixed", [](RProject& r) {
        r.recordSource = RecordSource::app;
        r.recordVideo = true;
        r.recordMic = true;
        r.recordVideoSize = RFileVideoSize::two1;
        r.recordVideoQuality = RRecordVideoQuality::low;
        r.recordAppId = "com.app";
        r.recordTranscribe = false;
    });
    content.content.applications = {{"com.app", "App"}};
    content.content.windows = {{9, "Talk", CaptureApp{"com.app", "App"}, QRectF(0, 0, 640, 360)}};
    const auto vm = session(p);
    // The project asks for the microphone and a device is chosen before the start, so the file
    // gets the second track that the mix needs.
    vm->selectedMic = InputDevice{"m", "Mic"};
    vm->startStream();
    ASSERT_TRUE(waitState(*vm, StreamState::capturing)) << recordPort.errors.join('|').toStdString();
    EXPECT_EQ(captures.requests.last().videoBitRate, 34560); // 0.6 x 320 x 180
    ASSERT_TRUE(vm->currentRStream);
    EXPECT_TRUE(vm->currentRStream->url.endsWith(".mp4"));

    // Three seconds of recording, handed over faster than real time because each buffer carries
    // its own time.
    for (int tick = 0; tick < 300; ++tick) {
        const double t = tick / 100.0;
        vm->capturedAudio(toneBuffer(CaptureOrigin::application, t, 480, 48000, 2));
        vm->capturedAudio(toneBuffer(CaptureOrigin::microphone, t, 480, 48000, 1));
        if (tick % 3 == 0) {
            vm->capturedVideo(frame(t, {640, 360}, Qt::darkGreen));
            QThread::msleep(3);
        }
    }
    QList<double> merging;
    // Progress counts only while the session is stopping; this shows that the mix runs before the
    // session is finished. It has to be connected before the stop, or the first values would be
    // missed.
    QObject::connect(vm.get(), &RecordViewModel::changed, vm.get(), [&] {
        if (vm->streamState() == StreamState::stopping)
            merging << vm->trackMergeProgress;
    });
    vm->stopRecording();
    // The stop includes a complete run of ffmpeg over the recording, so it gets a longer wait than
    // the other states.
    ASSERT_TRUE(waitFor([&] { return vm->streamState() == StreamState::finished; }, 60000));
    EXPECT_TRUE(recordPort.errors.isEmpty()) << recordPort.errors.join('|').toStdString();
    EXPECT_TRUE(std::any_of(merging.begin(), merging.end(), [](double v) { return v > 0 && v < 1; }))
        << "the mix's progress shows while stopping";
    EXPECT_EQ(vm->trackMergeProgress, 1.0);

    const QList<RFile> stored = files("mixed");
    ASSERT_EQ(stored.size(), 1);
    // The stored row points at the file under its own name, and that file must already be the
    // mixed one with a single track.
    const Probed mixed = probe(stored.first().url);
    EXPECT_EQ(mixed.audio, 1);
    EXPECT_EQ(QSize(mixed.width, mixed.height), QSize(320, 180));
    // The row keeps its length in milliseconds.
    EXPECT_NEAR(stored.first().audioLen / 1000.0, 3.0, 0.3);
    EXPECT_FALSE(QFileInfo::exists(TrackMix::outputPath(stored.first().url, true)));
}

// What the start/stop bar shows beside the clock while a window is recorded:
// the file's size as it grows, read again each second of the recording.
TEST_F(ScreenSessionTest, TheSizeShownWhileRecordingGrowsEverySecond) {
    const RProject p = addLiveProject("sized", [](RProject& r) {
        r.recordSource = RecordSource::app;
        r.recordVideo = true;
        r.recordVideoPreview = true;
        r.recordVideoSize = RFileVideoSize::two1;
        r.recordAppId = "com.app";
        r.recordTranscribe = false;
    });
    content.content.applications = {{"com.app", "App"}};
    content.content.windows = {{9, "Talk", CaptureApp{"com.app", "App"}, QRectF(0, 0, 640, 360)}};
    const auto vm = session(p);
    vm->startStream();
    ASSERT_TRUE(waitState(*vm, StreamState::capturing)) << recordPort.errors.join('|').toStdString();
    const QString path = vm->currentRStream->url;

    QStringList shown;
    // The change signal fires for many reasons, so a size is noted only when it differs from the
    // last one noted.
    QObject::connect(vm.get(), &RecordViewModel::changed, vm.get(), [&] {
        if (vm->writingAssetFileSize && (shown.isEmpty() || shown.last() != *vm->writingAssetFileSize))
            shown << *vm->writingAssetFileSize;
    });
    // A window with the program's tone, 30 frames a second, in 10 ms steps.
    const auto capture = [&](int tick) {
        const double t = tick / 100.0;
        sessionClock.advance(0.01);
        vm->capturedAudio(toneBuffer(CaptureOrigin::application, t, 480, 48000, 2));
        if (tick % 3 == 0)
            vm->capturedVideo(frame(t, {640, 360}, Qt::darkGreen));
        QCoreApplication::processEvents();
    };
    capture(0);
    // Tick 0 has already gone out, so second 1 covers ticks 1 to 100 and second 4 ends with tick
    // 400.
    for (int second = 1; second <= 4; ++second) {
        const qint64 before = QFileInfo(path).size();
        for (int tick = (second - 1) * 100 + 1; tick <= second * 100; ++tick)
            capture(tick);
        // The second's bytes are on the disk before the next is captured.
        EXPECT_TRUE(waitFor([&] { return QFileInfo(path).size() > before; }))
            << "second " << second << ": " << QFileInfo(path).size() << " bytes";
    }
    // Another 0.4 seconds carry the clock past the last full second, so that its reading of the
    // size can still take place.
    for (int tick = 401; tick <= 440; ++tick)
        capture(tick);
    EXPECT_TRUE(waitFor([&] { return shown.size() >= 5; }, 15000))
        << "a new size each second: " << shown.join(" | ").toStdString();
    vm->stopRecording();
    ASSERT_TRUE(waitFor([&] { return vm->streamState() == StreamState::finished; }, 60000));
}

// A recording cut off mid-fragment ends after its last whole fragment: a
// fragment index without all of its media, or a box cut short, is dropped.
TEST(FragmentedRecordingCut, TheFileEndsAfterItsLastWholeFragment) {
    // Builds an MP4 box: four bytes of length, highest byte first and counting the head itself,
    // then the four-letter type, then zeros. A length of 400 is written as 0, 0, 1, 144.
    const auto box = [](const char* type, int length) {
        QByteArray b(length, '\0');
        b[0] = char(length >> 24), b[1] = char(length >> 16), b[2] = char(length >> 8), b[3] = char(length);
        b.replace(4, 4, QByteArray(type, 4));
        return b;
    };
    const QByteArray header = box("ftyp", 24) + box("moov", 100);
    const QByteArray fragment = box("moof", 60) + box("mdat", 400);
    // The header is 124 bytes and a fragment 460. Two whole fragments end at 1044. A second one
    // cut to 200 bytes has its 60 byte index but only 140 of its 400 media bytes, so the end falls
    // back to 584, and with no whole fragment it is 124.
    const struct {
        const char* name;
        QByteArray bytes;
        qint64 end;
    } cases[] = {
        {"whole", header + fragment + fragment, header.size() + 2 * fragment.size()},
        {"media cut short", header + fragment + fragment.left(200), header.size() + fragment.size()},
        {"index without media", header + fragment + box("moof", 60), header.size() + fragment.size()},
        {"no whole fragment", header + box("moof", 60) + box("mdat", 400).left(30), header.size()},
        {"a box head cut short", header + fragment + QByteArray("\0\0", 2), header.size() + fragment.size()},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same name serves each case, and opening it with Truncate removes what a longer
        // earlier case left behind.
        const QString path = dir.filePath(QStringLiteral("cut.m4a"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // QFile buffers its writes, so the file is closed before its boxes are read back through
        // the path.
        file.close();
        EXPECT_EQ(FragmentedRecording::wholeFragmentsEnd(path), c.end);
    }
}
