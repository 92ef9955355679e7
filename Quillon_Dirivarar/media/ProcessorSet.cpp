// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/ProcessorSet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <pthread.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace ProcessorSet {

namespace {

// Each processor's ticks so far from /proc/stat: all of them and the idle ones.
struct Ticks {
    quint64 all = 0;
    quint64 idle = 0;
};
// The map is keyed by the processor's number, so a gap left by an offline processor shifts
// nothing. It is empty when the file cannot be opened.
std::map<int, Ticks> processorTicks() {
    std::map<int, Ticks> ticks;
    QFile stat(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return ticks;
    for (const QByteArray& line : stat.readAll().split('\n')) {
        // "cpu3 user nice system idle iowait irq softirq steal ..."
        if (!line.startsWith("cpu") || line.size() < 4 || line[3] < '0' || line[3] > '9')
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6)
            continue;
        Ticks t;
        // Stops after steal, the eighth number: the guest times that follow are already part of
        // user and nice and would count twice.
        for (qsizetype i = 1; i < fields.size() && i <= 8; ++i)
            t.all += fields[i].toULongLong();
        // Time waiting for the disk counts as idle, because other work could run in it.
        t.idle = fields[4].toULongLong() + fields[5].toULongLong();
        ticks[fields[0].mid(3).toInt()] = t;
    }
    return ticks;
}

// Sums the time of all the process's threads, so it can outrun the clock: four busy threads add
// 0.4 s in 0.1 s.
qint64 processProcessorNs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

// Blocks for about windowMs between two readings and compares them; 1 (all free) when nothing
// could be measured. Four processors each 60% busy, with this process using 0.8 s in a 1 s window,
// give an own share of 0.2, so others take 0.4 and the result is 0.6.
double freeShare(int windowMs, const std::function<bool()>& cancelled) {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) != 0)
        return 1;
    const std::map<int, Ticks> before = processorTicks();
    const qint64 ownBefore = processProcessorNs();
    QElapsedTimer clock;
    clock.start();
    // Short sleeps let a cancel be noticed within about 20 ms. A cancelled wait still yields a
    // share, taken over the time that did pass.
    while (clock.elapsed() < windowMs && !(cancelled && cancelled()))
        QThread::msleep(std::min<qint64>(20, windowMs - clock.elapsed() + 1));
    const std::map<int, Ticks> after = processorTicks();
    const double ownSeconds = double(processProcessorNs() - ownBefore) / 1e9;
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    // The busy share of each processor this process may use.
    std::vector<double> busy;
    for (const auto& [cpu, t] : after) {
        const auto was = before.find(cpu);
        // Besides processors outside the set, this drops one that came online during the window
        // and one whose ticks did not advance, which would divide by zero below.
        if (!CPU_ISSET(cpu, &set) || was == before.end() || t.all <= was->second.all)
            continue;
        const double all = double(t.all - was->second.all);
        // Should the idle sum fall between the readings, the unsigned difference wraps to a huge
        // number; the cap then makes the processor fully idle.
        const double idle = double(std::min(t.idle - was->second.idle, t.all - was->second.all));
        busy.push_back(1 - idle / all);
    }
    if (busy.empty() || !(seconds > 0))
        return 1;
    // This process's own time, spread over them, is not another program's.
    const double own = ownSeconds / seconds / double(busy.size());
    double free = 0;
    // Other programs count for at most half of a processor: 0.9 busy with an own share of 0.1
    // leaves 0.8, taken as 0.5. The result therefore lies between 0.5 and 1.
    for (double b : busy)
        free += 1 - std::clamp(b - own, 0.0, 0.5);
    return free / double(busy.size());
}

namespace {

// The processors of this process's affinity set, at least 1.
int affinityCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) != 0)
        return int(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
    return std::max(1, CPU_COUNT(&set));
}

// A missing file reads as empty text, which becomes 0 as a number and so no quota in quotaOver.
QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// Processors of a quota over its period, rounded up; absent for none.
std::optional<int> quotaOver(double quota, double period) {
    if (!(quota > 0) || !(period > 0))
        return std::nullopt;
    // The small subtraction keeps a rounding error from lifting a whole quotient to the next
    // number. 150000 over 100000 gives 2 processors, 50000 over 100000 gives 1.
    return std::max(1, int(std::ceil(quota / period - 1e-9)));
}

} // namespace

// Walks from the process's own cgroup up to the mount and keeps the smallest quota met, because a
// parent's limit binds everything below it.
std::optional<int> quotaProcessors(const QByteArray& cgroupList, const QString& root) {
    std::optional<int> least;
    const auto take = [&least](std::optional<int> quota) {
        if (quota && (!least || *quota < *least))
            least = quota;
    };
    for (const QByteArray& line : cgroupList.split('\n')) {
        // "hierarchy:controllers:path"; cgroup v2's controllers are empty.
        const QList<QByteArray> fields = line.trimmed().split(':');
        if (fields.size() < 3)
            continue;
        const QByteArray controllers = fields[1];
        const bool v2 = controllers.isEmpty();
        if (!v2 && !controllers.split(',').contains("cpu"))
            continue;
        // The cgroup's path within its mount; a path outside the mount (a
        // container's namespace shows "/") is read from the mount itself.
        QString path = QString::fromUtf8(fields.mid(2).join(':'));
        const QString mount = v2 ? root : root + u'/' + QString::fromLatin1(controllers);
        for (;;) {
            const QString folder = QDir::cleanPath(mount + u'/' + path);
            if (v2) {
                const QList<QByteArray> max = fileText(folder + QStringLiteral("/cpu.max")).split(' ');
                // "200000 100000" gives 2 processors; "max 100000" sets no limit.
                if (max.size() == 2 && max[0] != "max")
                    take(quotaOver(max[0].toDouble(), max[1].toDouble()));
            } else {
                take(quotaOver(fileText(folder + QStringLiteral("/cpu.cfs_quota_us")).toDouble(),
                               fileText(folder + QStringLiteral("/cpu.cfs_period_us")).toDouble()));
            }
            // Tested after the read, so the mount's own files count too: "/a/b" is read at /a/b,
            // /a and /.
            if (path.isEmpty() || path == u"/")
                break;
            path = QFileInfo(path).path();
        }
    }
    return least;
}

// The quota is read once, at the first call, and kept while the process lives; the affinity set is
// read at each call.
int allowed() {
    static const std::optional<int> quota =
        quotaProcessors(fileText(QStringLiteral("/proc/self/cgroup")), QStringLiteral("/sys/fs/cgroup"));
    const int set = affinityCount();
    return quota ? std::min(set, *quota) : set;
}

// Only the affinity set decides this; a cgroup quota alone leaves it false.
bool isRestricted() {
    return affinityCount() < ::sysconf(_SC_NPROCESSORS_ONLN);
}

// With 4 processors allowed, "crf=20" becomes "crf=20:pools=none:frame-threads=4". x265 takes at
// most 16 frame threads, hence the cap.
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

// Has to be built before the threads to be held are started: those running now go into m_before
// and are left alone by hold(). The calling thread's set becomes the one to hold to.
NewThreadsHold::NewThreadsHold() : m_restricted(isRestricted()), m_own(sizeof(cpu_set_t)) {
    auto* own = reinterpret_cast<cpu_set_t*>(m_own.data());
    CPU_ZERO(own);
    if (m_restricted && ::sched_getaffinity(0, sizeof(cpu_set_t), own) != 0)
        m_restricted = false;
    if (m_restricted)
        m_before = threads();
}

// Puts each new thread that left the set back into it, polling until none is still on the
// unchanged set. A thread that never moves keeps this waiting to the limit and makes it return
// false.
bool NewThreadsHold::hold(int limitMs) {
    if (!m_restricted)
        return true;
    auto* own = reinterpret_cast<cpu_set_t*>(m_own.data());
    QElapsedTimer waited;
    waited.start();
    while (true) {
        bool allHeld = true;
        for (int tid : threads()) {
            // A thread is put back once; a set it chooses after that is not touched.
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

namespace {

QByteArray threadName(int tid) {
    return fileText(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
}

// Whether the thread waits ("S" in its stat, after the name in parentheses).
bool isWaiting(int tid) {
    const QByteArray stat = fileText(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    // The name may itself contain parentheses, so the state is looked for after the last one.
    const qsizetype name = stat.lastIndexOf(')');
    return name >= 0 && stat.mid(name + 1).trimmed().startsWith('S');
}

} // namespace

StartedThreadsHold::StartedThreadsHold() : m_restricted(isRestricted()), m_own(sizeof(cpu_set_t)) {
    auto* own = reinterpret_cast<cpu_set_t*>(m_own.data());
    CPU_ZERO(own);
    if (m_restricted && ::sched_getaffinity(0, sizeof(cpu_set_t), own) != 0)
        m_restricted = false;
    if (!m_restricted)
        return;
    m_self = int(::gettid());
    // On Linux a new thread bears its creator's name until it is given another, so hold() reads a
    // differing name as a sign that the thread is past its start.
    m_name = threadName(m_self);
    m_before = threads();
}

// Unlike NewThreadsHold, accepts a thread that stays on the set by itself, once it is seen to be
// past its start. False means the limit came while some thread still looked unstarted.
bool StartedThreadsHold::hold(int limitMs) {
    if (!m_restricted)
        return true;
    const auto* own = reinterpret_cast<const cpu_set_t*>(m_own.data());
    // Where the library left the calling thread, which the threads it started
    // meanwhile took from it.
    cpu_set_t left;
    CPU_ZERO(&left);
    // The caller goes back first, so threads it starts from now on inherit the right set. If it
    // was not moved, left equals own and no thread counts as inherited below.
    if (::sched_getaffinity(m_self, sizeof(left), &left) == 0 && !CPU_EQUAL(&left, own))
        ::sched_setaffinity(m_self, sizeof(cpu_set_t), own);
    else
        left = *own;
    cpu_set_t set;
    QElapsedTimer waited;
    waited.start();
    while (true) {
        bool allStarted = true;
        for (int tid : threads()) {
            if (m_before.count(tid) || m_started.count(tid))
                continue;
            CPU_ZERO(&set);
            if (::sched_getaffinity(tid, sizeof(set), &set) != 0)
                continue; // ended meanwhile
            const bool started = threadName(tid) != m_name || (m_waiting.count(tid) && isWaiting(tid));
            // Past its start (named, or waiting at two looks), its set is its
            // own choice, or the calling thread's that it took.
            if (started && ::sched_getaffinity(tid, sizeof(set), &set) != 0)
                continue;
            // With own 0-3 and the caller left on 0-7, a thread on 0-7 merely took that over,
            // while one on 2-5 chose for itself.
            const bool inherited = CPU_EQUAL(&set, &left) && !CPU_EQUAL(&set, own);
            if (!inherited && !CPU_EQUAL(&set, own)) {
                // Moved by itself: what of its choice lies inside the set.
                cpu_set_t inside;
                // A choice of 2-5 within 0-3 is cut to 2-3; a choice of 6 shares nothing with it
                // and gets all of 0-3.
                CPU_AND(&inside, &set, own);
                if (CPU_COUNT(&inside) == 0)
                    inside = *own;
                if (!CPU_EQUAL(&inside, &set))
                    ::sched_setaffinity(tid, sizeof(cpu_set_t), &inside);
                m_started.insert(tid);
            } else if (started) {
                if (inherited)
                    ::sched_setaffinity(tid, sizeof(cpu_set_t), own);
                m_started.insert(tid);
            } else {
                // One wait may belong to the start itself, so it is only noted here and counts if
                // a later look finds the thread waiting again.
                if (isWaiting(tid))
                    m_waiting.insert(tid);
                allStarted = false;
            }
        }
        // Checked after a full pass, so even a limit of 0 looks at every listed thread once.
        if (allStarted || waited.elapsed() >= limitMs)
            return allStarted;
        QThread::usleep(500);
    }
}

} // namespace ProcessorSet
