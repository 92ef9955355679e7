// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/SubTitleDBHelper.h"

#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/StringExt.h"
#include "velkkit/UIDKit.h"
#include "vocab/TimePosition.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace SubTitleDBHelper {

namespace {

using Op = Query::Op;

constexpr qint64 timeFormatErrorCode = 4012;

Query cueOrder(Query q) {
    return q.orderBy(QStringLiteral("oid")).orderBy(QStringLiteral("createTime"), Query::Order::descending);
}

Query liveRows() {
    return Query().where(QStringLiteral("state"), SubtitleState::normal).where(QStringLiteral("erased"), false);
}

void setTimes(RSubtitle& row, qint64 t0, qint64 t1) {
    row.t0 = t0;
    row.t1 = t1;
    row.tlen = t1 - t0;
    row.tft = row.timeRangeText();
}

// A new row beside the anchor belongs to its task and keeps its speaker and state.
RSubtitle rowBeside(const RSubtitle& anchor) {
    RSubtitle row;
    row.projectId = anchor.projectId;
    row.taskId = anchor.taskId;
    row.speaker = anchor.speaker;
    row.state = anchor.state;
    row.sid = anchor.sid;
    return row;
}

// Adds the row with a fresh id: inside the caller's transaction when one is
// given, else in one of its own.
RSubtitle addRow(RSubtitle row, WriteTxn* txn) {
    auto add = [&row](WriteTxn& t) {
        row.id = t.nextKey<RSubtitle>();
        t.add(row);
    };
    if (txn)
        add(*txn);
    else
        ObjectStore::write(add, ObjectStore::Notify::no);
    return row;
}

// Writes a change to the stored row and to the caller's copy alike.
template <class F> void changeRow(RSubtitle& row, F&& change) {
    ObjectStore::write(
        [&](WriteTxn& t) {
            RSubtitle stored = ObjectStore::object<RSubtitle>(row.id).value_or(row);
            change(stored);
            t.put(stored);
            row = stored;
        },
        ObjectStore::Notify::no);
}

std::optional<double> oidOf(const std::optional<RSubtitle>& row) {
    return row ? std::optional<double>(row->oid) : std::nullopt;
}

// The order key of a row meant to follow the anchor as the step-th of a run
// of rows after it. The preferred key (anchor + unit x step) is kept while it
// lies after the row it is meant to follow (the anchor, or the step-1 rows of
// the run made before it) and before the next row of the task; otherwise a
// finer unit is taken from that predecessor, and when no decimal unit fits, the
// middle of the gap.
double orderKeyBeside(const RSubtitle& anchor, double preferred, qint64 step) {
    double predecessor = anchor.oid;
    const Query ofTask = Query().where(QStringLiteral("taskId"), anchor.taskId);
    if (step > 1) {
        const auto run = ObjectStore::objects<RSubtitle>(Query(ofTask)
                                                             .where(QStringLiteral("oid"), Op::gt, anchor.oid)
                                                             .where(QStringLiteral("oid"), Op::lt, preferred)
                                                             .orderBy(QStringLiteral("oid"))
                                                             .limit(step - 1));
        if (!run.isEmpty())
            predecessor = run.back().oid;
    }
    const std::optional<double> next = oidOf(ObjectStore::first<RSubtitle>(
        Query(ofTask).where(QStringLiteral("oid"), Op::gt, predecessor).orderBy(QStringLiteral("oid"))));
    auto fits = [&](double key) { return key > predecessor && (!next || key < *next); };
    if (fits(preferred))
        return preferred;
    for (int extra = 0;; ++extra) {
        const double key = predecessor + stepUnit(predecessor, extra);
        if (key <= predecessor)
            break;
        if (fits(key))
            return key;
    }
    const double between = next ? predecessor + (*next - predecessor) / 2
                                : std::nextafter(predecessor, std::numeric_limits<double>::infinity());
    if (fits(between))
        return between;
    LogMan::app().warning(QStringLiteral("no order key left between %1 and the next row").arg(predecessor, 0, 'g', 17));
    return preferred;
}

DomainError timeFormatError() {
    return DomainError(QStringLiteral("MDBHelper"), timeFormatErrorCode, Texts::textSubtitleTimeFormatError());
}

qint64 milliseconds(const QString& piece) {
    if (const auto t = TimePosition::parse(piece.trimmed()))
        return t->totalMilliseconds();
    throw timeFormatError();
}

Query historyOf(qint64 stId) {
    return Query().where(QStringLiteral("stId"), stId).where(QStringLiteral("state"), RBaseState::active);
}

} // namespace

QList<RSubtitle> subtitles(const RTask& task) {
    return ObjectStore::objects<RSubtitle>(cueOrder(liveRows().where(QStringLiteral("taskId"), task.taskId)));
}

QList<qint64> parseIdList(const QString& idList) {
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    QList<qint64> ids;
    for (const QString& piece : idList.split(u',', Qt::SkipEmptyParts)) {
        if (!integer.match(piece).hasMatch())
            continue;
        bool ok = false;
        const qint64 id = piece.toLongLong(&ok, 10);
        if (ok)
            ids.append(id);
    }
    return ids;
}

QList<RSubtitle> subtitlesWithIdList(const QString& idList) {
    const QList<qint64> ids = parseIdList(idList);
    if (ids.isEmpty())
        return {};
    return ObjectStore::objects<RSubtitle>(cueOrder(liveRows().where(QStringLiteral("id"), Op::in, ids)));
}

double stepUnit(double base, int extraDigits) {
    // The shortest text that reads back as the base (7.1, not 7.0999999999999996),
    // at most 16 fraction digits; QString::number always writes a point, ungrouped.
    QString text = QString::number(base, 'f', QLocale::FloatingPointShortest);
    if (const qsizetype point = text.indexOf(u'.'); point >= 0 && text.size() - point - 1 > 16)
        text = QString::number(base, 'f', 16);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    const qsizetype point = text.indexOf(u'.');
    const qsizetype fractionDigits = point < 0 ? 0 : text.size() - point - 1;
    return QByteArray("1e-").append(QByteArray::number(fractionDigits + extraDigits + 1)).toDouble();
}

RSubtitle insertSubtitle(const RSubtitle& anchor, bool dupli, bool added, bool copyTranslation, WriteTxn* txn,
                         double step) {
    RSubtitle row = rowBeside(anchor);
    const double preferred = anchor.oid + stepUnit(anchor.oid) * step;
    row.projectFileKind = anchor.projectFileKind;
    row.projectName = anchor.projectName;
    setTimes(row, anchor.t0, anchor.t1);
    row.text = anchor.text;
    row.marked = anchor.marked;
    row.thumbnail = anchor.thumbnail;
    row.text1 = copyTranslation ? anchor.text1 : QString();
    row.dupli = dupli;
    row.added = added;
    row.oid = orderKeyBeside(anchor, preferred, std::max<qint64>(1, qint64(step)));
    return addRow(row, txn);
}

RSubtitle insertEmptySubtitle(const RSubtitle& anchor, bool added, bool refill, std::optional<double> precisionFrom,
                              int extraDigits) {
    RSubtitle row = rowBeside(anchor);
    const double unit = stepUnit(precisionFrom.value_or(anchor.oid), extraDigits);
    row.oid = orderKeyBeside(anchor, anchor.oid + unit, 1);
    row.projectName = anchor.projectName;
    setTimes(row, anchor.t1, anchor.t1 + 1000);
    row.added = added;
    row.refill = refill;
    return addRow(row, nullptr);
}

RSubtitle newEmptySubtitle(const RProject& project, const RTask& task) {
    RSubtitle row;
    row.oid = 0;
    row.projectId = project.projectId;
    row.projectName = String::deletingPathExtension(project.fileName);
    row.taskId = task.taskId;
    setTimes(row, 0, 1000);
    row.state = SubtitleState::normal;
    row.added = true;
    return addRow(row, nullptr);
}

RSubtitle insertSplitPart(const RSubtitle& anchor, const QString& text, qint64 t0, qint64 t1) {
    RSubtitle row = rowBeside(anchor);
    row.oid = orderKeyBeside(anchor, anchor.oid + 0.1, 1);
    setTimes(row, t0, t1);
    row.text = text;
    row.marked = anchor.marked;
    row.split = true;
    return addRow(row, nullptr);
}

void updateSplitPart(RSubtitle& row, qint64 t0, qint64 t1, const QString& text) {
    changeRow(row, [&](RSubtitle& r) {
        setTimes(r, t0, t1);
        r.text = text;
        r.split = true;
    });
}

void applyTimeRangeText(RSubtitle& row, const QString& text) {
    const QStringList pieces = text.split(u'-', Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        throw timeFormatError();
    const qint64 start = milliseconds(pieces[0]);
    const qint64 end = milliseconds(pieces[1]);
    // A row never ends before it starts: such a text is refused like any other bad time text.
    if (end < start)
        throw timeFormatError();
    changeRow(row, [&](RSubtitle& r) { setTimes(r, start, end); });
}

qint64 nextHistoryCursor(qint64 stId) {
    return ObjectStore::maxOf<REditorHistory, qint64>(QStringLiteral("cursor"), historyOf(stId)).value_or(0) + 1;
}

void recordTextEdit(RSubtitle& row, const QString& from, const QString& to, const std::optional<QString>& actionGroup) {
    ObjectStore::write(
        [&](WriteTxn& t) {
            RSubtitle stored = ObjectStore::object<RSubtitle>(row.id).value_or(row);
            // Entries above the cursor were undone; a new edit abandons them, so
            // that a later undo or redo can never bring back their text.
            for (REditorHistory undone : ObjectStore::objects<REditorHistory>(
                     historyOf(stored.id).where(QStringLiteral("cursor"), Op::gt, stored.cursor))) {
                undone.state = RBaseState::deleted;
                t.update(undone);
            }
            REditorHistory entry;
            entry.id = UIDKit::longRandomId();
            entry.actionGroup = actionGroup.value_or(UIDKit::randomId());
            entry.actionType = REHActionType::editSubTitle;
            entry.cursor = stored.cursor + 1;
            entry.stId = stored.id;
            entry.projectId = stored.projectId;
            entry.taskId = stored.taskId;
            entry.fromStr = from;
            entry.toStr = to;
            t.add(entry);
            stored.cursor = entry.cursor;
            t.put(stored);
            row.cursor = stored.cursor;
        },
        ObjectStore::Notify::no);
}

std::optional<REditorHistory> historyEntry(const RSubtitle& row, qint64 cursor) {
    return ObjectStore::first<REditorHistory>(historyOf(row.id).where(QStringLiteral("cursor"), cursor));
}

void applyUndo(RSubtitle& row, const REditorHistory& entry) {
    changeRow(row, [&](RSubtitle& r) {
        r.text = entry.fromStr;
        r.cursor -= 1;
    });
}

void applyRedo(RSubtitle& row, const REditorHistory& entry) {
    changeRow(row, [&](RSubtitle& r) {
        r.text = entry.toStr;
        r.cursor += 1;
    });
}

} // namespace SubTitleDBHelper
