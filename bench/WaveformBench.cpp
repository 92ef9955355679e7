// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's waveform on a generated hour of 16 kHz mono audio:
// - the first loading (ffmpeg decoding to samples, the levels computed, the
//   level file written) against ffmpeg drawing the same file with
//   showwavespic, side by side in one run. Target: ratio at most 1.5.
// - a later loading, which reads only the level file. Target: under 50 ms.
// - aligning all 1,000 rows of that hour to it, from the command to the last
//   row written. Target: under 2 s.

#include "BenchDatabase.h"
#include "BenchMedia.h"
#include "EditorStandIns.h"
#include "SideBySide.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "velkkit/WorkSynchronizer.h"
#include "waveform/EditorWaveform.h"
#include "waveform/WaveformExtractor.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

QTemporaryDir* g_dir = nullptr;
constexpr int kAlignedRows = 1000;

RProject hourProject() {
    RProject project;
    project.projectId = QStringLiteral("bench-waveform");
    project.fileName = QStringLiteral("hour.wav");
    project.fileKind = ProjectFileKind::file;
    return project;
}

QString hourWav() {
    return *hourProject().audioWavPath();
}

// Two seconds of tone, two of silence, for an hour.
bool makeHourWav() {
    return runFFmpeg({"-f", "lavfi", "-i", "sine=f=220:r=16000:d=3600", "-af",
                      "volume='0.6*gt(sin(2*PI*0.25*t)\\,0)':eval=frame", "-ac", "1", "-c:a", "pcm_s16le", hourWav()});
}

void BM_FirstLoadAgainstShowwavespic(benchmark::State& state) {
    const RProject project = hourProject();
    const QString levelFile = WaveformExtractor::levelFilePath(project, false);
    const QString picture = g_dir->filePath(QStringLiteral("wave.png"));
    SideBySide sides;
    for (auto _ : state) {
        const auto bare = [&] {
            if (!runFFmpeg({"-i", hourWav(), "-filter_complex", "showwavespic=s=1600x200", "-frames:v", "1", picture}))
                state.SkipWithError("showwavespic failed");
        };
        const auto own = [&] {
            QFile::remove(levelFile);
            const auto values = WaveformExtractor::loadWaveform(project, false, {}, {});
            if (!values || values->size() != 360000)
                state.SkipWithError("wrong number of values");
        };
        sides.round(bare, own);
    }
    sides.report(state, "first_load");
}
BENCHMARK(BM_FirstLoadAgainstShowwavespic)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LaterLoadFromTheLevelFile(benchmark::State& state) {
    const RProject project = hourProject();
    if (!WaveformExtractor::loadWaveform(project, false, {}, {}))
        state.SkipWithError("no values");
    for (auto _ : state) {
        const auto values = WaveformExtractor::loadWaveform(project, false, {}, {});
        benchmark::DoNotOptimize(values->size());
    }
}
BENCHMARK(BM_LaterLoadFromTheLevelFile)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1,000 rows of 3 s, each starting 0.3 s off the tone it belongs to.
void writeAlignedTask(RProject& project, RTask& task) {
    task.taskId = QStringLiteral("bench-waveform-task");
    task.project = Link<RProject>(project.projectId);
    task.state = TaskState::finished;
    task.audioLen = 3'600'000;
    project.latestTask = Link<RTask>(task.taskId);
    ObjectStore::write([&](WriteTxn& txn) {
        txn.put(project);
        txn.put(task);
        for (int i = 0; i < kAlignedRows; ++i) {
            RSubtitle row;
            row.id = txn.nextKey<RSubtitle>();
            row.oid = i + 1;
            row.projectId = project.projectId;
            row.taskId = task.taskId;
            row.t0 = qint64(i) * 3600 + 300;
            row.t1 = row.t0 + 1700;
            row.tlen = row.t1 - row.t0;
            row.tft = row.timeRangeText();
            row.text = QStringLiteral("Row %1").arg(i + 1);
            txn.add(row);
        }
    });
}

void BM_AlignAllRowsOfTheHour(benchmark::State& state) {
    RProject project = hourProject();
    RTask task;
    writeAlignedTask(project, task);
    SettingsStore::write(SettingsKey::waveform_alignall_confirmcount, qint64(10));
    SilentEditorPort port;
    WallClock clock;
    EditorNeighbours neighbours;
    TaskEditorViewModel editor(EditorServices{port, clock, neighbours}, project, task, QSizeF(1400, 900));
    QThreadPool pool;
    WorkSynchronizer synchronizer;
    EditorWaveform waveform(editor, WorkRunner(pool, synchronizer));
    waveform.loadOnce();
    while (waveform.loadState() == WaveformLoadState::loading)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto alignAll = [&] {
        waveform.alignAllSubtitlesToWaveform();
        while (waveform.isAligning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    // Every round aligns the same rows: their times are put back first.
    const auto resetTimes = [&] {
        ObjectStore::write([&](WriteTxn& txn) {
            for (RSubtitle row : editor.baseQuery()) {
                row.t0 = qint64(row.oid - 1) * 3600 + 300;
                row.t1 = row.t0 + 1700;
                row.tlen = row.t1 - row.t0;
                row.tft = row.timeRangeText();
                txn.update(row);
            }
        });
        QCoreApplication::processEvents();
    };
    alignAll(); // takes the automatic snapshots once
    for (auto _ : state) {
        state.PauseTiming();
        resetTimes();
        state.ResumeTiming();
        alignAll();
        if (waveform.alignCurrent() != kAlignedRows) {
            const std::string why = QStringLiteral("%1 of %2 rows aligned")
                                        .arg(waveform.alignCurrent())
                                        .arg(waveform.alignTotal())
                                        .toStdString();
            state.SkipWithError(why.c_str());
        }
    }
    state.counters["rows"] = kAlignedRows;
}
BENCHMARK(BM_AlignAllRowsOfTheHour)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    QCoreApplication app(argc, argv);
    // Made once for the run.
    QDir().mkpath(hourProject().projectFolder());
    if (!makeHourWav())
        return 1;
    runWithDatabase(argc, argv, g_dir->filePath(QStringLiteral("default.sqlite")));
    delete g_dir;
    return 0;
}
