// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/Record.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// One replacement-dictionary entry. Entries are gathered in groups 0 (default)
// to 6; -1 means all groups in the views and is never stored. The field names
// are also the keys of the entry's keyed encoding.
struct RDict;
template <> struct RecordOps<RDict> {
    // First ordering key of application: -1 while disabled, else priority.
    qint64 effectivePriority() const;
    // Rank by the first flag set: disabled -1, fav 9, regex 8, word 7,
    // as-translate 6, case-sensitive 4; 0 with none.
    qint64 sortRank() const;

    bool operator==(const RecordOps&) const { return true; }

protected:
    const RDict& self() const;
};

// clang-format off
#define RDICT_FIELDS(X) \
    X(QString, id, QString()) \
    X(QString, keyword, QString()) \
    X(QString, replace, QString()) \
    X(QDateTime, create_time, QDateTime::currentDateTime()) \
    X(qint64, priority, 0) \
    X(QString, priority_str, QString()) \
    X(bool, is_disabled, false) \
    X(bool, is_as_translate, false) \
    X(bool, is_regex, false) \
    X(bool, is_fav, false) \
    X(bool, is_case_sensitive, false) \
    X(bool, is_word, false) \
    X(bool, deleted, false) \
    X(qint64, group, 0)
// clang-format on
QUILLON_RECORD(RDict, "RDict", RDICT_FIELDS, id)

// The entry as a keyed container: one key per field, named as the field, with
// create_time as ISO 8601 text in UTC with milliseconds.
QJsonObject dictToKeyed(const RDict& dict);
// Nothing unless every one of the fourteen keys is present with a value of its
// field's kind.
std::optional<RDict> dictFromKeyed(const QJsonObject& keyed);
