// SPDX-License-Identifier: GPL-3.0-or-later
// Live captions as a user gets them from spoken sentences (espeak-ng through
// the system recognizer): each row sits on its speech, is translated by a
// LibreTranslate stand-in on a loopback address and shown under the row, a
// service that is down marks the rows and holds none of them back, and the
// SRT of two recordings runs forward, the second recording after the first.
// Also the start's refusals name the row to choose and where it is.
#include "../subtitles/QStringPrinting.h"
#include "LibreStub.h"
#include "RecordSessionFixture.h"
#include "data/EnumDisplayTexts.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recognizers/PocketsphinxModels.h"
#include "recording/LiveEngineLanguage.h"
#include "recording/SystemSpeechLive.h"
#include "settings/SettingsKeys_Transcription.h"
#include "settings/SettingsKeys_Translation.h"
#include "support/TestEnvironment.h"
#include "texts/Texts.h"
#include "translation/OnDeviceTranslation.h"
#include "translation/ProjectTranslation.h"
#include "translation/TranslateHUB.h"
#include "translation/TranslatePort.h"
#include "velkkit/MText.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Plays synthesized speech through a recording session and follows it to the stored rows, their
// translations and the saved SRT. The fixture wires the recognizer and the translation chain into
// the session registry; liveSession then builds a session with its editor, and record runs it
// until the expected rows are final. The tests poll ObjectStore for results and compare the times
// with those speechIn measures in the same WAV. The last two tests need no speech: they cover
// refused starts and the choice of the recognizer's language. These two sentences are both what is
// spoken and what the recognizer's grammar allows.
const QString kFirst = QStringLiteral("the quick brown fox jumps over the lazy dog");
const QString kSecond = QStringLiteral("hello there");

// Where a sentence is spoken in the fixture, in milliseconds.
struct Speech {
    // Counted from the beginning of the audio file, or from zero of the SRT's clock when srtTimes
    // fills it in.
    qint64 start = 0;
    qint64 end = 0;
};

// The two sentences as espeak-ng says them, half a second of quiet before, 2.5 s
// between and 2 s after, as a phone's microphone gives them (48 kHz).
QString spokenSentences(const QString& folder) {
    const QString one = folder + QStringLiteral("/one.wav");
    const QString two = folder + QStringLiteral("/two.wav");
    const QString out = folder + QStringLiteral("/two-sentences.wav");
    // A program that cannot be started or that crashes gives a negative result, so comparing with
    // 0 covers these too. The empty path returned here is what makes the tests skip.
    if (QProcess::execute(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), one, kFirst}) != 0 ||
        QProcess::execute(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), two, kSecond}) != 0)
        return {};
    // The first sentence gets its lead-in and the pause after it before the join, the closing
    // quiet is added to the joined stream, and resampling comes last. With -y a file left by an
    // earlier run is replaced instead of stopping ffmpeg, and -nostdin keeps it from reading the
    // terminal.
    if (QProcess::execute(QStringLiteral("ffmpeg"),
                          {"-nostdin", "-v", "error", "-y", "-i", one, "-i", two, "-filter_complex",
                           "[0]adelay=500,apad=pad_dur=2.5[a];[a][1]concat=n=2:v=0:a=1,apad=pad_dur=2,"
                           "aresample=48000[out]",
                           "-map", "[out]", "-ac", "1", "-c:a", "pcm_s16le", out}) != 0)
        return {};
    return out;
}

// The stretches of sound in the file: samples louder than a faint floor,
// joined across pauses shorter than 0.6 s.
QList<Speech> speechIn(const QString& wav) {
    QString reason;
    const auto samples = readWavSamples(wav, &reason);
    QList<Speech> found;
    // An unreadable file looks like one without speech; callers notice it when they check that
    // there are two stretches.
    if (!samples)
        return found;
    const double rate = samples->sampleRate;
    // Turns a sample index into milliseconds: at 48000 Hz, sample 24000 is 500 ms.
    const auto ms = [&](size_t i) { return qint64(std::llround(double(i) * 1000.0 / rate)); };
    // An optional, because a stretch may begin at sample 0, which has to differ from no stretch
    // being open.
    std::optional<size_t> first;
    size_t last = 0;
    for (size_t i = 0; i < samples->samples.size(); ++i) {
        if (std::abs(samples->samples[i]) < 0.01f)
            continue;
        // last is the latest loud sample, so i - last is the length of the quiet between them. At
        // 48 kHz a stretch is closed after more than 28800 quiet samples: the pause between the
        // sentences does it, short gaps between words do not.
        if (first && double(i - last) / rate > 0.6) {
            found.append({ms(*first), ms(last)});
            first.reset();
        }
        if (!first)
            first = i;
        last = i;
    }
    // The last stretch has no later sound to close it, so it is added here.
    if (first)
        found.append({ms(*first), ms(last)});
    return found;
}

// The cue times of an SRT text in the file's order, in milliseconds.
QList<Speech> srtTimes(const QString& text) {
    static const QRegularExpression line(
        QStringLiteral("(\\d+):(\\d\\d):(\\d\\d),(\\d{3}) --> (\\d+):(\\d\\d):(\\d\\d),(\\d{3})"));
    QList<Speech> times;
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto at = [&](int from) {
            // Works from the hours down: 00:01:02,345 is (0 * 60 + 1) * 60 + 2 = 62 seconds, so
            // 62345 ms. The start of a cue is in groups 1 to 4 and its end in groups 5 to 8, hence
            // at(1) and at(5).
            return ((m.captured(from).toLongLong() * 60 + m.captured(from + 1).toLongLong()) * 60 +
                    m.captured(from + 2).toLongLong()) *
                       1000 +
                   m.captured(from + 3).toLongLong();
        };
        times.append({at(1), at(5)});
    }
    return times;
}

// Queries the store again on each call, so the waits can poll it. Rows that are still streaming or
// not in the normal state are left out, and the order by oid is what lets the tests take rows[0]
// as the first sentence.
QList<RSubtitle> finalRows(const QString& taskId) {
    QList<RSubtitle> rows;
    for (const RSubtitle& r : ObjectStore::objects<RSubtitle>(
             Query().where(QStringLiteral("taskId"), taskId).orderBy(QStringLiteral("oid"))))
        if (r.state == SubtitleState::normal && r.streamState == RealTimeStreamState::finish)
            rows.append(r);
    return rows;
}

// Every row of the task with its state and times, for a failure's message.
QString describe(const QString& taskId) {
    QStringList out;
    for (const RSubtitle& r : ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId)))
        out << QStringLiteral("%1 [%2-%3] %4 %5").arg(r.oid).arg(r.t0).arg(r.t1).arg(int(r.streamState)).arg(r.text);
    return out.join(QStringLiteral(" | "));
}

// Keeps alerts and toasts in lists for the tests to check, and agrees to every warning at once, so
// that no run waits for a user.
class RecordingTranslatePort : public TranslatePort {
public:
    QStringList alerts;
    QStringList toasts;
    void showErrorAlert(const QString& message) override { alerts << message; }
    void openTranslatePreferences() override {}
    void showToast(const QString& text) override { toasts << text; }
    bool confirmWarning(const QString&, const QString&) override { return true; }
};

// The editor's save panel answers with a path of the test's.
class SavingEditorPort : public QuietEditorPort {
public:
    // Must be set before the editor saves, since the save panel's answer is read from here.
    QString path;
    std::optional<QString> chooseSavePath(const QString&, const QString&, const QString&) override { return path; }
};

// Replaces the base fixture's registry with one that knows the system recognizer and the
// translator. Those two are members here while the registry belongs to the base, so the
// constructor and destructor have to take care of the order.
class LiveCaptionsTest : public RecordSessionTest {
protected:
    LiveCaptionsTest() {
        registry.reset();
        RecordServices s{*global, recordPort, captures, writers, content, sessionClock, {}, 300};
        // The registry gets only the address of the engine, which stays a member of the fixture.
        // Members are constructed before this body runs, so it already exists.
        s.engines[TranscribeEngine::apple] = &systemSpeech;
        // The callback uses translation through this, so the registry that holds it must go before
        // the fixture's members do. done is passed on, leaving it to the translation to report
        // that it has finished.
        s.translateRows = [this](TaskEditorViewModel& editor, const QList<RSubtitle>& rows, const RProject& project,
                                 std::function<void()> done) {
            translation.translateLiveRows(editor, rows, project, std::move(done));
        };
        registry = std::make_unique<RecordSessionRegistry>(s);
        EXPECT_TRUE(libre.listen());
        // Written before any session exists. A test that wants another service overwrites it
        // before it starts recording, as the one with the closed port does.
        SettingsStore::write(SettingsKey::libretranslate_host, libre.address());
        SettingsStore::write(SettingsKey::libretranslate_threads_sleep, 0.0);
    }
    ~LiveCaptionsTest() override {
        // As a member of the base class, the registry would otherwise be destroyed after
        // systemSpeech and translation, which it refers to. The editor is released before both.
        editor.reset();
        registry.reset();
    }

    // A live project on the system recognizer that translates English into German.
    std::shared_ptr<RecordViewModel> liveSession(const QString& id) {
        const RProject p = addLiveProject(id, [](RProject& r) {
            r.recordSource = RecordSource::mic;
            r.recordTranscribe = true;
            r.engine = TranscribeEngine::apple;
            r.modelApple = QStringLiteral("en_US");
            r.recordAutoTranslate = true;
            r.autoTransEngine = TransEngine::libreTranslate;
            r.autoTransFrom = QStringLiteral("en");
            r.autoTransTo = QStringLiteral("de");
        });
        const auto vm = session(p);
        vm->selectedMic = InputDevice{"m", "Mic"};
        // The editor works on the session's own task, so the session has to be created first.
        editor =
            std::make_unique<TaskEditorViewModel>(EditorServices{editorPort, clock, editorNeighbours}, p, vm->task);
        // The fixture keeps ownership of the editor. A second liveSession in the same test would
        // replace it while the earlier session is still around.
        vm->taskEditorViewModel = editor.get();
        return vm;
    }

    // One recording of the fixture, played in steps as the capture delivers it.
    void record(RecordViewModel& vm, int expectedRows) {
        vm.startStream();
        // A failed assertion only leaves this helper and not the test, so callers wrap record in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(waitState(vm, StreamState::capturing)) << recordPort.alerts.join("|").toStdString();
        for (int i = 0; i < 110; ++i) {
            // Events are handled after each step so that whatever it queued for this thread can
            // run, and the 10 ms rest gives other threads time. The loop thus takes at least 1.1
            // s.
            play(0.1);
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        // expectedRows is the total for the task, not for this recording, so a second recording of
        // two sentences waits for 4. The wait comes before the stop, which shows that rows become
        // final while the recording still runs.
        ASSERT_TRUE(waitFor([&] { return finalRows(vm.task.taskId).size() >= expectedRows; }, 30000))
            << describe(vm.task.taskId).toStdString();
        vm.stopRecording();
        ASSERT_TRUE(waitState(vm, StreamState::finished));
    }

    static bool recognizerInstalled() { return PocketsphinxModels().model("en_US").has_value(); }

    // The grammar allows these two sentences and nothing else, which lets the tests compare the
    // recognized text word for word.
    SystemSpeechLiveEngine systemSpeech{
        SystemSpeechSetup{PocketsphinxModels(),
                          "#JSGF V1.0;\ngrammar live;\npublic <s> = " + kFirst + " | " + kSecond + ";\n"},
        recordPort, sessionClock};
    // Members are constructed in the order they are declared, and from here to translation each
    // one refers to some above it: the services to the port and the network, the hub to the
    // services, the translation to the hub. Keep that order when adding to them.
    RecordingTranslatePort translatePort;
    QNetworkAccessManager network;
    NoOnDeviceTranslation onDevice;
    OnDeviceSessions onDeviceSessions{onDevice};
    TranslateServices translateServices{translatePort, network, onDevice, onDeviceSessions, {}, {}, {}};
    TranslateHUB hub{translateServices};
    ProjectTranslation translation{hub};
    LibreStubServer libre;
    SavingEditorPort editorPort;
    NoEditorNeighbours editorNeighbours;
    std::unique_ptr<TaskEditorViewModel> editor;
};

} // namespace

TEST_F(LiveCaptionsTest, EachRowSitsOnItsSpeechAndShowsItsTranslation) {
    if (!recognizerInstalled())
        GTEST_SKIP() << "no English model of the system recognizer is installed (pocketsphinx-en-us)";
    captures.wavPath = spokenSentences(TestEnvironment::home());
    if (captures.wavPath.isEmpty())
        GTEST_SKIP() << "espeak-ng or ffmpeg could not make the speech";
    // The expected times are measured in the file itself, since the length of the spoken sentences
    // depends on the installed voice.
    const QList<Speech> speech = speechIn(captures.wavPath);
    ASSERT_EQ(speech.size(), 2);

    const auto vm = liveSession("translated");
    ASSERT_NO_FATAL_FAILURE(record(*vm, 2));
    // A row can be final before its translation arrives, so this needs a wait of its own. The size
    // is checked first because the lambda indexes both rows.
    ASSERT_TRUE(waitFor(
        [&] {
            const QList<RSubtitle> rows = finalRows(vm->task.taskId);
            return rows.size() == 2 && !rows[0].text1.isEmpty() && !rows[1].text1.isEmpty();
        },
        30000));
    const QList<RSubtitle> rows = finalRows(vm->task.taskId);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].text, kFirst);
    EXPECT_EQ(rows[1].text, kSecond);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].text.toStdString());
        EXPECT_NEAR(double(rows[i].t0), double(speech[i].start), 300.0) << "the row starts with its speech";
        EXPECT_NEAR(double(rows[i].t1), double(speech[i].end), 300.0) << "the row ends with its speech";
        // The expected text holds the target language and the row's own words, so a translation
        // placed under the wrong row would fail.
        EXPECT_EQ(rows[i].text1, "[de] " + rows[i].text) << "the translation is shown under the row";
        EXPECT_FALSE(rows[i].warn);
    }
    // A lower bound: one answer for each row is needed, and further requests do no harm.
    EXPECT_GE(libre.answered, 2);
    EXPECT_TRUE(ObjectStore::object<RTask>(vm->task.taskId)->showText1) << "the translation column shows";
    EXPECT_TRUE(translatePort.alerts.isEmpty()) << translatePort.alerts.join("|").toStdString();
}

TEST_F(LiveCaptionsTest, AServiceThatIsDownMarksTheRowsAndHoldsNoneBack) {
    if (!recognizerInstalled())
        GTEST_SKIP() << "no English model of the system recognizer is installed (pocketsphinx-en-us)";
    captures.wavPath = spokenSentences(TestEnvironment::home());
    if (captures.wavPath.isEmpty())
        GTEST_SKIP() << "espeak-ng or ffmpeg could not make the speech";
    // A port nothing listens on any more.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Read before the close, because a QTcpServer that is not listening reports port 0.
    const quint16 port = closed.serverPort();
    closed.close();
    SettingsStore::write(SettingsKey::libretranslate_host, QStringLiteral("http://127.0.0.1:%1").arg(port));

    const auto vm = liveSession("down");
    ASSERT_NO_FATAL_FAILURE(record(*vm, 2));
    // The rows are final before the failed requests are known, so the marks are waited for
    // separately.
    ASSERT_TRUE(waitFor(
        [&] {
            const QList<RSubtitle> rows = finalRows(vm->task.taskId);
            return rows.size() == 2 && rows[0].warn && rows[1].warn;
        },
        30000));
    for (const RSubtitle& row : finalRows(vm->task.taskId)) {
        EXPECT_TRUE(row.text1.isEmpty());
        // The reason for the failure fills the %1, so only the fixed text before it is compared.
        EXPECT_TRUE(row.warnMsg.startsWith(Texts::textNotTranslated1().section(QStringLiteral("%1"), 0, 0)))
            << row.warnMsg.toStdString();
    }
    EXPECT_EQ(finalRows(vm->task.taskId)[1].text, kSecond) << "the rows after a failed one keep coming";
    EXPECT_TRUE(translatePort.alerts.isEmpty()) << "no alert stops the captions";
    EXPECT_FALSE(translatePort.toasts.isEmpty()) << "the failure is told";
}

TEST_F(LiveCaptionsTest, TheSrtOfTwoRecordingsRunsForwardOnTheirSpeech) {
    if (!recognizerInstalled())
        GTEST_SKIP() << "no English model of the system recognizer is installed (pocketsphinx-en-us)";
    captures.wavPath = spokenSentences(TestEnvironment::home());
    if (captures.wavPath.isEmpty())
        GTEST_SKIP() << "espeak-ng or ffmpeg could not make the speech";
    const QList<Speech> speech = speechIn(captures.wavPath);
    ASSERT_EQ(speech.size(), 2);

    const auto vm = liveSession("two");
    ASSERT_NO_FATAL_FAILURE(record(*vm, 2));
    // Same session and same audio again, so the count goes up to 4 rows in the one task.
    ASSERT_NO_FATAL_FAILURE(record(*vm, 4));
    const QList<RFile> recordings = ObjectStore::resolve(ObjectStore::object<RProject>("two")->streams);
    ASSERT_EQ(recordings.size(), 2);
    const qint64 firstLength = recordings[0].audioLen;
    // The recording includes the quiet after the last sentence. The second recording is therefore
    // shifted by this whole length and not by the end of the last row.
    EXPECT_GT(firstLength, speech[1].end);

    editorPort.path = TestEnvironment::home() + QStringLiteral("/two.srt");
    // Has the editor read the rows again before saving, so that the file covers both recordings.
    editor->reloadRecords();
    editor->saveRowsAsSrtFile(1);
    QFile file(editorPort.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<Speech> cues = srtTimes(QString::fromUtf8(file.readAll()));
    ASSERT_EQ(cues.size(), 4);
    for (qsizetype i = 1; i < cues.size(); ++i)
        EXPECT_GE(cues[i].start, cues[i - 1].end) << "cue " << i + 1 << " starts after cue " << i << " ends";
    // The second recording follows the first, as a merge of the two plays them.
    for (int i = 0; i < 4; ++i) {
        // Both recordings play the same file, so cues 0 and 2 belong to the first sentence and
        // cues 1 and 3 to the second. If the first recording were 11000 ms long and the first
        // sentence began at 500, cue 2 would be expected at 11500.
        const Speech& said = speech[i % 2];
        const qint64 shift = i < 2 ? 0 : firstLength;
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(double(cues[i].start), double(shift + said.start), 300.0);
        EXPECT_NEAR(double(cues[i].end), double(shift + said.end), 300.0);
    }
}

TEST_F(LiveCaptionsTest, AStartWithoutAModelOrLanguageNamesWhatToChooseAndWhere) {
    // Starts a session without a model or language and returns the first alert. The alert is read
    // without waiting, so it has to be shown before startStream returns. If there is none,
    // value(0) gives an empty string, and the comparison fails instead of reading past the end.
    const auto refusal = [&](const QString& id, TranscribeEngine engine) {
        const RProject p = addLiveProject(id, [&](RProject& r) {
            r.recordTranscribe = true;
            r.engine = engine;
            r.modelApple.reset();
        });
        const auto vm = session(p);
        vm->selectedMic = InputDevice{"m", "Mic"};
        recordPort.alerts.clear();
        vm->startStream();
        return recordPort.alerts.value(0);
    };
    EXPECT_EQ(refusal("whisper", TranscribeEngine::localWhisper), noModelRefusal(TranscribeEngine::localWhisper));
    EXPECT_EQ(refusal("recognizer", TranscribeEngine::apple), noLanguageRefusal(TranscribeEngine::apple));

    // A recording that is not transcribed needs neither.
    const RProject plain = addLiveProject("plain", [](RProject& r) {
        // The engine is the one refused above, so it is the switched-off transcription that lets
        // this start through.
        r.recordTranscribe = false;
        r.engine = TranscribeEngine::localWhisper;
    });
    const auto vm = session(plain);
    vm->selectedMic = InputDevice{"m", "Mic"};
    recordPort.alerts.clear();
    vm->startStream();
    EXPECT_TRUE(waitState(*vm, StreamState::capturing)) << recordPort.alerts.join("|").toStdString();
    EXPECT_TRUE(recordPort.alerts.isEmpty());
    vm->stopRecording();
    EXPECT_TRUE(waitState(*vm, StreamState::finished));
}

// The system recognizer never stays without a language, however the engine
// was chosen: the one last picked when it is installed, else English, else
// the first installed; nothing when none is.
TEST_F(LiveCaptionsTest, TheRecognizerTakesAnInstalledLanguage) {
    QStringList installed{QStringLiteral("de_DE"), QStringLiteral("en_US")};
    // The list is captured by reference, so clearing installed later changes what the rule sees.
    // Nothing below calls the rule: it has to notice the changed engine in the store by itself,
    // and must stay alive until the end of the test.
    LiveEngineLanguage rule([&] { return installed; });
    const auto stored = [](const QString& id) { return ObjectStore::object<RProject>(id).value_or(RProject()); };
    const auto chooseRecognizer = [&](const QString& id) {
        // The project starts with another engine and is switched in a second write, so the rule is
        // tried on a change to an existing project.
        const RProject p = addLiveProject(id, [](RProject& r) { r.engine = TranscribeEngine::deepgram; });
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(p.projectId, [](RProject& r) { r.engine = TranscribeEngine::apple; });
        });
    };

    chooseRecognizer("english");
    EXPECT_TRUE(waitFor([&] { return stored("english").modelApple.has_value(); }, 15000));
    // de_DE comes first in the list, so en_US shows that English is preferred over the order of
    // installation.
    EXPECT_EQ(stored("english").modelApple, std::optional<QString>("en_US")) << "English first";

    // The same list gave en_US without this setting, so de_DE can only come from it.
    SettingsStore::write(SettingsKey::latest_use_model_apple, std::optional<QString>("de_DE"));
    chooseRecognizer("latest");
    EXPECT_TRUE(waitFor([&] { return stored("latest").modelApple.has_value(); }, 15000));
    EXPECT_EQ(stored("latest").modelApple, std::optional<QString>("de_DE")) << "the language last picked";

    installed.clear();
    chooseRecognizer("none");
    // That nothing happens cannot be waited for, so two rounds of events give a queued reaction
    // the chance to run. The setting still names de_DE, which must not be taken now that it is no
    // longer installed.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(stored("none").modelApple.has_value()) << "nothing installed: nothing to take";
}
