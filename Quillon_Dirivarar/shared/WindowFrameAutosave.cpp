// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/WindowFrameAutosave.h"

#include "platform/settings/UserDefaults.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace WindowFrameAutosave {
namespace {
// Stores a window's geometry in the settings under its name and puts it back when the window is
// opened again. save() and restore() share the key built here and the Base64 form of Qt's geometry
// bytes. After restoring, onScreen() checks the frame against the screens present now and moves it
// only when too little of it would show.
QString key(const QString& name) {
    return QStringLiteral("NSWindow Frame ") + name;
}

qint64 area(const QRect& r) {
    // Widened before multiplying, so large rectangles don't overflow int.
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

// Measured from the frame's centre to the screen's nearest edge, and 0 when the centre lies
// inside. For a screen ending at x 1919, a centre at x 2019 gives dx = 100.
qint64 distanceSquared(const QRect& frame, const QRect& screen) {
    const QPoint c = frame.center();
    const qint64 dx =
        c.x() < screen.left() ? screen.left() - c.x() : (c.x() > screen.right() ? c.x() - screen.right() : 0);
    const qint64 dy =
        c.y() < screen.top() ? screen.top() - c.y() : (c.y() > screen.bottom() ? c.y() - screen.bottom() : 0);
    return dx * dx + dy * dy;
}
} // namespace

QRect onScreen(const QRect& frame, const QList<QRect>& screens) {
    if (screens.isEmpty() || frame.isEmpty())
        return frame;
    qint64 shownTogether = 0;
    for (const QRect& screen : screens) {
        const QRect shown = screen.intersected(frame);
        if (2 * shown.width() >= frame.width() && 2 * shown.height() >= frame.height())
            return frame;
        shownTogether += area(shown);
    }
    // A frame spread over several screens may stay when half its area shows in total: 1000 wide
    // with 400 on each of two screens fails the test above but passes here.
    if (2 * shownTogether >= area(frame))
        return frame;
    const QRect* nearest = &screens.first();
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens)
        if (const qint64 d = distanceSquared(frame, screen); d < best) {
            best = d;
            nearest = &screen;
        }
    // Shrinking comes first: std::clamp needs its lower bound not above its upper one. On a screen
    // 1920 wide from 0, a frame 800 wide at x 2500 moves to 1120.
    const int width = std::min(frame.width(), nearest->width());
    const int height = std::min(frame.height(), nearest->height());
    const int x = std::clamp(frame.x(), nearest->left(), nearest->right() + 1 - width);
    const int y = std::clamp(frame.y(), nearest->top(), nearest->bottom() + 1 - height);
    return QRect(x, y, width, height);
}

bool restore(QWidget* window, const QString& name) {
    const auto stored = UserDefaults::standard().object(key(name));
    if (!stored)
        return false;
    const QByteArray geometry = QByteArray::fromBase64(stored->toString().toLatin1());
    if (geometry.isEmpty() || !window->restoreGeometry(geometry))
        return false;
    // A maximized or full-screen window takes its size from the screen, so its frame isn't
    // adjusted.
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return true;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QRect frame = window->geometry();
    if (const QRect kept = onScreen(frame, screens); kept != frame)
        window->setGeometry(kept);
    return true;
}

void save(const QWidget* window, const QString& name) {
    UserDefaults::standard().setObject(key(name), QString::fromLatin1(window->saveGeometry().toBase64()));
}

} // namespace WindowFrameAutosave
