// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "realtime/WireCoding.h"

#include <QHashFunctions>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace Realtime {

// A string-valued enumeration of the wire. Cases describes it:
//   struct VoiceCases { enum Case { alloy, echo, ... };
//                       static constexpr std::array<const char*, N> raw{"alloy", "echo", ...}; };
// raw[c] is the raw value of case c. A value read from the wire keeps its text
// even when it names no case, so a voice or status the service added later
// neither fails the message nor changes on its way back. fromRaw() builds only
// the listed cases, compared exactly.
template <class Cases> class WireEnum : public Cases {
public:
    using Case = typename Cases::Case;

    WireEnum(Case value) : m_raw(QString::fromLatin1(Cases::raw[std::size_t(value)])) {}

    // The case of exactly one of the raw values; none for any other text.
    static std::optional<WireEnum> fromRaw(const QString& raw) {
        if (caseOf(raw))
            return WireEnum(raw);
        return std::nullopt;
    }
    // Any text as it came from the wire.
    static WireEnum fromWire(const QString& raw) { return WireEnum(raw); }

    const QString& rawValue() const { return m_raw; }
    // The case, or none for a text that names none.
    std::optional<Case> known() const { return caseOf(m_raw); }
    bool is(Case value) const { return m_raw == QLatin1String(Cases::raw[std::size_t(value)]); }

    // Equal values have the same raw text; known cases compare by case.
    friend bool operator==(const WireEnum& a, const WireEnum& b) { return a.m_raw == b.m_raw; }
    friend bool operator==(const WireEnum& value, Case c) { return value.is(c); }
    friend size_t qHash(const WireEnum& value, size_t seed = 0) { return qHash(value.m_raw, seed); }

    ordered_json toJSON(const QString&) const { return m_raw.toStdString(); }
    static WireEnum fromJSON(const json& value, const QString& path) { return WireEnum(Wire::string(value, path)); }

private:
    explicit WireEnum(QString raw) : m_raw(std::move(raw)) {}
    static std::optional<Case> caseOf(const QString& raw) {
        for (std::size_t i = 0; i < Cases::raw.size(); ++i) {
            if (raw == QLatin1String(Cases::raw[i]))
                return Case(i);
        }
        return std::nullopt;
    }

    QString m_raw;
};

} // namespace Realtime
