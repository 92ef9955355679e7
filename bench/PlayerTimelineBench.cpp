// SPDX-License-Identifier: GPL-3.0-or-later
// The editor player's timeline with 5,000 marked rows (a task of 20,000 rows,
// every fourth marked), on the offscreen platform: one repaint of the slider
// and its bookmarks (target: under 16 ms; the median of the repaints is
// reported), and the bookmarks placed again after a resize.

#include "WidgetBenchMain.h"
#include "data/MDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "player/MPlayerViewModel.h"
#include "player/MPreference.h"
#include "player/PlayerPool.h"
#include "player/SleepPreventer.h"
#include "playerwin/PlayerControlPort.h"
#include "playerwin/views/MPlayerTimelineView.h"

#include "EditorStandIns.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

// The timeline's seeks go nowhere here.
class IdlePort : public PlayerControlPort {
public:
    // A constant position, so the port gives the same answer at each repaint.
    double percentage() const override { return 37; }
    void setPercentage(double) override {}
    void setManualSeek(bool) override {}
    bool isFileLoading() const override { return false; }
    void seekToPercent(double, bool) override {}
    qint64 subtitleTrack() const override { return 100; }
    void setSubtitleDelay(double) override {}
};

// Members are destroyed in reverse order: the player goes before the pool it borrows, the pool
// before the sleep preventer, and the editor model, which the player holds by raw pointer, after
// all three.
struct Fixture : LongTask {
    std::unique_ptr<TaskEditorViewModel> vm;
    QTemporaryDir watchLater;
    std::unique_ptr<SleepPreventer> sleep;
    std::unique_ptr<PlayerPool> pool;
    std::unique_ptr<MPlayerViewModel> player;
    IdlePort port;

    // Rows 0, 4, 8 and so on are marked: 20,000 rows give 5,000 bookmarks.
    Fixture() : LongTask(false, [](RSubtitle& row, int i) { row.marked = i % 4 == 0; }) {
        ObjectStore::write([&](WriteTxn& txn) {
            txn.modify<RProject>(project.projectId, [](RProject& p) { p.audioLen = qint64(kRows) * 2000; });
        });
        // The transaction sets the length in the stored record; the fixture's own copy gets the
        // same value here, 20,000 * 2000 = 40,000,000, before the editor opens.
        project.audioLen = qint64(kRows) * 2000;
        vm = open();
        // libmpv refuses to start unless LC_NUMERIC is "C", and QApplication may have taken the
        // user's locale, so this comes before the pool and the player.
        MPlayerKit::useCNumericLocale();
        SleepPreventer::Backend quiet;
        // Answers with a made-up cookie, so no request reaches the desktop.
        quiet.prevent = [](const QString&, int&) -> std::optional<quint32> { return 1; };
        quiet.allow = [](quint32) { return true; };
        sleep = std::make_unique<SleepPreventer>(quiet);
        MpvLaunchOptions options;
        options.vo = QStringLiteral("null");
        options.ao = QStringLiteral("null");
        options.watchLaterDirectory = watchLater.path();
        pool = std::make_unique<PlayerPool>(options, *sleep);
        player = std::make_unique<MPlayerViewModel>(*pool, std::nullopt, std::nullopt, vm.get(), MPlayerPlace::editor,
                                                    false, 0);
        // Runs what construction has queued, so that it doesn't fall into a timed step.
        QCoreApplication::processEvents();
    }
};

// Takes a copy, so sorting leaves the caller's samples in order. An even count gives the upper
// middle value: of 200 samples, index 100, the 101st smallest. No samples give 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_RepaintWith5000Bookmarks(benchmark::State& state) {
    Fixture f;
    MPlayerTimelineView timeline(*f.player, f.port, *f.vm);
    timeline.resize(1200, 46);
    timeline.show();
    QCoreApplication::processEvents();
    std::vector<double> paints;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // grab() paints the widget before it returns, so the timer covers a whole repaint without
        // waiting for the event loop.
        QPixmap picture = timeline.grab();
        paints.push_back(double(timer.nsecsElapsed()) / 1e6);
        benchmark::DoNotOptimize(picture.cacheKey());
    }
    state.counters["bookmarks"] = double(timeline.marks().size());
    state.counters["median_ms"] = median(paints);
}
BENCHMARK(BM_RepaintWith5000Bookmarks)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ResizePlacesTheBookmarksAgain(benchmark::State& state) {
    Fixture f;
    MPlayerTimelineView timeline(*f.player, f.port, *f.vm);
    timeline.show();
    int width = 800;
    std::vector<double> steps;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // On a shown widget the resize event is delivered within this call; the grab then adds the
        // paint at the new width.
        timeline.resize(width, 46);
        QPixmap picture = timeline.grab();
        steps.push_back(double(timer.nsecsElapsed()) / 1e6);
        benchmark::DoNotOptimize(picture.cacheKey());
        // Alternates 800 and 1200, since resizing to the current size would send no resize event.
        width = width == 800 ? 1200 : 800;
    }
    state.counters["median_ms"] = median(steps);
}
BENCHMARK(BM_ResizePlacesTheBookmarksAgain)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWindowsInOwnHomeWithDatabase(argc, argv);
}
