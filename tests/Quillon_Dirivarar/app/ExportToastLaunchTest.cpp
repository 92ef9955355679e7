// SPDX-License-Identifier: GPL-3.0-or-later
// What a finished export tells the user, through the launch's own wiring, on
// a desktop without a file manager where opening a folder fails too: the
// editor's SRT save and the video export each show a toast over the window
// naming the written file and its full path, whose button (and only it)
// asks the desktop to open the file's folder and, as none answers, says so.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppEditorWin.h"
#include "burn/views/BurnView.h"
#include "burn/views/BurnWin.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/ui/AlertToast.h"
#include "shell/views/MainWin.h"
#include "support/FileDialogAnswer.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

TaskEditorViewModel* shownEditor() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget))
            return win->session().taskEditor();
    return nullptr;
}

// The toast of a saved file on screen (the one with a button), null when none.
AlertToastView* savedFileToast() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* view = qobject_cast<AlertToastView*>(widget); view && view->isVisible() && view->actionButton())
            return view;
    return nullptr;
}

QStringList shownTexts(const AlertToastView* view) {
    QStringList texts;
    for (const QLabel* label : view->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

class ExportToastLaunchTest : public AppSessionTest {
protected:
    void SetUp() override {
        // No file manager answers, and the desktop cannot open a folder either.
        DesktopGate::setHandlerForTesting([this](DesktopGate::Request request, const QStringList& arguments) {
            if (request == DesktopGate::Request::openUrl)
                opened << arguments;
            else if (request == DesktopGate::Request::showItems)
                shown << arguments;
            return false;
        });
        // The next save dialog is answered with the path.
        QObject::connect(&dialogs, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || answer.isEmpty())
                return;
            typeIntoFileDialog(dialog, std::exchange(answer, QString()));
            static_cast<QDialog*>(dialog)->accept();
        });
        dialogs.start(20);
    }
    void TearDown() override {
        dialogs.stop();
        DesktopGate::setHandlerForTesting({});
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible())
                widget->close();
    }

    static TaskEditorViewModel& openEditor(const QString& projectId) {
        const auto project = ObjectStore::object<RProject>(projectId);
        const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
        EXPECT_TRUE(project && task);
        session().editors().open(*project, *task, false, std::nullopt);
        EXPECT_TRUE(QTest::qWaitFor(
            [projectId] { return shownEditor() && shownEditor()->project().projectId == projectId; }, 30000));
        return *shownEditor();
    }

    // The toast names the file and its full path; its button asks the desktop
    // for the folder and takes the toast away.
    void expectToastFor(const QString& path) {
        AlertToastView* toast = savedFileToast();
        ASSERT_NE(toast, nullptr);
        const QStringList texts = shownTexts(toast);
        EXPECT_TRUE(texts.contains(QStringLiteral("✅ Saved: ") + QFileInfo(path).fileName()))
            << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(QDir::toNativeSeparators(path))) << texts.join(u'|').toStdString();
        EXPECT_EQ(toast->actionButton()->text(), QStringLiteral("Open Folder in File Manager"));
        EXPECT_TRUE(shown.isEmpty()) << "nothing is shown in the file manager unasked";
        opened.clear();
        // Nothing opens the folder: the user is told so, not only the log. The
        // alert may wait for its answer inside the click.
        QStringList alerts;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&alerts] {
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* alert = qobject_cast<VelkAlert*>(widget);
                    alert && alert->isVisible() && !alert->buttons().isEmpty()) {
                    alerts << (alert->messageText() + alert->informativeText());
                    alert->buttons().first()->click();
                }
        });
        closer.start(20);
        QTest::mouseClick(toast->actionButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&alerts] { return !alerts.isEmpty(); }, 5000));
        closer.stop();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.first().join(u' ').toStdString(),
                  QUrl::fromLocalFile(QFileInfo(path).absolutePath()).toString(QUrl::FullyEncoded).toStdString());
        EXPECT_EQ(alerts, QStringList{QStringLiteral("Could not open the folder \"") +
                                      QDir::toNativeSeparators(QFileInfo(path).absolutePath()) +
                                      QStringLiteral("\": no file manager answered.")});
        EXPECT_TRUE(QTest::qWaitFor([] { return savedFileToast() == nullptr; }, 15000));
    }

    QTemporaryDir out;
    QTimer dialogs;
    QString answer;
    QList<QStringList> opened, shown;
};

TEST_F(ExportToastLaunchTest, TheEditorsSrtSaveSaysWhereTheFileWent) {
    TaskEditorViewModel& editor = openEditor(addTranscribedProject(QStringLiteral("toast-srt")));
    const QString target = QDir(out.path()).filePath(QStringLiteral("talk subtitles.srt"));
    answer = target;
    editor.saveRowsAsSrtFile(1);
    ASSERT_TRUE(QFileInfo(target).isFile());
    expectToastFor(target);
}

TEST_F(ExportToastLaunchTest, AFinishedVideoExportSaysWhereTheFileWent) {
    // A minute of camera-like video: H.264 with the encoder's own key frames, AAC 48 kHz stereo.
    MediaFixtures media;
    const QString video =
        media.make(QStringLiteral("camera.mp4"),
                   {"-f", "lavfi", "-i", "testsrc=size=320x180:rate=30", "-f", "lavfi", "-i",
                    "sine=frequency=300:sample_rate=48000", "-t", "60", "-c:v", "libx264", "-c:a", "aac", "-ac", "2"});
    const QString projectId = addTranscribedProject(QStringLiteral("toast-video"));
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [&](RProject& p) {
            p.fileName = QStringLiteral("camera.mp4");
            p.fileUrl = QUrl::fromLocalFile(video).toString();
        });
    });
    TaskEditorViewModel& editor = openEditor(projectId);
    editor.isVideo = true;
    editor.services().neighbours.openVideoExport(editor, false);
    QApplication::processEvents();
    BurnWin* burn = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<BurnWin*>(widget); win && win->isVisible())
            burn = win;
    ASSERT_NE(burn, nullptr);
    const QString target = QDir(out.path()).filePath(QStringLiteral("camera with subtitles.mkv"));
    answer = target;
    burn->form()->exportSoftTracks();
    ASSERT_TRUE(QTest::qWaitFor([] { return savedFileToast() != nullptr; }, 60000));
    EXPECT_TRUE(QFileInfo(target).size() > 0);
    expectToastFor(target);
}

} // namespace
