// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <concepts>
#include <optional>
#include <type_traits>

// How each kind of setting value is stored in the user defaults and read back.
// decode() answers nothing when the stored entry is not of the kind; the store
// then reads the key's default, as if nothing were stored.
//
// Entries come back either as the QVariant that was written (same process) or
// as text (read from the INI file), so every decoder accepts both.

// A persisted enum: each case has a fixed stored code (an integer or a text)
// that is never its position. Specialised next to each enum.
template <class E> struct StoredEnum;

template <class E>
concept StoredEnumType = std::is_enum_v<E> && requires(E e) {
    typename StoredEnum<E>::Code;
    { StoredEnum<E>::code(e) } -> std::convertible_to<typename StoredEnum<E>::Code>;
    { StoredEnum<E>::fromCode(typename StoredEnum<E>::Code{}) } -> std::same_as<std::optional<E>>;
};

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

namespace SettingsCoding {
std::optional<bool> decodeBool(const QVariant& v);
std::optional<qint64> decodeInt(const QVariant& v);
std::optional<double> decodeDouble(const QVariant& v);
std::optional<QString> decodeString(const QVariant& v);
QVariant encodeUrl(const QUrl& url);
std::optional<QUrl> decodeUrl(const QVariant& v);
QVariant encodeDate(const QDateTime& date);
std::optional<QDateTime> decodeDate(const QVariant& v);
QVariant encodeColor(const QColor& color);
std::optional<QColor> decodeColor(const QVariant& v);
} // namespace SettingsCoding

template <class T> struct SettingsValue;

template <> struct SettingsValue<bool> {
    static QVariant encode(bool v) { return v; }
    static std::optional<bool> decode(const QVariant& v) { return SettingsCoding::decodeBool(v); }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct SettingsValue<T> {
    static QVariant encode(T v) { return QVariant::fromValue(qint64(v)); }
    static std::optional<T> decode(const QVariant& v) {
        auto n = SettingsCoding::decodeInt(v);
        if (!n || *n < qint64(std::numeric_limits<T>::min()) ||
            (*n > 0 && quint64(*n) > quint64(std::numeric_limits<T>::max())))
            return std::nullopt;
        return T(*n);
    }
};

template <std::floating_point T> struct SettingsValue<T> {
    static QVariant encode(T v) { return double(v); }
    static std::optional<T> decode(const QVariant& v) {
        auto d = SettingsCoding::decodeDouble(v);
        return d ? std::optional<T>(T(*d)) : std::nullopt;
    }
};

template <> struct SettingsValue<QString> {
    static QVariant encode(const QString& v) { return v; }
    static std::optional<QString> decode(const QVariant& v) { return SettingsCoding::decodeString(v); }
};

template <> struct SettingsValue<QUrl> {
    static QVariant encode(const QUrl& v) { return SettingsCoding::encodeUrl(v); }
    static std::optional<QUrl> decode(const QVariant& v) { return SettingsCoding::decodeUrl(v); }
};

template <> struct SettingsValue<QDateTime> {
    static QVariant encode(const QDateTime& v) { return SettingsCoding::encodeDate(v); }
    static std::optional<QDateTime> decode(const QVariant& v) { return SettingsCoding::decodeDate(v); }
};

template <> struct SettingsValue<QColor> {
    static QVariant encode(const QColor& v) { return SettingsCoding::encodeColor(v); }
    static std::optional<QColor> decode(const QVariant& v) { return SettingsCoding::decodeColor(v); }
};

template <StoredEnumType E> struct SettingsValue<E> {
    using Code = typename StoredEnum<E>::Code;
    static QVariant encode(E e) { return SettingsValue<Code>::encode(StoredEnum<E>::code(e)); }
    static std::optional<E> decode(const QVariant& v) {
        auto code = SettingsValue<Code>::decode(v);
        return code ? StoredEnum<E>::fromCode(*code) : std::nullopt;
    }
};

// Optional kinds: "none" is no entry at all, so only present values are coded.
template <class T> struct SettingsValue<std::optional<T>> {
    static QVariant encode(const std::optional<T>& v) { return v ? SettingsValue<T>::encode(*v) : QVariant(); }
    static std::optional<std::optional<T>> decode(const QVariant& v) {
        auto inner = SettingsValue<T>::decode(v);
        return inner ? std::optional<std::optional<T>>(std::optional<T>(*inner)) : std::nullopt;
    }
};
