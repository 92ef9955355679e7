// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorPlayer.h"

#include "player/MPVController.h"
#include "player/MPlayerViewModel.h"
#include "player/MpvNames.h"
#include "player/PlayerCore.h"

MPlayState MPlayerEditorPlayer::playState() const {
    return m_player.playState();
}
CoverType MPlayerEditorPlayer::cover() const {
    return m_player.cover();
}
bool MPlayerEditorPlayer::isFileLoading() const {
    return m_player.player().info().fileLoading;
}
qint64 MPlayerEditorPlayer::subtitleTrackId() const {
    return m_player.stTrackId();
}
double MPlayerEditorPlayer::viewWidth() const {
    return m_player.viewWidth();
}
double MPlayerEditorPlayer::viewHeight() const {
    return m_player.viewHeight();
}
void MPlayerEditorPlayer::setManualSeek(bool manual) {
    m_player.isManualSeek = manual;
}
void MPlayerEditorPlayer::seekToSeconds(double seconds) {
    m_player.player().seekToSeconds(seconds);
}
void MPlayerEditorPlayer::togglePause() {
    m_player.player().togglePause();
}
void MPlayerEditorPlayer::togglePlayPause() {
    m_player.togglePlayPause();
}
void MPlayerEditorPlayer::resumePlayback() {
    m_player.resumePlayback();
}
void MPlayerEditorPlayer::stop() {
    m_player.player().stop();
}
void MPlayerEditorPlayer::setSpeed(double speed) {
    m_player.player().mpv().setDouble(MpvName::speed, speed);
}
void MPlayerEditorPlayer::loadProjectSubtitles() {
    m_player.loadProjectSubtitles();
}
