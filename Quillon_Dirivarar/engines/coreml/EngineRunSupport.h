// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTask.h"
#include "pipeline/ProjectViewModel.h"
#include "pipeline/RunEvents.h"
#include "velkkit/CancelToken.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

// What the on-device engines' runs share: the checks and the write of their
// start, the hand-over of work to the main thread and the two ways a run
// ends early.
namespace EngineRunSupport {

// Error 4034 of the pipeline, "the model file cannot be accessed".
DomainError modelNotAccessible();

// The model's folder when the name is set, safe and something exists there;
// throws modelNotAccessible() otherwise.
QString requireModelFolder(const std::optional<QString>& folder);

// The start write: the task pre-processing in its run language with its
// engine state processing, the project running; then the start mail.
void markStarted(ProjectViewModel& vm, const RTask& task, const QString& language);

// Runs fn on the main thread with the view model, after everything the run
// posted before, as one step of the run (ProjectViewModel::runStep: a write
// the store refuses ends the run); lastStep: the run's last, after which its
// thread posts nothing. Nothing when the view model is gone. Any thread;
// target was made on the main thread when the run started.
void onMain(const QPointer<ProjectViewModel>& target, std::function<void(ProjectViewModel&)> fn, bool lastStep = false);

// The background part of a run: the view model to come back to on the main
// thread, the channel of its events and its token.
using RunBody = std::function<void(const QPointer<ProjectViewModel>& vm, RunEvents& events, const CancelToken& cancel)>;

// Starts body on the pipeline's runner, held in the view model's
// currentTaskThread, with the keep-awake activity around it. A DomainError or
// other exception it throws ends the run as failed, or as cancelled once the
// token is.
void launch(ProjectViewModel& vm, RunBody body);

// Ends a run the user cancelled: logged, no alert, the pipeline cleans up.
void endCancelled(RunEvents& events);
// Ends a failed run: the pipeline cleans up and reports the error with an alert.
void endFailed(RunEvents& events, const DomainError& error);

} // namespace EngineRunSupport
