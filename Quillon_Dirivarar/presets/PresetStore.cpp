// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/PresetStore.h"

#include "data/EnumDisplayTexts.h"
#include "data/PresetSettings.h"
#include "data/RModel.h"
#include "data/RMonitorFolder.h"
#include "data/RProjectGroup.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/UIDKit.h"

#include <QDateTime>

#include <memory>

namespace {

// Keeps copies of the stored presets in memory and carries settings between presets and projects.
// Methods that copy settings read the record again by its identifier, because the value a caller
// passes may be out of date. Changes go to the object store first; reloadPresets() then refills
// the lists and emits changed(). Saves of settings, names and typed presets run through
// m_typedSave, and its landed signal triggers the reload for those that had to wait. A preset is
// edited through a separate editing project: beginEditing() copies the preset into it, and
// finishEditing() copies the result back if something differs.
std::optional<RProjectPreset> storedPreset(const QString& presetId) {
    return ObjectStore::object<RProjectPreset>(presetId);
}

std::optional<RProject> storedProject(const QString& projectId) {
    return ObjectStore::object<RProject>(projectId);
}

// Projects and streams remember their latest preset separately, so choosing one for a stream
// leaves the project choice alone.
const Setting<QString>& latestKey(bool isStream) {
    return isStream ? SettingsKey::latest_stream_preset_id : SettingsKey::latest_project_preset_id;
}

} // namespace

PresetStore::PresetStore(Services services, QObject* parent) : QObject(parent), m_services(std::move(services)) {
    // With the store closed the lists start empty and stay so until a later reload.
    if (ObjectStore::isOpen())
        reloadPresets();
    // A rename or a save that waited for room landed: the lists show it.
    connect(&m_typedSave, &TypedSave::landed, this, [this] { reloadPresets(); });
}

// ---- Lists

void PresetStore::setSelectionPreset(const std::optional<QString>& presetId) {
    // Setting the same selection again, or none over none, emits nothing.
    if (m_selection == presetId)
        return;
    m_selection = presetId;
    emit changed();
}

std::optional<RProjectPreset> PresetStore::selectedPreset() const {
    if (!m_selection)
        return std::nullopt;
    // The selection is only an identifier and survives a reload. If its preset has left the list,
    // the result is none although m_selection is still set.
    for (const RProjectPreset& p : m_presets)
        if (p.presetId == *m_selection)
            return p;
    return std::nullopt;
}

void PresetStore::reloadPresets() {
    // Disabled presets stay in this list, and only deleted ones are left out. The two active lists
    // below are cut from it and inherit its order.
    m_presets =
        ObjectStore::objects<RProjectPreset>(Query()
                                                 .where(QStringLiteral("state"), Query::Op::ne, PresetState::deleted)
                                                 .orderBy(QStringLiteral("presetType"), Query::Order::descending)
                                                 .orderBy(QStringLiteral("presetName")));
    m_projectActive.clear();
    m_streamActive.clear();
    for (const RProjectPreset& p : std::as_const(m_presets)) {
        // A disabled project preset thus appears in m_presets but in neither active list.
        if (p.state != PresetState::active)
            continue;
        if (p.presetFileKind == PresetFileKind::project)
            m_projectActive.append(p);
        else if (p.presetFileKind == PresetFileKind::stream)
            m_streamActive.append(p);
    }
    // Emitted last, when all three lists agree, because listeners may read any of them.
    emit changed();
}

namespace {
// The system presets' name as stored, the same in every language.
const QString kSystemPresetName = QStringLiteral("Latest");
} // namespace

QString PresetStore::shownName(const RProjectPreset& preset) {
    // Earlier versions stored the name in the interface language of the day.
    if (isSystemPreset(preset) && (preset.presetName == kSystemPresetName || preset.presetName == Texts::textLatest()))
        return Texts::textLatest();
    return preset.presetName;
}

// Either the type or one of the two fixed identifiers is enough, so a record under a fixed
// identifier cannot be toggled or deleted whatever its type says.
bool PresetStore::isSystemPreset(const RProjectPreset& preset) {
    return preset.presetType == PresetType::system || preset.presetId == commonPresetId ||
           preset.presetId == streamPresetId;
}

// ---- Presets and projects

void PresetStore::applyPreset(const RProjectPreset& given, const QString& projectId) {
    // The stored preset: a list's copy may predate the last save into it.
    const RProjectPreset preset = storedPreset(given.presetId).value_or(given);
    // The model by its key: a model deleted since leaves the project without one.
    Link<RModel> model;
    if (const auto key = preset.model.key<RModel>())
        if (const auto found = ObjectStore::object<RModel>(*key))
            model = Link<RModel>::to(*found);
    // The model was looked up beforehand, so the write itself only copies values into the project.
    const bool applied = ObjectStore::write([&](WriteTxn& t) {
        return t.modify<RProject>(projectId, [&](RProject& p) { copySettings(preset, p, model); });
    });
    if (applied)
        LogMan::app().trace(QStringLiteral("Applied preset '") + preset.presetName + QStringLiteral("' to project: ") +
                            projectId);
}

void PresetStore::savePreset(const RProjectPreset& preset, const QString& projectId) {
    const auto project = storedProject(projectId);
    if (!project)
        return;
    // The write holds what it writes: a refused one waits, and lands once there is room.
    const bool saved =
        m_typedSave.save(QStringLiteral("preset ") + preset.presetId + QStringLiteral(" settings"),
                         [id = preset.presetId, from = *project] {
                             // The project is captured by value, so a write that waits still
                             // carries the settings as they were at this call, whatever happens to
                             // the project in between.
                             ObjectStore::write([&](WriteTxn& t) {
                                 return t.modify<RProjectPreset>(id, [&](RProjectPreset& p) { copySettings(from, p); });
                             });
                         });
    // The lists hold copies: refill them so that every view sees the new values.
    if (saved)
        reloadPresets();
}

// Needs no reload: the lists hold presets, and only a project changes here.
void PresetStore::copyProjectSettings(const RProject& from, const QString& toProjectId) {
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RProject>(toProjectId, [&](RProject& p) { copySettings(from, p); }); });
}

std::optional<RProjectPreset> PresetStore::latestProjectPreset() const {
    const QString id = SettingsStore::read(SettingsKey::latest_project_preset_id);
    if (id.isEmpty())
        return std::nullopt;
    // Goes through the active project list, so a remembered identifier whose preset was disabled
    // or deleted since gives none.
    return activePreset(id, false);
}

std::optional<RProjectPreset> PresetStore::activePreset(const QString& presetId, bool isStream) const {
    for (const RProjectPreset& p : isStream ? m_streamActive : m_projectActive)
        if (p.presetId == presetId)
            return p;
    return std::nullopt;
}

// Moves a project that has drifted from its preset over to the system preset. If a project linked
// to preset A has one setting changed, A keeps its values, the system preset takes the project's
// settings, and the project is linked to the system preset.
void PresetStore::saveChangedSettingsToSystemPreset(const RProject& given) {
    const auto project = storedProject(given.projectId);
    if (!project)
        return;
    const auto presetKey = project->preset.key<RProjectPreset>();
    // A project without a preset has nothing to differ from and is left alone.
    if (!presetKey)
        return;
    const auto linked = storedPreset(*presetKey);
    if (!linked || settingsDifferences(*linked, *project).isEmpty())
        return;
    // May create the system preset, which already copies the settings and sets the link; the steps
    // below then repeat the same values. They matter when the preset existed before.
    const auto system = systemPreset(false, project->projectId);
    if (!system)
        return;
    savePreset(*system, project->projectId);
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project->projectId, [&](RProject& p) { p.preset = Link<RProjectPreset>::to(*system); });
    });
}

// ---- The store

std::optional<RProjectPreset> PresetStore::createPreset(const QString& projectId, const QString& name, bool isStream,
                                                        const std::optional<QString>& presetId) {
    if (name.isEmpty())
        return std::nullopt;
    const auto project = storedProject(projectId);
    if (!project)
        return std::nullopt;
    RProjectPreset preset;
    // A given identifier marks a system preset; without one the preset is the user's and gets a
    // fresh identifier.
    preset.presetId = presetId ? *presetId : UIDKit::dateId();
    preset.presetType = presetId ? PresetType::system : PresetType::user;
    preset.presetName = name;
    preset.presetFileKind = isStream ? PresetFileKind::stream : PresetFileKind::project;
    preset.state = PresetState::active;
    preset.createTime = QDateTime::currentDateTime();
    copySettings(*project, preset);
    ObjectStore::write([&](WriteTxn& t) {
        t.add(preset);
        t.modify<RProject>(projectId, [&](RProject& p) { p.preset = Link<RProjectPreset>::to(preset); });
    });
    // Written before the reload, so that listeners to changed() already find the new latest
    // preset.
    SettingsStore::write(latestKey(isStream), preset.presetId);
    LogMan::app().info(QStringLiteral("Saved project settings to preset: ") + name);
    reloadPresets();
    // Prefers the record as stored and falls back to the value built here if the store does not
    // give it back.
    return storedPreset(preset.presetId).value_or(preset);
}

bool PresetStore::createTypedPreset(const QString& projectId, const QString& name, bool isStream) {
    const auto project = storedProject(projectId);
    if (name.isEmpty() || !project)
        return false;
    RProjectPreset preset;
    // Fixed before the save, so that a creation that waits still makes this same preset under this
    // identifier.
    preset.presetId = UIDKit::dateId();
    preset.presetType = PresetType::user;
    preset.presetName = name;
    preset.presetFileKind = isStream ? PresetFileKind::stream : PresetFileKind::project;
    preset.state = PresetState::active;
    preset.createTime = QDateTime::currentDateTime();
    // The settings are taken now; later changes to the project do not enter a creation that is
    // still waiting.
    copySettings(*project, preset);
    // The write holds the preset it makes: refused, it waits with the name as typed.
    const bool made = m_typedSave.save(
        QStringLiteral("preset ") + preset.presetId + QStringLiteral(" new"), [preset, projectId, isStream] {
            ObjectStore::write([&](WriteTxn& t) {
                t.add(preset);
                t.modify<RProject>(projectId, [&](RProject& p) { p.preset = Link<RProjectPreset>::to(preset); });
            });
            // Part of the saved action and placed after the add, so that the latest preset is set
            // along with the creation and not ahead of it.
            SettingsStore::write(latestKey(isStream), preset.presetId);
            LogMan::app().info(QStringLiteral("Saved project settings to preset: ") + preset.presetName);
        });
    // When the creation has to wait, the reload comes from the landed handler instead.
    if (made)
        reloadPresets();
    return made;
}

std::optional<RProjectPreset> PresetStore::systemPreset(bool isStream, const QString& projectId) {
    const QString id = isStream ? streamPresetId : commonPresetId;
    // Looked up by identifier whatever its state, so a system preset that exists is returned and
    // not made a second time.
    if (auto existing = storedPreset(id))
        return existing;
    return createPreset(projectId, kSystemPresetName, isStream, id);
}

bool PresetStore::togglePreset(const RProjectPreset& preset) {
    if (isSystemPreset(preset))
        return false;
    const bool toggled = ObjectStore::write([&](WriteTxn& t) {
        return t.modify<RProjectPreset>(preset.presetId, [](RProjectPreset& p) {
            // Decides on the stored state and not on the caller's copy, so a stale copy still
            // flips the right way: disabled becomes active, active becomes disabled.
            p.state = p.state == PresetState::disabled ? PresetState::active : PresetState::disabled;
        });
    });
    reloadPresets();
    return toggled;
}

std::optional<RProjectPreset> PresetStore::duplicatePreset(const RProjectPreset& given) {
    const auto original = storedPreset(given.presetId);
    if (!original)
        return std::nullopt;
    // Starts from every stored value and then replaces what must differ: a new identifier and
    // creation time, and the active state even if the original is disabled.
    RProjectPreset copy = *original;
    copy.presetId = UIDKit::dateId();
    // Built from the stored name, not from shownName(), so a copy of a system preset carries the
    // untranslated name.
    copy.presetName = original->presetName + QStringLiteral(" (") + MText::sysCopy() + QLatin1Char(')');
    copy.state = PresetState::active;
    copy.createTime = QDateTime::currentDateTime();
    // Makes a copy of a system preset an ordinary one, which can be toggled and deleted.
    copy.presetType = PresetType::user;
    ObjectStore::write([&](WriteTxn& t) { t.add(copy); });
    reloadPresets();
    return storedPreset(copy.presetId).value_or(copy);
}

bool PresetStore::deletePreset(const RProjectPreset& preset) {
    if (isSystemPreset(preset))
        return false;
    // Without a confirmation callback nothing is deleted.
    if (!m_services.confirmDelete || !m_services.confirmDelete(Texts::textDelete1().arg(shownName(preset))))
        return false;
    const bool deleted = ObjectStore::write([&](WriteTxn& t) {
        // The record stays in the store and is only marked, so links to it still find it by key,
        // while reloadPresets() drops it from the lists.
        return t.modify<RProjectPreset>(preset.presetId, [](RProjectPreset& p) { p.state = PresetState::deleted; });
    });
    if (deleted) {
        // The lists are refilled first, so they no longer hold the preset when inform is called.
        reloadPresets();
        tellWhatUsedIt(preset);
    }
    return deleted;
}

void PresetStore::tellWhatUsedIt(const RProjectPreset& preset) {
    if (!m_services.inform)
        return;
    // Links are compared by key, so those that still point to the deleted preset are counted.
    const QString id = preset.presetId;
    qint64 folders = 0;
    for (const RMonitorFolder& folder : ObjectStore::objects<RMonitorFolder>())
        if (folder.preset.key() == id && folder.state != MonitorFolderState::deleted)
            ++folders;
    qint64 groups = 0;
    for (const RProjectGroup& group : ObjectStore::objects<RProjectGroup>())
        if (group.preset.key() == id && group.state != RProjectGroupState::deleted)
            ++groups;
    // Only user projects count; projects of other types that hold the link are not reported.
    const qint64 projects =
        ObjectStore::count<RProject>(Query()
                                         .where(QStringLiteral("preset"), id)
                                         .where(QStringLiteral("type"), ProjectType::user)
                                         .where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted));
    QStringList users;
    // Zero counts are left out: 2 folders, 0 groups and 3 projects give two parts, joined by a
    // comma.
    if (folders > 0)
        users << Texts::counted("textNWatchedFolders", folders);
    if (groups > 0)
        users << Texts::counted("textNProjectGroups", groups);
    if (projects > 0)
        users << Texts::counted("textNProjects", projects);
    if (users.isEmpty())
        return;
    m_services.inform(Texts::textThePreset1IsDeletedWhatUsedItTakesTheDefault().arg(shownName(preset),
                                                                                    users.join(QStringLiteral(", "))));
}

bool PresetStore::renamePreset(const RProjectPreset& preset, const QString& name) {
    if (name.isEmpty())
        return false;
    // Shared with the action, because the action may run after this method has returned, when a
    // reference to a local variable would be invalid.
    const auto renamed = std::make_shared<bool>(false);
    m_typedSave.save(QStringLiteral("preset ") + preset.presetId + QStringLiteral(" name"),
                     [id = preset.presetId, name, renamed] {
                         *renamed = ObjectStore::write([&](WriteTxn& t) {
                             return t.modify<RProjectPreset>(id, [&](RProjectPreset& p) { p.presetName = name; });
                         });
                     });
    // False also covers a rename that is still waiting; the landed handler reloads the lists when
    // it arrives.
    if (*renamed)
        reloadPresets();
    return *renamed;
}

void PresetStore::unlinkPreset(const QString& projectId) {
    const auto project = storedProject(projectId);
    if (!project)
        return;
    const auto linkedId = project->preset.key<RProjectPreset>();
    const bool unlinked = ObjectStore::write(
        [&](WriteTxn& t) { return t.modify<RProject>(projectId, [](RProject& p) { p.preset = {}; }); });
    // A project that had no link leaves the latest key untouched and emits nothing.
    if (!unlinked || !linkedId)
        return;
    // The key may name another preset chosen since (in this project's options
    // or another's): that choice stays.
    const auto& key = latestKey(project->fileKind == ProjectFileKind::stream);
    // If the project was linked to A and the key now names B, the key keeps B; only a key that
    // still names A is emptied.
    if (SettingsStore::read(key) == *linkedId)
        SettingsStore::write(key, QString());
    // No preset changed, so the lists need no refill, but what latestProjectPreset() returns may
    // have.
    emit changed();
}

// Joins a part that tells the source or the engine with the language. A local model with key
// "base_q5" and language "en" gives "base" + "_" + "en", so "base_en".
QString PresetStore::proposedPresetName(const RProject& project, bool isStream) {
    QString part;
    if (isStream) {
        switch (project.recordSource) {
        case RecordSource::app:
            part =
                Texts::textApp() + u'-' + (project.recordAppId.isEmpty() ? QStringLiteral("All") : project.recordAppId);
            break;
        case RecordSource::mic:
            part = Texts::textMic() + u'-' + project.recordMicDeviceName;
            break;
        case RecordSource::pureAudioApp:
            part = Texts::textAudioOnly() + u'-' + project.recordAppName;
            break;
        }
    } else {
        switch (project.engine) {
        case TranscribeEngine::localWhisper:
            // Keeps the key up to its first underscore; a key without one is used whole.
            if (const auto key = project.model.key<RModel>())
                part = key->section(u'_', 0, 0);
            else
                part = MText::sysPreset();
            break;
        case TranscribeEngine::deepgram:
            part = label(project.dgTier) + u'-' + label(project.dgModel);
            break;
        case TranscribeEngine::whisperkit:
            // The chosen model's name, or the engine's label while no model is set.
            part = project.modelWK.value_or(label(TranscribeEngine::whisperkit));
            break;
        case TranscribeEngine::parakeet:
            part = project.modelParakeet.value_or(label(TranscribeEngine::parakeet));
            break;
        case TranscribeEngine::apple:
            part = QStringLiteral("pocketsphinx");
            break;
        case TranscribeEngine::openAIRealtimeAPI:
        case TranscribeEngine::importFromMedia:
            part = MText::sysPreset();
            break;
        }
    }
    return part + u'_' + project.lang;
}

// ---- Editing

quint64 PresetStore::beginEditing(const RProjectPreset& preset) {
    // There is one editing project, so a running session is finished and saved before the next
    // preset overwrites its settings.
    if (m_session != 0) {
        // Kept aside because finishEditing() resets m_session, and the signal must name the
        // session that ended.
        const quint64 previous = m_session;
        finishEditing(previous);
        emit editingFinished(previous);
    }
    // Zero stands for no session, and finishEditing() ignores it.
    if (!storedProject(editingProjectId))
        return 0;
    applyPreset(preset, editingProjectId);
    // Taken after the preset is applied, so that settings which applying leaves alone are in the
    // starting point too and do not count as edits.
    m_editStart = storedProject(editingProjectId);
    m_editedPresetId = preset.presetId;
    // Numbers count up and are not reused within this store. If session 2 has replaced session 1,
    // a late finishEditing(1) matches nothing and cannot end session 2.
    m_session = ++m_lastSession;
    return m_session;
}

void PresetStore::finishEditing(quint64 session) {
    if (session == 0 || session != m_session)
        return;
    // Cleared before the save, because savePreset() can emit changed(), and a listener that
    // finishes the same session again must find it closed.
    m_session = 0;
    // Takes the starting point and empties the member in one step, so nothing of this session is
    // left for the next.
    const auto start = std::exchange(m_editStart, std::nullopt);
    const QString presetId = std::exchange(m_editedPresetId, QString());
    const auto now = storedProject(editingProjectId);
    // Saved only when the editor changed something: the editing project holds
    // the denoising of an earlier edit, which applying does not set, and an
    // unchanged editor must not write it over the preset's own.
    if (!start || !now || settingsDifferences(*start, *now).isEmpty())
        return;
    // Read again by identifier: a preset no longer in the store is not created anew by the save.
    if (const auto preset = storedPreset(presetId))
        savePreset(*preset, editingProjectId);
}
