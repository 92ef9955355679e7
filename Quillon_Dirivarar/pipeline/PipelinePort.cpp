// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/PipelinePort.h"

#include <QPointer>
#include <QTimer>

// Reads the local wall clock and leaves delays to Qt's single-shot timers, which skip the callback
// once the context object is destroyed.
QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

void SystemClock::after(int ms, QObject* context, std::function<void()> fn) {
    QTimer::singleShot(ms, context, std::move(fn));
}
