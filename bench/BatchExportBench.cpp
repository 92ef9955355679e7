// SPDX-License-Identifier: GPL-3.0-or-later
// The batch export of 200 projects of 1,000 rows each as SRT, one file per
// project, side by side with the SRT writer alone writing the same files from
// rows already in memory. Target: a ratio of at most 1.5 (the difference is
// reading the rows). Both sides write the same names through the same file
// writer, so the file system's share (a flush to disk, say) weighs the same
// on each.
#include "BenchDatabase.h"

#include "batch/BatchExportKit.h"
#include "data/RTask.h"
#include "editor/kits/ExportKit_Editor.h"
#include "velkkit/StringExt.h"

#include <QDir>

namespace {

QTemporaryDir* g_home = nullptr;
constexpr int kProjects = 200;
constexpr int kRows = 1000;

// The projects, written to the database on the first call.
QList<RProject> makeProjects() {
    static QList<RProject> projects;
    if (!projects.isEmpty())
        return projects;
    ObjectStore::write([&](WriteTxn& txn) {
        qint64 id = 1;
        for (int p = 0; p < kProjects; ++p) {
            RProject project;
            project.projectId = QStringLiteral("bench-%1").arg(p);
            project.fileName = QStringLiteral("Talk number %1.mp4").arg(p);
            RTask task;
            task.taskId = project.projectId + QStringLiteral("-task");
            task.project = Link<RProject>(project.projectId);
            task.state = TaskState::finished;
            project.latestTask = Link<RTask>(task.taskId);
            txn.add(project);
            txn.add(task);
            for (int r = 0; r < kRows; ++r) {
                RSubtitle row;
                row.id = id++;
                row.oid = r;
                row.projectId = project.projectId;
                row.taskId = task.taskId;
                row.t0 = r * 2000;
                row.t1 = r * 2000 + 1500;
                row.tlen = 1500;
                row.tft = row.timeRangeText();
                row.text = QStringLiteral("Row %1 of a talk, with a line of ordinary length to write.").arg(r);
                row.speaker = r % 3 ? QString() : QStringLiteral("Speaker %1").arg(r % 2);
                txn.add(row);
            }
            projects << project;
        }
    });
    return projects;
}

void BM_BatchExportEachFileSrt(benchmark::State& state) {
    const QList<RProject> projects = makeProjects();
    QList<BatchExport::ProjectRows> inMemory;
    for (const RProject& project : projects)
        inMemory << BatchExport::readProject(project);
    QTemporaryDir out;
    const QString bareFolder = out.filePath(QStringLiteral("bare"));
    const QString ownFolder = out.filePath(QStringLiteral("own"));
    QDir().mkpath(bareFolder);
    QDir().mkpath(ownFolder);
    BatchExport::Job job;
    job.operation = BatchExport::Operation::eachFileSrt;
    job.projects = projects;
    job.target = ownFolder;
    const auto bare = [&] {
        for (const BatchExport::ProjectRows& project : inMemory) {
            QList<RSubtitle> kept;
            for (const RSubtitle& row : project.rows)
                if (!row.erased)
                    kept << row;
            QStringList blocks;
            qint64 counter = 0;
            ExportKit::appendSrtBlocks(kept, counter, true, *project.task, false, SubtitleExportTarget::file, 0,
                                       blocks);
            BatchExport::writeWhole(
                bareFolder + u'/' +
                    BatchExport::cleanFileNameComponent(String::deletingPathExtension(project.project.fileName)) +
                    QStringLiteral(".srt"),
                ExportKit::srtFileText(blocks).toUtf8());
        }
    };
    const auto own = [&] {
        const BatchExport::Result result = BatchExport::run(job, CancelToken(), {});
        benchmark::DoNotOptimize(result.written.size());
    };
    // One untimed round first: the files exist on both sides from then on, and
    // the merge of the setup's large log into the file is past.
    bare();
    own();
    SideBySide sides;
    for (auto _ : state)
        sides.round(bare, own);
    sides.report(state, "batch");
}
BENCHMARK(BM_BatchExportEachFileSrt)->Unit(benchmark::kMillisecond)->Iterations(5);

// Reading the rows alone: the part the batch export adds to the writer's work.
void BM_BatchExportReadRows(benchmark::State& state) {
    const QList<RProject> projects = makeProjects();
    for (auto _ : state)
        for (const RProject& project : projects)
            benchmark::DoNotOptimize(BatchExport::readProject(project).rows.size());
}
BENCHMARK(BM_BatchExportReadRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with only the fields the SRT writer reads, as the SRT export reads them.
void BM_BatchExportReadTextRows(benchmark::State& state) {
    const QList<RProject> projects = makeProjects();
    for (auto _ : state)
        for (const RProject& project : projects)
            benchmark::DoNotOptimize(BatchExport::readProject(project, BatchExport::RowFields::text).rows.size());
}
BENCHMARK(BM_BatchExportReadTextRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return runInOwnHomeWithDatabase(argc, argv, g_home);
}
