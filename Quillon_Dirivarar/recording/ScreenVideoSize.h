// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QRectF>
#include <QSize>

#include <optional>

// What the size of a screen recording is made from.
struct ScreenVideoSizeInput {
    // The chosen window's frame in points, when a window is chosen.
    std::optional<QRectF> window;
    // A program is chosen (without a window the size stays as it was).
    bool program = false;
    // The chosen display's size in points.
    std::optional<QSize> display;
    // Pixels per point of the display.
    int scale = 1;
    RFileVideoSize size = RFileVideoSize::original;
    // The size of the previous recording (1000 × 1000 at first).
    QSize previous{1000, 1000};
};

// The frame size of a recording: the window's size (points truncated to whole
// numbers) or else the display's, times the scale, divided by the project's
// video size setting; both sides are then rounded down to even numbers, since
// 4:2:0 video has no odd sides.
QSize screenVideoSize(const ScreenVideoSizeInput& input);

// The average bit rate asked of the encoder: 0.6, 1 or 2 bits a pixel for the
// low, small and medium qualities; 0 (the encoder's own choice) for the best.
qint64 screenVideoBitRate(RRecordVideoQuality quality, QSize size);
