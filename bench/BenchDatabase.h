// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/MDBHelper.h"
#include "platform/objectstore/ObjectStore.h"

#include <benchmark/benchmark.h>

#include <QString>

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
