// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class PresetStore;
class QLabel;
class QMenu;
class QProgressBar;
class QToolButton;

// The preset row of a project's options: a menu button that shows the preset
// the project links to (a symbol when none) and offers to apply an active
// preset of its kind, save the project's options as a new preset, overwrite
// the linked preset, unlink it, or manage the presets in the preferences.
// After an overwrite a small "saving" mark shows for one second, also when
// the row is rebuilt meanwhile.
class PresetOptionView : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // Asks for a new preset's name with the proposed one filled in; none
        // when cancelled.
        std::function<std::optional<QString>(const QString& title, const QString& message, const QString& text)>
            promptName;
        // The presets pane of the preferences; none leaves the entry out.
        std::function<void()> openPresetsPane;
        // A usage event.
        std::function<void(const QString& event)> track;
    };

    PresetOptionView(PresetStore& store, const QString& projectId, PresetFileKind kind, Hooks hooks,
                     QWidget* parent = nullptr);

    QToolButton* button() const { return m_button; }
    // The menu as it is offered now (rebuilt each time it opens).
    QMenu* menu();
    bool isSavingShown() const;

    void applyPreset(const QString& presetId);
    void saveAsNewPreset();
    void overwritePreset();
    void unlinkPreset();

private:
    void refresh();
    void fillMenu();
    void showSaving();

    PresetStore& m_store;
    QString m_projectId;
    PresetFileKind m_kind;
    Hooks m_hooks;
    QToolButton* m_button;
    QMenu* m_menu;
    QWidget* m_saving;
};
