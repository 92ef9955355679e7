// SPDX-License-Identifier: GPL-3.0-or-later
// Entries whose feature is built lead to it through the launch's wiring: the
// language menu's automatic translation with its chooser, the plug-in pane's
// script editor, the translation pane's preview of the chooser and the
// options column's custom template.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppModels.h"
#include "app/AppPrefs.h"
#include "models/views/ModelEngineSelectorView.h"
#include "models/views/ModelLangSelectorNewView.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "prefs/views/PrefPluginView.h"
#include "prefs/views/PrefTranslateView.h"
#include "prefs/views/PrefWinNew.h"
#include "projectlist/TaskExportCommands.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "settings/SettingsKeys_Editor.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "tools/views/BatchJsConfWin.h"
#include "tools/views/TemplateConfWin.h"
#include "translation/views/TranslateEngineNewView.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the running session's window the way a person would: a case selects a project or opens a
// preferences pane, finds the entry in the live widgets, then triggers it or checks the view it
// leads to. The cases share one session and one main window, so TearDown closes what a case
// opened. Views may appear some event loop turns after the action, which is why the lookup helpers
// poll for visible widgets and give null on timeout. A project has to be shown before its selector
// or export button is looked up.
class BuiltEntriesLaunchTest : public AppSessionTest {
protected:
    static MainWin& window() { return session().mainWindow(); }

    void TearDown() override {
        // The main window belongs to the shared session and must stay open. Menus are skipped here
        // too.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &window() && widget->isVisible() && !qobject_cast<QMenu*>(widget))
                widget->close();
        window().tabHost()->closePage(QStringLiteral("preferences"));
        // Deferred deletions normally wait for the event loop, so they are forced here; otherwise
        // closed widgets could still turn up in the next case's searches.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A transcribed project on whisper.cpp, chosen afresh in the list.
    static QString showProject(const QString& name) {
        const QString id = addTranscribedProject(name);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(id, [](RProject& p) { p.engine = TranscribeEngine::localWhisper; });
        });
        // shownSelector counts only visible selectors, so the tab and the options sidebar are
        // brought up before the project is selected.
        window().tabHost()->setCurrentIndex(0);
        session().shell().setProjectOptionsSidebarShow(true);
        // Emptying the selection and letting events run makes the next call a real change, so the
        // views take up the project with the engine just stored.
        session().shell().setSelection({});
        QCoreApplication::processEvents();
        session().shell().setSelection({id});
        return id;
    }
    static ModelEngineSelectorView* shownSelector() {
        ModelEngineSelectorView* shown = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                shown = nullptr;
                // A selector without a language menu is passed over, since callers use
                // languageSelector() unchecked. If several match, the last one found is kept.
                for (auto* selector : window().findChildren<ModelEngineSelectorView*>())
                    if (selector->isVisible() && selector->languageSelector())
                        shown = selector;
                return shown != nullptr;
            },
            3000);
        return shown;
    }
    // A null menu gives null, as does a text not found. The text need only be contained in the
    // entry's, the first match wins, and submenus are not searched.
    static QAction* entry(QMenu* menu, const QString& text) {
        for (QAction* action : menu ? menu->actions() : QList<QAction*>())
            if (action->text().contains(text))
                return action;
        return nullptr;
    }
    template <class Window> static Window* shownWindow() {
        Window* shown = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                // This looks through all widgets, not just top-level ones, so a view embedded in
                // another window is found as well.
                for (QWidget* widget : QApplication::allWidgets())
                    if (auto* win = qobject_cast<Window*>(widget); win && win->isVisible())
                        shown = win;
                return shown != nullptr;
            },
            3000);
        return shown;
    }
};

TEST_F(BuiltEntriesLaunchTest, EnableTranslationTurnsItOnAndShowsTheChooserBesideTheMenu) {
    const QString id = showProject(QStringLiteral("built-translation"));
    ModelEngineSelectorView* selector = shownSelector();
    ASSERT_TRUE(selector);
    EXPECT_EQ(selector->translationChooser(), nullptr) << "off: no chooser";
    QAction* enable = entry(selector->languageSelector()->rebuildMenu(), Texts::textEnableTranslation());
    ASSERT_TRUE(enable);
    EXPECT_TRUE(enable->isEnabled());
    enable->trigger();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ObjectStore::object<RProject>(id).value_or(RProject()).autoTranslate; }, 15000));
    // The selector follows the project: the chooser stands beside the menu.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The selector is looked up anew on each poll because the change may replace the
            // earlier one. Until a chooser exists the cast gives null, and isVisible() is not
            // reached.
            ModelEngineSelectorView* now = shownSelector();
            return now && qobject_cast<TranslateEngineNewView*>(now->translationChooser()) &&
                   now->translationChooser()->isVisible();
        },
        15000));

    // The recognizer's language menu offers it too.
    std::unique_ptr<QWidget> recognizer(session().models().pickers.make(TranscribeEngine::apple, id, nullptr));
    // Made without a parent, the picker is owned by the unique_ptr and is not shown here, so the
    // chooser is checked below for existence, not visibility. That check relies on the translation
    // having been turned on above.
    ASSERT_TRUE(recognizer);
    auto* menu = recognizer->findChild<ModelLangSelectorNewView*>();
    ASSERT_TRUE(menu);
    QAction* onRecognizer = entry(menu->rebuildMenu(), Texts::textEnableTranslation());
    ASSERT_TRUE(onRecognizer);
    EXPECT_TRUE(onRecognizer->isEnabled());
    // ... and, while the project translates, stands with the chooser beside it.
    EXPECT_NE(recognizer->findChild<TranslateEngineNewView*>(), nullptr);
}

TEST_F(BuiltEntriesLaunchTest, ThePlugInPanesConfigOpensTheScriptEditorOfTheNewestTask) {
    addTranscribedProject(QStringLiteral("built-scripts"));
    // Written before the pane opens, so that the pane is built with the plug-in already on.
    SettingsStore::write(SettingsKey::plugin_batchjs, true);
    session().desktop().prefs().open(QStringLiteral("prefPlugin"));
    QCoreApplication::processEvents();
    auto* prefs = qobject_cast<PrefWinNew*>(window().tabHost()->page(QStringLiteral("preferences")));
    ASSERT_TRUE(prefs);
    auto* plugins = qobject_cast<PrefPluginView*>(prefs->pane());
    ASSERT_TRUE(plugins);
    QPushButton* config = plugins->scriptEditorButton();
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->isEnabled());
    // isHidden() tells whether the button itself was hidden, whatever the visibility of its
    // parents.
    EXPECT_FALSE(config->isHidden());
    config->click();
    EXPECT_TRUE(shownWindow<BatchJsConfWin>()) << "the script editor";
}

TEST_F(BuiltEntriesLaunchTest, TheTranslationPaneShowsTheWorkingChooserAsItsPreview) {
    session().desktop().prefs().open(QStringLiteral("prefTranslate"));
    QCoreApplication::processEvents();
    auto* prefs = qobject_cast<PrefWinNew*>(window().tabHost()->page(QStringLiteral("preferences")));
    ASSERT_TRUE(prefs);
    auto* pane = qobject_cast<PrefTranslateView*>(prefs->pane());
    ASSERT_TRUE(pane);
    auto* preview = qobject_cast<TranslateEngineNewView*>(pane->selectorPreview());
    ASSERT_TRUE(preview) << "the third row of the engine box";
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->isEnabled());
}

TEST_F(BuiltEntriesLaunchTest, TheOptionsColumnsCustomTemplateOpensTheTemplateEditor) {
    showProject(QStringLiteral("built-template"));
    // Waiting for the selector shows that the options column has taken up the project before its
    // export button is read.
    ASSERT_TRUE(shownSelector());
    QToolButton* exportButton = session().projectArea()->optionsColumn()->exportButton();
    ASSERT_TRUE(exportButton && exportButton->menu());
    // Emitted by hand, the signal runs what is connected to the menu's opening without putting up
    // a popup.
    emit exportButton->menu()->aboutToShow();
    // The action is found by its object name, so the lookup does not depend on the entry's
    // displayed text.
    auto* custom =
        exportButton->menu()->findChild<QAction*>(TaskExportCommands::actionName(TaskExportAction::customTemplate));
    ASSERT_TRUE(custom);
    // Triggering a disabled action does nothing, so this check tells a disabled entry apart from
    // an editor that failed to open.
    EXPECT_TRUE(custom->isEnabled());
    custom->trigger();
    EXPECT_TRUE(shownWindow<TemplateConfWin>()) << "the template editor";
}

} // namespace
