// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "llm/api/APIError.h"
#include "llm/api/EventStreamReader.h"
#include "llm/api/JSONCoding.h"
#include "llm/api/URLSession.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// One streamed request: its reply is cut into records (EventStreamReader),
// each record decoded as a Chunk or, failing that, as the service's error
// object, and reported through the three callbacks, all on the session's
// delivery thread, one at a time. A record that is neither is reported with
// the chunk's decoding error. The session keeps itself alive until its
// request has completed, once.
template <class Chunk> class StreamingSession : public std::enable_shared_from_this<StreamingSession<Chunk>> {
public:
    inline static const QByteArray streamingCompletionMarker = "[DONE]";

    std::function<void(StreamingSession&, const Chunk&)> onReceiveContent;
    std::function<void(StreamingSession&, const OpenAIFailure&)> onProcessingError;
    std::function<void(StreamingSession&, const std::optional<OpenAIFailure>&)> onComplete;

    explicit StreamingSession(HTTPRequest request) : m_urlRequest(std::move(request)) {}

    const HTTPRequest& urlRequest() const { return m_urlRequest; }
    const void* id() const { return this; }

    // Starts the request once.
    void perform(URLSessionProtocol& session) {
        auto self = this->shared_from_this();
        m_reader = std::make_unique<EventStreamReader>(
            EventStreamReader::Sink{[this](const QByteArray& payload) { receive(payload); },
                                    [this](const OpenAIFailure& failure) { processingError(failure); }});
        StreamHandlers handlers;
        handlers.response = [self](const HTTPResponse& response) { self->m_reader->response(response); };
        handlers.data = [self](const QByteArray& piece) { self->m_reader->data(piece); };
        handlers.complete = [self](const std::optional<DomainError>& error) {
            const std::optional<OpenAIFailure> outcome = self->m_reader->finish(error);
            if (self->onComplete)
                self->onComplete(*self, outcome);
        };
        session.streamTask(m_urlRequest, std::move(handlers))->resume();
    }

private:
    void receive(const QByteArray& payload) {
        OpenAIResult<Chunk> chunk = JSONCoding::decode<Chunk>(payload);
        if (chunk) {
            if (onReceiveContent)
                onReceiveContent(*this, chunk.value());
            return;
        }
        if (auto error = APIErrorResponse::decode(payload))
            processingError(OpenAIFailure(std::move(*error)));
        else
            processingError(chunk.error());
    }

    void processingError(const OpenAIFailure& failure) {
        if (onProcessingError)
            onProcessingError(*this, failure);
    }

    HTTPRequest m_urlRequest;
    std::unique_ptr<EventStreamReader> m_reader;
};

// A list guarded for use from several threads. The client keeps its running
// streaming sessions in one, which holds them alive.
template <class Element> class ArrayWithThreadSafety {
public:
    void append(Element element) {
        std::lock_guard lock(m_mutex);
        m_array.push_back(std::move(element));
    }
    template <class Predicate> void removeAll(Predicate predicate) {
        std::lock_guard lock(m_mutex);
        m_array.erase(std::remove_if(m_array.begin(), m_array.end(), predicate), m_array.end());
    }
    std::size_t count() const {
        std::lock_guard lock(m_mutex);
        return m_array.size();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Element> m_array;
};
