// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LoopbackHttpServer.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// The request's head and body once all of it has arrived; false while more is due.
bool parseRequest(const QByteArray& buffer, LoopbackHttpServer::Request& request) {
    // The buffer is read from its start at each arrival. The request may be partly filled when the
    // answer is false, so each try needs a fresh one or its headers would pile up.
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    // value() gives an empty array for a missing part, so a malformed request line leaves the
    // method or target empty. trimmed() takes off the '\r' that splitting at '\n' leaves.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = lines[i].left(colon).trimmed();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            contentLength = value.toLongLong();
    }
    const qsizetype bodyStart = headEnd + 4;
    // With the head ending at 80 and a length of 20, the body starts at 84 and the buffer must
    // hold 104 bytes. Without a Content-Length the request is complete at its head, with an empty
    // body.
    if (buffer.size() - bodyStart < contentLength)
        return false;
    request.body = buffer.mid(bodyStart, contentLength);
    // Routes are matched on the path alone: "/v1/models?limit=5" is looked up as "/v1/models", and
    // the rest goes into the query.
    const QUrl url = QUrl::fromEncoded(request.target);
    request.path = url.path();
    request.query = QUrlQuery(url);
    return true;
}
} // namespace

// The first header of that name counts, whatever its case; empty when there is none.
QByteArray LoopbackHttpServer::Request::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

// Port 0 lets the system pick one; port() and baseUrl() tell which, once this has succeeded.
bool LoopbackHttpServer::listen(quint16 port) {
    return m_server.listen(QHostAddress::LocalHost, port);
}

quint16 LoopbackHttpServer::port() const {
    return m_server.serverPort();
}

QUrl LoopbackHttpServer::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port()));
}

// A fixed reply is kept as a handler that ignores its request, so respond() knows only handlers.
// Setting a path again replaces its route.
void LoopbackHttpServer::setRoute(const QString& path, const Reply& reply) {
    m_routes.insert(path, [reply](const Request&) { return reply; });
}

void LoopbackHttpServer::setRoute(const QString& path, Handler handler) {
    m_routes.insert(path, std::move(handler));
}

LoopbackHttpServer::Reply LoopbackHttpServer::json(const QByteArray& body, int status) {
    return Reply{status, {{"Content-Type", "application/json"}}, body, false};
}

// One route serves both kinds of call: a body with "stream" true gets the events piece by piece,
// others the whole object. A body that is not JSON reads as an empty object and so gets the whole
// one.
LoopbackHttpServer::Handler LoopbackHttpServer::openAICompatible(const QByteArray& object,
                                                                 const QList<QByteArray>& events, int pauseMs) {
    return [object, events, pauseMs](const Request& request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (!body.value(QStringLiteral("stream")).toBool())
            return json(object);
        Reply reply;
        reply.headers = {{"Content-Type", "text/event-stream"}, {"Cache-Control", "no-cache"}};
        for (const QByteArray& event : events)
            reply.pieces.append("data: " + event + "\n\n");
        reply.pieces.append("data: [DONE]\n\n");
        reply.pauseMs = pauseMs;
        return reply;
    };
}

void LoopbackHttpServer::onNewConnection() {
    // One signal may stand for several waiting connections, so all are taken.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            // Only a socket left by a silent reply is in this set, so the count rises when such a
            // connection closes and not after an ordinary reply.
            if (m_unanswered.remove(socket))
                ++m_closedUnanswered;
            // The socket is still emitting this signal, so it cannot be deleted on the spot.
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket* socket) {
    // Each connection gets one request: its buffer is gone once that is parsed, and bytes arriving
    // later are ignored.
    if (!m_buffers.contains(socket))
        return;
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    Request request;
    if (!parseRequest(buffer, request))
        return;
    // `buffer` refers into the map and must not be used from here on; the request has its own
    // copies.
    m_buffers.remove(socket);
    // Noted and announced before the reply is written, so whoever sees the reply finds the request
    // already recorded.
    m_requests.append(request);
    emit requestReceived(request);
    respond(socket, request);
}

void LoopbackHttpServer::respond(QTcpSocket* socket, const Request& request) {
    const auto route = m_routes.constFind(request.path);
    const Reply reply = route != m_routes.constEnd() ? (*route)(request) : Reply{404, {}, "not found", false};
    if (reply.hangUp) {
        // Ends the connection without a status line, so the client sees a network error and not an
        // HTTP one.
        socket->abort();
        return;
    }
    if (reply.silent) {
        m_unanswered.insert(socket);
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    qint64 size = reply.body.size();
    if (!reply.pieces.isEmpty()) {
        size = 0;
        for (const QByteArray& piece : reply.pieces)
            size += piece.size();
    }
    // A declared length of 0 or more replaces the true one: 100 declared over a 40-byte body makes
    // the client see the reply cut short.
    out += "Content-Length: " + QByteArray::number(reply.declaredLength >= 0 ? reply.declaredLength : size) + "\r\n";
    out += "Connection: close\r\n\r\n";
    if (!reply.pieces.isEmpty()) {
        socket->write(out);
        socket->flush();
        writePieces(socket, reply.pieces, reply.pauseMs);
        return;
    }
    out += reply.body;
    socket->write(out);
    // Bytes still waiting are written before the connection closes; abort() would drop them.
    socket->disconnectFromHost();
}

// Writes one piece and calls itself for the rest after the pause. Three pieces 50 ms apart go out
// at about 0, 50 and 100 ms, and the connection closes at 150.
void LoopbackHttpServer::writePieces(QTcpSocket* socket, QList<QByteArray> pieces, int pauseMs) {
    if (pieces.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    socket->write(pieces.takeFirst());
    socket->flush();
    // The client may leave during the pause and its socket be deleted; the pointer is then null
    // and the remaining pieces are dropped.
    QPointer<QTcpSocket> alive(socket);
    QTimer::singleShot(pauseMs, this, [this, alive, pieces = std::move(pieces), pauseMs]() mutable {
        if (alive && alive->state() == QAbstractSocket::ConnectedState)
            writePieces(alive, std::move(pieces), pauseMs);
    });
}
