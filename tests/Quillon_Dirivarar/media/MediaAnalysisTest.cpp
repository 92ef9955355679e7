// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaFixtures.h"

#include "media/MediaAnalysis.h"
#include "media/MediaKit.h"

#include "velkkit/DomainError.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <mutex>

namespace {

// extraState writes, from any thread.
struct StateLog {
    std::mutex mutex;
    QStringList states;
    // The returned writer holds a pointer to this log, so the log must outlive every call that was
    // given it.
    MediaKit::ExtraStateWriter writer() {
        return [this](const std::optional<QString>& text) {
            std::lock_guard<std::mutex> lock(mutex);
            states << text.value_or("<none>");
        };
    }
};

TEST(MediaAnalysisTest, NumberAndFilterTexts) {
    // The text is the shortest that reads back as the same double, which is why 0.2 + 0.1 keeps
    // its 17 digits, and a whole number still gets ".0".
    const std::pair<double, QString> numbers[] = {
        {0.2, "0.2"}, {0.2 + 0.1, "0.30000000000000004"}, {5, "5.0"}, {12.345, "12.345"}, {0.00001, "1e-05"},
        {0, "0.0"},
    };
    for (const auto& [value, text] : numbers)
        EXPECT_EQ(MediaKit::shortestDecimalText(value), text);
    EXPECT_EQ(MediaKit::filterGraphValue("/tmp/a b/w.log"), "/tmp/a b/w.log");
    // Two levels of escaping add up here. The option value escapes the quote, colon and backslash,
    // then the graph escapes the result: a colon becomes \: and then \\:, a quote ends as \\\', a
    // backslash as four. Comma, brackets and semicolon matter to the graph alone and get one
    // backslash.
    EXPECT_EQ(MediaKit::filterGraphValue("/x'y:z,[1];\\"), "/x\\\\\\'y\\\\:z\\,\\[1\\]\\;\\\\\\\\");
}

TEST(MediaAnalysisTest, WaveformHasOneValuePerTenMilliseconds) {
    MediaFixtures media;
    // One second of tone, then half a second of silence, at 16 kHz mono.
    const QString wav =
        media.make("a\"b.wav", {"-f", "lavfi", "-i", "sine=f=440:r=16000:d=1", "-af", "apad=pad_dur=0.5", "-ac", "1"});
    for (const bool denoise : {false, true}) {
        // Quotes, a colon and a comma in the data file's name stay part of the path.
        const QString data = media.path(QString("wave's:%1,x.log").arg(denoise));
        StateLog log;
        MediaKit::waveformData(wav, data, denoise, log.writer());
        QFile file(data);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto amplitudes = MediaKit::waveformAmplitudes(QString::fromUtf8(file.readAll()));
        // 1.5 s in steps of 10 ms make 150 values, give or take one at the end.
        EXPECT_NEAR(double(amplitudes.size()), 150.0, 1.0);
        // Value 50 lies at 0.5 s, inside the tone, and value 140 below at 1.4 s, inside the padded
        // silence.
        EXPECT_GT(amplitudes.value(50), 0.05f); // the tone's RMS, 1/8 / sqrt(2)
        EXPECT_EQ(amplitudes.value(140), 0.0f); // silence reads -inf
        ASSERT_FALSE(log.states.isEmpty());
        EXPECT_EQ(log.states.last(), "<none>");
    }
    StateLog log;
    try {
        MediaKit::waveformData(media.path("missing.wav"), media.path("w.log"), false, log.writer());
        FAIL();
    } catch (const DomainError& e) {
        EXPECT_EQ(e.code(), 4009);
    }
    // A run that fails clears the state too, and that is its sole write: no progress was told
    // before it.
    EXPECT_EQ(log.states, QStringList{"<none>"});
}

// ffmpeg writes a moment on a whole second without a fraction.
TEST(MediaAnalysisTest, SceneCutsOnWholeSecondsAreFoundToo) {
    MediaFixtures media;
    const QString video =
        media.make("seconds.mp4", {"-f", "lavfi", "-i",
                                   "color=red:s=160x120:r=25:d=1[a];color=blue:s=160x120:r=25:d=1[b];"
                                   "color=white:s=160x120:r=25:d=1[c];[a][b][c]concat=n=3",
                                   "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    StateLog log;
    const auto moments = MediaKit::sceneCutDetection(video, media.path("project"), "0.3", log.writer());
    // Three colours of one second give two cuts; the first frame of the video is not one.
    ASSERT_EQ(moments.size(), 2);
    // The tolerance is a little over one frame, 0.04 s at 25 fps.
    EXPECT_NEAR(moments[0], 1, 0.05);
    EXPECT_NEAR(moments[1], 2, 0.05);
}

TEST(MediaAnalysisTest, SceneCutsAreFoundWithThumbnails) {
    MediaFixtures media;
    // Red, blue, green: hard changes at 0.52 s and 1.32 s.
    const QString video =
        media.make("colours.mp4", {"-f", "lavfi", "-i",
                                   "color=red:s=160x120:r=25:d=0.52[a];color=blue:s=160x120:r=25:d=0.8[b];"
                                   "color=green:s=160x120:r=25:d=0.6[c];[a][b][c]concat=n=3",
                                   "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    const QString folder = media.path("project");
    QDir().mkpath(folder + "/scene");
    // A thumbnail left by an earlier run, numbered past the two made here: no new file would
    // overwrite it, so it disappears only if the scene folder is emptied first.
    QFile stale(folder + "/scene/9.png");
    stale.open(QIODevice::WriteOnly);
    stale.close();

    StateLog log;
    const auto moments = MediaKit::sceneCutDetection(video, folder, "0.4", log.writer());
    ASSERT_EQ(moments.size(), 2);
    EXPECT_NEAR(moments[0], 0.52, 0.05);
    EXPECT_NEAR(moments[1], 1.32, 0.05);
    // One file for each cut, numbered from 0 in step with the moments.
    EXPECT_EQ(QDir(folder + "/scene").entryList(QDir::Files), (QStringList{"0.png", "1.png"}));
    // The thumbnail is 320 wide although the source is 160: it is scaled up as well as down.
    EXPECT_EQ(QImage(folder + "/scene/1.png").width(), 320);
    EXPECT_EQ(log.states.first(), "<none>");
    // Unlike the waveform's, the last state is not cleared: it stays at the number of cuts found.
    EXPECT_EQ(log.states.last(), "2");

    // Only a number from 0 to 1 reaches the filter expression.
    for (const QString bad : {"0.4)',drawtext=text=x,select='gt(scene,0.4", "2", "", "-0.1", "nan"}) {
        // The first text would close the select expression and append a filter of its own. "nan"
        // needs its own thought in a range check: it parses as a number, yet every ordered
        // comparison with it is false.
        try {
            MediaKit::sceneCutDetection(video, folder, bad, log.writer());
            // ADD_FAILURE goes on with the next text, where FAIL would leave the whole test.
            ADD_FAILURE() << bad.toStdString();
        } catch (const DomainError& e) {
            EXPECT_EQ(e.code(), 4035);
        }
    }
    try {
        MediaKit::sceneCutDetection(media.path("gone.mp4"), folder, "0.3", log.writer());
        FAIL();
    } catch (const DomainError& e) {
        // A missing video is told as 4002, while waveformData above answers 4009 for a missing
        // wav.
        EXPECT_EQ(e.code(), 4002);
    }
}

} // namespace

namespace {

TEST(MediaAnalysisTest, RowThumbnailsAreNamedFromWholeMilliseconds) {
    // 3725004 ms is 1 h (3600000) + 2 min (120000) + 5 s + 4 ms. A negative time is taken as 0.
    const std::pair<qint64, QString> names[] = {
        {1001, "00_00_01_001.png"},
        {12345, "00_00_12_345.png"},
        {3725004, "01_02_05_004.png"},
        {-5, "00_00_00_000.png"},
    };
    for (const auto& [t0, name] : names)
        EXPECT_EQ(MediaKit::thumbnailFileName(t0), name);

    MediaFixtures media;
    const QString video = media.make("it's \"v\".mp4", {"-f", "lavfi", "-i", "testsrc=s=160x120:r=10:d=3", "-c:v",
                                                        "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    const QString folder = media.path("thumbnails");
    // Frames are 100 ms apart at 10 fps, so none lies at 1001 ms; the file is still named after
    // the time asked for, not after the frame found.
    MediaKit::generateSubtitleThumbnails(video, folder, {200, 1001, 2500}, 640);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{"00_00_00_200.png", "00_00_01_001.png", "00_00_02_500.png"}));
    EXPECT_EQ(QImage(folder + "/00_00_01_001.png").width(), 640);
    // A width of 0 keeps the picture's own width, 160 here.
    MediaKit::generateSubtitleThumbnails(video, folder, {100}, 0);
    EXPECT_EQ(QImage(folder + "/00_00_00_100.png").width(), 160);

    // Media without a picture: the run fails with ffmpeg's log.
    try {
        MediaKit::generateSubtitleThumbnails(media.tone("a.wav", 1), folder, {100}, 320);
        FAIL();
    } catch (const DomainError& e) {
        EXPECT_EQ(e.code(), 4036);
        EXPECT_FALSE(e.localizedDescription().isEmpty());
    }
}

} // namespace
