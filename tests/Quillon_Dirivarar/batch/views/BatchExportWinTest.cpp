// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/batch/BatchExportFixture.h"

#include "batch/views/BatchExportWin.h"
#include "editor/windows/BatchTimeWin.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "texts/Texts.h"
#include "support/WindowWait.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

// Drives the batch export window through its own widgets, with a recording port in place of real
// alerts, folder panels and the opening of results. A test builds the window with window(), clicks
// or types, lets posted events run, and then reads the stored settings, the view model or what the
// port recorded. The last case uses a time shift window over the editor's view model instead.
class BatchExportWinTest : public BatchExportTest {
protected:
    BatchExportWin& window(QList<RProject> projects, BatchExportWin::Hooks hooks = {}) {
        auto port = std::make_unique<RecordingBatchPort>();
        // The window takes ownership of the port, so a raw pointer is kept before the move. It is
        // good only while that window lives: a second call replaces both, so alerts of the former
        // window must be checked before it.
        batchPort = port.get();
        win = std::make_unique<BatchExportWin>(std::move(projects), std::move(port), work.runner(), std::move(hooks));
        return *win;
    }
    // Several passes, because handling one event can post another that a later pass has to
    // deliver.
    static void settleEvents() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    TestWork work;
    RecordingBatchPort* batchPort = nullptr;
    // Declared after work, so the window is destroyed first, while the runner it was given still
    // exists.
    std::unique_ptr<BatchExportWin> win;
};

TEST_F(BatchExportWinTest, TheKindButtonsWriteTheSettingAndTheTemplateRowFollows) {
    BatchExportWin& w = window({project});
    EXPECT_TRUE(w.kindButton(BatchExportTo::srt)->isChecked());
    EXPECT_TRUE(w.templateRow()->isHidden());
    SettingsStore::write(SettingsKey::batch_export_tempalte_key, QStringLiteral("kept"));
    w.kindButton(BatchExportTo::template_)->click();
    settleEvents();
    EXPECT_EQ(SettingsStore::read(SettingsKey::batch_export_to), BatchExportTo::template_);
    EXPECT_FALSE(w.templateRow()->isHidden());
    w.kindButton(BatchExportTo::segment)->click();
    settleEvents();
    EXPECT_TRUE(w.templateRow()->isHidden());
    EXPECT_EQ(SettingsStore::read(SettingsKey::batch_export_tempalte_key), "kept");
    // The key's template has no menu name: the empty item shows.
    EXPECT_EQ(w.templatePicker()->currentIndex(), 0);
}

TEST_F(BatchExportWinTest, ChoosingTheProjectsStrategyWithoutATemplateAlertsAtOnce) {
    BatchExportWin& w = window({project});
    w.strategyPicker()->setCurrentIndex(2);
    // setCurrentIndex() does not send activated(), which Qt keeps for a choice by the user, so the
    // signal is sent by hand.
    emit w.strategyPicker()->activated(2);
    settleEvents();
    EXPECT_EQ(SettingsStore::read(SettingsKey::batch_export_strategy), BatchExportStrategy::projects);
    EXPECT_EQ(batchPort->alerts, QStringList{Texts::textProjectsArraysStrategyIsUse()});
}

TEST_F(BatchExportWinTest, TheConfigButtonNeedsAFirstProjectWithATask) {
    const RProject bare = addProject("bare", "bare.mp4", std::nullopt);
    QStringList opened;
    BatchExportWin::Hooks hooks{[&](const RProject& p) { opened << p.projectId; }};
    window({bare, project}, hooks).openTemplateEditor();
    EXPECT_EQ(batchPort->alerts, QStringList{Texts::textTemplateEditorNeedProjectFi()});
    // The same two projects in the other order: the one with a task now comes first, and the hook
    // gets its id.
    window({project, bare}, hooks).openTemplateEditor();
    EXPECT_EQ(opened, QStringList{"project-1"});
}

TEST_F(BatchExportWinTest, TheListShowsTheExportOrderAndTakesAMovedOrder) {
    addRows({{1, 0, 1000, "one"}});
    const RProject second = addProject("p2", "second.mp4", QList<RowSpec>{{1, 0, 1000, "two"}});
    BatchExportWin& w = window({project, second});
    ASSERT_EQ(w.projectList()->count(), 2);
    EXPECT_EQ(w.projectList()->item(0)->text(), "talk.mp4");
    // What a drop does to the list: the line moves in the list's own model.
    QListWidgetItem* moved = w.projectList()->takeItem(1);
    // takeItem() hands the item to the caller; inserting it gives ownership back to the list.
    w.projectList()->insertItem(0, moved);
    settleEvents();
    ASSERT_EQ(w.viewModel().projects().size(), 2);
    EXPECT_EQ(w.viewModel().projects()[0].projectId, "p2");

    batchPort->folder = outDir();
    // The spy must exist before the key press, since it records only signals sent after its
    // creation.
    QSignalSpy done(&w.viewModel(), &BatchExportViewModel::finished);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, kWindowWaitMs));
    QTest::keyClick(w.projectList(), Qt::Key_Return);
    ASSERT_TRUE(done.wait(5000));
    ASSERT_EQ(batchPort->opened.size(), 1);
    // The files follow the moved order: p2 was put first, so second.srt comes before talk.srt.
    EXPECT_EQ(batchPort->opened[0].second, (QStringList{outDir() + "/second.srt", outDir() + "/talk.srt"}));
}

TEST_F(BatchExportWinTest, CancelClosesTheWindowWithoutExporting) {
    BatchExportWin& w = window({project});
    w.show();
    w.findChild<QPushButton*>("batchExportCancel")->click();
    settleEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(batchPort->panels.isEmpty());
}

// The batch time window over an editor: whole milliseconds only, Return
// confirms, Reset puts the times back.
TEST_F(BatchExportWinTest, TheTimeShiftWindowTakesWholeMillisecondsAndReturnConfirms) {
    const QList<RSubtitle> rows = addRows({{1, 3000, 9000, "one"}});
    open();
    BatchTimeWin batch(*vm);
    batch.show();
    batch.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&batch, kWindowWaitMs));
    batch.startShift()->setFocus();
    batch.startShift()->selectAll();
    // The typing replaces the selected text, and letters are refused: of ab-5c00 only -500 stays.
    QTest::keyClicks(batch.startShift(), QStringLiteral("ab-5c00"));
    EXPECT_EQ(batch.startShift()->text(), "-500");
    batch.endShift()->setValue(-500);
    QTest::keyClick(batch.startShift(), Qt::Key_Return);
    settle();
    // Both ends move by -500 ms: 3000 becomes 2500 and 9000 becomes 8500.
    EXPECT_EQ(stored(rows[0].id).tft, "00:00:02,500 - 00:00:08,500");
    EXPECT_TRUE(batch.doneNote()->isVisibleTo(&batch));
    batch.resetButton()->click();
    settle();
    EXPECT_EQ(stored(rows[0].id).tft, "00:00:03,000 - 00:00:09,000");
}
