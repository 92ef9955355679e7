// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/OpenAI.h"
#include "support/LoopbackHttpServer.h"
#include "support/OutsideRequestGuard.h"
#include "texts/Texts.h"
#include "velkkit/NetworkAccess.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Tests the OpenAI client against a loopback HTTP server, and its use of the session interface
// against a fake session. The fixture builds clients that point at the server, and its helpers
// turn callbacks into return values: they start a request, check that nothing is reported inside
// the call, run the event loop until the end and hand back what came. A test sets the server's
// route first and then judges the value, or the error's domain and code. With the fake session
// nothing is sent, and the test itself runs the stored completions and posted work.
const QByteArray kAnswer = R"({"id":"c1","object":"chat.completion","model":"m","choices":[)"
                           R"({"index":0,"message":{"role":"assistant","content":"Hallo"},"finish_reason":"stop"}],)"
                           R"("usage":{"prompt_tokens":3,"completion_tokens":1,"total_tokens":4}})";

// AChatRequestBringsItsResult compares the request body byte for byte, so a change to the model or
// to these texts has to be made there as well.
ChatQuery question() {
    return ChatQuery(QStringLiteral("m"), {Chat{Chat::Role::system, QStringLiteral("Translate."), {}, {}},
                                           Chat{Chat::Role::user, QStringLiteral("Hello"), {}, {}}});
}

class OpenAIClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    // The timeout is in seconds. The default token and the organization are the values that the
    // header checks expect. Each call makes a new client, but all of them share the fixture's
    // network manager.
    OpenAI client(double timeout = 10, const QString& token = QStringLiteral("sk-test")) {
        return OpenAI(
            OpenAI::Configuration(token, QStringLiteral("org-1"), server.baseUrl().toString(), timeout, false),
            access.manager());
    }

    // Runs one chat request to its end. The result is empty if nothing came within 30 seconds;
    // otherwise it holds either the value or the failure.
    std::optional<OpenAIResult<ChatResult>> chat(OpenAI& api) {
        std::optional<OpenAIResult<ChatResult>> outcome;
        int calls = 0;
        api.chats(question(), [&](const OpenAIResult<ChatResult>& r) {
            outcome = r;
            ++calls;
        });
        EXPECT_FALSE(outcome) << "never inside the call";
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 30000));
        // Leaves the event loop time for a second callback, which the count below would then show.
        QTest::qWait(20);
        EXPECT_EQ(calls, 1);
        return outcome;
    }

    // Failures come by two routes that the tests keep apart: errors collects those reported in
    // place of a chunk, while end holds the one given to the completion. A stream that finishes
    // normally has done set and end empty.
    struct Stream {
        QStringList contents; // the text of each chunk's first delta
        QList<OpenAIFailure> errors;
        bool done = false;
        std::optional<OpenAIFailure> end;
    };

    // Collects one streamed chat until its completion runs. The checks inside the callbacks hold
    // the order: no chunk after the end, and one completion only.
    Stream stream(OpenAI& api) {
        Stream s;
        api.chatsStream(
            question(),
            [&s](const OpenAIResult<ChatStreamResult>& r) {
                EXPECT_FALSE(s.done) << "a chunk after the end";
                if (!r) {
                    s.errors << r.error();
                    return;
                }
                const auto& choices = r.value().choices;
                // A chunk without choices or without content adds an empty string, so contents has
                // one entry for each chunk that could be read.
                s.contents << (choices.empty() ? QString() : choices[0].delta.content.value_or(QString()));
            },
            [&s](const std::optional<OpenAIFailure>& failure) {
                EXPECT_FALSE(s.done) << "completed twice";
                s.end = failure;
                s.done = true;
            });
        EXPECT_FALSE(s.done);
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.done; }, 30000));
        return s;
    }

    NetworkAccess access;
    OutsideRequestGuard guard; // after the NetworkAccess, which picks the desktop's proxies
    LoopbackHttpServer server;
};

TEST_F(OpenAIClientTest, AChatRequestBringsItsResult) {
    server.setRoute("/v1/chat/completions", LoopbackHttpServer::openAICompatible(kAnswer, {}));
    OpenAI api = client();
    const auto outcome = chat(api);
    ASSERT_TRUE(outcome && *outcome) << outcome->error();
    EXPECT_EQ(outcome->value().choices.at(0).message.content, QStringLiteral("Hallo"));
    // The total of 4 is the 3 prompt tokens and the 1 completion token in kAnswer.
    EXPECT_EQ(outcome->value().usage->totalTokens, 4);

    ASSERT_EQ(server.requests().size(), 1);
    const auto& request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Authorization"), "Bearer sk-test");
    EXPECT_EQ(request.header("OpenAI-Organization"), "org-1");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    // Compared as text, not as parsed JSON, so the order of the members counts, and "stream" is
    // written even when it is false.
    EXPECT_EQ(request.body, R"({"model":"m","messages":[{"role":"system","content":"Translate."},)"
                            R"({"role":"user","content":"Hello"}],"stream":false})");
}

TEST_F(OpenAIClientTest, RepliesAreJudgedByTheirBody) {
    struct Case {
        const char* name;
        LoopbackHttpServer::Reply reply;
        QString domain;
        int code;
    };
    // An error object that can be read gives an API error whatever the status: 401, 200 and 422
    // here. A refusal without one, be it HTML, a numeric code or a missing type, gives httpStatus.
    // A 200 that holds neither a result nor an error object is judged by what is wrong with it:
    // the first 40 bytes of kAnswer end inside the key "model", so that body counts as corrupted,
    // while a choice without its message counts as a missing key.
    const Case cases[] = {
        {"401 error object",
         LoopbackHttpServer::json(R"({"error":{"message":"Incorrect API key","type":"invalid_request_error",)"
                                  R"("param":null,"code":"invalid_api_key"}})",
                                  401),
         OpenAIErrors::kAPIErrorDomain, 0},
        {"200 error object", LoopbackHttpServer::json(R"({"error":{"message":"busy","type":"t"}})"),
         OpenAIErrors::kAPIErrorDomain, 0},
        // A refusal is never read as a result: its status, and the service's own words when it has some.
        {"500 html", LoopbackHttpServer::Reply{500, {{"Content-Type", "text/html"}}, "<html>oops</html>"},
         OpenAIErrors::kRequestDomain, OpenAIErrors::httpStatus},
        {"empty 200", LoopbackHttpServer::json(""), OpenAIErrors::kOpenAIErrorDomain, OpenAIErrors::emptyDataCode},
        {"truncated", LoopbackHttpServer::json(kAnswer.left(40)), OpenAIErrors::kDecodingDomain,
         OpenAIErrors::dataCorrupted},
        {"numeric code", LoopbackHttpServer::json(R"({"error":{"message":"m","type":"t","code":400}})", 400),
         OpenAIErrors::kRequestDomain, OpenAIErrors::httpStatus},
        {"429 without type", LoopbackHttpServer::json(R"({"error": {"message": "slow down"}})", 429),
         OpenAIErrors::kRequestDomain, OpenAIErrors::httpStatus},
        {"array message", LoopbackHttpServer::json(R"({"error":{"message":["a","b"],"type":"t"}})", 422),
         OpenAIErrors::kAPIErrorDomain, 0},
        {"choice without message", LoopbackHttpServer::json(R"({"id":"x","choices":[{"index":0}]})"),
         OpenAIErrors::kDecodingDomain, OpenAIErrors::keyNotFound},
    };
    OpenAI api = client();
    for (const Case& c : cases) {
        server.setRoute("/v1/chat/completions", c.reply);
        const auto outcome = chat(api);
        ASSERT_TRUE(outcome && !*outcome) << c.name;
        EXPECT_TRUE(outcome->error().is(c.domain, c.code)) << c.name << ": " << outcome->error();
    }
    server.setRoute("/v1/chat/completions", LoopbackHttpServer::json(R"({"error": {"message": "slow down"}})", 429));
    // This error object has no type and so is judged by its status, yet the service's words still
    // reach the user: 429 and "slow down" both stand in the text.
    EXPECT_EQ(chat(api)->error().localizedDescription(),
              Texts::textTheServiceAnsweredWithHTTPStatus12().arg(429).arg("slow down"));
    server.setRoute("/v1/chat/completions",
                    LoopbackHttpServer::json(R"({"error":{"message":["a","b"],"type":"t"}})", 422));
    const auto joined = chat(api);
    ASSERT_TRUE(joined->error().apiErrorResponse());
    // A message given as an array is joined with line breaks, so ["a","b"] reads as "a", a line
    // break and "b".
    EXPECT_EQ(joined->error().localizedDescription(),
              Texts::textTheServiceAnsweredWithHTTPStatus12().arg(422).arg("a\nb"));
    // An error object sent with 200 is told with that status too.
    server.setRoute("/v1/chat/completions", LoopbackHttpServer::json(R"({"error":{"message":"busy","type":"t"}})"));
    EXPECT_EQ(chat(api)->error().localizedDescription(),
              Texts::textTheServiceAnsweredWithHTTPStatus12().arg(200).arg("busy"));
}

TEST_F(OpenAIClientTest, ALongReplyIsReadAwayFromTheWindowsThreadAndArrivesOnIt) {
    // A chat turn just under what a reply may weigh.
    const QString content(7 * 1024 * 1024, u'x');
    QByteArray answer = kAnswer;
    // Swaps the content in a copy of kAnswer. The letter x needs no escaping, so the 7,340,032
    // characters add as many bytes and the JSON stays valid.
    answer.replace("\"Hallo\"", "\"" + content.toLatin1() + "\"");
    server.setRoute("/v1/chat/completions", LoopbackHttpServer::json(answer));
    OpenAI api = client();
    const auto outcome = chat(api);
    ASSERT_TRUE(outcome && *outcome) << outcome->error();
    EXPECT_EQ(outcome->value().choices.at(0).message.content.value_or(QString()).size(), content.size());

    // The session the client reads through: the work on a pool thread, what
    // follows on the main thread, never inside the call.
    NetworkSession session(access.manager());
    QThread* worked = nullptr;
    QThread* followed = nullptr;
    // The outer function is the work and returns the step that follows it. Each notes the thread
    // it runs on, which lets the test tell the two apart.
    session.decodeAway([&]() -> std::function<void()> {
        worked = QThread::currentThread();
        return [&] { followed = QThread::currentThread(); };
    });
    // The step that follows needs the event loop of this thread, which has not run since the call.
    EXPECT_EQ(followed, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return followed != nullptr; }, 10000));
    EXPECT_NE(worked, QThread::currentThread());
    EXPECT_EQ(followed, QThread::currentThread());

    // A reader whose receiver is gone by the time it has read hands nothing on.
    auto receiver = std::make_unique<QObject>();
    // Atomic because the pool thread sets it while this thread polls it.
    std::atomic<bool> read{false};
    bool handed = false;
    NetworkAccess::readAway<int>(
        receiver.get(),
        [&] {
            // Keeps the reader busy long enough for the receiver to be destroyed before there is a
            // value to hand on.
            QThread::msleep(50);
            read = true;
            return 1;
        },
        [&](int) { handed = true; });
    receiver.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return read.load(); }, 10000));
    // By now the reader has set its flag. The extra wait gives a wrong hand-over the time to
    // arrive before the check.
    QTest::qWait(50);
    EXPECT_FALSE(handed);
}

TEST_F(OpenAIClientTest, TransportFailuresReachTheCompletion) {
    // Listening once makes the system pick a free port. After close() nobody listens there, so a
    // connection to it is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    OpenAI refused(OpenAI::Configuration(QStringLiteral("k"), std::nullopt,
                                         QStringLiteral("http://127.0.0.1:%1").arg(port), 10, false),
                   access.manager());
    const auto outcome = chat(refused);
    ASSERT_TRUE(outcome && !*outcome);
    EXPECT_TRUE(outcome->error().is(OpenAIErrors::kTransportDomain, QNetworkReply::ConnectionRefusedError))
        << outcome->error();

    // The server gives no answer to this route, so the 0.3 second timeout of the client below is
    // what ends the request.
    server.setRoute("/v1/chat/completions", LoopbackHttpServer::Reply{.silent = true});
    OpenAI slow = client(0.3);
    const auto late = chat(slow);
    ASSERT_TRUE(late && !*late);
    EXPECT_TRUE(late->error().is(OpenAIErrors::kTransportDomain, QNetworkReply::TimeoutError)) << late->error();

    // The same timeout has to reach the completion of a stream, with no chunk before it.
    const Stream s = stream(slow);
    EXPECT_TRUE(s.contents.isEmpty());
    ASSERT_TRUE(s.end);
    EXPECT_TRUE(s.end->is(OpenAIErrors::kTransportDomain, QNetworkReply::TimeoutError)) << *s.end;
}

TEST_F(OpenAIClientTest, AKeyForAnotherComputerIsNeverSentInTheClear) {
    // The address comes from a range reserved for documentation, so it is not this machine, and
    // the scheme is plain http. Together they make the client refuse to send the key.
    OpenAI api(OpenAI::Configuration(QStringLiteral("sk-secret"), std::nullopt, QStringLiteral("http://192.0.2.1:9"),
                                     10, false),
               access.manager());
    const auto outcome = chat(api);
    ASSERT_TRUE(outcome && !*outcome);
    EXPECT_TRUE(outcome->error().is(OpenAIErrors::kRequestDomain, OpenAIErrors::credentialRefused));
    const Stream s = stream(api);
    ASSERT_TRUE(s.end);
    EXPECT_TRUE(s.end->is(OpenAIErrors::kRequestDomain, OpenAIErrors::credentialRefused));
    // The refusal goes to the completion alone and nothing passes through the chunk callback.
    EXPECT_TRUE(s.contents.isEmpty() && s.errors.isEmpty());
    // A stream that was refused must not stay in the list of running ones.
    EXPECT_EQ(api.runningStreamCount(), 0u);
}

TEST_F(OpenAIClientTest, AStreamedChatArrivesChunkByChunk) {
    QList<QByteArray> events;
    // The last piece is one character of three bytes in UTF-8, so the text must come out decoded
    // and not as single bytes.
    for (const char* piece : {"Hal", "lo ", "\xE8\xAF\xAD"})
        events << QByteArray(R"({"id":"c1","choices":[{"index":0,"delta":{"content":")") + piece + R"("}}]})";
    server.setRoute("/v1/chat/completions", LoopbackHttpServer::openAICompatible(kAnswer, events, 30));
    OpenAI api = client();
    const Stream s = stream(api);
    EXPECT_EQ(s.contents, QStringList({"Hal", "lo ", QString::fromUtf8("\xE8\xAF\xAD")}));
    EXPECT_TRUE(s.errors.isEmpty());
    // An empty end means that the stream finished without a failure.
    EXPECT_FALSE(s.end);
    ASSERT_EQ(server.requests().size(), 1);
    // The query itself is the one that chat() sends with "stream":false; here the client has to
    // send true.
    EXPECT_EQ(QJsonDocument::fromJson(server.requests().first().body).object().value("stream"), true);
    EXPECT_EQ(api.runningStreamCount(), 0u);
}

TEST_F(OpenAIClientTest, AStreamCutInsideEveryPartArrivesWhole) {
    // The comment line, the event field and [DONE] yield nothing, so two chunks remain. The first
    // has "data:" inside its content, which must not be taken for the start of a record.
    const QByteArray body = ": hello\n\ndata: {\"choices\":[{\"delta\":{\"content\":\"\xE8\xAF\xAD data: x\"}}]}\n\n"
                            "event: ping\ndata: {\"choices\":[{\"delta\":{\"content\":\"!\"}}]}\n\ndata: [DONE]\n\n";
    LoopbackHttpServer::Reply reply{200, {{"Content-Type", "text/event-stream"}}};
    // Cut at every byte: inside the character, inside "data:", inside a chunk.
    for (char c : body)
        reply.pieces.append(QByteArray(1, c));
    // The pause between the pieces gives each byte the chance to arrive in a read of its own.
    // Without it the network layer could join them, and the cuts would go untested.
    reply.pauseMs = 1;
    server.setRoute("/v1/chat/completions", reply);
    OpenAI api = client();
    const Stream s = stream(api);
    EXPECT_EQ(s.contents, QStringList({QString::fromUtf8("\xE8\xAF\xAD data: x"), "!"}));
    EXPECT_TRUE(s.errors.isEmpty());
    EXPECT_FALSE(s.end);
}

TEST_F(OpenAIClientTest, StreamErrorsAreReportedNotSwallowed) {
    OpenAI api = client();
    // A readable error object is reported through the chunk callback, and the stream then ends
    // without a failure.
    server.setRoute("/v1/chat/completions",
                    LoopbackHttpServer::json(R"({"error":{"message":"Rate limit","type":"requests"}})", 429));
    Stream s = stream(api);
    ASSERT_EQ(s.errors.size(), 1);
    // The text is the service's message alone, while the failures from chat() above put the HTTP
    // status in front of it.
    EXPECT_EQ(s.errors[0].localizedDescription(), QStringLiteral("Rate limit"));
    EXPECT_FALSE(s.end);

    // An HTML body holds no error object, so this time the chunk callback stays silent and the
    // completion carries the status.
    server.setRoute("/v1/chat/completions",
                    LoopbackHttpServer::Reply{502, {{"Content-Type", "text/html"}}, "<html>Bad gateway</html>"});
    s = stream(api);
    EXPECT_TRUE(s.errors.isEmpty());
    ASSERT_TRUE(s.end);
    EXPECT_TRUE(s.end->is(OpenAIErrors::kRequestDomain, OpenAIErrors::httpStatus));
    EXPECT_TRUE(s.end->localizedDescription().contains(QStringLiteral("502")));

    // Inside the stream: an error record, a chunk that is not one, bytes that are not UTF-8.
    LoopbackHttpServer::Reply mixed{200, {{"Content-Type", "text/event-stream"}}};
    // Each record fails in its own way: an error object, then choices that are a string instead of
    // a list, then the byte C3, which opens a two-byte character but is followed by a quote. The
    // good record comes last to show that reading goes on after all three.
    mixed.pieces = {"data: {\"error\":{\"message\":\"overloaded\",\"type\":\"server\"}}\n\n",
                    "data: {\"choices\":\"none\"}\n\n", "data: {\"choices\":[{\"delta\":{\"content\":\"\xC3\"}}]}\n\n",
                    "data: {\"choices\":[{\"delta\":{\"content\":\"ok\"}}]}\n\n"};
    server.setRoute("/v1/chat/completions", mixed);
    s = stream(api);
    ASSERT_EQ(s.errors.size(), 3);
    EXPECT_TRUE(s.errors[0].isAPIError());
    EXPECT_EQ(s.errors[1].domain(), OpenAIErrors::kDecodingDomain);
    EXPECT_TRUE(s.errors[2].is(OpenAIErrors::kStreamingErrorDomain, OpenAIErrors::unknownContentCode));
    EXPECT_EQ(s.contents, QStringList({"ok"}));
    EXPECT_FALSE(s.end);
}

TEST_F(OpenAIClientTest, RunningStreamsAreKeptUntilEachCompletes) {
    server.setRoute("/v1/chat/completions",
                    LoopbackHttpServer::openAICompatible(kAnswer, {R"({"choices":[]})", R"({"choices":[]})"}, 100));
    OpenAI api = client();
    int done = 0;
    // The chunk callback is left empty, so a caller may ask for the completion alone.
    api.chatsStream(question(), {}, [&](const std::optional<OpenAIFailure>&) { ++done; });
    api.chatsStream(question(), {}, [&](const std::optional<OpenAIFailure>&) { ++done; });
    // Both streams count as running as soon as the calls return, before the event loop has read
    // any reply.
    EXPECT_EQ(api.runningStreamCount(), 2u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done == 2; }, 30000));
    EXPECT_EQ(api.runningStreamCount(), 0u);
}

TEST_F(OpenAIClientTest, AStreamOutlivesItsClient) {
    server.setRoute("/v1/chat/completions",
                    LoopbackHttpServer::openAICompatible(kAnswer, {R"({"choices":[{"delta":{"content":"a"}}]})"}, 50));
    int chunks = 0;
    bool done = false;
    {
        // The client is destroyed at the end of this block, before the event loop has run, so the
        // chunk and the completion both arrive without it.
        OpenAI api = client();
        api.chatsStream(
            question(), [&](const OpenAIResult<ChatStreamResult>& r) { chunks += r ? 1 : 0; },
            [&](const std::optional<OpenAIFailure>&) { done = true; });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 30000));
    // Only readable chunks are counted, so an error in place of the chunk would leave this at 0.
    EXPECT_EQ(chunks, 1);
}

// A session that records what it is asked to send and sends nothing.
class RecordingSession : public URLSessionProtocol {
public:
    // Counts resume() calls in its owner. The owner is a plain pointer, so the session has to
    // outlive the task.
    struct Task : URLSessionDataTaskProtocol {
        RecordingSession* owner;
        void resume() override { ++owner->resumed; }
    };
    // The request is recorded when the task is made, not when it is resumed, so a test can check
    // the two apart. The completion is kept until the test calls it with a reply of its choice.
    std::unique_ptr<URLSessionDataTaskProtocol> dataTask(HTTPRequest request, DataTaskCompletion completion) override {
        requests << request;
        completions.push_back(std::move(completion));
        auto task = std::make_unique<Task>();
        task->owner = this;
        return task;
    }
    // The handlers are dropped, so a stream started on this session reports nothing unless its
    // failure comes through post().
    std::unique_ptr<URLSessionDataTaskProtocol> streamTask(HTTPRequest request, StreamHandlers) override {
        requests << request;
        auto task = std::make_unique<Task>();
        task->owner = this;
        return task;
    }
    // Work is only queued, which lets a test see that nothing was reported before it runs the
    // queue.
    void post(std::function<void()> work) override { posted.push_back(std::move(work)); }

    QList<HTTPRequest> requests;
    // Only dataTask adds to this list, so its indexes stop matching those of requests once a
    // stream has been started.
    std::vector<DataTaskCompletion> completions;
    std::vector<std::function<void()>> posted;
    int resumed = 0;
};

TEST(OpenAISession, RequestsGoThroughTheSessionAndFailuresThroughItsDelivery) {
    auto session = std::make_shared<RecordingSession>();
    OpenAI api(OpenAI::Configuration(QStringLiteral("k"), std::nullopt, QStringLiteral("https://h/"), 5, false),
               session);
    std::optional<OpenAIResult<ChatResult>> outcome;
    api.chats(question(), [&](const OpenAIResult<ChatResult>& r) { outcome = r; });
    ASSERT_EQ(session->requests.size(), 1);
    EXPECT_EQ(session->resumed, 1);
    // The base address ends in a slash and the path starts with one, yet the joined address has a
    // single slash between them.
    EXPECT_EQ(session->requests[0].url, QUrl("https://h/v1/chat/completions"));
    EXPECT_FALSE(outcome);
    // Plays the network's part: a body, a 200 and no error. The outcome is there as soon as this
    // call returns.
    session->completions[0](QByteArray(kAnswer), HTTPResponse{200, {}}, std::nullopt);
    ASSERT_TRUE(outcome && *outcome);

    // A query that cannot be written is reported later, through the session, and nothing is sent.
    const ChatQuery broken(QStringLiteral("m"), {}, std::nullopt, std::nullopt, std::nullopt, qQNaN());
    outcome.reset();
    api.chats(broken, [&](const OpenAIResult<ChatResult>& r) { outcome = r; });
    bool streamEnded = false;
    api.chatsStream(broken, {}, [&](const std::optional<OpenAIFailure>& f) { streamEnded = f.has_value(); });
    // Still the one request from the first chat, so neither broken query reached the session.
    EXPECT_EQ(session->requests.size(), 1);
    EXPECT_FALSE(outcome);
    // One piece of work comes from the chat and one from the stream. Both report only when the
    // loop below runs them.
    ASSERT_EQ(session->posted.size(), 2u);
    for (auto& work : session->posted)
        work();
    ASSERT_TRUE(outcome && !*outcome);
    EXPECT_EQ(outcome->error().domain(), OpenAIErrors::kEncodingDomain);
    EXPECT_TRUE(streamEnded);

    // The building blocks, in the order callers that send themselves use them.
    const auto request =
        JSONRequest<ChatResult>(question(), api.makeURL(QStringLiteral("/v1/chat/completions")), "POST")
            .makeURLRequest(api.configuration().token, api.configuration().organizationIdentifier,
                            api.configuration().timeoutInterval);
    ASSERT_TRUE(request);
    outcome.reset();
    // The task is a temporary and is gone after this statement. The completion stays in the
    // session's list, so it can still be called.
    api.session()
        .dataTask(request.value(),
                  [&](const std::optional<QByteArray>& data, const std::optional<HTTPResponse>& response,
                      const std::optional<DomainError>& error) {
                      OpenAI::handleChatResponse(data, response, error,
                                                 [&](const OpenAIResult<ChatResult>& r) { outcome = r; });
                  })
        ->resume();
    // With no data, no response and no error the outcome is emptyDataCode. The check below passes
    // empty bytes instead, and those fail as a body that cannot be decoded.
    session->completions.back()(std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(outcome && !*outcome);
    EXPECT_TRUE(outcome->error().is(OpenAIErrors::kOpenAIErrorDomain, OpenAIErrors::emptyDataCode));
    // Present but empty bytes are judged as a body.
    OpenAI::handleChatResponse(QByteArray(), std::nullopt, std::nullopt,
                               [&](const OpenAIResult<ChatResult>& r) { outcome = r; });
    EXPECT_EQ(outcome->error().domain(), OpenAIErrors::kDecodingDomain);
}

TEST(OpenAISession, TheStreamedQueryIsACopyWithStreamSet) {
    auto session = std::make_shared<RecordingSession>();
    OpenAI api(OpenAI::Configuration(QString(), std::nullopt, QStringLiteral("https://h"), 5, false), session);
    const ChatQuery query = question();
    // The completion is left out, so it is optional for a stream.
    api.chatsStream(query, {});
    // The caller's query still says false while the body that was sent says true, so one query can
    // serve both kinds of call.
    EXPECT_FALSE(query.stream());
    ASSERT_EQ(session->requests.size(), 1);
    EXPECT_TRUE(session->requests[0].body->contains("\"stream\":true"));
    EXPECT_FALSE(session->requests[0].hasHeader("Authorization"));
}

TEST(OpenAIGuard, RequestsOutsideThisMachineFailInTests) {
    NetworkAccess access;
    // Has to come after access, as in the fixture: NetworkAccess sets the proxies when it is built
    // and would otherwise replace the guard's.
    OutsideRequestGuard guard;
    // With https the client does not refuse the key as it does for plain http, so the request gets
    // as far as the guard's proxy and fails there.
    OpenAI api(
        OpenAI::Configuration(QStringLiteral("k"), std::nullopt, QStringLiteral("https://203.0.113.9"), 5, false),
        access.manager());
    std::optional<OpenAIResult<ChatResult>> outcome;
    api.chats(question(), [&](const OpenAIResult<ChatResult>& r) { outcome = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 30000));
    ASSERT_FALSE(*outcome);
    // Through the proxy's CONNECT, Qt reports the refusal as an unknown error with the proxy's text.
    EXPECT_EQ(outcome->error().domain(), OpenAIErrors::kTransportDomain);
    EXPECT_TRUE(outcome->error().code() == QNetworkReply::ProxyConnectionRefusedError ||
                outcome->error().localizedDescription().contains(QStringLiteral("Proxy")))
        << outcome->error();
}

} // namespace
