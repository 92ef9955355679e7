// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keychain/Keychain.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

std::optional<QString> MemorySecretStore::read(const QString& name) {
    QMutexLocker lock(&m_mutex);
    auto it = m_items.constFind(name);
    if (it == m_items.constEnd())
        return std::nullopt;
    return *it;
}

bool MemorySecretStore::write(const QString& name, const QString& value) {
    QMutexLocker lock(&m_mutex);
    m_items.insert(name, value);
    return true;
}

bool MemorySecretStore::remove(const QString& name) {
    QMutexLocker lock(&m_mutex);
    m_items.remove(name);
    return true;
}

SecretServiceStore::SecretServiceStore(QString service) : m_service(std::move(service)) {}

namespace {
// QtKeychain jobs are asynchronous; settings reads are not, so each job runs
// in a local event loop until it finishes.
bool runJob(QKeychain::Job& job) {
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}
} // namespace

std::optional<QString> SecretServiceStore::read(const QString& name) {
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(name);
    if (!runJob(job))
        return std::nullopt;
    return job.textData();
}

bool SecretServiceStore::write(const QString& name, const QString& value) {
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(name);
    job.setTextData(value);
    return runJob(job);
}

bool SecretServiceStore::remove(const QString& name) {
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(name);
    return runJob(job) || job.error() == QKeychain::EntryNotFound;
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
} // namespace Keychain
