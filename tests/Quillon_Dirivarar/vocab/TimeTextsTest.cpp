// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/TimeTexts.h"
#include "vocab/VideoTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks how times are written: TimeTexts in fixed forms, as ranges and through printf-like
// formats, and VideoTime as a clock text with a chosen number of decimals. The two treat leftover
// digits differently. TimeTexts cuts hundredths from the millisecond count, whereas VideoTime
// rounds to the requested decimals and carries into the larger fields.
TEST(TimeTextsTest, FixedForms) {
    const TimePosition t(1, 2, 3, 450);
    // Five milliseconds are less than one hundredth, so the hundredths forms show 00.
    const TimePosition five(0, 0, 7, 5);
    // With 999 milliseconds, rounding to hundredths would carry into the next second; the expected
    // .99 shows that the digits are cut. The hours also show which forms drop them:
    // minutesHundredths reads 00:00.99.
    const TimePosition long_(100, 0, 0, 999);
    const TimePosition negative = TimePosition::fromMilliseconds(-3723450);
    struct Case {
        TimeForm form;
        TimePosition time;
        const char* text;
    };
    // minuteClock and totalMinutes differ only in the hour: 1:02:03.450 gives 2:03.450 in the
    // first and 60 + 2 = 62 minutes in the second.
    const Case cases[] = {
        {TimeForm::srt, t, "01:02:03,450"},
        {TimeForm::srtShortHour, t, "1:02:03,450"},
        {TimeForm::point, t, "01:02:03.450"},
        {TimeForm::pointShortHour, t, "1:02:03.450"},
        {TimeForm::compact, t, "010203450"},
        {TimeForm::dotted, t, "01.02.03.450"},
        {TimeForm::fileName, t, "01_02_03_450"},
        {TimeForm::clock, t, "01:02:03"},
        {TimeForm::hundredthsPoint, t, "1:02:03.45"},
        {TimeForm::hundredthsColon, t, "01:02:03:45"},
        {TimeForm::hundredthsSemicolon, t, "1:02:03;45"},
        {TimeForm::minutesHundredths, t, "02:03.45"},
        {TimeForm::minuteClock, t, "2:03.450"},
        {TimeForm::totalMinutes, t, "62:03.450"},
        {TimeForm::srt, five, "00:00:07,005"},
        {TimeForm::hundredthsColon, five, "00:00:07:00"},
        {TimeForm::srt, long_, "100:00:00,999"},
        {TimeForm::hundredthsPoint, long_, "100:00:00.99"},
        {TimeForm::minutesHundredths, long_, "00:00.99"},
        // A negative time is its magnitude after one sign, never a sign per field.
        {TimeForm::srt, negative, "-01:02:03,450"},
        {TimeForm::minuteClock, negative, "-2:03.450"},
        {TimeForm::srt, negative.notNegative(), "00:00:00,000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeTexts::text(c.time, c.form), c.text) << int(c.form) << " " << c.time.totalMilliseconds();
    // A range is its two texts with the separator between, whatever the form.
    for (const Case& c : cases)
        EXPECT_EQ(TimeTexts::rangeText(c.time, t, c.form, u" --> "),
                  c.text + QStringLiteral(" --> ") + TimeTexts::text(t, c.form))
            << int(c.form);
}

TEST(TimeTextsTest, FreeFormats) {
    // The cue rule cuts 3723.4567 to 3723456 milliseconds, so the values offered to the formats
    // are 1, 2, 3 and 456.
    const TimePosition t = TimePosition::fromCueSeconds(3723.4567);
    // Only integer conversions are understood; anything else stays text.
    EXPECT_EQ(TimeTexts::formatted("%02d:%02d %s %n%%", t), "01:02 %s %n%");
    // Conversions take hours, minutes, seconds and milliseconds in turn; a fifth has no value left
    // and prints 0.
    EXPECT_EQ(TimeTexts::formatted("%d-%d-%d-%d-%d", t), "1-2-3-456-0");
    // Here the fourth value is hundredths, with 456 milliseconds cut to 45.
    EXPECT_EQ(TimeTexts::formattedHundredths("%d:%02d:%02d.%02d", t), "1:02:03.45");
    // Width and zero padding are honoured, and a lone percent sign at the end stays as text.
    EXPECT_EQ(TimeTexts::formatted("%3d|%03d|%d%", t), "  1|002|3%");
}

TEST(VideoTimeTest, ClockTexts) {
    struct Case {
        double seconds;
        int precision;
        const char* text;
    };
    // Precision 0 cuts, so 59.5 stays 00:59, while one to three decimals round: 59.96 at one
    // decimal becomes 60.0 and carries to 01:00.0. A precision of 4 is written like 0. Hours
    // appear only once the time reaches one, and a value that rounds to zero loses its sign.
    const Case cases[] = {
        {65.25, 0, "01:05"},
        {65.25, 3, "01:05.250"},
        {3725.5, 1, "1:02:05.5"},
        {59.5, 0, "00:59"},
        {59.5, 1, "00:59.5"},
        {36000, 0, "10:00:00"},
        {65.25, 4, "01:05"},
        // Rounding carries into minutes and hours: never 60 seconds or minutes.
        {59.96, 1, "01:00.0"},
        {59.9996, 3, "01:00.000"},
        {3599.999, 2, "1:00:00.00"},
        {119.95, 1, "02:00.0"},
        // Negative values keep their sign.
        {-65.25, 3, "-01:05.250"},
        {-3725.5, 0, "-1:02:05"},
        {-0.0001, 2, "00:00.00"},
        {3596400, 2, "End"},
        {3596400.0004, 0, "End"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VideoTime(c.seconds).text(c.precision), c.text) << c.seconds << " @" << c.precision;
}

// A position beside a length of an hour or more reads in the length's form.
TEST(VideoTimeTest, APositionTakesTheHoursOfItsLength) {
    struct Case {
        double position;
        double length;
        int precision;
        const char* text;
    };
    const Case cases[] = {
        {241, 10800, 0, "0:04:01"},      {241, 3599, 0, "04:01"},     {3.25, 3600, 1, "0:00:03.3"},
        {3599.96, 3600, 1, "1:00:00.0"}, {7200, 10800, 0, "2:00:00"}, {-5, 3600, 0, "-0:00:05"},
    };
    for (const Case& c : cases) {
        // The length decides whether hours are shown, using the same precision as the position's
        // text. Thus 241 seconds reads 0:04:01 beside 10800 but 04:01 beside 3599.
        const VideoTime length(c.length);
        EXPECT_EQ(VideoTime(c.position).text(c.precision, length.hasHours(c.precision)), c.text)
            << c.position << " of " << c.length;
    }
    // The end mark stands at 999 hours but is written as a word, so it must not force hours onto a
    // position beside it. An infinite length gives none either.
    EXPECT_FALSE(VideoTime::end.hasHours(0));
    EXPECT_FALSE(VideoTime(std::numeric_limits<double>::infinity()).hasHours(0));
}

TEST(VideoTimeTest, ComparesAtWholeMilliseconds) {
    EXPECT_EQ(VideoTime(1.0004), VideoTime(1.0));
    // Comparison cuts to the millisecond, 1000 against 1001; rounding would make these two equal.
    // Text differs here, since 59.9996 at three decimals is written as 01:00.000.
    EXPECT_LT(VideoTime(1.0009), VideoTime(1.001));
    EXPECT_EQ(VideoTime::zero.second(), 0);
    EXPECT_EQ(VideoTime::end.second(), 3596400);
}

} // namespace
