// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/DeepgramStream.h"
#include "../subtitles/QStringPrinting.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "support/LoopbackHttpServer.h"
#include "texts/Texts.h"
#include "velkkit/NetworkAccess.h"

#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

namespace {

// Notes every row the stream writes, keyed by utterance, as the live row
// writer would store them.
class RecordingTarget : public DeepgramLiveTarget {
public:
    // Holds the arguments of one saveStreamSubtitle call in order of arrival, so an utterance that
    // is revised three times leaves several entries with the same index.
    struct Save {
        qint64 index;
        QString text;
        double t0;
        double t1;
        bool isFinal;
    };
    QList<Save> saves;
    QList<qint64> dictionaryRows;
    bool dictionaries = false;
    int stops = 0;
    QStringList alerts;

    // Returns a row each time, so the stream sees every save succeed. The row's id is the
    // utterance index, which is why dictionaryRows can later be compared with plain indexes.
    std::optional<RSubtitle> saveStreamSubtitle(qint64 index, const QString& text, double t0, double t1,
                                                bool isFinal) override {
        saves.append({index, text, t0, t1, isFinal});
        RSubtitle row;
        row.id = index;
        row.text = text;
        return row;
    }
    bool wantsDictionaries() const override { return dictionaries; }
    void applyDictionaries(const RSubtitle& row) override { dictionaryRows << row.id; }
    void stopRecording() override { ++stops; }
    void showAlert(const QString& title, const QString& message) override {
        alertTitles << title;
        alerts << message;
    }
    QStringList alertTitles;
};

// Builds a service message with one alternative. Its start and duration are fixed at 0.0 and 1.0,
// so row times such as 104.0 in the tests can come only from the injected clock. The text goes
// into the JSON unescaped and must hold no quotes or backslashes.
QString result(const char* text, bool isFinal) {
    return QStringLiteral(R"({"is_final":%1,"speech_final":false,"start":0.0,"duration":1.0,)"
                          R"("channel":{"alternatives":[{"transcript":"%2"}]}})")
        .arg(isFinal ? "true" : "false", QString::fromUtf8(text));
}

// Runs the stream against a WebSocket server in the same process. The server keeps the newest
// connection in peer and gathers binary messages in audio, while the stream reads its key from the
// settings, its time from now and writes its rows to target. All of it moves only while an event
// loop runs, hence the qWaitFor calls.
class DeepgramStreamTest : public testing::Test {
protected:
    DeepgramStreamTest() {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            ++connections;
            QObject::connect(peer, &QWebSocket::binaryMessageReceived, [this](const QByteArray& b) { audio += b; });
        });
        SettingsStore::write(SettingsKey::deepgram_api_token, QStringLiteral("live-key"));
    }
    // Empties the stored key, which would otherwise outlive the fixture in the settings.
    ~DeepgramStreamTest() override { SettingsStore::write(SettingsKey::deepgram_api_token, QString()); }

    // Reads the port at the time of the call, so it must be called while the server is listening.
    QUrl host() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort())); }
    // Sends a message and waits until it has led to a new row. Use it only for messages that write
    // one, since any other runs into the timeout. A failed assertion here leaves this helper, not
    // the calling test.
    void say(const QString& message) {
        const qsizetype before = target.saves.size();
        peer->sendTextMessage(message);
        ASSERT_TRUE(QTest::qWaitFor([&] { return target.saves.size() > before; }));
    }

    QWebSocketServer server{QStringLiteral("stub"), QWebSocketServer::NonSecureMode};
    QWebSocket* peer = nullptr;
    int connections = 0;
    QByteArray audio;
    RecordingTarget target;
    double now = 100.0;
};

TEST_F(DeepgramStreamTest, UtterancesBecomeRowsUpdatedUntilFinal) {
    DeepgramStream stream(
        target, [this] { return now; }, host());
    stream.start(QStringLiteral("en"), DeepGramTier::nova2, DeepGramModel::phonecall);
    // A second start while the first is still connecting must not open another socket.
    stream.start(QStringLiteral("en"), DeepGramTier::nova2, DeepGramModel::phonecall);
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer && peer->state() == QAbstractSocket::ConnectedState; }));
    // Gives a second connection time to show up before they are counted.
    QTest::qWait(50);
    EXPECT_EQ(connections, 1);
    EXPECT_EQ(peer->requestUrl().query(QUrl::FullyEncoded),
              QStringLiteral("encoding=linear16&sample_rate=16000&channels=1&smart_format=true&filler_words=true&"
                             "interim_results=true&language=en&model=nova-2-phonecall"));
    EXPECT_EQ(peer->request().rawHeader("Authorization"), QByteArray("Token live-key"));

    target.dictionaries = true;
    // The clock stood at 100 when the stream started, and that becomes t0 of the first utterance.
    // Each later message moves only t1, so the final one, handled at 104, leaves the row at 100 to
    // 104.
    now = 101;
    say(result("hel", false));
    now = 102;
    say(result("hello", false));
    now = 103;
    say(result("hello the", false));
    now = 104;
    say(result("hello there", true));
    // Neither an empty final result nor a message that is not JSON changes anything.
    peer->sendTextMessage(result("", true));
    peer->sendTextMessage(QStringLiteral("not json"));
    // The two messages just sent are not handled until say runs the event loop, when the clock
    // already shows 106. Had the empty final closed an utterance, "bye" would get index 2 or start
    // at 106. It gets index 1 and starts at 104, where the last real final ended.
    now = 106;
    say(result("bye", false));

    ASSERT_EQ(target.saves.size(), 5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(target.saves.at(i).index, 0);
        EXPECT_EQ(target.saves.at(i).t0, 100.0);
        EXPECT_EQ(target.saves.at(i).isFinal, i == 3);
    }
    EXPECT_EQ(target.saves.at(3).text, QStringLiteral("hello there"));
    EXPECT_EQ(target.saves.at(3).t1, 104.0);
    EXPECT_EQ(target.saves.at(4).index, 1);
    EXPECT_EQ(target.saves.at(4).t0, 104.0);
    EXPECT_EQ(target.saves.at(4).t1, 106.0);
    // Dictionaries are applied to final rows only: row 0 is final, while row 1 is still interim.
    EXPECT_EQ(target.dictionaryRows, QList<qint64>{0});
    EXPECT_EQ(stream.transcript(), (QStringList{"hello there", "bye"}));

    // Four floats become four 16-bit samples, 8 bytes. 0.5 times 32767 is 16383.5 and rounds to
    // 16384, -1.0 gives -32767, and 2.0 is clamped to 32767.
    const float samples[] = {0.0f, 0.5f, -1.0f, 2.0f};
    stream.sendSamples(samples, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return audio.size() == 8; }));
    const auto* pcm = reinterpret_cast<const int16_t*>(audio.constData());
    EXPECT_EQ(pcm[1], 16384);
    EXPECT_EQ(pcm[2], -32767);
    EXPECT_EQ(pcm[3], 32767);

    stream.stop();
    EXPECT_FALSE(stream.isOpen());
    // Audio sent after the stop is dropped, so the size stays at 8 after the wait.
    stream.sendAudio(QByteArray(4, 'x'));
    QTest::qWait(50);
    EXPECT_EQ(audio.size(), 8);
    EXPECT_EQ(target.stops, 0);
}

TEST_F(DeepgramStreamTest, SocketErrorStopsTheRecordingWithAdvice) {
    // Taken before the close, as a closed server has no port to report. Connecting there
    // afterwards is refused.
    const QUrl nowhere = host();
    server.close();
    DeepgramStream stream(
        target, [this] { return now; }, nowhere);
    stream.start(QStringLiteral("auto"), DeepGramTier::enhanced, DeepGramModel::general);
    ASSERT_TRUE(QTest::qWaitFor([&] { return target.stops == 1; }));
    EXPECT_FALSE(stream.isOpen());
    ASSERT_EQ(target.alerts.size(), 1);
    EXPECT_EQ(target.alerts.at(0),
              Texts::textMostDeepgramTranscriptionErrorsComeFromALang().arg(DeepgramStream::languagesPage()));
    EXPECT_TRUE(target.saves.isEmpty());
}

// A stream stopped by the person fails no more, whatever was under way: a
// refusal already queued (the key kept from a plain connection to another
// computer), a connection that could not be made, or an open one closing.
TEST_F(DeepgramStreamTest, AStoppedStreamFailsNoMore) {
    const QUrl nowhere = host();
    const struct {
        const char* name;
        QUrl host;
        bool waitOpen;
    } cases[] = {
        {"a refusal queued before the stop", QUrl(QStringLiteral("ws://192.0.2.1:9")), false},
        {"a connection that cannot be made", QUrl(QStringLiteral("ws://127.0.0.1:1")), false},
        {"an open stream", nowhere, true},
    };
    // The cases share one fixture, so alerts and stops are reset, and connections is compared with
    // its earlier value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        target.alerts.clear();
        target.stops = 0;
        DeepgramStream stream(
            target, [this] { return now; }, c.host);
        const int before = connections;
        stream.start(QStringLiteral("en"), DeepGramTier::nova2, DeepGramModel::general);
        if (c.waitOpen) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return connections == before + 1; }));
        }
        // Where waitOpen is false, no event loop has run since start, so a failure that start
        // queued is still pending when stop is called.
        stream.stop();
        EXPECT_FALSE(stream.isOpen());
        // Longer than a refused or unreachable connection takes to be told.
        QTest::qWait(500);
        EXPECT_TRUE(target.alerts.isEmpty()) << target.alerts.join("|").toStdString();
        EXPECT_EQ(target.stops, 0);
    }
}

// A stream the service sends on (302) is not followed: the address it names
// gets nothing, the recording stops, and the alert names the status and,
// asked once more through the lent manager without the key, the address.
TEST_F(DeepgramStreamTest, AStreamSentOnElsewhereStopsAndNamesTheAddress) {
    NetworkAccess access;
    NetworkAccess::lendToSockets(&access.manager());
    // Points at the fixture's own server, so that a followed redirect would show up in
    // connections.
    const QUrl elsewhere = QUrl(QStringLiteral("ws://127.0.0.1:%1/v1/listen").arg(server.serverPort()));
    LoopbackHttpServer moved;
    ASSERT_TRUE(moved.listen());
    moved.setRoute(QStringLiteral("/v1/listen"),
                   LoopbackHttpServer::Reply{302, {{"Location", elsewhere.toEncoded()}}, QByteArray()});
    QUrl address = moved.baseUrl();
    address.setScheme(QStringLiteral("ws"));
    DeepgramStream stream(
        target, [this] { return now; }, address);
    stream.start(QStringLiteral("en"), DeepGramTier::enhanced, DeepGramModel::general);
    // The alert comes only after the second request has been answered, so the wait is longer than
    // the default.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !target.alerts.isEmpty(); }, 30000)) << "waited for the alert";
    EXPECT_EQ(target.stops, 1);
    EXPECT_EQ(target.alertTitles, QStringList{Texts::textTheDeepgramServiceAnsweredHTTP1().arg(302)});
    EXPECT_TRUE(target.alerts.at(0).contains(elsewhere.toDisplayString(QUrl::RemoveQuery)))
        << target.alerts.at(0).toStdString();
    ASSERT_EQ(moved.requests().size(), 2);
    EXPECT_FALSE(moved.requests().at(0).header("Authorization").isEmpty()) << "the stream's own request has the key";
    EXPECT_TRUE(moved.requests().at(1).header("Authorization").isEmpty()) << "the question carried the key";
    // Leaves a late connection time to arrive before none is asserted.
    QTest::qWait(100);
    EXPECT_EQ(connections, 0) << "the address the redirect named got a connection";
    // Takes the manager back before access, a local, is destroyed with it.
    NetworkAccess::lendToSockets(nullptr);
}

} // namespace
