// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

#include <optional>

// A key press as the editor's window hands it to the model.
struct EditorKeyEvent {
    int key = 0; // Qt::Key as the event reports it
    Qt::KeyboardModifiers modifiers;
    // A text field or text view of the window has keyboard focus.
    bool textInputFocused = false;
};

enum class KeyResult { consumed, passedOn };

// The editor's key map in Qt terms. Its shortcuts were laid out for a
// keyboard with four modifiers (Command, Control, Option, Shift); here:
//
//   Command -> Ctrl   the usual shortcut modifier on Linux (Ctrl+Z undo, Ctrl+C copy)
//   Control -> Meta   the map gives Control its own meanings (Control+Z toggles the text
//                     view, Control+1..9 search by speaker), which collide with the
//                     Command ones once Command is Ctrl; Meta keeps them apart
//   Option  -> Alt
//   Shift   -> Shift
//
// Keys are matched by key cap: a shifted symbol (Shift+period reports '>')
// counts as its unshifted key (baseKey), as the original's key codes did.
namespace EditorKeys {

inline constexpr Qt::KeyboardModifier command = Qt::ControlModifier;
inline constexpr Qt::KeyboardModifier control = Qt::MetaModifier;
inline constexpr Qt::KeyboardModifier option = Qt::AltModifier;
inline constexpr Qt::KeyboardModifier shift = Qt::ShiftModifier;

// The unshifted key cap of a US layout for a shifted symbol; other keys as they are.
int baseKey(int key);
// The speaker keys: 1, 2, 3, 4, 6, 5, equals and 9 give 0 to 7 (the order of
// the original key codes 18 to 25); other keys none.
std::optional<int> speakerIndex(int baseKey);

} // namespace EditorKeys
