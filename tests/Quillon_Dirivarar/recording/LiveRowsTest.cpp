// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of live lines, the record files, and a minute of speech through
// the whole whisper.cpp live path.
#include "RecordSessionFixture.h"

#include "../subtitles/QStringPrinting.h"
#include "media/WavFile.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/LiveRowWriter.h"
#include "recording/WhisperLiveChunker.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/AppPaths.h"
#include "support/TestEnvironment.h"
#include "support/TinyWhisperModel.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

namespace {

// Checks how live transcription results become stored subtitle rows, first through the plain rules
// and then through whole recordings. The rule tests call LiveRows directly, the middle tests pass
// results to saveStreamSubtitle by hand and read the store back, and the later ones play a WAV
// file through a started session. Rows are read back sorted by oid and with no filter on their
// state, so deleted and silent rows count too. A session driven by hand needs its start time and
// first oid before a row is saved; a recognizer or model file has to be in place before
// startStream.
QList<RSubtitle> rowsOf(const QString& taskId) {
    return ObjectStore::objects<RSubtitle>(
        Query().where(QStringLiteral("taskId"), taskId).orderBy(QStringLiteral("oid")));
}

// Waits for the condition as long as `progress` keeps changing: work done a
// piece at a time takes as long as the machine needs for every piece, and the
// wait fails only once no piece has come for `stallMs`.
bool waitWhileProgressing(const std::function<bool()>& condition, const std::function<int()>& progress, int stallMs) {
    // Each round gets a fresh stallMs, so the total wait has no upper bound while the counter
    // moves. With a stall of 60 s and a piece every 50 s, seven pieces are waited for over about
    // 350 s.
    for (;;) {
        const int before = progress();
        // The inner wait may end because of progress alone, so the condition is asked again before
        // success is reported.
        if (QTest::qWaitFor([&] { return condition() || progress() != before; }, stallMs) && condition())
            return true;
        // An unchanged counter ends the wait. The condition gets one last look, since it may have
        // come true without moving the counter.
        if (progress() == before)
            return condition();
    }
}

} // namespace

// Results carry seconds of the session clock, rows hold milliseconds from the recording start:
// 101.25 - 100.0 = 1.25 s gives 1250. A time before the recording start becomes 0, an end before
// its start is raised to the start, and a missing start or recording start gives all zeros.
TEST(LiveRowRulesTest, TimesFromTheRecordingStart) {
    const std::optional<double> none;
    const struct {
        const char* name;
        std::optional<double> start, end, startTime;
        // In the order start, end, length. Without an end the start is still kept, {1500, 0, 0},
        // so an end of 0 can lie below the start.
        LiveRows::Times expected;
    } cases[] = {
        {"inside the recording", 101.25, 103.9, 100.0, {1250, 3900, 2650}},
        {"truncated, not rounded", 100.0019, 100.0029, 100.0, {1, 2, 1}},
        {"a start before the recording start", 99.0, 101.0, 100.0, {0, 1000, 1000}},
        {"an end before the start", 102.0, 101.0, 100.0, {2000, 2000, 0}},
        {"an end before the recording start", 101.0, 99.0, 100.0, {1000, 1000, 0}},
        {"no start", none, 101.0, 100.0, {0, 0, 0}},
        {"no recording start", 101.0, 102.0, none, {0, 0, 0}},
        {"no end", 101.5, none, 100.0, {1500, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LiveRows::timesOf(c.start, c.end, c.startTime), c.expected) << c.name;
}

// Replacement characters (U+FFFD, the bytes ef bf bd) are dropped and the ends trimmed. A text of
// nothing but these and blanks comes out empty, while a blank between words stays, as in "caf
// latte".
TEST(LiveRowRulesTest, TextsExtensionsAndSnapshotNames) {
    const struct {
        const char* raw;
        const char* cleaned;
    } texts[] = {
        {"  hello world \n", "hello world"},
        {"caf\xef\xbf\xbd\xef\xbf\xbd latte", "caf latte"},
        {"\xef\xbf\xbd \t", ""},
        {" \xe4\xbd\xa0\xe5\xa5\xbd\xef\xbf\xbd ", "\xe4\xbd\xa0\xe5\xa5\xbd"},
        {"\n\n", ""},
    };
    for (const auto& t : texts)
        EXPECT_EQ(LiveRows::cleanText(QString::fromUtf8(t.raw)), QString::fromUtf8(t.cleaned)) << t.raw;

    // Video decides first: with it the microphone makes no difference. Without video a microphone
    // gives .m4a, and neither gives .caf.
    const struct {
        bool video, mic;
        const char* extension;
    } extensions[] = {{true, true, ".mp4"}, {true, false, ".mp4"}, {false, true, ".m4a"}, {false, false, ".caf"}};
    // Leaves extension() as the base class has it, so the loop can check that the default naming
    // agrees with LiveRows::recordFileExtension for the same flags.
    class DefaultNaming : public RecordWriterFactory {
    public:
        std::unique_ptr<RecordWriter> makeWriter(const CaptureRequest&) override { return nullptr; }
    } naming;
    for (const auto& e : extensions) {
        EXPECT_EQ(LiveRows::recordFileExtension(e.video, e.mic), e.extension);
        CaptureRequest request;
        request.video = e.video;
        request.microphone = e.mic;
        EXPECT_EQ(naming.extension(request), e.extension);
    }

    // Without a window name the snapshot's name is built from the given text and number; with one,
    // the window name is used alone.
    EXPECT_EQ(LiveRows::snapshotName(std::nullopt, QStringLiteral("1215-2130"), 4), "Rec-1215-2130 #4");
    EXPECT_EQ(LiveRows::snapshotName(QStringLiteral("Team call"), QStringLiteral("1215-2130"), 4), "Team call");
}

class LiveRowsTest : public RecordSessionTest {
protected:
    // A session whose recording started at 100 s on the session clock.
    std::shared_ptr<RecordViewModel> recordingSession(const QString& id) {
        auto vm = session(addLiveProject(id));
        // With this start a result at 100.5 is stored at 500 ms.
        vm->startTime = 100.0;
        // Called for its side effect: it sets startOid from the rows already in the task, and line
        // n of the recording is then stored with oid startOid + n.
        vm->maxStreamSubtitleOid();
        return vm;
    }
    // A live project that transcribes application audio with whisper.cpp in English.
    RProject whisperProject(const QString& id, const RModel& model) {
        return addLiveProject(id, [&](RProject& r) {
            r.engine = TranscribeEngine::localWhisper;
            r.model = Link<RModel>::to(model);
            r.recordTranscribe = true;
            r.recordSource = RecordSource::app;
            r.lang = "en";
        });
    }
};

TEST_F(LiveRowsTest, ResultsOfALineUpdateItsOneRowUntilItIsFinal) {
    const auto vm = recordingSession(QStringLiteral("rows"));
    EXPECT_EQ(vm->startOid, 1);
    // The key is looked up but not used up: no row is added in this transaction, so the next
    // inserted row is expected to get it.
    const qint64 firstId = ObjectStore::write([](WriteTxn& t) { return t.nextKey<RSubtitle>(); });
    vm->saveStreamSubtitle(0, " hel", 100.5, 101.0, false, false, std::nullopt, false);
    vm->saveStreamSubtitle(0, "hello wor", 100.5, 102.0, false, false, std::nullopt, false);
    // This result has the microphone flag true while the row began with false, which is what the
    // check on row.mic below depends on.
    const RSubtitle last = vm->saveStreamSubtitle(0, "hello world\n", 100.5, 103.25, true, true, "en", false).value();
    QList<RSubtitle> rows = rowsOf(vm->task.taskId);
    ASSERT_EQ(rows.size(), 1);
    const RSubtitle& row = rows.first();
    EXPECT_EQ(row.id, firstId);
    EXPECT_EQ(last.id, firstId);
    EXPECT_EQ(row.oid, 1.0);
    EXPECT_EQ(row.text, "hello world");
    EXPECT_EQ(row.streamState, RealTimeStreamState::finish);
    EXPECT_EQ(row.state, SubtitleState::normal);
    // 100.5 - 100.0 starts the row at 500 and 103.25 - 100.0 ends it at 3250, which leaves a
    // length of 2750. tft holds both ends as text.
    EXPECT_EQ(row.t0, 500);
    EXPECT_EQ(row.t1, 3250);
    EXPECT_EQ(row.tlen, 2750);
    EXPECT_EQ(row.tft, "00:00:00,500 - 00:00:03,250");
    EXPECT_TRUE(row.chunkFirst);
    EXPECT_FALSE(row.mic) << "the microphone flag is the first result's";
    EXPECT_EQ(row.detectedLang, "en");
    EXPECT_EQ(row.projectId, vm->project.projectId);
    EXPECT_EQ(row.projectName, vm->project.fileName);

    // The next line: its own row, the next key; no times without an end.
    vm->saveStreamSubtitle(1, "next", 103.25, std::nullopt, false, true, std::nullopt, false);
    rows = rowsOf(vm->task.taskId);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].id, firstId + 1);
    EXPECT_EQ(rows[1].oid, 2.0);
    // chunkFirst marks the first row of a recording, so the second line has it false.
    EXPECT_FALSE(rows[1].chunkFirst);
    EXPECT_TRUE(rows[1].mic);
    EXPECT_EQ(rows[1].streamState, RealTimeStreamState::streaming);
    EXPECT_EQ(rows[1].t0, 3250);
    EXPECT_EQ(rows[1].t1, 0);
    // An update without all the times keeps them.
    vm->saveStreamSubtitle(1, "next one", std::nullopt, 104.0, false, true, std::nullopt, false);
    EXPECT_EQ(rowsOf(vm->task.taskId)[1].text, "next one");
    // Times computed from the missing start would give 0 here; 3250 shows that the stored ones
    // were left alone while the text changed.
    EXPECT_EQ(rowsOf(vm->task.taskId)[1].t0, 3250);
}

// The last argument marks a result as silent and gives the row the state liveSilent. A later
// result of the same line with words turns that row to normal instead of adding another.
TEST_F(LiveRowsTest, ASilentLineBecomesNormalWhenWordsCome) {
    const auto vm = recordingSession(QStringLiteral("silent"));
    const RSubtitle quiet = vm->saveStreamSubtitle(0, "", 100.0, 102.0, false, false, std::nullopt, true).value();
    EXPECT_EQ(quiet.state, SubtitleState::liveSilent);
    EXPECT_EQ(rowsOf(vm->task.taskId).first().state, SubtitleState::liveSilent);
    vm->saveStreamSubtitle(0, "words", 100.0, 104.0, false, false, std::nullopt, false);
    const QList<RSubtitle> rows = rowsOf(vm->task.taskId);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().state, SubtitleState::normal);
    EXPECT_EQ(rows.first().text, "words");
    // A deleted row of the line is not reopened: the result gets a new row.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RSubtitle>(rows.first().id, [](RSubtitle& r) { r.state = SubtitleState::deleted; });
    });
    vm->saveStreamSubtitle(0, "again", 100.0, 105.0, true, false, std::nullopt, false);
    // The count covers the deleted row and the new one. Writing into the deleted row would leave
    // the new words in a row that stays deleted, or bring a removed row back.
    EXPECT_EQ(rowsOf(vm->task.taskId).size(), 2);
}

// A second recording in a task numbers its rows after those already there. The deleted row at 40
// is ignored, so the highest oid is 2.5 and startOid becomes the next whole number, 3.
TEST_F(LiveRowsTest, ANewRecordingContinuesAfterTheTasksHighestLiveRow) {
    const auto vm = recordingSession(QStringLiteral("order"));
    // An empty task gives 0, and with it the first oid 1.
    EXPECT_EQ(vm->maxStreamSubtitleOid(), 0.0);
    EXPECT_EQ(vm->startOid, 1);
    ObjectStore::write([&](WriteTxn& t) {
        for (double oid : {1.0, 2.5, 40.0}) {
            RSubtitle r;
            r.taskId = vm->task.taskId;
            r.oid = oid;
            r.state = oid == 40.0 ? SubtitleState::deleted : SubtitleState::normal;
            t.add(r);
        }
    });
    EXPECT_EQ(vm->maxStreamSubtitleOid(), 2.5);
    EXPECT_EQ(vm->startOid, 3);
    // The deleted row is left out of this count as well.
    EXPECT_EQ(vm->latestTaskRowCount(), 2);
    vm->saveStreamSubtitle(0, "first of the second recording", 100.0, 101.0, true, false, std::nullopt, false);
    // Sorted by oid the task now holds 1, 2.5, 3 and 40, so the new row is at index 2. value()
    // gives a default row if that index does not exist.
    EXPECT_EQ(rowsOf(vm->task.taskId).value(2).oid, 3.0);
}

// Inserting a row does more than store it: the record file's length is brought up to date, the row
// joins the tiny view's list and the unread count rises. An update of the same row leaves the list
// and the count as they are.
TEST_F(LiveRowsTest, AnInsertedRowLengthensTheFileAndReachesTheTinyView) {
    const auto vm = recordingSession(QStringLiteral("events"));
    const qint64 fileId = ObjectStore::write([](WriteTxn& t) { return t.nextKey<RFile>(); });
    // The record file comes before the row, so that the row can carry its id as sid and the length
    // has a file to go to.
    const QString path = vm->createRecordFile(fileId, StreamSource::mic, false, QStringLiteral(".m4a"));
    ASSERT_TRUE(vm->currentRStream.has_value());
    vm->winMode = RecordWinMode::tiny;
    vm->miniMode = true;
    // The file's length follows the clock, not the row: 107.5 - 100.0 gives 7500 ms although the
    // result ends at 101.0.
    sessionClock.advance(107.5); // 7.5 s into the recording
    const RSubtitle row = vm->saveStreamSubtitle(0, "hi", 100.0, 101.0, false, false, std::nullopt, false).value();
    EXPECT_EQ(ObjectStore::object<RFile>(fileId)->audioLen, 7500);
    EXPECT_EQ(row.sid, fileId);
    ASSERT_EQ(vm->tinyViewSessionRows.size(), 1);
    EXPECT_EQ(vm->tinyViewSessionRows.first().text, "hi");
    EXPECT_EQ(vm->miniModeUnreads, 1);
    // Updates are no new rows.
    vm->saveStreamSubtitle(0, "hi there", 100.0, 102.0, true, false, std::nullopt, false);
    EXPECT_EQ(vm->tinyViewSessionRows.size(), 1);
    EXPECT_EQ(vm->miniModeUnreads, 1);
    EXPECT_TRUE(QFileInfo(path).dir().exists());
}

// Follows a record file from creation to completion: it begins as merging with size 0 and becomes
// inited once updateRecordFile has stored its size and length.
TEST_F(LiveRowsTest, ARecordFileLiesInTheProjectFolderUntilItIsFinished) {
    const auto vm = session(addLiveProject(QStringLiteral("files"), [](RProject& r) { r.fileName = "Talk.mp4"; }));
    const qint64 fileId = ObjectStore::write([](WriteTxn& t) { return t.nextKey<RFile>(); });
    const QString path = vm->createRecordFile(fileId, StreamSource::merge, false, QStringLiteral(".caf"));
    const QFileInfo info(path);
    EXPECT_EQ(info.absolutePath(), QDir(project("files").projectFolder()).absolutePath());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^stream_\\d{14}-[a-z0-9]{10}\\.caf$")).match(info.fileName()).hasMatch())
        << info.fileName().toStdString();
    const RFile file = *ObjectStore::object<RFile>(fileId);
    // The name is "stream_" (7 characters), the file id and ".caf" (4). Starting at 7 and taking
    // 11 off the length leaves the 25 characters of the id: 14 digits, a dash and 10 letters or
    // digits.
    EXPECT_EQ(file.fileId, info.fileName().mid(7, info.fileName().size() - 11));
    EXPECT_EQ(file.state, RFileState::merging);
    EXPECT_EQ(file.taskId, vm->task.taskId);
    // The project's file name Talk.mp4 without its extension.
    EXPECT_EQ(file.taskSnapShotName, "Talk");
    EXPECT_EQ(file.fileSize, 0);
    EXPECT_EQ(project("files").streams.keys<RFile>(), QList<qint64>{fileId});
    // The selection may be set later from the event loop, so it is waited for before it is
    // compared.
    ASSERT_TRUE(waitFor([&] { return vm->stSelectionScrollTo == fileId; }));
    EXPECT_EQ(vm->stSelectionStream, QSet<qint64>{fileId});

    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(QByteArray(4096, 'a'));
    // Closing writes out buffered bytes. The size is taken from the file on disk and could
    // otherwise come out too small.
    written.close();
    ObjectStore::write([&](WriteTxn& t) { RecordViewModel::updateRecordFile(t, fileId, path, 61.2349); });
    const RFile done = *ObjectStore::object<RFile>(fileId);
    EXPECT_EQ(done.state, RFileState::inited);
    EXPECT_EQ(done.fileSize, 4096);
    // 61.2349 s is cut to 61234 whole milliseconds, not rounded, as the times of rows are.
    EXPECT_EQ(done.audioLen, 61234);
}

// ---- A minute of speech through the live whisper.cpp path ------------------------------------------------

namespace {

// Runs ffmpeg over the inputs and filters to a 48 kHz stereo 16-bit WAV file.
bool stereo48k(const QStringList& inputs, const QString& out) {
    QProcess ffmpeg;
    // -y replaces an output left by an earlier run, and -nostdin keeps ffmpeg from reading the
    // terminal.
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-v", "error", "-y"} + inputs +
                                               QStringList{"-ar", "48000", "-ac", "2", "-c:a", "pcm_s16le", out});
    // waitForFinished is also false when ffmpeg could not be started, so a missing program and a
    // run of over 60 s both end as false. The exit code is asked only after the process has ended.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

// Sentences of espeak-ng speech with pauses, padded to a minute, as a 48 kHz
// stereo WAV file as a screen recorder captures it; empty when espeak-ng or
// ffmpeg fails.
QString minuteOfSpeech(const QString& folder) {
    const QString speech = folder + QStringLiteral("/speech.wav");
    const QString out = folder + QStringLiteral("/minute.wav");
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-w"), speech,
                  QStringLiteral("The quick brown fox jumps over the lazy dog. We will meet at the station after "
                                 "lunch. Please bring the red folder to my office. The weather was cold and windy "
                                 "all week. Thank you for listening to this recording.")});
    // The speech has to be complete on disk before ffmpeg reads it as its input.
    if (!espeak.waitForFinished(60000) || espeak.exitCode() != 0)
        return {};
    // apad with whole_dur fills up with silence to 60 s, so the length does not depend on how fast
    // the voice speaks.
    if (!stereo48k({"-i", speech, "-af", "apad=whole_dur=60"}, out))
        return {};
    return out;
}

} // namespace

// Runs the chunker and whisper.cpp on a small generated model that hears no words, so the checks
// concern the order and times of rows and the record file, not the text.
TEST_F(LiveRowsTest, AMinuteOfSpeechBecomesLiveRowsAndAFinishedRecordFile) {
    const QString wav = minuteOfSpeech(TestEnvironment::home());
    // The speech programs are optional: without them the test is skipped, not failed.
    if (wav.isEmpty())
        GTEST_SKIP() << "espeak-ng or ffmpeg could not make the speech";
    captures.wavPath = wav;
    const RModel model = addModel("ggml-live", ModelSize::tiny, false);
    // The file has to lie in the models folder under the stored model's file name before the
    // session starts and loads it.
    ASSERT_TRUE(TinyWhisperModel::write(QDir(AppPaths::modelsPath()).filePath(model.fileName), true));
    const RProject p = whisperProject("minute", model);
    const auto vm = session(p);
    vm->startStream();
    ASSERT_TRUE(waitState(*vm, StreamState::capturing)) << recordPort.errors.join("|").toStdString();
    EXPECT_TRUE(vm->hasLiveChunker());
    // Half a second more than the file holds, so that playback reaches its end.
    play(60.5);
    // About 29 windows of two new seconds each: seven finished lines and one in progress.
    const auto finished = [&] {
        int n = 0;
        for (const RSubtitle& r : rowsOf(vm->task.taskId))
            n += r.streamState == RealTimeStreamState::finish ? 1 : 0;
        return n;
    };
    // Every window is recognised, however far whisper.cpp falls behind: on a
    // loaded machine the minute takes several, and a row starts or finishes at
    // least every third window.
    const auto rowsAndFinished = [&] { return int(rowsOf(vm->task.taskId).size()) + finished(); };
    // The stop has to wait for the seven lines, because windows still queued at a stop are dropped
    // and their rows would be missing.
    ASSERT_TRUE(waitWhileProgressing([&] { return finished() >= 7; }, rowsAndFinished, 60000)) << finished();
    vm->stopRecording();
    ASSERT_TRUE(waitState(*vm, StreamState::finished));

    const QList<RSubtitle> rows = rowsOf(vm->task.taskId);
    // A line in progress at the stop may add a row, so seven is a minimum.
    ASSERT_GE(rows.size(), 7);
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].oid, double(i + 1));
        EXPECT_EQ(rows[i].state, SubtitleState::liveSilent) << "the generated model hears no words";
        EXPECT_EQ(rows[i].chunkFirst, i == 0);
        if (i > 0) {
            EXPECT_EQ(rows[i].t0, rows[i - 1].t1) << "each line starts where the previous one ended";
        }
        EXPECT_GE(rows[i].t1, rows[i].t0);
    }
    // 60.5 s were played, so the last row may end at most 1.5 s after that.
    EXPECT_LE(rows.last().t1, 62000);
    const QList<RFile> recorded = files(p.projectId);
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded.first().state, RFileState::inited);
    // Accepts 59400 to 60600 ms, so both the 60 s of the file and the 60.5 s played fit.
    EXPECT_NEAR(double(recorded.first().audioLen), 60000.0, 600.0);
    EXPECT_EQ(recorded.first().fileSize, QFileInfo(recorded.first().url).size());
    EXPECT_EQ(rows.first().sid, recorded.first().id);
    EXPECT_TRUE(recordPort.errors.isEmpty()) << recordPort.errors.join("|").toStdString();
}

// A failing converter must not end the recording. One error is expected for each recording, not
// one for each piece of audio, and a new recording in the same session reports it again.
TEST_F(LiveRowsTest, AConverterThatCannotBeMadeIsShownOncePerRecording) {
    // A hundred channels are more than the resampler takes.
    const QString path = TestEnvironment::home() + QStringLiteral("/hundred.wav");
    {
        // The count given to append covers all channels: one second is 16000 frames of 100
        // samples, 1,600,000 in all. The block ends the writer's life before the capture uses the
        // file.
        WavWriter writer(path, 16000, 100);
        const std::vector<int16_t> silence(size_t(16000) * 100, 0);
        writer.append(silence.data(), silence.size());
        writer.finish();
    }
    captures.wavPath = path;
    const RProject p = addLiveProject("channels", [](RProject& r) {
        r.recordTranscribe = true;
        r.engine = TranscribeEngine::parakeet;
        r.modelParakeet = "pk";
    });
    const auto vm = session(p);
    vm->selectedMic = InputDevice{"m", "Mic"};
    for (int recording = 1; recording <= 2; ++recording) {
        SCOPED_TRACE(recording);
        vm->startStream();
        // Checked at once, without the wait used for the whisper.cpp projects: the session is
        // expected to be capturing when startStream returns.
        ASSERT_EQ(vm->streamState(), StreamState::capturing) << recordPort.errors.join("|").toStdString();
        play(1.0);
        // Errors add up over both recordings, so the second round waits for two entries.
        ASSERT_TRUE(waitFor([&] { return recordPort.errors.size() >= recording; }));
        vm->stopRecording();
        ASSERT_TRUE(waitState(*vm, StreamState::finished));
        // Asked after the stop, when repeated reports would have shown: exactly one message in the
        // first round, two in the second.
        EXPECT_EQ(recordPort.errors, QStringList(recording, Texts::textCantInitConverter()));
        // Without a converter no sample may reach the engine.
        EXPECT_EQ(engineParakeet.samples, 0);
    }
    // The recording itself is kept.
    EXPECT_GT(files(p.projectId).first().fileSize, 44);
}

namespace {

// Answers at once, or holds each window until let go.
class GatedRecognizer : public LiveRecognizer {
public:
    // The members are atomic because the test reads and sets them while transcribe runs on another
    // thread.
    std::atomic<int> windows{0};
    std::atomic<bool> hold{false};
    std::atomic<bool> open{false};
    WhisperHeard transcribe(std::span<const float>, const QString&, bool, bool) override {
        // Counted before the hold, so the test can see that a window has entered while it is still
        // being held.
        ++windows;
        while (hold && !open)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // One segment, from 0.5 to 1.5 s of the window.
        return {QStringLiteral("words"), std::nullopt, {{QStringLiteral("words"), 0.5, 1.5}}};
    }
};

} // namespace

// Covers two moments at which a finished result must be thrown away: the recording was stopped
// during recognition, or the session was released before the main thread handled the result.
TEST_F(LiveRowsTest, WindowsOfAStoppedOrReleasedRecordingStoreNothing) {
    auto recognizer = std::make_shared<GatedRecognizer>();
    // Both sessions get this one recognizer, so its counter and its hold flag are set anew between
    // them.
    registry->services().loadRecognizer = [recognizer](const QString&) { return recognizer; };
    captures.wavPath = makeWav(QStringLiteral("long.wav"), 30.0);
    const RModel model = addModel("ggml-gated", ModelSize::tiny, false);
    const auto start = [&](const QString& id) {
        const auto vm = session(whisperProject(id, model));
        vm->startStream();
        // EXPECT_TRUE and not ASSERT_TRUE, since the ASSERT macros return without a value and this
        // lambda returns the session.
        EXPECT_TRUE(waitState(*vm, StreamState::capturing)) << recordPort.errors.join("|").toStdString();
        return vm;
    };

    // Stopped while whisper.cpp runs over a window, with more windows queued.
    recognizer->hold = true;
    const auto stopped = start(QStringLiteral("stopped"));
    play(9.0);
    // Waits until the first window is inside transcribe; an earlier stop would not meet a running
    // recognition.
    ASSERT_TRUE(waitFor([&] { return recognizer->windows == 1; }));
    stopped->stopRecording();
    // Opened after the stop, so the held window gives its words to a session already told to stop.
    // The other way round a row could be stored before the stop.
    recognizer->open = true;
    ASSERT_TRUE(waitState(*stopped, StreamState::finished));
    // qWait runs the event loop, so a result posted late would be stored now and found below.
    QTest::qWait(100);
    // Still 1: the windows queued behind the held one were dropped, not recognised.
    EXPECT_EQ(recognizer->windows, 1);
    EXPECT_TRUE(rowsOf(stopped->task.taskId).isEmpty());

    // Released after a result was handed to the main thread, before it was stored.
    recognizer->hold = false;
    // Counts from 0 again, so that the wait below sees the first window of this session.
    recognizer->windows = 0;
    const auto released = start(QStringLiteral("released"));
    play(3.0);
    ASSERT_TRUE(waitFor([&] { return recognizer->windows == 1; }));
    // msleep blocks this thread without running events, whereas qWait could deliver the result
    // before the release.
    QThread::msleep(200); // the result is on its way; the main thread has not run it
    released->releaseResources();
    QTest::qWait(100);
    EXPECT_TRUE(rowsOf(released->task.taskId).isEmpty());
}

namespace {

// Takes any sound above a whisper for speech, as a recognizer that hears it
// would: one segment from its first loud sample to its last.
class LoudnessRecognizer : public LiveRecognizer {
public:
    // Times are seconds from the first sample at 16 kHz. If samples 16000 to 23999 are loud, t0 is
    // 1.0 and t1 is 24000 / 16000 = 1.5.
    WhisperHeard transcribe(std::span<const float> samples, const QString&, bool, bool) override {
        const auto loud = [](float s) { return std::abs(s) > 0.05f; };
        const auto first = std::find_if(samples.begin(), samples.end(), loud);
        // Nothing loud gives an empty result. Past this point the backward search is sure to find
        // a sample.
        if (first == samples.end())
            return {};
        const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
        const double t0 = double(first - samples.begin()) / 16000.0;
        const double t1 = double(samples.rend() - last) / 16000.0;
        return {QStringLiteral("a tone"), std::nullopt, {{QStringLiteral("a tone"), t0, t1}}};
    }
};

// Forty seconds as a screen recorder captures them (48 kHz stereo): a tone
// from 4.0 to 5.5 s and, after a long quiet, one from 30.0 to 31.0 s.
QString twoTones(const QString& folder) {
    const QString out = folder + QStringLiteral("/tones.wav");
    // adelay shifts the tones by 4000 and 30000 ms. apad makes both inputs endless and atrim cuts
    // the mix at 40 s, which gives the quiet after the second tone. normalize=0 keeps each tone at
    // its level, where amix would otherwise scale its inputs down.
    if (!stereo48k({"-f", "lavfi", "-i", "sine=f=440:r=48000:d=1.5", "-f", "lavfi", "-i", "sine=f=660:r=48000:d=1",
                    "-filter_complex",
                    "[0]adelay=4000,apad[a];[1]adelay=30000,apad[b];[a][b]amix=inputs=2:normalize=0,atrim=end=40"},
                   out))
        return {};
    return out;
}

} // namespace

// The recognizer reports exactly where a tone lies in its window, so the place of each row in the
// recording can be compared with the place of its tone in the file.
TEST_F(LiveRowsTest, WhisperRowsAreTimedWhereTheirSoundIsInTheRecording) {
    const QString wav = twoTones(TestEnvironment::home());
    ASSERT_FALSE(wav.isEmpty()) << "ffmpeg could not make the tones";
    captures.wavPath = wav;
    registry->services().loadRecognizer = [](const QString&) { return std::make_shared<LoudnessRecognizer>(); };
    const RModel model = addModel("ggml-loudness", ModelSize::tiny, false);
    const auto vm = session(whisperProject("tones", model));
    vm->startStream();
    ASSERT_TRUE(waitState(*vm, StreamState::capturing)) << recordPort.errors.join("|").toStdString();
    play(40.0);
    // Leaves out silent rows and rows still in progress, whose end may yet move.
    const auto heard = [&] {
        QList<RSubtitle> rows;
        for (const RSubtitle& r : rowsOf(vm->task.taskId))
            if (r.state == SubtitleState::normal && r.streamState == RealTimeStreamState::finish)
                rows << r;
        return rows;
    };
    ASSERT_TRUE(waitFor([&] { return heard().size() == 2; }, 30000)) << heard().size();
    vm->stopRecording();
    ASSERT_TRUE(waitState(*vm, StreamState::finished));

    const QList<RSubtitle> rows = heard();
    // Each row where its tone is, to a hundredth of a second:
    // the first not from the recording's start, the second not from where the
    // quiet lines before it ended.
    const struct { qint64 t0, t1; } expected[] = {{4000, 5500}, {30000, 31000}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].text, "a tone");
        // The bound is 20 ms to either side, so the first row may start from 3980 to 4020.
        EXPECT_NEAR(double(rows[i].t0), double(expected[i].t0), 20.0);
        EXPECT_NEAR(double(rows[i].t1), double(expected[i].t1), 20.0);
        EXPECT_EQ(rows[i].tlen, rows[i].t1 - rows[i].t0);
    }
    // No row of the recording, heard or quiet, starts before the one before it ended.
    const QList<RSubtitle> all = rowsOf(vm->task.taskId);
    // Unlike in the minute of speech a gap between rows is allowed, because a row begins at its
    // tone; an overlap is not.
    for (int i = 1; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(all[i].t0, all[i - 1].t1);
        EXPECT_GE(all[i].t1, all[i].t0);
    }
    EXPECT_TRUE(recordPort.errors.isEmpty()) << recordPort.errors.join("|").toStdString();
}
