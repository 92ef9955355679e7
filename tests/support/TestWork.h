// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/WorkRunner.h"
#include "velkkit/WorkSynchronizer.h"

#include <QThreadPool>

// A test's own pool and synchronizer, in place of the application's: work the
// test started is cancelled and waited for when it goes, so nothing outlives
// the test. Declare it after what the work uses.
class TestWork {
public:
    WorkRunner runner() { return {m_pool, m_synchronizer}; }
    QThreadPool& pool() { return m_pool; }
    WorkSynchronizer& synchronizer() { return m_synchronizer; }

private:
    QThreadPool m_pool;
    WorkSynchronizer m_synchronizer;
};
