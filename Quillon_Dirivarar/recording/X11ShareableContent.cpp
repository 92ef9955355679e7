// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/X11ShareableContent.h"

#include "recording/DesktopApps.h"
#include "shared/LogMan.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QProcessEnvironment>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace {

// Lists other programs' windows over its own xcb connection and turns them into the displays,
// programs and windows a capture can choose from. listContentResult() answers a Wayland session or
// a missing display name at once; otherwise the runner's work calls listX11Windows() and
// shareableContentOf() maps the result to owners and logical pixels. Within a listing the requests
// go through one Link, which holds the shared deadline, the cancel token and the give-up flag. The
// helpers report an abandoned wait just like an absent property, so gaveUp() has to be checked
// before the gathered list is used.
struct Atoms {
    xcb_atom_t clientList = XCB_NONE;
    xcb_atom_t netWmName = XCB_NONE;
    xcb_atom_t utf8 = XCB_NONE;
    xcb_atom_t netWmPid = XCB_NONE;
    xcb_atom_t frameExtents = XCB_NONE;
    xcb_atom_t windowType = XCB_NONE;
    xcb_atom_t typeNormal = XCB_NONE;
    xcb_atom_t wmState = XCB_NONE;
};

// xcb allocates replies with malloc, so they go back through free(). The deleter is a function
// pointer and has to be passed even for a null reply.
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The connection of one listing. Every answer is waited for with a deadline
// and the work's cancel token rather than in xcb's own blocking wait: a
// server that stops answering (or a busy one, with hundreds of windows) would
// otherwise hold the listing, and the quit that waits for it, without end.
// Once a wait gave up, every later one answers nothing at once.
class Link {
public:
    // The deadline starts running here and is one budget for the whole listing: with 10000 ms,
    // windows that used up 9000 leave 1000 for all the rest.
    Link(xcb_connection_t* c, const CancelToken& cancel, int answersMs)
        : connection(c), m_cancel(cancel), m_deadline(answersMs) {}

    // T has to be the reply type of the request that made the cookie; the cast from void* gives
    // the compiler nothing to check.
    template <class T, class Cookie> Reply<T> await(Cookie cookie) {
        return Reply<T>(static_cast<T*>(awaitSequence(cookie.sequence)), &std::free);
    }
    bool gaveUp() const { return m_gaveUp; }

    xcb_connection_t* const connection;

private:
    // How often a wait looks at the cancel token.
    static constexpr int kCancelCheckMs = 50;

    void* awaitSequence(unsigned int sequence) {
        if (m_gaveUp)
            return nullptr;
        // xcb only buffers requests. Without the flush the loop could wait for the answer to a
        // request that was never sent.
        xcb_flush(connection);
        for (;;) {
            void* answer = nullptr;
            xcb_generic_error_t* error = nullptr;
            // Reads what has come without blocking; an error (such as a window
            // gone meanwhile) is an answer of nothing.
            if (xcb_poll_for_reply(connection, sequence, &answer, &error)) {
                // At most one of answer and error is set, and free() accepts null.
                std::free(error);
                // A connection that broke answers everything with nothing.
                m_gaveUp = xcb_connection_has_error(connection) != 0;
                // Null with gaveUp() still false means that this one request failed; the listing
                // goes on with the next.
                return answer;
            }
            // Tested only after the poll found nothing, so an answer that has already arrived is
            // used even when the deadline has just passed.
            if (xcb_connection_has_error(connection) || m_cancel.isCancelled() || m_deadline.hasExpired()) {
                m_gaveUp = true;
                return nullptr;
            }
            // Sleeps until data arrives, but no longer than the shorter of the check interval and
            // the time left: 3000 ms left waits 50, 20 ms left waits 20. The result of poll() does
            // not matter, since data, timeout and signal all lead back to the checks above.
            pollfd ready{xcb_get_file_descriptor(connection), POLLIN, 0};
            ::poll(&ready, 1, int(std::min<qint64>(kCancelCheckMs, std::max<qint64>(0, m_deadline.remainingTime()))));
        }
    }

    // Held by reference: the token has to outlive the Link.
    const CancelToken& m_cancel;
    QDeadlineTimer m_deadline;
    bool m_gaveUp = false;
};

// Asks only for an atom that exists already (the 1), so a name no program has used yet gives
// XCB_NONE instead of being created on the server. A failed wait gives the same.
xcb_atom_t atom(Link& l, const char* name) {
    auto r = l.await<xcb_intern_atom_reply_t>(xcb_intern_atom(l.connection, 1, uint16_t(strlen(name)), name));
    return r ? r->atom : XCB_NONE;
}

// Each name is waited for before the next is asked, so this costs eight round trips, once per
// listing.
Atoms internAtoms(Link& c) {
    Atoms a;
    a.clientList = atom(c, "_NET_CLIENT_LIST");
    a.netWmName = atom(c, "_NET_WM_NAME");
    a.utf8 = atom(c, "UTF8_STRING");
    a.netWmPid = atom(c, "_NET_WM_PID");
    a.frameExtents = atom(c, "_NET_FRAME_EXTENTS");
    a.windowType = atom(c, "_NET_WM_WINDOW_TYPE");
    a.typeNormal = atom(c, "_NET_WM_WINDOW_TYPE_NORMAL");
    a.wmState = atom(c, "WM_STATE");
    return a;
}

// A property's value; none when the window does not have it (or the atom is unknown).
Reply<xcb_get_property_reply_t> property(Link& l, xcb_window_t w, xcb_atom_t name, xcb_atom_t type,
                                         uint32_t longs = 4096) {
    // Asking for atom XCB_NONE would spend a round trip to get an error back.
    if (name == XCB_NONE)
        return Reply<xcb_get_property_reply_t>(nullptr, &std::free);
    // The length is counted in 32-bit units: the default 4096 reads up to 16384 bytes, or 4096
    // window ids, and a longer value is cut there. The 0 leaves the property on the window.
    auto r = l.await<xcb_get_property_reply_t>(xcb_get_property(l.connection, 0, w, name, type, 0, longs));
    // The server answers for an absent property with type None rather than with an error. A
    // property of another type than the one asked for still passes, with an empty value.
    if (r && r->type == XCB_NONE)
        r.reset();
    return r;
}

// Takes null, so callers can pass the result of property() unchecked; a missing value and one that
// is not made of 32-bit items both give an empty list.
QList<quint32> cardinals(const xcb_get_property_reply_t* r) {
    QList<quint32> values;
    if (!r || r->format != 32)
        return values;
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(r));
    // The length is in bytes: 12 bytes are 3 values.
    const int n = xcb_get_property_value_length(r) / 4;
    for (int i = 0; i < n; ++i)
        values.append(data[i]);
    return values;
}

// The length is passed explicitly, so zero bytes inside the value survive; splitting WM_CLASS
// depends on that.
QByteArray bytes(const xcb_get_property_reply_t* r) {
    if (!r || r->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
}

// One unit of any type is enough to learn that the property is there; an empty property counts
// too.
bool hasProperty(Link& c, xcb_window_t w, xcb_atom_t name) {
    return bool(property(c, w, name, XCB_GET_PROPERTY_TYPE_ANY, 1));
}

// The first property found decides, even when its text is empty: WM_NAME is read only when
// _NET_WM_NAME is absent.
std::optional<QString> titleOf(Link& c, xcb_window_t w, const Atoms& a) {
    if (auto r = property(c, w, a.netWmName, a.utf8))
        return cleanWindowTitle(QString::fromUtf8(bytes(r.get())));
    if (auto r = property(c, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY)) {
        const QByteArray raw = bytes(r.get());
        // STRING is Latin-1; other encodings are read as UTF-8 as most programs write them.
        return cleanWindowTitle(r->type == XCB_ATOM_STRING ? QString::fromLatin1(raw) : QString::fromUtf8(raw));
    }
    return std::nullopt;
}

// Only normal windows, and windows that name no type (which counts as normal).
bool isNormalWindow(Link& c, xcb_window_t w, const Atoms& a) {
    const auto r = property(c, w, a.windowType, XCB_ATOM_ATOM, 32);
    if (!r)
        return true;
    const QList<quint32> types = cardinals(r.get());
    // A window may name several types, and normal anywhere among them is enough: {dialog, normal}
    // passes, {dock} does not.
    return types.isEmpty() || types.contains(a.typeNormal);
}

// overrideRedirect is written only when the server answered, so the caller has to give it a
// starting value.
bool isMappedInputOutput(Link& l, xcb_window_t w, bool* overrideRedirect = nullptr) {
    auto r = l.await<xcb_get_window_attributes_reply_t>(xcb_get_window_attributes(l.connection, w));
    if (!r)
        return false;
    if (overrideRedirect)
        *overrideRedirect = r->override_redirect;
    // Viewable means that the window and all its ancestors are mapped. Input-only windows have no
    // pixels to capture.
    return r->map_state == XCB_MAP_STATE_VIEWABLE && r->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
}

// Empty both for a window without children and for one that is gone.
QList<xcb_window_t> childrenOf(Link& l, xcb_window_t w) {
    QList<xcb_window_t> children;
    auto r = l.await<xcb_query_tree_reply_t>(xcb_query_tree(l.connection, w));
    if (!r)
        return children;
    const xcb_window_t* list = xcb_query_tree_children(r.get());
    for (int i = 0; i < xcb_query_tree_children_length(r.get()); ++i)
        children.append(list[i]);
    return children;
}

// The client windows when no window manager keeps a list.
QList<xcb_window_t> mappedTopLevels(Link& c, xcb_window_t root, const Atoms& a) {
    // withState holds the clients a window manager has marked; mapped keeps every candidate in
    // case there are no marks at all.
    QList<xcb_window_t> withState;
    QList<xcb_window_t> mapped;
    for (const xcb_window_t top : childrenOf(c, root)) {
        bool overrideRedirect = false;
        // Override-redirect windows, such as menus and tooltips, bypass the window manager and are
        // not program windows.
        if (!isMappedInputOutput(c, top, &overrideRedirect) || overrideRedirect)
            continue;
        mapped.append(top);
        if (hasProperty(c, top, a.wmState)) {
            withState.append(top);
            continue;
        }
        // A frame of a window manager that keeps no list: its client is a child.
        for (const xcb_window_t child : childrenOf(c, top))
            if (hasProperty(c, child, a.wmState)) {
                // The child is listed instead of its frame, because title, class and process id
                // are properties of the client. The search ends at the first match, so one frame
                // gives one window.
                withState.append(child);
                break;
            }
    }
    // One WM_STATE is enough to show that a window manager marks its clients, so the unmarked
    // windows are then left out.
    if (!withState.isEmpty())
        return withState;
    // With no marks, a class or a name has to tell program windows from nameless helper windows.
    QList<xcb_window_t> described;
    for (const xcb_window_t w : mapped)
        if (hasProperty(c, w, XCB_ATOM_WM_CLASS) || hasProperty(c, w, a.netWmName) ||
            hasProperty(c, w, XCB_ATOM_WM_NAME))
            described.append(w);
    return described;
}

// The window's frame on the root, decorations included, and its own size.
std::optional<std::pair<QRect, QSize>> frameOf(Link& c, xcb_window_t w, xcb_window_t root, const Atoms& a) {
    // The position in this answer is relative to the parent, which may be a window manager's
    // frame. Only the size is taken from it; the origin is translated to the root below.
    auto geometry = c.await<xcb_get_geometry_reply_t>(xcb_get_geometry(c.connection, w));
    if (!geometry)
        return std::nullopt;
    auto translated =
        c.await<xcb_translate_coordinates_reply_t>(xcb_translate_coordinates(c.connection, w, root, 0, 0));
    if (!translated)
        return std::nullopt;
    QRect frame(translated->dst_x, translated->dst_y, geometry->width, geometry->height);
    const QList<quint32> extents = cardinals(property(c, w, a.frameExtents, XCB_ATOM_CARDINAL, 4).get());
    // The order is left, right, top, bottom. A window of 800x600 at (100, 130) with extents 1, 1,
    // 30, 1 becomes a frame of 802x631 at (99, 100).
    if (extents.size() == 4) {
        // Another program wrote these values. The cap comes before the conversion to int, where a
        // huge one could turn negative.
        const int left = int(qMin<quint32>(extents[0], 10000)), right = int(qMin<quint32>(extents[1], 10000));
        const int top = int(qMin<quint32>(extents[2], 10000)), bottom = int(qMin<quint32>(extents[3], 10000));
        frame.adjust(-left, -top, right, bottom);
    }
    return std::pair(frame, QSize(geometry->width, geometry->height));
}

// The file the process runs, by name; empty when the process is gone or not ours to read.
QString binaryOf(qint64 pid) {
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (!exe.isEmpty())
        return QFileInfo(exe).fileName();
    // The kernel shortens this name to 15 characters and ends it with a newline, so it is only the
    // second choice.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromUtf8(comm.readAll()).trimmed();
    return {};
}

} // namespace

QString cleanWindowTitle(const QString& title) {
    // The limit counts UTF-16 units: when the 512th is the first half of a pair, 511 remain.
    QString clean = title.left(512);
    // Keep a surrogate pair whole at the cut.
    if (!clean.isEmpty() && clean.back().isHighSurrogate())
        clean.chop(1);
    // Replaced one for one, so the length stays the same: "a\tb" becomes "a b".
    for (QChar& ch : clean)
        if (ch.category() == QChar::Other_Control)
            ch = QLatin1Char(' ');
    return clean;
}

// A failed connection, a missing screen and a wait that gave up all return a default listing, with
// connected false and no windows.
X11WindowListing listX11Windows(const QByteArray& displayName, qint64 ownPid, const CancelToken& cancel,
                                int answersMs) {
    X11WindowListing listing;
    int screenNumber = 0;
    // The handshake is xcb's own wait: it is the server the application's
    // own windows are on, so a server that does not take a connection has
    // stopped the application too.
    xcb_connection_t* connection =
        xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    // Owned before the error check, because xcb wants a failed connection handed to
    // xcb_disconnect() too.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(connection, &xcb_disconnect);
    if (!connection || xcb_connection_has_error(connection))
        return listing;
    Link c(connection, cancel, answersMs);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The screen number comes from the display name: ":0.1" gives 1 and moves one screen on.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return listing;
    listing.connected = true;
    const xcb_window_t root = screens.data->root;
    const Atoms a = internAtoms(c);

    QList<xcb_window_t> clients;
    // An empty client list still counts as the window manager's answer, and the fallback is not
    // tried. If the wait gave up here, the fallback does run, but each of its requests returns at
    // once and the check at the end discards the result.
    if (auto list = property(c, root, a.clientList, XCB_ATOM_WINDOW)) {
        listing.fromWindowManager = true;
        for (const quint32 w : cardinals(list.get()))
            clients.append(w);
    } else {
        clients = mappedTopLevels(c, root, a);
    }

    for (const xcb_window_t w : clients) {
        X11ClientWindow window;
        window.id = w;
        if (const auto pid = cardinals(property(c, w, a.netWmPid, XCB_ATOM_CARDINAL, 1).get()); !pid.isEmpty())
            window.pid = qint64(pid.first());
        // Checked before the other properties to save their round trips. A window that states no
        // process id cannot be matched to ownPid and stays in.
        if (window.pid && *window.pid == ownPid)
            continue;
        if (!isNormalWindow(c, w, a))
            continue;
        const auto frame = frameOf(c, w, root, a);
        if (!frame)
            continue; // gone meanwhile
        window.frame = frame->first;
        window.clientSize = frame->second;
        window.title = titleOf(c, w, a);
        // The value is two zero-terminated strings, instance then class: "xterm\0XTerm\0" splits
        // into "xterm", "XTerm" and an empty rest. An absent property splits into one empty item,
        // which leaves both names empty.
        const QList<QByteArray> wmClass =
            bytes(property(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 256).get()).split('\0');
        if (!wmClass.isEmpty())
            window.wmInstance = cleanWindowTitle(QString::fromLocal8Bit(wmClass.value(0))).trimmed();
        if (wmClass.size() > 1)
            window.wmClass = cleanWindowTitle(QString::fromLocal8Bit(wmClass.value(1))).trimmed();
        listing.windows.append(window);
    }
    // A listing cut short is no listing: a window list that misses some
    // windows would offer a wrong choice.
    if (c.gaveUp())
        return X11WindowListing{};
    return listing;
}

ShareableContent shareableContentOf(const X11WindowListing& listing, const QList<CaptureDisplay>& displays,
                                    const DesktopAppIndex& apps) {
    ShareableContent content;
    content.displays = displays;
    // Without a display, or with a scale that is not positive, pixels are taken as logical pixels,
    // and the divisions below stay valid.
    const double scale = displays.isEmpty() || displays.first().scaleFactor <= 0 ? 1 : displays.first().scaleFactor;
    QHash<QString, int> seen;
    for (const X11ClientWindow& w : listing.windows) {
        CaptureWindow window;
        window.windowID = w.id;
        window.title = w.title;
        // At scale 2, a frame of 1600x1200 at (200, 100) becomes 800x600 at (100, 50).
        window.frame =
            QRectF(w.frame.x() / scale, w.frame.y() / scale, w.frame.width() / scale, w.frame.height() / scale);
        window.contentSize = QSizeF(w.clientSize) / scale;
        // Reads /proc for each window that has a process id, which is one more reason to call this
        // from the work rather than from the main thread.
        const QString binary = w.pid ? binaryOf(*w.pid) : QString();
        std::optional<CaptureApp> owner;
        // An entry without a name shows its id. The fallbacks use the same text as identifier and
        // name.
        if (const auto entry = apps.match(w.wmInstance, w.wmClass, binary))
            owner = CaptureApp{entry->id, entry->name.isEmpty() ? entry->id : entry->name};
        else if (!w.wmClass.isEmpty())
            owner = CaptureApp{w.wmClass, w.wmClass};
        else if (!w.wmInstance.isEmpty())
            owner = CaptureApp{w.wmInstance, w.wmInstance};
        window.owner = owner;
        // Keyed by identifier: two windows of one program both carry the owner, but the program is
        // added once, at its first window.
        if (owner && !seen.contains(owner->bundleIdentifier)) {
            seen.insert(owner->bundleIdentifier, int(content.applications.size()));
            content.applications.append(*owner);
        }
        content.windows.append(window);
    }
    return content;
}

// Passes on the content alone. A refusal and a failure both arrive as nullopt, so a caller that
// has to tell them apart uses listContentResult().
void X11ShareableContentSource::listContent(std::function<void(std::optional<ShareableContent>)> answer) {
    listContentResult([answer = std::move(answer)](ShareableContentResult result) { answer(result.content); });
}

void X11ShareableContentSource::listContentResult(std::function<void(ShareableContentResult)> answer) {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString session =
        m_options.sessionType.isEmpty() ? env.value(QStringLiteral("XDG_SESSION_TYPE")) : m_options.sessionType;
    const bool waylandPlatform = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    const QByteArray display =
        m_options.displayName.isEmpty() ? env.value(QStringLiteral("DISPLAY")).toLocal8Bit() : m_options.displayName;
    // Either sign is enough, and this comes before the DISPLAY check because a Wayland session
    // usually sets DISPLAY as well, for its X11 compatibility server.
    if (waylandPlatform || session.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0) {
        // The desktop's screen-sharing dialog chooses the window or screen
        // at the start; X11 sees no other program's windows here.
        LogMan::app().info(
            QStringLiteral("a Wayland session: the displays are listed, the desktop chooses at the start"));
        ShareableContent displaysOnly;
        displaysOnly.displays = currentCaptureDisplays();
        answer(ShareableContentResult{displaysOnly, false, {}});
        return;
    }
    if (display.isEmpty()) {
        LogMan::app().info(QStringLiteral("no X server shows the other programs' windows: the listing is refused"));
        answer(ShareableContentResult{std::nullopt, true, {}});
        return;
    }
    // Taken here because the screens belong to the main thread; the work gets a copy.
    const QList<CaptureDisplay> displays = currentCaptureDisplays();
    const qint64 ownPid = QCoreApplication::applicationPid();
    // The work captures values only and never this, so it may outlive the source. The answer is
    // tied to m_context instead.
    m_runner.run(
        &m_context,
        [display, displays, ownPid, answersMs = m_options.answersMs](const CancelToken& cancel) -> ShareableContentResult {
            const X11WindowListing listing = listX11Windows(display, ownPid, cancel, answersMs);
            // Has to come before the connected check: a cancelled listing also has connected false
            // and would be logged as a server that cannot be reached.
            if (cancel.isCancelled())
                return {};
            if (!listing.connected) {
                LogMan::app().info(QStringLiteral("the X server %1 cannot be reached or did not answer in time: the "
                                                  "listing is refused")
                                       .arg(QString::fromLocal8Bit(display)));
                return ShareableContentResult{std::nullopt, true, {}};
            }
            // The desktop entries are loaded anew for each listing, and only once the windows are
            // known.
            return ShareableContentResult{shareableContentOf(listing, displays, DesktopAppIndex::load()), false, {}};
        },
        [answer = std::move(answer)](const WorkResult<ShareableContentResult>& result) {
            // A listing cancelled by the quit answers nothing: nobody waits for it any more.
            if (result.cancelled)
                return;
            // Work that ended in an error is answered with its text and not as a refusal.
            if (result.error)
                answer(ShareableContentResult{std::nullopt, false, result.error->localizedDescription()});
            else if (result.value)
                answer(*result.value);
        });
}
