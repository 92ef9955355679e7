// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "presets/views/ModelLangPickerPopViewPreset.h"

#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include <functional>

class PresetStore;
class QLabel;

// The two preset cells of a watched folder's row.
//
// ColumnModelPresetView: the folder's preset as a menu button (the kit's
// "unset" text without one, in the secondary colour while the folder is
// switched off). Its menu offers the active file-project presets, the
// folder's own marked; choosing one stores it in the folder at once. There is
// no entry that clears the folder's preset.
class ColumnModelPresetView : public QToolButton {
    Q_OBJECT
public:
    ColumnModelPresetView(PresetStore& store, const QString& folderId, QWidget* parent = nullptr);
    // Rebuilds the menu from the store's lists (also done each time it opens).
    void fillMenu();

private:
    void refresh();

    PresetStore& m_store;
    QString m_folderId;
};

// ColumnPresetOutput: where the folder's preset exports (template and
// folder), in the secondary colour while the folder is switched off; while
// the pointer is over the cell or its editor is open, an edit button that
// opens the preset's editor as the preset list's does (without changing the
// list's selection) and a button that opens the export folder.
class ColumnPresetOutput : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        ModelLangPickerPopViewPreset::SelectorFactory makeSelector;
        // Opens the export folder of the watched folder's preset; none hides
        // the button.
        std::function<void(const QString& folderId)> openFolder;
    };

    ColumnPresetOutput(PresetStore& store, const QString& folderId, const QString& presetId, Hooks hooks,
                       QWidget* parent = nullptr);

    QLabel* exportLabel() const { return m_text; }
    QToolButton* editButton() const { return m_edit; }
    QToolButton* folderButton() const { return m_folder; }
    ModelLangPickerPopViewPreset* editor() const { return m_editor; }
    void edit();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void refresh();
    void showButtons();

    PresetStore& m_store;
    QString m_folderId;
    QString m_presetId;
    Hooks m_hooks;
    QLabel* m_text;
    QToolButton* m_edit;
    QToolButton* m_folder;
    QPointer<ModelLangPickerPopViewPreset> m_editor;
    bool m_hovering = false;
};
