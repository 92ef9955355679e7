// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/PipelineNeighbours.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"

// The steps after a run, each only when the project asks for it. A step that
// starts work of another subsystem goes on from that work's completion; every
// completion holds this view model, so the chain ends even when the run queue
// has let go of it. A stop ends the chain at the next step: what was done is
// kept, nothing after it begins.

void ProjectViewModel::abandonRun() {
    // The flag goes up before the cancel, so that whatever the cancel sets off already finds it:
    // handleRunEvents then drops the run's progress, and the methods here that store a state
    // return without writing.
    m_abandoned = true;
    cancelRun();
}

// Entered from finishTask a second after the finish was stored. The snapshot is taken first, so it
// holds the rows as the run left them, before a merge or a second transcription changes them.
void ProjectViewModel::runPostTranscriptionChain() {
    if (m_abandoned)
        return;
    const RProject p = freshProject();
    project = p;
    if (p.autoSnapshot) {
        if (isRangeTask())
            LogMan::app().warn(QStringLiteral("retrans task not support auto snapshot"));
        else
            m_services.neighbours.createAutoSnapshot(p);
    }
    // Stays empty when no merge is asked for, and mergeResults then keeps what it held. With
    // autoMergeRepeat and autoRetrans both on, the first branch is passed over and a merge runs
    // only if autoMergeMark is on too.
    std::optional<QList<RSubtitle>> heads;
    if (p.autoMergeRepeat && !p.autoRetrans)
        heads = m_services.neighbours.mergeAfterRun(p, false, m_services.port);
    else if (p.autoMergeMark)
        heads = m_services.neighbours.mergeAfterRun(p, true, m_services.port);
    if (heads)
        mergeResults = *heads;
    autoRetransStep();
}

// Called at the head of the steps. On true the chain has already been completed, so the caller
// must return at once, or completion would be called a second time.
bool ProjectViewModel::endChainIfStopped() {
    if (!m_stopAsked || m_abandoned)
        return false;
    LogMan::app().info(QStringLiteral("the run of ") + projectName +
                       QStringLiteral(" was stopped: the steps after it are left out"));
    // writeFinish or an earlier step may have left the project in a state such as autoDicting;
    // without this a stopped run would go on showing it.
    markRunFinished();
    completeChain();
    return true;
}

void ProjectViewModel::autoRetransStep() {
    if (endChainIfStopped())
        return;
    const RProject p = freshProject();
    // There is something to transcribe again only where the merge gave results, and a range task,
    // itself a partial run, never starts another. In the other cases the chain goes straight on.
    if (!isRangeTask() && p.autoRetrans && !mergeResults.isEmpty()) {
        const auto self = shared_from_this();
        m_services.neighbours.runAutoRetrans(p, *this, [self] { self->dictionaryAndTranslateStep(); });
        return;
    }
    dictionaryAndTranslateStep();
}

void ProjectViewModel::dictionaryAndTranslateStep() {
    if (endChainIfStopped())
        return;
    const RProject p = freshProject();
    const auto self = shared_from_this();
    // The dictionary goes before the translation, which afterDictionaryStep starts. With
    // translation alone no state is set here, since writeFinish has already stored
    // autoTranslating.
    if (p.autoDict)
        m_services.neighbours.applyAutoDictionary(p, *this, [self] { self->afterDictionaryStep(); });
    else if (p.autoTranslate)
        m_services.neighbours.translateOnFinish(p, *this, [self] { self->diarizationStep(); });
    else
        diarizationStep();
}

void ProjectViewModel::afterDictionaryStep() {
    // The step's work has ended: its handle is let go, so that a later cancelRun does not reach
    // back to it.
    chainStepWork = {};
    m_services.port.trackEvent(QStringLiteral("Dict Auto"), {}, true);
    if (endChainIfStopped())
        return;
    const RProject p = freshProject();
    if (p.autoTranslate) {
        markAutoTranslating();
        const auto self = shared_from_this();
        // The project is read again because p was taken before markAutoTranslating changed the
        // stored state.
        m_services.neighbours.translateOnFinish(freshProject(), *this, [self] { self->diarizationStep(); });
        return;
    }
    // Nothing follows that would replace the autoDicting state, so it is ended here, before
    // diarization is even considered.
    markRunFinished();
    diarizationStep();
}

void ProjectViewModel::diarizationStep() {
    if (endChainIfStopped())
        return;
    const RProject p = freshProject();
    if (!p.autoDiarization) {
        processorStep();
        return;
    }
    // Asked before any state is set, so that a skipped diarization leaves the project as the step
    // before it left it.
    if (!m_services.neighbours.hasOnDeviceDiarization()) {
        LogMan::app().info(QStringLiteral("on-device diarization unavailable here, automatic diarization skipped"));
        processorStep();
        return;
    }
    // From here on the project shows autoDiarization, so every way out has to pass through
    // markRunFinished, either below or in afterDiarization.
    setRunStates(ProjectState::autoDiarization, TaskProcessingState::autoDiarization, TaskState::autoDiarization);
    if (!currentTask) {
        markRunFinished();
        processorStep();
        return;
    }
    // Stored first and read back after, so that the task handed to diarizeProject already carries
    // showSpeaker.
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RTask>(currentTask->taskId, [](RTask& stored) { stored.showSpeaker = true; }); });
    currentTask = ObjectStore::object<RTask>(currentTask->taskId);
    const auto audio = p.audioWavPath();
    // The read above gives nothing when the task's record has gone meanwhile, so currentTask is
    // tested a second time.
    if (!audio || !currentTask) {
        markRunFinished();
        processorStep();
        return;
    }
    const auto self = shared_from_this();
    m_services.neighbours.diarizeProject(freshProject(), *currentTask, *audio, [self] { self->afterDiarization(); });
}

void ProjectViewModel::afterDiarization() {
    markRunFinished();
    processorStep();
}

void ProjectViewModel::processorStep() {
    if (endChainIfStopped())
        return;
    const RProject p = freshProject();
    if (!p.autoJsProcessor) {
        llmStepOrFinish();
        return;
    }
    // The script runs in the background; the chain goes on once it has ended.
    const auto self = shared_from_this();
    m_services.neighbours.runAutoJsProcessor(p, [self] { self->llmStepOrFinish(); });
}

void ProjectViewModel::llmStepOrFinish() {
    if (endChainIfStopped())
        return;
    const RProject p = freshProject();
    if (p.autoAIProcessor) {
        setRunStates(ProjectState::autoLLMing, TaskProcessingState::autoLLMing, TaskState::autoLLMing);
        const auto self = shared_from_this();
        m_services.neighbours.runAutoLLMProcessor(freshProject(), *this, [self] { self->finishAfterLLM(); });
        return;
    }
    completeChain();
}

void ProjectViewModel::finishAfterLLM() {
    markRunFinished();
    completeChain();
}

// The one end of the chain, for a stopped run as well. The completion is called before the signal,
// and the export starts last; a range task or a stopped run exports and mails nothing.
void ProjectViewModel::completeChain() {
    if (m_abandoned)
        return;
    // Taken before the callback, since the completion or a slot of runFinished may drop the last
    // other hold on this object.
    const auto self = shared_from_this();
    if (completion)
        completion(currentTask);
    emit runFinished(this);
    if (!isRangeTask() && !m_stopAsked) {
        // The mail attaches what the export wrote: it waits for the export.
        m_services.neighbours.autoExportResults(*this, [self] { self->m_services.neighbours.sendResultEmail(*self); });
    }
}

void ProjectViewModel::setRunStates(ProjectState projectState, TaskProcessingState vmState, TaskState taskState) {
    if (m_abandoned)
        return;
    // Project and task change in one transaction, so no reader finds one in the new state and the
    // other in the old. The copies held here are read back before changed is emitted, so that
    // listeners see what is stored.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [&](RProject& stored) { setProjectStateUnlessDeleted(stored, projectState); });
        if (currentTask)
            t.modify<RTask>(currentTask->taskId, [&](RTask& stored) { stored.state = taskState; });
    });
    currentTaskState = vmState;
    project = freshProject();
    if (currentTask)
        currentTask = ObjectStore::object<RTask>(currentTask->taskId);
    emit changed();
}

void ProjectViewModel::markAutoTranslating() {
    if (m_abandoned)
        return;
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [&](RProject& stored) {
            setProjectStateUnlessDeleted(stored, ProjectState::autoTranslating);
            // The text of an earlier translation is cleared together with the state change, so it
            // is not shown for the new one.
            stored.autoTransState.clear();
        });
        if (currentTask)
            t.modify<RTask>(currentTask->taskId, [](RTask& stored) { stored.state = TaskState::autoTranslating; });
    });
    currentTaskState = TaskProcessingState::autoTranslating;
    project = freshProject();
    if (currentTask)
        currentTask = ObjectStore::object<RTask>(currentTask->taskId);
    emit changed();
}

// May run several times in one chain, and each call moves the task's finishTime on: finished at
// 10:00 after the dictionary and at 10:05 after the language model, the task keeps 10:05. The
// project's own finishTime stays as writeFinish stored it.
void ProjectViewModel::markRunFinished() {
    if (m_abandoned)
        return;
    const QDateTime now = m_services.clock.now();
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId,
                           [&](RProject& stored) { setProjectStateUnlessDeleted(stored, ProjectState::finished); });
        if (currentTask)
            t.modify<RTask>(currentTask->taskId, [&](RTask& stored) {
                stored.state = TaskState::finished;
                stored.finishTime = now;
            });
    });
    currentTaskState = TaskProcessingState::finish;
    project = freshProject();
    if (currentTask)
        currentTask = ObjectStore::object<RTask>(currentTask->taskId);
    emit changed();
}
