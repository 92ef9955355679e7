// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/objectstore/ColumnCoding.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

// Turns values read from SQL columns into keys, dates and lists, and writes lists back as JSON
// text. Lists of numbers and texts are stored as JSON arrays; text that does not parse to an array
// ends in throwBadValue, while an element of the wrong kind is replaced and the rest kept. Dates
// go through a one-entry cache that each thread has for itself.
std::optional<StoredKey> storedKeyFromSql(const SqlValue& value) {
    if (const auto* i = std::get_if<qint64>(&value))
        return StoredKey(*i);
    if (const auto* s = std::get_if<QString>(&value))
        return StoredKey(*s);
    // The fraction is dropped: 7.9 becomes key 7.
    if (const auto* d = std::get_if<double>(&value))
        return StoredKey(qint64(*d));
    // Null and blob values cannot be keys.
    return std::nullopt;
}

QString describeSqlValue(const SqlValue& value) {
    struct Describe {
        QString operator()(std::nullptr_t) const { return QStringLiteral("NULL"); }
        QString operator()(qint64 i) const { return QStringLiteral("integer %1").arg(i); }
        QString operator()(double d) const { return QStringLiteral("real %1").arg(d); }
        QString operator()(const QString& s) const { return QStringLiteral("text \"%1\"").arg(s.left(80)); }
        QString operator()(const QByteArray& b) const { return QStringLiteral("blob of %1 bytes").arg(b.size()); }
    };
    return std::visit(Describe{}, value);
}

namespace {

// The last conversion made on a thread. The known flag tells an unused entry from one for 0 ms,
// which is a valid time.
struct LastLocalDate {
    bool known = false;
    qint64 msecs = 0;
    QDateTime date;
};
thread_local LastLocalDate t_lastLocalDate;

} // namespace

namespace ColumnCodingDetail {

QDateTime localDateOfMSecs(qint64 msecsSinceEpoch) {
    LastLocalDate& last = t_lastLocalDate;
    if (!last.known || last.msecs != msecsSinceEpoch) {
        last.date = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
        last.msecs = msecsSinceEpoch;
        last.known = true;
    }
    return last.date;
}

// Clears the calling thread's entry only; other threads keep theirs.
void forgetLastLocalDate() {
    t_lastLocalDate = LastLocalDate();
}

// Never returns normally, and the list readers below rely on that to skip their loops.
void throwBadValue(const char* field, const QString& what) {
    throw ObjectStoreError(ObjectStoreError::Kind::badValue,
                           QStringLiteral("field \"%1\" cannot be read from %2").arg(QLatin1String(field), what));
}

// JSON has no NaN or infinities: they are written as null and read back as NaN.
QString doublesToJson(const QList<double>& values) {
    nlohmann::json array = nlohmann::json::array();
    for (double v : values)
        array.push_back(std::isfinite(v) ? nlohmann::json(v) : nlohmann::json(nullptr));
    return QString::fromStdString(array.dump());
}

QList<double> doublesFromJson(const QString& json) {
    QList<double> out;
    // The false turns parse exceptions off: malformed text gives a discarded value, which is not
    // an array and so meets the same error as valid JSON of another kind.
    const auto parsed = nlohmann::json::parse(json.toStdString(), nullptr, false);
    if (!parsed.is_array())
        throwBadValue("list of numbers", QStringLiteral("text \"%1\"").arg(json.left(80)));
    // Positions are kept: [1,"a",null] gives 1, NaN, NaN.
    for (const auto& v : parsed)
        out.append(v.is_number() ? v.get<double>() : std::numeric_limits<double>::quiet_NaN());
    return out;
}

QString stringsToJson(const QStringList& values) {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& v : values)
        array.push_back(v.toStdString());
    return QString::fromStdString(array.dump());
}

QStringList stringsFromJson(const QString& json) {
    QStringList out;
    const auto parsed = nlohmann::json::parse(json.toStdString(), nullptr, false);
    if (!parsed.is_array())
        throwBadValue("list of texts", QStringLiteral("text \"%1\"").arg(json.left(80)));
    // An element that is not text becomes a null QString instead of being dropped, so ["a",3]
    // still gives two entries.
    for (const auto& v : parsed)
        out.append(v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString());
    return out;
}

} // namespace ColumnCodingDetail
