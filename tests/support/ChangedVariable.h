// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// The environment's variable set to the value (unset when absent) while this lives.
class ChangedVariable {
public:
    // The earlier value is read before set() replaces it. A variable that was set but empty is
    // kept as an empty value, so it comes back empty and not unset.
    ChangedVariable(const char* name, const std::optional<QByteArray>& value)
        : m_name(name), m_before(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        set(value);
    }
    ~ChangedVariable() { set(m_before); }
    ChangedVariable(const ChangedVariable&) = delete;
    ChangedVariable& operator=(const ChangedVariable&) = delete;

private:
    void set(const std::optional<QByteArray>& value) {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }
    // Only the pointer is kept: the name must outlive this object.
    const char* m_name;
    std::optional<QByteArray> m_before;
};
