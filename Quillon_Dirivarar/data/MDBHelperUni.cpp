// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/MDBHelperUni.h"

#include "platform/objectstore/ObjectStore.h"

namespace MDBHelperUni {

// Finds a stored media format by projectId and downId together; the result is empty when no row
// matches both.
std::optional<RMediaFormat> mediaFormat(const QString& projectId, const QString& downId) {
    return ObjectStore::first<RMediaFormat>(
        Query().where(QStringLiteral("projectId"), projectId).where(QStringLiteral("downId"), downId));
}

} // namespace MDBHelperUni
