// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

// Small random-number operations over the system's cryptographically secure
// source. Every bounded draw is unbiased: raw values from the biased tail are
// rejected and drawn again, never folded in with a plain modulo.
namespace RandKit {

// A source of independent, uniformly distributed 64-bit values.
using Source = std::function<quint64()>;

// The system's secure source (thread-safe).
quint64 systemDraw();

// A uniform integer in [0, bound); 0 for a bound of 0.
quint64 uniformBelow(quint64 bound);
quint64 uniformBelow(quint64 bound, const Source& source);

// A uniform integer in [0, n); 0 for n of 0 or less.
qint64 randomIntBelow(qint64 n);
// A uniform integer in [1, n]; 1 for n of 0 or less.
qint64 randomIntUpTo(qint64 n);
// randomIntBelow(n) as a double.
double randomWholeDoubleBelow(qint64 n);
// A uniform double in the closed range [0, x]; 0 when x is negative or not finite.
double randomDoubleUpTo(double x);
double randomDoubleUpTo(double x, const Source& source);

} // namespace RandKit
