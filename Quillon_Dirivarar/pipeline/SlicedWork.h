// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

#include <functional>
#include <memory>

class QObject;

// Work over many projects on the main thread, a slice at a time: each slice
// runs steps until kSliceMs have passed and then lets the event loop turn
// (the window draws, its Cancel is heard); its progress is shown in the next
// turn, and the next slice runs in the turn after. A step stays
// whole: a project is deleted or moved entirely or not at all.
class SlicedWork : public std::enable_shared_from_this<SlicedWork> {
public:
    struct Plan {
        qsizetype count = 0;
        // The step of the item at that index; false when it was not done
        // (its write refused, say): the work then ends there as after a
        // cancel, that step not counted as done.
        std::function<bool(qsizetype index)> step;
        // After each slice, with the number of steps done so far.
        std::function<void(qsizetype done)> progress;
        // Once, after the last step or a cancel, with the steps done.
        std::function<void(qsizetype done, bool cancelled)> finished;
        // When given, each slice's steps run inside it (one write transaction
        // for them all, say): it runs them and says whether they were kept.
        // A slice not kept counts as not done, and the work ends there as
        // after a cancel.
        std::function<bool(const std::function<void()>& steps)> around;
    };
    // The longest a slice holds the main thread before it lets go (a step
    // begun is finished, so one slow step may run over).
    static constexpr int kSliceMs = 30;

    // The first slice runs at the event loop's next turn; the work ends when
    // context goes. Main thread.
    static std::shared_ptr<SlicedWork> start(QObject* context, Plan plan);
    // The same work in the calling turn, as one slice however long it takes,
    // and then its finish: for work too short to show its progress. No
    // progress is told. Main thread.
    static void runNow(Plan plan);
    // No step begins after this; the finish follows at the next turn.
    void cancel() { m_cancelled = true; }
    bool isRunning() const { return !m_ended; }

private:
    SlicedWork(QObject* context, Plan plan);
    // The next turn runs next.
    void schedule(void (SlicedWork::*next)());
    // Steps until the work is done or stopped; timed: only until kSliceMs
    // have passed.
    void runSteps(bool timed);
    void runSlice();
    void showProgress();
    void end(bool cancelled);

    QPointer<QObject> m_context;
    Plan m_plan;
    qsizetype m_next = 0;
    bool m_cancelled = false;
    bool m_ended = false;
};
