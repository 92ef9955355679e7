// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ServiceAnswers.h"
#include "llm/core/LLMAIHelper.h"
#include "llm/core/LLMChatApple.h"
#include "llm/core/LLMChatContext.h"
#include "llm/core/LLMChatOllama.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMDBHelper.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/LLMPort.h"
#include "llm/core/LLMRoleResult.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_LLM.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <QPointer>

#include <algorithm>

namespace {

// Stores the failure text of an exchange; a chat gone meanwhile is left alone.
void storeError(qint64 chatId, const QString& text) {
    try {
        LLMDBHelper::modifyChat(chatId, [&](RLLMChat& chat) { chat.setAiError(text); });
    } catch (const std::exception& e) {
        LogMan::app().error(QStringLiteral("storing a chat's error failed: ") + QString::fromUtf8(e.what()));
    }
}

// Marks the exchange finished, as stored now; none when that failed.
std::optional<RLLMChat> finishChat(qint64 chatId) {
    try {
        return LLMDBHelper::modifyChat(chatId,
                                       [](RLLMChat& stored) { stored.setLoadingState(RLLMChatLoadingState::finish); });
    } catch (const std::exception& e) {
        LogMan::app().error(QStringLiteral("finishing a chat failed: ") + QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

bool sameConfiguration(const OpenAI::Configuration& a, const OpenAI::Configuration& b) {
    return a.token == b.token && a.organizationIdentifier == b.organizationIdentifier && a.host == b.host &&
           a.timeoutInterval == b.timeoutInterval && a.no_v1 == b.no_v1;
}

} // namespace

void LLMChatViewModel::keepRefusedAnswerTail(const QPointer<LLMChatViewModel>& model, qint64 chatId) {
    std::optional<RLLMChat> kept;
    try {
        kept = LLMDBHelper::modifyChat(chatId, [](RLLMChat& chat) {
            const QString& whole = chat.aiContent.value_or(QString());
            if (whole.size() > kRefusedAnswerTailChars)
                chat.aiContent = QChar(0x2026) + whole.right(kRefusedAnswerTailChars);
        });
    } catch (const std::exception& e) {
        LogMan::app().error(QStringLiteral("shortening a refused answer failed: ") + QString::fromUtf8(e.what()));
    }
    if (model && kept)
        model->refreshRow(*kept);
}

void LLMChatViewModel::requestChat(ServiceCallFrom from, qint64 chatId, bool keepSending,
                                   std::function<void()> completion, std::optional<LLMRoleTarget> target) {
    QPointer<LLMChatViewModel> self(this);
    auto ended = std::make_shared<bool>(false);
    // The common part of every reply; it runs once, whatever reaches it again.
    ReplyHandler handler = [self, chatId, keepSending, completion, target,
                            ended](const std::optional<RLLMChat>& chat, const std::optional<DomainError>& error) {
        if (std::exchange(*ended, true))
            return;
        if (self)
            self->m_inFlight.remove(chatId);
        const std::optional<RLLMChat> finished = finishChat(chatId);
        if (self) {
            if (finished)
                self->refreshRow(*finished);
            if (!keepSending)
                self->m_sendingRChat.reset();
            self->toggleScrollToBottom();
        }
        if (completion)
            completion();
        if (self && target && self->m_services.applyRoleResult)
            self->m_services.applyRoleResult(*target, chat ? finished.value_or(*chat) : chat, error);
        // An answer its target refused (a row's, a memo's, a whole text's) is kept only as its tail.
        const std::optional<RLLMChat> answered = chat ? finished.value_or(*chat) : chat;
        if (target && answered && answered->aiContent && LLMRoleResult::refusesAnswer(*target, *answered))
            keepRefusedAnswerTail(self, chatId);
    };
    dispatch(from, chatId, handler);
}

void LLMChatViewModel::retryChat(ServiceCallFrom from, qint64 chatId, ReplyHandler handler) {
    if (m_endedChats.contains(chatId))
        return;
    dispatch(from, chatId, handler);
}

void LLMChatViewModel::endRequest(qint64 chatId) {
    m_endedChats.insert(chatId);
    const InFlight inFlight = m_inFlight.take(chatId);
    if (inFlight.end)
        inFlight.end();
    if (inFlight.handler)
        inFlight.handler(std::nullopt, std::nullopt);
}

void LLMChatViewModel::stopSending() {
    if (!m_sendingRChat)
        return;
    const qint64 chatId = m_sendingRChat->id;
    storeError(chatId, Texts::textStoppedBeforeTheServiceAnswered());
    endRequest(chatId);
    // A question whose request was already over (a retry's wait) ends here too.
    m_sendingRChat.reset();
    if (const std::optional<RLLMChat> finished = finishChat(chatId))
        refreshRow(*finished);
    emit changed();
}

void LLMChatViewModel::failBeforeSending(qint64 chatId, const QString& text, const ReplyHandler& handler) {
    LLMMain::post(this, [chatId, text, handler] {
        storeError(chatId, text);
        handler(std::nullopt, DomainError::text(text));
    });
}

void LLMChatViewModel::dispatch(ServiceCallFrom from, qint64 chatId, const ReplyHandler& handler) {
    // Every request goes to the connection as it is stored now: its address,
    // key or protocol may have changed since the last one, or another view
    // may have switched the channel to another connection.
    std::optional<RLLMConnect> connect = resolveConnection();
    if (!connect) {
        m_openAI.reset();
        m_openAIConnectKey.clear();
        const QString text = Texts::textPleaseCreateAnApiEndpointForConnectingToTheL();
        m_services.global.port().showAlert(QString(), text);
        m_services.global.port().showLLMConfWin();
        failBeforeSending(chatId, text, handler);
        return;
    }
    // The other back ends store their failures like the OpenAI-compatible one.
    const ReplyHandler storing = [chatId, handler](const std::optional<RLLMChat>& chat,
                                                   const std::optional<DomainError>& error) {
        if (error)
            storeError(chatId, error->localizedDescription());
        handler(chat, error);
    };
    switch (connect->proto) {
    case RLLMAPIProtocol::ollama:
        m_openAI.reset();
        m_openAIConnectKey.clear();
        m_services.ollama.makeClient(*connect);
        m_inFlight.insert(chatId, {m_services.ollama.sendChat(from, chatId, storing), handler});
        return;
    case RLLMAPIProtocol::apple:
        m_openAI.reset();
        m_openAIConnectKey.clear();
        m_services.apple.sendChat(from, chatId, storing);
        return;
    case RLLMAPIProtocol::chatgpt: {
        // The client made for the connection lasts only as long as what it
        // was made from (address, key, organisation, time-out, "/v1").
        const OpenAI::Configuration wanted = LLMAIHelper::configuration(*connect);
        if (!m_openAI || m_openAIConnectKey != connect->connectKey ||
            !sameConfiguration(m_openAI->configuration(), wanted)) {
            m_openAI = std::make_shared<OpenAI>(wanted, m_services.network);
            m_openAIConnectKey = connect->connectKey;
        }
        break;
    }
    }
    if (!m_openAI) {
        failBeforeSending(chatId, Texts::textPleaseCheckYourAiServiceCon(), handler);
        return;
    }
    sendOpenAI(from, chatId, handler);
}

void LLMChatViewModel::sendOpenAI(ServiceCallFrom from, qint64 chatId, const ReplyHandler& handler) {
    const auto chat = LLMDBHelper::chat(chatId);
    if (!chat) {
        failBeforeSending(chatId, Texts::textMessagesIsEmpty(), handler);
        return;
    }
    std::vector<Chat> messages;
    if (from == ServiceCallFrom::directText) {
        messages = LLMChatContext::directMessages(*chat);
    } else {
        const auto messageChannel = LLMDBHelper::channelOf(*chat);
        const std::optional<qint64> visible =
            m_aiVisibleRChat ? std::optional<qint64>(m_aiVisibleRChat->id) : std::nullopt;
        const QList<RLLMChat> context =
            LLMChatContext::contextChats(m_rows, chatId, messageChannel, m_channel, visible, true);
        messages = LLMChatContext::contextMessages(*chat, context, messageChannel);
    }
    if (messages.empty()) {
        failBeforeSending(chatId, Texts::textMessagesIsEmpty(), handler);
        return;
    }
    refreshChannel();
    const QString model = m_channel.model.value_or(kDefaultModel);
    LogMan::app().trace(QStringLiteral("ai query model: ") + model);
    const bool retryOn = SettingsStore::read(SettingsKey::llm_is_auto_retry);
    const qint64 retryMax = SettingsStore::read(SettingsKey::llm_auto_retry_max);
    const ChatQuery query(model, std::move(messages));
    LLMGlobalVM& global = m_services.global;
    if (global.isLogEnable())
        global.logRequest(query);
    QPointer<LLMChatViewModel> self(this);
    QPointer<LLMGlobalVM> globalGuard(&global);
    std::shared_ptr<OpenAI> client = m_openAI;
    const auto answered = [self, globalGuard, client, from, chatId, handler, retryOn,
                           retryMax](const OpenAIResult<ChatResult>& outcome) {
        if (globalGuard && globalGuard->isLogEnable())
            globalGuard->logResponse(outcome);
        if (!self)
            return;
        LLMMain::post(self, [self, from, chatId, handler, outcome, retryOn, retryMax] {
            if (self)
                self->handleOpenAIOutcome(from, chatId, handler, outcome, retryOn, retryMax);
        });
    };
    // With retrying on, the retry below is the request's only one (the
    // session hands on a reply that asks to wait, and the wait is kept
    // here); with it off, the session's one wait is the policy's.
    const OpenAICancel end = retryOn ? client->chatsRetriedByCaller(query, answered) : client->chats(query, answered);
    m_inFlight.insert(chatId, {end, handler});
}

void LLMChatViewModel::handleOpenAIOutcome(ServiceCallFrom from, qint64 chatId, const ReplyHandler& handler,
                                           const OpenAIResult<ChatResult>& outcome, bool retryOn, qint64 retryMax) {
    if (!outcome) {
        const QString text = outcome.error().localizedDescription();
        storeError(chatId, text);
        const auto chat = LLMDBHelper::chat(chatId);
        // Asked again only as the request policy allows (a 4xx other than
        // 408 and 429, a refused redirect, a reply too large or a server
        // that is not there never), and never sooner than the reply asked.
        const std::optional<double> policyWait = outcome.error().retryWait();
        if (retryOn && policyWait && chat && chat->aiRetry < retryMax) {
            if (auto marked = LLMDBHelper::modifyChat(chatId, [](RLLMChat& c) { c.markRetry(); }))
                refreshRow(*marked);
            emit changed();
            const double delay = std::max<double>(SettingsStore::read(SettingsKey::llm_auto_retry_delay), *policyWait);
            QPointer<LLMChatViewModel> self(this);
            m_services.clock.after(delay, this, [self, from, chatId, handler] {
                if (self)
                    self->retryChat(from, chatId, handler);
            });
            return;
        }
        handler(std::nullopt, DomainError::text(text));
        return;
    }
    const ChatResult& result = outcome.value();
    if (result.choices.empty()) {
        handler(std::nullopt, DomainError::text(Texts::textNoChoiceResponse()));
        return;
    }
    try {
        LLMGlobalVM::saveChatResult(result, chatId);
    } catch (const std::exception& e) {
        handler(std::nullopt, DomainError::text(QString::fromUtf8(e.what())));
        return;
    }
    handler(LLMDBHelper::chat(chatId), std::nullopt);
}
