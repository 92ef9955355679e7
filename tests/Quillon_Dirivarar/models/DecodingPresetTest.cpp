// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelsFixture.h"

#include "models/AIParamTemplate.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"

#include <limits>

namespace {

using DecodingPresetTest = ModelsTest;

// Checks how a project's four decoding values map to a named preset and back. Matching compares
// the stored values with the presets; what is shown also depends on a global switch, and applying
// a choice sets that switch and may rewrite the project. This helper builds a project with id "p",
// the id under which the second test stores and re-reads it.
RProject withValues(float temperatureInc, float beamSize, float entropyThold, qint64 nMaxTextCtx) {
    RProject p;
    p.projectId = "p";
    p.temperatureInc = temperatureInc;
    p.beamSize = beamSize;
    p.entropyThold = entropyThold;
    p.nMaxTextCtx = nMaxTextCtx;
    return p;
}

// A fresh project equals "balance". One changed value is enough to fall back to "user": a context
// of 65 instead of 64, or the next float above 0.4. NaN equals nothing, so it matches no preset
// either.
TEST_F(DecodingPresetTest, StoredValuesMatchTheFirstEqualPresetExactly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        RProject project;
        AIParamTemplate expected;
    } cases[] = {
        {RProject(), AIParamTemplate::balance},
        {withValues(0.4f, -1, 2.4f, 0), AIParamTemplate::fast},
        {withValues(0.1f, 5, 2.4f, 1024), AIParamTemplate::accuracy},
        {withValues(0.1f, 5, 2.8f, 64), AIParamTemplate::reduce},
        {withValues(0.4f, 4, 2.6f, 256), AIParamTemplate::hybird},
        {withValues(0.1f, 5, 2.8f, 65), AIParamTemplate::user},
        {withValues(std::nextafter(0.4f, 1.0f), -1, 2.4f, 0), AIParamTemplate::user},
        {withValues(nan, -1, 2.4f, 0), AIParamTemplate::user},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AIParamTemplates::matching(c.project), c.expected)
            << AIParamTemplates::description(c.expected).toStdString();

    // With the switch off the default is shown, although the same values match "fast" once it is
    // on.
    SettingsStore::write(SettingsKey::use_extra_whispercpp, false);
    EXPECT_EQ(AIParamTemplates::shown(withValues(0.4f, -1, 2.4f, 0)), AIParamTemplate::default_);
    SettingsStore::write(SettingsKey::use_extra_whispercpp, true);
    EXPECT_EQ(AIParamTemplates::shown(withValues(0.4f, -1, 2.4f, 0)), AIParamTemplate::fast);
}

TEST_F(DecodingPresetTest, ApplyingAChoiceSwitchesTheSettingAndWritesPresetValues) {
    ObjectStore::write([](WriteTxn& t) { t.add(withValues(0.2f, 3, 1.0f, 10)); });
    // Reads the project again on each call, since applying a choice changes the stored record and
    // not a copy held here.
    auto project = [] { return *ObjectStore::object<RProject>("p"); };

    AIParamTemplates::apply(AIParamTemplate::accuracy, "p");
    EXPECT_TRUE(SettingsStore::read(SettingsKey::use_extra_whispercpp));
    EXPECT_EQ(AIParamTemplates::matching(project()), AIParamTemplate::accuracy);

    // The default choice turns the switch off but leaves the values written for "accuracy" in
    // place, which is why that preset comes back below.
    AIParamTemplates::apply(AIParamTemplate::default_, "p");
    EXPECT_FALSE(SettingsStore::read(SettingsKey::use_extra_whispercpp));
    EXPECT_EQ(AIParamTemplates::shown(project()), AIParamTemplate::default_);

    // "Custom" keeps the values, so the project shows its preset again.
    AIParamTemplates::apply(AIParamTemplate::user, "p");
    EXPECT_TRUE(SettingsStore::read(SettingsKey::use_extra_whispercpp));
    EXPECT_EQ(AIParamTemplates::shown(project()), AIParamTemplate::accuracy);
    EXPECT_EQ(project().nMaxTextCtx, 1024);
}

} // namespace
