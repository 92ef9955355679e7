// SPDX-License-Identifier: GPL-3.0-or-later
// The video export as the launch wires it: the table's context-menu entry and
// the export menu's entry of a video project's editor open the burn window.
#include "Quillon_Dirivarar/app/AccessibleAudit.h"
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppEditorWin.h"
#include "app/AppSession.h"
#include "burn/views/BurnView.h"
#include "burn/views/BurnWin.h"
#include "burn/views/QuickExportView.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/TableRightContextMenu.h"
#include "editorwin/EditorMenuPlans.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/EditorTopToolbar.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/ui/AlertToastModifier.h"
#include "shared/ui/SavedFileToast.h"
#include "support/FileDialogAnswer.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/MText.h"
#include "support/WindowWait.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

QList<BurnWin*> burnWindows() {
    QList<BurnWin*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<BurnWin*>(widget); win && win->isVisible())
            found << win;
    return found;
}

TaskEditorViewModel* shownEditor() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget))
            return win->session().taskEditor();
    return nullptr;
}

class BurnLaunchTest : public AppSessionTest {
protected:
    // The burn window of a transcribed project of the phone video, opened
    // from its editor for a hard burn; null when it did not open.
    static BurnView* openHardBurnOfPhoneVideo(const QString& name, const MediaFixtures& media) {
        const QString phone = media.userVideo(QStringLiteral("phone.mp4"));
        const QString projectId = addTranscribedProject(name);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(projectId, [&](RProject& p) {
                p.fileName = QStringLiteral("phone.mp4");
                p.fileUrl = QUrl::fromLocalFile(phone).toString();
                p.audioLen = 60000;
            });
        });
        const auto project = ObjectStore::object<RProject>(projectId);
        const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
        session().editors().open(*project, *task, false, std::nullopt);
        // Editors of earlier tests may still be open.
        TaskEditorViewModel* shown = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    for (QWidget* widget : QApplication::allWidgets())
                        if (auto* win = qobject_cast<ProjectEditorWin*>(widget);
                            win && win->session().taskEditor() && win->session().taskEditor()->projectId() == projectId)
                            shown = win->session().taskEditor();
                    return shown != nullptr;
                },
                30000))
            return nullptr;
        shown->isVideo = true;
        SettingsStore::write(SettingsKey::eburn_type, EBurnType::hard);
        shown->services().neighbours.openVideoExport(*shown, false);
        QApplication::processEvents();
        return burnWindows().size() == 1 ? burnWindows().first()->form() : nullptr;
    }
};

TEST_F(BurnLaunchTest, TheEditorsEntriesOpenTheBurnWindow) {
    const QString projectId = addTranscribedProject(QStringLiteral("burn-launch"));
    const auto project = ObjectStore::object<RProject>(projectId);
    const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
    ASSERT_TRUE(project && task);
    session().editors().open(*project, *task, false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([] { return shownEditor() != nullptr; }, 30000));
    TaskEditorViewModel& editor = *shownEditor();
    editor.isVideo = true;

    const QList<ContextMenuEntry> entries = TableRightContextMenu::plan(editor, ContextMenuEnvironment::read());
    const ContextMenuEntry* entry = TableRightContextMenu::find(entries, QStringLiteral("exportVideo"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->enabled);
    entry->run();
    QApplication::processEvents();
    ASSERT_EQ(burnWindows().size(), 1);
    EXPECT_TRUE(burnWindows().first()->viewModel()->isFromContextMenu);
    EXPECT_EQ(burnWindows().first()->projectId(), projectId);
    burnWindows().first()->close();
    QApplication::processEvents();

    const EditorMenuPlan plan = exportMenuPlan(ExportMenuInputs::of(editor));
    const auto found = std::find_if(plan.entries.begin(), plan.entries.end(),
                                    [](const EditorMenuEntry& e) { return e.id == QLatin1String("videoOrGif"); });
    ASSERT_NE(found, plan.entries.end());
    EditorTopToolbar* toolbar = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* bar = qobject_cast<EditorTopToolbar*>(widget))
            toolbar = bar;
    ASSERT_NE(toolbar, nullptr);
    toolbar->runExportEntry(*found);
    QApplication::processEvents();
    ASSERT_EQ(burnWindows().size(), 1);
    EXPECT_FALSE(burnWindows().first()->viewModel()->isFromContextMenu);
    burnWindows().first()->close();
}

// Every control of the Video Export window has a name a screen reader says
// in the interface language, the switches of the outer box and the volume,
// which show no words of their own, too.
TEST_F(BurnLaunchTest, TheVideoExportWindowNamesEveryControl) {
    const QString projectId = addTranscribedProject(QStringLiteral("burn-names"));
    const auto project = ObjectStore::object<RProject>(projectId);
    const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
    ASSERT_TRUE(project && task);
    session().editors().open(*project, *task, false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([] { return shownEditor() != nullptr; }, 30000));
    TaskEditorViewModel& editor = *shownEditor();
    editor.isVideo = true;
    SettingsStore::write(SettingsKey::eburn_type, EBurnType::hard);
    editor.services().neighbours.openVideoExport(editor, false);
    QApplication::processEvents();
    ASSERT_EQ(burnWindows().size(), 1);
    BurnWin* window = burnWindows().first();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kWindowWaitMs));
    BurnView* form = window->form();
    for (const char* row : {"styleForm", "volumeRow"})
        EXPECT_TRUE(form->shownRows().contains(QString::fromLatin1(row))) << row;
    AccessibleAudit audit;
    audit.audit(window);
    EXPECT_TRUE(audit.windows().contains(QStringLiteral("BurnWin")));
    audit.expectEveryControlNamed();
    window->close();
}

TEST_F(BurnLaunchTest, TheInspectorsExportTabHostsTheQuickExportPanel) {
    const QString projectId = addTranscribedProject(QStringLiteral("burn-quick"));
    const auto project = ObjectStore::object<RProject>(projectId);
    const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
    ASSERT_TRUE(project && task);
    session().editors().open(*project, *task, false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([] { return shownEditor() != nullptr; }, 30000));
    TaskEditorViewModel& editor = *shownEditor();
    editor.isVideo = true;

    // The window shows the whole form, with the shared layout picker when burning.
    editor.services().neighbours.openVideoExport(editor, false);
    QApplication::processEvents();
    ASSERT_EQ(burnWindows().size(), 1);
    BurnView* form = burnWindows().first()->form();
    EXPECT_TRUE(form->shownRows().contains(QStringLiteral("methodRow")));
    SettingsStore::write(SettingsKey::eburn_type, EBurnType::hard);
    EXPECT_TRUE(form->shownRows().contains(QStringLiteral("layoutRow")));
    EXPECT_NE(form->findChild<QWidget*>(QStringLiteral("subtitleLayoutPicker")), nullptr);
    burnWindows().first()->close();
    QApplication::processEvents();

    SettingsStore::write(SettingsKey::burn_action_type, BurnMethod::cutOrigin);
    editor.inspectorView = InspectorViewObject::export_;
    emit editor.changed();
    QApplication::processEvents();
    QuickExportView* panel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* found = qobject_cast<QuickExportView*>(widget))
                    panel = found;
            return panel != nullptr;
        },
        15000));
    EXPECT_EQ(panel->tabs()->count(), 3);
    EXPECT_EQ(panel->tabs()->currentIndex(), 0);
    // The cut tab: the clip cutter for the selected rows, the hint without.
    // On a loaded machine the opening's own selection of the row under the
    // play head can land after the clear: the clear is made again until the
    // selection stays empty.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (!editor.stSelection().isEmpty())
                editor.setStSelection({});
            return panel->cutPaneShown() == QLatin1String("hint");
        },
        30000));
    editor.selectOnlyRow(editor.subtitles().first());
    // The pane follows the selection through queued updates; on a loaded machine they take a while.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->cutPaneShown() == QLatin1String("cutter"); }, 30000));
    panel->tabs()->setCurrentIndex(1);
    EXPECT_EQ(SettingsStore::read(SettingsKey::eburn_type), EBurnType::pack);
    EXPECT_FALSE(panel->form()->shownRows().contains(QStringLiteral("methodRow")));
    EXPECT_TRUE(panel->form()->shownRows().contains(QStringLiteral("tracksRow")));
}

// The window's burn to a disk that fills up: the save dialog takes the file on
// the full disk and the window's alert names it; nothing is left there.
TEST_F(BurnLaunchTest, ABurnToAFullDiskShowsTheAlertNamingTheChosenFile) {
    SmallDisk disk;
    SKIP_UNLESS_MOUNTED(disk);
    MediaFixtures media;
    BurnView* form = openHardBurnOfPhoneVideo(QStringLiteral("burn-full"), media);
    ASSERT_NE(form, nullptr);

    const QString chosen = disk.path(QStringLiteral("phone_export.mp4"));
    QString alerted;
    QMessageBox::Icon alertIcon = QMessageBox::NoIcon;
    QString alertName;
    // The save dialog, then the alert, as they come up.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
                typeIntoFileDialog(dialog, chosen);
                static_cast<QDialog*>(dialog)->accept();
            } else if (auto* alert = qobject_cast<QMessageBox*>(widget); alert && alerted.isEmpty()) {
                alerted = alert->text();
                alertIcon = alert->icon();
                alertName = QAccessible::queryAccessibleInterface(alert)->text(QAccessible::Name);
                alert->button(QMessageBox::Ok)->click();
            }
        }
    });
    poll.start(100);
    form->startHardBurn();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !alerted.isEmpty(); }, 120000));
    poll.stop();
    EXPECT_TRUE(alerted.startsWith(QStringLiteral("Video Export: Failed\nCould not write \"") + chosen + "\": "))
        << alerted.toStdString();
    EXPECT_TRUE(alerted.endsWith(MText::sysReasonDiskFull())) << alerted.toStdString();
    // Told as every failure is: the error icon, and a dialog a screen reader names.
    EXPECT_EQ(alertIcon, QMessageBox::Critical);
    EXPECT_EQ(alertName, MText::sysError());
    EXPECT_EQ(form->viewModel()->state(), HardExportState::error);
    EXPECT_TRUE(disk.entries().isEmpty()) << disk.entries().join(u' ').toStdString();
    burnWindows().first()->close();
}

// A written video is told as every finished export is: a notice over the
// window in front naming the file and its folder, with a button that opens
// the folder; the bar beside the percentage showed the share written.
TEST_F(BurnLaunchTest, AWrittenVideoShowsTheFinishNoticeWithItsFolder) {
    MediaFixtures media;
    BurnView* form = openHardBurnOfPhoneVideo(QStringLiteral("burn-done"), media);
    ASSERT_NE(form, nullptr);

    const QString folder = QDir::home().filePath(QStringLiteral("l'été exports"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString chosen = QDir(folder).filePath(QStringLiteral("phone test.mp4"));
    QList<DesktopGate::Request> asked;
    DesktopGate::setHandlerForTesting([&asked](DesktopGate::Request request, const QStringList&) {
        asked << request;
        return true;
    });
    QStringList alerts;
    int widest = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        answerShownSaveDialogs(chosen, alerts);
        if (auto* bar = form->findChild<QProgressBar*>(QStringLiteral("exportProgress")); bar && bar->isVisible())
            widest = std::max(widest, bar->maximum());
    });
    poll.start(50);
    form->viewModel()->setTestExport(true);
    form->startHardBurn();
    const auto notice = [&]() -> AlertToastModifier* {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (AlertToastModifier* toast = SavedFileToast::toastOf(widget);
                toast && toast->toastView() && toast->toastView()->isVisible())
                return toast;
        return nullptr;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice() != nullptr || !alerts.isEmpty(); }, 120000));
    poll.stop();
    DesktopGate::setHandlerForTesting({});
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'|').toStdString();
    EXPECT_EQ(form->viewModel()->state(), HardExportState::finished);
    EXPECT_TRUE(QFileInfo(chosen).size() > 0);
    AlertToastModifier* toast = notice();
    ASSERT_NE(toast, nullptr);
    QStringList texts;
    for (const QLabel* label : toast->toastView()->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_EQ(texts, (QStringList{SavedFileToast::titleFor(chosen), SavedFileToast::subTitleFor(chosen)}));
    EXPECT_TRUE(texts.join(u' ').contains(QDir::toNativeSeparators(chosen))) << texts.join(u'|').toStdString();
    ASSERT_NE(toast->toastView()->actionButton(), nullptr);
    EXPECT_EQ(toast->toastView()->actionButton()->text(), MText::sysOpenFolderInFinderApp());
    // A bar with a range, not one drawn as busy (full) whatever the share.
    EXPECT_GT(widest, 0);
    burnWindows().first()->close();
}

} // namespace
