// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/ProcessorSet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <sched.h>
#include <unistd.h>

#include <algorithm>

namespace ProcessorSet {

int allowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) != 0)
        return std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN));
    return std::max(1, CPU_COUNT(&set));
}

bool isRestricted() {
    return allowed() < ::sysconf(_SC_NPROCESSORS_ONLN);
}

QByteArray x265Params(const QByteArray& base) {
    if (!isRestricted())
        return base;
    const QByteArray within = "pools=none:frame-threads=" + QByteArray::number(std::min(allowed(), 16));
    return base.isEmpty() ? within : base + ':' + within;
}

std::set<int> threads() {
    std::set<int> ids;
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ids.insert(tid.toInt());
    return ids;
}

NewThreadsHold::NewThreadsHold() : m_restricted(isRestricted()), m_own(sizeof(cpu_set_t)) {
    auto* own = reinterpret_cast<cpu_set_t*>(m_own.data());
    CPU_ZERO(own);
    if (m_restricted && ::sched_getaffinity(0, sizeof(cpu_set_t), own) != 0)
        m_restricted = false;
    if (m_restricted)
        m_before = threads();
}

bool NewThreadsHold::hold(int limitMs) {
    if (!m_restricted)
        return true;
    auto* own = reinterpret_cast<cpu_set_t*>(m_own.data());
    QElapsedTimer waited;
    waited.start();
    while (true) {
        bool allHeld = true;
        for (int tid : threads()) {
            if (m_before.count(tid) || m_held.count(tid))
                continue;
            cpu_set_t set;
            CPU_ZERO(&set);
            if (::sched_getaffinity(tid, sizeof(set), &set) != 0)
                continue; // ended meanwhile
            if (CPU_EQUAL(&set, own)) {
                allHeld = false; // not started yet, or keeps to the set by itself
                continue;
            }
            if (::sched_setaffinity(tid, sizeof(cpu_set_t), own) == 0)
                m_held.insert(tid);
        }
        if (allHeld || waited.elapsed() >= limitMs)
            return allHeld;
        QThread::usleep(500);
    }
}

} // namespace ProcessorSet
