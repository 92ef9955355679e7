// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RDict.h"

#include <QJsonValue>

#include <cmath>

namespace {

// The overloads of keyedValue and fromKeyedValue are chosen by each member's type during the field
// visit. A record field of a new type needs one of each.
QJsonValue keyedValue(const QString& v) {
    return v;
}
QJsonValue keyedValue(bool v) {
    return v;
}
QJsonValue keyedValue(qint64 v) {
    return v;
}
QJsonValue keyedValue(const QDateTime& v) {
    return v.toUTC().toString(Qt::ISODateWithMs);
}

bool fromKeyedValue(const QJsonValue& v, QString& out) {
    if (!v.isString())
        return false;
    out = v.toString();
    return true;
}

bool fromKeyedValue(const QJsonValue& v, bool& out) {
    if (!v.isBool())
        return false;
    out = v.toBool();
    return true;
}

bool fromKeyedValue(const QJsonValue& v, qint64& out) {
    // JSON has a single number kind, so a whole value is told by its lack of a fraction: 3.0 is
    // accepted, 3.5 refused.
    if (!v.isDouble() || std::trunc(v.toDouble()) != v.toDouble())
        return false;
    out = v.toInteger();
    return true;
}

bool fromKeyedValue(const QJsonValue& v, QDateTime& out) {
    if (!v.isString())
        return false;
    // The output is overwritten even when parsing fails, so callers must heed the result.
    out = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    return out.isValid();
}

} // namespace

QJsonObject dictToKeyed(const RDict& dict) {
    QJsonObject keyed;
    RDict::visitFields(
        [&](const char* name, auto member) { keyed.insert(QLatin1String(name), keyedValue(dict.*member)); });
    return keyed;
}

std::optional<RDict> dictFromKeyed(const QJsonObject& keyed) {
    RDict dict;
    bool complete = true;
    RDict::visitFields([&](const char* name, auto member) {
        const auto found = keyed.find(QLatin1String(name));
        // The order of the tests matters: the end check guards the dereference, and after one
        // failure the remaining fields are no longer converted. Keys that match no field are
        // ignored.
        complete = complete && found != keyed.end() && fromKeyedValue(*found, dict.*member);
    });
    return complete ? std::optional<RDict>(dict) : std::nullopt;
}

const RDict& RecordOps<RDict>::self() const {
    return static_cast<const RDict&>(*this);
}

qint64 RecordOps<RDict>::effectivePriority() const {
    return self().is_disabled ? -1 : self().priority;
}

// The order of the tests is the ranking. An entry that is both regex and word gets 8, and a
// disabled favourite gets -1.
qint64 RecordOps<RDict>::sortRank() const {
    const RDict& d = self();
    if (d.is_disabled)
        return -1;
    if (d.is_fav)
        return 9;
    if (d.is_regex)
        return 8;
    if (d.is_word)
        return 7;
    if (d.is_as_translate)
        return 6;
    if (d.is_case_sensitive)
        return 4;
    return 0;
}
