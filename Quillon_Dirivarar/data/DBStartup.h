// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class MDBHelper;

// Brings the database to the state the running build expects, at every
// launch, before any window exists. No version marker is kept: every step
// looks in the database for its own work and does nothing when there is
// none, so a second launch writes nothing.
namespace DBStartup {

// What other subsystems bring to the sequence; the launch fills it from the
// subsystems it has made.
using Step = std::function<void()>;
struct Contributions {
    // Steps owned by other subsystems (the model catalogue, templates and
    // scripts, dictionaries), under their names in the list; a step that is
    // missing is skipped with a debug line.
    QHash<QString, Step> steps;
    // Starts the background audio preparation of the demo projects, in the
    // order given; returns at once. None: the demo projects wait unprepared.
    std::function<void(const QStringList& projectIds)> prepareDemoProjects;
};

// The step names of the runner, in their fixed order.
QStringList stepNames();

// Runs every step in order. Database failures (ObjectStoreError) are thrown
// on: the launch must end rather than go on with a database that failed.
void runUpgrades(const QHash<QString, Step>& contributedSteps);

// The code of the error reported when the database file is damaged.
inline constexpr qint64 damagedDatabaseErrorCode = 4020;

// The launch's database sequence over the database it configured: the
// build-version guard, opening the file, the upgrade runner and, on a first
// start, the demo projects. False when the data belongs to a newer build (the
// database has then not been opened) or when the file is damaged inside: it
// is then left byte for byte as it was, and the error reporter logs its path;
// the launch ends on false and tells the person why.
bool prepareDatabase(const MDBHelper& database, const Contributions& contributions, qint64 runningBuild);
bool prepareDatabase(const MDBHelper& database, const Contributions& contributions);

} // namespace DBStartup
