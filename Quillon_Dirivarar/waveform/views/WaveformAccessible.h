// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class WaveformEnergyView;

// What a screen reader finds on the editor waveform. The canvas paints its
// rows, so none of them is a widget; its accessible interface gives each row
// in view three children: the row's text box (its number as name, its text as
// value and description; pressing it selects the row, as a click on the box does) and its two
// edge markers "[" and "]" as buttons, "Move start of row N" and "Move end of
// row N". Pressing a marker moves its edge to the playback line, the place a
// drag usually takes it to; increase and decrease move it by 100 ms. Every
// move is the drop a drag makes, with its undo step.
namespace WaveformAccessible {

// Installs the accessibility factory for the waveform's canvas; once is enough.
void follow();

// The rows in view changed (edited, added, removed, scrolled or zoomed): a
// screen reader that reads the canvas is told. Cheap when none reads it.
void segmentsChanged(WaveformEnergyView& view);

enum class Part { text, start, end };

// One row in view, as the children show it, in content coordinates.
struct Segment {
    qint64 rowId = 0;
    int number = 0; // the row's position in the list, from 1
    QString text;   // the text the canvas shows (the translation when it shows those)
    QString startTime;
    QString endTime;
    QRectF box;
    QRectF startMarker;
    QRectF endMarker;
};

// The rows the canvas shows now, in list order.
QList<Segment> visibleSegments(const WaveformEnergyView& view);

// The step increase and decrease move an edge by.
constexpr qint64 stepMs = 100;

// Moves the row's edge as a drop there would; false when the row is gone.
bool moveEdge(WaveformEnergyView& view, qint64 rowId, Part edge, qint64 ms);

} // namespace WaveformAccessible
