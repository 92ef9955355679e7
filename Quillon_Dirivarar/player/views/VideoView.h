// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/PlayerCore.h"
#include "player/VideoOutput.h"

#include <QOpenGLWidget>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

class MPVController;
class PlayerCore;

// The widget a player core's video is drawn into: mpv renders each frame
// through its OpenGL render API into the widget's framebuffer.
//
// Frames: mpv's update callback (any mpv thread) only queues maybeUpdate()
// on the GUI thread, which asks the widget to repaint when mpv has a new frame
// and drops it when the widget is not shown; paintGL renders; each presented
// frame is reported to mpv while the display link runs. Playback restart asks
// for a forced redraw.
//
// The render context lives in the widget's OpenGL context. Qt destroys that
// context when the widget moves to another window, so the render context is
// freed just before (aboutToBeDestroyed) and made again in initializeGL,
// after which mpv reloads the video track. uninit() frees it for good.
//
// Colour: Qt's OpenGL widgets give an 8-bit SDR framebuffer on Linux and no
// EDR layer, so HDR video (bt.2020 or display-p3 primaries) is tone-mapped to
// SDR by mpv itself ("target-*" left to mpv's automatic choice). No display
// ICC profile reaches the render API here: with loadIccProfile on, mpv's
// "icc-profile" stays unset (no colour management); off sets it to "".
class VideoView : public QOpenGLWidget, public VideoOutput {
    Q_OBJECT
public:
    explicit VideoView(PlayerCore& player, QWidget* parent = nullptr);
    ~VideoView() override;

    // The owning core; none once it is gone (the view may outlive it briefly).
    PlayerCore* player() const { return m_player; }

    void linkThen(std::function<void()> whenLinked) override;
    void startDisplayLink() override;
    void stopDisplayLink() override;
    bool isDisplayLinkRunning() const override { return m_linkRunning; }
    void scheduleDisplayLinkStop() override;
    void invalidateDisplayIdleTimer() override;
    void drawForced() override;
    void refreshEdrMode() override;
    void uninit() override;
    void releaseWhenUnowned() override;

    bool isUninited() const { return m_uninited; }
    bool hasRenderContext() const;
    // Frames mpv has drawn into this widget.
    int renderedFrames() const { return m_renderedFrames; }

    // HDR output is never active here (see the class comment); prints why.
    bool requestEdrMode();
    void setICCProfile();

signals:
    // A frame of mpv's was drawn (not a blank clear).
    void frameRendered();

protected:
    void initializeGL() override;
    void paintGL() override;

private slots:
    void maybeUpdate();

private:
    static void onMpvUpdate(void* context);
    static void* getProcAddress(void* context, const char* name);
    void freeRenderContext();
    void reattachVideo(MPVController& mpv);
    void updateDisplayLink();
    void dropFrame();

    // The render context and mpv handle belong to the core's client.
    MPVController* mpv() const;

    QPointer<PlayerCore> m_player;
    std::atomic_bool m_blocked{false};
    bool m_uninited = false;
    bool m_linkRunning = false;
    bool m_hadRenderContext = false;
    QString m_trackBeforeFree; // the video track mpv had when the render context went
    bool m_standardColour = false;
    bool m_forceRender = false;
    int m_renderedFrames = 0;
    std::optional<double> m_displayRate;
    QTimer m_displayIdleTimer;
    std::vector<std::function<void()>> m_whenLinked;
};
