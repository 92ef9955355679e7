// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/PipelineNeighbours.h"

#include "pipeline/ProjectKit.h"
#include "pipeline/ProjectViewModel.h"
#include "pipeline/ResultDelivery.h"

// Forwards the steps around a run: ProjectKit takes the snapshot, merge, re-transcription,
// dictionary, translation and processor steps, ResultDelivery the e-mails and the automatic
// export. Nothing is decided here and no completion is called here; each done is moved on, so only
// the callee can complete its step.
void PipelineNeighbours::createAutoSnapshot(const RProject& project) {
    ProjectKit::createAutoSnapshot(project);
}

std::optional<QList<RSubtitle>> PipelineNeighbours::mergeAfterRun(const RProject& project, bool markOnly,
                                                                  PipelinePort& port) {
    return ProjectKit::mergeAfterRun(project, markOnly, port);
}

void PipelineNeighbours::runAutoRetrans(const RProject& project, ProjectViewModel& vm, Done done) {
    ProjectKit::runAutoRetrans(project, vm, std::move(done));
}

void PipelineNeighbours::applyAutoDictionary(const RProject& project, ProjectViewModel& vm, Done done) {
    ProjectKit::applyAutoDictionary(project, vm, std::move(done));
}

void PipelineNeighbours::translateOnFinish(const RProject& project, ProjectViewModel& vm, Done done) {
    ProjectKit::translateOnFinish(project, vm, std::move(done));
}

// Passes this object on where its siblings pass the view model, so ProjectKit can reach the
// overridable members, such as runJsProcessor, of the implementation in use.
void PipelineNeighbours::runAutoJsProcessor(const RProject& project, Done done) {
    ProjectKit::runAutoJsProcessor(project, *this, std::move(done));
}

void PipelineNeighbours::runAutoLLMProcessor(const RProject& project, ProjectViewModel& vm, Done done) {
    ProjectKit::runAutoLLMProcessor(project, vm, std::move(done));
}

void PipelineNeighbours::sendStartedEmail(ProjectViewModel& vm) {
    ResultDelivery::sendStartedEmail(vm);
}

void PipelineNeighbours::autoExportResults(ProjectViewModel& vm, Done done) {
    ResultDelivery::autoExportResults(vm, std::move(done));
}

void PipelineNeighbours::sendResultEmail(ProjectViewModel& vm) {
    ResultDelivery::sendResultEmail(vm);
}
