// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The player as its controls drive it: the position the timeline shows and
// writes, the seeks it sends and the subtitle track and delay. The editor's
// player is reached through MPlayerControlPort; tests use a recording fake.
class PlayerControlPort {
public:
    virtual ~PlayerControlPort() = default;

    // 0 … 100, the playback position the timeline shows.
    virtual double percentage() const = 0;
    virtual void setPercentage(double percent) = 0;
    // The next position change comes from the user.
    virtual void setManualSeek(bool manual) = 0;
    // True while a file is being opened: no seek is sent then.
    virtual bool isFileLoading() const = 0;
    virtual void seekToPercent(double percent, bool forced) = 0;
    // 100: the project's own preview subtitles.
    virtual qint64 subtitleTrack() const = 0;
    virtual void setSubtitleDelay(double seconds) = 0;
};
