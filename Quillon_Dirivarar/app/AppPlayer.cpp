// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppPlayer.h"

#include "player/MPreference.h"
#include "player/views/PlayerAlerts.h"

#include "shared/AppPaths.h"

#include <QDir>

namespace {

// The locale must be in force before the pool exists: mpv reads it when a
// core starts.
MpvLaunchOptions playerLaunchOptions() {
    MPlayerKit::useCNumericLocale();
    MPlayerKit::initMPV();
    MpvLaunchOptions options;
    options.watchLaterDirectory = QDir(AppPaths::dataRootPath()).filePath(QStringLiteral("watch_later"));
    return options;
}

} // namespace

AppPlayer::AppPlayer() : pool(playerLaunchOptions(), sleepPreventer) {
    PlayerAlerts::connect(pool);
}

void AppPlayer::stopForQuit() {
    pool.stopAllForTermination();
}
