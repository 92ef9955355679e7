// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration window's model: duplicates, quick access, the export's
// file name, edits that need a new test, deletions and connection tests.
#include "LLMFixture.h"

#include "llm/core/LLMAIHelper.h"
#include "llm/core/LLMConfViewModel.h"
#include "stubs/LLMStubs.h"
#include "texts/Texts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

// Puts the configuration window's model on top of the shared fixture and checks its effects in the
// object store, in its selections and lists, and in the alerts and errors of the port. Roles and
// connections are written to the store first and then loaded, or passed directly to a connection
// test. The dialogs are replaced by callbacks that answer from fields of the fixture, so no window
// opens. Connection tests run asynchronously, and a test waits until isTesting() turns false
// before it reads the outcome.
class ConfModelTest : public LLMTest {
protected:
    void SetUp() override {
        LLMTest::SetUp();
        // No test here advances the virtual clock that a retry waits on, so retrying is switched
        // off before the model is built.
        SettingsStore::write(SettingsKey::llm_is_auto_retry, false);
        LLMConfDialogs dialogs;
        // The field is read when the question is asked, so a test can change the answer between
        // two deletions.
        dialogs.confirmDelete = [this] { return confirm; };
        // Returning nothing stands for a cancelled dialog: the proposed name is recorded and the
        // export writes no file.
        dialogs.chooseExportFile = [this](const QString& proposed) -> std::optional<QString> {
            proposedNames << proposed;
            return std::nullopt;
        };
        conf =
            std::make_unique<LLMConfViewModel>(LLMConfViewModel::Services{*global, network, *ollama, *apple}, dialogs);
        // A fixed date makes the suffix of duplicated names predictable: 4 March 2026 becomes
        // 20260304.
        conf->today = [] { return QDate(2026, 3, 4); };
    }
    // Stores a role and reloads the model's list, since the write goes past the model. The role is
    // locked so that the duplication test can see the lock being dropped.
    RLLMRole addRole(const QString& key, const QString& name, bool quick) {
        RLLMRole role;
        role.roleKey = key;
        role.name = name;
        role.quickAccess = quick;
        role.fullLock = true;
        role.memo = QStringLiteral("memo of ") + name;
        ObjectStore::write([&](WriteTxn& t) { t.add(role); });
        conf->loadRoles();
        return role;
    }

    bool confirm = true;
    QStringList proposedNames;
    std::unique_ptr<LLMConfViewModel> conf;
};

TEST_F(ConfModelTest, RolesDuplicateToggleAndExportName) {
    addRole("a", "Summary", true);
    addRole("b", "B", false);
    conf->setSelectionRole({"a"});
    conf->duplicateSelectedRoles();
    // Duplicating moves the selection from the source to the copy, which is how the test learns
    // the copy's generated key.
    ASSERT_EQ(conf->selectionRole().size(), 1);
    const RLLMRole copy = *ObjectStore::object<RLLMRole>(*conf->selectionRole().begin());
    EXPECT_EQ(copy.name, QStringLiteral("Summary 20260304"));
    EXPECT_FALSE(copy.fullLock);
    EXPECT_EQ(copy.memo, QStringLiteral("memo of Summary"));
    EXPECT_EQ(conf->roles().size(), 3);

    conf->setSelectionRole({"a", "b"});
    // Each role is flipped on its own and not set to a common value: "a" goes from on to off while
    // "b" goes from off to on. The selection is cleared afterwards.
    conf->toggleQuickAccessOfSelectedRoles();
    EXPECT_FALSE(ObjectStore::object<RLLMRole>(QStringLiteral("a"))->quickAccess);
    EXPECT_TRUE(ObjectStore::object<RLLMRole>(QStringLiteral("b"))->quickAccess);
    EXPECT_TRUE(conf->selectionRole().isEmpty());

    conf->exportSelectedRoles(); // nothing selected: nothing asked
    EXPECT_TRUE(proposedNames.isEmpty());
    conf->setSelectionRole({"a", "b"});
    conf->exportSelectedRoles();
    EXPECT_EQ(proposedNames, QStringList{QStringLiteral("Summary_B.json")});

    conf->setSelectionRole({"b"});
    conf->deleteSelectedRoles();
    // Deleting a role only changes its state. The record stays in the store, and the model's list
    // drops from three roles to two.
    EXPECT_EQ(ObjectStore::object<RLLMRole>(QStringLiteral("b"))->state, RLLMRoleState::deleted);
    EXPECT_EQ(conf->roles().size(), 2);
}

TEST_F(ConfModelTest, ExportNameIsOneFileNameComponent) {
    // Names are joined with "_", separators and line breaks become "_" too, and leading dots are
    // dropped. So "../../etc/x" turns into ".._.._etc_x" and then "_.._etc_x", while ".." leaves
    // nothing and falls back to "roles", as an empty list does.
    const struct {
        QStringList names;
        QString file;
    } cases[] = {
        {{"A", "B"}, "A_B.json"},          {{"../../etc/x"}, "_.._etc_x.json"},  {{".."}, "roles.json"},
        {{"a/b", "c\\d"}, "a_b_c_d.json"}, {{"line\nbreak"}, "line_break.json"}, {{}, "roles.json"},
    };
    for (const auto& c : cases) {
        QList<RLLMRole> roles;
        for (const QString& n : c.names) {
            RLLMRole r;
            r.name = n;
            roles << r;
        }
        const QString name = LLMConfViewModel::exportFileName(roles);
        EXPECT_EQ(name, c.file);
        EXPECT_FALSE(name.contains(u'/'));
        EXPECT_NE(name, QStringLiteral(".."));
    }
}

TEST_F(ConfModelTest, ConnectionEditsDuplicatesAndDeletes) {
    RLLMConnect c = addConnect("c1", RLLMAPIProtocol::chatgpt, "m1;m2", true, "sk-one");
    conf->loadConnections();
    // Edits of what reaches the service need a new test; the name does not.
    conf->setName("c1", "Renamed");
    EXPECT_TRUE(ObjectStore::object<RLLMConnect>(QStringLiteral("c1"))->validated);
    const std::function<void()> edits[] = {
        [&] { conf->setHost("c1", "http://127.0.0.1:1"); },
        [&] { conf->setModels("c1", "x"); },
        [&] { conf->setProto("c1", RLLMAPIProtocol::ollama); },
        [&] { conf->setNoV1("c1", true); },
        [&] { conf->setApiKey("c1", "sk-two"); },
    };
    for (const auto& edit : edits) {
        // The mark is set again before each edit. Otherwise the first edit would clear it and the
        // checks after the others would pass whatever those edits did.
        ObjectStore::write([](WriteTxn& t) {
            t.modify<RLLMConnect>(QStringLiteral("c1"), [](RLLMConnect& s) { s.validated = true; });
        });
        edit();
        EXPECT_FALSE(ObjectStore::object<RLLMConnect>(QStringLiteral("c1"))->validated);
    }
    // The local copy predates the edits, so it is read again before its key is checked and before
    // the channel is linked to it.
    c = *ObjectStore::object<RLLMConnect>(QStringLiteral("c1"));
    EXPECT_EQ(c.loadApiKey(), QStringLiteral("sk-two"));

    conf->setSelectionConnect({"c1"});
    conf->duplicateSelectedConnections();
    ASSERT_EQ(conf->selectionConnect().size(), 1);
    RLLMConnect copy = *ObjectStore::object<RLLMConnect>(*conf->selectionConnect().begin());
    EXPECT_EQ(copy.name, QStringLiteral("Renamed"));
    // A copy has to be tested anew even though it carries the source's key, because the validated
    // mark is not duplicated.
    EXPECT_FALSE(copy.validated);
    EXPECT_EQ(copy.loadApiKey(), QStringLiteral("sk-two"));

    // The common channel uses the source; deleting it leaves the channel
    // without a connection and the copy's key in place.
    setChannel([&](RLLMChannel& ch) { ch.connect = Link<RLLMConnect>::to(c); });
    conf->setSelectionConnect({"c1"});
    // A refused confirmation must leave the connection and the selection as they are, since the
    // second attempt deletes without selecting again.
    confirm = false;
    conf->deleteSelectedConnections();
    EXPECT_TRUE(ObjectStore::object<RLLMConnect>(QStringLiteral("c1")));
    confirm = true;
    conf->deleteSelectedConnections();
    EXPECT_FALSE(ObjectStore::object<RLLMConnect>(QStringLiteral("c1")));
    EXPECT_FALSE(ObjectStore::object<RLLMChannel>(LLMGlobalVM::kCommonChannelKey)->connect.key());
    // The local value still exists after its record is gone, so it can show that the key was
    // removed with the record. The copy's key is kept separately and survives.
    EXPECT_EQ(c.loadApiKey(), QString());
    EXPECT_EQ(copy.loadApiKey(), QStringLiteral("sk-two"));
    EXPECT_EQ(conf->connects().size(), 1);
}

TEST_F(ConfModelTest, ConnectionTests) {
    RLLMConnect empty = addConnect("e", RLLMAPIProtocol::chatgpt, "m", false);
    // Only the local copy loses its host. testConnection works on the value passed in, so the
    // stored record does not matter for this refusal.
    empty.host.clear();
    conf->testConnection(empty);
    EXPECT_FALSE(conf->isTesting());
    EXPECT_FALSE(conf->testingConnectID());
    EXPECT_EQ(port.alerts, QStringList{u'|' + Texts::textHostCantBeEmpty()});

    port.alerts.clear();
    const RLLMConnect good = addConnect("g", RLLMAPIProtocol::chatgpt, "gpt-x", false);
    conf->testConnection(good);
    // Checked without spinning: a test that really starts is marked as running before
    // testConnection returns, and one refused early, as above, never stays marked.
    EXPECT_TRUE(conf->isTesting());
    EXPECT_EQ(conf->testingConnectID(), QStringLiteral("g"));
    ASSERT_TRUE(spinUntil([&] { return !conf->isTesting(); }));
    EXPECT_TRUE(ObjectStore::object<RLLMConnect>(QStringLiteral("g"))->validated);
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_TRUE(port.alerts[0].contains(QStringLiteral("Connect success")));

    port.alerts.clear();
    // Added as validated, so that the check below sees the mark being taken away and not merely
    // missing.
    const RLLMConnect refused = addConnect("f", RLLMAPIProtocol::chatgpt, "fail-401", true);
    conf->testConnection(refused);
    ASSERT_TRUE(spinUntil([&] { return !conf->isTesting(); }));
    EXPECT_FALSE(ObjectStore::object<RLLMConnect>(QStringLiteral("f"))->validated);
    EXPECT_TRUE(port.alerts.isEmpty()) << "a refused test is a failure";
    EXPECT_EQ(port.errors.size(), 1);
}

// A test's answer is judged as the translation slots' Test judges its own:
// one many times longer than what the test asked is no answer, whichever
// kind of connection gave it. Only the reason is shown, never the answer,
// in the alert any other failed test shows.
TEST_F(ConfModelTest, AConnectionTestRefusesAnAbsurdAnswer) {
    const QString asked = LLMAIHelper::kTestPrompt;
    // The shorter length is already far beyond the prompt's size, and the longer one shows that a
    // very large reply ends in the same short message.
    for (const qsizetype length : {qsizetype(26'000), qsizetype(2'000'000)}) {
        const QString content(length, u'y');
        server.setRoute(QStringLiteral("/v1/chat/completions"), LLMStubs::openAIAnswer(content, QStringLiteral("m")));
        const QJsonObject ollamaAnswer{
            {"model", "m"}, {"message", QJsonObject{{"role", "assistant"}, {"content", content}}}, {"done", true}};
        server.setRoute(QStringLiteral("/api/chat"),
                        LoopbackHttpServer::json(QJsonDocument(ollamaAnswer).toJson(QJsonDocument::Compact)));
        onDevice.answer = FakeOnDeviceModel::Answer(std::in_place_index<0>, content);
        // Both numbers are formatted by the current locale, so 26000 may carry a group separator.
        // Building the expected text the same way keeps the comparison independent of the
        // machine's language.
        const QString told = Texts::textTheServiceSAnswerIs1CharactersLongForATextOf().arg(
            QLocale().toString(length), QLocale().toString(asked.size()));
        for (const RLLMAPIProtocol proto :
             {RLLMAPIProtocol::chatgpt, RLLMAPIProtocol::ollama, RLLMAPIProtocol::apple}) {
            SCOPED_TRACE(std::to_string(length) + " characters, protocol " + std::to_string(int(proto)));
            // The key combines length and protocol, so each of the six rounds has a connection
            // record of its own.
            const QString key = QStringLiteral("c%1-%2").arg(length).arg(int(proto));
            const RLLMConnect connect = addConnect(key, proto, QStringLiteral("m"), true);
            port.alerts.clear();
            port.errors.clear();
            conf->testConnection(connect);
            ASSERT_TRUE(spinUntil([&] { return !conf->isTesting(); }, 15000));
            EXPECT_EQ(port.errors, QStringList{told}) << port.errors.join(u'|').left(200).toStdString();
            EXPECT_TRUE(port.alerts.isEmpty()) << port.alerts.join(u'|').left(200).toStdString();
            // All three protocols clear the mark here, Ollama included.
            EXPECT_FALSE(ObjectStore::object<RLLMConnect>(key)->validated);
        }
    }
}

// Every way a Test of the window can fail ends in one alert of one kind: the
// error alert with the reason, whatever the server did (a refusal, a limit,
// a redirect, a hang-up, an absurd answer) or the connection lacked; only a
// host still to be entered is asked for in the informational alert.
// Nothing fails in silence or in the other kind, and no failed
// OpenAI-compatible connection stays taken as working.
TEST_F(ConfModelTest, EveryFailedConnectionTestShowsItsReasonInTheAlertOfItsKind) {
    struct Case {
        const char* name;
        LoopbackHttpServer::Reply reply;
    };
    LoopbackHttpServer::Reply tooMany = LoopbackHttpServer::json(R"({"error":{"message":"slow down"}})", 429);
    tooMany.headers << LoopbackHttpServer::Header("Retry-After", "2");
    LoopbackHttpServer::Reply moved;
    moved.status = 302;
    moved.headers << LoopbackHttpServer::Header("Location", "http://127.0.0.2:9/v1/chat/completions");
    LoopbackHttpServer::Reply hangUp;
    hangUp.hangUp = true;
    const QString flood(2'000'000, u'x');
    const QJsonObject floodOllama{
        {"model", "m"}, {"message", QJsonObject{{"role", "assistant"}, {"content", flood}}}, {"done", true}};
    // The last row has an empty reply because its body differs by protocol. The loop builds it
    // there, while the other rows serve the same reply on both routes.
    const QList<Case> cases{
        {"429", tooMany},
        {"400", LoopbackHttpServer::json(R"({"error":{"message":"bad request"}})", 400)},
        {"500", LoopbackHttpServer::json("{}", 500)},
        {"redirect", moved},
        {"hang-up", hangUp},
        {"2 MB answer", {}},
    };
    int n = 0;
    for (const Case& c : cases)
        for (const RLLMAPIProtocol proto : {RLLMAPIProtocol::chatgpt, RLLMAPIProtocol::ollama}) {
            SCOPED_TRACE(std::string(c.name) + ", protocol " + std::to_string(int(proto)));
            // QByteArray compares the characters. Comparing the plain pointers would not be a
            // comparison of the names.
            const bool absurd = QByteArray(c.name) == "2 MB answer";
            server.setRoute(QStringLiteral("/v1/chat/completions"),
                            absurd ? LLMStubs::openAIAnswer(flood, QStringLiteral("m")) : c.reply);
            server.setRoute(QStringLiteral("/api/chat"),
                            absurd ? LoopbackHttpServer::json(QJsonDocument(floodOllama).toJson(QJsonDocument::Compact))
                                   : c.reply);
            const QString key = QStringLiteral("f%1").arg(++n);
            const RLLMConnect connect = addConnect(key, proto, QStringLiteral("m"), true);
            port.alerts.clear();
            port.errors.clear();
            conf->testConnection(connect);
            ASSERT_TRUE(spinUntil([&] { return !conf->isTesting(); }, 15000));
            ASSERT_EQ(port.errors.size(), 1) << port.errors.join(u'\n').left(300).toStdString();
            EXPECT_FALSE(port.errors[0].isEmpty());
            EXPECT_FALSE(port.errors[0].contains(QStringLiteral("Connect success")));
            // The bound keeps the alert readable: an error that quoted the 2,000,000 character
            // answer would break it.
            EXPECT_LT(port.errors[0].size(), 2000);
            EXPECT_TRUE(port.alerts.isEmpty()) << port.alerts.join(u'\n').left(300).toStdString();
            // The mark is checked for the OpenAI-compatible protocol alone, because not every
            // failed Ollama test clears it.
            if (proto == RLLMAPIProtocol::chatgpt) {
                EXPECT_FALSE(ObjectStore::object<RLLMConnect>(key)->validated);
            }
        }

    // The connection's own faults, before anything is asked.
    RLLMConnect noHost = addConnect("no-host", RLLMAPIProtocol::chatgpt, "m", false);
    noHost.host.clear();
    RLLMConnect badHost = addConnect("bad-host", RLLMAPIProtocol::chatgpt, "m", false);
    // The bracket of the IPv6 address is never closed, so the text does not parse as a URL. The
    // Ollama connection below uses the same address in its own host field.
    badHost.host = QStringLiteral("http://[::1");
    RLLMConnect badOllama = addConnect("bad-ollama", RLLMAPIProtocol::ollama, "m", false);
    badOllama.hostOllama = QStringLiteral("http://[::1");
    const struct {
        RLLMConnect connect;
        QStringList alerts;
        QStringList errors;
    } early[] = {
        {noHost, {u'|' + Texts::textHostCantBeEmpty()}, {}},
        {badHost, {}, {Texts::textHostIsInvalidate()}},
        {badOllama, {}, {Texts::textFailedToInitializeTheOllamaClient()}},
    };
    for (const auto& e : early) {
        SCOPED_TRACE(e.connect.connectKey.toStdString());
        port.alerts.clear();
        port.errors.clear();
        conf->testConnection(e.connect);
        // Checked right after the call and without spinning, because these three have to be
        // refused before any request starts.
        EXPECT_FALSE(conf->isTesting());
        EXPECT_EQ(port.alerts, e.alerts);
        EXPECT_EQ(port.errors, e.errors);
    }
}

} // namespace
