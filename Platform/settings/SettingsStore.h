// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"

#include <QFlags>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

// What an observation handler receives. The before-notice carries the old
// value; its new value reads as the key's default. Settings are plain values,
// so the change kind is always a replacement and there are no indexes.
template <class T> struct SettingsChange {
    bool isPrior = false;
    T newValue;
    T oldValue;
};

enum class SettingsObserveOption { prior = 0x1 };
Q_DECLARE_FLAGS(SettingsObserveOptions, SettingsObserveOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(SettingsObserveOptions)

// A running observation of one key. Copies share the observation; it ends on
// invalidate() or when the owner it is tied to is destroyed, not when the
// handle goes away.
class SettingsObservation {
public:
    SettingsObservation() = default;
    explicit SettingsObservation(UserDefaults::ObserverId id);

    void invalidate() const;
    bool isValid() const;
    const SettingsObservation& tieToLifetime(QObject* owner) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

namespace SettingsStore {

namespace detail {
// A stored value the key's kind cannot take (a code a newer version wrote):
// its default is used, and the log is told once per key and process.
void noteUnreadable(const QString& name, const QVariant& stored);
template <class Key> typename Key::Value decodeOr(const Key& key, const std::optional<QVariant>& stored) {
    using T = typename Key::Value;
    if (!stored)
        return key.defaultValue();
    if (auto value = SettingsValue<T>::decode(*stored))
        return *value;
    noteUnreadable(key.name(), *stored);
    return key.defaultValue();
}

QString readCredential(const QString& name);
bool writeCredential(const QString& name, const QString& value);
} // namespace detail

// Never fails: whatever is stored, the caller gets a value of the key's kind.
template <class T> T read(const Setting<T>& key) {
    return detail::decodeOr(key, UserDefaults::standard().object(key.name()));
}

// Every write is performed, also when the value equals the stored one. For an
// optional kind, writing none removes the entry.
template <class T> void write(const Setting<T>& key, const T& value) {
    auto& defaults = UserDefaults::standard();
    if constexpr (IsOptional<T>::value) {
        if (!value) {
            defaults.removeObject(key.name());
            return;
        }
    }
    const QVariant stored = SettingsValue<T>::encode(value);
    if (stored.isValid())
        defaults.setObject(key.name(), stored);
}

inline QString read(const SettingsCredentialKey& key) {
    return detail::readCredential(key.name());
}
// False when the keychain refused the value (no Secret Service running, or
// the user declined): the value is then kept for this session only (see
// Keychain::write), and the caller tells the person it will be asked again.
inline bool write(const SettingsCredentialKey& key, const QString& value) {
    return detail::writeCredential(key.name(), value);
}

// Handlers run synchronously on the thread that made the change.
template <class Key>
SettingsObservation observe(const Key& key, SettingsObserveOptions options,
                            std::function<void(const SettingsChange<typename Key::Value>&)> handler) {
    using T = typename Key::Value;
    const auto id = UserDefaults::standard().addObserver(
        key.name(), options.testFlag(SettingsObserveOption::prior),
        [&key, handler = std::move(handler)](const UserDefaults::Change& change) {
            SettingsChange<T> typed{change.isPrior,
                                    change.isPrior ? key.defaultValue() : detail::decodeOr(key, change.newValue),
                                    detail::decodeOr(key, change.oldValue)};
            handler(typed);
        });
    return SettingsObservation(id);
}

} // namespace SettingsStore

// Tells a view's refresh function whenever the key changes, wherever the change
// came from; reads and writes are plain reads and writes of the store.
// Used on the main thread; the refresh runs in the context object's thread.
template <class Key> class SettingsViewBinding {
public:
    using Value = typename Key::Value;
    explicit SettingsViewBinding(const Key& key) : m_key(key) {}

    Value value() const { return SettingsStore::read(m_key); }
    void setValue(const Value& value) const { SettingsStore::write(m_key, value); }

    SettingsObservation onChange(QObject* context, std::function<void()> refresh) const {
        QPointer<QObject> guard(context);
        return SettingsStore::observe(m_key, {},
                                      [guard, refresh = std::move(refresh)](const SettingsChange<Value>&) {
                                          if (guard)
                                              QMetaObject::invokeMethod(guard, refresh, Qt::AutoConnection);
                                      })
            .tieToLifetime(context);
    }

private:
    const Key& m_key;
};
