// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/ScreenSpaceCaptureView.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

ScreenSpaceCaptureView::ScreenSpaceCaptureView(OnUpdate onUpdate, QWidget* parent)
    : QWidget(parent), m_onUpdate(std::move(onUpdate)) {
    setObjectName(QStringLiteral("ScreenSpaceCaptureView"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
    lower();
}

bool ScreenSpaceCaptureView::canReport() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool ScreenSpaceCaptureView::eventFilter(QObject* watched, QEvent* event) {
    // The parent's own moves and resizes; the child follows its size.
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if (event->type() == QEvent::Move || event->type() == QEvent::Show)
            report();
    }
    return QWidget::eventFilter(watched, event);
}

void ScreenSpaceCaptureView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window's own moves, as its platform window reports them: those
    // the window manager makes come without a move event of the widget.
    if (window() != m_window && window() != this && window()->windowHandle()) {
        disconnect(m_windowMoved);
        disconnect(m_windowMovedY);
        m_window = window();
        QWindow* handle = m_window->windowHandle();
        m_windowMoved = connect(handle, &QWindow::xChanged, this, &ScreenSpaceCaptureView::report);
        m_windowMovedY = connect(handle, &QWindow::yChanged, this, &ScreenSpaceCaptureView::report);
    }
    report();
}

void ScreenSpaceCaptureView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    report();
}

void ScreenSpaceCaptureView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    report();
}

void ScreenSpaceCaptureView::report() {
    // Not in a shown window yet: nothing stands anywhere on the screen.
    if (!isVisible() || !canReport())
        return;
    const QRect frame(mapToGlobal(QPoint(0, 0)), size());
    if (frame == m_lastReportedFrame)
        return;
    m_lastReportedFrame = frame;
    if (m_onUpdate)
        m_onUpdate(frame);
}
