// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/X11KeyGrabber.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <array>
#include <cstdlib>

namespace {

// The X modifier bits a shortcut may use, and the lock bits a press may carry
// besides (Caps Lock, Num Lock).
constexpr quint16 kShift = XCB_MOD_MASK_SHIFT;
constexpr quint16 kControl = XCB_MOD_MASK_CONTROL;
constexpr quint16 kAlt = XCB_MOD_MASK_1;
constexpr quint16 kSuper = XCB_MOD_MASK_4;
constexpr quint16 kUsedModifiers = kShift | kControl | kAlt | kSuper;
// The server matches a grab against the exact modifier state, so each lock combination needs a
// grab of its own: Ctrl with Caps Lock on arrives as 0x04 | 0x02 = 0x06, not 0x04.
constexpr std::array<quint16, 4> kLockVariants{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                               XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
// The X protocol's Access error, which a grab request gets when another client already holds the
// same key and modifiers.
constexpr quint8 kBadAccess = 10;

// Flags other than these four, such as the keypad's, are dropped. Ctrl+Shift gives 0x04 | 0x01 =
// 0x05.
quint16 modifierBits(Qt::KeyboardModifiers modifiers) {
    quint16 bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= kShift;
    if (modifiers & Qt::ControlModifier)
        bits |= kControl;
    if (modifiers & Qt::AltModifier)
        bits |= kAlt;
    if (modifiers & Qt::MetaModifier)
        bits |= kSuper;
    return bits;
}

// The X key symbol of a Qt key; 0 for a key with none known here.
xcb_keysym_t keysymOf(Qt::Key key) {
    // X names a letter key by its lowercase symbol: Key_C gives 'a' + 2 = 'c'. This test must
    // precede the ASCII range below, which would return the uppercase one.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return xcb_keysym_t('a' + (key - Qt::Key_A));
    // Qt and X both use the ASCII code for these keys, so the value passes through unchanged.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return xcb_keysym_t(key);
    // Function keys are consecutive on both sides: F5 gives 0xffbe + 4 = 0xffc2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return xcb_keysym_t(0xffbe + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Escape:
        return 0xff1b;
    case Qt::Key_Tab:
        return 0xff09;
    case Qt::Key_Backspace:
        return 0xff08;
    case Qt::Key_Return:
        return 0xff0d;
    // Enter is the keypad's key and has a symbol apart from Return's.
    case Qt::Key_Enter:
        return 0xff8d;
    case Qt::Key_Insert:
        return 0xff63;
    case Qt::Key_Delete:
        return 0xffff;
    case Qt::Key_Pause:
        return 0xff13;
    case Qt::Key_Print:
        return 0xff61;
    case Qt::Key_Home:
        return 0xff50;
    case Qt::Key_End:
        return 0xff57;
    case Qt::Key_Left:
        return 0xff51;
    case Qt::Key_Up:
        return 0xff52;
    case Qt::Key_Right:
        return 0xff53;
    case Qt::Key_Down:
        return 0xff54;
    case Qt::Key_PageUp:
        return 0xff55;
    case Qt::Key_PageDown:
        return 0xff56;
    default:
        return 0;
    }
}

} // namespace

// The xcb connection belongs to Qt and is only borrowed, so it is not closed here; the symbol
// table is owned and freed.
struct X11KeyGrabber::Connection {
    xcb_connection_t* xcb = nullptr;
    xcb_key_symbols_t* symbols = nullptr;
    QList<xcb_window_t> roots;

    ~Connection() {
        if (symbols)
            xcb_key_symbols_free(symbols);
    }
};

std::unique_ptr<X11KeyGrabber> X11KeyGrabber::create() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    auto connection = std::make_unique<Connection>();
    connection->xcb = x11->connection();
    connection->symbols = xcb_key_symbols_alloc(connection->xcb);
    if (!connection->symbols)
        return nullptr;
    // A key grab holds for one root window, so the root of each screen is collected.
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection->xcb)); it.rem; xcb_screen_next(&it))
        connection->roots.append(it.data->root);
    // The constructor is private, which rules out std::make_unique here.
    return std::unique_ptr<X11KeyGrabber>(new X11KeyGrabber(std::move(connection)));
}

X11KeyGrabber::X11KeyGrabber(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11KeyGrabber::~X11KeyGrabber() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    for (const Grab& grab : std::as_const(m_grabs))
        ungrabAll(grab);
    // xcb queues requests, and without the flush the ungrabs could stay unsent in its buffer.
    xcb_flush(m_connection->xcb);
}

// The name's old combination goes first, even if the new one then fails, so after a failed call
// the name holds nothing. Only the first keycode that carries the symbol is grabbed.
KeyGrabber::Result X11KeyGrabber::grab(const QString& name, QKeyCombination key) {
    release(name);
    const xcb_keysym_t keysym = keysymOf(key.key());
    xcb_keycode_t* codes = keysym ? xcb_key_symbols_get_keycode(m_connection->symbols, keysym) : nullptr;
    // The code list is allocated for the caller, ends in XCB_NO_SYMBOL and must be freed on both
    // paths.
    if (!codes || codes[0] == XCB_NO_SYMBOL) {
        std::free(codes);
        return Result::unsupported;
    }
    const Grab grab{codes[0], modifierBits(key.keyboardModifiers())};
    std::free(codes);
    const Result result = grabAll(grab);
    if (result == Result::grabbed)
        m_grabs.insert(name, grab);
    return result;
}

void X11KeyGrabber::release(const QString& name) {
    const auto found = m_grabs.constFind(name);
    if (found == m_grabs.constEnd())
        return;
    ungrabAll(*found);
    m_grabs.erase(found);
    xcb_flush(m_connection->xcb);
}

// All requests are sent before the first answer is awaited, which saves a round trip for each: two
// screens make 2 x 4 = 8 requests. The 0 passed for owner_events makes the presses arrive on the
// root window, which nativeEventFilter relies on.
KeyGrabber::Result X11KeyGrabber::grabAll(const Grab& grab) {
    QList<xcb_void_cookie_t> cookies;
    for (xcb_window_t root : std::as_const(m_connection->roots))
        for (quint16 lock : kLockVariants)
            cookies.append(xcb_grab_key_checked(m_connection->xcb, 0, root, grab.modifiers | lock, grab.keycode,
                                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    Result result = Result::grabbed;
    for (const xcb_void_cookie_t& cookie : std::as_const(cookies)) {
        if (xcb_generic_error_t* error = xcb_request_check(m_connection->xcb, cookie)) {
            const Result failure = error->error_code == kBadAccess ? Result::taken : Result::unsupported;
            // Taken outranks unsupported whatever the order of the errors, since it tells the
            // caller more precisely why the grab failed.
            if (result == Result::grabbed || failure == Result::taken)
                result = failure;
            std::free(error);
        }
    }
    if (result != Result::grabbed) {
        // A variant that failed is not ours, so ungrabbing it touches nobody
        // else's grab: the server refuses to release another client's.
        ungrabAll(grab);
        xcb_flush(m_connection->xcb);
    }
    return result;
}

// Only queues the requests; the callers flush.
void X11KeyGrabber::ungrabAll(const Grab& grab) {
    for (xcb_window_t root : std::as_const(m_connection->roots))
        for (quint16 lock : kLockVariants)
            xcb_ungrab_key(m_connection->xcb, grab.keycode, root, grab.modifiers | lock);
}

bool X11KeyGrabber::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent through SendEvent; clearing it leaves the plain event code.
    const quint8 type = event->response_type & ~0x80;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    // Press and release events share one layout, so this cast serves both.
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (!m_connection->roots.contains(key->event))
        return false;
    // Lock and mouse button bits are masked out, so 0x06 (Ctrl with Caps Lock) compares equal to a
    // stored 0x04.
    const quint16 modifiers = key->state & kUsedModifiers;
    for (auto it = m_grabs.constBegin(); it != m_grabs.constEnd(); ++it) {
        if (it->keycode != key->detail || it->modifiers != modifiers)
            continue;
        // A release is not reported but is still consumed, so that Qt does not see a release
        // without its press.
        if (type == XCB_KEY_PRESS && pressed)
            pressed(it.key());
        return true;
    }
    return false;
}
