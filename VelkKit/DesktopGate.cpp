// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/DesktopGate.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QMutex>
#include <QProcess>

namespace DesktopGate {
namespace {

QMutex& handlerLock() {
    static QMutex lock;
    return lock;
}
Handler& handler() {
    static Handler value;
    return value;
}

std::optional<bool> handled(Request request, const QStringList& arguments) {
    Handler current;
    {
        QMutexLocker locker(&handlerLock());
        current = handler();
    }
    if (!current)
        return std::nullopt;
    return current(request, arguments);
}

bool callFileManager(const QString& method, const QStringList& fileUris) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"), method);
    call << fileUris << QString();
    const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

void setHandlerForTesting(Handler value) {
    QMutexLocker locker(&handlerLock());
    handler() = std::move(value);
}

bool openUrl(const QUrl& url) {
    if (auto answer = handled(Request::openUrl, {url.toString(QUrl::FullyEncoded)}))
        return *answer;
    return QDesktopServices::openUrl(url);
}

bool showItems(const QStringList& fileUris) {
    if (auto answer = handled(Request::showItems, fileUris))
        return *answer;
    return callFileManager(QStringLiteral("ShowItems"), fileUris);
}

bool showFolders(const QStringList& fileUris) {
    if (auto answer = handled(Request::showFolders, fileUris))
        return *answer;
    return callFileManager(QStringLiteral("ShowFolders"), fileUris);
}

bool startDetached(const QString& program, const QStringList& arguments) {
    if (auto answer = handled(Request::startDetached, QStringList{program} + arguments))
        return *answer;
    return QProcess::startDetached(program, arguments);
}

} // namespace DesktopGate
