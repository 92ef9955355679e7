// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

// Persisted enums are declared once as a table of (case, stored code) lines in
// declaration order; the enum, its code conversions, its list of cases and its
// code order all follow from that one table, so they can never disagree.
//
// Stored codes are frozen: databases and settings files written by every
// earlier build hold them. A code is never a case's position, and a code that
// names no case converts to no case rather than to a guess.
//
//   #define TASK_STATE_CASES(X) X(inited, 0) X(processingAnalytics, 17) ...
//   QUILLON_INT_ENUM(TaskState, TASK_STATE_CASES)
//
//   #define DG_MODEL_CASES(X) X(general, "") X(meeting, "meeting") ...
//   QUILLON_TEXT_ENUM(DeepGramModel, DG_MODEL_CASES)

// The same trait the settings store reads (settings/SettingsValue.h), declared
// here so that enum headers need nothing beyond QtCore.
template <class E> struct StoredEnum;

template <class E>
concept PersistedEnum = std::is_enum_v<E> && requires {
    typename StoredEnum<E>::Code;
};

template <class E, class RawCode> struct StoredEnumEntry {
    E value;
    RawCode code;
    const char* name;
};

namespace StoredEnumDetail {

template <const auto& Entries> constexpr bool codesUnique() {
    for (std::size_t i = 0; i < std::size(Entries); ++i)
        for (std::size_t j = i + 1; j < std::size(Entries); ++j)
            if (Entries[i].code == Entries[j].code)
                return false;
    return true;
}

template <class E, const auto& Entries> constexpr bool valuesArePositions() {
    for (std::size_t i = 0; i < std::size(Entries); ++i)
        if (Entries[i].value != E(i))
            return false;
    return true;
}

template <class E, const auto& Entries> constexpr auto casesOf() {
    std::array<E, std::size(Entries)> cases{};
    for (std::size_t i = 0; i < cases.size(); ++i)
        cases[i] = Entries[i].value;
    return cases;
}

} // namespace StoredEnumDetail

// Integer codes: each case's value is its code, so the enum's own ordering is
// the code order, and a cast can never yield a wrong code.
template <class E, const auto& Entries> struct IntStoredEnum {
    static_assert(StoredEnumDetail::codesUnique<Entries>(), "two cases share a stored code");
    using Code = qint64;
    static constexpr auto cases = StoredEnumDetail::casesOf<E, Entries>();

    static constexpr qint64 code(E e) { return static_cast<qint64>(e); }
    static constexpr std::optional<E> fromCode(qint64 c) {
        for (const auto& entry : Entries)
            if (entry.code == c)
                return entry.value;
        return std::nullopt;
    }
    static constexpr const char* name(E e) {
        for (const auto& entry : Entries)
            if (entry.value == e)
                return entry.name;
        return "";
    }
};

// Text codes: the value is the declaration position; the code is the whole
// text, matched exactly (letter case included) and ordered bytewise.
template <class E, const auto& Entries> struct TextStoredEnum {
    static_assert(StoredEnumDetail::codesUnique<Entries>(), "two cases share a stored code");
    static_assert(StoredEnumDetail::valuesArePositions<E, Entries>(), "text-coded cases are found by position");
    using Code = QString;
    static constexpr auto cases = StoredEnumDetail::casesOf<E, Entries>();

    static constexpr std::string_view rawCode(E e) { return Entries[std::size_t(e)].code; }
    static QString code(E e) { return QString::fromLatin1(rawCode(e).data(), qsizetype(rawCode(e).size())); }
    static std::optional<E> fromCode(const QString& c) {
        for (const auto& entry : Entries)
            if (c == QLatin1String(entry.code.data(), qsizetype(entry.code.size())))
                return entry.value;
        return std::nullopt;
    }
    static constexpr const char* name(E e) { return Entries[std::size_t(e)].name; }
};

// Generic access, for code that handles any persisted enum (stores, tests).
template <PersistedEnum E> auto storedCode(E e) {
    return StoredEnum<E>::code(e);
}
template <PersistedEnum E> std::optional<E> enumFromCode(const typename StoredEnum<E>::Code& code) {
    return StoredEnum<E>::fromCode(code);
}
// Every case once, in declaration order (not code order).
template <PersistedEnum E> constexpr std::span<const E> allCases() {
    return StoredEnum<E>::cases;
}
// The case's name in code, for logs and test output.
template <PersistedEnum E> constexpr const char* caseName(E e) {
    return StoredEnum<E>::name(e);
}

#define QUILLON_ENUM_CASE_(name, code) name,
#define QUILLON_ENUM_CASE_WITH_CODE_(name, code) name = code,
#define QUILLON_ENUM_ENTRY_(name, code) {name, code, #name},

#define QUILLON_INT_ENUM(E, CASES)                                                                                     \
    enum class E : qint64 { CASES(QUILLON_ENUM_CASE_WITH_CODE_) };                                                     \
    namespace StoredEnumTables::E {                                                                                    \
    using enum ::E;                                                                                                    \
    inline constexpr StoredEnumEntry<::E, qint64> entries[] = {CASES(QUILLON_ENUM_ENTRY_)};                            \
    }                                                                                                                  \
    template <> struct StoredEnum<E> : IntStoredEnum<E, StoredEnumTables::E::entries> {};

#define QUILLON_TEXT_ENUM(E, CASES)                                                                                    \
    enum class E { CASES(QUILLON_ENUM_CASE_) };                                                                        \
    namespace StoredEnumTables::E {                                                                                    \
    using enum ::E;                                                                                                    \
    inline constexpr StoredEnumEntry<::E, std::string_view> entries[] = {CASES(QUILLON_ENUM_ENTRY_)};                  \
    }                                                                                                                  \
    template <> struct StoredEnum<E> : TextStoredEnum<E, StoredEnumTables::E::entries> {};                             \
    constexpr bool operator<(E a, E b) {                                                                               \
        return StoredEnum<E>::rawCode(a) < StoredEnum<E>::rawCode(b);                                                  \
    }                                                                                                                  \
    constexpr bool operator>(E a, E b) {                                                                               \
        return b < a;                                                                                                  \
    }                                                                                                                  \
    constexpr bool operator<=(E a, E b) {                                                                              \
        return !(b < a);                                                                                               \
    }                                                                                                                  \
    constexpr bool operator>=(E a, E b) {                                                                              \
        return !(a < b);                                                                                               \
    }
