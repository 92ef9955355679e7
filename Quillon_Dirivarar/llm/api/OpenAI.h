// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "llm/api/APIError.h"
#include "llm/api/AudioSpeech.h"
#include "llm/api/AudioTranscription.h"
#include "llm/api/ChatQuery.h"
#include "llm/api/ChatResult.h"
#include "llm/api/ChatStreamResult.h"
#include "llm/api/Completions.h"
#include "llm/api/Edits.h"
#include "llm/api/Embeddings.h"
#include "llm/api/Images.h"
#include "llm/api/JSONCoding.h"
#include "llm/api/Models.h"
#include "llm/api/Moderations.h"
#include "llm/api/Requests.h"
#include "llm/api/StreamingSession.h"
#include "llm/api/URLSession.h"
#include "velkkit/NetworkAccess.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

template <class T> using OpenAICompletion = std::function<void(const OpenAIResult<T>&)>;
// Ends a request that was started: its connection is closed and its
// completion never called. Nothing once the request ended.
using OpenAICancel = std::function<void()>;
using OpenAIStreamCompletion = std::function<void(const std::optional<OpenAIFailure>&)>;

// The operations of an OpenAI-compatible service. A one-shot operation calls
// its completion once with the result or the failure; a streamed one calls
// onResult once per chunk or chunk error and then its completion (when given)
// once, with the failure that ended it, if any. Operations return as soon as
// the request is started and never wait.
// The awaitable and publisher forms of every operation are built on these
// once, for any implementation (OpenAISurface.h).
class OpenAIProtocol {
public:
    virtual ~OpenAIProtocol() = default;
    virtual void completions(const CompletionsQuery& query, OpenAICompletion<CompletionsResult> completion) = 0;
    virtual void completionsStream(const CompletionsQuery& query, OpenAICompletion<CompletionsResult> onResult,
                                   OpenAIStreamCompletion completion = {}) = 0;
    virtual void images(const ImagesQuery& query, OpenAICompletion<ImagesResult> completion) = 0;
    virtual void imageEdits(const ImageEditsQuery& query, OpenAICompletion<ImagesResult> completion) = 0;
    virtual void imageVariations(const ImageVariationsQuery& query, OpenAICompletion<ImagesResult> completion) = 0;
    virtual void embeddings(const EmbeddingsQuery& query, OpenAICompletion<EmbeddingsResult> completion) = 0;
    // What it returns ends the request (a Test's Stop).
    virtual OpenAICancel chats(const ChatQuery& query, OpenAICompletion<ChatResult> completion) = 0;
    virtual void chatsStream(const ChatQuery& query, OpenAICompletion<ChatStreamResult> onResult,
                             OpenAIStreamCompletion completion = {}) = 0;
    virtual void edits(const EditsQuery& query, OpenAICompletion<EditsResult> completion) = 0;
    virtual void model(const ModelQuery& query, OpenAICompletion<ModelResult> completion) = 0;
    virtual void models(OpenAICompletion<ModelsResult> completion) = 0;
    virtual void moderations(const ModerationsQuery& query, OpenAICompletion<ModerationsResult> completion) = 0;
    virtual void audioCreateSpeech(const AudioSpeechQuery& query, OpenAICompletion<AudioSpeechResult> completion) = 0;
    virtual void audioTranscriptions(const AudioTranscriptionQuery& query,
                                     OpenAICompletion<AudioTranscriptionResult> completion) = 0;
    virtual void audioTranslations(const AudioTranslationQuery& query,
                                   OpenAICompletion<AudioTranslationResult> completion) = 0;
};

// The client of an OpenAI-compatible REST service (OpenAI itself, Azure
// OpenAI, local servers that offer the same paths). It holds one
// configuration and sends every request through its session; completions run
// where the session delivers them (for the network session: the network
// manager's thread). It switches no thread of its own and has no retry or
// time limit beyond the configuration's time-out. Requests to send a key in
// the clear to another computer are refused before anything is sent.
class OpenAI : public OpenAIProtocol {
public:
    struct Configuration {
        QString token; // sent as a bearer token, or as "api-key" to Azure hosts; empty sends none
        std::optional<QString> organizationIdentifier;
        QString host; // a bare host name, or a base URL with scheme, port, path prefix and query
        double timeoutInterval = 60;
        bool no_v1 = false; // the API paths lose "/v1" and follow the base URL's own path

        // One trailing "/" of the host is dropped; nothing else is changed.
        Configuration(QString token, std::optional<QString> organizationIdentifier, QString host,
                      double timeoutInterval, bool no_v1);
    };

    // The OpenAI service's own API host, used by the key-only constructor.
    static inline const QString kDefaultHost = QStringLiteral("api.openai.com");

    OpenAI(Configuration configuration, std::shared_ptr<URLSessionProtocol> session);
    // Over the application's network manager.
    OpenAI(Configuration configuration, QNetworkAccessManager& network);
    // The OpenAI service with a 60-second time-out.
    OpenAI(const QString& apiToken, bool no_v1, QNetworkAccessManager& network);

    const Configuration& configuration() const { return m_configuration; }
    URLSessionProtocol& session() const { return *m_session; }

    // The request URL of an API path ("/v1/..."): a bare host gets https and
    // the path as it is; a base URL keeps its scheme, user, port and query,
    // and its own path with the API path after it (under the path rule,
    // no_v1 or an Azure host, every "/v1" removed; else a typed "/v1" not
    // doubled, and Ollama's own "/api" left out). An address that cannot be
    // formed is returned invalid, and the request using it fails without
    // being sent.
    QUrl makeURL(const QString& path) const;

    void completions(const CompletionsQuery& query, OpenAICompletion<CompletionsResult> completion) override;
    // Sends a copy of the query with "stream" set to true; every event is a
    // CompletionsResult of its own.
    void completionsStream(const CompletionsQuery& query, OpenAICompletion<CompletionsResult> onResult,
                           OpenAIStreamCompletion completion = {}) override;
    void images(const ImagesQuery& query, OpenAICompletion<ImagesResult> completion) override;
    // Multipart uploads.
    void imageEdits(const ImageEditsQuery& query, OpenAICompletion<ImagesResult> completion) override;
    void imageVariations(const ImageVariationsQuery& query, OpenAICompletion<ImagesResult> completion) override;
    void embeddings(const EmbeddingsQuery& query, OpenAICompletion<EmbeddingsResult> completion) override;
    OpenAICancel chats(const ChatQuery& query, OpenAICompletion<ChatResult> completion) override;
    // The same for a caller that asks again itself when the failure's
    // retryWait() allows it: a reply that asks to wait is handed on at once.
    OpenAICancel chatsRetriedByCaller(const ChatQuery& query, OpenAICompletion<ChatResult> completion);
    // Sends a copy of the query with "stream" set to true.
    void chatsStream(const ChatQuery& query, OpenAICompletion<ChatStreamResult> onResult,
                     OpenAIStreamCompletion completion = {}) override;
    void edits(const EditsQuery& query, OpenAICompletion<EditsResult> completion) override;
    // GET "/v1/models/" with the model appended as it is; the query is not sent.
    void model(const ModelQuery& query, OpenAICompletion<ModelResult> completion) override;
    // GET "/v1/models".
    void models(OpenAICompletion<ModelsResult> completion) override;
    void moderations(const ModerationsQuery& query, OpenAICompletion<ModerationsResult> completion) override;
    // The reply's bytes are the audio, undecoded; see handleSpeechResponse.
    void audioCreateSpeech(const AudioSpeechQuery& query, OpenAICompletion<AudioSpeechResult> completion) override;
    void audioTranscriptions(const AudioTranscriptionQuery& query,
                             OpenAICompletion<AudioTranscriptionResult> completion) override;
    void audioTranslations(const AudioTranslationQuery& query,
                           OpenAICompletion<AudioTranslationResult> completion) override;

    // The completion step of a chat request sent through session() directly.
    static void handleChatResponse(const std::optional<QByteArray>& data, const std::optional<HTTPResponse>& response,
                                   const std::optional<DomainError>& error,
                                   const OpenAICompletion<ChatResult>& completion) {
        handleResponse<ChatResult>(data, response, error, completion);
    }

    // Turns the outcome of a data task into the result: the transport's error;
    // emptyData without bytes; the decoded result; else the service's error
    // object; else the result's decoding error. The status is not looked at:
    // a reply is judged by its body.
    template <class R>
    static void handleResponse(const std::optional<QByteArray>& data, const std::optional<HTTPResponse>& response,
                               const std::optional<DomainError>& error, const OpenAICompletion<R>& completion);

    // The completion step of a speech request: the transport's error;
    // emptyData without bytes; the service's error object when the body is
    // one, whatever the status; an error naming the status when it is not
    // 2xx; else the bytes as the audio. An error text is never handed back as
    // sound.
    static void handleSpeechResponse(const std::optional<QByteArray>& data, const std::optional<HTTPResponse>& response,
                                     const std::optional<DomainError>& error,
                                     const OpenAICompletion<AudioSpeechResult>& completion);

    // The send step of every one-shot operation; what it returns ends the
    // request. A request that cannot be built reports its failure through
    // the session's delivery, never inside the call.
    template <class Request>
    OpenAICancel performRequest(const Request& request, OpenAICompletion<typename Request::Result> completion,
                                bool retriedByCaller = false);
    // The same for speech, with handleSpeechResponse.
    void performSpeechRequest(const JSONRequest<AudioSpeechResult>& request,
                              OpenAICompletion<AudioSpeechResult> completion);
    // The start step of the streamed operations.
    template <class Chunk, class Request>
    void performStreamingRequest(const Request& request, OpenAICompletion<Chunk> onResult,
                                 OpenAIStreamCompletion completion);

    // How many streamed requests are running.
    std::size_t runningStreamCount() const { return m_streamingSessions->count(); }

private:
    // A body that is neither the result nor an error object goes to standard
    // output, as a debugging aid (never the application log).
    static void printUndecodable(const QByteArray& data);

    std::shared_ptr<URLSessionProtocol> m_session;
    std::shared_ptr<ArrayWithThreadSafety<std::shared_ptr<void>>> m_streamingSessions;
    Configuration m_configuration;
};

template <class R>
void OpenAI::handleResponse(const std::optional<QByteArray>& data, const std::optional<HTTPResponse>& response,
                            const std::optional<DomainError>& error, const OpenAICompletion<R>& completion) {
    if (error) {
        completion(OpenAIFailure(*error));
        return;
    }
    if (response && (response->statusCode < 200 || response->statusCode > 299)) {
        // A refusal is never read as a result: the service's own words, or its status.
        if (data)
            if (auto apiError = APIErrorResponse::decode(*data)) {
                completion(OpenAIFailure(std::move(*apiError), response->statusCode));
                return;
            }
        completion(OpenAIFailure(OpenAIErrors::statusRefusal(response->statusCode, data.value_or(QByteArray()))));
        return;
    }
    if (!data) {
        completion(OpenAIFailure(OpenAIErrors::emptyData()));
        return;
    }
    OpenAIResult<R> result = JSONCoding::decode<R>(*data);
    if (result) {
        completion(result);
        return;
    }
    // An error sent with a 2xx status is the service's error all the same:
    // its words and the status, never what the result lacks.
    if (auto apiError = APIErrorResponse::decode(*data)) {
        completion(response ? OpenAIFailure(std::move(*apiError), response->statusCode)
                            : OpenAIFailure(std::move(*apiError)));
        return;
    }
    if (response && !NetworkAccess::serviceMessage(*data).isEmpty()) {
        completion(OpenAIFailure(OpenAIErrors::statusRefusal(response->statusCode, *data)));
        return;
    }
    printUndecodable(*data);
    completion(result);
}

template <class Request>
OpenAICancel OpenAI::performRequest(const Request& request, OpenAICompletion<typename Request::Result> completion,
                                    bool retriedByCaller) {
    using R = typename Request::Result;
    OpenAIResult<HTTPRequest> built = request.makeURLRequest(
        m_configuration.token, m_configuration.organizationIdentifier, m_configuration.timeoutInterval);
    if (!built) {
        m_session->post([completion, failure = built.error()] { completion(failure); });
        return [] {};
    }
    HTTPRequest sent = built.value();
    sent.retriedByCaller = retriedByCaller;
    std::shared_ptr<URLSessionDataTaskProtocol> task = m_session->dataTask(
        std::move(sent), [completion, session = m_session](const std::optional<QByteArray>& data,
                                                           const std::optional<HTTPResponse>& response,
                                                           const std::optional<DomainError>& error) {
            // The body is decoded off the window's thread; the caller hears on its own.
            session->decodeAway([data, response, error, completion]() -> std::function<void()> {
                auto outcome = std::make_shared<std::optional<OpenAIResult<R>>>();
                const NetworkAccess::RetryFacts facts = retryFactsOf(response, error);
                handleResponse<R>(data, response, error, [outcome, facts](const OpenAIResult<R>& result) {
                    *outcome = result;
                    // What the request policy says of asking again travels with a failure.
                    if (!result)
                        (*outcome)->setRetry(NetworkAccess::retryWait(facts),
                                             NetworkAccess::unreachable(facts.networkError));
                });
                return [completion, outcome] {
                    if (*outcome)
                        completion(**outcome);
                };
            });
        });
    task->resume();
    return [task] { task->cancel(); };
}

template <class Chunk, class Request>
void OpenAI::performStreamingRequest(const Request& request, OpenAICompletion<Chunk> onResult,
                                     OpenAIStreamCompletion completion) {
    OpenAIResult<HTTPRequest> built = request.makeURLRequest(
        m_configuration.token, m_configuration.organizationIdentifier, m_configuration.timeoutInterval);
    if (!built) {
        if (completion)
            m_session->post([completion, failure = built.error()] { completion(failure); });
        return;
    }
    auto session = std::make_shared<StreamingSession<Chunk>>(built.value());
    session->onReceiveContent = [onResult](StreamingSession<Chunk>&, const Chunk& chunk) {
        if (onResult)
            onResult(chunk);
    };
    session->onProcessingError = [onResult](StreamingSession<Chunk>&, const OpenAIFailure& failure) {
        if (onResult)
            onResult(failure);
    };
    // Holds the list, not the client, weakly: a client gone by the end
    // removes nothing, and the caller's completion still runs.
    std::weak_ptr<ArrayWithThreadSafety<std::shared_ptr<void>>> sessions = m_streamingSessions;
    session->onComplete = [sessions, completion](StreamingSession<Chunk>& finished,
                                                 const std::optional<OpenAIFailure>& failure) {
        if (auto list = sessions.lock())
            list->removeAll([&finished](const std::shared_ptr<void>& item) { return item.get() == &finished; });
        if (completion)
            completion(failure);
    };
    m_streamingSessions->append(session);
    session->perform(*m_session);
}
