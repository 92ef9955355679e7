// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// One running program per user. The first launch listens on a local socket
// in the user's runtime folder (reachable by that user alone); a later launch
// hands its files and web addresses to it, or asks it to quit, and ends.
//
// A message is one line of JSON, at most maxMessageBytes: {"open": [items]}
// or {"quit": true}. Only absolute paths and http or https addresses are
// taken from it; anything else is dropped.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype maxMessageBytes = 1 << 20;

    explicit SingleInstance(QString serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket path in the runtime folder, named after the application id.
    static QString defaultServerName();

    // Hands the items to a running program; true when it acknowledged them
    // (this launch then ends). False when none answers within the time.
    static bool handOver(const QString& serverName, const QStringList& items, int timeoutMs = 3000);
    static bool askToQuit(const QString& serverName, int timeoutMs = 3000);

    // Starts listening; a socket left by a program that ended is replaced.
    bool listen();
    bool isListening() const { return m_server.isListening(); }

    // The items of a message, checked; none when it is not a message.
    struct Message {
        QList<QUrl> open;
        bool quit = false;
    };
    static std::optional<Message> parse(const QByteArray& line);

signals:
    // A later launch: the main window is to come forward, and the locations
    // (possibly none) to be added.
    void openRequested(const QList<QUrl>& locations);
    void quitRequested();

private:
    static bool send(const QString& serverName, const QByteArray& message, int timeoutMs);
    void onConnection();

    QString m_name;
    QLocalServer m_server;
};
