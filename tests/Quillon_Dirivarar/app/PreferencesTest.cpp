// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences as the launch wires them: File > Preferences, the toolbar
// and the tray open the one window as a tab of the main window, the general
// pane's switches act on the main window and the tray at once, and the live
// pane shares "marked only" with the tray.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppPrefs.h"
#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "prefs/PrefViewModel.h"
#include "prefs/views/PrefDownload.h"
#include "prefs/views/PrefGeneralView.h"
#include "prefs/views/PrefLiveView.h"
#include "prefs/views/PrefPluginView.h"
#include "prefs/views/PrefTranslateView.h"
#include "prefs/views/PrefWinNew.h"
#include "settings/SettingsKeys_Download.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Translation.h"
#include "shell/GlobalShortcuts.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "shell/views/StatusBarItem.h"
#include "texts/Texts.h"
#include "translation/DeepLClient.h"
#include "translation/views/TGptView.h"
#include "translation/views/TranslateServicePanes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

namespace {

// Runs the preferences against the launched session, with its real main window, tray and stored
// settings. A test writes the switches it depends on, opens a pane by its id, works the controls
// as a person would, and reads the outcome back from the settings, the stored projects, the
// toolbar or the tray. Opening goes through the session's desktop, while the pane is then picked
// out of the main window's tab host, so the wiring between the two is covered as well. Settings
// and the tab are shared session state, which is why several tests switch things back and close
// the tab at their end.
class PreferencesTest : public AppSessionTest {
protected:
    static MainWin& window() { return session().mainWindow(); }
    static QWidget* preferencesTab() { return window().tabHost()->page(QStringLiteral("preferences")); }
    // Closes the tab and destroys its page at once. processEvents() leaves deferred deletes
    // waiting, so they are delivered here by type, for all objects; otherwise the old page could
    // still be alive when the next one opens.
    static void closeTab() {
        window().tabHost()->closePage(QStringLiteral("preferences"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The DeepL pane of the translation preferences; none when it is not shown.
    static TDeeplView* deeplPane(PrefTranslateView* translation) {
        // An engine that is switched off has no section, so the section is checked before it is
        // searched.
        QWidget* deepl = translation->section(QStringLiteral("translate_engine_enable_deepl"));
        return deepl ? deepl->findChild<TDeeplView*>() : nullptr;
    }
    // Opens the preferences on a pane and gives the pane the window shows.
    template <class Pane> static Pane* openPane(const QString& id) {
        session().desktop().prefs().open(id);
        // Lets work queued by the opening finish before the tab is looked up.
        QCoreApplication::processEvents();
        auto* prefs = qobject_cast<PrefWinNew*>(preferencesTab());
        // Gives null both when no tab is open and when the window shows a pane of another class,
        // so callers assert the result before using it.
        return prefs ? qobject_cast<Pane*>(prefs->pane()) : nullptr;
    }
    static QAction* toolbarEntry() {
        auto* bar = window().findChild<QToolBar*>(QStringLiteral("mainToolbar"));
        // A missing toolbar is treated as one without actions and ends in null. The entry is
        // matched by its visible text, which therefore has to be exactly what Texts gives at this
        // moment.
        for (QAction* action : bar ? bar->actions() : QList<QAction*>())
            if (action->text() == Texts::textPreferences())
                return action;
        return nullptr;
    }
    static QAction* trayEntry() {
        StatusBarItem* tray = session().desktop().tray();
        // The action is looked up in the menu this call asks for, so whoever needs the entry's
        // present state has to call again.
        QMenu* menu = tray ? tray->buildStatusMenu() : nullptr;
        return menu ? menu->findChild<QAction*>(QStringLiteral("livePreferences")) : nullptr;
    }
};

TEST_F(PreferencesTest, EveryEntryOpensTheOneWindowAsATab) {
    // Makes the general pane the remembered one. The File and toolbar entries open the pane shown
    // last, so without this line their outcome would depend on what ran before.
    session().desktop().prefs().viewModel().setSelectedTab(QStringLiteral("prefGenerate"));
    QAction* file = window().findChild<QAction*>(QStringLiteral("preferences"));
    // The tray has to stay last: it opens the live pane, while the entries ahead of it expect the
    // general pane to be the one shown last.
    const QList<QPair<const char*, QAction*>> entries{
        {"File > Preferences", file}, {"toolbar", toolbarEntry()}, {"tray", trayEntry()}};
    for (const auto& [name, entry] : entries) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(entry);
        ASSERT_TRUE(entry->isEnabled());
        // Every round starts without a tab, so the trigger has to create the window and cannot
        // pass on the one left by the round before.
        closeTab();
        entry->trigger();
        QCoreApplication::processEvents();
        auto* shown = qobject_cast<PrefWinNew*>(preferencesTab());
        ASSERT_TRUE(shown);
        EXPECT_EQ(window().tabHost()->currentKey(), QStringLiteral("preferences"));
        if (QLatin1String(name) == QLatin1String("tray"))
            EXPECT_TRUE(qobject_cast<PrefLiveView*>(shown->pane())) << "the tray opens the live pane";
        else
            EXPECT_TRUE(qobject_cast<PrefGeneralView*>(shown->pane())) << "the pane shown last";
        // Opening again while the tab is there keeps the same window.
        entry->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(preferencesTab(), shown);
    }
    // On macOS Qt maps CTRL to the Command key, so this one sequence covers the usual shortcut
    // there too.
    EXPECT_EQ(file->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
}

TEST_F(PreferencesTest, TheGeneralPaneActsOnTheToolbarAndTrayAtOnce) {
    // Each click below flips a switch, so the starting values are fixed before the pane is opened.
    // The label setting goes from false to true and back, the tray icon from true to false and
    // back.
    SettingsStore::write(SettingsKey::keeprunning_on_mainwin_close, false);
    SettingsStore::write(SettingsKey::hide_maintoolbar_label, false);
    SettingsStore::write(SettingsKey::show_statusbar_icon, true);
    auto* general = openPane<PrefGeneralView>(QStringLiteral("prefGenerate"));
    ASSERT_TRUE(general);
    auto* bar = window().findChild<QToolBar*>(QStringLiteral("mainToolbar"));
    ASSERT_TRUE(bar);

    general->switchFor(QStringLiteral("hide_maintoolbar_label"))->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    general->switchFor(QStringLiteral("hide_maintoolbar_label"))->click();
    QCoreApplication::processEvents();
    // Any style other than icon-only will do here, since the test is about the labels returning
    // and not about where they are placed.
    EXPECT_NE(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);

    StatusBarItem* tray = session().desktop().tray();
    ASSERT_TRUE(tray);
    general->switchFor(QStringLiteral("show_statusbar_icon"))->click();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::show_statusbar_icon));
    // Whether the icon is really shown can only be checked on a desktop that has a tray; the
    // stored value is checked on every desktop.
    if (tray->isTrayAvailable()) {
        EXPECT_FALSE(tray->isShown());
    }
    general->switchFor(QStringLiteral("show_statusbar_icon"))->click();
    if (tray->isTrayAvailable()) {
        EXPECT_TRUE(tray->isShown());
    }
}

TEST_F(PreferencesTest, ThePlugInPaneHoldsTheDownloadSettingsWhileTheDownloaderIsOn) {
    // The downloader has to be on before the pane opens, because the first check expects the
    // download settings to be there already.
    SettingsStore::write(SettingsKey::plugin_download_v2, true);
    auto* plugins = openPane<PrefPluginView>(QStringLiteral("prefPlugin"));
    ASSERT_TRUE(plugins);
    ASSERT_TRUE(plugins->downloadSettings());
    auto* bar = window().findChild<QToolBar*>(QStringLiteral("mainToolbar"));
    ASSERT_TRUE(bar);
    // Searches the toolbar's actions afresh on each call instead of keeping a pointer, as the item
    // comes and goes with the switch.
    auto hasDownloadItem = [bar] {
        for (QAction* action : bar->actions())
            if (action->objectName() == QLatin1String("addProjectURL"))
                return true;
        return false;
    };
    // The item's presence at the start is recorded, not required. Switching off must leave no
    // item, and switching on again must restore exactly this state, be it shown or not.
    const bool itemShown = hasDownloadItem();

    // Off: the settings go and the toolbar loses its address item.
    plugins->downloaderSwitch()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(plugins->downloadSettings());
    EXPECT_FALSE(hasDownloadItem());
    plugins->downloaderSwitch()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(plugins->downloadSettings());
    EXPECT_EQ(hasDownloadItem(), itemShown);
    closeTab();
}

TEST_F(PreferencesTest, ThePlugInPaneRecordsTheShortcutsTheLaunchRegistered) {
    SettingsStore::write(SettingsKey::plugin_global_shortcut, true);
    auto* plugins = openPane<PrefPluginView>(QStringLiteral("prefPlugin"));
    ASSERT_TRUE(plugins);
    // isHidden() tells whether the form itself was hidden, so the answer does not depend on its
    // parents being on screen.
    EXPECT_FALSE(plugins->shortcutForm()->isHidden());
    const QString windowMode = QString::fromLatin1(GlobalShortcuts::kToggleRecWinMode);
    QKeySequenceEdit* recorder = plugins->recorder(windowMode);
    ASSERT_TRUE(recorder);
    // The expected keys are read from GlobalShortcuts and not written out here, so the check holds
    // for whatever shortcut is in force.
    EXPECT_EQ(recorder->keySequence(), GlobalShortcuts::shortcut(windowMode));
    // Wherever this runs, the recorders tell whether the desktop offers global shortcuts.
    EXPECT_EQ(recorder->isEnabled(), session().globalShortcuts().isAvailable());
    // The window scrolls the whole pane: its last control lies within the pane, not clipped away.
    window().resize(1200, 700);
    QCoreApplication::processEvents();
    // Maps the recorder's lower edge into the pane's coordinates. A recorder 24 pixels high that
    // starts at y 600 gives 624, so the pane must be at least 624 high.
    EXPECT_LE(recorder->mapTo(plugins, QPoint(0, recorder->height())).y(), plugins->height());
    SettingsStore::write(SettingsKey::plugin_global_shortcut, false);
    closeTab();
}

TEST_F(PreferencesTest, TheLivePaneAndTheTrayShareMarkedOnly) {
    // Starts from off, so that the click in the pane turns the setting on and the later flip in
    // the tray turns it off again.
    SettingsStore::write(SettingsKey::only_fav_streams_in_menu, false);
    QAction* tray = trayEntry();
    ASSERT_TRUE(tray);
    tray->trigger();
    QCoreApplication::processEvents();
    auto* prefs = qobject_cast<PrefWinNew*>(preferencesTab());
    ASSERT_TRUE(prefs);
    auto* live = qobject_cast<PrefLiveView*>(prefs->pane());
    ASSERT_TRUE(live);
    QCheckBox* markedOnly = live->switchFor(QStringLiteral("only_fav_streams_in_menu"));
    ASSERT_TRUE(markedOnly);

    // Switched in the pane: the tray's entry shows it the next time it opens.
    markedOnly->click();
    // Asks the tray for its menu on every call, so the check mark is read after the change and not
    // from an action fetched earlier.
    const auto trayMarkedOnly = [](StatusBarItem& item) {
        return item.buildStatusMenu()->findChild<QAction*>(QStringLiteral("markedOnly"));
    };
    ASSERT_TRUE(session().desktop().tray());
    QAction* shown = trayMarkedOnly(*session().desktop().tray());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isChecked());

    // Flipped in a tray whose live entries can open (the launch's waits for
    // the live editor): the pane shows it at once.
    StatusBarItem::Hooks hooks;
    // The hook does nothing when called; it is set so that this tray counts as one whose live
    // entries can open, which the assertion on isEnabled() below relies on.
    hooks.openLiveProject = [](const RProject&) {};
    // A second tray item on the same shell, living until the test ends. It shares the stored
    // setting with the pane, which is how its flip can reach the check box.
    StatusBarItem withLive(session().shell(), QIcon(), hooks);
    QAction* flip = trayMarkedOnly(withLive);
    ASSERT_TRUE(flip && flip->isEnabled());
    flip->trigger();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::only_fav_streams_in_menu));
    // Runs the event loop until the box clears, for 15 seconds at most. The check box belongs to
    // the open pane, so the tab may be closed only after this.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !markedOnly->isChecked(); }, 15000));
    closeTab();
}

TEST_F(PreferencesTest, TheTranslationPaneIsInTheSidebarAndKeepsItsSwitches) {
    SettingsStore::write(SettingsKey::translate_engine_enable_libre, false);
    auto* translation = openPane<PrefTranslateView>(QStringLiteral("prefTranslate"));
    ASSERT_TRUE(translation);
    translation->engineEntry(QStringLiteral("translate_engine_enable_libre"))->trigger();
    EXPECT_TRUE(SettingsStore::read(SettingsKey::translate_engine_enable_libre));

    // Another pane and back: the pane is made anew from the settings.
    ASSERT_TRUE(openPane<PrefGeneralView>(QStringLiteral("prefGenerate")));
    // The pointer is fetched again because the earlier pane is not the one shown now; the check
    // then proves that the switch was read from the settings.
    translation = openPane<PrefTranslateView>(QStringLiteral("prefTranslate"));
    ASSERT_TRUE(translation);
    EXPECT_TRUE(translation->engineEntry(QStringLiteral("translate_engine_enable_libre"))->isChecked());
    SettingsStore::write(SettingsKey::translate_engine_enable_libre, false);
    closeTab();
}

// One engine choice: the engine put in force in the preferences is the one
// of every project that followed the engine before it; a project whose
// engine the person chose in its editor keeps that.
TEST_F(PreferencesTest, TheEngineOfThePreferencesIsThatOfEveryProjectThatFollowedIt) {
    SettingsStore::write(SettingsKey::latest_auto_trans_engine, TransEngine::googleWeb);
    SettingsStore::write(SettingsKey::translate_engine_enable_libre, false);
    const QString followed = addTranscribedProject(QStringLiteral("engine-followed"));
    const QString chosen = addTranscribedProject(QStringLiteral("engine-chosen"));
    // One project gets the engine now in force and the other a different one. That difference
    // decides the outcome: googleWeb follows the change to libreTranslate, deepl stays.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(followed, [](RProject& p) { p.autoTransEngine = TransEngine::googleWeb; });
        t.modify<RProject>(chosen, [](RProject& p) { p.autoTransEngine = TransEngine::deepl; });
    });
    auto* translation = openPane<PrefTranslateView>(QStringLiteral("prefTranslate"));
    ASSERT_TRUE(translation);
    // Switching an engine on also puts it in force, so this one trigger changes both the switch
    // and the latest engine.
    translation->engineEntry(QStringLiteral("translate_engine_enable_libre"))->trigger();
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_auto_trans_engine), TransEngine::libreTranslate);
    EXPECT_EQ(ObjectStore::object<RProject>(followed)->autoTransEngine, TransEngine::libreTranslate);
    EXPECT_EQ(ObjectStore::object<RProject>(chosen)->autoTransEngine, TransEngine::deepl);
    SettingsStore::write(SettingsKey::translate_engine_enable_libre, false);
    closeTab();
}

// Every host type the DeepL pane offers: a host field that takes keys is
// the address the client calls, typed as a person types; one that takes
// none (the free API's fixed address) is shown disabled.
TEST_F(PreferencesTest, EachDeepLHostFieldIsTheAddressUsedOrIsNotOffered) {
    SettingsStore::write(SettingsKey::translate_engine_enable_deepl, true);
    auto* translation = openPane<PrefTranslateView>(QStringLiteral("prefTranslate"));
    ASSERT_TRUE(translation);
    TDeeplView* pane = deeplPane(translation);
    ASSERT_TRUE(pane);
    QComboBox* types = pane->hostTypePicker();
    // Guards the loop: with an empty or shortened picker the checks below would pass without
    // having tested the host types.
    ASSERT_GE(types->count(), 3);
    for (int i = 0; i < types->count(); ++i) {
        SCOPED_TRACE(types->itemText(i).toStdString());
        types->setCurrentIndex(i);
        // Qt emits activated() for a person's choice but not for setCurrentIndex(), so the signal
        // is sent by hand to let the pane react as it would to a click.
        emit types->activated(i);
        QCoreApplication::processEvents();
        // Fetched in each round, after the type has changed, so that the checks apply to the field
        // that goes with this type.
        QLineEdit* host = pane->hostField();
        const QString before = DeepLClient::fromSettings().address();
        // The port differs per type, 18400 for the first and 18401 for the second, so an address
        // left over from the round before cannot pass. The apostrophe and the path must come
        // through unchanged.
        const QString typed = QStringLiteral("http://127.0.0.1:%1/it's/translate").arg(18400 + i);
        if (host->isEnabled()) {
            EXPECT_FALSE(host->isReadOnly());
            // With the old text selected the first key replaces it; otherwise the typed address
            // would be mixed into the old one.
            host->selectAll();
            QTest::keyClicks(host, typed);
            EXPECT_EQ(host->text(), typed);
            EXPECT_EQ(DeepLClient::fromSettings().address(), typed) << "the typed host is the one used";
        } else {
            QTest::keyClicks(host, typed);
            EXPECT_EQ(host->text(), before);
            EXPECT_EQ(DeepLClient::fromSettings().address(), before);
            // Rules out a pass in which field and address agree only because both are empty.
            EXPECT_FALSE(before.isEmpty());
        }
    }
    closeTab();
}

TEST_F(PreferencesTest, TheTranslationPaneHoldsTheSwitchedOnEnginesPanesAndKeepsKeysInTheKeychain) {
    // Two engines on and one off before the pane opens, so that the checks see both a section that
    // is there and one that is not.
    SettingsStore::write(SettingsKey::translate_engine_enable_deepl, true);
    SettingsStore::write(SettingsKey::translate_engine_enable_gpt3, true);
    SettingsStore::write(SettingsKey::translate_engine_enable_microsoft, false);
    auto* translation = openPane<PrefTranslateView>(QStringLiteral("prefTranslate"));
    ASSERT_TRUE(translation);
    TDeeplView* pane = deeplPane(translation);
    ASSERT_TRUE(pane);
    ASSERT_TRUE(translation->section(QStringLiteral("translate_engine_enable_gpt3")));
    EXPECT_TRUE(translation->section(QStringLiteral("translate_engine_enable_gpt3"))->findChild<TGptView*>());
    EXPECT_FALSE(translation->section(QStringLiteral("translate_engine_enable_microsoft")));

    // Switched on from the menu, its pane appears.
    translation->engineEntry(QStringLiteral("translate_engine_enable_microsoft"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(translation->section(QStringLiteral("translate_engine_enable_microsoft")));
    EXPECT_TRUE(
        translation->section(QStringLiteral("translate_engine_enable_microsoft"))->findChild<TMicrosoftView*>());

    QLineEdit* key = pane->field(QStringLiteral("deepl_key"));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    // Emptied first, so the stored value can be compared with exactly what is typed.
    key->clear();
    QTest::keyClicks(key, QStringLiteral("typed-key"));
    // Return ends the edit, as a person would, before the stored key is read.
    QTest::keyClick(key, Qt::Key_Return);
    EXPECT_EQ(SettingsStore::read(SettingsKey::deepl_key), QStringLiteral("typed-key"));
    // The settings store returns the key while the plain user defaults hold nothing under its
    // name, which shows that it was not written there.
    EXPECT_FALSE(UserDefaults::standard().object(QStringLiteral("deepl_key")).has_value());
    // The settings outlive the test, so the typed key is cleared and the engines switched on for
    // it are turned off again.
    SettingsStore::write(SettingsKey::deepl_key, QString());
    SettingsStore::write(SettingsKey::translate_engine_enable_microsoft, false);
    SettingsStore::write(SettingsKey::translate_engine_enable_gpt3, false);
    closeTab();
}

} // namespace
