// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <initializer_list>

namespace Scrivel {

// The bold and italic traits of a highlighted token, as a set.
class FontTraits {
public:
    static constexpr qint64 bold = 1;
    static constexpr qint64 italic = 2;

    constexpr FontTraits() = default;
    constexpr explicit FontTraits(qint64 raw) : m_raw(raw) {}
    constexpr FontTraits(std::initializer_list<qint64> traits) {
        for (qint64 trait : traits)
            m_raw |= trait;
    }
    constexpr qint64 rawValue() const { return m_raw; }
    constexpr bool isEmpty() const { return m_raw == 0; }
    constexpr bool contains(qint64 trait) const { return (m_raw & trait) == trait; }
    constexpr bool isSubset(FontTraits other) const { return (m_raw & ~other.m_raw) == 0; }
    constexpr bool isSuperset(FontTraits other) const { return other.isSubset(*this); }
    constexpr bool isDisjoint(FontTraits other) const { return (m_raw & other.m_raw) == 0; }
    constexpr void insert(qint64 trait) { m_raw |= trait; }
    constexpr void remove(qint64 trait) { m_raw &= ~trait; }
    friend constexpr FontTraits operator|(FontTraits a, FontTraits b) { return FontTraits(a.m_raw | b.m_raw); }
    friend constexpr FontTraits operator&(FontTraits a, FontTraits b) { return FontTraits(a.m_raw & b.m_raw); }
    friend constexpr FontTraits operator^(FontTraits a, FontTraits b) { return FontTraits(a.m_raw ^ b.m_raw); }
    friend constexpr FontTraits operator-(FontTraits a, FontTraits b) { return FontTraits(a.m_raw & ~b.m_raw); }
    friend constexpr bool operator==(FontTraits, FontTraits) = default;

private:
    qint64 m_raw = 0;
};

} // namespace Scrivel
