// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/SettingsStore.h"
#include "realtime/Conversation.h"
#include "realtime/RealtimeAPI.h"
#include "settings/SettingsKeys_Live.h"
#include "support/LoopbackHttpServer.h"
#include "support/RealtimeStubServer.h"
#include "texts/Texts.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Realtime;

// Runs the realtime client against servers on the local machine and checks what goes over the wire
// and what the caller is told when a connection fails or ends. A test writes the connection
// settings, builds a RealtimeAPI from them with fromSettings, and in most cases hands it to a
// Conversation whose onFail collects the errors. The settings have to be written before
// fromSettings is called. Everything after that is driven by the event loop, so the tests wait on
// the server's records or on the conversation's flags rather than on return values.
class RealtimeConnectionTest : public testing::Test {
protected:
    // A fatal assertion in SetUp keeps the test body from running, so no test goes on to wait for
    // a server that is not listening.
    void SetUp() override { ASSERT_TRUE(stub.listen()); }

    // Points the address back at the stub on each call, so a test that needs another address must
    // write openai_realtime_api_url after calling this. The token is a fixed, recognizable string
    // because the failure tests search the error messages for it.
    void useOpenAI(const QString& model = QStringLiteral("gpt-test")) {
        SettingsStore::write(SettingsKey::openai_realtime_server, ORealTimeAPIServer::openAI);
        SettingsStore::write(SettingsKey::openai_realtime_api_url, stub.url().toString());
        SettingsStore::write(SettingsKey::openai_realtime_model, model);
        SettingsStore::write(SettingsKey::openai_realtime_api_token, QStringLiteral("sk-secret-token"));
    }

    // GoogleTest builds a new fixture for each test, but a test that loops over cases shares one
    // stub between them, so its records add up across the cases.
    RealtimeStubServer stub;
};

TEST_F(RealtimeConnectionTest, OpenAIHandshakeCarriesModelAndBearerToken) {
    // Put into the address unescaped, this name would come apart as model=gpt, a second item x=1
    // and a fragment. One item with the whole name as its value shows that it was escaped.
    useOpenAI(QStringLiteral("gpt&x=1#frag"));
    std::unique_ptr<RealtimeAPI> api(RealtimeAPI::fromSettings());
    WAIT_UNTIL(stub.handshakes().size() == 1);
    const auto& handshake = stub.handshakes().first();
    EXPECT_EQ(handshake.path, "/v1/realtime");
    EXPECT_EQ(handshake.query.queryItems(QUrl::FullyDecoded).size(), 1);
    EXPECT_EQ(handshake.query.queryItemValue("model", QUrl::FullyDecoded), "gpt&x=1#frag");
    EXPECT_EQ(handshake.header("Authorization"), "Bearer sk-secret-token");
    EXPECT_EQ(handshake.header("OpenAI-Beta"), "realtime=v1");
    // The address reported is the configured one, without the model that the handshake carried in
    // its query.
    EXPECT_EQ(api->activeWssURL(), stub.url().toString());
}

TEST_F(RealtimeConnectionTest, AzureNamesCannotChangeThePathOrQuery) {
    SettingsStore::write(SettingsKey::openai_realtime_server, ORealTimeAPIServer::azure);
    // Whatever path or query the base carries is not taken.
    SettingsStore::write(SettingsKey::openai_realtime_azure_base_url,
                         QStringLiteral("ws://127.0.0.1:%1/other/?x=1").arg(stub.port()));
    // Holds the characters that separate the parts of an address: raw, the & would add a second
    // api-version, the # would cut off the rest, and the slashes and dots could pass for path
    // steps.
    SettingsStore::write(SettingsKey::openai_realtime_azure_deployment, QStringLiteral("dep&api-version=1#x/../y?z"));
    // The plus could be read back as a space, and %2 is an incomplete escape, so both survive only
    // if they are encoded before sending.
    SettingsStore::write(SettingsKey::openai_realtime_azure_apiversion, QStringLiteral("2024-10-01/preview+1%2"));
    SettingsStore::write(SettingsKey::openai_realtime_azure_apikey, QStringLiteral("azure-key"));
    std::unique_ptr<RealtimeAPI> api(RealtimeAPI::fromSettings());
    WAIT_UNTIL(stub.handshakes().size() == 1);
    const auto& handshake = stub.handshakes().first();
    EXPECT_EQ(handshake.path, "/openai/realtime");
    const auto items = handshake.query.queryItems(QUrl::FullyDecoded);
    // Fatal, because the two lines below index into the list.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], qMakePair(QStringLiteral("api-version"), QStringLiteral("2024-10-01/preview+1%2")));
    EXPECT_EQ(items[1], qMakePair(QStringLiteral("deployment"), QStringLiteral("dep&api-version=1#x/../y?z")));
    // For this server kind the key travels in its own header, and no bearer header may go with it.
    EXPECT_EQ(handshake.header("api-key"), "azure-key");
    EXPECT_TRUE(handshake.header("Authorization").isEmpty());
}

TEST_F(RealtimeConnectionTest, AddressesThatWouldSendTheKeyInTheClearAreRefused) {
    const QString inTheClear = Texts::textTheRealtimeServiceAddressMustUseWssWsOnlyToT();
    const QString invalid = Texts::textTheRealtimeServiceAddressIsNotAValidAddress();
    // The http case uses the stub's real port: an attempt to connect in spite of the refusal would
    // reach the stub and show up among its handshakes.
    const QPair<QString, QString> cases[] = {
        {QStringLiteral("ws://example.invalid/v1/realtime"), inTheClear},
        {QStringLiteral("http://127.0.0.1:%1/v1/realtime").arg(stub.port()), inTheClear},
        {QStringLiteral("not an address"), invalid},
    };
    for (const auto& [address, shown] : cases) {
        SCOPED_TRACE(address.toStdString());
        useOpenAI();
        SettingsStore::write(SettingsKey::openai_realtime_api_url, address);
        Conversation conversation(RealtimeAPI::fromSettings());
        std::optional<ServerError> failure;
        // Set only after the constructor has returned, so this also relies on the refusal being
        // reported later, from the event loop. Reported during construction, it would be missed
        // and the wait below would run out.
        conversation.onFail = [&](const ServerError& error) { failure = error; };
        WAIT_UNTIL(failure.has_value());
        EXPECT_EQ(failure->code, "444");
        EXPECT_EQ(failure->message, shown);
        EXPECT_FALSE(conversation.connected);
        EXPECT_FALSE(conversation.connecting);
    }
    // An attempt that should not happen gives no signal to wait for, so the event loop runs for a
    // fixed time before the handshakes are checked.
    QTest::qWait(50);
    EXPECT_TRUE(stub.handshakes().isEmpty());
}

// The faults a service or network gives: each ends the conversation with the
// connection error "444", both flags false, and nothing more is applied.
TEST_F(RealtimeConnectionTest, FaultsEndTheSequenceWithAConnectionError) {
    struct Case {
        const char* name;
        std::function<void(RealtimeStubServer&)> fault;
        bool socketClosed; // the client closes a connection whose sequence failed
    };
    // The first three faults arrive over a working socket, which the client is expected to close
    // itself. In the last the stub ends the connection, so there is no closing by the client to
    // wait for.
    const Case cases[] = {
        {"binary message", [](RealtimeStubServer& s) { s.sendBinary("\x01\x02"); }, true},
        {"bad base64",
         [](RealtimeStubServer& s) {
             // The JSON is well formed and the event complete, so only the delta's encoding can
             // cause the failure.
             s.send(R"({"type":"response.audio.delta","event_id":"e","response_id":"r","item_id":"i",)"
                    R"("output_index":0,"content_index":0,"delta":"%%not base64"})");
         },
         true},
        {"broken JSON", [](RealtimeStubServer& s) { s.send(R"({"type":"session.created","session":)"); }, true},
        {"TCP dropped", [](RealtimeStubServer& s) { s.dropConnection(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useOpenAI();
        // The session event is what turns connected true below, so each fault strikes an
        // established conversation and not one still opening.
        stub.onConnect({RealtimeStubServer::sessionCreated()});
        Conversation conversation(RealtimeAPI::fromSettings());
        QList<ServerError> failures;
        conversation.onFail = [&](const ServerError& error) { failures << error; };
        WAIT_UNTIL(conversation.connected);
        // Taken while this case's connection is the newest. The stub has served one connection per
        // earlier case, so the number is needed to ask about this one.
        const int client = stub.connections();
        c.fault(stub);
        WAIT_UNTIL(failures.size() == 1);
        EXPECT_EQ(failures[0].type, "Throw");
        EXPECT_EQ(failures[0].code, "444");
        EXPECT_FALSE(failures[0].message.isEmpty());
        // The message is meant for display, so the key must not appear in it.
        EXPECT_FALSE(failures[0].message.contains("sk-secret-token"));
        EXPECT_FALSE(conversation.connected);
        EXPECT_FALSE(conversation.connecting);
        EXPECT_EQ(conversation.errorMessage, failures[0].message);
        if (c.socketClosed) {
            WAIT_UNTIL(stub.hasDisconnected(client)); // not left open to be fed audio
        }
        // A valid event after the failure is not applied.
        stub.send(RealtimeStubServer::assistantText("late", "late")[0]);
        // Gives the late event time to arrive. The list has been empty since the conversation was
        // built, so an entry found now could only come from that event.
        QTest::qWait(50);
        EXPECT_TRUE(conversation.entries.empty());
    }
}

// A server that refuses the upgrade: a failed connection that names the
// refusal (401 and 403 as a refused key), reported without the key.
TEST_F(RealtimeConnectionTest, AServerRefusingTheUpgradeIsAConnectionError) {
    struct Case {
        int status;
        QString message;
    };
    const Case cases[] = {
        {401, Texts::textTheRealtimeServiceRefusedTheKey1CheckTheKeyI().arg("HTTP 401 Unauthorized")},
        {403, Texts::textTheRealtimeServiceRefusedTheKey1CheckTheKeyI().arg("HTTP 403 Forbidden")},
        {500, Texts::textTheRealtimeServiceRefusedTheConnection1().arg("HTTP 500 Internal Server Error")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // A new server for each status, so the request count checked at the end belongs to this
        // case alone.
        LoopbackHttpServer plain;
        ASSERT_TRUE(plain.listen());
        // The body carries a message of its own, yet the expected texts are filled with the status
        // and its phrase only, such as HTTP 401 Unauthorized.
        plain.setRoute("/v1/realtime",
                       LoopbackHttpServer::json(R"({"error":{"message":"Incorrect API key"}})", c.status));
        useOpenAI();
        SettingsStore::write(SettingsKey::openai_realtime_api_url,
                             QStringLiteral("ws://127.0.0.1:%1/v1/realtime").arg(plain.port()));
        Conversation conversation(RealtimeAPI::fromSettings());
        QList<ServerError> failures;
        conversation.onFail = [&](const ServerError& error) { failures << error; };
        WAIT_UNTIL(failures.size() == 1);
        EXPECT_EQ(failures[0].code, "444");
        EXPECT_EQ(failures[0].message, c.message);
        EXPECT_EQ(conversation.errorMessage, c.message);
        EXPECT_FALSE(failures[0].message.contains("sk-secret-token"));
        EXPECT_FALSE(conversation.connected);
        EXPECT_FALSE(conversation.connecting);
        // One request shows that the refusal is not followed by another try. The key did reach the
        // server, which gives the check that the message leaves it out its meaning.
        ASSERT_EQ(plain.requests().size(), 1);
        EXPECT_EQ(plain.requests()[0].header("Authorization"), "Bearer sk-secret-token");
    }
}

// A service that closes the TCP connection as soon as the upgrade is asked
// for says no more than that; the person is told it closed before opening.
TEST_F(RealtimeConnectionTest, AServiceClosingDuringTheUpgradeSaysSo) {
    QTcpServer closing;
    // No port is given, so the system picks a free one, which serverPort reports below.
    ASSERT_TRUE(closing.listen(QHostAddress::LocalHost));
    QObject::connect(&closing, &QTcpServer::newConnection, &closing, [&] {
        QTcpSocket* socket = closing.nextPendingConnection();
        // Waits for the first bytes of the upgrade request before closing, so the client is
        // already asking when the connection ends, and it gets no HTTP answer at all.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->disconnectFromHost();
        });
    });
    useOpenAI();
    SettingsStore::write(SettingsKey::openai_realtime_api_url,
                         QStringLiteral("ws://127.0.0.1:%1/v1/realtime").arg(closing.serverPort()));
    Conversation conversation(RealtimeAPI::fromSettings());
    QList<ServerError> failures;
    conversation.onFail = [&](const ServerError& error) { failures << error; };
    WAIT_UNTIL(failures.size() == 1);
    EXPECT_EQ(failures[0].message, Texts::textTheRealtimeServiceClosedTheConnectionBeforeI());
}

// An error event and then a close with 4001: the service's message stays
// what the conversation reports, not only that it closed.
TEST_F(RealtimeConnectionTest, TheServicesErrorBeforeItClosesIsKept) {
    useOpenAI();
    stub.onConnect({RealtimeStubServer::sessionCreated()});
    Conversation conversation(RealtimeAPI::fromSettings());
    QList<ServerError> failures;
    conversation.onFail = [&](const ServerError& error) { failures << error; };
    WAIT_UNTIL(conversation.connected);
    // The order matters: the error has to be read before the close for its message to become the
    // reason given for the close.
    stub.send(RealtimeStubServer::errorEvent("invalid_api_key", "Incorrect API key provided."));
    stub.closeWith(4001);
    // Two reports are expected: the error event itself, then the connection error with that same
    // message set into its text.
    WAIT_UNTIL(failures.size() == 2);
    EXPECT_EQ(failures[0].message, "Incorrect API key provided.");
    EXPECT_EQ(failures[1].code, "444");
    EXPECT_EQ(failures[1].message,
              Texts::textTheRealtimeServiceClosedTheConnection1().arg("Incorrect API key provided."));
    EXPECT_EQ(conversation.errorMessage, failures[1].message);
}

// The service closing the connection ends the conversation as a lost one
// does, with its own reason; our own release reports nothing.
TEST_F(RealtimeConnectionTest, ServiceClosingIsAConnectionErrorAndReleaseSaysGoingAway) {
    useOpenAI();
    stub.onConnect({RealtimeStubServer::sessionCreated()});
    {
        Conversation conversation(RealtimeAPI::fromSettings());
        QList<ServerError> failures;
        conversation.onFail = [&](const ServerError& error) { failures << error; };
        WAIT_UNTIL(conversation.connected);
        stub.closeWith(4000);
        WAIT_UNTIL(failures.size() == 1);
        EXPECT_EQ(failures[0].type, "Throw");
        EXPECT_EQ(failures[0].code, "444");
        // No error event came before this close, so the text is the one without a reason.
        EXPECT_EQ(failures[0].message, Texts::textTheRealtimeServiceClosedTheConnection());
        EXPECT_EQ(conversation.errorMessage, failures[0].message);
        EXPECT_FALSE(conversation.connected);
        EXPECT_FALSE(conversation.connecting);
        // Leaves time for a second report, since one close must be told only once.
        QTest::qWait(50);
        EXPECT_EQ(failures.size(), 1);
    }
    // Released, the connection says it is going away and runs its disconnect action once.
    auto api = std::unique_ptr<RealtimeAPI>(RealtimeAPI::fromSettings());
    // Attached before the event loop runs, so the session event cannot be missed. Its arrival
    // shows the connection is open before it is released.
    QSignalSpy events(api.get(), &RealtimeAPI::eventReceived);
    WAIT_UNTIL(events.size() == 1);
    int disconnects = 0;
    api->onDisconnect = [&] { ++disconnects; };
    api.reset();
    // Checked with no event loop run in between, so the action has to run while the object is
    // being destroyed.
    EXPECT_EQ(disconnects, 1);
    // The close still has to travel to the stub, so the code is waited for. In the WebSocket
    // protocol 1001 means going away.
    WAIT_UNTIL(stub.lastCloseCode() == 1001);

    // So does a released conversation's.
    stub.closeWith(1000);
    auto conversation = std::make_unique<Conversation>(RealtimeAPI::fromSettings());
    QList<ServerError> failures;
    conversation->onFail = [&](const ServerError& error) { failures << error; };
    WAIT_UNTIL(conversation->connected);
    const int client = stub.connections();
    conversation.reset();
    WAIT_UNTIL(stub.hasDisconnected(client));
    EXPECT_EQ(stub.lastCloseCode(), 1001);
    QTest::qWait(50);
    // The list outlives the conversation, so a report made during or after the release would still
    // be seen here.
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(RealtimeConnectionTest, EventsSentBeforeTheHandshakeGoOutInOrder) {
    useOpenAI();
    // The event loop does not run between here and the two sends, so both are made before the
    // handshake can finish and have to be held back.
    Conversation conversation(RealtimeAPI::fromSettings());
    EXPECT_FALSE(conversation.sendText("first", Item::ItemRole::user).has_value());
    EXPECT_FALSE(conversation.sendAudio("\x01\x02", true).has_value());
    // Each call gives two events: the text an item and a request for a response, the audio an
    // append and, with true, a commit.
    WAIT_UNTIL(stub.received().size() == 4);
    EXPECT_EQ(stub.receivedTypes(), (QStringList{"conversation.item.create", "response.create",
                                                 "input_audio_buffer.append", "input_audio_buffer.commit"}));
    // The bytes 01 02 are 16 bits, split into the six-bit values 0, 16 and 8, which are A, Q and
    // I, with one = as padding.
    EXPECT_EQ(stub.received()[2].value("audio").toString(), "AQI=");
    EXPECT_FALSE(stub.received()[0].contains("event_id"));
    // The item's id is made on the client's side, unlike event_id, which is left out.
    const QString id = stub.received()[0].value("item").toObject().value("id").toString();
    EXPECT_EQ(id.size(), 32);
}

} // namespace
