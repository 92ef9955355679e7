// SPDX-License-Identifier: GPL-3.0-or-later
// The clip cutter's model: its totals and suggested name, the range check,
// and real exports of generated media with ffmpeg: two runs joined into one
// file, a cancel during the second run, a failing join, media that vanished,
// a run past the media's end, awkward chosen names and an audio-only project.
#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "support/TestWork.h"

#include "media/FFmpegSession.h"
#include "media/MediaKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "quickcut/CutClipViewModel.h"
#include "shared/OutputTarget.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using State = CutClipViewModel::State;

class RecordingPort : public CutClipPort {
public:
    std::optional<QString> chooseOutputFile(const RProject&, const QString& suggestedName) override {
        suggested << suggestedName;
        return answer;
    }
    void showErrorAlert(const QString& text) override { alerts << text; }
    bool confirmReplace(const QString& question) override {
        questions << question;
        return replace;
    }
    void reportError(const DomainError& error) override { errors << error; }
    void reveal(const QString& path) override { revealed << path; }
    void showNotice(const QString& text) override { notices << text; }

    std::optional<QString> answer;
    QStringList notices;
    QStringList suggested;
    QStringList alerts;
    QStringList questions;
    bool replace = true;
    QList<DomainError> errors;
    QStringList revealed;
};

ClipRun run(qint64 rows, qint64 t0, qint64 t1) {
    return ClipRun(rows, t0, t1);
}

// A project row of its own in the test's database, with the media as its address.
RProject addProject(const QString& media, const QString& id = QStringLiteral("p1")) {
    RProject project;
    project.projectId = id;
    project.fileName = QFileInfo(media).fileName();
    project.fileUrl = QUrl::fromLocalFile(media).toString();
    ObjectStore::write([&](WriteTxn& t) { t.add(project); });
    return project;
}

TEST(CutClipTotalsTest, LengthIsTheSumOfTheRangesRoundedOnceToTheSecond) {
    TestWork work;
    RecordingPort port;
    CutClipViewModel model({run(2, 0, 1900), run(3, 10000, 12900)}, QStringLiteral("p"), work.runner(), port);
    EXPECT_EQ(model.audioLen(), 5); // 1.9 + 2.9 = 4.8, not each range's whole seconds (3)
    EXPECT_EQ(model.selectedRows(), 5);
    EXPECT_EQ(model.from(), QStringLiteral("00:00:00.000"));
    EXPECT_EQ(model.to(), QStringLiteral("00:00:12.900"));

    // A new selection replaces the runs and the totals; an empty one keeps the texts.
    model.setRuns({run(1, 61000, 65000)});
    EXPECT_EQ(model.audioLen(), 4);
    EXPECT_EQ(model.selectedRows(), 1);
    EXPECT_EQ(model.from(), QStringLiteral("00:01:01.000"));
    model.setRuns({});
    EXPECT_EQ(model.audioLen(), 0);
    EXPECT_EQ(model.from(), QStringLiteral("00:01:01.000"));

    // Without a length no progress is shown; 0.43 of the length shows as 43.0%.
    model.reportProgress(5000);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.percent(), 0);
    EXPECT_EQ(model.percentText(), QStringLiteral("0.0%"));
}

TEST(CutClipTotalsTest, SuggestedName) {
    RProject project;
    project.fileName = QStringLiteral("talk.mp4");
    project.fileUrl = QUrl::fromLocalFile(QStringLiteral("/media/talk.mp4")).toString();
    EXPECT_EQ(
        CutClipViewModel::suggestedFileName(project, QStringLiteral("00:01:02.500"), QStringLiteral("00:03:04.000")),
        QStringLiteral("talk_00.01.02.500-00.03.04.000.mp4"));
    // The extension is the media file's; without one the name ends in ".".
    project.fileName = QStringLiteral("Interview");
    project.fileUrl = QUrl::fromLocalFile(QStringLiteral("/media/interview")).toString();
    EXPECT_EQ(
        CutClipViewModel::suggestedFileName(project, QStringLiteral("00:00:00.000"), QStringLiteral("00:00:01.000")),
        QStringLiteral("Interview_00.00.00.000-00.00.01.000."));
    // A subtitle file's project cuts its video: the name takes the video's extension.
    project.fileKind = ProjectFileKind::srt;
    project.fileName = QStringLiteral("talk.srt");
    project.fileUrl = QUrl::fromLocalFile(QStringLiteral("/media/talk.srt")).toString();
    project.videoUrl = QUrl::fromLocalFile(QStringLiteral("/media/talk.mov")).toString();
    EXPECT_EQ(
        CutClipViewModel::suggestedFileName(project, QStringLiteral("00:00:00.000"), QStringLiteral("00:00:01.000")),
        QStringLiteral("talk_00.00.00.000-00.00.01.000.mov"));
}

TEST(CutClipRangeTest, RangeTexts) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"00:00:01.000 - 00:00:02.000", true},
        {"00:00:01,500-00:00:02", true},
        {"  00:00:01.5 -   00:00:01.6 ", true},
        {"00:00:05.000 - 00:00:02.000", false},
        {"00:00:02.000 - 00:00:02.000", false},
        {"abc", false},
        {"00:00:01.000", false},
        {"", false},
        {"00:00:01.000 - abc", false},
        {"1:2 - 00:00:03.000", false},
    };
    for (const auto& c : cases) {
        ClipRun r = run(1, 0, 1000);
        r.fromto = QString::fromUtf8(c.text);
        EXPECT_EQ(r.checkRange(), c.valid) << c.text;
    }
}

class CutClipExportTest : public MediaStoreTest {
protected:
    void SetUp() override {
        MediaStoreTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        // Pieces go to the temporary folder: a private one shows what is left there.
        savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toUtf8());
    }
    void TearDown() override {
        FFmpegSession::setProgramPaths(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
        if (savedTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmp);
        MediaStoreTest::TearDown();
    }

    // Every frame a key frame, so that stream-copied ranges start where asked.
    // In MPEG-TS, which the key-frame cut does not take, the ranges are cut and joined by ffmpeg.
    QString video(double seconds = 20, const QString& name = QStringLiteral("source.mp4")) {
        return media.make(name, {"-f", "lavfi", "-i", QStringLiteral("testsrc=s=160x120:r=10:d=%1").arg(seconds), "-f",
                                 "lavfi", "-i", QStringLiteral("sine=d=%1").arg(seconds), "-c:v", "libx264", "-g", "1",
                                 "-c:a", "aac"});
    }

    bool waitForEnd(const CutClipViewModel& model, int ms = 60000) {
        return QTest::qWaitFor([&] { return model.state() != State::exporting; }, ms);
    }

    QStringList leftInTmp() const { return QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir tmp;
    QByteArray savedTmp;
    MediaFixtures media;
    TestWork work;
    RecordingPort port;
};

TEST_F(CutClipExportTest, TwoRunsBecomeOneFile) {
    const RProject project = addProject(video());
    CutClipViewModel model({run(2, 1000, 4000), run(1, 10000, 12000)}, project.projectId, work.runner(), port);
    port.answer = media.path(QStringLiteral("clip.mp4"));
    QStringList shown;
    QObject::connect(&model, &CutClipViewModel::percentChanged, [&] { shown << model.percentText(); });
    model.exportClip();
    EXPECT_EQ(port.suggested, QStringList{QStringLiteral("source_00.00.01.000-00.00.12.000.mp4")});
    EXPECT_EQ(model.state(), State::exporting);
    ASSERT_TRUE(waitForEnd(model));
    EXPECT_EQ(model.state(), State::finished);
    EXPECT_TRUE(port.errors.isEmpty());
    EXPECT_EQ(port.revealed, QStringList{*port.answer});
    EXPECT_NEAR(MediaKit::mediaDuration(*port.answer), 5.0, 0.4);
    // Progress as a percentage with one fraction digit, reaching about the whole length.
    ASSERT_FALSE(shown.isEmpty());
    for (const QString& text : shown)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,3}\\.\\d%$")).match(text).hasMatch())
            << text.toStdString();
    EXPECT_GT(model.percent(), 0.8);
    EXPECT_FALSE(QFileInfo::exists(MediaKit::partialOutputPath(*port.answer)));
    EXPECT_TRUE(leftInTmp().isEmpty()) << leftInTmp().join(u' ').toStdString();
}

TEST_F(CutClipExportTest, PiecesOfALongKeyFrameIntervalJoin) {
    // A key frame every 8.33 s and B-frames, as a camera makes them: neither
    // run starts on a key frame, yet the clip holds the two runs and nothing
    // before them (15.4 s, the first picture that of 12.5 s).
    const RProject project = addProject(cameraLikeVideo());
    CutClipViewModel model({run(2, 12500, 19100), run(2, 33400, 42200)}, project.projectId, work.runner(), port);
    port.answer = media.path(QStringLiteral("gop clip.mp4"));
    model.exportClip();
    ASSERT_TRUE(waitForEnd(model));
    EXPECT_EQ(model.state(), State::finished) << (port.errors.isEmpty() ? std::string() : port.errors.first().what());
    // Within a frame at each of the four edges.
    EXPECT_NEAR(MediaKit::mediaDuration(*port.answer), 6.6 + 8.8, 4 * kCameraLikeFrame);
    EXPECT_NEAR(shownFrameNumber(*port.answer), 375, 1);
    // The second run follows the first at its seam: 33.4 s shown at 6.6 s.
    EXPECT_NEAR(shownFrameNumber(*port.answer, 6.6 + kCameraLikeFrame / 2), 1002, 1);
    EXPECT_NEAR(shownFrameNumber(*port.answer, 6.6 - 3 * kCameraLikeFrame / 2), 572, 1);
    EXPECT_TRUE(leftInTmp().isEmpty()) << leftInTmp().join(u' ').toStdString();

    // One run alone, not joined, is as exact.
    CutClipViewModel single({run(1, 20000, 27300)}, project.projectId, work.runner(), port);
    port.answer = media.path(QStringLiteral("one run.mp4"));
    single.exportClip();
    ASSERT_TRUE(waitForEnd(single));
    EXPECT_EQ(single.state(), State::finished);
    EXPECT_NEAR(MediaKit::mediaDuration(*port.answer), 7.3, 2 * kCameraLikeFrame);
    EXPECT_NEAR(shownFrameNumber(*port.answer), 600, 1);
}

TEST_F(CutClipExportTest, LongRunsHoldExactlyTheirFramesJoinedWithoutASeam) {
    // Runs spanning several key-frame intervals are copied between their
    // first and last key frames; the clip still holds each frame once.
    const RProject project = addProject(cameraLikeVideo());
    CutClipViewModel model({run(4, 5200, 31400), run(3, 33400, 50000)}, project.projectId, work.runner(), port);
    port.answer = media.path(QStringLiteral("long clip.mp4"));
    model.exportClip();
    ASSERT_TRUE(waitForEnd(model));
    EXPECT_EQ(model.state(), State::finished) << (port.errors.isEmpty() ? std::string() : port.errors.first().what());
    expectShowsFrames(*port.answer, {{156, 941}, {1002, 1499}});
    EXPECT_NEAR(MediaKit::mediaDuration(*port.answer), 26.2 + 16.6, 2 * kCameraLikeFrame);
    // The sound is the source's own packets, copied, and keeps with the picture.
    const QStringList sound = packetHashes(*port.answer, "a:0"), source = packetHashes(cameraLikeVideo(), "a:0");
    ASSERT_FALSE(sound.isEmpty());
    const qsizetype first = source.indexOf(sound.first());
    ASSERT_GE(first, 0);
    const qsizetype firstRun = qsizetype(26.2 * 48000 / 1024) - 1;
    EXPECT_EQ(sound.mid(0, firstRun), source.mid(first, firstRun));
    EXPECT_NEAR(streamDuration(*port.answer, "a:0"), streamDuration(*port.answer, "v:0"), 0.025);
    EXPECT_EQ(decodingComplaints(*port.answer), QString());
    EXPECT_TRUE(leftInTmp().isEmpty()) << leftInTmp().join(u' ').toStdString();
}

TEST_F(CutClipExportTest, TransportStreamRunsAreEncodedWholeFromTheirStarts) {
    // The camera's picture in an MPEG-TS whose times begin at 10 s: ffmpeg
    // seeks it to any packet, so each run is decoded from before the key
    // frame ahead of its start. Both runs, cut in the middle of a group of
    // pictures, hold every frame of theirs, joined in order.
    const QString ts = media.make(QStringLiteral("late camera.ts"),
                                  {"-i", cameraLikeVideo(), "-t", "20", "-c", "copy", "-output_ts_offset", "10"});
    const RProject project = addProject(ts);
    CutClipViewModel model({run(2, 2500, 6500), run(2, 11000, 13000)}, project.projectId, work.runner(), port);
    port.answer = media.path(QStringLiteral("ts clip.ts"));
    model.exportClip();
    ASSERT_TRUE(waitForEnd(model));
    EXPECT_EQ(model.state(), State::finished) << (port.errors.isEmpty() ? std::string() : port.errors.first().what());
    // Every frame once, in order, a frame's time apart: the second piece's
    // sound starts before its picture, which the join does not leave as a gap.
    expectShowsFrames(*port.answer, {{75, 194}, {330, 389}});
    EXPECT_NEAR(MediaKit::mediaDuration(*port.answer), 6.0, 6 * kCameraLikeFrame);
    EXPECT_TRUE(leftInTmp().isEmpty()) << leftInTmp().join(u' ').toStdString();
}

// A camera's 1080p in an MPEG-TS whose times begin at 10 s, its sound led by
// the AAC encoder's priming: the clip of two runs, and of one, hears each
// click with the white frame it was made with, not a few milliseconds ahead.
TEST_F(CutClipExportTest, TransportStreamClipsKeepTheirSoundWithThePicture) {
    const RProject project = addProject(flashAndClickTransportStream());
    const struct {
        const char* what;
        QList<ClipRun> runs;
        int flashes;
    } cases[] = {
        {"two runs joined", {run(1, 1100, 5100), run(2, 9200, 11900)}, 3},
        {"one run", {run(1, 4100, 8300)}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CutClipViewModel model(c.runs, project.projectId, work.runner(), port);
        port.answer = media.path(QStringLiteral("Zoë's ts clip, ") + QString::fromUtf8(c.what) + QStringLiteral(".ts"));
        model.exportClip();
        ASSERT_TRUE(waitForEnd(model, 180000));
        ASSERT_EQ(model.state(), State::finished)
            << (port.errors.isEmpty() ? std::string() : port.errors.first().what());
        expectClicksWithFlashes(*port.answer, c.flashes, kSoundWithPicture);
    }
}

TEST_F(CutClipExportTest, ABadRangeIsRefusedBeforeAnythingIsAsked) {
    const RProject project = addProject(video(2));
    CutClipViewModel model({run(1, 0, 1000), run(1, 1500, 1800)}, project.projectId, work.runner(), port);
    model.setRangeText(1, QStringLiteral("00:00:05.000 - 00:00:02.000"));
    model.exportClip();
    EXPECT_EQ(port.alerts, QStringList{Texts::textRangeFormatIsWrongPleas()});
    EXPECT_TRUE(port.suggested.isEmpty());
    EXPECT_EQ(model.state(), State::inited);

    // A deleted project: nothing happens at all.
    ObjectStore::write([&](WriteTxn& t) { t.remove<RProject>(project.projectId); });
    model.setRangeText(1, QStringLiteral("00:00:01.500 - 00:00:01.800"));
    model.exportClip();
    EXPECT_EQ(port.alerts.size(), 1);
    EXPECT_TRUE(port.suggested.isEmpty());

    // Without runs (the selection emptied) nothing is asked.
    const RProject again = addProject(media.path(QStringLiteral("source.mp4")), QStringLiteral("p2"));
    CutClipViewModel empty({}, again.projectId, work.runner(), port);
    empty.exportClip();
    EXPECT_TRUE(port.suggested.isEmpty());

    // The user cancelling the save dialog starts nothing.
    CutClipViewModel other({run(1, 0, 1000)}, again.projectId, work.runner(), port);
    other.exportClip();
    EXPECT_EQ(port.suggested.size(), 1);
    EXPECT_EQ(other.state(), State::inited);
}

TEST_F(CutClipExportTest, ACancelDuringTheJoinLeavesNothing) {
    const QString source = video(20, QStringLiteral("source.ts"));
    // The ffmpeg that joins the runs hangs until it is ended.
    const QString standIn = media.script(QStringLiteral("ffmpeg-slow"),
                                         "case \"$*\" in *concat*) exec sleep 30;; esac\nexec ffmpeg \"$@\"");
    FFmpegSession::setProgramPaths(standIn, QStringLiteral("ffprobe"));
    const RProject project = addProject(source);
    CutClipViewModel model({run(1, 1000, 3000), run(1, 5000, 7000), run(1, 9000, 9500)}, project.projectId,
                           work.runner(), port);
    port.answer = media.path(QStringLiteral("cancelled.mp4"));
    model.exportClip();
    const qint64 hanging = waitForChildProcess(QStringLiteral("sleep"));
    ASSERT_NE(hanging, 0);
    model.cancelExport();
    ASSERT_TRUE(waitForEnd(model, 15000));
    EXPECT_EQ(model.state(), State::cancelled);
    EXPECT_TRUE(port.errors.isEmpty());
    EXPECT_TRUE(port.revealed.isEmpty());
    EXPECT_FALSE(processRuns(hanging));
    EXPECT_FALSE(QFileInfo::exists(*port.answer));
    EXPECT_FALSE(QFileInfo::exists(MediaKit::partialOutputPath(*port.answer)));
    EXPECT_TRUE(leftInTmp().isEmpty()) << leftInTmp().join(u' ').toStdString();
    // A new export may start after a cancel.
    EXPECT_TRUE(model.canExport());
}

TEST_F(CutClipExportTest, AFailingJoinLeavesTheChosenFileAsItWas) {
    const QString source = video(6, QStringLiteral("source.ts"));
    const QString standIn =
        media.script(QStringLiteral("ffmpeg-nojoin"), "case \"$*\" in *concat*) exit 1;; esac\nexec ffmpeg \"$@\"");
    FFmpegSession::setProgramPaths(standIn, QStringLiteral("ffprobe"));
    const RProject project = addProject(source);
    const QString chosen = media.path(QStringLiteral("kept.mp4"));
    QFile old(chosen);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier clip");
    old.close();
    CutClipViewModel model({run(1, 0, 1000), run(1, 2000, 3000)}, project.projectId, work.runner(), port);
    port.answer = chosen;
    model.exportClip();
    ASSERT_TRUE(waitForEnd(model));
    EXPECT_EQ(model.state(), State::error);
    ASSERT_EQ(port.errors.size(), 1);
    EXPECT_EQ(port.errors.first().code(), MediaKit::joinFailed);
    EXPECT_TRUE(port.revealed.isEmpty());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("an earlier clip"));
    EXPECT_FALSE(QFileInfo::exists(MediaKit::partialOutputPath(chosen)));
    EXPECT_TRUE(leftInTmp().isEmpty()) << leftInTmp().join(u' ').toStdString();
}

TEST_F(CutClipExportTest, MediaGoneOrRunsPastItsEndEndInTheErrorAlert) {
    const QString source = video(4);
    const RProject project = addProject(source);
    port.answer = media.path(QStringLiteral("out.mp4"));

    CutClipViewModel beyond({run(1, 1000, 2000), run(1, 6000, 7000)}, project.projectId, work.runner(), port);
    beyond.exportClip();
    ASSERT_TRUE(waitForEnd(beyond));
    EXPECT_EQ(beyond.state(), State::error);
    ASSERT_EQ(port.errors.size(), 1);
    EXPECT_TRUE(port.errors.first().localizedDescription().contains(QStringLiteral("00:00:06.000")));
    EXPECT_FALSE(QFileInfo::exists(*port.answer));

    // The media itself chosen as the output: refused before any run, the media kept.
    const qint64 size = QFileInfo(source).size();
    port.answer = source;
    CutClipViewModel over({run(1, 0, 1000)}, project.projectId, work.runner(), port);
    over.exportClip();
    EXPECT_NE(over.state(), State::exporting);
    EXPECT_EQ(port.alerts, QStringList{OutputTarget::refusalText(source)});
    EXPECT_TRUE(port.questions.isEmpty());
    ASSERT_EQ(port.errors.size(), 1);
    EXPECT_EQ(QFileInfo(source).size(), size);
    port.answer = media.path(QStringLiteral("out.mp4"));

    QFile::remove(source);
    CutClipViewModel vanished({run(1, 0, 1000)}, project.projectId, work.runner(), port);
    vanished.exportClip();
    ASSERT_TRUE(waitForEnd(vanished));
    EXPECT_EQ(vanished.state(), State::error);
    ASSERT_EQ(port.errors.size(), 2);
    EXPECT_EQ(port.errors.last().code(), MediaKit::cannotReachMedia);
    EXPECT_FALSE(QFileInfo::exists(*port.answer));
}

TEST_F(CutClipExportTest, AwkwardNamesAndAudioProjects) {
    const RProject project = addProject(video(6));
    // An apostrophe and a leading dash reach ffmpeg as they are, in the list of the join too.
    const QString chosen = media.path(QStringLiteral("-it's a \"clip\".mp4"));
    CutClipViewModel model({run(1, 0, 1000), run(1, 2000, 3000)}, project.projectId, work.runner(), port);
    port.answer = chosen;
    model.exportClip();
    ASSERT_TRUE(waitForEnd(model));
    EXPECT_EQ(model.state(), State::finished) << (port.errors.isEmpty() ? std::string() : port.errors.first().what());
    EXPECT_NEAR(MediaKit::mediaDuration(chosen), 2.0, 0.4);

    // Without video the clip is audio with the media's own extension.
    const QString tone = media.make(QStringLiteral("voice.m4a"), {"-f", "lavfi", "-i", "sine=d=5", "-c:a", "aac"});
    const RProject audio = addProject(tone, QStringLiteral("audio"));
    CutClipViewModel sound({run(3, 1000, 3500)}, audio.projectId, work.runner(), port);
    port.answer.reset();
    sound.exportClip();
    ASSERT_EQ(port.suggested.size(), 2);
    EXPECT_EQ(port.suggested.last(), QStringLiteral("voice_00.00.01.000-00.00.03.500.m4a"));
    port.answer = media.path(port.suggested.last());
    sound.exportClip();
    ASSERT_TRUE(waitForEnd(sound));
    EXPECT_EQ(sound.state(), State::finished);
    EXPECT_NEAR(MediaKit::mediaDuration(*port.answer), 2.5, 2 * kCameraLikeFrame);
    EXPECT_EQ(MediaFixtures::ffprobe(*port.answer, {"-v", "error", "-select_streams", "v", "-show_entries",
                                                    "stream=index", "-of", "csv=p=0"})
                  .trimmed(),
              QString());
}

} // namespace
