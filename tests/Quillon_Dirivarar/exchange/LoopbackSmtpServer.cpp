// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoopbackSmtpServer.h"

#include <QHostAddress>
#include <QTcpSocket>

// Plays the server's side of a mail session, driven by socket signals on the thread that owns it.
// Each connection gets a session that gathers bytes into lines. A line is then taken as mail
// content, as a login answer or as a command, depending on what came before it. What arrives is
// kept in public lists for the tests, and public switches set beforehand decide which steps are
// refused or cut off.
LoopbackSmtpServer::LoopbackSmtpServer(QObject* parent) : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackSmtpServer::onConnection);
}

// No port is given, so the system picks a free one, which port() reports afterwards.
bool LoopbackSmtpServer::listen() {
    return m_server.listen(QHostAddress::LocalHost);
}

void LoopbackSmtpServer::onConnection() {
    // One signal can stand for several waiting connections, so all of them are taken.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        m_sessions.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // Queued: a write to a peer that has gone emits this at once, and the
        // session being read must outlive the line that wrote.
        connect(
            socket, &QTcpSocket::disconnected, this,
            [this, socket] {
                m_sessions.remove(socket);
                socket->deleteLater();
            },
            Qt::QueuedConnection);
        // In SMTP the server speaks first; a client waits for this line before it sends anything.
        socket->write("220 localhost ESMTP test\r\n");
    }
}

// Data arrives in arbitrary pieces, so only complete lines are handled. After "NOOP\r\nQU" the
// NOOP is answered, and QU stays in the buffer until its rest arrives.
void LoopbackSmtpServer::onReadyRead(QTcpSocket* socket) {
    Session& session = m_sessions[socket];
    session.buffer += socket->readAll();
    qsizetype end;
    while ((end = session.buffer.indexOf("\r\n")) >= 0) {
        const QByteArray line = session.buffer.left(end);
        session.buffer.remove(0, end + 2);
        handleLine(socket, session, line);
        // The session is a reference into the map, so it must not be touched again once its entry
        // is gone.
        if (!m_sessions.contains(socket))
            return;
    }
}

// The order of the checks matters: while content is being received, a line such as QUIT is text
// and not a command, and a login answer is not a command either.
void LoopbackSmtpServer::handleLine(QTcpSocket* socket, Session& session, const QByteArray& line) {
    if (session.inData) {
        if (line == ".") {
            session.inData = false;
            messages.append(session.data);
            session.data.clear();
            socket->write("250 2.0.0 queued\r\n");
        } else {
            // A client doubles a dot at the start of a content line, because a single dot ends the
            // message. One dot is taken off here, so "..dot line" becomes ".dot line".
            session.data += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
        }
        return;
    }
    if (session.awaitingLogin) {
        session.awaitingLogin = false;
        login = QByteArray::fromBase64(line);
        socket->write(refuseLogin ? "535 5.7.8 authentication failed\r\n" : "235 2.7.0 accepted\r\n");
        return;
    }
    // Recorded before closeOn is looked at, so the command that ends the connection is in the list
    // too.
    commands.append(QString::fromUtf8(line));
    const QByteArray verb = line.split(' ').constFirst().toUpper();
    if (!closeOn.isEmpty() && verb == closeOn.toUpper()) {
        socket->disconnectFromHost();
        return;
    }
    if (verb == "EHLO") {
        // A hyphen after the code means that more lines follow, and a blank marks the last one.
        // The optional STARTTLS line must therefore stay between the two.
        socket->write("250-localhost\r\n250-AUTH PLAIN\r\n");
        if (offerStartTls)
            socket->write("250-STARTTLS\r\n");
        socket->write("250 8BITMIME\r\n");
    } else if (verb == "HELO") {
        socket->write("250 localhost\r\n");
    } else if (verb == "STARTTLS") {
        socket->write("454 4.7.0 TLS not available\r\n");
    } else if (verb == "AUTH") {
        const QList<QByteArray> parts = line.split(' ');
        // The client may send the login on the same line, as a third word. Otherwise the empty 334
        // answer asks for it and the next line is taken as the login.
        if (parts.size() > 2) {
            login = QByteArray::fromBase64(parts.at(2));
            socket->write(refuseLogin ? "535 5.7.8 authentication failed\r\n" : "235 2.7.0 accepted\r\n");
        } else {
            session.awaitingLogin = true;
            socket->write("334 \r\n");
        }
    } else if (verb == "MAIL") {
        socket->write("250 2.1.0 ok\r\n");
    } else if (verb == "RCPT") {
        const QByteArray to = line.mid(line.indexOf('<') + 1).chopped(1);
        socket->write(refusedRecipients.contains(to) ? "550 5.1.1 no such user\r\n" : "250 2.1.5 ok\r\n");
    } else if (verb == "DATA") {
        session.inData = true;
        socket->write("354 go ahead\r\n");
    } else if (verb == "QUIT") {
        socket->write("221 bye\r\n");
        socket->disconnectFromHost();
    } else if (verb == "RSET" || verb == "NOOP") {
        socket->write("250 ok\r\n");
    } else {
        socket->write("502 5.5.2 not implemented\r\n");
    }
}
