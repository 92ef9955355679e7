// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaFixtures.h"

#include "media/FFmpegSession.h"
#include "media/MediaExports.h"
#include "media/MediaInput.h"
#include "media/MediaKit.h"

#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

extern "C" {
#include <libavutil/error.h>
}

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace {

TEST(FFmpegRunnerTest, CommandTextsQuoteWhatAShellWouldSplit) {
    const struct {
        QStringList arguments;
        QString text;
    } cases[] = {
        {{"-i", "/a/b.mp4", "-y"}, "-i /a/b.mp4 -y"},
        {{"-i", "/a b/c.mp4"}, "-i '/a b/c.mp4'"},
        {{"/it's \"x\"/c.mp4"}, "'/it'\\''s \"x\"/c.mp4'"},
        {{"/$HOME\\x/c.mp4"}, "'/$HOME\\x/c.mp4'"},
        {{"-metadata", ""}, "-metadata ''"},
        {{"-filter_complex", "[0:a:0]amix=inputs=2[aout]"}, "-filter_complex '[0:a:0]amix=inputs=2[aout]'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MediaKit::commandText(c.arguments), c.text) << c.text.toStdString();
}

TEST(FFmpegRunnerTest, PathsReachTheProgramAsTheyAre) {
    MediaFixtures media;
    // Every character that a command line would have had to quote.
    const QString out = media.path("it's \"a\" $HOME\\x.wav");
    EXPECT_TRUE(FFmpegSession::isSuccess(MediaKit::runFFmpeg({"-y", "-f", "lavfi", "-i", "sine=d=0.2", out})));
    EXPECT_TRUE(QFileInfo(out).size() > 44);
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
    const auto code = MediaKit::runFFmpegKeepingError({"-y", "-f", "lavfi", "-i", "sine=d=3", "-c:a", "pcm_s16le", out},
                                                      errorText, lastMs);
    EXPECT_TRUE(FFmpegSession::isSuccess(code));
    EXPECT_EQ(errorText, "as set");
    EXPECT_NEAR(double(lastMs), 3000.0, 100.0);
    EXPECT_TRUE(QFileInfo(out).size() > 44);

    std::vector<QString> percents;
    EXPECT_TRUE(FFmpegSession::isSuccess(MediaKit::runFFmpegAsync({"-y", "-f", "lavfi", "-i", "sine=d=2", out}, 1000.0,
                                                                  [&](const QString& p) { percents.push_back(p); })));
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), "200.0%");
}

TEST(FFmpegRunnerTest, FailuresNeverCountAsSuccess) {
    MediaFixtures media;
    QString errorText;
    qint64 lastMs = 0;
    const auto failed =
        MediaKit::runFFmpegKeepingError({"-i", media.path("missing.mp4"), media.path("x.wav")}, errorText, lastMs);
    ASSERT_TRUE(failed.has_value());
    EXPECT_NE(*failed, 0);
    // ffmpeg's English stays in the log; the reason is the program's.
    EXPECT_EQ(errorText, FileWrite::errnoInWords(ENOENT));

    FFmpegSession::setProgramPaths(media.path("no-ffmpeg"), media.path("no-ffprobe"));
    const auto notStarted = MediaKit::runFFmpegKeepingError({"-version"}, errorText, lastMs);
    FFmpegSession::setProgramPaths("ffmpeg", "ffprobe");
    EXPECT_EQ(notStarted, 1);
    EXPECT_EQ(errorText, Texts::textUnknownErrorNoReturnCode());
    EXPECT_EQ(MediaKit::resumeKeepingError(nullptr, errorText), 1);
    EXPECT_EQ(errorText, Texts::textFfmpegWasNotStarted());
}

// ffmpeg 5.1 exits with 0 when only the end of its output could not be
// written; its log tells, and the run fails. Words of a title or a file
// name in the log are not taken for a failure.
TEST(FFmpegRunnerTest, AFailedWriteInTheLogFailsARunThatExitedWithZero) {
    MediaFixtures media;
    const struct {
        const char* log;
        std::optional<QString> failure;
    } cases[] = {
        {"Output #0, mp4, to '/d/.partial-a.mp4':\n"
         "Error writing trailer of /d/.partial-a.mp4: No space left on device\n"
         "Error closing file /d/.partial-a.mp4: No space left on device\n",
         "No space left on device"},
        {"[mp4 @ 0x55d0] av_interleaved_write_frame(): Disk quota exceeded\n", "Disk quota exceeded"},
        // A header the disk would not take: ffmpeg's guess at a cause is left out.
        {"Could not write header for output file #0 (incorrect codec parameters ?): No space left on device\n"
         "Error initializing output stream 0:0 -- \n",
         "No space left on device"},
        {"[matroska @ 0x55d0] Error writing EBML header: Broken pipe\n",
         "[matroska @ 0x55d0] Error writing EBML header: Broken pipe"},
        {"Input #0, mov, from 'Error writing.mp4':\n"
         "    title           : Error closing file: No space left on device\n",
         std::nullopt},
    };
    for (const auto& c : cases) {
        QFile log(media.path("log.txt"));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write(c.log);
        log.close();
        FFmpegSession::setProgramPaths(
            media.script("ffmpeg", "cat " + MediaFixtures::shellWord(log.fileName()) + " >&2\nexit 0"), "ffprobe");
        const auto session = FFmpegSession::execute({"-i", "in.mp4", "out.mp4"});
        FFmpegSession::setProgramPaths("ffmpeg", "ffprobe");
        EXPECT_EQ(session->writeFailure(), c.failure) << c.log;
        EXPECT_EQ(session->returnCode(), c.failure ? 1 : 0) << c.log;
    }
}

// A finished output takes the chosen name only when it opens as media and
// lasts as long as it should, within a frame; else it is removed and the
// failure names the chosen file.
TEST(FFmpegRunnerTest, MediaOutputsAreJudgedBeforeTheyTakeTheirName) {
    MediaFixtures media;
    const QString whole = media.userVideo("whole.mp4", 4);
    const QString target = media.path("chosen.mp4");
    const QString partial = MediaKit::partialOutputPath(target);
    const struct {
        qint64 bytes; // of the whole file; 0 for all
        std::optional<double> seconds;
        const char* failure; // empty when it passes
    } cases[] = {
        {0, std::nullopt, ""},
        {0, 4.0, ""},
        {0, 4.06, ""}, // the sound's padding at 48 kHz
        {0, 4.2, "instead of 00:00:04.200"},
        {0, 60.0, "instead of 00:01:00.000"},
        {20000, 4.0, "the finished file cannot be read ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        QFile::remove(partial);
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(whole, partial));
        if (c.bytes) {
            ASSERT_TRUE(QFile::resize(partial, c.bytes));
        }
        QString failure;
        const bool committed = MediaKit::commitMediaOutput(partial, target, c.seconds, &failure);
        EXPECT_FALSE(QFileInfo::exists(partial));
        if (!*c.failure) {
            EXPECT_TRUE(committed) << failure.toStdString();
            EXPECT_TRUE(QFileInfo(target).size() == QFileInfo(whole).size());
            continue;
        }
        EXPECT_FALSE(committed);
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_TRUE(failure.startsWith("Could not write \"" + target + "\": the finished file "))
            << failure.toStdString();
        EXPECT_TRUE(failure.contains(c.failure)) << failure.toStdString();
        EXPECT_FALSE(failure.contains(".partial-")) << failure.toStdString();
    }
}

// A failed output names its file once: ffmpeg's own "<file>: <reason>",
// about the partial file or the target, keeps only the reason.
TEST(FFmpegRunnerTest, AFailedOutputNamesItsFileOnce) {
    const QString target = QStringLiteral("/media/l'été vidéos/talk 2.mp4");
    const QString partial = MediaKit::partialOutputPath(target);
    const QString partialName = QFileInfo(partial).fileName();
    // The system's common reasons come in the program's own words.
    const struct {
        QString reason;
        QString why;
    } cases[] = {
        {partial + QStringLiteral(": Read-only file system"), MText::sysReasonReadOnly()},
        {target + QStringLiteral(": Permission denied"), MText::sysReasonNoPermission()},
        {partialName + QStringLiteral(": No space left on device"), MText::sysReasonDiskFull()},
        {QStringLiteral("Conversion failed!"), QStringLiteral("Conversion failed!")},
        {QStringLiteral("Error opening output file ") + partial + u'.',
         QStringLiteral("Error opening output file talk 2.mp4.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why.toStdString());
        const QString text = MediaKit::outputFailedText(target, c.reason);
        EXPECT_EQ(text, QStringLiteral("Could not write \"%1\": %2").arg(target, c.why));
        EXPECT_EQ(text.count(target), 1) << text.toStdString();
    }
}

// libav's and the system's English never reach a failure's words: each of
// libav's kinds is said in the program's words, as a code and as ffmpeg
// writes it in a line, and a line of no known kind as FFmpeg having failed.
TEST(FFmpegRunnerTest, WhyFFmpegFailedIsSaidInTheProgramsWords) {
    QStringList logged;
    FileWrite::setReasonLog([&](const QString& line) { logged << line; });
    const QList<int> kinds = libavErrorKinds();
    ASSERT_TRUE(kinds.contains(AVERROR_INVALIDDATA));
    for (int code : kinds) {
        const QString english = libavEnglishErrorText(code);
        SCOPED_TRACE(english.toStdString());
        ASSERT_FALSE(english.isEmpty());
        const QString words = libavErrorText(code);
        EXPECT_NE(words, english);
        const QString line = QStringLiteral("Error opening input file /tmp/Zoë's l'été.wav: ") + english;
        logged.clear();
        EXPECT_EQ(mediaReasonInWords(line), words);
        EXPECT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged.value(0).contains(line));
    }
    // A system error libav hands on, as a code and in ffmpeg's line.
    EXPECT_EQ(libavErrorText(-EROFS), MText::sysReasonReadOnly());
    EXPECT_EQ(mediaReasonInWords(QStringLiteral("[out#0/ipod @ 0x5581] Error opening output /m/a.m4a: "
                                                "Read-only file system")),
              MText::sysReasonReadOnly());
    EXPECT_EQ(mediaReasonInWords(QStringLiteral("Unknown encoder 'libfoo'")),
              Texts::textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI());
    FileWrite::setReasonLog({});
}

// An audio export that ffmpeg cannot make says why in the program's words:
// a damaged source, a read-only folder.
TEST(FFmpegRunnerTest, AFailedAudioExportSaysWhyInTheProgramsWords) {
    MediaFixtures media;
    const QString damaged = media.path(QStringLiteral("Übung l'été.wav"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(512, char(7)));
    }
    const QString tone = media.tone(QStringLiteral("Ton l'été.wav"), 1);
    SmallDisk readOnly(QStringLiteral("1m"), media.path(QStringLiteral("Nur lesbar")), SmallDisk::Access::readOnly);
    const struct {
        const char* what;
        QString source;
        QString target;
        QString why;
        bool runs;
    } cases[] = {
        {"a damaged source", damaged, media.path(QStringLiteral("Zoë's talk.m4a")),
         Texts::textTheMediaSDataIsDamagedOrInAFormThatCannotBeR(), true},
        {"a read-only folder", tone, readOnly.path(QStringLiteral("Zoë's talk.m4a")), MText::sysReasonReadOnly(),
         readOnly.mounted()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.runs)
            continue;
        QString told;
        try {
            MediaKit::wav2m4a(c.source, c.target);
        } catch (const DomainError& error) {
            told = error.localizedDescription();
        }
        EXPECT_TRUE(told.contains(c.why)) << told.toStdString();
        EXPECT_FALSE(told.contains(QLatin1String("Invalid data")) || told.contains(QLatin1String("Read-only")))
            << told.toStdString();
    }
}

TEST(FFmpegRunnerTest, CancelEndsTheProgramAndKillsOneThatWillNotStop) {
    MediaFixtures media;
    for (const bool ignoreTerm : {false, true}) {
        // Runs until it is ended; the stubborn one does not stop when asked to.
        FFmpegSession::setProgramPaths(ignoreTerm ? media.script("stubborn", "trap '' TERM\nexec sleep 60")
                                                  : media.script("endless", "exec sleep 60"),
                                       "ffprobe");
        CancelToken cancel;
        auto run = std::async(std::launch::async, [&] { return MediaKit::runFFmpeg({"-version"}, cancel); });
        const qint64 pid = waitForChildProcess("sleep");
        ASSERT_NE(pid, 0);
        cancel.cancel();
        const auto code = run.get();
        FFmpegSession::setProgramPaths("ffmpeg", "ffprobe");
        EXPECT_EQ(code, 255) << ignoreTerm;
        EXPECT_FALSE(processExists(pid)) << ignoreTerm;
    }
    // Cancelled before it runs, the program never starts.
    CancelToken cancelled;
    cancelled.cancel();
    const QString out = media.path("never.wav");
    EXPECT_EQ(MediaKit::runFFmpeg({"-y", "-f", "lavfi", "-i", "sine=d=1", out}, cancelled), 255);
    EXPECT_FALSE(QFileInfo::exists(out));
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
            {"-y", "-f", "lavfi", "-i", "sine=d=2", media.path(QString("c%1.wav").arg(i))}, total, sink)));
    EXPECT_NEAR(double(total), 4000.0, 100.0);
    EXPECT_EQ(sink.last.load(), total);

    // A long run is cancelled through the session the sink was handed.
    auto run = std::async(std::launch::async, [&] {
        qint64 t = 0;
        return MediaKit::runClipFFmpeg({"-re", "-f", "lavfi", "-i", "sine=d=60", "-y", media.path("long.wav")}, t,
                                       sink);
    });
    std::shared_ptr<FFmpegSession> running;
    while (!(running = sink.current()) || !running->arguments().contains(media.path("long.wav")))
        std::this_thread::yield();
    running->cancel();
    const auto code = run.get();
    EXPECT_FALSE(FFmpegSession::isSuccess(code));
    EXPECT_TRUE(running->isCancelled());
}

TEST(FFmpegRunnerTest, FfmpegEndsWithTheProgramThatStartedIt) {
    MediaFixtures media;
    // The stand-in becomes a long sleep in the place of the conversion.
    const QString standIn = media.script("ffmpeg", "exec sleep 60");
    QProcess program;
    program.start(QUILLON_EXTRACT_CHILD, {standIn, media.tone("tone.wav", 1), media.path("project")});
    ASSERT_TRUE(program.waitForStarted());
    const qint64 conversion = waitForChildProcess("sleep", program.processId());
    ASSERT_NE(conversion, 0);

    // Killed outright, the program has no chance to end its children itself.
    ::kill(pid_t(program.processId()), SIGKILL);
    program.waitForFinished();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !processRuns(conversion); }, 30000));
    if (processRuns(conversion))
        ::kill(pid_t(conversion), SIGKILL);
}

} // namespace
