// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/views/WaveformCanvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVariantAnimation>

#include <cmath>

namespace {
// Counts a scroll made by the code while it runs.
class CodeScroll {
public:
    // The count, unlike a flag, lets guards nest: when an inner one ends, the outer one still
    // marks the scroll as the code's.
    explicit CodeScroll(int& depth) : m_depth(depth) { ++m_depth; }
    ~CodeScroll() { --m_depth; }

private:
    int& m_depth;
};
} // namespace

WaveformCanvas::WaveformCanvas(double canvasHeight, QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("waveformCanvas"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, false);
    viewport()->setAutoFillBackground(false);
    // The bar is always on, so its height is added to the canvas height; a canvas of 274.2 points
    // gets 275 plus the bar.
    setFixedHeight(int(std::ceil(canvasHeight)) + horizontalScrollBar()->sizeHint().height());

    m_glide = new QVariantAnimation(this);
    m_glide->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const CodeScroll code(m_codeScrolls);
        horizontalScrollBar()->setValue(int(std::lround(value.toDouble())));
    });
    // Scrolls by the user and by the code arrive at this one signal, and only m_codeScrolls tells
    // them apart. The bar's maximum is rounded up, hence the clamp: with a range of 200.4 the bar
    // reaches 201, which would give a fraction above 1.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (m_codeScrolls > 0)
            return;
        const double range = scrollRange();
        emit userScrolled(range > 0 ? std::clamp(double(value) / range, 0.0, 1.0) : 0.0);
    });
    // The user takes the bar: a glide in progress gives way.
    connect(horizontalScrollBar(), &QScrollBar::sliderPressed, this, &WaveformCanvas::stopGlide);
}

double WaveformCanvas::viewWidth() const {
    return viewport()->width();
}

double WaveformCanvas::scrollRange() const {
    return std::max(0.0, m_contentWidth - viewWidth());
}

double WaveformCanvas::scrollOffset() const {
    return horizontalScrollBar()->value();
}

void WaveformCanvas::setContentWidth(double width) {
    // The negated test also catches NaN, which fails every comparison; a NaN kept here would
    // spread to the range and offset.
    if (!(width >= 0) || !std::isfinite(width))
        width = 0;
    if (m_contentWidth == width)
        return;
    m_contentWidth = width;
    updateRange();
    viewport()->update();
}

void WaveformCanvas::updateRange() {
    // A shrinking range can make the bar pull its value in and signal it; the guard keeps that
    // from being reported as a user scroll.
    const CodeScroll code(m_codeScrolls);
    QScrollBar* bar = horizontalScrollBar();
    // Capped before the cast, since converting a double beyond int's range is undefined.
    const double range = std::min(scrollRange(), double(std::numeric_limits<int>::max()));
    bar->setRange(0, int(std::ceil(range)));
    bar->setPageStep(std::max(1, int(viewWidth())));
    bar->setSingleStep(20);
}

void WaveformCanvas::setScrollOffset(double offset) {
    // A glide left running would overwrite the new offset at its next step.
    stopGlide();
    const CodeScroll code(m_codeScrolls);
    horizontalScrollBar()->setValue(int(std::lround(std::clamp(offset, 0.0, scrollRange()))));
}

void WaveformCanvas::glideTo(double fraction, int milliseconds) {
    m_glide->stop();
    // The target is fixed here from the present range: fraction 0.5 of 1200 glides to 600, even if
    // the content width changes on the way.
    const double target = std::clamp(fraction, 0.0, 1.0) * scrollRange();
    m_glide->setStartValue(scrollOffset());
    m_glide->setEndValue(target);
    m_glide->setDuration(milliseconds);
    m_glide->start();
}

bool WaveformCanvas::isGliding() const {
    return m_glide->state() == QAbstractAnimation::Running;
}

void WaveformCanvas::stopGlide() {
    m_glide->stop();
}

void WaveformCanvas::paintEvent(QPaintEvent* event) {
    if (!m_painter)
        return;
    QPainter painter(viewport());
    const double offset = scrollOffset();
    painter.translate(-offset, 0);
    // With an offset of 300, a repaint of 0 to 800 in the viewport covers 300 to 1100 in the
    // content.
    const QRectF clip = QRectF(event->rect()).translated(offset, 0);
    painter.setClipRect(clip);
    m_painter(painter, clip, viewWidth());
}

void WaveformCanvas::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The range is renewed before the signal, so a listener already reads the new one.
    updateRange();
    emit viewWidthChanged();
}

void WaveformCanvas::scrollContentsBy(int, int) {
    // The deltas are not used: the whole viewport is repainted at the bar's new offset.
    viewport()->update();
}
