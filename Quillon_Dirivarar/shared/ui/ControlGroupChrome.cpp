// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/ControlGroupChrome.h"

#include "shared/ui/SharedViewModifiers.h"
#include "shared/ui/UiColors.h"
#include "shared/ui/ViewOverlay.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace {

// Shared by the clip and the outline, so that the line follows the cut corners.
constexpr double chromeRadius = 10;

// Keeps the group's clip in step with its size.
class ChromeClip : public QObject {
public:
    // Owned by the content and destroyed with it. The object name is how controlGroupChrome finds
    // an earlier clip to replace.
    ChromeClip(QWidget* content, ControlGroupChrome::ShapeBuilder shape)
        : QObject(content), m_content(content), m_shape(std::move(shape)) {
        setObjectName(QStringLiteral("controlGroupChrome"));
        content->installEventFilter(this);
        // The first mask is set here, as a content that already has its size may get no resize
        // event.
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_content && event->type() == QEvent::Resize)
            update();
        return QObject::eventFilter(watched, event);
    }

private:
    void update() {
        const QPainterPath path = ControlGroupChrome::clipPath(QRectF(m_content->rect()), m_shape);
        // A mask is made of whole pixels, so the path is rounded to integer points.
        m_content->setMask(QRegion(path.toFillPolygon().toPolygon()));
    }

    QWidget* m_content;
    ControlGroupChrome::ShapeBuilder m_shape;
};

} // namespace

// Only 0 and 1 name a level; any other number gives no value.
std::optional<ControlGroupLevel> controlGroupLevel(int rawValue) {
    if (rawValue == 0)
        return ControlGroupLevel::primary;
    if (rawValue == 1)
        return ControlGroupLevel::secondary;
    return std::nullopt;
}

QPainterPath ControlGroupChrome::clipPath(const QRectF& bounds, const ShapeBuilder& shape) {
    QPainterPath corners;
    corners.addRoundedRect(bounds, chromeRadius, chromeRadius);
    // An empty builder leaves just the radius-10 corners. A shape of radius 4 is still cut to 10,
    // while one of radius 20 keeps its rounder corners.
    QPainterPath own = shape ? shape(bounds) : corners;
    own.setFillRule(Qt::WindingFill);
    return own.intersected(corners);
}

void controlGroupChrome(QWidget* content, ControlGroupLevel level, double cornerRadius) {
    controlGroupChrome(content, level, [cornerRadius](const QRectF& bounds) {
        QPainterPath path;
        path.addRoundedRect(bounds, cornerRadius, cornerRadius);
        return path;
    });
}

void controlGroupChrome(QWidget* content, ControlGroupLevel, ControlGroupChrome::ShapeBuilder shape) {
    // A second call replaces the earlier clip, so two filters never set rival masks. Only direct
    // children are searched, which leaves the clips of nested groups alone.
    delete content->findChild<QObject*>(QStringLiteral("controlGroupChrome"), Qt::FindDirectChildrenOnly);
    new ChromeClip(content, std::move(shape));
    ViewOverlay::install(content, QStringLiteral("controlGroupOutline"), [](QPainter& painter, const QRectF& r) {
        QPen pen(UiColors::themed(QColor(0, 0, 0, 26), QColor(255, 255, 255, 26)), 1, Qt::SolidLine, Qt::FlatCap,
                 Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        // Moved in by half a point, so that the whole width of the line falls inside the bounds.
        painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), chromeRadius, chromeRadius);
    });
    unfocusOnTap(content);
}
