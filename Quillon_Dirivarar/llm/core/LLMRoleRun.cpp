// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMDBHelper.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/LLMPort.h"
#include "llm/core/LLMRoleResult.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "texts/Texts.h"
#include "tools/TemplateKit.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <utility>

// Runs a role on a task: renders the role's message template, stores each message as a chat, sends
// it through the common chat view model and counts failures. runRole sends one message for the
// whole task or, for an each rule, leaves the rows to runEach; both use sendRoleMessage and carry
// the run number from startBatch, by which a late callback notices that its run was stopped.
// m_runOutcome gathers requests and failures until reportRunFailures takes them for one alert.
// setRunningTaskEditor has to come before runRole, or the editor's export mark is not raised.
TaskEditorViewModel* LLMGlobalVM::runningTaskEditorViewModel() const {
    return static_cast<TaskEditorViewModel*>(m_runningEditor.data());
}

void LLMGlobalVM::setRunningTaskEditor(TaskEditorViewModel* editor, bool testMode) {
    m_runningEditor = editor;
    runningTaskIsTestMode = testMode;
}

// Logging is switched off here only after a test run, so the flag must be read before it is reset
// below.
void LLMGlobalVM::finishRun() {
    if (runningTaskIsTestMode)
        setLogEnable(false);
    m_runningEditor.clear();
    runningTaskIsTestMode = false;
}

// Each failure is logged, but only the first one's reason is kept for the alert; later ones just
// raise the count.
void LLMGlobalVM::noteRoleFailure(const QString& reason) {
    LogMan::app().error(QStringLiteral("llm role ") + m_runOutcome.roleName + QStringLiteral(" got no answer: ") +
                        reason);
    if (m_runOutcome.failures++ == 0)
        m_runOutcome.firstReason = reason;
}

void LLMGlobalVM::reportRunFailures() {
    QPointer<LLMGlobalVM> self(this);
    // Later: a single request's answer is applied after its run has ended.
    LLMMain::post(this, [self] {
        if (!self)
            return;
        // The exchange empties the tally as it is read, so a second report posted for the same run
        // finds zero failures and shows nothing.
        const RunOutcome outcome = std::exchange(self->m_runOutcome, {});
        if (outcome.failures == 0)
            return;
        // The larger of the two numbers is the total, so the alert cannot name more failures than
        // requests: 5 requests with 2 failures give "2 of 5".
        self->m_port.showError(
            Texts::counted("textTheRole1GotNoAnswerFor2OfNRequest3", std::max(outcome.requests, outcome.failures))
                .arg(outcome.roleName, QLocale().toString(outcome.failures), outcome.firstReason));
    });
}

// A template that throws is logged and gives an empty string, so callers treat it just like a
// template that renders to nothing.
QString LLMGlobalVM::renderMessage(const RLLMRole& role, const RProject& project, const QList<RSubtitle>& rows,
                                   const std::optional<RSubtitle>& row, const std::optional<QString>& text) {
    try {
        return TemplateKit::render(role.messageTemplate, TemplateKit::makeContext(project, rows, row, text));
    } catch (const std::exception& failed) {
        LogMan::app().error(QString::fromUtf8(failed.what()));
        return QString();
    }
}

// The completion is called on the early refusals too, so a caller can rely on it when no message
// goes out. The refusal for a running batch comes before m_runOutcome is set, which keeps the
// running batch's tally intact.
void LLMGlobalVM::runRole(const RLLMRole& role, const RProject& project, const RTask& task,
                          const QList<RSubtitle>& rows, std::function<void()> completion) {
    const auto finish = [completion] {
        if (completion)
            completion();
    };
    if (m_isBatchRunning) {
        m_port.showError(Texts::textStillHasUnfinishedLlmBatchA());
        finish();
        return;
    }
    // Holds role by reference, so it may be called only before runRole returns and must not be
    // posted for later. The export mark rises on each call, while the tracking event is sent only
    // when m_roleInvokeTracked was still false.
    const auto noteInvoke = [this, &role] {
        if (TaskEditorViewModel* editor = runningTaskEditorViewModel())
            editor->exportSubSRTMark += 1;
        if (!std::exchange(m_roleInvokeTracked, true))
            m_port.track(QStringLiteral("LLM Role Invoke"), {{QStringLiteral("MLLMRole"), role.name}});
    };
    m_runOutcome = {role.name, 0, 0, {}};
    if (role.isEachRule()) {
        const quint64 run = startBatch(role.name);
        // Kept in the member because the run may end in two places: the last step of runEach, or a
        // stop, which calls it instead.
        m_batchCompletion = finish;
        QPointer<LLMGlobalVM> self(this);
        // The rows go one after the other, each once the previous answer was applied.
        LLMMain::post(this, [self, role, project, task, rows, run] {
            if (self)
                self->runEach(role, project, task, rows, 0, run);
        });
        noteInvoke();
        return;
    }
    QString message;
    switch (role.rule) {
    case RLLMRoleProcessRule::textModeContent:
        message = renderMessage(role, project, rows, std::nullopt, task.taskViewTextResult);
        break;
    case RLLMRoleProcessRule::prompt:
        message = task.llmUserInput;
        break;
    default:
        message = renderMessage(role, project, rows, std::nullopt, std::nullopt);
        break;
    }
    // Checked before startBatch, so a single message that came out empty leaves no batch state to
    // undo. runEach, in contrast, skips such a row and goes on.
    if (message.isEmpty()) {
        m_port.showError(Texts::textMessageTemplateResultIsEmpt());
        finish();
        return;
    }
    const quint64 run = startBatch(role.name);
    m_batchCompletion = finish;
    QPointer<LLMGlobalVM> self(this);
    sendRoleMessage(message, role, project, task, rows, std::nullopt, run, [self, finish, run] {
        if (!self || self->isBatchStopped(run))
            return; // the stop ended the run and called finish
        self->endBatchRun(run);
        self->reportRunFailures();
        finish();
    });
    noteInvoke();
}

// Sends at most one message per call, starting at index next, and returns; the answer's completion
// posts the call for the following row. With three rows the calls get next = 0, 1, 2 and then 3,
// where the loop has nothing left and the run is ended. An empty list ends the run at once.
void LLMGlobalVM::runEach(const RLLMRole& role, const RProject& project, const RTask& task,
                          const QList<RSubtitle>& rows, qsizetype next, quint64 run) {
    if (isBatchStopped(run))
        return; // the stop ended the run and called its completion
    const qsizetype count = rows.size();
    for (qsizetype i = next; i < count; ++i) {
        setBatchState(QStringLiteral("%1/%2").arg(i + 1).arg(count));
        // The row as it stands now, not when the run took it: an edit made
        // while earlier rows were out is what is sent, and what a late
        // answer is checked against.
        const RSubtitle row = ObjectStore::object<RSubtitle>(rows[i].id).value_or(rows[i]);
        // Only row is fresh here: the rows given to the template are still the list taken when the
        // run began.
        const QString message = renderMessage(role, project, rows, row, std::nullopt);
        if (message.isEmpty()) {
            LogMan::app().error(Texts::textMessageTemplateResultIsEmpt());
            // Moves to the next row within this same call; when the last row is skipped, control
            // falls through to the end of the run below.
            continue;
        }
        QPointer<LLMGlobalVM> self(this);
        sendRoleMessage(message, role, project, task, rows, row, run, [self, role, project, task, rows, i, run] {
            if (!self)
                return;
            // Later, so that the reply handler applies this row's answer first.
            LLMMain::post(self, [self, role, project, task, rows, i, run] {
                if (self)
                    self->runEach(role, project, task, rows, i + 1, run);
            });
        });
        return;
    }
    // Moved to a local first, so the callback is called last and from its own copy, even if it
    // starts a run that sets m_batchCompletion anew.
    std::function<void()> completion = std::move(m_batchCompletion);
    endBatchRun(run);
    reportRunFailures();
    if (completion)
        completion();
}

// Stores the message as a loading chat, shows it, then asks for the answer. The completion may be
// called before this function returns, namely when storing fails.
void LLMGlobalVM::sendRoleMessage(const QString& message, const RLLMRole& role, const RProject& project,
                                  const RTask& task, const QList<RSubtitle>& rows, const std::optional<RSubtitle>& row,
                                  quint64 run, std::function<void()> completion) {
    ++m_runOutcome.requests;
    LLMChatViewModel& common = commonChatViewModel();
    LogMan::app().trace(QStringLiteral("send llm text: ") + message + QStringLiteral(" from: ") +
                        serviceCallFromName(ServiceCallFrom::directText));
    RLLMChat chat;
    chat.id = LLMDBHelper::nextChatId();
    chat.userContent = message;
    chat.channel = Link<RLLMChannel>::to(common.channel());
    chat.loadingState = RLLMChatLoadingState::loading;
    // Counts the message alone; the role's instructions, sent as the system prompt, are not in
    // this number.
    chat.promptTokens = m_encoder.count(message);
    chat.systemPrompt = role.instructions;
    chat.createTime = QDateTime::currentDateTime();
    try {
        ObjectStore::write([&](WriteTxn& txn) { txn.add(chat); });
    } catch (const std::exception& e) {
        // Nothing to ask the service about: the run goes on as if it had failed.
        LogMan::app().error(QStringLiteral("storing a role message failed: ") + QString::fromUtf8(e.what()));
        // Shown at once and not added to the run's failures; calling the completion is what lets a
        // row run reach its next row.
        m_port.showError(StoreFailure::reason(e));
        if (completion)
            completion();
        return;
    }
    common.appendRow(chat);
    common.toggleScrollToBottom();
    LLMDBHelper::modifyChat(chat.id, [](RLLMChat& c) { c.setLoadingState(RLLMChatLoadingState::loading); });
    m_batchChats.insert(chat.id);
    QPointer<LLMGlobalVM> self(this);
    common.requestChat(
        ServiceCallFrom::directText, chat.id, true,
        [self, chatId = chat.id, completion = std::move(completion)] {
            // The id leaves the set of chats still out before the completion runs, since that may
            // end the run or lead to the next request.
            if (self)
                self->m_batchChats.remove(chatId);
            if (completion)
                completion();
        },
        LLMRoleTarget{role, project, task, rows, row, run, LLMRoleResult::askedWholeText(role, project, task)});
}
