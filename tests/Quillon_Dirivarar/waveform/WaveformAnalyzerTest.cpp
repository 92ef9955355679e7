// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveformImageFixtures.h"

#include "waveform/WaveformAnalyzer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Throws the analyser's error, or hands back the samples.
QList<float> samplesOf(const QString& path, int count) {
    const auto analyzer = WaveformAnalyzer::open(path);
    // Not fatal: without an analyser the failure is recorded and an empty list returned, which the
    // callers' size or value checks then reject as well.
    EXPECT_TRUE(analyzer) << path.toStdString();
    return analyzer ? analyzer->samples(count) : QList<float>();
}

// True only for a DomainError equal to analyzeError(). A request that succeeds or throws a
// different DomainError gives false, and other exception types pass through to the test.
bool failsWithTheOneError(const std::function<void()>& request) {
    try {
        request();
    } catch (const DomainError& error) {
        return error == WaveformAnalyzer::analyzeError();
    }
    return false;
}

} // namespace

TEST(WaveformAnalyzer, LevelsOfKnownSignals) {
    const WaveformAudio audio;
    // The scale runs from 0 at full scale to 1 at silence. A level is divided by the noise floor,
    // so -20 dB giving 0.4 matches a default floor of -50 dB.
    struct Case {
        const char* what;
        QString path;
        float expected;
        float tolerance;
    } cases[] = {
        {"digital silence", audio.silence("silence.wav", 2), 1.0f, 0.0f},
        {"a full-scale square wave", audio.square("full.wav", 1, 2), 0.0f, 0.0f},
        {"a steady tenth of full scale (-20 dB)", audio.square("tenth.wav", 0.1, 2), 0.4f, 0.005f},
        {"a stereo file with one silent channel", audio.stereoOneSilent("stereo.wav", 2), 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        const QList<float> values = samplesOf(c.path, 100);
        ASSERT_EQ(values.size(), 100) << c.what;
        for (qsizetype i = 0; i < values.size(); ++i)
            ASSERT_NEAR(values.at(i), c.expected, c.tolerance) << c.what << " at " << i;
    }
}

TEST(WaveformAnalyzer, AShortFilePadsTheTailWithSilence) {
    const WaveformAudio audio;
    // 80 samples for 200 values: one sample each, then silence.
    const QList<float> values = samplesOf(audio.square("short.wav", 1, 0.01, 8000), 200);
    ASSERT_EQ(values.size(), 200);
    // Full-scale samples read as 0 and the padding as 1, so the list has the requested length even
    // when the file has too few samples.
    EXPECT_EQ(values.mid(0, 80), QList<float>(80, 0.0f));
    EXPECT_EQ(values.mid(80), QList<float>(120, 1.0f));
}

TEST(WaveformAnalyzer, LeftoverSamplesAreDroppedAndTheFloorIsAField) {
    const WaveformAudio audio;
    // 1,000 samples into 3 values: 333 each, the last sample dropped.
    QList<float> values = samplesOf(audio.square("uneven.wav", 1, 0.125, 8000), 3);
    EXPECT_EQ(values, QList<float>(3, 0.0f));
    // A floor of -25 dB maps a tenth of full scale (-20 dB) to 0.8.
    auto analyzer = WaveformAnalyzer::open(audio.square("tenth.wav", 0.1, 0.5));
    ASSERT_TRUE(analyzer);
    // Set between open() and samples(), so the new floor applies to an analyser that is already
    // open: -20 / -25 = 0.8, where the default floor gives 0.4.
    analyzer->noiseFloorDecibelCutoff = -25;
    values = analyzer->samples(10);
    for (float value : values)
        EXPECT_NEAR(value, 0.8f, 0.005f);
}

TEST(WaveformAnalyzer, ACountBelowOneFailsAtOnce) {
    const WaveformAudio audio;
    const QString path = audio.silence("silence.wav", 1);
    // Zero is refused like a negative count, not answered with an empty list. Each count gets a
    // new analyser, so the first failure cannot cause the second.
    for (int count : {0, -1}) {
        auto analyzer = WaveformAnalyzer::open(path);
        ASSERT_TRUE(analyzer);
        EXPECT_TRUE(failsWithTheOneError([&] { analyzer->samples(count); })) << count;
    }
}

TEST(WaveformAnalyzer, NoAnalyserWithoutAnAudioStreamOrARegularFile) {
    const WaveformAudio audio;
    QFile text(audio.path("notes.wav"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("these are notes, not audio\n");
    // Closing writes out the buffered text before the analyser opens the file.
    text.close();
    QDir().mkpath(audio.path("folder.wav"));
    // Except for the video, these paths end in .wav, so the name alone must not be enough. The
    // pipe has to be turned away before it is opened for reading, which would normally block until
    // a writer appears.
    struct Case {
        const char* what;
        QString path;
        QString line;
    } cases[] = {
        {"a video without audio", audio.silentVideo(), "ERROR loading asset track"},
        {"a text file", text.fileName(), "ERROR loading asset "},
        {"a folder", audio.path("folder.wav"), "ERROR loading asset not a regular file"},
        {"a named pipe", audio.fifo("pipe.wav"), "ERROR loading asset not a regular file"},
        {"a missing file", audio.path("missing.wav"), "ERROR loading asset "},
    };
    for (const Case& c : cases) {
        // Created before open() and anew for each case, so it holds just that case's trace lines.
        const WaveformTraceLines lines;
        EXPECT_FALSE(WaveformAnalyzer::open(c.path)) << c.what;
        ASSERT_EQ(lines.taken().size(), 1) << c.what;
        EXPECT_TRUE(lines.taken().first().startsWith(c.line)) << c.what << ": " << lines.taken().first().toStdString();
    }
}

TEST(WaveformAnalyzer, ATruncatedFileOrACancelEndsWithTheOneError) {
    const WaveformAudio audio;
    {
        const WaveformTraceLines lines;
        // The cut file must still open, since samplesOf() records a failure if it does not; the
        // error has to come from reading the samples.
        EXPECT_TRUE(failsWithTheOneError([&] { samplesOf(audio.truncatedM4a("cut.m4a"), 100); }));
        ASSERT_FALSE(lines.taken().isEmpty());
        EXPECT_TRUE(lines.taken().last().startsWith("ERROR: reading waveform audio data has failed "));
    }
    const QString path = audio.square("full.wav", 1, 2);
    CancelToken cancel;
    auto analyzer = WaveformAnalyzer::open(path, cancel);
    ASSERT_TRUE(analyzer);
    // Cancelled only after open() has succeeded, so samples() must look at the token given
    // earlier. A cancel ends with the same error as a failed read, and callers cannot tell them
    // apart by the error.
    cancel.cancel();
    EXPECT_TRUE(failsWithTheOneError([&] { analyzer->samples(10); }));
}
