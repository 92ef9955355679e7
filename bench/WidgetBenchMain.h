// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenchDatabase.h"
#include "velkkit/DateKit.h"

#include <QApplication>
#include <QTemporaryDir>

// The main of a benchmark of windows over the program's database in a home
// of its own, on the offscreen platform, with the time zone pinned as the
// application pins it at its start.
inline int runWindowsInOwnHomeWithDatabase(int argc, char** argv) {
    auto* dir = new QTemporaryDir;
    DateKit::pinLocalTimeZone();
    useOwnHome(dir->path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        QApplication app(argc, argv);
        runWithDatabase(argc, argv, dir->filePath(QStringLiteral("default.sqlite")));
    }
    delete dir;
    return 0;
}
