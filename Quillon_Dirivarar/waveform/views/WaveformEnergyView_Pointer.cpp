// SPDX-License-Identifier: GPL-3.0-or-later
// Pointer input on the editor waveform: one gesture that becomes an edge
// drag, a canvas drag or a click; the wheel; the row menu.
#include "waveform/views/WaveformEnergyView.h"

#include "editor/TaskEditorViewModel.h"
#include "waveform/EditorWaveform.h"
#include "waveform/WaveformTrace.h"
#include "waveform/views/WaveformCanvas.h"
#include "waveform/views/WaveformPointer.h"
#include "waveform/views/WaveformRowMenu.h"

#include <QApplication>
#include <QMenu>

#include <cmath>

using namespace WaveformGeometry;

// Called for the press and then for each move with the button held. The first call that finds a
// marker or enough movement decides the kind of drag, and later calls keep to it until the release
// clears the record.
void WaveformEnergyView::handleDragChanged(QPointF start, QPointF location, QPointF viewDelta) {
    m_dragState.lastMousePosition = location;
    const QPointF translation = location - start;
    DragState& d = m_dragState;
    if (!d.isDragging && !d.isCanvasDragging) {
        const QList<RSubtitle>& rows = m_editor.subtitles();
        // The marker is looked up at the press point, not at the present one, so moving across
        // another marker does not pick that one up.
        if (const auto hit = WaveformPointer::markerAt(rows, m_waveform.zoomScale(), start)) {
            const RSubtitle& row = rows[hit->row];
            d.isDragging = true;
            d.draggedSubtitleIndex = hit->row;
            d.draggedSubtitleId = row.id;
            d.isStartMarker = hit->isStart;
            d.initialPosition = start;
            d.currentOffset = QSizeF(0, 0);
            const double zoom = m_waveform.zoomScale();
            // The distance from the marker's left side to the pointer. A start marker begins at
            // the row's start, an end marker finishes at the row's end, so its left side lies one
            // marker size earlier.
            d.mouseOffsetInMarker = hit->isStart ? start.x() - xOfTime(row.t0, zoom)
                                                 : start.x() - (xOfTime(row.t1, zoom) - WaveformPointer::markerSize);
            qCDebug(waveformTrace).noquote().nospace()
                << "开始拖动标记: 字幕" << hit->row << ", " << (hit->isStart ? "开始" : "结束")
                << "标记, 偏移: " << d.mouseOffsetInMarker;
        } else if (m_dragable && std::hypot(viewDelta.x(), viewDelta.y()) > WaveformPointer::canvasDragDistance) {
            d.isCanvasDragging = true;
            d.initialPosition = start;
            d.initialScrollPosition =
                WaveformPointer::scrollOffset(m_lastScrollPosition, m_canvas->contentWidth(), m_canvas->viewWidth());
            d.lastDragUpdate = QDateTime::currentDateTime();
            d.lastDragDelta = 0;
            d.dragVelocity = 0;
        }
    }
    if (d.isDragging) {
        // Only the record moves during an edge drag; the row itself is written in dropMarker().
        d.currentOffset = QSizeF(translation.x(), translation.y());
        repaint();
        return;
    }
    if (d.isCanvasDragging) {
        const QDateTime now = QDateTime::currentDateTime();
        const double dt = double(d.lastDragUpdate.msecsTo(now)) / 1000.0;
        // Moves that come too soon after the last step are skipped. Their distance is not lost,
        // since the next step measures from the press, and the velocity is never computed over a
        // zero time.
        if (dt <= 1.0 / WaveformPointer::dragStepsPerSecond)
            return;
        const double tw = viewDelta.x();
        // The velocity takes only the movement since the last step: from 40 to 55 points it is 15.
        d.dragVelocity = WaveformPointer::smoothedVelocity(d.dragVelocity, tw - d.lastDragDelta, dt);
        const double k = WaveformPointer::dragSensitivity(d.dragVelocity);
        // The whole movement is applied to the position at the start of the drag, so steps do not
        // add up rounding. The sign is turned because pulling the content to the right lowers the
        // scroll offset.
        if (const auto position =
                WaveformPointer::dragScrollPosition(d.initialScrollPosition, -tw, k, m_canvas->contentWidth(),
                                                    m_canvas->viewWidth(), m_lastScrollPosition)) {
            // The position is a fraction of the scroll range, while the canvas takes an offset in
            // points.
            m_canvas->setScrollOffset(*position * m_canvas->scrollRange());
            m_lastScrollPosition = *position;
        }
        d.lastDragUpdate = now;
        d.lastDragDelta = tw;
    }
}

// The drop reads the drag record, so it must come before the reset. The pointer position is put
// back afterwards because the row menu uses it. A press that became neither kind of drag counts as
// a click.
void WaveformEnergyView::handleDragEnded(QPointF location) {
    if (m_dragState.isDragging) {
        dropMarker(location);
        m_dragState = DragState();
        m_dragState.lastMousePosition = location;
        repaint();
        return;
    }
    if (m_dragState.isCanvasDragging) {
        m_dragState = DragState();
        m_dragState.lastMousePosition = location;
        return;
    }
    handleClick(location);
}

void WaveformEnergyView::dropMarker(QPointF at) {
    const DragState& d = m_dragState;
    if (!d.draggedSubtitleIndex || !d.draggedSubtitleId || *d.draggedSubtitleIndex >= m_editor.subtitles().size())
        return;
    // A press and release on a marker without moving it leaves the row as it was.
    if (at.x() == d.initialPosition.x())
        return;
    const WaveformPointer::DropTarget target =
        WaveformPointer::dropTarget(d, at.x(), m_waveform.datas().size(), m_waveform.zoomScale());
    qint64 ms = target.ms;
    if (!target.inRange) {
        // Dropped past either end of the media: the edge goes to that end,
        // where the person sees it, rather than the drag being lost.
        const qsizetype bars = m_waveform.datas().size();
        // Without bars, a usable zoom or a finite position there is no end to move to, and the row
        // stays as it was. Otherwise a drop before bar 0 gives 0 ms, and one past 500 bars gives
        // 5000 ms.
        if (bars <= 0 || !WaveformGeometry::isUsableZoom(m_waveform.zoomScale()) || !std::isfinite(at.x()))
            return;
        ms = target.bar < 0 ? 0 : qint64(bars) * 10;
    }
    m_waveform.dropEdge(*d.draggedSubtitleId, d.isStartMarker, ms);
}

// Returns a copy of the row, so the result stays usable when the editor's list changes.
std::optional<RSubtitle> WaveformEnergyView::subtitle(QPointF at, bool checkBand) const {
    const QList<RSubtitle>& rows = m_editor.subtitles();
    if (const auto i = WaveformPointer::rowAt(rows, m_waveform.zoomScale(), at, checkBand))
        return rows[*i];
    return std::nullopt;
}

void WaveformEnergyView::handleClick(QPointF at) {
    // Only a field in this view's own window loses the focus; other windows keep theirs.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == window())
        focus->clearFocus();
    const auto endTimeEdit = [this] {
        if (m_waveform.currentPlayerTimeEditMode) {
            m_waveform.currentPlayerTimeEditMode = false;
            emit m_waveform.changed();
        }
    };
    // A row under the pointer wins over the time below it: it is selected and the player is not
    // moved from here.
    if (const std::optional<RSubtitle> row = subtitle(at, true)) {
        endTimeEdit();
        m_editor.selectSubtitleFromWaveform(*row);
        repaint();
        return;
    }
    const double pitch = barPitch(m_waveform.zoomScale());
    // An unusable zoom gives bar -1, which fails the range test below instead of dividing by a
    // useless pitch.
    const qint64 bar = isUsableZoom(m_waveform.zoomScale()) ? qint64(std::trunc(at.x() / pitch)) : -1;
    const qsizetype bars = m_waveform.datas().size();
    if (bar >= 0 && bar < bars) {
        endTimeEdit();
        if (m_editor.waveformSelectedSubtitle) {
            m_editor.waveformSelectedSubtitle.reset();
            emit m_editor.changed();
        }
        // Bar 250 seeks to 2.5 s; the cast keeps the part of a second.
        m_editor.seekPlayer(double(bar) / barsPerSecond);
        repaint();
        return;
    }
    qCDebug(waveformTrace).noquote().nospace() << "点击位置超出有效范围: barIndex=" << bar << ", 总bar数=" << bars;
}

bool WaveformEnergyView::handleScrollWheel(double dy, double dx) {
    const auto position =
        WaveformPointer::wheelScrollPosition(m_isMouseOverCanvas, dy, dx, m_scrollSensitivity, m_canvas->contentWidth(),
                                             m_canvas->viewWidth(), m_lastScrollPosition);
    if (!position)
        return false;
    // The target is stored before the glide has ended, so the next turn of the wheel builds on it
    // and not on a point halfway.
    m_lastScrollPosition = *position;
    m_canvas->glideTo(*position, 200);
    return true;
}

void WaveformEnergyView::rowContextMenu(QMenu& menu) {
    WaveformRowMenu::fill(menu, m_editor, m_waveform, subtitle(m_dragState.lastMousePosition, false));
}
