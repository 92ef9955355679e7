// SPDX-License-Identifier: GPL-3.0-or-later
// The model cell of the project table: engine, model, language and option
// marks, worked out from the records alone.
#include "data/RModel.h"
#include "projectlist/ProjectCells.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks the text, marks, language and tooltips of a project's model cell against tables of
// hand-built records. A lambda adjusts a fresh project, modelCellPieces turns it, the run's
// language and the name map into pieces, and modelCellText joins these into the string the tables
// hold. modelLanguageText is tested on its own, since the project's, the detected and the run's
// language compete there. The last test changes state shared by the process, the installed
// interface language, and sets English again at its end.
RProject onEngine(TranscribeEngine engine, const std::function<void(RProject&)>& adjust = {}) {
    RProject p;
    p.projectId = "p";
    p.engine = engine;
    p.lang = "en";
    // The default argument is an empty std::function, and calling one throws
    // std::bad_function_call, so no adjustment has to be told apart first.
    if (adjust)
        adjust(p);
    return p;
}

// Holds just this one key, so that another key, such as ggml-small below, has to get its name
// through formatModelDisplayName.
const ModelNames names{{"ggml-medium", "Medium"}};

TEST(ModelCellTest, EachEngineShowsItsModelLanguageAndMarks) {
    using E = TranscribeEngine;
    // Taken from the same text source as the cell, so the expected strings follow a change of the
    // placeholder's wording.
    const QString unset = Texts::textUnset();
    const struct {
        const char* name;
        RProject project;
        // Every row leaves this unset, so the language shown is the project's own "en", set in
        // onEngine.
        std::optional<QString> taskLang;
        QString expected;
    } cases[] = {
        {"whisper.cpp without model", onEngine(E::localWhisper), std::nullopt, unset + " en"},
        {"whisper.cpp model by its name",
         onEngine(E::localWhisper, [](RProject& p) { p.model = Link<RModel>(QString("ggml-medium")); }), std::nullopt,
         "Medium en"},
        {"a model missing from the names is formatted from its key",
         onEngine(E::localWhisper, [](RProject& p) { p.model = Link<RModel>(QString("ggml-small")); }), std::nullopt,
         formatModelDisplayName("ggml-small") + " en"},
        {"prompt, chunks, English and wrap, in that order",
         onEngine(E::localWhisper,
                  [](RProject& p) {
                      // A single space is enough for the prompt mark: the text is not trimmed
                      // before it is tested for being empty.
                      p.prompt = " ";
                      p.chunkMode = true;
                      p.whisperEnglish = true;
                      p.wrap = RWrap::inlineBreak;
                      // The wrap mark carries this number, hence "[wrap 42]". It takes both a wrap
                      // kind and a length above zero; the next two rows each leave one of them
                      // out.
                      p.segmentMaxLen = 42;
                  }),
         std::nullopt, unset + " en [p.circle] [scissors] [e.circle.fill] [wrap 42]"},
        {"wrap with no length shows no mark",
         onEngine(E::localWhisper,
                  [](RProject& p) {
                      p.wrap = RWrap::newSegment;
                      p.segmentMaxLen = 0;
                  }),
         std::nullopt, unset + " en"},
        {"no wrap with a length shows no mark", onEngine(E::localWhisper, [](RProject& p) { p.segmentMaxLen = 30; }),
         std::nullopt, unset + " en"},
        {"variant engine: English before prompt, no chunks or wrap",
         onEngine(E::whisperkit,
                  [](RProject& p) {
                      // The part up to and including "openai_whisper-" is cut off before the name
                      // is formatted, so the expectation formats "large-v3".
                      p.modelWK = "openai_whisper-large-v3";
                      p.prompt = "x";
                      p.whisperEnglish = true;
                      // Chunks and wrap are set here only to show that this engine leaves them
                      // out, where whisper.cpp shows both.
                      p.chunkMode = true;
                      p.wrap = RWrap::inlineBreak;
                      p.segmentMaxLen = 10;
                  }),
         std::nullopt, formatModelDisplayName("large-v3") + " en [e.circle.fill] [p.circle]"},
        {"variant engine without model", onEngine(E::whisperkit), std::nullopt, unset + " en"},
        {"Deepgram whisper tier, unset size: no domain, no diarization",
         onEngine(E::deepgram,
                  [](RProject& p) {
                      p.dgTier = DeepGramTier::whisper;
                      // An unset size leaves an empty text between "Whisper " and " - ", which is
                      // why the expected string has two spaces in a row.
                      p.dgWhisperSize = DeepGramWhisperSize::unset;
                      // Set so that the missing [d.circle.fill] in the expected text comes from
                      // the tier and not from the option being off.
                      p.dgDiarize = true;
                  }),
         std::nullopt, "Whisper  - en"},
        {"Deepgram whisper tier with a size",
         onEngine(E::deepgram,
                  [](RProject& p) {
                      p.dgTier = DeepGramTier::whisper;
                      p.dgWhisperSize = DeepGramWhisperSize::large;
                  }),
         std::nullopt, "Whisper Large - en"},
        {"Deepgram general domain",
         onEngine(E::deepgram,
                  [](RProject& p) {
                      p.dgTier = DeepGramTier::nova3;
                      p.dgModel = DeepGramModel::general;
                  }),
         std::nullopt, "Nova-3 General - en"},
        {"Deepgram domain and diarization",
         onEngine(E::deepgram,
                  [](RProject& p) {
                      p.dgTier = DeepGramTier::nova2;
                      p.dgModel = DeepGramModel::medical;
                      // The diarization mark follows the domain and stands before the dash, not
                      // after the language as the marks of the whisper engines do.
                      p.dgDiarize = true;
                  }),
         std::nullopt, "Nova-2 Medical [d.circle.fill] - en"},
        {"Parakeet drops the -coreml ending",
         onEngine(E::parakeet, [](RProject& p) { p.modelParakeet = "parakeet-tdt-0.6b-v3-coreml"; }), std::nullopt,
         formatModelDisplayName("parakeet-tdt-0.6b-v3") + " - en"},
        {"Parakeet without model", onEngine(E::parakeet), std::nullopt, unset},
        {"system recognizer", onEngine(E::apple, [](RProject& p) { p.modelApple = "de_DE"; }), std::nullopt,
         "System recognizer (pocketsphinx) de_DE"},
        {"system recognizer without locale", onEngine(E::apple), std::nullopt,
         "System recognizer (pocketsphinx) " + unset},
        {"media import is empty", onEngine(E::importFromMedia, [](RProject& p) { p.prompt = "x"; }), std::nullopt, ""},
        {"realtime engine is empty", onEngine(E::openAIRealtimeAPI), std::nullopt, ""},
        {"live projects are empty",
         onEngine(E::localWhisper, [](RProject& p) { p.fileKind = ProjectFileKind::stream; }), std::nullopt, ""},
    };
    // The row's name is printed on failure, as many rows share the same expected text and the
    // compared strings alone would not tell them apart.
    for (const auto& c : cases)
        EXPECT_EQ(modelCellText(modelCellPieces(c.project, c.taskLang, names)), c.expected) << c.name;
}

TEST(ModelCellTest, TheLanguageFollowsTheRunAndTheDetection) {
    const auto lang = [](const QString& projectLang, std::optional<QString> detected) {
        RProject p;
        p.lang = projectLang;
        p.langDetected = detected;
        return p;
    };
    // Take an autoDetect project with "fr" detected. Under a run still at autoDetect it reads
    // "auto", because the earlier detection does not speak for this run; once the run says "fr",
    // or when there is no run, it reads "fr".
    const struct {
        RProject project;
        std::optional<QString> taskLang;
        // An empty optional means there is no language text at all, and the comparison keeps that
        // apart from an empty string.
        std::optional<QString> expected;
    } cases[] = {
        // With a run: an "auto" project shows what the run found, nothing before.
        {lang("auto", {}), QString("auto"), std::nullopt},
        {lang("auto", {}), QString("ja"), QString("ja")},
        {lang("de", {}), QString("auto"), QString("de")},
        {lang("autoDetect", QString("fr")), QString("autoDetect"), QString("auto")},
        {lang("autoDetect", QString("fr")), QString("fr"), QString("fr")},
        // Without a run: detection's result, else "auto"; anything else as it is.
        {lang("autoDetect", QString("fr")), std::nullopt, QString("fr")},
        {lang("autoDetect", {}), std::nullopt, QString("auto")},
        {lang("auto", {}), std::nullopt, QString("auto")},
        {lang("zh", {}), std::nullopt, QString("zh")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modelLanguageText(c.project, c.taskLang), c.expected)
            << c.project.lang.toStdString() << " " << c.taskLang.value_or("-").toStdString();
}

TEST(ModelCellTest, MarksCarryTheirTooltips) {
    const RProject p = onEngine(TranscribeEngine::localWhisper, [](RProject& r) {
        r.prompt = "Names: Zerthimon";
        r.chunkMode = true;
    });
    const auto pieces = modelCellPieces(p, std::nullopt, names);
    // Tooltips are joined by line breaks in the order of the pieces. The prompt mark gives the
    // prompt's own text, and the model and language pieces add no line.
    EXPECT_EQ(modelCellToolTip(pieces), "Names: Zerthimon\n" + Texts::textChunks());
    // Chunks come after the prompt, so the last piece is the chunk mark.
    EXPECT_TRUE(pieces.last().small);
}

// A language code reads the same in every language; "auto" is a word of the
// interface language (here Japanese). Each test runs in a process of its own.
TEST(ModelCellTest, AutoReadsInTheInterfaceLanguage) {
    // Has to come before the pieces are built, because their text is compared with Japanese
    // wording below.
    InterfaceLanguage::install(MLang::japan, {});
    const struct {
        QString lang;
        std::optional<QString> taskLang;
        QString shown;
    } cases[] = {
        {"auto", std::nullopt, "自動"},
        {"autoDetect", QString("autoDetect"), "自動"},
        {"autoDetect", QString("fr"), "fr"},
        {"de", std::nullopt, "de"},
    };
    for (const auto& c : cases) {
        const RProject p = onEngine(TranscribeEngine::localWhisper, [&](RProject& r) { r.lang = c.lang; });
        const QList<ModelCellPiece> pieces = modelCellPieces(p, c.taskLang, names);
        // The model is piece 0 and the language piece 1. at(1) must not be reached on a shorter
        // list, so this check ends the test first.
        ASSERT_GE(pieces.size(), 2) << c.lang.toStdString();
        EXPECT_EQ(pieces.at(1).text, c.shown) << c.lang.toStdString();
    }
    InterfaceLanguage::install(MLang::english, {});
}

} // namespace
