// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractScrollArea>

#include <functional>

class QVariantAnimation;

// The scrolling surface of the editor waveform. The content is as wide as
// the waveform at its zoom, but only the viewport exists as a widget: the
// horizontal scroll bar holds the offset and a paint draws the visible part.
// Scrolls the code makes (the glide that follows the playback line, keeping
// the line in place while the zoom changes) are told apart from the user's.
class WaveformCanvas : public QAbstractScrollArea {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRectF& clipInContent, double viewWidth)>;

    WaveformCanvas(double canvasHeight, QWidget* parent = nullptr);

    void setPainter(Painter painter) { m_painter = std::move(painter); }
    // The virtual width of the content, in points.
    void setContentWidth(double width);
    double contentWidth() const { return m_contentWidth; }
    // The visible width.
    double viewWidth() const;
    // The scroll range: content width less view width, at least 0.
    double scrollRange() const;
    double scrollOffset() const;
    // Moves to the offset at once (stopping a glide); not a user scroll.
    void setScrollOffset(double offset);
    // Glides to the fraction of the scroll range, ease in-out.
    void glideTo(double fraction, int milliseconds);
    bool isGliding() const;
    void stopGlide();

signals:
    // The user moved the view (scroll bar, wheel, keys): the new offset as a
    // fraction of the scroll range.
    void userScrolled(double fraction);
    // The visible width changed.
    void viewWidthChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateRange();

    Painter m_painter;
    double m_contentWidth = 0;
    int m_codeScrolls = 0;
    QVariantAnimation* m_glide = nullptr;
};
