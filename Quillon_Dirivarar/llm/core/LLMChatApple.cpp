// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/LLMChatApple.h"

#include "llm/core/LLMAIHelper.h"
#include "llm/core/LLMDBHelper.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/LLMPort.h"
#include "llm/core/OnDeviceModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

LLMChatApple::LLMChatApple(OnDeviceLanguageModel& model, LLMGlobalVM& global, QObject* parent)
    : QObject(parent), m_model(model), m_global(global) {}

// The outcome comes through done on every path: posted when the model is unavailable, otherwise
// from the model's own callback.
void LLMChatApple::testConnect(const RLLMConnect& connect, std::function<void(bool, const QString&)> done) {
    try {
        checkAppleModelAvailability(m_model);
    } catch (const DomainError& unavailable) {
        // Posting keeps done from running inside this call. The text is copied into the lambda
        // because the caught error ends with the catch block.
        LLMMain::post(this, [done, text = unavailable.localizedDescription()] { done(false, text); });
        return;
    }
    const QString key = connect.connectKey;
    m_model.respond(LLMAIHelper::kTestPrompt, std::nullopt, this,
                    [key, done](const OnDeviceLanguageModel::Answer& answer) {
                        // Position 0 of the answer holds the reply and position 1 the failure
                        // text, so isAnswer must be asked before either is read. A failure leaves
                        // validated unchanged, unlike LLMAIHelper::testConnection, which stores
                        // false.
                        if (!OnDeviceLanguageModel::isAnswer(answer)) {
                            done(false, std::get<1>(answer));
                            return;
                        }
                        try {
                            ObjectStore::write([&](WriteTxn& txn) {
                                txn.modify<RLLMConnect>(key, [](RLLMConnect& c) { c.validated = true; });
                            });
                        } catch (const std::exception& e) {
                            // An answer whose validated mark could not be stored is reported as a
                            // failed test, with the storage error as its text.
                            done(false, QString::fromUtf8(e.what()));
                            return;
                        }
                        done(true, std::get<0>(answer));
                    });
}

// The chat is read from the store twice: now to build the prompt, and again by its id when the
// answer arrives, so nothing read here is written back.
void LLMChatApple::sendChat(ServiceCallFrom from, qint64 chatId, LLMChatCompletion completion) {
    try {
        checkAppleModelAvailability(m_model);
    } catch (const DomainError& unavailable) {
        const QString text = unavailable.localizedDescription();
        m_global.port().showError(text);
        LLMMain::post(this, [completion, text] { completion(std::nullopt, DomainError::text(text)); });
        return;
    }
    const auto stored = LLMDBHelper::chat(chatId);
    const auto channel = stored ? LLMDBHelper::channelOf(*stored) : std::nullopt;
    // A missing chat also leaves the channel empty, so this one check covers both and makes the
    // uses of stored and channel below valid.
    if (!channel) {
        const QString text = Texts::textFailedToInitializeTheOllamaClient();
        m_global.port().showError(text);
        LLMMain::post(this, [completion, text] { completion(std::nullopt, DomainError::text(text)); });
        return;
    }
    // The model takes a single text, so a direct text's system prompt is put in front of the
    // question with a blank line between: "Be brief" and "Why?" become "Be brief", an empty line,
    // "Why?". Chats from elsewhere send the question alone.
    QString prompt = stored->userContent;
    if (from == ServiceCallFrom::directText && stored->systemPrompt && !stored->systemPrompt->isEmpty())
        prompt = *stored->systemPrompt + QStringLiteral("\n\n") + stored->userContent;
    const double temperature = double(channel->temper);
    if (m_global.isLogEnable())
        m_global.log(prompt);
    m_model.respond(prompt, temperature, this, [chatId, completion](const OnDeviceLanguageModel::Answer& answer) {
        if (!OnDeviceLanguageModel::isAnswer(answer)) {
            LogMan::app().error(QStringLiteral("other error: ") + std::get<1>(answer));
            completion(std::nullopt, DomainError::text(std::get<1>(answer)));
            return;
        }
        std::optional<RLLMChat> answered;
        try {
            answered = LLMDBHelper::modifyChat(chatId, [&](RLLMChat& chat) {
                // This answer brings no id or finish reason of its own, so both are cleared;
                // otherwise values from an earlier answer to the same chat would stay beside the
                // new text.
                chat.sid.reset();
                chat.model = QString(QLatin1String(""));
                chat.choices = 1;
                chat.aiContent = std::get<0>(answer);
                chat.finishReason.reset();
            });
        } catch (const std::exception& e) {
            completion(std::nullopt, DomainError::text(QString::fromUtf8(e.what())));
            return;
        }
        // When modifyChat returns no chat there is nothing to hand back, so the caller gets a
        // failure although the model did answer.
        if (!answered) {
            completion(std::nullopt, DomainError::text(Texts::textNoChoiceResponse()));
            return;
        }
        completion(answered, std::nullopt);
    });
}
