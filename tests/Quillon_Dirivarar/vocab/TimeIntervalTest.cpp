// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/TimeInterval.h"
#include "vocab/TimeTexts.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Checks the path from a double count of seconds to a TimePosition and on to text. The helper
// chains both steps, so a table row tests conversion and writing together, while other tests read
// the position's fields directly. The conversion rounds to the nearest millisecond before it wraps
// at 3600 hours, and NaN and the infinities become zero.
QString text(double seconds, TimeForm form) {
    return TimeTexts::text(TimeInterval::position(seconds), form);
}

// The clock column holds the pointShortHour text, not TimeForm::clock. The minuteClock column
// leaves the hours out instead of folding them into the minutes, so 3725.5 reads 2:05.500 and not
// 62:05.500.
struct Case {
    double seconds;
    const char* srt;
    const char* clock;
    const char* minuteClock;
};

// Times that truncation of the floating-point product gets wrong, fractions that
// round up across a second, minute or hour, and hours past 99.
const Case kCases[] = {
    {3725.5, "01:02:05,500", "1:02:05.500", "2:05.500"},
    {8.12, "00:00:08,120", "0:00:08.120", "0:08.120"},
    {0.29, "00:00:00,290", "0:00:00.290", "0:00.290"},
    {1.001, "00:00:01,001", "0:00:01.001", "0:01.001"},
    {1.005, "00:00:01,005", "0:00:01.005", "0:01.005"},
    {4.35, "00:00:04,350", "0:00:04.350", "0:04.350"},
    {59.999, "00:00:59,999", "0:00:59.999", "0:59.999"},
    {59.9996, "00:01:00,000", "0:01:00.000", "1:00.000"},
    {3599.9995, "01:00:00,000", "1:00:00.000", "0:00.000"},
    {3599.9994, "00:59:59,999", "0:59:59.999", "59:59.999"},
    {100 * 3600 + 1.5, "100:00:01,500", "100:00:01.500", "0:01.500"},
    {0, "00:00:00,000", "0:00:00.000", "0:00.000"},
    {0.0004, "00:00:00,000", "0:00:00.000", "0:00.000"},
    {3600.0 * 3600, "00:00:00,000", "0:00:00.000", "0:00.000"},
    {3600.0 * 3600 - 0.0004, "00:00:00,000", "0:00:00.000", "0:00.000"},
    {-1.5, "-00:00:01,500", "-0:00:01.500", "-0:01.500"},
    {-3725.25, "-01:02:05,250", "-1:02:05.250", "-2:05.250"},
    {-0.0004, "00:00:00,000", "0:00:00.000", "0:00.000"},
    {std::nan(""), "00:00:00,000", "0:00:00.000", "0:00.000"},
    {std::numeric_limits<double>::infinity(), "00:00:00,000", "0:00:00.000", "0:00.000"},
    {-std::numeric_limits<double>::infinity(), "00:00:00,000", "0:00:00.000", "0:00.000"},
};

} // namespace

TEST(TimeIntervalTest, TextsOfATable) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(text(c.seconds, TimeForm::srt), QLatin1String(c.srt));
        EXPECT_EQ(text(c.seconds, TimeForm::pointShortHour), QLatin1String(c.clock));
        EXPECT_EQ(text(c.seconds, TimeForm::minuteClock), QLatin1String(c.minuteClock));
    }
}

// Each field of a negative time carries the sign, so -1.5 gives -1 second and -500 milliseconds.
// Hours run up to 3599 and then start over: 3600 hours plus 61 seconds leaves 0:01:01.
TEST(TimeIntervalTest, PartsOfATable) {
    const struct {
        double seconds;
        int h, m, s, ms;
    } cases[] = {
        {3725.5, 1, 2, 5, 500},
        {8.12, 0, 0, 8, 120},
        {100 * 3600 + 1.5, 100, 0, 1, 500},
        {3599 * 3600.0, 3599, 0, 0, 0},
        {3600 * 3600.0 + 61, 0, 1, 1, 0},
        {-1.5, 0, 0, -1, -500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const TimePosition t = TimeInterval::position(c.seconds);
        EXPECT_EQ(t.hours(), c.h);
        EXPECT_EQ(t.minutes(), c.m);
        EXPECT_EQ(t.seconds(), c.s);
        EXPECT_EQ(t.milliseconds(), c.ms);
    }
}

TEST(TimeIntervalTest, EveryWholeMillisecondIsWrittenExactly) {
    // Times held as whole milliseconds, the way subtitle cues store them.
    for (qint64 ms = 0; ms < 4 * 3'600'000; ms += ms < 200'000 ? 1 : 997) {
        // The first 200 seconds are walked one by one; after that the step of 997 shares no factor
        // with 1000, so the millisecond part keeps changing up to four hours. ASSERT ends the test
        // at the first mismatch instead of printing thousands.
        const TimePosition t = TimeInterval::position(TimePosition::fromMilliseconds(ms).inSeconds());
        ASSERT_EQ(t.milliseconds(), ms % 1000) << ms;
        ASSERT_EQ(t.seconds(), ms / 1000 % 60) << ms;
        ASSERT_EQ(t.minutes(), ms / 60'000 % 60) << ms;
        ASSERT_EQ(t.hours(), ms / 3'600'000) << ms;
    }
}

TEST(TimeIntervalTest, HugeTimesStayWellFormed) {
    // The anchors leave no room for a minus sign, so a product that overflowed into a negative
    // count would fail here. Two to four hour digits suffice because hours stay below 3600. Only
    // the shape is checked, as the largest double times 1000 is already infinite.
    const QRegularExpression form(QStringLiteral("^\\d{2,4}:\\d{2}:\\d{2},\\d{3}$"));
    for (double seconds : {1e15, 1e300, std::numeric_limits<double>::max()})
        EXPECT_TRUE(form.match(text(seconds, TimeForm::srt)).hasMatch()) << seconds;
}

TEST(TimeIntervalTest, MillisecondsAsSeconds) {
    // Compared with exact equality on purpose: the result has to be the same double as the literal
    // 8.12, not merely one close to it.
    EXPECT_EQ(TimePosition::fromMilliseconds(8120).inSeconds(), 8.12);
    EXPECT_EQ(TimePosition::fromMilliseconds(-1500).inSeconds(), -1.5);
    EXPECT_EQ(TimePosition::fromMilliseconds(0).inSeconds(), 0.0);
}
