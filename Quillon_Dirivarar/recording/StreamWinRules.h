// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// The rules of the live editor window that need no widget: the transparency
// steps, what a key press does, the tiny panel's background, where the tiny
// panel goes, and the mini mode's badge. The window asks them; tests read them.
namespace StreamWinRules {

// The transparency steps of the tiny panel, lowest first.
const QList<double>& transparentOptions();
// The step below (direction -1) or above (+1) the current alpha; none when the
// alpha is not one of the steps (compared exactly) or is the last one that way.
std::optional<double> transparencyStep(double current, int direction);

// What the window does with a key press, in order of precedence.
enum class KeyAction {
    passOn,           // to the focused text field, untouched
    toggleAutoScroll, // Space
    toggleFullScreen, // Escape in tiny mode
    toggleSidebar,    // Escape in normal mode
    stepUp,           // Ctrl+Shift+= in tiny mode
    stepDown,         // Ctrl+Shift+- in tiny mode
    consume,          // any other Ctrl+Shift key in tiny mode
    editor,           // the transcript editor's own key handling
};
struct KeyInput {
    int key = 0;       // Qt::Key
    int modifiers = 0; // Qt::KeyboardModifiers
    // A text field or text view has the keyboard focus.
    bool textFieldFocused = false;
    // Some widget of the window has the focus.
    bool hasFocus = true;
    // The window is the tiny floating panel.
    bool tiny = false;
};
KeyAction keyAction(const KeyInput& input);

// The tiny panel's background: the chosen colour when the option is on, else
// white in the light scheme or the window colour; translucent without a
// shadow below alpha 1.0, opaque with a shadow from 1.0 on.
struct Background {
    QColor color;
    bool opaque = true;
    bool shadow = true;
};
Background tinyBackground(bool customColorOn, const QColor& customColor, bool lightScheme, const QColor& windowColor,
                          double alpha);

// The tiny panel's size when the project stores none.
inline constexpr int kTinyDefaultWidth = 500;
inline constexpr int kTinyDefaultHeight = 200;
// The smallest tiny panel a stored frame may give.
inline constexpr int kTinyMinWidth = 160;
inline constexpr int kTinyMinHeight = 90;

// The tiny panel's frame from the project's stored one: its size (500 x 200
// when missing), at the stored position when there is one and positions are
// known on this desktop, else at the current top-left corner. A frame smaller
// than 160 x 90 grows to that size; one left mostly off the screens moves
// whole onto the nearest one (WindowFrameAutosave::onScreen).
struct StoredTinyFrame {
    std::optional<double> x, y, width, height;
};
QRect tinyFrame(const StoredTinyFrame& stored, const QPoint& currentTopLeft, const QList<QRect>& screens,
                bool positionsKnown);

// The tiny panel's opening: from the source rectangle to the target frame.
QRect openingStartFrame(const QRect& source, const QRect& target, const std::optional<QRect>& screen);

// The mini mode's count: empty below 1, else the count with a blank before it,
// " 99+" from 100 on.
QString miniBadgeText(int unreads);

} // namespace StreamWinRules
