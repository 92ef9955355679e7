// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "data/RTemplate.h"
#include "velkkit/WorkRunner.h"
#include "vocab/PersistedEnums.h"
#include "vocab/SettingsEnums.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The batch export's work without any window: which operation the settings
// choose, the output names, the texts of rows and the run that writes the
// files. The run is a plain function of a cancel token and a progress
// callback; it reads rows through its own connection, so it may run on any
// thread.
namespace BatchExport {

// What one run does, from the strategy and the output kind.
enum class Operation {
    eachFileSegment,
    eachFileSrt,
    eachFileTemplate,
    combinedSegment,
    combinedSrt,
    combinedTemplate,
    projectsTemplate,
    // The list-of-projects strategy takes a template only: an alert, nothing written.
    strategyNeedsTemplate,
    // The output kind is a template but none is usable: nothing happens.
    nothing,
};
Operation dispatch(BatchExportStrategy strategy, BatchExportTo kind, bool hasTemplate);
// Whether the template's text changes with the list "projects": a template
// over one project's rows ("subtitles", "projectName") renders the same text
// whatever projects it is given, so the list-of-projects strategy would write
// none of them. A template that fails to render counts as reading them (the
// run then reports its error).
bool templateReadsProjects(const RTemplate& tmpl);
// Why the export cannot run with these choices (the sentence the person is
// shown before any panel opens), or none when it can: a template output
// without a template, the list-of-projects strategy with rows or SRT as
// output, or with a template that does not read the list.
std::optional<QString> refusal(BatchExportStrategy strategy, BatchExportTo kind, const std::optional<RTemplate>& tmpl);
// Whether the operation asks for a folder (else for one file).
bool writesIntoFolder(BatchExportStrategy strategy);

// The first project's file name without its extension; empty without projects.
QString defaultName(const QList<RProject>& projects);
// "txt", "srt" or the template's suffix (empty when it has none).
QString extensionFor(BatchExportTo kind, const std::optional<RTemplate>& tmpl);
// The name the save panel proposes: the default name, "." and the extension;
// empty for a template output without a template.
QString proposedFileName(const QString& defaultName, BatchExportTo kind, const std::optional<RTemplate>& tmpl);

// One clean component of a file name from outside text (a project's file name
// may be a web page's title): path separators and control characters are
// dropped, leading dots and spaces stripped, and the length kept within what
// file systems take. Never empty: a name with nothing left becomes "Untitled".
QString cleanFileNameComponent(const QString& text);
// The file "base.extension" in the folder; when a file of the run already took
// that name, " (2)", " (3)"... goes before the extension. Empty when the
// result would not lie directly inside the folder.
QString outputPathInFolder(const QString& folder, const QString& base, const QString& extension,
                           const QSet<QString>& taken);

// The rows a transcript editor shows of the task: its normal rows in cue order
// (erased rows included), read with the editor's own row query.
QList<RSubtitle> taskRows(const QString& taskId);

// The same rows with only the fields the SRT and text writers read
// (ExportKit::textExportRowFields); every other field keeps its default.
QList<RSubtitle> taskTextRows(const QString& taskId);

// Which fields of the rows a run reads: all of them (templates may name any),
// or those of the SRT and text writers.
enum class RowFields { all, text };
RowFields rowFieldsFor(Operation operation);

// One project with its latest task and the task's rows, as the run reads them.
struct ProjectRows {
    RProject project;
    std::optional<RTask> task;
    QList<RSubtitle> rows;
};
ProjectRows readProject(const RProject& project, RowFields fields = RowFields::all);

// Plain text: one line per row ("speaker: text" or the text), erased rows
// included, joined by an empty line.
QString segmentText(const QList<RSubtitle>& rows, const RTask& task);
// SRT blocks of the rows not erased, numbered on from counter, as an SRT
// file's text (ExportKit::srtFileText); the counter ends at the last number
// written.
QString srtText(const QList<RSubtitle>& rows, const RTask& task, bool showSpeaker, qint64& counter);
// Every project's rows in list order, each project's copies moved to start
// where the previous project's last row ended; projects without a task or
// rows add and move nothing. The copies are never stored.
QList<RSubtitle> collectCombinedRows(const QList<ProjectRows>& projects);

// Writes the bytes under a hidden name beside the path and renames it into
// place once whole, replacing an earlier file. Throws DomainError.
void writeWhole(const QString& path, const QByteArray& bytes);

// Everything a run needs, copied at its start.
struct Job {
    Operation operation = Operation::nothing;
    QList<RProject> projects;
    std::optional<RTemplate> tmpl;
    bool showSpeaker = true;
    // The folder (one file per project) or the file (the combined operations).
    QString target;
};

struct Result {
    enum class Outcome {
        // Files were written (per-project errors may be listed too).
        written,
        // One file per project: no project had a task, so nothing was written.
        noProjectWithTask,
        // A combined text export whose first project has no task.
        firstProjectWithoutTask,
        // A combined or projects export failed; errors holds its one text.
        failed,
        // The template given is unusable: nothing was done.
        nothing,
    };
    Outcome outcome = Outcome::nothing;
    // The folder or file of the run.
    QString target;
    QStringList written;
    QStringList errors;
    // The projects whose rows are in no file because they have no transcript
    // (their file names, in list order).
    QStringList withoutTask;
    // Rows marked erased that the SRT output left out.
    qint64 erasedLeftOut = 0;
    // The first project's file name, for the first-project message.
    QString firstProjectName;
};

// The files the run is to write, as it will name them: the file of a
// combined operation, else one per project that has a task, in the folder.
// Asked about before the run starts (OutputTarget).
QStringList plannedTargets(const Job& job);
// The same files, each with the project it is written for (a combined file
// is every project's).
struct PlannedFile {
    QString projectId;
    QString path;
};
QList<PlannedFile> plannedFiles(const Job& job);
// What a crash of the run needs to tell which files it wrote whole: each
// planned file with the identity (device and inode) of what is under its
// name before the run. A file is written under a temporary name and renamed
// into place, so a file under the name that is not the one that was there
// is the run's, whole. `writtenByRun` reads that back: the projects whose
// file the run wrote.
QString runRecord(const QList<PlannedFile>& files);
QStringList writtenByRun(const QString& record);
// The media the projects' outputs are made from, none of which a run may replace.
QStringList mediaOf(const QList<RProject>& projects);
// Whether any of the projects has a transcript to export (its latest task is
// stored): without one no choice of the window writes anything.
bool anyTranscript(const QList<RProject>& projects);

// What the run did, in one or two sentences: the files written, the
// projects without a transcript and the erased rows left out.
QString summary(const Result& result);
// Up to ten names joined with commas, then an ellipsis for the rest: the
// projects a batch summary names.
QString someNames(const QStringList& names);

// The whole run. Per-project failures are collected and the run goes on;
// cancelled between projects, it stops with what it wrote so far.
Result run(const Job& job, const CancelToken& cancel, const Progress& progress);

} // namespace BatchExport
