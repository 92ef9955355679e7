// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/EditorWinHooks.h"
#include "shell/views/EditorTabHost.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class ProjectEditorView;
class QAction;
class QProgressBar;
class QToolBar;

// What every editor window is lent: the session's services, the panels and
// actions of other areas, the tab host it lives in, and the first-run
// translation hint the translate button passes on.
struct ProjectEditorWinServices {
    ProjectEditorSessionServices session;
    EditorWinHooks hooks;
    QPointer<EditorTabHost> tabHost;
    // The process's hint flag (none: no hint) and the next step's.
    bool* translationHint = nullptr;
    bool translationHint2 = false;
};

// The editor of one task of one project: a page of the main window's tab host
// that can move to a window of its own and back. It carries the window
// toolbar (task state, tab or window, floating preview, the three preview
// layouts) over the editor view, routes key presses to the editor model,
// follows full screen and its size, and closes its models in order when it
// goes. Main thread.
class ProjectEditorWin : public QWidget {
    Q_OBJECT
public:
    static inline const QString kToolbarId = QStringLiteral("editorToolbar");
    static inline const QString kFrameAutoSaveName = QStringLiteral("ProjectEditor Window");

    ProjectEditorWin(ProjectEditorWinServices& services, const RProject& project, const RTask& task,
                     const std::optional<RSubtitle>& jumpRow = std::nullopt,
                     std::optional<QSizeF> mainWindowSize = std::nullopt, QWidget* parent = nullptr);
    ~ProjectEditorWin() override;

    ProjectEditorSession& session() const { return *m_session; }
    ProjectEditorView* editorView() const { return m_view; }
    QToolBar* toolbar() const { return m_toolbar; }
    QString pageKey() const { return m_projectId; }

    // The editor window showing the editor model; none when it is not open.
    static ProjectEditorWin* of(const TaskEditorViewModel& editor);
    // The editor's own full-screen switch.
    bool isFullScreen() const;
    void toggleFullScreen();

    // The toolbar's actions.
    void editorExitTabbed();
    void showFloatingPreview();
    void showHideUpPreview();
    void showHideLeftPreview();
    void showHideRightPreview();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildToolbar();
    void updateTitle(const QString& title);
    void buildDictStrip();
    void followDictPass();

    ProjectEditorWinServices& m_services;
    QString m_projectId;
    std::unique_ptr<ProjectEditorSession> m_session;
    ProjectEditorView* m_view = nullptr;
    QToolBar* m_toolbar = nullptr;
    QPointer<QWidget> m_watchedWindow;
    bool m_wasFullScreen = false;
    bool m_noHint = false;
    // The dictionary pass's strip under the toolbar: what runs, how far, Cancel.
    QWidget* m_dictStrip = nullptr;
    QProgressBar* m_dictBar = nullptr;
};
