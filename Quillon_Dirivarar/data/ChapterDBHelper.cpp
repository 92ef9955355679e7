#include "data/ChapterDBHelper.h"

#include "platform/objectstore/ObjectStore.h"

namespace ChapterDBHelper {

namespace {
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

} // namespace ChapterDBHelper
