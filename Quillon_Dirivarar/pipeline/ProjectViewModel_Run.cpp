// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TaskDBHelper.h"
#include "pipeline/CutPointList.h"
#include "pipeline/PipelineNeighbours.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectViewModel.h"
#include "pipeline/WhisperCppRun.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/StoreReserve.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/AppPaths.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

void breadcrumb(PipelinePort& port, const QString& message) {
    // The setting is read at each call, so that switching crash reports off takes effect at once.
    if (SettingsStore::read(SettingsKey::enable_crash_report))
        port.leaveBreadcrumb(message);
}

// A chunk that a cancelled or killed run left unfinished is run again from
// its start: the rows it had already written are removed first, and the
// task's position goes back to where the first of them starts, so that the
// progress shown matches the rows that are left.
void reopenInterruptedChunks(const RTask& task) {
    const auto interrupted =
        ObjectStore::objects<RChunk>(Query()
                                         .where(QStringLiteral("task"), task.taskId)
                                         .where(QStringLiteral("activity"), RChunkActivity::voice)
                                         .where(QStringLiteral("state"), Query::Op::in,
                                                QList<RChunkState>{RChunkState::pause, RChunkState::processing}));
    // Past this point there is at least one chunk, which the search for the earliest one below
    // needs.
    if (interrupted.isEmpty())
        return;
    ObjectStore::write([&](WriteTxn& t) {
        for (RChunk chunk : interrupted) {
            for (RSubtitle row : ObjectStore::objects<RSubtitle>(
                     Query()
                         .where(QStringLiteral("taskId"), task.taskId)
                         .where(QStringLiteral("chunkId"), chunk.id)
                         .where(QStringLiteral("state"), Query::Op::ne, SubtitleState::deleted))) {
                // The rows are marked deleted, not taken out of the store; the query above leaves
                // out those already marked, so they are not written again.
                row.state = SubtitleState::deleted;
                t.update(row);
            }
            // State, position and percentage all go back, so that the chunk counts as not begun
            // and is picked up with the pending ones.
            chunk.state = RChunkState::normal;
            chunk.currentT1 = 0;
            chunk.percent = 0;
            t.update(chunk);
        }
        // The earliest start decides. With chunks at 30000 and 60000 reopened and the task at
        // 75000, the task goes back to 30000; of 120000 in all that shows as 0.25.
        const qint64 reopenedFrom =
            std::min_element(interrupted.cbegin(), interrupted.cend(), [](const RChunk& a, const RChunk& b) {
                return a.start < b.start;
            })->start;
        t.modify<RTask>(task.taskId, [&](RTask& stored) {
            // The position is only ever moved back: a task that had not got past the earliest
            // reopened chunk keeps its place.
            if (stored.currentT1 <= reopenedFrom)
                return;
            stored.currentT1 = reopenedFrom;
            if (stored.audioLen != 0)
                stored.currentPrecent = std::min(1.0f, float(double(reopenedFrom) / double(stored.audioLen)));
        });
    });
    LogMan::app().info(
        QStringLiteral("reopened %1 interrupted chunks of task %2").arg(interrupted.size()).arg(task.taskId));
}

} // namespace

// Starts a run: clears what the last one left, settles the chunk plan, loads the options and hands
// over to the task's engine. It throws when there are no cut points, no chunk plan or no usable
// model, so a caller has to be ready for an error instead of a started run.
void ProjectViewModel::transcribe(const RTask& task, const QString& wavPath) {
    // Left over from the run before, these flags would make the new run's events be dropped or its
    // finish be recorded as a failure.
    m_runEnded = false;
    m_storeRefused = false;
    m_stopAsked = false;
    // The grace timer of refuseRunOnStore compares this number, so one set by an earlier run
    // leaves the new run alone.
    ++m_runNumber;
    const bool isSubTask = task.taskType != RTaskType::base;
    const RProject p = freshProject();
    project = p;
    // Only a base task follows the chunk plan; any other kind is run in one piece even when the
    // project is in chunk mode.
    const bool chunked = task.taskType == RTaskType::base && p.chunkMode;
    if (chunked) {
        if (!p.qcConf)
            throw error(chunkModeWithoutCutPoints, Texts::textPleaseUseQuickCutInAiModelS());
        // Must come before the chunk lists are read below, since it changes the states by which
        // chunks are chosen.
        reopenInterruptedChunks(task);
        whisperChunks = TaskDBHelper::normalChunks(task);
        // An existing plan is kept, so that a resumed task goes on with the chunks still to do and
        // does not split the audio anew.
        if (!whisperChunks.isEmpty()) {
            LogMan::app().info(QStringLiteral("silent stratey chunks is exist skip generate."));
        } else {
            LogMan::app().info(
                QStringLiteral("silent stratey chunks is empty. use project qcConf to create chunks now"));
            if (!generateSilentStrategyChunks(task))
                throw error(noChunkPlan, Texts::textFailToSplitMediaAudioToSile());
        }
        whipserChunksUnProcessVoice = TaskDBHelper::pendingVoiceChunks(task);
        RTask progress = task;
        TaskDBHelper::chunkProgress(progress);
    }

    taskExecStartTime = m_services.clock.now();
    // Read after the reopening, which may have moved the task's stored position back.
    currentTask = ObjectStore::object<RTask>(task.taskId).value_or(task);
    // The point from which addTranscribedSegments measures the speed, and which the engine gets in
    // its options. In chunk mode the loop below may lower it: a task at 50000 with a pending chunk
    // from 30000 starts at 30000.
    taskT1 = currentTask->currentT1;
    if (chunked) {
        // No chunk still to run holds rows (an interrupted one was reopened
        // above), so each is transcribed whole: the position the task reached
        // must not make the engine start inside one. The last row of a chunk
        // may also end past the chunk, inside the next.
        for (const RChunk& chunk : whipserChunksUnProcessVoice)
            taskT1 = std::min(taskT1, chunk.start);
    }
    taskId = task.taskId;
    // Has to come before the engine is chosen, as prepareWhisperCpp reads the options from the
    // members filled here.
    loadRunOptions(*currentTask, p);
    emit changed();

    switch (task.engine) {
    case TranscribeEngine::whisperkit:
        m_services.neighbours.runWhisperKit(*this, *currentTask, wavPath);
        return;
    case TranscribeEngine::parakeet:
        m_services.neighbours.runParakeet(*this, *currentTask, wavPath);
        return;
    case TranscribeEngine::apple:
        m_services.neighbours.runAppleSpeech(*this, *currentTask, wavPath);
        return;
    // Every engine not named above is run by whisper.cpp, the only one prepared in this class.
    default:
        prepareWhisperCpp(*currentTask, wavPath, isSubTask);
    }
}

// A base task takes its options from the project; any other takes the ones stored with the task
// itself, so that a partial run can differ without touching the project's settings.
void ProjectViewModel::loadRunOptions(const RTask& task, const RProject& p) {
    if (task.taskType == RTaskType::base) {
        whisperEnglish = p.whisperEnglish;
        whisperPrompt = p.prompt;
        whisperTemperatureInc = p.temperatureInc;
        whisperBeamSize = p.beamSize;
        whisperEntropyThold = p.entropyThold;
        whisperNMaxTextContext = p.nMaxTextCtx;
        whisperSuppressSilentAhead = p.suppressSilentAhead;
        whisperSuppressNonSpeechTokens = p.suppressNonSpeechToken;
        whisperFlashAttn = p.flashAttention;
        whisperChunkMode = p.chunkMode;
        whisperThreads = p.threads;
        whisperSegmentMaxLen = p.segmentMaxLen;
        whisperWrap = p.wrap;
        // Cleared explicitly, because this object may have run a range before and its prompt would
        // otherwise carry over into the full run.
        whisperPromptRange.clear();
        whisperPromptRangeActive = false;
    } else {
        whisperEnglish = task.subWhisperEnglish;
        whisperPrompt = task.subPrompt;
        whisperTemperatureInc = task.subTemperatureInc;
        whisperBeamSize = task.subBeamSize;
        whisperEntropyThold = task.subEntropyThold;
        whisperNMaxTextContext = task.subNMaxTextCtx;
        whisperSuppressSilentAhead = task.subSuppressSilentAhead;
        whisperSuppressNonSpeechTokens = task.subSuppressNonSpeechToken;
        whisperFlashAttn = task.subFlashAttention;
        whisperChunkMode = false;
        whisperThreads = task.threads;
        whisperSegmentMaxLen = task.segmentMaxLen;
        whisperWrap = task.wrap;
        whisperPromptRange = task.taskRangePreprompt;
        whisperPromptRangeActive = task.taskRangePrepromptActive;
    }
    // The one option that comes from the project for both kinds of task.
    whisperVAD = p.vad;
}

// Makes the chunk records from the project's cut points. False means that there was no project, no
// cut points or no resulting chunk; nothing is stored then, and transcribe turns it into an error.
bool ProjectViewModel::generateSilentStrategyChunks(const RTask& task) {
    const auto owner = ObjectStore::resolve(task.project);
    if (!owner || !owner->qcConf)
        return false;
    QList<RChunk> records;
    for (const auto& chunk : QCChunk::makeChunks(QCCutPoint::parseList(*owner->qcConf)))
        records.append(makeChunkRecord(chunk, task, owner->projectId));
    if (records.isEmpty())
        return false;
    ObjectStore::write([&](WriteTxn& t) {
        // The highest id is read inside the transaction and counted up from there: after 41 the
        // new chunks get 42, 43 and so on, while mOrder starts at 0 and keeps the order of the cut
        // points.
        qint64 nextId = ObjectStore::maxOf<RChunk, qint64>(QStringLiteral("id")).value_or(0) + 1;
        qint64 order = 0;
        for (RChunk& record : records) {
            record.id = nextId++;
            record.mOrder = order++;
            t.add(record);
        }
    });
    return true;
}

// Checks the model, stores the project as running and starts the background job. Both checks come
// before the first write, so a missing model throws while project and task still have their old
// states.
void ProjectViewModel::prepareWhisperCpp(const RTask& task, const QString& wavPath, bool isSubTask) {
    PipelinePort& port = m_services.port;
    const auto model = ObjectStore::object<RModel>(task.modelKey);
    if (!model) {
        breadcrumb(port, QStringLiteral("can't access ai model modelKey: ") + task.modelKey);
        throw error(modelNotAccessible, Texts::textCantAccessModel());
    }
    whisperUseGPU = SettingsStore::read(SettingsKey::is_use_gpu);
    // Larger beam sizes are cut to 6 for this run only: 8 becomes 6 and 5 stays. The value stored
    // with the project or task is not changed.
    if (whisperBeamSize > 6) {
        LogMan::app().info(QStringLiteral("beam size fixed to 6."));
        whisperBeamSize = 6;
    }
    const QString modelPath = QDir(AppPaths::modelsPath()).filePath(model->fileName);
    // A model's record can outlive its file, so the file itself is looked for, and the path goes
    // into the message to show where.
    if (!QFileInfo(modelPath).isFile()) {
        breadcrumb(port, QStringLiteral("can't access ai model localPath: ") + modelPath);
        throw error(modelNotAccessible, Texts::textCantAccessModel() + QLatin1Char(' ') + modelPath);
    }
    // A Core ML model is a folder, hence isDir. The answer is only logged here; whether it was
    // used is reported later by the engine's coreMLUsage event.
    const bool coreML = QFileInfo(QDir(AppPaths::modelsPath()).filePath(model->coreMLFileName())).isDir();
    const RProject p = freshProject();
    const QString folder = p.makeProjectFolder();
    LogMan::app().info(QStringLiteral("project ") + p.fileName + QStringLiteral(" pre-processing with model: ") +
                       modelPath + QStringLiteral(" coreML:") +
                       (coreML ? QStringLiteral("true") : QStringLiteral("false")));
    LogMan::app().info(QStringLiteral("transcribe wav file: ") + wavPath);
    QString runLang = task.lang;
    // A detected language counts only while the project is still set to detect it. With
    // "autoDetect" and "de" found, the run uses "de"; with a language chosen by hand, task.lang
    // stands.
    if (p.langDetected && p.lang == QLatin1String("autoDetect")) {
        runLang = *p.langDetected;
        LogMan::app().info(QStringLiteral("Use Pre-processing langDetected: ") + runLang);
    }
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(task.taskId, [&](RTask& stored) {
            stored.state = TaskState::preProcessing;
            stored.lang = runLang;
        });
        t.modify<RProject>(projectId,
                           [](RProject& stored) { setProjectStateUnlessDeleted(stored, ProjectState::running); });
    });
    project = freshProject();
    // Read back after the write, so that the task copied into the inputs has the new state and the
    // language really used.
    currentTask = ObjectStore::object<RTask>(task.taskId).value_or(task);
    m_services.neighbours.sendStartedEmail(*this);
    currentTaskPreProcessingState = TaskPreProcessingState::working;

    // Everything the job needs is copied here by value: it works on another thread, where reading
    // members of this object would race with changes made on its own thread.
    WhisperCppRunInputs inputs;
    inputs.taskId = taskId;
    inputs.modelPath = modelPath;
    inputs.wavPath = wavPath;
    inputs.projectFolder = folder;
    inputs.lang = runLang;
    inputs.isSubTask = isSubTask;
    inputs.task = *currentTask;
    inputs.useGPU = whisperUseGPU;
    inputs.flashAttn = whisperFlashAttn;
    inputs.chunkMode = whisperChunkMode;
    inputs.promptRange = whisperPromptRange;
    inputs.promptRangeActive = whisperPromptRangeActive;
    inputs.chunks = whipserChunksUnProcessVoice;
    inputs.options.whisperThreads = whisperThreads;
    inputs.options.whisperBeamSize = whisperBeamSize;
    inputs.options.whisperTemperatureInc = whisperTemperatureInc;
    inputs.options.whisperEntropyThold = whisperEntropyThold;
    inputs.options.whisperNMaxTextContext = whisperNMaxTextContext;
    inputs.options.whisperEnglish = whisperEnglish;
    inputs.options.whisperSuppressSilentAhead = whisperSuppressSilentAhead;
    inputs.options.whisperSuppressNonSpeechTokens = whisperSuppressNonSpeechTokens;
    inputs.options.whisperSegmentMaxLen = whisperSegmentMaxLen;
    inputs.options.whisperWrap = whisperWrap;
    inputs.options.whisperVAD = whisperVAD;
    inputs.options.whisperPrompt = whisperPrompt;
    inputs.options.taskT1 = taskT1;

    // The job captures these locals and not this, so it neither keeps the view model alive nor
    // touches it. The shared event box stays valid for as long as the job still has something to
    // send.
    WhisperContextFactory* contexts = m_services.whisperContexts;
    MSysKit* sleep = &m_services.sleepPrevention;
    std::shared_ptr<RunEvents> events = m_events;
    currentTaskThread = m_services.runner.start([inputs, contexts, sleep, events](const CancelToken& cancel) {
        runWhisperCpp(inputs, contexts, *sleep, *events, cancel);
    });
    // Tells cancelRun that there is a thread to cancel rather than a remote run; the end of the
    // run takes it back.
    hasTaskThread = true;
    emit changed();
}

// Stops whatever is going on: work of a step after the run, then either the background thread or
// an engine run elsewhere. It only asks for the stop; the state is put in order when the end
// arrives.
void ProjectViewModel::cancelRun() {
    chainStepWork.cancel();
    if (hasTaskThread)
        currentTaskThread.cancel();
    else if (stopRemoteRun)
        std::exchange(stopRemoteRun, nullptr)();
}

// Ends a run whose rows the store would not take. With lastStep no further event is to come, so
// the run is completed at once; otherwise the engine is asked to stop and given a limited time to
// do so.
void ProjectViewModel::refuseRunOnStore(const ObjectStoreError& error, bool lastStep) {
    // The first refusal gives the reason; later ones, which may merely follow from it, do not
    // replace it but still repeat the cancel.
    if (!m_storeRefused) {
        m_storeRefused = true;
        m_storeRefusal = StoreFailure::reason(error);
        LogMan::app().error(QStringLiteral("the store refused a write of the run of ") + projectName +
                            QStringLiteral(", which stops: ") + error.message());
    }
    cancelRun();
    if (lastStep && !m_runEnded) {
        completeRun(true, m_storeRefusal);
        return;
    }
    // The engine is told to stop, and its end tells why; one that goes on
    // (a long stretch it cannot leave midway) is not waited for: the run
    // ends here all the same, and the engine's late end only lets go of it.
    const std::weak_ptr<ProjectViewModel> weak = weak_from_this();
    // The timer holds the view model weakly, so that waiting does not prolong its life, and a copy
    // of the run number. It does nothing if the engine ended in time or another run has begun.
    m_services.clock.after(kRefusedRunGraceMs, this, [weak, run = m_runNumber] {
        const auto vm = weak.lock();
        if (!vm || vm->m_runEnded || vm->m_runNumber != run)
            return;
        LogMan::app().warn(QStringLiteral("the engine of ") + vm->projectName +
                           QStringLiteral(" did not stop after the refused write; the run ends now"));
        vm->completeRun(true, vm->m_storeRefusal);
    });
}

// Lets code outside this class act on the run while a refused write still leads to an orderly end.
// Other errors pass through to the caller.
void ProjectViewModel::runStep(const std::function<void(ProjectViewModel&)>& step, bool lastStep) {
    if (m_runEnded)
        return;
    try {
        step(*this);
    } catch (const ObjectStoreError& error) {
        refuseRunOnStore(error, lastStep);
    }
}

// ---- What the background run sends back ------------------------------------------

void ProjectViewModel::handleRunEvents() {
    // Keeps this alive while the events are handled, when the run queue lets go.
    const auto keep = weak_from_this().lock();
    // Takes everything queued so far in one go; events sent while these are handled wait for the
    // next call.
    QList<RunEvent> events = m_events->take();
    // Everything that arrived together up to the run's end (rows, chunk
    // states, engine reports) is stored in one transaction: one commit, one
    // announcement. The end itself (finish or clean-up) follows on its own,
    // since it hands the project back to the run queue.
    qsizetype at = 0;
    // Splits the events at each end: rows, a report, a chunk state and a finish become one
    // transaction for the first three and a separate call for the finish.
    while (at < events.size()) {
        qsizetype stop = at;
        while (stop < events.size() && !std::holds_alternative<FinishEvent>(events.at(stop)) &&
               !std::holds_alternative<CleanEvent>(events.at(stop)))
            ++stop;
        if (stop > at) {
            // The progress of an abandoned or refused run is skipped, but the loop goes on, since
            // its ending must still release the thread.
            if (m_abandoned || m_storeRefused) {
                at = stop;
            } else {
                try {
                    ObjectStore::write([&](WriteTxn&) { handleRunProgress(events, at, stop); },
                                       ObjectStore::Notify::yes);
                } catch (const ObjectStoreError& error) {
                    // The store takes no rows (a full disk): the run stops
                    // and its end, still to come from the engine, tells why
                    // and hands the project back to the queue.
                    at = stop;
                    refuseRunOnStore(error, false);
                }
            }
        }
        if (at < events.size())
            handleRunEnding(events[at++]);
    }
}

// The events of a run in progress, from..to (none of them an end).
void ProjectViewModel::handleRunProgress(QList<RunEvent>& events, qsizetype& from, qsizetype to) {
    // Rows that arrived together are written together, even when the engine's
    // progress reports came between them: each report replaces the one
    // before, so only the latest is stored, after the rows it followed.
    QList<SegmentEvent> segments;
    // Only the latest report is kept: row A, 10, row B, 20 leads to one call with both rows and
    // 20.
    bool progressPending = false;
    int enginePercent = 0;
    const auto flushSegments = [&] {
        // Pending report and rows are taken out before they are passed on, so nothing is stored
        // twice by the next flush.
        const bool progress = std::exchange(progressPending, false);
        if (!segments.isEmpty())
            addTranscribedSegments(std::exchange(segments, {}),
                                   progress ? std::optional<int>(enginePercent) : std::nullopt);
        else if (progress)
            onEngineProgress(enginePercent);
    };
    for (; from < to; ++from) {
        // Looked at for each event, because handling one may lead to the run being abandoned.
        if (m_abandoned) {
            // Abandoned meanwhile: nothing more is written.
            from = to;
            return;
        }
        RunEvent& event = events[from];
        if (auto* segment = std::get_if<SegmentEvent>(&event)) {
            segments.append(std::move(*segment));
            continue;
        }
        if (auto* engine = std::get_if<EngineEvent>(&event); engine && engine->kind == EngineEvent::Kind::progress) {
            enginePercent = engine->percent;
            progressPending = true;
            continue;
        }
        // Any other event first sends out what was gathered, so that a chunk's rows are stored
        // before the change of state that came after them.
        flushSegments();
        if (auto* chunkState = std::get_if<ChunkStateEvent>(&event)) {
            // Noted before the chunk's rows arrive, so that addTranscribedSegments can mark the
            // first of them.
            if (chunkState->state == RChunkState::processing)
                m_chunksAwaitingFirstRow.insert(chunkState->chunk.id);
            setChunkState(chunkState->chunk, chunkState->state);
        } else if (auto* engine = std::get_if<EngineEvent>(&event)) {
            switch (engine->kind) {
            case EngineEvent::Kind::started:
                onEngineStarted();
                break;
            case EngineEvent::Kind::cancelled:
                onEngineCancelled();
                break;
            case EngineEvent::Kind::languageDetected:
                onLanguageDetected(engine->language);
                break;
            case EngineEvent::Kind::coreMLUsage:
                currentTaskUsingCoreMLModule = engine->flag;
                onCoreMLUsage(engine->flag ? 1 : 0);
                break;
            case EngineEvent::Kind::progress:
                break; // gathered above
            }
        }
    }
    // Rows and a report at the end of the batch have no later event to send them out, and would be
    // lost without this.
    flushSegments();
}

// Handles the one event that ends a run. A finish leads to finishTask, a clean-up to completeRun,
// and a refused write turns either into a failed run.
void ProjectViewModel::handleRunEnding(RunEvent& event) {
    if (m_abandoned || m_runEnded) {
        // An abandoned run, or one already ended for a refused write, only
        // lets go of its thread.
        hasTaskThread = false;
        currentTaskThread = WorkHandle();
        return;
    }
    if (auto* finish = std::get_if<FinishEvent>(&event)) {
        // Rows the store refused are missing: no finish is recorded.
        if (m_storeRefused)
            completeRun(true, m_storeRefusal);
        else
            finishTask(finish->task, finish->transcription);
    } else if (auto* clean = std::get_if<CleanEvent>(&event)) {
        // Copied first, because completeRun resets the member and the test after it still needs
        // the answer.
        const bool refused = m_storeRefused;
        std::optional<QString> failure;
        if (refused)
            failure = m_storeRefusal;
        else if (clean->error)
            failure = clean->error->localizedDescription();
        // A plain cancel has neither an error nor a refusal, so it ends as not failed and leaves
        // no message in the row.
        completeRun(clean->error.has_value() || refused, failure);
        // A refusal has already been reported by completeRun; reporting the engine's error as well
        // would tell of the same stop twice.
        if (clean->error && !refused)
            m_services.port.reportError(*clean->error, clean->context, true);
    }
}

// The clean-up of a failed or cancelled run.
void ProjectViewModel::completeRun(bool failed, const std::optional<QString>& failure) {
    // Set before anything else, so that an end arriving late or the grace timer finds the run over
    // and does not complete it again.
    m_runEnded = true;
    hasTaskThread = false;
    currentTaskThread = WorkHandle();
    // Dropped so that a later cancelRun cannot stop a remote run that has already ended.
    stopRemoteRun = nullptr;
    currentTaskPreProcessingState = TaskPreProcessingState::normal;
    currentTaskState = TaskProcessingState::normal;
    LogMan::app().info(QStringLiteral("task cleaned"));
    // Read and cleared in one step: the answer is needed below, and the flag must not spoil the
    // next run. The reason in m_storeRefusal stays, as the report at the end uses it.
    const bool refused = std::exchange(m_storeRefused, false);
    try {
        // Written even on the disk that filled: the room kept for it is
        // given up, so the row shows the run stopped, ready to start again.
        ObjectStore::writeEnding([&](WriteTxn& t) {
            t.modify<RProject>(projectId, [&](RProject& stored) {
                setProjectStateUnlessDeleted(stored, ProjectState::waitExec);
                // The row says the run failed, and why, until the next start.
                if (failed && failure && !failure->isEmpty())
                    stored.errMsg = Texts::textTranscriptionFail() + QStringLiteral(": ") + *failure;
                // The task is found through the project's latest task and not through currentTask,
                // so it is set right even if this object never loaded it. A deleted one is left as
                // it is.
                if (const auto latest = stored.latestTask.key())
                    t.modify<RTask>(*latest, [](RTask& task) {
                        if (task.state != TaskState::deleted)
                            pauseCutShortRun(task);
                    });
            });
        });
    } catch (const ObjectStoreError& error) {
        // Left marked running: the next launch makes it wait again, as
        // after a run cut off. The queue goes on meanwhile.
        if (!refused)
            StoreFailure::tell(error);
        LogMan::app().error(QStringLiteral("the end of the run was not stored: ") + error.message());
    }
    // Done whether or not the write succeeded, so that the view shows what is really stored and
    // runStopped still reaches its listeners.
    project = freshProject();
    emit changed();
    emit runStopped(this, failed);
    if (refused)
        m_services.port.reportError(DomainError::text(Texts::textTheTranscriptionOf1Stopped2TheRowsItHadWritt().arg(
                                        projectName, m_storeRefusal)),
                                    std::nullopt, true);
}

void ProjectViewModel::setChunkState(const RChunk& chunk, RChunkState state) {
    // The chunk's state and its task's chunk count change in one transaction;
    // only those fields are rewritten (a task is a large record, and this
    // comes twice for every chunk).
    ObjectStore::write([&](WriteTxn& t) {
        // Nothing is set when the chunk's record has gone, for instance with a plan made anew; the
        // task's count is then left alone too.
        if (!t.setFields<RChunk>(chunk.id, {WriteTxn::assign(&RChunk::state, state)}))
            return;
        const auto taskKey = chunk.task.key();
        if (!taskKey)
            return;
        // The progress text is made after the chunk's new state was set and within the same
        // transaction, so it counts this change. The chunk percentage returns to 0 at every change
        // of state, ready for the next chunk.
        t.setFields<RTask>(*taskKey, {WriteTxn::assign(&RTask::currentChunkPrecent, 0.0f),
                                      WriteTxn::assign(&RTask::chunkState, TaskDBHelper::chunkProgressText(*taskKey))});
    });
}

// The end of a successful run: stores the finish and, a second later, starts the steps after it. A
// run already ended, for example by the grace timer, is not finished a second time.
void ProjectViewModel::finishTask(const RTask& task, const QString& transcription) {
    if (m_runEnded)
        return;
    if (m_storeRefused) {
        // Rows the store refused are missing: no finish is recorded.
        completeRun(true, m_storeRefusal);
        return;
    }
    const RProject p = freshProject();
    const QDateTime now = m_services.clock.now();
    try {
        writeFinish(p, task, transcription, now);
    } catch (const ObjectStoreError& error) {
        // Passed as the last step, because the engine has ended and no other event will come to
        // complete the run.
        refuseRunOnStore(error, true);
        return;
    }
    // Set only after the write went through: had it been set before, refuseRunOnStore would take
    // the run for ended and never complete it.
    m_runEnded = true;
    project = freshProject();
    currentTask = ObjectStore::object<RTask>(task.taskId);
    hasTaskThread = false;
    emit changed();
    // A strong hold, unlike the one of the grace timer: the chain has to run even if the queue
    // lets go of this object during the second of waiting.
    const auto self = shared_from_this();
    m_services.clock.after(1000, this, [self] { self->runPostTranscriptionChain(); });
}

// Records the finish and at once gives project and task the state of the step that comes next, so
// that they do not show as finished in between. The order, dictionary before translation, must
// match dictionaryAndTranslateStep.
void ProjectViewModel::writeFinish(const RProject& p, const RTask& task, const QString& transcription,
                                   const QDateTime& now) {
    ObjectStore::write([&](WriteTxn& t) {
        RProject storedProject = p;
        storedProject.finishTime = now;
        // Read again so that the progress stored by the last batch of rows is kept; the task
        // passed in is used only if no record is found.
        RTask stored = ObjectStore::object<RTask>(task.taskId).value_or(task);
        stored.currentPrecent = 1.0f;
        stored.transcription = transcription;
        stored.useCoreML = currentTaskUsingCoreMLModule;
        addElapsedRunTime(stored);
        // These two switches are recorded only for the engine that was run with them.
        if (stored.engine == TranscribeEngine::localWhisper) {
            stored.isUseGPU = whisperUseGPU;
            stored.isUseFlashAttn = whisperFlashAttn;
        }
        if (p.autoDict) {
            setProjectStateUnlessDeleted(storedProject, ProjectState::autoDicting);
            storedProject.autoDictState.clear();
            currentTaskState = TaskProcessingState::autoDicting;
            stored.state = TaskState::autoDicting;
        } else if (p.autoTranslate) {
            setProjectStateUnlessDeleted(storedProject, ProjectState::autoTranslating);
            storedProject.autoTransState.clear();
            currentTaskState = TaskProcessingState::autoTranslating;
            stored.state = TaskState::autoTranslating;
        } else {
            setProjectStateUnlessDeleted(storedProject, ProjectState::finished);
            currentTaskState = TaskProcessingState::finish;
            stored.state = TaskState::finished;
            // The task gets its finish time here only when neither dictionary nor translation
            // follows; otherwise markRunFinished sets it later. The project's time was set above
            // in every case.
            stored.finishTime = now;
        }
        // A count already there is kept. Otherwise it follows from the last row, as numbering
        // starts at 0: an oid of 41 gives 42 rows. Without any row it stays 0.
        if (stored.finishSTCount == 0 && lastSegment)
            stored.finishSTCount = qint64(lastSegment->oid) + 1;
        // Both records are written whole and in one transaction, so a refused write leaves neither
        // of them marked as done.
        t.update(storedProject);
        t.update(stored);
    });
}
