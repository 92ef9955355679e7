// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/EnumDisplayTexts.h"

#include <gtest/gtest.h>

namespace {

// Pins the texts shown for enum values and for the cloud catalogue's language codes. The first
// test calls the label() overloads while it fills a table, compares each result with a literal,
// and then checks relations between labels whose full wording is left open. The second test looks
// codes up by name and expects an empty optional for a code without one.
struct TextCase {
    const char* what;
    QString shown;
    QString expected;
};

TEST(EnumDisplayTexts, TextsThatDifferFromTheCaseOrCode) {
    const TextCase cases[] = {
        {"DeepGramWhisperSize::unset", label(DeepGramWhisperSize::unset), QString()},
        {"DeepGramWhisperSize::medium", label(DeepGramWhisperSize::medium), QStringLiteral("Medium")},
        {"DeepGramModel::general", label(DeepGramModel::general), QStringLiteral("General")},
        {"DeepGramModel::conversationalai", label(DeepGramModel::conversationalai), QStringLiteral("Conversationalai")},
        {"DeepGramTier::nova2", label(DeepGramTier::nova2), QStringLiteral("nova-2")},
        {"DeepGramTier::nova3", label(DeepGramTier::nova3), QStringLiteral("nova-3")},
        {"TranscribeEngine::localWhisper", label(TranscribeEngine::localWhisper), QStringLiteral("Whisper.cpp")},
        {"TranscribeEngine::importFromMedia", label(TranscribeEngine::importFromMedia), QStringLiteral("Import")},
        {"ModelLang::zhTW", label(ModelLang::zhTW), QStringLiteral("Chinese Traditional")},
        {"ModelLang::jp5k", label(ModelLang::jp5k), QStringLiteral("Japanese 5k")},
        {"ModelLang::cantonese", label(ModelLang::cantonese), QStringLiteral("Cantonese")},
        {"RDenoise::none", label(RDenoise::none), QString()},
        {"RDenoise::denoiseV2", label(RDenoise::denoiseV2), QString()},
        {"RDenoise::denoiseV3", label(RDenoise::denoiseV3), QString()},
        {"RDenoise::test", label(RDenoise::test), QString()},
        {"YTFormatType::videoWithAudio", label(YTFormatType::videoWithAudio), QStringLiteral("Video + Audio")},
        {"RLLMNodeMaxTokens::t16385", label(RLLMNodeMaxTokens::t16385), QStringLiteral("16385")},
        {"RLLMNodeMaxTokens::t1024", label(RLLMNodeMaxTokens::t1024), QStringLiteral("1024")},
        {"RLLMRoleResultRule::srt", label(RLLMRoleResultRule::srt), QStringLiteral("SRT")},
    };
    // A null and an empty QString compare equal, so the rows that expect QString() accept either
    // as having no label.
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, c.expected) << c.what;

    // Two rules share one label, so a label can't be mapped back to a single rule.
    EXPECT_EQ(label(RLLMRoleResultRule::textModeRight), label(RLLMRoleResultRule::textModeRightAssiant));
    // Just the prefix is fixed for these two, together with the demand that they differ from each
    // other.
    EXPECT_TRUE(label(RLLMRoleResultRule::srt1).startsWith(QStringLiteral("SRT-")));
    EXPECT_TRUE(label(RLLMRoleResultRule::srtc).startsWith(QStringLiteral("SRT-")));
    EXPECT_NE(label(RLLMRoleResultRule::srt1), label(RLLMRoleResultRule::srtc));
    // Walks the whole enum, so a language added without a label fails here and is named in the
    // message.
    for (auto lang : allCases<ModelLang>())
        EXPECT_FALSE(label(lang).isEmpty()) << caseName(lang);
}

TEST(EnumDisplayTexts, CloudCatalogueLanguageCodes) {
    const struct {
        const char* code;
        std::optional<QString> name;
    } cases[] = {
        {"kr", QStringLiteral("Kyrgyz")},
        {"5k.ja", QStringLiteral("Japanese 5k")},
        {"jp", QStringLiteral("Japanese")},
        {"ja", QStringLiteral("Japanese")},
        {"no", QStringLiteral("Norwegian")},
        {"ms", QStringLiteral("Malay")},
        {"zh-TW", std::nullopt},
        {"JA", std::nullopt},
        {"", std::nullopt},
    };
    // The lookup is exact and case-sensitive: "ja" and "jp" both give Japanese, while "JA" gives
    // nothing. A code without a name yields nullopt, which differs from an empty name.
    for (const auto& c : cases)
        EXPECT_EQ(cloudModelLangName(QString::fromLatin1(c.code)), c.name) << c.code;
}

} // namespace
