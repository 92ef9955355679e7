// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorPort.h"

#include "data/SubTitleDBHelper.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "subtitles/ExportKit.h"
#include "texts/Texts.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

namespace {
// Takes its own copy and sorts it stably: rows that compare equal keep the order in which they are
// held, so the same selection gives the same list each time.
QList<RSubtitle> inCueOrder(QList<RSubtitle> rows) {
    std::stable_sort(rows.begin(), rows.end(), EditorRows::orderLess);
    return rows;
}

// An open box closes to view when the row has a memo and to hidden when it has none; from either
// of those two it opens for editing. Closing reads the memo, so a caller that changes the memo
// must set it before calling this.
void toggleMemoState(RSubtitle& row) {
    if (row.memoState == MemoState::edit)
        row.memoState = row.memo.isEmpty() ? MemoState::hidden : MemoState::view;
    else
        row.memoState = MemoState::edit;
}

// Writes what rows show of themselves (whether a row is being edited, its
// memo box open) where it differs from the store; false where the store
// refused it, for the rows to hold it in memory.
template <class T> bool storeViewState(const QHash<qint64, T>& values, T RSubtitle::*member, const char* what) {
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            for (auto value = values.cbegin(); value != values.cend(); ++value) {
                // Only a differing value is written, so a call that changes nothing updates no row
                // and still returns true. Rows that are gone from the store are passed over.
                if (auto stored = ObjectStore::object<RSubtitle>(value.key()); stored && *stored.*member != *value) {
                    *stored.*member = *value;
                    txn.update(*stored);
                }
            }
        });
        return true;
    } catch (const ObjectStoreError& error) {
        LogMan::app().warn(QStringLiteral("rows' %1 held in memory, the store refused it: ").arg(QLatin1String(what)) +
                           error.message());
        return false;
    }
}

// These must be the same flags that clearEditMarks resets: clearRowMarks drops the rows for which
// this is false, so a flag added there alone would stay set on a row that has no other mark. The
// marked field is in neither list and outlives the clearing.
bool hasEditMark(const RSubtitle& r) {
    return r.editable || r.replaced || r.dupli || r.split || r.merge || r.mergeMark || r.mergeGroupFirst || r.warn ||
           r.needFix || r.changed || r.added || r.highlight || r.refill || r.wrapped || r.match || r.mic || r.dicted ||
           r.srtReplaced;
}

void clearEditMarks(RSubtitle& r) {
    r.editable = r.replaced = r.dupli = r.split = r.merge = r.mergeMark = r.mergeGroupFirst = false;
    r.warn = r.needFix = r.changed = r.added = r.highlight = r.refill = r.wrapped = false;
    r.match = r.mic = r.dicted = r.srtReplaced = false;
    // The messages, logs and match keys go together with the flags, so a row without marks keeps
    // no details of them.
    r.warnMsg.clear();
    r.changedLog.clear();
    r.dictLog.clear();
    r.srtReplacedLog.clear();
    r.matchKeys.clear();
    r.matchKeysTrans.clear();
}

// The same change on each row, in one write however many rows: a command
// over every row of a long task selected is one commit, which the table and
// the selected rows take in at once, and a refused write leaves every row
// as it was.
void writeEachRow(const QList<RSubtitle>& rows, const std::function<void(RSubtitle&)>& change) {
    const QList<qint64> ids = EditorHistory::idsOf(rows);
    // Read back in bounded lists, not one statement per row.
    constexpr qsizetype chunk = 500;
    ObjectStore::write([&](WriteTxn& txn) {
        // mid() cuts the last list short by itself: 1200 ids are read as 500, 500 and 200. All the
        // lists share the one write, so they are committed or refused together.
        for (qsizetype at = 0; at < ids.size(); at += chunk) {
            // The change is made to the stored row and not to the caller's copy, and ids without a
            // stored row yield nothing. The query asks for no order, so the change must depend on
            // nothing but the row it is given.
            for (RSubtitle stored : ObjectStore::objects<RSubtitle>(
                     Query().where(QStringLiteral("id"), Query::Op::in, ids.mid(at, chunk)))) {
                change(stored);
                txn.update(stored);
            }
        }
    });
}

// Both columns read the same way by a copy: "speaker: text" or the text alone.
QString speakerLine(const RSubtitle& row, const QString& text, bool withSpeaker) {
    return withSpeaker ? row.speaker + QStringLiteral(": ") + text : text;
}
} // namespace

// --- Row sets ----------------------------------------------------------------------------------

QList<RSubtitle> TaskEditorViewModel::selectedRowsWithErased() const {
    // Walks the rows and not the selection set, so a selected id without a row drops out, and the
    // result follows the cues and not the order of the clicks.
    QList<RSubtitle> out;
    for (const RSubtitle& row : subtitles())
        if (isSelected(row))
            out.append(row);
    return inCueOrder(out);
}

QList<RSubtitle> TaskEditorViewModel::selectedRows() const {
    QList<RSubtitle> out;
    for (const RSubtitle& row : subtitles())
        if (isSelected(row) && !row.erased)
            out.append(row);
    return inCueOrder(out);
}

QList<RSubtitle> TaskEditorViewModel::visibleRows() const {
    QList<RSubtitle> out;
    for (const RSubtitle& row : subtitles())
        if (!row.erased)
            out.append(row);
    return inCueOrder(out);
}

QList<RSubtitle> TaskEditorViewModel::selectedOrAllRows() const {
    // The fallback to all rows depends on the selection with its erased rows: when nothing but
    // erased rows is selected, those are returned and not the whole task. Callers that don't want
    // erased rows take them out afterwards.
    const QList<RSubtitle> selected = selectedRowsWithErased();
    return selected.isEmpty() ? inCueOrder(subtitles()) : selected;
}

QList<RSubtitleSequence> TaskEditorViewModel::selectedSequences() const {
    QList<RSubtitle> rows = selectedRows();
    if (rows.isEmpty())
        return {};
    // Runs are formed by oid, which need not agree with cue order, so the rows are sorted again
    // before neighbours are compared.
    std::stable_sort(rows.begin(), rows.end(), [](const RSubtitle& a, const RSubtitle& b) { return a.oid < b.oid; });
    QList<RSubtitleSequence> runs;
    // The first row opens the first run, which is why an empty selection has to return earlier.
    QList<RSubtitle> run{rows.first()};
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const qint64 previous = qint64(rows.at(i - 1).oid);
        const qint64 current = qint64(rows.at(i).oid);
        // An equal oid stays in the run as well as the next one: 4, 5, 5, 6, 9 gives the runs 4,
        // 5, 5, 6 and 9.
        if (current == previous || current == previous + 1) {
            run.append(rows.at(i));
        } else {
            runs.append(RSubtitleSequence(run));
            run = {rows.at(i)};
        }
    }
    // The loop stores a run when a gap ends it, so the last one is still open here and has to be
    // added.
    runs.append(RSubtitleSequence(run));
    return runs;
}

std::optional<RSubtitle> TaskEditorViewModel::firstSelectedRow() const {
    // Erased rows count as selected here. Without a selection the task's first row stands in, so
    // the result is empty only when the task has no rows.
    for (const RSubtitle& row : subtitles())
        if (isSelected(row))
            return row;
    if (subtitles().isEmpty())
        return std::nullopt;
    return subtitles().first();
}

std::optional<qint64> TaskEditorViewModel::firstSelectedRowCursor() const {
    const QList<RSubtitle> selected = selectedRowsWithErased();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.first().cursor;
}

std::optional<RSubtitle> TaskEditorViewModel::row(qint64 id) const {
    // Hands out a copy, so the caller keeps no pointer into the row set.
    if (const RSubtitle* found = rowSet().rowWithId(id))
        return *found;
    return std::nullopt;
}

QList<RSubtitle> TaskEditorViewModel::sortedRows() const {
    const QList<RSubtitle>& all = subtitles();
    const QList<qsizetype> order = sortedPositions();
    QList<RSubtitle> rows;
    rows.reserve(order.size());
    for (qsizetype at : order)
        rows.append(all.at(at));
    return rows;
}

// Returns places in subtitles() and not rows, so they hold only as long as that list is unchanged.
// sortedRows turns them into rows at once.
QList<qsizetype> TaskEditorViewModel::sortedPositions() const {
    const QList<RSubtitle>& all = subtitles();
    const QList<RowComparator> order = stSortOrder;
    // Numeric mode compares runs of digits by value, so "Take 9" comes before "Take 10". The
    // collator serves the text column; speakers are compared by plain code units, where upper and
    // lower case differ.
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    auto compare = [&](qsizetype left, qsizetype right) {
        const RSubtitle& a = all.at(left);
        const RSubtitle& b = all.at(right);
        // The first key that tells the two rows apart decides, and later keys are reached on a tie
        // alone. With speaker first and a reversed oid second, two rows of one speaker with the
        // oids 3 and 7 tie on speaker, then give -1 on oid, which reversed puts 7 before 3.
        for (const RowComparator& c : order) {
            int result = 0;
            switch (c.key) {
            case RowSortKey::oid:
                result = a.oid < b.oid ? -1 : (a.oid > b.oid ? 1 : 0);
                break;
            case RowSortKey::createTime:
                result = a.createTime < b.createTime ? -1 : (a.createTime > b.createTime ? 1 : 0);
                break;
            case RowSortKey::flagRank: {
                const qint64 ra = a.flagSortKey(), rb = b.flagSortKey();
                result = ra < rb ? -1 : (ra > rb ? 1 : 0);
                break;
            }
            case RowSortKey::speaker:
                result = a.speaker.compare(b.speaker);
                break;
            case RowSortKey::text:
                result = collator.compare(a.text, b.text);
                break;
            }
            if (result != 0)
                return c.reverse ? result > 0 : result < 0;
        }
        // Rows equal on every key must give false in both directions, as the sort needs a strict
        // order; the stable sort then leaves them in the order they are held. An empty sort order
        // ends here for each pair.
        return false;
    };
    // Places are sorted in place of whole rows, which would be costly to move. The check below is
    // a single pass and saves the sort when the order is right already.
    QList<qsizetype> positions(all.size());
    std::iota(positions.begin(), positions.end(), qsizetype(0));
    // The rows are held in cue order, which is mostly the table's order too.
    if (!std::is_sorted(positions.cbegin(), positions.cend(), compare))
        std::stable_sort(positions.begin(), positions.end(), compare);
    return positions;
}

void TaskEditorViewModel::selectFirstSortedRow() {
    // First in the table's current sort order, which may differ from the first cue. A task without
    // rows clears the selection.
    const QList<RSubtitle> rows = sortedRows();
    setStSelection(rows.isEmpty() ? QSet<qint64>() : QSet<qint64>{rows.first().id});
}

std::optional<RSubtitle> TaskEditorViewModel::rowAt(double seconds) const {
    // Looks 0.2 s behind the given time, so a row is entered a little after its start: at 2.0 s
    // the search uses 1800 ms, and a row starting at 1900 is not found yet. Below 0.2 s the value
    // would be negative and is set to 0, so a row starting at 0 is found from the beginning.
    qint64 ms = qint64((seconds - 0.2) * 1000);
    if (ms < 1)
        ms = 0;
    // The end is exclusive, so where one row ends as the next begins, the time belongs to the
    // next. Of overlapping rows the first one held wins, and a gap gives no row.
    for (const RSubtitle& row : subtitles())
        if (row.t0 <= ms && ms < row.t1)
            return row;
    return std::nullopt;
}

// --- Undo history --------------------------------------------------------------------------------

qint64 TaskEditorViewModel::openRowStep(const QList<qint64>& rowIds, EditorHistory::Also also) {
    // The number returned names the open step and must be handed to closeRowStep once the rows
    // have been written.
    return m_history->open(rowIds, also);
}

void TaskEditorViewModel::closeRowStep(qint64 step) {
    m_history->close(step);
}

// Past the history's steps, a selected row's stored record of text edits.
bool TaskEditorViewModel::canUndo() const {
    if (m_history->canUndo())
        return true;
    const QList<RSubtitle> rows = selectedRowsWithErased();
    return std::any_of(rows.cbegin(), rows.cend(), [](const RSubtitle& row) {
        // A cursor below 1 stands before the first recorded edit, so there is nothing to take
        // back.
        if (row.cursor < 1)
            return false;
        // The entry at the cursor has to end in the text the row has now. If the text was changed
        // without a record, stepping back would overwrite that change, so the row doesn't count as
        // undoable.
        const auto entry = SubTitleDBHelper::historyEntry(row, row.cursor);
        return entry && entry->toStr == row.text;
    });
}

bool TaskEditorViewModel::canRedo() const {
    if (m_history->canRedo())
        return true;
    const QList<RSubtitle> rows = selectedRowsWithErased();
    return std::any_of(rows.cbegin(), rows.cend(), [](const RSubtitle& row) {
        // Redo looks one entry past the cursor, and that entry has to start from the present text.
        // With the edits A to B and B to C and the cursor at 1, the row holds B, and entry 2 leads
        // on to C.
        const auto entry = SubTitleDBHelper::historyEntry(row, row.cursor + 1);
        return entry && entry->fromStr == row.text;
    });
}

// The text and the row's own record of the edit commit together and are
// announced once; the write is one step of the editor's undo history.
void TaskEditorViewModel::editRowText(qint64 rowId, const QString& text, const std::optional<QString>& actionGroup) {
    auto stored = ObjectStore::object<RSubtitle>(rowId);
    if (!stored || stored->text == text)
        return;
    recordRowStep({rowId}, [&] {
        ObjectStore::write([&](WriteTxn& txn) {
            // The old text has to be kept before it is overwritten, as the record of the edit
            // needs both.
            const QString from = stored->text;
            stored->text = text;
            txn.update(*stored);
            SubTitleDBHelper::recordTextEdit(*stored, from, text, actionGroup);
        });
    });
}

bool TaskEditorViewModel::editRowTextFrom(qint64 rowId, const QString& from, const QString& text) {
    const auto stored = ObjectStore::object<RSubtitle>(rowId);
    // The edit goes through when the store still holds the text it started from, or holds the new
    // text already. Going from "a" to "b", a stored "c" returns false and stays as it is, while a
    // stored "b" returns true and editRowText finds nothing to write.
    if (!stored || (stored->text != from && stored->text != text))
        return false;
    editRowText(rowId, text);
    return true;
}

void TaskEditorViewModel::undo() {
    stepHistory(true);
}

void TaskEditorViewModel::redo() {
    stepHistory(false);
}

// The rows the step gave back or took again are selected, so the table shows
// where the change was; a step that took away every row it touched leaves the
// selection empty.
void TaskEditorViewModel::stepHistory(bool back) {
    // The history's own steps come first; the records stored with the rows are walked once the
    // history has no step in this direction. That way ends here, without the reload and the new
    // selection made below.
    if (back ? !m_history->canUndo() : !m_history->canRedo()) {
        if (!walkStoredHistory(back))
            return;
        ++exportSubSRTMark;
        ++exportSubBigTextMark;
        markChanged();
        return;
    }
    const EditorHistory::Result result = back ? m_history->undo() : m_history->redo();
    switch (result.outcome) {
    case EditorHistory::Outcome::nothingToDo:
        return;
    // The rows no longer match what the step recorded, so the user is told and the selection and
    // counters stay as they are.
    case EditorHistory::Outcome::changedSince:
        raiseToast(Texts::textTheRowsWereChangedOutsideTheEditorSoItsUndoH());
        return;
    case EditorHistory::Outcome::applied:
        break;
    }
    LogMan::app().trace(QStringLiteral("%1 success. %2 rows").arg(back ? "undo" : "redo").arg(result.rowIds.size()));
    if (result.shownTask) {
        // The step went over a task switch: the task it names is shown again.
        const auto project = ObjectStore::object<RProject>(m_project.projectId);
        // Both records must still exist for the switch. If either is gone, the step is finished
        // below like one within the shown task.
        const auto task = ObjectStore::object<RTask>(*result.shownTask);
        if (project && task) {
            // The project is set before the task is presented, and the return skips the selection
            // below.
            m_project = *project;
            presentTask(*task, std::nullopt, std::nullopt);
            return;
        }
    }
    // A step may have given the task its speaker list or its answer back.
    reloadRecords();
    // Set after the reload, so the selection is made on the rows as the step left them.
    setStSelection(QSet<qint64>(result.rowIds.begin(), result.rowIds.end()));
    ++exportSubSRTMark;
    ++exportSubBigTextMark;
    markChanged();
}

// --- Row edits ---------------------------------------------------------------------------------------

void TaskEditorViewModel::clearRowsText() {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (rows.isEmpty())
        return;
    QStringList lines;
    for (const RSubtitle& row : rows)
        lines.append(row.srtTimeLine());
    const QString message =
        Texts::textCleanTheRowsSubtitles() + QStringLiteral(" \n ") + lines.join(u'\n') + QStringLiteral("?");
    // Asked before the undo step opens, so a refusal leaves neither a write nor a step behind.
    if (!m_services.port.confirmAreYouSure(message, Texts::textClean()))
        return;
    LogMan::app().info(QStringLiteral("clean rows subtitles %1").arg(rows.size()));
    recordRowStep(EditorHistory::idsOf(rows), [&] { writeEachRow(rows, [](RSubtitle& r) { r.text.clear(); }); });
}

void TaskEditorViewModel::clearRowsTranslation() {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (rows.isEmpty())
        return;
    LogMan::app().info(QStringLiteral("clean rows translates %1").arg(rows.size()));
    recordRowStep(EditorHistory::idsOf(rows), [&] {
        ObjectStore::write([&](WriteTxn& txn) {
            for (const RSubtitle& row : rows) {
                if (auto stored = ObjectStore::object<RSubtitle>(row.id)) {
                    // The translation alone is emptied, on the record as stored, so other fields
                    // changed since the rows were listed are kept.
                    stored->text1.clear();
                    txn.update(*stored);
                }
            }
        });
    });
}

void TaskEditorViewModel::toggleErased() {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    // Each row flips its own flag: in a mixed selection the erased rows come back while the others
    // become erased.
    recordRowStep(EditorHistory::idsOf(rows), [&] { writeEachRow(rows, [](RSubtitle& r) { r.erased = !r.erased; }); });
}

void TaskEditorViewModel::deleteRows() {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (rows.isEmpty())
        return;
    QStringList lines;
    for (const RSubtitle& row : rows) {
        lines.append(row.srtTimeLine());
        // Ends the list early, so the question stays readable however many rows are selected.
        if (lines.size() == 11) {
            lines.append(QStringLiteral("..."));
            break;
        }
    }
    // Only the first rows are listed: the count says how many go.
    const QString count = Texts::textRows() + QStringLiteral(": ") + QLocale().toString(qlonglong(rows.size()));
    const QString message = QStringLiteral(" ") + Texts::textDeleteTheRows() + QStringLiteral(" (") + count +
                            QStringLiteral(") \n ") + lines.join(u'\n') + QStringLiteral("?");
    if (!m_services.port.confirmDelete(message))
        return;
    LogMan::app().info(QStringLiteral("delete rows %1").arg(rows.size()));
    // Deleted rows are purged at the next launch, and the undo history ends
    // with the program: a delete of more rows than its question can list
    // first keeps the task as it was in a snapshot, in the same write, so a
    // quit or a crash right after it still leaves them to be had again.
    std::optional<QString> backup;
    // One write however many rows: a select-all over a long transcript
    // deletes thousands, and the table takes them in at once.
    recordRowStep(EditorHistory::idsOf(rows), [&] {
        ObjectStore::write([&](WriteTxn& txn) {
            // The snapshot has to come before the rows are marked, or it would hold them as
            // deleted already. Its name is kept outside the write for the message that follows.
            if (rows.size() >= kBackedUpDelete)
                backup = ProjectKit::createSnapshot(m_task, generatedSnapshotName(), false, now()).snapshotName;
            // The rows stay in the store and change their state alone, which is what lets an undo
            // bring them back.
            for (const RSubtitle& row : rows)
                txn.setFields<RSubtitle>(row.id, {WriteTxn::assign(&RSubtitle::state, SubtitleState::deleted)});
        });
    });
    // Reached after the write has succeeded; the deleted rows must not stay selected for the next
    // command.
    setStSelection({});
    if (backup) {
        raiseToast(QStringLiteral("🎉 ") + Texts::textQuickBackupSuccess() + QStringLiteral(" - ") + *backup);
        refreshSnapshots();
    }
}

void TaskEditorViewModel::toggleMarked() {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    // The field is a number used as a switch: any value other than 0 goes back to 0, and 0 becomes
    // 1.
    recordRowStep(EditorHistory::idsOf(rows),
                  [&] { writeEachRow(rows, [](RSubtitle& r) { r.marked = r.marked == 0 ? 1 : 0; }); });
}

void TaskEditorViewModel::toggleMemoEditing() {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (rows.isEmpty())
        return;
    LogMan::app().info(QStringLiteral("set rows memo %1").arg(rows.size()));
    // The memo box opens or closes from the state held in memory where the
    // store refused it before, else the stored one; where the store refuses
    // it, it is held there.
    QHash<qint64, MemoState> states;
    for (RSubtitle row : rows) {
        const auto stored = ObjectStore::object<RSubtitle>(row.id);
        if (!stored)
            continue;
        // The memo comes from the store, because toggleMemoState decides between view and hidden
        // by it and the listed copy may be older.
        row.memo = stored->memo;
        row.memoState = m_rows->heldMemoState(row.id).value_or(stored->memoState);
        toggleMemoState(row);
        states.insert(row.id, row.memoState);
    }
    // Held states are released before the write and held again only if it is refused. Holding
    // first and releasing afterwards would lose the new state.
    m_rows->releaseMemoState(states.keys());
    if (!storeViewState(states, &RSubtitle::memoState, "memo box"))
        m_rows->holdMemoState(states);
}

void TaskEditorViewModel::toggleEditable() {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (rows.isEmpty())
        return;
    LogMan::app().info(QStringLiteral("set rows editable toggle %1").arg(rows.size()));
    // Each row gets the opposite of its own flag, so a mixed selection swaps and does not become
    // uniform.
    setRowsEditable(EditorHistory::idsOf(rows), [](bool editable) { return !editable; });
}

void TaskEditorViewModel::noteTypingRefused(const void* field, qint64 rowId, const ObjectStoreError& error) {
    LogMan::app().error(QStringLiteral("typing not stored, kept in its field: ") + error.message());
    // Keyed by the field, so a second refusal in the same field replaces its entry, while two
    // fields can each hold typing for one row.
    m_refusedTyping.insert(field, rowId);
    m_toldRefusedWrite = true;
    // exchange sets the flag and returns its former value: the first refusal shows the message,
    // and later ones are just logged until a write succeeds. The line above also silences the
    // message of noteOwnWriteRefused.
    if (std::exchange(m_toldRefusedTyping, true))
        return;
    raiseToast(QStringLiteral("⚠️ ") + StoreFailure::sentence(error));
}

void TaskEditorViewModel::noteTypingStored(const void* field) {
    // This field alone is released; typing refused in other fields is still held. The success
    // resets both flags, so a later refusal is told again.
    m_refusedTyping.remove(field);
    noteOwnWriteStored();
}

void TaskEditorViewModel::noteOwnWriteRefused(const ObjectStoreError& error) {
    LogMan::app().error(QStringLiteral("row edit not stored: ") + error.message());
    if (std::exchange(m_toldRefusedWrite, true))
        return;
    // The same sentence a refused typing would say: it is not said twice.
    m_toldRefusedTyping = true;
    raiseToast(QStringLiteral("⚠️ ") + StoreFailure::sentence(error));
}

void TaskEditorViewModel::noteOwnWriteStored() {
    m_toldRefusedTyping = false;
    m_toldRefusedWrite = false;
}

bool TaskEditorViewModel::holdsRefusedTyping(qint64 rowId) const {
    // The ids are the values of the map and its keys are fields, so all entries have to be
    // searched.
    for (const qint64 id : m_refusedTyping)
        if (id == rowId)
            return true;
    return false;
}

void TaskEditorViewModel::setRowsEditable(const QList<qint64>& rowIds, const std::function<bool(bool)>& to) {
    // The wanted flag is worked out from what the row shows now, which may be a value held in
    // memory. Opening a row is always let through; the exception below concerns closing.
    QHash<qint64, bool> flags;
    for (const qint64 id : rowIds)
        if (const RSubtitle* row = m_rows->rowWithId(id))
            // A row whose field holds typing the store refused stays open with it.
            if (const bool editable = to(row->editable); editable || !holdsRefusedTyping(id))
                flags.insert(id, editable);
    // With nothing to change, the flags held in memory are left alone.
    if (flags.isEmpty())
        return;
    m_rows->releaseEditable(rowIds);
    if (!storeViewState(flags, &RSubtitle::editable, "editing flag"))
        m_rows->holdEditable(flags);
}

void TaskEditorViewModel::clearRowMarks(bool selectedOnly) {
    // selectedOnly without a selection covers all rows, erased ones included; otherwise the erased
    // rows are left out.
    QList<RSubtitle> rows = selectedOnly ? selectedOrAllRows() : visibleRows();
    // Rows without a mark are dropped before the step opens, so neither the undo step nor the
    // write takes in rows that would not change.
    rows.removeIf([](const RSubtitle& r) { return !hasEditMark(r); });
    recordRowStep(EditorHistory::idsOf(rows), [&] {
        ObjectStore::write([&](WriteTxn& txn) {
            for (const RSubtitle& row : rows) {
                if (auto stored = ObjectStore::object<RSubtitle>(row.id)) {
                    clearEditMarks(*stored);
                    txn.update(*stored);
                }
            }
        });
    });
}

void TaskEditorViewModel::setMemo(const QString& memo, qint64 rowId) {
    // The memo box closes (or opens) from the state the row shows: the one
    // held in memory where the store refused it, else the stored one. A
    // refused write keeps it held.
    const std::optional<MemoState> held = m_rows->heldMemoState(rowId);
    m_rows->releaseMemoState({rowId});
    try {
        recordRowStep({rowId}, [&] {
            ObjectStore::write([&](WriteTxn& txn) {
                if (auto stored = ObjectStore::object<RSubtitle>(rowId)) {
                    // The new memo must be in place before the toggle reads it. An open box closes
                    // to view with "note" and to hidden with an empty memo; a closed box opens for
                    // editing.
                    stored->memo = memo;
                    stored->memoState = held.value_or(stored->memoState);
                    toggleMemoState(*stored);
                    txn.update(*stored);
                }
            });
        });
    } catch (const ObjectStoreError&) {
        // The state was released before the write, so a refusal puts it back and the box stays as
        // the row showed it. The error goes on to the caller, who still has the memo that was not
        // stored.
        if (held)
            m_rows->holdMemoState({{rowId, *held}});
        throw;
    }
}

QString TaskEditorViewModel::copyRowsText() const {
    const bool translationFirst = SettingsStore::read(SettingsKey::preview_srt_translate_first);
    QList<RSubtitle> rows = selectedOrAllRows();
    // Erased rows are removed after the choice between selection and all rows, so a selection of
    // nothing but erased rows gives an empty text and not the whole task.
    rows.removeIf([](const RSubtitle& r) { return r.erased; });
    if (rows.isEmpty())
        return {};
    LogMan::app().info(QStringLiteral("copy rows %1").arg(rows.size()));
    QStringList lines;
    for (const RSubtitle& row : rows) {
        const QString text = speakerLine(row, row.text, m_task.showSpeaker);
        const QString translation = speakerLine(row, row.text1, m_task.showSpeaker);
        // Each column appears only when the task shows it, and the setting decides which comes
        // first. Two rows with both columns shown give four entries, each set apart by an empty
        // line.
        if (!translationFirst) {
            if (m_task.showText)
                lines.append(text);
            if (m_task.showText1)
                lines.append(translation);
        } else {
            if (m_task.showText1)
                lines.append(translation);
            if (m_task.showText)
                lines.append(text);
        }
    }
    return lines.join(QStringLiteral("\n\n"));
}

void TaskEditorViewModel::copyRowsToClipboard() {
    m_services.port.copyToClipboard(copyRowsText());
    raiseToast(QStringLiteral("🎉 ") + Texts::textCopyDone());
}

// Changes the caller's list in memory and stores nothing. "Hello" with the translation "Bonjour"
// becomes the two-line text "Hello", "Bonjour" and an empty translation. Rows without a
// translation are skipped, so no line break is left hanging at the end.
void TaskEditorViewModel::mergeTranslationIntoText(QList<RSubtitle>& rows) {
    for (RSubtitle& row : rows) {
        if (row.text1.isEmpty())
            continue;
        row.text = row.text + QStringLiteral("\n") + row.text1;
        row.text1.clear();
    }
}

void TaskEditorViewModel::splitTwoLineText(QList<RSubtitle>& rows) {
    for (RSubtitle& row : rows) {
        if (row.text.isEmpty())
            continue;
        // Empty lines don't count, so two lines with a blank one between them still split. One
        // line, or three and more, leaves the row as it is, since it would be unclear which part
        // is the translation. Like the merge, this works on the list in memory.
        const QStringList pieces = row.text.split(u'\n', Qt::SkipEmptyParts);
        if (pieces.size() != 2)
            continue;
        row.text = pieces.at(0);
        row.text1 = pieces.at(1);
    }
}

// --- Copy and duplicate ---------------------------------------------------------------------------------

std::optional<RSubtitle> TaskEditorViewModel::rowForSrtNumber(qint64 number) const {
    const QList<RSubtitle> rows = visibleRows();
    // Numbers start at 1 and count the visible rows, matching selectedRowsAsSrt: with three
    // visible rows 1 to 3 are valid, and 0 or 4 gives no row.
    if (number < 1 || number > rows.size())
        return std::nullopt;
    return rows.at(number - 1);
}

QString TaskEditorViewModel::selectedRowsAsSrt() const {
    QList<RSubtitle> rows = selectedOrAllRows();
    rows.removeIf([](const RSubtitle& r) { return r.erased; });
    if (rows.isEmpty())
        return {};
    // Numbered by place among the visible rows, the numbering a paste reads
    // back: an erased row before the copy shifts neither.
    const QList<RSubtitle> visible = visibleRows();
    const auto first =
        std::find_if(visible.begin(), visible.end(), [&](const RSubtitle& r) { return r.id == rows.first().id; });
    if (first == visible.end())
        return {};
    // Counts the visible rows before the copy. When the copy begins at the fifth visible row,
    // start is 4 and the first block gets 4 + 0 + 1 = 5.
    const qint64 start = first - visible.begin();
    const bool hideSpeaker = SettingsStore::read(SettingsKey::subtitle_hide_speaker);
    QStringList blocks;
    // Three cases: the text alone, which also serves when neither column is shown; both columns;
    // or the translation alone.
    if (!m_task.showText1) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const RSubtitle& row = rows.at(i);
            QString body = ExportKit::rowText(m_task, row, false);
            if (!row.speaker.isEmpty() && !hideSpeaker)
                body = row.speaker + QStringLiteral(": ") + body;
            blocks.append(QString::number(start + i + 1) + u'\n' + row.srtTimeLine() + u'\n' + body);
        }
    } else if (m_task.showText) {
        // Starts at the number of rows before the copy, not at the first block's own number. The
        // loop itself does not advance it; that is left to the call that appends each block.
        qint64 counter = start;
        const qint64 width = SettingsStore::read(SettingsKey::eburn_cjk_line_maxchars);
        const bool translateFirst = SettingsStore::read(SettingsKey::preview_srt_translate_first);
        for (const RSubtitle& row : rows)
            ExportKit::appendBilingualBlock(row, counter, SubtitleExportTarget::file, width, translateFirst,
                                            !hideSpeaker, blocks);
    } else {
        // This call builds the whole text for all rows, so the joining below is not needed.
        return ExportKit::translationSrtText(rows, start, SubtitleExportTarget::file);
    }
    return blocks.join(QStringLiteral("\n\n"));
}

void TaskEditorViewModel::copySelectedRowsAsSrt() {
    const QString text = selectedRowsAsSrt();
    // An empty result leaves the clipboard's content untouched and shows no message.
    if (text.isEmpty())
        return;
    m_services.port.copyToClipboard(text);
    raiseToast(QStringLiteral("🎉 ") + Texts::textCopyDone() + QStringLiteral(" (SRT)"));
}

void TaskEditorViewModel::copySelectedRows() {
    if (m_task.showSpeaker)
        copySelectedRowsWithTimes();
    else
        copyRowsToClipboard();
}

void TaskEditorViewModel::copySelectedRowsWithTimes() {
    // Unlike copyRowsText, this does not fall back to all rows: without a selected row that is not
    // erased, nothing is copied.
    const QList<RSubtitle> rows = selectedRows();
    if (rows.isEmpty())
        return;
    LogMan::app().info(QStringLiteral("copy rows %1").arg(rows.size()));
    QStringList lines;
    for (const RSubtitle& row : rows) {
        // Both columns of a row get the same head, so a translation still carries its speaker and
        // time when it is pasted alone.
        const QString head = row.speaker + QStringLiteral(" ") + row.tft + QStringLiteral(": ");
        if (m_task.showText)
            lines.append(head + row.text);
        if (m_task.showText1)
            lines.append(head + row.text1);
    }
    m_services.port.copyToClipboard(lines.join(QStringLiteral("\n\n")));
    raiseToast(QStringLiteral("🎉 ") + Texts::textCopyDone());
}

void TaskEditorViewModel::duplicateFirstSelectedRow() {
    // However many rows are selected, the first in cue order is the one duplicated, and it may be
    // an erased row.
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (rows.isEmpty())
        return;
    // The insert makes its own write; the outer one announces it to the row observation.
    recordRowStep({rows.first().id}, [&] {
        ObjectStore::write(
            [&](WriteTxn& txn) { SubTitleDBHelper::insertSubtitle(rows.first(), true, false, true, &txn); });
    });
    if (SettingsStore::read(SettingsKey::enable_analytics))
        m_services.port.trackEvent(QStringLiteral("Subtitle Duplicate"), false);
}
