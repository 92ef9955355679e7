// SPDX-License-Identifier: GPL-3.0-or-later
// Every way to the speech models, as the launch wires them, opens the
// preferences as a tab of the main window on the models pane and, a moment
// later, on the tab of the engine it came from.
#include "Quillon_Dirivarar/app/AccessibleAudit.h"
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppModels.h"
#include "app/AppPipeline.h"
#include "app/AppPrefs.h"
#include "data/EnumDisplayTexts.h"
#include "models/views/ModelEngineAudioView.h"
#include "models/views/ModelEngineSelectorView.h"
#include "models/views/ModelLangSelectorNewView.h"
#include "models/views/ModelPickerView.h"
#include "models/views/PrefXModelsView.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "prefs/PrefPanes.h"
#include "prefs/views/PrefWinNew.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

class ModelPreferencesTest : public AppSessionTest {
protected:
    static MainWin& window() { return session().mainWindow(); }
    static ModelConfViewModel& catalogue() { return session().models().modelList; }

    static void closePreferences() {
        window().tabHost()->closePage(QStringLiteral("preferences"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The models pane once the preferences are the current tab, and the
    // engine tab it was asked for once it is chosen; none when either fails.
    static PrefXModelsView* shownPane() {
        auto* prefs = qobject_cast<PrefWinNew*>(window().tabHost()->page(QStringLiteral("preferences")));
        return prefs ? qobject_cast<PrefXModelsView*>(prefs->pane()) : nullptr;
    }
    static PrefXModelsView* paneOn(const QString& tab) {
        // The window is made on its first opening, the pane is chosen a moment
        // after it shows and the tab a moment after that.
        (void)QTest::qWaitFor(
            [&] {
                PrefXModelsView* pane = shownPane();
                QAbstractButton* button = pane ? pane->tabButton(tab) : nullptr;
                return catalogue().selectedTab == tab && button && button->isChecked();
            },
            3000);
        EXPECT_EQ(window().tabHost()->currentKey(), QStringLiteral("preferences"));
        PrefXModelsView* pane = shownPane();
        EXPECT_TRUE(pane) << "not on the models pane";
        EXPECT_EQ(catalogue().selectedTab, tab);
        if (pane) {
            QAbstractButton* shown = pane->tabButton(tab);
            EXPECT_TRUE(shown && shown->isChecked());
        }
        return pane;
    }
    // The engine selector of the options column over a project of the engine.
    static ModelEngineSelectorView* selectorFor(TranscribeEngine engine) {
        const QString id = addTranscribedProject(QStringLiteral("models-") + label(engine));
        ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(id, [&](RProject& p) { p.engine = engine; }); });
        window().tabHost()->setCurrentIndex(0);
        session().shell().setProjectOptionsSidebarShow(true);
        // Chosen afresh: a project that was already chosen before its engine
        // changed keeps the selector it was shown with.
        session().shell().setSelection({});
        QCoreApplication::processEvents();
        session().shell().setSelection({id});
        // The options column shows the project's selector once the selection
        // has reached it; its engine picker follows the project's engine.
        ModelEngineSelectorView* shown = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                shown = shownSelector(engine);
                return shown != nullptr;
            },
            3000);
        return shown;
    }
    // The selector the options column shows now: a change of the project's
    // record can replace the one shown before.
    static ModelEngineSelectorView* shownSelector(TranscribeEngine engine) {
        ModelEngineSelectorView* shown = nullptr;
        for (auto* selector : window().findChildren<ModelEngineSelectorView*>())
            if (selector->isVisible() && (engine == TranscribeEngine::localWhisper
                                              ? selector->languageSelector() != nullptr
                                              : qobject_cast<QToolButton*>(selector->enginePicker()) != nullptr))
                shown = selector;
        return shown;
    }
    static QAction* entry(QMenu* menu, const QString& text) {
        for (QAction* action : menu ? menu->actions() : QList<QAction*>())
            if (action->text().endsWith(text))
                return action;
        return nullptr;
    }
};

TEST_F(ModelPreferencesTest, TheNeedsAModelAlertLeadsToTheWhisperCppTab) {
    catalogue().setSelectedTab(ModelTab::apple);
    closePreferences();
    session().pipeline().port().openModelPreferences();
    paneOn(ModelTab::whisperCPP);
}

TEST_F(ModelPreferencesTest, EachPickersManagementEntryOpensItsEnginesTab) {
    const struct {
        TranscribeEngine engine;
        QString tab;
    } cases[] = {{TranscribeEngine::whisperkit, ModelTab::whisperKit},
                 {TranscribeEngine::parakeet, ModelTab::fluidAudio}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab.toStdString());
        catalogue().setSelectedTab(ModelTab::whisperCPP);
        ModelEngineSelectorView* selector = selectorFor(c.engine);
        ASSERT_TRUE(selector);
        auto* picker = qobject_cast<QToolButton*>(selector->enginePicker());
        ASSERT_TRUE(picker);
        QAction* manage = entry(picker->menu(), Texts::textModelsManagement());
        ASSERT_TRUE(manage);
        closePreferences();
        manage->trigger();
        paneOn(c.tab);
    }
}

TEST_F(ModelPreferencesTest, TheLanguageMenuLeadsToTheLanguagesAndTheRecognizerTab) {
    ModelEngineSelectorView* selector = selectorFor(TranscribeEngine::localWhisper);
    ASSERT_TRUE(selector);
    ASSERT_TRUE(selector->languageSelector());
    QAction* languages = entry(selector->languageSelector()->rebuildMenu(), Texts::textLanguageSettings());
    ASSERT_TRUE(languages && languages->isEnabled());
    closePreferences();
    languages->trigger();
    QCoreApplication::processEvents();
    auto* prefs = qobject_cast<PrefWinNew*>(window().tabHost()->page(QStringLiteral("preferences")));
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->selectedTab(), QStringLiteral("prefLangs"));

    // A recognizer project's language menu (the selectors take their hooks
    // from the same options) leads to the recognizer's tab.
    catalogue().setSelectedTab(ModelTab::whisperCPP);
    const QString id = addTranscribedProject(QStringLiteral("models-recognizer"));
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RProject>(id, [](RProject& p) { p.engine = TranscribeEngine::apple; }); });
    const ModelEngineSelectorView::Options options =
        session().models().selectorOptions(session().desktop().windows(), session().desktop().prefs().panes());
    ModelLangSelectorNewView::Hooks hooks;
    hooks.openPreferences = options.openPreferences;
    hooks.openRecognizerModels = options.openRecognizerModels;
    ModelLangSelectorNewView recognizer(id, {}, hooks);
    QAction* models = entry(recognizer.rebuildMenu(), Texts::textSystemRecognizerModels());
    ASSERT_TRUE(models);
    ASSERT_TRUE(models->isEnabled());
    closePreferences();
    models->trigger();
    paneOn(ModelTab::apple);
}

TEST_F(ModelPreferencesTest, TheSidebarShowsTheModelsPaneOnTheTabShownLast) {
    catalogue().setSelectedTab(ModelTab::fluidAudio);
    closePreferences();
    session().desktop().windows().showModelPreferences();
    PrefXModelsView* pane = paneOn(ModelTab::fluidAudio);
    ASSERT_TRUE(pane);
    ASSERT_TRUE(pane->configuration()->page());
}

} // namespace

TEST_F(ModelPreferencesTest, TheAudioOptionsExportTheProjectsExtractedAudioThroughTheShell) {
    ModelEngineSelectorView* selector = selectorFor(TranscribeEngine::localWhisper);
    ASSERT_TRUE(selector);
    const QString projectId = QStringLiteral("models-") + label(TranscribeEngine::localWhisper);
    // The project's extracted audio, where extraction leaves it.
    const auto project = ObjectStore::object<RProject>(projectId);
    ASSERT_TRUE(project);
    project->makeProjectFolder();
    ASSERT_TRUE(QFile::copy(makeTone(QStringLiteral("extracted.wav")), *project->audioWavPath()));
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(projectId, [](RProject& p) { p.audioLen = 2000; }); });
    ModelEngineAudioView* audio = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            ModelEngineSelectorView* current = shownSelector(TranscribeEngine::localWhisper);
            audio = current ? current->findChild<ModelEngineAudioView*>() : nullptr;
            return audio && audio->playButton();
        },
        // Generous: on a loaded two-core machine the selector is rebuilt late.
        15000));
    QAction* flac = nullptr;
    for (QAction* action : audio->playButton()->actions()) {
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
        if (action->text() == QLatin1String("flac"))
            flac = action;
    }
    ASSERT_TRUE(flac);
    flac->trigger();
    // The shell converts this project's audio, whatever else is selected later.
    EXPECT_TRUE(session().shell().isMediaJobRunning(projectId));
    session().shell().cancelMediaJobs(projectId);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !session().shell().isMediaJobRunning(projectId); }, 30000));
}

// The whisper.cpp model picker of the options column: a red border while the
// project has no model, and its management entry leads to the whisper.cpp tab.
TEST_F(ModelPreferencesTest, TheModelPickerWarnsWithoutAModelAndLeadsToTheWhisperCppTab) {
    ModelEngineSelectorView* selector = selectorFor(TranscribeEngine::localWhisper);
    ASSERT_TRUE(selector);
    ModelPickerView* picker = selector->modelPicker();
    ASSERT_TRUE(picker);
    const QString id = session().shell().global().selectedProjects().value(0).projectId;
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(id, [](RProject& p) { p.model = Link<RModel>(); }); });
    ASSERT_TRUE(QTest::qWaitFor([&] {
        ModelPickerView* now = selector->modelPicker();
        return now && now->showsWarning() && now->text() == Texts::textUnset();
    }));
    if (const QByteArray out = qgetenv("QUILLON_MODELPICKER_SHOT"); !out.isEmpty())
        selector->grab().save(QString::fromLocal8Bit(out));
    catalogue().setSelectedTab(ModelTab::apple);
    QAction* manage = entry(selector->modelPicker()->rebuildMenu(), Texts::textModelsManagement());
    ASSERT_TRUE(manage && manage->isEnabled());
    closePreferences();
    manage->trigger();
    paneOn(ModelTab::whisperCPP);
}

// The project's dictionary switch is offered by the language menu of every
// engine that has one, writes the project, and leads to the dictionary page.
TEST_F(ModelPreferencesTest, TheLanguageMenusTurnOnTheProjectsDictionary) {
    const auto turnOnAndOpenSettings = [&](QWidget* owner) {
        const QList<ModelLangSelectorNewView*> found = owner->findChildren<ModelLangSelectorNewView*>();
        ASSERT_FALSE(found.isEmpty());
        ModelLangSelectorNewView* languages = found.last();
        const QString id = languages->projectId();
        QAction* dictionary = entry(languages->rebuildMenu(), Texts::textEnableDictionary());
        ASSERT_TRUE(dictionary);
        ASSERT_TRUE(dictionary->isEnabled());
        dictionary->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ObjectStore::object<RProject>(id)->autoDict; }, 15000));
        QAction* settings = entry(languages->rebuildMenu(), Texts::textDictionarySettings());
        ASSERT_TRUE(settings && settings->isEnabled());
        closePreferences();
        settings->trigger();
        QCoreApplication::processEvents();
        auto* prefs = qobject_cast<PrefWinNew*>(window().tabHost()->page(QStringLiteral("preferences")));
        ASSERT_TRUE(prefs);
        EXPECT_EQ(prefs->selectedTab(), QStringLiteral("prefDict"));
        closePreferences();
    };
    {
        SCOPED_TRACE("whisper.cpp's language menu in the options column");
        ModelEngineSelectorView* selector = selectorFor(TranscribeEngine::localWhisper);
        ASSERT_TRUE(selector);
        turnOnAndOpenSettings(selector);
    }
    {
        SCOPED_TRACE("the system recognizer's, from the launch's picker of that engine");
        const QString id = addTranscribedProject(QStringLiteral("dictionary-recognizer"));
        ObjectStore::write(
            [&](WriteTxn& t) { t.modify<RProject>(id, [](RProject& p) { p.engine = TranscribeEngine::apple; }); });
        std::unique_ptr<QWidget> recognizer(session().models().pickers.make(TranscribeEngine::apple, id, nullptr));
        ASSERT_TRUE(recognizer);
        turnOnAndOpenSettings(recognizer.get());
    }
}

namespace {

// The models' download buttons sit in the listing's cells: a screen reader
// meets them in the tree of the window, on every engine's tab.
TEST_F(ModelPreferencesTest, TheListingsDownloadButtonsAreInTheAccessibilityTree) {
    for (const QString& tab : {ModelTab::whisperCPP, ModelTab::apple}) {
        SCOPED_TRACE(tab.toStdString());
        catalogue().setSelectedTab(tab);
        closePreferences();
        session().desktop().prefs().open(PrefPaneId::models);
        ASSERT_TRUE(paneOn(tab));
        // A model not downloaded offers its two servers (the pane shown may
        // be made afresh meanwhile).
        QList<QAbstractButton*> downloads;
        (void)QTest::qWaitFor(
            [&] {
                downloads.clear();
                PrefXModelsView* pane = shownPane();
                for (QAbstractButton* button :
                     pane ? pane->findChildren<QAbstractButton*>() : QList<QAbstractButton*>())
                    if (button->isVisible() && button->toolTip() == MText::sysDownloadFromMaster())
                        downloads << button;
                return !downloads.isEmpty() || tab != ModelTab::whisperCPP;
            },
            5000);
        if (tab == ModelTab::whisperCPP) {
            ASSERT_FALSE(downloads.isEmpty()) << "no model offers its download";
            EXPECT_EQ(QAccessible::queryAccessibleInterface(downloads.first())->text(QAccessible::Name),
                      MText::sysDownloadFromMaster())
                << "said by what it does, not by its letter";
        }
        AccessibleAudit audit;
        audit.audit(&window());
        EXPECT_TRUE(audit.outsideTheTree().isEmpty()) << audit.outsideTheTree().join(u'\n').toStdString();
        EXPECT_TRUE(audit.unnamed().isEmpty()) << audit.unnamed().join(u'\n').toStdString();
    }
}

} // namespace
