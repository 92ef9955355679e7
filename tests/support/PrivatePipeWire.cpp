// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PrivatePipeWire.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// Runs a message bus, a PipeWire daemon and its session manager as child processes for one test.
// PrivateSessionBus reads its address from the first line the bus prints, and PrivatePipeWire
// needs that address, so the bus comes first. PrivatePipeWire waits for the daemon's socket, then
// for the session manager's policy, and only then points this process at the daemon. A step that
// fails leaves its reason in error and returns; the destructors end what had started by then.
PrivateSessionBus::PrivateSessionBus() {
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000))
        address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateSessionBus::~PrivateSessionBus() {
    for (const QString& name : m_names)
        QDBusConnection::disconnectFromBus(name);
    m_daemon.kill();
    m_daemon.waitForFinished(5000);
}

QDBusConnection PrivateSessionBus::connect(const QString& name) {
    // Kept so that the destructor can drop the connection from QtDBus's process-wide list before
    // the bus is killed.
    m_names.append(name);
    return QDBusConnection::connectToBus(address, name);
}

PrivatePipeWire::PrivatePipeWire(const QString& busAddress) {
    // Saved before the first early return, because the destructor restores it even after a failed
    // start.
    m_previousRuntimeDir = qgetenv("PIPEWIRE_RUNTIME_DIR");
    for (const char* program : {"pipewire", "wireplumber", "pw-cli"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
            error = QStringLiteral("%1 is not installed (scripts/setup installs it)").arg(QLatin1String(program));
            return;
        }
    if (busAddress.isEmpty()) {
        error = QStringLiteral("the private message bus did not start");
        return;
    }
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("PIPEWIRE_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), m_dir.filePath(QStringLiteral("state")));
    // An inherited PIPEWIRE_REMOTE could lead the children to another daemon in spite of the
    // private folder.
    env.remove(QStringLiteral("PIPEWIRE_REMOTE"));
    // Their output goes to files: a pipe nobody reads would stall them once full.
    const auto start = [&](QProcess& process, const QString& program) {
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(m_dir.filePath(program + QStringLiteral(".log")));
        process.start(program, {});
        return process.waitForStarted(5000);
    };
    const auto waitFor = [](const auto& ready) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000 && !ready())
            QThread::msleep(20);
        // Asked once more after the loop, so a success has to hold twice in a row, and a last look
        // is taken after the ten seconds.
        return ready();
    };
    if (!start(m_daemon, QStringLiteral("pipewire")) || !waitFor([&] { return QFileInfo::exists(socketPath()); })) {
        error = QStringLiteral("the private pipewire daemon did not start: ") + log(QStringLiteral("pipewire"));
        return;
    }
    if (!start(m_manager, QStringLiteral("wireplumber"))) {
        error = QStringLiteral("wireplumber did not start");
        return;
    }
    // The session manager publishes the route settings after it has loaded
    // every policy script, the one that links streams included.
    const auto managed = [&] {
        // Once the manager has died, no pw-cli is started for the remaining checks.
        if (m_manager.state() != QProcess::Running)
            return false;
        QProcess list;
        list.setProcessEnvironment(env);
        list.start(QStringLiteral("pw-cli"), {QStringLiteral("ls"), QStringLiteral("Metadata")});
        return list.waitForFinished(5000) && list.readAllStandardOutput().contains("\"route-settings\"");
    };
    if (!waitFor(managed)) {
        error = QStringLiteral("wireplumber did not set up its policy: ") + log(QStringLiteral("wireplumber"));
        return;
    }
    qputenv("PIPEWIRE_RUNTIME_DIR", m_dir.path().toUtf8());
    qunsetenv("PIPEWIRE_REMOTE");
}

PrivatePipeWire::~PrivatePipeWire() {
    // The manager is a client of the daemon, so it is ended first.
    for (QProcess* process : {&m_manager, &m_daemon}) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    // Null means the variable was not set before, so it is removed again instead of being left
    // empty.
    if (m_previousRuntimeDir.isNull())
        qunsetenv("PIPEWIRE_RUNTIME_DIR");
    else
        qputenv("PIPEWIRE_RUNTIME_DIR", m_previousRuntimeDir);
}

// Gives the last 600 characters of the program's output, enough for an error text; empty when
// there is no log file.
QString PrivatePipeWire::log(const QString& program) const {
    QFile file(m_dir.filePath(program + QStringLiteral(".log")));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll()).right(600);
}

// The caller owns the returned descriptor and has to close it. A failed socket() needs no check of
// its own: connecting with -1 fails too and ends in the same -1.
int PrivatePipeWire::connect() const {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = socketPath().toUtf8();
    // The address starts zeroed and the copy stops one byte short, so the path stays terminated.
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}
