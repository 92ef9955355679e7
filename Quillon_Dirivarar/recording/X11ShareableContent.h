// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/CaptureTargets.h"
#include "velkkit/WorkRunner.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

// One top-level window of another program on the X server, as the window
// manager (or, without one, the window itself) describes it.
struct X11ClientWindow {
    quint32 id = 0;
    // _NET_WM_NAME, else WM_NAME; cleaned by cleanWindowTitle(). None when the
    // window has neither.
    std::optional<QString> title;
    std::optional<qint64> pid;
    QString wmInstance;
    QString wmClass;
    // Root coordinates in X pixels, the window manager's frame included.
    QRect frame;
    // The window's own size in X pixels, without the frame.
    QSize clientSize;
};

struct X11WindowListing {
    // False when the X server could not be reached, or did not answer the
    // whole listing within a few seconds, or the listing was cancelled.
    bool connected = false;
    // True when the windows came from the window manager's client list; false
    // when they were found among the root's mapped children.
    bool fromWindowManager = false;
    QList<X11ClientWindow> windows;
};

// The normal top-level windows of other programs than `ownPid`, from the
// window manager's _NET_CLIENT_LIST; without one, the root's mapped children
// that carry WM_STATE (or a child of them that does), and with no WM_STATE
// anywhere (no window manager at all) the mapped children themselves. Docks,
// desktops, menus and other typed windows are left out. Blocks on the X
// server, at most `answersMs` once connected (long enough for a loaded
// machine with many windows: each window takes a few round trips of well
// under a millisecond), and stops soon after `cancel` is: any thread but the
// main one. An empty display name is $DISPLAY.
X11WindowListing listX11Windows(const QByteArray& displayName, qint64 ownPid,
                                const CancelToken& cancel = CancelToken(), int answersMs = 10000);

// A title from another program made fit to show: control characters become
// blanks, and it is cut to 512 characters.
QString cleanWindowTitle(const QString& title);

// The capturable displays, programs and windows of an X11 session: displays
// from the application's screens, windows from the X server, each window's
// program from the desktop entry that matches it (its StartupWMClass, else
// the file its process runs), else from its WM_CLASS. A session without an X
// server that shows other programs (a Wayland session) is refused.
//
// listContent() takes the screens on the calling thread (the main one) and
// asks the X server through the runner's work; the answer comes on the main
// thread, and not at all once the source is gone or the work was cancelled
// (the application quits). A refusal without an X server is answered at once.
class X11ShareableContentSource : public ShareableContentSource, public ShareableContentReporter {
public:
    struct Options {
        // Empty: $DISPLAY.
        QByteArray displayName;
        // Empty: $XDG_SESSION_TYPE.
        QString sessionType;
        // How long a listing waits for the server's answers (listX11Windows).
        int answersMs = 10000;
    };
    X11ShareableContentSource(WorkRunner runner, Options options)
        : m_runner(runner), m_options(std::move(options)) {}
    explicit X11ShareableContentSource(WorkRunner runner) : X11ShareableContentSource(runner, Options()) {}

    void listContent(std::function<void(std::optional<ShareableContent>)> answer) override;
    void listContentResult(std::function<void(ShareableContentResult)> answer) override;

private:
    WorkRunner m_runner;
    Options m_options;
    // The answers' context: they are dropped when the source goes.
    QObject m_context;
};

// The content of a listing: `displays` as they are; each window's program
// from `apps`, else its WM_CLASS (class, else instance); windows without
// either have no owner. Window frames and sizes are turned into logical
// pixels by the first display's scale. Programs in the order of their first window.
class DesktopAppIndex;
ShareableContent shareableContentOf(const X11WindowListing& listing, const QList<CaptureDisplay>& displays,
                                    const DesktopAppIndex& apps);
