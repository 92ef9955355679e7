// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "data/RSubtitle.h"
#include "platform/objectstore/ObjectStore.h"
#include "player/AudioClipPlayHandler.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// Runs the shell's media jobs on real files in project folders: audio export, black video and cue
// clips. A job starts inside the call and finishes later, so tests check the running state at once
// and then use waitFor() for the result. While a job works, its output is a hidden file in the
// project folder; success leaves the final name, while failure or cancelling leaves neither. The
// fixture's ports record save panels, alerts and clipboard texts, which is how the tests see what
// the user would be shown.
class MediaJobsTest : public ShellTest {
protected:
    MediaJobsTest() { shell->setClipAudioOutput(QStringLiteral("null")); }

    // A file project whose extracted audio lies in its folder.
    RProject addExtracted(const QString& id, const std::function<void(RProject&)>& adjust = {}) {
        const RProject p = addReadyProject(id, adjust);
        // QFile::copy() does not create folders, so the project folder has to exist before the
        // audio is copied into it.
        QDir().mkpath(projectFolderPath(id));
        QFile::copy(QUrl(*p.audioUrl).toLocalFile(), wavOf(id));
        return p;
    }
    static QString wavOf(const QString& id) { return QDir(projectFolderPath(id)).filePath("audio.wav"); }
    static QString inFolder(const QString& id, const QString& name) {
        return QDir(projectFolderPath(id)).filePath(name);
    }
    // QDir leaves out dot files unless Hidden is asked for; the filter then drops the ordinary
    // names. A folder that does not exist gives an empty list.
    static QStringList hiddenFiles(const QString& id) {
        return QDir(projectFolderPath(id)).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\."));
    }
};

TEST_F(MediaJobsTest, OnlyTheFirstSelectedProjectIsConvertedAndOnlyOnce) {
    for (const QString id : {"a", "b", "c"})
        addExtracted(id);
    shell->setSelection({"a", "b", "c"});
    // Asked from the shell rather than assumed to be "a", since the order of the selected projects
    // need not be the order of the ids passed in.
    const QString first = global->selectedProjects().first().projectId;

    shell->exportExtractedAudioAsM4a();
    ASSERT_TRUE(shell->isMediaJobRunning(first));
    // The save panel comes up only after the conversion, so it marks the end of the job. Each
    // panel is recorded as the file path, a bar and the project id.
    ASSERT_TRUE(waitFor([&] { return port.savePanels.size() == 1; }));
    const QString m4a = inFolder(first, "audio.m4a");
    EXPECT_EQ(port.savePanels[0], m4a + "|" + first);
    EXPECT_FALSE(shell->isMediaJobRunning(first));
    EXPECT_EQ(project(first).extraState, std::nullopt);
    EXPECT_TRUE(hiddenFiles(first).isEmpty());
    for (const QString id : {"a", "b", "c"}) {
        if (id != first) {
            EXPECT_FALSE(QFile::exists(inFolder(id, "audio.m4a")));
        }
    }

    // The second export only offers the file made by the first.
    const auto made = QFileInfo(m4a).lastModified();
    shell->exportExtractedAudioAsM4a();
    // Checked without waiting: the file is already there, so the panel opens within the call. The
    // unchanged modification time below shows that nothing was converted again.
    EXPECT_EQ(port.savePanels.size(), 2);
    EXPECT_EQ(QFileInfo(m4a).lastModified(), made);

    shell->exportExtractedAudioAsFlac();
    // FLAC is a file of its own, so it needs a new job even though the M4A exists.
    ASSERT_TRUE(waitFor([&] { return port.savePanels.size() == 3; }));
    EXPECT_EQ(port.savePanels[2], inFolder(first, "audio.flac") + "|" + first);
    shell->saveExtractedAudioAsWav();
    // The WAV is the extracted audio itself. No job is needed, and the fourth panel is there as
    // soon as the call returns.
    EXPECT_EQ(port.savePanels[3], wavOf(first) + "|" + first);
}

TEST_F(MediaJobsTest, AFailedConversionShowsItsErrorAndLeavesNoFile) {
    addExtracted("p");
    QFile broken(wavOf("p"));
    // The file stays in place with unusable content, so the job gets past finding its source and
    // fails in the conversion.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a wave file at all");
    broken.close();
    shell->setSelection({"p"});
    shell->exportExtractedAudioAsFlac();
    ASSERT_TRUE(waitFor([&] { return !shellPort.errorAlerts.isEmpty(); }));
    EXPECT_FALSE(QFile::exists(inFolder("p", "audio.flac")));
    EXPECT_TRUE(hiddenFiles("p").isEmpty());
    EXPECT_TRUE(port.savePanels.isEmpty());

    // A missing source is an error too, and so is nothing written.
    QFile::remove(wavOf("p"));
    // Called directly with the project, its id and the source path, without going through the
    // selection.
    shell->runM4aExportJob(project("p"), "p", wavOf("p"));
    ASSERT_TRUE(waitFor([&] { return shellPort.errorAlerts.size() == 2; }));
    EXPECT_EQ(shellPort.errorAlerts[1], Texts::textAudioFileNotExtract());
    EXPECT_FALSE(QFile::exists(inFolder("p", "audio.m4a")));
}

TEST_F(MediaJobsTest, ACancelledConversionLeavesNothingAndSaysNothing) {
    addExtracted("p");
    // Long enough that the cancel arrives while ffmpeg runs.
    QFile::remove(wavOf("p"));
    // The short audio had to be removed first, because QFile::copy() refuses a target that exists.
    QFile::copy(makeWav("long.wav", 600), wavOf("p"));
    shell->setSelection({"p"});
    shell->exportExtractedAudioAsFlac();
    // A hidden file shows that output has begun, so the cancel below has something to clean up.
    ASSERT_TRUE(waitFor([&] { return !hiddenFiles("p").isEmpty(); }));
    shell->cancelMediaJobs("p");
    ASSERT_TRUE(waitFor([&] { return !shell->isMediaJobRunning("p"); }));
    EXPECT_FALSE(QFile::exists(inFolder("p", "audio.flac")));
    EXPECT_TRUE(hiddenFiles("p").isEmpty());
    // A cancel is the user's own wish, so it raises no error alert and opens no save panel.
    EXPECT_TRUE(shellPort.errorAlerts.isEmpty());
    EXPECT_TRUE(port.savePanels.isEmpty());
    EXPECT_EQ(project("p").extraState, std::nullopt);
}

TEST_F(MediaJobsTest, ProjectsWithoutExtractedAudioAreRefused) {
    const QList<std::pair<ProjectFileKind, QString>> cases{
        {ProjectFileKind::stream, Texts::textStreamProjectHasNoExtra()},
        {ProjectFileKind::srt, Texts::textAudioFilesThatCannotBeExtractedFromTextBased()},
        {ProjectFileKind::fcpxml, Texts::textAudioFilesThatCannotBeExtractedFromTextBased()},
    };
    for (const auto& [kind, text] : cases) {
        const QString id = QString::number(int(kind));
        addReadyProject(id, [kind](RProject& p) { p.fileKind = kind; });
        shell->setSelection({id});
        // Alerts pile up in the port, so each case starts with an empty list and expects exactly
        // two, one for each command.
        shellPort.alerts.clear();
        shell->saveExtractedAudioAsWav();
        shell->exportExtractedAudioAsM4a();
        // The refusal happens within the call, so there is nothing to wait for. The part before
        // the bar is empty.
        EXPECT_EQ(shellPort.alerts, (QStringList{"|" + text, "|" + text})) << id.toStdString();
        EXPECT_FALSE(shell->isMediaJobRunning(id));
    }
    EXPECT_TRUE(port.savePanels.isEmpty());
}

TEST_F(MediaJobsTest, CopiedAddressesAreThoseOfOnlineMediaProjects) {
    addReadyProject("u1", [](RProject& p) {
        p.fileKind = ProjectFileKind::url;
        p.url = "https://example.org/one";
    });
    addReadyProject("f");
    addReadyProject("u2", [](RProject& p) {
        p.fileKind = ProjectFileKind::url;
        p.url = "https://example.org/two";
    });
    shell->setSelection({"u1", "f", "u2"});
    shell->copySelectedProjectURLs();
    ASSERT_EQ(shellPort.clipboard.size(), 1);
    // Three projects are selected but only two have an address. The number of lines and their
    // content are checked, not their order.
    EXPECT_EQ(shellPort.clipboard[0].split('\n').size(), 2);
    EXPECT_TRUE(shellPort.clipboard[0].contains("https://example.org/one"));
    EXPECT_TRUE(shellPort.clipboard[0].contains("https://example.org/two"));
    ASSERT_TRUE(waitFor([&] { return shell->toastText() == "✅ 2 " + Texts::textUrlsCopied(); }));

    shell->setSelection({"f"});
    shell->copySelectedProjectURLs();
    // With no address to copy, the clipboard is still written, with an empty text, and the toast
    // counts 0.
    EXPECT_EQ(shellPort.clipboard[1], "");
    ASSERT_TRUE(waitFor([&] { return shell->toastText() == "✅ 0 " + Texts::textUrlsCopied(); }));
}

TEST_F(MediaJobsTest, ABlackVideoIsRecordedForAudioOnlyMedia) {
    const RProject p = addExtracted("p", [this](RProject& stored) {
        stored.fileUrl = QUrl::fromLocalFile(makeWav("media.wav", 1.0)).toString();
        stored.isNoVideoStream = true;
    });
    int done = 0;
    shell->prepareVideoForAudioOnlyProject(p, [&] { ++done; });
    // The flag and the message are stored before the call returns, so the project shows as busy at
    // once.
    EXPECT_TRUE(project("p").isAddingVideoStream);
    EXPECT_EQ(project("p").stateMsg, Texts::textMakingVideoMask());
    ASSERT_TRUE(waitFor([&] { return !project("p").isAddingVideoStream; }, 30000));
    const RProject after = project("p");
    // The callback has already run, exactly once, by the time the busy flag falls.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(after.videoUrl, QUrl::fromLocalFile(inFolder("p", "audio.mp4")).toString(QUrl::FullyEncoded));
    EXPECT_TRUE(after.isPreviewMaskAudio);
    // The project started out marked as having no video stream; the finished mask video clears
    // that mark.
    EXPECT_FALSE(after.isNoVideoStream);
    EXPECT_EQ(after.stateMsg, std::nullopt);
    EXPECT_TRUE(QFileInfo(inFolder("p", "audio.mp4")).size() > 0);
    EXPECT_TRUE(hiddenFiles("p").isEmpty());
}

// A project made from a subtitle file gets its black video when asked: as
// long as its task (a second when it has no cues), or none when cancelled.
TEST_F(MediaJobsTest, ASubtitleFilesBlackVideoLastsAsLongAsItsCuesOrStopsWhenCancelled) {
    // Length is in milliseconds: 4200 must give 4.2 seconds, and 0 falls back to one second.
    const struct {
        const char* id;
        qint64 length;
        double seconds;
    } cases[] = {{"cues", 4200, 4.2}, {"none", 0, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const RProject p = addReadyProject(c.id, [&](RProject& stored) {
            stored.fileKind = ProjectFileKind::srt;
            stored.audioLen = c.length;
        });
        int done = 0;
        shell->prepareMaskVideoForSubtitleProject(p, [&] { ++done; });
        EXPECT_TRUE(project(c.id).isAddingVideoStream);
        EXPECT_EQ(project(c.id).stateMsg, Texts::textMakingVideoMask());
        ASSERT_TRUE(waitFor([&] { return !project(c.id).isAddingVideoStream; }, 30000));
        const RProject after = project(c.id);
        EXPECT_EQ(done, 1);
        const QString video = inFolder(c.id, "srt.mp4");
        EXPECT_EQ(after.videoUrl, QUrl::fromLocalFile(video).toString(QUrl::FullyEncoded));
        EXPECT_TRUE(after.isPreviewMaskAudio);
        EXPECT_EQ(after.stateMsg, std::nullopt);
        QProcess probe;
        // These options make ffprobe print just the duration in seconds, without a key or section
        // name.
        probe.start("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", video});
        ASSERT_TRUE(probe.waitForFinished(30000));
        // The tolerance absorbs rounding to whole frames yet keeps the cases apart: 3.6 to 4.8 for
        // the first, 0.4 to 1.6 for the second. Unreadable output converts to 0 and fails both.
        EXPECT_NEAR(probe.readAllStandardOutput().trimmed().toDouble(), c.seconds, 0.6);
        EXPECT_TRUE(hiddenFiles(c.id).isEmpty());
    }

    // Ten hours of picture take long enough to cancel.
    const RProject p = addReadyProject("long", [](RProject& stored) {
        stored.fileKind = ProjectFileKind::srt;
        stored.audioLen = 36'000'000;
    });
    shell->prepareMaskVideoForSubtitleProject(p);
    // Makes sure the job is really under way; otherwise the checks after the cancel would pass
    // without testing it.
    ASSERT_TRUE(shell->isMediaJobRunning("long"));
    shell->cancelMediaJobs("long");
    ASSERT_TRUE(waitFor([&] { return !project("long").isAddingVideoStream; }, 30000));
    // A cancelled job clears the busy flag but stores no video address and no mask flag.
    EXPECT_FALSE(project("long").videoUrl);
    EXPECT_FALSE(project("long").isPreviewMaskAudio);
    EXPECT_FALSE(QFile::exists(inFolder("long", "srt.mp4")));
    EXPECT_TRUE(hiddenFiles("long").isEmpty());
    EXPECT_TRUE(shellPort.alerts.isEmpty());
}

TEST_F(MediaJobsTest, MediaThatCannotBeReachedFailsBeforeAnythingIsWritten) {
    struct Case {
        QString address;
        ProjectFileKind kind;
        qint64 code;
    };
    const QList<Case> cases{
        {"", ProjectFileKind::file, 4002},                         // no address at all
        {"file:///nowhere/gone.mp3", ProjectFileKind::file, 4002}, // gone
        {"file:///nowhere/gone.srt", ProjectFileKind::srt, 4032},  // a subtitle file without its video
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const auto& [address, kind, code] = cases[i];
        const RProject p = addReadyProject("x" + QString::number(i), [&](RProject& stored) {
            stored.fileUrl = address;
            stored.fileKind = kind;
        });
        try {
            // The error is thrown out of the call itself, before any job starts, so reaching the
            // next line counts as a failure.
            shell->prepareVideoForAudioOnlyProject(p);
            ADD_FAILURE() << "no error for " << address.toStdString();
        } catch (const DomainError& e) {
            EXPECT_EQ(e.code(), code) << address.toStdString();
            EXPECT_EQ(e.domain(), "GlobalViewModel");
        }
        EXPECT_FALSE(project(p.projectId).isAddingVideoStream);
        // The project folder is made only once the media has been found, so a refused project
        // leaves not even an empty folder.
        EXPECT_FALSE(QDir(projectFolderPath(p.projectId)).exists());
    }
}

TEST_F(MediaJobsTest, AClipIsCutOnceAndASecondClipStopsTheFirst) {
    addExtracted("p");
    const RTask task = addTask("p");
    RSubtitle first;
    first.oid = 1;
    first.t0 = 100;
    first.t1 = 600;
    first.projectId = "p";
    first.taskId = task.taskId;
    // The copy keeps the project and task ids, so both cues are cut from the same audio; only the
    // id and the times differ.
    RSubtitle second = first;
    second.oid = 2;
    second.t0 = 700;
    second.t1 = 900;
    // The path is optional, and it is dereferenced further down.
    ASSERT_TRUE(first.clipAudioPath());

    PlayClipViewModel firstClip(PlayClipPlace::searchResult);
    PlayClipViewModel secondClip(PlayClipPlace::searchResult);
    shell->playCueAudioClip(first, firstClip);
    // The row shows as playing straight away, while the handler appears only later, hence the wait
    // that follows.
    EXPECT_EQ(firstClip.state(), PlayClipState::playing);
    ASSERT_TRUE(waitFor([&] { return shell->audioClipPlayHandler() != nullptr; }));
    EXPECT_EQ(shell->audioClipPlayHandler()->file(), *first.clipAudioPath());
    EXPECT_TRUE(QFileInfo(*first.clipAudioPath()).size() > 44);

    shell->playCueAudioClip(second, secondClip);
    ASSERT_TRUE(waitFor([&] {
        // The first clip's handler may still be in place, so the wait looks for the second clip's
        // file and not just for any handler.
        return shell->audioClipPlayHandler() && shell->audioClipPlayHandler()->file() == *second.clipAudioPath();
    }));
    // The interrupted row ends as finished, not as an error, and its own view model is told so.
    EXPECT_EQ(firstClip.state(), PlayClipState::finished);

    // A row without audio to cut from ends in the error state.
    QFile::remove(wavOf("p"));
    RSubtitle third = first;
    // A new id makes this a different cue with the first one's times, so the clip already cut for
    // the first does not stand in for it.
    third.oid = 3;
    PlayClipViewModel thirdClip(PlayClipPlace::searchResult);
    shell->playCueAudioClip(third, thirdClip);
    ASSERT_TRUE(waitFor([&] { return thirdClip.state() == PlayClipState::error; }));
}

} // namespace
