// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/RunEvents.h"

#include <QMetaObject>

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
    m_arrivalPosted = false;
    return std::exchange(m_pending, {});
}
