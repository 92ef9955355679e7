// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/LiveRowWriter.h"

#include "editor/ServiceAnswers.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"

#include <algorithm>
#include <cmath>

namespace LiveRows {

namespace {

// Stores live results as subtitle rows of a task, one row per line number. nextOrder gives the
// number a run starts from, and save adds the line's index to it, looks up the row already there
// and then updates it, inserts a new one, or leaves its text alone because the result is blank,
// the row was edited or the text was refused. Times go in as seconds and are stored as whole
// milliseconds from the recording's start.
qint64 millisecondsFrom(double time, double startTime) {
    return qint64(std::trunc((time - startTime) * 1000.0));
}

void setTimes(RSubtitle& row, const Times& times) {
    row.t0 = times.t0;
    row.t1 = times.t1;
    row.tlen = times.tlen;
    // The time text is asked of the row itself, so it must come after the times are set.
    row.tft = row.timeRangeText();
}

} // namespace

// With a start time of 100, a line from 99.5 to 101 gives t0 0, t1 1000 and tlen 1000. An end
// before the start is raised to it, giving length 0. Without an end only t0 is set; without a
// start or start time, nothing is.
Times timesOf(std::optional<double> start, std::optional<double> end, std::optional<double> startTime) {
    Times times;
    if (!start || !startTime)
        return times;
    times.t0 = std::max<qint64>(0, millisecondsFrom(*start, *startTime));
    if (!end)
        return times;
    times.t1 = std::max(times.t0, millisecondsFrom(*end, *startTime));
    times.tlen = times.t1 - times.t0;
    return times;
}

// A result of replacement characters alone becomes empty, and save then treats it as blank.
QString cleanText(const QString& text) {
    QString cleaned = text.trimmed();
    if (cleaned.contains(QChar::ReplacementCharacter))
        cleaned.remove(QChar::ReplacementCharacter);
    return cleaned;
}

QString recordFileExtension(bool video, bool aac) {
    // Video decides first; aac matters only for sound alone.
    if (video)
        return QStringLiteral(".mp4");
    return aac ? QStringLiteral(".m4a") : QStringLiteral(".caf");
}

QString snapshotName(const std::optional<QString>& recordWinName, const QString& minuteStamp, qint64 fileId) {
    if (recordWinName)
        return *recordWinName;
    return QStringLiteral("Rec-") + minuteStamp + QStringLiteral(" #") + QString::number(fileId);
}

Saved save(const Target& target, const Line& line) {
    // With startOid 12, the line of index 3 gets order 15. Every later result for that line must
    // carry the same index to find its row again.
    const qint64 order = target.startOid + line.index;
    const QString text = cleanText(line.text);
    // Only normal and silent rows match. If the line's row was deleted, the next usable result
    // inserts a new one under the same order.
    const auto open =
        ObjectStore::first<RSubtitle>(Query()
                                          .where(QStringLiteral("taskId"), target.taskId)
                                          .where(QStringLiteral("oid"), double(order))
                                          .where(QStringLiteral("state"), Query::Op::in,
                                                 QList<SubtitleState>{SubtitleState::normal, SubtitleState::liveSilent})
                                          .orderBy(QStringLiteral("id")));
    Saved saved;
    // From here on the outcomes that keep the text return the row as it was read; changes they
    // make in the store do not show in it.
    if (open)
        saved.row = *open;
    // A silent line is written empty on purpose; any other blank result is
    // no speech, and the row keeps what an earlier result left in it.
    if (text.isEmpty() && !line.silent) {
        saved.outcome = Outcome::nothing;
        return saved;
    }
    // The text the person typed into an open line stays: the service's
    // later result was made without it.
    if (open && line.left && open->text != *line.left) {
        LogMan::app().info(
            QStringLiteral("a live result for row %1 was dropped: the row was edited meanwhile").arg(open->id));
        saved.outcome = Outcome::keptEdit;
        // The kept row must still be finished by a final result, or it would stay in the streaming
        // state. Only this field is changed, so the edited text is not touched.
        if (line.isFinal && open->streamState != RealTimeStreamState::finish)
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RSubtitle>(open->id, [](RSubtitle& row) { row.streamState = RealTimeStreamState::finish; });
            });
        return saved;
    }
    const ServiceAnswers::Place place = ServiceAnswers::transcriptPlace();
    // 0 stands for an unknown length when either time is missing.
    const double seconds = line.start && line.end ? *line.end - *line.start : 0.0;
    if (const std::optional<QString> problem = ServiceAnswers::transcriptProblem(text, seconds)) {
        saved.outcome = Outcome::refused;
        saved.reason = *problem;
        // A refused text creates no row; one that exists gets the failure mark.
        if (open)
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RSubtitle>(open->id,
                                    [&](RSubtitle& row) { ServiceAnswers::markFailure(row, place, *problem); });
            });
        return saved;
    }
    if (open) {
        RSubtitle row = *open;
        ServiceAnswers::clearFailureMark(row, place.markForm);
        if (line.detectedLang) {
            // Only a change from one known language to another is logged. row.text is still the
            // old text here, as the new one is placed further down.
            if (row.detectedLang && !row.detectedLang->isEmpty() && *row.detectedLang != *line.detectedLang)
                LogMan::app().trace(QStringLiteral("the detected language of row %1 changed from %2 to %3: \"%4\" -> "
                                                   "\"%5\", merged: \"%4 %5\"")
                                        .arg(row.id)
                                        .arg(*row.detectedLang, *line.detectedLang, row.text, text));
            row.detectedLang = line.detectedLang;
        }
        // An untimed result leaves the times of an earlier one in place.
        if (line.start && line.end && target.startTime)
            setTimes(row, timesOf(line.start, line.end, target.startTime));
        place.write(row, text);
        // A result that is not final leaves the state alone, so a finished row does not go back to
        // streaming.
        if (line.isFinal)
            row.streamState = RealTimeStreamState::finish;
        // Speech arriving in a silent row makes it a normal one again.
        if (line.silent)
            row.state = SubtitleState::liveSilent;
        else if (row.state == SubtitleState::liveSilent)
            row.state = SubtitleState::normal;
        ObjectStore::write([&](WriteTxn& t) { t.update(row); });
        saved.row = row;
        return saved;
    }
    RSubtitle row;
    row.oid = double(order);
    row.projectId = target.project.projectId;
    row.projectName = target.project.fileName;
    row.projectFileKind = target.project.fileKind;
    row.taskId = target.taskId;
    row.chunkFirst = line.index == 0;
    row.mic = line.isMic;
    row.detectedLang = line.detectedLang;
    row.sid = target.fileId;
    setTimes(row, timesOf(line.start, line.end, target.startTime));
    place.write(row, text);
    row.streamState = line.isFinal ? RealTimeStreamState::finish : RealTimeStreamState::streaming;
    row.state = line.silent ? SubtitleState::liveSilent : SubtitleState::normal;
    ObjectStore::write([&](WriteTxn& t) {
        // Above every row key given so far: the highest + 1 unless a higher row was removed.
        row.id = t.nextKey<RSubtitle>();
        t.add(row);
    });
    // The lambda set the id through its reference, so the returned row carries its key.
    saved.row = row;
    saved.inserted = true;
    return saved;
}

Order nextOrder(const QString& taskId) {
    Order order;
    // Deleted rows do not count, so the numbers of deleted rows at the end are given again.
    const auto highest = ObjectStore::maxOf<RSubtitle>(
        QStringLiteral("oid"), Query()
                                   .where(QStringLiteral("taskId"), taskId)
                                   .where(QStringLiteral("state"), Query::Op::ne, SubtitleState::deleted));
    if (!highest)
        return order;
    order.highest = *highest;
    // oid is a double and may lie between whole numbers: 7.5 is cut to 7 and gives 8, still above
    // it.
    order.startOid = qint64(*highest) + 1;
    return order;
}

// Silent rows count, deleted ones do not. With gaps in the order this differs from the highest
// number, so new lines take theirs from nextOrder.
qint64 rowCount(const QString& taskId) {
    return ObjectStore::count<RSubtitle>(Query()
                                             .where(QStringLiteral("taskId"), taskId)
                                             .where(QStringLiteral("state"), Query::Op::ne, SubtitleState::deleted));
}

} // namespace LiveRows
