// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutPlayer.h"

#include "player/MPlayerViewModel.h"
#include "player/MpvNames.h"
#include "player/PlayerCore.h"
#include "player/views/MPlayerView.h"

#include <QUrl>

// Passes the session's playback calls on to the player view model and its core; open() alone has a
// gate, which openWithoutVideo() lifts for good.
double QuickCutPlayer::currentSecond() const {
    return m_player.current().second();
}

bool QuickCutPlayer::isPlaying() const {
    return m_player.playState() == MPlayState::playing;
}

bool QuickCutPlayer::isFileLoading() const {
    return m_player.player().info().fileLoading;
}

void QuickCutPlayer::seekToSeconds(double seconds) {
    m_player.player().seekToSeconds(seconds);
}

void QuickCutPlayer::seekToPercent(double percent) {
    m_player.player().seekToPercent(percent, true);
}

void QuickCutPlayer::openWithoutVideo(const QString& path) {
    // Must come before open(), which would otherwise return at its host check.
    m_withoutVideo = true;
    open(path);
}

void QuickCutPlayer::open(const QString& path) {
    // The path is dropped here, not queued: with no host, a destroyed one (the QPointer is null)
    // or no GL yet, opening is left to the host.
    if (!m_withoutVideo && (!m_host || !m_host->isInitedGL()))
        return;
    m_player.setViewHeight(300);
    m_player.openMedia(QUrl::fromLocalFile(path));
}

void QuickCutPlayer::togglePlayPause() {
    m_player.togglePlayPause();
}

void QuickCutPlayer::setSpeed(double speed) {
    m_player.player().mpv().setDouble(MpvName::speed, speed);
}
