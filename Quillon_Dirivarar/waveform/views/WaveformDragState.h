// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QPointF>
#include <QSizeF>

#include <optional>

// The pointer state of the editor waveform: an edge of a row being dragged
// (which row, which edge, how far), or the canvas itself being dragged to
// scroll, with what the pointer did last. A fresh record drags nothing; its
// last update is the moment it was made.
struct WaveformDragState {
    bool isDragging = false;
    std::optional<int> draggedSubtitleIndex;
    // The id of that row, taken at the press: the drop writes this row even
    // when the list changed meanwhile.
    std::optional<qint64> draggedSubtitleId;
    bool isStartMarker = false;
    QPointF initialPosition{0, 0};
    QSizeF currentOffset{0, 0};
    double mouseOffsetInMarker = 0;
    bool isCanvasDragging = false;
    double initialScrollPosition = 0;
    QDateTime lastDragUpdate = QDateTime::currentDateTime();
    double lastDragDelta = 0;
    double dragVelocity = 0;
    QPointF lastMousePosition{0, 0};
};
