// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The guard against running an older build on data that a newer build has
// already used: the newer build may have written what the older one cannot read.
namespace AppSafeKit {

// Compares the build number stored under app_data_build_version with the
// running one. Remembers the running number when it is the newest (or none
// was stored) and returns true; returns false, writing nothing, when the
// data was used by a newer build (a running number of 0 counts as older).
// The launch ends on false, before anything opens the database.
bool checkDatabaseBuildVersion(qint64 runningBuild);
bool checkDatabaseBuildVersion();

} // namespace AppSafeKit
