// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorHistory.h"

#include "data/RProject.h"
#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"

namespace {

using Op = Query::Op;

// Keeps an editor's undo and redo as a list of steps, each with the rows before and after a change
// and, where they differ, the speaker list, memo, text answer or shown task. open copies the state
// before a change and returns a number; close or closeBeyond with that number reads the store
// again and records the difference, while discard forgets it. m_applied divides m_steps: steps
// below it can be undone, those from it on redone. move checks that the store still matches the
// step, drops the history if not, and otherwise writes the other side in one transaction.
QList<RSubtitle> storedRows(const QList<qint64>& ids) {
    QList<RSubtitle> out;
    // Bounded lists keep the statement small however many rows a step holds.
    constexpr qsizetype chunk = 500;
    // 1200 ids make queries of 500, 500 and 200. An id without a stored row is simply absent from
    // the result, so callers match rows by id, not by position.
    for (qsizetype at = 0; at < ids.size(); at += chunk)
        out.append(ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("id"), Op::in, ids.mid(at, chunk))));
    return out;
}

// The highest row id, or 0 without rows. open keeps it as a mark: rows of the task with a higher
// id count as added since, which relies on ids growing.
qint64 lastRowKey() {
    return ObjectStore::maxOf<RSubtitle, qint64>(QStringLiteral("id")).value_or(0);
}

// The flags of the moment, from one row to another: one list for both the
// comparison and the restore, so the two never disagree.
void takeMomentFlags(RSubtitle& to, const RSubtitle& from) {
    // A field listed here is ignored when rows are compared; one that is not listed counts as
    // content, so a change to it makes a step.
    to.running = from.running;
    to.editable = from.editable;
    to.cursor = from.cursor;
    to.highlight = from.highlight;
    to.match = from.match;
    to.matchKeys = from.matchKeys;
    to.matchKeysTrans = from.matchKeysTrans;
    to.thumbnail = from.thumbnail;
    to.memoState = from.memoState;
}

// The stored row with the step's content and the store's flags of the moment.
RSubtitle restored(RSubtitle content, const RSubtitle& stored) {
    takeMomentFlags(content, stored);
    return content;
}

} // namespace

QList<qint64> EditorHistory::idsOf(const QList<RSubtitle>& rows) {
    QList<qint64> ids;
    ids.reserve(rows.size());
    for (const RSubtitle& row : rows)
        ids.append(row.id);
    return ids;
}

// Gives the row a blank row's flags, so that comparing two settled rows compares their content
// alone.
RSubtitle EditorHistory::settled(RSubtitle row) {
    static const RSubtitle blank;
    takeMomentFlags(row, blank);
    return row;
}

// Null means either that the task is missing or that it has no speaker list. For the text answer
// and the memo below, null means only that a record is missing; an empty text is a value.
std::optional<QString> EditorHistory::storedSpeakerList(const QString& taskId) {
    const auto task = ObjectStore::object<RTask>(taskId);
    return task ? task->pyannoteSpeakers : std::nullopt;
}

std::optional<QString> EditorHistory::storedTextAnswer(const QString& taskId) {
    const auto task = ObjectStore::object<RTask>(taskId);
    return task ? std::optional<QString>(task->taskViewTextAssiatant) : std::nullopt;
}

std::optional<QString> EditorHistory::projectId(const QString& taskId) {
    const auto task = ObjectStore::object<RTask>(taskId);
    return task ? task->project.key() : std::nullopt;
}

std::optional<QString> EditorHistory::storedMemo(const QString& taskId) {
    const std::optional<QString> id = projectId(taskId);
    const auto project = id ? ObjectStore::object<RProject>(*id) : std::nullopt;
    return project ? std::optional<QString>(project->memo) : std::nullopt;
}

// Tells whether the store is still as the switch left it (after) or as it was once undone. For a
// switch from A to B, undo needs B not deleted and latestTask at B; redo needs B deleted and
// latestTask at A. Both tasks and the project must still exist.
bool EditorHistory::switchStands(const TaskSwitch& change, bool after) {
    const auto made = ObjectStore::object<RTask>(change.to);
    const std::optional<QString> id = projectId(change.to);
    const auto project = id ? ObjectStore::object<RProject>(*id) : std::nullopt;
    if (!made || !project || !ObjectStore::object<RTask>(change.from))
        return false;
    const std::optional<QString> latest = project->latestTask.key();
    return after ? made->state != TaskState::deleted && latest == change.to
                 : made->state == TaskState::deleted && latest == change.from;
}

void EditorHistory::reset(const QString& taskId) {
    m_taskId = taskId;
    m_steps.clear();
    m_applied = 0;
    // Steps still open are forgotten too: closing one later finds no entry and does nothing.
    // m_nextStep is left running, so an old number cannot match a newer step.
    m_open.clear();
}

void EditorHistory::show(const QString& taskId) {
    if (taskId == m_taskId)
        return;
    // The exchanges leave the members empty while the old task's steps are set aside under its id;
    // a task without kept steps gets a default Kept. m_open stays, because each pending step names
    // its own task.
    if (!m_steps.isEmpty())
        m_kept.insert(m_taskId, Kept{std::exchange(m_steps, {}), std::exchange(m_applied, 0)});
    const Kept kept = m_kept.take(taskId);
    m_taskId = taskId;
    m_steps = kept.steps;
    m_applied = kept.applied;
}

// Has to run before the change is written, since the rows read here become its "before". Existing
// rows that will change must be in rowIds or their change goes unrecorded; new rows need not be,
// as they are found by lastKey.
qint64 EditorHistory::open(const QList<qint64>& rowIds, Also also) {
    Pending pending;
    pending.taskId = m_taskId;
    pending.lastKey = lastRowKey();
    pending.speakers = storedSpeakerList(m_taskId);
    if (also.memo)
        pending.memo = storedMemo(m_taskId);
    if (also.textAnswer)
        pending.textAnswer = storedTextAnswer(m_taskId);
    for (const RSubtitle& row : storedRows(rowIds))
        pending.before.insert(row.id, row);
    const qint64 step = m_nextStep++;
    m_open.insert(step, std::move(pending));
    return step;
}

EditorHistory::Step EditorHistory::changesOf(const Pending& pending) const {
    Step kept;
    kept.taskId = pending.taskId;
    for (RSubtitle after : storedRows(pending.before.keys())) {
        // Another step changed this row while this one was open. The version from before that
        // change stands in as this step's "after", with the stored flags, so the other step's edit
        // is not counted here as well.
        if (const auto frozen = pending.frozen.constFind(after.id); frozen != pending.frozen.constEnd())
            after = restored(*frozen, after);
        const RSubtitle& before = pending.before.value(after.id);
        if (settled(before) != settled(after))
            kept.changes.append({before, after});
    }
    for (const RSubtitle& added :
         ObjectStore::objects<RSubtitle>(Query()
                                             .where(QStringLiteral("taskId"), pending.taskId)
                                             .where(QStringLiteral("id"), Op::gt, pending.lastKey))) {
        // A row both added and deleted within the step leaves nothing to undo; rows in notAdded
        // were recorded by another step.
        if (added.state == SubtitleState::deleted || pending.notAdded.contains(added.id))
            continue;
        RSubtitle away = added;
        // An added row gets itself marked as deleted for its "before". Undo therefore marks the
        // row instead of removing it, and redo still finds a row to update.
        away.state = SubtitleState::deleted;
        kept.changes.append({away, added});
    }
    if (std::optional<QString> speakers = storedSpeakerList(pending.taskId); speakers != pending.speakers)
        kept.speakers = SpeakerList{pending.speakers, std::move(speakers)};
    // The memo and the answer are read again only for a step that keeps them:
    // every typed change closes a step, and each read is a whole record.
    if (pending.memo)
        if (std::optional<QString> memo = storedMemo(pending.taskId); memo && *memo != *pending.memo)
            kept.memo = Text{*pending.memo, std::move(*memo)};
    if (pending.textAnswer)
        if (std::optional<QString> answer = storedTextAnswer(pending.taskId); answer && *answer != *pending.textAnswer)
            kept.textAnswer = Text{*pending.textAnswer, std::move(*answer)};
    return kept;
}

qsizetype EditorHistory::reservedPlace(qint64 step) const {
    for (qsizetype i = 0; i < m_steps.size(); ++i)
        if (m_steps.at(i).reservedFor == step)
            return i;
    return -1;
}

void EditorHistory::discard(qint64 step) {
    m_open.remove(step);
    if (const qsizetype place = reservedPlace(step); place >= 0) {
        m_steps.removeAt(place);
        // A place below the boundary moves it down: with m_applied at 3, removing place 1 leaves
        // 2, so the same steps stay undoable.
        if (place < m_applied)
            --m_applied;
    }
}

std::optional<EditorHistory::Closed> EditorHistory::takeOpen(qint64 step) {
    const auto found = m_open.find(step);
    if (found == m_open.end())
        return std::nullopt;
    Closed closed{std::move(*found), {}};
    // The entry leaves m_open before the comparison, so a number works once, and close does not
    // meet its own step when it walks the open ones.
    m_open.erase(found);
    closed.step = changesOf(closed.pending);
    return closed;
}

void EditorHistory::close(qint64 step) {
    std::optional<Closed> closed = takeOpen(step);
    if (!closed)
        return;
    const Pending& pending = closed->pending;
    Step kept = std::move(closed->step);
    const bool changed = !kept.changes.isEmpty() || kept.speakers || kept.memo || kept.textAnswer;
    if (const qsizetype place = reservedPlace(step); place >= 0) {
        // Its place was kept when a person's step closed during it.
        if (changed) {
            // The finished step replaces the whole placeholder, reservedFor included, so move no
            // longer refuses it. Steps after it keep their order.
            m_steps[place] = std::move(kept);
        } else {
            m_steps.removeAt(place);
            if (place < m_applied)
                --m_applied;
        }
        return;
    }
    if (!changed)
        return;
    // A new change ends the redo branch. Steps without a change returned above, so they leave redo
    // intact.
    m_steps.resize(m_applied);
    // Another step still open over rows this one changed (a translation or a
    // role run whose answers are still coming while the person typed) keeps
    // its place before this one: it stays one step, whose rows this one
    // changed end for it as they were before this one began. So the run's
    // answers and the person's edits are separate steps, the edit undone
    // first, and a late answer the edit kept out changes neither.
    for (auto other = m_open.begin(); other != m_open.end(); ++other) {
        Pending& running = *other;
        bool shared = false;
        for (const Change& change : kept.changes) {
            // The first frozen version stays: it is the row from before the earliest foreign
            // change. Say run 7 is open over rows 1 to 3 and step 8 edits row 2. Row 2 is frozen
            // as it was before step 8, a place for 7 is appended and then step 8, and when 7
            // closes it fills the place below 8.
            if (!running.before.contains(change.after.id) || running.frozen.contains(change.after.id))
                continue;
            running.frozen.insert(change.after.id, change.before);
            shared = true;
        }
        // A deleted "before" on a row this step did not hold at its start marks an added row. Its
        // id can lie above the running step's lastKey too, so without notAdded both steps would
        // claim it.
        for (const Change& change : kept.changes)
            if (change.before.state == SubtitleState::deleted && !pending.before.contains(change.after.id))
                running.notAdded.insert(change.after.id);
        // reservedPlace keeps a second edit during the same run from appending another place for
        // it.
        if (shared && reservedPlace(other.key()) < 0) {
            Step place;
            place.reservedFor = other.key();
            m_steps.append(std::move(place));
        }
    }
    m_steps.append(std::move(kept));
    m_applied = m_steps.size();
}

// Records a change that was itself a move back or forward, made outside this list, at the boundary
// between undo and redo.
void EditorHistory::closeBeyond(qint64 step, bool back) {
    std::optional<Closed> closed = takeOpen(step);
    if (!closed)
        return;
    Step kept = std::move(closed->step);
    if (kept.changes.isEmpty() && !kept.speakers)
        return;
    if (back) {
        // Taken back already: the rows as they were are its "after", for a redo.
        for (Change& change : kept.changes)
            std::swap(change.before, change.after);
        if (kept.speakers)
            std::swap(kept.speakers->before, kept.speakers->after);
        // m_applied stays as it is, so the inserted step is the next redo and the older redo steps
        // follow it.
        m_steps.insert(m_applied, std::move(kept));
    } else {
        m_steps.resize(m_applied);
        m_steps.append(std::move(kept));
        m_applied = m_steps.size();
    }
}

// Called once the new task is stored, because its present state is saved for a redo to restore. A
// missing task or a switch to itself records nothing.
void EditorHistory::recordTaskSwitch(const QString& from, const QString& to) {
    const auto made = ObjectStore::object<RTask>(to);
    if (!made || from == to)
        return;
    Step step;
    step.taskId = to;
    step.taskSwitch = TaskSwitch{from, to, made->state};
    m_steps.resize(m_applied);
    m_steps.append(std::move(step));
    m_applied = m_steps.size();
    // The steps stay in place while the task changes, unlike in show, so undo can go back past the
    // switch.
    m_taskId = to;
}

EditorHistory::Result EditorHistory::undo() {
    return move(true);
}

EditorHistory::Result EditorHistory::redo() {
    return move(false);
}

EditorHistory::Result EditorHistory::move(bool back) {
    if (back ? !canUndo() : !canRedo())
        return {};
    // With m_applied at 3, undo takes index 2 and redo index 3. The reference points into m_steps,
    // so it is invalid after a reset, which is why each reset below is followed by a return.
    const Step& step = m_steps.at(back ? m_applied - 1 : m_applied);
    if (step.reservedFor != 0)
        return {}; // a change still under way: it is undone once it has ended
    if (step.taskSwitch)
        return moveTaskSwitch(*step.taskSwitch, back);
    QList<qint64> ids;
    for (const Change& change : step.changes)
        ids.append(change.after.id);
    QHash<qint64, RSubtitle> stored;
    for (const RSubtitle& row : storedRows(ids))
        stored.insert(row.id, row);
    // The comparison covers the step's rows before anything is written, so a mismatch in the last
    // one leaves the store as it was.
    for (const Change& change : step.changes) {
        const RSubtitle& expected = back ? change.after : change.before;
        const auto at = stored.constFind(expected.id);
        if (at == stored.constEnd() || settled(*at) != settled(expected)) {
            LogMan::app().info(QStringLiteral("undo history dropped: row %1 changed outside it").arg(expected.id));
            reset(m_taskId);
            return {Outcome::changedSince, {}};
        }
    }
    // The memo or the answer typed over since (in its box) is kept as the person left it.
    const std::optional<QString> memoProject = step.memo ? projectId(step.taskId) : std::nullopt;
    if (step.memo && (!memoProject || storedMemo(step.taskId) != (back ? step.memo->after : step.memo->before))) {
        LogMan::app().info(QStringLiteral("undo history dropped: the project memo changed outside it"));
        reset(m_taskId);
        return {Outcome::changedSince, {}};
    }
    if (step.textAnswer && storedTextAnswer(step.taskId) != (back ? step.textAnswer->after : step.textAnswer->before)) {
        LogMan::app().info(QStringLiteral("undo history dropped: the text mode's answer changed outside it"));
        reset(m_taskId);
        return {Outcome::changedSince, {}};
    }
    Result result{Outcome::applied, {}};
    // One transaction takes the rows, speakers, answer and memo together, so no half-undone step
    // is stored.
    ObjectStore::write([&](WriteTxn& txn) {
        for (const Change& change : step.changes) {
            const RSubtitle& target = back ? change.before : change.after;
            // The row's place in its stored record of text edits goes with
            // its text, so a walk of that record after this goes on from it.
            RSubtitle written = restored(target, stored.value(target.id));
            // restored has just put the stored cursor in; this one flag is taken from the step
            // again.
            written.cursor = target.cursor;
            txn.update(written);
            // Undoing an added row marks it deleted, so its id is left out and the result names
            // only rows that still stand.
            if (target.state != SubtitleState::deleted)
                result.rowIds.append(target.id);
        }
        if (step.speakers)
            txn.setFields<RTask>(step.taskId, {WriteTxn::assign(&RTask::pyannoteSpeakers,
                                                                back ? step.speakers->before : step.speakers->after)});
        if (step.textAnswer)
            txn.setFields<RTask>(step.taskId,
                                 {WriteTxn::assign(&RTask::taskViewTextAssiatant,
                                                   back ? step.textAnswer->before : step.textAnswer->after)});
        if (step.memo)
            txn.setFields<RProject>(*memoProject,
                                    {WriteTxn::assign(&RProject::memo, back ? step.memo->before : step.memo->after)});
    });
    m_applied += back ? -1 : 1;
    return result;
}

// Undo marks the new task deleted and points the project at the old one; redo restores the state
// saved at the switch. No rows are touched.
EditorHistory::Result EditorHistory::moveTaskSwitch(const TaskSwitch& change, bool back) {
    if (!switchStands(change, back)) {
        LogMan::app().info(QStringLiteral("undo history dropped: the task shown was changed outside it"));
        reset(m_taskId);
        return {Outcome::changedSince, {}};
    }
    const QString shown = back ? change.from : change.to;
    // switchStands has found this project, which is what allows the dereference in the write.
    const std::optional<QString> project = projectId(change.to);
    ObjectStore::write([&](WriteTxn& txn) {
        txn.setFields<RTask>(change.to,
                             {WriteTxn::assign(&RTask::state, back ? TaskState::deleted : change.shownState)});
        txn.setFields<RProject>(*project, {WriteTxn::assign(&RProject::latestTask, Link<RTask>(shown))});
    });
    m_applied += back ? -1 : 1;
    // Set directly rather than through show, which would put these steps aside and leave nothing
    // to redo.
    m_taskId = shown;
    return {Outcome::applied, {}, shown};
}
