// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/TimePosition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Checks TimePosition as a signed count of milliseconds: how it is built from seconds, split into
// fields, compared and parsed from typed text. Building from seconds saturates at kMax in either
// direction, while parsing rejects a value that does not fit. Unlike TimeInterval::position,
// nothing here wraps the hours.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

TEST(TimePositionTest, ConstructionRulesFromSeconds) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double seconds;
        // Expected counts from fromSeconds, fromCueSeconds and roundedFromSeconds in that order.
        // They part ways on 1.0009, which is cut to 1000 by the first two and rounded to 1001 by
        // the third, and on infinity, which only fromSeconds turns into the limit.
        qint64 truncated, cue, rounded;
    };
    const Case cases[] = {
        {3661.5, 3661500, 3661500, 3661500},
        // The seconds of whole milliseconds are not exact; they keep their millisecond.
        {1.001, 1001, 1001, 1001},
        {4.35, 4350, 4350, 4350},
        {0.29, 290, 290, 290},
        {1.2346, 1234, 1234, 1235},
        {1.0009, 1000, 1000, 1001},
        {59.9999, 59999, 59999, 60000},
        {360000.0, 360000000, 360000000, 360000000},
        // Negative times truncate toward zero by the same rule; cue times have none.
        {-1.5, -1500, 0, -1500},
        {-1.001, -1001, 0, -1001},
        {-1.0009, -1000, 0, -1001},
        {-0.0004, 0, 0, 0},
        {std::nan(""), 0, 0, 0},
        {inf, kMax, 0, 0},
        {-inf, -kMax, 0, 0},
        {1e300, kMax, kMax, kMax},
        {-1e300, -kMax, 0, -kMax},
    };
    // A bare cast of the product would fail the 1.001 row: the stored double lies slightly below
    // 1.001, so the cast would give 1000. The allowance that restores 1001 must still be far
    // smaller than a tenth of a millisecond, or 1.0009 would be lifted to 1001 as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimePosition::fromSeconds(c.seconds).totalMilliseconds(), c.truncated);
        EXPECT_EQ(TimePosition::fromCueSeconds(c.seconds).totalMilliseconds(), c.cue);
        EXPECT_EQ(TimePosition::roundedFromSeconds(c.seconds).totalMilliseconds(), c.rounded);
    }
}

TEST(TimePositionTest, EveryWholeMillisecondSurvivesTheTripThroughSeconds) {
    // Short cues, a hundred hours, and around the player's 999-hour end mark; both signs.
    const qint64 end = TimePosition::endMark().totalMilliseconds();
    // Doubles lie further apart as times grow, so an allowance that works for short cues also has
    // to hold near 999 hours. Steps of 7, 13 and 17 share no factor with 1000, which keeps the
    // millisecond digits varied.
    for (const auto& [from, to, step] : {std::tuple<qint64, qint64, qint64>{0, 200'000, 7},
                                         {359'990'000, 360'010'000, 13},
                                         {end - 2'000'000, end + 2'000'000, 17}}) {
        for (qint64 ms = from; ms < to; ms += step) {
            const double seconds = TimePosition::fromMilliseconds(ms).inSeconds();
            ASSERT_EQ(TimePosition::fromSeconds(seconds).totalMilliseconds(), ms);
            ASSERT_EQ(TimePosition::fromSeconds(-seconds).totalMilliseconds(), -ms);
        }
    }
}

TEST(TimePositionTest, FieldsOfTheCount) {
    struct Case {
        qint64 total;
        qint64 h, m, s, ms;
    };
    const Case cases[] = {
        {3723004, 1, 2, 3, 4},
        {59999, 0, 0, 59, 999},
        {360000000, 100, 0, 0, 0},
        {TimePosition::endMark().totalMilliseconds(), 999, 0, 0, 0},
        // Hours are never wrapped.
        {3600LL * 3'600'000 + 61'000, 3600, 1, 1, 0},
        {-1500, 0, 0, -1, -500},
        {-3723004, -1, -2, -3, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        const TimePosition t = TimePosition::fromMilliseconds(c.total);
        EXPECT_EQ(t.hours(), c.h);
        EXPECT_EQ(t.minutes(), c.m);
        EXPECT_EQ(t.seconds(), c.s);
        EXPECT_EQ(t.milliseconds(), c.ms);
        // The constructor sums signed fields, so the parts rebuild the count they came from: -1,
        // -2, -3 and -4 give -3600000 - 120000 - 3000 - 4 = -3723004.
        EXPECT_EQ(TimePosition(c.h, c.m, c.s, c.ms), t);
    }
}

TEST(TimePositionTest, OrderSignAndSaturation) {
    EXPECT_LT(TimePosition::fromMilliseconds(-1), TimePosition());
    EXPECT_LT(TimePosition::fromSeconds(1.0009), TimePosition::fromSeconds(1.001));
    EXPECT_EQ(TimePosition::fromSeconds(1.0004), TimePosition::fromSeconds(1.0));
    // The count never reaches the type's minimum, so every magnitude fits.
    const TimePosition lowest = TimePosition::fromMilliseconds(std::numeric_limits<qint64>::min());
    // The minimum of qint64 has no positive counterpart, so it is raised by one to -kMax;
    // otherwise negating it in magnitude() would overflow.
    EXPECT_EQ(lowest.totalMilliseconds(), -kMax);
    EXPECT_EQ(lowest.magnitude(), TimePosition::max());
    // notNegative() clamps to zero and does not flip the sign; a positive count passes through
    // unchanged.
    EXPECT_EQ(lowest.notNegative(), TimePosition());
    EXPECT_EQ(TimePosition::fromMilliseconds(5).notNegative().totalMilliseconds(), 5);
}

TEST(TimePositionTest, ParsesTypedTimeCodes) {
    // Signs count per field, so "+1:-2:3," is 3600000 - 120000 + 3000 = 3483000, and the fraction
    // after the separator may be empty. Empty fields in front are skipped, which is why
    // "::01:02:03" passes.
    const std::pair<QString, qint64> good[] = {
        {"01:02:03,456", 3723456}, {"01:02:03.5", 3723500}, // a decimal fraction of a second
        {"00:00:01,05", 1050},     {"00:00:01.4567", 1456}, // digits past milliseconds are cut
        {"00:00:07", 7000},        {"0:75:00", 4500000},    // fields are summed as they stand
        {"+1:-2:3,", 3483000},     {"::01:02:03", 3723000},
    };
    for (const auto& [text, total] : good) {
        const auto parsed = TimePosition::parse(text);
        // Must be an ASSERT, since the next line dereferences the result.
        ASSERT_TRUE(parsed) << text.toStdString();
        EXPECT_EQ(parsed->totalMilliseconds(), total) << text.toStdString();
    }
    // Three filled fields are required, and a fraction is accepted only on the seconds. The last
    // three texts overflow at different points: the final one reaches kMax + 1 only when its 808
    // milliseconds are added.
    for (const QString bad :
         {"", "02:03,456", "01:02:03:04", "aa:02:03,456", "01:02:,", "01:02:03,x", "01:02:03,-5", "1.5:00:00",
          "2562047788016:00:00", "9223372036854775807:00:00", "0:0:9223372036854775,808"})
        EXPECT_FALSE(TimePosition::parse(bad)) << bad.toStdString();
}

} // namespace
