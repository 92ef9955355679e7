// SPDX-License-Identifier: GPL-3.0-or-later
// The global shortcuts as the launch registers them, on a private X server:
// keys pressed the way the desktop would send them (xdotool) reach the
// application wherever the focus is, a recorded combination is taken at
// once, and one another X client holds is refused with the reason.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Live.h"
#include "shell/GlobalShortcuts.h"
#include "shell/ShellState.h"
#include "texts/Texts.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>

namespace {

// Exercises the session's global shortcuts from outside the process: xdotool sends key events to
// the X server, and the shell's toast is the visible sign that a shortcut fired. Setup skips the
// tests where the platform or the tool is lacking. A second xcb connection plays the competing
// program, so a refusal can be provoked without starting one. The tests work on the one session
// and its recording shortcut, so the first clears what it recorded.
const QString kWindowMode = QString::fromLatin1(GlobalShortcuts::kToggleRecWinMode);
const QString kRecording = QString::fromLatin1(GlobalShortcuts::kToggleRecording);

class GlobalShortcutKeysTest : public AppSessionTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (run under Xvfb with QT_QPA_PLATFORM=xcb)";
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "needs xdotool to press keys";
    }
    // Blocks until xdotool exits; a failed start or a crash gives a negative result, so it counts
    // as false just like a nonzero exit code.
    static bool press(const QString& keys) {
        return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
    }
    // Compares the whole text, warning sign included, so an unrelated toast does not end a wait.
    static bool toastShown() {
        const ShellState& shell = session().shell();
        return shell.isToastShown() &&
               shell.toastText() == QStringLiteral("⚠️ ") + Texts::textNoStreamWindowFound();
    }
};

// Another X client, holding one key combination on the root window.
class OtherClientGrab {
public:
    // X grabs keycodes, not symbols, so the keysym is first translated through the server's
    // keyboard mapping and the first match is grabbed.
    OtherClientGrab(xcb_keysym_t keysym, quint16 modifiers) : m_connection(xcb_connect(nullptr, nullptr)) {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(m_connection, 0, m_root, modifiers, codes[0],
                                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // Waits for the server's answer, so the grab is settled when the constructor returns; a
        // null error means it was granted.
        xcb_generic_error_t* error = xcb_request_check(m_connection, cookie);
        m_held = !error;
        std::free(error);
        std::free(codes);
        xcb_key_symbols_free(symbols);
    }
    // Closing the connection makes the server drop the client's grabs, so no explicit ungrab is
    // needed.
    ~OtherClientGrab() { xcb_disconnect(m_connection); }
    bool held() const { return m_held; }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    bool m_held = false;
};

TEST_F(GlobalShortcutKeysTest, APressedShortcutWithoutALiveWindowShowsTheToast) {
    GlobalShortcuts& shortcuts = session().globalShortcuts();
    ASSERT_EQ(shortcuts.backend(), GlobalShortcuts::Backend::x11);
    EXPECT_TRUE(shortcuts.problem(kWindowMode).isEmpty()) << shortcuts.problem(kWindowMode).toStdString();
    SettingsStore::write(SettingsKey::auto_open_stream_project_id, QString());
    SettingsStore::write(SettingsKey::plugin_global_shortcut, true);
    // A toast left from earlier would satisfy the wait below before any key was pressed.
    session().shell().dismissToast();

    // The default combination of the window mode.
    ASSERT_TRUE(press(QStringLiteral("ctrl+alt+t")));
    ASSERT_TRUE(QTest::qWaitFor(toastShown, 30000));

    // Recorded for the recording shortcut: taken at once, Num Lock or not.
    ASSERT_EQ(shortcuts.setShortcut(kRecording, QKeySequence(Qt::ControlModifier | Qt::AltModifier | Qt::Key_Y)),
              QString());
    // Both shortcuts are recognised by the same toast, so the first one has to go before the
    // second press.
    session().shell().dismissToast();
    // X counts Num Lock as a modifier and matches grabs on the exact modifier state; the second
    // press switches it back.
    ASSERT_TRUE(press(QStringLiteral("Num_Lock")));
    ASSERT_TRUE(press(QStringLiteral("ctrl+alt+y")));
    ASSERT_TRUE(press(QStringLiteral("Num_Lock")));
    ASSERT_TRUE(QTest::qWaitFor(toastShown, 30000));

    SettingsStore::write(SettingsKey::plugin_global_shortcut, false);
    EXPECT_EQ(shortcuts.setShortcut(kRecording, QKeySequence()), QString());
}

TEST_F(GlobalShortcutKeysTest, ACombinationAnotherClientHoldsIsRefusedWithTheReason) {
    GlobalShortcuts& shortcuts = session().globalShortcuts();
    const QKeySequence before = GlobalShortcuts::shortcut(kRecording);
    // Mod1 is customarily Alt, so this holds Ctrl+Alt+U, the combination requested below.
    OtherClientGrab other('u', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
    ASSERT_TRUE(other.held());
    const QKeySequence taken(Qt::ControlModifier | Qt::AltModifier | Qt::Key_U);
    EXPECT_EQ(shortcuts.setShortcut(kRecording, taken),
              Texts::textAnotherApplicationAlreadyUses1ChooseAnotherS().arg(taken.toString(QKeySequence::NativeText)));
    // A refusal must leave the earlier combination stored.
    EXPECT_EQ(GlobalShortcuts::shortcut(kRecording), before);
}

} // namespace
