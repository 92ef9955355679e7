// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/editor/EditorFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "burn/BurnExports.h"
#include "burn/BurnJobs.h"
#include "burn/BurnViewModel.h"

#include "media/FFmpegSession.h"
#include "media/MediaKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/MErr.h"
#include "support/TestWork.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <thread>

namespace {

using namespace MediaKit;

// A 2 s 320x180 clip with a tone, made with lavfi, and a project over it
// with three rows, one of them CJK.
class BurnExportRunTest : public EditorTest {
protected:
    // The clip has to exist before the project can point to it. The last step reads the project
    // back from the store, so that the fixture's copy carries the fields set here.
    BurnExportRunTest() {
        m_clip = m_media.make("clip.mp4", {"-f", "lavfi", "-i", "testsrc=size=320x180:rate=25:duration=2", "-f",
                                           "lavfi", "-i", "sine=frequency=440:duration=2", "-c:v", "libx264",
                                           "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", "-y"});
        // The rows follow each other without a gap from 0 to 2000 ms, the clip's length. The frame
        // at 1 s, used for the picture comparison, therefore falls in the second row, 900-1400.
        m_rows = addRows({{1, 0, 900, "Hello there"}, {2, 900, 1400, "日本語の字幕"}, {3, 1400, 2000, "Bye"}});
        updateProject([this](RProject& p) {
            p.fileUrl = QUrl::fromLocalFile(m_clip).toString();
            p.audioLen = 2000;
            p.videoWidth = 320;
            p.videoHeight = 180;
        });
        project = *ObjectStore::object<RProject>(project.projectId);
    }

    // Runs the routine on this thread and delivers the model's queued changes.
    std::optional<DomainError> run(bool hard, const QString& output, const QList<RSubtitle>& rows = {},
                                   ExportTargetRange target = ExportTargetRange::full) {
        // The two kinds of failure come back differently. A check that refuses the export throws,
        // and the error is returned here; a run that fails later returns nothing and shows in the
        // model's state. A test for a failed run therefore expects no error from this call and
        // looks at the state.
        std::optional<DomainError> thrown;
        try {
            // Read anew for each run, so changes made through updateProject just before the call
            // count. The routine works on this copy, and what it stores itself has to be read from
            // the store afterwards.
            const RProject frozen = *ObjectStore::object<RProject>(project.projectId);
            if (hard)
                burnHardCodeVideo(m_vm, frozen, target, output, rows);
            else
                exportVideoSoftcode(m_vm, frozen, target, output, rows);
        } catch (const DomainError& e) {
            thrown = e;
        }
        QCoreApplication::processEvents();
        return thrown;
    }

    // Gives one line per stream with the fields separated by commas. ffprobe prints the fields in
    // its own order, not in the order asked for.
    QString probe(const QString& path, const char* entries) {
        return MediaFixtures::ffprobe(path, {"-v", "error", "-show_entries", entries, "-of", "csv=p=0"}).trimmed();
    }

    // The gray bytes of the frame at 1 s of a video, scaled to 320x180.
    QByteArray frame(const QString& path) {
        // Seeking to a fixed time and scaling to a fixed size makes two videos comparable byte by
        // byte: one gray byte per pixel, 320 * 180 = 57600 for the frame.
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-v", "error", "-nostdin", "-ss", "1", "-i", path, "-frames:v", "1", "-vf",
                                "scale=320:180", "-f", "rawvideo", "-pix_fmt", "gray", "-"});
        EXPECT_TRUE(ffmpeg.waitForFinished(30000));
        return ffmpeg.readAllStandardOutput();
    }

    // Hidden files are listed as well, because a running export writes under a hidden ".partial-"
    // name. Without them, a leftover would go unnoticed.
    QStringList folderEntries(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    MediaFixtures m_media;
    QString m_clip;
    QList<RSubtitle> m_rows;
    // Shared by the runs of one test, so a second run starts with the model as the first one left
    // it.
    BurnViewModel m_vm;
};

TEST_F(BurnExportRunTest, SoftTracksMkvWithTwoLanguages) {
    SettingsStore::write(SettingsKey::eburn_embed_track, ExportEmbedTrack::originalAndTranslation);
    SettingsStore::write(SettingsKey::mkv_lang0text, QStringLiteral("jpn"));
    SettingsStore::write(SettingsKey::mkv_lang1text, QStringLiteral("eng"));
    const QString output = m_media.path("out/soft.mkv");
    ASSERT_FALSE(run(false, output));
    EXPECT_EQ(m_vm.stateThread(), HardExportState::finished);
    EXPECT_EQ(m_vm.resultFile, output);
    // The first language goes to the original's track, which is the default one; the translation
    // follows with its default flag at 0. Streams without a language tag simply have a shorter
    // line.
    EXPECT_EQ(probe(output, "stream=codec_type,codec_name:stream_tags=language:stream_disposition=default"),
              "h264,video,1\naac,audio,1\nsubrip,subtitle,1,jpn\nsubrip,subtitle,0,eng");
    // Nothing but the chosen name may remain, so the hidden file must be gone once the export has
    // finished.
    EXPECT_EQ(folderEntries(m_media.path("out")), QStringList{"soft.mkv"});
}

TEST_F(BurnExportRunTest, SoftTracksMp4ResizedToAnEvenHeight) {
    SettingsStore::write(SettingsKey::export_hard_st_file_format, ExportHardFileFormat::mp4);
    updateProject([](RProject& p) {
        p.exportVideoIsResize = true;
        // At 320x180 a width of 250 gives a height of 140.625, and the scale filter settles on the
        // even 140.
        p.exportVideoWidth = QStringLiteral("250");
    });
    // The extension is in capitals, and the subtitles must still become mov_text.
    const QString output = m_media.path("soft.MP4");
    ASSERT_FALSE(run(false, output));
    EXPECT_EQ(m_vm.stateThread(), HardExportState::finished);
    EXPECT_EQ(probe(output, "stream=codec_name,width,height"), "h264,250,140\naac\nmov_text,N/A,N/A");
}

TEST_F(BurnExportRunTest, BurnedFrameShowsTheTextAndARangeIsCut) {
    // Large letters change many pixels, which the count below depends on. The style is built after
    // this write, since it takes the size from the settings at that moment.
    SettingsStore::write(SettingsKey::export_st_font_size, qint64(40));
    BurnJobs::makeForceStyle(m_vm);
    const QString output = m_media.path("burn.mp4");
    ASSERT_FALSE(run(true, output));
    EXPECT_EQ(m_vm.stateThread(), HardExportState::finished);
    const QByteArray source = frame(m_clip);
    const QByteArray burned = frame(output);
    ASSERT_EQ(source.size(), 320 * 180);
    ASSERT_EQ(burned.size(), source.size());
    // The bottom quarter holds the text; the top is the picture as it was.
    int differentBottom = 0;
    // Starts at the first pixel of row 135, three quarters of the way down. A difference of up to
    // 40 gray levels is put down to encoding the picture again; more than 300 of the 14400 pixels
    // must differ by more than that.
    for (int i = 320 * 135; i < source.size(); ++i)
        differentBottom += std::abs(int(uchar(source[i])) - int(uchar(burned[i]))) > 40 ? 1 : 0;
    EXPECT_GT(differentBottom, 300);
    EXPECT_EQ(probe(output, "stream=codec_name"), "h264\naac");

    // The second row's span only: a hair over half a second.
    const QString range = m_media.path("range.mp4");
    // The row runs from 900 to 1400 ms, so the file should last about 0.5 s. The limits leave room
    // for whole frames and audio packets at the cut.
    ASSERT_FALSE(run(true, range, {m_rows[1]}, ExportTargetRange::selectedSubtitle));
    const double seconds = probe(range, "format=duration").toDouble();
    EXPECT_GT(seconds, 0.4);
    EXPECT_LT(seconds, 0.8);
}

TEST_F(BurnExportRunTest, GifLoopsAndAPcmSourceBecomesAac) {
    SettingsStore::write(SettingsKey::burn_hard_file_format, BurnHardFileFormat::gif);
    const QString gif = m_media.path("a.gif");
    ASSERT_FALSE(run(true, gif));
    EXPECT_EQ(m_vm.stateThread(), HardExportState::finished);
    // A single line means a single stream: the GIF has no sound, and its width is the fixed 320 of
    // the GIF filter.
    EXPECT_EQ(probe(gif, "stream=codec_name,width"), "gif,320");

    // The format setting still says GIF, yet the output named .mp4 gets H.264 and AAC, so this
    // routine goes by the file's name. PCM cannot simply be copied here, which is why the sound is
    // encoded.
    const QString pcm = m_media.make("pcm.mov", {"-i", m_clip, "-c:v", "copy", "-c:a", "pcm_s16le", "-y"});
    updateProject([&pcm](RProject& p) { p.fileUrl = QUrl::fromLocalFile(pcm).toString(); });
    const QString mp4 = m_media.path("pcm.mp4");
    ASSERT_FALSE(run(true, mp4));
    EXPECT_EQ(probe(mp4, "stream=codec_name"), "h264\naac");
}

TEST_F(BurnExportRunTest, AwkwardFolderNames) {
    // Quotes, the colon and the comma all have a meaning in ffmpeg's filter syntax. Source and
    // output both lie in this folder, so the paths have to survive both kinds of export.
    const QString folder = m_media.path("it's \"a\": b, c");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString source = QDir(folder).filePath("my clip.mp4");
    ASSERT_TRUE(QFile::copy(m_clip, source));
    updateProject([&source](RProject& p) { p.fileUrl = QUrl::fromLocalFile(source).toString(); });
    for (bool hard : {false, true}) {
        const QString output = QDir(folder).filePath(hard ? "out, 'x'.mp4" : "out: \"x\".mkv");
        ASSERT_FALSE(run(hard, output));
        EXPECT_EQ(m_vm.stateThread(), HardExportState::finished) << hard;
        // The size limit keeps an almost empty file from passing as an export.
        EXPECT_TRUE(QFileInfo(output).size() > 1000) << hard;
    }
}

TEST_F(BurnExportRunTest, BrokenSourcesEndInErrorAndLeaveNothing) {
    const QString text = m_media.path("notes.mp4");
    {
        // The inner block closes the file, so that its text is on disk before ffmpeg reads it.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("these are notes, not a video\n");
    }
    QFile::copy(m_clip, m_media.path("cut.mp4"));
    // ffmpeg writes an MP4's index at the end unless told otherwise, so the first third of the
    // clip has data but no index and cannot be opened.
    QFile::resize(m_media.path("cut.mp4"), QFileInfo(m_clip).size() / 3);
    for (const QString& broken : {text, m_media.path("cut.mp4")}) {
        updateProject([&broken](RProject& p) { p.fileUrl = QUrl::fromLocalFile(broken).toString(); });
        for (bool hard : {false, true}) {
            // A listing of a missing folder would be empty as well, so the folder is made first to
            // give the check below its meaning.
            ASSERT_TRUE(QDir().mkpath(m_media.path("bad")));
            const QString output = m_media.path(hard ? "bad/b.mp4" : "bad/b.mkv");
            // Both files exist and can be read, so the early checks pass and nothing is thrown;
            // ffmpeg's refusal shows only in the state and the failure text.
            EXPECT_FALSE(run(hard, output));
            EXPECT_EQ(m_vm.stateThread(), HardExportState::error) << broken.toStdString() << hard;
            // Said in the program's words; ffmpeg's English goes to the log.
            EXPECT_TRUE(
                m_vm.failureText().value_or("").contains(Texts::textTheMediaSDataIsDamagedOrInAFormThatCannotBeR()))
                << m_vm.failureText().value_or("").toStdString();
            EXPECT_FALSE(m_vm.failureText().value_or("").contains("Invalid data found"));
            EXPECT_TRUE(folderEntries(m_media.path("bad")).isEmpty())
                << folderEntries(m_media.path("bad")).join(' ').toStdString();
        }
    }
}

// A subtitle-file project has no picture until an export needs one: the
// export makes its black video first, stores it on the project and goes on.
TEST_F(BurnExportRunTest, ASubtitleFileProjectGetsItsBlackVideoWhenAnExportNeedsIt) {
    updateProject([](RProject& p) {
        p.fileKind = ProjectFileKind::srt;
        p.videoUrl = std::nullopt;
    });
    const QString output = m_media.path("from-cues.mkv");
    EXPECT_FALSE(run(false, output));
    EXPECT_EQ(m_vm.stateThread(), HardExportState::finished) << m_vm.failureText().value_or("").toStdString();
    // The run was given a copy, so the new video address can be seen only in the stored project.
    const RProject stored = *ObjectStore::object<RProject>(project.projectId);
    // The made picture is kept in the project's folder, apart from the export, and the project
    // refers to it by a fully encoded file address.
    const QString picture = QDir(stored.projectFolder()).filePath("srt.mp4");
    EXPECT_EQ(stored.videoUrl, QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded));
    EXPECT_TRUE(stored.isPreviewMaskAudio);
    EXPECT_TRUE(QFileInfo(picture).size() > 0);
    EXPECT_TRUE(QFileInfo(output).size() > 0);
}

TEST_F(BurnExportRunTest, ChecksThrowBeforeAnythingIsWritten) {
    // A missing file, and a burn of a project without a task.
    updateProject([this](RProject& p) {
        p.fileKind = ProjectFileKind::file;
        p.fileUrl = QUrl::fromLocalFile(m_media.path("gone.mp4")).toString();
    });
    // A source that is not there is refused with an exception, and the message names just the
    // file, without its folder.
    auto thrown = run(true, m_media.path("y.mp4"));
    ASSERT_TRUE(thrown);
    EXPECT_TRUE(thrown->localizedDescription().endsWith("[File not found: gone.mp4]"));
    // The source is made good again before the task is taken away; otherwise the check for a
    // missing file would throw first and hide the one meant here.
    updateProject([this](RProject& p) {
        p.fileUrl = QUrl::fromLocalFile(m_clip).toString();
        p.latestTask = {};
    });
    thrown = run(true, m_media.path("y.mp4"));
    ASSERT_TRUE(thrown);
    EXPECT_EQ(thrown->code(), 4002);
    EXPECT_FALSE(QFileInfo::exists(m_media.path("y.mp4")));
}

TEST_F(BurnExportRunTest, MissingFfmpegIsAFailedRun) {
    // The program paths are static and hold for the whole process, so they are put back straight
    // after the run, before anything else needs ffmpeg.
    FFmpegSession::setProgramPaths(m_media.path("no-ffmpeg"), QStringLiteral("ffprobe"));
    const QString output = m_media.path("m.mkv");
    // A program that cannot be started counts as a failed run, not as a failed check: nothing is
    // thrown and the model ends in error.
    EXPECT_FALSE(run(false, output));
    FFmpegSession::setProgramPaths(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    EXPECT_EQ(m_vm.stateThread(), HardExportState::error);
    EXPECT_FALSE(QFileInfo::exists(output));
}

TEST_F(BurnExportRunTest, CancelMidRunEndsCancelledWithNoFile) {
    // A minute of 1280x720 keeps the burn busy long enough for the cancel to arrive in the middle.
    const QString longClip = m_media.make("long.mp4", {"-f", "lavfi", "-i", "testsrc=size=1280x720:rate=25:duration=60",
                                                       "-c:v", "libx264", "-preset", "ultrafast", "-y"});
    updateProject([&longClip](RProject& p) {
        p.fileUrl = QUrl::fromLocalFile(longClip).toString();
        p.audioLen = 60000;
    });
    // Without an audio length the model has no progress fraction, the percentage would stay at 0
    // and the wait below would run out.
    m_vm.setAudioLen(60000);
    const QString output = m_media.path("c/cancelled.mp4");
    const RProject frozen = *ObjectStore::object<RProject>(project.projectId);
    // The routine blocks until ffmpeg ends, so it gets its own thread while this one delivers
    // events. The thread borrows the locals by reference and must be joined before they go out of
    // scope.
    std::thread worker([&] { burnHardCodeVideo(m_vm, frozen, ExportTargetRange::full, output, {}); });
    const QDeadlineTimer deadline(30000);
    // First waits for the session, which cancel needs to have something to stop, and then for
    // progress. The second loop handles events because the percentage reaches the model through
    // the event queue. Both share one 30 s limit.
    while (!m_vm.session() && !deadline.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    while (m_vm.percent() <= 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // A fatal assertion would return here with the thread still joinable, and destroying it like
    // that ends the program.
    EXPECT_GT(m_vm.percent(), 0);
    m_vm.cancel();
    worker.join();
    // The state changes queued by the worker before it ended are delivered here.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_vm.stateThread(), HardExportState::cancelled);
    EXPECT_TRUE(folderEntries(m_media.path("c")).isEmpty());
}

// The start from the window: the name, the chosen file, the outcome and the reveal.
TEST_F(BurnExportRunTest, JobsRunOnTheRunnerAndRevealTheFile) {
    TestWork work;
    auto vm = std::make_shared<BurnViewModel>();
    vm->setAudioLen(2000);
    QStringList proposed;
    QStringList revealed;
    bool ended = false;
    QStringList questions;
    // Stands in for the window: the chooser accepts the proposed name in the test folder, and the
    // other functions record what they are told. The last pair belongs to the target check; its
    // refusal handler is left empty and its question is answered with yes.
    BurnJobs::Environment env{work.runner(),
                              [&](const QString& name, const QStringList&) -> std::optional<QString> {
                                  proposed << name;
                                  return m_media.path(name);
                              },
                              [&](const QString& path) { revealed << path; },
                              [&] { ended = true; },
                              {{}, [&questions](const QString& question) {
                                   questions << question;
                                   return true;
                               }}};
    vm->setTestExport(true);
    BurnJobs::exportSoftTracks(env, vm, project.projectId);
    const QDeadlineTimer deadline(60000);
    // The job's end is reported through the event queue, so sleeping here without handling events
    // would just use up the time limit.
    while (!ended && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(proposed, QStringList{"talk_export.mkv"});
    EXPECT_EQ(vm->state(), HardExportState::finished);
    EXPECT_EQ(revealed, QStringList{m_media.path("talk_export.mkv")});
    EXPECT_GT(vm->percent(), 0);
    // The name was still free, so there was nothing to ask about.
    EXPECT_TRUE(questions.isEmpty());

    // A run ffmpeg refuses is shown with ffmpeg's reason.
    QStringList alerts;
    // The presenter is global and refers to a local list, so it is taken away again as soon as the
    // wait is over.
    MErr::setAlertPresenter([&alerts](const QString& message) { alerts << message; });
    updateProject(
        [this](RProject& p) { p.fileUrl = QUrl::fromLocalFile(m_media.path("talk_export.mkv") + ".txt").toString(); });
    {
        QFile notVideo(m_media.path("talk_export.mkv") + ".txt");
        ASSERT_TRUE(notVideo.open(QIODevice::WriteOnly));
        notVideo.write("not a video");
    }
    ended = false;
    BurnJobs::exportSoftTracks(env, vm, project.projectId);
    const QDeadlineTimer failing(60000);
    // Waits for the alert as well as the end, so the test does not depend on which comes first.
    while ((!ended || alerts.isEmpty()) && !failing.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    MErr::setAlertPresenter({});
    EXPECT_EQ(vm->state(), HardExportState::error);
    // The earlier export at the name was replaced only after the question.
    EXPECT_EQ(questions, QStringList{OutputTarget::replaceQuestion({m_media.path("talk_export.mkv")})});
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().contains(Texts::textTheMediaSDataIsDamagedOrInAFormThatCannotBeR()))
        << alerts.first().toStdString();
    EXPECT_EQ(vm->errorMessage, alerts.first());
    // The count is still that of the first run; a failed export reveals nothing.
    EXPECT_EQ(revealed.size(), 1);

    // The range target names the file after the selection's span.
    SettingsStore::write(SettingsKey::eburn_target, ExportTargetRange::selectedSubtitle);
    // The rows are given in reverse and without the middle one. The name takes the earliest start
    // and the latest end, 0 and 2000 ms, and writes the times with dots, since a colon is not
    // allowed in file names everywhere.
    vm->setSelectedRows({m_rows[2], m_rows[0]});
    EXPECT_EQ(BurnJobs::proposedName(project, *vm, "mp4"), "talk_export_00.00.00.000-00.00.02.000.mp4");
}

// A start from the window that ends; the alerts it showed.
QStringList alertsOfJob(const std::function<void(const BurnJobs::Environment&)>& start, const QString& chosen) {
    // The runner lives only as long as this call, so a job has to end within it. The chooser gives
    // the same path whatever name is proposed, and the question about replacing a file is answered
    // with yes.
    TestWork work;
    bool ended = false;
    QStringList alerts;
    MErr::setAlertPresenter([&alerts](const QString& message) { alerts << message; });
    // The target check's refusal is an alert of its own, and no job runs after it.
    const BurnJobs::Environment env{
        work.runner(),
        [&](const QString&, const QStringList&) -> std::optional<QString> { return chosen; },
        [](const QString&) {},
        [&] { ended = true; },
        {[&](const QString& refusal) {
             // A refusal also counts as the end; otherwise the loop below would wait out its whole
             // limit.
             alerts << refusal;
             ended = true;
         },
         [](const QString&) { return true; }}};
    start(env);
    // The limit turns a job that does not end into a failed expectation instead of a test that
    // hangs.
    const QDeadlineTimer deadline(120000);
    while (!ended && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // One more round picks up an alert that was queued behind the end of the job.
    QCoreApplication::processEvents();
    // The presenter refers to the local list, which is gone once this function returns.
    MErr::setAlertPresenter({});
    EXPECT_TRUE(ended);
    return alerts;
}

// A source the export cannot read is told by why, in the person's words: a
// file that is there but may not be read is no missing file. Both exports
// give the reason through the job's alert, and nothing is written.
TEST_F(BurnExportRunTest, ASourceThatCannotBeReadIsToldByWhy) {
    const QString locked = m_media.path("l'été source.mp4");
    ASSERT_TRUE(QFile::copy(m_clip, locked));
    // With no permission bits left, the file can still be found but not opened, which sets this
    // case apart from the missing one.
    ASSERT_TRUE(QFile::setPermissions(locked, {}));
    ASSERT_TRUE(QDir().mkpath(m_media.path("a folder.mp4")));
    // Three causes with three reasons: a file without read permission, a name that does not exist
    // and a folder with a video's extension. The accents and the apostrophe must reach the message
    // unchanged.
    const struct {
        QString source;
        QString reason;
    } cases[] = {
        {locked, Texts::textCannotAccessFile1NoPermissionToReadIt().arg(QStringLiteral("l'été source.mp4"))},
        {m_media.path("gone été.mp4"), Texts::textFileNotFound1().arg(QStringLiteral("gone été.mp4"))},
        {m_media.path("a folder.mp4"), Texts::textNotARegularFile1().arg(QStringLiteral("a folder.mp4"))},
    };
    ASSERT_TRUE(QDir().mkpath(m_media.path("out")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        updateProject([&c](RProject& p) { p.fileUrl = QUrl::fromLocalFile(c.source).toString(); });
        for (bool soft : {false, true}) {
            auto vm = std::make_shared<BurnViewModel>();
            vm->setAudioLen(2000);
            // The job's threads start under it, as a person's program runs without root's rights.
            const WithoutPermissionOverride asAUser;
            const QStringList alerts = alertsOfJob(
                [&](const BurnJobs::Environment& env) {
                    if (soft)
                        BurnJobs::exportSoftTracks(env, vm, project.projectId);
                    else
                        BurnJobs::startHardBurn(env, vm, project.projectId);
                },
                m_media.path(soft ? "out/locked.mkv" : "out/locked.mp4"));
            EXPECT_EQ(vm->state(), HardExportState::error) << soft;
            ASSERT_EQ(alerts.size(), 1) << alerts.join(u'|').toStdString();
            // The alert gives the general sentence first and then the particular reason in
            // brackets.
            EXPECT_TRUE(
                alerts.first().contains(Texts::textCantAccessMediaFile() + QStringLiteral(" [") + c.reason + u']'))
                << alerts.first().toStdString();
            if (c.source == locked) {
                // Filling the placeholder with nothing leaves the fixed words of the "not found"
                // text, so the check does not depend on the file's name.
                EXPECT_FALSE(alerts.first().contains(Texts::textFileNotFound1().arg(QString()).trimmed()))
                    << alerts.first().toStdString();
            }
            EXPECT_TRUE(folderEntries(m_media.path("out")).isEmpty())
                << folderEntries(m_media.path("out")).join(u' ').toStdString();
        }
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A disk that fills up during the export (ffmpeg 5.1 may even exit with 0
// when only the end of the file could not be written): the window says so,
// naming the file the user chose, and neither that file nor the hidden one
// is left.
TEST_F(BurnExportRunTest, AFullDiskEndsInAnAlertNamingTheChosenFile) {
    // A file system with little room, so that the writing fails for real. Where it cannot be
    // mounted, the test is skipped.
    SmallDisk disk;
    SKIP_UNLESS_MOUNTED(disk);
    const QString phone = m_media.userVideo("phone.mp4");
    updateProject([&phone](RProject& p) {
        p.fileUrl = QUrl::fromLocalFile(phone).toString();
        p.audioLen = 60000;
        p.videoWidth = 640;
        p.videoHeight = 360;
    });
    const struct {
        const char* name;
        bool soft;
        std::optional<qint64> testSeconds;
    } cases[] = {{"whole.mp4", false, std::nullopt}, {"test.mp4", false, 3}, {"soft.mkv", true, std::nullopt}};
    // The cases cover a full burn, a burn of a 3 s test length and a soft export, since each takes
    // its own way to the disk's end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vm = std::make_shared<BurnViewModel>();
        vm->setAudioLen(60000);
        vm->setTestExport(bool(c.testSeconds));
        // The fallback of 60 has no effect, because without a test length the line above turns the
        // test export off.
        vm->setTestLen(c.testSeconds.value_or(60));
        const QString chosen = disk.path(QString::fromLatin1(c.name));
        const QStringList alerts = alertsOfJob(
            [&](const BurnJobs::Environment& env) {
                if (c.soft)
                    BurnJobs::exportSoftTracks(env, vm, project.projectId);
                else
                    BurnJobs::startHardBurn(env, vm, project.projectId);
            },
            chosen);
        EXPECT_EQ(vm->state(), HardExportState::error);
        ASSERT_EQ(alerts.size(), 1);
        // The person chose this path and does not know the hidden one, so ffmpeg's own file name
        // must not show in the message.
        EXPECT_TRUE(alerts.first().contains(chosen)) << alerts.first().toStdString();
        EXPECT_FALSE(alerts.first().contains(".partial-")) << alerts.first().toStdString();
        EXPECT_EQ(vm->errorMessage, alerts.first());
        EXPECT_TRUE(disk.entries().isEmpty()) << disk.entries().join(' ').toStdString();
    }
}

// The size of an MP4 file's index ("moov" box) at its end; 0 when it has none.
qint64 indexSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    // An MP4 file is a chain of boxes, each starting with a four-byte big-endian size, which
    // includes the header, and a four-byte type. The loop jumps from one to the next: the bytes 00
    // 00 00 20 mean 32, so the next box starts 32 bytes further on.
    qint64 at = 0;
    while (at + 8 <= bytes.size()) {
        // The casts to unsigned keep bytes from 0x80 up from turning negative, and the top byte is
        // widened first so that its shift cannot overflow an int.
        const qint64 size = qint64(quint8(bytes[at])) << 24 | quint8(bytes[at + 1]) << 16 | quint8(bytes[at + 2]) << 8 |
                            quint8(bytes[at + 3]);
        // A box cannot be smaller than its own header. The special sizes 0 and 1, for "up to the
        // end" and a 64-bit length, land here too and give 0. Without this check a size of 0 would
        // loop forever.
        if (size < 8)
            return 0;
        // The index counts only when it closes the file exactly. One at the front or one that is
        // cut short gives 0.
        if (bytes.mid(at + 4, 4) == "moov")
            return at + size == bytes.size() ? size : 0;
        at += size;
    }
    return 0;
}

// A disk with room for the picture and sound but not for the index ffmpeg
// writes last: ffmpeg 5.1 says "Error writing trailer" and exits with 0,
// leaving a file without its index under the hidden name.
TEST_F(BurnExportRunTest, ADiskFullOnlyAtTheEndIsAFailureToo) {
    const QString phone = m_media.userVideo("phone.mp4");
    updateProject([&phone](RProject& p) {
        p.fileUrl = QUrl::fromLocalFile(phone).toString();
        p.audioLen = 60000;
    });
    // Both burns go through the same steps with the same 10 s test length, so the sizes measured
    // in the first one hold for the second.
    const auto burn = [this](const QString& chosen) {
        auto vm = std::make_shared<BurnViewModel>();
        vm->setAudioLen(60000);
        vm->setTestExport(true);
        vm->setTestLen(10);
        return alertsOfJob(
            [&](const BurnJobs::Environment& env) { BurnJobs::startHardBurn(env, vm, project.projectId); }, chosen);
    };
    // The same export where there is room, for its sizes.
    ASSERT_TRUE(burn(m_media.path("roomy.mp4")).isEmpty());
    const qint64 whole = QFileInfo(m_media.path("roomy.mp4")).size();
    const qint64 index = indexSize(m_media.path("roomy.mp4"));
    // Half the index has to be more than one page of 4096 bytes, because rounding the disk's size
    // down can take away nearly a page.
    ASSERT_GT(index, 2 * 4096) << "the index must outsize a page of the disk";
    // Leaves out about half the index. With a file of 1000000 bytes and an index of 10000, 995000
    // rounds down to 242 pages, 991232 bytes: the 990000 bytes of picture and sound fit, the index
    // does not.
    SmallDisk disk(QString::number((whole - index / 2) / 4096 * 4096));
    SKIP_UNLESS_MOUNTED(disk);
    const QString chosen = disk.path("burned.mp4");
    const QStringList alerts = burn(chosen);
    ASSERT_EQ(alerts.size(), 1);
    // The entire text is compared, so the alert must give the chosen path and the system's reason
    // for a full disk, and nothing else.
    EXPECT_EQ(alerts.first(),
              "Video Export: Failed\nCould not write \"" + chosen + "\": " + MText::sysReasonDiskFull());
    EXPECT_TRUE(disk.entries().isEmpty()) << disk.entries().join(' ').toStdString();
}

// Saved over the project's own video, also through a link to it, an export
// would replace what it reads: each kind refuses, and the video stays.
TEST_F(BurnExportRunTest, AnExportOverItsOwnSourceIsRefused) {
    const QString link = m_media.path("link to clip.mp4");
    ASSERT_TRUE(QFile::link(m_clip, link));
    // The video's bytes are kept from before the attempts, so that a change that leaves the size
    // alone would be noticed too.
    const QByteArray before = [&] {
        QFile f(m_clip);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const struct {
        const char* kind;
        bool soft;
        BurnHardFileFormat format;
    } kinds[] = {{"burned", false, BurnHardFileFormat::mp4},
                 {"gif", false, BurnHardFileFormat::gif},
                 {"soft", true, BurnHardFileFormat::mp4}};
    for (const auto& k : kinds) {
        SettingsStore::write(SettingsKey::burn_hard_file_format, k.format);
        // The link has another path but leads to the same file, so comparing the paths as text
        // would let it through.
        for (const QString& chosen : {m_clip, link}) {
            SCOPED_TRACE(std::string(k.kind) + " " + chosen.toStdString());
            auto vm = std::make_shared<BurnViewModel>();
            vm->setAudioLen(2000);
            const QStringList alerts = alertsOfJob(
                [&](const BurnJobs::Environment& env) {
                    if (k.soft)
                        BurnJobs::exportSoftTracks(env, vm, project.projectId);
                    else
                        BurnJobs::startHardBurn(env, vm, project.projectId);
                },
                chosen);
            // The helper answers the replace question with yes, so the export is stopped by the
            // refusal and not by a declined question.
            EXPECT_NE(vm->state(), HardExportState::exporting) << "refused before the job";
            ASSERT_EQ(alerts.size(), 1);
            EXPECT_TRUE(alerts.first().startsWith("The export cannot be saved over the media it is made from (\"" +
                                                  chosen + "\")"))
                << alerts.first().toStdString();
            QFile f(m_clip);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll() == before);
            // Saving through the link must not put a regular file in its place either.
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            // Not even the hidden file may have been started beside the chosen name.
            EXPECT_FALSE(QFileInfo::exists(partialOutputPath(chosen)));
        }
    }
}

TEST(BurnViewModelTest, RowsSortedProgressAndCancel) {
    BurnViewModel vm;
    RSubtitle late, early;
    late.oid = 5;
    late.t0 = 4000;
    late.t1 = 5000;
    early.oid = 1;
    early.t0 = 1000;
    early.t1 = 2000;
    // Given in the wrong order; the model has to put the earlier row first.
    vm.setSelectedRows({late, early});
    EXPECT_EQ(vm.selectedRows().first().oid, 1);
    // Measured from the first start to the last end, 5000 - 1000 = 4000 ms, so the gap between the
    // rows counts too.
    EXPECT_EQ(vm.audioLenSelectedRows(), 4000);
    EXPECT_EQ(vm.progressFraction(500), std::nullopt); // no audio length
    vm.setAudioLen(10000);
    EXPECT_EQ(vm.progressFraction(5000), 0.5);
    vm.setRangeProgress(true);
    // Progress now counts against the selection's 4000 ms instead of the audio length: 1000 / 4000
    // = 0.25.
    EXPECT_EQ(vm.progressFraction(1000), 0.25);
    vm.setTestExport(true);
    // The test length outranks the range: 6000 / 60000 = 0.1, which also shows that it is 60 s
    // unless set.
    EXPECT_EQ(vm.progressFraction(6000), 0.1);
    // Has to be off again, or the test length would hide the zero span tried next.
    vm.setTestExport(false);
    RSubtitle point;
    point.t0 = point.t1 = 3000;
    vm.setSelectedRows({point});
    EXPECT_EQ(vm.progressFraction(1000), std::nullopt); // a zero span
    // With no fraction to work from, the report leaves the percentage at 0 and there is no
    // division by zero.
    vm.reportProgress(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(vm.percent(), 0);

    vm.cancel(); // no session: nothing
    EXPECT_EQ(vm.stateThread(), HardExportState::inited);
}

TEST_F(BurnExportRunTest, ExportSizeWrites) {
    updateProject([](RProject& p) {
        p.videoWidth = 1920;
        p.videoHeight = 1080;
    });
    // These functions take the project's id and write to the store, so the results are read from
    // there. The height follows from the video's own shape: 1280 * 1080 / 1920 = 720.
    BurnViewModel::setExportWidth(project.projectId, "1280");
    BurnViewModel::fitExportHeight(project.projectId);
    EXPECT_EQ(ObjectStore::object<RProject>(project.projectId)->exportVideoHeight, "720");
    // A width that is not a number leaves the height as it was.
    BurnViewModel::setExportWidth(project.projectId, "wide");
    BurnViewModel::fitExportHeight(project.projectId);
    EXPECT_EQ(ObjectStore::object<RProject>(project.projectId)->exportVideoHeight, "720");
    // The reset returns to the video's own 1920x1080, and the toggle turns on resizing, which was
    // off.
    BurnViewModel::resetExportSize(project.projectId);
    BurnViewModel::toggleExportResize(project.projectId);
    const RProject stored = *ObjectStore::object<RProject>(project.projectId);
    EXPECT_EQ(stored.exportVideoWidth, "1920");
    EXPECT_EQ(stored.exportVideoHeight, "1080");
    EXPECT_TRUE(stored.exportVideoIsResize);
}

} // namespace
