// SPDX-License-Identifier: GPL-3.0-or-later
// The video exports of a 20-second 1280x720 clip with 40 cues: the burned-in
// MP4 and the soft-track MKV through their export routines (source checks,
// subtitle file, the ffmpeg run under a hidden name with progress, rename),
// against the bare ffmpeg command with the same arguments, side by side in
// one run. Target: ratio at most 1.03.

#include "burn/BurnExports.h"
#include "burn/BurnViewModel.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"

#include "BenchDatabase.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Created first in main and deleted last, since path() dereferences it without a check and the
// clip, the database and the outputs of both sides live in this folder.
QTemporaryDir* g_dir = nullptr;
const QString kProject = QStringLiteral("bench-burn");

QString path(const QString& name) {
    return g_dir->filePath(name);
}

// Blocks with no time limit until ffmpeg ends, and gives false when it cannot be started as well
// as on a non-zero exit code. -nostdin keeps it from reading the terminal.
bool runProgram(const QStringList& arguments) {
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin"} + arguments);
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0;
}

void addProject() {
    RProject project;
    project.projectId = kProject;
    project.fileName = QStringLiteral("clip.mp4");
    project.fileUrl = QUrl::fromLocalFile(path(QStringLiteral("clip.mp4"))).toString();
    project.audioLen = 20000;
    RTask task;
    task.taskId = kProject + QStringLiteral("-task");
    task.project = Link<RProject>(project.projectId);
    // Project and task refer to each other by id, so both ids are set before either row is added.
    project.latestTask = Link<RTask>(task.taskId);
    ObjectStore::write([&](WriteTxn& txn) {
        txn.add(project);
        txn.add(task);
        for (int i = 0; i < 40; ++i) {
            RSubtitle row;
            row.id = i + 1;
            row.oid = i + 1;
            row.taskId = task.taskId;
            row.projectId = project.projectId;
            // Times are in milliseconds: a cue starts every 500 and lasts 450, leaving a gap of
            // 50. The last one (i = 39) runs from 19500 to 19950, inside the audioLen of 20000.
            row.t0 = i * 500;
            row.t1 = i * 500 + 450;
            row.text = QStringLiteral("Cue number %1 of the benchmark").arg(i + 1);
            txn.add(row);
        }
    });
}

template <class Routine> void sideBySide(benchmark::State& state, const QString& extension, Routine routine) {
    // Dereferenced unchecked, so addProject must have stored the row before a benchmark runs.
    const RProject project = *ObjectStore::object<RProject>(kProject);
    const QString own = path(QStringLiteral("own.") + extension);
    BurnViewModel viewModel;
    viewModel.setAudioLen(project.audioLen);
    // One run first, for the arguments the bare side repeats.
    routine(viewModel, project, ExportTargetRange::full, own, QList<RSubtitle>{}, CancelToken{});
    // The routine's outcome is read from the view model. Stopping here also keeps the session()
    // dereference below from meeting null.
    if (viewModel.stateThread() != HardExportState::finished || !viewModel.session()) {
        state.SkipWithError("the export failed");
        return;
    }
    QStringList bareArguments = viewModel.session()->arguments();
    // Relies on the output file being the last argument. Only that one is swapped, so the bare
    // side does the same work without writing over our file.
    bareArguments.last() = path(QStringLiteral("bare.") + extension);
    SideBySide sides;
    for (auto _ : state) {
        const auto bare = [&] {
            if (!runProgram(bareArguments))
                state.SkipWithError("bare ffmpeg failed");
        };
        const auto ours = [&] {
            routine(viewModel, project, ExportTargetRange::full, own, QList<RSubtitle>{}, CancelToken{});
            // Events the export left queued on this thread are handled within our side's time.
            QCoreApplication::processEvents();
        };
        sides.round(bare, ours);
    }
    sides.report(state, "export");
}

void BM_BurnedInMp4(benchmark::State& state) {
    sideBySide(state, QStringLiteral("mp4"), &MediaKit::burnHardCodeVideo);
}
// Four rounds, after the untimed first export. Real time is used because the bare encoding runs in
// a child process, whose processor time the benchmark's own CPU clock would miss.
BENCHMARK(BM_BurnedInMp4)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SoftTrackMkv(benchmark::State& state) {
    sideBySide(state, QStringLiteral("mkv"), &MediaKit::exportVideoSoftcode);
}
BENCHMARK(BM_SoftTrackMkv)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    QCoreApplication app(argc, argv);
    // The clip is generated from ffmpeg's test sources, 25 frames a second for 20 s making 500
    // frames, and must exist before any export reads it.
    if (!runProgram({"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=s=1280x720:r=25:d=20", "-f", "lavfi", "-i",
                     "sine=f=440:r=44100:d=20", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                     "-c:a", "aac", "-shortest", path(QStringLiteral("clip.mp4"))}))
        return 1;
    MDBHelper database(path(QStringLiteral("default.sqlite")));
    ObjectStore::open();
    addProject();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The connection is closed before the folder holding the database file is removed.
    ObjectStore::closeThreadConnection();
    delete g_dir;
    return 0;
}
