// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playerwin/views/MPVPlayerView.h"

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <optional>

class MPlayerViewModel;
class ProjectEditorViewModel;
class TaskEditorViewModel;

// The floating preview's content: the editor's own video area filling the
// window, the player sized from the window's size less the control band.
class FloatingPreviewView : public QWidget {
    Q_OBJECT
public:
    FloatingPreviewView(VideoAreaServices services, ProjectEditorViewModel& projectEditor, TaskEditorViewModel& editor,
                        MPlayerViewModel& player, QWidget* parent = nullptr);

    MPVPlayerView* videoArea() const { return m_area; }
    // Writes the player's size from this view's size (fit: to the video's aspect).
    void writePlayerSize(bool fit);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPointer<MPlayerViewModel> m_player;
    MPVPlayerView* m_area = nullptr;
    bool m_appeared = false;
};

// A small window that stays on top of the others and shows the video of the
// project open in the editor while the editor shows its table. It remembers
// its frame per project ("<projectId> Window A9"), keeps the video's aspect
// above the control band when resized (on X11 by one correction after each
// resize; on Wayland the size stays and the video is letterboxed), maximizes
// and restores with the editor's flag, and closes on Esc.
class FloatingPreviewWin : public QWidget {
    Q_OBJECT
public:
    FloatingPreviewWin(VideoAreaServices services, ProjectEditorViewModel& projectEditor, TaskEditorViewModel& editor,
                       MPlayerViewModel& player);
    ~FloatingPreviewWin() override;

    static QString autosaveName(const QString& projectId);

    // The smallest preview, the top edge kept.
    void resizeToMinPreviewSize();
    // Maximize (inside the screen, at the video's aspect) or restore the frame from before.
    void setMaximized(bool maximize);

    bool isMaximizedPreview() const { return m_isMaximized; }
    bool hasUserManuallySizedWindow() const { return m_hasUserManuallySizedWindow; }
    bool isInitializing() const { return m_isInitializing; }
    double aspectRate() const { return m_aspectRate; }
    FloatingPreviewView* content() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyResizeRule();
    void adjustWindowSizeAfterLoad();
    void followFullScreenFlag();
    QRect visibleScreenRect() const;

    QPointer<ProjectEditorViewModel> m_projectEditor;
    QPointer<TaskEditorViewModel> m_editor;
    QString m_autosaveName;
    FloatingPreviewView* m_content = nullptr;
    QTimer m_saveFrame;
    double m_aspectRate = 0;
    bool m_hasUserManuallySizedWindow = false;
    bool m_isInitializing = true;
    bool m_isMaximized = false;
    bool m_lastFullScreenFlag = false;
    bool m_correcting = false;
    bool m_closed = false;
    std::optional<QRect> m_savedFrame;
};
