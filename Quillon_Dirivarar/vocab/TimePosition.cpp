// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/TimePosition.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The largest double below 2^63: products at or past it saturate.
constexpr double kMaxProduct = 9223372036854774784.0;

// Whole milliseconds in a non-negative, finite product of seconds * 1000,
// truncated, except within rounding error below the next whole number. The
// tolerance grows with the product's own spacing so that large times keep the rule.
qint64 truncatedMagnitude(double product) {
    // Converting a double outside the range of qint64 is undefined, so large products, infinity
    // included, leave before the casts below. This also keeps product under kMaxProduct, so the
    // nextafter step goes upwards and the spacing is positive.
    if (product >= kMaxProduct)
        return std::numeric_limits<qint64>::max();
    const double nearest = std::nearbyint(product);
    // At ordinary sizes 1e-6 is the larger bound. From 2^31 ms (about 25 days) doubles lie so far
    // apart that four spacings exceed it, and the bound grows with them.
    const double tolerance = std::max(1e-6, 4 * (std::nextafter(product, kMaxProduct) - product));
    // Only a whole number just above is taken: 1.001 s gives a product slightly under 1001 and
    // counts as 1001, while 1000.9995 is 0.0005 short, far outside the tolerance, and is floored
    // to 1000.
    if (nearest > product && nearest - product <= tolerance)
        return static_cast<qint64>(nearest);
    return static_cast<qint64>(std::floor(product));
}

std::optional<qint64> wholeNumber(const QString& text) {
    bool ok = false;
    // ok turns false for empty text, for anything that is not a whole number and for values
    // outside qint64, so typed text cannot wrap to a wrong number.
    const qint64 value = text.toLongLong(&ok, 10); // accepts a leading + or -
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// Adds up the four parts with every product and partial sum checked. A partial sum that overflows
// gives nullopt even if a later part of opposite sign would have brought the total back into
// range.
std::optional<qint64> sumOf(qint64 hours, qint64 minutes, qint64 seconds, qint64 milliseconds) {
    qint64 h = 0, m = 0, s = 0, total = 0;
    if (__builtin_mul_overflow(hours, 3'600'000, &h) || __builtin_mul_overflow(minutes, 60'000, &m) ||
        __builtin_mul_overflow(seconds, 1000, &s) || __builtin_add_overflow(h, m, &total) ||
        __builtin_add_overflow(total, s, &total) || __builtin_add_overflow(total, milliseconds, &total))
        return std::nullopt;
    return total;
}

} // namespace

TimePosition TimePosition::fromSeconds(double seconds) {
    // NaN fails every comparison, so it would slip past the saturation test in truncatedMagnitude
    // and reach the cast to an integer.
    if (std::isnan(seconds))
        return {};
    // Working on the absolute value makes the floor a truncation toward zero for both signs: -1.5
    // s becomes 1500, then -1500. The magnitude is at most the type's maximum, so negating it
    // cannot overflow.
    const qint64 magnitude = truncatedMagnitude(std::fabs(seconds) * 1000.0);
    return fromMilliseconds(seconds < 0 ? -magnitude : magnitude);
}

TimePosition TimePosition::fromCueSeconds(double seconds) {
    // The negated comparison also catches NaN, which a plain seconds <= 0 would let through.
    // Positive infinity needs its own test, since fromSeconds would saturate it to max() instead
    // of giving 0.
    if (!(seconds > 0) || !std::isfinite(seconds))
        return {};
    return fromSeconds(seconds);
}

TimePosition TimePosition::roundedFromSeconds(double seconds) {
    if (!std::isfinite(seconds))
        return {};
    const double product = std::fabs(seconds) * 1000.0;
    // The result of llround is unspecified when it does not fit, so the limit is tested first.
    // Finite seconds can still overflow to an infinite product, which the same test catches.
    const qint64 magnitude = product >= kMaxProduct ? kMax : std::llround(product);
    return fromMilliseconds(seconds < 0 ? -magnitude : magnitude);
}

std::optional<qint64> TimePosition::fractionMilliseconds(const QString& digits) {
    // all_of is true for an empty range, hence the separate test. isDigit alone accepts decimal
    // digits of other scripts; the bound of 128 leaves only 0 to 9.
    if (digits.isEmpty() ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return std::nullopt;
    qint64 milliseconds = 0;
    // Exactly three rounds, with zeros standing in for missing digits, scale the fraction to
    // thousandths: "05" goes 0, 5, 50. Later digits are not read, so the value stays within 0 to
    // 999 however long the text is.
    for (int i = 0; i < 3; ++i)
        milliseconds = milliseconds * 10 + (i < digits.size() ? digits[i].digitValue() : 0);
    return milliseconds;
}

std::optional<TimePosition> TimePosition::parse(const QString& text) {
    // Empty parts are dropped before counting, so a doubled or outer colon does not matter:
    // "01::02:03" still has three parts, while "01:02:" has two and is rejected.
    const QStringList parts = text.split(u':', Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return std::nullopt;
    const QString& last = parts[2];
    // A comma takes precedence over a point. With both present, as in "03,4.5", the point stays in
    // the fraction, which then fails the digit check.
    const QChar separator = last.contains(u',') ? u',' : last.contains(u'.') ? u'.' : QChar();
    const QStringList pieces = separator.isNull() ? QStringList{last} : last.split(separator, Qt::SkipEmptyParts);
    // A last part made only of separators, such as ",", leaves no pieces, and pieces[0] below
    // would be out of range.
    if (pieces.isEmpty())
        return std::nullopt;
    const auto hours = wholeNumber(parts[0]);
    const auto minutes = wholeNumber(parts[1]);
    const auto seconds = wholeNumber(pieces[0]);
    // Without a fraction, as in "00:00:07" or "00:00:07,", the milliseconds are a present zero,
    // not a missing value, so the check below lets the time through.
    const auto milliseconds = pieces.size() > 1 ? fractionMilliseconds(pieces[1]) : std::optional<qint64>(0);
    if (!hours || !minutes || !seconds || !milliseconds)
        return std::nullopt;
    // The checked sum stands in for the four-field constructor, which multiplies and adds
    // unchecked. "01:02:03,456" gives 3,600,000 + 120,000 + 3,000 + 456 = 3,723,456.
    const auto total = sumOf(*hours, *minutes, *seconds, *milliseconds);
    if (!total)
        return std::nullopt;
    // fromMilliseconds rather than a direct assignment, because a typed sum can equal the type's
    // minimum, which is raised to -kMax so that magnitude() can negate it.
    return fromMilliseconds(*total);
}
