// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DBStartup.h"

#include "platform/settings/UnreadableFiles.h"

#include <QList>
#include <QString>

class MDBHelper;

// The headless steps of the launch, in the order the launch calls them; the
// window steps live with the application.
namespace LaunchSteps {

// The settings file as the store found it (before anything else reads it):
// gone, or moved aside as unreadable, while the database at the path holds
// the person's data. Such a start is no first start (no demo projects, no
// welcome again) and is told once; true then.
bool keepDataOfLostSettings(const QString& databasePath);
// The one notice of the files the launch could not read and moved aside
// (the settings file, stored lists), and of settings found gone; empty when
// there is nothing to tell.
QString unreadableFilesNotice(const QList<UnreadableFiles::SetAside>& files, bool settingsLost);

// Settings seeded on the first run (before the database opens): a machine
// that is not arm64 starts without the GPU.
void applyFirstRunSettings(bool isArm64);

// The database: the build-version guard, opening, the upgrade and seed steps
// (with the repair of what a previous run left mid-way) and the demo
// projects of a first run. A file that cannot be used is never changed; the
// message then tells the user why and where the file lies, for an alert.
struct DatabaseOutcome {
    enum class Kind { ready, newerBuild, damaged, unopenable };
    Kind kind = Kind::ready;
    QString message;
    // The file was there but empty (0 bytes: emptied by a tool or a failed
    // copy): the start went on as a first start does, and `message` says
    // that the earlier projects were not found.
    bool emptied = false;
    bool ready() const { return kind == Kind::ready; }
};
DatabaseOutcome prepareDatabase(const MDBHelper& database, const DBStartup::Contributions& contributions,
                                qint64 runningBuild);

// After the window: settings that must agree with each other or with the
// machine (the tray icon is kept on for "Stay On" only where there is a tray).
void reconcileLaunchSettings(bool isArm64, bool trayAvailable);
// The big-text template and the automatic-translation target when unset.
void seedLaunchDefaults(const QString& localeLanguage);
// Speaker lists once separated by line breaks are separated by ";".
void migrateSpeakerSeparator();
// Whether this launch is the first: read before the database steps, which
// end the first run's seeding.
bool isFirstRun();
void finishFirstRun();

} // namespace LaunchSteps
