#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Brings the database to the state the running build expects, at every
// launch, before any window exists. No version marker is kept: every step
// looks in the database for its own work and does nothing when there is
// none, so a second launch writes nothing.
namespace DBStartup {

// Steps owned by other subsystems are registered under their names before
// the launch runs the list; a step that is not registered is skipped with a
// debug line.
using Step = std::function<void()>;
void registerStep(const QString& name, Step step);
void clearRegisteredSteps();
// The step names of the runner, in their fixed order.
QStringList stepNames();

// Runs every step in order. Database failures (ObjectStoreError) are thrown
// on: the launch must end rather than go on with a database that failed.
void runUpgrades();

// The launch's database sequence: the build-version guard, the configuration,
// the upgrade runner and, on a first start, the demo projects. False when
// the data belongs to a newer build; the database has then not been opened.
bool prepareDatabase(qint64 runningBuild);
bool prepareDatabase();

} // namespace DBStartup
