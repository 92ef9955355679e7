// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/SlicedWork.h"

#include <QElapsedTimer>
#include <QTimer>

SlicedWork::SlicedWork(QObject* context, Plan plan) : m_context(context), m_plan(std::move(plan)) {}

std::shared_ptr<SlicedWork> SlicedWork::start(QObject* context, Plan plan) {
    std::shared_ptr<SlicedWork> work(new SlicedWork(context, std::move(plan)));
    work->schedule(&SlicedWork::runSlice);
    return work;
}

void SlicedWork::schedule(void (SlicedWork::*next)()) {
    if (!m_context)
        return;
    // A timer, not a posted call: the event loop delivers the calls posted
    // while it delivers posted calls in the same go, so a showing and the
    // slice it posts would hold one turn together, with the window's input,
    // painting and timers waiting behind both. The run keeps itself alive
    // until its end.
    auto* timer = new QTimer(m_context.data());
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [self = shared_from_this(), next, timer] {
        timer->deleteLater();
        const std::shared_ptr<SlicedWork> run = self;
        (run.get()->*next)();
    });
    timer->start(0);
}

void SlicedWork::runNow(Plan plan) {
    SlicedWork work(nullptr, std::move(plan));
    work.runSteps(false);
    work.end(work.m_cancelled);
}

void SlicedWork::runSteps(bool timed) {
    QElapsedTimer slice;
    slice.start();
    const qsizetype first = m_next;
    const auto steps = [&] {
        while (m_next < m_plan.count && !m_cancelled) {
            if (!m_plan.step(m_next)) {
                m_cancelled = true;
                break;
            }
            ++m_next;
            if (timed && slice.elapsed() >= kSliceMs)
                break;
        }
    };
    if (!m_plan.around) {
        steps();
    } else if (!m_plan.around(steps)) {
        m_next = first;
        m_cancelled = true;
    }
}

void SlicedWork::runSlice() {
    if (m_ended)
        return;
    if (m_cancelled)
        return end(true);
    runSteps(true);
    // The progress (the list read again, say) takes a turn of its own, so a
    // turn holds the steps of a slice or their showing, not both.
    schedule(&SlicedWork::showProgress);
}

void SlicedWork::showProgress() {
    if (m_ended)
        return;
    // The last slice's showing is the finish.
    if (m_next >= m_plan.count)
        return end(false);
    if (m_plan.progress)
        m_plan.progress(m_next);
    schedule(&SlicedWork::runSlice);
}

void SlicedWork::end(bool cancelled) {
    m_ended = true;
    if (m_plan.finished)
        m_plan.finished(m_next, cancelled);
}
