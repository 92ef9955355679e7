// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/Subtitles.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using Time = Subtitles::Time;

// Checks the time type that cues are built on, then the cue list itself. Times are made from
// seconds, from components or from a frame number, and are compared by their derived totals; the
// document tests then look up cues by time, sort them and pass them through JSON. The tests share
// no state, only this helper, which turns plain seconds into a cue with both optional fields
// empty.
Subtitles::Cue cue(double start, double end, const char* text = "x") {
    return Subtitles::Cue{std::nullopt, std::nullopt, Time::fromSeconds(start), Time::fromSeconds(end), text};
}

// Parts below a millisecond are dropped: 1.2345 s gives 1234 ms, and 59.9999 s stays at 59 s 999
// ms instead of carrying into a minute. Negative, NaN and infinite input gives zero. Hours don't
// wrap into days, so 360000 s is 100 h.
TEST(SubtitleTime, SplitsSecondsTruncatingButKeepsWholeMilliseconds) {
    struct Case {
        double seconds;
        quint64 h, m, s, ms, total;
    };
    const Case cases[] = {
        {-0.5, 0, 0, 0, 0, 0},        {NAN, 0, 0, 0, 0, 0},
        {INFINITY, 0, 0, 0, 0, 0},    {3661.5, 1, 1, 1, 500, 3661500},
        {1.001, 0, 0, 1, 1, 1001}, // not 1000: seconds of whole milliseconds stay exact
        {1.2345, 0, 0, 1, 234, 1234}, {59.9999, 0, 0, 59, 999, 59999},
        {4.35, 0, 0, 4, 350, 4350},   {360000.0, 100, 0, 0, 0, 360000000},
    };
    for (const Case& c : cases) {
        const Time t = Time::fromSeconds(c.seconds);
        EXPECT_EQ(t.hour, c.h) << c.seconds;
        EXPECT_EQ(t.minute, c.m) << c.seconds;
        EXPECT_EQ(t.second, c.s) << c.seconds;
        EXPECT_EQ(t.millisecond, c.ms) << c.seconds;
        EXPECT_EQ(t.timeInMillisecond, c.total) << c.seconds;
    }
}

TEST(SubtitleTime, EveryWholeMillisecondSurvivesTheTripThroughSeconds) {
    // The steps 7 and 13 share no factor with 1000, so both loops pass through every possible
    // millisecond remainder without testing each value.
    for (qint64 ms = 0; ms < 200000; ms += 7)
        ASSERT_EQ(Time::fromSeconds(double(ms) / 1000.0).timeInMillisecond, quint64(ms));
    // Ten seconds either side of 100 hours, where doubles lie further apart and truncation could
    // more easily lose a millisecond.
    for (qint64 ms = 359990000; ms < 360010000; ms += 13)
        ASSERT_EQ(Time::fromSeconds(double(ms) / 1000.0).timeInMillisecond, quint64(ms));
}

// Minutes and seconds above 59 aren't carried over, yet the totals count them in full: 75 * 60 +
// 99 = 4599 s.
TEST(SubtitleTime, ComponentsAreKeptAsGivenAndOverflowIsRefused) {
    const auto t = Time::fromComponents(0, 75, 99, 0);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->minute, 75u);
    EXPECT_EQ(t->second, 99u);
    EXPECT_EQ(t->timeInSeconds, 4599.0);
    EXPECT_EQ(t->timeInMillisecond, 4599000u);
    // 6000000000000 h is about 2.16e19 ms, above the 64-bit unsigned limit of about 1.84e19, so no
    // time is returned instead of a wrapped one.
    EXPECT_FALSE(Time::fromComponents(6000000000000ull, 0, 0, 0));
    EXPECT_EQ(Time::fromComponents(100, 0, 0, 0)->text(), "100:00:00.000");
}

// Both times hold 1000 ms and so are equal, yet their unrounded seconds still order them. Code
// that sorts must not take "equal" to mean "neither is less".
TEST(SubtitleTime, EqualityByMillisecondOrderingBySeconds) {
    const Time a = Time::fromSeconds(1.0001);
    const Time b = Time::fromSeconds(1.0004);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(Time::fromSeconds(1.001) == Time::fromSeconds(1.0));
}

// Frame 50 at 24 frames per second is 2 whole seconds plus 2 frames, 2 + 2/24 = 2.0833 s, cut to
// 2083 ms.
TEST(SubtitleTime, FrameTime) {
    const Time::FrameTime f(24, 50);
    EXPECT_EQ(f.second, 2u);
    EXPECT_EQ(f.frame, 2u);
    EXPECT_EQ(f.milliseconds, 2083u);
    EXPECT_NEAR(f.seconds, 2.08333, 1e-5);
    // A rate of zero gives zero time instead of a division by zero.
    const Time::FrameTime zeroRate(0, 50);
    EXPECT_EQ(zeroRate.milliseconds, 0u);
}

// The result pairs "inside a cue" with an index. In a gap the index is that of the next cue: 7
// lies between 6 and 8, so it is 3. A cue's end time still belongs to it, and past the last cue
// there is no result.
TEST(SubtitleDocument, LocatesTimesAmongCues) {
    const Subtitles doc({cue(1, 2), cue(3, 4), cue(5, 6), cue(8, 9)});
    EXPECT_EQ(doc.cueTypeAt(0.5), (Subtitles::CueTypeResult{false, 0}));
    EXPECT_EQ(doc.cueTypeAt(7), (Subtitles::CueTypeResult{false, 3}));
    EXPECT_EQ(doc.cueTypeAt(4), (Subtitles::CueTypeResult{true, 1}));
    EXPECT_FALSE(doc.cueTypeAt(10));
    EXPECT_FALSE(Subtitles().cueTypeAt(1));

    // The list keeps the given order, and where cues overlap the earliest one in the list wins:
    // 2.5 lies in both.
    const Subtitles overlapping = Subtitles::unsorted({cue(1, 5, "first"), cue(2, 3, "second")});
    EXPECT_EQ(overlapping.cueAt(2.5)->text, "first");
    EXPECT_EQ(overlapping.cueAt(5)->text, "first");
}

// Start time decides first, so c leads although its position is higher than b's implied 0.
// Position only separates a and b, which start together and are given in the opposite order.
TEST(SubtitleDocument, SortsStablyByStartAndByPosition) {
    auto a = cue(1, 2, "a");
    a.position = 3;
    auto b = cue(1, 2, "b");
    auto c = cue(0, 1, "c");
    c.position = 1;
    const Subtitles sorted = Subtitles::unsorted({a, b, c}).sortedByPosition();
    ASSERT_EQ(sorted.cues.size(), 3u);
    EXPECT_EQ(sorted.cues[0].text, "c");
    EXPECT_EQ(sorted.cues[1].text, "b"); // no position counts as 0
    EXPECT_EQ(sorted.cues[2].text, "a");
}

TEST(SubtitleDocument, JsonKeysAndRequiredFields) {
    // The later cue stands first on purpose: reading the JSON back must keep the order of the list
    // for the documents to compare equal.
    const Subtitles doc = Subtitles::unsorted({cue(2, 3, "late"), cue(1, 2, "early")});
    const nlohmann::json json = doc.toJson();
    EXPECT_FALSE(json["cues"][0].contains("identifier"));
    EXPECT_TRUE(json["cues"][0]["startTime"].contains("timeInMillisecond"));
    EXPECT_EQ(Subtitles::fromJson(json), doc);

    nlohmann::json missing = json;
    // The field is required even though the other time fields could supply its value.
    missing["cues"][0]["startTime"].erase("timeInMillisecond");
    EXPECT_THROW(Subtitles::fromJson(missing), nlohmann::json::exception);

    Subtitles notFinite = doc;
    // JSON has no NaN, so the written seconds must come from the fields that are still intact,
    // here 2 s.
    notFinite.cues[0].startTime.timeInSeconds = NAN;
    const nlohmann::json written = notFinite.toJson();
    EXPECT_EQ(written["cues"][0]["startTime"]["timeInSeconds"].get<double>(), 2.0);
}

} // namespace
