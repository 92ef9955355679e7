// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/FloatingWindows.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {

const char* const kKeepsEscape = "velkKeepsEscape";

bool isModal(const QWidget* widget) {
    return widget->isWindow() && widget->windowModality() != Qt::NonModal;
}

bool isFloating(const QWidget* widget) {
    return widget->isWindow() && widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
           widget->windowType() != Qt::ToolTip && widget->windowType() != Qt::Popup;
}

// The window is the modal window or one it belongs to.
bool owns(const QWidget* window, const QWidget* modal) {
    for (const QWidget* at = modal; at; at = at->parentWidget() ? at->parentWidget()->window() : nullptr)
        if (at == window)
            return true;
    return false;
}

// A floating window is shown that the modal window would open under.
bool coveredByFloating(const QWidget* modal) {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && isFloating(window) && !owns(window, modal))
            return true;
    return false;
}

// Before the window is mapped: the window manager places it by these flags.
void openOnLevel(QWidget* modal) {
    QWindow* handle = modal->windowHandle();
    if (!handle || isFloating(modal))
        return;
    const bool floating = coveredByFloating(modal);
    if (handle->flags().testFlag(Qt::WindowStaysOnTopHint) != floating)
        handle->setFlags(floating ? handle->flags() | Qt::WindowStaysOnTopHint
                                  : handle->flags() & ~Qt::WindowStaysOnTopHint);
}

} // namespace

FloatingWindows::FloatingWindows(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

FloatingWindows::~FloatingWindows() {
    qApp->removeEventFilter(this);
}

void FloatingWindows::keepEscape(QWidget* window, bool keep) {
    window->setProperty(kKeepsEscape, keep);
}

bool FloatingWindows::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && isModal(widget)) {
        openOnLevel(widget);
    } else if (event->type() == QEvent::KeyPress) {
        // Sent to the window itself: no widget of it took the key.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && isFloating(widget) &&
            !isModal(widget) && !qobject_cast<QDialog*>(widget) && !widget->property(kKeepsEscape).toBool()) {
            widget->close();
            return true;
        }
    }
    return false;
}
