#pragma once

#include <QtGlobal>

namespace Milliseconds {

// Whole milliseconds in seconds * 1000, truncated toward zero, except that a
// product within rounding error of the next whole number counts as it: the
// seconds of 1001 ms are not exactly representable and must not print as
// 1000 ms. Negative, NaN and infinite seconds give 0; a product past 2^64
// gives the largest count.
quint64 truncated(double seconds);

} // namespace Milliseconds
