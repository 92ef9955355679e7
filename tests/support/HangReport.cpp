// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/HangReport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class Watch : public testing::EmptyTestEventListener {
public:
    explicit Watch(std::chrono::seconds limit) : m_limit(limit) {
        std::thread([this] { watch(); }).detach();
    }

    void OnTestStart(const testing::TestInfo& test) override {
        std::lock_guard lock(m_mutex);
        m_name = std::string(test.test_suite_name()) + "." + test.name();
        m_deadline = std::chrono::steady_clock::now() + m_limit;
        m_armed = true;
        m_changed.notify_all();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        std::lock_guard lock(m_mutex);
        m_armed = false;
        m_changed.notify_all();
    }

private:
    void watch() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (!m_armed) {
                m_changed.wait(lock);
                continue;
            }
            const auto deadline = m_deadline;
            if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout && m_armed &&
                m_deadline == deadline)
                break;
        }
        std::fprintf(stderr, "\n*** %s still runs after %lld s: it hangs; the stacks of its threads follow\n",
                     m_name.c_str(), static_cast<long long>(m_limit.count()));
        std::fflush(stderr);
        printStacks();
        std::_Exit(134);
    }

    static void printStacks() {
        const std::string pid = std::to_string(getpid());
        const pid_t child = fork();
        if (child == 0) {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            execlp("gdb", "gdb", "-p", pid.c_str(), "-batch", "-nx", "-ex", "set pagination off", "-ex",
                   "thread apply all bt 40", static_cast<char*>(nullptr));
            std::fprintf(stderr, "(gdb is not installed: no stacks)\n");
            std::_Exit(127);
        }
        if (child > 0) {
            int status = 0;
            waitpid(child, &status, 0);
        }
        std::fflush(stderr);
    }

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_armed = false;
    std::chrono::steady_clock::time_point m_deadline;
    std::string m_name;
};

} // namespace

void HangReport::install() {
    long seconds = 240;
    if (const char* set = std::getenv("QUILLON_TEST_HANG_SECONDS"))
        seconds = std::strtol(set, nullptr, 10);
    if (seconds <= 0)
        return;
    // gdb, a child of this process, may then read it where the system only
    // lets a process's ancestors do so.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    testing::UnitTest::GetInstance()->listeners().Append(new Watch(std::chrono::seconds(seconds)));
}
