// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "realtime/ClientEvent.h"
#include "realtime/ServerEvent.h"

#include <QAbstractSocket>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QWebSocket;

namespace Realtime {

// One WebSocket connection to a realtime voice service, opened as soon as it
// is made, on the thread that makes it (the main thread). Every text message
// becomes a ServerEvent, handed on in arrival order as eventReceived(); the
// first message that cannot be read, a binary message or a failed connection
// ends the sequence with sequenceFailed() and closes the socket, so nothing
// more is read or sent on it. A close by the service ends it with
// sequenceFinished(). Released, it closes with 1001 (going away).
//
// The address must be wss, or ws to this computer only; any other is refused
// without a connection and the refusal is the sequence's failure. Credentials
// travel in the request's headers and are never written to a log, a trace or
// an error text.
class RealtimeAPI : public QObject {
    Q_OBJECT
public:
    // The largest message taken from the service; larger ones fail the sequence.
    static constexpr qint64 kMaxIncomingMessageBytes = 16 * 1024 * 1024;

    explicit RealtimeAPI(const QNetworkRequest& request, QObject* parent = nullptr);
    // The request of the configured service kind, read from the settings (the
    // token or key from the keychain layer); activeWssURL() the address as
    // configured. A refused address fails the sequence on the next turn.
    static RealtimeAPI* fromSettings(QObject* parent = nullptr);
    ~RealtimeAPI() override;

    // Sends one event as a text message; the error text when it cannot be
    // encoded, when the sequence has ended or the socket is not open to send.
    // Events sent before the handshake ends are kept here, in order, and go
    // out as soon as it is open.
    std::optional<QString> sendEvent(const ClientEvent& event);

    // Run when the service closes the connection (queued, main thread) and at
    // release (at once); it may therefore run twice.
    std::function<void()> onDisconnect;

    std::optional<QString> activeWssURL() const { return m_activeWssURL; }
    bool ended() const { return m_ended; }

    // What the person is told of a socket that failed: a refused upgrade
    // names the service's HTTP status (401 and 403 as a refused key) and,
    // for one sent on (3xx), the address it pointed to when it is known; a
    // close before the upgrade says so; a refused connection, an unknown
    // server, no answer and a close by the service are said in the
    // program's words, any other failure in the socket's.
    static QString describeSocketFailure(QAbstractSocket::SocketError error, const QString& socketText, bool opened,
                                         const std::optional<QUrl>& sentTo = std::nullopt);

    // The reason the service gave with its close frame; empty without one.
    QString closeReason() const;

    // Whether a URL may carry credentials: wss, or ws to a loopback host.
    static std::optional<QString> transportRefusal(const QUrl& url);

signals:
    void eventReceived(const Realtime::ServerEvent& event);
    // The sequence ended with an error; description names no credential and no content.
    void sequenceFailed(const QString& description);
    // The sequence ended normally: the service closed the connection.
    void sequenceFinished();

private:
    struct Refused {};
    // A connection that was never opened: it fails with the refusal on the next turn.
    RealtimeAPI(Refused, const QString& refusal, QObject* parent);
    void fail(const QString& description);
    // The socket failed: told at once, or once the address a redirect
    // pointed to has been asked for.
    void failSocket(QAbstractSocket::SocketError error);
    void postDisconnect();
    void onText(const QString& message);

    QWebSocket* m_socket = nullptr;
    std::optional<QString> m_activeWssURL;
    QStringList m_pending; // sent before the handshake ended
    bool m_ended = false;
    // The socket opened once.
    bool m_opened = false;
    // Asking where a refused upgrade was sent: the failure waits for it.
    std::function<void()> m_endAsking;
    bool m_asking = false;
    bool m_disconnectedWhileAsking = false;
};

} // namespace Realtime
