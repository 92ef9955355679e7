// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorPort.h"
#include "editor/RowOverlaps.h"

#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "vocab/TimePosition.h"

#include <algorithm>

namespace {
// Shifts the start and end times of a task's rows by two separate offsets, puts the source times
// back, and reads timecode text into milliseconds. A shift is first worked out on copies, where it
// can be refused or questioned, and only then written to the stored rows in one transaction within
// one undo step. The first shift of a row keeps its times in t0src and t1src, which
// restoreSourceTimes reads. Both paths refresh the length and cut-off marks and then the overlaps
// among the rows that are not erased.
constexpr qint64 kEndBeforeStartCode = 4012;

QList<RSubtitle> shiftedInCueOrder(QList<RSubtitle> rows) {
    std::stable_sort(rows.begin(), rows.end(), EditorRows::orderLess);
    return rows;
}

// Times are changed through here so that the length and the range text follow them: 1000 to 3500
// gives a tlen of 2500.
void setTimes(RSubtitle& row, qint64 t0, qint64 t1) {
    row.t0 = t0;
    row.t1 = t1;
    row.tlen = t1 - t0;
    row.tft = row.timeRangeText();
}

// A row left with no length is marked as imported rows of no length are; the
// mark goes again once the row has a length.
void markLength(RSubtitle& row) {
    const QString text = Texts::textRowStarttimeAndEndtimeLengh();
    if (row.tlen < 1) {
        row.warn = true;
        row.warnMsg = text;
    } else if (row.warn && row.warnMsg == text) {
        // The message text tells whose mark it is, so a warning set for another reason stays.
        row.warn = false;
        row.warnMsg.clear();
    }
}

// A row a shift cut off at 0:00 with some length left is marked, as the
// question before the shift said; its times brought back, the mark goes.
void markCutOff(RSubtitle& row, bool cutOff) {
    const QString text = Texts::textThisRowWasMovedBefore000ByATimeShiftAndCutOf();
    // A warning already on the row is not replaced, so a row with no length keeps that message
    // even when it was also cut off.
    if (cutOff && !row.warn) {
        row.warn = true;
        row.warnMsg = text;
    } else if (!cutOff && row.warn && row.warnMsg == text) {
        row.warn = false;
        row.warnMsg.clear();
    }
}

// The rows the table and the waveform show: erased rows left out.
QList<RSubtitle> shownOnly(const QList<RSubtitle>& rows) {
    QList<RSubtitle> out;
    for (const RSubtitle& row : rows)
        if (!row.erased)
            out.append(row);
    return out;
}

QSet<qint64> idSet(const QList<RSubtitle>& rows) {
    QSet<qint64> ids;
    for (const RSubtitle& row : rows)
        ids.insert(row.id);
    return ids;
}

// Reads a whole decimal number with an optional sign. Text that is not a number, or one too large
// for 64 bits, gives no value, which callers can tell from a real 0.
std::optional<qint64> signedInteger(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

void TaskEditorViewModel::openBatchTimeWindow() {
    m_services.port.openBatchTimeWindow(*this, selectedRowsWithErased());
}

bool TaskEditorViewModel::batchModifyTimeRange(qint64 startVal, qint64 endVal) {
    LogMan::app().info(QStringLiteral("batch modify time range startVal:%1 endVal:%2").arg(startVal).arg(endVal));
    const QList<RSubtitle> rows = shiftedInCueOrder(subtitles());
    // Checked before anything is written, so a refused shift changes no row.
    for (const RSubtitle& row : rows) {
        // Both ends stop at 0: a row from 1000 to 3000 shifted by -1500 at both ends becomes 0 to
        // 1500.
        const qint64 t0 = std::max<qint64>(0, row.t0 + startVal);
        const qint64 t1 = std::max<qint64>(0, row.t1 + endVal);
        // Equal times pass. A row from 1000 to 3000 with offsets 0 and -2500 would run from 1000
        // to 500 and is refused; with 0 and -2000 it ends with no length and is let through.
        if (t1 < t0) {
            const DomainError error(QStringLiteral("MDBHelper"), kEndBeforeStartCode,
                                    Texts::textSubtitleTimeFormatError());
            LogMan::app().warning(
                QStringLiteral("batch modify time range refused: row %1 would end before it starts").arg(row.id));
            m_services.port.showFailure(QString(), error.localizedDescription() + QStringLiteral("\n") + row.tft +
                                                       QStringLiteral(" ") + row.text);
            return false;
        }
    }
    // What the shift does besides moving: rows cut off at 0:00 (some of them
    // left with no length) and rows it makes start before the row above ends.
    // Asked before anything is written; the rows are marked afterwards.
    QList<RSubtitle> after = rows;
    qint64 clipped = 0;
    qint64 emptied = 0;
    for (RSubtitle& row : after) {
        // Read before setTimes replaces tlen, so rows that had no length to begin with are not
        // counted as emptied by this shift.
        const bool hadLength = row.tlen >= 1;
        if (row.t0 + startVal < 0 || row.t1 + endVal < 0)
            ++clipped;
        setTimes(row, std::max<qint64>(0, row.t0 + startVal), std::max<qint64>(0, row.t1 + endVal));
        if (hadLength && row.tlen < 1)
            ++emptied;
    }
    // Only an increase counts: 3 overlaps before and 5 after give 2, while 5 before and 3 after
    // give 0 and not -2.
    const qsizetype madeOverlaps =
        std::max<qsizetype>(0, RowOverlaps::count(shownOnly(after)) - RowOverlaps::count(shownOnly(rows)));
    // A shift that cuts nothing off and adds no overlaps goes ahead without a question.
    if (clipped > 0 || madeOverlaps > 0) {
        QStringList told;
        if (clipped > 0)
            told << Texts::counted("textNRowsWouldBeMovedBefore000AndCutOffThere", clipped);
        if (emptied > 0)
            told << Texts::counted("textNRowsWouldBeLeftWithNoLength", emptied);
        if (madeOverlaps > 0)
            told << Texts::counted("textNRowsWouldStartBeforeTheRowAboveEnds", madeOverlaps);
        told << Texts::textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe();
        if (!m_services.port.confirmAreYouSure(told.join(u' '), MText::sysConfirm()))
            return false;
    }
    const qint64 step = openRowStep(EditorHistory::idsOf(rows));
    ObjectStore::write([&](WriteTxn& txn) {
        for (const RSubtitle& row : rows) {
            // The row is read again and the offsets applied to its stored times, so the copies
            // used for the checks are never written back. A row no longer stored is skipped.
            auto stored = ObjectStore::object<RSubtitle>(row.id);
            if (!stored)
                continue;
            // Source times are kept only when none are there yet. A row at 1000 shifted twice by
            // 500 ends at 2000 with t0src still 1000.
            if (!stored->t0src) {
                stored->t0src = stored->t0;
                stored->t1src = stored->t1;
            }
            // Must come before setTimes: it needs the unshifted times, and afterwards the offset
            // would be counted twice.
            const bool cutOff = stored->t0 + startVal < 0 || stored->t1 + endVal < 0;
            setTimes(*stored, std::max<qint64>(0, stored->t0 + startVal), std::max<qint64>(0, stored->t1 + endVal));
            // The length mark is settled before the cut-off mark. A row from 1000 to 1000 marked
            // as having no length and shifted by -2000 and 500 becomes 0 to 1500: the old mark has
            // to go first, or markCutOff would find a warning and add none.
            markLength(*stored);
            markCutOff(*stored, cutOff);
            txn.update(*stored);
        }
        RowOverlaps::apply(txn, RowOverlaps::changes(shownOnly(after), idSet(after)));
    });
    closeRowStep(step);
    return true;
}

void TaskEditorViewModel::restoreSourceTimes() {
    const QList<RSubtitle> rows = shiftedInCueOrder(subtitles());
    QList<RSubtitle> after = rows;
    // The copies get the restored times too, because the overlaps below are worked out from them
    // and not from the stored rows.
    for (RSubtitle& row : after)
        if (row.t0src && row.t1src)
            setTimes(row, *row.t0src, *row.t1src);
    recordRowStep(EditorHistory::idsOf(rows), [&] {
        ObjectStore::write([&](WriteTxn& txn) {
            for (const RSubtitle& row : rows) {
                auto stored = ObjectStore::object<RSubtitle>(row.id);
                // Rows without both source times keep their present times. The source times are
                // not cleared after a restore, so a later shift does not overwrite them.
                if (!stored || !stored->t0src || !stored->t1src)
                    continue;
                setTimes(*stored, *stored->t0src, *stored->t1src);
                markLength(*stored);
                markCutOff(*stored, false);
                txn.update(*stored);
            }
            RowOverlaps::apply(txn, RowOverlaps::changes(shownOnly(after), idSet(after)));
        });
    });
}

// Takes hours, minutes and seconds with an optional fraction: 01:02:03 gives 3600000 + 120000 +
// 3000 = 3723000. Any other number of non-empty fields gives no value.
std::optional<qint64> TaskEditorViewModel::msFromTimecodeText(const QString& text) {
    const QStringList fields = text.split(u':', Qt::SkipEmptyParts);
    if (fields.size() != 3)
        return std::nullopt;
    const auto hours = signedInteger(fields.at(0));
    const auto minutes = signedInteger(fields.at(1));
    // Hours and minutes must be readable numbers, whereas seconds or a fraction that cannot be
    // read count as 0 further down.
    if (!hours || !minutes)
        return std::nullopt;
    const QString& last = fields.at(2);
    qint64 seconds = 0;
    qint64 ms = 0;
    // A comma is preferred over a point, so text holding both is split at the comma.
    const QChar separator = last.contains(u',') ? u',' : (last.contains(u'.') ? u'.' : QChar());
    if (!separator.isNull()) {
        const QStringList parts = last.split(separator, Qt::SkipEmptyParts);
        if (!parts.isEmpty())
            seconds = signedInteger(parts.at(0)).value_or(0);
        if (parts.size() > 1)
            ms = TimePosition::fractionMilliseconds(parts.at(1)).value_or(0);
    } else {
        seconds = signedInteger(last).value_or(0);
    }
    return *hours * 3600000 + *minutes * 60000 + seconds * 1000 + ms;
}
