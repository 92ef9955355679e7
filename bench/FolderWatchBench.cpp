// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the watch of a tree of 2,000 folders and 20,000 files (the
// folders watched, the snapshot of the files taken) beside `find` listing
// the same tree, in one run (target: at most 2 times). Then, idle with the
// kernel watching, the timers the watch keeps (target: none).
#include "SideBySide.h"
#include "watch/MonitorFolderRunner.h"
#include "watch/MonitorFolderViewModel.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

void makeTree(const QString& root) {
    for (int a = 0; a < 40; ++a) {
        for (int b = 0; b < 50; ++b) {
            const QString folder = QStringLiteral("%1/d%2/e%3").arg(root).arg(a).arg(b);
            QDir().mkpath(folder);
            for (int f = 0; f < 10; ++f) {
                QFile file(QStringLiteral("%1/clip%2.mp3").arg(folder).arg(f));
                (void)file.open(QIODevice::WriteOnly);
            }
        }
    }
}

void BM_StartWatchBesideFind(benchmark::State& state) {
    QTemporaryDir dir;
    makeTree(dir.path());
    MonitorFolderViewModel log;
    SideBySide sides;
    qsizetype watched = 0;
    qsizetype files = 0;
    int idleTimers = -1;
    for (auto _ : state) {
        std::unique_ptr<MonitorFolderRunner> runner;
        sides.round(
            [&] {
                QProcess find;
                find.setStandardOutputFile(QProcess::nullDevice());
                find.start(QStringLiteral("find"), {dir.path()});
                find.waitForFinished(-1);
            },
            [&] {
                runner = std::make_unique<MonitorFolderRunner>(QStringLiteral("bench"), dir.path(), &log,
                                                               MonitorFolderRunner::Options());
                runner->start();
            });
        watched = runner->monitor().watchedDirectories().size();
        files = runner->store().previousContents().size();
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        idleTimers = 0;
        // The list is named: a range-for over "findChildren() << runner" would
        // walk a temporary destroyed before the loop starts.
        QList<QObject*> objects = runner->findChildren<QObject*>();
        objects << runner.get();
        for (QObject* object : std::as_const(objects))
            idleTimers += int(dispatcher->registeredTimers(object).size());
        QCoreApplication::processEvents();
    }
    sides.report(state, "watch");
    state.counters["watched_folders"] = double(watched);
    state.counters["snapshot_files"] = double(files);
    state.counters["idle_timers"] = idleTimers;
}
BENCHMARK(BM_StartWatchBesideFind)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    useOwnHome(home.path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
