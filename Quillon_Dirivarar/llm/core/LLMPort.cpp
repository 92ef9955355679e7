// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/LLMPort.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>

void LLMTimerClock::after(double seconds, QObject* context, std::function<void()> work) {
    const double ms = std::isfinite(seconds) && seconds > 0 ? seconds * 1000.0 : 0.0;
    // Precise: a coarse timer may fire a twentieth early, sooner than a
    // service's Retry-After allows.
    QTimer::singleShot(std::chrono::milliseconds(qint64(std::ceil(std::min(ms, 86400000.0)))), Qt::PreciseTimer,
                       context, std::move(work));
}

namespace LLMMain {

void post(QObject* context, std::function<void()> work) {
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

} // namespace LLMMain
