// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/RunEvents.h"

#include <QMetaObject>

#include <chrono>

// Carries events from background threads to a receiver and paces the steps that such a run hands
// over. The first post after a take queues one arrival call, later posts only append to the list,
// and take empties it. StepGate keeps a future that becomes ready when the last copy of the token
// from pass is destroyed.
RunEvents::RunEvents(QObject* receiver, std::function<void()> onArrival)
    : m_receiver(receiver), m_onArrival(std::move(onArrival)) {}

void RunEvents::post(RunEvent event) {
    bool announce = false;
    {
        std::lock_guard lock(m_mutex);
        m_pending.append(std::move(event));
        announce = !m_arrivalPosted;
        m_arrivalPosted = true;
    }
    if (!announce)
        return;
    QObject* receiver = m_receiver.data();
    if (!receiver)
        return;
    QMetaObject::invokeMethod(
        receiver, [self = shared_from_this()] { self->m_onArrival(); }, Qt::QueuedConnection);
}

QList<RunEvent> RunEvents::take() {
    std::lock_guard lock(m_mutex);
    // Lowered under the lock that empties the list, so the next post queues a new arrival call.
    m_arrivalPosted = false;
    return std::exchange(m_pending, {});
}

namespace {

struct StepThrough {
    std::promise<void> through;
    ~StepThrough() { through.set_value(); }
};

} // namespace

void StepGate::awaitPrevious(const CancelToken& cancel) {
    if (!m_previous.valid())
        return;
    while (m_previous.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout)
        if (cancel.isCancelled())
            return;
}

std::shared_ptr<void> StepGate::pass() {
    auto step = std::make_shared<StepThrough>();
    m_previous = step->through.get_future();
    return step;
}
