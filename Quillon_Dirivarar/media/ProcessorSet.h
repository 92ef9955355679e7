// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The processors this process may run on: its affinity set, as a person
// (taskset) or a container gave it, which the encoders keep to.
namespace ProcessorSet {

// How many processors the process may run on, at least 1.
int allowed();
// Whether that is fewer than the machine has online.
bool isRestricted();

// libx265's parameters ("log-level=error") for an encoder of this process.
// x265 moves the workers of its thread pools onto every processor of their
// NUMA nodes, whatever the process may use; a process held to part of the
// machine gets x265 without pools, whose frame threads stay in its set.
QByteArray x265Params(const QByteArray& base);

} // namespace ProcessorSet
