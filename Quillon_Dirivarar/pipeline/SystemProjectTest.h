// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RTask.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class ProjectViewModel;
struct PipelineServices;

// The model test of an engine's catalogue: the built-in project "sys.compile"
// (a short recording) transcribed through the pipeline with the model under
// test, as any project would be, and the report of how it went.
namespace SystemProjectTest {

inline const QString projectKey = QStringLiteral("sys.compile");
inline constexpr qint64 missingProjectCode = 4020;

// The built-in project; throws DomainError of the given domain (the catalogue
// that asks), code 4020, when it is missing.
RProject project(const QString& domain);

// Makes the test's task on the project's view model.
using MakeTask = std::function<RTask(ProjectViewModel&)>;
// Called once on the main thread: the task as stored at the end of the run,
// or none when the run could not start, failed or was cancelled (the pipeline
// has already reported why).
using Done = std::function<void(const std::optional<RTask>&)>;

// Starts the run: the project's audio is extracted first when it has none
// (or its file is gone), then the task is made and run. Main thread; returns
// at once. done is not called once context is gone.
void run(PipelineServices& services, const RProject& project, MakeTask makeTask, QObject* context, Done done);

// What a catalogue hands to its test: its name for errors, the model under
// test, its one-test slot (the model being tested, empty when none), how the
// task is made, and what to call when the slot changes.
struct CatalogueTest {
    QString domain;
    QString model;
    QString* slot = nullptr;
    MakeTask makeTask;
    std::function<void()> slotChanged;
};

// A catalogue's model test, one at a time: a second one while the slot is
// taken is refused with an alert; a missing test project is reported (4020)
// with an alert; otherwise the run goes on as run() does, ends in a
// notification and the report, and frees the slot. False when it did not start.
bool startCatalogueTest(PipelineServices& services, CatalogueTest test, QObject* context);

// The alert after a test: the model, the language, the time taken, a rule and
// the recognised text; and the title of its notification.
QString reportText(const RTask& task, const QString& model);
QString notificationTitle(const RTask& task);

} // namespace SystemProjectTest
