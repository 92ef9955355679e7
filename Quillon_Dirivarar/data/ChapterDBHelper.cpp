// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ChapterDBHelper.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"

namespace ChapterDBHelper {

namespace {
// Reads, retires and replaces the chapters of a project through one shared filter: project id plus
// normal state. Deleting only changes the state, so a retired chapter drops out of this filter
// while its record stays stored.
Query liveChapters(const QString& projectId) {
    return Query().where(QStringLiteral("projectId"), projectId).where(QStringLiteral("state"), RChapterState::normal);
}
} // namespace

QList<RChapter> chapters(const QString& projectId) {
    return ObjectStore::objects<RChapter>(liveChapters(projectId).orderBy(QStringLiteral("mOrder")));
}

void deleteChapters(const QString& projectId) {
    ObjectStore::write(
        [&](WriteTxn& t) {
            for (RChapter chapter : ObjectStore::objects<RChapter>(liveChapters(projectId))) {
                chapter.state = RChapterState::deleted;
                t.update(chapter);
            }
        },
        ObjectStore::Notify::no);
}

void replaceChapters(WriteTxn& txn, const QString& projectId, const QList<RChapter>& chapters) {
    // Retiring comes before adding, because the new chapters carry the same project id and normal
    // state and would fit this filter too.
    for (RChapter old : ObjectStore::objects<RChapter>(liveChapters(projectId))) {
        old.state = RChapterState::deleted;
        txn.update(old);
    }
    txn.modify<RProject>(projectId, [](RProject& project) { project.srcContainChapter = true; });
    // Each chapter is a copy, so the caller's list keeps its own values and does not learn the new
    // ids.
    for (RChapter chapter : chapters) {
        // Key 0 lets the store hand out the next id, never one used before.
        chapter.id = 0;
        chapter.projectId = projectId;
        chapter.state = RChapterState::normal;
        txn.add(chapter);
    }
}

} // namespace ChapterDBHelper
