// SPDX-License-Identifier: GPL-3.0-or-later
// The stored cut list: reading it strictly, writing it back, the chunks built
// from the cuts, and restoring a session's cuts from the text or from a
// chunk-mode project's chunk records.
#include "quickcut/QCChunk.h"
#include "quickcut/QCCutListText.h"
#include "quickcut/QCCutPoint.h"
#include "quickcut/QCCutPointEditor.h"
#include "quickcut/QuickCutStates.h"
#include "shared/LogMan.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// These tests follow a cut list through its forms: text is parsed into shared cut points, the
// points are built into chunks, and an editor restored from text or chunk records gives both back.
// The helpers reduce the points to pairs of second and kind, so whole lists compare without the
// fresh identities each parse hands out. Editor tests report the media length with mediaReady
// before they restore, because chunks need a duration. Some tests also count warnings in the
// shared log file. The last test covers the playhead steps and probe lines and uses no cuts.
struct Cut {
    double second;
    QCChunkType type;
    bool operator==(const Cut&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so a
// differing list prints in nearly the same second=kind form as the stored text.
void PrintTo(const Cut& cut, std::ostream* out) {
    *out << cut.second << '=' << int(cut.type);
}

// Keeps the order of the list, so comparisons also check sorting. Identity, selection and the
// last-point mark are lost here and need checks of their own.
QList<Cut> cutsOf(const QList<QCCutPointRef>& points) {
    QList<Cut> cuts;
    for (const QCCutPointRef& p : points)
        cuts << Cut{p->cutOnSecond, p->leftChunkType};
    return cuts;
}

// Counts occurrences in the whole log, including what earlier tests wrote, so callers compare with
// an earlier count or ask for at least one. A log that cannot be opened counts as 0.
int logLinesWith(const QString& text) {
    QFile file(LogMan::app().logFileURL());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromUtf8(file.readAll()).count(text));
}

// In the stored text this kind is written as 1 and the other as 0.
constexpr auto kept = QCChunkType::process;
constexpr auto dropped = QCChunkType::ignore;

// The two halves of an entry fail differently. A second that cannot be read loses the whole entry,
// while an odd flag keeps the cut and only marks its chunk as dropped: "abc=1" gives nothing,
// "5=2" gives a dropped cut at 5.
TEST(CutListText, ReadsPairsStrictly) {
    struct Case {
        const char* text;
        QList<Cut> cuts;
    };
    // The flag counts as kept when it reads as the integer 1, so "+1" and "01" pass but "1.0" and
    // "1 " do not. The second must be finite and not negative: 1e400 overflows a double and is
    // refused, 1e3 is 1000. Empty pieces between ampersands are skipped, and an entry needs
    // exactly one equals sign.
    const QList<Case> cases{
        {"", {}},
        {"&", {}},
        {"&&", {}},
        {"5=1", {{5, kept}}},
        {"5=0", {{5, dropped}}},
        {"5=", {{5, dropped}}},
        {"5=2", {{5, dropped}}},
        {"12.5=2", {{12.5, dropped}}},
        {"5=true", {{5, dropped}}},
        {"5=+1", {{5, kept}}},
        {"5=01", {{5, kept}}},
        {"5=-1", {{5, dropped}}},
        {"5=1.0", {{5, dropped}}},
        {"5=1 ", {{5, dropped}}},
        {"5=1\n", {{5, dropped}}},
        {"12.5", {}},
        {"5", {}},
        {"5=1=0", {}},
        {"=1", {}},
        {"abc=1", {}},
        {" 5=1", {}},
        {"5 =1", {}},
        {"\n5=1", {}},
        {"-3=1", {}},
        {"nan=1", {}},
        {"inf=1", {}},
        {"1e400=1", {}},
        {"12.5=1&&30=0", {{12.5, kept}, {30, dropped}}},
        {"12.5=1&&30.0=0&", {{12.5, kept}, {30, dropped}}},
        {"0.0=1&1e3=1", {{0, kept}, {1000, kept}}},
        // Text order is kept; restoring a session sorts.
        {"30.0=1&10.0=1", {{30, kept}, {10, kept}}},
    };
    for (const Case& c : cases) {
        const auto points = QCCutPoint::parseList(QString::fromUtf8(c.text));
        EXPECT_EQ(cutsOf(points), c.cuts) << '"' << c.text << '"';
        // The parser marks no point as the last one, not even the final entry. Giving that role to
        // an entry is left to restoring a session.
        for (const QCCutPointRef& p : points) {
            EXPECT_EQ(p->uuid.size(), 10);
            EXPECT_FALSE(p->isLast);
            EXPECT_FALSE(p->isSelected);
        }
    }
}

// Saving must not move a cut. 0.1 + 0.2 needs all its 17 digits to read back as the same double,
// whole seconds keep ".0", and large values are not written with an exponent.
TEST(CutListText, WritesTheShortestDecimalThatReadsBack) {
    struct Case {
        double second;
        const char* entry;
    };
    for (const Case& c : {Case{30.0, "30.0=1"}, Case{9999999999.0, "9999999999.0=1"}, Case{0.001, "0.001=1"},
                          Case{0, "0.0=1"}, Case{61.25, "61.25=1"}, Case{0.1 + 0.2, "0.30000000000000004=1"}}) {
        // A point made from a second alone is kept, which is why each expected entry ends in "=1".
        const auto point = QCCutPoint::make(c.second);
        const QString text = QCCutListText::entry(*point);
        EXPECT_EQ(text, QString::fromUtf8(c.entry));
        // Compared exactly and not within a tolerance, since a small rounding would add up over
        // repeated saves.
        EXPECT_EQ(QCCutPoint::parseList(text).value(0)->cutOnSecond, c.second) << c.entry;
    }
}

TEST(CutListText, TheEndPointFollowsALastCutBeforeTheEndHoweverClose) {
    // The end point is kept by default, hence the "60.0=1" below, and takes its second from the
    // caller.
    auto end = QCCutPoint::makeEndPoint();
    end->cutOnSecond = 60;
    const auto cuts = [](std::initializer_list<Cut> list) {
        QList<QCCutPointRef> points;
        for (const Cut& c : list)
            points << QCCutPoint::make(c.second, c.type);
        return points;
    };
    struct Case {
        QList<QCCutPointRef> points;
        const char* text;
    };
    // The end pair is added whenever the last cut lies before 60, even by a millisecond. A cut at
    // exactly 60 closes the media itself, so "60.0=0" stands alone and keeps its own flag. No cuts
    // give an empty text, not a lone end pair.
    const QList<Case> cases{
        {{}, ""},
        {cuts({{10, kept}, {30, dropped}}), "10.0=1&30.0=0&60.0=1"},
        {cuts({{10, kept}, {59.5, dropped}}), "10.0=1&59.5=0&60.0=1"}, // the last second is a chunk of its own
        {cuts({{10, kept}, {59, dropped}}), "10.0=1&59.0=0&60.0=1"},
        {cuts({{10, kept}, {58.5, dropped}}), "10.0=1&58.5=0&60.0=1"},
        {cuts({{10, kept}, {59.999, dropped}}), "10.0=1&59.999=0&60.0=1"}, // the last millisecond
        {cuts({{10, kept}, {60, dropped}}), "10.0=1&60.0=0"},
        {cuts({{0.5, kept}}), "0.5=1&60.0=1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QCCutListText::write(c.points, *end, 60), QString::fromUtf8(c.text));

    // A cut beyond the media is left out, with one line; the end pair closes
    // the media after the last cut written.
    const int before = logLinesWith("error cut point -> 75.0 > 60.0");
    EXPECT_EQ(QCCutListText::write(cuts({{10, kept}, {75, kept}}), *end, 60), QString("10.0=1&60.0=1"));
    // Without a log file both counts would be 0 and the check would fail for no reason. With one,
    // the difference of 1 shows that the cut was reported once.
    if (!LogMan::app().logFileURL().isEmpty()) {
        EXPECT_EQ(logLinesWith("error cut point -> 75.0 > 60.0"), before + 1);
    }
}

// Chunk i runs from the cut before it, or from 0, to cut i, and takes its kind from that closing
// cut. The last cut sets the total length, as no duration is passed in.
TEST(Chunks, AreBuiltFromTheCutsWithTheirShares) {
    QList<QCCutPointRef> points{QCCutPoint::make(10, kept), QCCutPoint::make(30, dropped), QCCutPoint::make(60, kept)};
    const QList<QCChunk> chunks = QCChunk::makeChunks(points);
    ASSERT_EQ(chunks.size(), 3);
    // With a total of 60 the lengths 10, 20 and 30 give shares of 1/6, 1/3 and 1/2. The position
    // is the end of the chunk over the total: 10/60, 30/60 and 60/60.
    const double t0[] = {0, 10, 30};
    const double percent[] = {1.0 / 6, 1.0 / 3, 1.0 / 2};
    const double position[] = {1.0 / 6, 1.0 / 2, 1.0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(chunks[i].idx, i);
        EXPECT_EQ(chunks[i].t0, t0[i]);
        EXPECT_EQ(chunks[i].t1, points[i]->cutOnSecond);
        EXPECT_DOUBLE_EQ(chunks[i].duration, chunks[i].t1 - chunks[i].t0);
        EXPECT_DOUBLE_EQ(chunks[i].percent, percent[i]);
        EXPECT_DOUBLE_EQ(chunks[i].positionPercent, position[i]);
        EXPECT_EQ(chunks[i].endCutPoint, points[i]); // the very object
        EXPECT_EQ(chunks[i].isProcess(), points[i]->leftChunkType == kept);
    }
    // No cuts give no chunks at all, while a single cut gives one chunk that fills the whole
    // length.
    EXPECT_TRUE(QCChunk::makeChunks({}).isEmpty());
    const auto one = QCChunk::makeChunks({QCCutPoint::make(10)});
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].percent, 1.0);
    EXPECT_EQ(one[0].positionPercent, 1.0);
}

TEST(Chunks, TheKeptFlagIsWrittenThroughToTheClosingCut) {
    auto end = QCCutPoint::makeEndPoint();
    end->cutOnSecond = 60;
    QList<QCCutPointRef> points{QCCutPoint::make(10), QCCutPoint::make(30)};
    QList<QCChunk> chunks = QCChunk::makeChunks(points);
    // Chunk 1 is closed by the cut at 30, so that is the cut whose kind changes along with the
    // chunk.
    chunks[1].setIsProcess(false);
    EXPECT_EQ(chunks[1].type, dropped);
    EXPECT_EQ(points[1]->leftChunkType, dropped);
    // Chunks are built anew from the cuts, so a choice kept in the chunk alone would be lost here.
    // The uuid is new with each build and cannot be used to find a chunk again afterwards.
    const QList<QCChunk> rebuilt = QCChunk::makeChunks(points);
    EXPECT_FALSE(rebuilt[1].isProcess());
    EXPECT_NE(rebuilt[1].uuid, chunks[1].uuid);
    EXPECT_EQ(QCCutListText::write(points, *end, 60), QString("10.0=1&30.0=0&60.0=1"));

    // Written, read back and rebuilt: the same spans and kinds, new identities.
    const auto again = QCChunk::makeChunks(QCCutPoint::parseList(QCCutListText::write(points, *end, 60)));
    // Two cuts become three because the end pair "60.0=1" is parsed as an ordinary entry.
    ASSERT_EQ(again.size(), 3);
    EXPECT_EQ(again[1].t0, 10);
    EXPECT_EQ(again[1].t1, 30);
    EXPECT_FALSE(again[1].isProcess());
    EXPECT_EQ(again[2].t1, 60);
    EXPECT_NE(again[0].endCutPoint->uuid, points[0]->uuid);
}

// Equality goes by identity and not by the second. A copy keeps the identity, so it equals its
// source although the two pointers differ.
TEST(Chunks, CutsAtTheSameSecondAreStillTwoCuts) {
    const auto a = QCCutPoint::make(20);
    const auto b = QCCutPoint::make(20);
    EXPECT_FALSE(*a == *b);
    auto copy = QCCutPoint::copyCutPoints({a}).value(0);
    EXPECT_TRUE(*copy == *a);
    EXPECT_NE(copy, a); // an object of its own
    // Equal points must hash alike, or a QSet or QHash would fail to find a copy by its original.
    EXPECT_EQ(qHash(*copy), qHash(*a));
}

TEST(SessionRestore, FromTheTextMakesTheLastEntryTheEndPoint) {
    QCCutPointEditor editor;
    // The duration has to be known before the restore, as the end point and the chunks are placed
    // by it.
    editor.mediaReady(60);
    ASSERT_TRUE(editor.restoreFromText("10=1&20=0&60=1"));
    // The entry at 60 has left the cuts and become the end point, so two cuts go with three
    // chunks.
    EXPECT_EQ(cutsOf(editor.cutPoints()), (QList<Cut>{{10, kept}, {20, dropped}}));
    EXPECT_EQ(editor.lastPoint()->cutOnSecond, 60);
    EXPECT_TRUE(editor.lastPoint()->isLast);
    ASSERT_EQ(editor.chunks().size(), 3);
    EXPECT_EQ(editor.chunks()[2].t0, 20);
    EXPECT_EQ(editor.chunks()[2].t1, 60);
    EXPECT_TRUE(editor.chunks()[2].isProcess());
    EXPECT_FALSE(editor.chunks()[1].isProcess());
    // A restore from text counts as a step of the undo history, unlike one from chunk records,
    // which leaves the index at 0.
    EXPECT_EQ(editor.cutPointsIdx(), 1); // recorded
    EXPECT_EQ(editor.cutPointsText(), QString("10.0=1&20.0=0&60.0=1"));
}

// A list written when a cut in the last second stood for the end: its last
// entry closes the last chunk, which now runs on to the media end.
TEST(SessionRestore, AListEndingInTheLastSecondRunsOnToTheMediaEnd) {
    QCCutPointEditor editor;
    editor.mediaReady(60);
    ASSERT_TRUE(editor.restoreFromText("10=1&59.5=0"));
    // The entry at 59.5 gives up its second but not its flag: the end point moves to 60 and stays
    // dropped, so the chunk from 10 to 60 is dropped.
    EXPECT_EQ(cutsOf(editor.cutPoints()), (QList<Cut>{{10, kept}}));
    EXPECT_EQ(editor.lastPoint()->cutOnSecond, 60);
    ASSERT_EQ(editor.chunks().size(), 2);
    EXPECT_EQ(editor.chunks()[1].t1, 60);
    EXPECT_FALSE(editor.chunks()[1].isProcess());

    // A cut made now in the last second keeps the tail as a chunk of its own.
    editor.addCutPoint(59.5);
    ASSERT_EQ(editor.chunks().size(), 3);
    EXPECT_EQ(editor.chunks()[1].t1, 59.5);
    EXPECT_EQ(editor.chunks()[2].t0, 59.5);
    EXPECT_EQ(editor.chunks()[2].t1, 60);
    // The new cut is kept, so the piece on its left, 10 to 59.5, becomes kept. The end point still
    // carries the dropped flag, and that now covers only the last half second.
    EXPECT_EQ(editor.cutPointsText(), QString("10.0=1&59.5=1&60.0=0"));
}

TEST(SessionRestore, BadTextsRestoreWhatIsSound) {
    struct Case {
        const char* text;
        bool restored;
        QList<Cut> cuts;
    };
    // At least two sound entries are needed, because the last one is used up as the end: "10=1"
    // alone would leave no cut. Of the two entries at 20 the first in the text wins, here the
    // dropped one. In the final row 80 becomes the end at 60, and 75 is left out.
    const QList<Case> cases{
        {"", false, {}},
        {"10=1", false, {}},
        {"abc=1&&12.5", false, {}},
        {"10=1&junk&nan=1&-3=1&60=1", true, {{10, kept}}},
        // Unsorted and repeated entries come sorted, each second once.
        {"60=1&20=0&10=1&20=1", true, {{10, kept}, {20, dropped}}},
        // Beyond the media: dropped with a warning.
        {"10=1&75=1&80=1", true, {{10, kept}}},
    };
    for (const Case& c : cases) {
        QCCutPointEditor editor;
        editor.mediaReady(60);
        EXPECT_EQ(editor.restoreFromText(QString::fromUtf8(c.text)), c.restored) << c.text;
        EXPECT_EQ(cutsOf(editor.cutPoints()), c.cuts) << c.text;
        // A cut left out of order or past the end would show up as a chunk with a negative length.
        for (int i = 1; i < editor.chunks().size(); ++i)
            EXPECT_GE(editor.chunks()[i].duration, 0) << c.text;
    }
    if (!LogMan::app().logFileURL().isEmpty()) {
        // Restoring writes a colon where writing a list puts an arrow, so the two warnings are
        // counted apart.
        EXPECT_GE(logLinesWith("error cut point: 75.0 > 60.0"), 1);
    }
}

TEST(SessionRestore, FromAChunkModeProjectsChunkRecords) {
    QList<RChunk> records;
    // Only the end and the activity of a record are filled in, which is all the restore needs: a
    // chunk starts where the one before it ends, voice means kept and silent means dropped.
    for (const auto& [end, activity] : QList<std::pair<double, RChunkActivity>>{
             {12.5, RChunkActivity::voice}, {30, RChunkActivity::silent}, {60, RChunkActivity::voice}}) {
        RChunk r;
        r.endf = end;
        r.activity = activity;
        records << r;
    }
    QCCutPointEditor editor;
    editor.mediaReady(60);
    EXPECT_FALSE(editor.restoreFromChunkRecords({}));
    ASSERT_TRUE(editor.restoreFromChunkRecords(records));
    // Unlike a restore from text, the last record stays among the cuts and is not turned into the
    // end point.
    EXPECT_EQ(cutsOf(editor.cutPoints()), (QList<Cut>{{12.5, kept}, {30, dropped}, {60, kept}}));
    ASSERT_EQ(editor.chunks().size(), 3); // the last record ends at the media end: no end chunk
    EXPECT_EQ(editor.cutPointsIdx(), 0);  // not a step of the history
    EXPECT_EQ(editor.cutPointsText(), QString("12.5=1&30.0=0&60.0=1"));
}

TEST(SessionRestore, WithoutADurationThereAreNoChunks) {
    QCCutPointEditor editor;
    int saves = 0;
    // A lambda connected without a context object runs directly inside the emit, so the count is
    // up to date as soon as addCutPoint returns.
    QObject::connect(&editor, &QCCutPointEditor::saveRequested, [&] { ++saves; });
    editor.addCutPoint(10);
    EXPECT_EQ(editor.cutPoints().size(), 1);
    EXPECT_TRUE(editor.chunks().isEmpty());
    // The cut is held in memory, but no save is requested while the duration is unknown.
    EXPECT_EQ(saves, 0);
    // A saved list read while the media is unmeasured keeps its cuts.
    ASSERT_TRUE(editor.restoreFromText("10=1&20=0&60=1"));
    EXPECT_EQ(cutsOf(editor.cutPoints()), (QList<Cut>{{10, kept}, {20, dropped}}));
    EXPECT_TRUE(editor.chunks().isEmpty());
    if (!LogMan::app().logFileURL().isEmpty()) {
        EXPECT_GE(logLinesWith("media duration is wrong"), 1);
    }
}

TEST(QuickCutStates, StepsAndProbeLines) {
    // Short steps are a tenth of a second and long ones five seconds. The sign carries the
    // direction, so a caller can add the value to the current second.
    EXPECT_EQ(positionStepSeconds(PositionStep::forwardShort), 0.1);
    EXPECT_EQ(positionStepSeconds(PositionStep::forwardLong), 5);
    EXPECT_EQ(positionStepSeconds(PositionStep::backwardShort), -0.1);
    EXPECT_EQ(positionStepSeconds(PositionStep::backwardLong), -5);
    const QCProbeInfo a = makeProbeInfo("textDuration", "00:01:00");
    const QCProbeInfo b = makeProbeInfo("textDuration", "00:01:00");
    // 32 hex digits and four hyphens make 36 characters, so the uuid is written without braces,
    // and in capitals. Equal names and values still get different ones.
    EXPECT_EQ(a.uuid.size(), 36);
    EXPECT_EQ(a.uuid, a.uuid.toUpper());
    EXPECT_NE(a.uuid, b.uuid);
}

} // namespace
