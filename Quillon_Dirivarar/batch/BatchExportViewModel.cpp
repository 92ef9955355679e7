// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchExportViewModel.h"

#include "pipeline/BatchJournal.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/OutputTarget.h"
#include "texts/Texts.h"

#include <algorithm>

// Drives one batch export window: it holds the projects in export order and, with the stored
// settings, turns them into one run on the work runner. The list follows the object store, so
// renames and deletions arrive while the window is open. An export first passes its checks and the
// panel, then copies what it needs into a job, and the work sees only that copy. Progress and the
// result return through two callbacks that feed the signals, the journal and the alerts. The
// running flag, the work handle and the journal key are set when a run starts and cleared when it
// finishes.
BatchExportViewModel::BatchExportViewModel(QList<RProject> projects, BatchExportPort& port, WorkRunner runner,
                                           QObject* parent)
    : QObject(parent), m_projects(std::move(projects)), m_port(port), m_runner(std::move(runner)) {
    reloadTemplates();
    ObjectStore::observe<RTemplate>(this, [this](const RecordChange&) { reloadTemplates(); });
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) { followProjects(change); });
}

void BatchExportViewModel::followProjects(const RecordChange& change) {
    // A project renamed while the window is up is shown, and exported, under
    // its new name; a deleted one leaves the list.
    QSet<QString> changed;
    for (const QVariant& key : change.modifications)
        changed.insert(key.toString());
    for (const QVariant& key : change.deletions)
        changed.insert(key.toString());
    bool any = false;
    // Goes backwards because removeAt() shifts the entries behind it: removing index 2 of five
    // moves 3 and 4 down, and both have been visited by then.
    for (qsizetype i = m_projects.size() - 1; i >= 0; --i) {
        if (!changed.contains(m_projects.at(i).projectId))
            continue;
        any = true;
        // The stored record decides, not the list the key came in: a project that still exists but
        // has the deleted state arrives as a modification and is dropped as well.
        const auto stored = ObjectStore::object<RProject>(m_projects.at(i).projectId);
        if (stored && stored->state != ProjectState::deleted)
            m_projects[i] = *stored;
        else
            m_projects.removeAt(i);
    }
    if (any)
        emit projectsChanged();
}

BatchExportViewModel::~BatchExportViewModel() {
    // A run the closing window stops is no crash to tell of.
    BatchJournal::end(m_journal);
    // Files of projects already written stay; the rest is not started.
    if (m_run)
        m_run->cancel();
}

void BatchExportViewModel::toggleWinCloseMark() {
    m_winCloseMark = !m_winCloseMark;
    emit winCloseMarkChanged();
}

// Splits the list into moved and remaining projects, then inserts the moved ones as a block. With
// A B C D, offsets 0 and 2 and destination 3, the rest is B D, two moved entries lay before the
// drop point, and inserting at 3 - 2 = 1 gives B A C D.
void BatchExportViewModel::moveProjects(QList<int> offsets, int destination) {
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    QList<RProject> moved;
    QList<RProject> rest;
    int before = 0;
    for (int i = 0; i < m_projects.size(); ++i) {
        if (offsets.contains(i)) {
            moved << m_projects.at(i);
            if (i < destination)
                ++before;
        } else {
            rest << m_projects.at(i);
        }
    }
    // Offsets outside the list match nothing; if none match, the order stays and no signal goes
    // out.
    if (moved.isEmpty())
        return;
    // The destination counts positions in the old list, so the entries taken from before it are
    // subtracted. The clamp keeps a negative or too large destination from producing an invalid
    // insert position.
    const int at = std::clamp<int>(destination - before, 0, int(rest.size()));
    for (int i = 0; i < moved.size(); ++i)
        rest.insert(at + i, moved.at(i));
    m_projects = rest;
    emit projectsChanged();
}

std::optional<RTemplate> BatchExportViewModel::chosenTemplate() {
    const QString key = SettingsStore::read(SettingsKey::batch_export_tempalte_key);
    if (key.isEmpty())
        return std::nullopt;
    return ObjectStore::object<RTemplate>(key);
}

// Rebuilds the whole list on each template change and signals even when the result is the same, so
// receivers should expect repeats.
void BatchExportViewModel::reloadTemplates() {
    QList<RTemplate> menus;
    for (const RTemplate& tmpl : ObjectStore::objects<RTemplate>())
        if (!tmpl.menuName.isEmpty())
            menus << tmpl;
    m_templateMenus = menus;
    emit templateMenusChanged();
}

void BatchExportViewModel::exportProjects() {
    using namespace BatchExport;
    if (m_running)
        return;
    // This first reading serves the early refusal and the choice of panel; the job is built from
    // the second reading further down.
    BatchExportTo kind = SettingsStore::read(SettingsKey::batch_export_to);
    std::optional<RTemplate> tmpl = kind == BatchExportTo::template_ ? chosenTemplate() : std::nullopt;
    if (m_projects.isEmpty())
        return;
    BatchExportStrategy strategy = SettingsStore::read(SettingsKey::batch_export_strategy);
    // Choices that cannot write anything are refused before any panel opens.
    if (const std::optional<QString> reason = refusal(strategy, kind, tmpl)) {
        m_port.showFailure(*reason);
        return;
    }
    if (!anyTranscript(m_projects)) {
        m_port.showAlert(Texts::textTheProjectCurrentlyHasNoTranscriptionDataPle());
        return;
    }
    const std::optional<QString> target =
        writesIntoFolder(strategy) ? m_port.chooseFolder()
                                   : m_port.chooseSaveFile(proposedFileName(defaultName(m_projects), kind, tmpl));
    // A dismissed panel ends the export silently, before the summary or the running state is
    // touched.
    if (!target || target->isEmpty())
        return;
    // Read again: the panel was up meanwhile.
    kind = SettingsStore::read(SettingsKey::batch_export_to);
    strategy = SettingsStore::read(SettingsKey::batch_export_strategy);
    // The template depends on both the kind and its stored key, so it is looked up again too, and
    // the new combination has to pass the same refusal check.
    tmpl = kind == BatchExportTo::template_ ? chosenTemplate() : std::nullopt;

    if (const std::optional<QString> reason = refusal(strategy, kind, tmpl)) {
        m_port.showFailure(*reason);
        return;
    }
    Job job;
    job.operation = dispatch(strategy, kind, tmpl.has_value());
    if (job.operation == Operation::strategyNeedsTemplate || job.operation == Operation::nothing)
        return;
    // A copy of the list: moving, renaming or deleting projects in the window during the run does
    // not change what is exported, and the journal ids below keep the same order as the job.
    job.projects = m_projects;
    job.tmpl = tmpl;
    job.showSpeaker = !SettingsStore::read(SettingsKey::subtitle_hide_speaker);
    job.target = *target;
    // Each name the run takes is put to the check before the first file is written.
    const OutputTarget::Asking asking{[this](const QString& refusal) { m_port.showFailure(refusal); },
                                      [this](const QString& question) { return m_port.confirmReplace(question); }};
    const QList<PlannedFile> planned = plannedFiles(job);
    if (!OutputTarget::approve(plannedTargets(job), mediaOf(job.projects), asking))
        return;

    // The previous run's summary is dropped only here, once nothing can turn the export down any
    // more.
    m_summary.clear();
    emit summaryChanged(m_summary);
    setRunning(true);
    m_progress = 0;
    emit progressChanged(0);
    QStringList ids;
    for (const RProject& p : job.projects)
        ids.append(p.projectId);
    // A crash's next launch counts each file the run wrote whole from the
    // files themselves: the journal below hears of them a step later.
    const QString journal = m_journal = BatchJournal::begin(BatchKind::export_, ids, runRecord(planned));
    // Decides whether progress can be turned into finished projects. With 100 projects and a share
    // of 0.29, the product comes out just below 29 in floating point and would be cut to 28; the
    // added 1e-9 makes it 29, so ids 0 to 28 are marked. Each progress call starts again at the
    // first id.
    const bool eachFile = job.operation == Operation::eachFileSegment || job.operation == Operation::eachFileSrt ||
                          job.operation == Operation::eachFileTemplate;
    m_run = m_runner.run(
        this, [job](const CancelToken& cancel, const Progress& progress) { return run(job, cancel, progress); },
        std::function<void(const WorkResult<Result>&)>([this, journal](const WorkResult<Result>& done) {
            // The run's state is cleared before anything is reported, so a receiver of finished()
            // can already start the next export. A result with neither value nor error shows
            // nothing and does not emit finished().
            BatchJournal::end(journal);
            m_journal.clear();
            m_run.reset();
            setRunning(false);
            if (done.value)
                report(*done.value);
            else if (done.error)
                m_port.showFailure(done.error->localizedDescription());
        }),
        [this, journal, ids, eachFile](double value) {
            // A file a project goes through the projects in order: the share
            // done names those written. One file of all is written at the end.
            for (qsizetype i = 0; eachFile && i < qsizetype(value * double(ids.size()) + 1e-9) && i < ids.size(); ++i)
                BatchJournal::done(journal, ids.at(i));
            m_progress = value;
            emit progressChanged(value);
        });
}

// Only asks the run to stop. The handle and the running flag stay set until the finish callback
// clears them.
void BatchExportViewModel::cancel() {
    if (m_run)
        m_run->cancel();
}

void BatchExportViewModel::report(const BatchExport::Result& result) {
    using Outcome = BatchExport::Result::Outcome;
    // What the run did stays in the window; the alerts below add the failures.
    m_summary = result.outcome == Outcome::nothing ? QString() : BatchExport::summary(result);
    emit summaryChanged(m_summary);
    switch (result.outcome) {
    // Errors take precedence: if some files were written and others failed, the errors are shown
    // and the file manager is not opened.
    case Outcome::written:
        if (!result.errors.isEmpty())
            m_port.showFailure(result.errors.join(QStringLiteral("\n")));
        else if (result.written.size() == 1)
            m_port.revealFile(result.written.first());
        else
            m_port.openFolderSelecting(result.target, result.written);
        break;
    case Outcome::noProjectWithTask:
        m_port.showAlert(Texts::textTheProjectCurrentlyHasNoTranscriptionDataPle());
        break;
    case Outcome::firstProjectWithoutTask:
        m_port.showAlert(result.firstProjectName + QStringLiteral(": ") +
                         Texts::textTheProjectCurrentlyHasNoTranscriptionDataPle());
        break;
    case Outcome::failed:
        m_port.showFailure(result.errors.join(QStringLiteral("\n")));
        break;
    case Outcome::nothing:
        break;
    }
    // Emitted for every outcome, including one that showed no alert.
    emit finished(result);
}

void BatchExportViewModel::setRunning(bool running) {
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged(running);
}
