// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/SettingsEnums.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class MPlayerViewModel;
class QHBoxLayout;
class QMenu;
class QToolButton;
class QVBoxLayout;
class TaskEditorViewModel;

// The inspector's tab bar: one icon cell per visible tab, sharing the row.
// A click makes a tab current; the context menu shows or hides tabs and keeps
// the current one as the tab editors open with. Shown with a project that
// asks for its memo, it selects the memo tab.
class InspectorTabView : public QWidget {
    Q_OBJECT
public:
    InspectorTabView(TaskEditorViewModel& editor, bool isStreamProject, QWidget* parent = nullptr);
    void reload();
    // Fills a menu with the bar's context menu.
    void fillContextMenu(QMenu& menu);

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The project's request to show its memo, as last seen (a request shows
    // the memo tab once, when it is made).
    void followMemoRequest();

    TaskEditorViewModel& m_editor;
    bool m_isStreamProject;
    QHBoxLayout* m_row = nullptr;
    bool m_memoAsked = false;
};

// The inspector column: the inline player (unless the preview floats in its
// own window) and under it the panel of the current tab. The panels belong to
// other parts of the editor and come from the panel factory; the column keeps
// the player told of the width it offers in the side-by-side layouts.
class ProjectInspectorView : public QWidget {
    Q_OBJECT
public:
    // Makes the panel of a tab; nothing for a tab without one here.
    using PanelFactory = std::function<QWidget*(InspectorViewObject tab, QWidget* parent)>;

    ProjectInspectorView(TaskEditorViewModel& editor, MPlayerViewModel* player, QWidget* playerArea,
                         PanelFactory panels, QWidget* parent = nullptr);

    InspectorViewObject shownTab() const { return m_shownTab; }
    QWidget* panel() const { return m_panel; }
    // The preview moved into its own window (true) or came back (false); the
    // subtitles are reloaded 0.3 s after it came back.
    void setFloatPreviewWindow(bool floating);
    // The preview was switched on or off; the project's subtitles are
    // reloaded 0.3 s after it was switched on.
    void setPreviewShown(bool shown);
    // Fills a menu with jumps to the visible tabs.
    void fillInspectorMenu(QMenu& menu);
    // Tells the player the width of the column, in the side-by-side layouts only.
    void syncPlayerWidth();

    // At least 350 points wide, and as wide as its panel needs: a form
    // whose rows run wider in a longer language (a French layout name)
    // widens the column rather than being cut at its side.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showCurrentPanel();

    TaskEditorViewModel& m_editor;
    QPointer<MPlayerViewModel> m_player;
    QPointer<QWidget> m_playerArea;
    PanelFactory m_panels;
    QVBoxLayout* m_panelStack = nullptr;
    QWidget* m_panel = nullptr;
    InspectorViewObject m_shownTab = InspectorViewObject::base;
    bool m_floating = false;
    bool m_previewShown = true;
};

// The editor's history stepped back or on (redo true), for a memo box of the
// editor's inspector when the box has no Undo of its own: a memo a role
// wrote comes back with Control-Z there as in the table. Nothing once the
// editor is gone.
std::function<void(bool redo)> editorHistoryStep(TaskEditorViewModel& editor);
// The memo column: the project's memo editor over its hint. historyStep:
// where the box's Undo and Redo go when it has none of its own (see
// ProjectMemoEditorView::setHistoryFallback).
QWidget* memoPanel(const QString& projectId, QWidget* parent, std::function<void(bool redo)> historyStep = {});
// The panels this library has: the memo column for the memo tab, none for
// the others (the launch hands the inspector the other areas' panels).
ProjectInspectorView::PanelFactory standardPanels(const QString& projectId,
                                                  std::function<void(bool redo)> historyStep = {});

// The inspector as the editor window shows it, under the player: the column
// with the panel of the current tab (its context menu jumps to the tabs) over
// the tab bar.
// Panels of other areas come first from `extra` (nothing there: the standard panel).
QWidget* makeInspectorColumn(TaskEditorViewModel& editor, MPlayerViewModel* player, QWidget* parent,
                             ProjectInspectorView::PanelFactory extra = {});
