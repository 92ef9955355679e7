// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/ui/ValueBinding.h"
#include "vocab/SettingsEnums.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

// What a divider inside a project editor reads of the editor and tells it.
class DividerEditorContext {
public:
    virtual ~DividerEditorContext() = default;
    virtual EditorLayout projectEditorLayout() const = 0;
    virtual QSizeF projectWinSize() const = 0;
    // Stores the editor's layout; called when a drag ends.
    virtual void saveEditorLayout() = 0;
};

// The drag shared by both dividers: it starts once the pointer is 10 points
// from the press (in global coordinates, since the divider moves with the
// drag) and then carries the whole travel since the press.
class SlideableDividerBase : public QWidget {
    Q_OBJECT
public:
    std::optional<double> dimensionStart() const { return m_dimensionStart; }

protected:
    SlideableDividerBase(ValueBinding<double> dimension, double minSize, DividerEditorContext* editor,
                         Qt::Orientation travelAxis, QWidget* parent);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    virtual double limited(double dimension) const = 0;

    ValueBinding<double> m_dimension;
    double m_minSize;
    DividerEditorContext* m_editor;

private:
    Qt::Orientation m_axis;
    std::optional<QPointF> m_pressAt;
    std::optional<double> m_dimensionStart;
};

// A horizontal line dragged up and down that changes a height.
class VSlideableDivider : public SlideableDividerBase {
    Q_OBJECT
public:
    VSlideableDivider(double minSize, ValueBinding<double> dimension, DividerEditorContext* editor = nullptr,
                      QWidget* parent = nullptr);
    static double dragged(double start, double travel, double minSize);
    static QColor lineColor();

protected:
    void paintEvent(QPaintEvent* event) override;
    double limited(double dimension) const override;
};

// A vertical line dragged left and right that changes a width; in a project
// editor the width also stays below a limit set by the window and the layout.
class HSlideableDivider : public SlideableDividerBase {
    Q_OBJECT
public:
    HSlideableDivider(ValueBinding<double> dimension, double minSize, double hiddenWidth, QColor barColor,
                      DividerEditorContext* editor = nullptr, QWidget* parent = nullptr);
    static std::optional<double> largestWidth(EditorLayout layout, double windowWidth);
    static double dragged(double start, double travel, double minSize, std::optional<double> largest);

protected:
    void paintEvent(QPaintEvent* event) override;
    double limited(double dimension) const override;

private:
    QColor m_barColor;
};

// A click that reports where the pointer went down: the action runs when
// `count` clicks complete with the pointer at most 1 point from the press on
// either axis. A count below 1 is a programming error and is rejected.
enum class ClickCoordinateSpace { local, global };
void onClickGesture(QWidget* view, int count, ClickCoordinateSpace space, std::function<void(QPointF)> perform);
void onClickGesture(QWidget* view, int count, std::function<void(QPointF)> perform);
void onClickGesture(QWidget* view, std::function<void(QPointF)> perform);
// Whether a release at `end` completes a click pressed at `start`.
bool isClickInPlace(const QPointF& start, const QPointF& end);
