// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <set>
#include <vector>

// The processors this process may run on: its affinity set, as a person
// (taskset) or a container gave it, which the encoders keep to.
namespace ProcessorSet {

// How many processors the process may keep busy, at least 1: its affinity
// set, and no more than its cgroup's processor quota lets it use (a
// container's "--cpus=2" on a machine of 16, rounded up).
int allowed();
// Whether its affinity set holds fewer processors than the machine has online.
bool isRestricted();
// The processors a cgroup's quota lets the process's threads keep busy,
// rounded up, the smallest quota on the way from its own cgroup to the root:
// cgroupList is /proc/self/cgroup's text ("0::/user.slice/app.scope"), root
// the folder the cgroup file systems are mounted in ("/sys/fs/cgroup").
// cgroup v2's "cpu.max" ("200000 100000"; "max 100000" holds none) or v1's
// "cpu.cfs_quota_us" over "cpu.cfs_period_us" (-1 holds none). Absent
// without a quota.
std::optional<int> quotaProcessors(const QByteArray& cgroupList, const QString& root);

// The share of the processors this process may run on that work started
// now would get, from 1 (nothing else runs on them) down to 0.5: each one's
// time over windowMs that other programs took (this process's own left out),
// a processor kept busy by another program being shared with it half each,
// as the system's scheduler shares one between two that want it all. 1 where
// the processors' times cannot be read; cancelled() ends the wait early.
double freeShare(int windowMs, const std::function<bool()>& cancelled = {});

// libx265's parameters ("log-level=error") for an encoder of this process.
// x265 moves the workers of its thread pools onto every processor of their
// NUMA nodes, whatever the process may use; a process held to part of the
// machine gets x265 without pools, whose frame threads stay in its set.
QByteArray x265Params(const QByteArray& base);

// The ids of this process's threads.
std::set<int> threads();
// Keeps the threads started since it was made (an encoder's, opened just
// after) on the processors of the thread that made it: x265's pool workers
// and frame threads put themselves on every processor of their NUMA node as
// they start, once; each that has is put back. Does nothing where the process
// may use the whole machine.
class NewThreadsHold {
public:
    NewThreadsHold();
    // Puts back the threads that have moved out since, waiting up to limitMs
    // for every new thread to have done so. True once every thread started
    // since has been put back (nothing is left to look at).
    bool hold(int limitMs = 0);

private:
    bool m_restricted = false;
    std::set<int> m_before;
    std::set<int> m_held;
    std::vector<unsigned char> m_own; // a cpu_set_t
};

// Keeps the thread that made it, and the threads a library starts while it
// lives, on that thread's processors: Mesa's work queues (the shader cache's
// writer "disk$0") give themselves every processor of the machine as they
// start, and its look at the processors' caches moves the calling thread from
// one processor to the next. hold() puts the calling thread back on its set,
// and each new thread that has moved out back on what of its own set lies
// inside (all of it where nothing does, or where it holds the set it took
// from the calling thread the library had moved); a thread that narrowed
// itself inside the set keeps its choice. Does nothing where the process may
// use the whole machine.
class StartedThreadsHold {
public:
    StartedThreadsHold();
    // Waits up to limitMs for each new thread to have started: named itself
    // or moved (a library's work queue does both first), or found waiting
    // at two looks. True when each had.
    bool hold(int limitMs);

private:
    bool m_restricted = false;
    int m_self = 0;
    QByteArray m_name;
    std::set<int> m_before;
    std::set<int> m_started;
    std::set<int> m_waiting;
    std::vector<unsigned char> m_own; // a cpu_set_t
};

} // namespace ProcessorSet
