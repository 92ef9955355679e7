// SPDX-License-Identifier: GPL-3.0-or-later
#include "../editor/EditorFixture.h"
#include "../media/MediaFixtures.h"
#include "WaveformTestSupport.h"

#include "editor/RowOverlaps.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "support/TestWork.h"
#include "texts/Texts.h"
#include "waveform/EditorWaveform.h"
#include "waveform/EditorWaveforms.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {

class EditorWaveformTest : public EditorTest {
protected:
    EditorWaveformTest() { QDir(project.projectFolder()).removeRecursively(); }
    ~EditorWaveformTest() override {
        waveform.reset();
        QDir(project.projectFolder()).removeRecursively();
    }

    // The editor with its waveform, the player paused at the given time.
    EditorWaveform& openWaveform(double playerSeconds = 0) {
        open();
        vm->attachPlayer(&player);
        vm->currentPlayerTime = playerSeconds;
        waveform = std::make_unique<EditorWaveform>(*vm, work.runner());
        return *waveform;
    }
    void writeLevels(const QByteArray& bytes) {
        QFile file(QDir(project.projectFolder()).filePath("waveform.bin"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // 5 s of a varying noise floor, quietest just before speech at 1-2 s and 3-4 s.
    static QByteArray speechLevels() {
        QByteArray levels(500, '\0');
        for (int i = 0; i < 500; ++i)
            levels[i] = char(i % 5 + 1);
        for (int i = 90; i < 100; ++i)
            levels[i] = levels[i + 200] = 1;
        for (int i = 100; i < 200; ++i)
            levels[i] = levels[i + 200] = char(200);
        return levels;
    }
    // Waits until the waveform is no longer loading or aligning.
    void waitUntilIdle() {
        QElapsedTimer timer;
        timer.start();
        const auto busy = [this] {
            const auto s = waveform->loadState();
            return s == WaveformLoadState::loading || s == WaveformLoadState::refreshing || waveform->isAligning();
        };
        while (busy() && timer.elapsed() < 15000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
    }

    TestWork work;
    std::unique_ptr<EditorWaveform> waveform;
};

TEST_F(EditorWaveformTest, ZoomStepsThroughFourLevelsAndFallsBackTo100Percent) {
    struct Case {
        double from;
        bool next;
        double to;
        int animated; // -1: no change told
    } cases[] = {
        {2.0, true, 2.0, -1},  {0.25, false, 0.25, -1}, {1.0, true, 2.0, 1},
        {1.0, false, 0.5, 1},  {0.75, true, 1.0, 0},    {0.75, false, 1.0, 0},
        {0.995, true, 2.0, 1}, {0.995, false, 0.5, 1},  {0.25, true, 0.5, 1},
    };
    EditorWaveform& w = openWaveform();
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.from).arg(c.next ? "next" : "previous").toStdString());
        w.setZoomScale(c.from);
        int told = -1;
        const auto connection =
            QObject::connect(&w, &EditorWaveform::zoomScaleChanged, [&told](bool animated) { told = animated; });
        c.next ? w.nextZoomLevel() : w.previousZoomLevel();
        QObject::disconnect(connection);
        EXPECT_DOUBLE_EQ(w.zoomScale(), c.to);
        EXPECT_EQ(told, c.animated);
    }
}

TEST_F(EditorWaveformTest, TheZoomKeysReachTheEditorsWaveformThroughTheApplicationsWaveforms) {
    open();
    EditorWaveforms waveforms(work.runner());
    EditorWaveform& first = waveforms.of(*vm);
    EXPECT_EQ(&waveforms.of(*vm), &first); // one per editor
    first.nextZoomLevel();
    EXPECT_DOUBLE_EQ(waveforms.of(*vm).zoomScale(), 2.0);
}

// With nothing picked on the waveform the play head decides; a picked row
// steps to its neighbour. Rows at 1-2 s and 3-4 s.
TEST_F(EditorWaveformTest, PreviousAndNextRowsFollowThePlayHeadBeforeInsideAndAfterRows) {
    const QList<RSubtitle> rows = addRows({{1, 1000, 2000, "one"}, {2, 3000, 4000, "two"}});
    struct Case {
        const char* name;
        double seconds;
        bool next;
        int expected;
    } cases[] = {
        {"before, previous", 0.5, false, 0}, {"before, next", 0.5, true, 0},       {"inside, previous", 3.5, false, 1},
        {"inside, next", 3.5, true, 1},      {"between, previous", 2.5, false, 0}, {"between, next", 2.5, true, 1},
        {"after, previous", 5.0, false, 1},  {"after, next", 5.0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openWaveform(c.seconds);
        c.next ? vm->selectNextSubtitleOnWaveform() : vm->selectPreviousSubtitleOnWaveform();
        settle();
        ASSERT_TRUE(vm->waveformSelectedSubtitle); // paused: picked on the waveform too
        EXPECT_EQ(vm->waveformSelectedSubtitle->id, rows[c.expected].id);
        EXPECT_EQ(vm->stSelection(), QSet<qint64>{rows[c.expected].id});
    }
    // From a picked row: to its neighbour, and nowhere past the ends.
    vm->selectNextSubtitleOnWaveform();
    EXPECT_EQ(vm->waveformSelectedSubtitle->id, rows[1].id);
    vm->selectPreviousSubtitleOnWaveform();
    EXPECT_EQ(vm->waveformSelectedSubtitle->id, rows[0].id);
    vm->selectPreviousSubtitleOnWaveform();
    EXPECT_EQ(vm->waveformSelectedSubtitle->id, rows[0].id);
    // While playing, a row is chosen in the table only.
    player.state = MPlayState::playing;
    vm->waveformSelectedSubtitle.reset();
    vm->selectNextSubtitleOnWaveform();
    EXPECT_FALSE(vm->waveformSelectedSubtitle);
}

TEST_F(EditorWaveformTest, StretchingTakesVisibleNeighboursAndKeeps100Ms) {
    updateTask([](RTask& t) { t.audioLen = 9000; });
    const QList<RSubtitle> rows = addRows({{1, 0, 1000, "a"},
                                           {2, 1500, 2000, "erased"},
                                           {3, 2500, 3000, "b"},
                                           {4, 2600, 2700, "inside"},
                                           {5, 6000, 7000, "last"}});
    writeRow(rows[1].id, [](RSubtitle& r) { r.erased = true; });
    EditorWaveform& w = openWaveform();
    w.extendToPrevious(rows[2]); // past the erased row to "a"
    EXPECT_EQ(stored(rows[2].id).t0, 1000);
    EXPECT_EQ(stored(rows[2].id).tlen, 2000);
    EXPECT_EQ(stored(rows[2].id).tft, stored(rows[2].id).timeRangeText());
    w.extendToPrevious(rows[3]); // the previous end lies past this row's end: it keeps 100 ms
    EXPECT_EQ(stored(rows[3].id).t0, 2600);
    w.extendToNext(rows[3]);
    EXPECT_EQ(stored(rows[3].id).t1, 6000);
    w.extendToNext(rows[2]); // the neighbour's start as it is, also when it is earlier
    EXPECT_EQ(stored(rows[2].id).t1, 2600);
    w.extendToNext(rows[4]); // the last row reaches the end of the audio
    EXPECT_EQ(stored(rows[4].id).t1, 9000);
    w.extendToPrevious(rows[0]);
    EXPECT_EQ(stored(rows[0].id).t0, 0);
    for (const RSubtitle& r : rows)
        EXPECT_LE(stored(r.id).t0, stored(r.id).t1);
}

TEST_F(EditorWaveformTest, TypedTimeSeeksOrStaysInEditMode) {
    EditorWaveform& w = openWaveform();
    w.currentPlayerTimeEditMode = true;
    w.currentPlayerTimeEditText = "00:01:02,345";
    w.applyCurrentTimeEdit();
    ASSERT_FALSE(player.seeks.isEmpty());
    EXPECT_DOUBLE_EQ(player.seeks.last(), 62.345);
    EXPECT_FALSE(w.currentPlayerTimeEditMode);
    w.currentPlayerTimeEditMode = true;
    w.currentPlayerTimeEditText = "soon";
    w.applyCurrentTimeEdit();
    EXPECT_TRUE(w.currentPlayerTimeEditMode);
}

// Rows placed a little off the speech of speechLevels().
TEST_F(EditorWaveformTest, AligningAllRowsAsksThreeTimesSnapshotsAndReportsProgress) {
    writeLevels(speechLevels());
    const QList<RSubtitle> rows = addRows({{1, 1200, 2100, "one"}, {2, 2900, 3800, "two"}, {3, 4950, 5500, "past"}});
    EditorWaveform& w = openWaveform();
    w.loadOnce();
    waitUntilIdle();
    ASSERT_EQ(w.datas().size(), 500);

    struct Case {
        qint64 countBefore;
        bool answer;
        bool asked;
        bool runs;
    } cases[] = {{0, false, true, false},
                 {1, true, true, true},
                 {2, false, true, false},
                 {3, true, false, true},
                 {4, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countBefore);
        SettingsStore::write(SettingsKey::waveform_alignall_confirmcount, c.countBefore);
        port.questions.clear();
        port.answer = c.answer;
        vm->showToastString.clear();
        w.alignAllSubtitlesToWaveform();
        EXPECT_EQ(SettingsStore::read(SettingsKey::waveform_alignall_confirmcount), c.countBefore + 1);
        EXPECT_EQ(port.questions.size(), c.asked ? 1 : 0);
        EXPECT_EQ(w.isAligning(), c.runs);
        waitUntilIdle();
        if (c.runs) {
            EXPECT_EQ(w.alignTotal(), 3);
            EXPECT_EQ(w.alignCurrent(), 2); // the row past the speech has no search range
            EXPECT_EQ(vm->showToastString, QStringLiteral("✅ ") + Texts::textAutomaticBatchAlignmentCompleted());
        }
    }
    EXPECT_EQ(stored(rows[0].id).t0, 1000);
    EXPECT_EQ(stored(rows[1].id).t0, 3000);
    EXPECT_EQ(stored(rows[2].id).t0, 4950); // untouched
    EXPECT_EQ(stored(rows[1].id).tlen, stored(rows[1].id).t1 - 3000);
    // The task had no snapshot: the first run took one, and later runs one
    // more while it had at most one.
    ASSERT_TRUE(vm->snapshots);
    EXPECT_EQ(vm->snapshots->size(), 2);
}

TEST_F(EditorWaveformTest, ARowDeletedWhileAllRowsAreAlignedIsSkippedAndCounted) {
    writeLevels(speechLevels());
    const QList<RSubtitle> rows = addRows({{1, 1200, 2100, "one"}, {2, 2900, 3800, "two"}});
    SettingsStore::write(SettingsKey::waveform_alignall_confirmcount, qint64(5));
    EditorWaveform& w = openWaveform();
    w.loadOnce();
    waitUntilIdle();
    w.alignAllSubtitlesToWaveform();
    // The times arrive on the main thread only after this.
    ObjectStore::write([&](WriteTxn& txn) { txn.remove<RSubtitle>(rows[1].id); });
    waitUntilIdle();
    EXPECT_EQ(w.alignCurrent(), 2);
    EXPECT_EQ(w.alignSkipped(), 1);
    EXPECT_EQ(stored(rows[0].id).t0, 1000);
    EXPECT_FALSE(ObjectStore::object<RSubtitle>(rows[1].id));
}

TEST_F(EditorWaveformTest, BackgroundRemovalChangesTheValuesInMemoryOrWarns) {
    QByteArray levels;
    for (int i = 0; i < 1000; ++i)
        levels += char((i / 100) % 2 == 0 ? 12 + i % 5 : 160);
    writeLevels(levels);
    EditorWaveform& w = openWaveform();
    w.loadOnce();
    waitUntilIdle();
    const QList<float> loaded = w.datas();
    w.removeBackgroundMusicOrWarn();
    EXPECT_TRUE(w.datasRemoved());
    EXPECT_NE(w.datas(), loaded);
    EXPECT_TRUE(vm->showToastString.isEmpty());
    EXPECT_EQ(QFile(QDir(project.projectFolder()).filePath("waveform.bin")).size(), 1000); // the file stays
    w.reload();
    waitUntilIdle();
    EXPECT_FALSE(w.datasRemoved());
    EXPECT_EQ(w.datas(), loaded);

    writeLevels(QByteArray(600, '\0')); // digital silence: nothing to remove
    w.reload();
    waitUntilIdle();
    EXPECT_FALSE(w.removeBackgroundMusic());
    w.removeBackgroundMusicOrWarn();
    EXPECT_EQ(vm->showToastString,
              QStringLiteral("⚠️ ") + Texts::textNoDetectableBackgroundNoiseBaselineProcessin());
}

// A stand-in ffmpeg that waits until it is ended, or runs the real one once
// the marker file exists.
class SlowFFmpegTest : public EditorWaveformTest {
protected:
    SlowFFmpegTest()
        : fake(fixtures.script("ffmpeg", "if [ -f " + MediaFixtures::shellWord(fixtures.path("go")) + " ]; then exec " +
                                             MediaFixtures::shellWord(realFFmpeg()) + " \"$@\"; fi\nexec sleep 30")),
          wav(made(QDir(project.projectFolder()).filePath("audio.wav"))),
          path(fixtures.path({}) + ':' + qEnvironmentVariable("PATH")) {}
    // Made with the real ffmpeg, before the stand-in comes first on the path.
    static QString made(const QString& path) {
        makeWav(path, silenceThenTone(), 2);
        return path;
    }
    static QString realFFmpeg() { return QStandardPaths::findExecutable("ffmpeg"); }
    MediaFixtures fixtures;
    QString fake;
    QString wav;
    SearchPath path;
};

TEST_F(SlowFFmpegTest, AReloadEndsTheRunningFFmpegAndOnlyTheLatestLoadIsPublished) {
    EditorWaveform& w = openWaveform();
    w.loadOnce();
    const qint64 first = waitForChildProcess("sleep");
    ASSERT_GT(first, 0);
    QFile(fixtures.path("go")).open(QIODevice::WriteOnly);
    QList<WaveformLoadState> states;
    QObject::connect(&w, &EditorWaveform::changed, [&] { states << w.loadState(); });
    w.reload();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !processRuns(first); }, 30000));
    waitUntilIdle();
    EXPECT_EQ(w.loadState(), WaveformLoadState::success);
    EXPECT_EQ(w.datas().size(), 200);
    EXPECT_FALSE(states.contains(WaveformLoadState::fail)); // the cancelled load tells nothing
}

TEST_F(SlowFFmpegTest, ClosingTheEditorLeavesNoFFmpegBehind) {
    openWaveform().loadOnce();
    const qint64 pid = waitForChildProcess("sleep");
    ASSERT_GT(pid, 0);
    waveform.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !processRuns(pid); }, 30000));
}

TEST_F(EditorWaveformTest, SwitchingDenoiseLoadsTheOtherLevelFile) {
    writeLevels(QByteArray(10, '\x40'));
    QFile denoised(QDir(project.projectFolder()).filePath("waveform_denoise.bin"));
    ASSERT_TRUE(denoised.open(QIODevice::WriteOnly));
    denoised.write(QByteArray(20, '\x10'));
    denoised.close();
    EditorWaveform& w = openWaveform();
    w.loadOnce();
    waitUntilIdle();
    EXPECT_EQ(w.datas().size(), 10);
    SettingsStore::write(SettingsKey::waveform_denoise, true);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return w.loadState() != WaveformLoadState::success || w.datas().size() == 20; }, 15000));
    waitUntilIdle();
    EXPECT_EQ(w.datas().size(), 20);
    SettingsStore::write(SettingsKey::waveform_denoise, false);
}

} // namespace

TEST_F(EditorWaveformTest, ADroppedEdgeIsWrittenWithItsLengthAndTextThenThePlayerSeeksThere) {
    const QList<RSubtitle> rows = addRows({{1, 1000, 2000, "one"}, {2, 3000, 4000, "two"}});
    EditorWaveform& w = openWaveform();
    const struct {
        bool isStart;
        qint64 ms;
        qint64 t0;
        qint64 t1;
    } cases[] = {
        {false, 2500, 1000, 2500}, // an end moved right
        {true, 1200, 1200, 2500},  // a start moved right
        {true, 2600, 2400, 2500},  // a start past the end keeps 100 ms
        {false, 100, 2400, 2500},  // an end before the start keeps 100 ms
        {true, 0, 0, 2500},        // over the row before is allowed: rows may overlap
    };
    for (const auto& c : cases) {
        const std::optional<double> seconds = w.dropEdge(rows[0].id, c.isStart, c.ms);
        const RSubtitle row = stored(rows[0].id);
        EXPECT_EQ(row.t0, c.t0) << c.ms;
        EXPECT_EQ(row.t1, c.t1) << c.ms;
        EXPECT_EQ(row.tlen, c.t1 - c.t0) << c.ms;
        EXPECT_EQ(row.tft, row.timeRangeText()) << c.ms;
        ASSERT_TRUE(seconds.has_value());
        EXPECT_DOUBLE_EQ(*seconds, double(c.isStart ? c.t0 : c.t1) / 1000.0);
        EXPECT_DOUBLE_EQ(player.seeks.last(), *seconds);
    }
    EXPECT_EQ(stored(rows[1].id).t0, 3000); // no neighbour moves
    EXPECT_TRUE(port.events.contains(QStringLiteral("Waveform Align")));

    // A row gone meanwhile: nothing is written and the player stays.
    const qsizetype seeks = player.seeks.size();
    EXPECT_FALSE(w.dropEdge(987654, true, 500).has_value());
    EXPECT_EQ(player.seeks.size(), seeks);
}

// An end dragged past the next row's start marks the next row as every
// overlap is marked; dragged back, the mark goes. A start dragged over the
// row above marks the dragged row.
TEST_F(EditorWaveformTest, ADragThatMakesRowsOverlapMarksTheLaterRow) {
    const QList<RSubtitle> rows = addRows({{1, 1000, 2000, "one"}, {2, 3000, 4000, "two"}, {3, 5000, 6000, "three"}});
    EditorWaveform& w = openWaveform();
    const auto marks = [&] {
        QStringList out;
        for (const RSubtitle& row : rows) {
            const RSubtitle now = stored(row.id);
            out << (now.warn ? now.warnMsg : QStringLiteral("-"));
        }
        return out;
    };
    const QString overlap = RowOverlaps::message();
    ASSERT_TRUE(w.dropEdge(rows[0].id, false, 3500));
    QCoreApplication::processEvents();
    EXPECT_EQ(marks(), (QStringList{"-", overlap, "-"}));
    ASSERT_TRUE(w.dropEdge(rows[0].id, false, 2500));
    QCoreApplication::processEvents();
    EXPECT_EQ(marks(), (QStringList{"-", "-", "-"}));
    ASSERT_TRUE(w.dropEdge(rows[2].id, true, 3900));
    QCoreApplication::processEvents();
    EXPECT_EQ(marks(), (QStringList{"-", "-", overlap}));
    // A warning of another kind stays as it is.
    writeRow(rows[1].id, [](RSubtitle& r) {
        r.warn = true;
        r.warnMsg = "checked by hand";
    });
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.dropEdge(rows[0].id, false, 3200));
    ASSERT_TRUE(w.dropEdge(rows[0].id, false, 2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(rows[1].id).warnMsg, overlap) << "marked while it overlapped";
}
