// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>
#include <limits>
#include <optional>

// A point on the media time line in whole milliseconds. Every time the
// application splits into hours, minutes, seconds and milliseconds is split
// here, and every text of one is written by TimeTexts from these fields.
//
// The count is signed. The fields of a negative time are those of its
// magnitude with its sign (-1.5 s: seconds -1, milliseconds -500). The count
// saturates at ±max(), never at the type's minimum, so a magnitude always fits.
class TimePosition {
public:
    constexpr TimePosition() = default;
    // Hours, minutes, seconds and milliseconds as they stand, summed: a typed
    // 0:75:00 is 1:15:00. The sum must fit (the parser checks it).
    constexpr TimePosition(qint64 hours, qint64 minutes, qint64 seconds, qint64 milliseconds)
        : m_total(hours * 3'600'000 + minutes * 60'000 + seconds * 1000 + milliseconds) {}

    static constexpr TimePosition fromMilliseconds(qint64 total) {
        TimePosition t;
        t.m_total = total < -kMax ? -kMax : total;
        return t;
    }
    static constexpr TimePosition max() { return fromMilliseconds(kMax); }
    // 999 hours: the player's stand-in for the end of the media, written "End".
    static constexpr TimePosition endMark() { return TimePosition(999, 0, 0, 0); }

    // Seconds truncated toward zero to whole milliseconds, except that a product
    // within rounding error below the next whole millisecond counts as it: the
    // seconds of 1001 ms are not exactly representable and must not become
    // 1000 ms. NaN gives 0; infinite and too large values saturate at ±max().
    static TimePosition fromSeconds(double seconds);
    // The same truncation for cue times, which are never negative: negative,
    // NaN and infinite seconds give 0.
    static TimePosition fromCueSeconds(double seconds);
    // Seconds rounded to the nearest whole millisecond (half away from zero);
    // NaN and infinite seconds give 0, too large values saturate.
    static TimePosition roundedFromSeconds(double seconds);

    // A time code as people type it: "01:02:03,456", "01:02:03.5" (a decimal
    // fraction of a second: 500 ms; digits past the third are cut) or
    // "00:00:07". Each of the three colon-separated parts must be a whole
    // number, signs allowed, and the fraction digits only; none otherwise, or
    // when the sum does not fit.
    static std::optional<TimePosition> parse(const QString& text);
    // The digits after a time code's decimal separator as whole milliseconds:
    // "5" is 500, "05" 50, "4567" 456; none unless they are all ASCII digits.
    static std::optional<qint64> fractionMilliseconds(const QString& digits);

    constexpr qint64 totalMilliseconds() const { return m_total; }
    constexpr double inSeconds() const { return double(m_total) / 1000.0; }

    // Hours are never wrapped; the other fields are within their unit.
    constexpr qint64 hours() const { return m_total / 3'600'000; }
    constexpr qint64 minutes() const { return m_total / 60'000 % 60; }
    constexpr qint64 seconds() const { return m_total / 1000 % 60; }
    constexpr qint64 milliseconds() const { return m_total % 1000; }

    constexpr bool isNegative() const { return m_total < 0; }
    constexpr TimePosition magnitude() const { return fromMilliseconds(m_total < 0 ? -m_total : m_total); }
    // Negative times count as zero (rows, cues and command lines never go before the start).
    constexpr TimePosition notNegative() const { return fromMilliseconds(m_total < 0 ? 0 : m_total); }

    friend constexpr bool operator==(TimePosition, TimePosition) = default;
    friend constexpr auto operator<=>(TimePosition a, TimePosition b) { return a.m_total <=> b.m_total; }

private:
    static constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 m_total = 0;
};
