// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a Parakeet run, made a stretch of the audio at a time from the
// text and token timings heard in it, and the pieces a long file is
// recognised in.
#include "PipelineFixture.h"

#include "engines/coreml/ParakeetRows.h"
#include "engines/coreml/ParakeetRun.h"
#include "platform/objectstore/ObjectStore.h"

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
    // The rows of the task's text heard over the whole audio, as one stretch.
    QList<RSubtitle> wholeRows(const RTask& task, qint64 audioLen,
                               std::optional<std::vector<ParakeetTokenTiming>> tokens = std::nullopt) {
        ParakeetRows::Stretch whole{0, audioLen, 0, 0};
        return ParakeetRows::makeStretchRows(projectOf(audioLen), task,
                                             ParakeetResult{task.transcription, std::move(tokens)}, whole);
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
    const QList<RSubtitle> made = wholeRows(t, 9000);
    ASSERT_EQ(made.size(), 2);
    // Weights 3 and 6; a range task is not shifted in this strategy.
    EXPECT_EQ(made[0].t0, 0);
    EXPECT_EQ(made[0].t1, 3000);
    EXPECT_EQ(made[1].t0, 3000);
    EXPECT_EQ(made[1].t1, 9000);
    EXPECT_DOUBLE_EQ(made[1].oid, 2.0);
    EXPECT_GT(made[1].id, made[0].id);
    EXPECT_EQ(made[0].projectName, QStringLiteral("talk"));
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
        const QList<RSubtitle> made = wholeRows(t, 9000, c.tokens);
        ASSERT_EQ(size_t(made.size()), c.times.size());
        for (size_t i = 0; i < c.times.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(made[qsizetype(i)].t0, c.times[i].first);
            EXPECT_EQ(made[qsizetype(i)].t1, c.times[i].second);
            EXPECT_EQ(made[qsizetype(i)].tlen, c.times[i].second - c.times[i].first);
            EXPECT_EQ(made[qsizetype(i)].warn, c.warned[i]);
        }
    }
}

TEST_F(ParakeetRowsTest, NoTextOrNoAudioMakesNoRows) {
    const RTask empty = storedTask(QString());
    EXPECT_TRUE(wholeRows(empty, 9000).isEmpty());
    EXPECT_TRUE(rows(empty.taskId).isEmpty());

    const RTask text = storedTask(QStringLiteral("One. Two."));
    EXPECT_TRUE(wholeRows(text, 0).isEmpty());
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

// A run stores each piece's rows as it comes: the order values, the gap
// warning and the share of the stretch go on from the rows before.
TEST_F(ParakeetRowsTest, EachStretchsRowsFollowTheRowsBefore) {
    const RTask t = storedTask(QString());
    const RProject p = projectOf(150000);
    ParakeetRows::Stretch stretch{0, 58000, 0, 0};
    const auto first = ParakeetRows::makeStretchRows(
        p, t,
        ParakeetResult{QStringLiteral("Hi there. Bye."),
                       std::vector{token("Hi", 1.0, 1.5), token(" there.", 1.5, 2.0), token(" Bye.", 57.0, 57.5)}},
        stretch);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(stretch.rowsBefore, 2);
    EXPECT_EQ(stretch.previousEnd, 57500);
    // Tokens timed over the whole file: the next stretch's first row starts
    // after a short pause, the one after it after a long one.
    stretch.from = 58000;
    stretch.to = 118000;
    const auto second = ParakeetRows::makeStretchRows(
        p, t,
        ParakeetResult{QStringLiteral("Again. Later."),
                       std::vector{token("Again.", 58.0, 59.0), token(" Later.", 100.0, 101.0)}},
        stretch);
    ASSERT_EQ(second.size(), 2);
    EXPECT_DOUBLE_EQ(second[0].oid, 3.0);
    EXPECT_DOUBLE_EQ(second[1].oid, 4.0);
    EXPECT_EQ(second[0].t0, 58000);
    EXPECT_FALSE(second[0].warn);
    EXPECT_TRUE(second[1].warn) << "more than 3 s after the row before";
    // Without token timings a stretch's rows share the stretch, not the file.
    stretch.from = 118000;
    stretch.to = 150000;
    const auto third = ParakeetRows::makeStretchRows(p, t, ParakeetResult{QStringLiteral("ab. cd."), {}}, stretch);
    ASSERT_EQ(third.size(), 2);
    EXPECT_EQ(third[0].t0, 118000);
    EXPECT_EQ(third[0].t1, 134000);
    EXPECT_EQ(third[1].t1, 150000);
    EXPECT_DOUBLE_EQ(third[1].oid, 6.0);
    // A stretch that heard nothing makes no row and leaves the count.
    stretch.from = 150000;
    stretch.to = 150000;
    EXPECT_TRUE(ParakeetRows::makeStretchRows(p, t, ParakeetResult{QStringLiteral(" "), {}}, stretch).isEmpty());
    EXPECT_EQ(stretch.rowsBefore, 6);
    EXPECT_EQ(rows(t.taskId).size(), 6);
}

// A long file is recognised a piece of at most a minute at a time, each cut
// in the quietest moment near its end; a run that goes on starts where the
// last one stopped.
TEST_F(ParakeetRowsTest, ALongFileIsCutIntoPiecesAtItsQuietMoments) {
    constexpr size_t rate = 16000;
    // Steady sound with a short quiet moment at 55.0-55.3 s and another at 110.0-110.3 s.
    std::vector<float> sound(size_t(150.5 * rate));
    for (size_t i = 0; i < sound.size(); ++i)
        sound[i] = float(0.3 * std::sin(double(i) * 0.05));
    for (const double quiet : {55.0, 110.0})
        std::fill_n(sound.begin() + std::ptrdiff_t(quiet * rate), size_t(0.3 * rate), 0.0f);
    struct Case {
        const char* name;
        size_t samples;
        size_t from;
        std::vector<std::pair<double, double>> cutsWithin; // each piece's end, in seconds
    };
    const Case cases[] = {
        {"nothing", 0, 0, {}},
        {"shorter than a piece", 30 * rate, 0, {{30.0, 30.0}}},
        {"exactly a piece", 60 * rate, 0, {{60.0, 60.0}}},
        {"cut in its quiet moments", sound.size(), 0, {{55.0, 55.3}, {110.0, 110.3}, {150.5, 150.5}}},
        {"going on after a stop", sound.size(), 52 * rate, {{110.0, 110.3}, {150.5, 150.5}}},
        {"going on after the end", sound.size(), sound.size() + 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pieces = ParakeetRun::pieces(std::span<const float>(sound.data(), c.samples), c.from);
        ASSERT_EQ(pieces.size(), c.cutsWithin.size());
        size_t start = std::min(c.from, c.samples);
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].first, start) << "the pieces follow each other";
            EXPECT_LE(pieces[i].second - pieces[i].first, size_t(ParakeetRun::kPieceSeconds) * rate);
            EXPECT_GE(double(pieces[i].second) / rate, c.cutsWithin[i].first) << i;
            EXPECT_LE(double(pieces[i].second) / rate, c.cutsWithin[i].second) << i;
            start = pieces[i].second;
        }
    }
}

} // namespace
