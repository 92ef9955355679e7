// SPDX-License-Identifier: GPL-3.0-or-later
// The processors the program may keep busy: its affinity set, and no more
// than its cgroup's quota, read from a cgroup tree as a container or a
// system service manager lays it out.
#include "media/ProcessorSet.h"

#include "support/HeldToProcessors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

void write(const QString& path, const QByteArray& text) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text + '\n');
}

TEST(ProcessorSetTest, ACgroupsQuotaHoldsTheProcessorsRoundedUpTheLeastOnTheWayUp) {
    const struct {
        const char* what;
        QByteArray list;
        QList<QPair<QString, QByteArray>> files;
        std::optional<int> processors;
    } cases[] = {
        {"v2 without a quota", "0::/user.slice/app.scope", {{"user.slice/app.scope/cpu.max", "max 100000"}}, {}},
        {"v2, two processors", "0::/user.slice/app.scope", {{"user.slice/app.scope/cpu.max", "200000 100000"}}, 2},
        {"v2, one and a half rounded up", "0::/app.scope", {{"app.scope/cpu.max", "150000 100000"}}, 2},
        {"v2, a parent's quota the smaller",
         "0::/machine.slice/box/inner",
         {{"machine.slice/box/inner/cpu.max", "800000 100000"}, {"machine.slice/box/cpu.max", "300000 100000"}},
         3},
        {"v2 in a container's namespace, its own cgroup at the mount", "0::/", {{"cpu.max", "50000 100000"}}, 1},
        {"v1, a quota over its period",
         "4:memory:/x\n3:cpu,cpuacct:/docker/abc",
         {{"cpu,cpuacct/docker/abc/cpu.cfs_quota_us", "400000"},
          {"cpu,cpuacct/docker/abc/cpu.cfs_period_us", "100000"}},
         4},
        {"v1 without a quota",
         "3:cpu,cpuacct:/docker/abc",
         {{"cpu,cpuacct/docker/abc/cpu.cfs_quota_us", "-1"}, {"cpu,cpuacct/docker/abc/cpu.cfs_period_us", "100000"}},
         {}},
        {"no cgroup file system", "0::/user.slice", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        for (const auto& [path, text] : c.files)
            write(root.filePath(path), text);
        EXPECT_EQ(ProcessorSet::quotaProcessors(c.list, root.path()), c.processors);
    }
}

cpu_set_t setOf(const std::set<int>& cpus) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : cpus)
        CPU_SET(cpu, &set);
    return set;
}

std::set<int> cpusOf(const cpu_set_t& set) {
    std::set<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set))
            cpus.insert(cpu);
    return cpus;
}

// The processors of the machine that are online.
std::set<int> everyProcessor() {
    std::set<int> cpus;
    for (int cpu = 0; cpu < ::sysconf(_SC_NPROCESSORS_ONLN) && cpu < CPU_SETSIZE; ++cpu)
        cpus.insert(cpu);
    return cpus;
}

// A library's threads started while the program is held to two processors,
// as a graphics driver starts them with its first context: each that gives
// itself processors outside the two is put back, one that narrows itself
// inside them keeps its choice and reads it back; the thread that loaded the
// library is put back where the library moved it. The processors a thread
// asks for are the C library's to refuse: a set naming a processor the
// machine lacks, or of no size, is refused with EINVAL.
TEST(ProcessorSetTest, ALibrarysThreadsKeepToTheSetAndTheirOwnNarrowingInsideIt) {
    const auto chosen = twoOfTheProcessors();
    if (!chosen)
        GTEST_SKIP() << "fewer than three processors to hold the program to two of";
    const std::set<int> two = *chosen;
    const int inside = *two.begin();
    const int other = *std::next(two.begin());
    // A processor the test may run on, which the two leave out.
    const std::set<int> given = threadProcessors()[QString::number(::gettid())];
    const int outside = *std::find_if(given.begin(), given.end(), [&two](int cpu) { return !two.count(cpu); });
    const HeldToProcessors held(two);
    const struct {
        const char* what;
        std::optional<std::set<int>> asks; // none: it asks for nothing
        bool namesItself;
        std::set<int> keeps;
    } cases[] = {
        {"a work queue that gives itself every processor", everyProcessor(), true, two},
        {"a worker pinned to one processor of the set", std::set<int>{inside}, true, {inside}},
        {"a worker pinned to a processor outside the set", std::set<int>{outside}, true, two},
        {"a worker pinned across the set's edge", std::set<int>{inside, outside}, false, {inside}},
        {"a thread that asks for nothing and waits unnamed, started where the library had moved its starter",
         std::nullopt, false, two},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::mutex lock;
        std::condition_variable changed;
        bool looked = false;
        int asked = -1;
        std::set<int> readBack;
        ProcessorSet::StartedThreadsHold hold;
        // The library moves the thread that loads it (its look at the
        // processors' caches), and the threads it starts take that set.
        const cpu_set_t one = setOf({other});
        ASSERT_EQ(::sched_setaffinity(0, sizeof(one), &one), 0);
        std::thread library([&] {
            int status = 0;
            if (c.asks) {
                const cpu_set_t set = setOf(*c.asks);
                status = ::pthread_setaffinity_np(::pthread_self(), sizeof(set), &set);
            }
            if (c.namesItself)
                ::pthread_setname_np(::pthread_self(), "queue$0");
            std::unique_lock<std::mutex> locked(lock);
            asked = status;
            changed.notify_all();
            changed.wait(locked, [&] { return looked; });
            cpu_set_t own;
            CPU_ZERO(&own);
            ::pthread_getaffinity_np(::pthread_self(), sizeof(own), &own);
            readBack = cpusOf(own);
        });
        EXPECT_TRUE(hold.hold(60000)) << "a thread was left unstarted";
        const pthread_t libraryThread = library.native_handle();
        {
            std::unique_lock<std::mutex> locked(lock);
            changed.wait(locked, [&] { return asked != -1; });
            EXPECT_EQ(asked, 0);
            cpu_set_t now;
            CPU_ZERO(&now);
            ASSERT_EQ(::pthread_getaffinity_np(libraryThread, sizeof(now), &now), 0);
            EXPECT_EQ(cpusOf(now), c.keeps);
            looked = true;
            changed.notify_all();
        }
        library.join();
        EXPECT_EQ(readBack, c.keeps) << "the thread reads back what it has";
        EXPECT_EQ(threadProcessors()[QString::number(::gettid())], two) << "the loading thread is back on the set";
    }

    // The C library's own answers to sets it cannot take.
    const struct {
        const char* what;
        std::set<int> cpus;
        size_t size;
    } refused[] = {
        {"processor 63, which the machine lacks", {63}, sizeof(cpu_set_t)},
        {"a set of no size", two, 0},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        if (r.size > 0 && everyProcessor().count(*r.cpus.begin()))
            continue; // the machine has that processor
        const cpu_set_t set = setOf(r.cpus);
        EXPECT_EQ(::pthread_setaffinity_np(::pthread_self(), r.size, &set), EINVAL);
        EXPECT_EQ(threadProcessors()[QString::number(::gettid())], two);
    }
}

// Held to one processor as taskset holds a program, the program counts one.
TEST(ProcessorSetTest, TheAffinitySetIsCounted) {
    const HeldToProcessors held(oneOfTheProcessors());
    EXPECT_EQ(ProcessorSet::allowed(), 1);
}

} // namespace
