// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/SlideableDivider.h"

#include "shared/ui/UiColors.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

#include <stdexcept>

namespace {
constexpr double dragThreshold = 10;
}

SlideableDividerBase::SlideableDividerBase(ValueBinding<double> dimension, double minSize, DividerEditorContext* editor,
                                           Qt::Orientation travelAxis, QWidget* parent)
    : QWidget(parent), m_dimension(std::move(dimension)), m_minSize(minSize), m_editor(editor), m_axis(travelAxis) {
    setMouseTracking(false);
    setCursor(travelAxis == Qt::Vertical ? Qt::SizeVerCursor : Qt::SizeHorCursor);
}

void SlideableDividerBase::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressAt = event->globalPosition();
    event->accept();
}

void SlideableDividerBase::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressAt)
        return;
    const QPointF now = event->globalPosition();
    if (!m_dimensionStart && QLineF(*m_pressAt, now).length() < dragThreshold)
        return;
    if (!m_dimensionStart)
        m_dimensionStart = m_dimension.value();
    const double travel = m_axis == Qt::Vertical ? now.y() - m_pressAt->y() : now.x() - m_pressAt->x();
    m_dimension.setValue(limited(*m_dimensionStart + travel));
}

void SlideableDividerBase::mouseReleaseEvent(QMouseEvent* event) {
    const bool dragged = m_dimensionStart.has_value();
    m_pressAt.reset();
    m_dimensionStart.reset();
    if (dragged && m_editor)
        m_editor->saveEditorLayout();
    event->accept();
}

VSlideableDivider::VSlideableDivider(double minSize, ValueBinding<double> dimension, DividerEditorContext* editor,
                                     QWidget* parent)
    : SlideableDividerBase(std::move(dimension), minSize, editor, Qt::Vertical, parent) {
    setFixedHeight(3);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

double VSlideableDivider::dragged(double start, double travel, double minSize) {
    return std::max(start + travel, minSize);
}

double VSlideableDivider::limited(double dimension) const {
    return std::max(dimension, m_minSize);
}

QColor VSlideableDivider::lineColor() {
    return UiColors::themed(QColor(0xd3, 0xd3, 0xd3), QColor(0x34, 0x34, 0x34));
}

void VSlideableDivider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(0, height() / 2, width(), 1), lineColor());
}

HSlideableDivider::HSlideableDivider(ValueBinding<double> dimension, double minSize, double hiddenWidth,
                                     QColor barColor, DividerEditorContext* editor, QWidget* parent)
    : SlideableDividerBase(std::move(dimension), minSize, editor, Qt::Horizontal, parent),
      m_barColor(std::move(barColor)) {
    setFixedWidth(std::max(1, static_cast<int>(hiddenWidth)));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

std::optional<double> HSlideableDivider::largestWidth(EditorLayout layout, double windowWidth) {
    if (layout == EditorLayout::hstack)
        return windowWidth - 350;
    if (layout == EditorLayout::hstackLeft)
        return windowWidth - 600;
    return std::nullopt;
}

double HSlideableDivider::dragged(double start, double travel, double minSize, std::optional<double> largest) {
    double width = std::max(start + travel, minSize);
    // Applied after the minimum: in a narrow window the largest width wins.
    if (largest && width > *largest)
        width = *largest;
    return width;
}

double HSlideableDivider::limited(double dimension) const {
    std::optional<double> largest;
    if (m_editor)
        largest = largestWidth(m_editor->projectEditorLayout(), m_editor->projectWinSize().width());
    return dragged(dimension, 0, m_minSize, largest);
}

void HSlideableDivider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(width() / 2, 0, 1, height()), m_barColor);
}

bool isClickInPlace(const QPointF& start, const QPointF& end) {
    return std::abs(end.x() - start.x()) <= 1 && std::abs(end.y() - start.y()) <= 1;
}

namespace {

class ClickGesture : public QObject {
public:
    ClickGesture(QWidget* view, int count, ClickCoordinateSpace space, std::function<void(QPointF)> perform)
        : QObject(view), m_count(count), m_space(space), m_perform(std::move(perform)) {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease)
            return QObject::eventFilter(watched, event);
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = m_space == ClickCoordinateSpace::global ? mouse->globalPosition() : mouse->position();
        if (type == QEvent::MouseButtonRelease) {
            if (m_pressAt && isClickInPlace(*m_pressAt, at) && m_clicks >= m_count) {
                m_clicks = 0;
                m_perform(*m_pressAt);
            } else if (m_pressAt && !isClickInPlace(*m_pressAt, at)) {
                m_clicks = 0;
            }
            m_pressAt.reset();
            return QObject::eventFilter(watched, event);
        }
        // Presses in quick succession count towards one multiple click.
        if (!m_lastPress.isValid() || m_lastPress.elapsed() > QApplication::doubleClickInterval())
            m_clicks = 0;
        ++m_clicks;
        m_lastPress.start();
        m_pressAt = at;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_count;
    ClickCoordinateSpace m_space;
    std::function<void(QPointF)> m_perform;
    std::optional<QPointF> m_pressAt;
    int m_clicks = 0;
    QElapsedTimer m_lastPress;
};

} // namespace

void onClickGesture(QWidget* view, int count, ClickCoordinateSpace space, std::function<void(QPointF)> perform) {
    if (count < 1)
        throw std::invalid_argument("a click gesture needs a count of 1 or more");
    new ClickGesture(view, count, space, std::move(perform));
}

void onClickGesture(QWidget* view, int count, std::function<void(QPointF)> perform) {
    onClickGesture(view, count, ClickCoordinateSpace::local, std::move(perform));
}

void onClickGesture(QWidget* view, std::function<void(QPointF)> perform) {
    onClickGesture(view, 1, ClickCoordinateSpace::local, std::move(perform));
}
