// SPDX-License-Identifier: GPL-3.0-or-later
// The live options as a person reaches them in the launched application: a
// live project's options column shows them and writes its choices; the
// presets pane edits a live preset in them, over the preset editing project
// with a session of its own, and every way of closing the editor saves.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppPipeline.h"
#include "app/AppPrefs.h"
#include "app/AppRecording.h"
#include "platform/objectstore/ObjectStore.h"
#include "prefs/PrefPanes.h"
#include "prefs/views/PrefWinNew.h"
#include "presets/PresetStore.h"
#include "presets/views/PrefPresetView.h"
#include "presets/views/PresetListModel.h"
#include "presets/views/PresetListView.h"
#include "presets/views/PresetOptionView.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "recording/views/StreamControlHost.h"
#include "recording/views/StreamControlOptionsView.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Reads the store afresh on each call, so a caller can poll it for a new record. The tests take
// last() as the project just created, which relies on the store listing new records at the end.
QList<RProject> optionsLiveProjects() {
    QList<RProject> out;
    for (const RProject& p : ObjectStore::objects<RProject>())
        if (p.fileKind == ProjectFileKind::stream && p.state != ProjectState::deleted)
            out.append(p);
    return out;
}

// A missing record comes back as a default RProject, so a check on it compares default fields
// instead of reading an empty optional.
RProject stored(const QString& id) {
    return ObjectStore::object<RProject>(id).value_or(RProject());
}

// Finds the menu's button and then the action by object name, so the lookup does not depend on
// translated labels. Null means the button or the entry is not there.
QAction* featureEntry(QWidget* options, const QString& name) {
    auto* menu = options->findChild<QToolButton*>(QStringLiteral("streamFeaturesMenu"));
    return menu ? menu->menu()->findChild<QAction*>(name) : nullptr;
}

} // namespace

TEST_F(AppSessionTest, ALiveProjectsOptionsColumnShowsItsLiveOptions) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    session().shell().setProjectOptionsSidebarShow(true);
    // The store may already hold live projects, so the wait is for one more than now: with 2
    // before, it ends at 3.
    const qsizetype before = optionsLiveProjects().size();
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return optionsLiveProjects().size() == before + 1; }, 30000));
    // Lets the event loop run a little longer, so that work queued by the creation is handled
    // before the selection is set.
    QTest::qWait(100);
    const RProject project = optionsLiveProjects().last();
    session().shell().setSelection({project.projectId});
    ProjectOptionsColumn* column = session().projectArea()->optionsColumn();
    StreamControlOptionsView* options = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Cleared on each poll, so a view found earlier cannot outlive its match. The column
            // can hold several options views; only one that is not hidden within the column and
            // belongs to this project counts.
            options = nullptr;
            for (auto* shown : column->findChildren<StreamControlOptionsView*>())
                if (shown->isVisibleTo(column) && shown->recordViewModel().project.projectId == project.projectId)
                    options = shown;
            return options != nullptr;
        },
        30000));
    // The live preset row, and the session is the registry's.
    EXPECT_TRUE(options->findChild<PresetOptionView*>());
    // Compares addresses, not contents: the column must work on the very session the registry
    // holds, not on an equal copy.
    EXPECT_EQ(&options->recordViewModel(), session().recording().registry().find(project.projectId).get());

    // Switching transcription in the features menu writes the project and shows its section.
    const bool was = stored(project.projectId).recordTranscribe;
    QAction* transcription = featureEntry(options, QStringLiteral("featureTranscription"));
    ASSERT_TRUE(transcription);
    transcription->trigger();
    // Checked without waiting, so the trigger itself has to write the record before it returns.
    EXPECT_EQ(stored(project.projectId).recordTranscribe, !was);
    options->refreshNow();
    auto* section = options->findChild<QWidget*>(QStringLiteral("streamTranscriptionSection"));
    // A section that was never made counts as hidden. If transcription was off, the section must
    // exist and show; if it was on, it must be missing or hidden.
    EXPECT_EQ(section && section->isVisibleTo(options), !was);
}

TEST_F(AppSessionTest, ALivePresetIsEditedInTheLiveOptionsAndEveryCloseSaves) {
    const qsizetype before = optionsLiveProjects().size();
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return optionsLiveProjects().size() == before + 1; }, 30000));
    PresetStore& store = session().pipeline().presets();
    const RProjectPreset preset =
        *store.createPreset(optionsLiveProjects().last().projectId, QStringLiteral("Live desk"), true);

    session().desktop().prefs().open(PrefPaneId::presets);
    PrefPresetView* pane = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Both casts give null for a null pointer or another type, so the poll goes on while
            // the page is not made yet or a different pane is showing.
            auto* prefs =
                qobject_cast<PrefWinNew*>(session().mainWindow().tabHost()->page(QStringLiteral("preferences")));
            pane = prefs ? qobject_cast<PrefPresetView*>(prefs->pane()) : nullptr;
            return pane != nullptr;
        },
        15000));
    PresetListView* list = pane->list();
    // Reads the stored preset each time, because the copy above keeps the values it had at
    // creation.
    const auto presetNow = [&] { return *ObjectStore::object<RProjectPreset>(preset.presetId); };

    enum class Close { done, returnKey, outside };
    // Each round flips the same preset and saves it, so the next starts from the opposite value:
    // from off, the three closes leave it on, off, on.
    for (const Close way : {Close::done, Close::returnKey, Close::outside}) {
        // The row and its button are looked up again each round instead of being kept across a
        // save.
        const int row = list->model()->rowOf(preset.presetId);
        ASSERT_GE(row, 0);
        QToolButton* edit = list->editButton(row);
        ASSERT_TRUE(edit && edit->isEnabled());
        edit->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->editor() && list->editor()->isVisible(); }, 15000));
        auto* options = list->editor()->findChild<StreamControlOptionsView*>();
        ASSERT_TRUE(options) << "the live preset's editor holds the live options";
        EXPECT_FALSE(options->findChild<PresetOptionView*>()) << "no preset row inside";
        EXPECT_EQ(options->recordViewModel().project.projectId, PresetStore::editingProjectId);
        // Unlike the options column's session, this one must be unknown to the registry.
        EXPECT_FALSE(session().recording().registry().find(PresetStore::editingProjectId));

        // Read after the editor has opened, since opening it is what fills the editing project
        // from the preset. The check after the trigger relies on both holding the same value here.
        const bool was = stored(PresetStore::editingProjectId).recordTranscribe;
        featureEntry(options, QStringLiteral("featureTranscription"))->trigger();
        EXPECT_EQ(presetNow().recordTranscribe, was) << "saved only on closing";
        switch (way) {
        case Close::done:
            list->editor()->doneButton()->click();
            break;
        case Close::returnKey:
            QTest::keyClick(list->editor(), Qt::Key_Return);
            break;
        case Close::outside:
            // Hiding the editor stands in for a click outside it, so the save has to follow from
            // the hiding alone, with no button or key involved.
            list->editor()->hide();
            break;
        }
        QCoreApplication::processEvents();
        // Only one pass of the event loop lies between closing and this check, so the save may not
        // take longer. A failure prints 0 for done, 1 for Return and 2 for outside.
        EXPECT_EQ(presetNow().recordTranscribe, !was) << int(way);
        // The old editor must be gone before the next round, or the wait for a visible editor
        // could be met by the one just closed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->editor(); }, 15000));
    }
}

// A live preset that transcribes with Parakeet, applied to a live project
// whose language is English while no panel shows it: the language becomes
// "auto", since Parakeet detects it.
TEST_F(AppSessionTest, AParakeetPresetAppliedToALiveProjectDetectsTheLanguage) {
    const qsizetype before = optionsLiveProjects().size();
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return optionsLiveProjects().size() == before + 1; }, 30000));
    const QString source = optionsLiveProjects().last().projectId;
    // Set before the preset is created, since the preset takes its engine from this project.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(source, [](RProject& p) {
            p.engine = TranscribeEngine::parakeet;
            p.lang = QStringLiteral("auto");
        });
    });
    PresetStore& store = session().pipeline().presets();
    const RProjectPreset preset = *store.createPreset(source, QStringLiteral("Parakeet desk"), true);
    session().shell().createNamedLiveProject();
    // Two more than at the start: the source project and now the target.
    ASSERT_TRUE(QTest::qWaitFor([&] { return optionsLiveProjects().size() == before + 2; }, 30000));
    const QString target = optionsLiveProjects().last().projectId;
    // The target starts on another engine and a fixed language, so both checks at the end can pass
    // only through a real change.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(target, [](RProject& p) {
            p.engine = TranscribeEngine::localWhisper;
            p.lang = QStringLiteral("en");
        });
    });
    // The preset as stored keeps a language of its own.
    ObjectStore::write([&](WriteTxn& t) {
        // With "en" in the preset as well as in the target, "auto" cannot simply be copied from
        // either; it has to come from the choice of Parakeet.
        t.modify<RProjectPreset>(preset.presetId, [](RProjectPreset& p) { p.lang = QStringLiteral("en"); });
    });
    // The preset is read again because the local copy predates the language change just written.
    store.applyPreset(*ObjectStore::object<RProjectPreset>(preset.presetId), target);
    EXPECT_EQ(stored(target).engine, TranscribeEngine::parakeet);
    // The engine must be in place as soon as applyPreset returns, while the language is given time
    // to follow.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(target).lang == QStringLiteral("auto"); }, 15000));
}
