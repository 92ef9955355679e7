// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/OpenAI.h"

#include <QUrl>

#include <cstdio>

// Turns typed queries into HTTP requests to an OpenAI-compatible service. An operation forms its
// address with makeURL, wraps the query as a JSON or multipart request and passes it to one of
// three send steps: one-shot, streamed or speech. These add the token, organization and time-out
// of the configuration and send through the shared session. Streamed operations first copy the
// query to switch streaming on. Speech has its own reply handling here, because its body is audio
// and not JSON.
OpenAI::Configuration::Configuration(QString token, std::optional<QString> organizationIdentifier, QString host,
                                     double timeoutInterval, bool no_v1)
    : token(std::move(token)), organizationIdentifier(std::move(organizationIdentifier)), host(std::move(host)),
      timeoutInterval(timeoutInterval), no_v1(no_v1) {
    // The parameter of the same name hides the member and has already been moved from, so this->
    // is needed here.
    if (this->host.endsWith(QLatin1Char('/')))
        this->host.chop(1);
}

// The other constructors end in this one. The stream list is shared so that running streams can
// refer to it weakly and still finish after the client is gone.
OpenAI::OpenAI(Configuration configuration, std::shared_ptr<URLSessionProtocol> session)
    : m_session(std::move(session)),
      m_streamingSessions(std::make_shared<ArrayWithThreadSafety<std::shared_ptr<void>>>()),
      m_configuration(std::move(configuration)) {}

OpenAI::OpenAI(Configuration configuration, QNetworkAccessManager& network)
    : OpenAI(std::move(configuration), std::make_shared<NetworkSession>(network)) {}

OpenAI::OpenAI(const QString& apiToken, bool no_v1, QNetworkAccessManager& network)
    : OpenAI(Configuration(apiToken, std::nullopt, kDefaultHost, 60, no_v1), network) {}

QUrl OpenAI::makeURL(const QString& path) const {
    const QString& host = m_configuration.host;
    if (!host.toLower().startsWith(QLatin1String("http"))) {
        QUrl url;
        url.setScheme(QStringLiteral("https"));
        // setHost takes a host name alone; a port or a path prefix needs the base-URL form with
        // its scheme.
        url.setHost(host);
        url.setPath(path);
        return url;
    }
    // Strict parsing reports a malformed address instead of repairing it. The joined text then
    // gets a second parse in Qt's default tolerant mode.
    QUrl url(host, QUrl::StrictMode);
    if (!url.isValid())
        return QUrl(host + path);
    // Only the API path loses "/v1"; the base URL's own path is kept as typed. A base path
    // "/openai" with "/v1/chat/completions" gives "/openai/chat/completions".
    if (host.contains(RequestHeaders::kAzureDomain) || m_configuration.no_v1) {
        QString apiPath = path;
        apiPath.remove(QStringLiteral("/v1"));
        url.setPath(url.path() + apiPath);
        return url;
    }
    // The typed path stays (a gateway's or a proxy's prefix) and the API path
    // goes after it; "/v1" typed already is not doubled. Ollama's own "/api"
    // serves no OpenAI path: its compatible paths are at the root.
    QString base = url.path();
    // The constructor drops a slash only at the very end of the host text, so one before a query,
    // as in "/v1/?key=1", is still here. It must go before the two comparisons below.
    while (base.endsWith(u'/'))
        base.chop(1);
    // Compares the whole path: "/api" is cleared, but a prefix such as "/gateway/api" stays.
    if (base.compare(QLatin1String("/api"), Qt::CaseInsensitive) == 0)
        base.clear();
    // Takes the typed "/v1" off because the API path brings its own: "/proxy/v1" with "/v1/models"
    // becomes "/proxy/v1/models".
    if (base.endsWith(QLatin1String("/v1"), Qt::CaseInsensitive) && path.startsWith(QLatin1String("/v1")))
        base.chop(3);
    // Replaces the path alone, so the base URL's port and query survive.
    url.setPath(base + path);
    return url;
}

void OpenAI::completions(const CompletionsQuery& query, OpenAICompletion<CompletionsResult> completion) {
    performRequest(JSONRequest<CompletionsResult>(query, makeURL(QStringLiteral("/v1/completions")), "POST"),
                   std::move(completion));
}

void OpenAI::completionsStream(const CompletionsQuery& query, OpenAICompletion<CompletionsResult> onResult,
                               OpenAIStreamCompletion completion) {
    // The caller's query is const, so streaming is switched on in a copy, whatever the caller had
    // set.
    CompletionsQuery streamed = query;
    streamed.setStream(true);
    performStreamingRequest<CompletionsResult>(
        JSONRequest<CompletionsResult>(streamed, makeURL(QStringLiteral("/v1/completions")), "POST"),
        std::move(onResult), std::move(completion));
}

void OpenAI::images(const ImagesQuery& query, OpenAICompletion<ImagesResult> completion) {
    performRequest(JSONRequest<ImagesResult>(query, makeURL(QStringLiteral("/v1/images/generations")), "POST"),
                   std::move(completion));
}

void OpenAI::imageEdits(const ImageEditsQuery& query, OpenAICompletion<ImagesResult> completion) {
    // The request shares ownership of its own copy of the query, so the caller's object may go
    // away once this returns.
    performRequest(MultipartFormDataRequest<ImagesResult>(std::make_shared<ImageEditsQuery>(query),
                                                          makeURL(QStringLiteral("/v1/images/edits"))),
                   std::move(completion));
}

void OpenAI::imageVariations(const ImageVariationsQuery& query, OpenAICompletion<ImagesResult> completion) {
    performRequest(MultipartFormDataRequest<ImagesResult>(std::make_shared<ImageVariationsQuery>(query),
                                                          makeURL(QStringLiteral("/v1/images/variations"))),
                   std::move(completion));
}

void OpenAI::embeddings(const EmbeddingsQuery& query, OpenAICompletion<EmbeddingsResult> completion) {
    performRequest(JSONRequest<EmbeddingsResult>(query, makeURL(QStringLiteral("/v1/embeddings")), "POST"),
                   std::move(completion));
}

void OpenAI::edits(const EditsQuery& query, OpenAICompletion<EditsResult> completion) {
    performRequest(JSONRequest<EditsResult>(query, makeURL(QStringLiteral("/v1/edits")), "POST"),
                   std::move(completion));
}

void OpenAI::model(const ModelQuery& query, OpenAICompletion<ModelResult> completion) {
    // The model joins the path before makeURL runs, so it lands ahead of any query the base URL
    // carries.
    performRequest(JSONRequest<ModelResult>(makeURL(QStringLiteral("/v1/models/") + query.model), "GET"),
                   std::move(completion));
}

void OpenAI::models(OpenAICompletion<ModelsResult> completion) {
    performRequest(JSONRequest<ModelsResult>(makeURL(QStringLiteral("/v1/models")), "GET"), std::move(completion));
}

void OpenAI::moderations(const ModerationsQuery& query, OpenAICompletion<ModerationsResult> completion) {
    performRequest(JSONRequest<ModerationsResult>(query, makeURL(QStringLiteral("/v1/moderations")), "POST"),
                   std::move(completion));
}

void OpenAI::audioCreateSpeech(const AudioSpeechQuery& query, OpenAICompletion<AudioSpeechResult> completion) {
    performSpeechRequest(JSONRequest<AudioSpeechResult>(query, makeURL(QStringLiteral("/v1/audio/speech")), "POST"),
                         std::move(completion));
}

void OpenAI::audioTranscriptions(const AudioTranscriptionQuery& query,
                                 OpenAICompletion<AudioTranscriptionResult> completion) {
    performRequest(
        MultipartFormDataRequest<AudioTranscriptionResult>(std::make_shared<AudioTranscriptionQuery>(query),
                                                           makeURL(QStringLiteral("/v1/audio/transcriptions"))),
        std::move(completion));
}

void OpenAI::audioTranslations(const AudioTranslationQuery& query,
                               OpenAICompletion<AudioTranslationResult> completion) {
    performRequest(MultipartFormDataRequest<AudioTranslationResult>(std::make_shared<AudioTranslationQuery>(query),
                                                                    makeURL(QStringLiteral("/v1/audio/translations"))),
                   std::move(completion));
}

// Unlike performRequest, this hands back nothing to cancel with, adds no retry facts and handles
// the reply directly in the session's callback, as there is no result to decode from JSON.
void OpenAI::performSpeechRequest(const JSONRequest<AudioSpeechResult>& request,
                                  OpenAICompletion<AudioSpeechResult> completion) {
    OpenAIResult<HTTPRequest> built = request.makeURLRequest(
        m_configuration.token, m_configuration.organizationIdentifier, m_configuration.timeoutInterval);
    if (!built) {
        // The failure is copied into the closure, since built is gone by the time the session runs
        // it.
        m_session->post([completion, failure = built.error()] { completion(failure); });
        return;
    }
    m_session
        ->dataTask(built.value(),
                   [completion](const std::optional<QByteArray>& data, const std::optional<HTTPResponse>& response,
                                const std::optional<DomainError>& error) {
                       // The handler is static and the lambda captures only the completion, so a
                       // reply that arrives after the client is destroyed touches none of its
                       // members.
                       handleSpeechResponse(data, response, error, completion);
                   })
        ->resume();
}

void OpenAI::handleSpeechResponse(const std::optional<QByteArray>& data, const std::optional<HTTPResponse>& response,
                                  const std::optional<DomainError>& error,
                                  const OpenAICompletion<AudioSpeechResult>& completion) {
    if (error) {
        completion(OpenAIFailure(*error));
        return;
    }
    if (!data || data->isEmpty()) {
        completion(OpenAIFailure(OpenAIErrors::emptyData()));
        return;
    }
    // Comes before the status check so that the service's own words win: a 401 with an error
    // object reports that object, while a 502 with an HTML page falls through to the status
    // message below.
    if (auto apiError = APIErrorResponse::decode(*data)) {
        completion(OpenAIFailure(std::move(*apiError)));
        return;
    }
    // Without a response there is no status to judge, and the bytes are taken as audio.
    if (response && (response->statusCode < 200 || response->statusCode > 299)) {
        completion(OpenAIFailure(OpenAIErrors::request(
            OpenAIErrors::httpStatus,
            QStringLiteral("The service answered with HTTP status %1.").arg(response->statusCode))));
        return;
    }
    completion(AudioSpeechResult{*data});
}

OpenAICancel OpenAI::chats(const ChatQuery& query, OpenAICompletion<ChatResult> completion) {
    return performRequest(JSONRequest<ChatResult>(query, makeURL(QStringLiteral("/v1/chat/completions")), "POST"),
                          std::move(completion));
}

OpenAICancel OpenAI::chatsRetriedByCaller(const ChatQuery& query, OpenAICompletion<ChatResult> completion) {
    // The last argument is the only difference from chats: performRequest copies it into the
    // request's retriedByCaller before sending.
    return performRequest(JSONRequest<ChatResult>(query, makeURL(QStringLiteral("/v1/chat/completions")), "POST"),
                          std::move(completion), true);
}

void OpenAI::chatsStream(const ChatQuery& query, OpenAICompletion<ChatStreamResult> onResult,
                         OpenAIStreamCompletion completion) {
    ChatQuery streamed = query;
    streamed.setStream(true);
    performStreamingRequest<ChatStreamResult>(
        JSONRequest<ChatStreamResult>(streamed, makeURL(QStringLiteral("/v1/chat/completions")), "POST"),
        std::move(onResult), std::move(completion));
}

void OpenAI::printUndecodable(const QByteArray& data) {
    // The bytes are written out raw below, so a body that is not valid UTF-8 is left out
    // altogether.
    if (!data.isValidUtf8())
        return;
    // The quoted, escaped form of a debug print.
    QByteArray line = "\"\xE6\x97\xA0\xE6\xB3\x95\xE8\xA7\xA3\xE6\x9E\x90\xE7\x9A\x84\xE6\x95\xB0\xE6\x8D\xAE: ";
    // Going byte by byte cannot split a character: in UTF-8 the bytes of a multi-byte character
    // are all 0x80 or above and match none of these cases. A body {"a":1} comes out as {\"a\":1}.
    for (const char c : data) {
        switch (c) {
        case '"':
            line += "\\\"";
            break;
        case '\\':
            line += "\\\\";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        case '\t':
            line += "\\t";
            break;
        default:
            line += c;
        }
    }
    line += "\"\n";
    // Writing by length keeps percent signs and zero bytes as they are, which a format string or a
    // C string would not.
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    // Makes the line appear at once even when standard output is a pipe or a file and therefore
    // buffered.
    std::fflush(stdout);
}
