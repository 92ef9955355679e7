// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpeechRun.h"

#include "FakeSynthesizer.h"
#include "speech/WavAssembly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs SpeechRun on rows whose text gives the length of their speech in milliseconds, so each
// position in the resulting WAV can be worked out by hand. FakeSynthesizer returns samples that
// are not zero and notes its calls, while this port notes what the run reports. The run has
// finished when SpeechRun::run returns, so the tests read both at once. The port's lists only
// grow, so a test with several runs puts in a new port before each further one.
class RecordingRunPort : public SpeechRunPort {
public:
    QStringList progress;
    QStringList saves;
    QStringList reveals;
    QStringList errors;
    int nothing = 0;
    QList<qint64> late;
    int finished = 0;
    // Once set it stays set, so a single report after finish() is enough to be seen.
    bool reportedAfterFinish = false;

    // note() runs first through the comma operator, and a cleared progress text is kept as "-".
    void setProgress(const std::optional<QString>& text) override { note(), progress << text.value_or("-"); }
    void offerSave(const QString& path, const QString& name) override { note(), saves << path + "|" + name; }
    void revealFile(const QString& path) override { note(), reveals << path; }
    void showError(const QString& text) override { note(), errors << text; }
    void showNothingToSpeak() override { note(), ++nothing; }
    void showLateSpeech(qint64 latestMs) override { note(), late << latestMs; }
    // Does not call note(), so a second finish shows in the count and not in reportedAfterFinish.
    void finish() override { ++finished; }

private:
    int note() {
        reportedAfterFinish = reportedAfterFinish || finished > 0;
        return 0;
    }
};

// Takes oid from the id and tlen from the two times, so a row's fields always agree with each
// other.
RSubtitle row(qint64 id, qint64 t0, qint64 t1, const QString& text, const QString& text1 = {}) {
    RSubtitle r;
    r.id = id;
    r.oid = double(id);
    r.t0 = t0;
    r.t1 = t1;
    r.tlen = t1 - t0;
    r.text = text;
    r.text1 = text1;
    return r;
}

class SpeechRunTest : public ::testing::Test {
protected:
    // Leaves the voice, the translation switch and isAllRows as SpeechRunRequest sets them; tests
    // that depend on them set them afterwards.
    SpeechRunRequest request(RSpeechGenStrategy strategy, QList<RSubtitle> rows, qint64 leading = 0) {
        SpeechRunRequest r;
        r.strategy = strategy;
        r.frozenRows = rows;
        r.liveRowCount = rows.size();
        r.leadingOffsetMs = leading;
        r.baseName = QStringLiteral("talk");
        r.runRoot = m_dir.path();
        return r;
    }
    // The port keeps a save as "path|name", so the part before the bar is the file. Gives empty
    // bytes when nothing was offered or the file cannot be opened.
    QByteArray savedWav() const {
        if (port.saves.isEmpty())
            return {};
        QFile file(port.saves.first().section(u'|', 0, 0));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    FakeSynthesizer synth;
    RecordingRunPort port;
};

} // namespace

TEST_F(SpeechRunTest, LongSpeechIsTakenBackFromLaterSilence) {
    // Row 1 speaks from 0 to 2600 and overruns by 600 ms, row 2 follows from 2600 to 4100, and row
    // 3 from 4100 to 6600. Silence then fills up to the last row's end at 7000.
    SpeechRun::run(request(RSpeechGenStrategy::padding,
                           {row(1, 0, 2000, "2600"), row(2, 2000, 4000, "1500"), row(3, 4000, 7000, "2500")}),
                   synth, port);
    EXPECT_EQ(port.finished, 1);
    EXPECT_TRUE(port.errors.isEmpty());
    const QByteArray wav = savedWav();
    EXPECT_EQ(WavAssembly::getAudioDurationFromWAV(wav), 7000);
    // The second row's speech follows the first's without a gap (it overran
    // by 600 ms), and the third's starts at 4100 ms, 100 ms late.
    const auto sampleAt = [&wav](qint64 ms) { return wav.at(44 + ms * 48); };
    // One millisecond is 48 bytes after the 44-byte header. The fake's samples are 100, low byte
    // first, so a byte other than zero means speech and zero means silence.
    EXPECT_NE(sampleAt(2600), 0);
    EXPECT_NE(sampleAt(4099), 0);
    EXPECT_NE(sampleAt(4100), 0);
    EXPECT_EQ(sampleAt(6700), 0);
    // The count is of rows already done when the next one starts, so it ends at 2/3.
    EXPECT_EQ(port.progress, QStringList({"Initializing model", "0/3", "1/3", "2/3"}));
    EXPECT_EQ(port.saves.first().section(u'|', 1), "talk");
    EXPECT_EQ(QFileInfo(port.saves.first().section(u'|', 0, 0)).fileName(), "tts.wav");
    EXPECT_TRUE(synth.calls.contains("release"));
    // Only the greatest delay is told: 600 ms for row 2, not the 100 ms of row 3.
    EXPECT_EQ(port.late, QList<qint64>{600}) << "the second row's speech starts 600 ms late";
}

// Long rows one after another push the later rows' speech seconds late: the
// run says how late at most, with the file, for padding and for the media's
// audio replaced alike.
TEST_F(SpeechRunTest, SpeechPushedSecondsLateIsSaid) {
    for (const auto strategy : {RSpeechGenStrategy::padding, RSpeechGenStrategy::replace}) {
        SCOPED_TRACE(int(strategy));
        port = RecordingRunPort();
        // Each row holds 1 s and speaks 2.5 s: the fourth starts 4.5 s late.
        SpeechRun::run(request(strategy, {row(1, 0, 1000, "2500"), row(2, 1000, 2000, "2500"),
                                          row(3, 2000, 3000, "2500"), row(4, 3000, 4000, "2500")}),
                       synth, port);
        // The first three speeches end at 2500, 5000 and 7500 ms, and the fourth row is due at
        // 3000, which leaves it 4500 ms late.
        ASSERT_EQ(port.finished, 1);
        // Said before the file is offered or the media's audio replaced.
        EXPECT_EQ(port.late, QList<qint64>{4500});
    }
}

TEST_F(SpeechRunTest, LeadingOffsetPutsSilenceFirstAndTheAudioRunsToTheLastEnd) {
    SpeechRun::run(request(RSpeechGenStrategy::padding,
                           {row(1, 1500, 3500, "2600"), row(2, 3500, 5500, "1500"), row(3, 5500, 8500, "2500")}, 1500),
                   synth, port);
    const QByteArray wav = savedWav();
    EXPECT_EQ(WavAssembly::getAudioDurationFromWAV(wav), 8500);
    // 1500 ms of 48 bytes each are 72,000 bytes of silence; the first speech starts right after
    // them. It all ends at 8100 ms, and silence fills the rest up to 8500.
    EXPECT_EQ(wav.mid(44, 72000), QByteArray(72000, '\0'));
    EXPECT_NE(wav.at(44 + 72000), 0);
}

TEST_F(SpeechRunTest, RowsAreplacedAtTheirStartsAndSkippedRowsAreSilence) {
    // Each entry holds a start, an end and its WAV. Less the origin of 1000, the x bytes fill 0 to
    // 1000 ms and the y bytes 4000 to 4500, with silence between and after them.
    const auto pieces = SpeechRun::layOut({{1000, 2000, WavAssembly::speechWav(QByteArray(1000 * 48, 'x'))},
                                           {5000, 6000, WavAssembly::speechWav(QByteArray(500 * 48, 'y'))}},
                                          1000, 0);
    const auto merged = WavAssembly::mergeAudioData(pieces);
    ASSERT_TRUE(merged);
    // Origin 1000: the second row starts at 4000 ms, and the audio lasts to 5000.
    EXPECT_EQ(WavAssembly::getAudioDurationFromWAV(*merged), 5000);
    EXPECT_EQ(merged->at(44 + 3999 * 48), 0);
    EXPECT_EQ(merged->at(44 + 4000 * 48), 'y');
}

TEST_F(SpeechRunTest, OriginFollowsTheStrategyAndTheSelection) {
    const QList<RSubtitle> rows = {row(1, 1200, 2000, ""), row(2, 3000, 4000, "x")};
    // Row 1 has no text and is therefore not among the spoken rows, so its start at 1200 must not
    // become the origin.
    const QList<RSubtitle> spoken = {rows[1]};
    auto r = request(RSpeechGenStrategy::replace, rows);
    r.isAllRows = true;
    // With all rows the speech is laid over the whole media, so time counts from its beginning.
    EXPECT_EQ(SpeechRun::origin(r, spoken), 0);
    r.isAllRows = false;
    EXPECT_EQ(SpeechRun::origin(r, spoken), 3000);
    EXPECT_EQ(SpeechRun::origin(request(RSpeechGenStrategy::padding, rows), spoken), 3000);
    // With a leading offset the origin is 0, which keeps the silence before the first row in the
    // audio.
    EXPECT_EQ(SpeechRun::origin(request(RSpeechGenStrategy::padding, rows, 1200), spoken), 0);
}

TEST_F(SpeechRunTest, EmptyRowsAreSkippedAndTranslationIsSpokenWhenAsked) {
    // With the translation spoken, row 1 counts although its text is blank, row 2 is skipped
    // although it has text, and row 3 speaks "900" instead of "x".
    auto r = request(RSpeechGenStrategy::padding,
                     {row(1, 0, 1000, "  \n", "1000"), row(2, 1000, 2000, "1000", ""), row(3, 2000, 3000, "x", "900")});
    r.useTranslation = true;
    SpeechRun::run(r, synth, port);
    // Skipped rows still count as done, so row 3 starts at 2/3, and row 2 reports nothing of its
    // own.
    EXPECT_EQ(port.progress, QStringList({"Initializing model", "0/3", "2/3"}));
    EXPECT_FALSE(synth.calls.filter("speak 1000").isEmpty());
    EXPECT_EQ(synth.calls.filter("speak").size(), 2);
    EXPECT_EQ(WavAssembly::getAudioDurationFromWAV(savedWav()), 3000);
}

TEST_F(SpeechRunTest, NothingToSpeakEndsWithoutAFileOrASavePanel) {
    for (RSpeechGenStrategy strategy :
         {RSpeechGenStrategy::base, RSpeechGenStrategy::padding, RSpeechGenStrategy::replace}) {
        port = RecordingRunPort();
        SpeechRun::run(request(strategy, {row(1, 0, 1000, " "), row(2, 1000, 2000, "")}), synth, port);
        EXPECT_EQ(port.nothing, 1) << int(strategy);
        EXPECT_EQ(port.finished, 1);
        EXPECT_TRUE(port.saves.isEmpty());
        EXPECT_TRUE(port.reveals.isEmpty());
        EXPECT_TRUE(port.errors.isEmpty());
    }
}

TEST_F(SpeechRunTest, FailuresAreShownAndTheEndStepRunsOnceLast) {
    SpeechRun::run(request(RSpeechGenStrategy::padding,
                           {row(1, 0, 1000, "500"), row(2, 1000, 2000, "fail"), row(3, 2000, 3000, "500")}),
                   synth, port);
    EXPECT_EQ(port.errors, QStringList({"cannot speak"}));
    EXPECT_EQ(port.finished, 1);
    EXPECT_FALSE(port.reportedAfterFinish);
    EXPECT_TRUE(port.saves.isEmpty());
    EXPECT_EQ(synth.calls.filter("speak").size(), 2); // the row after the failure is not spoken
    // A run that failed ends without the release that a complete run makes.
    EXPECT_FALSE(synth.calls.contains("release"));

    port = RecordingRunPort();
    // Now the voice itself fails, before any row is spoken. The fake keeps this setting, so later
    // runs in this test would fail too.
    synth.prepareFails = true;
    SpeechRun::run(request(RSpeechGenStrategy::base, {row(1, 0, 1000, "500")}), synth, port);
    EXPECT_EQ(port.errors, QStringList({"no voice"}));
    EXPECT_EQ(port.finished, 1);
}

TEST_F(SpeechRunTest, BaseJoinsTheTextsIntoOneFileInAPrivateRunFolder) {
    // The blank row drops out and the others are joined by one space into "700 a b". The fake
    // reads the first word as the length, hence 700 ms.
    auto r = request(RSpeechGenStrategy::base, {row(1, 0, 1000, "700 a"), row(2, 0, 1000, " "), row(3, 0, 1000, "b")});
    r.voice = QStringLiteral("am_adam");
    SpeechRun::run(r, synth, port);
    EXPECT_TRUE(synth.calls.contains("prepare am_adam"));
    EXPECT_TRUE(synth.calls.contains("speak 700 a b am_adam"));
    ASSERT_EQ(port.saves.size(), 1);
    const QFileInfo file(port.saves.first().section(u'|', 0, 0));
    EXPECT_TRUE(file.fileName().startsWith("Quillon_TTS_Combined_"));
    EXPECT_EQ(file.fileName().size(), QString("Quillon_TTS_Combined_").size() + 36 + 4);
    EXPECT_TRUE(file.absolutePath().startsWith(QDir(m_dir.path()).filePath("Quillon_TTS")));
    // Neither the group nor others may read the run folder.
    EXPECT_EQ(QFileInfo(file.absolutePath()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    EXPECT_EQ(WavAssembly::getAudioDurationFromWAV(savedWav()), 700);
}

TEST_F(SpeechRunTest, NoVoiceMeansTheDefaultVoice) {
    SpeechRun::run(request(RSpeechGenStrategy::base, {row(1, 0, 1000, "100")}), synth, port);
    EXPECT_TRUE(synth.calls.contains("prepare af_heart"));
}
