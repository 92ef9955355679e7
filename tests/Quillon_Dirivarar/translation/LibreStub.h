// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// A LibreTranslate server on a loopback address, for tests and trials:
// POST "/translate" answers {"translatedText": "[<target>] <q>"}. A text
// asks for a bad answer by its start: "#400" and "#429" give that status
// with {"error": ...}, "#html" an HTML page, "#empty" no body at all. Every
// answer waits delayMs first. Keeps connections open like a real server.
class LibreStubServer : public QObject {
    Q_OBJECT
public:
    explicit LibreStubServer(QObject* parent = nullptr);
    ~LibreStubServer() override;

    // 0: any free port.
    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    QString address() const;

    int delayMs = 0;
    // What came in: "<method> <path and query>" per request, and the bodies.
    QStringList requests;
    QList<QByteArray> bodies;
    int answered = 0;

private:
    void readFrom(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& method, const QByteArray& target, const QByteArray& body);

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
