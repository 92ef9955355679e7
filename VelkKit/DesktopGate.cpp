// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/DesktopGate.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <memory>

namespace DesktopGate {
namespace {

// A static inside a function is built at the first call, under the language's own guard, so the
// order in which other statics start does not matter.
QMutex& handlerLock() {
    static QMutex lock;
    return lock;
}
Handler& handler() {
    static Handler value;
    return value;
}

// Nothing means no handler is set and the caller goes on to the real desktop; an answer of false
// is final and does not fall through.
std::optional<bool> handled(Request request, const QStringList& arguments) {
    Handler current;
    {
        // The handler is copied under the lock and called outside it, so it may itself use the
        // gate or replace the handler without blocking on this mutex.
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
    // This blocks the calling thread for up to three seconds; an error or a timeout counts as
    // false.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

void setHandlerForTesting(Handler value) {
    QMutexLocker locker(&handlerLock());
    handler() = std::move(value);
}

// True means the opening was handed on, not that it worked: a later failure of the opener is told
// through `failed`. Without xdg-open or gio the url goes to Qt.
bool open(const QUrl& url, const QObject* context, std::function<void()> failed) {
    if (auto answer = handled(Request::openUrl, {url.toString(QUrl::FullyEncoded)}))
        return *answer;
    QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    QStringList arguments{url.toString(QUrl::FullyEncoded)};
    if (program.isEmpty()) {
        program = QStandardPaths::findExecutable(QStringLiteral("gio"));
        arguments.prepend(QStringLiteral("open"));
    }
    if (program.isEmpty())
        return QDesktopServices::openUrl(url);
    // The opener is watched from the main thread's event loop.
    if (QCoreApplication* application = QCoreApplication::instance();
        application && QThread::currentThread() != application->thread()) {
        // The whole of open runs again on the main thread, so a start refused there is reported
        // through `failed`, the caller having already been given true.
        QMetaObject::invokeMethod(application, [url, context = QPointer<const QObject>(context), failed] {
            if (context && !open(url, context, failed) && failed)
                failed();
        });
        return true;
    }
    // Not parented: a file manager the opener waits on outlives the program
    // instead of being ended with it when the program quits first.
    auto* opener = new QProcess;
    opener->setProgram(program);
    opener->setArguments(arguments);
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    // The callback may use the context, so it is skipped once that object is gone.
    const QPointer<const QObject> watched(context);
    // Both connections below hold their own copy of `fail`; the shared flag keeps them to one call
    // of `failed` between them.
    const auto told = std::make_shared<bool>(false);
    const auto fail = [watched, failed, told] {
        if (*told || !watched || !failed)
            return;
        *told = true;
        failed();
    };
    QObject::connect(opener, &QProcess::finished, opener, [opener, fail](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            fail();
        opener->deleteLater();
    });
    // A program that never started sends no finished signal, so the process object is deleted
    // here. After a crash finished still comes, and deleting is left to it.
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, fail](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        fail();
        opener->deleteLater();
    });
    // Started only after both connections are made, so that an early failure is not missed.
    opener->start();
    return true;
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
    // The handler gets the program as the first element, ahead of its arguments.
    if (auto answer = handled(Request::startDetached, QStringList{program} + arguments))
        return *answer;
    return QProcess::startDetached(program, arguments);
}

} // namespace DesktopGate
