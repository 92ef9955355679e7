// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// A transparent layer laid over a widget that draws decoration on top of it and
// its children (outlines, edge lines) without taking clicks or changing the
// widget's size. It follows the widget's size and stays above its children.
class ViewOverlay : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter& painter, const QRectF& bounds)>;

    // Lays a named layer over the target; an earlier layer of the same name on
    // the same target is replaced, so applying a decoration twice draws it once.
    static ViewOverlay* install(QWidget* target, const QString& name, Painter painter);
    static ViewOverlay* find(const QWidget* target, const QString& name);
    static void remove(QWidget* target, const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ViewOverlay(QWidget* target, Painter painter);

    Painter m_painter;
};
