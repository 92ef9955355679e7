// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "llm/core/LLMTypes.h"
#include "llm/core/OllamaClient.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <variant>

class LLMGlobalVM;
class QNetworkAccessManager;

// The back end of Ollama connections: the client set-up, the connection
// test, the one-shot chat of the LLM translator and the answer to one chat
// of a channel; and the removal of thinking blocks from replies. One made by
// the launch and shared; each caller sets the client up right before it
// sends, and a request keeps the client it started with. Main thread.
class LLMChatOllama : public QObject {
    Q_OBJECT
public:
    static inline const QString kDefaultHost = QStringLiteral("http://127.0.0.1:11434");
    static inline const QString kFallbackModel = QStringLiteral("llama3.3");
    static inline const QString kKeepAlive = QStringLiteral("10m");

    LLMChatOllama(QNetworkAccessManager& network, LLMGlobalVM& global, QObject* parent = nullptr);

    const std::shared_ptr<OllamaClient>& client() const { return m_client; }
    // A client for the connection's hostOllama, or the local server when it
    // is empty; no client when the address does not parse.
    void makeClient(const RLLMConnect& connect);
    // The same without the default: an empty or unparsable address leaves no client.
    void makeClient(const QString& host);

    // Sends the test prompt to the connection's first model; on an answer
    // marks the connection validated. done(success, reply or failure text)
    // runs later on the main thread. What it returns ends the test's request
    // (the Test's Stop), and done is then never called.
    std::function<void()> testConnect(const RLLMConnect& connect, std::shared_ptr<OllamaClient> client,
                                      std::function<void(bool, const QString&)> done);

    // One exchange for the LLM translator: the reply (thinking removed when
    // asked), or the failure, which is never handed back as if it were a reply.
    // What it returns ends the request, and done is then never called.
    using ChatOutcome = std::variant<QString, DomainError>;
    std::function<void()> chat(const QString& host, const QString& model, const QString& instruction,
                               double temperature, const QString& prompt, std::shared_ptr<OllamaClient> client,
                               bool removeThinkingBlocks, std::function<void(const ChatOutcome&)> done);

    // Answers the stored chat through the current client with its channel's
    // model and temperature, stores the answer in it and ends with the chat;
    // every failure (no client, no channel, the server's) ends with an error,
    // so the exchange always ends exactly once. What it returns ends the
    // request (a run's Stop), and completion is then never called.
    std::function<void()> sendChat(ServiceCallFrom from, qint64 chatId, LLMChatCompletion completion);

    // Thinking blocks (<think>, <thinking>, [thinking], ```thinking, <!-- thinking)
    // removed, runs of blank lines shortened, ends trimmed; the input itself
    // when nothing would be left.
    static QString removeThinking(const QString& text);

private:
    QNetworkAccessManager& m_network;
    LLMGlobalVM& m_global;
    std::shared_ptr<OllamaClient> m_client;
};
