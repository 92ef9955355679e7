// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/WorkHandle.h"

#include <QList>

#include <mutex>

// Keeps every piece of work of one application, so that quitting can cancel
// it all and wait for it: the application makes one at launch, before any
// service, and shuts it down before the application object goes. Work started
// after the shut-down began is cancelled at once and never starts.
class WorkSynchronizer {
public:
    WorkSynchronizer() = default;
    WorkSynchronizer(const WorkSynchronizer&) = delete;
    WorkSynchronizer& operator=(const WorkSynchronizer&) = delete;
    // Shuts down.
    ~WorkSynchronizer();

    // Any thread. Finished work is let go as new work comes.
    void add(const WorkHandle& handle);

    void cancelAll();
    // Blocks until every work added has finished. On the main thread it keeps
    // handling events meanwhile (user input excepted), so that work waiting
    // for the main thread goes on, and it returns only once the results the
    // work sent to the main thread have been delivered.
    void waitForFinished();
    // Refuses new work, cancels all and waits for it.
    void shutDown();

    // Work added and not yet finished.
    int runningCount() const;

private:
    QList<WorkHandle> running() const;

    mutable std::mutex m_mutex;
    QList<WorkHandle> m_handles;
    bool m_shutDown = false;
};
