// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/QCKeyMap.h"

#include <Qt>

namespace QCKeyMap {

// Goes by position, not by letter: the S key has evdev code 31, arrives as 39 and returns 1,
// whatever letter the active layout gives it.
int fromX11ScanCode(quint32 scanCode) {
    switch (scanCode) {
    case 39:
        return Key::s;
    case 43:
        return Key::h;
    case 52:
        return Key::z;
    case 54:
        return Key::c;
    case 26:
        return Key::e;
    case 27:
        return Key::r;
    case 32:
        return Key::o;
    case 36:  // Return
    case 104: // keypad Enter
        return Key::ret;
    case 59:
        return Key::comma;
    case 58:
        return Key::m;
    case 23:
        return Key::tab;
    case 60:
        return Key::period;
    case 65:
        return Key::space;
    case 22:
        return Key::backspace;
    case 9:
        return Key::escape;
    case 119:
        return Key::forwardDelete;
    case 113:
        return Key::left;
    case 114:
        return Key::right;
    case 116:
        return Key::down;
    case 111:
        return Key::up;
    // No case in map matches -1, so an unknown key ends as an action with operation none.
    default:
        return -1;
    }
}

// Qt reports the character the layout produces, so here the keys follow the letters rather than
// the physical positions.
int fromQtKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_S:
        return Key::s;
    case Qt::Key_H:
        return Key::h;
    case Qt::Key_Z:
        return Key::z;
    case Qt::Key_C:
        return Key::c;
    case Qt::Key_E:
        return Key::e;
    case Qt::Key_R:
        return Key::r;
    case Qt::Key_O:
        return Key::o;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::ret;
    case Qt::Key_Comma:
    // With Shift held, a US layout reports the comma key as Less and the period key as Greater.
    // Since map wants Shift for both, faster and slower would be out of reach without these cases.
    case Qt::Key_Less:
        return Key::comma;
    case Qt::Key_M:
        return Key::m;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab.
    case Qt::Key_Backtab:
        return Key::tab;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return Key::period;
    case Qt::Key_Space:
        return Key::space;
    case Qt::Key_Backspace:
        return Key::backspace;
    case Qt::Key_Escape:
        return Key::escape;
    case Qt::Key_Delete:
        return Key::forwardDelete;
    case Qt::Key_Left:
        return Key::left;
    case Qt::Key_Right:
        return Key::right;
    case Qt::Key_Down:
        return Key::down;
    case Qt::Key_Up:
        return Key::up;
    default:
        return -1;
    }
}

// Keeps no state: the same key, modifiers and focus give the same action, and carrying it out is
// left to the caller.
Action map(int key, Modifiers mod, bool textFieldFocused) {
    using O = Operation;
    // The default action has operation none, so typed letters reach the text field instead of
    // cutting or erasing.
    if (textFieldFocused)
        return {};
    // Must come before the switch, where Return would flip the selected chunk whatever the
    // modifiers.
    if (key == Key::ret && mod.command)
        return {O::swallow};
    switch (key) {
    case Key::space:
        return {O::togglePlay};
    case Key::up:
        return {O::zoomIn};
    case Key::down:
        return {O::zoomOut};
    case Key::right:
    case Key::left: {
        // Command picks the long step, while Shift and Option are passed on as dragging and
        // jumping. Ctrl+Shift+Left gives backwardLong with dragCutPoint true and jumpToCut false.
        const bool back = key == Key::left;
        const PositionStep step = mod.command ? (back ? PositionStep::backwardLong : PositionStep::forwardLong)
                                              : (back ? PositionStep::backwardShort : PositionStep::forwardShort);
        return {O::stepPlayhead, step, mod.shift, mod.option};
    }
    case Key::tab:
        return {O::selectNextChunk};
    case Key::escape:
        return {O::escape};
    case Key::ret:
        return {O::toggleSelectedChunk};
    case Key::c:
        return {O::cut};
    case Key::r:
        return {O::redraw};
    case Key::z:
        // A plain Z does nothing; Shift matters only together with Command.
        if (mod.command)
            return {mod.shift ? O::redo : O::undo};
        return {};
    case Key::s:
        return {O::selectChunkUnderPlayhead};
    case Key::m:
        return {O::moveSelectedCut};
    case Key::backspace:
    case Key::forwardDelete:
        return {O::deleteSelected};
    case Key::period:
        return mod.shift ? Action{O::faster} : Action{};
    case Key::comma:
        return mod.shift ? Action{O::slower} : Action{};
    case Key::h:
        return {O::toggleHelp};
    case Key::o:
        return {O::openMedia};
    case Key::e:
        return {O::eraseAll};
    default:
        return {};
    }
}

} // namespace QCKeyMap
