// SPDX-License-Identifier: GPL-3.0-or-later
// Chat requests through the common channel, answered by the loopback stubs
// of an OpenAI-compatible service and of an Ollama server: the stored
// answer, the request log, retries on the virtual clock, the failures that
// must still end the exchange once, and the connection tests.
#include "LLMFixture.h"

#include "llm/core/LLMAIHelper.h"
#include "stubs/LLMStubs.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QNetworkReply>
#include <QTcpServer>

// Drives the chat view model, the Ollama chat object and the connection test helper against
// loopback servers, then compares the stored records, the requests the servers recorded and what
// the port was told. A test usually stores a connection and channel settings first, because the
// request takes its service and model from them, then starts an exchange and spins the event loop
// until a completion or result arrives. The model name selects the stub's behaviour, so a channel
// set to "fail-503" or "ndjson" chooses its failure. Retry waits run on the fixture's virtual
// clock, which a test has to advance by hand.
class LLMChatRequestTest : public LLMTest {
protected:
    // Sends a chat through the common model as a role run does, and waits
    // for the completion.
    RLLMChat sendDirect(const QString& text, const std::optional<QString>& system, int& completions, bool wait = true) {
        LLMChatViewModel& model = commonModel();
        const RLLMChat chat = addChat(model.channel(), text, system);
        // Callers pass the same counter through several calls, so the wait below looks for growth
        // beyond this value and not for a fixed number.
        const int before = completions;
        model.appendRow(chat);
        // The lambda holds a reference to the caller's counter, so that counter must outlive the
        // exchange, also when this method returns without waiting.
        model.requestChat(ServiceCallFrom::directText, chat.id, true, [&completions] { ++completions; });
        if (wait) {
            EXPECT_TRUE(spinUntil([&] { return completions > before; }));
        }
        // With wait false this is a snapshot of an exchange still under way. Such callers read
        // stored() again after the completion to see the final state.
        return stored(chat.id);
    }
};

TEST_F(LLMChatRequestTest, ChatBoxMessageAnsweredByAnOpenAICompatibleService) {
    addConnect(QStringLiteral("openai"), RLLMAPIProtocol::chatgpt, QStringLiteral("gpt-4o;gpt-4"), true,
               QStringLiteral("sk-test"));
    setChannel([](RLLMChannel& c) {
        c.model = QStringLiteral("gpt-4o");
        c.systemPrompt = QStringLiteral("Be brief.");
    });
    global->setLogEnable(true);
    LLMChatViewModel& model = commonModel();
    model.setUserText(QStringLiteral("What is a subtitle?"));
    model.send();
    // send() has to mark the chat as being sent before it returns: the id is read from
    // sendingRChat() right below, and the end of the exchange is recognised by that mark being
    // cleared.
    ASSERT_TRUE(model.sendingRChat());
    EXPECT_TRUE(model.userText().isEmpty());
    const qint64 id = model.sendingRChat()->id;
    EXPECT_EQ(id, 1);
    ASSERT_TRUE(spinUntil([&] { return !model.sendingRChat(); }));

    const RLLMChat chat = stored(id);
    EXPECT_EQ(chat.loadingState, RLLMChatLoadingState::finish);
    EXPECT_EQ(chat.aiContent, QStringLiteral("Echo: What is a subtitle?"));
    EXPECT_EQ(chat.sid, QStringLiteral("chatcmpl-stub"));
    EXPECT_EQ(chat.model, QStringLiteral("gpt-4o"));
    EXPECT_EQ(chat.choices, 1);
    EXPECT_EQ(chat.finishReason, QStringLiteral("stop"));
    // The stored counts and the service's total are separate numbers: prompt and completion add up
    // to the stored total, 5 + 30 = 35, while consumeTokens holds 99, the total that the log entry
    // of the answer also shows.
    EXPECT_EQ(chat.promptTokens, 5);
    EXPECT_EQ(chat.completionTokens, 30);
    EXPECT_EQ(chat.totalTokens, 35);
    EXPECT_EQ(chat.consumeTokens, 99);
    EXPECT_EQ(chat.aiRetry, 0);
    // The row held by the model must show the same answer as the stored record, so the update has
    // to reach both.
    EXPECT_EQ(model.rows().last().aiContent, chat.aiContent);

    // What was sent: one JSON object, never a stream, no temperature, the key.
    const auto sent = bodies(QStringLiteral("/v1/chat/completions"));
    ASSERT_EQ(sent.size(), 1);
    // toBool() gives false for a missing key as well, so this accepts a body without "stream" as
    // much as one that says false.
    EXPECT_FALSE(sent.first().value(QStringLiteral("stream")).toBool());
    EXPECT_FALSE(sent.first().contains(QStringLiteral("temperature")));
    EXPECT_EQ(sent.first().value(QStringLiteral("model")).toString(), QStringLiteral("gpt-4o"));
    const QJsonArray messages = sent.first().value(QStringLiteral("messages")).toArray();
    // The channel's system prompt comes first and the user's text second. There is no earlier
    // exchange yet to add as context.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].toObject().value(QStringLiteral("role")).toString(), QStringLiteral("system"));
    EXPECT_EQ(server.requests().first().header("Authorization"), QByteArray("Bearer sk-test"));

    // The log is waited for separately, since the end of the exchange does not promise that both
    // entries have arrived: first the request, then the answer.
    ASSERT_TRUE(spinUntil([&] { return global->logs().size() == 2; }));
    EXPECT_EQ(global->logs()[0],
              QStringLiteral("👤 model: gpt-4o\n\n[Instruction]\nBe brief.\n\n[Prompt]\nWhat is a subtitle?"));
    EXPECT_EQ(global->logs()[1], QStringLiteral("🤖 model: gpt-4o promptToken: 11 total: 99\n\n[Response]\n  "
                                                "Echo: What is a subtitle?\n\n"));
    // Logging writes out the prompts, so each entry is searched for the key that travelled in the
    // Authorization header.
    for (const QString& entry : global->logs())
        EXPECT_FALSE(entry.contains(QStringLiteral("sk-test")));
    EXPECT_EQ(port.events, QStringList{QStringLiteral("LLM Chat Box Send")});

    // The next message carries the first exchange as context.
    model.setUserText(QStringLiteral("And a cue?"));
    model.send();
    ASSERT_TRUE(spinUntil([&] { return !model.sendingRChat(); }));
    const QJsonArray second =
        bodies(QStringLiteral("/v1/chat/completions")).last().value(QStringLiteral("messages")).toArray();
    // Four messages are the system prompt, the first question, its answer and the new question,
    // which puts the earlier answer at index 2.
    ASSERT_EQ(second.size(), 4);
    EXPECT_EQ(second[2].toObject().value(QStringLiteral("content")).toString(),
              QStringLiteral("Echo: What is a subtitle?"));
}

TEST_F(LLMChatRequestTest, RoleMessageAnsweredByOllamaWithThinkingRemoved) {
    RLLMConnect connect = addConnect(QStringLiteral("ollama"), RLLMAPIProtocol::ollama, QStringLiteral("think"));
    // For this connection noV1 decides whether the thinking part is cut from the reply. It is on
    // for the first exchange and off for the second, against the same model name.
    ObjectStore::write(
        [](WriteTxn& t) { t.modify<RLLMConnect>(QStringLiteral("ollama"), [](RLLMConnect& c) { c.noV1 = true; }); });
    setChannel([](RLLMChannel& c) {
        c.connect = Link<RLLMConnect>(QStringLiteral("ollama"));
        c.model = QStringLiteral("think");
        c.temper = 0.7f;
    });
    global->setLogEnable(true);
    int completions = 0;
    const RLLMChat chat = sendDirect(QStringLiteral("Greet me"), QStringLiteral("You are kind."), completions);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(chat.aiContent, QStringLiteral("Answer"));
    EXPECT_EQ(chat.model, QStringLiteral("think"));
    EXPECT_EQ(chat.choices, 1);
    // The Ollama exchange leaves the service id unset, whereas the OpenAI-compatible one stores
    // the id from its reply.
    EXPECT_FALSE(chat.sid);
    EXPECT_EQ(chat.loadingState, RLLMChatLoadingState::finish);
    EXPECT_EQ(chat.promptTokens, 12);
    EXPECT_FALSE(commonModel().openAI());

    const auto sent = bodies(QStringLiteral("/api/chat"));
    ASSERT_EQ(sent.size(), 1);
    // Comparing with QJsonValue(false) demands that the key is present. A missing key would be an
    // undefined value and fail here, unlike a check through toBool().
    EXPECT_EQ(sent.first().value(QStringLiteral("stream")), QJsonValue(false));
    EXPECT_EQ(sent.first().value(QStringLiteral("keep_alive")).toString(), QStringLiteral("10m"));
    // The channel keeps the temperature as a float, so 0.7f widens to about 0.69999999 as a
    // double. The tolerance covers that difference.
    EXPECT_NEAR(
        sent.first().value(QStringLiteral("options")).toObject().value(QStringLiteral("temperature")).toDouble(), 0.7,
        1e-6);
    EXPECT_EQ(sent.first().value(QStringLiteral("messages")).toArray().size(), 2);
    EXPECT_TRUE(server.requests().first().header("User-Agent").startsWith("Quillon/"));
    EXPECT_TRUE(server.requests().first().header("Authorization").isEmpty());
    ASSERT_TRUE(spinUntil([&] { return global->logs().size() == 1; }));
    // This is the same widened 0.7f, printed with 15 significant digits, which is why the log does
    // not read 0.7.
    EXPECT_TRUE(
        global->logs().first().startsWith(QStringLiteral("👤 model: think  temperature: 0.699999988079071  host: ")));

    // Without removal the reply is stored as it came; a chat-box message sends no system prompt.
    ObjectStore::write(
        [](WriteTxn& t) { t.modify<RLLMConnect>(QStringLiteral("ollama"), [](RLLMConnect& c) { c.noV1 = false; }); });
    LLMChatViewModel& model = commonModel();
    const RLLMChat boxed = addChat(model.channel(), QStringLiteral("again"), QStringLiteral("ignored"));
    // The call origin makes the difference here: directText sent the chat's system text along with
    // the user's, which made two messages, while chatbox leaves it out and the request below
    // carries a single one.
    model.requestChat(ServiceCallFrom::chatbox, boxed.id, false, [&] { ++completions; });
    ASSERT_TRUE(spinUntil([&] { return completions == 2; }));
    EXPECT_TRUE(stored(boxed.id).aiContent->startsWith(QStringLiteral("<THINK>")));
    EXPECT_EQ(bodies(QStringLiteral("/api/chat")).last().value(QStringLiteral("messages")).toArray().size(), 1);
}

TEST_F(LLMChatRequestTest, FailingServiceIsRetriedOnTheClockThenEnds) {
    addConnect(QStringLiteral("openai"), RLLMAPIProtocol::chatgpt, QStringLiteral("fail-503;fail-401"));
    setChannel([](RLLMChannel& c) { c.model = QStringLiteral("fail-503"); });
    int completions = 0;
    // The completion cannot come until the clock is advanced, so waiting inside sendDirect would
    // only run into its time limit.
    RLLMChat chat = sendDirect(QStringLiteral("Hi"), {}, completions, false);
    const auto calls = [&] { return bodies(QStringLiteral("/v1/chat/completions")).size(); };
    // One pending wait on the clock shows that the first reply was handled and the retry
    // scheduled. Only then are the call count and the stored retry state settled enough to read.
    ASSERT_TRUE(spinUntil([&] { return clock.pending() == 1; }));
    EXPECT_EQ(calls(), 1);
    EXPECT_EQ(stored(chat.id).loadingState, RLLMChatLoadingState::retry);
    EXPECT_EQ(stored(chat.id).aiRetry, 1);
    clock.advance(0.5);
    EXPECT_EQ(calls(), 1); // not before the delay
    // The two half steps add up to the delay of 1.0, which releases the second request.
    clock.advance(0.5);
    // Both conditions are needed: the second request reaches the server before its failure is
    // handled, and the next advance has effect only once the new wait is pending.
    ASSERT_TRUE(spinUntil([&] { return clock.pending() == 1 && calls() == 2; }));
    clock.advance(1.0);
    ASSERT_TRUE(spinUntil([&] { return completions == 1; }));
    // Three calls are the first request and two retries. The third failure schedules no further
    // wait, so aiRetry ends at 2 and the exchange finishes with the error.
    EXPECT_EQ(calls(), 3);
    EXPECT_EQ(clock.requested, (QList<double>{1.0, 1.0}));
    chat = stored(chat.id);
    EXPECT_EQ(chat.aiRetry, 2);
    // The service's words, with the status that carried them.
    EXPECT_EQ(chat.aiError, Texts::textTheServiceAnsweredWithHTTPStatus12().arg(503).arg("The server is overloaded."));
    EXPECT_EQ(chat.loadingState, RLLMChatLoadingState::finish);
    EXPECT_EQ(clock.pending(), 0);

    // A refused key is the same on every try: it is not asked again.
    setChannel([](RLLMChannel& c) { c.model = QStringLiteral("fail-401"); });
    chat = sendDirect(QStringLiteral("Hi key"), {}, completions);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(chat.aiRetry, 0);
    EXPECT_EQ(chat.aiError,
              Texts::textTheServiceAnsweredWithHTTPStatus12().arg(401).arg("Incorrect API key provided."));
    // The stub's list of requests keeps growing through the test: three calls so far and a single
    // one for the refused key make 4. The exchange with retrying off below brings it to 5.
    EXPECT_EQ(calls(), 4);
    EXPECT_EQ(clock.pending(), 0);

    // With retrying off the first failure ends the exchange.
    setChannel([](RLLMChannel& c) { c.model = QStringLiteral("fail-503"); });
    SettingsStore::write(SettingsKey::llm_is_auto_retry, false);
    chat = sendDirect(QStringLiteral("Hi again"), {}, completions);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(chat.aiRetry, 0);
    EXPECT_EQ(calls(), 5);
}

// Each way a service fails, asked again only as the request policy allows:
// the requests the server got are counted, and every wait the retry asked of
// the clock is at least what the reply's Retry-After asked and the set delay.
TEST_F(LLMChatRequestTest, AFailureIsAskedAgainOnlyAsTheRequestPolicyAllows) {
    // A second server stands in as the redirect target. It records requests of its own, so a
    // followed redirect would show up there.
    LoopbackHttpServer elsewhere;
    ASSERT_TRUE(elsewhere.listen());
    // Listening without naming a port lets the system pick a free one. Closing the socket right
    // after leaves an address where connections are refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString closedHost = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    using Reply = LoopbackHttpServer::Reply;
    const auto waitAsked = [](int status, const QByteArray& seconds) {
        return LLMStubs::openAIRefusal(status, QStringLiteral("slow down"), seconds);
    };
    Reply moved;
    // Status 307 asks a client to repeat the same method and body at the new address, so following
    // it would hand the chat text to the other server.
    moved.status = 307;
    moved.headers = {{"Location", elsewhere.baseUrl().toEncoded() + "/v1/chat/completions"}};
    // For rows with a reply, requests is one more than the number of waits: two waits of 2.0
    // belong to three requests. The refused connection counts 0 because no server sees it.
    struct Mode {
        const char* name;
        std::optional<Reply> reply; // none: nobody listens at the address
        int requests;
        QList<double> waits; // what the retry asked of the clock
        QString errorHas;
    };
    // The wait is the larger of Retry-After and the set delay of 1.0, so "2" gives 2.0 and no
    // header gives 1.0. A Retry-After of 120 exceeds what the policy accepts and ends the exchange
    // at once, with no shortened wait. Of the statuses listed, 400, 404 and the redirect are not
    // asked again.
    const QList<Mode> modes{
        {"429 with Retry-After 2", waitAsked(429, "2"), 3, {2.0, 2.0}, QStringLiteral("slow down")},
        {"503 without Retry-After", waitAsked(503, {}), 3, {1.0, 1.0}, QStringLiteral("slow down")},
        {"408", waitAsked(408, {}), 3, {1.0, 1.0}, QStringLiteral("slow down")},
        {"503 asking longer than the bound", waitAsked(503, "120"), 1, {}, QStringLiteral("slow down")},
        {"400", waitAsked(400, {}), 1, {}, QStringLiteral("slow down")},
        {"404", waitAsked(404, {}), 1, {}, QStringLiteral("slow down")},
        {"redirect refused", moved, 1, {}, elsewhere.baseUrl().toString()},
        {"connection refused", std::nullopt, 0, {}, closedHost},
    };
    addConnect(QStringLiteral("openai"), RLLMAPIProtocol::chatgpt, QStringLiteral("gpt-test"));
    setChannel([](RLLMChannel& c) { c.model = QStringLiteral("gpt-test"); });
    int refusedConnections = 0;
    // A refused connection leaves no trace in the server's request list, so attempts are counted
    // at the network manager, where each one finishes with this error.
    QObject::connect(&network, &QNetworkAccessManager::finished, &network, [&](QNetworkReply* reply) {
        if (reply->error() == QNetworkReply::ConnectionRefusedError)
            ++refusedConnections;
    });
    int completions = 0;
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        if (mode.reply)
            server.setRoute(QStringLiteral("/v1/chat/completions"), *mode.reply);
        // The host is written anew for each mode, because the last one has to point at the closed
        // port and the others at the stub.
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RLLMConnect>(QStringLiteral("openai"), [&](RLLMConnect& c) {
                c.host = mode.reply ? server.baseUrl().toString() : QStringLiteral("http://") + closedHost;
            });
        });
        server.clearRequests();
        elsewhere.clearRequests();
        // The clock's list of requested waits accumulates, and both the loop below and the final
        // comparison read it, so each mode has to start with an empty one.
        clock.requested.clear();
        refusedConnections = 0;
        const int before = completions;
        RLLMChat chat = sendDirect(QStringLiteral("Hi"), {}, completions, false);
        // Each round waits for either the end or a scheduled retry, then advances by exactly the
        // wait last asked for. With Retry-After 2 that is 2.0 twice before the third failure
        // completes the exchange, and a mode without retries leaves after the first round.
        while (completions == before) {
            ASSERT_TRUE(spinUntil([&] { return completions > before || clock.pending() > 0; }, 15000));
            if (clock.pending() > 0)
                clock.advance(clock.requested.last());
        }
        chat = stored(chat.id);
        EXPECT_EQ(server.requests().size(), mode.requests);
        // This holds for all modes but has its force with the redirect, whose target is this
        // server.
        EXPECT_TRUE(elsewhere.requests().isEmpty()) << "the text went to an address nobody typed";
        EXPECT_EQ(clock.requested, mode.waits);
        EXPECT_EQ(chat.aiRetry, mode.waits.size());
        EXPECT_TRUE(chat.aiError.value_or(QString()).contains(mode.errorHas)) << chat.aiError->toStdString();
        EXPECT_EQ(chat.loadingState, RLLMChatLoadingState::finish);
        if (!mode.reply) {
            EXPECT_EQ(refusedConnections, 1) << "a server that is not there is told at once";
        }
    }
}

TEST_F(LLMChatRequestTest, EveryFailureEndsTheExchangeOnce) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString error;
    };
    QList<QString> handlerErrors;
    int completions = 0;
    // Runs one exchange on a fresh model and checks what each failure must share: one completion,
    // an error and no chat for the result handler, and a stored chat in the finish state. It
    // returns the stored chat so that a case can check more.
    const auto run = [&](const QString& expected, const char* what) {
        // The old model goes first, since the services are handed over at construction and the
        // handler below can only be put in through a new model.
        common.reset();
        LLMChatServices s = services();
        s.applyRoleResult = [&](const LLMRoleTarget&, const std::optional<RLLMChat>& chat,
                                const std::optional<DomainError>& error) {
            EXPECT_FALSE(chat) << what;
            handlerErrors << (error ? error->localizedDescription() : QString());
        };
        common = std::make_unique<LLMChatViewModel>(global->commonChannel(), s);
        const RLLMChat chat = addChat(common->channel(), QStringLiteral("x"));
        const int before = completions;
        LLMRoleTarget target;
        common->requestChat(
            ServiceCallFrom::directText, chat.id, true, [&] { ++completions; }, target);
        EXPECT_TRUE(spinUntil([&] { return completions == before + 1; })) << what;
        // The predicate never holds, so this simply keeps the event loop running for 100 ms and
        // gives a second completion the chance to arrive. Its result is ignored on purpose.
        spinUntil([] { return false; }, 100);
        EXPECT_EQ(completions, before + 1) << what;
        EXPECT_EQ(handlerErrors.last(), expected) << what;
        EXPECT_EQ(stored(chat.id).loadingState, RLLMChatLoadingState::finish) << what;
        return stored(chat.id);
    };

    // No connection at all: the alert, the configuration window, and an end.
    RLLMChat chat = run(Texts::textPleaseCreateAnApiEndpointForConnectingToTheL(), "no connection");
    EXPECT_EQ(port.confWindows, 1);
    EXPECT_EQ(port.alerts.last(), u'|' + Texts::textPleaseCreateAnApiEndpointForConnectingToTheL());
    EXPECT_EQ(chat.aiError, Texts::textPleaseCreateAnApiEndpointForConnectingToTheL());

    // A stored on-device connection: the reason at once.
    addConnect(QStringLiteral("device"), RLLMAPIProtocol::apple, QString());
    setChannel([](RLLMChannel& c) { c.connect = Link<RLLMConnect>(QStringLiteral("device")); });
    // The state is set before the request because the failure text is derived from it.
    onDevice.state = OnDeviceLanguageModel::Availability::deviceNotEligible;
    chat = run(Texts::textDeviceNotEligible(), "on-device");
    EXPECT_EQ(port.errors.last(), Texts::textDeviceNotEligible());

    // Ollama: a missing model (404 with an error object), an HTML page, NDJSON, no message.
    addConnect(QStringLiteral("ollama"), RLLMAPIProtocol::ollama, QString());
    setChannel([](RLLMChannel& c) { c.connect = Link<RLLMConnect>(QStringLiteral("ollama")); });
    // The error text tells two kinds apart: the service reporting an error gives a response error
    // with its status, while a 200 reply that cannot be used gives a decoding error. NDJSON falls
    // in the second kind because several objects on separate lines are not one JSON object.
    const std::pair<const char*, QString> ollamaCases[] = {
        {"missing",
         Texts::textResponseErrorStatus12().arg(404).arg("model \"missing\" not found, try pulling it first")},
        {"html", Texts::textDecodingErrorStatus12().arg(200).arg(Texts::textTheReplyIsNotOneJSONObject())},
        {"ndjson", Texts::textDecodingErrorStatus12().arg(200).arg(Texts::textTheReplyIsNotOneJSONObject())},
        {"nomessage", Texts::textDecodingErrorStatus12().arg(200).arg(Texts::textTheReplyHasNoMessage())},
        // An error sent with 200 is the service's error, with its status.
        {"error-200", Texts::textResponseErrorStatus12().arg(200).arg("model 'error-200' is not loaded")},
    };
    for (const auto& [modelName, text] : ollamaCases) {
        setChannel([m = QString::fromLatin1(modelName)](RLLMChannel& c) { c.model = m; });
        chat = run(text, modelName);
        EXPECT_EQ(chat.aiError, text);
    }

    // An Ollama server address that does not parse: no client.
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RLLMConnect>(QStringLiteral("ollama"), [](RLLMConnect& c) { c.hostOllama = QStringLiteral("::"); });
    });
    run(Texts::textFailedToInitializeTheOllamaClient(), "no Ollama client");

    // OpenAI-compatible: an answer without choices.
    SettingsStore::write(SettingsKey::llm_is_auto_retry, false);
    addConnect(QStringLiteral("openai"), RLLMAPIProtocol::chatgpt, QString());
    setChannel([](RLLMChannel& c) {
        c.connect = Link<RLLMConnect>(QStringLiteral("openai"));
        c.model = QStringLiteral("no-choices");
    });
    run(Texts::textNoChoiceResponse(), "no choices");
    // The service's own words and the status that carried them, whatever it was.
    const std::pair<const char*, QString> openAICases[] = {
        {"error-200", Texts::textTheServiceAnsweredWithHTTPStatus12().arg(200).arg("Your credit is used up.")},
        {"bare-error-200", Texts::textTheServiceAnsweredWithHTTPStatus12().arg(200).arg("The model is asleep.")},
        {"fail-429", Texts::textTheServiceAnsweredWithHTTPStatus12().arg(429).arg("slow down")},
        {"fail-401", Texts::textTheServiceAnsweredWithHTTPStatus12().arg(401).arg("Incorrect API key provided.")},
    };
    for (const auto& [modelName, text] : openAICases) {
        setChannel([m = QString::fromLatin1(modelName)](RLLMChannel& c) { c.model = m; });
        chat = run(text, modelName);
        EXPECT_EQ(chat.aiError, text) << modelName;
    }
}

TEST_F(LLMChatRequestTest, KeysTravelOnlyWhereTheyMay) {
    // A key for plain http to another computer: nothing is sent, the reason is stored.
    SettingsStore::write(SettingsKey::llm_is_auto_retry, false);
    RLLMConnect far = addConnect(QStringLiteral("far"), RLLMAPIProtocol::chatgpt, QStringLiteral("m"), true,
                                 QStringLiteral("sk-secret"));
    // The host is plain http and not this computer, which is what forbids sending the key. The
    // .invalid domain is reserved and never resolves, so no real host could be reached either.
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RLLMConnect>(QStringLiteral("far"),
                              [](RLLMConnect& c) { c.host = QStringLiteral("http://llm.example.invalid"); });
    });
    setChannel([](RLLMChannel& c) { c.connect = Link<RLLMConnect>(QStringLiteral("far")); });
    int completions = 0;
    RLLMChat chat = sendDirect(QStringLiteral("secret?"), {}, completions);
    ASSERT_TRUE(chat.aiError);
    // The reason has to be told without quoting the key, since aiError is stored with the chat.
    EXPECT_FALSE(chat.aiError->contains(QStringLiteral("sk-secret")));
    EXPECT_FALSE(chat.aiError->isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());

    // An empty key sends no Authorization header; the key is never in the record.
    addConnect(QStringLiteral("keyless"), RLLMAPIProtocol::chatgpt, QStringLiteral("m"));
    // Dropping the model makes the next sendDirect work with a new one, built after the channel
    // has been pointed at the other connection.
    common.reset();
    setChannel([](RLLMChannel& c) { c.connect = Link<RLLMConnect>(QStringLiteral("keyless")); });
    chat = sendDirect(QStringLiteral("hello"), {}, completions);
    EXPECT_EQ(chat.aiContent, QStringLiteral("Echo: hello")) << chat.aiError.value_or(QString()).toStdString();
    // A count of 1 also confirms that the exchange with the other connection added nothing to this
    // server's list.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(server.requests().first().header("Authorization").size());
    // This connection was added with a key, yet the text field of its stored record is empty.
    EXPECT_EQ(ObjectStore::object<RLLMConnect>(QStringLiteral("far"))->apiKey.text, QString());
}

TEST_F(LLMChatRequestTest, ConnectionTestsMarkConnectionsValidated) {
    // It is added as not validated, so the mark found after the test can only come from the test's
    // success. Of the two models in "gpt-4o;b" the first one is asked.
    RLLMConnect openai = addConnect(QStringLiteral("openai"), RLLMAPIProtocol::chatgpt, QStringLiteral("gpt-4o;b"),
                                    false, QStringLiteral("sk-1"));
    std::optional<std::pair<bool, std::optional<QString>>> result;
    QObject context;
    LLMAIHelper::testConnection(openai, network, &context, [&](bool ok, const std::optional<QString>& text) {
        result = {ok, text};
    });
    ASSERT_TRUE(spinUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->first);
    EXPECT_EQ(result->second,
              QStringLiteral("  Echo: Please say what i say, the first sentence is:  Connect success\n\n"));
    EXPECT_TRUE(ObjectStore::object<RLLMConnect>(QStringLiteral("openai"))->validated);
    EXPECT_EQ(bodies(QStringLiteral("/v1/chat/completions")).first().value(QStringLiteral("model")).toString(),
              QStringLiteral("gpt-4o"));

    // A refused key marks it not validated and reports the service's message.
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RLLMConnect>(QStringLiteral("openai"), [](RLLMConnect& c) { c.models = QStringLiteral("fail-401"); });
    });
    result.reset();
    // The record is read again because the local copy still lists the old models and would repeat
    // the successful test.
    LLMAIHelper::testConnection(*ObjectStore::object<RLLMConnect>(QStringLiteral("openai")), network, &context,
                                [&](bool ok, const std::optional<QString>& text) {
                                    result = {ok, text};
                                });
    ASSERT_TRUE(spinUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->first);
    EXPECT_EQ(result->second,
              Texts::textTheServiceAnsweredWithHTTPStatus12().arg(401).arg("Incorrect API key provided."));
    EXPECT_FALSE(ObjectStore::object<RLLMConnect>(QStringLiteral("openai"))->validated);

    // Ollama: the first model, or llama3.3 for an empty list.
    RLLMConnect local = addConnect(QStringLiteral("local"), RLLMAPIProtocol::ollama, QString(), false);
    // testConnect is handed a client and does not make one, so makeClient has to come first.
    ollama->makeClient(local);
    ASSERT_TRUE(ollama->client());
    std::optional<std::pair<bool, QString>> ollamaResult;
    ollama->testConnect(local, ollama->client(), [&](bool ok, const QString& text) { ollamaResult = {ok, text}; });
    ASSERT_TRUE(spinUntil([&] { return ollamaResult.has_value(); }));
    EXPECT_TRUE(ollamaResult->first);
    EXPECT_EQ(bodies(QStringLiteral("/api/chat")).last().value(QStringLiteral("model")).toString(),
              QStringLiteral("llama3.3"));
    EXPECT_TRUE(ObjectStore::object<RLLMConnect>(QStringLiteral("local"))->validated);
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RLLMConnect>(QStringLiteral("local"), [](RLLMConnect& c) { c.models = QStringLiteral("missing;x"); });
    });
    ollamaResult.reset();
    ollama->testConnect(*ObjectStore::object<RLLMConnect>(QStringLiteral("local")), ollama->client(),
                        [&](bool ok, const QString& text) {
                            ollamaResult = {ok, text};
                        });
    ASSERT_TRUE(spinUntil([&] { return ollamaResult.has_value(); }));
    EXPECT_FALSE(ollamaResult->first);
    EXPECT_TRUE(ollamaResult->second.startsWith(QStringLiteral("Response error (Status 404): ")));
    // The two kinds differ here: the failed OpenAI-compatible test above cleared the mark, while
    // this 404 from Ollama leaves the earlier success standing.
    EXPECT_TRUE(ObjectStore::object<RLLMConnect>(QStringLiteral("local"))->validated); // a failure keeps the mark

    // Clients: an empty server address is the local default for a connection, none for a bare host.
    RLLMConnect blank;
    blank.hostOllama = QString();
    ollama->makeClient(blank);
    EXPECT_EQ(ollama->client()->baseURL(), QUrl(QStringLiteral("http://127.0.0.1:11434")));
    ollama->makeClient(QString());
    EXPECT_FALSE(ollama->client());
}

// The one-shot chat reports through a variant that holds either the answer or a DomainError, so a
// failure cannot be mistaken for answer text. It uses the client and model name passed in, without
// a stored connection or a channel.
TEST_F(LLMChatRequestTest, OllamaOneShotChatFailsInsteadOfAnswering) {
    ollama->makeClient(server.baseUrl().toString());
    global->setLogEnable(true);
    std::optional<LLMChatOllama::ChatOutcome> outcome;
    ollama->chat(QStringLiteral("host"), QStringLiteral("missing"), QString(), 0.2, QStringLiteral("hi"),
                 ollama->client(), false, [&](const LLMChatOllama::ChatOutcome& o) { outcome = o; });
    ASSERT_TRUE(spinUntil([&] { return outcome.has_value(); }));
    ASSERT_TRUE(std::holds_alternative<DomainError>(*outcome));
    EXPECT_TRUE(std::get<DomainError>(*outcome).localizedDescription().startsWith(
        QStringLiteral("Response error (Status 404)")));
    ASSERT_TRUE(spinUntil([&] { return global->logs().size() == 2; }));
    EXPECT_TRUE(global->logs()[0].contains(QStringLiteral("\n[Instruction]\n\n[Prompt]\nhi")));
    EXPECT_TRUE(global->logs()[1].startsWith(QStringLiteral("⚠️ Response error")));
    // An empty system text is left out of the request instead of being sent as an empty message,
    // though the log still prints its heading.
    EXPECT_EQ(bodies(QStringLiteral("/api/chat")).first().value(QStringLiteral("messages")).toArray().size(), 1);

    outcome.reset();
    // A name that is not a usable model name is replaced by llama3.3 and the chat goes ahead,
    // whereas "missing" above is a well-formed name that the server itself turns down.
    ollama->chat(QStringLiteral("host"), QStringLiteral("not a model!"), QStringLiteral("sys"), 0.2,
                 QStringLiteral("hi"), ollama->client(), false,
                 [&](const LLMChatOllama::ChatOutcome& o) { outcome = o; });
    ASSERT_TRUE(spinUntil([&] { return outcome.has_value(); }));
    // std::get throws if the outcome holds an error, so this line also checks that the chat
    // succeeded.
    EXPECT_EQ(std::get<QString>(*outcome), QStringLiteral("Ollama says: hi"));
    EXPECT_EQ(bodies(QStringLiteral("/api/chat")).last().value(QStringLiteral("model")).toString(),
              QStringLiteral("llama3.3"));
}

TEST_F(LLMChatRequestTest, OnDeviceChatWhenTheModelIsThere) {
    addConnect(QStringLiteral("device"), RLLMAPIProtocol::apple, QString());
    setChannel([](RLLMChannel& c) {
        c.connect = Link<RLLMConnect>(QStringLiteral("device"));
        c.temper = 0;
    });
    onDevice.answer = OnDeviceLanguageModel::Answer(std::in_place_index<0>, QStringLiteral("<think>x</think> Hi"));
    int completions = 0;
    RLLMChat chat = sendDirect(QStringLiteral("Hello"), QStringLiteral("Be kind."), completions);
    // The on-device model takes a single prompt, so the system text is put in front of the user's
    // with a blank line between them.
    EXPECT_EQ(onDevice.prompts.last(), QStringLiteral("Be kind.\n\nHello"));
    EXPECT_EQ(onDevice.temperatures.last(), 0.0);
    // The thinking tags stay in the stored answer on this path.
    EXPECT_EQ(chat.aiContent, QStringLiteral("<think>x</think> Hi"));
    EXPECT_EQ(chat.model, QString());
    EXPECT_EQ(chat.choices, 1);
    // A QString() here is a system text that is present but empty. It must add neither text nor
    // the blank line to the prompt.
    chat = sendDirect(QStringLiteral("Alone"), QString(), completions);
    EXPECT_EQ(onDevice.prompts.last(), QStringLiteral("Alone"));
    LLMChatViewModel& model = commonModel();
    const RLLMChat boxed = addChat(model.channel(), QStringLiteral("Box"), QStringLiteral("not sent"));
    model.requestChat(ServiceCallFrom::chatbox, boxed.id, false, [&] { ++completions; });
    // The two sendDirect calls have already raised the counter to 2, so 3 marks the end of the
    // chat-box message.
    ASSERT_TRUE(spinUntil([&] { return completions == 3; }));
    EXPECT_EQ(onDevice.prompts.last(), QStringLiteral("Box"));
    EXPECT_TRUE(port.errors.isEmpty());
}

TEST_F(LLMChatRequestTest, ChatBoxRefusesWhatItCannotSend) {
    addConnect(QStringLiteral("openai"), RLLMAPIProtocol::chatgpt, QStringLiteral("m"));
    setChannel([](RLLMChannel& c) { c.maxSendTokens = RLLMNodeMaxTokens::t1024; });
    LLMChatViewModel& model = commonModel();
    model.send(); // empty
    // Each of the 1100 characters becomes "word ", which gives 1100 words and so more than the
    // 1024 tokens allowed.
    model.setUserText(QString(1100, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("word ")));
    model.send(); // over the limit: kept, nothing stored
    // A list with exactly one entry shows that the empty message before it was dropped without an
    // error.
    EXPECT_EQ(port.errors, QStringList{Texts::textContentIsMoreThenTheMaxUser()});
    EXPECT_FALSE(model.userText().isEmpty());
    EXPECT_EQ(ObjectStore::count<RLLMChat>(), 0);
    model.setUserText(QStringLiteral("   "));
    model.send(); // only spaces is text
    ASSERT_TRUE(model.sendingRChat());
    model.setUserText(QStringLiteral("second"));
    model.send(); // still waiting: skipped
    EXPECT_EQ(ObjectStore::count<RLLMChat>(), 1);
    ASSERT_TRUE(spinUntil([&] { return !model.sendingRChat(); }));
    // An event is recorded for each call of send(), also for those that send nothing: four calls,
    // but one stored chat.
    EXPECT_EQ(port.events.size(), 4);
    model.trimContext();
    ASSERT_TRUE(model.aiVisibleRChat());
    // trimContext() leaves aiVisibleRChat() at the latest chat, which here is the only one stored.
    EXPECT_EQ(model.aiVisibleRChat()->id, 1);
}
