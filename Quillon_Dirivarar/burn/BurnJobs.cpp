// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/BurnJobs.h"

#include "burn/BurnExports.h"
#include "media/SubtitleStyleArguments.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"

namespace BurnJobs {

namespace {

using ExportRoutine = void (*)(BurnViewModel&, const RProject&, ExportTargetRange, const QString&,
                               const QList<RSubtitle>&, const CancelToken&);

// Both exports share this path and differ in the routine and the extensions. Everything up to the
// runner happens on the calling thread; the first lambda is the work, the second takes its result
// and updates the shown state.
void run(const Environment& env, const std::shared_ptr<BurnViewModel>& viewModel, const QString& projectId,
         const QString& extension, const QStringList& extensions, ExportRoutine routine) {
    const std::optional<RProject> project = ObjectStore::object<RProject>(projectId);
    if (!project)
        return;
    // Must come first, because both the proposed name and the rows taken below are read from the
    // model's selection.
    viewModel->takeFollowedSelection();
    const QString name = proposedName(*project, *viewModel, extension);
    const std::optional<QString> chosen = env.chooseSave ? env.chooseSave(name, extensions) : std::nullopt;
    // A missing chooser, a declined question, an empty path and a refused target all end here
    // quietly: no state changes and env.ended is not called.
    if (!chosen || chosen->isEmpty() || !OutputTarget::approve(*chosen, project->mediaFiles(), env.asking))
        return;
    const ExportTargetRange target = SettingsStore::read(SettingsKey::eburn_target);
    // Without a selection target the list stays empty and the routine reads the rows from the
    // frozen project instead.
    const QList<RSubtitle> rows =
        target == ExportTargetRange::selectedSubtitle ? viewModel->selectedRows() : QList<RSubtitle>{};
    // The lambdas capture these copies by value, so edits to the project or selection during the
    // export do not reach it, and they outlive this function and the caller's env.
    const RProject frozen = *project;
    const QString output = *chosen;
    const Reveal reveal = env.reveal;
    const std::function<void()> ended = env.ended;
    // The model stays alive while its export runs, also when its window closes.
    env.runner.run(
        viewModel.get(),
        [viewModel, frozen, target, output, rows, routine](const CancelToken& cancel) {
            routine(*viewModel, frozen, target, output, rows, cancel);
        },
        std::function<void(const WorkResult<void>&)>([viewModel, reveal, ended](const WorkResult<void>& result) {
            // An error arrives here when the routine threw, for instance in its checks before
            // ffmpeg. stateThread may then still hold an earlier value, so the shown state is set
            // to error directly.
            if (result.error) {
                viewModel->setState(HardExportState::error);
                viewModel->errorMessage = result.error->localizedDescription();
                MErr::report(*result.error, std::nullopt, true);
            } else {
                // Without an exception, the outcome is whatever endJob left in stateThread.
                HardExportState outcome = viewModel->stateThread();
                // Stopped by the application before ffmpeg ever ran.
                if (outcome == HardExportState::exporting || outcome == HardExportState::cancelling ||
                    outcome == HardExportState::inited)
                    outcome = HardExportState::cancelled;
                viewModel->setState(outcome);
                if (outcome == HardExportState::finished && viewModel->resultFile && reveal)
                    reveal(*viewModel->resultFile);
                // A failed run (not a cancel) says why, in ffmpeg's words.
                if (outcome == HardExportState::error) {
                    QString text = Texts::textVideoExport() + QStringLiteral(": ") + MText::sysFailed();
                    // The reason is the failure text left by runExportSession or commitOutput;
                    // without one the message stays at its general first line.
                    if (const auto reason = viewModel->failureText(); reason && !reason->isEmpty())
                        text += QStringLiteral("\n") + *reason;
                    viewModel->errorMessage = text;
                    MErr::report(text, std::nullopt, true);
                }
            }
            // Called last and after either result, so a waiting caller sees the final state and
            // error text.
            if (ended)
                ended();
        }));
}

} // namespace

QString proposedName(const RProject& project, const BurnViewModel& viewModel, const QString& extension) {
    std::optional<SubtitleStyleArguments::ExportSpan> span;
    const QList<RSubtitle>& rows = viewModel.selectedRows();
    // The rows are taken to be in cue order, so the first start and last end bound the selection:
    // rows from 5,000 to 20,000 ms pass exactly those two times on to the name.
    if (!rows.isEmpty())
        span = SubtitleStyleArguments::exportSpan(rows.first().t0, rows.last().t1);
    return SubtitleStyleArguments::suggestedExportName(project.fileName, extension, span);
}

void exportSoftTracks(const Environment& env, const std::shared_ptr<BurnViewModel>& viewModel,
                      const QString& projectId) {
    // The setting decides which extension is proposed, but the user may save as either;
    // exportVideoSoftcode then goes by the suffix of the chosen file.
    run(env, viewModel, projectId, SubtitleStyleArguments::packExtension(),
        {QStringLiteral("mkv"), QStringLiteral("mp4")}, &MediaKit::exportVideoSoftcode);
}

void makeForceStyle(BurnViewModel& viewModel) {
    const QString text = SubtitleStyleArguments::burnedInStyleText();
    LogMan::app().trace(QStringLiteral("customFormat:\n") + text);
    viewModel.setCustomFormat(text);
}

void startHardBurn(const Environment& env, const std::shared_ptr<BurnViewModel>& viewModel, const QString& projectId) {
    // The style has to be in the model before the work starts, because burnHardCodeVideo reads
    // customFormat on the worker. With the ASS style it uses a fixed override instead, so nothing
    // is built.
    if (SettingsStore::read(SettingsKey::previewer_subtitle_style) == PreviewerSubtitleStyle::srt)
        makeForceStyle(*viewModel);
    const QString extension = SubtitleStyleArguments::hardExtension();
    // Unlike the soft-track export, the chooser is offered the single extension from the settings.
    run(env, viewModel, projectId, extension, {extension}, &MediaKit::burnHardCodeVideo);
}

} // namespace BurnJobs
