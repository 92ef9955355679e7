// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "vocab/PersistedEnums.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

// What a step of the editor's history keeps besides the rows and the
// speaker list, for a change that may write it; other steps leave these
// texts to their boxes.
struct EditorStepAlso {
    bool memo = false;       // the project's memo
    bool textAnswer = false; // the task's text-mode answer panel
};

// The editor's one undo history: every change a person makes to a task's rows
// from the editor (a typed text, a delete, a split or merge, a dictionary pass,
// a translation) is one step, whatever rows it touched. A step keeps the rows
// it changed as they were before and after it, so undo writes the "before"
// copies back and redo the "after" ones; rows the change added are put away
// (state deleted) by undo and come back by redo.
//
// A change that renames, assigns or clears speakers may also rewrite the
// task's list of speaker names from them: the step keeps that list as it
// was before and after too, so the list follows the rows back and forth.
// So does a change opened to write the project's memo or the text mode's
// answer panel (a role's run, a text translation): what it may write is part
// of its step, and undo brings the old text back with the rows. A change that
// puts a new task in the shown one's place (a role's answer made a new task)
// is a step too: undo puts the new task away and shows the one before again,
// redo brings it back; the steps before it, on the task before, follow it.
//
// A step is opened before its change and closed after it; a change that runs
// over time (a translation, a dictionary pass) stays open until its end, and
// the step takes its place in the history when it closes. A step that closes
// while such a change is still open over the same rows (the person typed
// during a translation) goes after it: the change keeps its place before the
// person's step and stays one step, and the rows the person changed end for
// it as they were before the person's change. Undo takes the person's step
// first; the change's own place undoes nothing while it is still open. Rows a change adds
// are found at the close by their keys: the store hands out growing keys only.
//
// Only what the rows say is compared and restored: the flags of the moment
// (a row running, open for editing, its memo shown, a search hit) are the view's, and stay as
// the store holds them. A step whose rows were changed since by something else
// (an engine run, another window) is never written over that change: the undo
// or redo is refused and the history starts again.
class EditorHistory {
public:
    explicit EditorHistory(QString taskId) : m_taskId(std::move(taskId)) {}

    // The history starts again (the rows changed outside it).
    void reset(const QString& taskId);
    // Another task shown (a snapshot, the task before it again): each task
    // keeps its own steps for the editor's life, and the task shown again
    // takes up where it was left.
    void show(const QString& taskId);

    using Also = EditorStepAlso;
    qint64 open(const QList<qint64>& rowIds, Also also = {});
    // Keeps the step when it changed a row, and drops what was undone before
    // it (a new change ends the redo branch). An unknown or closed step is ignored.
    void close(qint64 step);
    // A change that wrote nothing (its write was rolled back).
    void discard(qint64 step);

    // One step around a change made now: `change` writes, the step closes
    // after it; a change that throws leaves no step.
    template <class F> decltype(auto) record(const QList<qint64>& rowIds, F&& change, Also also = {}) {
        const qint64 step = open(rowIds, also);
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
                std::forward<F>(change)();
                close(step);
            } else {
                decltype(auto) result = std::forward<F>(change)();
                close(step);
                return result;
            }
        } catch (...) {
            discard(step);
            throw;
        }
    }

    // A step beyond the ends of the history, for a change made once every
    // step is undone (back) or redone: undone, it goes before every step, so
    // a redo takes it first; redone, after them all. A change that throws
    // leaves no step.
    template <class F> void recordBeyond(bool back, const QList<qint64>& rowIds, F&& change) {
        const qint64 step = open(rowIds);
        try {
            std::forward<F>(change)();
        } catch (...) {
            discard(step);
            throw;
        }
        closeBeyond(step, back);
    }

    // The task `to`, just made by a change, is now shown where `from` was:
    // one step, after the steps before it (on `from`), which stay.
    void recordTaskSwitch(const QString& from, const QString& to);
    // The task the history follows now.
    const QString& taskId() const { return m_taskId; }

    bool canUndo() const { return m_applied > 0; }
    bool canRedo() const { return m_applied < m_steps.size(); }
    qsizetype stepCount() const { return m_steps.size(); }

    enum class Outcome { applied, nothingToDo, changedSince };
    struct Result {
        Outcome outcome = Outcome::nothingToDo;
        // The rows the step left in the task, for the selection.
        QList<qint64> rowIds;
        // The task to show: the step went back or forth over a task switch.
        std::optional<QString> shownTask;
    };
    Result undo();
    Result redo();

    static QList<qint64> idsOf(const QList<RSubtitle>& rows);
    // The row as the history compares it: the flags of the moment zeroed.
    static RSubtitle settled(RSubtitle row);

private:
    struct Change {
        RSubtitle before;
        RSubtitle after;
    };
    struct SpeakerList {
        std::optional<QString> before;
        std::optional<QString> after;
    };
    struct Text {
        QString before;
        QString after;
    };
    struct TaskSwitch {
        QString from;
        QString to;
        // The new task's state while shown.
        TaskState shownState = TaskState::inited;
    };
    struct Step {
        // The task the step's speaker list and answer panel belong to.
        QString taskId;
        QList<Change> changes;
        std::optional<SpeakerList> speakers;
        std::optional<Text> memo;
        std::optional<Text> textAnswer;
        std::optional<TaskSwitch> taskSwitch;
        // The place kept for a step still open (see close); 0 for a step.
        qint64 reservedFor = 0;
    };
    struct Pending {
        QString taskId;
        QHash<qint64, RSubtitle> before;
        qint64 lastKey = 0;
        std::optional<QString> speakers;
        std::optional<QString> memo;
        std::optional<QString> textAnswer;
        // Rows a later step changed while this one was open: they end for
        // this one as they were before that step.
        QHash<qint64, RSubtitle> frozen;
        // Rows another step added meanwhile.
        QSet<qint64> notAdded;
    };
    static std::optional<QString> storedSpeakerList(const QString& taskId);
    static std::optional<QString> storedTextAnswer(const QString& taskId);
    // The project of the task and its memo as stored; none without either.
    static std::optional<QString> projectId(const QString& taskId);
    static std::optional<QString> storedMemo(const QString& taskId);
    // Whether the stored task and project are as the switch left them
    // (after) or found them (before).
    static bool switchStands(const TaskSwitch& change, bool after);
    // What the pending step changed, its frozen rows as frozen.
    Step changesOf(const Pending& pending) const;
    // The index of the place kept for the open step; -1 when none.
    qsizetype reservedPlace(qint64 step) const;
    Result move(bool back);
    // The open step taken out of the open ones, with what it changed.
    struct Closed {
        Pending pending;
        Step step;
    };
    std::optional<Closed> takeOpen(qint64 step);
    void closeBeyond(qint64 step, bool back);
    Result moveTaskSwitch(const TaskSwitch& change, bool back);

    QString m_taskId;
    QList<Step> m_steps;
    // Steps below are applied; those from here on were undone and can be redone.
    qsizetype m_applied = 0;
    // The histories of the tasks shown before, by task.
    struct Kept {
        QList<Step> steps;
        qsizetype applied = 0;
    };
    QHash<QString, Kept> m_kept;
    QHash<qint64, Pending> m_open;
    qint64 m_nextStep = 1;
};
