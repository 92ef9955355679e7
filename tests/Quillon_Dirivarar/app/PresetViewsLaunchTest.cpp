// SPDX-License-Identifier: GPL-3.0-or-later
// The presets as a person reaches them in the launched application: the
// presets pane of the preferences, its list's menu and editor, and the preset
// row of a project's options with its name dialog.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppPipeline.h"
#include "app/AppPrefs.h"
#include "models/views/ModelEngineSelectorView.h"
#include "platform/objectstore/ObjectStore.h"
#include "prefs/PrefPanes.h"
#include "prefs/views/PrefWinNew.h"
#include "presets/PresetStore.h"
#include "presets/views/PrefPresetView.h"
#include "presets/views/PresetListModel.h"
#include "presets/views/PresetOptionView.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Works the presets through the launched main window, once from the preset row in a project's
// options and once from the presets pane of the preferences. Helpers bring the row or the pane on
// screen and wait for it; the tests then trigger its actions and read presets and projects back
// from the object store, so they judge what was saved and not only what is displayed. Projects and
// presets are tied by the preset's key, which stays the same through renaming and overwriting.
class PresetViewsLaunchTest : public AppSessionTest {
protected:
    static MainWin& window() { return session().mainWindow(); }
    static PresetStore& store() { return session().pipeline().presets(); }
    // Reads the store anew on every call. An unknown id gives a default preset, so a failed
    // expectation is reported instead of an empty optional being read.
    static RProjectPreset stored(const QString& id) {
        return ObjectStore::object<RProjectPreset>(id).value_or(RProjectPreset());
    }
    static RProject project(const QString& id) { return ObjectStore::object<RProject>(id).value_or(RProject()); }

    static PrefPresetView* openPane() {
        session().desktop().prefs().open(PrefPaneId::presets);
        PrefPresetView* pane = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                auto* prefs = qobject_cast<PrefWinNew*>(window().tabHost()->page(QStringLiteral("preferences")));
                pane = prefs ? qobject_cast<PrefPresetView*>(prefs->pane()) : nullptr;
                return pane != nullptr;
            },
            3000);
        return pane;
    }
    // The preset row of the project's selector in the options column.
    static PresetOptionView* presetRowOf(const QString& id) {
        // Only a visible row counts below, so the first tab is brought to the front and the
        // options sidebar is shown before a project is selected.
        window().tabHost()->setCurrentIndex(0);
        session().shell().setProjectOptionsSidebarShow(true);
        // Clearing the selection and letting events run makes the next line a real change even
        // when the project is already selected, as in the second call for the same project.
        session().shell().setSelection({});
        QCoreApplication::processEvents();
        session().shell().setSelection({id});
        PresetOptionView* row = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                // Reset on each poll, so that a row found earlier and gone since is never
                // returned.
                row = nullptr;
                for (auto* shown : window().findChildren<PresetOptionView*>())
                    if (shown->isVisible())
                        row = shown;
                return row != nullptr;
            },
            3000);
        return row;
    }
    static QAction* entry(PresetOptionView* row, const QString& name) {
        QMenu* menu = row->menu();
        return menu->findChild<QAction*>(name);
    }
    // Answers the next name dialog with the text.
    static void answerNameDialog(const QString& text) {
        // Has to be called before the action that opens the dialog: the action does not return
        // until the dialog is answered, and the timer fires inside the dialog's own event loop.
        // The text is captured by value because this function has returned by then.
        QTimer::singleShot(50, qApp, [text] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QInputDialog*>(w); dialog && dialog->isVisible()) {
                    dialog->setTextValue(text);
                    dialog->accept();
                    return;
                }
            // No visible dialog yet, so it tries again 50 ms later and goes on until one appears.
            // Call it only when a dialog will follow.
            answerNameDialog(text);
        });
    }
};

TEST_F(PresetViewsLaunchTest, ProjectRowSavesAppliesOverwritesAndUnlinks) {
    const QString first = addTranscribedProject(QStringLiteral("preset-row-a"));
    PresetOptionView* row = presetRowOf(first);
    ASSERT_TRUE(row) << "the selector shows no preset row";
    answerNameDialog(QStringLiteral("Launch talks"));
    QAction* save = entry(row, QStringLiteral("presetSaveNew"));
    ASSERT_TRUE(save);
    save->trigger();
    const std::optional<QString> linked = project(first).preset.key();
    ASSERT_TRUE(linked);
    EXPECT_EQ(stored(*linked).presetName, QStringLiteral("Launch talks"));

    // Applied to another project from its own options.
    const QString second = addTranscribedProject(QStringLiteral("preset-row-b"));
    // Gives the second project a language of its own, so that applying the preset has something to
    // replace.
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(second, [](RProject& p) { p.lang = "de"; }); });
    row = presetRowOf(second);
    ASSERT_TRUE(row);
    QAction* apply = nullptr;
    // Preset entries carry the preset's id as their data, so the match does not depend on the name
    // shown.
    for (QAction* a : row->menu()->actions())
        if (a->data().toString() == *linked)
            apply = a;
    ASSERT_TRUE(apply);
    apply->trigger();
    EXPECT_EQ(project(second).preset.key(), linked);
    EXPECT_EQ(project(second).lang, project(first).lang);

    // Overwritten from it: the preset takes its options, the saving mark shows.
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(second, [](RProject& p) { p.lang = "it"; }); });
    row = presetRowOf(second);
    ASSERT_TRUE(row);
    entry(row, QStringLiteral("presetOverwrite"))->trigger();
    EXPECT_EQ(stored(*linked).lang, QStringLiteral("it"));
    // Checked straight after the trigger, with no events run in between, so the mark must be set
    // within the action itself.
    EXPECT_TRUE(row->isSavingShown());

    entry(row, QStringLiteral("presetUnlink"))->trigger();
    EXPECT_FALSE(project(second).preset.key().has_value());
    // Unlinking concerns one project only: the preset remains and the first project is still tied
    // to it.
    EXPECT_EQ(project(first).preset.key(), linked);
}

TEST_F(PresetViewsLaunchTest, PaneRenamesDisablesDuplicatesDeletesAndEdits) {
    const QString source = addTranscribedProject(QStringLiteral("preset-pane"));
    const RProjectPreset preset = *store().createPreset(source, QStringLiteral("Pane preset"), false);
    PrefPresetView* pane = openPane();
    ASSERT_TRUE(pane) << "no presets pane";
    PresetListView* list = pane->list();
    PresetListModel* model = list->model();
    // The row is worked out from the id each time, because renaming, copying and deleting can move
    // it. It is -1 once the preset is no longer listed.
    const auto rowOf = [&] { return model->rowOf(preset.presetId); };
    ASSERT_GE(rowOf(), 0);

    EXPECT_TRUE(model->setData(model->index(rowOf(), PresetListModel::name), QStringLiteral("Renamed preset")));
    EXPECT_EQ(stored(preset.presetId).presetName, QStringLiteral("Renamed preset"));

    // The list's actions work on the selected row, so the row is selected first. Two triggers take
    // the state from active to disabled and back.
    list->table()->selectRow(rowOf());
    list->toggleAction()->trigger();
    EXPECT_EQ(stored(preset.presetId).state, PresetState::disabled);
    list->toggleAction()->trigger();
    EXPECT_EQ(stored(preset.presetId).state, PresetState::active);

    list->table()->selectRow(rowOf());
    list->duplicateAction()->trigger();
    EXPECT_GE(model->rowCount(), 2);
    bool copied = false;
    // The open bracket is part of the prefix, so the renamed preset itself does not match and only
    // a copy with a suffix does.
    for (int r = 0; r < model->rowCount(); ++r)
        copied = copied || model->preset(r).presetName.startsWith(QStringLiteral("Renamed preset ("));
    EXPECT_TRUE(copied);

    // The editor: a change of engine made in its selector reaches the preset on Done.
    QToolButton* edit = list->editButton(rowOf());
    ASSERT_TRUE(edit);
    edit->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->editor() && list->editor()->isVisible(); }, 15000));
    auto* selector = qobject_cast<ModelEngineSelectorView*>(list->editor()->selector());
    ASSERT_TRUE(selector);
    EXPECT_FALSE(selector->findChild<PresetOptionView*>()) << "the editor shows no preset row";
    selector->chooseEngine(TranscribeEngine::deepgram);
    // The choice must stay in the editor until Done; the stored preset still has its old engine
    // here and takes deepgram only after the click.
    EXPECT_NE(stored(preset.presetId).engine, TranscribeEngine::deepgram);
    list->editor()->doneButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(preset.presetId).engine, TranscribeEngine::deepgram);

    // Deleting asks first.
    list->table()->selectRow(rowOf());
    {
        // In place before the trigger, because the question is modal and would hold trigger()
        // until it is answered. The block ends the closer's life right afterwards.
        ModalCloser closer(true);
        list->deleteAction()->trigger();
    }
    // A deleted preset can still be read from the store, marked as deleted; it is the list that
    // drops it, hence the row of -1.
    EXPECT_EQ(stored(preset.presetId).state, PresetState::deleted);
    EXPECT_EQ(rowOf(), -1);
}

} // namespace
