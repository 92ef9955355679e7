/*
 * Converts seconds in floating point to an unsigned millisecond count, settling the out-of-range
 * inputs before any cast.
 */
#include "vocab/Milliseconds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Milliseconds {

quint64 truncated(double seconds) {
    constexpr double kMaxMilliseconds = 18446744073709549568.0; // the largest double below 2^64
    // The negated comparison also catches NaN.
    if (!(seconds > 0) || !std::isfinite(seconds))
        return 0;
    const double product = seconds * 1000.0;
    if (product >= kMaxMilliseconds)
        return std::numeric_limits<quint64>::max();
    const double nearest = std::nearbyint(product);
    // Four double steps at this magnitude, but at least 1e-6, so the allowance grows with large
    // products.
    const double tolerance = std::max(1e-6, 4 * (std::nextafter(product, kMaxMilliseconds) - product));
    if (nearest > product && nearest - product <= tolerance)
        return static_cast<quint64>(nearest);
    return static_cast<quint64>(std::floor(product));
}

} // namespace Milliseconds
