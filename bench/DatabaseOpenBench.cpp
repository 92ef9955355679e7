// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the database at launch. The open of a file that is up to date
// takes no write lock and reads only, but its quick check reads every page,
// so the open grows with the file: "MB" is the file's size and "MB/s" the
// rate of the whole open. BM_QuickCheckAlone runs the check by itself on the
// same files, to show its share.
//
// Measured on the shared build machine (RelWithDebInfo, page cache warm,
// load around 19), over two runs: 2.5 MB in 14 ms, 24 MB in 100 to 120 ms,
// 247 MB (a million subtitle rows) in 1.0 to 1.5 s, 200 to 270 MB/s; the
// check alone takes 0.9 s of the last. A heavy user's file thus adds a
// noticeable second to every launch, and a first launch after a reboot adds
// the disk's read time of the file.
// Target: the open of the million-row file stays within 2 s warm.
//
// The files are made once per size in a temporary folder and opened again
// for every iteration, each time through a fresh configuration, as a launch
// does.
#include "data/MDBHelper.h"
#include "data/RSubtitle.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <map>

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// A database with rows subtitle rows spread over tasks of 500 rows, as many
// transcripts of an hour or so would leave.
QString databaseWith(qint64 rows) {
    static std::map<qint64, QString> made;
    if (auto it = made.find(rows); it != made.end())
        return it->second;
    const QString path = folder().filePath(QStringLiteral("rows-%1.sqlite").arg(rows));
    ObjectStore::configure(MDBHelper::configuration(path));
    ObjectStore::open();
    constexpr qint64 perWrite = 20000;
    for (qint64 first = 0; first < rows; first += perWrite) {
        ObjectStore::write(
            [&](WriteTxn& t) {
                for (qint64 i = first; i < std::min(rows, first + perWrite); ++i) {
                    RSubtitle r;
                    r.taskId = QStringLiteral("task-%1").arg(i / 500);
                    r.projectId = QStringLiteral("project-%1").arg(i / 500);
                    r.oid = double(i % 500);
                    r.t0 = (i % 500) * 4000;
                    r.t1 = r.t0 + 3500;
                    r.tlen = 3500;
                    r.tft = r.timeRangeText();
                    r.text =
                        QStringLiteral("and this is the sentence number %1 that somebody said in the recording").arg(i);
                    t.add(r);
                }
            },
            ObjectStore::Notify::no);
    }
    ObjectStore::closeThreadConnection();
    made.emplace(rows, path);
    return path;
}

void BM_OpenUpToDateFile(benchmark::State& state) {
    const QString path = databaseWith(state.range(0));
    for (auto _ : state) {
        ObjectStore::configure(MDBHelper::configuration(path));
        ObjectStore::open();
        ObjectStore::closeThreadConnection();
    }
    const double megabytes = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["MB"] = megabytes;
    state.counters["MB/s"] = benchmark::Counter(megabytes * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OpenUpToDateFile)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_QuickCheckAlone(benchmark::State& state) {
    const QString path = databaseWith(state.range(0));
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
        while (sqlite3_step(check) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_text(check, 0));
        sqlite3_finalize(check);
        sqlite3_close_v2(db);
    }
    const double megabytes = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["MB"] = megabytes;
    state.counters["MB/s"] = benchmark::Counter(megabytes * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_QuickCheckAlone)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
