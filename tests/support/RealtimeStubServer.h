// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

#include <QTest>

// Runs the event loop until the condition holds, at most 5 seconds; fails the
// test (gtest) when it does not. QTRY_ macros only return from the function.
#define WAIT_UNTIL(condition) ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, 30000)) << #condition

class QWebSocket;
class QWebSocketServer;

// A realtime voice service on 127.0.0.1 for client tests: a WebSocket server
// on a port the system picks that records each handshake (path, query,
// headers) and every message it is sent, parsed, and answers by scripted
// rules. Faults: a binary message, any text (an unknown type, bad base64), a
// close with a code and a dropped TCP connection. Lives on the thread that
// made it, whose event loop must run.
class RealtimeStubServer : public QObject {
    Q_OBJECT
public:
    using Header = QPair<QByteArray, QByteArray>;
    struct Handshake {
        QString path;
        QUrlQuery query;
        QList<Header> headers;
        QByteArray header(const QByteArray& name) const;
    };
    // The texts to answer one message with; the message is its parsed object.
    using Rule = std::function<QStringList(const QJsonObject& message)>;

    explicit RealtimeStubServer(QObject* parent = nullptr);
    ~RealtimeStubServer() override;

    bool listen();
    // "ws://127.0.0.1:<port>" and the path given.
    QUrl url(const QString& path = QStringLiteral("/v1/realtime")) const;
    quint16 port() const;

    // Sent to every client as soon as it connects.
    void onConnect(QStringList replies) { m_onConnect = std::move(replies); }
    // Those replies wait this long after the connection (a slow service).
    void delayConnectReplies(int ms) { m_connectDelayMs = ms; }
    // Answers each message of the type; a later rule for a type replaces the earlier.
    void on(const QString& type, Rule rule);
    // "session.created" with a session of the given modalities.
    static QString sessionCreated(const QStringList& modalities = {QStringLiteral("text"), QStringLiteral("audio")});
    // "conversation.item.created" of an assistant message, then the text as one
    // "response.text.done" at content index 0 (after "response.content_part.added").
    static QStringList assistantText(const QString& itemId, const QString& text);
    static QString errorEvent(const QString& code, const QString& message);

    // The text of an answer to appended audio: the answer's number (from 1
    // over all connections) and the bytes of audio appended since the last.
    using AudioAnswer = std::function<QString(int answer, qint64 bytes)>;
    // After every `appends` "input_audio_buffer.append" of one connection, an
    // assistant text made by `text` (as assistantText, item "answer-<n>").
    void answerAudio(int appends, AudioAnswer text);
    // Once, right after the answer numbered `answer`, the TCP connection is
    // dropped (no close frame); later connections are answered on.
    void dropAfterAnswer(int answer) { m_dropAfter = answer; }
    int answers() const { return m_answers; }
    // The audio bytes of every append, base64 decoded, in the order they came.
    QList<QByteArray> appendedAudio() const;

    // To the last connected client.
    void send(const QString& text);
    void sendBinary(const QByteArray& bytes);
    void closeWith(int code);
    void dropConnection(); // the TCP connection aborted, no close frame

    const QList<Handshake>& handshakes() const { return m_handshakes; }
    const QList<QJsonObject>& received() const { return m_received; }
    QStringList receivedTypes() const;
    QList<QJsonObject> receivedOfType(const QString& type) const;
    // The code of the client's last close frame; -1 until one came.
    int lastCloseCode() const { return m_lastCloseCode; }
    int connections() const { return m_connections; }
    // Whether that client has gone.
    bool hasDisconnected(int connection) const { return m_gone.contains(connection); }

signals:
    // audio: the bytes of an "input_audio_buffer.append", base64 decoded;
    // empty for any other message.
    void messageReceived(const QJsonObject& message, const QByteArray& audio);
    // connection is the client's number, from 1 in the order they came.
    void clientDisconnected(int connection);

private:
    void accept();
    void answerAppend(QWebSocket* socket, qint64 bytes);

    QWebSocketServer* m_server;
    QPointer<QWebSocket> m_client;
    QStringList m_onConnect;
    int m_connectDelayMs = 0;
    QList<QPair<QString, Rule>> m_rules;
    QList<Handshake> m_handshakes;
    QList<QJsonObject> m_received;
    int m_answerEvery = 0;
    AudioAnswer m_answerText;
    int m_appends = 0; // of the current connection since its last answer
    qint64 m_appendedBytes = 0;
    int m_answers = 0;
    int m_dropAfter = 0;
    int m_lastCloseCode = -1;
    int m_connections = 0;
    QList<int> m_gone;
};
