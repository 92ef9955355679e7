// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "llm/api/APIError.h"
#include "llm/api/ChatQuery.h"
#include "llm/api/ChatResult.h"
#include "llm/core/TokenCounter.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class LLMChatViewModel;
class LLMPort;
class OnDeviceLanguageModel;
class TaskEditorViewModel;

// The process-wide state of the LLM core: the batch state of role runs, the
// request log and the token counter, the common channel and the launch's
// upkeep of the LLM records. Made once by the launch and lent to the chat
// models and back ends. Main thread; log(), logRequest() and logResponse()
// may be called from any thread.
class LLMGlobalVM : public QObject {
    Q_OBJECT
public:
    // The key of the channel every role run sends through.
    static inline const QString kCommonChannelKey = QStringLiteral("common");

    explicit LLMGlobalVM(LLMPort& port, QString ranksPath = {}, QObject* parent = nullptr);

    LLMPort& port() const { return m_port; }
    const BPETokenCounter& encoder() const { return m_encoder; }

    // --- batch state (role runs and the on-device summary)
    const std::optional<QString>& runningRoleName() const { return m_runningRoleName; }
    bool isBatchRunning() const { return m_isBatchRunning; }
    const QString& batchState() const { return m_batchState; }
    void setBatchState(const QString& state);
    bool runningTaskIsTestMode = false;
    // A batch is one run of a role (or the on-device summary); each start
    // numbers a new one, and what a run sends carries its number.
    quint64 startBatch(const QString& roleName);
    void endBatch();
    // Ends the batch if it is still the given run (a stopped run's late
    // answer must not end the run started after it).
    void endBatchRun(quint64 run);
    quint64 batchRun() const { return m_isBatchRunning ? m_batchRun : 0; }
    // The person's stop: the running batch ends at once and its completion
    // is called, no further row is sent, and the answer still on its way is
    // dropped; rows answered before the stop keep their answers.
    void stopBatch();
    // Whether the run was stopped by the person (0, no batch, never is).
    bool isBatchStopped(quint64 run) const { return run != 0 && m_stoppedRuns.contains(run); }

    // --- role runs
    // The chat model of the common channel, which every role run sends
    // through; the launch lends the maker of its one instance.
    void setCommonChat(std::function<LLMChatViewModel&()> provider) { m_commonChat = std::move(provider); }
    LLMChatViewModel& commonChatViewModel() const { return m_commonChat(); }
    // The editor whose task the current run writes into, set by the editor
    // (and the role editor's test) before a run. Held weakly: an editor
    // closed during a run is simply gone, and the run's answers then reach
    // only the database.
    TaskEditorViewModel* runningTaskEditorViewModel() const;
    void setRunningTaskEditor(TaskEditorViewModel* editor, bool testMode);
    // Runs the role over the rows through the common chat: one message, or
    // one per row (one after the other) for the item-by-item rules. Refused
    // with an error alert while another run is under way; an empty message
    // is an alert. The completion runs exactly once, when the run has ended
    // or was refused.
    void runRole(const RLLMRole& role, const RProject& project, const RTask& task, const QList<RSubtitle>& rows,
                 std::function<void()> completion = {});
    // The end of a run whose answer became a new task: the running editor
    // and the test mode are cleared (and the log after a test).
    void finishRun();
    // A request of the current role run that got no answer (the service down,
    // refusing, or the retries used up): logged now, and told in one alert
    // once the run has ended, with how many of its requests failed.
    void noteRoleFailure(const QString& reason);
    // The role's message over the rows (with one row as "st", or a text);
    // the empty text when the template does not render.
    static QString renderMessage(const RLLMRole& role, const RProject& project, const QList<RSubtitle>& rows,
                                 const std::optional<RSubtitle>& row, const std::optional<QString>& text);

    // --- the request log: its latest kMaxLogEntries entries
    static constexpr qsizetype kMaxLogEntries = 40;
    bool isLogEnable() const { return m_isLogEnable; }
    void setLogEnable(bool on);
    const QStringList& logs() const { return m_logs; }
    void clearLogs();
    // Appends one entry (logAppended, not logsChanged), the oldest dropped
    // beyond the bound; main thread; whether logging is on is the caller's business.
    void appendLog(const QString& entry);
    // Queues appendLog on the main thread.
    void log(const QString& entry);
    void logRequest(const ChatQuery& query);
    void logResponse(const OpenAIResult<ChatResult>& outcome);
    // Records an answer in the stored chat (one write); nothing for a result
    // without choices. totalTokens is the answer's completion tokens plus
    // the chat's own prompt count.
    static void saveChatResult(const ChatResult& result, qint64 chatId);

    // --- channels and upkeep
    static std::optional<RLLMChannel> channel(const QString& key);
    // The common channel, made (with the first validated connection) when missing.
    RLLMChannel commonChannel();
    // Chats a previous run left loading are finished; those waiting to retry stay.
    void fixErrorChats();
    // On the first launch only: the built-in role files, in their order;
    // then, at every launch, the built-in roles' texts the person left as
    // they were follow the interface language.
    void installBuiltInRoles();

    // --- the on-device summary of a project (the pipeline's automatic step)
    // Renders the summary prompt over the rows, asks the model once and stores
    // the answer as the project's memo. The completion runs exactly once,
    // whatever the outcome; a prompt that does not render stops the run with
    // an error alert and leaves the memo alone.
    void runRoleOnAppleModel(const RProject& project, const QList<RSubtitle>& rows, std::function<void()> completion,
                             OnDeviceLanguageModel& model);

signals:
    void batchChanged();
    void logEnableChanged();
    // The log was cleared.
    void logsChanged();
    // One entry went to the end, and the oldest `dropped` went from the front.
    void logAppended(const QString& entry, int dropped);

private:
    void rewordBuiltInRoles();
    void runEach(const RLLMRole& role, const RProject& project, const RTask& task, const QList<RSubtitle>& rows,
                 qsizetype next, quint64 run);
    void sendRoleMessage(const QString& message, const RLLMRole& role, const RProject& project, const RTask& task,
                         const QList<RSubtitle>& rows, const std::optional<RSubtitle>& row, quint64 run,
                         std::function<void()> completion);

    // Once the run's last answer was applied: one alert for its failed requests.
    void reportRunFailures();

    LLMPort& m_port;
    std::function<LLMChatViewModel&()> m_commonChat;
    struct RunOutcome {
        QString roleName;
        qsizetype requests = 0;
        qsizetype failures = 0;
        QString firstReason;
    };
    RunOutcome m_runOutcome;
    QPointer<QObject> m_runningEditor;
    bool m_roleInvokeTracked = false;
    BPETokenCounter m_encoder;
    std::optional<QString> m_runningRoleName;
    bool m_isBatchRunning = false;
    quint64 m_batchRun = 0;
    QSet<quint64> m_stoppedRuns;
    // The chats of the running batch whose request is out: a Stop ends them.
    QSet<qint64> m_batchChats;
    // What the running batch calls once it is over, called by a stop instead.
    std::function<void()> m_batchCompletion;
    QString m_batchState;
    bool m_isLogEnable = false;
    QStringList m_logs;
};
