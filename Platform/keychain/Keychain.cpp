// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keychain/Keychain.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>

std::optional<QString> MemorySecretStore::read(const QString& name) {
    QMutexLocker lock(&m_mutex);
    auto it = m_items.constFind(name);
    if (it == m_items.constEnd())
        return std::nullopt;
    return *it;
}

bool MemorySecretStore::write(const QString& name, const QString& value) {
    QMutexLocker lock(&m_mutex);
    if (m_refusing)
        return false;
    m_items.insert(name, value);
    return true;
}

bool MemorySecretStore::remove(const QString& name) {
    QMutexLocker lock(&m_mutex);
    if (m_refusing)
        return false;
    m_items.remove(name);
    return true;
}

void MemorySecretStore::setRefusing(bool refusing) {
    QMutexLocker lock(&m_mutex);
    m_refusing = refusing;
}

SecretServiceStore::SecretServiceStore(QString service) : m_service(std::move(service)) {}

namespace {

// The Secret Service is asked on a thread of its own, never on the asking
// thread: a service that holds its name on the session bus but no longer
// answers (a stale keyring daemon) costs the bus's timeout on every call, twice
// for a read. Before each job the thread pings the service; one that does not
// answer the ping within kAnswerMs is taken for gone for kStaleMs, and the asks
// meanwhile get no answer at once. A service that answers the ping gets all the
// time its job takes (the first use of a locked keyring asks for its password).
constexpr int kAnswerMs = 3000;
constexpr qint64 kStaleMs = 10000;

enum class Outcome { done, missing, failed, noAnswer };

struct Answer {
    Outcome outcome = Outcome::failed;
    QString value;
};

// One ask and its answer, shared by the asking thread and the keyring's.
struct Ask {
    QMutex mutex;
    QWaitCondition answered;
    std::optional<Answer> answer;
    QPointer<QEventLoop> loop;
};

std::atomic<qint64> g_staleUntil{0};
// The person was told the keyring does not answer, and it has not answered
// since: while it stays silent they are not told again every few seconds.
std::atomic<bool> g_silenceTold{false};
std::function<void()>& noAnswerNotice() {
    static std::function<void()> notice;
    return notice;
}

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

void answer(const std::shared_ptr<Ask>& ask, Answer given) {
    QMutexLocker lock(&ask->mutex);
    ask->answer = std::move(given);
    ask->answered.wakeAll();
    if (ask->loop)
        QMetaObject::invokeMethod(ask->loop.data(), &QEventLoop::quit, Qt::QueuedConnection);
}

// Whether the service on the session bus answers at all. No bus, or nobody
// holding the name, is left to the job (it fails at once or starts the keyring).
bool serviceAnswers() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return true;
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    const QDBusMessage reply = bus.call(ping, QDBus::Block, kAnswerMs);
    if (reply.type() != QDBusMessage::ErrorMessage)
        return true;
    const QString error = reply.errorName();
    return error != QLatin1String("org.freedesktop.DBus.Error.NoReply") &&
           error != QLatin1String("org.freedesktop.DBus.Error.Timeout") &&
           error != QLatin1String("org.freedesktop.DBus.Error.TimedOut");
}

// The keyring's thread, made on first use and stopped when the application quits.
QObject* keyringHost() {
    static QObject* host = [] {
        auto* thread = new QThread;
        thread->setObjectName(QStringLiteral("keyring"));
        auto* object = new QObject;
        object->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, object, &QObject::deleteLater);
        thread->start();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, thread, [thread] {
            thread->quit();
            thread->wait(kAnswerMs);
        });
        return object;
    }();
    return host;
}

using MakeJob = std::function<QKeychain::Job*(QObject* parent)>;
using Interpret = std::function<Answer(const QKeychain::Job& job)>;

// Runs one job on the keyring's thread and waits for its answer. The main
// thread waits in an event loop that takes every event, input included, so the
// windows keep working meanwhile; other threads wait on the answer itself.
Answer ask(const MakeJob& make, const Interpret& interpret) {
    auto pending = std::make_shared<Ask>();
    if (nowMs() < g_staleUntil.load())
        return {Outcome::noAnswer, {}};
    QObject* host = keyringHost();
    QMetaObject::invokeMethod(
        host,
        [pending, make, interpret, host] {
            if (nowMs() < g_staleUntil.load())
                return answer(pending, {Outcome::noAnswer, {}});
            if (!serviceAnswers()) {
                g_staleUntil = nowMs() + kStaleMs;
                if (g_silenceTold.exchange(true))
                    return answer(pending, {Outcome::noAnswer, {}});
                QMetaObject::invokeMethod(
                    qApp,
                    [] {
                        if (noAnswerNotice())
                            noAnswerNotice()();
                    },
                    Qt::QueuedConnection);
                return answer(pending, {Outcome::noAnswer, {}});
            }
            g_silenceTold = false;
            QKeychain::Job* job = make(host);
            job->setAutoDelete(true);
            QObject::connect(job, &QKeychain::Job::finished, host,
                             [pending, interpret](QKeychain::Job* done) { answer(pending, interpret(*done)); });
            job->start();
        },
        Qt::QueuedConnection);
    QMutexLocker lock(&pending->mutex);
    if (QThread::currentThread() == qApp->thread()) {
        if (!pending->answer) {
            QEventLoop loop;
            pending->loop = &loop;
            lock.unlock();
            loop.exec();
            lock.relock();
            pending->loop = nullptr;
        }
    } else {
        while (!pending->answer)
            pending->answered.wait(&pending->mutex);
    }
    return *pending->answer;
}

Outcome outcomeOf(const QKeychain::Job& job) {
    if (job.error() == QKeychain::NoError)
        return Outcome::done;
    return job.error() == QKeychain::EntryNotFound ? Outcome::missing : Outcome::failed;
}

// Without an application object (no event loop to run jobs on) the job runs
// where it is asked.
bool runHere(QKeychain::Job& job) {
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}

} // namespace

std::optional<QString> SecretServiceStore::read(const QString& name) {
    if (!QCoreApplication::instance()) {
        QKeychain::ReadPasswordJob job(m_service);
        job.setKey(name);
        return runHere(job) ? std::optional<QString>(job.textData()) : std::nullopt;
    }
    const Answer got = ask(
        [service = m_service, name](QObject* parent) {
            auto* job = new QKeychain::ReadPasswordJob(service, parent);
            job->setKey(name);
            return job;
        },
        [](const QKeychain::Job& job) {
            return Answer{outcomeOf(job), static_cast<const QKeychain::ReadPasswordJob&>(job).textData()};
        });
    if (got.outcome != Outcome::done)
        return std::nullopt;
    return got.value;
}

bool SecretServiceStore::write(const QString& name, const QString& value) {
    if (!QCoreApplication::instance()) {
        QKeychain::WritePasswordJob job(m_service);
        job.setKey(name);
        job.setTextData(value);
        return runHere(job);
    }
    return ask(
               [service = m_service, name, value](QObject* parent) {
                   auto* job = new QKeychain::WritePasswordJob(service, parent);
                   job->setKey(name);
                   job->setTextData(value);
                   return job;
               },
               [](const QKeychain::Job& job) {
                   return Answer{outcomeOf(job), {}};
               })
               .outcome == Outcome::done;
}

bool SecretServiceStore::remove(const QString& name) {
    if (!QCoreApplication::instance()) {
        QKeychain::DeletePasswordJob job(m_service);
        job.setKey(name);
        return runHere(job) || job.error() == QKeychain::EntryNotFound;
    }
    const Outcome outcome = ask(
                                [service = m_service, name](QObject* parent) {
                                    auto* job = new QKeychain::DeletePasswordJob(service, parent);
                                    job->setKey(name);
                                    return job;
                                },
                                [](const QKeychain::Job& job) {
                                    return Answer{outcomeOf(job), {}};
                                })
                                .outcome;
    return outcome == Outcome::done || outcome == Outcome::missing;
}

namespace Keychain {
namespace {
QMutex g_mutex;
std::shared_ptr<SecretStore>& current() {
    static std::shared_ptr<SecretStore> store = std::make_shared<SecretServiceStore>();
    return store;
}
} // namespace

std::shared_ptr<SecretStore> store() {
    QMutexLocker lock(&g_mutex);
    return current();
}

void setStore(std::shared_ptr<SecretStore> store) {
    QMutexLocker lock(&g_mutex);
    current() = std::move(store);
}

void setNoAnswerNotice(std::function<void()> notice) {
    noAnswerNotice() = std::move(notice);
}

namespace {
QMutex g_sessionMutex;
QHash<QString, QString>& session() {
    static QHash<QString, QString> values;
    return values;
}
} // namespace

std::optional<QString> read(const QString& name) {
    {
        QMutexLocker lock(&g_sessionMutex);
        if (const auto it = session().constFind(name); it != session().constEnd())
            return *it;
    }
    return store()->read(name);
}

bool write(const QString& name, const QString& value) {
    if (value.isEmpty())
        return remove(name);
    const bool kept = store()->write(name, value);
    QMutexLocker lock(&g_sessionMutex);
    if (kept)
        session().remove(name);
    else
        session().insert(name, value);
    return kept;
}

bool remove(const QString& name) {
    const bool removed = store()->remove(name);
    QMutexLocker lock(&g_sessionMutex);
    session().remove(name);
    return removed;
}

bool keptForSessionOnly(const QString& name) {
    QMutexLocker lock(&g_sessionMutex);
    return session().contains(name);
}

void forgetSessionValues() {
    QMutexLocker lock(&g_sessionMutex);
    session().clear();
}
} // namespace Keychain
