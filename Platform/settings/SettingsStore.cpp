// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/SettingsStore.h"

#include "platform/keychain/Keychain.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <atomic>

// Backs the observation handles and the settings calls that need more than a plain store access.
// Copies of a handle share one State, so ending one ends them all. Credentials live in the
// keychain, yet their writes are announced through UserDefaults so that observers hear them too.
struct SettingsObservation::State {
    UserDefaults::ObserverId id = 0;
    std::atomic_bool valid{true};
};

SettingsObservation::SettingsObservation(UserDefaults::ObserverId id) : m_state(std::make_shared<State>()) {
    m_state->id = id;
}

void SettingsObservation::invalidate() const {
    // The exchange lets a single caller see true, so the observer is removed once even if several
    // copies are invalidated.
    if (m_state && m_state->valid.exchange(false))
        UserDefaults::standard().removeObserver(m_state->id);
}

bool SettingsObservation::isValid() const {
    return m_state && m_state->valid;
}

const SettingsObservation& SettingsObservation::tieToLifetime(QObject* owner) const {
    if (!m_state)
        return *this;
    // With no owner to follow, the observation ends at once.
    if (!owner) {
        invalidate();
        return *this;
    }
    // The captured copy keeps the state alive after the caller drops its handle.
    QObject::connect(owner, &QObject::destroyed, [copy = *this] { copy.invalidate(); });
    return *this;
}

namespace SettingsStore::detail {

void noteUnreadable(const QString& name, const QVariant& stored) {
    static QMutex mutex;
    static QSet<QString> told;
    {
        const QMutexLocker lock(&mutex);
        if (told.contains(name))
            return;
        told.insert(name);
    }
    // Logged after the lock is released, so a message handler that comes back here cannot
    // deadlock.
    qWarning("settings: \"%s\" holds %s, which this version cannot read; its default is used", qPrintable(name),
             qPrintable(stored.toString().left(80)));
}

QString readCredential(const QString& name) {
    return Keychain::read(name).value_or(QString());
}

bool writeCredential(const QString& name, const QString& value) {
    auto& defaults = UserDefaults::standard();
    const QString oldValue = Keychain::read(name).value_or(QString());
    defaults.announceWillChange(name, oldValue);
    const bool stored = value.isEmpty() ? Keychain::remove(name) : Keychain::write(name, value);
    // Reads back instead of passing value on, so observers get what a read now returns, even after
    // a refusal.
    defaults.announceDidChange(name, oldValue, Keychain::read(name).value_or(QString()));
    return stored;
}

} // namespace SettingsStore::detail
