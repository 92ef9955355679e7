// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/FloatingWindows.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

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

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Asks the window manager to keep the mapped window on the floating level
// (or no more), as Qt asks for a window that stays on top. Qt's own flag is
// left alone: a change of it makes Qt build the native window anew at its
// next showing, under another id than the widget knows.
void askFloatingLevel(QWidget* window, bool on = true) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->windowHandle())
        return;
    xcb_connection_t* connection = x11->connection();
    static const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    static const xcb_atom_t above = atom(connection, "_NET_WM_STATE_ABOVE");
    static const xcb_atom_t staysOnTop = atom(connection, "_NET_WM_STATE_STAYS_ON_TOP");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen || state == XCB_ATOM_NONE)
        return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->windowHandle()->winId());
    event.type = state;
    event.data.data32[0] = on ? 1 : 0; // add or remove
    event.data.data32[1] = above;
    event.data.data32[2] = staysOnTop;
    event.data.data32[3] = 1; // from an application
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// The modal window stands under a floating window it does not belong to, in
// the window manager's stacking order (or is not in it yet).
bool standsUnderFloating(const QWidget* modal) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !modal->windowHandle())
        return false;
    xcb_connection_t* connection = x11->connection();
    static const xcb_atom_t stacking = atom(connection, "_NET_CLIENT_LIST_STACKING");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen || stacking == XCB_ATOM_NONE)
        return false;
    const auto cookie = xcb_get_property(connection, 0, screen->root, stacking, XCB_ATOM_WINDOW, 0, 4096);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_window_t));
    const auto place = [&](const QWidget* window) {
        const auto id = xcb_window_t(window->windowHandle()->winId());
        for (int i = 0; i < count; ++i) // bottom to top
            if (ids[i] == id)
                return i;
        return -1;
    };
    const int mine = place(modal);
    if (mine < 0)
        return true;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && isFloating(window) && !owns(window, modal) && window->windowHandle() &&
            place(window) > mine)
            return true;
    return false;
}

// A floating tool window of no window of ours stands for the window manager
// above every window of the program, the alert's own window included, and so
// above the alert: an alert that holds the whole program belongs to it for
// the time it is shown. (One that holds a window only stays that window's.)
void belongToFloatingTool(QWidget* modal) {
    QWindow* handle = modal->windowHandle();
    if (!handle || modal->windowModality() != Qt::ApplicationModal)
        return;
    QWindow* owner = modal->parentWidget() ? modal->parentWidget()->window()->windowHandle() : nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && isFloating(window) && !owns(window, modal) && window->windowHandle() &&
            !window->windowHandle()->transientParent() &&
            (window->windowType() == Qt::Tool || window->windowType() == Qt::Dialog))
            owner = window->windowHandle();
    if (handle->transientParent() != owner)
        handle->setTransientParent(owner);
}

// Leaves the floating level and comes onto it again, and so onto its top.
void comeOntoTop(QWidget* modal) {
    askFloatingLevel(modal, false);
    askFloatingLevel(modal, true);
}

// While it is shown and has the keys, the modal window stays on the top of
// the floating level: the window manager may stack a floating window over it
// again later (the pointer entered that window, which took the keys and was
// raised, and the toolkit handed the keys back to the modal window without
// activating it a second time).
void keepOnTop(QWidget* modal) {
    static const QString guardName = QStringLiteral("velkFloatingLevelGuard");
    auto* guard = modal->findChild<QTimer*>(guardName, Qt::FindDirectChildrenOnly);
    if (!guard) {
        guard = new QTimer(modal);
        guard->setObjectName(guardName);
        guard->setInterval(200);
        QObject::connect(guard, &QTimer::timeout, modal, [modal, guard] {
            if (!modal->isVisible())
                guard->stop();
            else if (QApplication::activeModalWidget() == modal && coveredByFloating(modal) &&
                     standsUnderFloating(modal))
                comeOntoTop(modal);
        });
    }
    guard->start();
}

// Once the window is mapped (a word about an unmapped window goes unheard);
// each showing starts at the level of the window's own flags again.
void openOnLevel(QWidget* modal) {
    belongToFloatingTool(modal);
    if (isFloating(modal) || !coveredByFloating(modal))
        return;
    QTimer::singleShot(0, modal, [modal] {
        if (modal->isVisible())
            askFloatingLevel(modal);
    });
    keepOnTop(modal);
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
    } else if (event->type() == QEvent::WindowActivate && isModal(widget) && !isFloating(widget) &&
               coveredByFloating(widget) && standsUnderFloating(widget)) {
        // A window that comes onto the floating level is put under the window
        // the window manager last gave the keys to, which may be the floating
        // one (it took them back meanwhile); and a raise of a modal window
        // raises its owner instead. Now that the modal window has the keys,
        // it leaves the level and comes onto it again, and so onto its top.
        comeOntoTop(widget);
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
