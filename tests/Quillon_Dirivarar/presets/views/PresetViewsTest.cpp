// SPDX-License-Identifier: GPL-3.0-or-later
// The preset list's menu and edit buttons, its editor, and the preset row of
// a project's options, over a store of the test's own.
#include "Quillon_Dirivarar/pipeline/PipelineFixture.h"

#include "data/RMonitorFolder.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "presets/PresetStore.h"
#include "presets/views/PrefPresetView.h"
#include "presets/views/PresetFolderCells.h"
#include "presets/views/PresetListModel.h"
#include "presets/views/PresetListView.h"
#include "presets/views/PresetOptionView.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

class PresetViewsTest : public PipelineTest {
protected:
    PresetViewsTest() {
        // Runs in the constructor body, once the base class and the members exist. The editing
        // project is written only when it is absent, so one that is already there keeps its
        // values, and the store reloads after that write.
        ObjectStore::write([](WriteTxn& t) {
            if (!ObjectStore::object<RProject>(PresetStore::editingProjectId)) {
                RProject editing;
                editing.projectId = PresetStore::editingProjectId;
                t.put(editing);
            }
        });
        store.reloadPresets();
    }

    // A preset made from a project of that language.
    RProjectPreset makePreset(const QString& name, const QString& lang, bool isStream = false) {
        // The preset takes its options from this project, which is how `lang` gets into it. The
        // result is dereferenced unchecked, so createPreset has to succeed for a ready project.
        const RProject source = addReadyProject(name, [&](RProject& p) { p.lang = lang; });
        return *store.createPreset(source.projectId, name, isStream);
    }
    // Reads the database and not the store's lists, so a test sees what was really written. An
    // unknown id gives a default preset without reporting a failure.
    static RProjectPreset stored(const QString& presetId) {
        return ObjectStore::object<RProjectPreset>(presetId).value_or(RProjectPreset());
    }
    static QStringList names(const QList<RProjectPreset>& list) {
        QStringList out;
        for (const RProjectPreset& p : list)
            out << p.presetName;
        return out;
    }
    // Turns a menu into a list that can be compared in one step. A separator without text becomes
    // "-", while one that carries text is listed by that text.
    static QStringList entries(QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            out << (a->isSeparator() && a->text().isEmpty() ? QStringLiteral("-") : a->text());
        return out;
    }

    // Read by the store's callback at the moment of each delete, so a test can decline first and
    // accept later with the same store.
    bool confirmAnswer = true;
    QStringList alerts;
    PresetStore store{PresetStore::Services{[this](const QString&) { return confirmAnswer; }}};
};

// Walks the menu actions through three states: nothing selected, a system preset selected, a user
// preset selected. The actions take their target from the selection, so each step depends on the
// selectRow() before it.
TEST_F(PresetViewsTest, ListMenuActsOnTheSelectedPresetAndRefusesSystemOnes) {
    const RProjectPreset user = makePreset(QStringLiteral("Talks"), QStringLiteral("en"));
    const RProject source = addReadyProject(QStringLiteral("common"));
    const RProjectPreset system = *store.systemPreset(false, source.projectId);
    PresetListView list(store, {[this](const QString& m) { alerts << m; }, {}});
    // Fatal, because the steps below rely on the system preset being in row 0.
    ASSERT_EQ(list.model()->rowCount(), 2);
    EXPECT_EQ(list.model()->preset(0).presetId, PresetStore::commonPresetId);

    // Nothing selected: nothing happens.
    list.toggleAction()->trigger();
    list.deleteAction()->trigger();
    EXPECT_EQ(stored(user.presetId).state, PresetState::active);
    EXPECT_TRUE(alerts.isEmpty());

    list.table()->selectRow(0);
    EXPECT_EQ(store.selectionPreset(), system.presetId);
    list.toggleAction()->trigger();
    list.deleteAction()->trigger();
    // One alert comes from the toggle and one from the delete; both use the same text.
    // QStringList(2, x) is a list holding x twice.
    EXPECT_EQ(alerts, QStringList(2, Texts::textPresetsOfSystemTypeCannotBeDeleted()));
    EXPECT_EQ(stored(system.presetId).state, PresetState::active);
    // Duplicating is allowed for a system preset; the copy's name is the original's plus the copy
    // word in brackets.
    list.duplicateAction()->trigger();
    EXPECT_TRUE(names(store.modelPresets()).contains(system.presetName + " (" + MText::sysCopy() + ")"));

    // The duplicate has added a row, so the user preset is looked up by id instead of by a
    // remembered row.
    list.table()->selectRow(list.model()->rowOf(user.presetId));
    list.toggleAction()->trigger();
    EXPECT_EQ(stored(user.presetId).state, PresetState::disabled);
    // A disabled preset stays in the list, dimmed, but drops out of the active presets offered to
    // projects. The row is looked up again after the toggle.
    const int row = list.model()->rowOf(user.presetId);
    EXPECT_TRUE(list.model()->index(row, PresetListModel::engine).data(PresetListModel::dimmedRole).toBool());
    EXPECT_FALSE(names(store.modelPresetsProjectActive()).contains(QStringLiteral("Talks")));
    list.toggleAction()->trigger();
    EXPECT_EQ(stored(user.presetId).state, PresetState::active);

    // Declining must leave the preset active. After consent the record stays in the database with
    // the state deleted, and the list model no longer knows it, so rowOf() answers -1.
    confirmAnswer = false;
    list.deleteAction()->trigger();
    EXPECT_EQ(stored(user.presetId).state, PresetState::active);
    confirmAnswer = true;
    list.deleteAction()->trigger();
    EXPECT_EQ(stored(user.presetId).state, PresetState::deleted);
    EXPECT_EQ(list.model()->rowOf(user.presetId), -1);
}

TEST_F(PresetViewsTest, NameCellStoresARenameAndRefusesAnEmptyName) {
    const RProjectPreset user = makePreset(QStringLiteral("Talks"), QStringLiteral("en"));
    PresetListView list(store, {});
    const QModelIndex name = list.model()->index(list.model()->rowOf(user.presetId), PresetListModel::name);
    EXPECT_TRUE(list.model()->setData(name, QStringLiteral("Lectures")));
    EXPECT_EQ(stored(user.presetId).presetName, QStringLiteral("Lectures"));
    // The refusal shows twice: setData() returns false, and the name stored by the earlier rename
    // survives.
    EXPECT_FALSE(list.model()->setData(name, QString()));
    EXPECT_EQ(stored(user.presetId).presetName, QStringLiteral("Lectures"));
}

// The editor does not work on the preset directly. Its settings are loaded into the shared editing
// project, changed there, and copied back on closing if something changed.
TEST_F(PresetViewsTest, EditButtonOpensTheEditorAndClosingSavesOnlyAChange) {
    const RProjectPreset talks = makePreset(QStringLiteral("Talks"), QStringLiteral("en"));
    const RProjectPreset live = makePreset(QStringLiteral("Radio"), QStringLiteral("de"), true);
    // denoise is never applied: an editor closed untouched must not copy the editing project's.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProjectPreset>(talks.presetId, [](RProjectPreset& p) { p.denoise = RDenoise::merge; });
    });
    QStringList selectorsFor;
    // The first hook is left empty. The second stands in for the selector: it notes the project id
    // it is given and returns a plain label, so the test can check that the editor is bound to the
    // editing project.
    PresetListView list(store, {{}, [&](const QString& projectId, QWidget* parent) {
                                    selectorsFor << projectId;
                                    return new QLabel(projectId, parent);
                                }});
    list.show();
    // The hooks lend a selector for file presets only, so the stream preset gets no edit button.
    EXPECT_EQ(list.editButton(list.model()->rowOf(live.presetId)), nullptr) << "no live selector lent";

    QToolButton* button = list.editButton(list.model()->rowOf(talks.presetId));
    ASSERT_TRUE(button);
    button->click();
    // The selection changes within the click itself, but the editor does not exist yet; it appears
    // only once the event loop runs, hence the wait below.
    EXPECT_EQ(store.selectionPreset(), talks.presetId);
    EXPECT_FALSE(list.editor());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.editor() && list.editor()->isVisible(); }, 15000));
    EXPECT_EQ(selectorsFor, QStringList{PresetStore::editingProjectId});
    list.editor()->doneButton()->click();
    // Lets work queued by the closing run before the database is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(talks.presetId).denoise, RDenoise::merge);

    // A change in the editing project reaches the preset when the editor closes.
    list.edit(talks.presetId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.editor() && list.editor()->isVisible(); }, 15000));
    // Changes only the editing project. The stored preset must still say "en" while the editor is
    // open and "ja" after it has closed.
    update(PresetStore::editingProjectId, [](RProject& p) { p.lang = QStringLiteral("ja"); });
    EXPECT_EQ(stored(talks.presetId).lang, QStringLiteral("en"));
    list.editor()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(talks.presetId).lang, QStringLiteral("ja"));
}

TEST_F(PresetViewsTest, PaneFoldsItsSecondHintFromTheThirtiethLaunch) {
    // The two values sit on either side of the limit: at 29 the hint is open and the unfold button
    // hidden, at 30 it is the other way round until the button is clicked.
    for (const qint64 launch : {qint64(29), qint64(30)}) {
        PrefPresetView pane(store, {}, launch);
        EXPECT_EQ(pane.isShowMore(), launch < 30);
        // isHidden() looks at the widget's own state, so it works although the pane is never
        // shown; isVisible() would be false in both cases.
        EXPECT_EQ(pane.moreHint()->isHidden(), launch >= 30);
        EXPECT_EQ(pane.unfoldButton()->isHidden(), launch < 30);
        if (launch >= 30) {
            pane.unfoldButton()->click();
            EXPECT_FALSE(pane.moreHint()->isHidden());
            EXPECT_TRUE(pane.unfoldButton()->isHidden());
        }
    }
}

// One project goes through the whole life of a link: save as new, overwrite, apply elsewhere,
// unlink. The steps build on each other, so their order matters.
TEST_F(PresetViewsTest, OptionRowSavesAppliesOverwritesAndUnlinks) {
    const RProject talk = addReadyProject(QStringLiteral("interview"), [](RProject& p) {
        p.lang = QStringLiteral("en");
        p.engine = TranscribeEngine::deepgram;
        p.dgTier = DeepGramTier::nova3;
    });
    QStringList prompts;
    // Holds what the name prompt returns: no value means cancelled, an empty string means the name
    // was cleared, and text is the chosen name.
    std::optional<QString> answer;
    QStringList events;
    int panesOpened = 0;
    PresetOptionView::Hooks hooks;
    // Records the suggested text and answers from `answer`. The hooks capture locals by reference,
    // so these are declared before the rows that use them.
    hooks.promptName = [&](const QString&, const QString&, const QString& text) {
        prompts << text;
        return answer;
    };
    hooks.openPresetsPane = [&] { ++panesOpened; };
    hooks.track = [&](const QString& e) { events << e; };
    PresetOptionView row(store, talk.projectId, PresetFileKind::project, hooks);

    // No preset at all: the hint, the save entry, no manage entry.
    EXPECT_EQ(entries(row.menu()), (QStringList{Texts::textSaveCurrentProjectModelSettingsToPresetForRe(), "-",
                                                Texts::textSaveToNewPreset()}));
    // Cancelled, then emptied: nothing made.
    row.saveAsNewPreset();
    answer = QString();
    row.saveAsNewPreset();
    EXPECT_TRUE(store.modelPresets().isEmpty());
    // The suggestion is built from the project's options: tier nova-3, model General, language en.
    EXPECT_EQ(prompts.first(), QStringLiteral("nova-3-General_en"));

    answer = QStringLiteral("Interviews");
    row.saveAsNewPreset();
    ASSERT_EQ(store.modelPresets().size(), 1);
    const RProjectPreset made = store.modelPresets().first();
    // Saving also links the project to the new preset, puts its name on the button and remembers
    // it as the latest project preset.
    EXPECT_EQ(PipelineTest::project(talk.projectId).preset.key(), made.presetId);
    EXPECT_EQ(row.button()->text(), QStringLiteral("Interviews"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_project_preset_id), made.presetId);
    // With a preset linked, the overwrite and unlink entries join the menu, along with the manage
    // entry that was absent while no preset existed.
    EXPECT_EQ(entries(row.menu()),
              (QStringList{Texts::textApplyPresetToProject(), "Interviews", "-", Texts::textSaveToNewPreset(),
                           Texts::textOverwritePreset(), Texts::textUnlinkPreset(), MText::sysManage()}));

    // Overwrite: the preset takes the project's options; the mark shows a moment.
    update(talk.projectId, [](RProject& p) { p.lang = QStringLiteral("fr"); });
    row.overwritePreset();
    EXPECT_EQ(stored(made.presetId).lang, QStringLiteral("fr"));
    // The mark is already on when overwritePreset() returns and goes off later by itself, so its
    // end has to be waited for with the event loop running.
    EXPECT_TRUE(row.isSavingShown());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !row.isSavingShown(); }, 15000));

    // Applied to another project from its own row.
    const RProject other = addReadyProject(QStringLiteral("lecture"));
    PresetOptionView otherRow(store, other.projectId, PresetFileKind::project, hooks);
    // Emptied first, because saving had already stored this same id; otherwise the check below
    // would pass even if applying wrote nothing.
    SettingsStore::write(SettingsKey::latest_project_preset_id, QString());
    otherRow.applyPreset(made.presetId);
    EXPECT_EQ(PipelineTest::project(other.projectId).preset.key(), made.presetId);
    // "fr" comes from the overwritten preset, not from the "en" it was first saved with.
    EXPECT_EQ(PipelineTest::project(other.projectId).lang, QStringLiteral("fr"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_project_preset_id), made.presetId);
    // Exactly one event: the saves and the overwrite before it reported nothing through this hook.
    EXPECT_EQ(events, QStringList{QStringLiteral("Apply Preset")});

    // Unlinked: the link goes, the options stay, the menu no longer offers overwrite.
    row.unlinkPreset();
    EXPECT_FALSE(PipelineTest::project(talk.projectId).preset.key().has_value());
    EXPECT_EQ(PipelineTest::project(talk.projectId).lang, QStringLiteral("fr"));
    EXPECT_FALSE(entries(row.menu()).contains(Texts::textOverwritePreset()));
    EXPECT_TRUE(row.button()->text().isEmpty());

    // Finds the entry by its text. It is still there after unlinking, because the preset itself
    // continues to exist.
    for (QAction* a : row.menu()->actions())
        if (a->text() == MText::sysManage())
            a->trigger();
    EXPECT_EQ(panesOpened, 1);
}

TEST_F(PresetViewsTest, OptionRowOffersOnlyActivePresetsOfItsKind) {
    makePreset(QStringLiteral("Files"), QStringLiteral("en"));
    const RProjectPreset radio = makePreset(QStringLiteral("Radio"), QStringLiteral("de"), true);
    const RProject project = addReadyProject(QStringLiteral("talk"));
    // Both rows belong to the same project and differ only in kind, so a difference between their
    // menus can come only from the kind.
    PresetOptionView fileRow(store, project.projectId, PresetFileKind::project, {});
    PresetOptionView liveRow(store, project.projectId, PresetFileKind::stream, {});
    EXPECT_TRUE(entries(fileRow.menu()).contains(QStringLiteral("Files")));
    EXPECT_FALSE(entries(fileRow.menu()).contains(QStringLiteral("Radio")));
    EXPECT_TRUE(entries(liveRow.menu()).contains(QStringLiteral("Radio")));

    // "kept" is a marker: applying a stream preset must write the stream key and leave the project
    // key untouched.
    SettingsStore::write(SettingsKey::latest_project_preset_id, QStringLiteral("kept"));
    liveRow.applyPreset(radio.presetId);
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_stream_preset_id), radio.presetId);
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_project_preset_id), QStringLiteral("kept"));

    // Disabling the preset has to show in the existing row; menu() is called again, but no new row
    // is made.
    store.togglePreset(radio);
    EXPECT_FALSE(entries(liveRow.menu()).contains(QStringLiteral("Radio")));
}

// Both editors share the one editing project, so the first must be saved and closed before the
// second loads its preset. In the reverse order the change to Talks would be overwritten by the
// settings of News.
TEST_F(PresetViewsTest, OpeningASecondEditorSavesAndClosesTheFirst) {
    const RProjectPreset talks = makePreset(QStringLiteral("Talks"), QStringLiteral("en"));
    const RProjectPreset news = makePreset(QStringLiteral("News"), QStringLiteral("fr"));
    PresetListView list(store,
                        {{}, [](const QString& projectId, QWidget* parent) { return new QLabel(projectId, parent); }});
    list.show();
    list.edit(talks.presetId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.editor() && list.editor()->isVisible(); }, 15000));
    // A QPointer turns null if the editor is deleted on closing, so the checks below accept either
    // a deleted or a merely hidden first editor.
    QPointer<ModelLangPickerPopViewPreset> first = list.editor();
    // An unsaved change that belongs to Talks; it must end up there and not in News.
    update(PresetStore::editingProjectId, [](RProject& p) { p.lang = QStringLiteral("ja"); });

    list.edit(news.presetId);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!first || !first->isVisible()) << "the first editor stays open";
    EXPECT_EQ(stored(talks.presetId).lang, QStringLiteral("ja"));
    // Comparing with `first` keeps a first editor that is still around from satisfying the wait.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return list.editor() && list.editor() != first && list.editor()->isVisible(); }, 15000));
    // The second edits News from its own settings.
    EXPECT_EQ(PipelineTest::project(PresetStore::editingProjectId).lang, QStringLiteral("fr"));
    list.editor()->close();
    QCoreApplication::processEvents();
    // News keeps its own "fr", so the "ja" typed for Talks did not carry over.
    EXPECT_EQ(stored(news.presetId).lang, QStringLiteral("fr"));
}

TEST_F(PresetViewsTest, WatchedFolderCellsChooseThePresetAndOpenItsEditor) {
    const RProjectPreset talks = makePreset(QStringLiteral("Talks"), QStringLiteral("en"));
    const RProjectPreset off = makePreset(QStringLiteral("Off"), QStringLiteral("en"));
    // Disabled before the folder links to it, which gives a folder whose preset the menu no longer
    // offers.
    store.togglePreset(off);
    ObjectStore::write([&](WriteTxn& t) {
        RMonitorFolder folder;
        folder.folderId = QStringLiteral("inbox");
        folder.enable = true;
        folder.preset = Link<RProjectPreset>(off.presetId);
        t.put(folder);
        t.modify<RProjectPreset>(talks.presetId, [](RProjectPreset& p) {
            p.autoExport = true;
            // No template is stored under this key here, so the export label below is expected to
            // show the key itself.
            p.autoExportTemplate = QStringLiteral("none");
            p.autoExportFolder = QStringLiteral("/srv/out");
        });
    });
    // A folder keeps a preset that is no longer offered, and shows its name.
    ColumnModelPresetView choice(store, QStringLiteral("inbox"));
    EXPECT_EQ(choice.text(), QStringLiteral("Off"));
    choice.fillMenu();
    // Only Talks is active, so it is the only entry. It is unchecked because the folder still
    // points to Off.
    ASSERT_EQ(choice.menu()->actions().size(), 1);
    QAction* offered = choice.menu()->actions().first();
    EXPECT_EQ(offered->text(), QStringLiteral("Talks"));
    EXPECT_FALSE(offered->isChecked());
    offered->trigger();
    QCoreApplication::processEvents();
    // Choosing the entry rewrites the link in the stored folder, and the cell's text follows it.
    EXPECT_EQ(ObjectStore::object<RMonitorFolder>(QStringLiteral("inbox"))->preset.key(), talks.presetId);
    EXPECT_EQ(choice.text(), QStringLiteral("Talks"));

    ColumnPresetOutput output(
        store, QStringLiteral("inbox"), talks.presetId,
        {[](const QString& projectId, QWidget* parent) { return new QLabel(projectId, parent); }, {}});
    output.show();
    EXPECT_EQ(output.exportLabel()->text(), QStringLiteral("none → /srv/out"));
    EXPECT_TRUE(output.editButton()->isHidden());
    EXPECT_TRUE(output.folderButton()->isHidden()) << "no folder opener lent";
    // Remembered for comparison: editing from a folder's cell must leave the preset list's
    // selection alone, unlike the edit button in the list.
    const std::optional<QString> selected = store.selectionPreset();
    output.edit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.editor() && output.editor()->isVisible(); }, 15000));
    EXPECT_FALSE(output.editButton()->isHidden()) << "the buttons stay while the editor is open";
    EXPECT_EQ(store.selectionPreset(), selected);
    // The same path as in the preset list: the change waits in the editing project and reaches
    // Talks when the editor closes.
    update(PresetStore::editingProjectId, [](RProject& p) { p.lang = QStringLiteral("nl"); });
    output.editor()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(talks.presetId).lang, QStringLiteral("nl"));
}

} // namespace
