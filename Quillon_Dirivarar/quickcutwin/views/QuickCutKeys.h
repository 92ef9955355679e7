// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quickcut/QCKeyMap.h"

#include <Qt>
#include <QtGlobal>

class QKeyEvent;

// A key press as QuickCut's key map reads it: the key's position, from the
// native scan code under X11 (so the keys stay in place in any layout) and
// from Qt's key on other platforms, and Ctrl, Shift and Alt as Command, Shift
// and Option.
namespace QuickCutKeys {

int virtualKey(quint32 nativeScanCode, int qtKey, bool x11);
QCKeyMap::Modifiers modifiers(Qt::KeyboardModifiers held);
// On the running platform.
QCKeyMap::Action action(const QKeyEvent& event, bool textFieldFocused);

} // namespace QuickCutKeys
