// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ServiceAnswers.h"
#include "platform/settings/SettingsStore.h"
#include "realtime/Conversation.h"
#include "realtime/OpenAIRealtimeManager.h"
#include "settings/SettingsKeys_Live.h"
#include "support/RealtimeStubServer.h"
#include "texts/Texts.h"

#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <thread>

namespace {

using namespace Realtime;

// A recording session as the manager sees it, with its own clock.
class FakeRecorder : public RealtimeRecorder {
public:
    struct Row {
        qint64 index;
        QString text;
        double start;
        double end;
    };

    void setRealtimeConnecting() override { ++connectingCalls; }
    void startCapture() override {
        ++captureStarts;
        capturing = true;
        finished = false;
    }
    bool isCapturing() const override { return capturing; }
    void stopCapture() override {
        ++captureStops;
        capturing = false;
    }
    void whenFinished(QObject* context, std::function<void()> then) override {
        waiter = context;
        onFinished = std::move(then);
        if (finished)
            finish();
    }
    void restartStream() override { ++restarts; }
    double now() const override { return clock; }
    bool storeRow(qint64 index, const QString& text, double start, double end) override {
        rows.push_back({index, text, start, end});
        return true;
    }
    void noteRefused(qint64 count, const QString& reason) override {
        refused += count;
        refusedReason = reason;
    }
    void showAlert(const QString& message) override { alerts << message; }

    // The stop has gone through stopping to finished.
    void finish() {
        finished = true;
        if (onFinished && waiter)
            std::exchange(onFinished, {})();
    }

    int connectingCalls = 0;
    int captureStarts = 0;
    int captureStops = 0;
    int restarts = 0;
    bool capturing = false;
    bool finished = false;
    double clock = 1000;
    std::vector<Row> rows;
    QStringList alerts;
    qint64 refused = 0;
    QString refusedReason;
    QPointer<QObject> waiter;
    std::function<void()> onFinished;
};

class RealtimeManagerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(stub.listen());
        SettingsStore::write(SettingsKey::openai_realtime_server, ORealTimeAPIServer::openAI);
        SettingsStore::write(SettingsKey::openai_realtime_api_url, stub.url().toString());
        SettingsStore::write(SettingsKey::openai_realtime_api_token, QStringLiteral("tok"));
        SettingsStore::write(SettingsKey::openai_realtime_system_prompt, QStringLiteral("Transcribe only."));
    }

    // Warm-up through to capture.
    void startSession() {
        stub.onConnect({RealtimeStubServer::sessionCreated()});
        QSignalSpy ready(&manager, &OpenAIRealtimeManager::ready);
        manager.warmup(recorder);
        WAIT_UNTIL(ready.size() == 1);
        ASSERT_TRUE(recorder.capturing);
    }
    void serviceSays(const QString& itemId, const QString& text) {
        for (const QString& line : RealtimeStubServer::assistantText(itemId, text))
            stub.send(line);
    }

    RealtimeStubServer stub;
    FakeRecorder recorder;
    OpenAIRealtimeManager manager;
};

TEST_F(RealtimeManagerTest, CaptureStartsOnlyAfterTheSessionAndThePrompt) {
    manager.warmup(recorder);
    EXPECT_EQ(recorder.connectingCalls, 1);
    WAIT_UNTIL(stub.handshakes().size() == 1);
    QTest::qWait(50);
    EXPECT_EQ(recorder.captureStarts, 0);
    EXPECT_TRUE(stub.received().isEmpty());

    stub.send(RealtimeStubServer::sessionCreated());
    WAIT_UNTIL(recorder.captureStarts == 1);
    WAIT_UNTIL(stub.received().size() == 2);
    EXPECT_EQ(stub.receivedTypes(), (QStringList{"session.update", "conversation.item.create"}));
    const QJsonObject session = stub.received()[0].value("session").toObject();
    EXPECT_EQ(session.value("modalities").toArray(), QJsonArray{"text"});
    EXPECT_EQ(session.value("input_audio_format").toString(), "pcm16");
    EXPECT_FALSE(session.contains("id"));
    const QJsonObject prompt = stub.received()[1].value("item").toObject();
    EXPECT_EQ(prompt.value("role").toString(), "system");
    EXPECT_EQ(prompt.value("content").toArray()[0].toObject().value("text").toString(), "Transcribe only.");
    // No response is asked for the prompt, so nothing can answer it as row 0.
    QTest::qWait(50);
    EXPECT_FALSE(stub.receivedTypes().contains("response.create"));
}

TEST_F(RealtimeManagerTest, TextsBecomeChainedRowsAndEmptyOnesNothing) {
    startSession();
    const double captureStart = recorder.clock;
    recorder.clock = 1002.5;
    serviceSays("a", "First line");
    WAIT_UNTIL(recorder.rows.size() == 1u);
    recorder.clock = 1004;
    serviceSays("b", "");
    recorder.clock = 1005;
    serviceSays("c", "Second line");
    WAIT_UNTIL(recorder.rows.size() == 2u);
    EXPECT_EQ(recorder.rows[0].index, 0);
    EXPECT_EQ(recorder.rows[0].text, "First line");
    EXPECT_EQ(recorder.rows[0].start, captureStart);
    EXPECT_EQ(recorder.rows[0].end, 1002.5);
    EXPECT_EQ(recorder.rows[1].index, 1);
    EXPECT_EQ(recorder.rows[1].text, "Second line");
    EXPECT_EQ(recorder.rows[1].start, 1002.5);
    EXPECT_EQ(recorder.rows[1].end, 1005);

    // A text while no capture runs has no row to fill.
    recorder.capturing = false;
    serviceSays("d", "Too late");
    QTest::qWait(50);
    EXPECT_EQ(recorder.rows.size(), 2u);
}

// The connection lost, or closed by the service: after a row the recording
// stops and starts again once the stop has finished; before any row it stops
// and the person is told why.
TEST_F(RealtimeManagerTest, AnEndedConnectionStopsAndRestartsOnlyAfterARow) {
    struct Case {
        const char* name;
        std::function<void(RealtimeStubServer&)> end;
        QString reason;
    };
    const QList<Case> cases{
        {"dropped", [](RealtimeStubServer& s) { s.dropConnection(); },
         Texts::textTheRealtimeServiceClosedTheConnection()},
        {"closed", [](RealtimeStubServer& s) { s.closeWith(1000); },
         Texts::textTheRealtimeServiceClosedTheConnection()},
    };
    for (const Case& c : cases) {
        for (const bool hadRow : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (hadRow ? " after a row" : " before any row"));
            recorder = FakeRecorder();
            startSession();
            if (hadRow) {
                serviceSays("a", "A row");
                WAIT_UNTIL(recorder.rows.size() == 1u);
            }
            c.end(stub);
            WAIT_UNTIL(recorder.captureStops == 1);
            EXPECT_EQ(recorder.restarts, 0); // not before the stop has finished
            recorder.finish();
            EXPECT_EQ(recorder.restarts, hadRow ? 1 : 0);
            EXPECT_EQ(recorder.alerts,
                      hadRow ? QStringList() : QStringList{Texts::textTheRecordingStopped1().arg(c.reason)})
                << recorder.alerts.join("|").toStdString();
        }
    }
}

// The session ended on our side (the recording stopped): the connection says
// it is going away, and nothing is shown or started again.
TEST_F(RealtimeManagerTest, OurOwnEndOfTheSessionIsNoFailure) {
    startSession();
    serviceSays("a", "A row");
    WAIT_UNTIL(recorder.rows.size() == 1u);
    const int client = stub.connections();
    manager.endSession(recorder);
    WAIT_UNTIL(stub.hasDisconnected(client));
    EXPECT_EQ(stub.lastCloseCode(), 1001);
    recorder.finish();
    QTest::qWait(100);
    EXPECT_TRUE(recorder.alerts.isEmpty()) << recorder.alerts.join("|").toStdString();
    EXPECT_EQ(recorder.captureStops, 0);
    EXPECT_EQ(recorder.restarts, 0);
}

// An error the service sent just before the person's stop, still gathered
// with others when the session ends, is not shown after the stop: an alert
// shown before the end stays the only one.
TEST_F(RealtimeManagerTest, WhatTheServiceSaidJustBeforeOurOwnEndIsNotShownAfterIt) {
    startSession();
    stub.send(RealtimeStubServer::errorEvent("rate_limit_exceeded", "Rate limit reached for requests"));
    // Sent after the error: once its row is there, the error has been read.
    serviceSays("a", "A row");
    WAIT_UNTIL(recorder.rows.size() == 1u);
    const QStringList shownBefore = recorder.alerts;
    manager.endSession(recorder);
    recorder.finish();
    QTest::qWait(2 * Realtime::OpenAIRealtimeManager::kAlertGatherMs);
    EXPECT_EQ(recorder.alerts, shownBefore) << recorder.alerts.join("|").toStdString();
}

TEST_F(RealtimeManagerTest, OtherServiceErrorsAreShownAndTheRecordingGoesOn) {
    startSession();
    stub.send(RealtimeStubServer::errorEvent("rate_limit_exceeded", "Rate limit reached for requests"));
    WAIT_UNTIL(recorder.alerts == QStringList{"Rate limit reached for requests"});
    EXPECT_TRUE(recorder.capturing);
    EXPECT_EQ(recorder.captureStops, 0);
    // An error without a code is no reason to tell anyone.
    stub.send(R"({"type":"error","event_id":"e","error":{"type":"x","message":"quiet"}})");
    QTest::qWait(50);
    EXPECT_EQ(recorder.alerts.size(), 1);
}

// Five errors in a burst: one alert, each message once, not five sheets
// stacked on one spot.
TEST_F(RealtimeManagerTest, ErrorsThatComeTogetherAreToldInOneAlert) {
    startSession();
    for (const char* message :
         {"Rate limit reached", "Rate limit reached", "Buffer too small", "Rate limit reached", "Buffer too small"})
        stub.send(RealtimeStubServer::errorEvent("some_code", message));
    WAIT_UNTIL(!recorder.alerts.isEmpty());
    QTest::qWait(OpenAIRealtimeManager::kAlertGatherMs + 300);
    EXPECT_EQ(recorder.alerts, QStringList{"Rate limit reached\nBuffer too small"});
    EXPECT_TRUE(recorder.capturing);
    // A later error is a new alert.
    stub.send(RealtimeStubServer::errorEvent("some_code", "Rate limit reached"));
    WAIT_UNTIL(recorder.alerts.size() == 2);
    EXPECT_EQ(recorder.alerts[1], "Rate limit reached");
}

// The service refuses the key with an error event and closes with 4001: the
// person reads the service's own message, once, in the alert of the stop.
TEST_F(RealtimeManagerTest, AnErrorBeforeTheServiceClosesIsWhatThePersonReads) {
    startSession();
    stub.send(RealtimeStubServer::errorEvent("invalid_api_key", "Incorrect API key provided."));
    stub.closeWith(4001);
    WAIT_UNTIL(recorder.captureStops == 1);
    recorder.finish();
    // The alerts of a moment are gathered into one.
    WAIT_UNTIL(!recorder.alerts.isEmpty());
    EXPECT_EQ(recorder.alerts,
              QStringList{Texts::textTheRecordingStopped1().arg(
                  Texts::textTheRealtimeServiceClosedTheConnection1().arg("Incorrect API key provided."))})
        << recorder.alerts.join("|").toStdString();
}

// The service stalls and then hands over three texts at once: each row keeps
// the time of its own speech, none of them the moment they all arrived.
TEST_F(RealtimeManagerTest, TextsThatComeLateKeepTheTimesOfTheirSpeech) {
    startSession();
    const double captureStart = recorder.clock;
    const auto speech = [&](qint64 startMs, qint64 endMs) {
        stub.send(
            QString(R"({"type":"input_audio_buffer.speech_started","event_id":"s","audio_start_ms":%1,"item_id":"i"})")
                .arg(startMs));
        stub.send(
            QString(R"({"type":"input_audio_buffer.speech_stopped","event_id":"t","audio_end_ms":%1,"item_id":"i"})")
                .arg(endMs));
    };
    speech(500, 2000);
    speech(3000, 4500);
    speech(5200, 6100);
    recorder.clock = captureStart + 20; // the stall
    serviceSays("a", "One");
    serviceSays("b", "Two");
    serviceSays("c", "Three");
    WAIT_UNTIL(recorder.rows.size() == 3u);
    const double expected[3][2] = {{0.5, 2.0}, {3.0, 4.5}, {5.2, 6.1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(recorder.rows[i].start - captureStart, expected[i][0], 1e-6);
        EXPECT_NEAR(recorder.rows[i].end - captureStart, expected[i][1], 1e-6);
        EXPECT_GT(recorder.rows[i].end, recorder.rows[i].start);
    }
    // A text without speech of its own goes on from the last row to its arrival.
    serviceSays("d", "Four");
    WAIT_UNTIL(recorder.rows.size() == 4u);
    EXPECT_NEAR(recorder.rows[3].start - captureStart, 6.1, 1e-6);
    EXPECT_EQ(recorder.rows[3].end, captureStart + 20);
}

// A service flooding texts with nothing heard between them: they continue
// the row before, so no row is too short to be read; what would make that row
// absurd for its time is refused and counted, never lost without a word; and
// a text after a pause starts a row of its own.
TEST_F(RealtimeManagerTest, AFloodOfTextsContinuesTheRowBeforeAndIsCountedWhenRefused) {
    startSession();
    const double captureStart = recorder.clock;
    recorder.clock += 1;
    constexpr int kTexts = 2000;
    QStringList all;
    for (int i = 1; i <= kTexts; ++i) {
        all << QString("Answer %1").arg(i);
        serviceSays(QString("f%1").arg(i), all.last());
    }
    const auto storedTexts = [&] {
        return recorder.rows.empty() ? 0 : qint64(recorder.rows.back().text.split(' ').size() / 2);
    };
    WAIT_UNTIL(storedTexts() + recorder.refused == kTexts);
    const QString kept = recorder.rows.back().text;
    EXPECT_TRUE(all.join(' ').startsWith(kept + ' ')) << kept.left(80).toStdString();
    EXPECT_FALSE(ServiceAnswers::transcriptProblem(kept, 1.0)) << "the row holds what its second can";
    EXPECT_FALSE(recorder.refusedReason.isEmpty());
    for (const auto& row : recorder.rows) {
        EXPECT_EQ(row.index, 0);
        EXPECT_EQ(row.start, captureStart);
        EXPECT_EQ(row.end, captureStart + 1);
    }
    // Written far fewer times than texts came.
    EXPECT_LT(recorder.rows.size(), size_t(kTexts));

    recorder.clock += 3;
    serviceSays("later", "After a pause");
    WAIT_UNTIL(recorder.rows.back().index == 1);
    EXPECT_EQ(recorder.rows.back().text, "After a pause");
    EXPECT_EQ(recorder.rows.back().start, captureStart + 1);
    EXPECT_EQ(recorder.rows.back().end, captureStart + 4);
}

TEST_F(RealtimeManagerTest, AServiceThatNeverGetsReadyStopsTheSessionAndSaysSo) {
    manager.setWarmupTimeoutMs(200);
    manager.warmup(recorder); // the stub never reports the session
    WAIT_UNTIL(recorder.alerts == QStringList{Texts::textTheRealtimeServiceDidNotGetReadyInTimeSoTheR()});
    EXPECT_EQ(recorder.captureStops, 1);
    EXPECT_EQ(recorder.captureStarts, 0);
    EXPECT_EQ(manager.conversation(), nullptr);
    // The session reported late starts nothing.
    stub.send(RealtimeStubServer::sessionCreated());
    QTest::qWait(100);
    EXPECT_EQ(recorder.captureStarts, 0);
}

// The session reported on a connection that can no longer send: the prompt
// cannot go in, so the session stops and says why rather than waiting.
TEST_F(RealtimeManagerTest, APromptThatCannotBeSentStopsTheSessionAndSaysSo) {
    manager.warmup(recorder);
    WAIT_UNTIL(stub.handshakes().size() == 1);
    stub.dropConnection();
    WAIT_UNTIL(recorder.captureStops == 1);
    const auto created = ServerEvent::decode(RealtimeStubServer::sessionCreated().toUtf8());
    ASSERT_TRUE(created.ok());
    ASSERT_NE(manager.conversation(), nullptr);
    manager.conversation()->applyServerEvent(created.value());
    ASSERT_EQ(recorder.alerts.size(), 2) << recorder.alerts.join("|").toStdString();
    // Dropped as the upgrade ends: the socket may or may not have seen it open.
    EXPECT_TRUE(
        QStringList({Texts::textTheRecordingStopped1().arg(Texts::textTheRealtimeServiceClosedTheConnection()),
                     Texts::textTheRecordingStopped1().arg(Texts::textTheRealtimeServiceClosedTheConnectionBeforeI())})
            .contains(recorder.alerts[0]))
        << recorder.alerts[0].toStdString();
    EXPECT_EQ(recorder.alerts[1], Texts::textTheRealtimeServiceCouldNotBeGivenTheSystemPr().arg(
                                      "The connection to the realtime service has ended."));
    EXPECT_EQ(recorder.captureStarts, 0);
    EXPECT_EQ(recorder.captureStops, 2);
    EXPECT_FALSE(manager.isAudioInited());
}

TEST_F(RealtimeManagerTest, ASecondWarmupCancelsTheFirst) {
    manager.setWarmupTimeoutMs(300);
    manager.warmup(recorder);
    WAIT_UNTIL(stub.handshakes().size() == 1);
    QTest::qWait(200);
    stub.onConnect({RealtimeStubServer::sessionCreated()});
    QSignalSpy ready(&manager, &OpenAIRealtimeManager::ready);
    manager.warmup(recorder);
    WAIT_UNTIL(ready.size() == 1);
    QTest::qWait(300); // past the first warm-up's limit
    EXPECT_TRUE(recorder.alerts.isEmpty());
    EXPECT_EQ(recorder.captureStarts, 1);
    EXPECT_EQ(stub.handshakes().size(), 2);
}

// 48 kHz stereo float buffers as a capture hands them over.
std::vector<std::vector<float>> toneBuffers(int count, int frames = 960) {
    std::vector<std::vector<float>> buffers;
    qint64 n = 0;
    for (int b = 0; b < count; ++b) {
        std::vector<float> buffer(std::size_t(frames) * 2);
        for (int f = 0; f < frames; ++f, ++n) {
            const float v = 0.5f * float(std::sin(2 * M_PI * 440.0 * double(n) / 48000.0));
            buffer[std::size_t(f) * 2] = v;
            buffer[std::size_t(f) * 2 + 1] = -v;
        }
        buffers.push_back(std::move(buffer));
    }
    return buffers;
}

LiveAudioInput stereo48k(const std::vector<float>& buffer) {
    LiveAudioInput input;
    input.format = LiveSampleFormat::f32;
    input.sampleRate = 48000;
    input.channels = 2;
    input.frames = int(buffer.size() / 2);
    input.planes = {buffer.data()};
    return input;
}

TEST(RealtimeAudio, FortyEightKilohertzStereoBecomesHalfAsManyMonoFramesWithoutDrift) {
    LiveAudioConverter converter(OpenAIRealtimeManager::kServiceRate);
    std::vector<float> out;
    // Ten minutes in 20 ms buffers.
    const auto buffer = toneBuffers(1).front();
    for (int i = 0; i < 30000; ++i)
        ASSERT_EQ(converter.convert(stereo48k(buffer), out), LiveAudioConverter::Outcome::converted);
    EXPECT_NEAR(double(out.size()), 600.0 * 24000, 64);
    converter.flush(out);
    EXPECT_EQ(out.size(), std::size_t(600 * 24000));
    // One buffer of 960 frames gives 480 once the resampler has settled.
    std::vector<float> one;
    converter.convert(stereo48k(buffer), one);
    std::vector<float> two;
    converter.convert(stereo48k(buffer), two);
    EXPECT_EQ(two.size(), 480u);

    const QByteArray pcm = OpenAIRealtimeManager::toPcm16({0.0f, 1.0f, -1.0f, 2.0f, 0.5f});
    EXPECT_EQ(pcm, QByteArray::fromHex("0000ff7f0180ff7f0040"));
}

TEST_F(RealtimeManagerTest, AudioGoesOutAsOneStreamIn24kPcm16InCaptureOrder) {
    const auto buffers = toneBuffers(100);
    manager.sendAudio(stereo48k(buffers[0])); // before the session: dropped
    startSession();
    std::thread capture([&] {
        for (const auto& buffer : buffers)
            manager.sendAudio(stereo48k(buffer));
    });
    capture.join();
    WAIT_UNTIL(stub.receivedOfType("input_audio_buffer.append").size() == 100);

    QByteArray sent;
    for (const QJsonObject& append : stub.receivedOfType("input_audio_buffer.append"))
        sent += QByteArray::fromBase64(append.value("audio").toString().toLatin1());
    LiveAudioConverter reference(OpenAIRealtimeManager::kServiceRate);
    std::vector<float> expected;
    for (const auto& buffer : buffers)
        reference.convert(stereo48k(buffer), expected);
    EXPECT_EQ(sent, OpenAIRealtimeManager::toPcm16(expected));
    EXPECT_NEAR(double(sent.size()) / 2, 100 * 480, 64);
}

} // namespace
