// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsStore.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class MPlayerView;
class MPlayerViewModel;
class ProjectEditorViewModel;
class QLabel;
class QMenu;
class QVariantAnimation;
class QuickPlayControlViewModels;
class QuickPlayerControlBox;
class QuickPlayerControlFloatingView;
class RemoteImageCache;
class TaskEditorViewModel;

// The quick preview's player view: the video at exactly the player's view
// size on black, a loading text until the media is open, the cover of
// audio-only media (the online thumbnail, title and description when the
// project has them), the floating control bar in the top-right corner while
// the editor model asks for it, the on-screen message, and the control bar
// along the bottom that slides away one second after it was shown while the
// media plays and comes back when the mouse reaches the bottom strip, on a
// click or when playback pauses. A double click asks for full screen; the
// context menu closes the preview or asks for full screen.
class QuickMPVPlayerView : public QWidget {
    Q_OBJECT
public:
    QuickMPVPlayerView(QuickPlayControlViewModels& bundle, RemoteImageCache* images, QWidget* parent = nullptr);
    ~QuickMPVPlayerView() override;

    static constexpr int kControlBarHeight = 68;
    static constexpr int kAutoHideDelayMs = 1000;
    // How far the hidden bar moves down, and the strip that brings it back.
    static constexpr int kHideOffset = kControlBarHeight + 20;

    // Parts, for the window and for tests.
    MPlayerView* video() const { return m_video; }
    QWidget* videoArea() const { return m_videoArea; }
    QLabel* loadingLabel() const { return m_loading; }
    QWidget* audioCover() const { return m_cover; }
    QWidget* coverThumbnail() const { return m_thumbnail; }
    QuickPlayerControlBox* controlBar() const { return m_bar; }
    QuickPlayerControlFloatingView* floatingBox() const { return m_floating; }
    QLabel* osdLabel() const { return m_osd; }
    QWidget* hoverStrip() const { return m_hover; }
    bool isControlBarVisible() const { return m_isControlBarVisible; }
    int controlBarOffset() const { return m_controlBarOffset; }
    bool isHideScheduled() const { return m_hideTimer.isActive(); }
    // Audio-only media: the cover shows, and the control bar stays.
    bool showsCover() const;

    // The video's context menu (the caller owns it).
    QMenu* makeContextMenu(QWidget* parent);
    // The operations of the control bar's behaviour.
    void showAndScheduleHide();
    void toggleControlBar();
    void hoverEntered();
    void hoverLeft();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCover(RemoteImageCache* images);
    void placeLayers();
    void refresh();
    void refreshFloatingBox();
    void showBar();
    void hideBar();
    void animateOffsetTo(int offset, int durationMs);
    bool isPaused() const;
    void flipFullScreen();

    QuickPlayControlViewModels& m_bundle;
    QPointer<TaskEditorViewModel> m_editor;
    QPointer<MPlayerViewModel> m_player;
    QWidget* m_videoArea = nullptr;
    MPlayerView* m_video = nullptr;
    QLabel* m_loading = nullptr;
    QWidget* m_cover = nullptr;
    QWidget* m_thumbnail = nullptr;
    QuickPlayerControlFloatingView* m_floating = nullptr;
    QLabel* m_osd = nullptr;
    QWidget* m_hover = nullptr;
    QuickPlayerControlBox* m_bar = nullptr;
    QVariantAnimation* m_slide = nullptr;
    QTimer m_hideTimer;
    bool m_isControlBarVisible = true;
    int m_controlBarOffset = 0;
    bool m_shownOnce = false;
    SettingsObservation m_themeObservation;
};
