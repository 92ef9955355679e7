// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Where credentials live: one item per name. Values never go to the settings
// file, the database or the log.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual std::optional<QString> read(const QString& name) = 0;
    virtual bool write(const QString& name, const QString& value) = 0;
    virtual bool remove(const QString& name) = 0;
};

// Kept in memory for the life of the process: the store of the tests. While
// refusing, it keeps nothing new, as a keyring whose unlock prompt was
// cancelled: writes and removals fail and what it held stays.
class MemorySecretStore final : public SecretStore {
public:
    std::optional<QString> read(const QString& name) override;
    bool write(const QString& name, const QString& value) override;
    bool remove(const QString& name) override;
    void setRefusing(bool refusing);

private:
    QMutex m_mutex;
    QHash<QString, QString> m_items;
    bool m_refusing = false;
};

// The desktop's Secret Service (GNOME Keyring, KWallet) through QtKeychain.
// Items are filed under the service name "Quillon" and the key's name. The
// service is asked on a thread of its own; the main thread's windows keep
// working while an ask waits. A service that does not answer at all within a
// few seconds gives no value (reads), or fails (writes), at once for a while,
// and the notice is given.
class SecretServiceStore final : public SecretStore {
public:
    explicit SecretServiceStore(QString service = QStringLiteral("Quillon"));
    std::optional<QString> read(const QString& name) override;
    bool write(const QString& name, const QString& value) override;
    bool remove(const QString& name) override;

private:
    QString m_service;
};

namespace Keychain {
// The store in use; the Secret Service unless another was installed.
std::shared_ptr<SecretStore> store();
void setStore(std::shared_ptr<SecretStore> store);
// Called on the main thread when the Secret Service stops answering (once each
// time it is found not answering).
void setNoAnswerNotice(std::function<void()> notice);

// Through the store in use, with this session's memory beside it: a value the
// store refuses (no keyring runs, its unlock was declined) is kept in this
// process's memory only, so that it works until the program ends, and the
// write answers false, so that the person is told it will be asked for again.
// A later write the store takes forgets the session's copy.
std::optional<QString> read(const QString& name);
bool write(const QString& name, const QString& value);
bool remove(const QString& name);
// Whether the value of name lives in this session's memory only.
bool keptForSessionOnly(const QString& name);
// Forgets the session's values, as the next start of the program does.
void forgetSessionValues();
} // namespace Keychain
