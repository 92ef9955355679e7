#pragma once

#include <QString>

#include <QtGlobal>

// The player's time value: seconds, compared at whole milliseconds.
class VideoTime {
public:
    constexpr explicit VideoTime(double second = 0) : m_second(second) {}

    static const VideoTime zero;
    static const VideoTime end; // 999 hours; its text is "End"

    double second() const { return m_second; }
    // Whole milliseconds, truncated toward zero. A product that lies a rounding
    // error below a whole number (1.001 × 1000 = 1000.9999…) counts as that number.
    qint64 milliseconds() const;

    // The clock text with `precision` decimals (0 to 3; more counts as 0):
    // [h:]mm:ss[.f]. The value is rounded at the shown precision before it is
    // split, so a carry moves into the minutes and hours (59.96 s at one decimal
    // is 01:00.0, never 00:60.0). A negative value keeps its sign in front.
    QString text(int precision) const;

    friend bool operator==(const VideoTime& a, const VideoTime& b) { return a.milliseconds() == b.milliseconds(); }
    friend auto operator<=>(const VideoTime& a, const VideoTime& b) { return a.milliseconds() <=> b.milliseconds(); }

private:
    double m_second;
};
