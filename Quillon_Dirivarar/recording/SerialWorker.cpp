// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/SerialWorker.h"

SerialWorker::SerialWorker()
    : m_state(std::make_shared<State>()),
      m_thread([state = m_state](std::stop_token stop) { loop(state, std::move(stop)); }) {}

SerialWorker::~SerialWorker() {
    m_thread.request_stop();
    if (!isCurrentThread()) {
        m_thread.join();
        return;
    }
    // Destroyed by the job running now: nothing queued behind it may run
    // on an owner that is gone, and the thread ends when the job returns.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_state->mutex);
        dropped.swap(m_state->jobs);
    }
    m_thread.detach();
    // The dropped jobs go here, outside the lock: one may hold the last
    // reference to something that posts to this worker.
}

bool SerialWorker::isCurrentThread() const {
    return m_thread.get_id() == std::this_thread::get_id();
}

void SerialWorker::post(std::function<void()> job) {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->jobs.push_back(std::move(job));
    }
    m_state->wake.notify_one();
}

void SerialWorker::drain() {
    if (isCurrentThread())
        return;
    std::unique_lock lock(m_state->mutex);
    m_state->idle.wait(lock, [this] { return m_state->jobs.empty() && !m_state->busy; });
}

void SerialWorker::loop(const std::shared_ptr<State>& state, std::stop_token stop) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(state->mutex);
            if (!state->wake.wait(lock, stop, [&state] { return !state->jobs.empty(); }))
                return;
            job = std::move(state->jobs.front());
            state->jobs.pop_front();
            state->busy = true;
        }
        job();
        // Released before the lock is taken: what the job held may end the
        // worker's owner, and with it the worker, here on this thread.
        job = nullptr;
        {
            std::lock_guard lock(state->mutex);
            state->busy = false;
        }
        state->idle.notify_all();
    }
}
