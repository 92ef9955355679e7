// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/UserDefaults.h"

#include "platform/settings/SettingsFile.h"
#include "platform/settings/SettingsWriteHold.h"
#include "platform/settings/UnreadableFiles.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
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

// What each store found at its file, and the files a write failed on (told once).
QMutex s_fileMutex;
QHash<QString, SettingsFile::Found> s_found;
QSet<QString> s_writeFailed;
std::function<void(const QString&)> s_writeFailureNotice;

void noteWriteFailure(const QString& path) {
    std::function<void(const QString&)> notice;
    {
        QMutexLocker lock(&s_fileMutex);
        if (s_writeFailed.contains(path))
            return;
        s_writeFailed.insert(path);
        notice = s_writeFailureNotice;
    }
    if (notice)
        notice(path);
}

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

bool SettingsFile::readsAsSettings(const QString& iniPath) {
    const QFileInfo info(iniPath);
    if (!info.isFile())
        return false;
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return false;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    bool continued = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        for (QChar c : line)
            if (c.unicode() < 0x20 && c != u'\t' && c != u'\r')
                return false;
        const QStringView trimmed = line.trimmed();
        const bool known = continued || trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#') ||
                           (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) || trimmed.contains(u'=');
        if (!known)
            return false;
        continued = trimmed.endsWith(u'\\');
    }
    return true;
}

void SettingsFile::setWriteFailureNotice(std::function<void(const QString&)> notice) {
    QMutexLocker lock(&s_fileMutex);
    s_writeFailureNotice = std::move(notice);
}

void SettingsFile::lookAgain(const QString& iniPath) {
    const Found now = readsAsSettings(iniPath) ? Found::read : Found::absent;
    QMutexLocker lock(&s_fileMutex);
    s_found.insert(iniPath, now);
}

SettingsFile::Found SettingsFile::found(const QString& iniPath) {
    QMutexLocker lock(&s_fileMutex);
    return s_found.value(iniPath, Found::absent);
}

UserDefaults::UserDefaults(const QString& iniPath) {
    // Something there that is no settings file (damaged bytes, a folder) is
    // kept whole under a name beside it; the store starts afresh rather than
    // write its defaults over it.
    using Found = SettingsFile::Found;
    Found found = Found::absent;
    const QFileInfo info(iniPath);
    if (info.exists() || info.isSymLink()) {
        found = Found::read;
        if (!SettingsFile::readsAsSettings(iniPath)) {
            UnreadableFiles::moveAside(iniPath);
            found = Found::setAside;
        }
    }
    m_settings = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
    if (found == Found::read && m_settings->status() == QSettings::FormatError) {
        m_settings.reset();
        UnreadableFiles::moveAside(iniPath);
        found = Found::setAside;
        m_settings = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
    }
    {
        QMutexLocker lock(&s_fileMutex);
        s_found.insert(m_settings->fileName(), found);
        s_writeFailed.remove(m_settings->fileName());
    }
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
    bool failed = false;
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
        failed = m_settings->status() == QSettings::AccessError;
    }
    if (failed)
        noteWriteFailure(filePath());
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
