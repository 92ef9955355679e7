// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/TimeInterval.h"

#include <cmath>

namespace TimeInterval {

TimePosition position(double seconds) {
    constexpr qint64 kWrapHours = 3600;
    // Reducing by the wrap before rounding is exact and keeps the product in
    // range; the rounding can reach the wrap again, so it is applied twice.
    const TimePosition rounded = TimePosition::roundedFromSeconds(std::fmod(seconds, double(kWrapHours * 3600)));
    return TimePosition::fromMilliseconds(rounded.totalMilliseconds() % (kWrapHours * 3'600'000));
}

} // namespace TimeInterval
