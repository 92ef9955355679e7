// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibreStub.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

// Answers HTTP requests on the Qt event loop, without threads of its own. Bytes from each
// connection gather in that socket's buffer; readFrom cuts whole requests out of it and hands them
// to answer, which records the request, picks a reply from the start of its text and sends it at
// once or after delayMs. Tests read the recorded requests and bodies afterwards.
LibreStubServer::LibreStubServer(QObject* parent) : QObject(parent), m_server(this) {
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

// m_buffers is destroyed before m_server, and closing a socket can emit disconnected, whose
// handler uses m_buffers. Cutting the connections first keeps that handler from running on a dead
// hash.
LibreStubServer::~LibreStubServer() {
    // The open connections go with the server; they no longer report here.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        socket->disconnect(this);
}

bool LibreStubServer::listen(quint16 port) {
    return m_server.listen(QHostAddress::LocalHost, port);
}

// Meaningful only after listen has succeeded, as the port is 0 until then.
QString LibreStubServer::address() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

// TCP keeps no message borders: one read may bring part of a request or several. An incomplete one
// stays in the buffer until the next readyRead, and the loop goes on while whole ones remain.
void LibreStubServer::readFrom(QTcpSocket* socket) {
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        // Stays 0 without a Content-Length header, so such a request is taken to have no body.
        qsizetype length = 0;
        for (const QByteArray& line : lines) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
                length = line.mid(colon + 1).trimmed().toLongLong();
        }
        // The 4 is the blank line's "\r\n\r\n": with headerEnd at 60 and a length of 30, the
        // request is whole at 94 bytes.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        const QByteArray body = buffer.mid(headerEnd + 4, length);
        // Takes away this request only; what follows is the start of the next one on the same
        // connection.
        buffer.remove(0, headerEnd + 4 + length);
        answer(socket, requestLine.value(0), requestLine.value(1), body);
    }
}

void LibreStubServer::answer(QTcpSocket* socket, const QByteArray& method, const QByteArray& target,
                             const QByteArray& body) {
    // Recorded before any delay, so a request shows here while its reply is still waiting;
    // answered goes up only once the reply is written.
    requests << QString::fromUtf8(method + ' ' + target);
    bodies << body;
    const QJsonObject request = QJsonDocument::fromJson(body).object();
    const QString q = request.value(QStringLiteral("q")).toString();
    int status = 200;
    QByteArray type = "application/json";
    QByteArray reply;
    // Matching the start only lets a query through, as in "/translate?x=1".
    if (method != "POST" || !target.startsWith("/translate")) {
        status = 404;
        reply = R"({"error":"Not Found"})";
    } else if (q.startsWith(QLatin1String("#400"))) {
        status = 400;
        reply = R"({"error":"Invalid request: unsupported language pair"})";
    } else if (q.startsWith(QLatin1String("#429"))) {
        status = 429;
        reply = R"({"error":"Too many request limits violation"})";
    } else if (q.startsWith(QLatin1String("#html"))) {
        status = 502;
        type = "text/html";
        reply = "<html><body><h1>502 Bad Gateway</h1></body></html>";
    } else if (q.startsWith(QLatin1String("#empty"))) {
        reply = QByteArray();
    } else {
        const QString translated =
            QLatin1Char('[') + request.value(QStringLiteral("target")).toString() + QStringLiteral("] ") + q;
        reply =
            QJsonDocument(QJsonObject{{QStringLiteral("translatedText"), translated}}).toJson(QJsonDocument::Compact);
    }
    // The connection stays open, so Content-Length is the client's only sign of where the reply
    // ends.
    const QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + type +
                            "\r\nContent-Length: " + QByteArray::number(reply.size()) +
                            "\r\nConnection: keep-alive\r\n\r\n";
    // The client may hang up during the delay and the socket be deleted; the guarded pointer is
    // then null and the reply is dropped.
    const QPointer<QTcpSocket> alive(socket);
    const auto send = [this, alive, data = head + reply] {
        if (!alive)
            return;
        alive->write(data);
        ++answered;
    };
    if (delayMs > 0)
        QTimer::singleShot(delayMs, this, send);
    else
        send();
}
