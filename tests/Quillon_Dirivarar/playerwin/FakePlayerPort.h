// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/PlayerCore.h"
#include "playerwin/PlayerControlPort.h"

#include <QList>

// A player core that notes what the controls ask; its seeks are clamped as
// the real core clamps them once the length is known.
class FakePlayerPort : public PlayerControlPort {
public:
    double percent = 0;
    bool manualSeek = false;
    bool loading = false;
    bool durationKnown = true;
    qint64 track = 100;
    QList<double> seeks;
    QList<double> delays;

    double percentage() const override { return percent; }
    void setPercentage(double value) override { percent = value; }
    void setManualSeek(bool manual) override { manualSeek = manual; }
    bool isFileLoading() const override { return loading; }
    void seekToPercent(double value, bool forced) override {
        if (forced)
            seeks << PlayerCore::clampedSeekPercent(value, durationKnown);
    }
    qint64 subtitleTrack() const override { return track; }
    void setSubtitleDelay(double seconds) override { delays << seconds; }
};
