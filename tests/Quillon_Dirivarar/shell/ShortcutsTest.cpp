// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Live.h"
#include "shell/GlobalShortcuts.h"
#include "texts/Texts.h"

#include <QCoreApplication>

namespace {

// Checks what the two live-window shortcuts do and when GlobalShortcuts lets a press through. The
// fixture's hooks take the place of the live-project window: switch and toggle note the call and
// answer whether a window is open, and on a no the shell turns to the live project named in the
// settings. A test that needs other hooks builds a new shell before it presses anything. The gate
// test leaves the shell aside and drives GlobalShortcuts directly, with real turns of the event
// loop.
class ShortcutsTest : public ShellTest {
protected:
    ShortcutsTest() { makeShell(hooksWithWindow(false)); }
    // Hooks over a live-project window that is open or not; each call is noted.
    ShellHooks hooksWithWindow(bool open) {
        ShellHooks hooks;
        // open is captured by value because the hook is called long after hooksWithWindow has
        // returned.
        hooks.switchLiveWindowMode = [this, open] {
            calls << "switch";
            return open;
        };
        hooks.toggleLiveWindowRecording = [this, open] {
            calls << "toggle";
            return open;
        };
        hooks.openLiveProjectWindow = [this](const RProject& p, bool tiny, bool record) {
            calls << QStringLiteral("open %1%2%3").arg(p.projectId, tiny ? " tiny" : "", record ? " record" : "");
        };
        return hooks;
    }
    QStringList calls;
};

TEST_F(ShortcutsTest, AnOpenLiveWindowTakesTheShortcuts) {
    makeShell(hooksWithWindow(true));
    shell->toggleRecWinModeShortcut();
    shell->toggleRecordStartOrStopShortcut();
    EXPECT_EQ(calls, (QStringList{"switch", "toggle"}));
}

TEST_F(ShortcutsTest, WithoutALiveWindowTheNamedLiveProjectOpens) {
    addReadyProject("live", [](RProject& p) { p.fileKind = ProjectFileKind::stream; });
    SettingsStore::write(SettingsKey::auto_open_stream_project_id, QStringLiteral("live"));
    SettingsStore::write(SettingsKey::auto_open_stream_tiny, true);
    shell->toggleRecWinModeShortcut();
    shell->toggleRecordStartOrStopShortcut();
    // The window is asked first and answers no, then the project opens. The record flag comes only
    // with the start-or-stop shortcut.
    EXPECT_EQ(calls, (QStringList{"switch", "open live tiny", "toggle", "open live tiny record"}));

    // A named project that is gone: nothing, no message.
    calls.clear();
    SettingsStore::write(SettingsKey::auto_open_stream_project_id, QStringLiteral("gone"));
    shell->toggleRecordStartOrStopShortcut();
    EXPECT_EQ(calls, QStringList{"toggle"});

    // None named: the warning toast.
    SettingsStore::write(SettingsKey::auto_open_stream_project_id, QString());
    shell->toggleRecWinModeShortcut();
    // The toast text is set in a later turn of the event loop, so it has to be waited for.
    ASSERT_TRUE(waitFor([&] { return shell->toastText() == "⚠️ " + Texts::textNoStreamWindowFound(); }));
}

TEST_F(ShortcutsTest, WhereNoLiveWindowCanOpenANamedProjectIsAnsweredWithTheToast) {
    // All hooks are empty here. The named project exists, yet the answer is the same toast as when
    // none is named.
    makeShell(ShellHooks{});
    addReadyProject("live", [](RProject& p) { p.fileKind = ProjectFileKind::stream; });
    SettingsStore::write(SettingsKey::auto_open_stream_project_id, QStringLiteral("live"));
    shell->toggleRecordStartOrStopShortcut();
    ASSERT_TRUE(waitFor([&] { return shell->toastText() == "⚠️ " + Texts::textNoStreamWindowFound(); }));
}

TEST_F(ShortcutsTest, TheGateLetsPressesThroughOnlyWhileTheSettingIsOnAndNeverAtOnce) {
    // No connection of this name was ever made, so the object is disconnected and registering
    // fails. The presses below are therefore made by calling activate.
    GlobalShortcuts shortcuts(QDBusConnection(QStringLiteral("no bus")));
    int runs = 0;
    shortcuts.setAction(QString::fromLatin1(GlobalShortcuts::kToggleRecWinMode), [&] { ++runs; });
    EXPECT_FALSE(shortcuts.registerShortcuts()); // no bus: not registered

    // This press comes before the setting is turned on and is dropped; of the first three, only
    // the second leads to a run.
    shortcuts.activate(QString::fromLatin1(GlobalShortcuts::kToggleRecWinMode));
    SettingsStore::write(SettingsKey::plugin_global_shortcut, true);
    shortcuts.activate(QString::fromLatin1(GlobalShortcuts::kToggleRecWinMode));
    shortcuts.activate(QStringLiteral("unknown"));
    EXPECT_EQ(runs, 0); // deferred to the main thread's next turn
    ASSERT_TRUE(waitFor([&] { return runs == 1; }));
    SettingsStore::write(SettingsKey::plugin_global_shortcut, false);
    shortcuts.activate(QString::fromLatin1(GlobalShortcuts::kToggleRecWinMode));
    // Gives a deferred run its chance, so a count still at 1 shows that the press was dropped and
    // is not merely waiting.
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

} // namespace
