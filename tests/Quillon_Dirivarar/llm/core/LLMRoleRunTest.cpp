// SPDX-License-Identifier: GPL-3.0-or-later
// Role runs through the common chat against the loopback stubs: the batch
// state of an item-by-item run, a second run refused, and what a failed or
// silent service leaves in the rows.
#include "LLMFixture.h"

#include "llm/core/LLMRoleResult.h"
#include "texts/Texts.h"

#include <QLocale>

namespace {

// Sends roles the whole way: runRole() renders a message, the common chat posts it to the loopback
// server, and the answer comes back through applyRoleResult into the store. Runs end later, in the
// event loop, so tests wait on the done callback with spinUntil() before they read rows.
class RoleRunTest : public LLMTest {
protected:
    void SetUp() override {
        LLMTest::SetUp();
        // Keeps the request counts in the tests below exact. A reply that names its own waiting
        // time is still asked for again with this off, as the 429 mode shows.
        SettingsStore::write(SettingsKey::llm_is_auto_retry, false);
        project.projectId = QStringLiteral("p1");
        task.taskId = QStringLiteral("t1");
        task.project = Link<RProject>::to(project);
        ObjectStore::write([&](WriteTxn& t) {
            t.add(project);
            t.add(task);
            for (int i = 1; i <= 3; ++i) {
                RSubtitle row;
                row.id = i;
                row.taskId = task.taskId;
                row.projectId = project.projectId;
                row.oid = i;
                row.text = QStringLiteral("line %1").arg(i);
                // A translation that is not empty lets a test tell "kept" from "never written".
                // The memo is left empty for the same purpose.
                row.text1 = QStringLiteral("old %1").arg(i);
                row.t0 = i * 1000;
                row.t1 = i * 1000 + 500;
                t.add(row);
            }
        });
        const RLLMConnect c = addConnect(QStringLiteral("c1"), RLLMAPIProtocol::chatgpt, QStringLiteral("echo"));
        setChannel([&](RLLMChannel& ch) {
            ch.connect = Link<RLLMConnect>::to(c);
            ch.model = QStringLiteral("echo");
        });
        global->setCommonChat([this]() -> LLMChatViewModel& { return roleModel(); });
    }
    void TearDown() override {
        // The chat was built over global's channel and the base fixture's services, so it goes
        // first.
        roleChat.reset();
        LLMTest::TearDown();
    }
    // Built on the first request and kept for later runs. A test that changes the channel or its
    // connection resets roleChat, so that the next run gets a model made from the new state.
    LLMChatViewModel& roleModel() {
        if (!roleChat) {
            LLMChatServices s = services();
            // Failures come through here as well as answers, with the chat or the error unset, so
            // this one function decides what a row holds in both cases.
            s.applyRoleResult = [this](const LLMRoleTarget& t, const std::optional<RLLMChat>& c,
                                       const std::optional<DomainError>& e) { LLMRoleResult::apply(*global, t, c, e); };
            roleChat = std::make_unique<LLMChatViewModel>(global->commonChannel(), s);
        }
        return *roleChat;
    }
    // The role is not stored; runRole() works from the object it is given.
    static RLLMRole role(RLLMRoleProcessRule rule, RLLMRoleResultRule result, const QString& tmpl) {
        RLLMRole r;
        r.roleKey = QStringLiteral("r");
        r.name = QStringLiteral("Role");
        r.rule = rule;
        r.resultRule = result;
        r.messageTemplate = tmpl;
        return r;
    }
    QList<RSubtitle> rows() const {
        return ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), task.taskId).orderBy("oid"));
    }

    RProject project;
    RTask task;
    std::unique_ptr<LLMChatViewModel> roleChat;
};

TEST_F(RoleRunTest, ItemByItemRunCountsEachRowThenIdlesAndRefusesASecondRun) {
    QStringList states;
    // The signal can come more than once for one state and also with an empty state, so only a
    // state that is not empty and differs from the last one is noted.
    QObject::connect(global.get(), &LLMGlobalVM::batchChanged, [&] {
        if (!global->batchState().isEmpty() && (states.isEmpty() || states.last() != global->batchState()))
            states << global->batchState();
    });
    bool done = false;
    global->runRole(role(RLLMRoleProcessRule::selectedEach, RLLMRoleResultRule::rowTranslate, "T {{ st.text }}"),
                    project, task, rows(), [&] { done = true; });
    // The run counts as started as soon as runRole() returns, before a reply has arrived. The
    // refusal below depends on that.
    EXPECT_TRUE(global->isBatchRunning());
    EXPECT_EQ(global->runningRoleName(), QStringLiteral("Role"));

    bool refused = false;
    global->runRole(role(RLLMRoleProcessRule::selectedAll, RLLMRoleResultRule::popup, "x"), project, task, rows(),
                    [&] { refused = true; });
    // A refused run calls its done callback before runRole() returns, without waiting for the
    // first run, so a caller waiting on it is not left hanging.
    EXPECT_TRUE(refused);
    EXPECT_EQ(port.errors, QStringList{Texts::textStillHasUnfinishedLlmBatchA()});

    ASSERT_TRUE(spinUntil([&] { return done; }));
    EXPECT_EQ(states, (QStringList{"1/3", "2/3", "3/3"}));
    EXPECT_FALSE(global->isBatchRunning());
    EXPECT_EQ(global->batchState(), QString());
    EXPECT_FALSE(global->runningRoleName());
    const QList<RSubtitle> after = rows();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(after[i].text1, QStringLiteral("Echo: T line %1").arg(i + 1));
    const QList<RLLMChat> chats = ObjectStore::objects<RLLMChat>(Query().orderBy(QStringLiteral("id")));
    // One stored chat for each row, with ids from 1 to 3; the refused run left none.
    ASSERT_EQ(chats.size(), 3);
    EXPECT_EQ(chats[0].id, 1);
    EXPECT_EQ(chats[2].id, 3);
    // One event for two calls of runRole(), so a refused run is not counted as an invocation.
    EXPECT_EQ(port.events, QStringList{QStringLiteral("LLM Role Invoke")});
}

TEST_F(RoleRunTest, AStopEndsTheRunAtOnceKeepsAnsweredRowsAndDropsTheAnswerOnItsWay) {
    const RLLMRole each = role(RLLMRoleProcessRule::selectedEach, RLLMRoleResultRule::rowTranslate, "T {{ st.text }}");
    // A counter and not a flag, so that a second call of the same callback would be noticed at the
    // end.
    int done = 0;
    // Stopped once the second row's request has gone out.
    const auto stopper = QObject::connect(global.get(), &LLMGlobalVM::batchChanged, [&] {
        // The stop is queued, not called from inside the signal, so it runs after the code that
        // announced 2/3 has finished its step.
        if (global->batchState() == QLatin1String("2/3"))
            QMetaObject::invokeMethod(
                global.get(), [&] { global->stopBatch(); }, Qt::QueuedConnection);
    });
    global->runRole(each, project, task, rows(), [&] { ++done; });
    ASSERT_TRUE(spinUntil([&] { return done > 0; }));
    // Without this the next run would be stopped as well when it reaches 2/3.
    QObject::disconnect(stopper);
    EXPECT_FALSE(global->isBatchRunning());
    EXPECT_EQ(global->batchState(), QString());

    // A run started at once is not ended by the stopped run's late answer.
    int secondDone = 0;
    QStringList secondStates;
    QObject::connect(global.get(), &LLMGlobalVM::batchChanged, [&] {
        if (!global->batchState().isEmpty())
            secondStates << global->batchState();
    });
    // Writes memos while the first run wrote translations, so the fields show which run an answer
    // belonged to.
    global->runRole(role(RLLMRoleProcessRule::selectedEach, RLLMRoleResultRule::rowMemo, "U {{ st.text }}"), project,
                    task, rows(), [&] { ++secondDone; });
    ASSERT_TRUE(spinUntil([&] { return secondDone > 0; }));
    // A state may be announced repeatedly; what counts is that the second run reaches its full
    // three steps in order.
    secondStates.removeDuplicates();
    EXPECT_EQ(secondStates, (QStringList{"1/3", "2/3", "3/3"}));
    // The condition is never true, so this keeps the event loop going for the full 300 ms and
    // gives a late answer of the stopped run time to arrive.
    spinUntil([] { return false; }, 300); // whatever was still on its way
    EXPECT_EQ(done, 1);
    EXPECT_EQ(secondDone, 1);

    const QList<RSubtitle> after = rows();
    EXPECT_EQ(after[0].text1, QStringLiteral("Echo: T line 1")); // answered before the stop
    EXPECT_EQ(after[1].text1, QStringLiteral("old 2"));          // its answer came after the stop
    EXPECT_EQ(after[2].text1, QStringLiteral("old 3"));          // never sent
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(after[i].memo, QStringLiteral("Echo: U line %1").arg(i + 1));
    // Two requests of the stopped run, three of the next.
    EXPECT_EQ(ObjectStore::count<RLLMChat>(), 5);
}

TEST_F(RoleRunTest, EmptyRunsAndEmptyMessages) {
    bool done = false;
    // With no rows there is nothing to send, yet the done callback still comes; the wait allows
    // for it coming through the event loop.
    global->runRole(role(RLLMRoleProcessRule::selectedEach, RLLMRoleResultRule::rowTranslate, "x"), project, task, {},
                    [&] { done = true; });
    ASSERT_TRUE(spinUntil([&] { return done; }));
    EXPECT_FALSE(global->isBatchRunning());

    done = false;
    global->runRole(role(RLLMRoleProcessRule::selectedAll, RLLMRoleResultRule::popup, ""), project, task, rows(),
                    [&] { done = true; });
    // Checked without waiting: an empty message ends the run before runRole() returns, with an
    // error and no stored chat.
    EXPECT_TRUE(done);
    EXPECT_FALSE(global->isBatchRunning());
    // Exactly one error for both runs, so the run without rows ended without a complaint.
    EXPECT_EQ(port.errors, QStringList{Texts::textMessageTemplateResultIsEmpt()});
    EXPECT_TRUE(port.alerts.isEmpty()) << port.alerts.join(u'\n').toStdString();
    EXPECT_EQ(ObjectStore::count<RLLMChat>(), 0);
}

TEST_F(RoleRunTest, PromptIsSentUnrenderedAndPopupOpensTheResultWindow) {
    // Set on the local copy alone, because the run takes the task it is handed. The braces would
    // vanish or change if the text were rendered as a template.
    task.llmUserInput = QStringLiteral("keep {{ tags }}");
    bool done = false;
    global->runRole(role(RLLMRoleProcessRule::prompt, RLLMRoleResultRule::popup, ""), project, task, {},
                    [&] { done = true; });
    // Waits for the window too, as it may open after the run has reported its end.
    ASSERT_TRUE(spinUntil([&] { return done && !port.textWindows.isEmpty(); }));
    EXPECT_EQ(port.textWindows, QStringList{QStringLiteral("Echo: keep {{ tags }}|p1")});
}

TEST_F(RoleRunTest, SummaryFillsTheProjectMemo) {
    bool done = false;
    global->runRole(role(RLLMRoleProcessRule::projectAll, RLLMRoleResultRule::projectMemo,
                         "{% for s in subtitles %}{{ s.text }};{% endfor %}"),
                    project, task, rows(), [&] { done = true; });
    ASSERT_TRUE(spinUntil([&] { return done; }));
    // Lets queued work finish before the project is read.
    QCoreApplication::processEvents();
    const RProject stored = *ObjectStore::object<RProject>(project.projectId);
    EXPECT_EQ(stored.memo, QStringLiteral("Echo: line 1;line 2;line 3;"));
    EXPECT_TRUE(stored.showMemo);
}

// A failing service (500, then one that never answers) ends the run and flags
// each row with the reason; translations and memos typed by the user stay.
TEST_F(RoleRunTest, FailedRequestsFlagRowsAndKeepTheirTexts) {
    // The first pass answers with status 500, the second leaves the request open, so both a
    // reported error and a timeout go through the same checks.
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "500");
        server.setRoute(QStringLiteral("/v1/chat/completions"), [silent](const LoopbackHttpServer::Request&) {
            LoopbackHttpServer::Reply reply = LoopbackHttpServer::json(R"({"error":{"message":"boom"}})", 500);
            reply.silent = silent;
            return reply;
        });
        // Shortened so that three unanswered requests end well within the 15,000 ms waited below.
        ObjectStore::write(
            [](WriteTxn& t) { t.modify<RLLMConnect>(QStringLiteral("c1"), [](RLLMConnect& c) { c.timeout = 1; }); });
        // Forces a new chat model, so the run uses the connection with the changed timeout.
        roleChat.reset();
        for (const RLLMRoleResultRule rule : {RLLMRoleResultRule::rowTranslate, RLLMRoleResultRule::rowOrigin}) {
            bool done = false;
            global->runRole(role(RLLMRoleProcessRule::selectedEach, rule, "T {{ st.text }}"), project, task, rows(),
                            [&] { done = true; });
            ASSERT_TRUE(spinUntil([&] { return done; }, 15000));
            EXPECT_FALSE(global->isBatchRunning());
            for (const RSubtitle& row : rows()) {
                EXPECT_TRUE(row.warn);
                EXPECT_FALSE(row.warnMsg.isEmpty());
                EXPECT_TRUE(row.text1.startsWith(QStringLiteral("old ")));
                EXPECT_TRUE(row.text.startsWith(QStringLiteral("line ")));
                // A successful rowOrigin would have put the old text here. An empty memo shows
                // that a failure stops before that move.
                EXPECT_EQ(row.memo, QString());
            }
        }
    }
}

} // namespace

namespace {

// The role "Translate Rows" (one request per row, into the translation)
// against an OpenAI-compatible service and an Ollama server that misbehave
// in each way seen in the field: what the rows hold, what was sent where and
// the one alert the person is told.
TEST_F(RoleRunTest, EachClientInEachMisbehavingModeLeavesTheRowsAsTheyWereOrTakesTheWholeAnswer) {
    // A second server with the same stubs. If a client followed the redirect it would get a proper
    // answer, so the request list and not a failure gives it away.
    LoopbackHttpServer elsewhere;
    ASSERT_TRUE(elsewhere.listen());
    LLMStubs::install(elsewhere);
    const RLLMConnect ollamaConnect = addConnect(QStringLiteral("o1"), RLLMAPIProtocol::ollama, QStringLiteral("echo"));
    struct Mode {
        const char* name;
        // The reply to the first request of a row (and, with a wait asked, to the second).
        std::function<LoopbackHttpServer::Reply(bool ollama, int call)> reply;
        // What the rows hold: empty for their old translations, marked.
        QString written;
        // Words the mark and the alert hold, when the rows keep their old translations.
        QString told;
        int requestsPerRow = 1;
    };
    // Wraps one content in the answer form of either protocol, so a mode is written once and used
    // for both clients.
    const auto answer = [](bool ollama, const QString& content, const QByteArray& contentType = "application/json") {
        QJsonObject object;
        if (ollama)
            object = QJsonObject{{"model", "echo"},
                                 {"message", QJsonObject{{"role", "assistant"}, {"content", content}}},
                                 {"done", true}};
        else
            object = QJsonDocument::fromJson(LLMStubs::openAIAnswer(content, QStringLiteral("echo")).body).object();
        const QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
        LoopbackHttpServer::Reply reply;
        reply.headers = {{"Content-Type", contentType}};
        // The bytes must match the declared charset. "Grüße" is 5 bytes in Latin-1 and 7 in UTF-8,
        // so a client that ignored the header would store other letters.
        reply.body = contentType.contains("8859-1") ? text.toLatin1() : text.toUtf8();
        return reply;
    };
    const QString empty = Texts::textTheServiceAnsweredWithAnEmptyText();
    const QString absurd =
        Texts::textTheServiceSAnswerIs1CharactersLongForATextOf().arg(QLocale().toString(25999), QLocale().toString(6));
    const QString huge = Texts::textTheServiceSAnswerIs1CharactersLongForATextOf().arg(QLocale().toString(2'000'000),
                                                                                       QLocale().toString(6));
    // A mode fills either `written` or `told`, and the checks branch on it: a value in `written`
    // means the rows take the answer, an empty one that they keep their old translation and are
    // marked.
    const Mode modes[] = {
        {"blank", [&](bool o, int) { return answer(o, QStringLiteral(" \n ")); }, {}, empty},
        {"empty", [&](bool o, int) { return answer(o, QString()); }, {}, empty},
        {"absurd", [&](bool o, int) { return answer(o, QString(25999, u'x')); }, {}, absurd},
        {"2 MB under the cap", [&](bool o, int) { return answer(o, QString(2'000'000, u'y')); }, {}, huge},
        {"Latin-1",
         [&](bool o, int) { return answer(o, QStringLiteral("Grüße"), "application/json; charset=iso-8859-1"); },
         QStringLiteral("Grüße"),
         {}},
        {"429 with Retry-After",
         [&](bool o, int call) {
             // The first request of a row is told to wait, the second is answered, so three rows
             // need six requests.
             if (call == 2)
                 return answer(o, QStringLiteral("after the wait"));
             LoopbackHttpServer::Reply busy = LoopbackHttpServer::json(R"({"error":{"message":"slow down"}})", 429);
             busy.headers.append(LoopbackHttpServer::Header("Retry-After", "1"));
             return busy;
         },
         QStringLiteral("after the wait"),
         {},
         2},
        {"error JSON",
         [&](bool, int) { return LoopbackHttpServer::json(R"({"error": {"message": "slow down"}})", 400); },
         {},
         QStringLiteral("slow down")},
        {"cut",
         [&](bool o, int) {
             LoopbackHttpServer::Reply cut = answer(o, QStringLiteral("whole"));
             // Promises 400 bytes more than are sent, so the connection ends before the body is
             // complete. The part that did arrive must not be written.
             cut.declaredLength = cut.body.size() + 400;
             return cut;
         },
         {},
         QStringLiteral("cut off")},
        {"redirect to another port",
         [&](bool o, int) {
             LoopbackHttpServer::Reply moved;
             // Status 307 keeps the method and body, so following it would post the row's text to
             // the other server.
             moved.status = 307;
             moved.headers = {
                 {"Location", elsewhere.baseUrl().toEncoded() + (o ? "/api/chat" : "/v1/chat/completions")}};
             return moved;
         },
         {},
         elsewhere.baseUrl().toString()},
    };
    for (const bool viaOllama : {false, true}) {
        setChannel([&](RLLMChannel& ch) {
            ch.connect = Link<RLLMConnect>(viaOllama ? ollamaConnect.connectKey : QStringLiteral("c1"));
            ch.model = QStringLiteral("echo");
        });
        // The model belongs to the channel as it was when built; after the switch of client a new
        // one is needed.
        roleChat.reset();
        for (const Mode& mode : modes) {
            SCOPED_TRACE(std::string(viaOllama ? "Ollama, " : "OpenAI-compatible, ") + mode.name);
            // Modes share the three rows, so a translation or mark left by the mode before is
            // cleared.
            ObjectStore::write([](WriteTxn& t) {
                for (qint64 id = 1; id <= 3; ++id)
                    t.modify<RSubtitle>(id, [&](RSubtitle& r) {
                        r.text1 = QStringLiteral("old %1").arg(id);
                        r.warn = false;
                        r.warnMsg.clear();
                    });
            });
            int call = 0;
            server.setRoute(viaOllama ? QStringLiteral("/api/chat") : QStringLiteral("/v1/chat/completions"),
                            [&](const LoopbackHttpServer::Request&) {
                                // Counts within a row and then starts over: with two requests per
                                // row it runs 1, 2, 1, 2, and with one it stays at 1.
                                call = call % mode.requestsPerRow + 1;
                                return mode.reply(viaOllama, call);
                            });
            server.clearRequests();
            elsewhere.clearRequests();
            port.errors.clear();
            // Chats pile up over the modes. The highest id so far, or 0 in an empty store, marks
            // where those of this run begin.
            const qint64 chatsBefore = ObjectStore::maxOf<RLLMChat, qint64>(QStringLiteral("id")).value_or(0);
            bool done = false;
            global->runRole(role(RLLMRoleProcessRule::selectedEach, RLLMRoleResultRule::rowTranslate, "{{ st.text }}"),
                            project, task, rows(), [&] { done = true; });
            ASSERT_TRUE(spinUntil([&] { return done; }, 30000)) << "waited for the run's end";
            // A short wait after the end, so that an extra request or a second alert would still
            // be counted.
            spinUntil([] { return false; }, 50);
            EXPECT_EQ(server.requests().size(), 3 * mode.requestsPerRow);
            EXPECT_TRUE(elsewhere.requests().isEmpty()) << "the text went to an address nobody typed";
            for (const RSubtitle& row : rows()) {
                if (!mode.written.isEmpty()) {
                    EXPECT_EQ(row.text1, mode.written);
                    EXPECT_FALSE(row.warn) << row.warnMsg.toStdString();
                    continue;
                }
                EXPECT_EQ(row.text1, QStringLiteral("old %1").arg(row.id));
                EXPECT_TRUE(row.warn);
                // Filled with an empty string, the message gives its fixed opening words, whatever
                // reason follows them.
                EXPECT_TRUE(row.warnMsg.startsWith(Texts::textNoAnswerWritten1().arg(QString())))
                    << row.warnMsg.toStdString();
                EXPECT_TRUE(row.warnMsg.contains(mode.told)) << row.warnMsg.toStdString();
                EXPECT_FALSE(row.warnMsg.contains(u'{')) << "the service's JSON shown: " << row.warnMsg.toStdString();
            }
            // The chat keeps only the tail of an answer its row refused.
            const bool refusedAsTooLong = mode.told == absurd || mode.told == huge;
            for (const RLLMChat& chat : ObjectStore::objects<RLLMChat>(Query().orderBy(QStringLiteral("id")))) {
                if (chat.id <= chatsBefore || !chat.aiContent)
                    continue;
                // The one extra character is the ellipsis U+2026 put before the tail. Short
                // answers pass this bound as they are.
                EXPECT_LE(chat.aiContent->size(), LLMChatViewModel::kRefusedAnswerTailChars + 1);
                if (refusedAsTooLong) {
                    EXPECT_TRUE(chat.aiContent->startsWith(QChar(0x2026)));
                    EXPECT_EQ(chat.aiContent->size(), LLMChatViewModel::kRefusedAnswerTailChars + 1);
                }
            }
            if (mode.written.isEmpty()) {
                // One alert for the whole run, not one for each row; it counts the failed rows as
                // "3 of 3" and gives the reason.
                ASSERT_EQ(port.errors.size(), 1) << port.errors.join(u'|').toStdString();
                EXPECT_TRUE(port.errors.first().contains(QStringLiteral("3 of 3")))
                    << port.errors.first().toStdString();
                EXPECT_TRUE(port.errors.first().contains(mode.told)) << port.errors.first().toStdString();
            } else {
                EXPECT_TRUE(port.errors.isEmpty()) << port.errors.join(u'|').toStdString();
            }
        }
    }
}

} // namespace

namespace {

// Every place a role's answer can go, walked from the list of result rules
// itself (a rule added later is walked too), against a service that answers
// in each way no target should take: what the target held stays (the rows'
// texts, translations and memos, the project memo, the text-mode panel, the
// project's tasks), no window opens, and the run's one alert says why. A
// result window, which writes nowhere, shows a long answer under its cap.
TEST_F(RoleRunTest, EveryResultTargetKeepsWhatItHeldWhenTheAnswerIsNoAnswer) {
    const auto answer = [](const QString& content) { return LLMStubs::openAIAnswer(content, QStringLiteral("echo")); };
    LoopbackHttpServer::Reply cut = answer(QStringLiteral("whole"));
    cut.declaredLength = cut.body.size() + 400;
    const QString empty = Texts::textTheServiceAnsweredWithAnEmptyText();
    // `told` holds just the number for the length modes, because the text sent differs by rule: 6
    // characters for a single row, 21 for the three rows joined with semicolons.
    const struct {
        const char* name;
        LoopbackHttpServer::Reply reply;
        QString told;
        // True for the 25,999 characters alone: too long for a row or a memo, but within what a
        // result window shows.
        bool underTheCap = false;
    } modes[] = {
        {"blank", answer(QStringLiteral(" \n ")), empty},
        {"empty", answer(QString()), empty},
        {"absurd", answer(QString(25999, u'x')), QLocale().toString(25999), true},
        {"2 MB", answer(QString(2'000'000, u'y')), QLocale().toString(2'000'000)},
        {"cut", cut, QStringLiteral("cut off")},
        {"error status", LoopbackHttpServer::json(R"({"error":{"message":"the model is overloaded"}})", 500),
         QStringLiteral("the model is overloaded")},
    };
    // Recognisable values for the two places outside the rows, so that an overwrite or a clearing
    // would show.
    const QString keptMemo = QStringLiteral("the memo the person wrote");
    const QString keptPanel = QStringLiteral("the text-mode answer shown before");
    for (const RLLMRoleResultRule rule : StoredEnum<RLLMRoleResultRule>::cases) {
        // These three rules send one request for each row; a rule not named here is run as one
        // request for the whole project. A new rule that works row by row has to be added to this
        // condition.
        const bool eachRow = rule == RLLMRoleResultRule::rowTranslate || rule == RLLMRoleResultRule::rowMemo ||
                             rule == RLLMRoleResultRule::rowOrigin;
        const RLLMRole sent = eachRow ? role(RLLMRoleProcessRule::selectedEach, rule, "{{ st.text }}")
                                      : role(RLLMRoleProcessRule::projectAllSrt, rule,
                                             "{% for s in subtitles %}{{ s.text }};{% endfor %}");
        for (const auto& mode : modes) {
            SCOPED_TRACE(std::string(StoredEnum<RLLMRoleResultRule>::name(rule)) + ", " + mode.name);
            // Marks and display switches go back to off before each mode. The rows' texts are not
            // restored, as no mode may have changed them.
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RProject>(project.projectId, [&](RProject& p) {
                    p.memo = keptMemo;
                    p.showMemo = false;
                });
                t.modify<RTask>(task.taskId, [&](RTask& k) {
                    k.taskViewTextAssiatant = keptPanel;
                    k.taskViewTextResult1Show = false;
                });
                for (qint64 id = 1; id <= 3; ++id)
                    t.modify<RSubtitle>(id, [&](RSubtitle& r) {
                        r.warn = false;
                        r.warnMsg.clear();
                    });
            });
            server.setRoute(QStringLiteral("/v1/chat/completions"), mode.reply);
            server.clearRequests();
            port.errors.clear();
            port.textWindows.clear();
            // The single combination that is expected to succeed; the wait and the checks below
            // turn around for it.
            const bool shown = rule == RLLMRoleResultRule::popup && mode.underTheCap;
            const qint64 chatsBefore = ObjectStore::maxOf<RLLMChat, qint64>(QStringLiteral("id")).value_or(0);
            bool done = false;
            global->runRole(sent, project, task, rows(), [&] { done = true; });
            // The alert or window may come after the done callback, so the wait covers both: the
            // window where one is expected, the error otherwise.
            ASSERT_TRUE(spinUntil([&] { return done && !(shown ? port.textWindows : port.errors).isEmpty(); }, 30000))
                << "waited for the run's end and its alert";
            spinUntil([] { return false; }, 50);
            EXPECT_EQ(server.requests().size(), eachRow ? 3 : 1);
            if (shown) {
                EXPECT_TRUE(port.errors.isEmpty()) << port.errors.join(u'|').toStdString();
                EXPECT_EQ(port.textWindows.size(), 1);
            } else {
                ASSERT_EQ(port.errors.size(), 1) << port.errors.join(u'|').toStdString();
                EXPECT_TRUE(port.errors.first().contains(mode.told)) << port.errors.first().toStdString();
                EXPECT_TRUE(port.textWindows.isEmpty()) << port.textWindows.join(u'|').left(200).toStdString();
            }
            for (const RSubtitle& row : rows()) {
                // Texts and start times are compared with the values of SetUp, so a change made
                // under an earlier rule would fail here too.
                EXPECT_EQ(row.text, QStringLiteral("line %1").arg(row.id));
                EXPECT_EQ(row.text1, QStringLiteral("old %1").arg(row.id));
                EXPECT_EQ(row.memo, QString());
                EXPECT_EQ(row.t0, row.id * 1000);
                // Marks belong to the rules that ask for each row. When one answer stood for the
                // whole project, the failure is told in the alert and the rows stay unmarked.
                EXPECT_EQ(row.warn, eachRow) << row.warnMsg.toStdString();
            }
            const RProject storedProject = *ObjectStore::object<RProject>(project.projectId);
            EXPECT_EQ(storedProject.memo, keptMemo);
            EXPECT_FALSE(storedProject.showMemo);
            const RTask storedTask = *ObjectStore::object<RTask>(task.taskId);
            EXPECT_EQ(storedTask.taskViewTextAssiatant, keptPanel);
            EXPECT_FALSE(storedTask.taskViewTextResult1Show);
            // Matters most for srtc, which stores a new task when its answer can be read as SRT.
            EXPECT_EQ(ObjectStore::count<RTask>(), 1) << "a new task was made of no answer";
            // The chat history keeps only the tail of an answer no target took.
            for (const RLLMChat& chat :
                 ObjectStore::objects<RLLMChat>(Query().where(QStringLiteral("id"), Query::Op::gt, chatsBefore))) {
                // The answer shown in a window is left out, since the shortening applies to those
                // that were refused.
                if (chat.aiContent && !shown) {
                    EXPECT_LE(chat.aiContent->size(), LLMChatViewModel::kRefusedAnswerTailChars + 1);
                }
            }
        }
    }
}

} // namespace
