// SPDX-License-Identifier: GPL-3.0-or-later
// The live engines in recording sessions: the system recognizer hearing
// espeak-ng speech, also after a minute and a half of digital silence, the
// line writer's order and numbers, the Parakeet and Whisper variant streams on
// generated models, the start failures each shows, and Deepgram's stream
// against a loopback service.
#include "../subtitles/QStringPrinting.h"
#include "RecordSessionFixture.h"
#include "engines/coreml/ParakeetEngine.h"
#include "engines/coreml/ParakeetRun.h"
#include "engines/coreml/WhisperKitModels.h"
#include "media/WavFile.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recognizers/PocketsphinxModels.h"
#include "recognizers/PocketsphinxStream.h"
#include "recognizers/SystemSpeechRun.h"
#include "recording/DeepgramLive.h"
#include "recording/LiveLineWriter.h"
#include "recording/OnDeviceLive.h"
#include "recording/SystemSpeechLive.h"
#include "recording/WavCaptureSource.h"
#include "settings/SettingsKeys_Transcription.h"
#include "support/SpokenSound.h"
#include "support/TestEnvironment.h"
#include "support/TinyWhisperModel.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

namespace {

// The same text is spoken by espeak-ng and put into the grammar of the system recognizer in the
// fixture, which is why the tests can ask for exact equality with what was heard.
const QString kSentence = QStringLiteral("the quick brown fox jumps over the lazy dog");

// The store is read afresh on each call, so the function can be polled in a wait. Ordering by oid
// makes the list index the place of the line in the session, and the tests rely on that when they
// look at rows[0], rows[1] and so on.
QList<RSubtitle> rowsOf(const QString& taskId) {
    return ObjectStore::objects<RSubtitle>(
        Query().where(QStringLiteral("taskId"), taskId).orderBy(QStringLiteral("oid")));
}

// A sentence as espeak-ng says it, then two seconds of quiet, as a phone's
// microphone gives it (48 kHz); empty when espeak-ng or ffmpeg fails.
QString spokenSentence(const QString& folder, const QString& sentence) {
    const QString speech = folder + QStringLiteral("/said.wav");
    const QString out = folder + QStringLiteral("/sentence48k.wav");
    // QProcess::execute blocks until the program ends and gives a negative number when it cannot
    // be started, so a machine without the tool takes this branch too and the test is skipped
    // instead of failing.
    if (QProcess::execute(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), speech, sentence}) != 0)
        return {};
    // adelay puts 500 ms of silence before the speech and apad adds 2.5 seconds after it. The
    // quiet tail gives the recognizer a pause to end the sentence on while the capture is still
    // running.
    if (QProcess::execute(QStringLiteral("ffmpeg"),
                          {"-nostdin", "-v", "error", "-y", "-i", speech, "-af", "adelay=500,apad=pad_dur=2.5", "-ar",
                           "48000", "-ac", "1", "-c:a", "pcm_s16le", out}) != 0)
        return {};
    return out;
}

// A sentence as espeak-ng says it, cut to its sound (first to last sample
// above -40 dB), after `quiet` seconds of exact zeros, as an idle or muted
// microphone delivers them, then three seconds of zeros: 48 kHz stereo. An
// empty path when espeak-ng or ffmpeg fails.
struct SpeechAfterQuiet {
    QString path;
    double onset = 0; // seconds from the start of the file
    // Counted from the start of the file like onset. It marks the end of the speech, so the three
    // seconds of zeros that follow are not part of it.
    double end = 0;
};
SpeechAfterQuiet speechAfterDigitalSilence(const QString& folder, const QString& sentence, double quiet) {
    constexpr int kRate = 48000;
    const QString said = folder + QStringLiteral("/said.wav");
    // Headerless 16-bit mono samples, so that the sound can be cut and placed sample by sample
    // before a new WAV file is written around it.
    const QString raw = folder + QStringLiteral("/said48k.raw");
    if (QProcess::execute(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), said, sentence}) != 0 ||
        QProcess::execute(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-y", "-i", said, "-f", "s16le", "-ar",
                                                     "48000", "-ac", "1", raw}) != 0)
        return {};
    const std::vector<int16_t> sound = soundOfRawFile(raw);
    if (sound.empty())
        return {};
    // The buffer is interleaved stereo, hence the factor of two: 90 seconds take 90 * 48000 * 2 =
    // 8,640,000 zeros.
    std::vector<int16_t> stereo(size_t(quiet * kRate) * 2, 0);
    // Each mono sample goes in twice, left and right, which keeps the buffer at whole frames.
    for (const int16_t s : sound)
        stereo.insert(stereo.end(), {s, s});
    // Half the buffer's size is the number of frames up to the end of the speech. It has to be
    // taken before the tail is added, or the end would come out three seconds late.
    const size_t soundEnd = stereo.size() / 2;
    stereo.resize(stereo.size() + size_t(3 * kRate) * 2, 0);
    // The onset is exactly `quiet`, because the sound was cut to its first audible sample and
    // placed right after the zeros. The end is frames divided by the rate: 4,464,000 frames would
    // be 93.0 seconds.
    SpeechAfterQuiet out{folder + QStringLiteral("/quiet-then-speech.wav"), quiet, double(soundEnd) / kRate};
    WavWriter writer(out.path, kRate, 2);
    // The length passed is the number of single samples over both channels, not the number of
    // frames.
    writer.append(stereo.data(), stereo.size());
    writer.finish();
    return out;
}

class LiveEnginesTest : public RecordSessionTest {
protected:
    // The order matters here. The server has to listen before its port can go into Deepgram's URL,
    // and the registry inherited from the base fixture is dropped before one that knows these
    // engines takes its place.
    LiveEnginesTest() {
        // No port is given, so the system picks a free one and test runs side by side do not
        // collide.
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        // A client's connection arrives through the event loop, so peer stays null until events
        // have been processed. From then on the binary messages are joined into one byte array,
        // whatever their sizes were.
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QWebSocket::binaryMessageReceived, [this](const QByteArray& b) { audio += b; });
        });
        deepgram = std::make_unique<DeepgramLiveEngine>(
            recordPort, sessionClock, QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort())));
        registry.reset();
        RecordServices s{*global, recordPort, captures, writers, content, sessionClock, {}, 300};
        // The table holds plain pointers to members of this fixture. The fixture keeps ownership,
        // so the engines have to outlive the registry that uses them.
        s.engines[TranscribeEngine::apple] = &systemSpeech;
        s.engines[TranscribeEngine::parakeet] = &parakeet;
        s.engines[TranscribeEngine::whisperkit] = &whisperKit;
        s.engines[TranscribeEngine::deepgram] = deepgram.get();
        registry = std::make_unique<RecordSessionRegistry>(s);
    }
    // Members of a derived class are destroyed before those of its base. Without this reset the
    // inherited registry would outlive the engines it points to.
    ~LiveEnginesTest() override { registry.reset(); }

    // `more` runs after the defaults are set, so a test can override them, as capturingQuiet does
    // when it turns transcription off.
    RProject liveProject(const QString& id, TranscribeEngine engine, const std::function<void(RProject&)>& more = {}) {
        return addLiveProject(id, [&](RProject& r) {
            r.recordSource = RecordSource::mic;
            r.recordTranscribe = true;
            r.engine = engine;
            if (more)
                more(r);
        });
    }
    // The microphone is chosen before the start. The session is handed back without waiting for it
    // to capture: a start may already have been refused or may still be under way, so callers
    // check or wait for the state themselves.
    std::shared_ptr<RecordViewModel> started(const RProject& p) {
        const auto vm = session(p);
        vm->selectedMic = InputDevice{"m", "Mic"};
        vm->startStream();
        return vm;
    }
    // A session recording three quiet seconds without transcribing, for line writers the test feeds.
    std::shared_ptr<RecordViewModel> capturingQuiet(const QString& id) {
        captures.wavPath = makeWav("quiet.wav", 3.0);
        const auto vm = started(
            liveProject(id, TranscribeEngine::importFromMedia, [](RProject& r) { r.recordTranscribe = false; }));
        // An ASSERT macro cannot be used in a function that returns a value. The tests that call
        // this therefore assert the capturing state once more before they go on.
        EXPECT_TRUE(waitState(*vm, StreamState::capturing));
        return vm;
    }

    QWebSocketServer server{QStringLiteral("stub"), QWebSocketServer::NonSecureMode};
    // Null until the engine under test has connected, so tests wait for it before they send
    // anything.
    QWebSocket* peer = nullptr;
    QByteArray audio;
    // The grammar allows two sentences and nothing else, so recognition has to settle on one of
    // them. That makes the result repeatable even with a synthetic voice.
    SystemSpeechLiveEngine systemSpeech{
        SystemSpeechSetup{PocketsphinxModels(),
                          "#JSGF V1.0;\ngrammar live;\npublic <s> = " + kSentence + " | hello there;\n"},
        recordPort, sessionClock};
    ParakeetLiveEngine parakeet{recordPort, sessionClock};
    WhisperKitLiveEngine whisperKit{recordPort, sessionClock};
    std::unique_ptr<DeepgramLiveEngine> deepgram;
};

} // namespace

TEST_F(LiveEnginesTest, TheSystemRecognizerShowsProvisionalWordsThatTurnFinal) {
    if (!PocketsphinxModels().model("en_US"))
        GTEST_SKIP() << "no English model of the system recognizer is installed (pocketsphinx-en-us)";
    const QString wav = spokenSentence(TestEnvironment::home(), kSentence);
    if (wav.isEmpty())
        GTEST_SKIP() << "espeak-ng or ffmpeg could not make the speech";
    captures.wavPath = wav;
    const auto vm = started(liveProject("apple", TranscribeEngine::apple, [](RProject& r) { r.modelApple = "en_US"; }));
    ASSERT_TRUE(waitState(*vm, StreamState::capturing)) << recordPort.errors.join("|").toStdString();
    EXPECT_EQ(task(vm->task.taskId).modelKeyApple, "en_US");

    // Played in steps, looking at the rows as the editor would.
    bool sawProvisional = false;
    // Eighty steps of 0.1 seconds play eight seconds of audio. The pause of 20 ms in each step
    // gives the recognizer real time to work, so that unfinished rows can be caught before the
    // sentence is final.
    for (int i = 0; i < 80; ++i) {
        play(0.1);
        QCoreApplication::processEvents();
        // One sighting is enough: the flag is or-ed over the steps, since the provisional state is
        // gone by the time the final text is checked.
        for (const RSubtitle& r : rowsOf(vm->task.taskId))
            sawProvisional |= r.streamState != RealTimeStreamState::finish && !r.text.isEmpty();
        QThread::msleep(20);
    }
    // An empty string means that no row is final yet, which lets the same function serve as the
    // condition of the wait and as the value that is compared.
    const auto finalRow = [&] {
        for (const RSubtitle& r : rowsOf(vm->task.taskId))
            if (r.streamState == RealTimeStreamState::finish)
                return r.text;
        return QString();
    };
    // Recognition may lag behind the audio that was played, hence up to 20 seconds of waiting.
    // Recording has not been stopped yet, so the final row must come from the pause after the
    // sentence and not from the stop.
    ASSERT_TRUE(waitFor([&] { return !finalRow().isEmpty(); }, 20000));
    EXPECT_TRUE(sawProvisional) << "words show while the sentence is spoken";
    EXPECT_EQ(finalRow(), kSentence);
    ASSERT_EQ(rowsOf(vm->task.taskId).size(), 1) << "the provisional row became the final one";
    EXPECT_EQ(vm->transcript.last(), kSentence);
    vm->stopRecording();
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
    EXPECT_TRUE(recordPort.errors.isEmpty()) << recordPort.errors.join("|").toStdString();
}

TEST_F(LiveEnginesTest, TheSystemRecognizerHearsTheFirstWordsAfterAMinuteAndAHalfOfDigitalSilence) {
    if (!PocketsphinxModels().model("en_US"))
        GTEST_SKIP() << "no English model of the system recognizer is installed (pocketsphinx-en-us)";
    const SpeechAfterQuiet fixture = speechAfterDigitalSilence(TestEnvironment::home(), kSentence, 90.0);
    if (fixture.path.isEmpty())
        GTEST_SKIP() << "espeak-ng or ffmpeg could not make the speech";
    captures.wavPath = fixture.path;
    const auto vm = started(liveProject("quiet", TranscribeEngine::apple, [](RProject& r) { r.modelApple = "en_US"; }));
    ASSERT_TRUE(waitState(*vm, StreamState::capturing)) << recordPort.errors.join("|").toStdString();

    // The fixture ends three seconds after the speech does, so this plays it to its last sample,
    // including the quiet that closes the sentence.
    play(fixture.end + 3.0);
    const auto finalRows = [&] {
        QList<RSubtitle> rows;
        for (const RSubtitle& r : rowsOf(vm->task.taskId))
            if (r.streamState == RealTimeStreamState::finish)
                rows << r;
        return rows;
    };
    ASSERT_TRUE(waitFor([&] { return !finalRows().isEmpty(); }, 30000)) << "the sentence after the silence is heard";
    // Unfinished rows are fetched here as well, so a provisional row that the zeros had produced
    // would make the count wrong and be noticed.
    const QList<RSubtitle> rows = rowsOf(vm->task.taskId);
    ASSERT_EQ(rows.size(), 1) << "the silence itself gives no row";
    EXPECT_EQ(rows[0].text, kSentence);
    // Rows keep milliseconds and the fixture keeps seconds. With the onset at 90.0, t0 must lie
    // between 89,700 and 90,300, which shows that the long silence was counted in the times and
    // not skipped.
    EXPECT_NEAR(rows[0].t0 / 1000.0, fixture.onset, 0.3);
    EXPECT_NEAR(rows[0].t1 / 1000.0, fixture.end, 0.3);
    vm->stopRecording();
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
    EXPECT_TRUE(recordPort.errors.isEmpty()) << recordPort.errors.join("|").toStdString();
}

// A speaker who never pauses long enough for the voice filter (a fast
// lecture) still gets lines of a caption's length: an utterance is ended at a
// quiet moment after a quarter of a minute, at half a minute at the latest,
// so that neither the row nor the decoder's search grows for ever; and the
// words go on after each such end.
TEST_F(LiveEnginesTest, TheSystemRecognizerEndsALongUtteranceWithoutAPause) {
    // This test drives the recognizer's stream directly, without a session and without the
    // fixture's grammar, so free speech is decoded with the model alone.
    const std::optional<PocketsphinxModel> model = PocketsphinxModels().model("en_US");
    if (!model)
        GTEST_SKIP() << "no English model of the system recognizer is installed (pocketsphinx-en-us)";
    QString talk;
    for (int i = 0; i < 5; ++i)
        talk += QStringLiteral("The committee met on Tuesday to discuss the budget for next year. Several members "
                               "raised questions about travel costs, the new building and the hiring plan. After a "
                               "long debate they agreed to review the figures again next month. ");
    const QString said = TestEnvironment::home() + QStringLiteral("/talk.wav");
    // Converted to 16 kHz mono beforehand, because the samples go straight into the stream here
    // with no capture chain before it.
    const QString pcm16k = TestEnvironment::home() + QStringLiteral("/talk16k.wav");
    if (QProcess::execute(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), said, talk}) != 0 ||
        QProcess::execute(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-y", "-i", said, "-af",
                                                     "apad=pad_dur=2", "-ar", "16000", "-ac", "1", pcm16k}) != 0)
        GTEST_SKIP() << "espeak-ng or ffmpeg could not make the speech";
    QString reason;
    const std::optional<WavSamples> wav = readWavSamples(pcm16k, &reason);
    ASSERT_TRUE(wav) << reason.toStdString();
    // More than a minute of speech, cut at half a minute at the latest, has to give at least three
    // lines. The count of finals further down depends on this length.
    ASSERT_GT(wav->samples.size(), size_t(60 * 16000));

    PocketsphinxStream stream(*model);
    QList<PocketsphinxStream::Result> finals;
    QString partial;
    const auto heard = [&](const PocketsphinxStream::Result& r) {
        if (r.isFinal)
            finals << r;
        else
            partial = r.text;
    };
    std::vector<int16_t> step;
    // 1600 samples are 0.1 seconds at 16 kHz, so the talk arrives in small pieces as it would
    // live. The inner bound shortens the last piece when the length is not a multiple of 1600.
    for (size_t at = 0; at < wav->samples.size(); at += 1600) {
        step.clear();
        for (size_t i = at; i < std::min(at + 1600, wav->samples.size()); ++i)
            step.push_back(int16_t(std::clamp(wav->samples[i] * 32767.0f, -32768.0f, 32767.0f)));
        stream.process(step, heard);
    }
    // The audio ends with an utterance possibly still open. Finishing with the same callback lets
    // its text join the other finals before they are counted.
    stream.finish(heard);
    QStringList lines;
    for (const auto& r : finals)
        lines << QStringLiteral("%1-%2 %3").arg(r.start).arg(r.end).arg(r.text);
    // Puts the recognized lines with their times into the message of each failure below, since a
    // bare count would not show what was heard.
    SCOPED_TRACE(lines.join(u'\n').toStdString());
    ASSERT_GE(finals.size(), 3);
    int words = 0;
    for (const auto& r : finals) {
        // One second above the limit of half a minute, as room for where the cut falls exactly.
        EXPECT_LE(r.end - r.start, 31.0);
        words += int(r.text.split(u' ', Qt::SkipEmptyParts).size());
    }
    // Most of the talk's 180 words are heard (espeak-ng's voice is not a person's).
    EXPECT_GT(words, 120);
    // Each round of the talk ends with the word "month", so finding it in the last line shows that
    // decoding was still going after the earlier cuts.
    EXPECT_TRUE(finals.last().text.contains(QStringLiteral("month"))) << "words go on to the end";
}

TEST_F(LiveEnginesTest, ALanguageWithoutAModelIsRefusedByTheStartCheck) {
    const auto vm = started(liveProject("fr", TranscribeEngine::apple, [](RProject& r) { r.modelApple = "xx_XX"; }));
    // The state is read without a wait: the start check answers within startStream itself.
    EXPECT_EQ(vm->streamState(), StreamState::modelNotInited);
    // The engine cannot run: a failure, under the error icon.
    EXPECT_TRUE(recordPort.alerts.isEmpty()) << recordPort.alerts.join("|").toStdString();
    ASSERT_EQ(recordPort.errors.size(), 1);
    // If the locale had no problem, the comparison would be made with "none" and fail with a
    // readable message instead of reading an empty optional.
    EXPECT_EQ(recordPort.errors[0], localeProblem(PocketsphinxModels(), "xx_XX").value_or("none"));
    // The refusal comes before a recording file is made, so the project is left without one.
    EXPECT_TRUE(files(vm->project.projectId).isEmpty());
}

TEST_F(LiveEnginesTest, TheLineWriterNumbersOrdersAndStopsDroppingLateResults) {
    const auto vm = capturingQuiet("writer");
    ASSERT_EQ(vm->streamState(), StreamState::capturing);
    const auto writer = LiveLineWriter::make(*vm, sessionClock, LiveLineWriter::Mode::plain);
    // The flag tells the writer which stream a line belongs to, false for the app's sound and true
    // for the microphone. The function is the stop condition: once it is true, update returns
    // false and an engine's loop can end.
    LiveStreamListener app(writer, false, [&] { return vm->streamState() != StreamState::capturing; });
    LiveStreamListener mic(writer, true, [&] { return vm->streamState() != StreamState::capturing; });
    sessionClock.advance(1);
    EXPECT_TRUE(app.update({"hello", false}));
    EXPECT_TRUE(app.update({"", false})) << "an empty update is skipped, the loop goes on";
    EXPECT_TRUE(app.update({" \n ", false})) << "and so is a blank one";
    sessionClock.advance(1);
    // A final update closes the open line instead of adding one, so "hello" and "hello world"
    // share a row. The four updates with text thus make three rows.
    EXPECT_TRUE(app.update({"hello world", true}));
    EXPECT_TRUE(mic.update({"from the microphone", false}));
    EXPECT_TRUE(app.update({"next line", false}));
    // Rows do not have to be in the store when update returns, so the test waits for the count
    // before it reads them.
    ASSERT_TRUE(waitFor([&] { return rowsOf(vm->task.taskId).size() == 3; }));
    QList<RSubtitle> rows = rowsOf(vm->task.taskId);
    EXPECT_EQ(rows[0].text, "hello world");
    EXPECT_EQ(rows[0].streamState, RealTimeStreamState::finish);
    EXPECT_EQ(rows[1].text, "from the microphone");
    EXPECT_EQ(rows[2].text, "next line") << "a confirmed update opened the next line, after the microphone's";
    // Both streams draw their numbers from one sequence: the app's first line, the microphone's
    // line, then the app's second line, two above the first.
    EXPECT_EQ(rows[2].oid, rows[0].oid + 2);
    EXPECT_EQ(rows[2].t0, rows[0].t1) << "the next line starts where the final one ended";

    vm->stopRecording();
    EXPECT_FALSE(app.update({"after the stop", true})) << "the first update after the stop ends the loop";
    EXPECT_FALSE(app.update({"later still", true}));
    // This goes to the writer directly, past the listener and its stop condition, to show that the
    // writer itself also turns away text after the stop.
    writer->post("posted after the stop", true, false);
    // Runs the event loop for a moment, so that a write queued by mistake would have reached the
    // store before the rows are compared.
    QTest::qWait(50);
    rows = rowsOf(vm->task.taskId);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].text, "next line");
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
}

namespace {

// Words spoken at fixed seconds of a stream.
struct Word {
    QString text;
    double start, end;
};

// The given second of a 16 kHz stream, each sample holding its number.
std::vector<float> numberedSecond(int second) {
    std::vector<float> samples(16000);
    // Second 3 starts at 48,000 and ends at 63,999. A float holds whole numbers exactly up to
    // 16,777,216, about 1,048 seconds at this rate, far more than the 36 seconds used here.
    std::iota(samples.begin(), samples.end(), float(second * 16000));
    return samples;
}

// Hears the words that begin inside the window, timed from its first sample
// as Parakeet times its tokens (an end may lie past the window). The window's
// place is read from its numbered samples (sample i is i).
ParakeetSlidingStream::Recognize wordsAt(std::vector<Word> words) {
    // The words are moved into the returned function, which the stream keeps and calls long after
    // this one has returned.
    return [words = std::move(words)](std::span<const float> samples) {
        ParakeetSlidingStream::Heard heard;
        std::vector<ParakeetSlidingStream::Token> tokens;
        // A first sample of 48,000 means that the window starts at 3.0 seconds. The window must
        // hold at least one sample for this.
        const double from = double(samples.front()) / 16000.0;
        const double to = from + double(samples.size()) / 16000.0;
        for (const Word& w : words) {
            // Only the start of a word decides, and the window is open at its end. In a window
            // from 0 to 4 seconds, " world" from 3.875 to 4.5 is heard whole, while a word that
            // starts at 4.0 is left to a later window.
            if (w.start < from || w.start >= to)
                continue;
            heard.text += w.text;
            // Times are made relative to the window: were it to start at 24.0, " after" would be
            // reported from 1.0 to 1.5. The stream has to add the window's place again to get the
            // time in the recording.
            tokens.push_back({w.text, w.start - from, w.end - from});
        }
        heard.tokens = std::move(tokens);
        return heard;
    };
}

} // namespace

TEST_F(LiveEnginesTest, ParakeetRowsAreTimedWhereTheirWordsWereHeard) {
    const auto vm = capturingQuiet("timed");
    ASSERT_EQ(vm->streamState(), StreamState::capturing);
    const auto writer = LiveLineWriter::make(*vm, sessionClock, LiveLineWriter::Mode::plain);
    LiveStreamListener listener(writer, false, [&] { return vm->streamState() != StreamState::capturing; });
    // Words late in the first chunk (the last one running past the audio
    // heard so far), then nothing, then words after a long quiet.
    ParakeetSlidingStream stream(wordsAt({{" hello", 3.25, 3.75},
                                          {" world", 3.875, 4.5},
                                          {" after", 25.0, 25.5},
                                          {" a", 25.5, 25.625},
                                          {" pause", 25.75, 26.25}}));
    std::vector<LiveStreamUpdate> updates;
    // The last word ends at 26.25 seconds. The quiet seconds up to 36 give the stream the audio it
    // needs to make that line final without being finished.
    for (int second = 0; second < 36; ++second) {
        // One second of audio may yield no update or several. Each is kept for the checks and also
        // passed to the listener, as an engine's loop would do.
        for (const LiveStreamUpdate& u : stream.append(numberedSecond(second))) {
            updates.push_back(u);
            listener.update(u);
        }
    }
    // The first hypothesis with a word heard is timed to the end of the audio it had.
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates[0].text, "hello world");
    ASSERT_TRUE(updates[0].heard);
    EXPECT_DOUBLE_EQ(updates[0].heard->start, 3.25);
    // At this point four seconds had arrived, so the end of " world" at 4.5 is cut to 4.0. The
    // final row gets the full 4.5 later. The times are multiples of 1/8 and exact in binary, which
    // allows the strict comparison.
    EXPECT_DOUBLE_EQ(updates[0].heard->end(), 4.0);
    ASSERT_TRUE(waitFor([&] {
        const QList<RSubtitle> rows = rowsOf(vm->task.taskId);
        return rows.size() == 2 && rows[1].streamState == RealTimeStreamState::finish;
    }));
    // A stream's late update, heard before its previous line ended, and one of
    // the microphone at the same time.
    writer->post("late", true, false, std::nullopt, AudioTimeRange::between(26.0, 27.0));
    // The microphone is a stream of its own with no earlier line, so the same range keeps its
    // start at 26.0.
    writer->post("from the microphone", true, true, std::nullopt, AudioTimeRange::between(26.0, 27.0));
    ASSERT_TRUE(waitFor([&] { return rowsOf(vm->task.taskId).size() == 4; }));
    const QList<RSubtitle> rows = rowsOf(vm->task.taskId);
    const struct {
        const char* text;
        qint64 t0, t1;
    } expected[] = {
        {"hello world", 3250, 4500},
        {"after a pause", 25000, 26250},
        {"late", 26250, 27000},
        {"from the microphone", 26000, 27000},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].text, expected[i].text);
        EXPECT_EQ(rows[i].streamState, RealTimeStreamState::finish);
        EXPECT_EQ(rows[i].t0, expected[i].t0);
        EXPECT_EQ(rows[i].t1, expected[i].t1);
    }
    vm->stopRecording();
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
}

TEST(WhisperKitStreamTest, HypothesesAreTimedWhereTheEngineHeardThem) {
    // Two sentences; the engine hears what has begun in its audio, the end of
    // a sentence still being spoken past the audio it has.
    const std::vector<Word> sentences{{"first sentence", 2.5, 4.0}, {"second one", 5.0, 6.5}};
    // Remembers where the audio of each call began, which shows from outside whether the stream
    // drops sound it no longer needs.
    std::vector<double> bufferStarts;
    WhisperKitStream stream([&](std::span<const float> samples) {
        EngineTranscription heard;
        const double from = double(samples.front()) / 16000.0;
        const double to = from + double(samples.size()) / 16000.0;
        bufferStarts.push_back(from);
        // A sentence is heard as soon as it has begun, with times relative to the buffer. Its end
        // may lie beyond the audio, and cutting it is left to the stream under test.
        for (const Word& w : sentences)
            if (w.start >= from && w.start < to)
                heard.segments.push_back({0, float(w.start - from), float(w.end - from), w.text, std::nullopt});
        return std::optional<EngineTranscription>(heard);
    });
    QStringList writes;
    for (int second = 0; second < 8; ++second) {
        for (const LiveLines::HypothesisLines::Write& w : stream.append(numberedSecond(second))) {
            ASSERT_TRUE(w.heard);
            // The text fills the first two places in one call, and the times then take the
            // remaining ones. Whole seconds print without decimals, so 3.0 becomes "3" in the
            // expected strings.
            writes << QStringLiteral("%1 %2 %3-%4")
                          .arg(w.isFinal ? "final" : "partial", w.text)
                          .arg(w.heard->start)
                          .arg(w.heard->end());
        }
    }
    // The first partial came with three seconds of audio, so its end of 4.0 is cut to 3, and the
    // final one has the full 4. In the same way the second sentence, which ends at 6.5, is cut to
    // 6.
    EXPECT_EQ(writes,
              (QStringList{"partial first sentence 2.5-3", "final first sentence 2.5-4", "partial second one 5-6"}));
    EXPECT_EQ(bufferStarts.back(), 5.0) << "the audio before the hypothesis was let go";
}

TEST_F(LiveEnginesTest, SystemRecognizerLinesAreCutForChineseAndClosedOnALanguageChange) {
    const auto vm = capturingQuiet("zh");
    ASSERT_EQ(vm->streamState(), StreamState::capturing);
    const auto writer = LiveLineWriter::make(*vm, sessionClock, LiveLineWriter::Mode::systemSpeech);
    // One provisional post gives two rows: the finished question is cut off and closed at once,
    // and the two characters after it become a new open line.
    writer->post("你好吗我很", false, false, "zh_CN");
    // It comes between the two posts of the app's stream and leaves that stream's open line alone,
    // since each stream has its own.
    writer->post("one from the mic", false, true, "zh_CN");
    // A line holds one language. The change from zh_CN to en_US therefore closes the open Chinese
    // line and starts a new row, although none of the posts was final.
    writer->post("hello", false, false, "en_US");
    ASSERT_TRUE(waitFor([&] { return rowsOf(vm->task.taskId).size() == 4; }));
    const QList<RSubtitle> rows = rowsOf(vm->task.taskId);
    EXPECT_EQ(rows[0].text, "你好吗");
    EXPECT_EQ(rows[0].streamState, RealTimeStreamState::finish);
    EXPECT_EQ(rows[1].text, "我很") << "the tail stays provisional until the language changed";
    EXPECT_EQ(rows[2].text, "one from the mic");
    EXPECT_EQ(rows[3].text, "hello");
    // The session's mixed transcript lists the lines of both streams in the order of the rows, so
    // index 1 is the tail of the Chinese sentence.
    EXPECT_EQ(vm->transcriptMix.size(), 4);
    EXPECT_TRUE(vm->transcriptMix[1].isFinal) << "closed by the change to English";
    vm->stopRecording();
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
}

TEST_F(LiveEnginesTest, TheOnDeviceStreamsRunOnGeneratedModels) {
    captures.wavPath = makeWav("tone.wav", 6.0);
    // The Whisper variant over a ggml model without tensors.
    const QString wkFolder = *WhisperKitModels::modelFolderPath("live-test-model");
    ASSERT_TRUE(QDir().mkpath(wkFolder));
    // The model is written to the path where the engine looks for a downloaded one, so the session
    // goes through its normal lookup and loading.
    ASSERT_TRUE(TinyWhisperModel::write(WhisperKitModels::modelFilePath(wkFolder), true));
    const auto wk = started(liveProject("wk", TranscribeEngine::whisperkit, [](RProject& r) {
        r.modelWK = "live-test-model";
        r.lang = "en";
    }));
    ASSERT_TRUE(waitState(*wk, StreamState::capturing)) << recordPort.errors.join("|").toStdString();
    // No text is checked, because a generated model has no real words to give. What counts is that
    // the session loads it, takes audio and reaches the finished state without an error or alert.
    play(4);
    wk->stopRecording();
    ASSERT_TRUE(waitState(*wk, StreamState::finished));

#ifdef QUILLON_PARAKEET_TEST_MODEL
    // Built only when the build names a Parakeet test model; otherwise the test covers the Whisper
    // variant alone.
    const QString pkFolder = *ParakeetRun::modelFolderPath("live-parakeet");
    ASSERT_TRUE(QDir().mkpath(pkFolder));
    // QFile::copy does not overwrite, so this also requires that no model lies in the folder yet.
    ASSERT_TRUE(QFile::copy(QUILLON_PARAKEET_TEST_MODEL, QDir(pkFolder).filePath(ParakeetEngine::kModelFileName)));
    const auto pk =
        started(liveProject("pk", TranscribeEngine::parakeet, [](RProject& r) { r.modelParakeet = "live-parakeet"; }));
    ASSERT_TRUE(waitState(*pk, StreamState::capturing)) << recordPort.errors.join("|").toStdString();
    play(4);
    pk->stopRecording();
    ASSERT_TRUE(waitState(*pk, StreamState::finished));
#endif
    EXPECT_TRUE(recordPort.errors.isEmpty()) << recordPort.errors.join("|").toStdString();
    EXPECT_TRUE(recordPort.alerts.isEmpty()) << recordPort.alerts.join("|").toStdString();
}

TEST_F(LiveEnginesTest, AMissingOrForeignModelIsShownAndTheSessionCanStartAgain) {
    captures.wavPath = makeWav("tone.wav", 3.0);
    const auto wk = started(
        liveProject("wk-missing", TranscribeEngine::whisperkit, [](RProject& r) { r.modelWK = "not-downloaded"; }));
    // A missing model is noticed during the start call, so the state can be read at once. The
    // foreign file below passes that check and fails later, while loading, which is why its error
    // has to be waited for.
    EXPECT_EQ(wk->streamState(), StreamState::modelNotInited);
    EXPECT_EQ(recordPort.errors, QStringList{Texts::textModelFileCanNotBeAccessed()}) << "told as a failure";
    EXPECT_TRUE(recordPort.alerts.isEmpty()) << recordPort.alerts.join("|").toStdString();
    // The waits below count errors, so the one from the first session has to go.
    recordPort.errors.clear();

    const QString folder = *ParakeetRun::modelFolderPath("foreign");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile foreign(QDir(folder).filePath(ParakeetEngine::kModelFileName));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    // The file has the right name but no model content, so it is found and then cannot be loaded.
    foreign.write(QByteArray(4096, 'x'));
    // Closing writes the buffered bytes out before the engine opens the file.
    foreign.close();
    const auto pk = started(
        liveProject("pk-foreign", TranscribeEngine::parakeet, [](RProject& r) { r.modelParakeet = "foreign"; }));
    ASSERT_TRUE(waitFor([&] { return !recordPort.errors.isEmpty(); }));
    // Filling the placeholder with nothing leaves the fixed opening of the message, so the check
    // does not depend on the loader's own wording of the reason.
    EXPECT_TRUE(recordPort.errors[0].startsWith(Texts::textTheLiveModelCouldNotBeLoaded1().arg(QString())))
        << recordPort.errors[0].toStdString();
    EXPECT_EQ(pk->streamState(), StreamState::modelNotInited) << "the toggle takes a new start";
    EXPECT_TRUE(files(pk->project.projectId).isEmpty());
    // The failed load must leave the session able to start: the toggle begins a new attempt, which
    // meets the same file and reports a second error.
    pk->toggleRecording();
    ASSERT_TRUE(waitFor([&] { return recordPort.errors.size() == 2; })) << "a second start tries again";
}

TEST_F(LiveEnginesTest, DeepgramHearsTheCapturedAudioAndWritesItsResults) {
    // The key has to be in the settings before the session starts, or the engine would have
    // nothing to sign in with.
    SettingsStore::write(SettingsKey::deepgram_api_token, QStringLiteral("live-key"));
    captures.wavPath = makeWav("speech.wav", 3.0);
    const auto vm = started(liveProject("dg", TranscribeEngine::deepgram, [](RProject& r) { r.lang = "en"; }));
    ASSERT_TRUE(waitState(*vm, StreamState::capturing)) << recordPort.alerts.join("|").toStdString();
    // Capturing and being connected are separate steps, so the test waits for the server's side of
    // the socket as well.
    ASSERT_TRUE(waitFor([&] { return peer != nullptr; }));
    // The condition plays another 0.1 seconds each time it is asked, and the event loop in between
    // carries the audio over the socket. 32,000 bytes are 16,000 samples of 16 bits.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        play(0.1);
        return audio.size() >= 32000;
    }));
    peer->sendTextMessage(QStringLiteral(R"({"is_final":true,"speech_final":true,"start":0.0,"duration":1.0,)"
                                         R"("channel":{"alternatives":[{"transcript":"heard over the wire"}]}})"));
    ASSERT_TRUE(waitFor([&] { return !rowsOf(vm->task.taskId).isEmpty(); }));
    EXPECT_EQ(rowsOf(vm->task.taskId)[0].text, "heard over the wire");
    // An odd number of bytes would mean that a sample had been split or lost on the way.
    EXPECT_EQ(audio.size() % 2, 0) << "16-bit samples";
    vm->stopRecording();
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
    SettingsStore::write(SettingsKey::deepgram_api_token, QString());
}

namespace {

// One Deepgram result as the streaming endpoint sends it.
QString deepgramResult(const QString& transcript, bool isFinal) {
    // Building the message as JSON objects escapes the text. A transcript with a line break, as
    // one test sends, would make the message invalid if it were pasted into a string.
    QJsonObject alternative{{"transcript", transcript}};
    QJsonObject channel{{"alternatives", QJsonArray{alternative}}};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"is_final", isFinal}, {"speech_final", isFinal}, {"channel", channel}})
            .toJson(QJsonDocument::Compact));
}

} // namespace

// The live service's results keep the rules of every service answer: an
// empty or blank result writes nothing, a transcript far too long for its
// time never reaches a row (an open row keeps its words and is marked), a
// later result for a row the person edited leaves the edit, and one alert
// at the end counts what was refused.
TEST_F(LiveEnginesTest, DeepgramResultsThatAreNoTranscriptNeverReachARowAndAPersonsEditStays) {
    SettingsStore::write(SettingsKey::deepgram_api_token, QStringLiteral("live-key"));
    captures.wavPath = makeWav("speech.wav", 3.0);
    const auto vm = started(liveProject("dg-checked", TranscribeEngine::deepgram, [](RProject& r) { r.lang = "en"; }));
    ASSERT_TRUE(waitState(*vm, StreamState::capturing)) << recordPort.alerts.join("|").toStdString();
    ASSERT_TRUE(waitFor([&] { return peer != nullptr; }));
    const QString taskId = vm->task.taskId;
    const auto texts = [&] {
        QStringList out;
        for (const RSubtitle& row : rowsOf(taskId))
            out << row.text;
        return out;
    };
    // Each result is followed by one the test can wait for.
    const auto sendThen = [&](const QString& result, const QString& marker, bool isFinal) {
        // Messages on one socket arrive in order. Once the marker is in a row, the result before
        // it has been dealt with, so its absence can be checked without a fixed delay. The marker
        // must be a text that no row has yet.
        peer->sendTextMessage(result);
        peer->sendTextMessage(deepgramResult(marker, isFinal));
        return waitFor([&] { return texts().contains(marker); });
    };

    // These two are marked final and the third blank one is not, so both kinds are shown to open
    // no row.
    peer->sendTextMessage(deepgramResult(QString(), true));
    peer->sendTextMessage(deepgramResult(QStringLiteral("   "), true));
    ASSERT_TRUE(sendThen(deepgramResult(QStringLiteral(" \n "), false), QStringLiteral("first words"), false))
        << texts().join("|").toStdString();
    EXPECT_EQ(texts(), QStringList{"first words"}) << "an empty or blank result writes nothing";

    // Absurd for an open line: the row keeps its words and says why.
    const QString absurd(26000, QLatin1Char('a'));
    // No marker is sent after this one, since it would replace the words of the open row. The
    // warning on the row is awaited instead, and value(0) gives a default row if the list is
    // empty.
    peer->sendTextMessage(deepgramResult(absurd, false));
    ASSERT_TRUE(waitFor([&] { return rowsOf(taskId).value(0).warn; }));
    RSubtitle first = rowsOf(taskId).value(0);
    EXPECT_EQ(first.text, "first words");
    EXPECT_TRUE(first.warnMsg.startsWith(Texts::textNoAnswerWritten1().arg(QString()))) << first.warnMsg.toStdString();
    // The message names the refused length in the locale's own format, 26,000 with English
    // grouping, so the test formats its number the same way.
    EXPECT_TRUE(first.warnMsg.contains(QLocale().toString(26000))) << first.warnMsg.toStdString();
    // A good result after it is written and takes the mark away.
    peer->sendTextMessage(deepgramResult(QStringLiteral("first words said"), true));
    ASSERT_TRUE(waitFor([&] { return texts().value(0) == "first words said"; }));
    first = rowsOf(taskId).value(0);
    EXPECT_FALSE(first.warn);
    EXPECT_TRUE(first.warnMsg.isEmpty()) << first.warnMsg.toStdString();

    // The person types into the open second line; its late final result leaves the edit.
    peer->sendTextMessage(deepgramResult(QStringLiteral("second li"), false));
    ASSERT_TRUE(waitFor([&] { return texts().size() == 2; }));
    // The row's id is kept so that the edit and the later check reach the same row.
    const qint64 second = rowsOf(taskId).value(1).id;
    // The edit goes straight into the store, not through the session, so the live writer has to
    // notice by itself that the row's text is no longer its own.
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RSubtitle>(second, [](RSubtitle& r) { r.text = "SECOND EDIT by hand"; }); });
    ASSERT_TRUE(sendThen(deepgramResult(QStringLiteral("second line as heard"), true), QStringLiteral("third"), true))
        << texts().join("|").toStdString();
    EXPECT_EQ(texts(), QStringList({"first words said", "SECOND EDIT by hand", "third"}));
    // The final result is used to close the line even though its text is not taken, so the next
    // result opens a new row instead of touching the edited one.
    EXPECT_EQ(ObjectStore::object<RSubtitle>(second)->streamState, RealTimeStreamState::finish);

    // Absurd for a new line (two megabytes): no row at all.
    ASSERT_TRUE(sendThen(deepgramResult(QString(2'000'000, QLatin1Char('b')), true), QStringLiteral("fourth"), true))
        << texts().join("|").toStdString();
    EXPECT_EQ(texts(), QStringList({"first words said", "SECOND EDIT by hand", "third", "fourth"}));
    // Neither refusal has raised an alert while the recording runs.
    EXPECT_TRUE(recordPort.alerts.isEmpty()) << recordPort.alerts.join("|").toStdString();

    play(0.5); // sound for the file: one without is not kept
    vm->stopRecording();
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
    // The refused results are a failure, told under the error icon.
    EXPECT_TRUE(recordPort.alerts.isEmpty()) << recordPort.alerts.join("|").toStdString();
    // One message covers both refusals. The blank results and the one that met the edited row are
    // not counted, or the number below would be higher than two.
    ASSERT_EQ(recordPort.errors.size(), 1) << recordPort.errors.join("|").toStdString();
    EXPECT_TRUE(
        recordPort.errors.first().startsWith(Texts::counted("textNLiveResultsWereNotWritten1", 2).arg(QString())))
        << recordPort.errors.first().toStdString();
    // The message also gives the length from the first refusal, 26,000, though the second was much
    // longer.
    EXPECT_TRUE(recordPort.errors.first().contains(QLocale().toString(26000)))
        << recordPort.errors.first().toStdString();
    SettingsStore::write(SettingsKey::deepgram_api_token, QString());
}
