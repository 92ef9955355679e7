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

QList<RSubtitle> inRowOrder(QList<RSubtitle> rows) {
    std::stable_sort(rows.begin(), rows.end(), EditorRows::orderLess);
    return rows;
}

// The fields a block commit changes, and so the ones its undo puts back.
bool sameBlockFields(const RSubtitle& a, const RSubtitle& b) {
    return a.text == b.text && a.t0 == b.t0 && a.t1 == b.t1 && a.state == b.state;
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
    qsizetype first = -1;
    for (qsizetype i = 0; i < all.size() && first < 0; ++i)
        if (all.at(i).id == rows.first().id)
            first = i;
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

std::optional<std::pair<qint64, qint64>> TaskEditorViewModel::retransRangeOf(const QList<RSubtitle>& rows,
                                                                             qint64 margin) {
    if (rows.isEmpty())
        return std::nullopt;
    return std::pair<qint64, qint64>{std::max<qint64>(0, rows.first().t0 - margin), rows.last().t1 + margin};
}

void TaskEditorViewModel::updateRetransRange(qint64 margin) {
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
    const QString refilledIds = current.subRangeIdsRefilled.value_or(QString());
    switchTask(*refilled, refilledIds.isEmpty() ? current.subRangeIds : refilledIds);
    isShowQuickRetranSidebar = false;
    markChanged();
}

bool TaskEditorViewModel::backfillRangeTask() {
    reloadRecords();
    const QList<RSubtitle> rows = sortedRows();
    if (rows.isEmpty()) {
        // Replacing the locked rows by nothing would take the stretch out of the transcript.
        m_services.port.showAlert(QString(), Texts::textBackfill() + QStringLiteral(": ") +
                                                 Texts::textResponseResultIsEmpty());
        return false;
    }
    if (ProjectKit::refillRows(m_task, rows) == ProjectKit::RefillOutcome::noSourceRows)
        m_services.port.showAlert(QString(), Texts::textSourceSubtitlesCantLoadDidY());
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
    RowBlockStep step;
    for (const RSubtitle& row : rows)
        step.before.append(ObjectStore::object<RSubtitle>(row.id).value_or(row));
    QList<RSubtitle> result;
    try {
        result = ObjectStore::write([&](WriteTxn&) {
            QList<RSubtitle> out = RowTextKit::distributeTextOverRows(rows, text, markAdded);
            QList<qint64> touched;
            for (const RSubtitle& row : step.before)
                touched.append(row.id);
            for (const RSubtitle& row : out)
                if (!touched.contains(row.id))
                    touched.append(row.id);
            dropTextHistory(touched);
            return out;
        });
    } catch (const DomainError& error) {
        m_services.port.showAlert(QString(), error.localizedDescription());
        return {};
    }
    // Rows added, deleted or re-timed: the commit is one step of its own.
    // A commit that only gave the rows new texts keeps nothing to undo, as
    // the other row rewrites.
    bool changedRows = result.size() != rows.size();
    for (qsizetype i = 0; !changedRows && i < result.size(); ++i)
        changedRows = result.at(i).t0 != step.before.at(i).t0 || result.at(i).t1 != step.before.at(i).t1;
    if (changedRows) {
        for (const RSubtitle& row : result)
            if (std::none_of(step.before.begin(), step.before.end(),
                             [&](const RSubtitle& b) { return b.id == row.id; }))
                step.added.append(row.id);
        for (const RSubtitle& row : step.before)
            step.after.append(ObjectStore::object<RSubtitle>(row.id).value_or(row));
        for (qint64 id : step.added)
            if (const auto stored = ObjectStore::object<RSubtitle>(id))
                step.after.append(*stored);
        m_rowBlockSteps.append(step);
    }
    if (markAdded)
        setStSelectionToRows(result);
    m_services.port.trackEvent(QStringLiteral("Quick Editor Apply Lines"), true);
    return result;
}

// The last block step, when the selection holds one of its rows and none of
// its rows changed since: the rows get back their texts, times and states,
// the rows it added are deleted, and the old rows are selected.
bool TaskEditorViewModel::undoRowBlock() {
    if (m_rowBlockSteps.isEmpty())
        return false;
    const RowBlockStep& step = m_rowBlockSteps.last();
    bool touchesSelection = false;
    for (const RSubtitle& row : step.after)
        touchesSelection = touchesSelection || m_stSelection.contains(row.id);
    if (!touchesSelection)
        return false;
    for (const RSubtitle& row : step.after) {
        const auto stored = ObjectStore::object<RSubtitle>(row.id);
        if (!stored || !sameBlockFields(*stored, row)) {
            LogMan::app().trace(QStringLiteral("undo skip. rows changed after the block edit"));
            m_rowBlockSteps.clear();
            return false;
        }
    }
    const RowBlockStep taken = m_rowBlockSteps.takeLast();
    ObjectStore::write([&](WriteTxn& txn) {
        for (const RSubtitle& before : taken.before) {
            auto stored = ObjectStore::object<RSubtitle>(before.id);
            if (!stored)
                continue;
            stored->text = before.text;
            stored->t0 = before.t0;
            stored->t1 = before.t1;
            stored->tlen = before.tlen;
            stored->tft = before.tft;
            stored->state = before.state;
            stored->cursor = 0;
            txn.update(*stored);
        }
        for (qint64 id : taken.added)
            if (auto stored = ObjectStore::object<RSubtitle>(id)) {
                stored->state = SubtitleState::deleted;
                txn.update(*stored);
            }
    });
    setStSelectionToRows(taken.before);
    ++exportSubSRTMark;
    ++exportSubBigTextMark;
    LogMan::app().trace(QStringLiteral("undo success. block edit of %1 rows").arg(taken.before.size()));
    return true;
}

// --- Chapter panel -------------------------------------------------------------------------------

void TaskEditorViewModel::setChapterEditMode(bool on) {
    isChapterEditMode = on;
    markChanged();
}

void TaskEditorViewModel::setChapterTitle(qint64 chapterId, const QString& title) {
    ObjectStore::write([&](WriteTxn& txn) {
        if (auto chapter = ObjectStore::object<RChapter>(chapterId); chapter && chapter->title != title) {
            chapter->title = title;
            txn.update(*chapter);
        }
    });
}
