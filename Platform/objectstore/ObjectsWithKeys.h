// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/ObjectStore.h"

#include <QHash>
#include <QList>

namespace ObjectStore {

// The stored records of those keys in the order of the keys, a key not
// stored left out: read some hundred keys to a query, not one query a key
// (a selection can hold thousands of projects).
template <class R> QList<R> objectsWithKeys(const QList<typename R::Key>& keys) {
    constexpr qsizetype kKeysAtOnce = 500;
    const QString field = QString::fromLatin1(R::primaryKeyName);
    QHash<typename R::Key, R> found;
    for (qsizetype at = 0; at < keys.size(); at += kKeysAtOnce)
        for (R& r : objects<R>(Query().where(field, Query::Op::in, keys.mid(at, kKeysAtOnce))))
            found.insert(r.primaryKey(), std::move(r));
    QList<R> out;
    out.reserve(found.size());
    for (const auto& key : keys)
        if (const auto it = found.constFind(key); it != found.constEnd())
            out.append(*it);
    return out;
}

} // namespace ObjectStore
