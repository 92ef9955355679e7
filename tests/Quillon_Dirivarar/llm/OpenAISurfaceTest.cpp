// SPDX-License-Identifier: GPL-3.0-or-later
// The awaitable and publisher forms over a callback-form test double: when
// they start, what they keep, how they end and how errors pass through.
#include "llm/api/OpenAISurface.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <thread>
#include <typeindex>

namespace openai_surface_test {

// Answers every operation with the outcome set for its result type, when the
// test says so (or at once, when immediate). Streams play their script one
// step at a time.
class ScriptedAPI : public OpenAIProtocol {
public:
    // Stored under the result type and not the operation, so images, imageEdits and
    // imageVariations share one outcome. Setting it again replaces the earlier one.
    template <class R> void setOutcome(OpenAIResult<R> outcome) { m_outcomes.insert_or_assign(typeid(R), outcome); }

    // One step of a stream: a chunk or chunk error for onResult, or (when
    // end is set) the completion.
    struct Step {
        std::optional<OpenAIResult<ChatStreamResult>> item;
        // The outer optional says whether this step ends the stream, the inner one whether it ends
        // with an error. An engaged outer with an empty inner is a normal end.
        std::optional<std::optional<OpenAIFailure>> end;
    };
    // Read when chatsStream is called, and the steps are copied into the queue. Each call plays
    // the whole script, and later changes do not reach streams already started.
    std::vector<Step> script;

    // When set, the answer runs inside the operation's own call, before that call returns.
    bool immediate = false;
    // Names are added when an operation is called, not when it is answered.
    QStringList calls;
    // One first-in, first-out queue for all operations. Of two streams started in a row, the first
    // plays to its end before the second begins.
    std::deque<std::function<void()>> pending;

    // Runs the next pending step; false when there is none.
    bool step() {
        if (pending.empty())
            return false;
        // Taken out of the queue before it runs, so work that schedules more work cannot disturb
        // the entry being executed.
        auto work = std::move(pending.front());
        pending.pop_front();
        work();
        return true;
    }
    // Goes on until the queue is empty, so it also runs work that was added along the way.
    void runAll() {
        while (step()) {
        }
    }

    void completions(const CompletionsQuery&, OpenAICompletion<CompletionsResult> c) override {
        answer("completions", c);
    }
    // Gives no chunks and ignores the script: the stream just ends normally at its turn.
    void completionsStream(const CompletionsQuery&, OpenAICompletion<CompletionsResult>,
                           OpenAIStreamCompletion done) override {
        calls << "completionsStream";
        if (done)
            schedule([done] { done(std::nullopt); });
    }
    void images(const ImagesQuery&, OpenAICompletion<ImagesResult> c) override { answer("images", c); }
    void imageEdits(const ImageEditsQuery&, OpenAICompletion<ImagesResult> c) override { answer("imageEdits", c); }
    void imageVariations(const ImageVariationsQuery&, OpenAICompletion<ImagesResult> c) override {
        answer("imageVariations", c);
    }
    void embeddings(const EmbeddingsQuery&, OpenAICompletion<EmbeddingsResult> c) override { answer("embeddings", c); }
    OpenAICancel chats(const ChatQuery&, OpenAICompletion<ChatResult> c) override {
        answer("chats", c);
        // The returned cancel is default-made and not tied to the queued answer, which stays
        // pending.
        return {};
    }
    void chatsStream(const ChatQuery&, OpenAICompletion<ChatStreamResult> onResult,
                     OpenAIStreamCompletion done) override {
        calls << "chatsStream";
        // Each script step becomes a queue entry of its own, so a test can stop between two chunks
        // with step(). The entries hold copies of the step and of both callbacks.
        for (const Step& s : script)
            schedule([s, onResult, done] {
                // Within a step the item goes out before the end. Either callback may be empty and
                // is then skipped.
                if (s.item && onResult)
                    onResult(*s.item);
                if (s.end && done)
                    done(*s.end);
            });
    }
    void edits(const EditsQuery&, OpenAICompletion<EditsResult> c) override { answer("edits", c); }
    void model(const ModelQuery&, OpenAICompletion<ModelResult> c) override { answer("model", c); }
    void models(OpenAICompletion<ModelsResult> c) override { answer("models", c); }
    void moderations(const ModerationsQuery&, OpenAICompletion<ModerationsResult> c) override {
        answer("moderations", c);
    }
    void audioCreateSpeech(const AudioSpeechQuery&, OpenAICompletion<AudioSpeechResult> c) override {
        answer("audioCreateSpeech", c);
    }
    void audioTranscriptions(const AudioTranscriptionQuery&, OpenAICompletion<AudioTranscriptionResult> c) override {
        answer("audioTranscriptions", c);
    }
    void audioTranslations(const AudioTranslationQuery&, OpenAICompletion<AudioTranslationResult> c) override {
        answer("audioTranslations", c);
    }

private:
    void schedule(std::function<void()> work) {
        if (immediate)
            work();
        else
            pending.push_back(std::move(work));
    }

    // Common path of the one-shot operations: note the name, look up the outcome for R, then queue
    // the completion with it.
    template <class R> void answer(const char* name, OpenAICompletion<R> completion) {
        calls << name;
        const auto it = m_outcomes.find(typeid(R));
        // The outcome is fixed at the time of the call. With none set, the operation still
        // answers, with a request error, so a test need not prepare results it does not look at.
        const OpenAIResult<R> outcome =
            it == m_outcomes.end()
                ? OpenAIResult<R>(OpenAIErrors::request(OpenAIErrors::invalidURL, QStringLiteral("no outcome set")))
                : std::any_cast<OpenAIResult<R>>(it->second);
        // The queue entry owns a copy of the completion. Destroying the double with entries left
        // destroys those copies uncalled, which the last test relies on.
        schedule([completion, outcome] { completion(outcome); });
    }

    // The entry under typeid(R) holds an OpenAIResult<R>; the any_cast in answer() throws on
    // anything else. setOutcome is the only writer and keeps the two in step.
    std::map<std::type_index, std::any> m_outcomes;
};

ChatQuery question() {
    return ChatQuery(QStringLiteral("m"), {Chat{Chat::Role::user, QStringLiteral("Hello"), {}, {}}});
}

// Goes through the real decoder instead of filling the struct. The content is pasted into the JSON
// unescaped, so it must hold no quotes or backslashes.
ChatStreamResult chunk(const char* content) {
    return JSONCoding::decode<ChatStreamResult>(QByteArray(R"({"id":"c","choices":[{"index":0,"delta":{"content":")") +
                                                content + R"("}}]})")
        .value();
}

// Looks at the first choice only, so there must be one. A delta without content reads as an empty
// string.
QString contentOf(const ChatStreamResult& c) {
    return c.choices.at(0).delta.content.value_or(QString());
}

const OpenAIFailure kServiceError(APIErrorResponse{
    APIError(QStringLiteral("Rate limit reached"), QStringLiteral("requests"), std::nullopt, QStringLiteral("rate"))});
// Made when asked: its text is the catalogue's, read once the catalogue is there.
OpenAIFailure chunkError() {
    // A new object on each call; the tests compare by value, so two calls give equal failures.
    return OpenAIFailure(OpenAIErrors::decoding(OpenAIErrors::keyNotFound, QStringLiteral("choices"),
                                                QStringLiteral("the key is missing")));
}

// Everything a stream publisher subscriber saw.
struct Seen {
    QStringList values; // content, or "!" + the error's description
    // Empty until the completion has run; then it holds the error, or an empty inner optional for
    // a normal end.
    std::optional<std::optional<OpenAIFailure>> end;
};

// The callbacks write to seen by reference, so it must outlive the deliveries. Callers may drop
// the returned subscription and still receive values: only cancel() stops them.
OpenAISubscription watch(OpenAIPublisher<OpenAIResult<ChatStreamResult>>& publisher, Seen& seen) {
    return publisher.subscribe(
        [&seen](const OpenAIResult<ChatStreamResult>& r) {
            seen.values << (r ? contentOf(r.value()) : QStringLiteral("!") + r.error().localizedDescription());
        },
        [&seen](const std::optional<OpenAIFailure>& f) { seen.end = f; });
}

// The chunks an awaitable stream gives until it ends, and the error it threw.
struct Drained {
    QStringList chunks;
    std::optional<OpenAIFailure> thrown;
};

Drained drain(OpenAIAsyncStream<ChatStreamResult>& stream) {
    Drained out;
    try {
        // A deadline of 0 does not wait, so the queue has to be run before draining. An empty
        // result can also mean that nothing has arrived yet, which is why tests check atEnd()
        // separately.
        while (auto c = stream.next(QDeadlineTimer(0)))
            out.chunks << contentOf(*c);
    } catch (const OpenAIFailure& failure) {
        out.thrown = failure;
    }
    return out;
}

TEST(OpenAISurface, EveryFormStartsItsOwnCallOfTheCallbackFormAtOnce) {
    ScriptedAPI api;
    api.setOutcome<ModelsResult>(
        ModelsResult{{ModelResult{QStringLiteral("a"), std::nullopt, QStringLiteral("o")}}, {}});
    api.setOutcome<AudioSpeechResult>(AudioSpeechResult{QByteArray("RIFF")});
    // A script with a normal end and no chunks, enough to see the stream finish.
    api.script = {{{}, std::optional<OpenAIFailure>()}};
    // Anything printed while the speech query is made is captured and dropped, to keep it out of
    // the test output.
    testing::internal::CaptureStdout();
    const AudioSpeechQuery speech(Model::tts_1, QStringLiteral("x"));
    testing::internal::GetCapturedStdout();
    const QByteArray audio("a");

    // QFuture<void> drops the result type, so futures of different operations fit in one vector
    // and can still be asked whether they finished.
    std::vector<QFuture<void>> futures;
    futures.push_back(QFuture<void>(OpenAIAsync::completions(api, CompletionsQuery("m", "p"))));
    auto completionsStream = OpenAIAsync::completionsStream(api, CompletionsQuery("m", "p"));
    futures.push_back(QFuture<void>(OpenAIAsync::images(api, ImagesQuery("p"))));
    futures.push_back(
        QFuture<void>(OpenAIAsync::imageEdits(api, ImageEditsQuery(audio, "i.png", std::nullopt, std::nullopt, "p"))));
    futures.push_back(QFuture<void>(OpenAIAsync::imageVariations(api, ImageVariationsQuery(audio, "i.png"))));
    futures.push_back(QFuture<void>(OpenAIAsync::embeddings(api, EmbeddingsQuery("m", "x"))));
    futures.push_back(QFuture<void>(OpenAIAsync::chats(api, question())));
    auto chatsStream = OpenAIAsync::chatsStream(api, question());
    futures.push_back(QFuture<void>(OpenAIAsync::edits(api, EditsQuery("m", std::nullopt, "i"))));
    futures.push_back(QFuture<void>(OpenAIAsync::model(api, ModelQuery("gpt-4"))));
    QFuture<ModelsResult> models = OpenAIAsync::models(api);
    futures.push_back(QFuture<void>(OpenAIAsync::moderations(api, ModerationsQuery("x"))));
    QFuture<AudioSpeechResult> spoken = OpenAIAsync::audioCreateSpeech(api, speech);
    futures.push_back(QFuture<void>(OpenAIAsync::audioTranscriptions(api, AudioTranscriptionQuery(audio, "a", "m"))));
    futures.push_back(QFuture<void>(OpenAIAsync::audioTranslations(api, AudioTranslationQuery(audio, "a", "m"))));
    const QStringList operations = {"completions",
                                    "completionsStream",
                                    "images",
                                    "imageEdits",
                                    "imageVariations",
                                    "embeddings",
                                    "chats",
                                    "chatsStream",
                                    "edits",
                                    "model",
                                    "models",
                                    "moderations",
                                    "audioCreateSpeech",
                                    "audioTranscriptions",
                                    "audioTranslations"};
    EXPECT_EQ(api.calls, operations) << "each awaitable form calls its operation once, when it is called";
    // The double has only queued its answers, so the awaitable form must return without waiting
    // for one.
    EXPECT_FALSE(models.isFinished());

    // Cleared so that the second half counts the publishers' calls alone. The answers queued by
    // the first half stay pending.
    api.calls.clear();
    std::vector<std::function<bool()>> kept;
    // Publishers have different types, so each is held by a closure that captures it and stays
    // alive to the end of the test.
    const auto keep = [&kept](auto publisher) { kept.push_back([publisher] { return publisher != nullptr; }); };
    keep(OpenAIPublishers::completions(api, CompletionsQuery("m", "p")));
    keep(OpenAIPublishers::completionsStream(api, CompletionsQuery("m", "p")));
    keep(OpenAIPublishers::images(api, ImagesQuery("p")));
    keep(OpenAIPublishers::imageEdits(api, ImageEditsQuery(audio, "i.png", std::nullopt, std::nullopt, "p")));
    keep(OpenAIPublishers::imageVariations(api, ImageVariationsQuery(audio, "i.png")));
    keep(OpenAIPublishers::embeddings(api, EmbeddingsQuery("m", "x")));
    keep(OpenAIPublishers::chats(api, question()));
    keep(OpenAIPublishers::chatsStream(api, question()));
    keep(OpenAIPublishers::edits(api, EditsQuery("m", std::nullopt, "i")));
    keep(OpenAIPublishers::model(api, ModelQuery("gpt-4")));
    keep(OpenAIPublishers::models(api));
    keep(OpenAIPublishers::moderations(api, ModerationsQuery("x")));
    keep(OpenAIPublishers::audioTranscriptions(api, AudioTranscriptionQuery(audio, "a", "m")));
    keep(OpenAIPublishers::audioTranslations(api, AudioTranslationQuery(audio, "a", "m")));
    QStringList withoutSpeech = operations;
    withoutSpeech.removeAll(QStringLiteral("audioCreateSpeech"));
    EXPECT_EQ(api.calls, withoutSpeech) << "no subscriber needed to start; speech has no publisher";

    // Answers the calls of both halves.
    api.runAll();
    EXPECT_TRUE(models.isFinished());
    EXPECT_EQ(models.result().data.at(0).id, QStringLiteral("a"));
    EXPECT_EQ(spoken.result().audioData, QByteArray("RIFF"));
    // Only finishing is checked: most of these operations have no outcome set and end with an
    // error, which result() would throw.
    for (auto& future : futures)
        EXPECT_TRUE(future.isFinished());
    EXPECT_TRUE(completionsStream->atEnd());
    EXPECT_TRUE(chatsStream->atEnd());
}

TEST(OpenAISurface, AnErrorIsPassedOnUnchanged) {
    ScriptedAPI api;
    api.setOutcome<ChatResult>(kServiceError);
    std::optional<OpenAIResult<ChatResult>> delivered;
    // The same failure travels by three routes, each with a call of its own: the plain callback,
    // the awaitable form and the publisher.
    api.chats(question(), [&](const OpenAIResult<ChatResult>& r) { delivered = r; });
    QFuture<ChatResult> awaited = OpenAIAsync::chats(api, question());
    auto publisher = OpenAIPublishers::chats(api, question());
    std::optional<std::optional<OpenAIFailure>> end;
    bool gotValue = false;
    publisher->subscribe([&](const ChatResult&) { gotValue = true; },
                         [&](const std::optional<OpenAIFailure>& f) { end = f; });
    api.runAll();

    // Delivered, and holding an error instead of a value.
    ASSERT_TRUE(delivered && !*delivered);
    EXPECT_EQ(delivered->error(), kServiceError);
    ASSERT_TRUE(awaited.isFinished());
    try {
        // A future hands over its error by throwing from result(), so the next line is reached
        // only if the error was lost.
        awaited.result();
        ADD_FAILURE() << "no error thrown";
    } catch (const OpenAIFailure& failure) {
        EXPECT_EQ(failure, kServiceError);
        EXPECT_EQ(failure.apiErrorResponse()->error.code, QStringLiteral("rate"));
    }
    // The outer optional shows that the publisher ended, the inner one that it ended with an
    // error.
    ASSERT_TRUE(end && *end);
    EXPECT_EQ(**end, kServiceError);
    EXPECT_FALSE(gotValue);
}

TEST(OpenAISurface, ThreeChunksThenTheEnd) {
    ScriptedAPI api;
    api.script = {{chunk("a"), {}}, {chunk("b"), {}}, {chunk("c"), {}}, {{}, std::optional<OpenAIFailure>()}};
    auto stream = OpenAIAsync::chatsStream(api, question());
    auto publisher = OpenAIPublishers::chatsStream(api, question());
    Seen seen;
    watch(*publisher, seen);
    // Nothing has been played yet, so next() would have to wait.
    EXPECT_FALSE(stream->ready());
    api.runAll();

    const Drained drained = drain(*stream);
    EXPECT_EQ(drained.chunks, QStringList({"a", "b", "c"}));
    EXPECT_FALSE(drained.thrown);
    EXPECT_TRUE(stream->atEnd());
    EXPECT_EQ(seen.values, QStringList({"a", "b", "c"}));
    ASSERT_TRUE(seen.end);
    // Ended, and without an error.
    EXPECT_FALSE(*seen.end);
}

TEST(OpenAISurface, AChunkErrorEndsTheAwaitableStreamButNotThePublisher) {
    ScriptedAPI api;
    // The error sits between two good chunks and the stream itself ends normally, so any early
    // stop is the receiver's doing.
    api.script = {{chunk("a"), {}}, {chunkError(), {}}, {chunk("b"), {}}, {{}, std::optional<OpenAIFailure>()}};
    auto stream = OpenAIAsync::chatsStream(api, question());
    auto publisher = OpenAIPublishers::chatsStream(api, question());
    Seen seen;
    watch(*publisher, seen);
    api.runAll();

    const Drained drained = drain(*stream);
    // "b" did arrive later but is not given out, because the error was already the end for this
    // form.
    EXPECT_EQ(drained.chunks, QStringList({"a"}));
    ASSERT_TRUE(drained.thrown);
    EXPECT_EQ(*drained.thrown, chunkError());
    EXPECT_TRUE(stream->atEnd());
    EXPECT_FALSE(stream->next(QDeadlineTimer(0))) << "thrown once, then the end";
    // The publisher's value type is a result, so a chunk error is just another value and "b"
    // follows it.
    EXPECT_EQ(seen.values,
              QStringList({"a", QStringLiteral("!") + chunkError().localizedDescription(), QStringLiteral("b")}));
    ASSERT_TRUE(seen.end);
    EXPECT_FALSE(*seen.end);
}

TEST(OpenAISurface, AnEndWithAnErrorDuringTheCall) {
    ScriptedAPI api;
    // The whole script plays inside chatsStream, before the test has the stream or the publisher
    // in hand. Neither may lose what came in that early.
    api.immediate = true;
    api.script = {{{}, std::optional<OpenAIFailure>(kServiceError)}};
    auto stream = OpenAIAsync::chatsStream(api, question());
    auto publisher = OpenAIPublishers::chatsStream(api, question());
    // Ready although there is no chunk: the waiting error counts too.
    EXPECT_TRUE(stream->ready());
    const Drained drained = drain(*stream);
    EXPECT_TRUE(drained.chunks.isEmpty());
    ASSERT_TRUE(drained.thrown);
    EXPECT_EQ(*drained.thrown, kServiceError);
    Seen late;
    watch(*publisher, late);
    ASSERT_TRUE(late.end && *late.end) << "a subscriber after the end gets the failure at once";
    EXPECT_EQ(**late.end, kServiceError);
    EXPECT_TRUE(late.values.isEmpty());
}

TEST(OpenAISurface, TheOneShotPublisherSendsOnceAndKeepsItsOutcomeForLateSubscribers) {
    ScriptedAPI api;
    api.setOutcome<ModelResult>(ModelResult{QStringLiteral("gpt-4"), std::nullopt, QStringLiteral("openai")});
    auto publisher = OpenAIPublishers::model(api, ModelQuery(Model::gpt4));
    EXPECT_EQ(api.calls, QStringList({"model"})) << "sent without a subscriber";
    QStringList early, late;
    int earlyEnds = 0, lateEnds = 0;
    publisher->subscribe([&](const ModelResult& m) { early << m.id; },
                         [&](const std::optional<OpenAIFailure>& f) { earlyEnds += f ? 100 : 1; });
    api.runAll();
    // Subscribes after the answer has been delivered, so what it receives can only come from the
    // kept outcome.
    publisher->subscribe([&](const ModelResult& m) { late << m.id; },
                         [&](const std::optional<OpenAIFailure>& f) { lateEnds += f ? 100 : 1; });
    EXPECT_EQ(early, QStringList({"gpt-4"}));
    EXPECT_EQ(late, QStringList({"gpt-4"}));
    EXPECT_EQ(earlyEnds, 1);
    EXPECT_EQ(lateEnds, 1);
    EXPECT_EQ(api.calls.size(), 1) << "the request was sent once";
}

TEST(OpenAISurface, TheStreamPublisherKeepsNothingAndCancellingStopsOnlyDelivery) {
    ScriptedAPI api;
    api.script = {{chunk("a"), {}}, {chunk("b"), {}}, {chunk("c"), {}}, {{}, std::optional<OpenAIFailure>()}};
    // Made before the awaitable stream, so its four steps are first in the queue and the step()
    // calls below reach it first.
    auto publisher = OpenAIPublishers::chatsStream(api, question());
    auto stream = OpenAIAsync::chatsStream(api, question());
    Seen first, second;
    OpenAISubscription subscription = watch(*publisher, first);
    ASSERT_TRUE(api.step()); // "a" to the publisher
    watch(*publisher, second);
    ASSERT_TRUE(api.step()); // "b" to the publisher
    subscription.cancel();
    ASSERT_TRUE(api.step()); // "c"
    ASSERT_TRUE(api.step()); // the publisher's end
    ASSERT_TRUE(api.step()); // "a" to the awaitable stream
    // At this point the stream holds "a" undelivered, and "b", "c" and the end are still queued
    // behind it.
    stream->cancel();
    api.runAll();

    EXPECT_EQ(first.values, QStringList({"a", "b"}));
    EXPECT_FALSE(first.end) << "cancelled before the end";
    EXPECT_EQ(second.values, QStringList({"b", "c"})) << "a late subscriber sees only later chunks";
    EXPECT_TRUE(second.end);
    EXPECT_EQ(api.calls, QStringList({"chatsStream", "chatsStream"}));
    EXPECT_TRUE(drain(*stream).chunks.isEmpty()) << "a cancelled stream drops what it held and what came after";
}

TEST(OpenAISurface, TheAwaitableStreamCanBeFedFromAnotherThread) {
    // Used directly, without the double, since only the hand-over between threads is of interest.
    OpenAIAsyncStream<int> stream;
    std::thread feeder([&stream] {
        for (int i = 0; i < 2000; ++i)
            stream.yield(i);
        stream.finish();
    });
    std::vector<int> got;
    // Without a deadline next() waits for a value or the end, so the loop stops only after
    // finish() has been called.
    while (auto value = stream.next())
        got.push_back(*value);
    // Comes before the assertions: a failing ASSERT returns at once, and destroying a thread that
    // was not joined terminates the program.
    feeder.join();
    ASSERT_EQ(got.size(), 2000u);
    // Checks order as well as number: no value may be lost, repeated or swapped.
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(got[std::size_t(i)], i);
    EXPECT_TRUE(stream.atEnd());
    stream.yield(1);
    EXPECT_FALSE(stream.next(QDeadlineTimer(0))) << "nothing after the end";
}

TEST(OpenAISurface, CancellingAnAwaitedFutureStopsNothingUnderneath) {
    ScriptedAPI api;
    api.setOutcome<EmbeddingsResult>(EmbeddingsResult{{}, QStringLiteral("m"), {1, 1}});
    QFuture<EmbeddingsResult> cancelled = OpenAIAsync::embeddings(api, EmbeddingsQuery("m", "x"));
    auto publisher = OpenAIPublishers::embeddings(api, EmbeddingsQuery("m", "x"));
    // Cancelled while the request is still pending, so the answer later arrives for a future that
    // no longer wants it.
    cancelled.cancel();
    int delivered = 0;
    OpenAISubscription dropped = publisher->subscribe([&](const EmbeddingsResult&) { ++delivered; });
    dropped.cancel();
    api.runAll(); // both requests still complete
    EXPECT_EQ(api.calls.size(), 2);
    EXPECT_TRUE(cancelled.isCanceled());
    EXPECT_EQ(delivered, 0);
    int late = 0;
    // The usage set above is one token, so a sum of 1 shows one delivery with the right content.
    publisher->subscribe([&](const EmbeddingsResult& r) { late += int(r.usage.totalTokens); });
    EXPECT_EQ(late, 1) << "the outcome was kept all the same";
}

TEST(OpenAISurface, ACallbackFormThatNeverAnswersIsReported) {
    // The report goes to standard output, so that is captured around the whole life of the double.
    testing::internal::CaptureStdout();
    // Declared outside the inner block, so it is still there to be asked after the double is gone.
    QFuture<ChatResult> future;
    {
        ScriptedAPI api;
        future = OpenAIAsync::chats(api, question());
        // The double goes with its pending completion, never called.
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("chats(query:) never called back"), std::string::npos) << out;
    // The future ends as cancelled, so code waiting for it is released instead of waiting forever.
    EXPECT_TRUE(future.isCanceled());
}

} // namespace openai_surface_test
