// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/ObjectStore.h"

#include <type_traits>
#include <utility>

namespace ObjectStore {

namespace UnreadableRowsDetail {

template <class T> struct Unwrapped { using type = T; };
template <class T> struct Unwrapped<std::optional<T>> { using type = T; };

} // namespace UnreadableRowsDetail

// Reads the stored kinds of each record the query selects, so that a row
// holding a code this build does not know is noted as left out (see
// leftOutRows) although the reader's own query, which picks rows by one of
// those kinds (the rows of a state), never selects it. Where every kind
// lists its cases, only the rows holding a code outside them are read, so
// that a table of many records costs one search of the file, not a record
// made for each row. A kind's column without a code is read too, unless the
// kind is optional: there it reads as none (a project's editor layout, say,
// which most projects never set), and reading every such row made a record
// of each at every launch.
template <class R> void noteUnreadableRows(const Query& query) {
    QStringList fields;
    QList<Query::Condition> unknown;
    bool everyKindListed = true;
    R::visitFields([&](const char* name, auto member) {
        using T = std::remove_cvref_t<decltype(std::declval<R>().*member)>;
        using E = typename UnreadableRowsDetail::Unwrapped<T>::type;
        if constexpr (!IsLinkList<T>::value && !IsLink<T>::value && StoredEnumType<E>) {
            const QString field = storedFieldName(name);
            fields << field;
            if constexpr (requires { StoredEnum<E>::cases; }) {
                // Held by none of the known codes; for a kind that is not
                // optional, a column without a code (damaged) is read too.
                Query::Condition outside{field, IsOptional<T>::value ? Query::Op::otherThan : Query::Op::notIn, {}};
                for (const E known : StoredEnum<E>::cases)
                    outside.values.append(Column<E>::toSql(known));
                unknown.append(outside);
            } else {
                everyKindListed = false;
            }
        }
    });
    if (fields.isEmpty())
        return;
    Query chosen = query;
    if (everyKindListed)
        chosen.whereAny(unknown);
    objectsWithFields<R>(fields, chosen);
}

} // namespace ObjectStore
