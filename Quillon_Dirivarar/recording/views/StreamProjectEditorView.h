// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editorwin/views/EditorWinHooks.h"
#include "vocab/SettingsEnums.h"

#include <QPointer>
#include <QWidget>

class ProjectEditorViewModel;
class QSplitter;
class QVBoxLayout;
class RecordViewModel;
class SidebarWidthMemory;
class TaskEditorViewModel;

// The content of the live editor window. In normal mode the transcript
// editor beside a sidebar whose panel follows the inspector tab chosen under
// it (live controls, recording files, quick roles, chat, kits, memo); in tiny
// mode the caption view. The sidebar's width is remembered; Escape or the
// toolbar hide it (stream_project_hidesidebar). Main thread.
class StreamProjectEditorView : public QWidget {
    Q_OBJECT
public:
    StreamProjectEditorView(ProjectEditorViewModel& projectEditor, TaskEditorViewModel& editor, RecordViewModel& record,
                            const EditorWinHooks& hooks, QWidget* parent = nullptr);
    ~StreamProjectEditorView() override;

    QWidget* editorColumn() const { return m_editorColumn; }
    QWidget* sidebar() const { return m_sidebar; }
    // The sidebar's panel of the current tab; none for a tab without one.
    QWidget* sidebarPanel() const { return m_panel; }
    InspectorViewObject shownTab() const { return m_shownTab; }
    QWidget* tinyView() const { return m_tinyView; }
    QSplitter* splitter() const { return m_splitter; }
    SidebarWidthMemory& widthMemory() const { return *m_width; }

    // The panel of a tab of the live sidebar; none for the tabs that have none here.
    static QWidget* makePanel(TaskEditorViewModel& editor, InspectorViewObject tab, QWidget* parent);

    void syncMode();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void syncSidebar();
    void syncPanel();
    void applyWidthBounds();

    ProjectEditorViewModel& m_projectEditor;
    TaskEditorViewModel& m_editor;
    RecordViewModel& m_record;
    QVBoxLayout* m_pages = nullptr;
    QSplitter* m_splitter = nullptr;
    QWidget* m_editorColumn = nullptr;
    QWidget* m_sidebar = nullptr;
    QVBoxLayout* m_panelBox = nullptr;
    QWidget* m_panel = nullptr;
    InspectorViewObject m_shownTab = InspectorViewObject::base;
    bool m_panelMade = false;
    QPointer<QWidget> m_tinyView;
    QWidget* m_tinyPage = nullptr;
    SidebarWidthMemory* m_width = nullptr;
};
