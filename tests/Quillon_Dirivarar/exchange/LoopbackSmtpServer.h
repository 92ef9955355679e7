// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// Enough of an SMTP server on 127.0.0.1 for the mail tests: greeting, EHLO,
// AUTH PLAIN, MAIL, RCPT, DATA and QUIT, every command and message recorded.
// STARTTLS is refused when offered (the tests run without certificates).
// Lives on the test's thread, whose event loop must run while a mail goes out.
class LoopbackSmtpServer : public QObject {
    Q_OBJECT
public:
    // Offer STARTTLS in the EHLO answer (and refuse it when asked).
    bool offerStartTls = false;
    // Recipients answered with 550.
    QSet<QByteArray> refusedRecipients;
    // Answer every login with 535.
    bool refuseLogin = false;
    // Drop the connection, without an answer, when this command arrives
    // ("EHLO", "MAIL", ...); empty: never.
    QByteArray closeOn;

    QStringList commands;       // every command line, as received
    QList<QByteArray> messages; // the content of each DATA, dot-unstuffed
    QByteArray login;           // the decoded AUTH PLAIN answer

    explicit LoopbackSmtpServer(QObject* parent = nullptr);
    bool listen();
    quint16 port() const { return m_server.serverPort(); }

private:
    struct Session {
        QByteArray buffer;
        bool inData = false;
        bool awaitingLogin = false;
        QByteArray data;
    };
    void onConnection();
    void onReadyRead(QTcpSocket* socket);
    void handleLine(QTcpSocket* socket, Session& session, const QByteArray& line);

    QTcpServer m_server;
    QHash<QTcpSocket*, Session> m_sessions;
};
