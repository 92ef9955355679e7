// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <variant>
#include <vector>

// printf-style formats that come from a user's template ("%02d:%02d", "%.3f").
// They are parsed here and never reach the C library as given: only literal
// text, "%%" and the numeric conversions are accepted, each with its flags
// ("-+ #0"), a width and a precision of at most 64, and an optional length
// modifier (h, hh, l, ll, j, z, t, q, L), which changes nothing since every
// value is 64 bits wide. "%n", "%s", "%p", "%@", "*" widths and any other
// conversion are refused, so a format can neither read beyond the values it is
// given nor write anywhere. Numbers are written without any locale: ASCII
// digits and a point.
namespace PrintfFormat {

// One value for one conversion; an integer conversion given a double takes its
// whole part, a floating-point conversion given an integer widens it.
using Argument = std::variant<qint64, quint64, double>;

// At most this many conversions in one format.
constexpr int kMaxConversions = 8;
constexpr int kMaxWidth = 64;

// The formatted text, or none when the format is refused (why in *reason when
// given). A conversion past the last value prints nothing.
std::optional<QString> format(const QString& format, const std::vector<Argument>& values, QString* reason = nullptr);

} // namespace PrintfFormat
