// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <functional>
#include <memory>

// One piece of work started by a WorkRunner, as its starter and the
// synchronizer see it. Cheap to copy; every copy names the same work.
class WorkHandle {
public:
    // No work: finished, and cancelling it does nothing.
    WorkHandle() = default;

    // Cancels the work's token. Work that has not started yet never starts.
    void cancel() const;
    bool isCancelled() const;
    // The work has returned and its result is on its way to the main thread.
    bool isFinished() const;
    // Blocks until the work has finished. Never wait on the main thread for
    // work that itself waits for the main thread.
    void waitForFinished() const;

private:
    friend class WorkRunner;
    friend class WorkSynchronizer;
    struct State;

    static WorkHandle make();
    const CancelToken& token() const;
    // The hook runs on the work's thread right after it has finished (at once
    // when it already has).
    void setFinishedHook(std::function<void()> hook) const;
    void finish() const;

    std::shared_ptr<State> m_state;
};
