// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engines/whisper/WhisperContext.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelineNeighbours.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/PipelineServices.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "presets/PresetStore.h"
#include "recognizers/SystemSpeechRun.h"

#include <QList>

class VelkAlert;
#include <QPointer>
#include <QWidget>

class DiarizationHandoff;
class DiarizationToolkit;
class ExchangePort;
class MailKit;
class NetworkAccess;
class ProjectTranslation;
class QNetworkAccessManager;
struct AppServices;

// What the pipeline shows, through the kit's dialogs and desktop
// notifications; usage events are only logged until analytics exist.
class AppPipelinePort : public PipelinePort {
public:
    void showAlert(const QString& title, const QString& message) override;
    void showFailure(const QString& title, const QString& message) override;
    void sheetAlert(const QString& message, std::function<void()> onDismiss) override;
    void sheetFailure(const QString& message, std::function<void()> onDismiss) override;
    void tellWaitingForRoom(const QString& message) override;
    void endWaitingForRoom() override;
    bool confirmWarning(const QString& message, const QString& confirmTitle) override;
    bool confirmReplace(const QString& question) override;
    void openModelPreferences() override;
    void postNotification(const QString& title, const QMap<QString, QString>& userInfo) override;
    void reportError(const DomainError& error, const std::optional<QString>& context, bool alert) override;
    void leaveBreadcrumb(const QString& message) override;
    void trackEvent(const QString& event, const QMap<QString, QString>& properties, bool once) override;
    void playDoneSound() override;
    void scheduleRateRequest() override;
    void notifyProjectFinished(const QString& projectId) override;
    void raiseEditorExportMarks(const QString& projectId) override;
    void saveCopyPanel(const QString& path, const QString& name, const RProject& project) override;
    std::unique_ptr<WorkProgress> showWorkProgress(const QString& title, qsizetype total, std::function<void()> cancel,
                                                   const QString& cancelTitle = QString()) override;

    // Once the exchanges exist, notifications go through their port and a
    // finished project to their finish messages; until then notifications
    // use the kit's plain one and nothing else is sent. Empty to let go.
    void setExchange(ExchangePort* notices, std::function<void(const QString& projectId)> projectFinished) {
        m_notices = notices;
        m_projectFinished = std::move(projectFinished);
    }
    // Where the rating request goes once the shell exists.
    std::function<void()> onRateRequest;
    // What opens the speech models pane once the preferences exist.
    std::function<void()> onOpenModelPreferences;
    // What plays the done sound; none plays nothing.
    std::function<void()> onDoneSound;

private:
    QStringList m_sentOnce;
    // The sheet of the files that wait for room, while it shows.
    QPointer<VelkAlert> m_waitingForRoom;
    ExchangePort* m_notices = nullptr;
    std::function<void(const QString&)> m_projectFinished;
};

// Where the system recognizer's locale models are looked for: the
// distribution's folder, and the program's models folder for models the user
// put there.
QStringList systemSpeechModelRoots();

// The engines and steps of the subsystems above the pipeline that the
// application has: the system speech recognizer, Deepgram, the Whisper
// variant engine and Parakeet.
class AppPipelineNeighbours : public PipelineNeighbours {
public:
    AppPipelineNeighbours(QNetworkAccessManager& network, WorkRunner scripts);
    // An automatic script still running stops; what it wrote stays.
    ~AppPipelineNeighbours() override;
    void runDeepgram(ProjectViewModel& vm, const RTask& task) override;
    void runAppleSpeech(ProjectViewModel& vm, const RTask& task, const QString& wavPath) override;
    void runWhisperKit(ProjectViewModel& vm, const RTask& task, const QString& wavPath) override;
    void runParakeet(ProjectViewModel& vm, const RTask& task, const QString& wavPath) override;
    std::optional<QString> detectLanguageWithWhisperKit(const RProject& project) override;
    void sendMail(const QString& to, const QString& subject, const QString& body,
                  const std::optional<QString>& attachmentPath, std::function<void(RSendMailState)> done) override;
    void applyPyannoteResultIfPresent(const RProject& project) override;
    void saveChangedSettingsToSystemPreset(const RProject& project) override;
    // The render on the runner (which the quit cancels), the file written
    // whole on the main thread.
    void exportTemplateToFolder(const RProject& project, const QString& templateId, const QString& folder,
                                std::function<void(const TemplateExported&)> done) override;
    void setRunner(WorkRunner runner) { m_runner = std::move(runner); }
    QString renderTemplate(const QString& templateId, const RProject& project) override;
    // The stored processor of that key over the rows, in real mode, on the
    // work runner while this thread applies its writes and goes on serving
    // the user. A panel ("autoScriptRun") shows the run with a Stop button;
    // a run that ends with an error keeps it open with the error and Close.
    // False without such a processor.
    bool runJsProcessor(const QString& key, const QList<RSubtitle>& rows, JsDone done) override;
    // The on-device summary ("Macos26Summary") needs the system's on-device
    // model, which this desktop lacks: the step is skipped with a log line.
    // Other roles run through the LLM core once the launch lends its runner
    // (false, done not called, for a key no role has).
    bool runLLMRole(const QString& key, const RProject& project, const RTask& task, const QList<RSubtitle>& rows,
                    Done done) override;
    std::function<bool(const QString&, const RProject&, const RTask&, const QList<RSubtitle>&, Done)> llmRoleRunner;
    std::function<bool()> llmBatchRunning;
    bool isLLMBatchRunning() override { return llmBatchRunning && llmBatchRunning(); }
    // The LLM batch the step after a run started: one runs at a time, and
    // that step starts none beside another.
    std::function<void()> llmBatchStop;
    bool interruptLLMProcessor(ProjectViewModel&) override {
        if (!isLLMBatchRunning() || !llmBatchStop)
            return false;
        llmBatchStop();
        return true;
    }
    // The replacement dictionaries: the group's entries, loaded once per
    // run, applied to row texts on any thread; none for an empty group.
    DictReplacer dictionaryReplacer(qint64 group) override;
    QString dictionarySkipMessage(const QList<QStringList>& skippedPerRow) override;

    // Translation: instant translation of new rows, the step after a run and
    // their interruption, once the launch lends it (taken back before it goes).
    void setTranslation(ProjectTranslation* translation) { m_translation = translation; }
    void translateRowsSilently(const QList<RSubtitle>& rows, ProjectViewModel& vm) override;
    void translateRows(const QList<RSubtitle>& rows, ProjectViewModel& vm, Done done) override;
    bool interruptTranslation(ProjectViewModel& vm) override;

    // The preset store, lent by the pipeline that owns both.
    void setPresets(PresetStore* presets) { m_presets = presets; }

    // The on-device diarization after a run, once the launch lends a toolkit
    // and the runner its reading and diarizing run on (AppDiarization.h).
    void setDiarization(std::shared_ptr<DiarizationToolkit> toolkit, std::optional<WorkRunner> runner) {
        m_diarizer = std::move(toolkit);
        m_diarizationRunner = std::move(runner);
    }
    bool hasOnDeviceDiarization() override;
    void diarizeProject(const RProject& project, const RTask& task, const QString& audioPath, Done done) override;

    // The mail sender and the diarization hand-off, lent once they exist and
    // taken back before they go; until then mails fail and results wait.
    void setExchange(MailKit* mail, DiarizationHandoff* diarization) {
        m_mail = mail;
        m_diarization = diarization;
    }

private:
    QNetworkAccessManager& m_network;
    WorkRunner m_scripts;
    QList<QPointer<QWidget>> m_scriptPanels;
    SystemSpeechSetup m_systemSpeech;
    MailKit* m_mail = nullptr;
    DiarizationHandoff* m_diarization = nullptr;
    PresetStore* m_presets = nullptr;
    ProjectTranslation* m_translation = nullptr;
    std::shared_ptr<DiarizationToolkit> m_diarizer;
    std::optional<WorkRunner> m_diarizationRunner;
    std::optional<WorkRunner> m_runner;
};

// The pipeline of one run of the application: its port, clock, the
// whisper.cpp engine and the neighbouring steps, the services lent to it, and the global state of the
// project list and the run queue. Made by the launch after the services.
class AppPipeline {
public:
    AppPipeline(AppServices& services, WorkRunner runner, NetworkAccess& network);
    AppPipeline(const AppPipeline&) = delete;
    AppPipeline& operator=(const AppPipeline&) = delete;

    GlobalViewModel& global() { return m_global; }
    AppPipelinePort& port() { return m_port; }
    AppPipelineNeighbours& neighbours() { return m_neighbours; }
    ProjectGroupViewModel& groups() { return m_groups; }
    // The presets: their lists and operations, for the preset views.
    PresetStore& presets() { return m_presets; }

private:
    AppPipelinePort m_port;
    SystemClock m_clock;
    AppPipelineNeighbours m_neighbours;
    WhisperContexts m_whisperContexts;
    PipelineServices m_services;
    GlobalViewModel m_global;
    ProjectGroupViewModel m_groups;
    PresetStore m_presets;
};
