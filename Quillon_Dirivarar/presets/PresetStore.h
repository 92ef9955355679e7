// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RProjectPreset.h"
#include "shared/TypedSave.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The project presets: the published preset lists that the preset views
// observe, creating, renaming, enabling, duplicating and deleting presets, the
// two system presets ("sys.common" for file projects, "sys.stream" for live
// projects), applying a preset to a project and saving a project into one,
// and editing a preset through the stored preset editing project
// ("sys.preset"). The launch makes one and lends it to the views, to the
// database service's new-project hook and to the pipeline.
//
// Everything runs on the main thread. Each operation that writes runs one write
// transaction of its own and returns after the commit; the lists are refilled
// after every create, rename, toggle, duplicate and delete, and changed() is
// emitted whenever a list or the selection changes. Presets are never removed:
// deleting sets their state to deleted.
class PresetStore : public QObject {
    Q_OBJECT
public:
    // What the store asks of the desktop. A member left empty answers "no".
    struct Services {
        // Asks to delete; message is the preset's name. True when confirmed.
        std::function<bool(const QString& message)> confirmDelete;
        // Tells the person something that happened (an informational alert).
        std::function<void(const QString& message)> inform;
    };

    static inline const QString commonPresetId = QStringLiteral("sys.common");
    static inline const QString streamPresetId = QStringLiteral("sys.stream");
    static inline const QString editingProjectId = QStringLiteral("sys.preset");

    explicit PresetStore(Services services = {}, QObject* parent = nullptr);

    // ---- The published lists.
    // Every preset not deleted: system presets first, then by name.
    const QList<RProjectPreset>& modelPresets() const { return m_presets; }
    // The active presets of each kind, in the order of modelPresets().
    const QList<RProjectPreset>& modelPresetsProjectActive() const { return m_projectActive; }
    const QList<RProjectPreset>& modelPresetsStreamActive() const { return m_streamActive; }
    // The preset selected in a preset list, by presetId (a preset's id never
    // changes, so it identifies the row across reloads).
    std::optional<QString> selectionPreset() const { return m_selection; }
    void setSelectionPreset(const std::optional<QString>& presetId);
    // The preset of modelPresets() that selectionPreset() names, or none.
    std::optional<RProjectPreset> selectedPreset() const;
    // Refills the three lists from the database and emits changed().
    void reloadPresets();

    static bool isSystemPreset(const RProjectPreset& preset);
    // A preset's name as the interface shows it: a system preset still named
    // as the program named it reads in the interface language; any other name
    // as stored.
    static QString shownName(const RProjectPreset& preset);

    // ---- Presets and projects.
    // One write: the project takes the preset's settings (all but denoise) and
    // links to it; the model is the stored model of the preset's model key,
    // none when that model no longer exists.
    void applyPreset(const RProjectPreset& preset, const QString& projectId);
    // One write: the preset takes the project's 102 preset settings.
    void savePreset(const RProjectPreset& preset, const QString& projectId);
    // One write: the target project takes the source's per-project settings.
    void copyProjectSettings(const RProject& from, const QString& toProjectId);
    // The active file-project preset named by latest_project_preset_id.
    std::optional<RProjectPreset> latestProjectPreset() const;
    // The active preset of that kind with that id.
    std::optional<RProjectPreset> activePreset(const QString& presetId, bool isStream) const;
    // For a project linked to a preset whose settings differ from it: saves
    // the project into the file-project system preset (made from the project
    // when missing) and links the project to it. Otherwise nothing.
    void saveChangedSettingsToSystemPreset(const RProject& project);

    // ---- The store.
    // A new active preset filled from the project, which is linked to it; its
    // id becomes the latest preset of its kind. A presetId makes it a system
    // preset under that id. An empty name makes nothing (none returned).
    std::optional<RProjectPreset> createPreset(const QString& projectId, const QString& name, bool isStream,
                                               const std::optional<QString>& presetId = std::nullopt);
    // Save to New Preset: a new user preset as createPreset makes it, but a
    // write the store refuses waits with the typed name (typedSave) and the
    // preset is made once there is room. True when it was made now.
    bool createTypedPreset(const QString& projectId, const QString& name, bool isStream);
    // The stored system preset of the kind, made from the project when missing.
    std::optional<RProjectPreset> systemPreset(bool isStream, const QString& projectId);
    // Disabled becomes active, active becomes disabled. System presets are
    // refused (false).
    bool togglePreset(const RProjectPreset& preset);
    // A user copy named "<name> (Copy)", active, under a new id; returns it.
    std::optional<RProjectPreset> duplicatePreset(const RProjectPreset& preset);
    // After confirmation, sets the state to deleted. System presets are
    // refused. True when deleted. Watched folders, groups and projects keep
    // their link, which no one honours any more (livePreset): the person is
    // told once how many of them take the default from now on.
    bool deletePreset(const RProjectPreset& preset);
    // Renames; an empty name changes nothing (false). A rename or a save
    // (savePreset) the store refuses is said through typedSave.
    bool renamePreset(const RProjectPreset& preset, const QString& name);
    const TypedSave& typedSave() const { return m_typedSave; }
    // Clears the project's preset link. The latest-preset key of the project's
    // kind is cleared only when it names the preset that was linked.
    void unlinkPreset(const QString& projectId);
    // The name proposed for a new preset made from the project: the model,
    // engine or live source, then "_" and the project's language.
    static QString proposedPresetName(const RProject& project, bool isStream);

    // ---- Editing a preset through the preset editing project.
    // Applies the preset to "sys.preset" and returns an edit session id (0
    // when that project does not exist). An edit still open is finished first
    // (saved when changed) and editingFinished() tells its editor to close.
    quint64 beginEditing(const RProjectPreset& preset);
    // Saves "sys.preset" into the session's preset when anything was changed
    // since the edit began; a session that is no longer open does nothing.
    void finishEditing(quint64 session);
    // The open edit session, 0 when none.
    quint64 editingSession() const { return m_session; }

signals:
    void changed();
    // An edit session ended because another began: its editor closes.
    void editingFinished(quint64 session);

private:
    void tellWhatUsedIt(const RProjectPreset& preset);

    Services m_services;
    TypedSave m_typedSave;
    QList<RProjectPreset> m_presets;
    QList<RProjectPreset> m_projectActive;
    QList<RProjectPreset> m_streamActive;
    std::optional<QString> m_selection;
    quint64 m_session = 0;
    quint64 m_lastSession = 0;
    QString m_editedPresetId;
    std::optional<RProject> m_editStart;
};
