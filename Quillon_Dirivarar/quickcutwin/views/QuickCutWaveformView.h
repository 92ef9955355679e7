// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPoint>
#include <QTimer>
#include <QWidget>

class MPlayerViewModel;
class QLabel;
class QScrollArea;
class QuickCutViewModel;
class WaveformView;

namespace quickcut_detail {
class StripOverlay;
}

// The waveform strip under QuickCut's control box: the image of "audio.wav"
// as wide as the strip times the zoom (scrolling sideways above zoom 1), and
// over it the playhead, the row of chunk segments and one numbered flag per
// cut. The wheel scrolls, a click seeks, a click on a segment or a flag
// selects its cut, and dragging a flag moves the player with it and then the
// cut to the player's position. While the image is being made a small
// indicator shows, the playhead is hidden and clicks do nothing.
class QuickCutWaveformView : public QWidget {
    Q_OBJECT
public:
    QuickCutWaveformView(double barHeight, double scrollbarHeight, QuickCutViewModel& session,
                         MPlayerViewModel& playerViewModel, QWidget* parent = nullptr);
    ~QuickCutWaveformView() override;

    // False while the image is being made.
    bool isDrawDone() const { return m_drawDone; }
    double contentWidth() const;
    double visibleWidth() const;
    double scrollOffset() const { return m_scrollOffset; }
    QScrollArea* scrollArea() const { return m_scroll; }
    WaveformView* waveformView() const { return m_wave; }
    QWidget* content() const { return m_content; }
    QWidget* indicator() const { return m_indicator; }
    QuickCutViewModel& session() const { return m_session; }
    // The widget that paints the flags, whose accessible children they are.
    QWidget* flagOverlay() const;
    // Each segment's or flag's drawn place, in content coordinates.
    QRectF segmentRect(int chunkIndex) const;
    double flagLineX(int chunkIndex) const;

    // The strip's wheel step (also what the input catcher calls).
    void scrollByWheel(double verticalDelta, bool precise);
    void scrollToPlayhead();

signals:
    // A secondary click on a segment: the segment menu's place.
    void segmentMenuRequested(int chunkIndex, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class quickcut_detail::StripOverlay;
    void relayout();
    void refreshWave();
    void scheduleRedraw();
    void setDrawDone(bool done);

    QuickCutViewModel& m_session;
    MPlayerViewModel& m_player;
    double m_barHeight;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    WaveformView* m_wave = nullptr;
    quickcut_detail::StripOverlay* m_overlay = nullptr;
    QWidget* m_indicator = nullptr;
    QLabel* m_indicatorText = nullptr;
    QTimer m_redraw;
    bool m_drawDone = false;
    bool m_waveStriped = true;
    bool m_waveLight = false;
    double m_scrollOffset = 0;
    double m_renderedWidth = -1;
};
