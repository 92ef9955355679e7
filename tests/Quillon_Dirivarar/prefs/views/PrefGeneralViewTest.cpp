// SPDX-License-Identifier: GPL-3.0-or-later
// The general pane over the real settings store: switches write their
// settings and show changes made elsewhere, the tray icon and stay-on rules,
// the rows' side effects, the interface language and launch at login.
#include "prefs/views/PrefGeneralView.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "prefs/LaunchAtLogin.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Templates.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "velkkit/KitSettingsKeys.h"

#include <QSystemTrayIcon>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives one real pane over the process-wide settings, with the pane's ways out to the user and
// the system replaced by hooks that only record. Prompts, errors and events land in string lists,
// restarts, sounds and window raises in counters, and each test clicks a box or picks a language,
// then compares these with what the store now holds. The store outlives a test, so it is emptied
// before and after each one. Settings that shape the pane's first state are written before
// makePane. Some effects show only after processEvents, and the tests keep that order.
class PrefGeneralViewTest : public testing::Test {
protected:
    PrefGeneralViewTest() : login(entry(), config.path()) {
        UserDefaults::standard().removePersistentDomain();
        // The lambda reads confirmAnswer when it is called, so a test can change the answer after
        // the pane is made. Message and button title are joined with '|' so that one string
        // comparison checks both.
        hooks.confirm = [this](const QString& message, const QString& confirmTitle) {
            asked.append(message + QLatin1Char('|') + confirmTitle);
            return confirmAnswer;
        };
        hooks.relaunch = [this] { ++relaunches; };
        hooks.showError = [this](const QString& message) { errors.append(message); };
        hooks.track = [this](const QString& event) { events.append(event); };
        hooks.playDoneSound = [this] { ++sounds; };
        hooks.bringMainWindowForward = [this] { ++forwards; };
        // The pane borrows this pointer. Panes are locals of the test body and so are destroyed
        // before the fixture's members.
        hooks.launchAtLogin = &login;
        // Fixed here so that the language list does not depend on the machine's locale; the row
        // numbers in the language test rest on it.
        hooks.systemLanguages = {QStringLiteral("hr-HR")};
    }
    ~PrefGeneralViewTest() override { UserDefaults::standard().removePersistentDomain(); }

    static DesktopEntry::Entry entry() {
        DesktopEntry::Entry e;
        e.id = QStringLiteral("org.example.Quillon");
        e.name = QStringLiteral("Quillon");
        e.executable = QStringLiteral("/usr/bin/quillon");
        return e;
    }
    std::unique_ptr<PrefGeneralView> makePane() { return std::make_unique<PrefGeneralView>(hooks); }
    // A missing switch is recorded as a failure but null is still returned, so a caller that wants
    // to stop there needs its own ASSERT.
    static QCheckBox* box(const PrefGeneralView& pane, const char* name) {
        QCheckBox* found = pane.switchFor(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Picks a language as a person does.
    static void choose(QComboBox* picker, MLang language) {
        const int index = picker->findData(int(language));
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_GE(index, 0);
        picker->setCurrentIndex(index);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit picker->activated(index);
    }

    // Must stay above login: members are built in declaration order and login is given this
    // directory's path.
    QTemporaryDir config;
    LaunchAtLogin login;
    PrefGeneralView::Hooks hooks;
    bool confirmAnswer = false;
    QStringList asked, errors, events;
    int relaunches = 0, sounds = 0, forwards = 0;
};

struct SwitchCase {
    const char* name;
    const Setting<bool>* key;
};

TEST_F(PrefGeneralViewTest, EachSwitchWritesItsSettingAndFollowsChangesMadeElsewhere) {
    const SwitchCase cases[] = {
        {"hide_maintoolbar_label", &SettingsKey::hide_maintoolbar_label},
        {"color_scheme_light", &SettingsKey::color_scheme_light},
        {"task_default_text_mode", &SettingsKey::task_default_text_mode},
        {"prevent_screensaver", &SettingsKey::prevent_screensaver},
        {"new_run_mode", &SettingsKey::new_run_mode},
        {"play_sound_on_finish", &SettingsKey::play_sound_on_finish},
        {"auto_check_upgrade", &SettingsKey::auto_check_upgrade},
        {"plugin_project_sidebar", &SettingsKey::plugin_project_sidebar},
        {"keeprunning_on_mainwin_close", &SettingsKey::keeprunning_on_mainwin_close},
    };
    const auto pane = makePane();
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        QCheckBox* toggle = box(*pane, c.name);
        ASSERT_TRUE(toggle);
        // Taken from the store rather than written into the table, so a row works whatever its
        // default: false becomes true by the click, then false again by the write below.
        const bool before = SettingsStore::read(*c.key);
        EXPECT_EQ(toggle->isChecked(), before);
        toggle->click();
        EXPECT_EQ(SettingsStore::read(*c.key), !before);
        // Written past the pane, as another part of the program would. It also puts the value back
        // before the next row, since all rows share one pane.
        SettingsStore::write(*c.key, before);
        QCoreApplication::processEvents();
        EXPECT_EQ(toggle->isChecked(), before);
    }
}

// Where the desktop has a tray; without one the window is what reaches the
// program, and the box unticks like any other.
TEST_F(PrefGeneralViewTest, TheTrayIconCannotBeSwitchedOffWhileTheProgramStaysOn) {
    const bool tray = QSystemTrayIcon::isSystemTrayAvailable();
    SettingsStore::write(SettingsKey::keeprunning_on_mainwin_close, true);
    SettingsStore::write(SettingsKey::show_statusbar_icon, true);
    const auto pane = makePane();
    QCheckBox* icon = box(*pane, "show_statusbar_icon");
    icon->click();
    // One expression serves both desktops: with a tray the click is refused and both values stay
    // true, without one they become false.
    EXPECT_EQ(icon->isChecked(), tray);
    EXPECT_EQ(SettingsStore::read(SettingsKey::show_statusbar_icon), tray);
    EXPECT_TRUE(errors.isEmpty()) << "the alert comes on the next turn";
    QCoreApplication::processEvents();
    EXPECT_EQ(errors, tray ? QStringList{Texts::textWhenUsingStayOnOptionSt()} : QStringList());
    if (!tray) {
        // Without a tray the first click did untick the box, so it is ticked again. Both paths
        // then go on with the icon on and one entry in errors, which the size check below counts
        // on.
        icon->click();
        errors << Texts::textWhenUsingStayOnOptionSt(); // as with a tray, for what follows
    }

    // Not staying on: the icon goes off without a word; staying on brings it back.
    box(*pane, "keeprunning_on_mainwin_close")->click();
    // Staying on was switched off just above, so this click meets no refusal and errors keeps its
    // single entry.
    icon->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::show_statusbar_icon));
    EXPECT_EQ(errors.size(), 1);
    box(*pane, "keeprunning_on_mainwin_close")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(SettingsStore::read(SettingsKey::show_statusbar_icon));
    EXPECT_TRUE(icon->isChecked());
}

TEST_F(PrefGeneralViewTest, RowsWithSideEffects) {
    SettingsStore::write(SettingsKey::enable_analytics, true);
    // Both sidebar settings start off, so the click below switches the plug-in on and a shown
    // sidebar can only come from that click.
    SettingsStore::write(SettingsKey::plugin_project_sidebar, false);
    SettingsStore::write(SettingsKey::project_sidebar_show, false);
    const auto pane = makePane();

    // One click each way gives one event each, and the expected order rests on the box starting
    // unticked.
    box(*pane, "task_default_text_mode")->click();
    box(*pane, "task_default_text_mode")->click();
    EXPECT_EQ(events, (QStringList{QStringLiteral("Default Text Mode"), QStringLiteral("Default Table Mode")}));

    // Two clicks pass through on and off once each, so one sound is right whichever state the box
    // starts in.
    box(*pane, "play_sound_on_finish")->click();
    box(*pane, "play_sound_on_finish")->click();
    EXPECT_EQ(sounds, 1) << "only switching on plays the sound";

    box(*pane, "plugin_project_sidebar")->click();
    EXPECT_TRUE(SettingsStore::read(SettingsKey::project_sidebar_show));
    // The sidebar setting is checked straight after the click, the raised window only after a turn
    // of the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(forwards, 1);
}

TEST_F(PrefGeneralViewTest, LaunchAtLoginWritesAndRemovesTheAutostartEntry) {
    const auto pane = makePane();
    QCheckBox* toggle = box(*pane, "launch_at_login");
    EXPECT_FALSE(toggle->isChecked());
    toggle->click();
    // The entry goes under the fixture's temporary directory, and the file is expected as soon as
    // click returns, with no event processing between.
    EXPECT_TRUE(QFileInfo::exists(login.entryPath()));
    toggle->click();
    EXPECT_FALSE(QFileInfo::exists(login.entryPath()));
    EXPECT_FALSE(toggle->isChecked());
}

TEST_F(PrefGeneralViewTest, ChoosingAnotherLanguageOffersARestartAndStoresItOnlyWhenTaken) {
    const auto pane = makePane();
    QComboBox* picker = pane->languagePicker();
    // A system language without a case of its own: System, then every case.
    EXPECT_EQ(picker->findData(int(MLang::system)), 0);
    // The divider takes an index of its own: System is 0, the divider 1, English 2.
    EXPECT_EQ(picker->findData(int(MLang::english)), 2) << "a divider follows System";

    choose(picker, MLang::system);
    EXPECT_TRUE(asked.isEmpty()) << "the same language again does nothing";

    choose(picker, MLang::german);
    EXPECT_EQ(asked, QStringList{Texts::textSwitchLanguageNeedRestart() + QLatin1Char('|') + Texts::textRestart()});
    EXPECT_EQ(SettingsStore::read(SettingsKey::app_custom_language), MLang::system)
        << "cancelled: the language in force stays the stored one";
    EXPECT_EQ(relaunches, 0);
    // The choice had already moved the picker to German, so after a refusal the pane has to move
    // it back.
    EXPECT_EQ(picker->currentData().toInt(), int(MLang::system)) << "the picker shows the language kept";

    confirmAnswer = true;
    choose(picker, MLang::german);
    EXPECT_EQ(SettingsStore::read(SettingsKey::app_custom_language), MLang::german);
    // One prompt from the refused choice and one from the accepted one; only the second led to a
    // restart.
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(relaunches, 1);
    EXPECT_EQ(picker->currentData().toInt(), int(MLang::german));
}

} // namespace
