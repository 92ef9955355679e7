// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelsFixture.h"

#include "models/EngineSelection.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "velkkit/MText.h"

namespace {

using EngineSelectionTest = ModelsTest;
using E = TranscribeEngine;

// Covers the rules behind the engine controls: which engines are offered, how a folded section
// sums up a project, and what a change writes. The summaries are worked out from a project passed
// in, without storing it. Changes go through the stored project by id, and follow-up calls then
// adjust its language or remember the latest choice in the settings, so each project write must
// come before its follow-up call.
TEST_F(EngineSelectionTest, TheMenuOffersEnginesByTheirSwitches) {
    const struct {
        bool deepgram;
        bool system;
        QList<E> engines;
    } cases[] = {
        {false, false, {E::localWhisper, E::whisperkit, E::parakeet}},
        {true, false, {E::localWhisper, E::deepgram, E::whisperkit, E::parakeet}},
        {true, true, {E::localWhisper, E::deepgram, E::whisperkit, E::parakeet, E::apple}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EngineSelection::offeredEngines({c.deepgram, c.system}), c.engines);
    EXPECT_EQ(EngineSelection::menuLabel(E::localWhisper), "Whisper.cpp");
    EXPECT_EQ(EngineSelection::threadChoices(0), QList<qint64>({0}));
    // Zero is offered in addition to the real counts, so a maximum of 3 gives four choices.
    EXPECT_EQ(EngineSelection::threadChoices(3), QList<qint64>({0, 1, 2, 3}));
}

TEST_F(EngineSelectionTest, FoldedSectionsSummariseTheProject) {
    RModel base;
    base.modelKey = "ggml-base";
    RProject p;
    p.lang = "fr";
    // Local Whisper needs a model to be summed up; its key loses the "ggml-" prefix and is joined
    // with the language. The cloud engine shows its tier instead, and imported text shows nothing.
    const struct {
        E engine;
        bool withModel;
        const char* summary;
    } cases[] = {
        {E::localWhisper, true, "base - fr"},
        {E::localWhisper, false, ""},
        {E::deepgram, false, "DeepGram Nova-2"},
        {E::importFromMedia, false, ""},
    };
    p.dgTier = DeepGramTier::nova2;
    for (const auto& c : cases) {
        p.engine = c.engine;
        EXPECT_EQ(EngineSelection::engineSummary(p, c.withModel ? std::optional(base) : std::nullopt, true),
                  QString::fromLatin1(c.summary));
        // With the last argument false the summary is empty for each engine, even when a model is
        // given.
        EXPECT_TRUE(EngineSelection::engineSummary(p, base, false).isEmpty());
    }
    p.engine = E::parakeet;
    p.modelParakeet = "parakeet-tdt-0.6b-v3-coreml";
    // The "-coreml" ending of the model name is cut off for display.
    EXPECT_EQ(EngineSelection::engineSummary(p, std::nullopt, true), "parakeet-tdt-0.6b-v3");

    p.engine = E::localWhisper;
    p.suppressSilentAhead = p.suppressNonSpeechToken = p.flashAttention = true;
    p.prompt = "twelve chars";
    SettingsStore::write(SettingsKey::use_extra_whispercpp, false);
    // The three flags set above give "SPF", the switch being off gives the system default, and the
    // prompt is shown by its length, 12 characters.
    EXPECT_EQ(EngineSelection::whisperExtraSummary(p, true), "SPF - " + MText::sysDefault() + " - P12");
    EXPECT_TRUE(EngineSelection::whisperExtraSummary(p, false).isEmpty());
    // The variant summary leaves out the flags and the switch, and keeps only the prompt part.
    EXPECT_EQ(EngineSelection::variantExtraSummary(p, true), "P12");
}

TEST_F(EngineSelectionTest, ChangesWriteTheProjectAndTheLatestSettings) {
    RModel english;
    english.modelKey = "ggml-base.en";
    put(english);
    RProject p;
    p.projectId = "p";
    p.lang = "autoDetect";
    ObjectStore::write([&](WriteTxn& t) { t.add(p); });
    auto project = [] { return *ObjectStore::object<RProject>("p"); };
    QStringList detected;
    // Stands in for language detection and records which project it was asked to handle.
    auto detect = [&](const RProject& r) { detected.append(r.projectId); };

    EngineSelection::writeProject("p", [](RProject& r) { r.engine = E::localWhisper; });
    // For local Whisper with an automatic language, the engine change asks for detection.
    EngineSelection::engineChanged("p", detect);
    EXPECT_EQ(detected, QStringList({"p"}));

    EngineSelection::writeProject("p", [](RProject& r) { r.engine = E::parakeet; });
    EngineSelection::engineChanged("p", detect);
    // Parakeet has its own word for the automatic language, so "autoDetect" is rewritten to
    // "auto". No second detection is asked for, and the count stays at 1.
    EXPECT_EQ(project().lang, "auto");
    EXPECT_EQ(detected.size(), 1);
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_engine), E::parakeet);

    // The language is set to French on purpose, against a model whose key ends in ".en".
    EngineSelection::writeProject("p", [&](RProject& r) {
        r.engine = E::localWhisper;
        r.lang = "fr";
        r.model = Link<RModel>::to(english);
    });
    EngineSelection::modelChanged("p");
    // An English-only model overrides the project's language.
    EXPECT_EQ(project().lang, "en");

    // Each setter writes twice: to the project, and to the settings as the latest choice.
    EngineSelection::setThreads("p", 3);
    EngineSelection::setFlashAttention("p", false);
    EXPECT_EQ(project().threads, 3);
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_threads), 3);
    EXPECT_FALSE(SettingsStore::read(SettingsKey::latest_flash_attention));
}

} // namespace
