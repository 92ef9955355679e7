// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/ProcessorSet.h"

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

} // namespace ProcessorSet
