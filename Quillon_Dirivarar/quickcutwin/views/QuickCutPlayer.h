// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/views/MPlayerView.h"
#include "quickcut/QCSessionPlayer.h"

#include <QPointer>

class MPlayerViewModel;

// The session's player over the window's player view model and its pooled
// core. Media is only opened once the preview's video host has been shown:
// mpv's video output needs the host's drawing context first, so the first
// media of a session is opened by the host itself when it appears. Without
// OpenGL there is no host and the media is opened at once.
class QuickCutPlayer : public QCSessionPlayer {
public:
    explicit QuickCutPlayer(MPlayerViewModel& playerViewModel) : m_player(playerViewModel) {}

    // The preview's video host, once made; it opens the first media.
    void setVideoHost(MPlayerView* host) { m_host = host; }
    // Where no video can be drawn (no OpenGL) there is no host to wait for:
    // the media is opened at once, now and from then on.
    void openWithoutVideo(const QString& path);
    MPlayerViewModel& playerViewModel() const { return m_player; }

    double currentSecond() const override;
    bool isPlaying() const override;
    bool isFileLoading() const override;
    void seekToSeconds(double seconds) override;
    void seekToPercent(double percent) override;
    void open(const QString& path) override;
    void togglePlayPause() override;
    void setSpeed(double speed) override;

private:
    MPlayerViewModel& m_player;
    QPointer<MPlayerView> m_host;
    bool m_withoutVideo = false;
};
