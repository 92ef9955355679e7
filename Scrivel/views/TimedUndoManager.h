// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <chrono>
#include <functional>
#include <memory>

class QTimer;

// The editor's undo: every edit opens an undo group (unless one is open) and
// registers its action in it; the group closes by itself a fixed interval
// after it was opened, so a burst of typing is undone in one step. Groups are
// macros of a QUndoStack, which the view hands to its Edit menu.
namespace Scrivel {

// What a go-to-line leaves selected: a caret at the line's beginning, a caret
// at its end, or the whole line.
enum class GoToLineSelection { beginning, end, line };

// The one-shot timer that closes an open group; tests put a manual one in.
class UndoGroupClock {
public:
    virtual ~UndoGroupClock() = default;
    virtual void start(std::chrono::milliseconds interval, std::function<void()> fire) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

// A single-shot QTimer of the thread it was made on (the main thread).
class QTimerUndoGroupClock : public UndoGroupClock {
public:
    QTimerUndoGroupClock();
    ~QTimerUndoGroupClock() override;
    void start(std::chrono::milliseconds interval, std::function<void()> fire) override;
    void stop() override;
    bool isRunning() const override;

private:
    std::unique_ptr<QTimer> m_timer;
    std::function<void()> m_fire;
};

class TimedUndoManager : public QObject {
    Q_OBJECT
public:
    // Without a clock the manager makes a QTimer one.
    explicit TimedUndoManager(std::unique_ptr<UndoGroupClock> clock = nullptr, QObject* parent = nullptr);
    ~TimedUndoManager() override;

    // Seconds from the opening of a group to its closing.
    double endGroupingInterval = 1.0;

    // 1 while a group is open, else 0.
    // Another clock for the group timer (tests inject a manual one); any
    // open group is closed first.
    void setClock(std::unique_ptr<UndoGroupClock> clock);

    int groupingLevel() const { return m_groupOpen ? 1 : 0; }
    // Opens a group unless one is open and starts the clock unless it runs;
    // a nested begin neither opens a second group nor restarts the clock.
    void beginUndoGrouping();
    // Stops the clock and closes the open group now.
    void endUndoGrouping();
    // Closes the open group, then undoes (so an open group is the one undone).
    void undo();
    // Closes the open group, then redoes.
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    // Stops the clock, drops the open group and every action.
    void removeAllActions();
    // The clock's action: closes the open group.
    void timerDidTrigger();

    // The name of the groups opened from now on (shown as "Undo <name>").
    void setActionName(const QString& name) { m_actionName = name; }
    QString actionName() const { return m_actionName; }
    QString undoActionName() const { return m_stack.undoText(); }
    QString redoActionName() const { return m_stack.redoText(); }

    // Records an edit the caller has already made: undo reverts it, a later
    // redo makes it again. Inside an open group it joins that group; with no
    // group open it is a step of its own. Registrations made while an undo or
    // redo runs are ignored: the replayed edits must not stack new actions.
    void registerUndoAction(std::function<void()> undo, std::function<void()> redo);
    bool isUndoing() const { return m_replaying == Replaying::undo; }
    bool isRedoing() const { return m_replaying == Replaying::redo; }

    QUndoStack& stack() { return m_stack; }
    const QUndoStack& stack() const { return m_stack; }

private:
    enum class Replaying { none, undo, redo };
    void closeOpenGroup();

    QUndoStack m_stack;
    std::unique_ptr<UndoGroupClock> m_clock;
    QString m_actionName;
    bool m_groupOpen = false;
    // The stack's macro begins with the group's first action, so a group
    // that registered nothing leaves no empty step behind.
    bool m_macroOpen = false;
    Replaying m_replaying = Replaying::none;
};

} // namespace Scrivel
