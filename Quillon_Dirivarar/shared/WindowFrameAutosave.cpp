// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/WindowFrameAutosave.h"

#include "platform/settings/UserDefaults.h"

#include <QWidget>

namespace WindowFrameAutosave {
namespace {
QString key(const QString& name) {
    return QStringLiteral("NSWindow Frame ") + name;
}
} // namespace

bool restore(QWidget* window, const QString& name) {
    const auto stored = UserDefaults::standard().object(key(name));
    if (!stored)
        return false;
    const QByteArray geometry = QByteArray::fromBase64(stored->toString().toLatin1());
    return !geometry.isEmpty() && window->restoreGeometry(geometry);
}

void save(const QWidget* window, const QString& name) {
    UserDefaults::standard().setObject(key(name), QString::fromLatin1(window->saveGeometry().toBase64()));
}

} // namespace WindowFrameAutosave
