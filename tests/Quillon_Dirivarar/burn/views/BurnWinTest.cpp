// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/editor/EditorFixture.h"

#include "burn/views/BurnActionBar.h"
#include "burn/views/BurnWin.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Export.h"
#include "support/TestWork.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// Checks the export window's action bar and the way the window takes over the editor's selection.
// The bar picks its captions from the stored burn type and range and from the view model's state,
// and a click ends in one of the two callbacks it was built with. The window copies what it needs
// from the editor into a view model of its own, which the second test reads.
class BurnWinTest : public EditorTest {};

TEST_F(BurnWinTest, ActionBarCaptionsFollowKindRangeAndState) {
    auto vm = std::make_shared<BurnViewModel>();
    QStringList started;
    BurnActionBar bar(vm, {[&] { started << QString("soft %1").arg(vm->isTestExport()); },
                           [&] { started << QString("hard %1").arg(vm->isTestExport()); }});
    EXPECT_EQ(bar.shownTexts(), (QStringList{Texts::textExportChortClipTest(), Texts::textExport()}));
    SettingsStore::write(SettingsKey::eburn_type, EBurnType::hard);
    // The bar is compared only after pending events have run; the state and percent changes
    // further down are checked without this step.
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.shownTexts(), (QStringList{Texts::textExportChortClipTest(), MText::sysExport()}));
    bar.testButton()->click();
    bar.exportButton()->click();
    // The first callback reports soft and the second hard, so with the hard type both clicks land
    // in the second. The digit is isTestExport() read inside the callback: the test button has set
    // it by then, and the export button has cleared it again.
    EXPECT_EQ(started, (QStringList{"hard 1", "hard 0"}));
    SettingsStore::write(SettingsKey::eburn_type, EBurnType::pack);
    SettingsStore::write(SettingsKey::eburn_target, ExportTargetRange::selectedSubtitle);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.shownTexts(), QStringList{Texts::textExport()});
    bar.exportButton()->click();
    EXPECT_EQ(started.last(), "soft 0");

    vm->setState(HardExportState::exporting);
    EXPECT_EQ(bar.shownTexts(), (QStringList{"0.0%", Texts::textCancelExport()}));
    vm->setPercent(0.456);
    EXPECT_EQ(bar.progressLabel()->text(), "45.6%");
    vm->setPercent(1);
    EXPECT_EQ(bar.progressLabel()->text(), "100.0%");
    bar.cancelButton()->click(); // no session yet: nothing changes
    EXPECT_EQ(vm->stateThread(), HardExportState::inited);
    vm->setState(HardExportState::cancelling);
    EXPECT_TRUE(bar.shownTexts().isEmpty());
    for (HardExportState end : {HardExportState::cancelled, HardExportState::error, HardExportState::finished}) {
        vm->setState(end);
        EXPECT_EQ(bar.shownTexts(), QStringList{Texts::textExport()});
    }
}

TEST_F(BurnWinTest, WindowTakesTheSelectionOnceInCueOrder) {
    const QList<RSubtitle> rows = addRows({{1, 1000, 3500, "a"}, {2, 4000, 5000, "b"}, {3, 6000, 9000, "c"}});
    updateProject([](RProject& p) { p.audioLen = 9000; });
    TaskEditorViewModel& editor = open();
    // The ids come in reverse order and 99999 belongs to no row; the window keeps rows 1 and 3,
    // sorted by cue.
    editor.setStSelection({rows[2].id, rows[0].id, 99999});
    // Declared before the window, so it is destroyed after the window that was given its runner.
    TestWork work;
    BurnWin window(editor, true, {work.runner(), {}, {}, {}});
    EXPECT_EQ(window.windowTitle(), Texts::textVideoExport());
    EXPECT_EQ(window.frameName(), Texts::textVideoExport() + " Window 69");
    EXPECT_EQ(window.size(), QSize(500, 550));
    const BurnViewModel& vm = *window.viewModel();
    EXPECT_EQ(vm.audioLen(), 9000);
    EXPECT_TRUE(vm.isFromContextMenu);
    ASSERT_EQ(vm.selectedRows().size(), 2);
    EXPECT_EQ(vm.selectedRows()[0].id, rows[0].id);
    // From the first start to the last end: 9000 - 1000 = 8000, where the two cues alone would add
    // up to 2500 + 3000 = 5500.
    EXPECT_EQ(vm.audioLenSelectedRows(), 8000); // the gap between them counts
    editor.setStSelection({rows[1].id});
    EXPECT_EQ(window.viewModel()->selectedRows().size(), 2);
}

} // namespace
