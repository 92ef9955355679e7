// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordingRecovery.h"

#include "data/RFile.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "media/MediaKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "recording/FragmentedRecording.h"
#include "shared/LogMan.h"

#include <QFileInfo>
#include <QUrl>

#include <cmath>

namespace RecordingRecovery {

namespace {

QString localPath(const QString& url) {
    if (url.startsWith(QLatin1String("file:")))
        return QUrl(url).toLocalFile();
    return QFileInfo(url).isAbsolute() ? url : QString();
}

void forgetMissingFile(const RFile& file) {
    const QList<RSubtitle> rows = ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("sid"), file.id));
    ObjectStore::write(
        [&](WriteTxn& t) {
            // The subtitle rows stay; only their link to the file is cleared, in the same
            // transaction that removes the file row.
            for (const RSubtitle& row : rows)
                t.modify<RSubtitle>(row.id, [](RSubtitle& stored) { stored.sid = std::nullopt; });
            // A file without a project, or whose project is gone, has no list to be taken out of,
            // so its row alone is removed.
            if (!file.projectId.isEmpty() && ObjectStore::object<RProject>(file.projectId))
                removeFileRow(t, file.projectId, file.id);
            else
                t.remove<RFile>(file.id);
        },
        ObjectStore::Notify::no);
}

} // namespace

void removeFileRow(WriteTxn& t, const QString& projectId, qint64 fileId) {
    t.modify<RProject>(projectId, [&](RProject& stored) {
        LinkList<RFile> kept;
        // The list is built anew from the other keys, which keeps their order: 4, 7, 9 without 7
        // becomes 4, 9.
        for (qint64 key : stored.streams.keys())
            if (key != fileId)
                kept.appendKey(StoredKey(key));
        stored.streams = kept;
    });
    t.remove<RFile>(fileId);
}

QStringList recoverInterruptedRecordings() {
    const QList<RFile> left =
        ObjectStore::objects<RFile>(Query().where(QStringLiteral("state"), RFileState::recording));
    QStringList kept;
    for (const RFile& file : left) {
        const QString path = localPath(file.url);
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            LogMan::app().warning(QStringLiteral("an interrupted recording left no file: ") + file.url);
            forgetMissingFile(file);
            continue;
        }
        // Whole, the file's own length is true; cut short, only what can be read counts.
        const bool whole = !FragmentedRecording::makeWhole(path);
        // makeWhole() returns something only when it fails, hence the negation above.
        const double seconds = whole ? MediaKit::mediaDuration(path) : FragmentedRecording::readableSeconds(path);
        ObjectStore::write(
            [&](WriteTxn& t) {
                t.modify<RFile>(file.id, [&](RFile& stored) {
                    // Leaving the recording state keeps the next recovery from finding this row
                    // again.
                    stored.state = RFileState::inited;
                    stored.fileSize = QFileInfo(path).size();
                    // Whole milliseconds, the rest cut off: 12.3456 s is stored as 12345.
                    stored.audioLen = qint64(std::trunc(seconds * 1000));
                });
            },
            ObjectStore::Notify::no);
        LogMan::app().info(QStringLiteral("an interrupted recording was kept, %1 s: %2").arg(seconds).arg(path));
        // A row marked deleted is finished like the others, but its name is not returned.
        if (!file.deleted)
            kept << QFileInfo(path).fileName();
    }
    return kept;
}

} // namespace RecordingRecovery
