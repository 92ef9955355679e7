// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for client tests: canned replies by
// path, every request recorded. It serves one request per connection and then
// closes it. Lives on the thread that made it; the client under test must let
// that thread's event loop run (for example QTRY_ or a QEventLoop).
class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    using Header = QPair<QByteArray, QByteArray>;

    struct Reply {
        int status = 200;
        QList<Header> headers; // Content-Length and Connection are added
        QByteArray body;
        // Closes the connection without answering: a transport failure for the client.
        bool hangUp = false;
        // When not negative, the Content-Length sent in place of the body's own
        // size: a larger one makes the body arrive cut short.
        qint64 declaredLength = -1;
        // When not empty, the body is these pieces (body is then unused), each
        // written on its own after a pause of pauseMs, the first right after
        // the head; the Content-Length is their sum.
        QList<QByteArray> pieces;
        int pauseMs = 0;
        // Keeps the connection open and never answers: a time-out for the client.
        bool silent = false;
    };

    struct Request {
        QByteArray method;
        QByteArray target; // as sent: path and query
        QString path;
        QUrlQuery query;
        QList<Header> headers;
        QByteArray body;
        QByteArray header(const QByteArray& name) const;
    };

    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackHttpServer(QObject* parent = nullptr);
    ~LoopbackHttpServer() override;

    // Listens on 127.0.0.1 with the port given, or one the system picks for
    // 0; false when it cannot.
    bool listen(quint16 port = 0);
    quint16 port() const;
    QUrl baseUrl() const; // http://127.0.0.1:<port>

    // Replies to every request for this path (any method, any query). Paths
    // without a route get 404.
    void setRoute(const QString& path, const Reply& reply);
    void setRoute(const QString& path, Handler handler);
    static Reply json(const QByteArray& body, int status = 200);
    // Answers like an OpenAI-compatible server: when the request's JSON body
    // says "stream": true, the events as server-sent events ("data: " and the
    // event, a blank line; "data: [DONE]" at the end), each in a piece of its
    // own with pauses between; otherwise the one JSON object.
    static Handler openAICompatible(const QByteArray& object, const QList<QByteArray>& events, int pauseMs = 0);

    QList<Request> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // How many connections whose request got no answer (silent) the client
    // closed: a request the client ended, not one it waited out.
    int closedUnanswered() const { return m_closedUnanswered; }

signals:
    void requestReceived(const LoopbackHttpServer::Request& request);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Request& request);
    void writePieces(QTcpSocket* socket, QList<QByteArray> pieces, int pauseMs);

    QTcpServer m_server;
    QHash<QString, Handler> m_routes;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<Request> m_requests;
    QSet<QTcpSocket*> m_unanswered;
    int m_closedUnanswered = 0;
};
