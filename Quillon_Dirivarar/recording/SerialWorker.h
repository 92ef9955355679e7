// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// One thread that runs the jobs given to it in order. The destructor runs
// what is queued, then joins.
//
// A job may hold the last reference to the worker's owner (a completion
// callback keeping its writer alive), so the worker can be destroyed on its
// own thread, by the job that just ran. A thread cannot wait for itself:
// then the jobs still queued (meant for the owner that is gone) are dropped
// and the thread ends by itself once that job returns; what it touches from
// then on lives as long as the thread.
class SerialWorker {
public:
    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void post(std::function<void()> job);
    // Returns once every job posted before the call has run; from one of the
    // worker's own jobs it returns at once (the job itself is one of them).
    void drain();
    // True on the worker's own thread.
    bool isCurrentThread() const;

private:
    struct State {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::condition_variable idle;
        std::deque<std::function<void()>> jobs;
        bool busy = false;
    };
    static void loop(const std::shared_ptr<State>& state, std::stop_token stop);

    std::shared_ptr<State> m_state;
    std::jthread m_thread;
};
