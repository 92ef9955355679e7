// SPDX-License-Identifier: GPL-3.0-or-later
#include "PresetsFixture.h"

#include "data/PresetSettings.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QSignalSpy>

namespace {

// These two helpers read the settings anew on each call, so a test sees the key as the last store
// operation left it. File projects and live streams have a key each, and neither kind may disturb
// the other's.
QString latestProject() {
    return SettingsStore::read(SettingsKey::latest_project_preset_id);
}
QString latestStream() {
    return SettingsStore::read(SettingsKey::latest_stream_preset_id);
}

TEST_F(PresetsTest, WithoutPresetsTheListsAreEmpty) {
    EXPECT_TRUE(m_store.modelPresets().isEmpty());
    EXPECT_TRUE(m_store.modelPresetsProjectActive().isEmpty());
    EXPECT_TRUE(m_store.modelPresetsStreamActive().isEmpty());
    // An identifier that names no preset is accepted here and simply leads to no selected preset.
    m_store.setSelectionPreset(QStringLiteral("nothing"));
    EXPECT_FALSE(m_store.selectedPreset());
    EXPECT_FALSE(m_store.latestProjectPreset());
}

TEST_F(PresetsTest, SystemPresetsComeFirstThenNamesAndOnlyActiveOfAKindAreOffered) {
    project(QStringLiteral("p"));
    // The presets are made in the order b, a live, a, system, so a list that kept the order of
    // creation would fail the comparisons below.
    const auto b = m_store.createPreset(QStringLiteral("p"), QStringLiteral("b"), false);
    const auto live = m_store.createPreset(QStringLiteral("p"), QStringLiteral("a live"), true);
    const auto a = m_store.createPreset(QStringLiteral("p"), QStringLiteral("a"), false);
    const auto system = m_store.systemPreset(false, QStringLiteral("p"));
    ASSERT_TRUE(a && b && live && system);
    // By name, "a" comes before "a live" and "a live" before "b"; the system preset stands ahead
    // of them although it was made last. This list mixes both kinds, while the next two split it.
    EXPECT_EQ(ids(m_store.modelPresets()), (QStringList{system->presetId, a->presetId, live->presetId, b->presetId}));
    EXPECT_EQ(ids(m_store.modelPresetsProjectActive()), (QStringList{system->presetId, a->presetId, b->presetId}));
    EXPECT_EQ(ids(m_store.modelPresetsStreamActive()), QStringList{live->presetId});

    // Disabled: still listed, no longer offered; enabled again: back in place.
    EXPECT_TRUE(m_store.togglePreset(*a));
    // The list still holds four presets, so a disabled one can be found again and switched back
    // on.
    EXPECT_EQ(ids(m_store.modelPresets()).size(), 4);
    EXPECT_EQ(ids(m_store.modelPresetsProjectActive()), (QStringList{system->presetId, b->presetId}));
    // The second argument picks the kind: false for file projects, true for streams. The lookup
    // needs both the right kind and the active state, so the disabled preset is not found although
    // it is still stored.
    EXPECT_FALSE(m_store.activePreset(a->presetId, false));
    EXPECT_TRUE(m_store.togglePreset(*a));
    EXPECT_EQ(ids(m_store.modelPresetsProjectActive()), (QStringList{system->presetId, a->presetId, b->presetId}));
    // A preset of the other kind is never found as active of this one.
    EXPECT_FALSE(m_store.activePreset(live->presetId, false));
    EXPECT_TRUE(m_store.activePreset(live->presetId, true));

    // System presets are neither disabled nor deleted.
    EXPECT_FALSE(m_store.togglePreset(*system));
    EXPECT_FALSE(m_store.deletePreset(*system));
    EXPECT_EQ(stored<RProjectPreset>(PresetStore::commonPresetId).state, PresetState::active);

    // Selection is by identifier, and the preset is then looked up from it.
    m_store.setSelectionPreset(b->presetId);
    ASSERT_TRUE(m_store.selectedPreset());
    EXPECT_EQ(m_store.selectedPreset()->presetName, QStringLiteral("b"));
}

TEST_F(PresetsTest, CreatingFillsLinksAndRecordsTheLatestOfItsKind) {
    RProject p = project(QStringLiteral("p"));
    p.lang = QStringLiteral("de");
    p.denoise = RDenoise::dialoguenhance;
    // createPreset() is given only the project's identifier and works from the stored project, so
    // edits to the local copy count only after it has been stored again.
    add(p);
    // A marker value in the other kind's key: if making a live preset wrote to the project key
    // too, "kept" would be gone below.
    SettingsStore::write(SettingsKey::latest_project_preset_id, QStringLiteral("kept"));
    const auto live = m_store.createPreset(QStringLiteral("p"), QStringLiteral("Live"), true);
    ASSERT_TRUE(live);
    EXPECT_EQ(live->presetType, PresetType::user);
    EXPECT_EQ(live->presetFileKind, PresetFileKind::stream);
    EXPECT_EQ(latestStream(), live->presetId);
    EXPECT_EQ(latestProject(), QStringLiteral("kept"));
    // Creating works on the project as well as the preset: the project is linked to the new preset
    // at once.
    EXPECT_EQ(stored<RProject>(QStringLiteral("p")).preset.key<RProjectPreset>(), live->presetId);
    // An empty list of differences means that the preset took over the project's settings.
    EXPECT_TRUE(settingsDifferences(*live, stored<RProject>(QStringLiteral("p"))).isEmpty());

    // An empty name makes nothing.
    EXPECT_FALSE(m_store.createPreset(QStringLiteral("p"), QString(), false));
    EXPECT_EQ(m_store.modelPresets().size(), 1);
}

TEST_F(PresetsTest, TheSystemPresetIsMadeOnceFromTheFirstProject) {
    RProject first = project(QStringLiteral("first"));
    first.lang = QStringLiteral("fr");
    add(first);
    RProject second = project(QStringLiteral("second"));
    second.lang = QStringLiteral("ja");
    add(second);

    // The project passed in matters only while the system preset does not exist yet; this first
    // call copies its settings, links it and makes the preset the latest one.
    const auto made = m_store.systemPreset(false, QStringLiteral("first"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->presetId, PresetStore::commonPresetId);
    EXPECT_EQ(made->presetType, PresetType::system);
    EXPECT_EQ(made->presetName, Texts::textLatest());
    EXPECT_EQ(made->lang, QStringLiteral("fr"));
    EXPECT_EQ(latestProject(), PresetStore::commonPresetId);
    EXPECT_EQ(stored<RProject>(QStringLiteral("first")).preset.key<RProjectPreset>(), PresetStore::commonPresetId);

    // The preset exists now, so it is returned as it is: its language stays "fr" and does not
    // become "ja", and the second project gets no link to it.
    const auto again = m_store.systemPreset(false, QStringLiteral("second"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->lang, QStringLiteral("fr"));
    EXPECT_FALSE(stored<RProject>(QStringLiteral("second")).preset);
    EXPECT_EQ(m_store.modelPresets().size(), 1);
}

TEST_F(PresetsTest, DeletingOnlyChangesTheStateAndAskesFirst) {
    project(QStringLiteral("p"));
    const auto preset = m_store.createPreset(QStringLiteral("p"), QStringLiteral("Mine"), false);
    ASSERT_TRUE(preset);

    // With the answer no, deletePreset() reports false and the preset remains listed.
    confirm = false;
    EXPECT_FALSE(m_store.deletePreset(*preset));
    EXPECT_EQ(m_store.modelPresets().size(), 1);

    confirm = true;
    EXPECT_TRUE(m_store.deletePreset(*preset));
    EXPECT_TRUE(m_store.modelPresets().isEmpty());
    EXPECT_TRUE(m_store.modelPresetsProjectActive().isEmpty());
    // Deleting marks the record and keeps it, so the project's link and the latest key still point
    // at something that exists. Code that follows such a key must therefore check the state and
    // not just whether the record is there, as latestProjectPreset() does by giving nothing here.
    EXPECT_EQ(stored<RProjectPreset>(preset->presetId).state, PresetState::deleted);
    EXPECT_EQ(stored<RProject>(QStringLiteral("p")).preset.key<RProjectPreset>(), preset->presetId);
    EXPECT_EQ(latestProject(), preset->presetId);
    EXPECT_FALSE(m_store.latestProjectPreset());
}

TEST_F(PresetsTest, DuplicateIsAUserCopyUnderANewIdentity) {
    RProject p = project(QStringLiteral("p"));
    p.prompt = QStringLiteral("Glossary");
    add(p);
    // The source is a system preset on purpose: the copy has to become a user preset, which unlike
    // its source can be disabled and deleted.
    const auto system = m_store.systemPreset(false, QStringLiteral("p"));
    ASSERT_TRUE(system);
    const auto copy = m_store.duplicatePreset(*system);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->presetId, system->presetId);
    // The name is the source's name with the word for a copy in brackets. It is put together from
    // the interface texts, so the expectation does not depend on the language.
    EXPECT_EQ(copy->presetName, Texts::textLatest() + QStringLiteral(" (") + MText::sysCopy() + QStringLiteral(")"));
    EXPECT_EQ(copy->presetType, PresetType::user);
    EXPECT_EQ(copy->state, PresetState::active);
    EXPECT_EQ(copy->presetFileKind, PresetFileKind::project);
    // The system preset was filled from this project, so a complete copy of it must not differ
    // from the project either.
    EXPECT_TRUE(settingsDifferences(*copy, stored<RProject>(QStringLiteral("p"))).isEmpty());
    EXPECT_EQ(m_store.modelPresets().size(), 2);
}

TEST_F(PresetsTest, RenamingRefusesAnEmptyName) {
    project(QStringLiteral("p"));
    const auto preset = m_store.createPreset(QStringLiteral("p"), QStringLiteral("Old"), false);
    ASSERT_TRUE(preset);
    // The refused rename comes first, so the one after it also shows that a refusal does not block
    // later changes.
    EXPECT_FALSE(m_store.renamePreset(*preset, QString()));
    EXPECT_TRUE(m_store.renamePreset(*preset, QStringLiteral("New")));
    // Read back through the list and not from the local preset, which shows that the new name was
    // stored.
    EXPECT_EQ(m_store.modelPresets().first().presetName, QStringLiteral("New"));
}

TEST_F(PresetsTest, ApplyingTakesTheModelByKeyAndNoneWhenItIsGone) {
    // The model is stored under the key that the source project links to; applying looks for it by
    // that key.
    model(QStringLiteral("ggml-base_q5"));
    RProject source = project(QStringLiteral("source"));
    source.model = Link<RModel>(QStringLiteral("ggml-base_q5"));
    source.lang = QStringLiteral("it");
    add(source);
    const auto preset = m_store.createPreset(QStringLiteral("source"), QStringLiteral("P"), false);
    ASSERT_TRUE(preset);

    RProject target = project(QStringLiteral("target"));
    // Gives the target a denoise of its own, to show below that applying a preset leaves this
    // field alone.
    target.denoise = RDenoise::dialoguenhance;
    add(target);
    m_store.applyPreset(*preset, QStringLiteral("target"));
    RProject applied = stored<RProject>(QStringLiteral("target"));
    EXPECT_EQ(applied.model.key<RModel>(), QStringLiteral("ggml-base_q5"));
    EXPECT_EQ(applied.lang, QStringLiteral("it"));
    // Model and language now come from the preset, while denoise is still what the target had
    // before.
    EXPECT_EQ(applied.denoise, RDenoise::dialoguenhance);
    EXPECT_EQ(applied.preset.key<RProjectPreset>(), preset->presetId);

    // The preset still carries the key of the removed model. Applying it again must clear the
    // target's link, which was set by the first round, and not leave it pointing at a missing
    // record; the other settings are applied as before.
    ObjectStore::write([](WriteTxn& t) { t.remove<RModel>(QStringLiteral("ggml-base_q5")); });
    m_store.applyPreset(*preset, QStringLiteral("target"));
    applied = stored<RProject>(QStringLiteral("target"));
    EXPECT_FALSE(applied.model);
    EXPECT_EQ(applied.lang, QStringLiteral("it"));
}

TEST_F(PresetsTest, TheLatestProjectPresetIsAnActiveFileProjectPreset) {
    project(QStringLiteral("p"));
    const auto live = m_store.createPreset(QStringLiteral("p"), QStringLiteral("Live"), true);
    const auto file = m_store.createPreset(QStringLiteral("p"), QStringLiteral("File"), false);
    ASSERT_TRUE(live && file);
    ASSERT_TRUE(m_store.latestProjectPreset());
    // Both creations recorded themselves, but under separate keys, so the live preset does not get
    // in the way here.
    EXPECT_EQ(m_store.latestProjectPreset()->presetId, file->presetId);

    // Forces a stream preset into the project key. It exists and is active, but it is of the wrong
    // kind, so nothing is offered.
    SettingsStore::write(SettingsKey::latest_project_preset_id, live->presetId);
    EXPECT_FALSE(m_store.latestProjectPreset());

    SettingsStore::write(SettingsKey::latest_project_preset_id, file->presetId);
    // Disabling hides the preset but leaves the key in place, which is why enabling it again
    // brings it back without another write to the settings.
    m_store.togglePreset(*file);
    EXPECT_FALSE(m_store.latestProjectPreset());
    m_store.togglePreset(*file);
    EXPECT_TRUE(m_store.latestProjectPreset());
}

TEST_F(PresetsTest, ANewFileProjectTakesOnlyAnActiveFileProjectPreset) {
    RProject p = project(QStringLiteral("p"));
    p.prompt = QStringLiteral("from the preset");
    add(p);
    const auto live = m_store.createPreset(QStringLiteral("p"), QStringLiteral("Live"), true);
    const auto file = m_store.createPreset(QStringLiteral("p"), QStringLiteral("File"), false);
    ASSERT_TRUE(live && file);
    ProjectDBHelper::NewProjectServices services;
    // Inserting a project applies a preset through this callback, which leads back to the store
    // under test.
    services.applyPreset = [this](const RProjectPreset& preset, const QString& projectId) {
        m_store.applyPreset(preset, projectId);
    };
    // Each call inserts another project, so every check below looks at a fresh one made under the
    // settings of that moment.
    const auto added = [&] {
        return ProjectDBHelper::insertFileProject(services,
                                                  QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("a.wav"))));
    };

    // Making the file preset has already recorded it as the latest, so the key is emptied first to
    // cover the case without any preset.
    SettingsStore::write(SettingsKey::latest_project_preset_id, QString());
    EXPECT_FALSE(added().preset);
    SettingsStore::write(SettingsKey::latest_project_preset_id, live->presetId);
    EXPECT_FALSE(added().preset);
    SettingsStore::write(SettingsKey::latest_project_preset_id, file->presetId);
    const RProject fresh = added();
    // Link and settings are checked separately, because a project could be linked to a preset
    // without having taken over its values.
    EXPECT_EQ(fresh.preset.key<RProjectPreset>(), file->presetId);
    EXPECT_EQ(fresh.prompt, QStringLiteral("from the preset"));
    // The key still names this preset; being disabled is enough to keep it from new projects.
    m_store.togglePreset(*file);
    EXPECT_FALSE(added().preset);
}

TEST_F(PresetsTest, UnlinkingClearsTheLatestKeyOnlyWhenItNamesThatPreset) {
    RProject live = project(QStringLiteral("live"));
    // Unlinking picks the key to clear by the kind of the project, so the stream case needs a
    // project that really is a stream.
    live.fileKind = ProjectFileKind::stream;
    add(live);
    project(QStringLiteral("file"));
    const auto a = m_store.createPreset(QStringLiteral("file"), QStringLiteral("A"), false);
    const auto s = m_store.createPreset(QStringLiteral("live"), QStringLiteral("S"), true);
    ASSERT_TRUE(a && s);

    // The key names another preset chosen since: it stays.
    const auto b = m_store.createPreset(QStringLiteral("file"), QStringLiteral("B"), false);
    // Applying changes the project's link to A but not the latest key, which still names B from
    // its creation. That gives a project linked to one preset while the key names another.
    m_store.applyPreset(*a, QStringLiteral("file"));
    m_store.unlinkPreset(QStringLiteral("file"));
    EXPECT_FALSE(stored<RProject>(QStringLiteral("file")).preset);
    // The unlinked preset was A and the key names B, so the user's latest choice survives.
    EXPECT_EQ(latestProject(), b->presetId);

    // The key names the unlinked preset: cleared, by the project's kind.
    m_store.applyPreset(*b, QStringLiteral("file"));
    // Now link and key agree on B, so unlinking clears both.
    m_store.unlinkPreset(QStringLiteral("file"));
    EXPECT_EQ(latestProject(), QString());
    // The stream key still names S from its creation, and it is cleared without the steps above
    // having touched it.
    m_store.unlinkPreset(QStringLiteral("live"));
    EXPECT_EQ(latestStream(), QString());
    EXPECT_FALSE(stored<RProject>(QStringLiteral("live")).preset);
}

TEST_F(PresetsTest, ChangedSettingsOfAStartedProjectGoToTheSystemPreset) {
    project(QStringLiteral("p"));
    const auto mine = m_store.createPreset(QStringLiteral("p"), QStringLiteral("Mine"), false);
    ASSERT_TRUE(mine);
    // The project still matches the preset it was just saved to, so there is nothing to keep and
    // no system preset is made.
    m_store.saveChangedSettingsToSystemPreset(stored<RProject>(QStringLiteral("p")));
    EXPECT_FALSE(ObjectStore::object<RProjectPreset>(PresetStore::commonPresetId));

    RProject p = stored<RProject>(QStringLiteral("p"));
    p.prompt = QStringLiteral("changed");
    // The edited project is stored before the call, because the link to the system preset is
    // checked on the stored project afterwards.
    add(p);
    m_store.saveChangedSettingsToSystemPreset(p);
    const RProjectPreset system = stored<RProjectPreset>(PresetStore::commonPresetId);
    EXPECT_EQ(system.prompt, QStringLiteral("changed"));
    // The project moves over to the system preset, since it no longer matches the one it was
    // linked to. The user's own preset keeps its empty prompt, as the last check shows.
    EXPECT_EQ(stored<RProject>(QStringLiteral("p")).preset.key<RProjectPreset>(), PresetStore::commonPresetId);
    EXPECT_EQ(stored<RProjectPreset>(mine->presetId).prompt, QString());
}

TEST_F(PresetsTest, AnEditorClosedWithoutEditsLeavesItsPresetUnchanged) {
    RProject p = project(QStringLiteral("p"));
    // Set explicitly so that it differs from the leftover value below; with equal values a mix-up
    // could not be seen.
    p.denoise = RDenoise::none;
    add(p);
    const auto preset = m_store.createPreset(QStringLiteral("p"), QStringLiteral("P"), false);
    ASSERT_TRUE(preset);
    // The editing project keeps the denoise of an earlier edit.
    RProject editing = stored<RProject>(PresetStore::editingProjectId);
    // One editing project serves all editors, so values can remain in it from one session to the
    // next. This leftover must not reach the preset when the editor closes.
    editing.denoise = RDenoise::dialoguenhance;
    add(editing);

    const quint64 session = m_store.beginEditing(*preset);
    // Zero stands for no session, so a successful start must return something else.
    ASSERT_NE(session, 0u);
    EXPECT_EQ(stored<RProject>(PresetStore::editingProjectId).preset.key<RProjectPreset>(), preset->presetId);
    // Read after editing has begun and before it ends, so that the comparison isolates what
    // finishing writes.
    const RProjectPreset before = stored<RProjectPreset>(preset->presetId);
    m_store.finishEditing(session);
    const RProjectPreset after = stored<RProjectPreset>(preset->presetId);
    EXPECT_EQ(after.denoise, RDenoise::none);
    // Pins the number of settings the presets cover, so adding or dropping a name fails here until
    // the count is adjusted.
    EXPECT_EQ(PresetSettings::names().size(), 102);
    // settingsDifferences() compares a preset with a project, so the earlier preset is first
    // poured into an empty project. Denoise is set in a step of its own beside copySettings().
    RProject asBefore;
    copySettings(before, asBefore, before.model);
    asBefore.denoise = before.denoise;
    EXPECT_TRUE(settingsDifferences(after, asBefore).isEmpty());
}

TEST_F(PresetsTest, AnEditedPresetIsSavedAndOnlyOneEditorIsOpen) {
    project(QStringLiteral("p"));
    const auto a = m_store.createPreset(QStringLiteral("p"), QStringLiteral("A"), false);
    const auto b = m_store.createPreset(QStringLiteral("p"), QStringLiteral("B"), false);
    ASSERT_TRUE(a && b);
    // The spy has to be attached before the first session, since the signal comes from inside the
    // second beginEditing().
    QSignalSpy finished(&m_store, &PresetStore::editingFinished);

    const quint64 first = m_store.beginEditing(*a);
    // Changes the editing project in the store directly, in the place of an editor's controls.
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RProject>(PresetStore::editingProjectId, [](RProject& e) { e.prompt = QStringLiteral("edited A"); });
    });
    // A second editor finishes the first, saving its edit, and tells it to close.
    const quint64 second = m_store.beginEditing(*b);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toULongLong(), first);
    EXPECT_EQ(stored<RProjectPreset>(a->presetId).prompt, QStringLiteral("edited A"));
    // The editing project now holds B's empty prompt, so nothing of A's edit carries over into B.
    EXPECT_EQ(stored<RProject>(PresetStore::editingProjectId).prompt, QString());

    // The first editor closing late changes nothing.
    ObjectStore::write([](WriteTxn& t) {
        // Gives B an unsaved edit while the first editor is still about to close. Were the old
        // session's number accepted, "edited B" would be written to a preset or the running
        // session would end too early.
        t.modify<RProject>(PresetStore::editingProjectId, [](RProject& e) { e.prompt = QStringLiteral("edited B"); });
    });
    m_store.finishEditing(first);
    EXPECT_EQ(stored<RProjectPreset>(a->presetId).prompt, QStringLiteral("edited A"));
    // Only the number of the current session saves, and afterwards there is no session, which
    // reads as zero.
    m_store.finishEditing(second);
    EXPECT_EQ(stored<RProjectPreset>(b->presetId).prompt, QStringLiteral("edited B"));
    EXPECT_EQ(m_store.editingSession(), 0u);
}

// No fixture is needed, because the name is worked out from the project passed in and the stream
// flag alone.
TEST(PresetNameProposal, NamesAfterModelEngineOrSourceThenLanguage) {
    struct Case {
        const char* what;
        bool isStream;
        // Changes only the fields that matter to the case; the others keep the defaults of a new
        // project.
        std::function<void(RProject&)> set;
        QString expected;
    };
    // A name is a source part, an underscore and the language. For whisper models the part from
    // the underscore on is dropped, so "ggml-large-v3_q5" in English becomes "ggml-large-v3_en",
    // while "tiny" stays whole and gives "tiny_en". Without a model the general word for a preset
    // takes its place.
    const QList<Case> cases = {
        {"whisper model", false, [](RProject& p) { p.model = Link<RModel>(QStringLiteral("ggml-large-v3_q5")); },
         QStringLiteral("ggml-large-v3_en")},
        {"whisper model without _", false, [](RProject& p) { p.model = Link<RModel>(QStringLiteral("tiny")); },
         QStringLiteral("tiny_en")},
        {"whisper without model", false, [](RProject&) {}, MText::sysPreset() + QStringLiteral("_en")},
        {"deepgram general", false,
         [](RProject& p) {
             // Tier and model are joined with a hyphen: nova3 and general give "nova-3-General",
             // and the language follows.
             p.engine = TranscribeEngine::deepgram;
             p.dgTier = DeepGramTier::nova3;
             p.dgModel = DeepGramModel::general;
         },
         QStringLiteral("nova-3-General_en")},
        {"deepgram model", false,
         [](RProject& p) {
             p.engine = TranscribeEngine::deepgram;
             p.dgTier = DeepGramTier::nova2;
             p.dgModel = DeepGramModel::phonecall;
         },
         QStringLiteral("nova-2-Phonecall_en")},
        {"whisperkit model", false,
         [](RProject& p) {
             p.engine = TranscribeEngine::whisperkit;
             // The underscore inside this name is kept, unlike in the whisper cases:
             // "openai_whisper-base" goes into the result whole.
             p.modelWK = QStringLiteral("openai_whisper-base");
         },
         QStringLiteral("openai_whisper-base_en")},
        {"whisperkit without model", false, [](RProject& p) { p.engine = TranscribeEngine::whisperkit; },
         QStringLiteral("WhisperKit_en")},
        {"parakeet empty model", false,
         [](RProject& p) {
             p.engine = TranscribeEngine::parakeet;
             // An empty model is not the same as one that was never set: it is used as it is and
             // leaves just "_en", while the untouched field in the next case falls back to
             // "Parakeet".
             p.modelParakeet = QString();
         },
         QStringLiteral("_en")},
        {"parakeet without model", false, [](RProject& p) { p.engine = TranscribeEngine::parakeet; },
         QStringLiteral("Parakeet_en")},
        {"apple", false, [](RProject& p) { p.engine = TranscribeEngine::apple; }, QStringLiteral("pocketsphinx_en")},
        {"import", false, [](RProject& p) { p.engine = TranscribeEngine::importFromMedia; },
         MText::sysPreset() + QStringLiteral("_en")},
        {"live app", true, [](RProject& p) { p.recordAppId = QStringLiteral("org.example.Player"); },
         Texts::textApp() + QStringLiteral("-org.example.Player_en")},
        {"live any app", true, [](RProject&) {}, Texts::textApp() + QStringLiteral("-All_en")},
        {"live mic", true,
         [](RProject& p) {
             // For a live source the name is the kind of source, a hyphen and the app or device.
             // This case also sets its own language, so the result ends in "_de".
             p.recordSource = RecordSource::mic;
             p.recordMicDeviceName = QStringLiteral("Desk Mic");
             p.lang = QStringLiteral("de");
         },
         Texts::textMic() + QStringLiteral("-Desk Mic_de")},
        {"live audio only", true, [](RProject& p) { p.recordSource = RecordSource::pureAudioApp; },
         Texts::textAudioOnly() + QStringLiteral("-_en")},
    };
    for (const Case& c : cases) {
        RProject p;
        // The language is set before the case's own changes, so that a case can replace it, as the
        // microphone one does.
        p.lang = QStringLiteral("en");
        c.set(p);
        EXPECT_EQ(PresetStore::proposedPresetName(p, c.isStream), c.expected) << c.what;
    }
}

// A system preset still named as the program named it reads in the interface
// language, whichever language it was made in; a name a person gave it, and
// any other preset's name, stays. The test runs in a process of its own.
TEST_F(PresetsTest, TheSystemPresetsNameReadsInTheInterfaceLanguageUntilRenamed) {
    // Installed before the preset is made, to show that the language in force does not reach the
    // stored name.
    InterfaceLanguage::install(MLang::german, {});
    project(QStringLiteral("p"));
    const auto system = m_store.systemPreset(false, QStringLiteral("p"));
    ASSERT_TRUE(system);
    EXPECT_EQ(system->presetName, "Latest") << "stored the same in every language";
    // The first row is the one that gets translated: a system preset stored as "Latest" is shown
    // as "Neueste". The last row has the same stored name but belongs to a user preset, so it is
    // left as typed.
    const struct {
        QString presetId;
        QString stored;
        QString shown;
    } cases[] = {
        {PresetStore::commonPresetId, "Latest", "Neueste"},
        {PresetStore::streamPresetId, "Neueste", "Neueste"},
        {PresetStore::commonPresetId, "Mein Standard", "Mein Standard"},
        {"20260101-own", "Latest", "Latest"},
    };
    for (const auto& c : cases) {
        RProjectPreset preset;
        preset.presetId = c.presetId;
        // The type follows from the identifier: the system presets' identifiers begin with "sys.",
        // so "20260101-own" becomes a user preset.
        preset.presetType = c.presetId.startsWith(QLatin1String("sys.")) ? PresetType::system : PresetType::user;
        preset.presetName = c.stored;
        EXPECT_EQ(PresetStore::shownName(preset), c.shown) << c.stored.toStdString();
    }
    // The interface language is shared by the whole process, so English is put back for whatever
    // runs after this.
    InterfaceLanguage::install(MLang::english, {});
}

} // namespace
