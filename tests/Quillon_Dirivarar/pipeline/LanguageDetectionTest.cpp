// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"

#include "media/WavFile.h"
#include "pipeline/AutoLangDetect.h"
#include "platform/objectstore/ObjectStore.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Checks how a spoken language is found for a project from its extracted WAV, with a scripted
// engine standing in for whisper.cpp. The fixture writes a real WAV of the wanted length; the
// engine hands out prepared guesses and records how many samples it was given, so the tests steer
// the result and see which audio was tried. Detection is first called directly, for its choice
// among segments and for the cases where it gives nothing. It is then run through the view model,
// where the project passes from audio extraction to waiting and its stored fields show the
// outcome.
class LanguageDetectionTest : public PipelineTest {
protected:
    // A whisper.cpp project in automatic language mode whose extracted WAV
    // holds the given seconds of audio.
    RProject projectWithAudio(double seconds, ModelLang modelLang = ModelLang::multiLang) {
        RModel model = addModel();
        model.lang = modelLang;
        // The model is a local value, so its new language reaches the store only through this
        // write.
        ObjectStore::write([&](WriteTxn& t) { t.put(model); });
        RProject p = addReadyProject("p", [](RProject& r) {
            r.lang = "autoDetect";
            r.engine = TranscribeEngine::localWhisper;
        });
        const QString wav = *p.audioWavPath();
        // The folder has to exist before the writer opens its file there.
        QDir().mkpath(QFileInfo(wav).absolutePath());
        WavWriter writer(wav, 16000, 1);
        // Only the length matters, as the guesses are scripted: 0.5 s gives 8000 samples, 20 s
        // gives 320000.
        const std::vector<int16_t> samples(size_t(seconds * 16000), 1000);
        writer.append(samples.data(), samples.size());
        writer.finish();
        return p;
    }
    static LanguageGuess guess(const char* code, float probability) { return {QString::fromLatin1(code), probability}; }
};

TEST_F(LanguageDetectionTest, SegmentsAreTriedInTurnUntilOneIsSureEnough) {
    using G = QList<std::optional<LanguageGuess>>;
    using N = QList<qsizetype>;
    // Segments are 30 s, or 480000 samples at 16 kHz, and at most five are tried. A guess of 0.9
    // ends the search while 0.85 does not; with none that sure, the highest probability wins. A
    // remainder of 1 s (61 s) is skipped, one of 10 s (40 s) is tried.
    const struct {
        const char* name;
        double seconds;
        G guesses;
        N asked; // the sample counts of the segments tried
        std::optional<QString> result;
    } cases[] = {
        {"20 s: one segment, the best guess", 20, G{guess("de", 0.5f)}, N{320000}, "de"},
        {"61 s: the third second is too short", 61, G{guess("fr", 0.6f), guess("de", 0.7f)}, N{480000, 480000}, "de"},
        {"a sure second segment ends it", 61, G{guess("en", 0.85f), guess("fr", 0.95f)}, N{480000, 480000}, "fr"},
        {"a sure first segment ends it", 61, G{guess("it", 0.9f)}, N{480000}, "it"},
        {"the best of three", 90, G{guess("en", 0.6f), guess("fr", 0.7f), guess("de", 0.5f)}, N{480000, 480000, 480000},
         "fr"},
        {"10 minutes: only the first 150 s", 600, G{}, N{480000, 480000, 480000, 480000, 480000}, std::nullopt},
        {"a failed segment is passed over", 40, G{std::nullopt, guess("es", 0.3f)}, N{480000, 160000}, "es"},
        {"half a second is too little", 0.5, G{guess("en", 1.0f)}, N{}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case keeps recorded sample counts and unused guesses from reaching
        // the next one.
        ScriptedWhisper engine;
        engine.guesses = c.guesses;
        const RProject p = projectWithAudio(c.seconds);
        EXPECT_EQ(AutoLangDetect::detectWithWhisperCpp(p, &engine), c.result);
        EXPECT_EQ(engine.detectedSamples(), c.asked);
    }
}

TEST_F(LanguageDetectionTest, OnlyWhisperEnginesWithAModelDetect) {
    {
        SCOPED_TRACE("English-only model: no audio read");
        // Half a second is too short for any segment, so "en" can only come from the model's own
        // language.
        const RProject p = projectWithAudio(0.5, ModelLang::en);
        EXPECT_EQ(AutoLangDetect::detectWithWhisperCpp(p, &whisper), std::optional<QString>("en"));
        EXPECT_TRUE(whisper.detectedSamples().isEmpty());
    }
    const RProject p = projectWithAudio(5);
    whisper.guesses = {guess("fr", 0.99f)};
    for (const TranscribeEngine engine :
         {TranscribeEngine::parakeet, TranscribeEngine::apple, TranscribeEngine::deepgram,
          TranscribeEngine::openAIRealtimeAPI, TranscribeEngine::importFromMedia, TranscribeEngine::whisperkit}) {
        // Each copy keeps the model and the WAV of p, so the engine is what rules detection out; p
        // itself stays on whisper.cpp for the checks below.
        RProject other = p;
        other.engine = engine;
        other.modelWK = "openai_whisper-tiny";
        EXPECT_EQ(AutoLangDetect::detectForEngine(other, {&whisper, &neighbours}), std::nullopt) << int(engine);
    }
    EXPECT_TRUE(whisper.detectedSamples().isEmpty());

    whisper.detectorLoads = false;
    EXPECT_EQ(AutoLangDetect::detectWithWhisperCpp(p, &whisper), std::nullopt);
    RProject noModel = p;
    noModel.model = {};
    EXPECT_EQ(AutoLangDetect::detectWithWhisperCpp(noModel, &whisper), std::nullopt);
    QFile::remove(*p.audioWavPath());
    // Loading works again, so the missing WAV is what leaves the result empty here.
    whisper.detectorLoads = true;
    EXPECT_EQ(AutoLangDetect::detectWithWhisperCpp(p, &whisper), std::nullopt);
    EXPECT_TRUE(whisper.detectedSamples().isEmpty());
}

TEST_F(LanguageDetectionTest, AnExtractedWavOfAnAutomaticProjectIsDetectedBeforeItWaits) {
    const struct {
        const char* name;
        TranscribeEngine engine;
        QString lang;
        std::optional<LanguageGuess> guess;
        // Whether the project passes through audioLangDetecting; if not, it goes straight to
        // waitExec and langDetected keeps its old value.
        bool detects;
        std::optional<QString> detected;
        // The translation source follows a detected language; when nothing is found it stays "ja",
        // although langDetected is cleared.
        QString transFrom;
    } cases[] = {
        {"whisper.cpp, automatic", TranscribeEngine::localWhisper, "autoDetect", guess("fr", 0.97f), true, "fr", "fr"},
        {"whisper.cpp, nothing found", TranscribeEngine::localWhisper, "autoDetect", std::nullopt, true, std::nullopt,
         "ja"},
        {"whisper.cpp, English", TranscribeEngine::localWhisper, "en", guess("fr", 0.97f), false, std::nullopt, "ja"},
        {"Parakeet, automatic", TranscribeEngine::parakeet, "autoDetect", guess("fr", 0.97f), false, std::nullopt,
         "ja"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RProject p = projectWithAudio(3);
        update("p", [&](RProject& r) {
            r.engine = c.engine;
            r.lang = c.lang;
            r.autoTransFrom = "ja";
            r.langDetected = "old";
            r.state = ProjectState::audioExtracting;
        });
        ScriptedWhisper engine;
        engine.guesses = {c.guess};
        // Only this copy of the services gets the scripted engine, which is declared before the
        // view model and so outlives it.
        PipelineServices own = services;
        own.whisperContexts = &engine;
        const auto vm = ProjectViewModel::make(own, project("p"));
        vm->onAudioExtracted(*p.audioWavPath());
        // Read before waitFor, while a detecting project still shows its intermediate state.
        EXPECT_EQ(project("p").state, c.detects ? ProjectState::audioLangDetecting : ProjectState::waitExec);
        EXPECT_EQ(project("p").audioUrlFileSize, QFileInfo(*p.audioWavPath()).size());
        ASSERT_TRUE(waitFor([&] { return project("p").state == ProjectState::waitExec; }));
        const RProject after = project("p");
        EXPECT_EQ(after.langDetected, c.detects ? c.detected : std::optional<QString>("old"));
        EXPECT_EQ(after.autoTransFrom, c.transFrom);
        EXPECT_EQ(after.lang, c.lang);
        // Three seconds make a single segment, hence one request at most.
        EXPECT_EQ(engine.detectedSamples().size(), c.detects ? 1 : 0);
    }
}

} // namespace
