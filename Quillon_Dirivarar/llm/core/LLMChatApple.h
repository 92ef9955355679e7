// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "llm/core/LLMTypes.h"

#include <QObject>

#include <functional>

class LLMGlobalVM;
class OnDeviceLanguageModel;

// The back end of on-device connections: the connection test and the answer
// to one chat of a channel, each after the model's availability check, a new
// session per request. On this desktop the model is never available, so
// both end at once with the reason. Replies are stored as they come.
class LLMChatApple : public QObject {
    Q_OBJECT
public:
    LLMChatApple(OnDeviceLanguageModel& model, LLMGlobalVM& global, QObject* parent = nullptr);

    OnDeviceLanguageModel& model() const { return m_model; }

    // done(success, reply or failure text), later on the main thread; an
    // answer marks the connection validated.
    void testConnect(const RLLMConnect& connect, std::function<void(bool, const QString&)> done);
    // Ends exactly once: with the chat as stored after the answer, or with
    // the failure (the unavailable model's reason, also shown in an error
    // alert; a chat without channel; the model's error).
    void sendChat(ServiceCallFrom from, qint64 chatId, LLMChatCompletion completion);

private:
    OnDeviceLanguageModel& m_model;
    LLMGlobalVM& m_global;
};
