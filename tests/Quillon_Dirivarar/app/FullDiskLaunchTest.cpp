// SPDX-License-Identifier: GPL-3.0-or-later
// Writes to a disk that is full, as the launch wires them: small text exports
// (whose bytes stay in the buffer until the last flush), the row clips'
// ffmpeg join, a video clip's join and the player's subtitle file. Each shows
// an alert naming the file and the reason in words, leaves no empty or
// partial file and keeps an earlier file whole; none says it saved.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppEditorWin.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "data/RTemplate.h"
#include "editor/EditorNeighbours.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "quickcutwin/views/CutClipWin.h"
#include "shared/LogMan.h"
#include "shared/ui/AlertToast.h"
#include "shell/views/MainWin.h"
#include "support/FileDialogAnswer.h"
#include "velkkit/MText.h"
#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

TaskEditorViewModel* shownEditor(const QString& projectId) {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget);
            win && win->session().taskEditor() && win->session().taskEditor()->projectId() == projectId)
            return win->session().taskEditor();
    return nullptr;
}

bool savedToastShown() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* view = qobject_cast<AlertToastView*>(widget); view && view->isVisible() && view->actionButton())
            return true;
    return false;
}

// Fills what the disk has left, so the next write finds no space.
void fill(const SmallDisk& disk) {
    QFile filler(disk.path(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // What one page more would still take.
    while (filler.write("x", 1) == 1) {
    }
}

class FullDiskLaunchTest : public AppSessionTest {
protected:
    void SetUp() override {
        // The save dialog gets the answer; a replace question (the one target
        // check's, two buttons) is answered Replace; every other alert is
        // noted and closed as a person would.
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible())
                    continue;
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && !answer.isEmpty()) {
                    const QString chosen = std::exchange(answer, QString());
                    typeIntoFileDialog(dialog, chosen);
                    // Queued: a replace question waits inside the accept, and
                    // this poll must be free to answer it.
                    QMetaObject::invokeMethod(
                        dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); }, Qt::QueuedConnection);
                } else if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                    if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                        yes->click();
                    } else {
                        alerts << box->text();
                        box->buttons().first()->click();
                    }
                } else if (auto* alert = qobject_cast<VelkAlert*>(widget); alert && !alert->buttons().isEmpty()) {
                    if (alert->buttons().size() == 1) {
                        alerts << (alert->messageText() + u'\n' + alert->informativeText()).trimmed();
                        styles << alert->alertStyle();
                    }
                    alert->buttons().first()->click();
                }
            }
        });
        m_poll.start(20);
    }
    void TearDown() override {
        m_poll.stop();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible())
                widget->close();
        QApplication::processEvents();
    }

    TaskEditorViewModel& openEditor(const QString& projectId) {
        const auto project = ObjectStore::object<RProject>(projectId);
        const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
        EXPECT_TRUE(project && task);
        session().editors().open(*project, *task, false, std::nullopt);
        EXPECT_TRUE(QTest::qWaitFor([projectId] { return shownEditor(projectId) != nullptr; }, 15000));
        return *shownEditor(projectId);
    }

    QString answer;
    QStringList alerts;
    QList<AlertStyle> styles;

private:
    QTimer m_poll;
};

// A save into a folder on a disk mounted read-only says so in the program's
// words under the error icon; the system's text ("Read-only file system")
// is only in the log.
TEST_F(FullDiskLaunchTest, ASaveRefusedByAReadOnlyDiskSaysWhyInTheProgramsWordsAsAnError) {
    QTemporaryDir base;
    SmallDisk disk(QStringLiteral("64k"), base.filePath(QStringLiteral("Nur lesen l'été")),
                   SmallDisk::Access::readOnly);
    SKIP_UNLESS_MOUNTED(disk);
    TaskEditorViewModel& editor = openEditor(addTranscribedProject(QStringLiteral("read-only-disk")));
    const QString target = disk.path(QStringLiteral("Zoë's talk.srt"));
    answer = target;
    editor.saveRowsAsSrtFile(1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !alerts.isEmpty(); }, 15000)) << "waited for the save's alert";
    const QString told = alerts.first();
    EXPECT_TRUE(told.endsWith(QStringLiteral("Could not write \"") + target + QStringLiteral("\": ") +
                              MText::sysReasonReadOnly()))
        << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("Read-only file system"))) << told.toStdString();
    ASSERT_EQ(styles.size(), alerts.size());
    EXPECT_EQ(styles.first(), AlertStyle::critical) << "an error alert carries the error icon";
    EXPECT_FALSE(QFileInfo::exists(target));
    QFile log(LogMan::app().logFileURL());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << LogMan::app().logFileURL().toStdString();
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Read-only file system")))
        << "the system's own words are kept in the log";
}

// Each export once to a new name and once over an earlier file.
TEST_F(FullDiskLaunchTest, SmallTextExportsAlertAndLeaveNoEmptyFile) {
    SmallDisk disk(QStringLiteral("64k"));
    SKIP_UNLESS_MOUNTED(disk);
    // An earlier file of each type, as the save dialog shows only its own.
    QStringList kept{QStringLiteral("filler")};
    for (const char* suffix : {"csv", "md", "srt", "vtt"}) {
        QFile earlier(disk.path(QStringLiteral("earlier.") + QLatin1String(suffix)));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier export");
        kept << QFileInfo(earlier).fileName();
    }
    kept.sort();
    fill(disk);
    TaskEditorViewModel& editor = openEditor(addTranscribedProject(QStringLiteral("full-disk")));
    const auto withTemplate = [&editor](const char* id) {
        return [&editor, id] {
            const auto tmpl = ObjectStore::object<RTemplate>(QString::fromLatin1(id));
            ASSERT_TRUE(tmpl) << id;
            editor.services().neighbours.exportWithTemplate(editor, *tmpl, std::nullopt);
        };
    };
    const struct {
        const char* what;
        const char* name;
        std::function<void()> start;
    } exports[] = {
        {"SRT save (Ctrl+S)", "talk.srt", [&editor] { editor.saveRowsAsSrtFile(1); }},
        {"WebVTT", "talk.vtt", withTemplate("sys-3")},
        {"Markdown", "talk.md", withTemplate("sys-5")},
        {"SRT template", "talk-template.srt", withTemplate("sys-2")},
        {"CSV", "talk.csv", withTemplate("sys-6")},
    };
    for (const auto& e : exports) {
        const QString name = QString::fromLatin1(e.name);
        const QString earlier = disk.path(QStringLiteral("earlier.") + QFileInfo(name).suffix());
        for (const QString& target : {disk.path(name), earlier}) {
            SCOPED_TRACE(std::string(e.what) + " to " + target.toStdString());
            alerts.clear();
            answer = target;
            e.start();
            ASSERT_TRUE(QTest::qWaitFor([this] { return !alerts.isEmpty(); }, 15000));
            QTest::qWait(100);
            ASSERT_EQ(alerts.size(), 1) << alerts.join(u'|').toStdString();
            EXPECT_TRUE(alerts.first().endsWith(QStringLiteral("Could not write \"") + target + QStringLiteral("\": ") +
                                                MText::sysReasonDiskFull()))
                << alerts.first().toStdString();
            EXPECT_FALSE(savedToastShown());
            EXPECT_EQ(disk.entries(), kept);
            QFile file(earlier);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), "an earlier export");
        }
    }
}

// Download Selected Audio Clips of two rows joins them with ffmpeg onto the
// full disk: the alert is two lines, names the chosen file, not the hidden one
// ffmpeg wrote, and says why; the whole log is the program's.
TEST_F(FullDiskLaunchTest, JoinedRowClipsOnAFullDiskSayWhichFileAndWhy) {
    SmallDisk disk(QStringLiteral("64k"));
    SKIP_UNLESS_MOUNTED(disk);
    fill(disk);
    const QString projectId = addTranscribedProject(QStringLiteral("full-clips"));
    // The rows' clips are cut from the project's audio in its folder.
    const auto project = ObjectStore::object<RProject>(projectId);
    ASSERT_TRUE(project);
    const QDir folder(project->makeProjectFolder());
    ASSERT_TRUE(QFile::copy(QUrl(project->audioUrl.value_or(QString())).toLocalFile(),
                            folder.filePath(QStringLiteral("audio.wav"))));
    TaskEditorViewModel& editor = openEditor(projectId);
    const QString target = disk.path(QStringLiteral("clips.wav"));
    answer = target;
    editor.services().neighbours.saveSubtitleAudioClips(editor, editor.subtitles());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !alerts.isEmpty(); }, 60000));
    const QStringList lines = alerts.first().split(u'\n');
    ASSERT_EQ(lines.size(), 3) << alerts.first().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Cut audio failed."));
    EXPECT_EQ(lines[1], QStringLiteral("Merge audio files failed."));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Could not write \"") + target + QStringLiteral("\": ")))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[2].endsWith(MText::sysReasonDiskFull())) << lines[2].toStdString();
    EXPECT_FALSE(alerts.first().contains(QStringLiteral(".partial-"))) << alerts.first().toStdString();
    EXPECT_FALSE(savedToastShown());
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("filler")});
}

// The editor writes the player's subtitle file into the project's folder at
// its opening and after edits. On a full disk the player cannot show the
// rows: the person is told why, once while the disk stays full, and again
// after a write that succeeded.
TEST_F(FullDiskLaunchTest, ThePlayersSubtitleFileOnAFullDiskSaysWhyOnce) {
    const QString projectId = addTranscribedProject(QStringLiteral("full-preview"));
    const auto project = ObjectStore::object<RProject>(projectId);
    ASSERT_TRUE(project);
    SmallDisk disk(QStringLiteral("64k"), project->makeProjectFolder(), SmallDisk::Access::writable);
    SKIP_UNLESS_MOUNTED(disk);
    fill(disk);
    TaskEditorViewModel& editor = openEditor(projectId);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !alerts.isEmpty(); }, 15000));
    const QString prefix = QStringLiteral("The player cannot show the subtitles: their file could not be written. "
                                          "Could not write \"") +
                           project->projectFolder() + u'/';
    ASSERT_EQ(alerts.size(), 1) << alerts.join(u'|').toStdString();
    EXPECT_TRUE(alerts.first().startsWith(prefix)) << alerts.first().toStdString();
    EXPECT_TRUE(alerts.first().endsWith(QStringLiteral("\": ") + MText::sysReasonDiskFull()))
        << alerts.first().toStdString();

    // Edits while the disk stays full write the file again, silently.
    const qint64 before = editor.exportSRTToProjectSandboxCount;
    editor.exportPreviewSubtitles();
    editor.exportPreviewSubtitles();
    EXPECT_EQ(editor.exportSRTToProjectSandboxCount, before + 2);
    QTest::qWait(200);
    EXPECT_EQ(alerts.size(), 1) << alerts.join(u'|').toStdString();

    // Room again: the file is written; a disk full once more is told again.
    ASSERT_TRUE(QFile::remove(disk.path(QStringLiteral("filler"))));
    editor.exportPreviewSubtitles();
    EXPECT_TRUE(QFile::exists(disk.path(QStringLiteral("sub1.srt"))) ||
                QFile::exists(disk.path(QStringLiteral("ass1.ass"))))
        << disk.entries().join(u' ').toStdString();
    fill(disk);
    editor.exportPreviewSubtitles();
    ASSERT_TRUE(QTest::qWaitFor([this] { return alerts.size() == 2; }, 15000));
    EXPECT_TRUE(alerts.last().startsWith(prefix)) << alerts.last().toStdString();
}

// A clip of two runs of a video's rows: the pieces are cut beside the
// program, the join writes the chosen file on the full disk. The alert names
// what failed (the clip, not an audio merge) and why in the system's words,
// not ffmpeg's guess at a cause.
TEST_F(FullDiskLaunchTest, AVideoClipOnAFullDiskSaysTheClipFailedAndWhy) {
    SmallDisk disk(QStringLiteral("64k"));
    SKIP_UNLESS_MOUNTED(disk);
    fill(disk);
    MediaFixtures media;
    const QString video = media.userVideo(QStringLiteral("talk.mp4"), 6);
    const QString projectId = addTranscribedProject(QStringLiteral("full-clip"));
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [&](RProject& p) {
            p.fileName = QStringLiteral("talk.mp4");
            p.fileUrl = QUrl::fromLocalFile(video).toString();
            p.audioLen = 6000;
        });
        RSubtitle row;
        row.id = ObjectStore::count<RSubtitle>() + 100;
        row.taskId = projectId + QStringLiteral("-task");
        row.projectId = projectId;
        row.oid = 2;
        row.t0 = 3000;
        row.t1 = 3900;
        row.text = QStringLiteral("a third row");
        t.put(row);
    });
    TaskEditorViewModel& editor = openEditor(projectId);
    editor.reloadRecords();
    const QList<RSubtitle> rows = editor.sortedRows();
    ASSERT_EQ(rows.size(), 3);
    // Two separate runs; chosen again until the player's first report has passed.
    CutClipWin* win = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (editor.stSelection() != QSet<qint64>{rows[0].id, rows[2].id})
                editor.setStSelection({rows[0].id, rows[2].id});
            if (!win) {
                editor.services().neighbours.openClipCutter(editor);
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* found = qobject_cast<CutClipWin*>(widget); found && found->isVisible())
                        win = found;
            }
            QApplication::processEvents();
            return win && win->findChild<QLineEdit*>(QStringLiteral("clipRange1")) != nullptr;
        },
        15000));
    const QString target = disk.path(QStringLiteral("clip.mp4"));
    win->view().setChooseFile([&](const RProject&, const QString&) -> std::optional<QString> { return target; });
    win->findChild<QPushButton*>(QStringLiteral("clipExport"))->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !alerts.isEmpty(); }, 120000));
    EXPECT_EQ(alerts.first(), QStringLiteral("The clip could not be made.\nCould not write \"") + target +
                                  QStringLiteral("\": ") + MText::sysReasonDiskFull());
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("filler")});
    win->close();
}

} // namespace
