// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsValue.h"
#include "platform/settings/UserDefaults.h"

#include <QString>

#include <mutex>

// One named setting: stored name, value kind and default (or default function).
// Keys are process-wide constants; the key is created on first use, once,
// safely under concurrent first use, and creation registers its default in the
// registration domain (not for default functions, nor for an optional kind
// whose default is none).
template <class T> class Setting {
public:
    using Value = T;
    using DefaultFunction = T (*)();

    Setting(const char* name, T defaultValue) : m_name(name), m_default(std::move(defaultValue)) {}
    Setting(const char* name, DefaultFunction defaultFunction)
        : m_name(name), m_default(), m_defaultFunction(defaultFunction) {}
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    const QString& name() const {
        ensureCreated();
        return m_qname;
    }
    T defaultValue() const { return m_defaultFunction ? m_defaultFunction() : m_default; }
    bool hasDefaultFunction() const { return m_defaultFunction != nullptr; }

    void ensureCreated() const {
        std::call_once(m_once, [this] {
            m_qname = QString::fromLatin1(m_name);
            if (m_defaultFunction)
                return;
            if constexpr (IsOptional<T>::value) {
                if (!m_default)
                    return;
            }
            const QVariant stored = SettingsValue<T>::encode(m_default);
            if (stored.isValid())
                UserDefaults::standard().registerDefault(m_qname, stored);
        });
    }

private:
    const char* m_name;
    T m_default;
    DefaultFunction m_defaultFunction = nullptr;
    mutable QString m_qname;
    mutable std::once_flag m_once;
};

// A String setting whose value is a credential: it lives in the keychain under
// the key's name and never in the settings file. Reads "" when there is no item.
class SettingsCredentialKey {
public:
    using Value = QString;
    explicit SettingsCredentialKey(const char* name) : m_name(QString::fromLatin1(name)) {}
    SettingsCredentialKey(const SettingsCredentialKey&) = delete;
    SettingsCredentialKey& operator=(const SettingsCredentialKey&) = delete;

    const QString& name() const { return m_name; }
    QString defaultValue() const { return {}; }

private:
    QString m_name;
};

// Declares a key in a key table (the namespace SettingsKey):
//   SETTINGS_KEY(bool, enable_local_logger, true)
//   SETTINGS_KEY_FN(QString, export_folder, defaultExportFolder)   -- default computed on each read
#define SETTINGS_KEY(Type, name, ...) inline const ::Setting<Type> name{#name, Type(__VA_ARGS__)};
#define SETTINGS_KEY_FN(Type, name, function)                                                                          \
    inline const ::Setting<Type> name{#name, static_cast<::Setting<Type>::DefaultFunction>(function)};
#define SETTINGS_CREDENTIAL(name) inline const ::SettingsCredentialKey name{#name};
