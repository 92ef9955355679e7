// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace QuickCutKeys {

// Turns a Qt key press into an action of the key map: action() settles the platform once,
// virtualKey() picks the key's code, and a negative code ends in an empty action before the map is
// asked.
int virtualKey(quint32 nativeScanCode, int qtKey, bool x11) {
    // A scan code of 0 names no position, so such an event falls back to Qt's key even under X11.
    if (x11 && nativeScanCode != 0)
        return QCKeyMap::fromX11ScanCode(nativeScanCode);
    return QCKeyMap::fromQtKey(qtKey);
}

QCKeyMap::Modifiers modifiers(Qt::KeyboardModifiers held) {
    return {held.testFlag(Qt::ControlModifier), held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::AltModifier)};
}

QCKeyMap::Action action(const QKeyEvent& event, bool textFieldFocused) {
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const int key = virtualKey(event.nativeScanCode(), event.key(), x11);
    if (key < 0)
        return {};
    return QCKeyMap::map(key, modifiers(event.modifiers()), textFieldFocused);
}

} // namespace QuickCutKeys
