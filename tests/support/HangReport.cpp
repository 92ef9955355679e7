// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/HangReport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the watching thread reads; never freed, so that the thread may wait on
// it until the process ends, whatever is torn down before.
struct Watched {
    // Set before the watching thread starts and not changed after, so it needs no lock; the
    // members below the mutex do.
    std::chrono::seconds limit{0};
    std::mutex mutex;
    std::condition_variable changed;
    bool armed = false;
    std::chrono::steady_clock::time_point deadline;
    std::string name;
};

void printStacks() {
    // Taken before the fork: in the child, getpid() would name the child and not the process to
    // look at.
    const std::string pid = std::to_string(getpid());
    const pid_t child = fork();
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execlp("gdb", "gdb", "-p", pid.c_str(), "-batch", "-nx", "-ex", "set pagination off", "-ex",
               "thread apply all bt 40", static_cast<char*>(nullptr));
        // Reached only when execlp fails. _Exit then ends the child without running the exit
        // handlers it inherited.
        std::fprintf(stderr, "(gdb is not installed: no stacks)\n");
        std::_Exit(127);
    }
    if (child > 0) {
        int status = 0;
        // The process has to stay alive while gdb reads it, so the caller's exit waits for the
        // child.
        waitpid(child, &status, 0);
    }
    std::fflush(stderr);
}

void watch(Watched* w) {
    std::unique_lock lock(w->mutex);
    for (;;) {
        if (!w->armed) {
            w->changed.wait(lock);
            continue;
        }
        // The wait releases the lock, so another test may start meanwhile. If one test ends at 239
        // s of 240 and the next begins, the deadline has moved when the wait times out, and the
        // loop goes round again with the new one.
        const auto deadline = w->deadline;
        if (w->changed.wait_until(lock, deadline) == std::cv_status::timeout && w->armed && w->deadline == deadline)
            break;
    }
    // The lock is still held, so the name cannot change, and a test ending now blocks in OnTestEnd
    // until the process exits.
    std::fprintf(stderr, "\n*** %s still runs after %lld s: it hangs; the stacks of its threads follow\n",
                 w->name.c_str(), static_cast<long long>(w->limit.count()));
    std::fflush(stderr);
    printStacks();
    std::_Exit(134);
}

class Listener : public testing::EmptyTestEventListener {
public:
    explicit Listener(Watched* watched) : m_watched(watched) {}

    void OnTestStart(const testing::TestInfo& test) override {
        std::lock_guard lock(m_watched->mutex);
        m_watched->name = std::string(test.test_suite_name()) + "." + test.name();
        m_watched->deadline = std::chrono::steady_clock::now() + m_watched->limit;
        m_watched->armed = true;
        m_watched->changed.notify_all();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        std::lock_guard lock(m_watched->mutex);
        m_watched->armed = false;
        m_watched->changed.notify_all();
    }

private:
    Watched* m_watched;
};

} // namespace

void HangReport::install() {
    long seconds = 240;
    // Text that is not a number reads as 0, which also turns the watch off.
    if (const char* set = std::getenv("QUILLON_TEST_HANG_SECONDS"))
        seconds = std::strtol(set, nullptr, 10);
    if (seconds <= 0)
        return;
    // gdb, a child of this process, may then read it where the system only
    // lets a process's ancestors do so.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    auto* watched = new Watched;
    watched->limit = std::chrono::seconds(seconds);
    std::thread(watch, watched).detach();
    // googletest owns and deletes the listener, which leaves `watched` alone because the detached
    // thread still uses it.
    testing::UnitTest::GetInstance()->listeners().Append(new Listener(watched));
}
