// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a Parakeet run, made at once from its text and token timings.
#include "PipelineFixture.h"

#include "engines/coreml/ParakeetRows.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"

namespace {

class ParakeetRowsTest : public PipelineTest {
protected:
    RTask storedTask(const QString& text, RTaskType type = RTaskType::base, qint64 rangeStart = 0) {
        RTask t;
        t.taskId = QStringLiteral("t%1").arg(++m_tasks);
        t.transcription = text;
        t.taskType = type;
        t.subRangeStart = rangeStart;
        ObjectStore::write([&](WriteTxn& w) { w.put(t); });
        return t;
    }
    RProject projectOf(qint64 audioLen) {
        RProject p;
        p.projectId = QStringLiteral("p");
        p.fileName = QStringLiteral("talk.mp4");
        p.audioLen = audioLen;
        return p;
    }
    static ParakeetTokenTiming token(const char* text, double start, double end) {
        return {QString::fromUtf8(text), start, end};
    }
    int m_tasks = 0;
};

TEST_F(ParakeetRowsTest, SentencesBreakIntoLines) {
    EXPECT_EQ(ParakeetRows::breakIntoSentenceLines("  One.  Two!\nThree? Four"),
              QStringList({"One.", "Two!", "Three?", "Four"}));
    EXPECT_EQ(ParakeetRows::breakIntoSentenceLines(QString::fromUtf8("你好。 再见！ ok")),
              QStringList({QString::fromUtf8("你好。"), QString::fromUtf8("再见！"), "ok"}));
    EXPECT_TRUE(ParakeetRows::breakIntoSentenceLines(" \n ").isEmpty());
}

TEST_F(ParakeetRowsTest, TextWeightSharesTheAudioAndTheLastRowEndsAtItsEnd) {
    const RTask t = storedTask(QString::fromUtf8("ab. 中文。"), RTaskType::range, 5000);
    const auto outcome = ParakeetRows::makeParakeetRows(projectOf(9000), t, ParakeetResult{t.transcription, {}});
    ASSERT_EQ(outcome.rows.size(), 2);
    // Weights 3 and 6; a range task is not shifted in this strategy.
    EXPECT_EQ(outcome.rows[0].t0, 0);
    EXPECT_EQ(outcome.rows[0].t1, 3000);
    EXPECT_EQ(outcome.rows[1].t0, 3000);
    EXPECT_EQ(outcome.rows[1].t1, 9000);
    EXPECT_DOUBLE_EQ(outcome.rows[1].oid, 2.0);
    EXPECT_GT(outcome.rows[1].id, outcome.rows[0].id);
    EXPECT_EQ(outcome.rows[0].projectName, QStringLiteral("talk"));
    EXPECT_EQ(rows(t.taskId).size(), 2);
}

TEST_F(ParakeetRowsTest, TokenTimingsTimeEachLine) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<ParakeetTokenTiming> tokens;
        RTaskType type;
        qint64 shift;
        std::vector<std::pair<qint64, qint64>> times;
        std::vector<bool> warned;
    };
    const std::vector<ParakeetTokenTiming> twoSentences = {token("Hi", 0.5, 0.9), token(" there.", 0.9, 1.6),
                                                           token(" Bye", 6.0, 6.4), token(" now.", 6.4, 7.0)};
    const Case cases[] = {
        {"each line from its tokens, a long gap warned",
         "Hi there. Bye now.",
         twoSentences,
         RTaskType::base,
         0,
         {{500, 1600}, {6000, 7000}},
         {false, true}},
        {"a range task is shifted",
         "Hi there. Bye now.",
         twoSentences,
         RTaskType::range,
         10000,
         {{10500, 11600}, {16000, 17000}},
         {false, true}},
        {"an empty token list: shares of the characters",
         "Hi there. Bye now.",
         {},
         RTaskType::base,
         0,
         {{0, 4500}, {5000, 9000}},
         {false, false}},
        {"one token over both lines: the second starts where the first ends",
         "Ab. Cd.",
         {token("Ab. Cd.", 1.0, 2.0)},
         RTaskType::base,
         0,
         {{1000, 2000}, {2000, 9000}},
         {false, false}},
        {"a single sentence is one row",
         "Only one sentence here",
         {token("Only one sentence here", 0.2, 3.0)},
         RTaskType::base,
         0,
         {{200, 3000}},
         {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RTask t = storedTask(QString::fromUtf8(c.text), c.type, c.shift);
        const auto outcome =
            ParakeetRows::makeParakeetRows(projectOf(9000), t, ParakeetResult{t.transcription, c.tokens});
        EXPECT_FALSE(outcome.toast.has_value());
        ASSERT_EQ(size_t(outcome.rows.size()), c.times.size());
        for (size_t i = 0; i < c.times.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(outcome.rows[qsizetype(i)].t0, c.times[i].first);
            EXPECT_EQ(outcome.rows[qsizetype(i)].t1, c.times[i].second);
            EXPECT_EQ(outcome.rows[qsizetype(i)].tlen, c.times[i].second - c.times[i].first);
            EXPECT_EQ(outcome.rows[qsizetype(i)].warn, c.warned[i]);
        }
    }
}

TEST_F(ParakeetRowsTest, NoTextOrNoAudioMakesNoRows) {
    const RTask empty = storedTask(QString());
    const auto none = ParakeetRows::makeParakeetRows(projectOf(9000), empty, ParakeetResult{});
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_EQ(none.toast, QStringLiteral(u"⚠️ ") + Texts::textTableViewIsNotAvailableInParakeetMode());

    const RTask text = storedTask(QStringLiteral("One. Two."));
    const auto silent = ParakeetRows::makeParakeetRows(projectOf(0), text, ParakeetResult{text.transcription, {}});
    EXPECT_TRUE(silent.rows.isEmpty());
    EXPECT_FALSE(silent.toast.has_value());
    EXPECT_TRUE(rows(text.taskId).isEmpty());
}

TEST_F(ParakeetRowsTest, LinesAreFoundInOrderOrTakeTheNextStretch) {
    const QString transcript = QStringLiteral("aa bb aa");
    const auto ranges = ParakeetRows::lineRanges({"aa", "zz", "aa"}, transcript);
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0], std::make_pair(qsizetype(0), qsizetype(2)));
    EXPECT_EQ(ranges[1], std::make_pair(qsizetype(2), qsizetype(4)));
    EXPECT_EQ(ranges[2], std::make_pair(qsizetype(6), qsizetype(8)));
    EXPECT_FALSE(ParakeetRows::tokenSpan(5, 6, {token("abc", 0, 1)}).has_value());
}

} // namespace
