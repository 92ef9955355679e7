// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/PrivatePipeWire.h"

#include <QRgb>

#include <memory>

// A video source: RGBx frames of one colour at 30 a second, driven by a timer
// of its own; a silent one publishes its node but sends no frame. It lives on
// a PipeWire loop thread of its own until destroyed or vanish().
class ColourProducer {
public:
    ColourProducer(QRgb colour, bool silent, int width = kWidth, int height = kHeight);
    ~ColourProducer();
    ColourProducer(const ColourProducer&) = delete;
    ColourProducer& operator=(const ColourProducer&) = delete;

    // The node's id once the daemon has made it; 0 when it did not.
    quint32 node();
    // The source goes away, as when the user stops sharing.
    void vanish();

    static constexpr int kWidth = 321;
    static constexpr int kHeight = 241;

    struct State;

private:
    std::unique_ptr<State> m_state;
};
