// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// The untyped store under the typed settings keys: persistent entries in an INI
// file (QSettings), a registration domain rebuilt during each run, and
// synchronous change observers called on the writer's thread.
class UserDefaults {
public:
    struct Change {
        QString name;
        bool isPrior = false;
        std::optional<QVariant> oldValue; // absent when there was no entry
        std::optional<QVariant> newValue; // absent on the before-notice and after a removal
    };
    using Observer = std::function<void(const Change&)>;
    using ObserverId = quint64;

    // The application's standard store: the INI file in the XDG config folder.
    static UserDefaults& standard();

    explicit UserDefaults(const QString& iniPath);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    QString filePath() const;

    // A persisted entry first, then the registered default.
    std::optional<QVariant> object(const QString& name) const;
    std::optional<QVariant> persistentObject(const QString& name) const;
    void setObject(const QString& name, const QVariant& value);
    void removeObject(const QString& name);

    // Removes every persisted entry (registered defaults stay); announces nothing.
    void removePersistentDomain();

    void registerDefault(const QString& name, const QVariant& value);
    std::optional<QVariant> registeredDefault(const QString& name) const;

    ObserverId addObserver(const QString& name, bool prior, Observer observer);
    void removeObserver(ObserverId id);

    // Announces a change of a name whose value lives elsewhere (credentials).
    void announceWillChange(const QString& name, const std::optional<QVariant>& oldValue);
    void announceDidChange(const QString& name, const std::optional<QVariant>& oldValue,
                           const std::optional<QVariant>& newValue);

private:
    struct Registration {
        Observer observer;
        std::atomic_bool active{true};
    };
    struct Entry {
        ObserverId id;
        QString name;
        bool prior;
        std::shared_ptr<Registration> registration;
    };
    static void call(const Entry& entry, const Change& change);
    std::vector<Entry> observersOf(const QString& name, bool priorOnly) const;
    void change(const QString& name, const std::optional<QVariant>& value);

    mutable QMutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    QHash<QString, QVariant> m_registered;
    std::vector<Entry> m_observers;
    ObserverId m_nextId = 1;
};
