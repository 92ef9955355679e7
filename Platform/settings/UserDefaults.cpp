// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/UserDefaults.h"

#include "platform/settings/SettingsWriteHold.h"

#include <QDir>
#include <QEvent>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace {
// The stores alive, so that a released hold writes each of them.
struct HeldStore {
    QMutex* mutex;
    QSettings* settings;
};
QMutex s_storesMutex;
std::vector<HeldStore> s_stores;
std::atomic_bool s_held{false};

// QSettings writes its file by itself on the next turn of the event loop
// after a change; under a hold that write waits for the release too.
class HeldUpdates final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest && s_held)
            return true;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void SettingsWriteHold::hold() {
    s_held = true;
}

void SettingsWriteHold::release() {
    if (!s_held.exchange(false))
        return;
    QMutexLocker stores(&s_storesMutex);
    for (const HeldStore& store : s_stores) {
        QMutexLocker lock(store.mutex);
        store.settings->sync();
    }
}

bool SettingsWriteHold::isHeld() {
    return s_held;
}

UserDefaults& UserDefaults::standard() {
    // ~/.config/Quillon/Quillon.conf, or below $XDG_CONFIG_HOME.
    static UserDefaults defaults(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                 QStringLiteral("/Quillon/Quillon.conf"));
    return defaults;
}

UserDefaults::UserDefaults(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {
    m_settings->installEventFilter(new HeldUpdates(m_settings.get()));
    QMutexLocker stores(&s_storesMutex);
    s_stores.push_back({&m_mutex, m_settings.get()});
}

UserDefaults::~UserDefaults() {
    {
        QMutexLocker stores(&s_storesMutex);
        std::erase_if(s_stores, [this](const HeldStore& store) { return store.settings == m_settings.get(); });
    }
    QMutexLocker lock(&m_mutex);
    m_settings->sync();
}

QString UserDefaults::filePath() const {
    return m_settings->fileName();
}

std::optional<QVariant> UserDefaults::persistentObject(const QString& name) const {
    QMutexLocker lock(&m_mutex);
    if (!m_settings->contains(name))
        return std::nullopt;
    return m_settings->value(name);
}

std::optional<QVariant> UserDefaults::object(const QString& name) const {
    if (auto value = persistentObject(name))
        return value;
    return registeredDefault(name);
}

std::optional<QVariant> UserDefaults::registeredDefault(const QString& name) const {
    QMutexLocker lock(&m_mutex);
    auto it = m_registered.constFind(name);
    if (it == m_registered.constEnd())
        return std::nullopt;
    return *it;
}

void UserDefaults::removePersistentDomain() {
    QMutexLocker lock(&m_mutex);
    m_settings->clear();
    m_settings->sync();
}

void UserDefaults::registerDefault(const QString& name, const QVariant& value) {
    QMutexLocker lock(&m_mutex);
    m_registered.insert(name, value);
}

void UserDefaults::setObject(const QString& name, const QVariant& value) {
    change(name, value);
}

void UserDefaults::removeObject(const QString& name) {
    change(name, std::nullopt);
}

void UserDefaults::change(const QString& name, const std::optional<QVariant>& value) {
    const auto oldValue = object(name);
    announceWillChange(name, oldValue);
    {
        QMutexLocker lock(&m_mutex);
        const auto stored = [&] {
            return value ? m_settings->contains(name) && m_settings->value(name) == *value
                         : !m_settings->contains(name);
        };
        // A value the file holds already leaves it alone: rewriting the file
        // and waiting for the disk would change nothing. The file is read
        // again first (only when another process changed it), so a value
        // another process wrote meanwhile is still replaced.
        // Under a hold the file is neither read again nor written now.
        const bool held = SettingsWriteHold::isHeld();
        bool unchanged = stored();
        if (unchanged && !held) {
            m_settings->sync();
            unchanged = stored();
        }
        if (!unchanged) {
            if (value)
                m_settings->setValue(name, *value);
            else
                m_settings->remove(name);
            // Written through at once: another process (or a crash right after)
            // must not lose a remembered choice.
            if (!held)
                m_settings->sync();
        }
    }
    announceDidChange(name, oldValue, object(name));
}

void UserDefaults::announceWillChange(const QString& name, const std::optional<QVariant>& oldValue) {
    for (const auto& entry : observersOf(name, true))
        call(entry, Change{name, true, oldValue, std::nullopt});
}

void UserDefaults::announceDidChange(const QString& name, const std::optional<QVariant>& oldValue,
                                     const std::optional<QVariant>& newValue) {
    for (const auto& entry : observersOf(name, false))
        call(entry, Change{name, false, oldValue, newValue});
}

std::vector<UserDefaults::Entry> UserDefaults::observersOf(const QString& name, bool priorOnly) const {
    // Copied under the lock and called without it, so a handler may read or
    // write settings, or end its own observation.
    QMutexLocker lock(&m_mutex);
    std::vector<Entry> result;
    for (const auto& entry : m_observers) {
        if (entry.name == name && (!priorOnly || entry.prior))
            result.push_back(entry);
    }
    return result;
}

UserDefaults::ObserverId UserDefaults::addObserver(const QString& name, bool prior, Observer observer) {
    QMutexLocker lock(&m_mutex);
    const ObserverId id = m_nextId++;
    auto registration = std::make_shared<Registration>();
    registration->observer = std::move(observer);
    m_observers.push_back(Entry{id, name, prior, std::move(registration)});
    return id;
}

void UserDefaults::removeObserver(ObserverId id) {
    QMutexLocker lock(&m_mutex);
    std::erase_if(m_observers, [id](const Entry& entry) {
        if (entry.id != id)
            return false;
        entry.registration->active = false;
        return true;
    });
}

void UserDefaults::call(const Entry& entry, const Change& change) {
    // An observation ended while this change was being announced stays silent.
    if (entry.registration->active)
        entry.registration->observer(change);
}
