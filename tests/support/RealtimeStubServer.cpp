// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealtimeStubServer.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <utility>

// Accepts WebSocket clients on the loopback address, records what they send and plays back
// scripted replies. Each text message is parsed and stored, announced by messageReceived, matched
// against the rules and, if it is an audio append, counted towards the next automatic answer.
// Rules and recorded messages are shared by all connections, while the append counters and the
// manual send, close and drop calls belong to the newest client. Call listen() before asking for
// port() or url().
QByteArray RealtimeStubServer::Handshake::header(const QByteArray& name) const {
    for (const Header& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

RealtimeStubServer::RealtimeStubServer(QObject* parent)
    : QObject(parent),
      m_server(new QWebSocketServer(QStringLiteral("realtime stub"), QWebSocketServer::NonSecureMode, this)) {
    connect(m_server, &QWebSocketServer::newConnection, this, &RealtimeStubServer::accept);
}

RealtimeStubServer::~RealtimeStubServer() {
    m_server->close();
}

bool RealtimeStubServer::listen() {
    // Port 0 makes the system choose a free one, so stubs running at the same time do not collide;
    // port() tells which it was.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 RealtimeStubServer::port() const {
    return m_server->serverPort();
}

QUrl RealtimeStubServer::url(const QString& path) const {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port()).arg(path));
}

void RealtimeStubServer::on(const QString& type, Rule rule) {
    // Removing the old entry first keeps at most one rule for a type, so the loop over the rules
    // in accept() answers a message once.
    m_rules.removeIf([&](const auto& r) { return r.first == type; });
    m_rules.append({type, std::move(rule)});
}

QString RealtimeStubServer::sessionCreated(const QStringList& modalities) {
    QJsonObject session{{"id", "sess_1"},
                        {"model", "stub-model"},
                        {"modalities", QJsonArray::fromStringList(modalities)},
                        {"instructions", ""},
                        {"voice", "alloy"},
                        {"input_audio_format", "pcm16"},
                        {"output_audio_format", "pcm16"},
                        {"tools", QJsonArray()},
                        {"tool_choice", "auto"},
                        {"temperature", 0.8}};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"type", "session.created"}, {"event_id", "ev_created"}, {"session", session}})
            .toJson(QJsonDocument::Compact));
}

QStringList RealtimeStubServer::assistantText(const QString& itemId, const QString& text) {
    const auto compact = [](const QJsonObject& o) {
        return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    };
    // The item starts with empty content; the text itself comes only in the last of the three
    // events, which are tied together by the same item id.
    const QJsonObject item{{"id", itemId},
                           {"type", "message"},
                           {"status", "in_progress"},
                           {"role", "assistant"},
                           {"content", QJsonArray()}};
    return {compact({{"type", "conversation.item.created"}, {"event_id", "ev_item"}, {"item", item}}),
            compact({{"type", "response.content_part.added"},
                     {"event_id", "ev_part"},
                     {"response_id", "resp_1"},
                     {"item_id", itemId},
                     {"output_index", 0},
                     {"content_index", 0},
                     {"part", QJsonObject{{"type", "text"}, {"text", ""}}}}),
            compact({{"type", "response.text.done"},
                     {"event_id", "ev_done"},
                     {"response_id", "resp_1"},
                     {"item_id", itemId},
                     {"output_index", 0},
                     {"content_index", 0},
                     {"text", text}})};
}

QString RealtimeStubServer::errorEvent(const QString& code, const QString& message) {
    const QJsonObject error{{"type", "invalid_request_error"}, {"code", code}, {"message", message}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"type", "error"}, {"event_id", "ev_error"}, {"error", error}})
                                 .toJson(QJsonDocument::Compact));
}

void RealtimeStubServer::accept() {
    // Takes every client that is waiting, as several may have queued up by the time the signal is
    // handled.
    while (QWebSocket* socket = m_server->nextPendingConnection()) {
        // The socket belongs to the WebSocket server at first; from here this object owns it,
        // until the disconnected handler schedules its deletion.
        socket->setParent(this);
        ++m_connections;
        const QNetworkRequest request = socket->request();
        Handshake handshake;
        handshake.path = request.url().path();
        handshake.query = QUrlQuery(request.url());
        for (const QByteArray& name : request.rawHeaderList())
            handshake.headers.append({name, request.rawHeader(name)});
        m_handshakes.append(handshake);
        m_client = socket;
        // Counting starts afresh with each connection, so appends left unanswered by an earlier
        // client do not bring the new one's answer forward. m_answers is not reset and numbers on.
        m_appends = 0;
        m_appendedBytes = 0;
        connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) {
            // Text that is not a JSON object parses to an empty object; it is still recorded, with
            // an empty type.
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            m_received.append(message);
            const QString type = message.value(QStringLiteral("type")).toString();
            const bool append = type == QLatin1String("input_audio_buffer.append");
            const QByteArray audio =
                append ? QByteArray::fromBase64(message.value(QStringLiteral("audio")).toString().toLatin1())
                       : QByteArray();
            // Emitted before any reply is sent, so a slot sees the message first and can still
            // change the rules that will answer it.
            emit messageReceived(message, audio);
            for (const auto& rule : m_rules) {
                if (rule.first != type)
                    continue;
                for (const QString& reply : rule.second(message))
                    socket->sendTextMessage(reply);
            }
            if (append)
                answerAppend(socket, audio.size());
        });
        // A copy for the handler below: m_connections moves on with later clients, but this socket
        // must report its own number.
        const int number = m_connections;
        connect(socket, &QWebSocket::disconnected, this, [this, socket, number] {
            m_lastCloseCode = int(socket->closeCode());
            m_gone << number;
            emit clientDisconnected(number);
            socket->deleteLater();
        });
        if (m_connectDelayMs <= 0) {
            for (const QString& reply : m_onConnect)
                socket->sendTextMessage(reply);
            continue;
        }
        // The socket is the timer's context, so nothing is sent if it is deleted during the delay.
        // The replies are copied now; a later onConnect() does not change them.
        QTimer::singleShot(m_connectDelayMs, socket, [socket, replies = m_onConnect] {
            for (const QString& reply : replies)
                socket->sendTextMessage(reply);
        });
    }
}

void RealtimeStubServer::answerAudio(int appends, AudioAnswer text) {
    m_answerEvery = appends;
    m_answerText = std::move(text);
}

void RealtimeStubServer::answerAppend(QWebSocket* socket, qint64 bytes) {
    // An older client that is still connected gets no automatic answers, since the counters
    // describe the newest one.
    if (m_answerEvery <= 0 || socket != m_client)
        return;
    ++m_appends;
    m_appendedBytes += bytes;
    // With answerAudio(3, ...) and appends of 3200 bytes, the first two return here; the third
    // makes an answer that is told 9600 bytes, and both counters go back to 0.
    if (m_appends < m_answerEvery)
        return;
    const int answer = ++m_answers;
    const QString text = m_answerText(answer, std::exchange(m_appendedBytes, 0));
    m_appends = 0;
    for (const QString& reply : assistantText(QStringLiteral("answer-%1").arg(answer), text))
        socket->sendTextMessage(reply);
    // Answers count from 1, so the default m_dropAfter of 0 matches none. The number never
    // repeats, which makes the drop happen once.
    if (answer == m_dropAfter) {
        // A moment later, so the answer is read before the reset arrives.
        socket->flush();
        QTimer::singleShot(100, socket, [socket] { socket->abort(); });
    }
}

// Decoded anew from the recorded messages at each call, so it covers all connections and not just
// the current one.
QList<QByteArray> RealtimeStubServer::appendedAudio() const {
    QList<QByteArray> audio;
    for (const QJsonObject& message : receivedOfType(QStringLiteral("input_audio_buffer.append")))
        audio << QByteArray::fromBase64(message.value(QStringLiteral("audio")).toString().toLatin1());
    return audio;
}

void RealtimeStubServer::send(const QString& text) {
    // m_client is a QPointer that turns null when the socket is deleted; with no client the call
    // does nothing.
    if (m_client)
        m_client->sendTextMessage(text);
}

void RealtimeStubServer::sendBinary(const QByteArray& bytes) {
    if (m_client)
        m_client->sendBinaryMessage(bytes);
}

void RealtimeStubServer::closeWith(int code) {
    if (m_client)
        m_client->close(QWebSocketProtocol::CloseCode(code));
}

void RealtimeStubServer::dropConnection() {
    if (m_client)
        m_client->abort();
}

QStringList RealtimeStubServer::receivedTypes() const {
    QStringList types;
    for (const QJsonObject& message : m_received)
        types << message.value(QStringLiteral("type")).toString();
    return types;
}

QList<QJsonObject> RealtimeStubServer::receivedOfType(const QString& type) const {
    QList<QJsonObject> found;
    for (const QJsonObject& message : m_received)
        if (message.value(QStringLiteral("type")).toString() == type)
            found << message;
    return found;
}
