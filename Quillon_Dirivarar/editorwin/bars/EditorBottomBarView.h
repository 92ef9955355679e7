// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RTask.h"

#include <QFrame>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;
class TaskEditorViewModel;

// The editor's shortcuts with a line each on what they do; firstTemplate
// names the template Ctrl+Shift+S runs, as the Export menu does.
class EditorShortcutInfoView : public QWidget {
    Q_OBJECT
public:
    EditorShortcutInfoView(bool isInHelpPopup, double kbSpace, const QString& firstTemplate,
                           QWidget* parent = nullptr);
};

// The first five selected rows, each with a button that shows it in the
// table, a hint when more are selected, and a button that clears the selection.
class EditorBottomSelectedPopupView : public QWidget {
    Q_OBJECT
public:
    explicit EditorBottomSelectedPopupView(TaskEditorViewModel& editor, QWidget* parent = nullptr);
    void reload();

signals:
    void closeRequested();

private:
    TaskEditorViewModel& m_editor;
    QWidget* m_content = nullptr;
};

// The strip under the rows: edit mode, the waveform switch, the snapshot
// window and switcher, the row count, the selection with its popup, the
// repeated-row counter, the jump to the last row, the row-sync switch and the
// shortcut help.
class EditorBottomBarView : public QWidget {
    Q_OBJECT
public:
    EditorBottomBarView(TaskEditorViewModel& editor, QWidget* parent = nullptr);

    // Rebuilds the parts that follow the model, the records and the settings.
    void reload();
    bool isSelectionPopupOpen() const { return m_selectionPopup; }
    bool isShortcutHelpOpen() const { return m_helpPopup; }
    void toggleSelectionPopup();
    void toggleShortcutHelp();

signals:
    // The snapshot window was asked for.
    void snapshotWindowRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFrame* popup(QWidget* content, QWidget* anchor);
    void buildSnapshots();

    TaskEditorViewModel& m_editor;
    RProject m_project;
    RTask m_task;
    QToolButton* m_editMode = nullptr;
    QToolButton* m_waveform = nullptr;
    QHBoxLayout* m_snapshotRow = nullptr;
    QLabel* m_count = nullptr;
    QToolButton* m_selection = nullptr;
    QToolButton* m_mergeGroups = nullptr;
    QToolButton* m_autoScroll = nullptr;
    QToolButton* m_keyboard = nullptr;
    QPointer<QFrame> m_selectionPopup;
    QPointer<QFrame> m_helpPopup;
};
