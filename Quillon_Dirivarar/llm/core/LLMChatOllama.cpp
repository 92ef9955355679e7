// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/LLMChatOllama.h"

#include "llm/core/LLMAIHelper.h"
#include "llm/core/LLMDBHelper.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/LLMLogText.h"
#include "llm/core/LLMPort.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/TextHead.h"
#include "velkkit/VelkApp.h"

#include <QPointer>
#include <QRegularExpression>

#include <cstdio>

namespace {

// Stands in for a name that modelIdentifier does not accept, so every request made here carries a
// model name.
QString modelOrFallback(const QString& name) {
    return OllamaClient::modelIdentifier(name).value_or(LLMChatOllama::kFallbackModel);
}

// Flushing after each line makes it appear at once even when the output goes to a pipe or a file,
// where it would otherwise wait in the buffer.
void printLine(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

LLMChatOllama::LLMChatOllama(QNetworkAccessManager& network, LLMGlobalVM& global, QObject* parent)
    : QObject(parent), m_network(network), m_global(global) {}

void LLMChatOllama::makeClient(const RLLMConnect& connect) {
    makeClient(connect.hostOllama.isEmpty() ? kDefaultHost : connect.hostOllama);
}

// Sets the client that sendChat uses. The address needs both a scheme and a host:
// "localhost:11434" is refused, because QUrl reads "localhost" as the scheme and finds no host.
void LLMChatOllama::makeClient(const QString& host) {
    const QUrl url(host, QUrl::StrictMode);
    if (host.isEmpty() || !url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        // The old client is dropped, not kept: otherwise later chats would go on to the previous
        // server although the host was changed.
        m_client.reset();
        return;
    }
    // Requests already running hold their own reference to the client they started with, so
    // replacing it here does not take it away from them.
    m_client = std::make_shared<OllamaClient>(m_network, url, QStringLiteral("Quillon/") + VelkApp::appVersion());
}

// Uses the client handed in, not m_client, so a connection can be tested without changing the one
// that chats use. Returns the function that ends the request.
std::function<void()> LLMChatOllama::testConnect(const RLLMConnect& connect, std::shared_ptr<OllamaClient> client,
                                                 std::function<void(bool, const QString&)> done) {
    if (!client) {
        LLMMain::post(this, [done] { done(false, Texts::textFailedToInitializeTheOllamaClient()); });
        // There is no request to end, but the caller still gets a function it can call.
        return [] {};
    }
    // Two fallbacks work one after the other: firstModel covers an empty first name,
    // modelOrFallback a name that is not accepted.
    const QString model = modelOrFallback(LLMAIHelper::firstModel(connect.models, kFallbackModel));
    const QString key = connect.connectKey;
    // For these connections the noV1 flag decides whether thinking blocks are cut from the
    // answers; sendChat reads it the same way.
    const bool removeBlocks = connect.noV1;
    // The options object is empty, so the test sends no temperature, unlike the chats below.
    return client->chat(model, {{QStringLiteral("user"), LLMAIHelper::kTestPrompt}}, nlohmann::ordered_json::object(),
                        kKeepAlive, this, [client, key, removeBlocks, done](const OllamaClient::Outcome& outcome) {
                            // A failure leaves the stored validated mark as it was; only an answer
                            // writes to the record.
                            if (const auto* failure = std::get_if<DomainError>(&outcome)) {
                                printLine(QStringLiteral("Ollama Error: ") + failure->localizedDescription());
                                done(false, failure->localizedDescription());
                                return;
                            }
                            try {
                                ObjectStore::write([&](WriteTxn& txn) {
                                    txn.modify<RLLMConnect>(key, [](RLLMConnect& c) { c.validated = true; });
                                });
                            } catch (const std::exception& e) {
                                printLine(QStringLiteral("Other Error: ") + QString::fromUtf8(e.what()));
                                // When the mark cannot be stored, the test counts as failed even
                                // though the server answered.
                                done(false, QString::fromUtf8(e.what()));
                                return;
                            }
                            const QString content = std::get<OllamaClient::Reply>(outcome).content;
                            const QString text = removeBlocks ? removeThinking(content) : content;
                            // The server answers; an empty or blank answer is said in words.
                            done(true, TextHead::isBlank(text) ? Texts::textTheServiceAnsweredWithAnEmptyText() : text);
                        });
}

// Sends one question without reading or writing a stored chat; the caller gets the text or the
// error through done. The host is used only for the log entry: the request goes to the address the
// client was made with.
std::function<void()> LLMChatOllama::chat(const QString& host, const QString& model, const QString& instruction,
                                          double temperature, const QString& prompt,
                                          std::shared_ptr<OllamaClient> client, bool removeThinkingBlocks,
                                          std::function<void(const ChatOutcome&)> done) {
    const QString sentModel = modelOrFallback(model);
    if (m_global.isLogEnable())
        m_global.log(LLMLogText::ollamaRequestEntry(sentModel, temperature, host, instruction, prompt));
    if (!client) {
        // The error is posted, so done does not run before this call has returned.
        LLMMain::post(this, [done] {
            done(DomainError(OllamaClient::kDomain, OllamaClient::requestError,
                             Texts::textFailedToInitializeTheOllamaClient()));
        });
        return [] {};
    }
    QList<OllamaClient::Message> messages;
    if (!instruction.isEmpty())
        messages.append({QStringLiteral("system"), instruction});
    messages.append({QStringLiteral("user"), prompt});
    // The log may be gone when the reply arrives, so the callback holds a guarded pointer and
    // checks it before each use instead of going through m_global.
    QPointer<LLMGlobalVM> global(&m_global);
    return client->chat(sentModel, messages, {{"temperature", temperature}}, kKeepAlive, this,
                        [client, global, removeThinkingBlocks, done](const OllamaClient::Outcome& outcome) {
                            if (const auto* failure = std::get_if<DomainError>(&outcome)) {
                                if (global && global->isLogEnable())
                                    global->log(QStringLiteral("⚠️ ") + failure->localizedDescription());
                                done(*failure);
                                return;
                            }
                            const QString text = std::get<OllamaClient::Reply>(outcome).content;
                            // The log gets the answer as it came, thinking blocks included; only
                            // the text passed to done is cut.
                            if (global && global->isLogEnable())
                                global->log(text);
                            done(removeThinkingBlocks ? removeThinking(text) : text);
                        });
}

// Needs makeClient to have succeeded before. Sends just the stored question, with a system prompt
// for direct texts, and no earlier exchanges; then writes the answer into the same chat by its id.
std::function<void()> LLMChatOllama::sendChat(ServiceCallFrom from, qint64 chatId, LLMChatCompletion completion) {
    const auto stored = LLMDBHelper::chat(chatId);
    const auto channel = stored ? LLMDBHelper::channelOf(*stored) : std::nullopt;
    // A missing client, chat or channel ends the same way, with one text for all three. Past this
    // point stored and channel can be read without further checks.
    if (!m_client || !channel) {
        const QString text = Texts::textFailedToInitializeTheOllamaClient();
        m_global.port().showError(text);
        LLMMain::post(this, [completion, text] { completion(std::nullopt, DomainError::text(text)); });
        return [] {};
    }
    // The local reference, also captured by the callback, keeps this client alive for the whole
    // request even if makeClient replaces m_client meanwhile.
    std::shared_ptr<OllamaClient> client = m_client;
    QList<OllamaClient::Message> messages;
    if (from == ServiceCallFrom::directText && stored->systemPrompt && !stored->systemPrompt->isEmpty())
        messages.append({QStringLiteral("system"), *stored->systemPrompt});
    messages.append({QStringLiteral("user"), stored->userContent});
    const double temperature = double(channel->temper);
    // The fallback is used both when the channel names no model and when its name is not accepted.
    const QString model = modelOrFallback(channel->model.value_or(kFallbackModel));
    const auto connect = LLMDBHelper::connectOf(*channel);
    // If the channel's connection is not found, the answer is stored with its thinking blocks.
    const bool removeBlocks = connect && connect->noV1;
    if (m_global.isLogEnable()) {
        // The list holds one or two messages; with two, the first is the system prompt.
        const QString instruction = messages.size() > 1 ? messages.first().content : QString();
        // A user name or password written into the server address is removed before the address is
        // logged.
        m_global.log(LLMLogText::ollamaRequestEntry(
            model, temperature, client->baseURL().toString(QUrl::RemoveUserInfo), instruction, stored->userContent));
    }
    return client->chat(model, messages, {{"temperature", temperature}}, kKeepAlive, this,
                        [client, chatId, removeBlocks, completion](const OllamaClient::Outcome& outcome) {
                            if (const auto* failure = std::get_if<DomainError>(&outcome)) {
                                LogMan::app().error(QStringLiteral("ollama error: ") + failure->localizedDescription());
                                // The stored chat is not touched on a failure, so an answer it
                                // already had stays.
                                completion(std::nullopt, *failure);
                                return;
                            }
                            const auto& reply = std::get<OllamaClient::Reply>(outcome);
                            const QString text = removeBlocks ? removeThinking(reply.content) : reply.content;
                            std::optional<RLLMChat> answered;
                            try {
                                answered = LLMDBHelper::modifyChat(chatId, [&](RLLMChat& chat) {
                                    // The chat is changed as it is in the store now, not as it was
                                    // when the request began. The old id and finish reason are
                                    // cleared so that they do not stay beside the new answer, and
                                    // the model is the one the server names in its reply.
                                    chat.sid.reset();
                                    chat.model = reply.model;
                                    chat.choices = 1;
                                    chat.aiContent = text;
                                    chat.finishReason.reset();
                                });
                            } catch (const std::exception& e) {
                                LogMan::app().error(QStringLiteral("other error: ") + QString::fromUtf8(e.what()));
                                completion(std::nullopt, DomainError::text(QString::fromUtf8(e.what())));
                                return;
                            }
                            if (!answered) {
                                // No chat came back from the store, so the answer has nowhere to
                                // go and the caller gets a failure.
                                completion(std::nullopt, DomainError::text(Texts::textNoChoiceResponse()));
                                return;
                            }
                            completion(answered, std::nullopt);
                        });
}

// Each pattern works on what the ones before it left. The matches are as short as possible, so
// "<think>a</think>X<think>b</think>Y" becomes "XY" and the X between the blocks is kept. A block
// without its closing mark does not match and stays.
QString LLMChatOllama::removeThinking(const QString& input) {
    static const char* const kPatterns[] = {
        "<think>.*?</think>", "<thinking>.*?</thinking>", "\\[thinking\\].*?\\[/thinking\\]",
        "```thinking.*?```",  "<!-- thinking.*?-->",
    };
    QString text = input;
    for (const char* pattern : kPatterns) {
        const QString source = QString::fromLatin1(pattern);
        // Blocks usually span several lines, so the dot must match line breaks too; without that
        // option only blocks on a single line would be found.
        const QRegularExpression expression(source, QRegularExpression::CaseInsensitiveOption |
                                                        QRegularExpression::DotMatchesEverythingOption);
        if (!expression.isValid())
            continue;
        // The matches are counted first so that the log can name the number, and a pattern without
        // a match writes no log line.
        qsizetype count = 0;
        for (auto it = expression.globalMatch(text); it.hasNext(); it.next())
            ++count;
        if (count == 0)
            continue;
        LogMan::app().info(QStringLiteral("removing %1 thinking blocks (pattern: %2)").arg(count).arg(source));
        text.remove(expression);
    }
    static const QRegularExpression blankRuns(QStringLiteral("\n\n\n+"));
    static const QRegularExpression leading(QStringLiteral("^\\s+"));
    static const QRegularExpression trailing(QStringLiteral("\\s+$"));
    // Cutting a block can leave a gap, so three or more line breaks in a row become two, which is
    // one empty line.
    text.replace(blankRuns, QStringLiteral("\n\n"));
    // Without the multiline option "^" and "$" stand for the ends of the whole text, so the
    // indentation of lines inside it, as in code, is kept.
    text.remove(leading);
    text.remove(trailing);
    // When nothing is left, the input is returned uncut: an answer made up of a thinking block
    // alone is shown whole instead of as an empty text.
    return text.isEmpty() ? input : text;
}
