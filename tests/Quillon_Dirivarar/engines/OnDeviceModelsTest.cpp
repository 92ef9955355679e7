// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/coreml/OnDeviceModelNames.h"
#include "engines/coreml/ParakeetRun.h"
#include "engines/coreml/WhisperKitEngine.h"
#include "engines/coreml/WhisperKitModels.h"
#include "shared/AppPaths.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <gtest/gtest.h>

namespace {

// One table for three path builders, which have to accept and refuse the same names. Dots inside a
// name are fine, as in "0.6b", but "." and ".." are refused, and so are the empty name, slashes,
// spaces, semicolons and letters outside ASCII. A refused name gives an empty optional, so a
// caller gets no path at all instead of one that leaves the root.
TEST(OnDeviceModelNames, OnlySafeNamesBecomePathsInsideTheirRoot) {
    const struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"openai_whisper-large-v3", true},
        {"parakeet-tdt-0.6b-v3-coreml", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../models", false},
        {"a/b", false},
        {"a b", false},
        {"name;rm", false},
        {"mödel", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(OnDeviceModelNames::isSafeName(name), c.safe);
        const auto folder = OnDeviceModelNames::folderUnder(QStringLiteral("/models"), name);
        EXPECT_EQ(folder.has_value(), c.safe);
        if (folder) {
            EXPECT_EQ(*folder, QStringLiteral("/models/") + name);
        }
        EXPECT_EQ(ParakeetRun::modelFolderPath(name).has_value(), c.safe);
        EXPECT_EQ(WhisperKitModels::modelFolderPath(name).has_value(), c.safe);
    }
}

// The name alone decides the folder: a built-in model lies under the app's own repository path,
// another name such as "openai_whisper-small" under the hub path. modelFilePath just appends the
// file name and works for a folder that does not exist.
TEST(WhisperKitModels, FoldersOfTheTwoRepositories) {
    const QString builtIn = WhisperKitModels::builtInModels().first();
    EXPECT_EQ(WhisperKitModels::builtInModels().size(), 12);
    EXPECT_EQ(WhisperKitModels::modelFolderPath(builtIn), AppPaths::coreMLWhisperOwnRepoPath() + "/" + builtIn);
    EXPECT_EQ(WhisperKitModels::modelFolderPath("openai_whisper-small"),
              AppPaths::coreMLWhisperHubPath() + "/openai_whisper-small");
    EXPECT_EQ(WhisperKitModels::modelFilePath("/m/x"), QStringLiteral("/m/x/ggml-model.bin"));
}

// The language can stand in a name as a code after a dot (".zh"), as an English word ("-russian",
// "_Malaysian"), or be implied by the publisher's prefix, as with the Swedish model. Names without
// any of these read as multilingual.
TEST(WhisperKitModels, NamesReadAsTheirSizeAndLanguage) {
    const struct {
        const char* name;
        ModelSize size;
        const char* language; // English name, or null for "multi"
    } cases[] = {
        {"openai_whisper-tiny.en", ModelSize::tiny, "English"},
        {"openai_whisper-base", ModelSize::base, nullptr},
        {"openai_whisper-small.zh", ModelSize::small, "Chinese"},
        {"openai_whisper-medium-russian", ModelSize::medium, "Russian"},
        {"distil-whisper_large-v3", ModelSize::large, nullptr},
        {"KBLab_kb-whisper-large", ModelSize::large, "Swedish"},
        {"x_whisper-large-v3-turbo_Malaysian", ModelSize::large, "Malay"},
        {"y-whisper-large-v3-german", ModelSize::large, "German"},
        {"z-whisper-small.ja", ModelSize::small, "Japanese"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WhisperKitModels::modelSize(c.name), c.size);
        EXPECT_EQ(WhisperKitModels::modelLanguageName(c.name),
                  c.language ? MText::languageName(c.language) : Texts::textMulti());
    }
    // Neither the "openai_whisper-" prefix nor the size in brackets may change the name shown for
    // a model.
    EXPECT_EQ(WhisperKitModels::modelDisplayName("openai_whisper-large-v3 (949MB)"),
              WhisperKitModels::modelDisplayName("large-v3"));
}

TEST(WhisperKitDecoding, OptionValuesAreClampedBeforeUse) {
    const struct {
        const char* name;
        qint64 workers;
        float temperature;
        qint64 fallbacks;
        qint64 sampleLength;
        int threads;
        float expectedTemperature;
        float step;
        int expectedSampleLength;
    } cases[] = {
        {"defaults", 4, 0.0f, 5, 224, 4, 0.0f, 0.2f, 224},
        {"no workers set", 0, 0.0f, 5, 224, 4, 0.0f, 0.2f, 224},
        {"more workers than processors", 64, 0.5f, 1, 100, 8, 0.5f, 0.2f, 100},
        {"negative values", -3, -1.0f, -2, -5, 4, 0.0f, 0.0f, 1},
        {"too hot, too long", 2, 7.0f, 0, 100000, 2, 1.0f, 0.0f, 224},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WKContext context;
        context.concurrentWorkerCount = c.workers;
        context.temperatureStart = c.temperature;
        context.fallbackCount = c.fallbacks;
        context.sampleLength = c.sampleLength;
        // The second argument is the number of processors, which is why 64 workers come out as 8
        // threads.
        const WhisperKitDecoding d = WhisperKitDecoding::from(context, 8);
        EXPECT_EQ(d.threads, c.threads);
        EXPECT_FLOAT_EQ(d.temperature, c.expectedTemperature);
        EXPECT_FLOAT_EQ(d.temperatureInc, c.step);
        EXPECT_EQ(d.sampleLength, c.expectedSampleLength);
    }
    WKContext context;
    // Comparisons with NaN are false, so a plain clamp would let it through; it has to end up as 0
    // as well.
    context.temperatureStart = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FLOAT_EQ(WhisperKitDecoding::from(context, 1).temperature, 0.0f);
    // With a single processor the cap wins over whatever worker count the context starts with.
    EXPECT_EQ(WhisperKitDecoding::from(context, 1).threads, 1);
    EXPECT_EQ(WhisperKitDecoding::from(context, 1).language, QStringLiteral("auto"));
    context.languageCode = QStringLiteral("de");
    EXPECT_EQ(WhisperKitDecoding::from(context, 1).language, QStringLiteral("de"));
}

} // namespace
