// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RDict.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"

#include <QString>

// The write behind one field of one dictionary entry edited in a cell or a
// switch: compared with what is stored now, and written in a transaction of
// its own only when it differs. True when it wrote. A failed write is logged
// and leaves the stored value as it was; the control keeps what the user set.
namespace DictFieldWrite {

template <class T> bool write(const QString& id, T RDict::*member, const T& value) {
    try {
        const std::optional<RDict> stored = ObjectStore::object<RDict>(id);
        if (!stored || (*stored).*member == value)
            return false;
        ObjectStore::write([&](WriteTxn& txn) { txn.setFields<RDict>(id, {WriteTxn::assign(member, value)}); });
        return true;
    } catch (const ObjectStoreError& error) {
        LogMan::app().error(QStringLiteral("dictionary entry %1 not stored: %2").arg(id, error.message()));
        return false;
    }
}

} // namespace DictFieldWrite
