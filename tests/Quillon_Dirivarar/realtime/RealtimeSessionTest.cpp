// SPDX-License-Identifier: GPL-3.0-or-later
#include "../recording/RecordSessionFixture.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "realtime/RealtimeLiveEngine.h"
#include "settings/SettingsKeys_Live.h"
#include "support/RealtimeStubServer.h"
#include "texts/Texts.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Realtime;

// A recording session with the realtime engine against the loopback service,
// through the session's own start, capture, rows and stop.
class RealtimeSessionTest : public RecordSessionTest {
protected:
    // The old registry goes first: assigning the new one directly would build it while the old one
    // still held the same ports and writers. The services carry the address of the engine member,
    // which is only stored here, because the members of this class are ready before this body
    // runs.
    RealtimeSessionTest() {
        registry.reset();
        RecordServices s{*global, recordPort, captures, writers, content, sessionClock, {}, 300};
        s.engines[TranscribeEngine::openAIRealtimeAPI] = &engine;
        registry = std::make_unique<RecordSessionRegistry>(s);
    }
    // The engine belongs to this class and the registry to the base, so without this reset the
    // engine would be destroyed while the registry still held its address.
    ~RealtimeSessionTest() override { registry.reset(); }

    // The server listens before its url is copied into the settings. If listening fails, the fatal
    // assertion ends the set-up and the test body is not run.
    void SetUp() override {
        ASSERT_TRUE(stub.listen());
        SettingsStore::write(SettingsKey::openai_realtime_active, true);
        SettingsStore::write(SettingsKey::openai_realtime_api_url, stub.url().toString());
        SettingsStore::write(SettingsKey::openai_realtime_api_token, QStringLiteral("tok"));
    }

    // Queries the store afresh on each call, so it can be polled inside WAIT_UNTIL. Ordering by
    // oid gives first() a definite meaning.
    static QList<RSubtitle> rowsOf(const QString& taskId) {
        return ObjectStore::objects<RSubtitle>(
            Query().where(QStringLiteral("taskId"), taskId).orderBy(QStringLiteral("oid")));
    }

    // The order of these members matters: the engine is built from the manager, so it is declared
    // after it and destroyed before it.
    RealtimeStubServer stub;
    OpenAIRealtimeManager manager;
    RealtimeLiveEngine engine{manager, recordPort, sessionClock};
};

TEST_F(RealtimeSessionTest, ConnectsCapturesStoresRowsAndRestartsAfterALostConnection) {
    const RProject p = addLiveProject("rt", [](RProject& r) {
        r.recordSource = RecordSource::pureAudioApp;
        r.recordTranscribe = true;
        r.engine = TranscribeEngine::openAIRealtimeAPI;
    });
    const auto vm = session(p);
    vm->startStream();
    EXPECT_EQ(vm->streamState(), StreamState::realtimeAPIConnecting) << recordPort.alerts.join("|").toStdString();
    // An open socket is not yet a session: until the service says the session is created, nothing
    // is recorded.
    WAIT_UNTIL(stub.handshakes().size() == 1);
    EXPECT_FALSE(vm->recording());

    // The first connection is already open, so its greeting is sent by hand below. This script
    // serves the connection made after the drop.
    stub.onConnect({RealtimeStubServer::sessionCreated()});
    stub.send(RealtimeStubServer::sessionCreated());
    WAIT_UNTIL(vm->streamState() == StreamState::capturing);
    play(1.0);
    WAIT_UNTIL(!stub.receivedOfType("input_audio_buffer.append").isEmpty());
    for (const QJsonObject& append : stub.receivedOfType("input_audio_buffer.append"))
        EXPECT_EQ(QByteArray::fromBase64(append.value("audio").toString().toLatin1()).size() % 2, 0);

    // The spaces around the text are there to show that the stored row is trimmed.
    for (const QString& line : RealtimeStubServer::assistantText("it1", "  Hello from the service  "))
        stub.send(line);
    WAIT_UNTIL(rowsOf(vm->task.taskId).size() == 1);
    EXPECT_EQ(rowsOf(vm->task.taskId).first().text, "Hello from the service");

    stub.dropConnection();
    // Stopped, then started again once the stop has finished: a new
    // connection, ready at once this time.
    WAIT_UNTIL(stub.handshakes().size() == 2);
    WAIT_UNTIL(vm->streamState() == StreamState::capturing);
    EXPECT_TRUE(recordPort.alerts.isEmpty()) << recordPort.alerts.join("|").toStdString();
    // The capture before the drop and the one after it leave a file each.
    EXPECT_EQ(files(p.projectId).size(), 2);

    vm->toggleRecording();
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
    // 1001 is the WebSocket code for an endpoint going away. It is awaited because the close may
    // reach the server after the session has finished.
    WAIT_UNTIL(stub.lastCloseCode() == 1001);
}

} // namespace

// The microphone alone is no source the service is fed: the start is refused
// with the reason, and no connection is made.
TEST_F(RealtimeSessionTest, AMicrophoneSourceIsRefusedAtTheStartWithTheReason) {
    const RProject p = addLiveProject("rt-mic", [](RProject& r) {
        r.recordSource = RecordSource::mic;
        r.recordTranscribe = true;
        r.engine = TranscribeEngine::openAIRealtimeAPI;
    });
    const auto vm = session(p);
    vm->startStream();
    WAIT_UNTIL(!recordPort.errors.isEmpty());
    EXPECT_EQ(recordPort.errors.last(), Texts::textTheRealtimeServiceHearsTheSoundOfApplication());
    EXPECT_NE(vm->streamState(), StreamState::realtimeAPIConnecting);
    EXPECT_FALSE(vm->recording());
    // Gives a late connection time to appear, since an empty list checked at once would prove
    // little.
    QTest::qWait(200);
    EXPECT_TRUE(stub.handshakes().isEmpty());
}

// A service that ends the connection again and again: connected once more
// after the first drop, stopped and named after the second, not connected
// for ever.
TEST_F(RealtimeSessionTest, AServiceThatKeepsDroppingIsNamedAndTheSessionStops) {
    const RProject p = addLiveProject("rt-drops", [](RProject& r) {
        r.recordSource = RecordSource::pureAudioApp;
        r.recordTranscribe = true;
        r.engine = TranscribeEngine::openAIRealtimeAPI;
    });
    const auto vm = session(p);
    stub.onConnect({RealtimeStubServer::sessionCreated()});
    vm->startStream();
    for (int drop = 1; drop <= 2; ++drop) {
        WAIT_UNTIL(vm->streamState() == StreamState::capturing);
        play(0.5);
        for (const QString& line : RealtimeStubServer::assistantText(QStringLiteral("it%1").arg(drop), "A row"))
            stub.send(line);
        // Both rows belong to one task, so the count equals the drop number. Waiting for the row
        // first keeps the drop from overtaking it.
        WAIT_UNTIL(rowsOf(vm->task.taskId).size() == drop);
        stub.dropConnection();
        if (drop == 1) {
            // The state may still read capturing just after the drop. Without this wait the next
            // pass could play and send into the lost connection.
            WAIT_UNTIL(stub.handshakes().size() == 2);
        }
    }
    WAIT_UNTIL(!recordPort.errors.isEmpty());
    EXPECT_EQ(recordPort.errors.last(), Texts::textTheRecordingStoppedTheRealtimeServiceEndedTh());
    QTest::qWait(500);
    EXPECT_EQ(stub.handshakes().size(), 2) << "no third connection";
    EXPECT_NE(vm->streamState(), StreamState::capturing);
    EXPECT_EQ(rowsOf(vm->task.taskId).size(), 2) << "the rows stay";
}
