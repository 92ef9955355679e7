// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editorwin/views/EditorWinHooks.h"
#include "platform/settings/SettingsStore.h"
#include "vocab/SettingsEnums.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class EditorTopToolbar;
class MPlayerViewModel;
class PipelineClock;
class ProjectEditorViewModel;
class QSplitter;
class TaskEditorViewModel;

// The content of the editor window: the table column, the inspector column
// and the player, arranged in the editor's layout with draggable splits. The
// panels are made once and moved between arrangements. A split is stored
// when its drag ends (a short pause after the last move), never per pixel.
class ProjectEditorView : public QWidget {
    Q_OBJECT
public:
    ProjectEditorView(ProjectEditorViewModel& projectEditor, TaskEditorViewModel& editor, MPlayerViewModel* player,
                      PipelineClock& clock, const EditorWinHooks& hooks, bool& translationHint, bool& translationHint2,
                      QWidget* parent = nullptr);
    ~ProjectEditorView() override;

    EditorLayout shownLayout() const { return m_shownLayout; }
    bool shownPreview() const { return m_shownPreview; }
    QSplitter* splitter() const { return m_splitter; }
    QWidget* editorColumn() const { return m_editorColumn; }
    QWidget* inspectorColumn() const { return m_inspectorColumn; }
    QWidget* playerArea() const { return m_playerArea; }
    EditorTopToolbar* topToolbar() const { return m_topToolbar; }

    // The pause after the last divider move before the split is stored.
    static constexpr int kSplitSaveDelayMs = 400;

    // Rebuilds the arrangement when the layout or the preview switch changed.
    void syncLayout();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeEditorColumn(const EditorWinHooks& hooks, bool& hint, bool& hint2);
    QWidget* makePlayerArea(const EditorWinHooks& hooks);
    void splitMoved();
    void applySplitSizes();
    void storeSplit();

    ProjectEditorViewModel& m_projectEditor;
    TaskEditorViewModel& m_editor;
    QPointer<MPlayerViewModel> m_player;
    PipelineClock& m_clock;
    QWidget* m_editorColumn = nullptr;
    EditorTopToolbar* m_topToolbar = nullptr;
    QWidget* m_inspectorColumn = nullptr;
    QWidget* m_inspectorPanels = nullptr;
    QWidget* m_playerArea = nullptr;
    QWidget* m_controlBox = nullptr;
    QSplitter* m_splitter = nullptr;
    QWidget* m_largeArea = nullptr;
    EditorLayout m_shownLayout = EditorLayout::hstackLeft;
    bool m_shownPreview = true;
    bool m_built = false;
    bool m_applyingSizes = false;
    QTimer m_splitSave;
    SettingsObservation m_layoutObservation;
};
