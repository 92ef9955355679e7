// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/SentenceGrouping.h"

#include "../subtitles/QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

// Runs short lists of timed text pieces through the sentence grouping and compares texts and times
// as one string. One table of cases drives two tests: the first hands the whole list to
// mergeWordsIntoSentences, the second passes the same pieces singly through a SentenceFeed, and
// both must arrive at the same string. A new case therefore has to hold for both ways. The tests
// after the table cover the text helpers, the Chinese preprocessing, the moment the feed hands a
// sentence out, and the conversion to milliseconds.
struct Piece {
    const char* text;
    double start;
    double end;
};

// Each piece gets an id of its own and times on a scale of 1000, so one unit is a millisecond and
// 2.99 seconds becomes 2990. The text is read as UTF-8 because many cases are Chinese, Japanese or
// Korean.
QList<TranscriptSegment> pieces(const std::vector<Piece>& list) {
    QList<TranscriptSegment> out;
    for (const Piece& p : list)
        out.append(TranscriptSegment{QUuid::createUuid(), MediaTime::fromSeconds(p.start, 1000),
                                     MediaTime::fromSeconds(p.end, 1000), QString::fromUtf8(p.text)});
    return out;
}

// Each sentence as "text@start-end" in milliseconds, joined by "|".
QString describe(const QList<TranscriptSegment>& sentences) {
    // An empty list gives an empty string, which is how the feed test says that nothing was handed
    // out.
    QStringList parts;
    for (const TranscriptSegment& s : sentences)
        parts << QStringLiteral("%1@%2-%3")
                     .arg(s.text)
                     .arg(SentenceGrouping::milliseconds(s.startTime))
                     .arg(SentenceGrouping::milliseconds(s.endTime));
    return parts.join(QLatin1Char('|'));
}

// The values are given by position, so a case that sets the pause has to write both removal flags
// before it. Cases that stop at the expected text remove both kinds of trailing mark and have no
// pause rule.
struct GroupingCase {
    const char* name;
    const char* locale;
    std::vector<Piece> input;
    const char* expected;
    bool removeBreak = true;
    bool removeEnd = true;
    // In seconds. Without a value, text in en_US is not broken at pauses, however long they are.
    std::optional<double> pauseBreak = std::nullopt;
};

class Grouping : public testing::TestWithParam<GroupingCase> {};

TEST_P(Grouping, MakesTheExpectedSentences) {
    const GroupingCase& c = GetParam();
    SentenceOptions options;
    options.removeTrailingBreakPunctuation = c.removeBreak;
    options.removeTrailingSentenceEnd = c.removeEnd;
    options.pauseBreakSeconds = c.pauseBreak;
    const auto sentences =
        SentenceGrouping::mergeWordsIntoSentences(pieces(c.input), QString::fromLatin1(c.locale), options);
    EXPECT_EQ(describe(sentences), QString::fromUtf8(c.expected));
}

// The same pieces coming a piece at a time, as a run's stretches do: what is
// handed out on the way and at the end is the grouping of them all, or, where
// a later piece changed a sentence handed out, the end says to write the
// run's rows again and gives that grouping whole.
TEST_P(Grouping, FedAPieceAtATimeEndsWithTheSameSentences) {
    const GroupingCase& c = GetParam();
    SentenceOptions options;
    options.removeTrailingBreakPunctuation = c.removeBreak;
    options.removeTrailingSentenceEnd = c.removeEnd;
    options.pauseBreakSeconds = c.pauseBreak;
    const QString locale = QString::fromLatin1(c.locale);
    SentenceGrouping::SentenceFeed feed(locale, false, options);
    QList<TranscriptSegment> handedOut;
    // Each piece goes in as a list of one, which gives the feed the least to go on at each step.
    for (const TranscriptSegment& piece : pieces(c.input))
        handedOut.append(feed.add({piece}));
    const auto ending = feed.finish();
    const QString whole = QString::fromUtf8(c.expected);
    EXPECT_EQ(describe(ending.all), whole);
    // Without a rewrite the ending holds just the sentences not handed out before. A sentence
    // given twice, or one lost between the two parts, would show in the joined string.
    if (ending.rewrite)
        EXPECT_EQ(describe(ending.sentences), whole);
    else
        EXPECT_EQ(describe(handedOut + ending.sentences), whole);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Grouping,
    testing::Values(
        GroupingCase{
            "EnglishSentencesCloseAtTheirMarks",
            "en_US",
            {{" Hello", 0.0, 0.4}, {" world.", 0.4, 0.9}, {" How", 1.2, 1.4}, {" are", 1.4, 1.6}, {" you?", 1.6, 2.0}},
            "Hello world.@0-900|How are you?@1200-2000"},
        GroupingCase{"CommasAndPausesNeverBreakEnglish",
                     "en_US",
                     {{" Well,", 0.0, 3.0}, {" then", 6.0, 6.5}, {" go", 6.5, 15.0}, {" home", 15.3, 15.6}},
                     "Well, then go home@0-15600"},
        GroupingCase{"JapaneseEnumerationCommaIsNoBreakMark",
                     "ja_JP",
                     {{"りんご、", 0.0, 2.7}, {"みかん", 2.8, 3.2}},
                     "りんご、みかん@0-3200"},
        GroupingCase{"CommaBreakByLengthDropsTheComma",
                     "zh_CN",
                     {{"今天", 0.0, 1.5}, {"天气很好，", 1.5, 2.6}, {"我们", 2.7, 3.0}, {"出去。", 3.0, 3.5}},
                     "今天天气很好@0-2600|我们出去@2700-3500"},
        GroupingCase{"CommaKeptWithoutItsRemoval",
                     "zh_CN",
                     {{"今天", 0.0, 1.5}, {"天气很好，", 1.5, 2.6}, {"我们", 2.7, 3.0}},
                     "今天天气很好，@0-2600|我们@2700-3000",
                     false},
        GroupingCase{
            "CommaClosedByTheEndOfTheListIsKept", "zh_CN", {{"今天天气很好，", 0.0, 1.0}}, "今天天气很好，@0-1000"},
        GroupingCase{"CommaBreakByPauseAfterTwoSeconds",
                     "zh_CN",
                     {{"我们今天", 0.0, 2.1}, {"出发，", 2.1, 2.2}, {"去海边", 2.3, 2.8}},
                     "我们今天出发@0-2200|去海边@2300-2800"},
        GroupingCase{
            "LoneFullStopOnlyExtendsTheSentence", "zh_CN", {{"你好", 0.0, 1.0}, {"。", 3.0, 3.2}}, "你好@0-3200"},
        GroupingCase{"LoneFullStopIsAppendedWithoutItsRemoval",
                     "zh_CN",
                     {{"你好", 0.0, 1.0}, {"。", 3.0, 3.2}},
                     "你好。@0-3200",
                     true,
                     false},
        GroupingCase{"LoneQuestionMarkFirstIsDropped", "en_US", {{"?", 0.0, 0.1}, {" Yes.", 0.2, 0.5}}, "Yes.@200-500"},
        GroupingCase{"LongSentenceForcedClosedAtAPause",
                     "zh_CN",
                     {{"我们", 0.0, 4.0}, {"今天", 4.0, 8.4}, {"出发", 8.65, 9.0}},
                     "我们今天@0-8400|出发@8650-9000"},
        GroupingCase{"LongSentenceStaysOpenAtAShortPause",
                     "zh_CN",
                     {{"我们", 0.0, 4.0}, {"今天", 4.0, 8.4}, {"出发", 8.55, 9.0}},
                     "我们今天出发@0-9000"},
        GroupingCase{"PauseOfTwoSecondsClosesCJK",
                     "ko_KR",
                     {{"안녕", 0.0, 1.0}, {"하세요", 3.0, 3.5}},
                     "안녕@0-1000|하세요@3000-3500"},
        GroupingCase{"PauseJustUnderTwoSecondsDoesNot",
                     "ko_KR",
                     {{"안녕", 0.0, 1.0}, {"하세요", 2.99, 3.5}},
                     "안녕하세요@0-3500"},
        GroupingCase{"LiteralBackslashNBecomesABlank",
                     "en_US",
                     {{" one\\ntwo", 0.0, 0.5}, {" three\nfour.", 0.5, 1.0}},
                     "one two three\nfour.@0-1000"},
        GroupingCase{
            "UnpunctuatedTextBreaksAtPauses",
            "en_US",
            {{" hello", 0.0, 0.4}, {" world", 0.4, 0.9}, {" how", 1.7, 1.9}, {" are", 1.9, 2.1}, {" you", 2.15, 2.5}},
            "hello world@0-900|how are you@1700-2500",
            true,
            true,
            0.6},
        GroupingCase{"UnpunctuatedLongSentenceBreaksAtAShorterPause",
                     "en_US",
                     {{" one", 0.0, 4.0}, {" two", 4.0, 8.1}, {" three", 8.4, 9.0}},
                     "one two@0-8100|three@8400-9000",
                     true,
                     true,
                     0.6},
        GroupingCase{"PunctuationStillClosesWithThePauseRule",
                     "en_US",
                     {{" Stop.", 0.0, 0.4}, {" Go", 0.45, 0.6}},
                     "Stop.@0-400|Go@450-600",
                     true,
                     true,
                     0.6}),
    [](const testing::TestParamInfo<GroupingCase>& info) { return std::string(info.param.name); });

TEST(SentenceGroupingTexts, MarksAndTrailingRemoval) {
    using namespace SentenceGrouping;
    // Blanks after the mark do not matter, and as the next check shows, a mark in the middle of
    // the text counts too.
    EXPECT_TRUE(isSentenceEnd(QStringLiteral(" done? ")));
    EXPECT_TRUE(isSentenceEnd(QStringLiteral("a.b")));
    EXPECT_FALSE(isSentenceEnd(QStringLiteral("a，")));
    EXPECT_TRUE(isCJKBreakPunctuation(QStringLiteral("好；")));
    // The enumeration comma is no place to break, but the removal below does take it off the end,
    // one mark for each call.
    EXPECT_FALSE(isCJKBreakPunctuation(QStringLiteral("好、")));
    EXPECT_EQ(removeTrailingBreakPunctuation(QStringLiteral("好、、")), QStringLiteral("好、"));
    // With a blank at the end the blank goes and the full stop stays; the mark is removed only
    // when it is the last character.
    EXPECT_EQ(removeTrailingSentenceEnd(QStringLiteral("好。 ")), QStringLiteral("好。"));
    EXPECT_EQ(removeTrailingSentenceEnd(QStringLiteral("好。")), QStringLiteral("好"));
    // The doubled backslashes stand for single ones in the text. A backslash before a quote goes,
    // two blanks become one, two backslashes become one, and the written-out tab at the end leaves
    // nothing.
    EXPECT_EQ(cleanSentenceText(QStringLiteral("it\\'s  a \\\\ b\\t")), QStringLiteral("it's a \\ b"));
}

TEST(SentenceGroupingTexts, OnlyChineseGoesThroughThePreprocessor) {
    const auto input = pieces({{"안녕", 0.0, 1.0}, {"5", 1.0, 1.2}});
    const auto korean = SentenceGrouping::applyChinesePunctuation(input, QStringLiteral("ko_KR"), true);
    // The size is asserted before at() is used, which ends the program on an index out of range.
    ASSERT_EQ(korean.size(), 2);
    EXPECT_EQ(korean.at(1).text, QStringLiteral("5"));
    const auto chinese = SentenceGrouping::applyChinesePunctuation(pieces({{"价格", 0.0, 1.0}, {"5", 1.0, 1.2}}),
                                                                   QStringLiteral("zh_CN"), false);
    ASSERT_EQ(chinese.size(), 2);
    // The digit after Chinese text gets a blank on both sides, while the Korean input above keeps
    // its plain 5. The times pass through unchanged.
    EXPECT_EQ(chinese.at(1).text, QStringLiteral(" 5 "));
    EXPECT_EQ(SentenceGrouping::milliseconds(chinese.at(1).endTime), 1200);
}

// A sentence is handed out once a later piece shows what closed it, never
// the last one before the end.
TEST(SentenceFeed, HandsOutSentencesOnceLaterPiecesSettleThem) {
    SentenceOptions unpunctuated;
    unpunctuated.pauseBreakSeconds = 0.6;
    SentenceGrouping::SentenceFeed feed(QStringLiteral("en_US"), false, unpunctuated);
    // Nothing comes yet, because a later word could still belong to "hello world".
    EXPECT_EQ(describe(feed.add(pieces({{" hello", 0.0, 0.4}, {" world", 0.4, 0.9}}))), QString());
    // The gap from 0.9 to 1.7 is 0.8 seconds, above the 0.6 allowed, so the first sentence is
    // settled. The new word only opens the next one.
    EXPECT_EQ(describe(feed.add(pieces({{" how", 1.7, 1.9}}))), QStringLiteral("hello world@0-900"));
    // The gaps are 0 and 0.05 seconds, so both words join the open sentence and it is held back
    // until finish.
    EXPECT_EQ(describe(feed.add(pieces({{" are", 1.9, 2.1}, {" you", 2.15, 2.5}}))), QString());
    EXPECT_EQ(feed.handedOut(), 1);
    const auto ending = feed.finish();
    EXPECT_FALSE(ending.rewrite);
    EXPECT_EQ(describe(ending.sentences), QStringLiteral("how are you@1700-2500"));
}

// A time is a count over a scale: 123 over 100 is 1230 milliseconds, and 12345 over 10000 is
// 1234.5, cut to 1234. A scale of zero gives 0 instead of a division by zero.
TEST(SentenceGroupingTexts, MillisecondsTruncateAndGuardBadTimes) {
    EXPECT_EQ(SentenceGrouping::milliseconds(MediaTime{123, 100}), 1230);
    EXPECT_EQ(SentenceGrouping::milliseconds(MediaTime{12345, 10000}), 1234);
    EXPECT_EQ(SentenceGrouping::milliseconds(MediaTime{5, 0}), 0);
}

} // namespace
