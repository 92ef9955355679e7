// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/ProjectKit.h"

#include "data/RFile.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "subtitles/ExportKit.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/StringExt.h"
#include "velkkit/UIDKit.h"

#include <QFile>
#include <QHash>

#include <algorithm>

// Builds and reads the subtitle rows that hang on a project's tasks. Readers take a task's rows in
// state normal from the object store, sorted by oid alone, so whoever needs the full cue order
// passes them through the sort here afterwards. Tasks are written in two ways: a snapshot copies
// an existing task and its rows in a transaction of its own, while cues become a task inside the
// transaction the caller hands in. The time text of a row is derived from its start and end, so it
// is rebuilt whenever those are set or moved.
bool ProjectKit::cueOrderLess(const RSubtitle& a, const RSubtitle& b) {
    return RSubtitleOrder::standardLess(a, b);
}

void ProjectKit::sortInCueOrder(QList<RSubtitle>& rows) {
    RSubtitleOrder::sortStandard(rows);
}

QList<RSubtitle> ProjectKit::activeSubtitles(const QString& taskId) {
    return ObjectStore::objects<RSubtitle>(Query()
                                               .where(QStringLiteral("taskId"), taskId)
                                               .where(QStringLiteral("state"), SubtitleState::normal)
                                               .orderBy(QStringLiteral("oid")));
}

QList<RSubtitle> ProjectKit::sortedSubtitles(const RProject& project) {
    const auto taskId = project.latestTask.key();
    if (!taskId)
        return {};
    QList<RSubtitle> rows = activeSubtitles(*taskId);
    sortInCueOrder(rows);
    return rows;
}

// Works in two passes: the first gives each file of the task its offset, the second adds the
// offset to the rows. With files of 60000, 30000 and 45000 ms the offsets are 0, 60000 and 90000,
// so a row at 2000 in the third file moves to 92000.
QList<RSubtitle> ProjectKit::onRecordingTimeline(const RProject& project, QList<RSubtitle> rows) {
    if (project.fileKind != ProjectFileKind::stream || rows.isEmpty())
        return rows;
    const QString taskId = rows.first().taskId;
    QHash<qint64, qint64> shiftOf;
    qint64 laid = 0;
    // The stored project is preferred for its list of files; the one passed in serves when the
    // store has none.
    const auto stored = ObjectStore::object<RProject>(project.projectId);
    for (const RFile& file : ObjectStore::resolve(stored.value_or(project).streams)) {
        if (file.source == StreamSource::merge || file.taskId != taskId)
            continue;
        shiftOf.insert(file.id, laid);
        // A negative length counts as zero, or the files after it would be laid too early.
        laid += std::max<qint64>(0, file.audioLen);
    }
    // Declared outside the loop so that a row without a known file inherits the last offset; such
    // rows at the very start stay unmoved. This makes the result depend on the order of the rows
    // passed in.
    qint64 shift = 0;
    for (RSubtitle& row : rows) {
        if (row.sid && shiftOf.contains(*row.sid))
            shift = shiftOf.value(*row.sid);
        if (shift == 0)
            continue;
        row.t0 += shift;
        row.t1 += shift;
        row.tft = row.timeRangeText();
    }
    return rows;
}

QList<RMediaFormat> ProjectKit::mediaFormats(const RProject& project) {
    return ObjectStore::objects<RMediaFormat>(Query()
                                                  .where(QStringLiteral("projectId"), project.projectId)
                                                  .where(QStringLiteral("state"), RStreamState::active));
}

std::optional<QString> ProjectKit::bundleText(const QString& name) {
    // The templates folder is tried first, so a text there wins over one of the same name at the
    // root.
    for (const QString& folder : {QStringLiteral(":/templates/"), QStringLiteral(":/")}) {
        QFile resource(folder + name + QStringLiteral(".txt"));
        if (resource.open(QIODevice::ReadOnly))
            return QString::fromUtf8(resource.readAll());
    }
    return std::nullopt;
}

RTask ProjectKit::createSnapshot(const RTask& source, const QString& name, bool withoutRows, const QDateTime& now) {
    RTask copy = source;
    copy.taskId = UIDKit::dateId();
    copy.state = TaskState::finished;
    copy.snapshotName = name;
    // Taken from the source, since the copy already carries the new name.
    copy.snapshotFrom = source.snapshotDisplayName();
    copy.createTime = now;
    ObjectStore::write([&](WriteTxn& t) {
        // The rows are read before the copy is added, in the same write, so the task and its rows
        // are stored together.
        const QList<RSubtitle> rows = withoutRows ? QList<RSubtitle>() : activeSubtitles(source.taskId);
        t.add(copy);
        for (RSubtitle row : rows) {
            // A fresh key makes this a new row; with the old one it would collide with the
            // source's row. The text, times and oid carry over, which keeps the order.
            row.id = t.nextKey<RSubtitle>();
            row.taskId = copy.taskId;
            t.add(row);
        }
    });
    LogMan::app().info(QStringLiteral("create snapshot ") + name);
    return copy;
}

void ProjectKit::createAutoSnapshot(const RProject& project, const QDateTime& now) {
    const auto latest = ObjectStore::resolve(project.latestTask);
    if (!latest)
        return;
    // On 5 March at 14:07:09 the name ends in "-0305-140709".
    const QString name = MText::sysAutomation() + QLatin1Char('-') + now.toString(QStringLiteral("MMdd-HHmmss"));
    createSnapshot(*latest, name, false, now);
}

RSubtitle ProjectKit::cueRow(const Subtitles::Cue& cue, const RProject& project, const QString& projectName,
                             const QString& taskId, qint64 order) {
    RSubtitle row;
    row.taskId = taskId;
    row.text = cue.text;
    row.projectName = projectName;
    row.projectId = project.projectId;
    row.projectFileKind = project.fileKind;
    row.t0 = qint64(cue.startTime.timeInMillisecond);
    row.t1 = qint64(cue.endTime.timeInMillisecond);
    row.tlen = row.t1 - row.t0;
    row.tft = row.timeRangeText();
    row.oid = double(order);
    // A cue from 5000 to 5000 has length 0 and one from 5000 to 4800 has -200; both are flagged
    // but keep their times. A length of 1 passes.
    if (row.tlen < 1) {
        row.warn = true;
        row.warnMsg = Texts::textRowStarttimeAndEndtimeLengh();
    }
    return row;
}

void ProjectKit::writeCuesAsTask(RTask task, const QString& taskId, const QString& name, WriteTxn& txn,
                                 const QList<Subtitles::Cue>& cues, const RProject& project, const QDateTime& now) {
    task.taskId = taskId;
    task.snapshotName = name;
    task.createTime = now;
    txn.add(task);
    const QString projectName = String::deletingPathExtension(project.fileName);
    // Asked for once and counted up here: if the next key is 40, three cues get 40, 41 and 42.
    // Nothing else may add subtitle rows during the loop.
    qint64 nextId = txn.nextKey<RSubtitle>();
    qint64 k = 0;
    for (const Subtitles::Cue& cue : cues) {
        RSubtitle row = cueRow(cue, project, projectName, taskId, ++k);
        row.id = nextId++;
        row.createTime = now;
        txn.add(row);
    }
}
