// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "dict/DictManager.h"
#include "translation/RowTranslator.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class OnDeviceSessions;
class OnDeviceTranslation;
class ProjectViewModel;
class QNetworkAccessManager;
class TaskEditorViewModel;
class TranslatePort;
class TranslationRun;

// The state of a translation model; never stored.
enum class TranslateState { waitting, translating, interrupting, finished };

// What the translation models are lent by the launch.
struct TranslateServices {
    TranslatePort& port;
    QNetworkAccessManager& network;
    OnDeviceTranslation& onDevice;
    // Installed pairs found for language codes, kept for the whole run of the program.
    OnDeviceSessions& onDeviceSessions;
    // The dictionary group's entries that act as whole-row translations;
    // none when there are none (or no dictionaries).
    std::function<QList<VDictItem>(qint64 group)> asTranslationEntries;
    // The run of a service engine (DeepL, Google, Microsoft, the LLM slots:
    // ServiceEngines) for the request; none for an engine that has no client.
    std::function<std::optional<EngineSetup>(const EngineRequest&)> otherEngines;
    // Mirrors settings of the project that differ from its preset into the
    // system preset, before an editor's translation.
    std::function<void(const RProject&)> saveChangedSettingsToSystemPreset;
};

// The translation model of one project, as the editor and the pipeline see
// it: its state and counters, the rows waiting to join a run, the slot of
// silent tasks, and the writes through which a run reports back, each in its
// own transaction on the row as stored now. Main thread.
class TranslateTaskViewModel : public QObject, public std::enable_shared_from_this<TranslateTaskViewModel> {
    Q_OBJECT
public:
    using Done = std::function<void()>;

    // One silent task: rows translated in the background with the project's
    // automatic translation.
    struct STTransTask {
        TransEngine engine = TransEngine::googleWeb;
        QPointer<QObject> projectVM; // the ProjectViewModel, while it lives
        QList<RSubtitle> rows;
        QString lastTransLang;
        QString lastFromLang;
        Done completion;
        // The completions of tasks merged into this one: they end with it.
        QList<Done> mergedCompletions;
    };

    TranslateTaskViewModel(TranslateServices& services, TaskEditorViewModel* editor, QObject* parent = nullptr);
    ~TranslateTaskViewModel() override;

    TranslateServices& services() const { return m_services; }
    // The editor whose rows are translated; none once it has gone.
    TaskEditorViewModel* taskEditViewModel() const;
    int instanceNumber() const { return m_instance; }

    // --- State and counters -------------------------------------------------------------
    TranslateState state() const { return m_state; }
    qint64 totalRows() const { return m_totalRows; }
    qint64 finishedRows() const { return m_finishedRows; }
    float progressPercent() const { return m_progressPercent; }
    bool isSlient() const { return m_isSlient; }
    bool isRunning() const { return m_state == TranslateState::translating || m_state == TranslateState::interrupting; }

    // Rows handed to the running loop, taken up by its next pass.
    QList<RSubtitle> waitingRows;
    std::optional<STTransTask> activeTranslateTask;
    QList<STTransTask> waitingTransTasks;

    // The project view model of the active silent task. Guarded: any thread.
    ProjectViewModel* projectVM() const;
    void setProjectVM(ProjectViewModel* vm);

    // --- What runs call ------------------------------------------------------------------
    // Rows for a loop to translate now, or none when a loop runs (then they
    // wait for its next pass and count in its total). reset: a loop takes up
    // its waiting rows. Sets the state to translating at once.
    QList<RSubtitle> enqueueRows(const QList<RSubtitle>& rows, bool reset);
    void updateProgress();
    void markTranslating();
    // The end of every run: finished, counters back to 0.
    void allSubtasksFinished();

    // Where a result lands in a row, inside the caller's transaction
    // (ServiceAnswers::translationPlace). A translation into the text keeps
    // the memo: the old text goes on a line of its own below it.
    static void writeTranslation(TranslateSaveToColumn column, RSubtitle& row, const QString& text);
    // A failed row keeps its earlier translation, text or memo, whatever the
    // column: it is flagged (warn) with "Not translated: " and the reason; a
    // later translation of the row takes that flag away, and no other.
    static void writeFailure(TranslateSaveToColumn column, RSubtitle& row, const QString& reason);
    // Whether the row holds a translation in the column a run writes to,
    // which a failure leaves there. A translation into the text always finds
    // the row's text, which stays.
    static bool hasEarlierTranslation(TranslateSaveToColumn column, const RSubtitle& row);
    // Counts the row, updates the progress and writes into the row as stored
    // now through the one row writer (ServiceAnswers::take): a row deleted
    // meanwhile is counted and skipped, one edited since the request keeps
    // the edit, and an empty or absurd answer is a failure mark.
    void rowTranslated(TranslateSaveToColumn column, const RSubtitle& row, const QString& text);
    void rowFailed(TranslateSaveToColumn column, const RSubtitle& row, const QString& reason);
    void storeDictResult(const RSubtitle& row, const DictReplaceResult& outcome);
    void refreshEditorFrame();
    // The editor road's done step: the selection emptied, the export views refreshed.
    void refreshEditorAfterRun();
    // A single-text result: into the editor's task, then the end step and the completion.
    void storeTextTranslation(const QString& text, const Done& completion);
    // The answer panel's text as the person has it (an open box's, else the
    // stored one); none without an editor.
    std::optional<QString> answerPanelText() const;

    // The dictionary entries that give whole-row translations for this
    // project's task, when its translation dictionary is on.
    QList<VDictItem> loadDictItems() const;

    // Stops the running loop (state interrupting, then finished once it has
    // ended); false when nothing runs.
    bool interrupt();

    // --- Runs ------------------------------------------------------------------------------
    // A loop of the engine over rows that enqueueRows handed out; the end
    // step, then the completion, then whatever waited for the run.
    void runLoop(const QList<RSubtitle>& rows, EngineSetup setup, QList<VDictItem> dictItems, Done completion,
                 bool countInLog = false);
    // One text of the editor's text mode through the engine; a failure is
    // shown as a toast and ends the run too.
    void runSingleText(const QString& text, const RowTranslator& translate, Done completion);
    // Called once after the running run has ended (at once when none runs).
    void afterRun(Done step);

    // --- Starts (silent road) -------------------------------------------------------------
    // Rows chosen by the program, with the automatic translation of the
    // project given, else of the view model's project, else of the settings.
    // The completion is called once in every outcome.
    void translateRowsSilently(const QList<RSubtitle>& rows, ProjectViewModel* vm,
                               const std::optional<RProject>& project, Done completion);
    void startSilentTask(STTransTask task);
    void finishActiveTask(const Done& completion);
    void runNextWaitingTask();

    // --- Starts (editor road) -------------------------------------------------------------
    // The editor's translate command: the selected rows (or, after asking,
    // all), or every visible row, or the text of the text mode. Throws
    // DomainError (4018) for DeepL without a target.
    void startTranslate(const RProject& project, const RTask& task, const QString& source, const QString& target,
                        bool selectedOnly);
    // The on-device translation of the selected rows. Throws DomainError
    // (4017) when there are no rows.
    void startAppleTranslation(const QString& source, const QString& target);

    // The source language of the project's translation: its own choice, or,
    // with none made, the language the project is transcribed in (stored as
    // its choice, so the menu shows it). Empty when neither is known.
    static QString takeSourceLanguage(const QString& projectId);

    // --- Starts (batch road) --------------------------------------------------------------
    // Every given row of the project's task, with no editor and no run of the
    // project: its translation settings, the editor's checks (each failed one
    // told through the port, the preferences opened for a missing setting)
    // and its report of failed rows. The completion is called once in every
    // outcome; what the run tells through the port comes before that.
    void translateProjectRows(const RProject& project, const RTask& task, const QList<RSubtitle>& rows,
                              Done completion);

    static inline const QString kErrorDomain = QStringLiteral("TranslateTaskViewModel");

signals:
    // State, counters or the waiting rows changed.
    void changed();

private:
    friend class TranslationRun;
    void runEnded(const Done& completion);
    // The rows of a run that failed: how many, how many of them keep an
    // earlier translation, the column written to and the first reason.
    struct FailedRows {
        qint64 count = 0;
        qint64 keepingTranslation = 0;
        TranslateSaveToColumn column = TranslateSaveToColumn::text1;
        QString firstReason;
    };
    // What the person is told of them: their number, what became of them and
    // the first reason.
    static QString failedRowsMessage(const FailedRows& failed);
    // The one message of a run whose rows failed, as an alert, or as a toast
    // for a silent run whose failure is not the configuration's. Logged as well.
    void reportFailedRows(const FailedRows& failed, bool configuration, bool silent);
    // Counts the progress and, given a row id, queues a change of that row
    // as stored when it is written. Answers that arrive together are written
    // together on the next turn of the event loop, with the progress, in one
    // transaction (one commit per row made the loop half as slow again as
    // the requests); without a row id, what is queued is written at once.
    void finishRowWrite(std::optional<qint64> rowId, std::function<void(RSubtitle&)> change);
    // Writes the queued row changes and the progress now.
    void writeQueuedRows();
    // The checks and run of one engine, shared by both roads. alertOnly:
    // what a failed check does after its alert; finish: how the start ends
    // when nothing runs.
    void startEngine(TransEngine engine, const QString& source, const QString& target, const QList<RSubtitle>& rows,
                     const std::optional<QString>& documentText, bool silent, Done completion, const Done& finish);
    void startLoopWith(const QList<RSubtitle>& rows, EngineSetup setup, Done completion, const Done& finish,
                       bool countInLog);
    void startOnDevice(TransEngine engine, const QString& source, const QString& target, const QList<RSubtitle>& rows,
                       const std::optional<QString>& documentText, Done completion, const Done& finish);
    void notAvailable(const QString& message, const Done& finish);
    void showText1(const RTask& task);
    // Opens the editor's undo step over the rows; what it returns closes it (once).
    static Done editorStepCloser(TaskEditorViewModel& editor, const QList<RSubtitle>& rows);
    void setState(TranslateState state);

    TranslateServices& m_services;
    QPointer<QObject> m_editor;
    int m_instance = 0;
    TranslateState m_state = TranslateState::waitting;
    qint64 m_totalRows = 0;
    qint64 m_finishedRows = 0;
    float m_progressPercent = 0;
    bool m_isSlient = false;
    mutable std::mutex m_projectMutex;
    QPointer<QObject> m_projectVM;
    // The project of a batch run, for what the editor or the running project gives otherwise.
    std::optional<RProject> m_batchProject;
    QPointer<TranslationRun> m_run;
    bool m_textRunActive = false;
    bool m_onDeviceNoticeShown = false;
    QList<Done> m_afterRun;
    struct QueuedRowChange {
        qint64 rowId = 0;
        std::function<void(RSubtitle&)> change;
    };
    std::vector<QueuedRowChange> m_queuedRows;
    bool m_writeQueued = false;
};
