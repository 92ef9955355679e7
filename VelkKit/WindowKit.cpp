// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/WindowKit.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSplitter>
#include <QWidget>

#include <cmath>

namespace NSView {

// Gives an empty list for null. At each level the direct children come before anything deeper: for
// A holding A1, next to B, the result is A, B, A1.
QList<QWidget*> allSubviews(const QWidget* view) {
    if (!view)
        return {};
    const QList<QWidget*> direct = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QList<QWidget*> all = direct;
    for (QWidget* child : direct)
        all += allSubviews(child);
    return all;
}

QList<QSplitter*> splitViews(const QWidget* view) {
    QList<QSplitter*> splitters;
    for (QWidget* child : allSubviews(view))
        if (auto* splitter = qobject_cast<QSplitter*>(child))
            splitters << splitter;
    return splitters;
}

} // namespace NSView

namespace NSWindow {
namespace {

// The window manager's decorations around the content (none on the offscreen
// platform, or before the window was first shown).
QMargins frameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect content = window->geometry();
    // QRect's right() and bottom() lie one pixel inside the true edge, but on both rectangles, so
    // the differences are exact: a frame ending at x = 909 around content ending at 904 gives a
    // right margin of 5.
    return QMargins(content.left() - frame.left(), content.top() - frame.top(), frame.right() - content.right(),
                    frame.bottom() - content.bottom());
}

// Length of the move a cascade makes for the next window.
int cascadeStep(const QWidget* window) {
    const int titleBar = frameMargins(window).top();
    // Without decorations the top margin is 0, and a step of 0 would put the next window exactly
    // over this one.
    return titleBar > 0 ? titleBar : 22;
}

constexpr int kFrameAnimationMs = 200;

} // namespace

QWidget* contentView(QWidget* window) {
    if (!window)
        return nullptr;
    if (auto* main = qobject_cast<QMainWindow*>(window))
        return main->centralWidget();
    return window;
}

QSplitter* firstSplitView(QWidget* window) {
    QWidget* content = contentView(window);
    if (!content)
        return nullptr;
    // Only what lies below the content view is searched, not the content view itself. The first
    // match need not be the shallowest, since an earlier child's whole subtree comes before a
    // later child's.
    const QList<QSplitter*> splitters = NSView::splitViews(content);
    return splitters.isEmpty() ? nullptr : splitters.first();
}

void setContentSizeKeepingTop(QWidget* window, qreal width, qreal height, bool display, bool animate) {
    if (!window)
        return;
    const QMargins margins = frameMargins(window);
    // applyFrame takes a frame and removes the margins again, so they are added here. With margins
    // of 5 left and right, a width of 800.4 rounds to 800 and gives a frame 810 wide.
    const QSize frameSize(int(std::lround(width)) + margins.left() + margins.right(),
                          int(std::lround(height)) + margins.top() + margins.bottom());
    const QRect current = window->frameGeometry();
    applyFrame(window, QRect(current.topLeft(), frameSize), display, animate);
}

void applyFrame(QWidget* window, const QRect& frame, bool display, bool animate) {
    if (!window)
        return;
    const QMargins margins = frameMargins(window);
    // Both the geometry property and setGeometry() place the content without its decorations.
    const QRect content = frame.marginsRemoved(margins);
    // A hidden window takes the new geometry at once, even when animation was asked for.
    if (animate && window->isVisible()) {
        // No start value is set, so the glide begins at the window's current geometry. The window
        // owns the animation, which therefore cannot outlive it. The call returns before the glide
        // ends, and display has no effect on this path.
        auto* animation = new QPropertyAnimation(window, "geometry", window);
        animation->setDuration(kFrameAnimationMs);
        animation->setEndValue(content);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        return;
    }
    window->setGeometry(content);
    if (display)
        window->repaint();
}

void centerOnScreen(QWidget* window) {
    if (!window || !window->screen())
        return;
    const QRect visible = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    // An 800 x 600 frame in a 1920 x 1040 area goes to (560, 220). A frame larger than the area
    // gets negative coordinates.
    window->move(int(std::lround((visible.width() - frame.width()) * 0.5)),
                 int(std::lround((visible.height() - frame.height()) * 0.5)));
}

QRect cascadeFrame(QWidget* window, const QRect& from) {
    if (!window)
        return from;
    // A top-left of (0, 0) counts as no position: the window stays where it is and the cascade
    // starts from there.
    if (!from.topLeft().isNull())
        window->move(from.topLeft());
    const int step = cascadeStep(window);
    // Read after the move, so it holds whether or not the window was moved. From (100, 100) with a
    // step of 22, the next place is (122, 122).
    const QPoint next = window->frameGeometry().topLeft() + QPoint(step, step);
    return QRect(next, from.size());
}

void fitToMainScreen(QWidget* window, qreal scale) {
    if (!window)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect visible = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSizeF size(scale * visible.width(), scale * visible.height());
    // Half of the leftover space goes on each side: a scale of 0.5 on a 1920 x 1040 area at (0, 0)
    // gives 960 x 520 at (480, 260).
    const QPointF origin(visible.left() + (visible.width() - size.width()) * 0.5,
                         visible.top() + (visible.height() - size.height()) * 0.5);
    applyFrame(window, QRectF(origin, size).toRect(), true, true);
}

} // namespace NSWindow
