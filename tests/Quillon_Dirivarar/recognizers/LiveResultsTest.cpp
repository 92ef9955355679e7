// SPDX-License-Identifier: GPL-3.0-or-later
#include "../subtitles/QStringPrinting.h"
#include "recognizers/LanguageSwitchManager.h"
#include "recognizers/RecognizerResult.h"

#include <gtest/gtest.h>

namespace {

// The runs are offset, length and an optional time: "hello" at 0, " big " at 5 without a time,
// "world" at 10. The untimed run is left out of the segments. The whole range goes from the first
// start, 1.0, to the last end, 2.0, even though the two timed runs overlap.
TEST(TimedTextTest, ListsTimedRunsInOrder) {
    TimedText result;
    result.text = QStringLiteral("hello big world");
    result.runs = {
        {0, 5, AudioTimeRange::between(1.0, 1.5)}, {5, 5, std::nullopt}, {10, 5, AudioTimeRange::between(1.2, 2.0)}};
    const auto segments = result.timeRangeSegments();
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(segments.at(0).text, QStringLiteral("hello"));
    EXPECT_EQ(segments.at(1).text, QStringLiteral("world"));
    EXPECT_DOUBLE_EQ(segments.at(1).timeRange.start, 1.2);
    EXPECT_DOUBLE_EQ(result.timeRange().start, 1.0);
    EXPECT_DOUBLE_EQ(result.timeRange().end(), 2.0);

    TimedText untimed;
    untimed.text = QStringLiteral("x");
    untimed.runs = {{0, 1, std::nullopt}};
    EXPECT_TRUE(untimed.timeRangeSegments().isEmpty());
    EXPECT_FALSE(untimed.timeRange().valid);
}

// English first, Chinese second, on a clock the test moves.
class LanguageSwitchTest : public testing::Test {
protected:
    // Asks the manager, and on acceptance stores what the caller stores.
    bool offer(const char* lang, const QString& text, bool isFinal, AudioTimeRange range = {}) {
        const QString language = QString::fromLatin1(lang);
        const bool accepted = manager.shouldAccept(language, text, range, isFinal);
        // A refused result leaves both fields alone, so the next offer is judged against the last
        // accepted one.
        if (accepted) {
            manager.lastOutputTimeRange = range;
            manager.lastOutputLanguage = language;
        }
        return accepted;
    }

    double now = 1000;
    // Handed to the manager as the issue count for whatever text it asks about.
    int grammarIssues = 0;
    LanguageSwitchManager manager{QStringLiteral("en"), QStringLiteral("zh"), [this] { return now; },
                                  [this](const QString&) { return grammarIssues; }};
};

// Four Chinese characters open a sentence and lock it to Chinese, so English is refused until the
// Chinese final arrives. That final ends the sentence and makes the first language, English,
// active again.
TEST_F(LanguageSwitchTest, ChineseLocksTheSentenceUntilItsFinal) {
    EXPECT_TRUE(offer("zh", QStringLiteral("你好世界"), false));
    EXPECT_EQ(manager.activeLanguage, QStringLiteral("zh"));
    EXPECT_EQ(manager.currentProcessingLanguage, QStringLiteral("zh"));
    EXPECT_FALSE(offer("en", QStringLiteral("hello worlds"), false));
    // Two characters continue the locked sentence.
    EXPECT_TRUE(offer("zh", QStringLiteral("你好"), false));
    EXPECT_TRUE(offer("zh", QStringLiteral("你好世界。"), true));
    EXPECT_FALSE(manager.isProcessingSentence);
    EXPECT_EQ(manager.activeLanguage, QStringLiteral("en"));
    EXPECT_FALSE(manager.lastFinalTime.contains(QStringLiteral("zh")));
    // Half Chinese right after Chinese output: garbled English.
    EXPECT_FALSE(offer("en", QStringLiteral("ok 你好"), false));
    // Two characters outside a sentence are too short.
    EXPECT_FALSE(offer("zh", QStringLiteral("你好"), false));
}

TEST_F(LanguageSwitchTest, RepeatedAndNearlyRepeatedFinalsAreDropped) {
    const QString text35 = QStringLiteral("the quick brown fox jumps over dogs");
    ASSERT_EQ(text35.size(), 35);
    EXPECT_TRUE(offer("en", text35, true));
    // Finals are compared without regard to case and outer spaces, so this one counts as the same
    // text.
    EXPECT_FALSE(offer("en", QStringLiteral("  THE QUICK brown fox jumps over dogs "), true));
    EXPECT_FALSE(offer("en", text35.left(30), true)); // 30 of 35: 0.857

    // A new manager has no earlier finals to compare with. Here 30 of 40 characters is 0.75, which
    // is still different enough to pass.
    LanguageSwitchManager fresh{QStringLiteral("en"), QStringLiteral("zh"), [] { return 0.0; }};
    const QString text40 = QStringLiteral("the quick brown fox jumps over lazy dogs");
    ASSERT_EQ(text40.size(), 40);
    EXPECT_TRUE(fresh.shouldAccept(QStringLiteral("en"), text40, {}, true));
    EXPECT_TRUE(fresh.shouldAccept(QStringLiteral("en"), text40.left(30), {}, true)); // 0.75
}

TEST_F(LanguageSwitchTest, OverlapWithThePreviousResultOfTheSameLanguage) {
    EXPECT_TRUE(offer("en", QStringLiteral("good morning"), true, AudioTimeRange::between(0.0, 2.0)));
    // Starts 0.2 seconds before the previous result ends at 2.0 and is refused. The same text
    // starting at 1.95 overlaps by only 0.05 and passes, so the refusal left no trace as a
    // repeated final.
    EXPECT_FALSE(offer("en", QStringLiteral("how are things"), true, AudioTimeRange::between(1.8, 3.0)));
    EXPECT_TRUE(offer("en", QStringLiteral("how are things"), true, AudioTimeRange::between(1.95, 3.0)));
}

TEST_F(LanguageSwitchTest, StrongEnglishBreaksAChineseLockSoonAfterAChineseFinal) {
    const QString english = QStringLiteral("abcdefghij klmnopqrst uvwxyzabcd");
    for (const double gap : {1.5, 3.0}) {
        SCOPED_TRACE(gap);
        LanguageSwitchManager m{QStringLiteral("en"), QStringLiteral("zh"), [this] { return now; }};
        now = 1000;
        ASSERT_TRUE(m.shouldAccept(QStringLiteral("zh"), QStringLiteral("今天天气很好"), {}, true));
        // The final before this set the time that the gap is measured from. This interim result
        // opens a new Chinese sentence, the lock that the English must break.
        ASSERT_TRUE(m.shouldAccept(QStringLiteral("zh"), QStringLiteral("我们出去"), {}, false));
        // Set by hand, because these direct calls do not go through offer.
        m.lastOutputLanguage = QStringLiteral("zh");
        now = 1000 + gap;
        EXPECT_EQ(m.shouldAccept(QStringLiteral("en"), english, {}, false), gap < 2.0);
    }
}

TEST(LanguageScriptTest, RunsSharesAndLeadIns) {
    using M = LanguageSwitchManager;
    // Punctuation does not break a run of target characters, but a Latin letter does, as the next
    // check shows.
    EXPECT_TRUE(M::hasConsecutiveTargetChars(QStringLiteral("a你，好"), 2, QStringLiteral("zh")));
    EXPECT_FALSE(M::hasConsecutiveTargetChars(QStringLiteral("你a好"), 2, QStringLiteral("zh")));
    EXPECT_TRUE(M::hasConsecutiveTargetChars(QStringLiteral("ひら漢"), 3, QStringLiteral("ja")));
    EXPECT_TRUE(M::hasConsecutiveTargetChars(QStringLiteral("안녕 하세요"), 5, QStringLiteral("ko")));
    // Digits, spaces and commas are passed over and "é" counts as Latin, which makes five letters.
    EXPECT_TRUE(M::hasConsecutiveLatinLetters(QStringLiteral("ab, 1 cdé"), 5));
    EXPECT_FALSE(M::hasConsecutiveLatinLetters(QStringLiteral("ab你cde"), 5));
    // Spaces and punctuation are not counted: two Chinese characters out of four give 0.5. With
    // nothing to count the share is 0.0.
    EXPECT_DOUBLE_EQ(M::targetScriptRatio(QStringLiteral("你好 ab!"), QStringLiteral("zh")), 0.5);
    EXPECT_DOUBLE_EQ(M::targetScriptRatio(QStringLiteral(" ,。"), QStringLiteral("zh")), 0.0);
    EXPECT_EQ(M::firstTargetScriptIndex(QStringLiteral("ok 你好"), QStringLiteral("zh")), 3);
    EXPECT_EQ(M::firstTargetScriptIndex(QStringLiteral("ok"), QStringLiteral("zh")), std::nullopt);
    // Drops the two scalars "ok", then trims the space and the tab left at the ends.
    EXPECT_EQ(M::dropLeadingScalars(QStringLiteral("ok 你好\t"), 2), QStringLiteral("你好"));
}

} // namespace
