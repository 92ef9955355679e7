// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RDict.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/TypedSave.h"

#include <QByteArray>
#include <QString>

// The write behind one field of one dictionary entry edited in a cell or a
// switch: compared with what is stored now, and written in a transaction of
// its own only when it differs. A failed write leaves the stored value as it
// was and is said in the window through save; the control keeps what the
// user set. False only when the write was refused.
namespace DictFieldWrite {

template <class T> bool write(TypedSave& save, const QString& id, T RDict::*member, const T& value) {
    // Named by the field (its member pointer's bytes), so that each field's refused write waits on its own.
    const QString field =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&member), sizeof(member)).toHex());
    // The write holds what it writes: a refused one waits, and may land after the window went.
    return save.save(QStringLiteral("dictionary entry ") + id + u' ' + field, [id, member, value] {
        const std::optional<RDict> stored = ObjectStore::object<RDict>(id);
        if (!stored || (*stored).*member == value)
            return;
        ObjectStore::write([&](WriteTxn& txn) { txn.setFields<RDict>(id, {WriteTxn::assign(member, value)}); });
    });
}

} // namespace DictFieldWrite
