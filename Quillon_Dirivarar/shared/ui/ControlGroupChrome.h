// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainterPath>
#include <QRectF>

#include <functional>
#include <optional>

class QWidget;

// Both levels look the same; the level says only how the group ranks.
enum class ControlGroupLevel { primary = 0, secondary = 1 };
std::optional<ControlGroupLevel> controlGroupLevel(int rawValue);

// Frames a group of controls as one panel: clipped to the shape and to
// corners of radius 10, outlined by a faint rounded line of radius 10, and a
// tap on it announces the end of editing.
namespace ControlGroupChrome {
using ShapeBuilder = std::function<QPainterPath(const QRectF& bounds)>;
// The outline that clips the group: the shape cut by the radius-10 corners.
QPainterPath clipPath(const QRectF& bounds, const ShapeBuilder& shape);
} // namespace ControlGroupChrome

void controlGroupChrome(QWidget* content, ControlGroupLevel level, double cornerRadius);
void controlGroupChrome(QWidget* content, ControlGroupLevel level, ControlGroupChrome::ShapeBuilder shape);
