// SPDX-License-Identifier: GPL-3.0-or-later
// The live editor window's rules without a widget (transparency steps, the
// key table, the tiny panel's background and frame, the mini mode's count,
// the sidebar's width memory) and the session's side of the window modes
// over a window that records what it was asked.
#include "RecordSessionFixture.h"

#include "platform/settings/SettingsStore.h"
#include "recording/RecordWindow.h"
#include "recording/SidebarWidthMemory.h"
#include "recording/StreamWinRules.h"
#include "settings/SettingsKeys_Live.h"

#include <QCoreApplication>

namespace {

using StreamWinRules::KeyAction;

// A step goes from one entry of a fixed, unevenly spaced list to its neighbour: 0.95 goes down to
// 0.92 and up to 0.98, but 0.0 goes up to 0.05. No value comes back at either end of the list, nor
// for an alpha such as 0.33 that is not on it.
TEST(StreamWinRulesTest, TransparencySteps) {
    struct Case {
        double alpha;
        int direction;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {0.95, -1, 0.92},        {0.95, 1, 0.98}, {1.0, 1, std::nullopt},   {1.0, -1, 0.98},
        {0.0, -1, std::nullopt}, {0.0, 1, 0.05},  {0.33, -1, std::nullopt}, {0.33, 1, std::nullopt},
    };
    // The doubles are compared exactly, so the rule has to return the same values as these
    // literals; a sum with a rounding error would fail.
    for (const Case& c : cases)
        EXPECT_EQ(StreamWinRules::transparencyStep(c.alpha, c.direction), c.expected)
            << c.alpha << " direction " << c.direction;
}

TEST(StreamWinRulesTest, KeyTable) {
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    // The three flags in each input are, in order, whether a text field has the focus, whether
    // anything has it, and whether the window is in tiny mode.
    struct Case {
        const char* what;
        StreamWinRules::KeyInput input;
        KeyAction expected;
    };
    // The rows pin down precedence. A focused field wins over the tiny mode's Escape, and
    // Ctrl+Shift in tiny mode is consumed even with nothing focused, so those keys don't reach the
    // editor. Outside tiny mode the same combination goes to the editor. Plus and Underscore are
    // listed because Shift can change the key that is reported for = and -.
    const Case cases[] = {
        {"a focused field takes Space", {Qt::Key_Space, 0, true, true, false}, KeyAction::passOn},
        {"a focused field takes Escape in tiny mode", {Qt::Key_Escape, 0, true, true, true}, KeyAction::passOn},
        {"Space toggles auto scroll", {Qt::Key_Space, 0, false, true, false}, KeyAction::toggleAutoScroll},
        {"Space in tiny mode too", {Qt::Key_Space, 0, false, true, true}, KeyAction::toggleAutoScroll},
        {"Ctrl+Space is the editor's",
         {Qt::Key_Space, int(Qt::ControlModifier), false, true, false},
         KeyAction::editor},
        {"Escape in normal mode hides the sidebar", {Qt::Key_Escape, 0, false, true, false}, KeyAction::toggleSidebar},
        {"Escape in tiny mode is full screen", {Qt::Key_Escape, 0, false, true, true}, KeyAction::toggleFullScreen},
        {"nothing focused: Escape is the editor's", {Qt::Key_Escape, 0, false, false, false}, KeyAction::editor},
        {"Ctrl+Shift+= steps up", {Qt::Key_Equal, ctrlShift, false, true, true}, KeyAction::stepUp},
        {"Ctrl+Shift+= as Plus", {Qt::Key_Plus, ctrlShift, false, true, true}, KeyAction::stepUp},
        {"Ctrl+Shift+- steps down", {Qt::Key_Minus, ctrlShift, false, true, true}, KeyAction::stepDown},
        {"Ctrl+Shift+- as Underscore", {Qt::Key_Underscore, ctrlShift, false, true, true}, KeyAction::stepDown},
        {"any other Ctrl+Shift key in tiny mode", {Qt::Key_K, ctrlShift, false, true, true}, KeyAction::consume},
        {"Ctrl+Shift keys without focus in tiny mode", {Qt::Key_Z, ctrlShift, false, false, true}, KeyAction::consume},
        {"Ctrl+Shift+= in normal mode", {Qt::Key_Equal, ctrlShift, false, true, false}, KeyAction::editor},
        {"a plain letter", {Qt::Key_T, 0, false, true, false}, KeyAction::editor},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StreamWinRules::keyAction(c.input), c.expected) << c.what;
}

TEST(StreamWinRulesTest, BackgroundAlpha) {
    const QColor window(40, 40, 40);
    // Without a custom colour and with the third argument false, the window colour is kept and
    // only its alpha changes.
    const auto translucent = StreamWinRules::tinyBackground(false, QColor(), false, window, 0.95);
    EXPECT_FALSE(translucent.opaque);
    EXPECT_FALSE(translucent.shadow);
    // QColor stores alpha as an integer, so 0.95 comes back slightly rounded and needs a
    // tolerance. The rgb() comparison next to it leaves the alpha out.
    EXPECT_NEAR(translucent.color.alphaF(), 0.95, 0.01);
    EXPECT_EQ(translucent.color.rgb(), window.rgb());
    // Here the dark window colour is passed but not used: the result is plain white, marked opaque
    // and with a shadow.
    const auto opaque = StreamWinRules::tinyBackground(false, QColor(), true, window, 1.0);
    EXPECT_TRUE(opaque.opaque);
    EXPECT_TRUE(opaque.shadow);
    EXPECT_EQ(opaque.color, QColor(Qt::white));
    // A custom colour takes precedence over the white of the previous case, although the third
    // argument is true again, and it takes the given alpha.
    const auto custom = StreamWinRules::tinyBackground(true, QColor(10, 20, 200), true, window, 0.5);
    EXPECT_EQ(custom.color.rgb(), QColor(10, 20, 200).rgb());
    EXPECT_NEAR(custom.color.alphaF(), 0.5, 0.01);
}

TEST(StreamWinRulesTest, TinyFrameFromTheProject) {
    // The screens lie side by side. The second covers x from 1600 up to 2880, so the furthest left
    // edge at which a 500 wide panel still fits whole is 2880 - 500 = 2380.
    const QList<QRect> screens{QRect(0, 0, 1600, 1000), QRect(1600, 0, 1280, 1024)};
    const QPoint corner(300, 200);
    struct Case {
        const char* what;
        StreamWinRules::StoredTinyFrame stored;
        bool positions;
        QRect expected;
    };
    // Size and position are settled separately: a missing or unusable position falls back to the
    // corner while a stored size is still used. A frame is moved only when too little of it shows.
    // At x 2870 just 10 of 500 pixels are visible, so it moves to 2380; at x 2630 there are 250,
    // and it stays.
    const Case cases[] = {
        {"nothing stored: 500 x 200 at the corner", {}, true, QRect(300, 200, 500, 200)},
        {"a size alone keeps the corner", {std::nullopt, std::nullopt, 640.0, 120.0}, true, QRect(300, 200, 640, 120)},
        {"the stored frame exactly", {1700.0, 50.0, 640.0, 120.0}, true, QRect(1700, 50, 640, 120)},
        {"no positions on this desktop: the size only", {1700.0, 50.0, 640.0, 120.0}, false, QRect(300, 200, 640, 120)},
        {"too small grows to 160 x 90", {100.0, 100.0, 40.0, 10.0}, true, QRect(100, 100, 160, 90)},
        {"off every screen moves onto the nearest", {5000.0, 300.0, 500.0, 200.0}, true, QRect(2380, 300, 500, 200)},
        {"far above the screens", {200.0, -4000.0, 500.0, 200.0}, true, QRect(200, 0, 500, 200)},
        {"a sliver left at the right edge comes back whole",
         {2870.0, 300.0, 500.0, 200.0},
         true,
         QRect(2380, 300, 500, 200)},
        {"a sliver left at the top comes back whole", {300.0, -190.0, 500.0, 200.0}, true, QRect(300, 0, 500, 200)},
        {"half shown at an edge stays", {2630.0, 300.0, 500.0, 200.0}, true, QRect(2630, 300, 500, 200)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StreamWinRules::tinyFrame(c.stored, corner, screens, c.positions), c.expected) << c.what;
}

// Counts above 99 are capped, and the leading space belongs to the text.
TEST(StreamWinRulesTest, MiniBadge) {
    EXPECT_EQ(StreamWinRules::miniBadgeText(0), QString());
    EXPECT_EQ(StreamWinRules::miniBadgeText(7), QStringLiteral(" 7"));
    EXPECT_EQ(StreamWinRules::miniBadgeText(99), QStringLiteral(" 99"));
    EXPECT_EQ(StreamWinRules::miniBadgeText(100), QStringLiteral(" 99+"));
}

// What a window was asked, in order.
class RecordingWindow : public QObject, public RecordWindow {
public:
    // Plain public fields, so that a test can set up the window's situation directly without
    // adding to the calls.
    bool tab = false;
    bool mainWindow = true;
    QRect frame{10, 20, 500, 200};
    QStringList calls;
    bool hasMainWindow() const override { return mainWindow; }
    bool isMainWindowTab() const override { return tab; }
    // Clearing the flag as well as noting the call lets a later isMainWindowTab() answer as a real
    // window would after the move.
    void moveOutOfMainWindowTabs() override {
        tab = false;
        calls << "out";
    }
    void addToMainWindowTabs() override {
        tab = true;
        calls << "in";
    }
    QRect windowFrame() const override { return frame; }
    // Only the position goes into the log; the size can be read from frame.
    void setWindowFrame(const QRect& f) override {
        frame = f;
        calls << QStringLiteral("frame %1,%2").arg(f.x()).arg(f.y());
    }
    void hideWindow() override { calls << "hide"; }
    void bringToFront() override { calls << "front"; }
    void performClose() override { calls << "close"; }
    void toggleFullScreen() override { calls << "full"; }
};

class StreamWindowSessionTest : public RecordSessionTest {};

TEST_F(StreamWindowSessionTest, SwitchingModesMovesATabOutAndBackIn) {
    const auto vm = registry->modelFor(addLiveProject("tabbed"), RecordWinMode::normal, false);
    RecordingWindow win;
    vm->switchWinMode(); // no window: nothing
    EXPECT_EQ(vm->winMode, RecordWinMode::normal);
    // The same object is passed twice, once as the QObject and once as the RecordWindow interface.
    vm->setRecordWin(&win, &win);
    win.tab = true;
    vm->switchWinMode();
    EXPECT_EQ(vm->winMode, RecordWinMode::tiny);
    // The session remembers that it came from a tab, since the window itself no longer says so
    // once it has moved out. The next switch relies on this to put it back.
    EXPECT_TRUE(vm->isTinyFromTabbedWin);
    vm->switchWinMode();
    EXPECT_EQ(vm->winMode, RecordWinMode::normal);
    // The calls are compared only after the event loop has run, so that requests queued by the
    // switch are counted too.
    QCoreApplication::processEvents();
    EXPECT_EQ(win.calls, QStringList({"out", "in", "front"}));

    // A window of its own stays one.
    win.calls.clear();
    // The switch back has set the flag again through addToMainWindowTabs(), so it must be cleared
    // to stand for a separate window.
    win.tab = false;
    vm->switchWinMode();
    vm->switchWinMode();
    EXPECT_EQ(win.calls, QStringList());
}

TEST_F(StreamWindowSessionTest, TheMiniModeHidesThePanelAndPutsItBack) {
    const auto vm = registry->modelFor(addLiveProject("mini"), RecordWinMode::tiny, false);
    RecordingWindow win;
    vm->setRecordWin(&win, &win);
    // A count left from earlier must not survive entering the mini mode, so it starts at 4 and is
    // expected to be 0 afterwards.
    vm->setMiniModeUnreads(4);
    vm->setMiniMode(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(vm->miniModeUnreads, 0);
    EXPECT_EQ(win.calls, QStringList({"hide"}));
    // A frame unlike the first one shows that the session restores the position it saved on
    // hiding, 10,20, and not the one the window has now.
    win.frame = QRect(0, 0, 1, 1); // moved while hidden
    // The window mode's switch leaves the mini mode first.
    vm->switchWinMode();
    QCoreApplication::processEvents();
    EXPECT_FALSE(vm->miniMode);
    // The call was used up by leaving the mini mode, so the window mode is still tiny. It takes a
    // second call to reach normal.
    EXPECT_EQ(vm->winMode, RecordWinMode::tiny);
    EXPECT_EQ(win.calls, QStringList({"hide", "frame 10,20", "front"}));
    // The saved frame is dropped once used, so it can't be applied again later.
    EXPECT_FALSE(vm->miniRestoreFrame);

    // In normal mode there is no mini mode.
    vm->switchWinMode();
    vm->setMiniMode(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(vm->miniMode);
}

TEST_F(StreamWindowSessionTest, TheTrayMenuFollowsTheSessionState) {
    const auto vm = registry->modelFor(addLiveProject("menu"), RecordWinMode::tiny, false);
    struct Case {
        StreamState state;
        bool start;
        bool stop;
    };
    // Start and stop are not opposites: while the model loads or the session is stopping, both are
    // off. A model that is not initialised still allows a start.
    for (const Case& c : {Case{StreamState::finished, true, false}, Case{StreamState::capturing, false, true},
                          Case{StreamState::modelLoading, false, false}, Case{StreamState::stopping, false, false},
                          Case{StreamState::modelNotInited, true, false}}) {
        vm->setStreamState(c.state);
        EXPECT_EQ(vm->miniStatusStartEnabled(), c.start) << streamStateName(c.state);
        EXPECT_EQ(vm->miniStatusStopEnabled(), c.stop) << streamStateName(c.state);
    }
}

TEST_F(StreamWindowSessionTest, AReleasedSessionIsMadeAgainForTheNextWindow) {
    const RProject p = addLiveProject("again");
    const auto first = registry->modelFor(p, RecordWinMode::normal, false);
    // The registry has handed this session out for the project, so the next request must notice
    // the release and not return it again.
    first->releaseResources();
    const auto second = registry->modelFor(p, RecordWinMode::normal, false);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->isResReleased());
    // The lookup without a mode has to find the replacement as well, not the released session.
    EXPECT_EQ(registry->modelFor(p), second);
}

TEST_F(StreamWindowSessionTest, SidebarWidthIsStoredOnceAfterTheLastLargerChange) {
    SettingsStore::write(SettingsKey::split_stream_width, 350.0);
    // The memory runs on the fixture's clock, so the three second delay passes without real
    // waiting.
    SidebarWidthMemory memory(clock);
    memory.widthChanged(350);
    clock.advance(3000);
    memory.widthChanged(354); // 5 or less: ignored
    memory.widthChanged(420);
    clock.advance(2000);
    memory.widthChanged(424); // ignored, the pending store goes on
    // This larger change restarts the delay. Had the one begun by 420 kept running, 420 would have
    // been stored 1000 ms from here, and the check after 2999 ms would not find 350.
    memory.widthChanged(480);
    clock.advance(2999);
    EXPECT_EQ(SettingsStore::read(SettingsKey::split_stream_width), 350.0);
    clock.advance(1);
    EXPECT_EQ(SettingsStore::read(SettingsKey::split_stream_width), 480.0);
    memory.widthChanged(600);
    memory.cancel(); // the sidebar went away
    // Longer than the delay, so a store of 600 that was still pending would have shown up by now.
    clock.advance(4000);
    EXPECT_EQ(SettingsStore::read(SettingsKey::split_stream_width), 480.0);

    EXPECT_EQ(SidebarWidthMemory::bounds().min, 340);
    EXPECT_EQ(SidebarWidthMemory::bounds().max, 0);
    SettingsStore::write(SettingsKey::split_stream_locked, true);
    // Locking makes both bounds equal to the stored width, here the 480 written above, which
    // leaves no room to resize.
    EXPECT_EQ(SidebarWidthMemory::bounds().min, 480);
    EXPECT_EQ(SidebarWidthMemory::bounds().max, 480);
    // The settings are reached through static calls and not through an object of this test, so the
    // lock is taken off again before the end.
    SettingsStore::write(SettingsKey::split_stream_locked, false);
}

} // namespace
