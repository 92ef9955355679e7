// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/ObjectStore.h"

namespace ObjectStore {

// Reads the stored kinds of each record the query selects, so that a row
// holding a code this build does not know is noted as left out (see
// leftOutRows) although the reader's own query, which picks rows by one of
// those kinds (the rows of a state), never selects it.
template <class R> void noteUnreadableRows(const Query& query) {
    const ClassSchema schema = ObjectStoreDetail::registeredClass(R::recordClassName);
    QStringList fields;
    for (const FieldSchema& field : schema.fields)
        if (field.storedKind)
            fields << field.name;
    if (!fields.isEmpty())
        objectsWithFields<R>(fields, query);
}

} // namespace ObjectStore
