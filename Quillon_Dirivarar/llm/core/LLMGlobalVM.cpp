// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/LLMGlobalVM.h"

#include "editor/ServiceAnswers.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMDBHelper.h"
#include "llm/core/LLMLogText.h"
#include "llm/core/LLMPort.h"
#include "llm/core/LLMRoleFile.h"
#include "llm/core/OnDeviceModel.h"
#include "platform/bundle/Bundle.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_LLM.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "shared/ui/TypedTexts.h"
#include "texts/Texts.h"
#include "tools/TemplateKit.h"
#include "velkkit/MText.h"

#include <QPointer>

#include <utility>

#include <algorithm>

// Keeps the state of one batch at a time, a bounded request log and the stored records that role
// runs need, and carries the on-device summary from its prompt to the project's memo. A run begins
// with startBatch, and its number is held by whoever waits for the answer. endBatchRun and
// isBatchStopped compare that number, so a late answer is told apart from the run now under way.
// Log entries arrive through log, which posts them to the main thread, where appendLog changes the
// list.
LLMGlobalVM::LLMGlobalVM(LLMPort& port, QString ranksPath, QObject* parent)
    : QObject(parent), m_port(port), m_encoder(std::move(ranksPath)) {}

// ---- batch state

void LLMGlobalVM::setBatchState(const QString& state) {
    m_batchState = state;
    emit batchChanged();
}

quint64 LLMGlobalVM::startBatch(const QString& roleName) {
    m_batchState.clear();
    m_isBatchRunning = true;
    m_runningRoleName = roleName;
    // Cleared here, so a caller that wants a stop to call its completion has to set it after
    // startBatch.
    m_batchCompletion = nullptr;
    // The count starts at 0 and rises before use, so the first run is 1 and 0 stays free to mean
    // no batch.
    ++m_batchRun;
    emit batchChanged();
    return m_batchRun;
}

void LLMGlobalVM::endBatch() {
    m_batchState.clear();
    m_isBatchRunning = false;
    m_runningRoleName.reset();
    m_batchCompletion = nullptr;
    emit batchChanged();
}

void LLMGlobalVM::endBatchRun(quint64 run) {
    // Both tests are needed: m_batchRun keeps its number after a batch has ended, and a newer run
    // may have replaced it. If run 3 was stopped and run 4 is under way, endBatchRun(3) finds 4
    // and does nothing.
    if (m_isBatchRunning && run == m_batchRun)
        endBatch();
}

void LLMGlobalVM::stopBatch() {
    if (!m_isBatchRunning)
        return;
    // Logged first, because endBatch clears both the role name and the state.
    LogMan::app().info(
        QStringLiteral("LLM batch %1 stopped at %2").arg(m_runningRoleName.value_or(QString()), m_batchState));
    // Marked as stopped before the requests are ended, so an answer that arrives while they end
    // already finds its run stopped.
    m_stoppedRuns.insert(m_batchRun);
    // The requests still out end with their connections, not at their time-outs.
    for (const qint64 chatId : std::exchange(m_batchChats, {}))
        commonChatViewModel().endRequest(chatId);
    // Moved out before endBatch, which would clear it, and called after, so a completion that
    // starts another batch does not have that batch's state wiped.
    std::function<void()> completion = std::move(m_batchCompletion);
    endBatch();
    if (completion)
        completion();
}

// ---- the request log

void LLMGlobalVM::setLogEnable(bool on) {
    if (m_isLogEnable == on)
        return;
    m_isLogEnable = on;
    emit logEnableChanged();
}

void LLMGlobalVM::clearLogs() {
    m_logs.clear();
    emit logsChanged();
}

void LLMGlobalVM::appendLog(const QString& entry) {
    m_logs.append(entry);
    // A bounded tail: the oldest entries go once the log holds its most.
    const qsizetype dropped = std::max<qsizetype>(0, m_logs.size() - kMaxLogEntries);
    // At the limit of 40, one more entry gives 41 - 40 = 1 to remove; with 40 or fewer the count
    // is 0 and the list is left alone.
    if (dropped > 0)
        m_logs.remove(0, dropped);
    emit logAppended(entry, int(dropped));
}

void LLMGlobalVM::log(const QString& entry) {
    // The posted call can run after this object is gone, so it holds a weak pointer and its own
    // copy of the entry.
    QPointer<LLMGlobalVM> self(this);
    LLMMain::post(this, [self, entry] {
        if (self)
            self->appendLog(entry);
    });
}

void LLMGlobalVM::logRequest(const ChatQuery& query) {
    log(LLMLogText::requestEntry(query));
}

void LLMGlobalVM::logResponse(const OpenAIResult<ChatResult>& outcome) {
    if (const auto entry = LLMLogText::responseEntry(outcome))
        log(*entry);
}

void LLMGlobalVM::saveChatResult(const ChatResult& result, qint64 chatId) {
    // Taking the front of an empty list is undefined, so this test has to come before it.
    if (result.choices.empty())
        return;
    const ChatResult::Choice& first = result.choices.front();
    LLMDBHelper::modifyChat(chatId, [&](RLLMChat& chat) {
        chat.sid = result.id;
        chat.model = result.model;
        chat.choices = qint64(result.choices.size());
        if (first.message.content)
            chat.aiContent = first.message.content->trimmed();
        else
            chat.aiContent.reset();
        chat.finishReason = first.finishReason;
        // The return leaves only the lambda: the text, model and finish reason set above stay, and
        // the three token fields keep their earlier values.
        if (!result.usage) {
            LogMan::app().warning(QStringLiteral("chatResult usage is nil"));
            return;
        }
        chat.completionTokens = result.usage->completionTokens.value_or(0);
        // The two totals can differ. With 50 prompt tokens on the chat and a usage of 20
        // completion and 90 total, totalTokens becomes 70 and consumeTokens 90.
        chat.totalTokens = chat.completionTokens + chat.promptTokens;
        chat.consumeTokens = result.usage->totalTokens.value_or(0);
    });
}

// ---- channels and upkeep

std::optional<RLLMChannel> LLMGlobalVM::channel(const QString& key) {
    auto found = ObjectStore::object<RLLMChannel>(key);
    if (!found)
        LogMan::app().debug(QStringLiteral("can't get conversation ") + key);
    return found;
}

RLLMChannel LLMGlobalVM::commonChannel() {
    if (auto found = channel(kCommonChannelKey))
        return *found;
    RLLMChannel created;
    created.convKey = kCommonChannelKey;
    const QList<RLLMConnect> connects = LLMDBHelper::fetchValidatedConnections();
    // Without a validated connection the channel is still stored, with no connect set here.
    if (!connects.isEmpty())
        created.connect = Link<RLLMConnect>::to(connects.first());
    ObjectStore::write([&](WriteTxn& txn) { txn.add(created); });
    return created;
}

void LLMGlobalVM::fixErrorChats() {
    const Query loading = Query().where(QStringLiteral("loadingState"), RLLMChatLoadingState::loading);
    const QList<QList<SqlValue>> ids = ObjectStore::fieldValues<RLLMChat>({QStringLiteral("id")}, loading);
    if (ids.isEmpty()) {
        LogMan::app().debug(QStringLiteral("No error chats to fix"));
        return;
    }
    ObjectStore::write([&](WriteTxn& txn) {
        for (const QList<SqlValue>& id : ids)
            txn.modify<RLLMChat>(std::get<qint64>(id.first()), [](RLLMChat& chat) {
                // Tested again inside the write, so a chat that left the loading state after the
                // ids were read keeps its newer state.
                if (chat.loadingState == RLLMChatLoadingState::loading)
                    chat.loadingState = RLLMChatLoadingState::finish;
            });
    });
}

void LLMGlobalVM::installBuiltInRoles() {
    // Seeded by their identity, so a launch with its settings gone finds
    // them there and adds none again.
    const bool seededBefore = SettingsStore::read(SettingsKey::llm_examples_imported);
    const bool read = LLMRoleFile::seedBuiltInRoles(
        [](const QString& name) { return Bundle::resourcePath(name, QStringLiteral("json")); }, seededBefore);
    if (!read)
        m_port.showError(MText::sysNotAValidJsonFile());
    if (!seededBefore)
        SettingsStore::write(SettingsKey::llm_examples_imported, true);
    // Comes after the seeding, so roles stored a moment ago are looked at too.
    rewordBuiltInRoles();
}

void LLMGlobalVM::rewordBuiltInRoles() {
    QList<RLLMRole> reworded;
    // Each role is a copy that reword may change; only the changed ones are kept, and they go to
    // the store together in one write.
    for (RLLMRole role : ObjectStore::objects<RLLMRole>())
        if (MLLMFiles::reword(role))
            reworded << role;
    if (reworded.isEmpty())
        return;
    // Only their wording: a store that takes no write keeps the earlier one.
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            for (const RLLMRole& role : reworded)
                txn.update(role);
        });
    } catch (const std::exception& e) {
        LogMan::app().warning(QStringLiteral("the built-in roles keep their wording: ") + QString::fromUtf8(e.what()));
    }
}

// ---- the on-device summary

void LLMGlobalVM::runRoleOnAppleModel(const RProject& project, const QList<RSubtitle>& rows,
                                      std::function<void()> completion, OnDeviceLanguageModel& model) {
    // Lets each path below call it without testing for an empty completion.
    const auto finish = [completion] {
        if (completion)
            completion();
    };
    // Checked before startBatch, so a refusal leaves no batch state to undo.
    try {
        checkAppleModelAvailability(model);
    } catch (const DomainError& unavailable) {
        m_port.showError(unavailable.localizedDescription());
        finish();
        return;
    }
    const quint64 run = startBatch(Texts::textAppleIntelligence());
    // From here a stop calls finish itself, and the answer's callback then returns early, so it is
    // not called twice.
    m_batchCompletion = finish;

    QString prompt;
    try {
        prompt = TemplateKit::render(SettingsStore::read(SettingsKey::apple_llm_summary),
                                     TemplateKit::makeContext(project, rows));
    } catch (const std::exception& failed) {
        // An empty prompt would only overwrite the memo with an answer to nothing.
        const QString reason = QString::fromUtf8(failed.what());
        LogMan::app().error(reason);
        // Ending the run also drops the stored completion, which leaves the direct call below as
        // the only one.
        endBatchRun(run);
        m_port.showError(reason);
        finish();
        return;
    }

    QPointer<LLMGlobalVM> self(this);
    const QString projectId = project.projectId;
    // The memo as the person has it now: a memo changed while the summary
    // is made keeps the change.
    const auto personsMemo = [projectId] {
        const auto stored = ObjectStore::object<RProject>(projectId);
        return TypedTexts::current(TypedTexts::projectMemo(projectId), stored ? stored->memo : QString());
    };
    // Compared again when the answer arrives. If the memo was "A" now and is "AB" then, the
    // summary opens in a text window and "AB" stays.
    const QString asked = personsMemo();
    // Starts the tally afresh with one request and no failures, so an earlier run's failures are
    // not reported with this one.
    m_runOutcome = {Texts::textAppleIntelligence(), 1, 0, {}};
    model.respond(
        prompt, std::nullopt, this,
        [self, projectId, prompt, finish, run, asked, personsMemo](const OnDeviceLanguageModel::Answer& answer) {
            if (!self || self->isBatchStopped(run))
                return; // a stopped summary leaves the memo as it was; the stop called finish
            // The memo takes the summary through the same gate as a role's:
            // a failure, a blank or an absurd answer leave it, told once.
            std::optional<QString> problem;
            // Index 1 of the answer carries the reason for a failure and index 0 the summary, so
            // the kind is tested before either is read.
            if (!OnDeviceLanguageModel::isAnswer(answer))
                problem = std::get<1>(answer);
            else
                problem = ServiceAnswers::wholeTextProblem(prompt, std::get<0>(answer), ServiceAnswers::kMaxMemoChars);
            if (problem) {
                self->noteRoleFailure(*problem);
            } else if (personsMemo() != asked) {
                self->m_port.showTextWindow(std::get<0>(answer), projectId);
                self->noteRoleFailure(Texts::textTheTextWasChangedWhileTheAnswerWasOnItsWaySo());
            } else {
                const QString memo = std::get<0>(answer);
                // A failed write is caught here so that control still reaches the lines that end
                // the run and call finish; otherwise the batch would stay marked as running.
                try {
                    ObjectStore::write([&](WriteTxn& txn) {
                        txn.modify<RProject>(projectId, [&](RProject& stored) {
                            stored.memo = memo;
                            stored.showMemo = true;
                        });
                    });
                } catch (const std::exception& e) {
                    LogMan::app().error(QStringLiteral("storing the summary failed: ") + QString::fromUtf8(e.what()));
                    self->noteRoleFailure(StoreFailure::reason(e));
                }
            }
            // The order matters: the batch is over and its failures are told before finish, which
            // may start another run that resets the same state.
            self->endBatchRun(run);
            self->reportRunFailures();
            finish();
        });
}
