// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/StreamWinRules.h"

#include "shared/WindowFrameAutosave.h"

#include <Qt>

#include <algorithm>
#include <cmath>
#include <limits>

namespace StreamWinRules {

// Works out what the live window should do or show as plain functions of their arguments; the only
// data kept between calls is the constant step table. transparencyStep() walks that table,
// keyAction() turns a key press into an action, and the others compute colours, rectangles and
// badge text. None of them touches a widget, so the caller has to apply the results.
const QList<double>& transparentOptions() {
    static const QList<double> steps{0.0, 0.05, 0.1, 0.2,  0.3, 0.4,  0.5,  0.6,  0.65,
                                     0.7, 0.75, 0.8, 0.85, 0.9, 0.92, 0.95, 0.98, 1.0};
    return steps;
}

std::optional<double> transparencyStep(double current, int direction) {
    const QList<double>& steps = transparentOptions();
    // From 0.9 a step up gives 0.92 and a step down 0.85, while 0.91 is not found and gives none.
    // A direction of 0 counts as up.
    const qsizetype at = steps.indexOf(current);
    if (at < 0)
        return std::nullopt;
    const qsizetype next = at + (direction < 0 ? -1 : 1);
    if (next < 0 || next >= steps.size())
        return std::nullopt;
    return steps.at(next);
}

KeyAction keyAction(const KeyInput& in) {
    const auto mods = Qt::KeyboardModifiers(in.modifiers);
    if (in.textFieldFocused)
        return KeyAction::passOn;
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    // Ctrl skips this block, so Ctrl+Shift+Space in tiny mode reaches the consume case below
    // instead of toggling the scroll. Other plain keys fall through to the editor.
    if (in.hasFocus && !ctrl) {
        if (in.key == Qt::Key_Space)
            return KeyAction::toggleAutoScroll;
        if (in.key == Qt::Key_Escape)
            return in.tiny ? KeyAction::toggleFullScreen : KeyAction::toggleSidebar;
    }
    if (in.tiny && ctrl && mods.testFlag(Qt::ShiftModifier)) {
        // Shift+= is Plus and Shift+- is Underscore on many layouts.
        if (in.key == Qt::Key_Equal || in.key == Qt::Key_Plus)
            return KeyAction::stepUp;
        if (in.key == Qt::Key_Minus || in.key == Qt::Key_Underscore)
            return KeyAction::stepDown;
        return KeyAction::consume;
    }
    return KeyAction::editor;
}

Background tinyBackground(bool customColorOn, const QColor& customColor, bool lightScheme, const QColor& windowColor,
                          double alpha) {
    QColor base = customColorOn ? customColor : (lightScheme ? QColor(Qt::white) : windowColor);
    Background out;
    if (alpha < 1.0) {
        base.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
        out.color = base;
        out.opaque = false;
        out.shadow = false;
    } else {
        // A chosen colour may carry an alpha of its own; it is overwritten so that the fill
        // matches the opaque flag.
        base.setAlphaF(1.0f);
        out.color = base;
    }
    return out;
}

namespace {

int toPixels(double value, int fallback) {
    // NaN and infinity take the fallback. Clamping before rounding keeps huge values within the
    // range of int: 1e9 becomes 1000000.
    if (!std::isfinite(value))
        return fallback;
    return int(std::lround(std::clamp(value, -1e6, 1e6)));
}

} // namespace

QRect tinyFrame(const StoredTinyFrame& stored, const QPoint& currentTopLeft, const QList<QRect>& screens,
                bool positionsKnown) {
    const int width =
        std::max(stored.width ? toPixels(*stored.width, kTinyDefaultWidth) : kTinyDefaultWidth, kTinyMinWidth);
    const int height =
        std::max(stored.height ? toPixels(*stored.height, kTinyDefaultHeight) : kTinyDefaultHeight, kTinyMinHeight);
    QPoint topLeft = currentTopLeft;
    // A position counts only when both coordinates are stored; one alone leaves the current corner
    // in use.
    if (positionsKnown && stored.x && stored.y)
        topLeft = QPoint(toPixels(*stored.x, currentTopLeft.x()), toPixels(*stored.y, currentTopLeft.y()));
    QRect frame(topLeft, QSize(width, height));
    if (screens.isEmpty())
        return frame;
    // Mostly off the screens: whole onto the nearest one, as every window put
    // back at a remembered frame.
    return WindowFrameAutosave::onScreen(frame, screens);
}

QRect openingStartFrame(const QRect& source, const QRect& target, const std::optional<QRect>& screen) {
    const QSize m(std::max(source.width(), kTinyMinWidth), std::max(source.height(), kTinyMinHeight));
    // The start size is 55 percent of the target but no less than the source: a 200 x 100 source
    // and a 1000 x 400 target give 550 x 220.
    const QSize start(std::max(m.width(), int(0.55 * target.width())),
                      std::max(m.height(), int(0.55 * target.height())));
    QPoint origin = source.center() - QPoint(start.width() / 2, start.height() / 2);
    if (screen) {
        origin.setX(std::min(std::max(origin.x(), screen->left()), screen->right() + 1 - m.width()));
        origin.setY(std::min(std::max(origin.y(), screen->top()), screen->bottom() + 1 - m.height()));
    }
    return QRect(origin, start);
}

QString miniBadgeText(int unreads) {
    if (unreads < 1)
        return {};
    return unreads >= 100 ? QStringLiteral(" 99+") : QLatin1Char(' ') + QString::number(unreads);
}

} // namespace StreamWinRules
