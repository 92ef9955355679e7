// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RProjectPreset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// The project operations of the database service: new projects seeded from
// the user's latest choices, the project lists, the seed projects and the
// repair of projects and tasks that a previous run left mid-operation. No
// state is kept; every call works on the calling thread's database.
namespace ProjectDBHelper {

// What the project groups, the presets and the pipeline do for a new project.
// The launch makes one from those subsystems and lends it to whatever adds
// projects; a member left empty does nothing (no group, no preset
// application, no settings copy).
struct NewProjectServices {
    // The group selected in the project sidebar.
    std::function<std::optional<RProjectGroup>()> selectedGroup;
    // Applies a preset to a stored project in a write transaction of its own.
    std::function<void(const RProjectPreset& preset, const QString& projectId)> applyPreset;
    // Copies the per-project settings of one project onto another; called
    // inside the caller's write transaction, the target is rewritten after.
    std::function<void(const RProject& from, RProject& to)> copySettings;
    // Group bookkeeping after a project joined a group; queued on the main
    // thread, so it runs after the insert has returned.
    std::function<void(const QString& projectId, const QString& groupId)> noteProjectAdded;
};

// The active preset whose id is stored under latest_project_preset_id: the
// preset of a new project that brings none and joins no group with one.
std::optional<RProjectPreset> storedLatestProjectPreset();
// The download folder for a base folder and a dated sub-folder scheme.
QString datedSaveFolder(const QString& base, RSaveToSubFolderType type, const QDate& today);

// Inserts: each returns the stored project after its preset (and, for a file
// with a source project, the source's settings) have been applied.
RProject insertFileProject(const NewProjectServices& services, const QUrl& file,
                           const std::optional<RProjectApppendParam>& params = std::nullopt,
                           const std::optional<RProject>& source = std::nullopt);
RProject insertStreamProject(const NewProjectServices& services, const QString& name);
RProject insertURLProject(const NewProjectServices& services, const QUrl& address,
                          const std::optional<QString>& displayName = std::nullopt,
                          const std::optional<QString>& formatPreselection = std::nullopt);

// The translation engine of the preferences, changed from `from` to `to`:
// every project that followed it (its engine is `from`) takes `to`; a project
// whose engine the person chose otherwise keeps it. Returns how many moved.
qsizetype followTranslationEngine(TransEngine from, TransEngine to);

// Lists in creation order, leaving out deleted projects.
QList<RProject> allProjects();
QList<RProject> projects(const std::optional<RProjectGroup>& group);
QList<RProject> streamProjects();
QList<RProject> markedStreamProjects();

// Seeds: each does its work at most once per database.

// A media file of the seeded projects: a resource of the application that the
// launch copies into the asset folder (VelkApp::copyAssetFile).
struct SeedMedia {
    QString name;
    QString ext;
};
// The sample recording of the system projects, then the demo projects' media.
QList<SeedMedia> seedMediaFiles();
// Copies each seed media file into the asset folder unless it is there; a
// missing resource is only logged, and its project fails when its audio is
// prepared.
void copySeedMediaFiles();

void initSystemCompileProject();
void initPresetProject();
// The demo projects; prepareDemoProjects then starts the background audio
// preparation of the new ones in the order given and returns at once.
void addDemoProjects(const std::function<void(const QStringList& projectIds)>& prepareDemoProjects = {});

// Repair at launch. A task a run was working on when the program ended is
// paused, and its project's state message says the run was cut off
// (interruptedRunNote(), until the project is started again), or, when the
// run had stored rows and its engine goes on after them, that they are kept
// and its start goes on from there (interruptedRunKeptRowsNote()).
// A project added and not yet read when the program ended (its media being
// prepared, its subtitle file imported) says so (interruptedReadingNote()),
// as does one that waited in the run queue (interruptedQueueNote()).
void fixProjectStates();
// The web-address projects whose download the last run's end cut off (under
// way or reading its information), which this launch's fixProjectStates()
// paused.
QStringList downloadsCutOff();
void fixTaskStates();
QString interruptedRunNote();
QString interruptedRunKeptRowsNote();
QString interruptedReadingNote();
QString interruptedQueueNote();
void purgeDeletedRecords();

} // namespace ProjectDBHelper

// A project name (taken from a web address, a window title or a file) as one
// path component, for wherever a project's name becomes a file name: path
// separators, NUL and other control characters become "_", surrounding blanks
// are dropped, and a name that would climb out of or name the folder itself
// ("", ".", "..") becomes fallback. Long names are cut to 200 characters.
QString projectNameFileComponent(const QString& name, const QString& fallback = QStringLiteral("project"));
