// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/PersistedEnums.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "vocab/KitEnums.h"
#include "vocab/LLMEnums.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Pins down the codes under which enum cases are stored, as integers or as text, because a changed
// code would give existing data another meaning. The tests go both ways: storedCode turns a case
// into its code, and enumFromCode turns a code back into a case or into nothing when no case has
// it. Further tests cover comparison, which follows the code, and allCases, which follows the
// declaration. The last test sends the same codes through SettingsStore and inspects the raw
// values in UserDefaults, which the tests share and therefore clear.
struct IntCodeCase {
    const char* what;
    qint64 written;
    qint64 expected;
};

// Codes that are easy to get wrong because they are not the declaration position.
TEST(PersistedEnums, TrickyIntegerCodes) {
    // The expected numbers are written out by hand, so reordering or inserting cases in an enum
    // cannot shift a code unnoticed. For instance, RRecordVideoQuality::best must stay 0 and low
    // must stay 9, and t16385 is stored as 16385 itself.
    const IntCodeCase cases[] = {
        {"TaskState::processingAnalytics", storedCode(TaskState::processingAnalytics), 17},
        {"TaskState::deleted", storedCode(TaskState::deleted), 4},
        {"ProjectState::audioExtractFail", storedCode(ProjectState::audioExtractFail), 9},
        {"RRecordVideoQuality::best", storedCode(RRecordVideoQuality::best), 0},
        {"RRecordVideoQuality::low", storedCode(RRecordVideoQuality::low), 9},
        {"ModelLang::cantonese", storedCode(ModelLang::cantonese), 10},
        {"ModelLang::jp5k", storedCode(ModelLang::jp5k), 99},
        {"ModelLang::local", storedCode(ModelLang::local), 100},
        {"QNModelState::error", storedCode(QNModelState::error), 4},
        {"QNModelState::deleted", storedCode(QNModelState::deleted), 7},
        {"RMLComputeUnits::cpuAndNeuralEngine", storedCode(RMLComputeUnits::cpuAndNeuralEngine), 0},
        {"EditorLayout::hstackLeft", storedCode(EditorLayout::hstackLeft), 3},
        {"DeepGramTier::nova2", storedCode(DeepGramTier::nova2), 3},
        {"TransEngine::appleTranslate", storedCode(TransEngine::appleTranslate), 5},
        {"RFileState::recording", storedCode(RFileState::recording), 5},
        {"RRecordAccuracy::default_", storedCode(RRecordAccuracy::default_), 0},
        {"RWavExportStrategy::auto_", storedCode(RWavExportStrategy::auto_), 0},
        {"RProjectGroupState::deleted", storedCode(RProjectGroupState::deleted), 4},
        {"RLLMRoleResultRule::projectMemo", storedCode(RLLMRoleResultRule::projectMemo), 9},
        {"RLLMRoleProcessRule::prompt", storedCode(RLLMRoleProcessRule::prompt), 9},
        {"RLLMNodeMaxTokens::t16385", storedCode(RLLMNodeMaxTokens::t16385), 16385},
        {"RLLMChatLoadingState::retry", storedCode(RLLMChatLoadingState::retry), 3},
        {"RKitState::deleted", storedCode(RKitState::deleted), 4},
        {"RKitInputType::fileText", storedCode(RKitInputType::fileText), 5},
        {"RKitInputArea::fileText", storedCode(RKitInputArea::fileText), 3},
    };
    // The label is printed on failure because the compared values are bare integers.
    for (const auto& c : cases)
        EXPECT_EQ(c.written, c.expected) << c.what;

    // The reverse lookup has to search by code. Taking 17 or 10 as a position in the list of cases
    // would give a wrong case or run past the end.
    EXPECT_EQ(enumFromCode<TaskState>(17), TaskState::processingAnalytics);
    EXPECT_EQ(enumFromCode<QNModelState>(4), QNModelState::error);
    EXPECT_EQ(enumFromCode<ModelLang>(10), ModelLang::cantonese);
    EXPECT_EQ(enumFromCode<RRecordVideoQuality>(0), RRecordVideoQuality::best);
}

TEST(PersistedEnums, CodesThatNameNoCaseGiveNoCase) {
    // 10, 14, 15 and 16 lie below 17, which does name a case, so a plain check against the largest
    // code would wrongly accept them.
    for (qint64 code : {10, 14, 15, 16, 20, -1})
        EXPECT_FALSE(enumFromCode<TaskState>(code)) << code;
    // These codes sit directly below cantonese, which has code 10.
    for (qint64 code = 2; code <= 9; ++code)
        EXPECT_FALSE(enumFromCode<ModelLang>(code)) << code;
    for (qint64 code : {7, 8, 9, 10})
        EXPECT_FALSE(enumFromCode<URLProjectState>(code)) << code;
    // The gap directly below RLLMRoleProcessRule::prompt, whose code is 9.
    for (qint64 code : {7, 8})
        EXPECT_FALSE(enumFromCode<RLLMRoleProcessRule>(code)) << code;
    EXPECT_FALSE(enumFromCode<QNModelState>(1));
    EXPECT_FALSE(enumFromCode<RProjectGroupState>(1));
}

// An expected value of nullopt means that the text names no case.
struct TextCodeCase {
    QString code;
    std::optional<DeepGramModel> expected;
};

TEST(PersistedEnums, TextCodesMatchWholeTextExactly) {
    EXPECT_EQ(storedCode(DeepGramModel::general), QString());
    EXPECT_EQ(storedCode(DeepGramModel::meeting), QStringLiteral("meeting"));
    EXPECT_EQ(storedCode(DeepGramWhisperSize::unset), QString());
    EXPECT_EQ(storedCode(DeepGramWhisperSize::medium), QStringLiteral("whisper-medium"));
    EXPECT_EQ(storedCode(YTFormatType::videoWithAudio), QStringLiteral("videoWithAudio"));

    // The three rejected variants of meeting differ in letter case, by a trailing space and by
    // being cut short, so the lookup may not fold case, trim or match prefixes.
    const TextCodeCase models[] = {
        {QString(), DeepGramModel::general},       {QStringLiteral("meeting"), DeepGramModel::meeting},
        {QStringLiteral("Meeting"), std::nullopt}, {QStringLiteral("meeting "), std::nullopt},
        {QStringLiteral("meet"), std::nullopt},    {QStringLiteral("automotive"), DeepGramModel::automotive},
    };
    // Both sides are optionals, so one comparison serves hits and misses: nullopt equals another
    // nullopt and no actual case.
    for (const auto& c : models)
        EXPECT_EQ(enumFromCode<DeepGramModel>(c.code), c.expected) << c.code.toStdString();

    EXPECT_EQ(enumFromCode<DeepGramWhisperSize>(QStringLiteral("whisper-medium")), DeepGramWhisperSize::medium);
    EXPECT_EQ(enumFromCode<DeepGramWhisperSize>(QString()), DeepGramWhisperSize::unset);
    // The lookup takes the stored text, whisper-medium, and not the name of the case.
    EXPECT_FALSE(enumFromCode<DeepGramWhisperSize>(QStringLiteral("medium")));
    EXPECT_FALSE(enumFromCode<YTFormatType>(QStringLiteral("Video")));
}

TEST(PersistedEnums, OrderIsByCodeNotDeclaration) {
    EXPECT_LT(TaskState::finished, TaskState::processingAnalytics);
    EXPECT_LT(RRecordVideoQuality::best, RRecordVideoQuality::small);
    EXPECT_LT(RRecordVideoQuality::medium, RRecordVideoQuality::low);
    // audioExtractFail is declared second but has code 9, and comparison goes by that code, which
    // puts it after finished.
    EXPECT_GT(ProjectState::audioExtractFail, ProjectState::finished);

    // subspan(1) drops the first declared case, which must be unset; left in, unset would be
    // compared with itself and fail the strict less-than.
    for (auto size : allCases<DeepGramWhisperSize>().subspan(1))
        EXPECT_LT(DeepGramWhisperSize::unset, size) << caseName(size);
    // Text codes compare as text and not by the size they describe: t comes after l, so tiny ranks
    // above large.
    EXPECT_GT(DeepGramWhisperSize::tiny, DeepGramWhisperSize::large);
    // Equal operands show that the non-strict operators accept equality.
    EXPECT_LE(DeepGramWhisperSize::tiny, DeepGramWhisperSize::tiny);
    EXPECT_GE(DeepGramWhisperSize::tiny, DeepGramWhisperSize::tiny);

    // Sorting needs a copy of its own, as the list of cases has to keep its declaration order.
    // Both calls to allCases must refer to the same storage, or the iterator pair would not form a
    // range.
    auto models = std::vector<DeepGramModel>(allCases<DeepGramModel>().begin(), allCases<DeepGramModel>().end());
    std::sort(models.begin(), models.end());
    // Stops the test before models[0] and models[1] could be read out of bounds.
    ASSERT_GE(models.size(), 2u);
    EXPECT_EQ(models[0], DeepGramModel::general);
    EXPECT_EQ(models[1], DeepGramModel::automotive);

    EXPECT_GT(RLLMRoleResultRule::projectMemo, RLLMRoleResultRule::srtc);

    EXPECT_LT(YTFormatType::audio, YTFormatType::video);
    EXPECT_LT(YTFormatType::video, YTFormatType::videoWithAudio);
}

TEST(PersistedEnums, AllCasesInDeclarationOrderAndRoundTrip) {
    auto states = allCases<ProjectState>();
    // An assertion and not an expectation, because the next lines index into the list.
    ASSERT_EQ(states.size(), 15u);
    EXPECT_EQ(states[0], ProjectState::inited);
    // Second in the list despite code 9, which shows that allCases is not sorted by code.
    EXPECT_EQ(states[1], ProjectState::audioExtractFail);
    EXPECT_EQ(states[2], ProjectState::audioExtracting);
    EXPECT_EQ(allCases<ModelLang>().size(), 59u);

    // The round trip also proves the codes distinct: if two cases shared one, the lookup could
    // return just one of them and the other would fail here.
    for (auto lang : allCases<ModelLang>())
        EXPECT_EQ(enumFromCode<ModelLang>(storedCode(lang)), lang) << caseName(lang);
    for (auto model : allCases<DeepGramModel>())
        EXPECT_EQ(enumFromCode<DeepGramModel>(storedCode(model)), model) << caseName(model);
    EXPECT_STREQ(caseName(TaskState::processingAnalytics), "processingAnalytics");
}

// The settings store keeps the same codes as the records.
TEST(PersistedEnums, SettingsStoreKeepsCodes) {
    const auto& key = SettingsKey::latest_record_quality;
    auto& defaults = UserDefaults::standard();
    // Clears any value left under this key, so that the first read shows the key's default.
    defaults.removeObject(key.name());
    EXPECT_EQ(SettingsStore::read(key), RRecordVideoQuality::best);

    // Writing a value equal to the default must still store it; the next line dereferences the
    // stored object and expects the code 0.
    SettingsStore::write(key, RRecordVideoQuality::best);
    EXPECT_EQ(defaults.object(key.name())->toLongLong(), 0);
    SettingsStore::write(key, RRecordVideoQuality::low);
    EXPECT_EQ(defaults.object(key.name())->toLongLong(), 9);

    defaults.setObject(key.name(), qint64(5)); // names no case
    // A stored code without a case falls back to the key's default. The last value written was
    // low, so getting best also shows that no earlier value is being returned.
    EXPECT_EQ(SettingsStore::read(key), RRecordVideoQuality::best);

    // An enum with text codes is stored as text, here whisper-small, and not as a number.
    SettingsStore::write(SettingsKey::latest_dg_whisper_size, DeepGramWhisperSize::small);
    EXPECT_EQ(defaults.object(SettingsKey::latest_dg_whisper_size.name())->toString(), QStringLiteral("whisper-small"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_dg_whisper_size), DeepGramWhisperSize::small);
    // UserDefaults::standard() outlives this test, so both keys are removed to keep later tests
    // from seeing these values.
    defaults.removeObject(key.name());
    defaults.removeObject(SettingsKey::latest_dg_whisper_size.name());
}

} // namespace
