// SPDX-License-Identifier: GPL-3.0-or-later
// Silence detection in a QuickCut session: the level table, cut points from
// segments, and the runs over the "audio.wav" that a real session prepares
// from a WAV with tone and silence spans: presets one after another, a single
// detection, applying with undo and redo, a vanished WAV, a closed session.
#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "support/TestWork.h"

#include "media/WavFile.h"
#include "quickcut/QCSilenceRuns.h"
#include "quickcut/QuickCutViewModel.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace silence_runs_test {
namespace {

struct Span {
    double from;
    double to;
    bool tone;
};

// 16 kHz mono: a 440 Hz tone at a third of full scale where a span says so,
// digital silence elsewhere.
void writeWav(const QString& path, const QList<Span>& spans, int rate = 16000) {
    WavWriter writer(path, rate, 1);
    for (const Span& span : spans) {
        const qint64 from = qint64(std::llround(span.from * rate));
        const qint64 to = qint64(std::llround(span.to * rate));
        std::vector<int16_t> samples(size_t(to - from), 0);
        if (span.tone)
            for (qint64 i = from; i < to; ++i)
                samples[size_t(i - from)] = int16_t(10000 * std::sin(2 * std::numbers::pi * 440 * double(i) / rate));
        writer.append(samples.data(), samples.size());
    }
    writer.finish();
}

// Speech 0-5.2 s, silence 5.2-8.9 s, speech 8.9-20.3 s, silence 20.3-25 s.
const QList<Span> kExample{{0, 5.2, true}, {5.2, 8.9, false}, {8.9, 20.3, true}, {20.3, 25, false}};

struct Cut {
    double second;
    QCChunkType type;
    bool operator==(const Cut&) const = default;
};
QList<Cut> cutsOf(const QList<QCCutPointRef>& points) {
    QList<Cut> out;
    for (const auto& p : points)
        out.append({p->cutOnSecond, p->leftChunkType});
    return out;
}

constexpr auto P = QCChunkType::process;
constexpr auto I = QCChunkType::ignore;

TEST(SilenceLevelTest, LevelsGiveTheirAmplitudes) {
    const struct {
        double level;
        double amplitude;
    } cases[] = {{1, 0.0005}, {2, 0.001},  {3, 0.005},   {4, 0.01},     {5, 0.02},    {2.7, 0.001},     {0, 0.005},
                 {6, 0.005},  {-1, 0.005}, {5.99, 0.02}, {0.99, 0.005}, {NAN, 0.005}, {INFINITY, 0.005}};
    for (const auto& c : cases)
        EXPECT_EQ(silenceAmplitudeThreshold(c.level), c.amplitude) << c.level;
}

TEST(SilenceLevelTest, StoredAmplitudesGiveTheSliderLevel) {
    const struct {
        double amplitude;
        int level;
    } cases[] = {{0.0005, 1}, {0.001, 2}, {0.005, 3}, {0.01, 4}, {0.02, 5}, {0.015, 3}, {0.0010001, 3}, {NAN, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(silenceLevelForAmplitude(c.amplitude), c.level) << c.amplitude;
}

TEST(CutPointsFromSegmentsTest, EveryEndButTheLastIsACut) {
    const QList<AudioSegment> example{{0, 6, 1, false}, {6, 8, 2, true}, {8, 21, 3, false}, {21, 25, 4, true}};
    const auto points = cutPointsFromSegments(example);
    EXPECT_EQ(cutsOf(points), (QList<Cut>{{6, P}, {8, I}, {21, P}}));
    for (const auto& p : points) {
        EXPECT_FALSE(p->isLast || p->isSelected);
        EXPECT_FALSE(p->uuid.isEmpty());
    }
    EXPECT_NE(points[0]->uuid, points[1]->uuid);
    EXPECT_EQ(cutsOf(cutPointsFromSegments({{0, 10, 1, false}, {10, 20, 2, true}})), (QList<Cut>{{10, P}}));
    // A single segment keeps its cut: a silent file is one dropped chunk.
    EXPECT_EQ(cutsOf(cutPointsFromSegments({{0, 12, 1, true}})), (QList<Cut>{{12, I}}));
    EXPECT_TRUE(cutPointsFromSegments({}).isEmpty());
}

TEST(VADAnalyticsTest, PresetsAndCounts) {
    const auto presets = defaultVADAnalytics();
    ASSERT_EQ(presets.size(), 6);
    const double expected[][2] = {{2, 3}, {2, 2}, {3, 3}, {3, 2}, {4, 3}, {4, 2}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(presets[i]->threshold(), expected[i][0]);
        EXPECT_EQ(presets[i]->silenceDurationSec(), expected[i][1]);
        EXPECT_EQ(presets[i]->state(), 0);
    }
    EXPECT_NE(presets[0]->id(), presets[1]->id());
    presets[0]->setResult(
        cutPointsFromSegments({{0, 6, 1, false}, {6, 8, 2, true}, {8, 21, 3, false}, {21, 25, 4, true}}));
    EXPECT_EQ(presets[0]->voiceCount(), 2);
    EXPECT_EQ(presets[0]->state(), 2);
    const auto decibels = defaultVADAnalyticsFFMpeg();
    ASSERT_EQ(decibels.size(), 12);
    EXPECT_EQ(decibels.first().decibels, -48);
    EXPECT_EQ(decibels.last().decibels, -28);
    EXPECT_EQ(decibels.last().silenceDurationSec, 2);
}

class SilenceRunsTest : public ::testing::Test {
protected:
    SilenceRunsTest() {
        session = std::make_unique<QuickCutViewModel>(work.runner());
        session->selectCacheFolder(cache.path());
    }
    // A session over a WAV of the given spans, its "audio.wav" prepared.
    // Each file its own name: a session folder keeps the "audio.wav" made.
    void open(const QList<Span>& spans, const QString& name = QStringLiteral("talk.wav")) {
        const QString media = source.filePath(name);
        writeWav(media, spans);
        ASSERT_TRUE(session->addMedia({media}));
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return session->wavState() == CutMediaWavState::wavDone ||
                       session->wavState() == CutMediaWavState::failed;
            },
            30000));
        ASSERT_EQ(session->wavState(), CutMediaWavState::wavDone) << session->wavError().toStdString();
    }
    bool waitIdle() {
        return QTest::qWaitFor([this] { return !session->isVadProcessing(); }, 30000);
    }
    QCCutPointEditor& editor() { return session->editor(); }

    MediaFixtures media;
    QTemporaryDir cache;
    QTemporaryDir source;
    TestWork work;
    std::unique_ptr<QuickCutViewModel> session;
};

TEST_F(SilenceRunsTest, NothingStartsWithoutTheWav) {
    session->startVADDetection();
    session->startSilenceDetection(3, 2);
    EXPECT_FALSE(session->isVadProcessing());
    for (const auto& preset : session->analytics())
        EXPECT_EQ(preset->state(), 0);
}

TEST_F(SilenceRunsTest, PresetsFinishOneAfterAnotherAndLeaveTheCutsAlone) {
    open(kExample);
    editor().addCutPoint(12);
    QList<QPair<int, int>> seen; // (preset, state) in the order they changed
    for (int i = 0; i < session->analytics().size(); ++i)
        QObject::connect(session->analytics()[i].get(), &VADAnalytics::changed, session.get(), [&, i] {
            seen.append({i, session->analytics()[i]->state()});
        });
    QSignalSpy progress(session.get(), &QuickCutViewModel::vadProgressChanged);
    session->startVADDetection();
    EXPECT_TRUE(session->isVadProcessing());
    ASSERT_TRUE(waitIdle());
    QList<QPair<int, int>> expected;
    for (int i = 0; i < 6; ++i)
        expected << QPair<int, int>{i, 1} << QPair<int, int>{i, 2};
    EXPECT_EQ(seen, expected);
    // Every preset finds the example's two pauses; the 3 s ones only the first
    // (3.7 s), which still leaves two kept chunks.
    const auto& level3With2s = session->analytics()[3];
    EXPECT_EQ(cutsOf(level3With2s->cps()), (QList<Cut>{{6, P}, {8, I}, {21, P}}));
    EXPECT_EQ(level3With2s->voiceCount(), 2);
    EXPECT_EQ(cutsOf(editor().cutPoints()), (QList<Cut>{{12, P}}));
    EXPECT_EQ(progress.count(), 0); // 25 s at 16 kHz is less than one progress step
}

TEST_F(SilenceRunsTest, ApplyingAPresetIsOneStepOfTheHistory) {
    open(kExample);
    editor().addCutPoint(12);
    session->startVADDetection();
    ASSERT_TRUE(waitIdle());
    editor().setShowVADDetect(true);
    session->applyVADAnalytics(session->analytics()[3]);
    // Emptied at once, the result 0.3 s later.
    EXPECT_TRUE(editor().cutPoints().isEmpty());
    EXPECT_TRUE(editor().isShowVADDetect());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !editor().cutPoints().isEmpty(); }, 15000));
    const QList<Cut> applied{{6, P}, {8, I}, {21, P}};
    EXPECT_EQ(cutsOf(editor().cutPoints()), applied);
    EXPECT_FALSE(editor().isShowVADDetect());
    // The chunks: 0-6 kept, 6-8 dropped, 8-21 kept, and the end chunk kept.
    const auto& chunks = editor().chunks();
    ASSERT_EQ(chunks.size(), 4);
    EXPECT_NEAR(chunks.last().endCutPoint->cutOnSecond, 25, 0.05);
    EXPECT_EQ(chunks.last().endCutPoint->leftChunkType, P);
    editor().undoCutPoints();
    EXPECT_EQ(cutsOf(editor().cutPoints()), (QList<Cut>{{12, P}}));
    editor().redoCutPoints();
    EXPECT_EQ(cutsOf(editor().cutPoints()), applied);
    // An edit of the applied cuts leaves the preset's result as it was.
    editor().cutPoints().first()->leftChunkType = I;
    EXPECT_EQ(session->analytics()[3]->cps().first()->leftChunkType, P);
}

TEST_F(SilenceRunsTest, ApplyingAPresetNotRunEmptiesTheCuts) {
    open(kExample);
    editor().addCutPoint(12);
    session->applyVADAnalytics(session->analytics()[0]);
    QTest::qWait(500);
    EXPECT_TRUE(editor().cutPoints().isEmpty());
}

TEST_F(SilenceRunsTest, SilenceDetectionReplacesTheCutsAndClosesThePopup) {
    const struct {
        QList<Span> spans;
        QList<Cut> cuts;
    } cases[] = {
        {kExample, {{6, P}, {8, I}, {21, P}}},
        // A leading silence adds no cut; the file is speech after it.
        {{{0, 4, false}, {4, 12, true}}, {{12, P}}},
        // Silence throughout: one silent segment, one dropped chunk.
        {{{0, 12, false}}, {{12, I}}},
    };
    int n = 0;
    for (const auto& c : cases) {
        open(c.spans, QStringLiteral("case%1.wav").arg(++n));
        editor().setShowVADDetect(true);
        session->startSilenceDetection(3, 2);
        ASSERT_TRUE(waitIdle());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !editor().isShowVADDetect(); }, 15000));
        QList<Cut> cuts = cutsOf(editor().cutPoints());
        for (Cut& cut : cuts)
            cut.second = std::round(cut.second * 10) / 10; // the end of the converted file
        EXPECT_EQ(cuts, c.cuts);
    }
}

TEST_F(SilenceRunsTest, AVanishedWavGivesEmptyResults) {
    open(kExample);
    editor().addCutPoint(12);
    ASSERT_TRUE(QFile::remove(*session->mediaWavPath()));
    session->startVADDetection();
    ASSERT_TRUE(waitIdle());
    for (const auto& preset : session->analytics()) {
        EXPECT_EQ(preset->state(), 2);
        EXPECT_EQ(preset->voiceCount(), 0);
        EXPECT_TRUE(preset->cps().isEmpty());
    }
    editor().setShowVADDetect(true);
    session->startSilenceDetection(3, 2);
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !editor().isShowVADDetect(); }, 15000));
    EXPECT_TRUE(editor().cutPoints().isEmpty());
    EXPECT_TRUE(editor().chunks().isEmpty());
}

TEST_F(SilenceRunsTest, NewMediaDropsTheResultsOfTheOldOne) {
    open(kExample);
    session->startVADDetection();
    ASSERT_TRUE(waitIdle());
    editor().setShowVADDetect(true);
    session->applyVADAnalytics(session->analytics()[3]);
    // Another file before the commit: neither the old cuts nor the old
    // results reach it.
    open({{0, 12, true}}, QStringLiteral("other.wav"));
    QTest::qWait(500);
    EXPECT_TRUE(editor().cutPoints().isEmpty());
    for (const auto& preset : session->analytics())
        EXPECT_EQ(preset->state(), 0);
    // A run going on when new media comes is dropped with it.
    session->startVADDetection();
    open(kExample, QStringLiteral("third.wav"));
    EXPECT_FALSE(session->isVadProcessing());
    QTest::qWait(300);
    for (const auto& preset : session->analytics())
        EXPECT_EQ(preset->state(), 0);
}

TEST_F(SilenceRunsTest, ClosingTheSessionEndsItsRuns) {
    open(kExample);
    session->startVADDetection();
    session.reset();
    QTest::qWait(300); // nothing is delivered to the gone session
    SUCCEED();
}

} // namespace
} // namespace silence_runs_test
