// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sched.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <set>

// The processors each thread of this process may run on, by thread id.
inline std::map<QString, std::set<int>> threadProcessors() {
    std::map<QString, std::set<int>> threads;
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (::sched_getaffinity(tid.toInt(), sizeof(set), &set) != 0)
            continue; // ended meanwhile
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &set))
                threads[tid].insert(cpu);
    }
    return threads;
}

// The name the thread of that id goes by ("x265/1"), empty once it has ended.
inline QString threadName(const QString& tid) {
    QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
}

// The first two processors this thread may run on, when it may run on at
// least three (so that holding the program to two leaves some out).
inline std::optional<std::set<int>> twoOfTheProcessors() {
    const auto processors = threadProcessors();
    const QString self = QString::number(::gettid());
    const auto own = processors.find(self);
    if (own == processors.end() || own->second.size() < 3)
        return std::nullopt;
    return std::set<int>{*own->second.begin(), *std::next(own->second.begin())};
}

// The first processor this thread may run on.
inline std::set<int> oneOfTheProcessors() {
    const auto processors = threadProcessors();
    const auto own = processors.find(QString::number(::gettid()));
    if (own == processors.end() || own->second.empty())
        return {0};
    return {*own->second.begin()};
}

// Every thread of the process held to the processors while this lives, as
// `taskset` holds a program started under it; their own sets again after.
class HeldToProcessors {
public:
    // A thread started by one not yet held, between the listing and the
    // hold of its starter, keeps the old set: the threads are listed and held
    // again until a listing finds every thread already held.
    explicit HeldToProcessors(const std::set<int>& cpus) {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int cpu : cpus)
            CPU_SET(cpu, &set);
        for (int pass = 0; pass < 100; ++pass) {
            bool allHeld = true;
            for (const auto& [tid, now] : threadProcessors()) {
                if (now == cpus)
                    continue;
                allHeld = false;
                m_before.try_emplace(tid, now);
                ::sched_setaffinity(tid.toInt(), sizeof(set), &set);
            }
            if (allHeld)
                break;
        }
    }
    ~HeldToProcessors() {
        for (const auto& [tid, cpus] : m_before) {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (int cpu : cpus)
                CPU_SET(cpu, &set);
            ::sched_setaffinity(tid.toInt(), sizeof(set), &set);
        }
    }
    HeldToProcessors(const HeldToProcessors&) = delete;
    HeldToProcessors& operator=(const HeldToProcessors&) = delete;

private:
    std::map<QString, std::set<int>> m_before;
};
