// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/TimePosition.h"

#include <QString>

// The player's time value: seconds as the player reports them, compared at
// whole milliseconds. It keeps the seconds because its text rounds at the
// shown precision, finer than a millisecond.
class VideoTime {
public:
    constexpr explicit VideoTime(double second = 0) : m_second(second) {}

    static const VideoTime zero;
    static const VideoTime end; // TimePosition::endMark(); its text is "End"

    double second() const { return m_second; }
    // Truncated toward zero with TimePosition::fromSeconds' rule; infinities saturate.
    TimePosition position() const { return TimePosition::fromSeconds(m_second); }

    // The clock text with `precision` decimals (0 to 3; more counts as 0):
    // [h:]mm:ss[.f]. Whole seconds are truncated; a fraction is rounded at the
    // shown precision before the split, so a carry moves into the minutes and
    // hours (59.96 s at one decimal is 01:00.0, never 00:60.0). A negative
    // value keeps its sign in front. With `withHours` the hours show even at
    // zero, as beside a length of an hour or more.
    QString text(int precision, bool withHours = false) const;
    // Whether the text shows hours.
    bool hasHours(int precision) const;

    friend bool operator==(const VideoTime& a, const VideoTime& b) { return a.position() == b.position(); }
    friend auto operator<=>(const VideoTime& a, const VideoTime& b) { return a.position() <=> b.position(); }

private:
    double m_second;
};
