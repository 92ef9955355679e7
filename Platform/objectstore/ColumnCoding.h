// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/RecordLink.h"
#include "platform/settings/SettingsValue.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstddef>
#include <optional>
#include <type_traits>
#include <variant>

// A value as SQLite holds it. Every value reaches SQL through a bound
// parameter of this type, never through the statement text.
using SqlValue = std::variant<std::nullptr_t, qint64, double, QString, QByteArray>;

inline SqlValue toSqlValue(const StoredKey& key) {
    return std::visit([](const auto& k) { return SqlValue(k); }, key);
}
std::optional<StoredKey> storedKeyFromSql(const SqlValue& value);
QString describeSqlValue(const SqlValue& value);

namespace ColumnCodingDetail {
[[noreturn]] void throwBadValue(const char* field, const QString& what);
QString doublesToJson(const QList<double>& values);
QList<double> doublesFromJson(const QString& json);
QString stringsToJson(const QStringList& values);
QStringList stringsFromJson(const QString& json);
// The local date of an instant in milliseconds since the epoch. Making a local
// date costs a time-zone conversion (and a look at the zone file), and the rows
// of one write share their creation time, so the last conversion of the thread
// is kept until forgetLastLocalDate(), which every query calls first: a zone
// change between two queries is always seen.
QDateTime localDateOfMSecs(qint64 msecsSinceEpoch);
void forgetLastLocalDate();
} // namespace ColumnCodingDetail

// How one field kind maps to a column: its declared SQL type, the constant a
// column added to an existing table starts with, and the two conversions.
// Non-optional kinds are NOT NULL; optional kinds store NULL for "no value",
// so NULL and the empty text stay distinct.
template <class T> struct Column;

template <> struct Column<bool> {
    static constexpr const char* sqlType = "INTEGER";
    static constexpr const char* zero = "0";
    static SqlValue toSql(bool v) { return qint64(v ? 1 : 0); }
    static bool fromSql(const SqlValue& v, const char* field) {
        if (const auto* i = std::get_if<qint64>(&v))
            return *i != 0;
        ColumnCodingDetail::throwBadValue(field, describeSqlValue(v));
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Column<T> {
    static constexpr const char* sqlType = "INTEGER";
    static constexpr const char* zero = "0";
    static SqlValue toSql(T v) { return qint64(v); }
    static T fromSql(const SqlValue& v, const char* field) {
        if (const auto* i = std::get_if<qint64>(&v))
            return T(*i);
        if (const auto* d = std::get_if<double>(&v))
            return T(*d);
        ColumnCodingDetail::throwBadValue(field, describeSqlValue(v));
    }
};

template <class T>
requires std::is_floating_point_v<T>
struct Column<T> {
    static constexpr const char* sqlType = "REAL";
    static constexpr const char* zero = "0";
    static SqlValue toSql(T v) { return double(v); }
    static T fromSql(const SqlValue& v, const char* field) {
        if (const auto* d = std::get_if<double>(&v))
            return T(*d);
        if (const auto* i = std::get_if<qint64>(&v))
            return T(*i);
        ColumnCodingDetail::throwBadValue(field, describeSqlValue(v));
    }
};

template <> struct Column<QString> {
    static constexpr const char* sqlType = "TEXT";
    static constexpr const char* zero = "''";
    static SqlValue toSql(const QString& v) { return v.isNull() ? QString(QLatin1String("")) : v; }
    static QString fromSql(const SqlValue& v, const char* field) {
        if (const auto* s = std::get_if<QString>(&v))
            return *s;
        ColumnCodingDetail::throwBadValue(field, describeSqlValue(v));
    }
};

template <> struct Column<QByteArray> {
    static constexpr const char* sqlType = "BLOB";
    static constexpr const char* zero = "X''";
    static SqlValue toSql(const QByteArray& v) { return v.isNull() ? QByteArray("") : v; }
    static QByteArray fromSql(const SqlValue& v, const char* field) {
        if (const auto* b = std::get_if<QByteArray>(&v))
            return *b;
        if (const auto* s = std::get_if<QString>(&v))
            return s->toUtf8();
        ColumnCodingDetail::throwBadValue(field, describeSqlValue(v));
    }
};

// Microseconds since the epoch, UTC. An invalid date is stored as NULL, so a
// date column is the one non-optional kind that may hold NULL.
template <> struct Column<QDateTime> {
    static constexpr const char* sqlType = "INTEGER";
    static constexpr const char* zero = "NULL";
    static constexpr bool nullableStorage = true;
    static SqlValue toSql(const QDateTime& v) {
        return v.isValid() ? SqlValue(v.toMSecsSinceEpoch() * 1000) : SqlValue(nullptr);
    }
    static QDateTime fromSql(const SqlValue& v, const char* field) {
        if (std::holds_alternative<std::nullptr_t>(v))
            return {};
        if (const auto* i = std::get_if<qint64>(&v)) {
            // Floor division, so dates before the epoch keep their millisecond.
            qint64 us = *i;
            qint64 ms = us / 1000 - ((us % 1000) < 0 ? 1 : 0);
            return ColumnCodingDetail::localDateOfMSecs(ms);
        }
        ColumnCodingDetail::throwBadValue(field, describeSqlValue(v));
    }
};

template <> struct Column<QUrl> {
    static constexpr const char* sqlType = "TEXT";
    static constexpr const char* zero = "''";
    static SqlValue toSql(const QUrl& v) { return v.toString(QUrl::FullyEncoded); }
    static QUrl fromSql(const SqlValue& v, const char* field) {
        return QUrl(Column<QString>::fromSql(v, field), QUrl::StrictMode);
    }
};

template <> struct Column<QList<double>> {
    static constexpr const char* sqlType = "TEXT";
    static constexpr const char* zero = "'[]'";
    static SqlValue toSql(const QList<double>& v) { return ColumnCodingDetail::doublesToJson(v); }
    static QList<double> fromSql(const SqlValue& v, const char* field) {
        return ColumnCodingDetail::doublesFromJson(Column<QString>::fromSql(v, field));
    }
};

template <> struct Column<QStringList> {
    static constexpr const char* sqlType = "TEXT";
    static constexpr const char* zero = "'[]'";
    static SqlValue toSql(const QStringList& v) { return ColumnCodingDetail::stringsToJson(v); }
    static QStringList fromSql(const SqlValue& v, const char* field) {
        return ColumnCodingDetail::stringsFromJson(Column<QString>::fromSql(v, field));
    }
};

// A persisted enum stands in its column as its stored code. A code that names
// no case is an error rather than a guess: writing a guess back would lose the
// stored value.
template <StoredEnumType E> struct Column<E> {
    using Code = typename StoredEnum<E>::Code;
    static constexpr const char* sqlType = Column<Code>::sqlType;
    static constexpr const char* zero = Column<Code>::zero;
    static SqlValue toSql(E e) { return Column<Code>::toSql(StoredEnum<E>::code(e)); }
    static E fromSql(const SqlValue& v, const char* field) {
        const Code code = Column<Code>::fromSql(v, field);
        if (auto e = StoredEnum<E>::fromCode(code))
            return *e;
        ColumnCodingDetail::throwBadValue(field, QStringLiteral("code %1 names no case").arg(code));
    }
};

template <class T> struct Column<std::optional<T>> {
    static constexpr const char* sqlType = Column<T>::sqlType;
    static constexpr const char* zero = "NULL";
    static constexpr bool nullable = true;
    static SqlValue toSql(const std::optional<T>& v) { return v ? Column<T>::toSql(*v) : SqlValue(nullptr); }
    static std::optional<T> fromSql(const SqlValue& v, const char* field) {
        if (std::holds_alternative<std::nullptr_t>(v))
            return std::nullopt;
        return Column<T>::fromSql(v, field);
    }
};

// The column of a link holds the target's key; it has no declared type so
// that integer and text keys are stored as they are.
template <class R> struct Column<Link<R>> {
    static constexpr const char* sqlType = "";
    static constexpr const char* zero = "NULL";
    static constexpr bool nullable = true;
    static SqlValue toSql(const Link<R>& v) { return v.storedKey() ? toSqlValue(*v.storedKey()) : SqlValue(nullptr); }
    static Link<R> fromSql(const SqlValue& v, const char*) { return Link<R>(storedKeyFromSql(v)); }
};

template <class T> struct ColumnNullable : std::false_type {};
template <class T>
requires(Column<T>::nullable) struct ColumnNullable<T> : std::true_type {
};
template <class T> inline constexpr bool columnIsNullable = ColumnNullable<T>::value;

template <class T> struct ColumnStorageNullable : ColumnNullable<T> {};
template <> struct ColumnStorageNullable<QDateTime> : std::true_type {};

template <class T> struct IsLinkList : std::false_type {};
template <class R> struct IsLinkList<LinkList<R>> : std::true_type {};
template <class T> struct IsLink : std::false_type {};
template <class R> struct IsLink<Link<R>> : std::true_type {};
template <class T> struct LinkTarget;
template <class R> struct LinkTarget<Link<R>> { using type = R; };
template <class R> struct LinkTarget<LinkList<R>> { using type = R; };

// A query value of any field kind, converted as the field would store it.
template <class T> SqlValue sqlValueOf(const T& value) {
    if constexpr (std::is_same_v<T, SqlValue>)
        return value;
    else if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::nullopt_t>)
        return nullptr;
    else if constexpr (std::is_convertible_v<T, QString> && !std::is_same_v<T, QString>)
        return Column<QString>::toSql(QString(value));
    else
        return Column<T>::toSql(value);
}
