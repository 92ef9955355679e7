// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProjectPreset.h"
#include "presets/views/ModelLangPickerPopViewPreset.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class PresetListModel;
class PresetStore;
class QAction;
class QMenu;
class QTableView;
class QToolButton;

// The table of all presets, disabled ones included: name (edited in place),
// kind, engine, model, language, automatic translation, other automatic
// steps, export, and an edit button. Its context menu enables or disables,
// duplicates or deletes the selected preset; system presets can be
// duplicated only. The selection is the store's, so it outlives the table.
//
// The edit button selects its row, applies the preset to the preset editing
// project and, 0.3 s later, opens the preset's editor beside the button. Live
// presets are edited in the live options over that project; without them
// their button says it is not there.
class PresetListView : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // An untitled failure (the refusal to disable or delete a system preset).
        std::function<void(const QString& message)> showAlert;
        // The engine and model selector of the editor.
        ModelLangPickerPopViewPreset::SelectorFactory makeSelector;
        // The live options of a live preset's editor.
        ModelLangPickerPopViewPreset::SelectorFactory makeStreamSelector;
    };

    PresetListView(PresetStore& store, Hooks hooks, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }
    PresetListModel* model() const { return m_model; }
    QMenu* contextMenu() const { return m_menu; }
    QAction* toggleAction() const { return m_toggle; }
    QAction* duplicateAction() const { return m_duplicate; }
    QAction* deleteAction() const { return m_delete; }
    // The edit button of a row; none for a row that is not listed.
    QToolButton* editButton(int row) const;
    // The editor open now, when one is.
    ModelLangPickerPopViewPreset* editor() const { return m_editor; }

    void toggleSelected();
    void duplicateSelected();
    void deleteSelected();
    void edit(const QString& presetId);

private:
    void placeEditButtons();
    void showSelection();
    void openEditor(const QString& presetId, quint64 session);
    bool refuseSystemPreset(const RProjectPreset& preset);

    PresetStore& m_store;
    Hooks m_hooks;
    PresetListModel* m_model;
    QTableView* m_table;
    QMenu* m_menu;
    QAction* m_toggle;
    QAction* m_duplicate;
    QAction* m_delete;
    QPointer<ModelLangPickerPopViewPreset> m_editor;
    bool m_selecting = false;
};
