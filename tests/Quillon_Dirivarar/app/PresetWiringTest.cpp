// SPDX-License-Identifier: GPL-3.0-or-later
// The presets as the launch wires them: a file added to the list takes the
// latest file-project preset, and a started project whose settings left its
// preset folds them into the system preset.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppPipeline.h"
#include "data/PresetSettings.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"

#include <QUrl>

namespace {

// Both tests follow one path: they store a transcribed project, save a preset from it through the
// session's preset store, trigger one pipeline step, then read the result back from the object
// store. The order matters, because the first test edits the project before saving the preset and
// the second edits it afterwards, so that project and preset disagree.
class PresetWiringTest : public AppSessionTest {
protected:
    static PresetStore& presets() { return session().pipeline().presets(); }
    static RProject stored(const QString& projectId) {
        // An unknown id gives a default-constructed project, so a missing record shows up as
        // failed comparisons in the test, not as access to an empty optional.
        return ObjectStore::object<RProject>(projectId).value_or(RProject());
    }
};

TEST_F(PresetWiringTest, ANewlyAddedFileGetsTheLatestPreset) {
    const QString source = addTranscribedProject(QStringLiteral("preset-source"));
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(source, [](RProject& p) {
            p.prompt = QStringLiteral("Names: Ada, Grace");
            p.lang = QStringLiteral("nl");
        });
    });
    const auto preset = presets().createPreset(source, QStringLiteral("Dutch interviews"), false);
    ASSERT_TRUE(preset);
    // Checked before any file is added, since the expectations below rest on this setting naming
    // the new preset.
    ASSERT_EQ(SettingsStore::read(SettingsKey::latest_project_preset_id), preset->presetId);

    const QList<RProject> added = session().pipeline().global().addProjects(
        {QUrl::fromLocalFile(makeTone(QStringLiteral("preset-new.wav")))}, {});
    ASSERT_EQ(added.size(), 1);
    // Read again by id, so the checks cover what was stored and not just the list addProjects
    // returned.
    const RProject fresh = stored(added.first().projectId);
    EXPECT_EQ(fresh.preset.key<RProjectPreset>(), preset->presetId);
    EXPECT_EQ(fresh.prompt, QStringLiteral("Names: Ada, Grace"));
    EXPECT_EQ(fresh.lang, QStringLiteral("nl"));
}

TEST_F(PresetWiringTest, AStartedProjectsChangedSettingsGoToTheSystemPreset) {
    const QString id = addTranscribedProject(QStringLiteral("preset-changed"));
    const auto preset = presets().createPreset(id, QStringLiteral("Before"), false);
    ASSERT_TRUE(preset);
    ObjectStore::write([&](WriteTxn& t) {
        // Only the project changes here; the preset "Before" was created with the earlier prompt.
        t.modify<RProject>(id, [](RProject& p) { p.prompt = QStringLiteral("changed after saving"); });
    });
    // What the run queue calls before a project starts.
    PipelineNeighbours& neighbours = session().pipeline().neighbours();
    neighbours.saveChangedSettingsToSystemPreset(stored(id));
    const auto system = ObjectStore::object<RProjectPreset>(PresetStore::commonPresetId);
    ASSERT_TRUE(system);
    EXPECT_EQ(system->prompt, QStringLiteral("changed after saving"));
    // The project's link has moved too, from "Before" to the system preset.
    EXPECT_EQ(stored(id).preset.key<RProjectPreset>(), PresetStore::commonPresetId);
    EXPECT_TRUE(settingsDifferences(*system, stored(id)).isEmpty());
}

} // namespace
