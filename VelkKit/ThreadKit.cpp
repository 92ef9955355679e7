// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/ThreadKit.h"

#include <QCoreApplication>
#include <QThread>

namespace ThreadKit {

void runOnMainAndWait(const std::function<void()>& block) {
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no thread to hand over to.
    if (!app || QThread::currentThread() == app->thread()) {
        block();
        return;
    }
    // Capturing by reference holds because this thread waits until the block has run.
    QMetaObject::invokeMethod(
        app, [&block] { block(); }, Qt::BlockingQueuedConnection);
}

} // namespace ThreadKit
