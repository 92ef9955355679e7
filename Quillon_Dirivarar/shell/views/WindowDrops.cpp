// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/views/WindowDrops.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>
#include <QWidget>

namespace {

const char* const adoptedProperty = "quillonTakesDropsForTheList";

// Ctrl+V is already something of the window's own: a shortcut or an action
// of it would make the key ambiguous and do nothing.
bool pastesItself(QWidget* window) {
    const QKeySequence paste(QKeySequence::Paste);
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
        if (shortcut->key() == paste)
            return true;
    for (const QAction* action : window->findChildren<QAction*>())
        if (action->shortcuts().contains(paste))
            return true;
    return false;
}

} // namespace

WindowDrops::WindowDrops(Hooks hooks, QObject* parent) : QObject(parent), m_hooks(std::move(hooks)) {
    qApp->installEventFilter(this);
}

WindowDrops::~WindowDrops() {
    if (qApp)
        qApp->removeEventFilter(this);
}

bool WindowDrops::takesThrough(const QWidget* window) const {
    if (!window || !window->isWindow() || window == m_hooks.mainWindow)
        return false;
    if (qobject_cast<const QDialog*>(window) || qobject_cast<const QMenu*>(window))
        return false;
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Tool)
        return false;
    // Taken on before, or taking drops of its own (QuickCut).
    return adopted(window) || !window->acceptDrops();
}

bool WindowDrops::adopted(const QWidget* window) {
    return window && window->property(adoptedProperty).toBool();
}

void WindowDrops::adopt(QWidget* window) {
    window->setProperty(adoptedProperty, true);
    // Drops on the window's parts that take none of their own come to the window.
    window->setAcceptDrops(true);
    if (pastesItself(window))
        return;
    // A text field with the focus keeps its own paste.
    auto* paste = new QShortcut(QKeySequence::Paste, window);
    paste->setObjectName(QStringLiteral("windowPasteLocations"));
    paste->setContext(Qt::WindowShortcut);
    connect(paste, &QShortcut::activated, this, [this] {
        // The main window comes forward only to show what the list took.
        if (m_hooks.addClipboardLocations && m_hooks.addClipboardLocations())
            bringMainWindowForward();
    });
}

void WindowDrops::bringMainWindowForward() {
    if (QWidget* main = m_hooks.mainWindow) {
        main->show();
        main->raise();
        main->activateWindow();
    }
}

bool WindowDrops::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ParentChange: {
        // A window taken back into another (a page docked again as a tab)
        // leaves its paste to that window: a second Ctrl+V there would make
        // the key ambiguous, and neither would act.
        if (!watched->isWidgetType())
            break;
        auto* widget = static_cast<QWidget*>(watched);
        if (adopted(widget) && !widget->isWindow()) {
            widget->setProperty(adoptedProperty, false);
            for (QShortcut* shortcut :
                 widget->findChildren<QShortcut*>(QStringLiteral("windowPasteLocations"), Qt::FindDirectChildrenOnly))
                delete shortcut;
        }
        break;
    }
    case QEvent::Show: {
        if (!watched->isWidgetType())
            break;
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && !adopted(window) && takesThrough(window))
            adopt(window);
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        if (!watched->isWidgetType() || !adopted(static_cast<QWidget*>(watched)))
            break;
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!drag->mimeData()->hasUrls())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        if (!watched->isWidgetType() || !adopted(static_cast<QWidget*>(watched)))
            break;
        auto* drop = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        if (urls.isEmpty() || !m_hooks.addLocations)
            break;
        drop->acceptProposedAction();
        m_hooks.addLocations(urls);
        bringMainWindowForward();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
