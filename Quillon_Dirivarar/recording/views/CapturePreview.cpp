// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/CapturePreview.h"

#include <QPainter>

// Holds the latest captured frame and paints its content centred in the view. showFrame() and
// clear() change that one piece of state and schedule a repaint; paintEvent() then asks
// contentTarget() where to draw.
CapturePreview::CapturePreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("capturePreview"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CapturePreview::showFrame(const CapturedFrame& frame) {
    m_frame = frame;
    update();
}

void CapturePreview::clear() {
    m_frame.reset();
    update();
}

QRectF CapturePreview::contentTarget() const {
    if (!m_frame || !m_frame->surface || m_frame->contentRect.isEmpty() || width() <= 0 || height() <= 0)
        return {};
    QSizeF size = m_frame->contentRect.size();
    // Content of 1600x900 in a view of 320x240 becomes 320x180, with 30 left above and below.
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void CapturePreview::paintEvent(QPaintEvent*) {
    const QRectF target = contentTarget();
    // A target that is not empty also proves that the frame and its surface exist, which the lines
    // below rely on.
    if (target.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The content rectangle is in points of the surface; the surface holds pixels.
    const double scale = m_frame->scaleFactor > 0 ? m_frame->scaleFactor : 1;
    // At scale 2, a content rectangle of 800x450 points covers 1600x900 surface pixels.
    const QRectF source(m_frame->contentRect.topLeft() * scale, m_frame->contentRect.size() * scale);
    painter.drawImage(target, *m_frame->surface, source.intersected(QRectF(m_frame->surface->rect())));
}
