// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quickcut/QCPlayerPort.h"

#include <QList>

// A player whose seeks land at once and are recorded.
class FakePlayer : public QCPlayerPort {
public:
    // Tests set this directly to place the playhead, and both kinds of seek move it.
    double at = 0;
    bool playing = false;
    bool loading = false;
    QList<double> seeks;
    QList<double> percentSeeks;
    // Used only to turn a percentage into seconds: 50 percent of 60 lands at 30.
    double duration = 60;

    double currentSecond() const override { return at; }
    bool isPlaying() const override { return playing; }
    bool isFileLoading() const override { return loading; }
    void seekToSeconds(double seconds) override {
        seeks << seconds;
        at = seconds;
    }
    void seekToPercent(double percent) override {
        percentSeeks << percent;
        at = duration * percent / 100;
    }
};
