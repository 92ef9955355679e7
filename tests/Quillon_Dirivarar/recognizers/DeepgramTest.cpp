// SPDX-License-Identifier: GPL-3.0-or-later
#include "../pipeline/PipelineFixture.h"
#include "../subtitles/QStringPrinting.h"
#include "platform/settings/SettingsStore.h"
#include "recognizers/DeepGramClient.h"
#include "recognizers/DeepgramTaskRun.h"
#include "settings/SettingsKeys_Transcription.h"
#include "support/LoopbackHttpServer.h"
#include "texts/Texts.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTest>

namespace {

// Fills in just the task fields that the query cases vary and leaves the rest of RTask at its
// defaults. The default arguments stand for a general model, no speaker separation and a medium
// whisper size.
RTask queryTask(const char* lang, DeepGramTier tier, DeepGramModel domain = DeepGramModel::general,
                bool diarize = false, DeepGramWhisperSize size = DeepGramWhisperSize::medium) {
    RTask t;
    t.lang = QString::fromUtf8(lang);
    t.dgTier = tier;
    t.dgModel = domain;
    t.dgDiarize = diarize;
    t.dgWhisperSize = size;
    return t;
}

// Compares whole query strings, so the order of the items counts as well: a pre-recorded query
// puts the language after the model, a streaming one before it.
TEST(DeepgramQueryTest, PreRecordedAndStreamingQueries) {
    const QString pre = QStringLiteral("summarize=false&paragraphs=true&smart_format=true&");
    const QString stream = QStringLiteral(
        "encoding=linear16&sample_rate=16000&channels=1&smart_format=true&filler_words=true&interim_results=true&");
    // With "auto" a pre-recorded query asks for language detection, while a streaming one leaves
    // the language out. The model name joins tier and domain, as in nova-2-meeting, but a
    // pre-recorded whisper query takes the size instead, and an unset size leaves the model empty.
    // In the crafted language, "&", "=" and the space become %26, %3D and %20, so the whole text
    // stays one value.
    const QList<QPair<QString, QString>> cases{
        {DeepgramQuery::preRecorded(queryTask("auto", DeepGramTier::nova2)), pre + "model=nova-2&detect_language=true"},
        {DeepgramQuery::preRecorded(queryTask("en", DeepGramTier::nova2, DeepGramModel::meeting, true)),
         pre + "model=nova-2-meeting&diarize=true&language=en"},
        {DeepgramQuery::preRecorded(queryTask("en", DeepGramTier::nova)), pre + "model=nova-general&language=en"},
        {DeepgramQuery::preRecorded(queryTask("de", DeepGramTier::nova3)), pre + "model=nova-3&language=de"},
        {DeepgramQuery::preRecorded(queryTask("en", DeepGramTier::whisper)), pre + "model=whisper-medium&language=en"},
        {DeepgramQuery::preRecorded(
             queryTask("fr", DeepGramTier::whisper, DeepGramModel::general, false, DeepGramWhisperSize::unset)),
         pre + "model=&language=fr"},
        // A crafted language adds no item of its own.
        {DeepgramQuery::preRecorded(queryTask("en&model=x y", DeepGramTier::base)),
         pre + "model=base&language=en%26model%3Dx%20y"},
        {DeepgramQuery::streaming(QStringLiteral("auto"), DeepGramTier::enhanced, DeepGramModel::general),
         stream + "model=enhanced"},
        {DeepgramQuery::streaming(QStringLiteral("en"), DeepGramTier::nova2, DeepGramModel::phonecall),
         stream + "language=en&model=nova-2-phonecall"},
        {DeepgramQuery::streaming(QStringLiteral("en"), DeepGramTier::whisper, DeepGramModel::video),
         stream + "language=en&model=whisper-video"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

// Three sentences by two speakers. The second has an empty text and must leave no row, and the
// times have more than three decimals to show how they are turned into milliseconds.
const QByteArray kReply = R"({"results":{"channels":[{"alternatives":[{"transcript":"Hi there. Bye.",
  "paragraphs":{"paragraphs":[
    {"speaker":0,"sentences":[{"text":"Hi there.","start":1.2345,"end":2.9999},{"text":"","start":3.0,"end":3.1}]},
    {"speaker":1,"sentences":[{"text":"Bye.","start":3.5,"end":4.0}]}]}}]}]}})";

// Runs whole pipeline projects with the Deepgram step sent to a local HTTP server. A test sets the
// reply for /v1/listen, runs a project, then checks the request the server noted, the stored task
// and rows, and the errors reported to port.
class DeepgramRunTest : public PipelineTest {
protected:
    DeepgramRunTest() {
        EXPECT_TRUE(server.listen());
        SettingsStore::write(SettingsKey::deepgram_api_token, QStringLiteral("secret-key"));
        // Puts the real task run in the pipeline's Deepgram slot. The base address is read when a
        // run starts, by which time the server is listening.
        neighbours.deepgram = [this](ProjectViewModel& vm, const RTask& t) {
            runDeepgramTask(vm, t, network, server.baseUrl());
        };
    }

    // Diarization is on, so the query carries diarize=true and the speakers of the reply reach the
    // rows.
    RProject addDeepgramProject(const QString& name) {
        return addReadyProject(name, [](RProject& p) {
            p.engine = TranscribeEngine::deepgram;
            p.lang = QStringLiteral("en");
            p.dgTier = DeepGramTier::nova2;
            p.dgDiarize = true;
        });
    }
    // Looks the project up again by its id, because the copy a test holds dates from before the
    // run. The task key is dereferenced unchecked, so the project must already have been started.
    RTask latestTask(const QString& projectId) { return task(*project(projectId).latestTask.key()); }

    QNetworkAccessManager network;
    LoopbackHttpServer server;
};

TEST_F(DeepgramRunTest, ReplySentencesBecomeRowsWithSpeakers) {
    server.setRoute(QStringLiteral("/v1/listen"), LoopbackHttpServer::json(kReply));
    const RProject p = addDeepgramProject(QStringLiteral("dg"));
    runToEnd(p);

    ASSERT_EQ(server.requests().size(), 1);
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.target, QByteArray("/v1/listen?summarize=false&paragraphs=true&smart_format=true&"
                                         "model=nova-2-general&diarize=true&language=en"));
    EXPECT_EQ(request.header("Authorization"), QByteArray("Token secret-key"));
    // The upload is the project's audio file byte for byte, with no form or other wrapping around
    // it.
    QFile wav(QUrl(*p.audioUrl).toLocalFile());
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    EXPECT_EQ(request.body, wav.readAll());

    const RTask t = latestTask(p.projectId);
    EXPECT_EQ(t.state, TaskState::finished);
    EXPECT_FLOAT_EQ(t.currentPrecent, 1.0f);
    EXPECT_EQ(t.transcription, QStringLiteral("Hi there. Bye."));
    // This count is 3 although only two rows are stored, so it must not be read as the number of
    // rows.
    EXPECT_EQ(t.finishSTCount, 3);
    // The distinct speakers of the reply, joined by a semicolon.
    EXPECT_EQ(t.taskSpeakers.value_or(QString()), QStringLiteral("0;1"));
    EXPECT_TRUE(t.showSpeaker);
    EXPECT_EQ(t.remoteState, RRemoteState::normal);
    EXPECT_TRUE(port.events.contains(QStringLiteral("DG Project Finish")));
    EXPECT_TRUE(port.errors.isEmpty());

    const auto stored = rows(t.taskId);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.at(0).text, QStringLiteral("Hi there."));
    // Seconds become whole milliseconds by cutting, not rounding: 1.2345 gives 1234 and 2.9999
    // gives 2999, where rounding would give 3000.
    EXPECT_EQ(stored.at(0).t0, 1234);
    EXPECT_EQ(stored.at(0).t1, 2999);
    EXPECT_EQ(stored.at(0).speaker, QStringLiteral("0"));
    EXPECT_EQ(stored.at(1).speaker, QStringLiteral("1"));
}

// Each case fails a run in another way, and all must end alike: one error told, the task paused,
// the project waiting to be run again and no rows stored. They differ in the message and in what
// is recorded on the task.
TEST_F(DeepgramRunTest, FailedRequestsFailTheTask) {
    struct Case {
        const char* name;
        LoopbackHttpServer::Reply reply;
        bool withKey;
        // Left empty where the wording is not compared, as for the hang-up.
        QString error;
        QString remoteErr; // empty: nothing recorded on the task
    };
    LoopbackHttpServer::Reply hangUp;
    hangUp.hangUp = true;
    // For a refusal, err_msg is preferred and err_code is used when there is no message. A body
    // that is not JSON gives the HTTP status on a 502, but a parse error on a 200.
    const QList<Case> cases{
        {"no key", LoopbackHttpServer::json(kReply), false, Texts::textPleaseEnterDeepgramApiKeyFi(), QString()},
        {"refused without a message", LoopbackHttpServer::json(R"({"err_code":"INVALID_AUTH"})", 401), true,
         QStringLiteral("INVALID_AUTH"), QStringLiteral("INVALID_AUTH")},
        {"refused with a message", LoopbackHttpServer::json(R"({"err_code":"BAD","err_msg":"No such model"})", 400),
         true, QStringLiteral("No such model"), QStringLiteral("No such model")},
        {"server error", LoopbackHttpServer::Reply{502, {}, "gateway down", false}, true,
         Texts::textTheDeepgramServiceAnsweredHTTP1().arg(502), Texts::textTheDeepgramServiceAnsweredHTTP1().arg(502)},
        {"not JSON", LoopbackHttpServer::Reply{200, {}, "<html>", false}, true,
         Texts::textCantParseResponseToJsonObject(), Texts::textCantParseResponseToJsonObject()},
        {"hang-up", hangUp, true, QString(), QString()},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsStore::write(SettingsKey::deepgram_api_token, c.withKey ? QStringLiteral("secret-key") : QString());
        server.setRoute(QStringLiteral("/v1/listen"), c.reply);
        // The fixture is shared by all cases, so what the previous one left behind is cleared
        // before the next run.
        server.clearRequests();
        port.errors.clear();
        neighbours.calls.clear();
        const RProject p = addDeepgramProject(QStringLiteral("fail%1").arg(n++));
        runToEnd(p);

        // Qt sends a request again once when the connection closes unanswered.
        EXPECT_EQ(server.requests().isEmpty(), !c.withKey);
        ASSERT_EQ(port.errors.size(), 1);
        if (!c.error.isEmpty()) {
            EXPECT_EQ(port.errors.at(0).localizedDescription(), c.error);
        }
        // The message is shown to the person, so the key must not appear in it.
        EXPECT_FALSE(port.errors.at(0).localizedDescription().contains(QStringLiteral("secret-key")));
        const RTask t = latestTask(p.projectId);
        EXPECT_EQ(t.state, TaskState::paused);
        EXPECT_EQ(project(p.projectId).state, ProjectState::waitExec);
        EXPECT_TRUE(rows(t.taskId).isEmpty());
        EXPECT_TRUE(neighbours.calls.isEmpty()) << neighbours.calls.join(',').toStdString();
        // A missing key is found before the service is asked, so the remote state stays normal.
        // Once a request has gone out, each of these failures sets it to error, the hang-up
        // included, though its text is not compared.
        if (c.withKey) {
            EXPECT_EQ(t.remoteState, RRemoteState::error);
            if (!c.remoteErr.isEmpty()) {
                EXPECT_EQ(t.remoteErr, c.remoteErr);
            }
        } else {
            EXPECT_EQ(t.remoteState, RRemoteState::normal);
        }
    }
}

// Stop ends a run the service works on, while the file goes up or while its
// transcript is awaited: the request is ended, the task paused to be started
// again, and nothing is told as a failure or recorded on the task.
TEST_F(DeepgramRunTest, StopEndsTheRequestAndPausesTheTask) {
    // The server takes the request and never answers, which holds the run in its waiting state
    // until the test stops it.
    LoopbackHttpServer::Reply silent;
    silent.silent = true;
    server.setRoute(QStringLiteral("/v1/listen"), silent);
    const RProject p = addDeepgramProject(QStringLiteral("stopped ö"));
    global->startProject(p, true);
    // The whole file is up: the run waits for a transcript that never comes.
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 1; }));
    // Must hold before the next step, because value() gives a null entry for a project that is not
    // in the map.
    ASSERT_TRUE(isRunning(p.projectId));
    global->runningProjectMap.value(p.projectId)->cancelRun();
    ASSERT_TRUE(waitFor([&] { return !isRunning(p.projectId); }));
    // The server saw the connection close before it had answered, which shows that the request
    // itself was ended and not merely forgotten by the run.
    EXPECT_TRUE(waitFor([&] { return server.closedUnanswered() == 1; }));

    const RTask t = latestTask(p.projectId);
    EXPECT_EQ(t.state, TaskState::paused) << caseName(t.state);
    EXPECT_EQ(project(p.projectId).state, ProjectState::waitExec);
    EXPECT_TRUE(project(p.projectId).errMsg.value_or(QString()).isEmpty());
    EXPECT_EQ(t.remoteState, RRemoteState::normal);
    EXPECT_TRUE(port.errors.isEmpty());
}

// Tests the account calls of the client directly, without a pipeline. The two helpers turn its
// callbacks into plain return values by running the event loop until the callback has come.
class DeepgramAccountTest : public testing::Test {
protected:
    DeepgramAccountTest() {
        SettingsStore::write(SettingsKey::deepgram_api_token, QStringLiteral("secret-key"));
        SettingsStore::write(SettingsKey::deepgram_project_id, std::optional<QString>());
    }
    ~DeepgramAccountTest() override { SettingsStore::write(SettingsKey::deepgram_api_token, QString()); }

    // Expects no error even when the result is empty: a reply without a usable project id is an
    // answer, not a failure.
    std::optional<QString> projectId() {
        bool done = false;
        std::optional<QString> result;
        client.fetchProjectId([&](std::optional<QString> id, std::optional<DomainError> error) {
            EXPECT_FALSE(error) << error->localizedDescription().toStdString();
            result = id;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }));
        return result;
    }
    // Ignores the error, so a refused or failed call shows only as nullopt.
    std::optional<QString> balance(const QString& id) {
        bool done = false;
        std::optional<QString> result;
        client.fetchBalance(id, [&](std::optional<QString> amount, std::optional<DomainError>) {
            result = amount;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }));
        return result;
    }

    // Members are built in the order they are declared, so network and server must stay above
    // client, whose initializer uses both.
    QNetworkAccessManager network;
    LoopbackHttpServer server;
    // Made once the server listens, with its address.
    DeepGramClient client{network, (server.listen(), server.baseUrl())};
};

TEST_F(DeepgramAccountTest, ProjectIdIsStoredOnlyWhenPlain) {
    // The id becomes part of a request path, as in /v1/projects/p1/balances. Letters, digits, "-"
    // and "_" pass, while "../admin?x=" could change the path and is treated like no id.
    const QList<QPair<QByteArray, std::optional<QString>>> cases{
        {R"({"projects":[{"project_id":"ab-12_c","name":"x"}]})", QStringLiteral("ab-12_c")},
        {R"({"projects":[]})", std::nullopt},
        {R"({"projects":[{"project_id":"../admin?x="}]})", std::nullopt},
    };
    for (const auto& [body, expected] : cases) {
        // Cleared for each case, so that the id stored by the first cannot be taken for a result
        // of the next.
        SettingsStore::write(SettingsKey::deepgram_project_id, std::optional<QString>());
        server.setRoute(QStringLiteral("/v1/projects"), LoopbackHttpServer::json(body));
        EXPECT_EQ(projectId(), expected);
        EXPECT_EQ(SettingsStore::read(SettingsKey::deepgram_project_id), expected);
    }
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, QByteArray("GET"));
    EXPECT_EQ(request.header("accept"), QByteArray("application/json"));
    EXPECT_EQ(request.header("Authorization"), QByteArray("Token secret-key"));
}

TEST_F(DeepgramAccountTest, BalanceHasTwoDecimals) {
    server.setRoute(QStringLiteral("/v1/projects/p1/balances"),
                    LoopbackHttpServer::json(R"({"balances":[{"amount":12.3456}]})"));
    server.setRoute(QStringLiteral("/v1/projects/p2/balances"), LoopbackHttpServer::json(R"({"balances":[]})"));
    EXPECT_EQ(balance(QStringLiteral("p1")), QStringLiteral("12.35"));
    // An answer with no balances gives an empty string, which differs from nullopt, the result
    // when no request is made.
    EXPECT_EQ(balance(QStringLiteral("p2")), QString());
    // An id that would lead to another path is turned down before anything is sent, so the server
    // still counts two requests.
    EXPECT_EQ(balance(QStringLiteral("p1/../../v1/x")), std::nullopt);
    EXPECT_EQ(server.requests().size(), 2);
    // Without a key even p1, which was answered before, gives nullopt and sends nothing.
    SettingsStore::write(SettingsKey::deepgram_api_token, QString());
    EXPECT_EQ(balance(QStringLiteral("p1")), std::nullopt);
    EXPECT_EQ(server.requests().size(), 2);
}

} // namespace
