// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/PresetSettings.h"

#include "../presets/PresetsFixture.h"

#include <cmath>
#include <limits>

namespace {

// A value of its own for setting number i, never the record's default.
struct Distinct {
    // Makes the values differ from setting to setting, so that a copy into the wrong field shows
    // up. For i = 3 a qint64 becomes 1003, a float 3.5, a double 3.25 and an optional double 3.75;
    // these fractions are exact in binary and can be compared for equality after storage.
    int i;
    // A bool has no room for a distinct value, so it is flipped away from its default.
    void operator()(bool& v) const { v = !v; }
    void operator()(qint64& v) const { v = 1000 + i; }
    void operator()(float& v) const { v = float(i) + 0.5f; }
    void operator()(double& v) const { v = i + 0.25; }
    // The ü makes text encoding part of the storage check.
    void operator()(QString& v) const { v = QStringLiteral("value %1 ü").arg(i); }
    void operator()(std::optional<QString>& v) const { v = QStringLiteral("optional %1").arg(i); }
    void operator()(std::optional<double>& v) const { v = i + 0.75; }
    // Picks the last case, or the first if the field already holds the last. The result differs
    // from the old value as long as the enum has at least two cases.
    template <StoredEnumType E> void operator()(E& v) const {
        const auto cases = allCases<E>();
        v = v == cases.back() ? cases.front() : cases.back();
    }
    // The key has to match the model that the test stores beforehand, or the link would have no
    // target.
    void operator()(Link<RModel>& v) const { v = Link<RModel>(QStringLiteral("ggml-small_q5")); }
};

RProject everySettingChanged(const QString& projectId) {
    RProject p;
    p.projectId = projectId;
    int i = 0;
// Expands to one call per entry of the settings table, so i counts in table order and a setting
// added to the table is changed here without further edits. The kind argument is not used.
#define QUILLON_CHANGE_SETTING(name, kind) Distinct{i++}(p.name);
    QUILLON_PRESET_SETTINGS(QUILLON_CHANGE_SETTING)
#undef QUILLON_CHANGE_SETTING
    return p;
}

class PresetSettingsTest : public PresetsTest {};

// Follows one set of values from project to preset, from preset to project and from project to
// project. After each copy the result is stored and read again before comparing, so a setting lost
// by the copy or by storage shows up by name.
TEST_F(PresetSettingsTest, EverySettingTravelsThroughStorageAndEveryCopy) {
    model(QStringLiteral("ggml-small_q5"));
    RProject source = add(everySettingChanged(QStringLiteral("source")));
    // Each setting left its default, so the comparison reports them all, in table order.
    EXPECT_EQ(settingsDifferences(RProject(), source), PresetSettings::names());
    // Count, first name and last name are fixed by hand, since the comparison above takes its
    // expected list from the same table and would not notice a missing entry.
    EXPECT_EQ(PresetSettings::names().size(), 102);
    EXPECT_EQ(PresetSettings::names().first(), QStringLiteral("engine"));
    EXPECT_EQ(PresetSettings::names().last(), QStringLiteral("editorOrderOid"));
    source = stored<RProject>(QStringLiteral("source"));

    // Project into preset, stored and read back: nothing differs.
    RProjectPreset preset;
    preset.presetId = QStringLiteral("p");
    copySettings(source, preset);
    add(preset);
    preset = stored<RProjectPreset>(QStringLiteral("p"));
    EXPECT_EQ(settingsDifferences(preset, source), QStringList());

    // Preset into a project that has a denoise of its own: all but denoise.
    RProject target;
    target.projectId = QStringLiteral("target");
    target.denoise = RDenoise::none;
    // Without this difference the copy could overwrite denoise and the test could not tell.
    ASSERT_NE(source.denoise, target.denoise);
    copySettings(preset, target, preset.model);
    add(target);
    target = stored<RProject>(QStringLiteral("target"));
    EXPECT_EQ(settingsDifferences(preset, target), QStringList{QStringLiteral("denoise")});
    EXPECT_EQ(target.denoise, RDenoise::none);
    EXPECT_EQ(target.preset.key<RProjectPreset>(), QStringLiteral("p"));
    EXPECT_EQ(target.model.key<RModel>(), QStringLiteral("ggml-small_q5"));

    // Project to project: the same, the project-only fields with them.
    source.fromSid = 42;
    source.fromPid = QStringLiteral("parent");
    source.fromMonitor = true;
    source.modelAppleLang2 = QStringLiteral("de-DE");
    source.editorUpHeight = 321;
    source.editorLayout = EditorLayout::vstack;
    RProject copy;
    copy.projectId = QStringLiteral("copy");
    // A value that belongs to the target itself and must survive the copy, as its projectId must.
    copy.fileUrl = QStringLiteral("file:///own.wav");
    copySettings(source, copy);
    add(copy);
    copy = stored<RProject>(QStringLiteral("copy"));
    EXPECT_EQ(settingsDifferences(source, copy), QStringList{QStringLiteral("denoise")});
    EXPECT_EQ(copy.projectId, QStringLiteral("copy"));
    EXPECT_EQ(copy.fileUrl, QStringLiteral("file:///own.wav"));
    EXPECT_FALSE(copy.preset);
    EXPECT_EQ(copy.fromSid, std::optional<qint64>(42));
    EXPECT_EQ(copy.fromPid, std::optional<QString>(QStringLiteral("parent")));
    EXPECT_TRUE(copy.fromMonitor);
    EXPECT_EQ(copy.modelAppleLang2, std::optional<QString>(QStringLiteral("de-DE")));
    EXPECT_EQ(copy.editorUpHeight, 321);
    EXPECT_EQ(copy.editorLayout, std::optional<EditorLayout>(EditorLayout::vstack));
}

TEST(PresetSettingsCompare, ReportsDifferencesByTypeInTableOrder) {
    // change edits a fresh pair of records, and expected lists the setting names that must then be
    // reported.
    struct Case {
        const char* what;
        std::function<void(RProjectPreset&, RProject&)> change;
        QStringList expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const QList<Case> cases = {
        {"nothing", [](RProjectPreset&, RProject&) {}, {}},
        {"table order",
         [](RProjectPreset&, RProject& p) {
             // The later table entry is changed first, so the expected order can come from the
             // table alone and not from the order of the edits.
             p.tinyWinX = 12.0;
             p.engine = TranscribeEngine::deepgram;
         },
         {QStringLiteral("engine"), QStringLiteral("tinyWinX")}},
        {"NaN never equal",
         [nan](RProjectPreset& s, RProject& p) {
             // Both sides get the same NaN, which by floating-point rules is unequal even to
             // itself, so the setting is reported.
             s.temperatureInc = nan;
             p.temperatureInc = nan;
         },
         {QStringLiteral("temperatureInc")}},
        {"absent text is not empty text",
         [](RProjectPreset& s, RProject& p) {
             // An optional that holds a QString, even a default-constructed one, differs from an
             // optional that holds nothing.
             s.modelWK = QString();
             p.modelWK = std::nullopt;
         },
         {QStringLiteral("modelWK")}},
        {"one link absent",
         [](RProjectPreset& s, RProject&) { s.model = Link<RModel>(QStringLiteral("m")); },
         {QStringLiteral("model")}},
        {"same link",
         [](RProjectPreset& s, RProject& p) { s.model = p.model = Link<RModel>(QStringLiteral("m")); },
         {}},
        {"fields outside the settings",
         [](RProjectPreset& s, RProject& p) {
             // None of these fields is in the settings table, so changing them reports nothing.
             s.presetName = QStringLiteral("n");
             s.state = PresetState::disabled;
             s.priority = 9;
             s.autoRetransState = QStringLiteral("x");
             p.fileUrl = QStringLiteral("file:///a.wav");
         },
         {}},
        {"denoise",
         [](RProjectPreset& s, RProject& p) {
             // copySettings leaves denoise alone, yet the comparison still includes it.
             s.denoise = RDenoise::none;
             p.denoise = RDenoise::dialoguenhance;
         },
         {QStringLiteral("denoise")}},
    };
    for (const Case& c : cases) {
        RProjectPreset preset;
        RProject project;
        // The one default that differs between the two records.
        preset.recordVideoPreview = project.recordVideoPreview;
        c.change(preset, project);
        EXPECT_EQ(settingsDifferences(preset, project), c.expected) << c.what;
    }
}

} // namespace
