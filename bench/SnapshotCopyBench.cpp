// SPDX-License-Identifier: GPL-3.0-or-later
// A full copy of a 20,000-row version (the snapshot window's Create: a new
// task with its own copy of the normal rows, in one write) against the
// sqlite3 program copying the same rows with one INSERT ... SELECT in a copy
// of the same database, side by side in one run. Target: ratio at most 3.
// First figures (two cores): snapshot 457 ms, sqlite3 190 ms a round, ratio 2.4.
#include "BenchDatabase.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "pipeline/ProjectKit.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <sqlite3.h>

namespace {

QTemporaryDir* g_home = nullptr;
constexpr int kRows = 20000;

RTask makeVersion() {
    RProject project;
    project.projectId = QStringLiteral("bench-project");
    project.fileName = QStringLiteral("talk.mp4");
    RTask task;
    task.taskId = QStringLiteral("bench-task");
    task.project = Link<RProject>(project.projectId);
    task.state = TaskState::finished;
    project.latestTask = Link<RTask>(task.taskId);
    ObjectStore::write([&](WriteTxn& txn) {
        txn.add(project);
        txn.add(task);
        qint64 id = txn.nextKey<RSubtitle>();
        for (int i = 0; i < kRows; ++i) {
            RSubtitle row;
            row.id = id++;
            row.taskId = task.taskId;
            row.projectId = project.projectId;
            row.oid = i + 1;
            row.t0 = i * 1000;
            row.t1 = i * 1000 + 900;
            row.tlen = 900;
            row.tft = row.timeRangeText();
            row.text = QStringLiteral("Row %1 of the talk, with a few words in it.").arg(i);
            txn.add(row);
        }
    });
    return task;
}

// The statement the bare side runs: every column copied, a new id after the
// largest and the new task's id, only the normal rows.
QString copyStatement(const QString& databasePath, const QString& newTask) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* info = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA table_info(RSubtitle)", -1, &info, nullptr);
    QStringList columns, values;
    while (sqlite3_step(info) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
        columns << name;
        if (name == QLatin1String("id"))
            values << QStringLiteral("id + (SELECT max(id) FROM RSubtitle)");
        else if (name == QLatin1String("taskId"))
            values << QStringLiteral("'%1'").arg(newTask);
        else
            values << name;
    }
    sqlite3_finalize(info);
    sqlite3_close(db);
    return QStringLiteral("INSERT INTO RSubtitle (%1) SELECT %2 FROM RSubtitle WHERE taskId = 'bench-task' AND state = %3;")
        .arg(columns.join(u','), values.join(u','))
        .arg(int(SubtitleState::normal));
}

void BM_FullCopyAgainstInsertSelect(benchmark::State& state) {
    const RTask source = makeVersion();
    const QString own = g_home->filePath(QStringLiteral("default.sqlite"));
    // The copy through SQLite itself, so that rows still in the write-ahead log come along.
    const QString bare = g_home->filePath(QStringLiteral("bare.sqlite"));
    QFile::remove(bare);
    QProcess backup;
    backup.start(QStringLiteral("sqlite3"), {own, QStringLiteral(".backup '%1'").arg(bare)});
    backup.waitForFinished(60000);
    SideBySide sides;
    int round = 0;
    for (auto _ : state) {
        ++round;
        const QString statement = copyStatement(bare, QStringLiteral("bare-%1").arg(round));
        sides.round(
            [&] {
                QProcess sqlite;
                sqlite.start(QStringLiteral("sqlite3"), {bare, statement});
                sqlite.waitForFinished(60000);
                if (sqlite.exitCode() != 0)
                    state.SkipWithError(sqlite.readAllStandardError().constData());
            },
            [&] {
                const RTask copy = ProjectKit::createSnapshot(source, QStringLiteral("bench copy"), false);
                benchmark::DoNotOptimize(copy.taskId);
            });
    }
    sides.report(state, "snapshot");
}
BENCHMARK(BM_FullCopyAgainstInsertSelect)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return runInOwnHomeWithDatabase(argc, argv, g_home);
}
