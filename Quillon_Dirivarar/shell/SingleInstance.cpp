// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SingleInstance.h"

#include "shared/LogMan.h"
#include "velkkit/ProgramQuit.h"
#include "velkkit/VelkApp.h"
#include "vocab/BuildInfo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <sys/stat.h>

namespace {

// Carries requests from a later launch to the running program over a local socket, one line each
// way. The sending side blocks on its socket and turns the reply into a result; the listening side
// gathers the line, parses it, replies and then emits a signal. Once listening, the server
// remembers the identity of its socket file and watches the folder, so that a lost socket leads to
// listening again and to a new identity.
const QByteArray kAcknowledged = QByteArrayLiteral("ok\n");
const QByteArray kQuitting = QByteArrayLiteral("quitting\n");
constexpr int kReadTimeoutMs = 5000;

} // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent) : QObject(parent), m_name(std::move(serverName)) {
    // Must be set before listen(), since the option does not affect a server that already listens.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultServerName() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QString::fromLatin1(BuildInfo::bundleId) + QStringLiteral(".instance"));
}

// Works without an event loop by blocking. Connecting, writing and reading each get the whole
// timeoutMs, so with 3000 a call can last about 9 seconds.
QByteArray SingleInstance::send(const QString& serverName, const QByteArray& message, int timeoutMs, bool* delivered) {
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs))
        return {};
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return {};
    // Set only on success and never cleared, so the caller must start it at false.
    if (delivered)
        *delivered = true;
    QByteArray answer;
    QElapsedTimer clock;
    clock.start();
    // The reply may come in pieces, and each wait gets only the time left: after 1200 of 3000 ms,
    // at most 1800. A closed connection ends the loop early.
    while (!answer.endsWith('\n') && clock.elapsed() < timeoutMs) {
        if (!socket.waitForReadyRead(int(timeoutMs - clock.elapsed())))
            break;
        answer += socket.readAll();
    }
    return answer.endsWith('\n') ? answer : QByteArray();
}

SingleInstance::HandOver SingleInstance::handOver(const QString& serverName, const QStringList& items, int timeoutMs) {
    const QJsonObject message{{QStringLiteral("open"), QJsonArray::fromStringList(items)}};
    QByteArray line = QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
    // The size counts the closing newline, as the receiver's check does; a longer line would be
    // dropped there unanswered, so it is not sent at all.
    if (line.size() > maxMessageBytes)
        return HandOver::noAnswer;
    const QByteArray answer = send(serverName, line, timeoutMs);
    if (answer == kAcknowledged)
        return HandOver::taken;
    return answer == kQuitting ? HandOver::quitting : HandOver::noAnswer;
}

bool SingleInstance::askToQuit(const QString& serverName, int timeoutMs, bool* delivered) {
    return send(serverName, QByteArrayLiteral("{\"quit\":true}\n"), timeoutMs, delivered) == kAcknowledged;
}

bool SingleInstance::listen() {
    // Listening replaces whatever is at the path, so look first: another
    // program may be answering there still. A socket nobody accepts on was
    // left behind by a program that ended.
    {
        QLocalSocket probe;
        probe.connectToServer(m_name);
        if (probe.waitForConnected(500)) {
            LogMan::app().warn(QStringLiteral("single instance: another program listens on ") + m_name);
            return false;
        }
    }
    QLocalServer::removeServer(m_name);
    if (m_server.listen(m_name)) {
        watchSocket();
        return true;
    }
    LogMan::app().warn(QStringLiteral("single instance: cannot listen on %1: %2").arg(m_name, m_server.errorString()));
    return false;
}

void SingleInstance::watchSocket() {
    struct stat info {};
    // lstat looks at the entry itself and does not follow a link put in its place.
    if (::lstat(QFile::encodeName(m_name).constData(), &info) == 0) {
        m_socketDevice = quint64(info.st_dev);
        m_socketInode = quint64(info.st_ino);
    }
    const QString folder = QFileInfo(m_name).absolutePath();
    // This runs again after each new listen, so the watcher and its connection are made only once.
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &SingleInstance::keepSocket);
    }
    // A watcher forgets a folder that is deleted, so one that was made again has to be added
    // again.
    if (!m_watcher->directories().contains(folder) && !m_watcher->addPath(folder))
        LogMan::app().warn(QStringLiteral("single instance: cannot watch %1").arg(folder));
}

void SingleInstance::keepSocket() {
    if (!m_server.isListening())
        return;
    struct stat info {};
    const bool there = ::lstat(QFile::encodeName(m_name).constData(), &info) == 0;
    // Any change in the folder leads here, so most calls are about other files and end at this
    // check. Device and inode together tell this socket from a new file of the same name.
    if (there && quint64(info.st_dev) == m_socketDevice && quint64(info.st_ino) == m_socketInode)
        return;
    // The runtime folder itself may be gone with it: made again as the
    // session makes it, for its user alone.
    const QString folder = QFileInfo(m_name).absolutePath();
    if (!QFileInfo::exists(folder) && VelkApp::makePath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (there) {
        // Something else now answers at the path (another program that
        // found it free): it is left alone, and this one goes unreached.
        QLocalSocket probe;
        probe.connectToServer(m_name);
        if (probe.waitForConnected(500)) {
            LogMan::app().warn(QStringLiteral("single instance: another program listens on ") + m_name);
            return;
        }
    }
    LogMan::app().warn(QStringLiteral("single instance: the socket %1 was %2; listening again")
                           .arg(m_name, there ? QStringLiteral("replaced") : QStringLiteral("removed")));
    // Closing removes what is at the path: nothing, or a socket nobody answers on.
    m_server.close();
    QLocalServer::removeServer(m_name);
    if (!m_server.listen(m_name)) {
        LogMan::app().warn(
            QStringLiteral("single instance: cannot listen on %1: %2").arg(m_name, m_server.errorString()));
        return;
    }
    watchSocket();
}

// An object without either key, such as {}, is a valid message that opens nothing. Bad JSON or a
// bare array gives nullopt.
std::optional<SingleInstance::Message> SingleInstance::parse(const QByteArray& line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.trimmed(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    Message message;
    // Only a JSON true counts; 1 or "true" reads as false.
    message.quit = object.value(QStringLiteral("quit")).toBool(false);
    for (const QJsonValue& value : object.value(QStringLiteral("open")).toArray()) {
        // An entry that is not a string becomes empty here and is skipped.
        const QString item = value.toString();
        if (item.isEmpty())
            continue;
        const QUrl url(item, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
            message.open.append(url);
        else if (QDir::isAbsolutePath(item) && !item.contains(QChar(0)))
            message.open.append(QUrl::fromLocalFile(QDir::cleanPath(item)));
    }
    return message;
}

void SingleInstance::onConnection() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Shared with the readyRead handler so that the pieces of one line add up across calls; it
        // is freed along with that connection.
        auto buffer = std::make_shared<QByteArray>();
        // A client that never finishes its line is dropped.
        QTimer::singleShot(kReadTimeoutMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            // Checked before looking for the newline, so that a line without an end cannot grow
            // the buffer past the limit.
            if (buffer->size() > maxMessageBytes) {
                socket->abort();
                return;
            }
            const qsizetype end = buffer->indexOf('\n');
            if (end < 0)
                return;
            const auto message = parse(buffer->left(end));
            if (!message) {
                socket->abort();
                return;
            }
            // Tested after parsing because a quit must get through even while open requests are
            // held. The sender sees the closed connection as noAnswer.
            if (!message->quit && m_holdOpen) {
                socket->abort();
                return;
            }
            // A program that quits makes nothing new: the later launch is told so.
            const bool refused = !message->quit && ProgramQuit::hasBegun();
            // The reply goes out before the signals, so the later launch need not wait for the
            // work they start. "ok" therefore means the request was taken, not that the items have
            // opened.
            socket->write(refused ? kQuitting : kAcknowledged);
            socket->flush();
            socket->disconnectFromServer();
            if (refused)
                LogMan::app().info(QStringLiteral("a later launch's request refused: quitting"));
            else if (message->quit)
                emit quitRequested();
            else
                // A launch with nothing to open still asks for the window.
                emit openRequested(message->open);
        });
    }
}
