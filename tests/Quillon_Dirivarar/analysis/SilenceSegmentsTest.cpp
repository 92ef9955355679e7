// SPDX-License-Identifier: GPL-3.0-or-later
// A recording cut into silence and speech, over WAV files the test writes:
// spans of tone and silence at 16 kHz, and small files whose windows sit
// exactly at the threshold or at the silent share's limit.
#include "analysis/SilenceSegments.h"

#include "media/WavFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kRate = 16000;

// Spans of (seconds, amplitude) as a 16-bit WAV: a 440 Hz tone, or silence for 0.
QString writeSpans(const QTemporaryDir& dir, const QString& name, const std::vector<std::pair<double, double>>& spans,
                   int channels = 1, bool loudSecondChannel = false) {
    const QString path = dir.filePath(name);
    WavWriter writer(path, kRate, channels);
    std::vector<int16_t> frame(static_cast<size_t>(channels));
    qint64 n = 0;
    for (const auto& [seconds, amplitude] : spans) {
        const qint64 frames = std::llround(seconds * kRate);
        for (qint64 i = 0; i < frames; ++i, ++n) {
            frame[0] = int16_t(std::lround(amplitude * 32767 * std::sin(2 * M_PI * 440 * double(n) / kRate)));
            if (channels > 1)
                frame[1] = loudSecondChannel ? int16_t(12000) : frame[0];
            writer.append(frame.data(), frame.size());
        }
    }
    writer.finish();
    return path;
}

// A 32-bit float WAV of the samples, one channel at 16 kHz.
QString writeFloat(const QTemporaryDir& dir, const QString& name, const std::vector<float>& samples) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    const auto u32 = [&](quint32 v) { file.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](quint16 v) { file.write(reinterpret_cast<const char*>(&v), 2); };
    const quint32 bytes = quint32(samples.size() * 4);
    file.write("RIFF");
    u32(36 + bytes);
    file.write("WAVEfmt ");
    u32(16);
    u16(3); // IEEE float
    u16(1);
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(32);
    file.write("data");
    u32(bytes);
    file.write(reinterpret_cast<const char*>(samples.data()), qint64(bytes));
    return path;
}

struct Expect {
    double start;
    double end;
    bool silence;
};

void expectSegments(const QList<AudioSegment>& got, const std::vector<Expect>& expected) {
    ASSERT_EQ(got.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[qsizetype(i)].startTime, expected[i].start, 1e-9);
        EXPECT_NEAR(got[qsizetype(i)].endTime, expected[i].end, 1e-9);
        EXPECT_EQ(got[qsizetype(i)].isSilence, expected[i].silence);
        EXPECT_EQ(got[qsizetype(i)].index, int(i + 1));
    }
}

TEST(SilenceSegments, SpeechAndPausesAreCutOnWholeSecondsInsideTheLongSilences) {
    QTemporaryDir dir;
    // Speech 0-5.2 s, silence to 8.9 s, speech to 20.3 s, silence to 25 s.
    const QString wav = writeSpans(dir, "talk.wav", {{5.2, 0.3}, {3.7, 0}, {11.4, 0.3}, {4.7, 0}});
    QList<double> progress;
    const QList<AudioSegment> segments =
        detectSilenceSegments(wav, [&](double fraction) { progress << fraction; }, 0.005f, 2.0);
    expectSegments(segments, {{0, 6, false}, {6, 8, true}, {8, 21, false}, {21, 25, true}});
    // 400,000 frames: fewer than the 655,360 between two reports.
    EXPECT_TRUE(progress.isEmpty());
}

TEST(SilenceSegments, EdgeCasesOfTheCuts) {
    QTemporaryDir dir;
    struct Case {
        const char* label;
        std::vector<std::pair<double, double>> spans;
        double minimum;
        std::vector<Expect> expected;
    };
    const std::vector<Case> cases = {
        {"silent throughout", {{6, 0}}, 2, {{0, 6, true}}},
        // However long, a silence at the start adds no cut; its windows count
        // towards the first piece, which stays speech below 85 % of silence.
        {"leading silence", {{4, 0}, {6, 0.3}}, 2, {{0, 10, false}}},
        {"no long silence", {{3, 0.3}, {1, 0}, {3, 0.3}}, 2, {{0, 7, false}}},
        // Two seconds or more between its windows' starts: cuts at the ceiling
        // of its start and the floor of its end.
        {"long silence", {{3.5, 0.3}, {2.4, 0}, {3, 0.3}}, 1, {{0, 4, false}, {4, 5, true}, {5, 8.9, false}}},
        // Shorter: only the ceiling of its start, between two pieces of speech.
        {"short long silence", {{3.5, 0.3}, {1.6, 0}, {3.9, 0.3}}, 1, {{0, 9, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString wav = writeSpans(dir, QString::fromLatin1(c.label) + ".wav", c.spans);
        const QList<AudioSegment> segments = detectSilenceSegments(wav, {}, 0.005f, c.minimum);
        expectSegments(segments, c.expected);
        // They meet without gaps and cover the whole file.
        for (qsizetype i = 1; i < segments.size(); ++i)
            EXPECT_EQ(segments[i].startTime, segments[i - 1].endTime);
    }
}

TEST(SilenceSegments, ALevelAtTheThresholdIsSilentAndAShareOfExactlyEightyFivePercentIsSpeech) {
    QTemporaryDir dir;
    // 100 windows of a constant level of exactly 0.5.
    const QString level = writeFloat(dir, "level.wav", std::vector<float>(51200, 0.5f));
    expectSegments(detectSilenceSegments(level, {}, 0.5f, 100), {{0, 3.2, true}});
    expectSegments(detectSilenceSegments(level, {}, 0.49f, 100), {{0, 3.2, false}});
    // 85 and 86 of the 100 windows silent.
    for (const auto& [quiet, silence] : {std::pair{85, false}, {86, true}}) {
        std::vector<float> samples(51200, 0.0f);
        std::fill(samples.begin() + quiet * 512, samples.end(), 0.5f);
        const QString wav = writeFloat(dir, QStringLiteral("share%1.wav").arg(quiet), samples);
        expectSegments(detectSilenceSegments(wav, {}, 0.1f, 100), {{0, 3.2, silence}});
    }
}

TEST(SilenceSegments, OnlyTheFirstChannelIsMeasured) {
    QTemporaryDir dir;
    const QString wav = writeSpans(dir, "stereo.wav", {{5, 0}}, 2, true);
    expectSegments(detectSilenceSegments(wav, {}, 0.005f, 2), {{0, 5, true}});
}

TEST(SilenceSegments, UnreadableInputGivesNoSegments) {
    QTemporaryDir dir;
    const QString empty = writeSpans(dir, "empty.wav", {});
    EXPECT_TRUE(detectSilenceSegments(empty, {}, 0.005f, 2).isEmpty());
    EXPECT_TRUE(detectSilenceSegments(dir.filePath("gone.wav"), {}, 0.005f, 2).isEmpty());
    QFile text(dir.filePath("text.wav"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a wave file at all, just some words");
    text.close();
    EXPECT_TRUE(detectSilenceSegments(text.fileName(), {}, 0.005f, 2).isEmpty());
    // A header naming 32,768 channels of float samples.
    const QString wide = writeFloat(dir, "wide.wav", std::vector<float>(65536, 0.5f));
    QFile header(wide);
    ASSERT_TRUE(header.open(QIODevice::ReadWrite));
    ASSERT_TRUE(header.seek(22));
    const quint16 channels = 32768;
    header.write(reinterpret_cast<const char*>(&channels), 2);
    header.close();
    EXPECT_TRUE(detectSilenceSegments(wide, {}, 0.005f, 2).isEmpty());
    const QString talk = writeSpans(dir, "talk.wav", {{3, 0.3}});
    EXPECT_TRUE(detectSilenceSegments(talk, {}, 0.005f, std::nan("")).isEmpty());
    EXPECT_TRUE(detectSilenceSegments(talk, {}, 0.005f, INFINITY).isEmpty());
}

TEST(SilenceSegments, AHeaderClaimingMoreThanTheFileHoldsIsReadToItsEnd) {
    QTemporaryDir dir;
    const QString wav = writeSpans(dir, "short.wav", {{3, 0.3}, {3, 0}});
    QFile file(wav);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(40));
    const quint32 claimed = 0x7fffff00;
    file.write(reinterpret_cast<const char*>(&claimed), 4);
    file.close();
    expectSegments(detectSilenceSegments(wav, {}, 0.005f, 2), {{0, 4, false}, {4, 6, true}});
}

TEST(SilenceSegments, ProgressIsReportedEveryTenBlocks) {
    QTemporaryDir dir;
    // 1,310,720 frames: two reports.
    const QString wav = writeSpans(dir, "long.wav", {{81.92, 0.3}});
    QList<double> progress;
    detectSilenceSegments(wav, [&](double fraction) { progress << fraction; }, 0.005f, 2);
    EXPECT_EQ(progress, (QList<double>{0.5, 1.0}));
}

} // namespace
