// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/MPVTrack.h"

#include "vocab/VideoTime.h"

#include <QString>
#include <QUrl>

#include <optional>

class PlayerCore;

// The state of one player: what is open, how far it has got, its sizes and
// tracks, and the flags that order opening, seeking, pausing and idling. Read
// and written on the main thread only, by the core and the mpv client's event
// handling; nothing here is locked.
class PlaybackInfo {
public:
    explicit PlaybackInfo(PlayerCore& player) : m_player(player) {}

    PlayerCore& player() const { return m_player; }

    // The open media; setting it recomputes mpvMd5.
    const std::optional<QUrl>& currentURL() const { return m_currentURL; }
    void setCurrentURL(const std::optional<QUrl>& url);
    // 32 lower-case hex digits of the MD5 of the address's path; none without an address.
    const std::optional<QString>& mpvMd5() const { return m_mpvMd5; }

    bool isIdle = true;
    bool fileLoading = false;
    std::optional<QUrl> currentFolder;
    std::optional<qint64> videoWidth;
    std::optional<qint64> videoHeight;
    std::optional<qint64> displayWidth;
    std::optional<qint64> displayHeight;
    qint64 rotation = 0;
    std::optional<VideoTime> videoPosition;
    std::optional<VideoTime> videoDuration;
    bool isSeeking = false;
    bool isPaused = false;
    bool justStartedFile = false;
    bool justOpenedFile = false;
    bool hdrEnabled = true;
    double volume = 50.0;
    bool isMuted = false;
    double playSpeed = 1.0;
    double audioDelay = 0;
    MPVTrackList audioTracks;
    MPVTrackList videoTracks;
    MPVTrackList subTracks;
    std::optional<qint64> aid;
    std::optional<qint64> sid;
    std::optional<qint64> vid;
    std::optional<qint64> secondSid;
    std::optional<QString> subEncoding;

private:
    PlayerCore& m_player;
    std::optional<QUrl> m_currentURL;
    std::optional<QString> m_mpvMd5;
};
