// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/FileDBHelper.h"

#include "data/RFile.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"

namespace FileDBHelper {

// Cleans up file records at launch in two independent repairs, one removing records and one
// resetting their state. Each looks for matching records first and opens a write only when there
// are some.
void deleteUnfinishedFiles() {
    // Either condition is enough: a record marked deleted goes whatever its state, and a merging
    // one goes even if not marked.
    const Query unfinished =
        Query().whereAny({Query::cond(QStringLiteral("deleted"), Query::Op::eq, true),
                          Query::cond(QStringLiteral("state"), Query::Op::in, QList<RFileState>{RFileState::merging})});
    if (ObjectStore::count<RFile>(unfinished) == 0)
        return;
    ObjectStore::write([&](WriteTxn& t) { t.removeAll<RFile>(unfinished); }, ObjectStore::Notify::no);
}

void fixPlayingFiles() {
    const auto playing = ObjectStore::objects<RFile>(Query().where(QStringLiteral("state"), RFileState::playing));
    if (playing.isEmpty())
        return;
    ObjectStore::write(
        [&](WriteTxn& t) {
            // Each file is a copy, so update is what carries the new state to the store.
            for (RFile file : playing) {
                file.state = RFileState::inited;
                t.update(file);
            }
        },
        ObjectStore::Notify::no);
    LogMan::app().trace(QStringLiteral("fix playing files %1").arg(playing.size()));
}

} // namespace FileDBHelper
