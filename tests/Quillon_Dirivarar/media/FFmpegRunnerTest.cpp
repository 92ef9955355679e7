#include "MediaFixtures.h"

#include "media/FFmpegSession.h"
#include "media/MediaKit.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace {

struct QuoteCase {
    QString path;
    QString quoted;
};

TEST(FFmpegRunnerTest, QuotedPathsSplitBackIntoTheSamePath) {
    const QuoteCase cases[] = {
        {"/a b/c.mp4", "\"/a b/c.mp4\""},
        {"/it's here/c.mp4", "\"/it's here/c.mp4\""},
        {"/say \"hi\"/c.mp4", "'/say \"hi\"/c.mp4'"},
        {"/it's \"x\"/c.mp4", "'/it'\"'\"'s \"x\"/c.mp4'"},
        {"/$HOME\\x/c.mp4", "\"/$HOME\\x/c.mp4\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MediaKit::quotePath(c.path), c.quoted);
        const QStringList args = FFmpegSession::splitArguments("-i " + MediaKit::quotePath(c.path) + " -y");
        EXPECT_EQ(args, (QStringList{"-i", c.path, "-y"})) << c.path.toStdString();
    }
}

TEST(FFmpegRunnerTest, CommandLineSplitsAtBlanksOutsideQuotes) {
    EXPECT_EQ(FFmpegSession::splitArguments(
                  "-y  -filter_complex \"[0:a:0][0:a:1]amix=inputs=2:normalize=0[aout]\" -map \"[aout]\" out.wav"),
              (QStringList{"-y", "-filter_complex", "[0:a:0][0:a:1]amix=inputs=2:normalize=0[aout]", "-map", "[aout]",
                           "out.wav"}));
    EXPECT_EQ(FFmpegSession::splitArguments("-metadata title=\"\" x"), (QStringList{"-metadata", "title=", "x"}));
}

TEST(FFmpegRunnerTest, TimeAndPercentTexts) {
    EXPECT_EQ(MediaKit::timeText(3723456), "01:02:03.456");
    EXPECT_EQ(MediaKit::timeText(-5), "00:00:00.000");
    EXPECT_EQ(MediaKit::percentText(0.1234), "12.3%");
    EXPECT_EQ(MediaKit::percentText(1.5), "150.0%"); // never clamped
}

TEST(FFmpegRunnerTest, SuccessfulRunReportsProgressAndKeepsTheErrorCell) {
    MediaFixtures media;
    const QString out = media.path("out.wav");
    QString errorText = "as set";
    qint64 lastMs = 0;
    const auto code = MediaKit::runFFmpegKeepingError(
        "-y -f lavfi -i sine=d=3 -c:a pcm_s16le " + MediaKit::quotePath(out), errorText, lastMs);
    EXPECT_TRUE(FFmpegSession::isSuccess(code));
    EXPECT_EQ(errorText, "as set");
    EXPECT_NEAR(double(lastMs), 3000.0, 100.0);
    EXPECT_TRUE(QFileInfo(out).size() > 44);

    std::vector<QString> percents;
    EXPECT_TRUE(
        FFmpegSession::isSuccess(MediaKit::runFFmpegAsync("-y -f lavfi -i sine=d=2 " + MediaKit::quotePath(out), 1000.0,
                                                          [&](const QString& p) { percents.push_back(p); })));
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), "200.0%");
}

TEST(FFmpegRunnerTest, FailuresNeverCountAsSuccess) {
    MediaFixtures media;
    QString errorText;
    qint64 lastMs = 0;
    const auto failed = MediaKit::runFFmpegKeepingError("-i " + MediaKit::quotePath(media.path("missing.mp4")) + " " +
                                                            MediaKit::quotePath(media.path("x.wav")),
                                                        errorText, lastMs);
    ASSERT_TRUE(failed.has_value());
    EXPECT_NE(*failed, 0);
    EXPECT_TRUE(errorText.contains("No such file")) << errorText.toStdString();

    FFmpegSession::setProgramPaths(media.path("no-ffmpeg"), media.path("no-ffprobe"));
    const auto notStarted = MediaKit::runFFmpegKeepingError("-version", errorText, lastMs);
    FFmpegSession::setProgramPaths("ffmpeg", "ffprobe");
    EXPECT_EQ(notStarted, 1);
    EXPECT_EQ(errorText, "Unknown error (no return code)");
    EXPECT_EQ(MediaKit::resumeKeepingError(nullptr, errorText), 1);
    EXPECT_EQ(errorText, "FFmpeg session is nil");
}

class RecordingClipSink : public MediaKit::ClipProgressSink {
public:
    void setSession(std::shared_ptr<FFmpegSession> s) override {
        std::lock_guard<std::mutex> lock(mutex);
        session = std::move(s);
    }
    std::shared_ptr<FFmpegSession> current() {
        std::lock_guard<std::mutex> lock(mutex);
        return session;
    }
    void reportProgress(qint64 ms) override { last = ms; }
    std::mutex mutex;
    std::shared_ptr<FFmpegSession> session;
    std::atomic<qint64> last{0};
};

TEST(FFmpegRunnerTest, ClipProgressAddsUpAcrossSessionsAndCancelStopsTheRun) {
    MediaFixtures media;
    RecordingClipSink sink;
    qint64 total = 0;
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(FFmpegSession::isSuccess(MediaKit::runClipFFmpeg(
            "-y -f lavfi -i sine=d=2 " + MediaKit::quotePath(media.path(QString("c%1.wav").arg(i))), total, sink)));
    EXPECT_NEAR(double(total), 4000.0, 100.0);
    EXPECT_EQ(sink.last.load(), total);

    // A long run is cancelled through the session the sink was handed.
    auto run = std::async(std::launch::async, [&] {
        qint64 t = 0;
        return MediaKit::runClipFFmpeg("-re -f lavfi -i sine=d=60 -y " + MediaKit::quotePath(media.path("long.wav")), t,
                                       sink);
    });
    std::shared_ptr<FFmpegSession> running;
    while (!(running = sink.current()) || running->commandLine().indexOf("long.wav") < 0)
        std::this_thread::yield();
    running->cancel();
    const auto code = run.get();
    EXPECT_FALSE(FFmpegSession::isSuccess(code));
    EXPECT_TRUE(running->isCancelled());
}

} // namespace
