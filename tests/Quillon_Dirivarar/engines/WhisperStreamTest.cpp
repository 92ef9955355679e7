// SPDX-License-Identifier: GPL-3.0-or-later
#include "WhisperTestSupport.h"

#include "engines/whisper/Whisper.h"
#include "engines/whisper/WhisperError.h"
#include "media/MediaKit.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <cstring>

namespace {

// 16 kHz mono float samples of a WAV file that ffmpeg makes: a tone, then silence.
std::vector<float> wavSamples(const QString& path) {
    // The silent source has no end of its own, so atrim cuts the joined sound at 2.5 seconds: 1
    // second of tone and 1.5 of silence, or 2.5 * 16000 = 40000 samples.
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", "sine=f=440:r=16000:d=1", "-f", "lavfi", "-i",
                  "anullsrc=r=16000:cl=mono", "-filter_complex", "[0][1]concat=n=2:v=0:a=1,atrim=end=2.5", "-ac", "1",
                  "-c:a", "pcm_s16le", path});
    // waitForFinished is also false when ffmpeg could not be started. The empty result then fails
    // the caller's check of the sample count.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    const QList<float> decoded = MediaKit::decodeWaveFile(path);
    return std::vector<float>(decoded.begin(), decoded.end());
}

TEST(WhisperStream, TranscribesPiecesReadFromAWavFile) {
    const WhisperFiles files;
    // Put in place before the Whisper object exists, since the test expects it to report a Silero
    // file and one run uses VAD.
    files.putSilero(true);
    const std::vector<float> samples = wavSamples(files.path(QStringLiteral("live.wav")));
    ASSERT_EQ(samples.size(), 40000u);

    Whisper whisper(files.model());
    EXPECT_FALSE(whisper.fileSilero().isEmpty());
    // One-second pieces as the recording hands them over, the last one shorter.
    const struct {
        const char* language;
        bool vad;
    } runs[] = {{"auto", false}, {"en", true}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.language);
        // The 40000 samples give pieces of 16000, 16000 and 8000. The same Whisper object takes
        // them one after another, in both runs.
        for (size_t at = 0; at < samples.size(); at += 16000) {
            // A view into samples, not a copy, so the vector must stay unchanged while the piece
            // is in use.
            const std::span<const float> piece(samples.data() + at, std::min<size_t>(16000, samples.size() - at));
            const auto [text, language, segments] =
                whisper.transcribe(piece, QString::fromLatin1(run.language), false, run.vad);
            // A model without weights hears nothing: no text, so no language and no times either.
            EXPECT_TRUE(text.isEmpty());
            EXPECT_FALSE(language.has_value());
            EXPECT_TRUE(segments.empty());
        }
    }
    // A piece without samples is valid input and gives the same empty result.
    const auto [text, language, segments] = whisper.transcribe({}, QStringLiteral("auto"), false, false);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(language.has_value());
    EXPECT_TRUE(segments.empty());
}

TEST(WhisperStream, TimestampTokensTimeTheSentencesBetweenThem) {
    using T = Whisper::Token;
    // A token carries either text bytes or a time. Text tokens leave the time unset, and marks
    // leave the bytes empty.
    const auto text = [](const char* bytes) { return T{QByteArray(bytes), std::nullopt}; };
    const auto mark = [](double seconds) { return T{{}, seconds}; };
    struct Timed {
        QString text;
        double t0, t1;
        // Compares the times exactly, which works because the expected values are the given marks
        // or segment bounds, not computed ones.
        bool operator==(const Timed&) const = default;
    };
    // In the split character case, the bytes C3 and A9 arrive in different tokens. They have to be
    // joined before decoding, or each half would turn into a replacement character. In the last
    // case the closing mark, 3.0, lies before the start, 4.0, so the end is raised to the start
    // and the sentence gets no length.
    const struct {
        const char* name;
        std::vector<T> tokens;
        std::vector<Timed> expected;
    } cases[] = {
        {"two sentences, each between its marks",
         {mark(2.4), text(" Hello"), text(" there."), mark(3.5), mark(5.0), text(" Again."), mark(6.2)},
         {{" Hello there.", 2.4, 3.5}, {" Again.", 5.0, 6.2}}},
        {"text after the last mark runs to the segment's end",
         {mark(1.0), text(" cut"), text(" off")},
         {{" cut off", 1.0, 9.0}}},
        {"no marks: the segment's own times", {text(" plain")}, {{" plain", 0.5, 9.0}}},
        {"whitespace between two marks is no sentence", {mark(1.0), text(" "), mark(2.0)}, {}},
        {"a character split over two tokens", {mark(0.0), text("\xC3"), text("\xA9t\xC3\xA9"), mark(0.8)},
         {{QStringLiteral(u"été"), 0.0, 0.8}}},
        {"a mark before the one it follows gives no backwards sentence",
         {mark(4.0), text(" odd"), mark(3.0)},
         {{" odd", 4.0, 4.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Timed> got;
        // 0.5 and 9.0 are the segment's own start and end, which stand in for a missing mark: "
        // cut off" starts at its mark, 1.0, and ends at 9.0.
        for (const WhisperHeard::Segment& s : Whisper::timedSegments(c.tokens, 0.5, 9.0))
            got.push_back({s.text, s.t0, s.t1});
        EXPECT_EQ(got, c.expected);
    }
}

TEST(WhisperStream, ALoadFailureGivesTheReason) {
    const WhisperFiles files;
    for (const bool gpu : {true, false}) {
        SCOPED_TRACE(gpu);
        // Written before the constructor runs, because the model is loaded there. Both values have
        // to lead to the same error.
        SettingsStore::write(SettingsKey::is_use_gpu, gpu);
        const QString path = files.path(QStringLiteral("none.bin"));
        try {
            Whisper whisper(path);
            // Reached only if the constructor did not throw. ADD_FAILURE does not end the test, so
            // the other setting is still tried.
            ADD_FAILURE() << "loaded";
        } catch (const DomainError& error) {
            EXPECT_TRUE(error.is(WhisperError::kDomain, WhisperError::kCouldNotInitializeContext)) << error;
            EXPECT_EQ(error.localizedDescription(),
                      QStringLiteral("Could not initialize Whisper context: model file not found, path: ") + path);
        }
    }
}

} // namespace
