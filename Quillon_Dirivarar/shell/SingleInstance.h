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
// taken from it; anything else is dropped. Once the program has begun to quit
// it takes nothing more: an open message is answered as refused, and the
// later launch tells its user why nothing opened.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype maxMessageBytes = 1 << 20;

    // What the running program made of a later launch's items.
    enum class HandOver {
        noAnswer, // none is running (or it did not answer in time): this launch is the first
        taken,    // it opens them
        quitting, // it is quitting and opened nothing
    };

    explicit SingleInstance(QString serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket path in the runtime folder, named after the application id.
    static QString defaultServerName();

    // Hands the items to a running program; this launch ends unless none answered.
    static HandOver handOver(const QString& serverName, const QStringList& items, int timeoutMs = 3000);
    // True when a running program took the request (also one already quitting).
    // delivered, when given, is set once the request reached the program's
    // socket, answered or not (a program still starting answers once its
    // event loop runs, and acts on it then).
    static bool askToQuit(const QString& serverName, int timeoutMs = 3000, bool* delivered = nullptr);

    // Starts listening; a socket left by a program that ended is replaced.
    // While it listens, its socket is watched: one removed (a cleaner of the
    // runtime folder) or put aside is made again, so that later launches and
    // --quit still reach the program.
    bool listen();
    bool isListening() const { return m_server.isListening(); }
    // While held, an open message gets no answer (the later launch takes
    // that as no program answering, and asks again); a quit is taken.
    void holdOpenRequests(bool hold) { m_holdOpen = hold; }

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
    // The running program's answer line; empty when none came.
    static QByteArray send(const QString& serverName, const QByteArray& message, int timeoutMs,
                           bool* delivered = nullptr);
    void onConnection();
    // Listens again when the socket at the path is no longer this one's.
    void keepSocket();
    void watchSocket();

    QString m_name;
    QLocalServer m_server;
    class QFileSystemWatcher* m_watcher = nullptr;
    // The socket file made by listening, by device and inode.
    quint64 m_socketDevice = 0;
    quint64 m_socketInode = 0;
    bool m_holdOpen = false;
};
