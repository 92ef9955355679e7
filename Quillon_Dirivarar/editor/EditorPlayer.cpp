// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorPlayer.h"

#include "player/MPVController.h"
#include "player/MPlayerViewModel.h"
#include "player/MpvNames.h"
#include "player/PlayerCore.h"

// Forwards the transcript editor's player calls to one MPlayerViewModel, which is held by
// reference and so must outlive the adapter. The calls take two routes: some use the view model
// itself, such as resuming and loading the project's subtitles, while others go through player()
// to the core, such as seeking and the plain pause toggle. Nothing is cached here, so a getter
// reads the state of the moment it is called.
MPlayState MPlayerEditorPlayer::playbackState() const {
    return m_player.playState();
}
CoverType MPlayerEditorPlayer::mediaCover() const {
    return m_player.cover();
}
bool MPlayerEditorPlayer::isOpeningFile() const {
    return m_player.player().info().fileLoading;
}
qint64 MPlayerEditorPlayer::shownSubtitleTrack() const {
    return m_player.stTrackId();
}
double MPlayerEditorPlayer::videoViewWidth() const {
    return m_player.viewWidth();
}
double MPlayerEditorPlayer::videoViewHeight() const {
    return m_player.viewHeight();
}
void MPlayerEditorPlayer::markSeekAsManual(bool manual) {
    m_player.isManualSeek = manual;
}
void MPlayerEditorPlayer::seekPlayerTo(double seconds) {
    m_player.player().seekToSeconds(seconds);
}
// Replaces the base class default, which drops the end and seeks to the start alone; here the core
// gets both bounds.
void MPlayerEditorPlayer::seekPlayerToRow(double start, double end) {
    m_player.player().seekToCue(start, end);
}
void MPlayerEditorPlayer::toggleCorePause() {
    m_player.player().togglePause();
}
void MPlayerEditorPlayer::togglePlayPauseFromEditor() {
    m_player.togglePlayPause();
}
void MPlayerEditorPlayer::resumeFromPause() {
    m_player.resumePlayback();
}
void MPlayerEditorPlayer::applyPlaybackSpeed(double speed) {
    m_player.player().mpv().setDouble(MpvName::speed, speed);
}
void MPlayerEditorPlayer::reloadProjectSubtitleTrack() {
    m_player.loadProjectSubtitles();
}
void MPlayerEditorPlayer::refreshSubtitleStyle() {
    m_player.player().refreshSubtitleStyle();
}
