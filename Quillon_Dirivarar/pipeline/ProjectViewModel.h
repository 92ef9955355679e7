// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChunk.h"
#include "data/RModel.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "pipeline/PipelineServices.h"
#include "pipeline/RunEvents.h"
#include "pipeline/WhisperContextApi.h"
#include "velkkit/WorkHandle.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// Hears of a range task's end: the task when it finished, none when it did not run.
using SubTaskDone = std::function<void(const std::optional<RTask>&)>;

// What a running project's view model is doing; never stored.
enum class TaskProcessingState { normal, interrupt, finish, autoTranslating, autoDicting, autoLLMing, autoDiarization };
// Engine preparation of a running project; never stored.
enum class TaskPreProcessingState { normal, working, finish };

class ObjectStoreError;

// A silence-analysis candidate: a level and a shortest silence to try.
struct VADAnalyticsFFMpegInProject {
    QString id;
    int decibels = 0;
    double silenceDurationSec = 0;
    QList<RChunk> chunks;
    int state = 0;
    int voiceCount = 0;
    int silentCount = 0;
};

// Carries one project through the transcription pipeline: starting it,
// making its task, cutting its audio into chunks, running the engine in the
// background, writing every recognised segment as a row, and the chain of
// steps after the run. Lives on the main thread; every database write happens
// there. The records it holds are copies, refreshed from the database after
// each write it makes. Shared: the run queue and the windows that show the
// project hold it, and a run in progress holds it to its end.
class ProjectViewModel : public QObject, public std::enable_shared_from_this<ProjectViewModel> {
    Q_OBJECT
public:
    // Error domain and codes of the pipeline.
    static inline const QString kErrorDomain = QStringLiteral("ProjectViewModel");
    enum ErrorCode : qint64 {
        audioNotExtracted = 4001,
        mediaNotAccessible = 4002,
        modelNotAccessible = 4003,
        noModelChosen = 4005,
        chunkFileMissing = 4009,
        noChunkPlan = 4023,
        chunkModeWithoutCutPoints = 4024,
    };
    static DomainError error(qint64 code, const QString& description);

    // A file the user has just added: inserts its project record.
    static std::shared_ptr<ProjectViewModel> make(PipelineServices& services, const QUrl& url,
                                                  const std::optional<RProjectApppendParam>& appendParam = std::nullopt,
                                                  const std::optional<RProject>& source = std::nullopt);
    // An existing project, with the callback the chain calls when the run ends.
    static std::shared_ptr<ProjectViewModel> make(PipelineServices& services, const RProject& project,
                                                  std::function<void(const std::optional<RTask>&)> completion = {});
    ~ProjectViewModel() override;

    // --- Published state (a change emits changed()) --------------------------
    QString projectId;
    RProject project;
    std::optional<RTask> currentTask;
    WorkHandle currentTaskThread;
    bool hasTaskThread = false;
    // Ends a run that a remote service works on (no thread of its own here):
    // its request is ended and the run stops as a stopped one does.
    std::function<void()> stopRemoteRun;
    // The background work of the step after the run now under way (the
    // dictionary's), which a stop cancels.
    WorkHandle chainStepWork;
    TaskProcessingState currentTaskState = TaskProcessingState::normal;
    TaskPreProcessingState currentTaskPreProcessingState = TaskPreProcessingState::normal;
    std::optional<QString> lang;
    bool currentTaskPreprocessing = false;
    qint64 audioSelected = -1;
    RDenoise audioDenoise = RDenoise::none;

    // --- Run state ----------------------------------------------------------
    QString projectName;
    ProjectFileKind projectFileKind = ProjectFileKind::file;
    RProject projectFreeze;
    bool currentTaskUsingCoreMLModule = false;
    std::optional<QUrl> mediaFileURL;
    std::optional<QDateTime> taskExecStartTime;
    qint64 taskT1 = 0;
    QString taskId;
    bool whisperEnglish = false;
    bool whisperSuppressSilentAhead = false;
    bool whisperSuppressNonSpeechTokens = true;
    QString whisperPrompt;
    QString whisperPromptRange;
    bool whisperPromptRangeActive = false;
    float whisperTemperatureInc = 0.1f;
    float whisperBeamSize = -1.0f;
    float whisperEntropyThold = 2.4f;
    qint64 whisperNMaxTextContext = 16384;
    bool whisperChunkMode = false;
    QList<RChunk> whisperChunks;
    QList<RChunk> whipserChunksUnProcessVoice;
    qint64 whisperThreads = 0;
    bool whisperUseGPU = false;
    bool whisperFlashAttn = false;
    qint64 whisperSegmentMaxLen = 0;
    RWrap whisperWrap = RWrap::noWrap;
    bool whisperVAD = false;
    std::optional<QUrl> autoExportResultURL;
    bool shouldRemoveTrailingBreakPunctuation = true;
    bool shouldRemoveTrailingSentenceEnd = true;
    bool shouldMoreBreaks = false;
    std::function<void(const std::optional<RTask>&)> completion;
    QList<VADAnalyticsFFMpegInProject> analyticsFFMpegInProject;
    std::optional<RSubtitle> lastSegment;
    // Filled by the merge step after a run; not stored.
    QList<RSubtitle> mergeResults;

    // The project's folder (made when missing); throws DomainError.
    QString projectFolderPath() const;
    bool isRangeTask() const;
    // The stored project again (the held copy when it is gone).
    RProject freshProject() const;

    // --- An added file: subtitle import or audio extraction (main thread) -----
    // Stores the subtitles of an SRT or FCPXML file as the project's task and
    // finishes the project; a black video of their length follows. The cue
    // text is kept as written, formatting tags included. A file that cannot be
    // read or is refused by the SRT reader is told in an alert naming the file
    // and the reader's reason (with its line); the project is then marked
    // audioExtractFail with that text as its errMsg, and has no task.
    void importSubtitleContent(const QUrl& url, ProjectFileKind kind);
    // Whether the project is a subtitle file whose import was refused.
    static bool isRefusedSubtitleImport(const RProject& project);
    // Whether the project names the model (or language) its engine runs with;
    // the engines without one always do.
    static bool hasModelChoice(const RProject& project);
    // The WAV is ready: the project waits to run, or detects its language first.
    void onAudioExtracted(const QString& wavPath);
    void onAudioExtractFailed(const QString& message);
    // Shows why the media's preparation failed, with the file's name, while
    // the project is still marked failed.
    void tellPreparationFailure(const QString& failure);
    // Detects the language of the frozen project in the background and stores it.
    void applyDetectedLanguage(const RProject& frozen);

    // --- Start and dispatch --------------------------------------------------
    void start();
    void runTask(const RTask& task);
    // Throws mediaNotAccessible, naming the file, when the media of a file or
    // online project is gone (a subtitle file's project has none to lose).
    void requireMediaFile(const RProject& p) const;
    RTask createTask(const std::optional<RModel>& model, const std::optional<QString>& modelKeyWk,
                     const std::optional<QString>& modelKeyParakeet, const std::optional<QString>& modelKeyApple,
                     const QString& lang, qint64 maxThreads);
    RTask createStreamTask(qint64 maxThreads);

    // --- Transcription and chunking ------------------------------------------
    void transcribe(const RTask& task, const QString& wavPath);
    bool generateSilentStrategyChunks(const RTask& task);
    // Stops the run in progress; its clean-up follows on the main thread.
    void cancelRun();
    // The store refused a write of the run (a full disk, a read-only data
    // folder): the run stops rather than go on for nothing and ends as failed,
    // saying why and that what it had written is kept. lastStep: the failed
    // write was the run's last step on the main thread, so no end of the run
    // is still to come and it ends here. Main thread; once per run.
    void refuseRunOnStore(const ObjectStoreError& error, bool lastStep);
    // One step of an engine's run on the main thread (a progress write, the
    // rows and the finish): a write the store refuses in it ends the run as
    // refuseRunOnStore() says, lastStep as there. Nothing once the run ended.
    void runStep(const std::function<void(ProjectViewModel&)>& step, bool lastStep);

    // --- Writing the run back (main thread) ----------------------------------
    void setChunkState(const RChunk& chunk, RChunkState state);
    void finishTask(const RTask& task, const QString& transcription);
    // Writes segments in one transaction, in order; the engines' rows arrive
    // here. The engine's latest progress report, when one came after them, is
    // stored with the task they change.
    void addTranscribedSegments(const QList<SegmentEvent>& segments, std::optional<int> enginePercent = std::nullopt);
    void addTranscribedSegment(const SegmentEvent& segment) { addTranscribedSegments({segment}); }
    void translateNewRowInstantly(const RSubtitle& row);

    // --- After the run --------------------------------------------------------
    void runPostTranscriptionChain();
    void autoRetransStep();
    void dictionaryAndTranslateStep();
    void afterDictionaryStep();
    void diarizationStep();
    void afterDiarization();
    void processorStep();
    void llmStepOrFinish();
    void finishAfterLLM();

    // --- Sub-task states ---------------------------------------------------------
    // The user's request to stop what the run is doing now: the translation
    // after the run, or the engine, which confirms through onEngineCancelled.
    void interruptSubTask();
    // What the engine reports, in the order it reports it; main thread.
    void onEngineCancelled();
    void onEngineStarted();
    void onLanguageDetected(const QString& code);
    // 1: the Core ML encoder is in use; anything else: it is not.
    void onCoreMLUsage(int flag);
    void onEngineProgress(int percent);

    // --- Ending a run ----------------------------------------------------------
    // Any thread: the clean-up runs on the main thread.
    void cleanTask();
    // The project is being reset or deleted: stops the run, and from now on
    // the run and its chain write nothing and report no end.
    void abandonRun();
    bool isAbandoned() const { return m_abandoned; }
    // Inside a write transaction.
    void addElapsedRunTime(RTask& task) const;

    PipelineServices& services() const { return m_services; }
    // Where an engine's background run posts its rows and its ending.
    std::shared_ptr<RunEvents> runEvents() const { return m_events; }

signals:
    void changed();
    // The run and its chain are done; the run queue moves on.
    void runFinished(ProjectViewModel* vm);
    // The run failed or was cancelled and has been cleaned up.
    void runStopped(ProjectViewModel* vm, bool failed);
    // The run's progress as a percentage text, for the status bar.
    void completePercentChanged(const QString& text);
    // A long run is under way: a good moment to ask for a rating, once.
    void ratingWanted();
    // A range task of this project is stored as its latest task: the run
    // queue starts it beside this run and calls done with it at its end, or
    // with none when it could not run.
    void subTaskStartWanted(const RProject& project, SubTaskDone done);

private:
    void logEngineProgress(int percent);
    explicit ProjectViewModel(PipelineServices& services);
    void resetToInitialValues();
    void takeProject(const RProject& record);
    void loadRunOptions(const RTask& task, const RProject& p);
    void prepareWhisperCpp(const RTask& task, const QString& wavPath, bool isSubTask);
    void handleRunEvents();
    // Whether the project asks for each new row to be translated at once.
    bool instantTranslationWanted() const;
    void handleRunProgress(QList<RunEvent>& events, qsizetype& from, qsizetype to);
    void handleRunEnding(RunEvent& event);
    // failure: why the run failed, for its row (none for a cancel).
    void completeRun(bool failed, const std::optional<QString>& failure = std::nullopt);
    // The finished run's states, in one write.
    void writeFinish(const RProject& p, const RTask& task, const QString& transcription, const QDateTime& now);
    void completeChain();
    // A stop came while the chain ran: the run ends finished with what its
    // steps wrote, and the ones still to come are left out. False when no
    // stop came.
    bool endChainIfStopped();
    void markRunFinished();
    void markAutoTranslating();
    void setRunStates(ProjectState projectState, TaskProcessingState vmState, TaskState taskState);
    // Project state written unless the project was deleted meanwhile.
    static void setProjectStateUnlessDeleted(RProject& p, ProjectState state);

    PipelineServices& m_services;
    std::shared_ptr<RunEvents> m_events;
    QSet<qint64> m_chunksAwaitingFirstRow;
    bool m_abandoned = false;
    // The person stopped this run: the steps after it that have not begun
    // (translation, diarization, script, LLM role, export, mail) are left out.
    bool m_stopAsked = false;
    // The store refused the run's rows: the run is being stopped and writes no
    // more; the reason, in the words the person reads at its end.
    bool m_storeRefused = false;
    QString m_storeRefusal;
    // The run has ended (finished, or cleaned up after a failure or a
    // cancel): an end that comes after it (the engine's own, after the run
    // was ended for a refused write) only lets go of its thread.
    bool m_runEnded = false;
    // Counts the runs started, so a late step knows whether its run is still the one.
    quint64 m_runNumber = 0;

public:
    // How long an engine told to stop for a refused write is given to end
    // its run itself; after that the run is ended here.
    static constexpr int kRefusedRunGraceMs = 2000;
};
