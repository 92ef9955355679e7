// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"

#include <QtGlobal>

// Room kept on the store's disk for the writes that end work (a run stopped,
// a recording finished, an export's state cleared): a file beside the
// store's file ("<file>-reserve") that a write finding the disk full gives
// up, so that the disk filling later cannot keep such a write out.
namespace ObjectStore {

// Makes the reserve of that many bytes now, unless it is there already or
// the disk has no room for it.
void keepReserve(qint64 bytes);
bool hasReserve();
// Gives the reserve's room back to the disk; true when there was one.
bool releaseReserve();

// write() for the write that records the end of work, which must land: when
// the disk is full, the reserve is given up and fn runs once more (it must be
// able to: what it writes is read again inside it).
template <class F> void writeEnding(F&& fn, Notify notify = Notify::yes) {
    try {
        write(fn, notify);
        return;
    } catch (const ObjectStoreError& error) {
        if (error.cause() != ObjectStoreError::Cause::diskFull || !releaseReserve())
            throw;
    }
    write(fn, notify);
}

} // namespace ObjectStore
