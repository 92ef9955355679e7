// SPDX-License-Identifier: GPL-3.0-or-later
// QuickCut's key map: from the X11 key code and the modifiers to the
// operation, the Qt key fallback, text fields, and keys carried out on a
// session.
#include "FakePlayer.h"
#include "support/TestWork.h"

#include "quickcut/QCKeyMap.h"
#include "quickcut/QCSessionPlayer.h"
#include "quickcut/QuickCutViewModel.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using QCKeyMap::Action;
using QCKeyMap::Modifiers;
using O = QCKeyMap::Operation;

// A key press is checked in two stages. A scan code or Qt key is first turned into a key position,
// then the map combines that position with the modifiers and the text-field flag into an action.
// The table tests stop there and need no session. The last test hands the action to a real session
// with a recording player and watches the cuts, the speed and the play toggles.
constexpr Modifiers none{};
// The three flags stand in the order Ctrl, Shift, Alt.
constexpr Modifiers ctrl{true, false, false};
constexpr Modifiers shift{false, true, false};
constexpr Modifiers ctrlShift{true, true, false};
constexpr Modifiers alt{false, false, true};

TEST(QCKeyMapTest, ScanCodeAndModifiersToOperation) {
    // X11 codes on Linux are the kernel's key codes plus 8, so Space, 57 there, is 65 here. An
    // empty action means the key is not used. Some keys ignore Ctrl, such as C and O, while Z,
    // period and comma do nothing without a modifier. Ctrl+Return gets an operation of its own,
    // different from the empty one.
    const struct {
        quint32 scanCode;
        Modifiers modifiers;
        Action expected;
        const char* what;
    } cases[] = {
        {65, none, {O::togglePlay}, "Space"},
        {111, none, {O::zoomIn}, "Up"},
        {116, none, {O::zoomOut}, "Down"},
        {114, none, {O::stepPlayhead, PositionStep::forwardShort, false, false}, "Right"},
        {114, ctrl, {O::stepPlayhead, PositionStep::forwardLong, false, false}, "Ctrl+Right"},
        {113, shift, {O::stepPlayhead, PositionStep::backwardShort, true, false}, "Shift+Left"},
        {113, alt, {O::stepPlayhead, PositionStep::backwardShort, false, true}, "Alt+Left"},
        {23, none, {O::selectNextChunk}, "Tab"},
        {9, none, {O::escape}, "Escape"},
        {36, none, {O::toggleSelectedChunk}, "Return"},
        {104, none, {O::toggleSelectedChunk}, "keypad Enter"},
        {36, ctrl, {O::swallow}, "Ctrl+Return"},
        {54, none, {O::cut}, "C"},
        {54, ctrl, {O::cut}, "Ctrl+C cuts like C"},
        {27, none, {O::redraw}, "R"},
        {52, ctrlShift, {O::redo}, "Ctrl+Shift+Z"},
        {52, ctrl, {O::undo}, "Ctrl+Z"},
        {52, none, {}, "Z alone"},
        {39, none, {O::selectChunkUnderPlayhead}, "S"},
        {58, none, {O::moveSelectedCut}, "M"},
        {22, none, {O::deleteSelected}, "BackSpace"},
        {119, none, {O::deleteSelected}, "Delete"},
        {60, shift, {O::faster}, "Shift+Period"},
        {60, none, {}, "Period alone"},
        {59, shift, {O::slower}, "Shift+Comma"},
        {59, none, {}, "Comma alone"},
        {43, none, {O::toggleHelp}, "H"},
        {32, ctrl, {O::openMedia}, "Ctrl+O opens like O"},
        {26, none, {O::eraseAll}, "E"},
        {38, none, {}, "A"},
        {0, none, {}, "unknown code"},
    };
    // The last argument says that no text field has the focus. The whole action is compared, so a
    // wrong step or flag fails as well as a wrong operation.
    for (const auto& c : cases)
        EXPECT_EQ(QCKeyMap::map(QCKeyMap::fromX11ScanCode(c.scanCode), c.modifiers, false), c.expected) << c.what;
}

TEST(QCKeyMapTest, QtKeysStandInWithoutScanCodes) {
    EXPECT_EQ(QCKeyMap::fromQtKey(Qt::Key_C), QCKeyMap::Key::c);
    // Qt names the character and not the key, so Shift+Period arrives as Greater and has to lead
    // back to the period key.
    EXPECT_EQ(QCKeyMap::fromQtKey(Qt::Key_Greater), QCKeyMap::Key::period);
    EXPECT_EQ(QCKeyMap::fromQtKey(Qt::Key_Enter), QCKeyMap::Key::ret);
    // Keys without a use give -1, which the map then turns into the empty action.
    EXPECT_EQ(QCKeyMap::fromQtKey(Qt::Key_A), -1);
    // The same key positions as the scan codes give.
    EXPECT_EQ(QCKeyMap::fromQtKey(Qt::Key_E), QCKeyMap::fromX11ScanCode(26));
    EXPECT_EQ(QCKeyMap::fromQtKey(Qt::Key_Space), QCKeyMap::fromX11ScanCode(65));
}

TEST(QCKeyMapTest, KeysGoOnWhileATextFieldHasFocus) {
    // Ctrl is held on purpose: Ctrl+C must reach the field as copy, and even Ctrl+Return, which is
    // swallowed elsewhere, has to pass.
    for (quint32 code : {65u, 54u, 36u, 9u})
        EXPECT_EQ(QCKeyMap::map(QCKeyMap::fromX11ScanCode(code), ctrl, true).operation, O::none) << code;
}

// Joins the recording player to the interface a session asks for. Each shared method is overridden
// here and forwarded, so a call through either base ends in the same recorded state.
class KeyPlayer : public FakePlayer, public QCSessionPlayer {
public:
    int toggles = 0;
    double currentSecond() const override { return FakePlayer::currentSecond(); }
    bool isPlaying() const override { return FakePlayer::isPlaying(); }
    bool isFileLoading() const override { return FakePlayer::isFileLoading(); }
    void seekToSeconds(double s) override { FakePlayer::seekToSeconds(s); }
    void seekToPercent(double p) override { FakePlayer::seekToPercent(p); }
    void open(const QString&) override {}
    void togglePlayPause() override { ++toggles; }
    void setSpeed(double) override {}
};

TEST(QCKeyMapTest, KeysChangeTheSessionsCutPoints) {
    // The session is given a plain pointer to this player, so the player is declared first and
    // destroyed after it.
    KeyPlayer player;
    TestWork work;
    QuickCutViewModel session(work.runner());
    session.setPlayer(&player);
    session.editor().mediaReady(60);
    // Sends a code through the same two stages as the table tests and returns whether the session
    // used the key.
    const auto key = [&session](quint32 code, Modifiers mods = {}) {
        return session.handleKey(QCKeyMap::map(QCKeyMap::fromX11ScanCode(code), mods, false));
    };
    // C cuts where the player stands, so the playhead is moved before each press to get two
    // separate cuts.
    player.at = 10;
    EXPECT_TRUE(key(54)); // C
    player.at = 20;
    EXPECT_TRUE(key(54));
    EXPECT_EQ(session.editor().cutPoints().size(), 2);
    EXPECT_TRUE(key(52, ctrl)); // undo
    EXPECT_EQ(session.editor().cutPoints().size(), 1);
    EXPECT_TRUE(key(52, ctrlShift)); // redo
    EXPECT_EQ(session.editor().cutPoints().size(), 2);
    EXPECT_TRUE(key(26)); // E
    EXPECT_TRUE(session.editor().cutPoints().isEmpty());
    EXPECT_TRUE(key(65));
    EXPECT_EQ(player.toggles, 1);
    EXPECT_TRUE(key(60, shift));
    // One step faster doubles the starting speed of 1.
    EXPECT_DOUBLE_EQ(session.currentSpeed(), 2);
    // The code maps to the empty action, and false tells the caller that the key is still free for
    // others.
    EXPECT_FALSE(key(38)); // A goes on
}

} // namespace
