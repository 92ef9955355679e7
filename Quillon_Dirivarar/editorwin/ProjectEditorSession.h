// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "editor/EditorKeys.h"
#include "editorwin/ProjectEditorViewModel.h"

#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>

class EditorNeighbours;
class EditorPort;
class EditorPlayer;

// What an editor session is lent beside the project model's services.
struct ProjectEditorSessionServices {
    ProjectEditorServices project;
    EditorPort& editorPort;
    EditorNeighbours& neighbours;
    // Makes the player for the media address and the fallback; none in tests
    // that run without one.
    std::function<std::unique_ptr<MPlayerViewModel>(const std::optional<QUrl>& media,
                                                    const std::optional<QUrl>& fallback, TaskEditorViewModel& editor)>
        makePlayer;
    // Interrupts a translation of the task still running; true when one was running.
    std::function<bool(TaskEditorViewModel&)> interruptTranslation = [](TaskEditorViewModel&) { return false; };
    // Stops the player when the editor closes.
    std::function<void(MPlayerViewModel&)> stopPlayer;
};

// The three models of one project editor and the rules of its window that do
// not depend on a widget: how they are made and let go, the window's size and
// full-screen state, the title, and the keys it handles first. The window
// (ProjectEditorWin) forwards its events here. Main thread.
class ProjectEditorSession : public QObject {
    Q_OBJECT
public:
    // Makes the project model, then the task editor model, then the player.
    ProjectEditorSession(ProjectEditorSessionServices services, const RProject& project, const RTask& task,
                         const std::optional<RSubtitle>& jumpRow, std::optional<QSizeF> mainWindowSize,
                         QObject* parent = nullptr);
    ~ProjectEditorSession() override;

    ProjectEditorViewModel& projectEditor() const { return *m_projectEditor; }
    // None once the editor has closed.
    TaskEditorViewModel* taskEditor() const;
    MPlayerViewModel* player() const { return m_player.get(); }
    const std::optional<QUrl>& playerMediaURL() const { return m_playerMedia; }
    const std::optional<QUrl>& fallbackMediaURL() const { return m_fallbackMedia; }

    // The project's title: its file name without the extension, and the name
    // of the latest task's snapshot when it has one.
    static QString editorWindowTitle(const RProject& project);
    QString windowTitle() const;
    // Calls gone once the project is deleted (marked so, or its record
    // removed), while context lives: an editor of a project that is gone
    // shows nothing that could still be saved, and closes.
    static void followProjectDeletion(QObject* context, const QString& projectId, std::function<void()> gone);

    // Window state the views read.
    bool isFullScreen() const { return m_isFullScreen; }
    bool isFullScreenActioning() const { return m_isFullScreenActioning; }
    QSizeF projectWinSize() const { return m_winSize; }
    bool isFloatPreviewWindowFullScreen = false;

    // The window's events.
    void windowWillEnterFullScreen();
    void windowWillExitFullScreen();
    void windowDidResize(const QSizeF& size);
    // Escape while the floating preview shows: leaves its full screen, else closes it;
    // every other key goes to the task editor model.
    KeyResult handleKeyDown(const EditorKeyEvent& event);
    // Closing: interrupts a translation, stores the layout, lets the models go
    // and stops the player, in that order. Later calls do nothing.
    void close();
    bool isClosed() const { return m_closed; }

signals:
    void titleChanged(const QString& title);
    void fullScreenChanged();
    // The player should load the project's subtitles again: after the first
    // size always, after full screen only while it shows them (afterFullScreen).
    void previewSubtitlesWanted(bool afterFullScreen);
    // What close() did, step by step, for the log and the tests.
    void closeStep(const QString& step);

private:
    ProjectEditorSessionServices m_services;
    std::unique_ptr<ProjectEditorViewModel> m_projectEditor;
    std::unique_ptr<MPlayerViewModel> m_player;
    std::unique_ptr<EditorPlayer> m_editorPlayer;
    QPointer<TaskEditorViewModel> m_taskEditor;
    std::optional<QUrl> m_playerMedia;
    std::optional<QUrl> m_fallbackMedia;
    bool m_isFullScreen = false;
    bool m_isFullScreenActioning = false;
    QSizeF m_winSize{0, 0};
    bool m_closed = false;
};
