// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "llm/api/OpenAI.h"

#include <QDeadlineTimer>
#include <QFuture>
#include <QPromise>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// The other two forms of every operation of an OpenAIProtocol, built once on
// its callback form: an awaitable form (a future; a queue of chunks for the
// streamed operations) and a publisher form. Every form starts its request
// when it is called, hands on errors unchanged, and adds no retry, time limit
// or thread switch: outcomes are fed in on the thread the implementation
// calls back on. Cancelling a consumer only stops delivery to it; the request
// runs on.

// A one-line report on standard output of a callback form that broke its
// promise to call back exactly once.
namespace OpenAISurfaceDetail {
void reportBrokenPromise(const char* label, const char* what);
}

// The awaitable form of a streamed operation: a queue of chunks that is safe
// to feed from one thread and read from another, with no bound. It ends on the
// first of: an error handed in for a chunk, or the end of the stream (with or
// without an error); what comes after is dropped.
template <class Chunk> class OpenAIAsyncStream {
public:
    // The next chunk, waiting for it until the deadline. None when the stream
    // ended normally, was cancelled, or the deadline passed first (then
    // atEnd() is false). After the last buffered chunk of a stream that ended
    // with an error, that error is thrown (an OpenAIFailure), once. Never wait
    // on the thread that feeds the stream.
    std::optional<Chunk> next(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever)) {
        std::unique_lock lock(m_mutex);
        while (m_buffer.empty() && m_state == State::open) {
            if (deadline.isForever()) {
                m_changed.wait(lock);
            } else {
                const qint64 left = deadline.remainingTime();
                if (left <= 0)
                    return std::nullopt;
                m_changed.wait_for(lock, std::chrono::milliseconds(left));
            }
        }
        if (!m_buffer.empty()) {
            Chunk chunk = std::move(m_buffer.front());
            m_buffer.pop_front();
            return chunk;
        }
        if (m_failure) {
            OpenAIFailure failure = std::move(*m_failure);
            m_failure.reset();
            throw failure;
        }
        return std::nullopt;
    }

    // next() would not wait: a chunk is buffered, or the stream has ended.
    bool ready() const {
        std::lock_guard lock(m_mutex);
        return !m_buffer.empty() || m_state != State::open;
    }
    // Ended and taken to the end: next() gives none from now on.
    bool atEnd() const {
        std::lock_guard lock(m_mutex);
        return m_buffer.empty() && m_state != State::open && !m_failure;
    }
    // The consumer stops: the buffer and every later chunk are dropped. The
    // request is not stopped.
    void cancel() {
        std::lock_guard lock(m_mutex);
        m_buffer.clear();
        m_failure.reset();
        m_state = State::cancelled;
        m_changed.notify_all();
    }

    // The input end, fed by the callback form.
    void yield(const Chunk& chunk) {
        std::lock_guard lock(m_mutex);
        if (m_state != State::open)
            return;
        m_buffer.push_back(chunk);
        m_changed.notify_all();
    }
    void finish(const std::optional<OpenAIFailure>& failure = std::nullopt) {
        std::lock_guard lock(m_mutex);
        if (m_state != State::open)
            return;
        m_state = State::finished;
        m_failure = failure;
        m_changed.notify_all();
    }

private:
    enum class State { open, finished, cancelled };

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Chunk> m_buffer;
    State m_state = State::open;
    std::optional<OpenAIFailure> m_failure; // until thrown
};

// What subscribe() hands back: cancel() stops delivery to that subscriber
// only. Dropping it cancels nothing.
class OpenAISubscription {
public:
    OpenAISubscription() = default;
    explicit OpenAISubscription(std::shared_ptr<std::atomic<bool>> active) : m_active(std::move(active)) {}
    void cancel() {
        if (m_active)
            m_active->store(false);
    }

private:
    std::shared_ptr<std::atomic<bool>> m_active;
};

// The publisher form: values, then one completion (none, or the failure).
// Subscribers are called on the thread the outcome is fed in on, or, for an
// outcome already kept, inside subscribe().
template <class Output> class OpenAIPublisher {
public:
    using ValueHandler = std::function<void(const Output&)>;
    using CompletionHandler = std::function<void(const std::optional<OpenAIFailure>&)>;

    virtual ~OpenAIPublisher() = default;
    virtual OpenAISubscription subscribe(ValueHandler onValue, CompletionHandler onCompletion = {}) = 0;
};

namespace OpenAISurfaceDetail {

template <class Output> struct Subscriber {
    typename OpenAIPublisher<Output>::ValueHandler onValue;
    typename OpenAIPublisher<Output>::CompletionHandler onCompletion;
    std::shared_ptr<std::atomic<bool>> active = std::make_shared<std::atomic<bool>>(true);

    void value(const Output& output) const {
        if (active->load() && onValue)
            onValue(output);
    }
    void complete(const std::optional<OpenAIFailure>& failure) const {
        if (active->load() && onCompletion)
            onCompletion(failure);
    }
};

} // namespace OpenAISurfaceDetail

// A one-shot publisher: it keeps its single outcome and gives it to every
// subscriber, also to one that comes after it arrived: the value and then
// the end, or the failure alone.
template <class R> class OpenAIFuturePublisher : public OpenAIPublisher<R> {
public:
    explicit OpenAIFuturePublisher(const char* label) : m_label(label) {}

    OpenAISubscription subscribe(typename OpenAIPublisher<R>::ValueHandler onValue,
                                 typename OpenAIPublisher<R>::CompletionHandler onCompletion = {}) override {
        auto subscriber = std::make_shared<Subscriber>(Subscriber{std::move(onValue), std::move(onCompletion)});
        std::optional<OpenAIResult<R>> outcome;
        {
            std::lock_guard lock(m_mutex);
            if (m_outcome)
                outcome = m_outcome;
            else
                m_subscribers.push_back(subscriber);
        }
        if (outcome)
            deliver(*subscriber, *outcome);
        return OpenAISubscription(subscriber->active);
    }

    // The promise, kept once.
    void fulfil(const OpenAIResult<R>& outcome) {
        std::vector<std::shared_ptr<Subscriber>> subscribers;
        {
            std::lock_guard lock(m_mutex);
            if (m_outcome) {
                OpenAISurfaceDetail::reportBrokenPromise(m_label, "called back twice");
                return;
            }
            m_outcome = outcome;
            subscribers.swap(m_subscribers);
        }
        for (const auto& subscriber : subscribers)
            deliver(*subscriber, outcome);
    }

    bool hasOutcome() const {
        std::lock_guard lock(m_mutex);
        return m_outcome.has_value();
    }

private:
    using Subscriber = OpenAISurfaceDetail::Subscriber<R>;

    static void deliver(const Subscriber& subscriber, const OpenAIResult<R>& outcome) {
        if (outcome) {
            subscriber.value(outcome.value());
            subscriber.complete(std::nullopt);
        } else {
            subscriber.complete(outcome.error());
        }
    }

    const char* m_label;
    mutable std::mutex m_mutex;
    std::optional<OpenAIResult<R>> m_outcome;
    std::vector<std::shared_ptr<Subscriber>> m_subscribers;
};

// A pass-through publisher of a stream: each chunk or chunk error reaches the
// subscribers attached at that moment and is not kept. It ends only with the
// stream; a subscriber that comes after the end gets the end at once.
template <class Chunk> class OpenAIStreamPublisher : public OpenAIPublisher<OpenAIResult<Chunk>> {
public:
    using Output = OpenAIResult<Chunk>;

    OpenAISubscription subscribe(typename OpenAIPublisher<Output>::ValueHandler onValue,
                                 typename OpenAIPublisher<Output>::CompletionHandler onCompletion = {}) override {
        auto subscriber = std::make_shared<Subscriber>(Subscriber{std::move(onValue), std::move(onCompletion)});
        std::optional<std::optional<OpenAIFailure>> ended;
        {
            std::lock_guard lock(m_mutex);
            if (m_ended)
                ended = m_ended;
            else
                m_subscribers.push_back(subscriber);
        }
        if (ended)
            subscriber->complete(*ended);
        return OpenAISubscription(subscriber->active);
    }

    void send(const Output& value) {
        std::vector<std::shared_ptr<Subscriber>> subscribers;
        {
            std::lock_guard lock(m_mutex);
            if (m_ended)
                return;
            subscribers = m_subscribers;
        }
        for (const auto& subscriber : subscribers)
            subscriber->value(value);
    }

    void complete(const std::optional<OpenAIFailure>& failure) {
        std::vector<std::shared_ptr<Subscriber>> subscribers;
        {
            std::lock_guard lock(m_mutex);
            if (m_ended)
                return;
            m_ended = failure;
            subscribers.swap(m_subscribers);
        }
        for (const auto& subscriber : subscribers)
            subscriber->complete(failure);
    }

private:
    using Subscriber = OpenAISurfaceDetail::Subscriber<Output>;

    mutable std::mutex m_mutex;
    std::optional<std::optional<OpenAIFailure>> m_ended; // set once the stream has ended
    std::vector<std::shared_ptr<Subscriber>> m_subscribers;
};

namespace OpenAISurfaceDetail {

// The awaiting side of one call: a promise resumed exactly once, with the
// operation's label for the report when that is broken.
template <class R> class ResumeOnce {
public:
    explicit ResumeOnce(const char* label) : m_label(label) { m_promise.start(); }
    ~ResumeOnce() {
        if (!m_resumed.load())
            reportBrokenPromise(m_label, "never called back"); // the future ends cancelled
    }
    ResumeOnce(const ResumeOnce&) = delete;
    ResumeOnce& operator=(const ResumeOnce&) = delete;

    QFuture<R> future() { return m_promise.future(); }

    void resume(const OpenAIResult<R>& outcome) {
        if (m_resumed.exchange(true)) {
            reportBrokenPromise(m_label, "called back twice");
            return;
        }
        if (outcome)
            m_promise.addResult(outcome.value());
        else
            m_promise.setException(std::make_exception_ptr(outcome.error()));
        m_promise.finish();
    }

private:
    const char* m_label;
    QPromise<R> m_promise;
    std::atomic<bool> m_resumed{false};
};

template <class R, class Start> QFuture<R> awaitable(const char* label, Start start) {
    auto handle = std::make_shared<ResumeOnce<R>>(label);
    QFuture<R> future = handle->future();
    start([handle](const OpenAIResult<R>& outcome) { handle->resume(outcome); });
    return future;
}

template <class Chunk, class Start> std::shared_ptr<OpenAIAsyncStream<Chunk>> awaitableStream(Start start) {
    auto stream = std::make_shared<OpenAIAsyncStream<Chunk>>();
    start(
        [stream](const OpenAIResult<Chunk>& result) {
            if (result)
                stream->yield(result.value());
            else
                stream->finish(result.error());
        },
        [stream](const std::optional<OpenAIFailure>& failure) { stream->finish(failure); });
    return stream;
}

template <class R, class Start> std::shared_ptr<OpenAIPublisher<R>> future(const char* label, Start start) {
    auto publisher = std::make_shared<OpenAIFuturePublisher<R>>(label);
    start([publisher](const OpenAIResult<R>& outcome) { publisher->fulfil(outcome); });
    return publisher;
}

template <class Chunk, class Start> std::shared_ptr<OpenAIPublisher<OpenAIResult<Chunk>>> passThrough(Start start) {
    auto subject = std::make_shared<OpenAIStreamPublisher<Chunk>>();
    start([subject](const OpenAIResult<Chunk>& result) { subject->send(result); },
          [subject](const std::optional<OpenAIFailure>& failure) { subject->complete(failure); });
    return subject;
}

} // namespace OpenAISurfaceDetail

// The awaitable forms. A one-shot form's future holds the result, or the
// error as its exception (an OpenAIFailure, as the callback form reported
// it); result() rethrows it. The future is fed on the implementation's
// callback thread, so a thread that delivers those callbacks must not block
// on it.
namespace OpenAIAsync {
QFuture<CompletionsResult> completions(OpenAIProtocol& api, const CompletionsQuery& query);
std::shared_ptr<OpenAIAsyncStream<CompletionsResult>> completionsStream(OpenAIProtocol& api,
                                                                        const CompletionsQuery& query);
QFuture<ImagesResult> images(OpenAIProtocol& api, const ImagesQuery& query);
QFuture<ImagesResult> imageEdits(OpenAIProtocol& api, const ImageEditsQuery& query);
QFuture<ImagesResult> imageVariations(OpenAIProtocol& api, const ImageVariationsQuery& query);
QFuture<EmbeddingsResult> embeddings(OpenAIProtocol& api, const EmbeddingsQuery& query);
QFuture<ChatResult> chats(OpenAIProtocol& api, const ChatQuery& query);
std::shared_ptr<OpenAIAsyncStream<ChatStreamResult>> chatsStream(OpenAIProtocol& api, const ChatQuery& query);
QFuture<EditsResult> edits(OpenAIProtocol& api, const EditsQuery& query);
QFuture<ModelResult> model(OpenAIProtocol& api, const ModelQuery& query);
QFuture<ModelsResult> models(OpenAIProtocol& api);
QFuture<ModerationsResult> moderations(OpenAIProtocol& api, const ModerationsQuery& query);
QFuture<AudioSpeechResult> audioCreateSpeech(OpenAIProtocol& api, const AudioSpeechQuery& query);
QFuture<AudioTranscriptionResult> audioTranscriptions(OpenAIProtocol& api, const AudioTranscriptionQuery& query);
QFuture<AudioTranslationResult> audioTranslations(OpenAIProtocol& api, const AudioTranslationQuery& query);
} // namespace OpenAIAsync

// The publisher forms: a one-shot publisher for each one-shot operation but
// speech, and a pass-through publisher of chunk results (a chunk's error is a
// value) for each streamed one.
namespace OpenAIPublishers {
std::shared_ptr<OpenAIPublisher<CompletionsResult>> completions(OpenAIProtocol& api, const CompletionsQuery& query);
std::shared_ptr<OpenAIPublisher<OpenAIResult<CompletionsResult>>> completionsStream(OpenAIProtocol& api,
                                                                                    const CompletionsQuery& query);
std::shared_ptr<OpenAIPublisher<ImagesResult>> images(OpenAIProtocol& api, const ImagesQuery& query);
std::shared_ptr<OpenAIPublisher<ImagesResult>> imageEdits(OpenAIProtocol& api, const ImageEditsQuery& query);
std::shared_ptr<OpenAIPublisher<ImagesResult>> imageVariations(OpenAIProtocol& api, const ImageVariationsQuery& query);
std::shared_ptr<OpenAIPublisher<EmbeddingsResult>> embeddings(OpenAIProtocol& api, const EmbeddingsQuery& query);
std::shared_ptr<OpenAIPublisher<ChatResult>> chats(OpenAIProtocol& api, const ChatQuery& query);
std::shared_ptr<OpenAIPublisher<OpenAIResult<ChatStreamResult>>> chatsStream(OpenAIProtocol& api,
                                                                             const ChatQuery& query);
std::shared_ptr<OpenAIPublisher<EditsResult>> edits(OpenAIProtocol& api, const EditsQuery& query);
std::shared_ptr<OpenAIPublisher<ModelResult>> model(OpenAIProtocol& api, const ModelQuery& query);
std::shared_ptr<OpenAIPublisher<ModelsResult>> models(OpenAIProtocol& api);
std::shared_ptr<OpenAIPublisher<ModerationsResult>> moderations(OpenAIProtocol& api, const ModerationsQuery& query);
std::shared_ptr<OpenAIPublisher<AudioTranscriptionResult>> audioTranscriptions(OpenAIProtocol& api,
                                                                               const AudioTranscriptionQuery& query);
std::shared_ptr<OpenAIPublisher<AudioTranslationResult>> audioTranslations(OpenAIProtocol& api,
                                                                           const AudioTranslationQuery& query);
} // namespace OpenAIPublishers
