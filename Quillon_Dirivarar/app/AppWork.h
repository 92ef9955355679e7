// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/WorkRunner.h"
#include "velkkit/WorkSynchronizer.h"

#include <QThreadPool>

// The application's long work: one thread pool and the synchronizer of all
// that runs on it. Launch makes it before any service and hands runner() to
// the services that run work. Quitting calls shutDown(), which cancels all
// work and waits for it (child processes ended, the results of cancelled work
// delivered) and joins the pool's threads, so nothing outlives the
// application object.
class AppWork {
public:
    AppWork() = default;
    AppWork(const AppWork&) = delete;
    AppWork& operator=(const AppWork&) = delete;
    // Shuts down.
    ~AppWork();

    WorkRunner runner() { return {m_pool, m_synchronizer}; }
    // Main thread; any number of times.
    void shutDown();
    int activeThreadCount() const { return m_pool.activeThreadCount(); }

private:
    QThreadPool m_pool;
    WorkSynchronizer m_synchronizer;
};
