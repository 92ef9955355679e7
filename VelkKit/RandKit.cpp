// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/RandKit.h"

#include <QRandomGenerator>

#include <sys/random.h>

#include <array>
#include <cmath>
#include <limits>

namespace RandKit {

namespace {
// 2^53: the number of evenly spaced steps a double can hold in [0, 1].
constexpr quint64 kDoubleSteps = quint64(1) << 53;
} // namespace

quint64 systemDraw() {
    // The system's entropy source is read 64 draws at a time, for each thread
    // apart: one read per draw cost a system call each, and making a thousand
    // projects (43 ids of three draws each) spent about 100 ms in them alone.
    // A draw is handed out once and wiped from the pool.
    thread_local std::array<quint64, 64> pool;
    thread_local std::size_t next = pool.size();
    if (next == pool.size()) {
        // The kernel's generator fills the pool in one call, some three
        // times faster than the system generator, which draws each word by
        // itself (a thousand projects made draw 2,000 pools: 10-15 ms
        // against 2.5-6.5 ms). The system generator is the fallback.
        const std::size_t bytes = sizeof(pool);
        std::size_t filled = 0;
        while (filled < bytes) {
            const ssize_t got = getrandom(reinterpret_cast<char*>(pool.data()) + filled, bytes - filled, 0);
            if (got <= 0)
                break;
            filled += std::size_t(got);
        }
        if (filled < bytes)
            QRandomGenerator::system()->fillRange(pool.data(), qsizetype(pool.size()));
        next = 0;
    }
    const quint64 value = pool[next];
    pool[next++] = 0;
    return value;
}

quint64 uniformBelow(quint64 bound) {
    return uniformBelow(bound, systemDraw);
}

quint64 uniformBelow(quint64 bound, const Source& source) {
    if (bound <= 1)
        return 0;
    // 2^64 mod bound, computed without 128-bit arithmetic. Raw values below it
    // would make the low results one draw more likely than the high ones.
    const quint64 threshold = (0 - bound) % bound;
    for (;;) {
        const quint64 value = source();
        if (value >= threshold)
            return value % bound;
    }
}

qint64 randomIntBelow(qint64 n) {
    return n <= 0 ? 0 : qint64(uniformBelow(quint64(n)));
}

qint64 randomIntUpTo(qint64 n) {
    return randomIntBelow(n) + 1;
}

double randomWholeDoubleBelow(qint64 n) {
    return double(randomIntBelow(n));
}

double randomDoubleUpTo(double x) {
    return randomDoubleUpTo(x, systemDraw);
}

double randomDoubleUpTo(double x, const Source& source) {
    if (!std::isfinite(x) || x <= 0)
        return 0;
    const quint64 step = uniformBelow(kDoubleSteps + 1, source);
    if (step == kDoubleSteps)
        return x;
    return std::ldexp(double(step), -53) * x;
}

} // namespace RandKit
