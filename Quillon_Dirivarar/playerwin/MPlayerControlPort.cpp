// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/MPlayerControlPort.h"

#include "player/MPlayerViewModel.h"
#include "player/MpvNames.h"
#include "player/PlayerCore.h"

// Forwards the controls' reads and requests to a player view model, and through it to the core and
// mpv. The QPointer turns null when the model is destroyed, so each method tests it first and
// falls back to 0, false or doing nothing.
MPlayerControlPort::MPlayerControlPort(MPlayerViewModel& player) : m_player(&player) {}

double MPlayerControlPort::percentage() const {
    return m_player ? m_player->percentage() : 0;
}

void MPlayerControlPort::setPercentage(double percent) {
    if (m_player)
        m_player->setPercentage(percent);
}

void MPlayerControlPort::setManualSeek(bool manual) {
    if (m_player)
        m_player->isManualSeek = manual;
}

bool MPlayerControlPort::isFileLoading() const {
    return m_player && m_player->player().info().fileLoading;
}

void MPlayerControlPort::seekToPercent(double percent, bool forced) {
    if (m_player)
        m_player->player().seekToPercent(percent, forced);
}

qint64 MPlayerControlPort::subtitleTrack() const {
    return m_player ? m_player->stTrackId() : 0;
}

// Sets mpv's property directly; nothing is stored in the settings here.
void MPlayerControlPort::setSubtitleDelay(double seconds) {
    if (m_player)
        m_player->player().mpv().setDouble(MpvName::subDelay, seconds);
}
