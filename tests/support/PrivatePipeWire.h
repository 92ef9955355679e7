// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once


#include <QByteArray>
#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QDir>
#include <QTemporaryDir>

// A private message bus for one test, ended with it.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    QDBusConnection connect(const QString& name);

    // Empty when the bus did not start.
    QString address;

private:
    QProcess m_daemon;
    QStringList m_names;
};

// A PipeWire daemon and its session manager of our own, in a runtime folder
// of their own, on the given private bus; ended by their process ids. Once
// started, this process's PipeWire clients connect to it
// (PIPEWIRE_RUNTIME_DIR) until it ends.
class PrivatePipeWire {
public:
    explicit PrivatePipeWire(const QString& busAddress);
    ~PrivatePipeWire();
    PrivatePipeWire(const PrivatePipeWire&) = delete;
    PrivatePipeWire& operator=(const PrivatePipeWire&) = delete;

    QString runtimeDir() const { return m_dir.path(); }
    QString socketPath() const { return m_dir.filePath(QStringLiteral("pipewire-0")); }
    // A new connection to the daemon, as the screen-sharing service hands
    // out; -1 when it cannot be reached.
    int connect() const;

    // Why the daemon is not there; empty when it runs.
    QString error;

private:
    QString log(const QString& program) const;

    // In the short runtime folder (a test's own), as a sound server's lies in
    // /run/user/<uid>: its sockets' paths are read from module arguments and
    // have a length limit.
    QTemporaryDir m_dir{(qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") ? QDir::tempPath()
                                                                       : qEnvironmentVariable("XDG_RUNTIME_DIR")) +
                        QStringLiteral("/sound-XXXXXX")};
    QProcess m_daemon;
    QProcess m_manager;
    QByteArray m_previousRuntimeDir;
};
