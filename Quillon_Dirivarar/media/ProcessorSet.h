// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <functional>
#include <set>
#include <vector>

// The processors this process may run on: its affinity set, as a person
// (taskset) or a container gave it, which the encoders keep to.
namespace ProcessorSet {

// How many processors the process may run on, at least 1.
int allowed();
// Whether that is fewer than the machine has online.
bool isRestricted();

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

} // namespace ProcessorSet
