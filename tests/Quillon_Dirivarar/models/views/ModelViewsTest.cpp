// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../pipeline/PipelineFixture.h"
#include "../ModelsFixture.h"

#include "models/AIParamTemplate.h"
#include "models/EngineSelection.h"
#include "models/ModelConfViewModel.h"
#include "models/views/EnginePickers.h"
#include "models/views/ModelButtonColumnView.h"
#include "models/views/ModelEngineSelectorView.h"
#include "models/views/ModelPickerView.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Transcription.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// Exercises the engine selector, the whisper.cpp model picker and the download button column
// against a real object store and settings store. The fixture seeds one model record, and the
// tests change records or settings, trigger a widget, then read the stores and the widgets back. A
// direct change to a record reaches the button column through an explicit refresh, while the
// selector is rebuilt by the test or catches up through queued events, which is why several checks
// poll with waitFor. Tests on one engine's picker lend the selector a set of factories that must
// outlive the view.
class ModelViewsTest : public PipelineTest {
protected:
    ModelViewsTest() {
        RModel m;
        m.modelKey = "ggml-base";
        m.fileName = "ggml-base.bin";
        ObjectStore::write([&](WriteTxn& t) { t.add(m); });
        ModelCatalogueServices s;
        s.modelsFolder = m_dir.filePath("models");
        s.port = &catalogue;
        viewModel = std::make_unique<ModelConfViewModel>(s);
    }
    // The key must match the record added in the constructor, since the store finds the model to
    // modify by it.
    static void setModel(const std::function<void(RModel&)>& change) {
        ObjectStore::write([&](WriteTxn& t) { t.modify<RModel>(QStringLiteral("ggml-base"), change); });
    }

    // Declared before the view model, which gets its address through the services: members are
    // destroyed in reverse order, so the view model goes first and the port outlives it.
    RecordingCataloguePort catalogue;
    std::unique_ptr<ModelConfViewModel> viewModel;
};

// Walks one column through six download states. The column is never shown on screen, so the checks
// use isHidden, which reports an explicit hide, rather than isVisible, which would be false for a
// child of an unshown parent.
TEST_F(ModelViewsTest, TheRowButtonsFollowTheDownloadState) {
    ModelButtonColumnView column("ggml-base", *viewModel);
    const struct {
        QNModelState state;
        // Each flag covers a group of controls: download stands for both download buttons, pause
        // for continue and cancel, stop for the stop button and the percentage. The error and
        // deleted states expect none of the groups.
        bool download, pause, stop, downloaded;
    } cases[] = {
        {QNModelState::notDownload, true, false, false, false}, {QNModelState::pause, false, true, false, false},
        {QNModelState::downloading, false, false, true, false}, {QNModelState::downloaded, false, false, false, true},
        {QNModelState::error, false, false, false, false},      {QNModelState::deleted, false, false, false, false},
    };
    for (const auto& c : cases) {
        setModel([&](RModel& m) { m.state = c.state; });
        // The record was changed behind the column's back, and no events are processed here, so
        // the refresh is what brings the new state in before the checks.
        column.refresh();
        SCOPED_TRACE(int(c.state));
        EXPECT_EQ(!column.downloadA()->isHidden(), c.download);
        EXPECT_EQ(!column.downloadB()->isHidden(), c.download);
        EXPECT_EQ(!column.continueButton()->isHidden(), c.pause);
        EXPECT_EQ(!column.cancelButton()->isHidden(), c.pause);
        EXPECT_EQ(!column.stopButton()->isHidden(), c.stop);
        EXPECT_EQ(!column.percentLabel()->isHidden(), c.stop);
        EXPECT_EQ(!column.downloadedControls()->isHidden(), c.downloaded);
    }
    EXPECT_EQ(column.downloadA()->toolTip(), MText::sysDownloadFromMaster());

    // Progress is stored as a fraction and shown as a percentage with one decimal: 0.425 becomes
    // 42.5%, and the two ends keep their decimal as 0.0% and 100.0%.
    const struct {
        float progress;
        const char* text;
    } percents[] = {{0.425f, "42.5%"}, {0.0f, "0.0%"}, {1.0f, "100.0%"}};
    for (const auto& p : percents) {
        setModel([&](RModel& m) {
            m.state = QNModelState::downloading;
            m.progress = p.progress;
        });
        column.refresh();
        EXPECT_EQ(column.percentLabel()->text(), p.text);
    }

    // Cancel on a paused download returns the row to its download buttons.
    setModel([](RModel& m) { m.state = QNModelState::pause; });
    column.refresh();
    column.cancelButton()->click();
    column.refresh();
    // The last percentage case left progress at 1.0 and pausing did not touch it, so reading 0.0
    // here proves that cancel resets the progress as well as the state.
    EXPECT_EQ(ObjectStore::object<RModel>("ggml-base")->state, QNModelState::notDownload);
    EXPECT_EQ(ObjectStore::object<RModel>("ggml-base")->progress, 0.0f);
    EXPECT_FALSE(column.downloadA()->isHidden());
}

// Follows the language value through engine changes. Parakeet turns "autoDetect" into "auto" and
// asks for no detection; local Whisper with "autoDetect" calls the detectLanguage hook later, and
// the choice is remembered in latest_engine.
TEST_F(ModelViewsTest, TheSelectorOffersItsEnginesAndWritesTheChoice) {
    RProject p = addReadyProject("talk.wav", [](RProject& r) {
        r.engine = TranscribeEngine::deepgram;
        r.lang = "autoDetect";
    });
    QStringList detected;
    ModelEngineSelectorView::Options options;
    options.detectLanguage = [&](const RProject& r) { detected.append(r.projectId); };
    // Written before the selector is built, so that its first list of engines is already made
    // without the plugin.
    SettingsStore::write(SettingsKey::plugin_deepgram, false);
    ModelEngineSelectorView view(p.projectId, *global, options);

    // Without the plugin Deepgram is not offered, yet a Deepgram project keeps its label.
    EXPECT_FALSE(view.engineChoices().contains(TranscribeEngine::deepgram));
    EXPECT_EQ(view.engineMenu()->text(), "Deepgram");

    view.chooseEngine(TranscribeEngine::parakeet);
    EXPECT_EQ(project(p.projectId).lang, "auto");
    EXPECT_TRUE(detected.isEmpty());

    // The move to Parakeet rewrote the language to "auto", so the value that leads to detection
    // has to be put back before the next choice.
    update(p.projectId, [](RProject& r) { r.lang = "autoDetect"; });
    view.chooseEngine(TranscribeEngine::localWhisper);
    EXPECT_TRUE(detected.isEmpty()) << "detection waits until the change has been handled";
    // Polling lets queued work run; the hook is called from there and not inside chooseEngine. The
    // list must then hold this project's id exactly once.
    ASSERT_TRUE(waitFor([&] { return !detected.isEmpty(); }));
    EXPECT_EQ(detected, QStringList({p.projectId}));
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_engine), TranscribeEngine::localWhisper);

    // Extra parameters in force show their section unfolded from the first sight.
    SettingsStore::write(SettingsKey::engine_whispercpp_extra_show, false);
    // The section is stored as folded while the parameters are switched on. Building the second
    // selector is what flips the stored fold setting to true, so construction has a lasting effect
    // on settings.
    SettingsStore::write(SettingsKey::use_extra_whispercpp, true);
    ModelEngineSelectorView second(p.projectId, *global, options);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::engine_whispercpp_extra_show));
    ASSERT_NE(second.threadsPicker(), nullptr);
    EXPECT_EQ(second.extraSummaryText(), "");

    SettingsStore::write(SettingsKey::use_extra_whispercpp, false);
    // The first selector was built under other settings and for another engine; rebuilding makes
    // it read both again. With the extra parameters off it has a preset picker at the default and
    // no threads picker.
    view.rebuild();
    ASSERT_NE(view.presetPicker(), nullptr);
    EXPECT_EQ(view.presetPicker()->currentText(), MText::sysDefault());
    EXPECT_EQ(view.threadsPicker(), nullptr);
    const int accuracy = view.presetPicker()->findData(int(AIParamTemplate::accuracy));
    // QComboBox emits activated for a user's choice and not for setCurrentIndex, so the test emits
    // it with the index found for the template. The handler has to switch the extra parameters on
    // and write values that matching recognises as the same template.
    emit view.presetPicker()->activated(accuracy);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::use_extra_whispercpp));
    EXPECT_EQ(AIParamTemplates::matching(project(p.projectId)), AIParamTemplate::accuracy);
}

} // namespace

// The pickers of engines whose catalogues lie above the selector come from the
// set the launch lends it; an engine without one shows no picker.
TEST_F(ModelViewsTest, TheSelectorShowsThePickerLentForTheEngine) {
    // Checks which factory the selector calls for the project's engine, with which project id, and
    // that engines without a factory leave enginePicker null.
    RProject p = addReadyProject("talk.wav", [](RProject& r) { r.engine = TranscribeEngine::whisperkit; });
    EnginePickers pickers;
    QStringList made;
    const auto factory = [&made](const QString& name) {
        // The inner function is stored in the set and runs after the outer call has returned, so
        // it copies the name; the list is captured by reference because it belongs to the test and
        // outlives the views.
        return [&made, name](const QString& projectId, QWidget* parent) {
            made << name + " " + projectId;
            // The parent passed in owns the label, so the widget tree frees it. The object name
            // lets the test tell which factory built the picker.
            auto* picker = new QLabel(name, parent);
            picker->setObjectName(name);
            return picker;
        };
    };
    pickers.setFactory(TranscribeEngine::whisperkit, factory("variantPicker"));
    pickers.setFactory(TranscribeEngine::apple, factory("localePicker"));
    pickers.setFactory(TranscribeEngine::deepgram, factory("deepgramPicker"));
    ModelEngineSelectorView::Options options;
    // The options hold a plain pointer to the set. The set is declared before the view and so is
    // destroyed after it.
    options.pickers = &pickers;
    ModelEngineSelectorView view(p.projectId, *global, options);
    ASSERT_NE(view.enginePicker(), nullptr);
    EXPECT_EQ(view.enginePicker()->objectName(), "variantPicker");
    // Comparing the whole list shows that the one matching factory ran once and that those for the
    // other two engines were not called ahead of need.
    EXPECT_EQ(made, QStringList{"variantPicker " + p.projectId});

    // The order alternates engines without and with a factory, so a picker left over from the
    // previous engine would fail the next case. An empty name means that no picker is expected.
    const QList<QPair<TranscribeEngine, QString>> cases{{TranscribeEngine::parakeet, ""},
                                                        {TranscribeEngine::apple, "localePicker"},
                                                        {TranscribeEngine::deepgram, "deepgramPicker"},
                                                        {TranscribeEngine::localWhisper, ""}};
    for (const auto& [engine, picker] : cases) {
        update(p.projectId, [engine](RProject& r) { r.engine = engine; });
        view.rebuild();
        EXPECT_EQ(view.enginePicker() ? view.enginePicker()->objectName() : QString(), picker) << int(engine);
    }

    // An empty function takes the engine out of the set: has reports false afterwards.
    pickers.setFactory(TranscribeEngine::apple, {});
    EXPECT_FALSE(pickers.has(TranscribeEngine::apple));
    ModelEngineSelectorView::Options none;
    update(p.projectId, [](RProject& r) { r.engine = TranscribeEngine::whisperkit; });
    ModelEngineSelectorView alone(p.projectId, *global, none);
    EXPECT_EQ(alone.enginePicker(), nullptr) << "no pickers lent";
}

// Takes the system recognizer from being offered, through a choice in the menu, to a started run.
// The two starts differ only in modelApple: empty raises an alert, "en_US" reaches the recognizer.
TEST_F(ModelViewsTest, TheSystemRecognizerIsOfferedWithItsLocalePickerAndRunsWhenStarted) {
    const RProject p = addReadyProject("talk", [](RProject& r) { r.engine = TranscribeEngine::localWhisper; });
    ModelEngineSelectorView bare(p.projectId, *global, {});
    EXPECT_FALSE(bare.engineChoices().contains(TranscribeEngine::apple)) << "no locale picker, no recognizer";

    EnginePickers pickers;
    pickers.setFactory(TranscribeEngine::apple,
                       [](const QString&, QWidget* parent) { return new QLabel(QStringLiteral("locales"), parent); });
    ModelEngineSelectorView::Options options;
    options.pickers = &pickers;
    ModelEngineSelectorView view(p.projectId, *global, options);
    EXPECT_EQ(view.engineChoices().last(), TranscribeEngine::apple);

    // Chosen from the engine menu as a person does.
    QAction* apple = nullptr;
    // The menu action is found by its label and triggered, so the path from the action to the
    // stored engine is tested, which a direct chooseEngine call would leave out.
    for (QAction* a : view.engineMenu()->menu()->actions())
        if (a->text() == EngineSelection::menuLabel(TranscribeEngine::apple))
            apple = a;
    ASSERT_NE(apple, nullptr);
    apple->trigger();
    EXPECT_EQ(project(p.projectId).engine, TranscribeEngine::apple);
    // The engine is stored at once, but the selector redraws later through queued events, so the
    // picker has to be waited for before its layout is examined.
    ASSERT_TRUE(waitFor([&] { return view.enginePicker() != nullptr; }));
    EXPECT_EQ(view.languageSelector(), nullptr) << "the locale picker holds the language";
    // The locale picker is a row of its own, with no "Model" title beside it
    // (it has no model to choose), and the engine's name shows whole.
    auto* form = view.enginePicker()->parentWidget()->findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    // labelForField returns null for a field that was added without a label, which is how a row
    // spanning the form looks from here.
    EXPECT_EQ(form->labelForField(view.enginePicker()), nullptr);
    // The button may break a long name over two lines, so line breaks are turned into spaces
    // before it is compared with the menu label.
    EXPECT_EQ(view.engineMenu()->text().replace(u'\n', u' '), EngineSelection::menuLabel(TranscribeEngine::apple));

    // Started without a locale it asks for one; with one the system recognizer runs.
    global->startProject(project(p.projectId), true);
    EXPECT_EQ(port.alerts, QStringList{"|" + Texts::textPleaseSelectProcessMode()});
    QStringList ran;
    // Put in place before the second start, this records the engine and locale of the task instead
    // of running speech recognition. The expected "apple en_US" shows that the project's
    // modelApple was carried into the task's modelKeyApple.
    neighbours.appleSpeech = [&](ProjectViewModel&, const RTask& task, const QString&) {
        ran << (task.engine == TranscribeEngine::apple ? "apple " : "other ") + task.modelKeyApple;
    };
    update(p.projectId, [](RProject& r) { r.modelApple = "en_US"; });
    global->startProject(project(p.projectId), true);
    ASSERT_TRUE(waitFor([&] { return !ran.isEmpty(); }));
    EXPECT_EQ(ran, QStringList{"apple en_US"});
}

namespace {

// The whisper.cpp model picker: a red border until a model is chosen; a
// chosen model gives the project its size class and the latest run and the
// setting for new projects its key; the empty entry clears only the model.
TEST_F(ModelViewsTest, TheModelPickerWarnsUntilAModelIsChosenAndRecordsTheChoice) {
    setModel([](RModel& m) {
        m.state = QNModelState::downloaded;
        m.mSize = ModelSize::medium;
    });
    // The state and size were written straight to the store, so the shared model list is refreshed
    // before a picker is built from it.
    global->refreshModels();
    const RProject p = addReadyProject("talk.wav", [](RProject& r) { r.engine = TranscribeEngine::localWhisper; });
    // The run and the project point at each other. The link from the project, latestTask, matters
    // later, when choosing a model must also write its key to this run.
    RTask t;
    t.taskId = "talk-task";
    t.project = Link<RProject>(p.projectId);
    ObjectStore::write([&](WriteTxn& w) {
        w.put(t);
        w.modify<RProject>(p.projectId, [](RProject& r) {
            r.latestTask = Link<RTask>(QString("talk-task"));
            r.model = Link<RModel>(); // a new project starts from a downloaded model; this one has none
        });
    });
    // A key that differs from the model about to be chosen, so that the later "ggml-base" can only
    // come from the choice.
    SettingsStore::write(SettingsKey::latest_use_model, std::optional<QString>("ggml-tiny"));
    ModelEngineSelectorView view(p.projectId, *global, {});
    ModelPickerView* picker = view.modelPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->showsWarning());
    EXPECT_EQ(picker->text(), Texts::textUnset());

    // The menu: the empty entry, the downloaded model, and the management entry (not lent: disabled).
    QMenu* menu = picker->rebuildMenu();
    QAction* base = nullptr;
    QAction* none = nullptr;
    QAction* manage = nullptr;
    for (QAction* a : menu->actions()) {
        // The model's action carries its key as data. The empty entry has neither key nor text and
        // is recognised by being checkable, which tells it from separators.
        if (a->data().toString() == "ggml-base")
            base = a;
        else if (a->isCheckable() && a->text().isEmpty())
            none = a;
        else if (a->text() == Texts::textModelsManagement())
            manage = a;
    }
    ASSERT_TRUE(base && none);
    EXPECT_EQ(manage, nullptr) << "no model preferences lent";
    base->trigger();
    EXPECT_FALSE(picker->showsWarning());
    const RProject chosen = project(p.projectId);
    EXPECT_EQ(chosen.model.key<RModel>(), "ggml-base");
    // The size class is stored on the project as a number: a medium model gives 3.
    EXPECT_EQ(chosen.mSize, 3);
    EXPECT_EQ(task("talk-task").modelKey, "ggml-base");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model), "ggml-base");

    // The menu is built afresh and the empty entry looked up again, so no action pointer from the
    // first menu is relied on.
    picker->rebuildMenu();
    for (QAction* a : picker->menu()->actions())
        if (a->isCheckable() && a->text().isEmpty())
            a->trigger();
    EXPECT_TRUE(picker->showsWarning());
    // An empty link has no key, so it reads as nullopt and not as an empty string.
    EXPECT_EQ(project(p.projectId).model.key<RModel>(), std::nullopt);
    EXPECT_EQ(project(p.projectId).mSize, 3) << "none keeps the size, the run's key and the setting";
    EXPECT_EQ(task("talk-task").modelKey, "ggml-base");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model), "ggml-base");

    // A model set elsewhere (a preset) is recorded the same way once seen.
    update(p.projectId, [](RProject& r) { r.mSize = 0; });
    SettingsStore::write(SettingsKey::latest_use_model, std::optional<QString>("ggml-tiny"));
    update(p.projectId, [](RProject& r) { r.model = Link<RModel>(QString("ggml-base")); });
    ASSERT_TRUE(waitFor([&] { return project(p.projectId).mSize == 3; }));
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model), "ggml-base");
    // The picker is fetched anew on each poll and tested for null, since a redraw of the selector
    // may replace the widget that an earlier pointer named.
    ASSERT_TRUE(waitFor([&] { return view.modelPicker() && !view.modelPicker()->showsWarning(); }));
}

// Builds the picker without a selector, once for a file project and once for a live stream. The
// callback passed as the third argument is what makes the management entry appear, and triggering
// the entry must call it in both cases.
TEST_F(ModelViewsTest, TheModelPickerOffersTheLiveHintOnlyForLiveProjects) {
    for (const ProjectFileKind kind : {ProjectFileKind::file, ProjectFileKind::stream}) {
        const RProject p =
            addReadyProject(kind == ProjectFileKind::file ? "f.wav" : "s.wav", [&](RProject& r) { r.fileKind = kind; });
        bool opened = false;
        ModelPickerView picker(p.projectId, *global, [&] { opened = true; });
        bool hint = false;
        for (QAction* a : picker.rebuildMenu()->actions()) {
            // The flag is kept once set, so actions after the hint in the menu do not clear it.
            hint = hint || a->text() == Texts::textChoosingAStreamingModel();
            if (a->text() == Texts::textModelsManagement())
                a->trigger();
        }
        EXPECT_EQ(hint, kind == ProjectFileKind::stream);
        EXPECT_TRUE(opened);
    }
}

// The system recognizer is offered once a locale model is installed.
TEST_F(ModelViewsTest, TheSystemRecognizerWaitsForAnInstalledLocale) {
    const RProject p = addReadyProject("talk", [](RProject& r) { r.engine = TranscribeEngine::localWhisper; });
    EnginePickers pickers;
    pickers.setFactory(TranscribeEngine::apple,
                       [](const QString&, QWidget* parent) { return new QLabel(QStringLiteral("locales"), parent); });
    bool installed = false;
    ModelEngineSelectorView::Options options;
    options.pickers = &pickers;
    // The hook reads the local flag by reference. The flag is flipped below without a rebuild, so
    // engineChoices has to ask the hook at each call and must not keep an earlier answer.
    options.systemRecognizerInstalled = [&] { return installed; };
    ModelEngineSelectorView view(p.projectId, *global, options);
    EXPECT_FALSE(view.engineChoices().contains(TranscribeEngine::apple));
    installed = true;
    EXPECT_TRUE(view.engineChoices().contains(TranscribeEngine::apple));
    installed = false;
    // With the locale gone again, the project's own engine is now the sole reason for the entry;
    // dropping it would leave the menu without the engine in use.
    update(p.projectId, [](RProject& r) { r.engine = TranscribeEngine::apple; });
    EXPECT_TRUE(view.engineChoices().contains(TranscribeEngine::apple)) << "a project on it keeps it in the menu";
}

} // namespace
