// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveformTestSupport.h"

#include "media/MediaAnalysis.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "velkkit/DomainError.h"
#include "waveform/LevelDecoder.h"
#include "waveform/WaveformExtractor.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

using WaveformExtractor::levelByte;
using WaveformExtractor::loadWaveform;

// Creates the parent folders first, so a test can write into a project folder that does not exist
// yet. The file is closed when the function returns, so its bytes are on disk for the next step. A
// failed ASSERT leaves only this helper, and the calling test runs on with the failure recorded.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened and an empty file both come back as an empty array, so callers tell
// them apart by the size or bytes they expect.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the file's modification time an hour earlier.
void ageFile(const QString& path) {
    QFile file(path);
    // ReadWrite keeps the contents, where WriteOnly alone would truncate the file. setFileTime
    // needs the file to be open.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QFileInfo(path).lastModified().addSecs(-3600), QFileDevice::FileModificationTime));
}

TEST(LevelFileTest, LogLevelsBecomeValuesAndBytesKeepingEveryIndex) {
    // A level in dB becomes 10^(dB/20), then a byte by truncation: -6.0206 gives 0.5, and 0.5 *
    // 255 = 127.5 is stored as 127; -20 gives 0.1 and 25. Text that is no number counts as silence
    // instead of being dropped, which would move every later value to an earlier time.
    struct Case {
        const char* level;
        float value;
        quint8 byte;
    } cases[] = {{"-inf", 0.0f, 0}, {"0.0", 1.0f, 255}, {"-6.0206", 0.5f, 127}, {"abc", 0.0f, 0}, {" -20 ", 0.1f, 25}};
    QTemporaryDir dir;
    // This line and the frame lines between the levels carry no level, so they must not add
    // values.
    QByteArray log = "frame:0    pts:0       pts_time:0\n";
    for (const Case& c : cases)
        log += QByteArray("lavfi.astats.Overall.RMS_level=") + c.level + "\nframe:1\n";
    writeFile(dir.filePath("waveform.log"), log);
    const QList<float> values = WaveformExtractor::readLevelLog(dir.filePath("waveform.log"));
    // Fatal on purpose: the loop indexes the cases by the number of values, so extra values would
    // read past the array.
    ASSERT_EQ(values.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(cases[i].level);
        EXPECT_NEAR(values[i], cases[i].value, 1e-4);
        EXPECT_EQ(levelByte(values[i]), cases[i].byte);
    }
    // What the log leaves out, and an unreadable log, give no values.
    EXPECT_TRUE(WaveformExtractor::readLevelLog(dir.filePath("missing.log")).isEmpty());
}

TEST(LevelFileTest, BytesClampTruncateAndReadBackAsStepsOf255) {
    // Truncation means that only 1.0 and above reach 255: 0.999 * 255 = 254.7 becomes 254. NaN has
    // its own case because it passes through an ordinary clamp, and converting it to an integer is
    // undefined.
    struct Case {
        float value;
        quint8 byte;
    } cases[] = {{-0.5f, 0},
                 {0.0f, 0},
                 {0.5f, 127},
                 {0.999f, 254},
                 {1.0f, 255},
                 {3.0f, 255},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    QList<float> values;
    for (const Case& c : cases) {
        EXPECT_EQ(levelByte(c.value), c.byte) << c.value;
        values << c.value;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("waveform.bin");
    WaveformExtractor::writeLevelFile(values, path);
    const QByteArray bytes = readFile(path);
    ASSERT_EQ(bytes.size(), values.size()); // no header, one byte a value
    // Reading back does not restore the original float: 0.5 was stored as 127 and returns as 127 /
    // 255, about 0.498.
    const QList<float> back = WaveformExtractor::readLevelFile(path);
    for (qsizetype i = 0; i < back.size(); ++i)
        EXPECT_FLOAT_EQ(back[i], float(cases[i].byte) / 255.0f);
}

TEST(LevelFileTest, BlocksOf160SamplesGiveTheirRmsAndAShortLastBlockIsPadded) {
    LevelDecoder::RmsBlocks blocks;
    std::vector<float> samples(160 + 40, 0.5f);
    blocks.add(samples.data(), 100); // a block across two reads
    // The first 60 of these 100 samples complete the block begun by the first read, and the other
    // 40 start a second one.
    blocks.add(samples.data() + 100, qsizetype(samples.size()) - 100);
    const QList<float> values = blocks.finish();
    ASSERT_EQ(values.size(), 2);
    EXPECT_FLOAT_EQ(values[0], 0.5f);
    // The short block is divided by the full 160, as if 120 zeros followed: sqrt(40 * 0.25 / 160)
    // = 0.25, not the 0.5 that the 40 samples have alone.
    EXPECT_FLOAT_EQ(values[1], float(std::sqrt(40 * 0.25 / 160)));
}

// Each test gets a fresh project and an empty folder to use as the search path. The denoise
// setting lives outside the fixture, so the destructor turns it off again for the tests that
// follow.
class LevelLoadTest : public testing::Test {
protected:
    ~LevelLoadTest() override { SettingsStore::write(SettingsKey::waveform_denoise, false); }
    // The denoise choice is passed straight to the loader, so a test can ask for either form
    // whatever the stored setting says.
    std::optional<QList<float>> load(bool denoise = false) { return loadWaveform(w.project, denoise, {}, {}); }
    WaveformProject w;
    QTemporaryDir emptyDir; // a search path without ffmpeg
};

TEST_F(LevelLoadTest, SilenceThenToneIsMadeOnceAndThenReadWithoutFFmpeg) {
    makeWav(w.wav(), silenceThenTone(), 2);
    QStringList status;
    // An empty status is recorded as a dash, so clearing the line can be told from showing a text.
    const auto made = loadWaveform(w.project, false,
                                   [&status](const std::optional<QString>& text) { status << text.value_or("-"); }, {});
    ASSERT_TRUE(made);
    ASSERT_EQ(made->size(), 200);
    // Two seconds give 200 values of 10 ms each. Value 100, where silence turns into tone, is left
    // out of both loops. The tone's level is that of a sine with amplitude 0.5, 0.5 / sqrt(2) =
    // 0.354.
    for (qsizetype i = 0; i < 100; ++i)
        ASSERT_EQ(made->at(i), 0.0f) << i;
    for (qsizetype i = 101; i < 200; ++i)
        ASSERT_NEAR(made->at(i), 0.5 / std::sqrt(2.0), 0.01) << i;
    EXPECT_EQ(status.last(), QStringLiteral("-")); // the status line is cleared at the end
    EXPECT_EQ(readFile(w.file("waveform.bin")).size(), 200);
    EXPECT_FALSE(QFileInfo::exists(w.file("waveform_denoise.bin")));

    // From here to the end of the test ffmpeg cannot be found, so a load can succeed only from the
    // level file already written.
    const SearchPath noFFmpeg(emptyDir.path());
    const auto again = load();
    ASSERT_TRUE(again);
    ASSERT_EQ(again->size(), 200);
    // The first load returns full floats and the second returns stored bytes, so the first must be
    // rounded the same way before comparing: 0.3536 becomes 90, which reads back as 0.3529.
    for (qsizetype i = 0; i < 200; ++i)
        EXPECT_EQ(again->at(i), float(levelByte(made->at(i))) / 255.0f) << i;
}

TEST_F(LevelLoadTest, DenoiseWritesTheOtherFileAndSwitchingBackRunsNothing) {
    makeWav(w.wav(), silenceThenTone(), 2);
    ASSERT_TRUE(load(false));
    // Kept to prove at the end that neither making the denoised file nor switching back touched
    // this one.
    const QByteArray plain = readFile(w.file("waveform.bin"));
    ASSERT_TRUE(load(true));
    const QByteArray denoised = readFile(w.file("waveform_denoise.bin"));
    EXPECT_EQ(denoised.size(), 200);
    EXPECT_NE(denoised, plain); // the band-pass takes energy out of the tone
    // The setting names the file the project's path gives.
    SettingsStore::write(SettingsKey::waveform_denoise, true);
    EXPECT_EQ(w.project.waveformDataPath(), WaveformExtractor::levelFilePath(w.project, true));

    const SearchPath noFFmpeg(emptyDir.path());
    // Both files now exist, so each form must load without ffmpeg, in either order of switching.
    ASSERT_TRUE(load(false));
    ASSERT_TRUE(load(true));
    EXPECT_EQ(readFile(w.file("waveform.bin")), plain);
}

TEST_F(LevelLoadTest, ALevelFileOlderThanTheAudioOrInTheFormerTextFormIsMadeAgain) {
    makeWav(w.wav(), silenceThenTone(), 2);
    // Three bytes cannot be mistaken for the 200 values of the two-second audio, so the size alone
    // tells whether the file was kept or remade.
    writeFile(w.file("waveform.bin"), QByteArray(3, '\x10'));
    ageFile(w.file("waveform.bin"));
    const auto remade = load();
    ASSERT_TRUE(remade);
    EXPECT_EQ(remade->size(), 200);
    EXPECT_EQ(readFile(w.file("waveform.bin")).size(), 200);

    // This file is newer than the audio, so its age cannot be what causes the remake; the text
    // content has to be recognised.
    writeFile(w.file("waveform.bin"), "frame:0    pts:0\nlavfi.astats.Overall.RMS_level=-inf\n");
    const auto fromText = load();
    ASSERT_TRUE(fromText);
    EXPECT_EQ(fromText->size(), 200);

    // A level file newer than the audio is kept as it is.
    writeFile(w.file("waveform.bin"), QByteArray(3, '\x10'));
    // The three values are accepted although the audio lasts two seconds: a level file's length is
    // not compared with the audio.
    const auto kept = load();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), 3);
}

TEST_F(LevelLoadTest, OurLevelsMatchTheAstatsLogWithinOneStep) {
    // The slow 0.7 Hz factor makes the tone swell and fade, so the comparison covers many loud and
    // quiet levels instead of one constant.
    makeWav(w.wav(), QStringLiteral("aevalsrc=0.8*sin(2*PI*300*t)*sin(2*PI*0.7*t)+0.05*sin(2*PI*2500*t):s=16000"), 1.5);
    const QString log = w.file("waveform.log");
    MediaKit::waveformData(w.wav(), log, false, {});
    const QList<float> astats = WaveformExtractor::readLevelLog(log);
    const auto ours = load();
    ASSERT_TRUE(ours);
    ASSERT_EQ(ours->size(), 150);
    ASSERT_EQ(astats.size(), 150);
    // One step is allowed because truncation can part two almost equal levels: 0.5019 gives 127
    // and 0.5020 gives 128.
    for (qsizetype i = 0; i < ours->size(); ++i)
        EXPECT_LE(std::abs(int(levelByte(ours->at(i))) - int(levelByte(astats.at(i)))), 1) << i;
}

// What bad input comes to: an error (the panel's message) or no values, and
// no level file made.
TEST_F(LevelLoadTest, BadInputFailsOrGivesNoValuesAndWritesNothing) {
    // The outcome fail accepts a thrown DomainError as well as an empty optional. The outcome
    // noValues means a successful load whose list is empty.
    enum class Outcome { fail, noValues };
    struct Case {
        const char* name;
        std::function<void(WaveformProject&)> prepare;
        Outcome outcome;
    };
    // A WAV of zero length, made once and kept as bytes, since its temporary folder is gone when
    // the lambda returns.
    const QByteArray header = [] {
        QTemporaryDir dir;
        makeWav(dir.filePath("h.wav"), QStringLiteral("anullsrc=r=16000:cl=mono"), 0);
        return readFile(dir.filePath("h.wav"));
    }();
    // Each prepare step starts from a project without audio.wav. The empty level file is therefore
    // read with no audio beside it and still counts as a successful load, while a missing level
    // file needs usable audio.
    const Case cases[] = {
        {"no audio.wav", [](WaveformProject&) {}, Outcome::fail},
        {"not a WAV", [](WaveformProject& p) { writeFile(p.wav(), QByteArray(4000, 'x')); }, Outcome::fail},
        {"cut short",
         [](WaveformProject& p) {
             makeWav(p.wav(), silenceThenTone(), 2);
             QFile(p.wav()).resize(QFileInfo(p.wav()).size() / 2);
         },
         Outcome::fail},
        {"level file is a folder", [](WaveformProject& p) { QDir().mkpath(p.file("waveform.bin")); }, Outcome::fail},
        {"imported subtitles", [](WaveformProject& p) { p.project.fileKind = ProjectFileKind::srt; }, Outcome::fail},
        {"empty level file", [](WaveformProject& p) { writeFile(p.file("waveform.bin"), {}); }, Outcome::noValues},
        {"audio without samples", [&header](WaveformProject& p) { writeFile(p.wav(), header); }, Outcome::noValues},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaveformProject p;
        c.prepare(p);
        // Taken after prepare, because two cases put something at this path themselves. The last
        // check compares against this and so holds for them as well.
        const bool hadLevelFile = QFileInfo::exists(p.file("waveform.bin"));
        std::optional<QList<float>> values;
        bool threw = false;
        // Only DomainError is an expected failure; another exception type leaves the loop and
        // fails the test.
        try {
            values = loadWaveform(p.project, false, {}, {});
        } catch (const DomainError& error) {
            threw = true;
            EXPECT_FALSE(error.localizedDescription().isEmpty());
        }
        if (c.outcome == Outcome::fail) {
            EXPECT_TRUE(threw || !values);
        } else {
            // These two are fatal because the next line dereferences the optional.
            ASSERT_FALSE(threw);
            ASSERT_TRUE(values);
            EXPECT_TRUE(values->isEmpty());
        }
        EXPECT_EQ(QFileInfo::exists(p.file("waveform.bin")), hadLevelFile);
    }
}

} // namespace
