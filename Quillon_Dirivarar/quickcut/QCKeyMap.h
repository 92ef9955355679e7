// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quickcut/QuickCutStates.h"

#include <QtGlobal>

// QuickCut's keys. A key is told by its physical position, named by the
// virtual key codes of the ANSI layout (C is 8, wherever the active layout
// puts the letter), so that the cut keys stay under the hand in any layout.
// Under X11 the position comes from the native scan code; elsewhere the Qt
// key stands in. Command is Ctrl here, Option is Alt.
namespace QCKeyMap {

namespace Key {
inline constexpr int s = 1, h = 4, z = 6, c = 8, e = 14, r = 15, o = 31, ret = 36, comma = 43, m = 46, tab = 48,
                     period = 47, space = 49, backspace = 51, escape = 53, forwardDelete = 117, left = 123, right = 124,
                     down = 125, up = 126;
} // namespace Key

enum class Operation {
    none,    // the key goes on unchanged
    swallow, // handled, nothing done (Command+Return)
    togglePlay,
    zoomIn,
    zoomOut,
    stepPlayhead,
    selectNextChunk,
    escape,
    toggleSelectedChunk,
    cut,
    redraw,
    redo,
    undo,
    selectChunkUnderPlayhead,
    moveSelectedCut,
    deleteSelected,
    faster,
    slower,
    toggleHelp,
    openMedia,
    eraseAll,
};

struct Modifiers {
    bool command = false;
    bool shift = false;
    bool option = false;
};

struct Action {
    Operation operation = Operation::none;
    // For stepPlayhead.
    PositionStep step = PositionStep::forwardShort;
    bool dragCutPoint = false;
    bool jumpToCut = false;
    bool operator==(const Action&) const = default;
};

// The key position of an X11 key code (evdev code + 8); -1 for a key the map
// does not know.
int fromX11ScanCode(quint32 scanCode);
// The key position of a Qt key (Qt::Key), for platforms without X11 codes.
int fromQtKey(int qtKey);

// What the key at that position does; none while a text field has focus.
Action map(int virtualKey, Modifiers modifiers, bool textFieldFocused);

} // namespace QCKeyMap
