// SPDX-License-Identifier: GPL-3.0-or-later
// Writes to a disk that is full, as the launch wires them: small text exports
// (whose bytes stay in the buffer until the last flush) and the row clips'
// ffmpeg join. Each shows an alert naming the chosen file and the reason in
// words, leaves no empty or partial file and keeps an earlier file whole;
// none says it saved.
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
#include "shared/ui/AlertToast.h"
#include "shell/views/MainWin.h"
#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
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
                    dialog->selectFile(chosen);
                    // Typed as a person would: a listing that arrives later
                    // may otherwise put the proposed name back.
                    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                        name->setText(chosen);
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
                    if (alert->buttons().size() == 1)
                        alerts << (alert->messageText() + u'\n' + alert->informativeText()).trimmed();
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

private:
    QTimer m_poll;
};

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
            EXPECT_TRUE(alerts.first().endsWith(QStringLiteral("Could not write \"") + target +
                                                QStringLiteral("\": No space left on device")))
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
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("No space left on device"))) << lines[2].toStdString();
    EXPECT_FALSE(alerts.first().contains(QStringLiteral(".partial-"))) << alerts.first().toStdString();
    EXPECT_FALSE(savedToastShown());
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("filler")});
}

} // namespace
