// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/WaveformEnergy.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace WaveformEnergy;

// Thresholds chosen so that windows of pure speech (0.5) reach "speech" and
// faint speech (0.12) reaches "faint" only.
Stats thresholds() {
    Stats s;
    s.p30 = 0.05f;
    s.p40 = 0.1f;
    s.p45 = 0.15f;
    s.p60 = 0.5f;
    return s;
}

// 400 values (4 s) of silence with the given stretches set to a level.
struct Span {
    qsizetype from, to;
    float level;
};
QList<float> energies(const QList<Span>& spans, qsizetype n = 400) {
    QList<float> v(n, 0.0f);
    for (const Span& s : spans)
        for (qsizetype i = s.from; i < s.to; ++i)
            v[i] = s.level;
    return v;
}

RSubtitle row(double oid, qint64 t0, qint64 t1, bool erased = false) {
    RSubtitle r;
    r.id = qint64(oid);
    r.oid = oid;
    r.t0 = t0;
    r.t1 = t1;
    r.erased = erased;
    return r;
}

TEST(AlignmentTest, StatisticsArePercentilesOfTheSortedValuesAndTheirMean) {
    QList<float> values;
    for (int i = 99; i >= 0; --i)
        values << float(i) / 100.0f;
    const Stats s = statistics(values);
    EXPECT_FLOAT_EQ(s.p20, 0.20f);
    EXPECT_FLOAT_EQ(s.p45, 0.45f);
    EXPECT_FLOAT_EQ(s.p80, 0.80f);
    EXPECT_FLOAT_EQ(s.mean, 0.495f);
    EXPECT_FLOAT_EQ(averageEnergy(values, 98, 2), 0.005f);
    // A window outside the values counts as silence.
    EXPECT_EQ(averageEnergy(values, 99, 2), 0.0f);
    EXPECT_EQ(averageEnergy(values, -1, 2), 0.0f);
}

TEST(AlignmentTest, NeighboursComeFromTheRowsThatAreNotErasedInOidOrder) {
    const QList<RSubtitle> rows{row(3, 5000, 6000), row(1, 0, 500), row(2, 1000, 2000, true), row(4, 7000, 8000)};
    const Neighbours n(rows);
    constexpr qint64 none = std::numeric_limits<qint64>::max();
    EXPECT_EQ(n.boundaries(rows[1]), std::make_pair(qint64(0), qint64(5000)));
    EXPECT_EQ(n.boundaries(rows[0]), std::make_pair(qint64(500), qint64(7000)));
    EXPECT_EQ(n.boundaries(rows[3]), std::make_pair(qint64(6000), none));
    EXPECT_EQ(n.boundaries(rows[2]), std::make_pair(qint64(0), none)); // erased: not among them
}

TEST(AlignmentTest, RowsMoveOntoTheSpeechWithinTheirNeighbours) {
    struct Case {
        const char* name;
        QList<Span> speech;
        QList<RSubtitle> rows; // the first is aligned
        std::optional<AlignedTimes> expected;
    };
    const QList<Span> oneSentence{{100, 200, 0.5f}};
    const QList<Span> afterPrevious{{0, 50, 0.5f}, {60, 200, 0.5f}};
    const Case cases[] = {
        // The start comes 300 ms earlier; the end lies two steps past the
        // speech (the low-threshold window, then the shrink onto silence).
        {"onset 300 ms early", oneSentence, {row(1, 1300, 2000)}, AlignedTimes{1000, 2020}},
        // The start search begins 5 steps after the previous row's end...
        {"previous row", afterPrevious, {row(2, 1000, 2000), row(1, 0, 500)}, AlignedTimes{600, 2020}},
        // ...which an erased row does not have.
        {"erased previous row", afterPrevious, {row(2, 1000, 2000), row(1, 0, 500, true)}, AlignedTimes{0, 2020}},
        // The end search stops 10 steps before the next row; its window ends 5 before it.
        {"next row", {{100, 400, 0.5f}}, {row(1, 1000, 2000), row(2, 3000, 3500)}, AlignedTimes{1000, 2950}},
        // A blip of speech: no onset is found, and the row keeps 100 ms.
        {"100 ms minimum", {{100, 104, 0.5f}}, {row(1, 1000, 1050)}, AlignedTimes{1000, 1100}},
        // Faint speech after the end extends it to exactly 1.3 times the length...
        {"extension ratio 1.3", {{100, 200, 0.5f}, {200, 232, 0.12f}}, {row(1, 1000, 1900)}, AlignedTimes{1000, 2300}},
        // ...and one step more is too much: the end stays at the speech.
        {"extension ratio 1.31", {{100, 200, 0.5f}, {200, 233, 0.12f}}, {row(1, 1000, 1900)}, AlignedTimes{1000, 2000}},
        // A row past the end of the values has nothing to search.
        {"beyond the values", oneSentence, {row(1, 5000, 6000)}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<AlignedTimes> times =
            alignRow(energies(c.speech), thresholds(), c.rows.first(), Neighbours(c.rows));
        ASSERT_EQ(times.has_value(), c.expected.has_value());
        if (times) {
            EXPECT_EQ(times->t0, c.expected->t0);
            EXPECT_EQ(times->t1, c.expected->t1);
        }
    }
    EXPECT_FALSE(alignRow({}, thresholds(), row(1, 0, 1000), Neighbours({row(1, 0, 1000)})));
}

TEST(AlignmentTest, AVerifiedOnsetFollowsSilenceIntoStrongSpeech) {
    // Low speech that becomes strong only for 8 steps: too short for a clear
    // onset, but silence before, low speech and strong speech within 20
    // steps verify the first window that reaches low speech.
    const QList<float> v = energies({{100, 110, 0.2f}, {110, 118, 0.5f}});
    const QList<RSubtitle> rows{row(1, 1200, 1300)};
    const std::optional<AlignedTimes> times = alignRow(v, thresholds(), rows.first(), Neighbours(rows));
    ASSERT_TRUE(times);
    EXPECT_EQ(times->t0, 990);
}

} // namespace
