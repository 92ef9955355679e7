// SPDX-License-Identifier: GPL-3.0-or-later
// Range re-transcription, the quick row editor's commit with its undo step,
// and the chapter panel's edit mode.
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel_Private.h"
#include "editor/kits/RowTextKit.h"

#include "data/SubTitleDBHelper.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <algorithm>

namespace {

// The sort is stable and works on its own copy: rows that compare equal keep the order they came
// in, and the caller's list stays as it was.
QList<RSubtitle> inRowOrder(QList<RSubtitle> rows) {
    std::stable_sort(rows.begin(), rows.end(), EditorRows::orderLess);
    return rows;
}

} // namespace

// --- Range re-transcription ----------------------------------------------------------------------

void TaskEditorViewModel::enterRangeRetranscription() {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (rows.isEmpty()) {
        m_services.port.showAlert(QString(), Texts::textPleaseSelectAContinuousRangeOfLinesToReTrans());
        return;
    }
    if (m_task.state != TaskState::finished) {
        m_services.port.showAlert(QString(), Texts::textPleaseWaitUntilTheCurrentTaskIsCompletedBefo());
        return;
    }
    // One run of neighbouring rows: the new rows of a backfill replace a
    // stretch, and rows between two picked ones would be replaced unseen.
    const QList<RSubtitle> all = inRowOrder(subtitles());
    // Looks up where the first picked row stands in the full ordered list; -1 stays when the row
    // is no longer among the task's rows, and the check below then refuses the selection.
    qsizetype first = -1;
    for (qsizetype i = 0; i < all.size() && first < 0; ++i)
        if (all.at(i).id == rows.first().id)
            first = i;
    // The length test comes before the row-by-row comparison, so that at() never reads past the
    // end. With the rows 10, 11, 12, 13 and the picks 11 and 13, first is 1 and 1 + 2 fits into 4,
    // but the row at place 2 is 12 and not 13, so the run is broken. Erased rows are in the full
    // list too: one left unpicked between two picks breaks the run as well.
    bool continuous = first >= 0 && first + rows.size() <= all.size();
    for (qsizetype i = 0; continuous && i < rows.size(); ++i)
        continuous = all.at(first + i).id == rows.at(i).id;
    if (!continuous) {
        m_services.port.showAlert(QString(), Texts::textPleaseSelectAContinuousRangeOfLinesToReTrans());
        return;
    }
    if (rows.size() == 1 && rows.first().mergeMark) {
        const QList<RSubtitle> base = baseQuery();
        qsizetype p = -1;
        for (qsizetype i = 0; i < base.size(); ++i)
            if (base.at(i).id == rows.first().id)
                p = i;
        if (p < 0)
            return;
        // Grows outwards from the picked row while the neighbour carries mergeMark. With the marks
        // no, yes, yes, yes, no and p = 2, s stops at 1 and e at 3, and mid(1, 3) takes the three
        // marked rows. The bounds are tested before at(), so a run may touch either end of the
        // list.
        qsizetype s = p, e = p;
        while (s > 0 && base.at(s - 1).mergeMark)
            --s;
        while (e + 1 < base.size() && base.at(e + 1).mergeMark)
            ++e;
        setStSelectionToRows(base.mid(s, e - s + 1));
    }
    isShowQuickRetranSidebar = true;
    retransLockedRows = rows;
    retransStSelection.reset();
    markChanged();
}

// The rows must come in cue order, as the start is read from the first and the end from the last.
// The margin widens both sides, and the start is held at 0: rows from 300 to 2000 with a margin of
// 500 give 0 to 2500. The end is not limited here, and an empty list gives no range.
std::optional<std::pair<qint64, qint64>> TaskEditorViewModel::retransRangeOf(const QList<RSubtitle>& rows,
                                                                             qint64 margin) {
    if (rows.isEmpty())
        return std::nullopt;
    return std::pair<qint64, qint64>{std::max<qint64>(0, rows.first().t0 - margin), rows.last().t1 + margin};
}

void TaskEditorViewModel::updateRetransRange(qint64 margin) {
    // Without locked rows the previous range stays and no change is announced.
    const auto range = retransRangeOf(retransLockedRows, margin);
    if (!range)
        return;
    retransRangeStart = range->first;
    retransRangeEnd = range->second;
    markChanged();
}

void TaskEditorViewModel::setRetransState(RetransPreState state) {
    retransState = state;
    markChanged();
}

void TaskEditorViewModel::startRangeRetranscription(const QList<RSubtitle>& lockedRows, qint64 start, qint64 end) {
    m_services.port.trackEvent(QStringLiteral("Retrans Range"), true);
    // The call is put off to the clock's next turn, so the lambda holds its own copies of the rows
    // and the bounds: a change of the locked rows or of the range after this point does not reach
    // the run that was asked for.
    const qint64 from = std::max<qint64>(0, start);
    m_services.clock.after(0, this, [this, lockedRows, from, end] {
        m_services.neighbours.retranscribeRange(*this, from, end, lockedRows);
    });
}

void TaskEditorViewModel::returnToRefilledTask() {
    // The range task as stored: a backfill has just written its refilled ids.
    const RTask current = ObjectStore::object<RTask>(m_task.taskId).value_or(m_task);
    const auto refilled = ObjectStore::resolve(current.subRefillTask);
    if (!refilled)
        return;
    // The ids written by a backfill take precedence, because the rows of the original range may
    // have been replaced; the original ids serve when nothing was refilled.
    const QString refilledIds = current.subRangeIdsRefilled.value_or(QString());
    switchTask(*refilled, refilledIds.isEmpty() ? current.subRangeIds : refilledIds);
    isShowQuickRetranSidebar = false;
    markChanged();
}

bool TaskEditorViewModel::backfillRangeTask() {
    // Reloading comes first, so that the test for an empty result and the refill work on the
    // task's current rows. False is returned for an empty result alone, and then nothing has been
    // replaced and the bar is left as it is.
    reloadRecords();
    const QList<RSubtitle> rows = sortedRows();
    if (rows.isEmpty()) {
        // Replacing the locked rows by nothing would take the stretch out of the transcript.
        m_services.port.showFailure(QString(),
                                    Texts::textBackfill() + QStringLiteral(": ") + Texts::textResponseResultIsEmpty());
        return false;
    }
    if (ProjectKit::refillRows(m_task, rows) == ProjectKit::RefillOutcome::noSourceRows)
        m_services.port.showFailure(QString(), Texts::textSourceSubtitlesCantLoadDidY());
    returnToRefilledTask();
    closeRetransBar();
    ++exportSubSRTMark;
    ++exportSubBigTextMark;
    return true;
}

void TaskEditorViewModel::closeRetransBar() {
    isShowQuickRetranSidebar = false;
    markChanged();
}

// --- Quick row editor ----------------------------------------------------------------------------

void TaskEditorViewModel::toggleTuneRowsMark() {
    tuneRowsMark = !tuneRowsMark;
    emit tuneRowsMarkChanged();
}

QList<RSubtitle> TaskEditorViewModel::applyLinesToRows(const QList<RSubtitle>& rows, const QString& text,
                                                       bool markAdded) {
    if (rows.isEmpty())
        return {};
    // The undo step needs the ids before the write runs, so they are gathered from the rows handed
    // in.
    QList<qint64> ids;
    for (const RSubtitle& row : rows)
        ids.append(row.id);
    QList<RSubtitle> result;
    try {
        result = recordRowStep(ids, [&] {
            return ObjectStore::write(
                [&](WriteTxn&) { return RowTextKit::distributeTextOverRows(rows, text, markAdded); });
        });
    } catch (const DomainError& error) {
        // A refusal by the text kit is shown here and not passed on; the empty list tells the
        // caller that nothing was applied. The selection and the event below are reached after a
        // successful write.
        m_services.port.showFailure(QString(), error.localizedDescription());
        return {};
    }
    if (markAdded)
        setStSelectionToRows(result);
    m_services.port.trackEvent(QStringLiteral("Quick Editor Apply Lines"), true);
    return result;
}

// --- Chapter panel -------------------------------------------------------------------------------

void TaskEditorViewModel::setChapterEditMode(bool on) {
    isChapterEditMode = on;
    markChanged();
}

void TaskEditorViewModel::setChapterTitle(qint64 chapterId, const QString& title) {
    ObjectStore::write([&](WriteTxn& txn) {
        // The chapter is read inside the write, so the title is set on its current record. A
        // chapter that is gone, or one that has this title already, causes no update.
        if (auto chapter = ObjectStore::object<RChapter>(chapterId); chapter && chapter->title != title) {
            chapter->title = title;
            txn.update(*chapter);
        }
    });
}
