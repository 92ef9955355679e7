// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SideBySide.h"
#include "data/MDBHelper.h"
#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

// Runs the benchmarks the command line names with the program's database
// open in the file at path (made when missing), on this thread.
inline void runWithDatabase(int& argc, char** argv, const QString& path) {
    MDBHelper database(path);
    ObjectStore::open();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ObjectStore::closeThreadConnection();
}

// The main of a benchmark over the program's database in a home of its own:
// the folder is made first and stays in dir while the benchmarks run.
inline int runInOwnHomeWithDatabase(int argc, char** argv, QTemporaryDir*& dir) {
    dir = new QTemporaryDir;
    useOwnHome(dir->path().toUtf8());
    QCoreApplication app(argc, argv);
    runWithDatabase(argc, argv, dir->filePath(QStringLiteral("default.sqlite")));
    delete dir;
    dir = nullptr;
    return 0;
}

// The i-th of the benchmarks' finished video projects.
inline RProject benchProject(int i) {
    RProject p;
    p.projectId = QStringLiteral("bench-%1").arg(i);
    p.fileName = QStringLiteral("Interview %1.mp4").arg(i);
    p.fileUrl = QStringLiteral("file:///media/interview-%1.mp4").arg(i);
    p.state = ProjectState::finished;
    p.audioLen = 60000 + i;
    return p;
}
