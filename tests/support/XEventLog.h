// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QString>
#include <QStringList>

#include <cstdint>

// What the application's own X connection received while this lives, in
// words: key presses and releases (with the window they went to), focus
// changes, the window manager's messages (WM_DELETE_WINDOW, _NET_WM_PING…),
// maps and unmaps. A window test that waits for the window manager or the
// server says with it, when its wait fails, what did and did not arrive.
// Main thread; only on the xcb platform (elsewhere it records nothing).
class XEventLog : public QAbstractNativeEventFilter {
public:
    XEventLog();
    ~XEventLog() override;
    XEventLog(const XEventLog&) = delete;
    XEventLog& operator=(const XEventLog&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // The last events, oldest first, one a line.
    QString text() const;
    // Whether a client message of that type (an atom's name, "WM_DELETE_WINDOW"
    // for the protocols' close request) reached that window.
    bool received(std::uint32_t window, const QString& message) const;

    // Who the server gives the keys to (XGetInputFocus), the window manager's
    // active window (_NET_ACTIVE_WINDOW), whether some client holds the
    // keyboard grabbed (a grab attempt of ours answers AlreadyGrabbed), and the
    // application's popup and modal windows: the state a key press meets.
    static QString keyboardReport();

private:
    QString atomName(std::uint32_t atom) const;

    QStringList m_lines;
    QList<QPair<std::uint32_t, QString>> m_messages;
};
