// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RTask.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "shell/ShellState.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class EditorNeighbours;
class EditorPlayer;
class EditorPort;
class MPlayerViewModel;
class QuickPlayControlViewModels;
class TaskEditorViewModel;

// What a quick player is lent: the project editor's and the task editor's
// services, the player and the window makers, and the shell's release.
struct QuickPlayerServices {
    ProjectEditorServices project;
    EditorPort& editorPort;
    EditorNeighbours& neighbours;
    // The task of a project that has none yet (stored as its latest task).
    std::function<RTask(const RProject& project)> createTask;
    // The player for the media and its fallback, started at the given second.
    std::function<std::unique_ptr<MPlayerViewModel>(const std::optional<QUrl>& media,
                                                    const std::optional<QUrl>& fallback, TaskEditorViewModel& editor,
                                                    double startSeconds)>
        makePlayer;
    // Makes and shows the quick preview window of the bundle (none: it cannot be made).
    std::function<QObject*(QuickPlayControlViewModels& bundle)> openWindow;
    // Raises and activates a window made above, best effort.
    std::function<void(QObject* window)> bringToFront;
    // Closes a window made above; its close comes back as closeQuickPreview(false).
    std::function<void(QObject* window)> closeWindow;
    // Stops the player's core (saves its watch-later state, stops playback).
    std::function<void(MPlayerViewModel& player)> stopPlayer;
    // The bundle is done: whoever holds it lets it go a moment later.
    std::function<void(QuickPlayControlViewModels& bundle)> release;
    // A usage event sent once per run.
    std::function<void(const QString& event)> trackOnce;
};

// The models one quick preview runs on: a project editor model without an
// editor window, the editor model of the project's latest task, and the
// quick player, started where the last quick preview of the project stopped.
// It opens the quick preview window and runs its close sequence: the playing
// position saved, a running translation interrupted, the player stopped and
// let go of the editor, the models released, the bundle handed back. The
// sequence runs once however often it is asked (the window's own close
// re-enters it). Main thread.
class QuickPlayControlViewModels : public QObject, public QuickPlayer {
    Q_OBJECT
public:
    // Throws DomainError when the project does not exist or its media cannot
    // be reached (the caller shows the text; no window opens).
    QuickPlayControlViewModels(QuickPlayerServices services, const QString& projectId, QObject* parent = nullptr);
    ~QuickPlayControlViewModels() override;

    ProjectEditorViewModel& projectEditorViewModel() const { return *m_projectEditor; }
    // None once the close sequence has released it.
    TaskEditorViewModel* taskEditorViewModel() const;
    MPlayerViewModel* playerViewModel() const { return m_player.get(); }
    const RProject& project() const { return m_projectEditor->project(); }
    QObject* quickPreviewWin() const { return m_window; }

    // The shell's quick play: opens the window, or brings the open one forward.
    void showQuickPreviewWindow() override { showQuickPreviewWin(); }
    void showQuickPreviewWin();
    // The close sequence; closeWindow: the window is still open and must be
    // closed first (false when the window itself is closing).
    void closeQuickPreview(bool closeWindow);
    // Stores the player's position as the project's playerSecond.
    void saveQuickPlayerPosition();

    bool isClosed() const { return m_closed; }
    int playerStopCount() const { return m_playerStops; }

signals:
    // Each step of the close sequence as it runs ("position", "window",
    // "translation", "player", "release", "handedBack").
    void closeStep(const QString& step);

private:
    QuickPlayerServices m_services;
    std::unique_ptr<ProjectEditorViewModel> m_projectEditor;
    QPointer<TaskEditorViewModel> m_taskEditor;
    std::unique_ptr<MPlayerViewModel> m_player;
    std::unique_ptr<EditorPlayer> m_editorPlayer;
    QPointer<QObject> m_window;
    bool m_closing = false;
    bool m_closed = false;
    int m_playerStops = 0;
};
