// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/AppSafeKit.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "velkkit/VelkApp.h"

namespace AppSafeKit {

// Gates the launch on one stored number, the highest build that has used the data. An equal or
// newer running build passes, a newer one raising the number, and an older one is refused.
bool checkDatabaseBuildVersion(qint64 running) {
    const qint64 stored = SettingsStore::read(SettingsKey::app_data_build_version);
    LogMan::app().info(
        QStringLiteral("🗃️ database build version: %1 running version: %2").arg(stored).arg(running));
    if (stored == 0) {
        SettingsStore::write(SettingsKey::app_data_build_version, running);
        return true;
    }
    // With 120 stored, build 119 stops here and 120 stays stored, so its next start is refused
    // too.
    if (running < stored) {
        LogMan::app().error(
            QStringLiteral("❌ Database version mismatch: current=%1, running=%2").arg(stored).arg(running));
        return false;
    }
    if (stored == running)
        return true;
    SettingsStore::write(SettingsKey::app_data_build_version, running);
    LogMan::app().info(QStringLiteral("🗃️ database build version change to %1").arg(running));
    return true;
}

bool checkDatabaseBuildVersion() {
    return checkDatabaseBuildVersion(VelkApp::buildNumber());
}

} // namespace AppSafeKit
