// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What cut-point editing needs of the session's player: the playhead, whether
// it plays, and seeks. The QuickCut window hands in its player; tests hand in
// a recording one.
class QCPlayerPort {
public:
    virtual ~QCPlayerPort() = default;
    // The playhead, in seconds from the media start.
    virtual double currentSecond() const = 0;
    virtual bool isPlaying() const = 0;
    // While a file loads no seek moves anything; callers skip their seeks.
    virtual bool isFileLoading() const = 0;
    // Absolute and exact.
    virtual void seekToSeconds(double seconds) = 0;
    // 0 to 100 percent of the file, exact.
    virtual void seekToPercent(double percent) = 0;
};
