// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the tray icon and stay-on switches, and launch at login as an
// autostart entry in the test's own configuration folder.
#include "prefs/GeneralPrefRules.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "prefs/LaunchAtLogin.h"
#include "settings/SettingsKeys_General.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the rules behind the general preferences' switches against the stored settings, and
// launch at login against real files in a configuration folder. The rule tests write the settings,
// call one static rule, then compare its answer and the settings afterwards. They start and end
// with an empty settings domain, so no test sees another's values. The login tests need no
// fixture: they build an entry, switch it, and look at the file, the reported state and the change
// signals.
class GeneralPrefRulesTest : public testing::Test {
protected:
    GeneralPrefRulesTest() { UserDefaults::standard().removePersistentDomain(); }
    ~GeneralPrefRulesTest() override { UserDefaults::standard().removePersistentDomain(); }
};

// One row holds the two settings before the switch, the switch that turns, and the expected
// outcome. The order of the fields matters because the rows are filled by position.
struct IconCase {
    const char* name;
    bool stayOn;
    bool iconBefore;
    // Which switch turns, and to what.
    enum { icon, stay } turned;
    bool on;
    // The stored icon setting after the call. In the icon rows it equals iconBefore, since
    // statusIconSwitched only answers and leaves the setting alone; stayOnSwitched is the one that
    // may turn it on.
    bool iconAfter;
    // Only the icon rule returns an answer, so the rows for staying on expect false.
    bool refused;
    // Defaults to true, so just the last row has to name it.
    bool tray = true;
};

TEST_F(GeneralPrefRulesTest, TheTrayIconStaysOnWhileTheProgramStaysOn) {
    const IconCase cases[] = {
        {"icon off while staying on is refused", true, true, IconCase::icon, false, true, true},
        {"icon off while not staying on", false, true, IconCase::icon, false, true, false},
        {"icon on needs nothing", true, false, IconCase::icon, true, false, false},
        {"stay on turns the icon on", false, false, IconCase::stay, true, true, false},
        {"stay on with the icon on", false, true, IconCase::stay, true, true, false},
        {"stay off leaves the icon off", true, false, IconCase::stay, false, false, false},
        // Without a tray the window is what reaches the program: the box unticks.
        {"icon off while staying on, no tray", true, true, IconCase::icon, false, true, false, false},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings are written for each row, because the row before may have changed them.
        SettingsStore::write(SettingsKey::keeprunning_on_mainwin_close, c.stayOn);
        SettingsStore::write(SettingsKey::show_statusbar_icon, c.iconBefore);
        bool refused = false;
        if (c.turned == IconCase::icon)
            refused = GeneralPrefRules::statusIconSwitched(c.on, c.tray);
        else
            GeneralPrefRules::stayOnSwitched(c.on);
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(SettingsStore::read(SettingsKey::show_statusbar_icon), c.iconAfter);
    }
}

// The setting reads false just before the second call, so that call must be what turns it on. The
// returned value matches the switch both times.
TEST_F(GeneralPrefRulesTest, TheGroupSidebarIsShownWhenItsSwitchTurnsOn) {
    EXPECT_FALSE(GeneralPrefRules::projectSidebarSwitched(false));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::project_sidebar_show));
    EXPECT_TRUE(GeneralPrefRules::projectSidebarSwitched(true));
    EXPECT_TRUE(SettingsStore::read(SettingsKey::project_sidebar_show));
}

// The rule returns the event's name, and an empty name means that nothing is to be sent.
TEST_F(GeneralPrefRulesTest, TheEditorModeEventIsSentOnlyWithAnalytics) {
    SettingsStore::write(SettingsKey::enable_analytics, true);
    EXPECT_EQ(GeneralPrefRules::textModeEvent(true), QStringLiteral("Default Text Mode"));
    EXPECT_EQ(GeneralPrefRules::textModeEvent(false), QStringLiteral("Default Table Mode"));
    SettingsStore::write(SettingsKey::enable_analytics, false);
    EXPECT_TRUE(GeneralPrefRules::textModeEvent(true).isEmpty());
}

// The path has a space and a dollar sign on purpose, so that writing it needs both quoting and
// escaping.
DesktopEntry::Entry programEntry() {
    DesktopEntry::Entry entry;
    entry.id = QStringLiteral("org.example.Quillon");
    entry.name = QStringLiteral("Quillon");
    entry.comment = QStringLiteral("Transcripts");
    entry.executable = QStringLiteral("/opt/My Apps/quillon$1");
    return entry;
}

TEST(LaunchAtLoginTest, TheAutostartEntryIsWrittenAndRemoved) {
    // The test's home: XDG_CONFIG_HOME points into it.
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Stops the test before it removes or writes anything if the folder is not the one set in the
    // environment.
    ASSERT_EQ(configHome, qEnvironmentVariable("XDG_CONFIG_HOME"));
    LaunchAtLogin login(programEntry());
    const QString path = configHome + QStringLiteral("/autostart/org.example.Quillon.desktop");
    ASSERT_EQ(login.entryPath(), path);
    // A file left by an earlier run would make the first check see the entry as on.
    QFile::remove(path);
    QSignalSpy changes(&login, &LaunchAtLogin::enabledChanged);

    EXPECT_FALSE(login.isEnabled());
    EXPECT_TRUE(login.setEnabled(true));
    EXPECT_TRUE(login.isEnabled());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The dollar sign comes out with two backslashes in the file: quoting puts one before it, and
    // the escaping of string values in a desktop entry doubles that one.
    const QString text = QString::fromUtf8(file.readAll());
    // One quoted argument, with the shell's special characters escaped.
    EXPECT_TRUE(text.contains(QStringLiteral("Exec=\"/opt/My Apps/quillon\\\\$1\""))) << text.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n")));

    EXPECT_TRUE(login.setEnabled(false));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(login.isEnabled());
    EXPECT_TRUE(login.setEnabled(false)) << "switching off twice is no error";
    // The signal is sent once for each setEnabled call, even for the last one, which changed
    // nothing.
    ASSERT_EQ(changes.size(), 3);
    EXPECT_TRUE(changes.at(0).at(0).toBool());
    EXPECT_FALSE(changes.at(1).at(0).toBool());
}

TEST(LaunchAtLoginTest, AHiddenEntryCountsAsOff) {
    QTemporaryDir config;
    LaunchAtLogin login(programEntry(), config.path());
    // Nothing has been switched on yet, so the folder is made by hand before the file can be
    // opened for writing.
    QDir().mkpath(config.filePath(QStringLiteral("autostart")));
    QFile file(login.entryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and is still off, so isEnabled must read its content and not just look for
    // it.
    file.write("[Desktop Entry]\nHidden=true\n");
    file.close();
    EXPECT_FALSE(login.isEnabled());
}

TEST(LaunchAtLoginTest, AFolderThatCannotBeWrittenLeavesItOffAndSaysWhy) {
    QTemporaryDir config;
    // A file where the autostart folder would be.
    QFile blocker(config.filePath(QStringLiteral("autostart")));
    // With a plain file under that name the folder can't be created, so writing the entry fails
    // whatever rights the test runs with.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LaunchAtLogin login(programEntry(), config.path());
    QSignalSpy changes(&login, &LaunchAtLogin::enabledChanged);

    EXPECT_FALSE(login.setEnabled(true));
    EXPECT_FALSE(login.lastError().isEmpty());
    EXPECT_FALSE(login.isEnabled());
    // The signal is sent after a failure too and carries false, so a listener that had shown the
    // switch as on learns the real state.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_FALSE(changes.at(0).at(0).toBool());
}

} // namespace
