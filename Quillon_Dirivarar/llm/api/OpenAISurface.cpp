// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/OpenAISurface.h"

#include <cstdio>

namespace OpenAISurfaceDetail {

// Starts each OpenAIProtocol operation from its callback form and hands the outcome back either as
// a future or chunk queue (OpenAIAsync) or as a publisher (OpenAIPublishers). Every wrapper wraps
// the api call in a lambda and passes it to a header template, which creates the receiving object,
// runs the lambda at once with callbacks that feed that object, and returns it. The two namespaces
// reuse the same operation names because functions cannot be overloaded on return type alone. They
// share no state, so asking for both forms of one query starts two requests.
void reportBrokenPromise(const char* label, const char* what) {
    // The one-shot publisher calls this while holding its own mutex, so nothing here may call back
    // into a publisher: that mutex is not recursive.
    std::printf("[OpenAI] %s %s\n", label, what);
    // Standard output may be buffered when it is redirected, so the flush gets the line out even
    // if the process dies soon after.
    std::fflush(stdout);
}

} // namespace OpenAISurfaceDetail

using namespace OpenAISurfaceDetail;

// Each form copies the query into the call it starts; the callbacks hold only
// what receives the outcome.
#define QUILLON_ONE_SHOT(R, call) [&api, query](OpenAICompletion<R> done) { api.call(query, std::move(done)); }
// Both macros pick up locals by name, so they only work where the parameters are called api and
// query. The api is held by reference, which is enough for the lambda itself because the header
// templates run it before they return.
#define QUILLON_STREAM(R, call)                                                                                        \
    [&api, query](OpenAICompletion<R> onResult, OpenAIStreamCompletion done) {                                         \
        api.call(query, std::move(onResult), std::move(done));                                                         \
    }

namespace OpenAIAsync {

QFuture<CompletionsResult> completions(OpenAIProtocol& api, const CompletionsQuery& query) {
    // The label is kept as a bare pointer for as long as a callback is alive, possibly long after
    // this returns, so it must be a string literal or something equally long-lived.
    return awaitable<CompletionsResult>("completions(query:)", QUILLON_ONE_SHOT(CompletionsResult, completions));
}

std::shared_ptr<OpenAIAsyncStream<CompletionsResult>> completionsStream(OpenAIProtocol& api,
                                                                        const CompletionsQuery& query) {
    // An error handed in for a chunk ends this queue. For chunk A, an error, then chunk B, the
    // reader gets A, then the error is thrown, and B is dropped.
    return awaitableStream<CompletionsResult>(QUILLON_STREAM(CompletionsResult, completionsStream));
}

QFuture<ImagesResult> images(OpenAIProtocol& api, const ImagesQuery& query) {
    // The result type is spelled out because it cannot be deduced from the lambda; only the
    // lambda's own type is deduced.
    return awaitable<ImagesResult>("images(query:)", QUILLON_ONE_SHOT(ImagesResult, images));
}

QFuture<ImagesResult> imageEdits(OpenAIProtocol& api, const ImageEditsQuery& query) {
    return awaitable<ImagesResult>("imageEdits(query:)", QUILLON_ONE_SHOT(ImagesResult, imageEdits));
}

QFuture<ImagesResult> imageVariations(OpenAIProtocol& api, const ImageVariationsQuery& query) {
    return awaitable<ImagesResult>("imageVariations(query:)", QUILLON_ONE_SHOT(ImagesResult, imageVariations));
}

QFuture<EmbeddingsResult> embeddings(OpenAIProtocol& api, const EmbeddingsQuery& query) {
    return awaitable<EmbeddingsResult>("embeddings(query:)", QUILLON_ONE_SHOT(EmbeddingsResult, embeddings));
}

QFuture<ChatResult> chats(OpenAIProtocol& api, const ChatQuery& query) {
    // The future is taken before the request starts, so an implementation that calls back inside
    // the call simply yields a future that is already finished. If every copy of the callback is
    // dropped uncalled, the future ends cancelled and a report is printed.
    return awaitable<ChatResult>("chats(query:)", QUILLON_ONE_SHOT(ChatResult, chats));
}

std::shared_ptr<OpenAIAsyncStream<ChatStreamResult>> chatsStream(OpenAIProtocol& api, const ChatQuery& query) {
    // The chunk type, ChatStreamResult, differs from the ChatResult of the one-shot form, although
    // both take the same ChatQuery.
    return awaitableStream<ChatStreamResult>(QUILLON_STREAM(ChatStreamResult, chatsStream));
}

QFuture<EditsResult> edits(OpenAIProtocol& api, const EditsQuery& query) {
    return awaitable<EditsResult>("edits(query:)", QUILLON_ONE_SHOT(EditsResult, edits));
}

QFuture<ModelResult> model(OpenAIProtocol& api, const ModelQuery& query) {
    return awaitable<ModelResult>("model(query:)", QUILLON_ONE_SHOT(ModelResult, model));
}

QFuture<ModelsResult> models(OpenAIProtocol& api) {
    // There is no query to capture, so the lambda is written out instead of using the macro.
    return awaitable<ModelsResult>("models()",
                                   [&api](OpenAICompletion<ModelsResult> done) { api.models(std::move(done)); });
}

QFuture<ModerationsResult> moderations(OpenAIProtocol& api, const ModerationsQuery& query) {
    return awaitable<ModerationsResult>("moderations(query:)", QUILLON_ONE_SHOT(ModerationsResult, moderations));
}

QFuture<AudioSpeechResult> audioCreateSpeech(OpenAIProtocol& api, const AudioSpeechQuery& query) {
    // Nothing ties the label to the operation named in the macro, so a copied wrapper needs both
    // changed or its reports name the wrong call.
    return awaitable<AudioSpeechResult>("audioCreateSpeech(query:)",
                                        QUILLON_ONE_SHOT(AudioSpeechResult, audioCreateSpeech));
}

QFuture<AudioTranscriptionResult> audioTranscriptions(OpenAIProtocol& api, const AudioTranscriptionQuery& query) {
    return awaitable<AudioTranscriptionResult>("audioTranscriptions(query:)",
                                               QUILLON_ONE_SHOT(AudioTranscriptionResult, audioTranscriptions));
}

QFuture<AudioTranslationResult> audioTranslations(OpenAIProtocol& api, const AudioTranslationQuery& query) {
    return awaitable<AudioTranslationResult>("audioTranslations(query:)",
                                             QUILLON_ONE_SHOT(AudioTranslationResult, audioTranslations));
}

} // namespace OpenAIAsync

namespace OpenAIPublishers {

std::shared_ptr<OpenAIPublisher<CompletionsResult>> completions(OpenAIProtocol& api, const CompletionsQuery& query) {
    // The request starts here, not in subscribe(). Two subscribers to the returned publisher share
    // one outcome, while calling this twice starts two requests.
    return future<CompletionsResult>("completions(query:)", QUILLON_ONE_SHOT(CompletionsResult, completions));
}

std::shared_ptr<OpenAIPublisher<OpenAIResult<CompletionsResult>>> completionsStream(OpenAIProtocol& api,
                                                                                    const CompletionsQuery& query) {
    // A chunk error travels as an ordinary value here and leaves the stream open: for chunk A, an
    // error, then chunk B, an attached subscriber gets all three.
    return passThrough<CompletionsResult>(QUILLON_STREAM(CompletionsResult, completionsStream));
}

std::shared_ptr<OpenAIPublisher<ImagesResult>> images(OpenAIProtocol& api, const ImagesQuery& query) {
    return future<ImagesResult>("images(query:)", QUILLON_ONE_SHOT(ImagesResult, images));
}

std::shared_ptr<OpenAIPublisher<ImagesResult>> imageEdits(OpenAIProtocol& api, const ImageEditsQuery& query) {
    return future<ImagesResult>("imageEdits(query:)", QUILLON_ONE_SHOT(ImagesResult, imageEdits));
}

std::shared_ptr<OpenAIPublisher<ImagesResult>> imageVariations(OpenAIProtocol& api, const ImageVariationsQuery& query) {
    return future<ImagesResult>("imageVariations(query:)", QUILLON_ONE_SHOT(ImagesResult, imageVariations));
}

std::shared_ptr<OpenAIPublisher<EmbeddingsResult>> embeddings(OpenAIProtocol& api, const EmbeddingsQuery& query) {
    return future<EmbeddingsResult>("embeddings(query:)", QUILLON_ONE_SHOT(EmbeddingsResult, embeddings));
}

std::shared_ptr<OpenAIPublisher<ChatResult>> chats(OpenAIProtocol& api, const ChatQuery& query) {
    return future<ChatResult>("chats(query:)", QUILLON_ONE_SHOT(ChatResult, chats));
}

std::shared_ptr<OpenAIPublisher<OpenAIResult<ChatStreamResult>>> chatsStream(OpenAIProtocol& api,
                                                                             const ChatQuery& query) {
    // The publisher is returned only after the request has started, and chunks are not kept, so
    // any chunk delivered before the caller subscribes is not seen by it.
    return passThrough<ChatStreamResult>(QUILLON_STREAM(ChatStreamResult, chatsStream));
}

std::shared_ptr<OpenAIPublisher<EditsResult>> edits(OpenAIProtocol& api, const EditsQuery& query) {
    return future<EditsResult>("edits(query:)", QUILLON_ONE_SHOT(EditsResult, edits));
}

std::shared_ptr<OpenAIPublisher<ModelResult>> model(OpenAIProtocol& api, const ModelQuery& query) {
    return future<ModelResult>("model(query:)", QUILLON_ONE_SHOT(ModelResult, model));
}

std::shared_ptr<OpenAIPublisher<ModelsResult>> models(OpenAIProtocol& api) {
    // Written out for the same reason as the awaitable form: the call takes only the callback.
    return future<ModelsResult>("models()",
                                [&api](OpenAICompletion<ModelsResult> done) { api.models(std::move(done)); });
}

std::shared_ptr<OpenAIPublisher<ModerationsResult>> moderations(OpenAIProtocol& api, const ModerationsQuery& query) {
    return future<ModerationsResult>("moderations(query:)", QUILLON_ONE_SHOT(ModerationsResult, moderations));
}

std::shared_ptr<OpenAIPublisher<AudioTranscriptionResult>> audioTranscriptions(OpenAIProtocol& api,
                                                                               const AudioTranscriptionQuery& query) {
    return future<AudioTranscriptionResult>("audioTranscriptions(query:)",
                                            QUILLON_ONE_SHOT(AudioTranscriptionResult, audioTranscriptions));
}

std::shared_ptr<OpenAIPublisher<AudioTranslationResult>> audioTranslations(OpenAIProtocol& api,
                                                                           const AudioTranslationQuery& query) {
    // The callback shares ownership of the publisher, so the outcome can still arrive, and reach
    // those subscribed, after the caller has let go of the returned pointer.
    return future<AudioTranslationResult>("audioTranslations(query:)",
                                          QUILLON_ONE_SHOT(AudioTranslationResult, audioTranslations));
}

} // namespace OpenAIPublishers

#undef QUILLON_ONE_SHOT
#undef QUILLON_STREAM
