// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speech/EspeakSynthesizer.h"
#include "speech/SpeechAudio.h"
#include "speech/WavAssembly.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Lets espeak-ng really speak and judges the outcome by the WAV made from it. EspeakSynthesizer
// returns PCM at its own rate, SpeechAudio::toSpeechWav turns that into a 24,000 Hz WAV, and
// WavAssembly reads the length back. The helper makes a new synthesizer for each call, so the
// thread test runs two separate instances at the same time.
QByteArray speak(const QString& text, const QString& voice = QStringLiteral("af_heart"), float speed = 1.0f) {
    EspeakSynthesizer synth;
    return SpeechAudio::toSpeechWav(synth.synthesize(text, voice, speed));
}

} // namespace

TEST(EspeakSynthesizer, SpeaksAt24kMono16BitAfterResampling) {
    EspeakSynthesizer synth;
    ASSERT_TRUE(synth.isInstalled());
    const SpeechPcm pcm = synth.synthesize(QStringLiteral("Hello world"), QStringLiteral("af_heart"), 1.0f);
    // At this rate 22.05 samples last one millisecond, the figure the length check at the end
    // divides by.
    EXPECT_EQ(pcm.sampleRate, 22050);
    const QByteArray wav = SpeechAudio::toSpeechWav(pcm);
    const auto* bytes = reinterpret_cast<const uchar*>(wav.constData());
    // Fields of the standard 44-byte WAV header, stored little-endian: the sample rate at byte 24,
    // the channel count at 22 and the bits per sample at 34.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes + 24), 24000u);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes + 22), 1u);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes + 34), 16u);
    const auto ms = WavAssembly::getAudioDurationFromWAV(wav);
    ASSERT_TRUE(ms);
    EXPECT_GE(*ms, 500);
    EXPECT_LE(*ms, 3000);
    // The resampled length matches the spoken one.
    EXPECT_NEAR(double(*ms), double(pcm.samples.size()) / 22.05, 5.0);
}

TEST(EspeakSynthesizer, SpeedAndVoiceChangeTheSpeech) {
    const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog.");
    // The WAV format is fixed, so fewer bytes mean shorter speech.
    EXPECT_LT(speak(text, QStringLiteral("af_heart"), 2.0f).size(),
              speak(text, QStringLiteral("af_heart"), 1.0f).size());
    EXPECT_NE(speak(text, QStringLiteral("af_heart")), speak(text, QStringLiteral("am_adam")));
}

TEST(EspeakSynthesizer, VoicesAndRates) {
    EXPECT_EQ(EspeakSynthesizer::voiceName("af_bella"), "en-us+f3");
    EXPECT_EQ(EspeakSynthesizer::voiceName("am_adam"), "en-us+m1");
    // An id without a mapping falls back to the plain language voice instead of failing.
    EXPECT_EQ(EspeakSynthesizer::voiceName("zz_unknown"), "en-us");
    EXPECT_EQ(EspeakSynthesizer::rateForSpeed(1.0f), 175);
    // In proportion to 175, a speed of 0.1 would give 17.5 and 5.0 would give 875; the rate is
    // held between 80 and 450.
    EXPECT_EQ(EspeakSynthesizer::rateForSpeed(0.1f), 80);
    EXPECT_EQ(EspeakSynthesizer::rateForSpeed(5.0f), 450);
    // Every stored voice is one espeak-ng knows.
    EspeakSynthesizer synth;
    for (const QString id : {"af_alloy",  "af_aoede", "af_bella",   "af_heart", "af_jessica", "af_kore",  "af_nicole",
                             "af_nova",   "af_river", "af_sarah",   "af_sky",   "am_adam",    "am_echo",  "am_eric",
                             "am_fenrir", "am_liam",  "am_michael", "am_onyx",  "am_puck",    "am_santa", "other"})
        EXPECT_NO_THROW(synth.prepare(id)) << id.toStdString();
}

TEST(EspeakSynthesizer, TwoThreadsAtOnceAreSerialised) {
    QByteArray first, second;
    std::thread a([&] { first = speak(QStringLiteral("One thread speaks."), QStringLiteral("af_sky")); });
    std::thread b([&] { second = speak(QStringLiteral("Another thread speaks too."), QStringLiteral("am_echo")); });
    a.join();
    b.join();
    // An unreadable WAV counts as 0 ms here, so it fails the check instead of reading an empty
    // optional.
    EXPECT_GT(WavAssembly::getAudioDurationFromWAV(first).value_or(0), 300);
    EXPECT_GT(WavAssembly::getAudioDurationFromWAV(second).value_or(0), 300);
}
