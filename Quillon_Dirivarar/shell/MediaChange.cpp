// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MediaChange.h"

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "media/LibavProbe.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/NumberText.h"

#include <QFileInfo>

#include <cmath>

namespace MediaChanges {

// Detects that a project's media file is no longer the one it was made from, and adapts the
// project to the new file. check compares sizes only, so a changed file of equal size goes
// unnoticed, and it probes the length once the sizes differ. Its MediaChange carries old and new
// values to take, which stores the new ones, marks subtitle rows that end beyond the media and
// returns the text for the user.
std::optional<MediaChange> check(const RProject& project, const QString& path) {
    if (project.fileSize <= 0 || project.fileKind != ProjectFileKind::file)
        return std::nullopt;
    const QFileInfo file(path);
    if (!file.isFile())
        return std::nullopt;
    if (file.size() == project.fileSize)
        return std::nullopt;
    MediaChange change;
    change.storedSize = project.fileSize;
    change.size = file.size();
    change.storedLengthMs = project.audioLen;
    const LibavProbe::Result probed = LibavProbe::probe(path);
    // Seconds are rounded to whole milliseconds, 12.3456 giving 12346. Without a known duration
    // lengthMs stays unset, and take then leaves the stored length and the rows alone.
    if (probed.media && probed.media->durationSeconds)
        change.lengthMs = qint64(std::llround(*probed.media->durationSeconds * 1000));
    return change;
}

QString lengthText(qint64 ms) {
    // Rounding to tenths before splitting lets the carry reach the seconds: 59960 ms gives 600
    // tenths, so 60 and 0, never a tenth of 10.
    const qint64 tenths = (ms + 50) / 100;
    return QStringLiteral("%1.%2").arg(Double::positionalTimeText(double(tenths / 10))).arg(tenths % 10);
}

QString take(const RProject& project, const MediaChange& change) {
    const std::optional<qint64> end = change.lengthMs;
    // The project and its rows are changed in one write transaction, so the new length and the
    // marks belong together.
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RProject>(project.projectId, [&](RProject& p) {
            p.fileSize = change.size;
            if (end)
                p.audioLen = *end;
        });
        const auto task = project.latestTask.key();
        // Leaves only the lambda; the new file size set above is still part of the transaction.
        if (!end || !task)
            return;
        const QString mark = Texts::textThisRowEndsAfterTheMediaWhichNowLasts1().arg(lengthText(*end));
        // The comparison is strict: with the end at 60000 ms, a row ending at 60000 stays unmarked
        // and one ending at 60001 is marked. Deleted rows are left out.
        const QList<RSubtitle> rows =
            ObjectStore::objects<RSubtitle>(Query()
                                                .where(QStringLiteral("taskId"), *task)
                                                .where(QStringLiteral("state"), Query::Op::ne, SubtitleState::deleted)
                                                .where(QStringLiteral("t1"), Query::Op::gt, *end));
        for (RSubtitle row : rows) {
            row.warn = true;
            row.warnMsg = mark;
            txn.put(row);
        }
    });
    const QString name = project.fileName;
    // The old size and length come from change, which recorded them before the project was
    // updated.
    if (!end)
        return Texts::textTheMediaFile1IsNotTheOneItsProjectWasMadeFro().arg(name, Int64::fileSizeText(change.size),
                                                                             Int64::fileSizeText(change.storedSize));
    return Texts::textTheMediaFile1HasChangedSinceItsProjectWasMad().arg(name, lengthText(*end),
                                                                         lengthText(change.storedLengthMs));
}

} // namespace MediaChanges
