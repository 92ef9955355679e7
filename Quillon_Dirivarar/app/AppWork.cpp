// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppWork.h"

AppWork::~AppWork() {
    shutDown();
}

void AppWork::shutDown() {
    m_synchronizer.shutDown();
    // The runs have returned; their threads are joined here rather than
    // left to expire on their own.
    m_pool.waitForDone();
}
