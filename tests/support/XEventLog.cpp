// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/XEventLog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// Caps the written lines only: m_messages is not trimmed by it, so received() still finds a
// message whose line has already dropped out.
constexpr int kEventLogLines = 80;

// Null without an application object or off the xcb platform, so callers check it before making a
// request. The connection belongs to Qt and must not be closed here.
xcb_connection_t* eventLogConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// One clock for the whole process, started by the first call, so times from different logs can be
// compared.
QElapsedTimer& eventLogClock() {
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer;
}

// The default takes in the remaining mode, a focus change made while the keyboard was already
// grabbed.
QString eventLogFocusMode(std::uint8_t mode) {
    switch (mode) {
    case XCB_NOTIFY_MODE_NORMAL:
        return QStringLiteral("normal");
    case XCB_NOTIFY_MODE_GRAB:
        return QStringLiteral("grab");
    case XCB_NOTIFY_MODE_UNGRAB:
        return QStringLiteral("ungrab");
    default:
        return QStringLiteral("while grabbed");
    }
}

// xcb hands over replies allocated with malloc, which the caller frees. The deleter is a function
// pointer, so each use has to pass &std::free.
template <typename Reply> using EventLogReply = std::unique_ptr<Reply, decltype(&std::free)>;

} // namespace

XEventLog::XEventLog() {
    // Starts the clock now; otherwise the first recorded event would start it and read about 0 ms.
    eventLogClock();
    if (eventLogConnection())
        qApp->installNativeEventFilter(this);
}

XEventLog::~XEventLog() {
    // The application may already be gone when the log is destroyed. Removing a filter that was
    // not installed does nothing.
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

// Waits for the server's answer. Without a connection or a reply it gives the atom's number as
// text, so the log line still identifies it.
QString XEventLog::atomName(std::uint32_t atom) const {
    xcb_connection_t* xcb = eventLogConnection();
    if (!xcb || atom == XCB_ATOM_NONE)
        return QString::number(atom);
    EventLogReply<xcb_get_atom_name_reply_t> reply(xcb_get_atom_name_reply(xcb, xcb_get_atom_name(xcb, atom), nullptr),
                                                   &std::free);
    if (!reply)
        return QString::number(atom);
    // The name in the reply has no terminating zero, so its length must be passed.
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}

bool XEventLog::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    QString line;
    // The top bit marks an event sent by another client. A client message, type 33, then arrives
    // as 161, and clearing 0x80 gives 33 again.
    switch (event->response_type & ~0x80) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE: {
        // Press and release share one layout, so one cast serves both; the focus events below do
        // too.
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
        line = QStringLiteral("%1 keycode %2 state 0x%3 to window %4")
                   .arg((event->response_type & ~0x80) == XCB_KEY_PRESS ? QStringLiteral("key press")
                                                                        : QStringLiteral("key release"))
                   .arg(key->detail)
                   .arg(key->state, 0, 16)
                   .arg(key->event);
        break;
    }
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT: {
        const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        line = QStringLiteral("%1 window %2 (%3, detail %4)")
                   .arg((event->response_type & ~0x80) == XCB_FOCUS_IN ? QStringLiteral("focus in")
                                                                       : QStringLiteral("focus out"))
                   .arg(focus->event)
                   .arg(eventLogFocusMode(focus->mode))
                   .arg(focus->detail);
        break;
    }
    case XCB_CLIENT_MESSAGE: {
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        QString type = atomName(client->type);
        // WM_PROTOCOLS is only an envelope: the first data word holds the atom of the actual
        // request, such as WM_DELETE_WINDOW. That word is valid only in 32-bit format.
        if (type == QLatin1String("WM_PROTOCOLS") && client->format == 32)
            type = atomName(client->data.data32[0]);
        m_messages.append({client->window, type});
        line = QStringLiteral("client message %1 to window %2").arg(type).arg(client->window);
        break;
    }
    case XCB_MAP_NOTIFY:
        line = QStringLiteral("mapped window %1").arg(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
        break;
    case XCB_UNMAP_NOTIFY:
        line =
            QStringLiteral("unmapped window %1").arg(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window);
        break;
    default:
        // Leaves before the append, so other events, such as pointer motion, don't push useful
        // lines out.
        return false;
    }
    m_lines.append(QStringLiteral("%1 ms: %2").arg(eventLogClock().elapsed()).arg(line));
    // Each event adds at most one line, so removing one is enough: the 81st brings the log back to
    // 80.
    if (m_lines.size() > kEventLogLines)
        m_lines.removeFirst();
    // False on each path: the filter only watches, and Qt still handles the event.
    return false;
}

QString XEventLog::text() const {
    return m_lines.isEmpty() ? QStringLiteral("(no key, focus, map or window manager's event arrived)")
                             : m_lines.join(QLatin1Char('\n'));
}

bool XEventLog::received(std::uint32_t window, const QString& message) const {
    // Needs the exact window and name. An atom whose name could not be fetched was stored as a
    // number and won't match its name.
    return m_messages.contains(qMakePair(window, message));
}

QString XEventLog::keyboardReport() {
    QStringList parts;
    if (xcb_connection_t* xcb = eventLogConnection()) {
        // The focus may be 0 for none or 1 for the window under the pointer, and is then printed
        // as that number.
        EventLogReply<xcb_get_input_focus_reply_t> focus(
            xcb_get_input_focus_reply(xcb, xcb_get_input_focus(xcb), nullptr), &std::free);
        parts << QStringLiteral("the server's input focus %1")
                     .arg(focus ? QString::number(focus->focus) : QStringLiteral("unknown"));
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(xcb)).data;
        const QByteArray name = QByteArrayLiteral("_NET_ACTIVE_WINDOW");
        // The 1 asks for the atom only if it already exists. If it doesn't, the report leaves out
        // the active window altogether.
        EventLogReply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(xcb, xcb_intern_atom(xcb, 1, name.size(), name.constData()), nullptr), &std::free);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            EventLogReply<xcb_get_property_reply_t> active(
                xcb_get_property_reply(xcb, xcb_get_property(xcb, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
                                       nullptr),
                &std::free);
            // One 32-bit value was asked for, so a set property gives 4 bytes and a missing one 0.
            if (active && xcb_get_property_value_length(active.get()) == 4)
                parts << QStringLiteral("the window manager's active window %1")
                             .arg(*static_cast<const std::uint32_t*>(xcb_get_property_value(active.get())));
            else
                parts << QStringLiteral("no active window set by a window manager");
        }
        // A grab of our own answers AlreadyGrabbed while another client holds
        // the keyboard (a menu of the window manager, a popup of another program).
        EventLogReply<xcb_grab_keyboard_reply_t> grab(
            xcb_grab_keyboard_reply(
                xcb,
                xcb_grab_keyboard(xcb, 0, screen->root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                nullptr),
            &std::free);
        // A successful grab is now ours and must be given back. The ungrab has no reply to wait
        // for, so without the flush it could stay buffered and keep the keyboard from other
        // clients.
        if (grab && grab->status == XCB_GRAB_STATUS_SUCCESS) {
            xcb_ungrab_keyboard(xcb, XCB_CURRENT_TIME);
            xcb_flush(xcb);
            parts << QStringLiteral("the keyboard free");
        } else {
            // Status -1 means that no reply came, so the grab's outcome is unknown.
            parts << QStringLiteral("the keyboard grabbed by another client (status %1)")
                         .arg(grab ? int(grab->status) : -1);
        }
    }
    // Qt's own view, reported on other platforms too, to compare with the server's answers above.
    const QWidget* active = QApplication::activeWindow();
    const QWidget* popup = QApplication::activePopupWidget();
    const QWidget* modal = QApplication::activeModalWidget();
    const auto describe = [](const QWidget* widget) {
        // internalWinId gives 0 for a widget without a native window, where winId would create one
        // and change the state being reported.
        return widget ? QStringLiteral("%1 \"%2\" (%3)")
                            .arg(QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle())
                            .arg(widget->internalWinId())
                      : QStringLiteral("none");
    };
    parts << QStringLiteral("the application's active window %1, popup %2, modal %3")
                 .arg(describe(active), describe(popup), describe(modal));
    // A bit mask in hexadecimal: left (1) and right (2) held together print as 0x3.
    parts << QStringLiteral("mouse buttons 0x%1").arg(int(QGuiApplication::mouseButtons()), 0, 16);
    return parts.join(QStringLiteral("; "));
}
