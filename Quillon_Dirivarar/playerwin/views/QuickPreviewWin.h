// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playerwin/QuickPreviewRules.h"

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>

class MPlayerViewModel;
class QuickMPVPlayerView;
class QuickPlayControlViewModels;
class RemoteImageCache;
class TaskEditorViewModel;

// What the quick preview window asks of the application.
struct QuickPreviewServices {
    // The preview subtitle's size one step up or down (the shell's ladder).
    std::function<void(bool bigger)> stepSubtitleSize;
    // Web pictures for the cover of online media; none shows the symbol.
    RemoteImageCache* images = nullptr;
};

// The quick preview window's content: the quick player filling the window,
// the player as large as the window's content unless the window is in full
// screen (then the window sizes it); the preview subtitles reloaded, at the
// position saved, a moment after it first shows.
class QuickPreviewView : public QWidget {
    Q_OBJECT
public:
    QuickPreviewView(QuickPlayControlViewModels& bundle, RemoteImageCache* images, std::function<bool()> isFullScreen,
                     QWidget* parent = nullptr);

    QuickMPVPlayerView* playerView() const { return m_playerView; }
    // The sizing step, from this view's size.
    void updatePlayerSize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPointer<TaskEditorViewModel> m_editor;
    QPointer<MPlayerViewModel> m_player;
    QuickMPVPlayerView* m_playerView = nullptr;
    std::function<bool()> m_isFullScreen;
    bool m_appeared = false;
    bool m_lastTransitioning = false;
};

// The window of the quick preview: one project's media with its preview
// subtitles, titled by the media's file name. It opens at the frame it had
// for the project ("<projectId> Window A9") or at a first rectangle at the
// video's aspect, and keeps that aspect when resized (on X11 by one
// correction after a resize; on Wayland the size stays and the video is
// letterboxed inside). F or Esc switches full screen (first hiding the
// floating control bar when it shows); Space, Shift+. and Shift+, (speed),
// Ctrl+Shift+= and Ctrl+Shift+- (subtitle size), C (reload the subtitles)
// and the arrows (5 s, 30 s with Shift) work the player. Closing it runs the
// quick player's close sequence.
class QuickPreviewWin : public QWidget {
    Q_OBJECT
public:
    QuickPreviewWin(QuickPlayControlViewModels& bundle, QuickPreviewServices services);
    ~QuickPreviewWin() override;

    static QString autosaveName(const QString& projectId);

    // The window's keys: true when the key was acted on (consumed).
    bool handleKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // F and Esc: a full-screen switch, as one transition.
    void toggleFullScreen();

    bool isInFullScreen() const { return m_isInFullScreen; }
    bool isFullScreenTransitioning() const { return m_isFullScreenTransitioning; }
    bool isFirstTimeOpen() const { return m_isFirstTimeOpen; }
    double aspectRate() const { return m_aspectRate; }
    QuickPreviewView* content() const { return m_content; }
    // The player's size for the window's content now (letterboxed in full screen).
    QSizeF playerSizeForWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setupWindowConstraints();
    void adjustWindowSizeAfterLoad();
    void applyResizeRule();
    void updatePlayerViewSizeToMatchWindow();
    void followEditorFlags();
    void fullScreenEntered();
    void fullScreenLeft();
    void setTransitioning(bool on);
    std::optional<QRectF> visibleScreen() const;

    QuickPlayControlViewModels& m_bundle;
    QuickPreviewServices m_services;
    QPointer<TaskEditorViewModel> m_editor;
    QPointer<MPlayerViewModel> m_player;
    QString m_autosaveName;
    QuickPreviewView* m_content = nullptr;
    QTimer m_saveFrame;
    // The frame before full screen.
    QRect m_windowedFrame;
    double m_aspectRate = 0;
    bool m_isInFullScreen = false;
    bool m_isFullScreenTransitioning = false;
    bool m_isFirstTimeOpen = false;
    bool m_lastFullScreenRequest = false;
    bool m_correcting = false;
    bool m_closed = false;
};
