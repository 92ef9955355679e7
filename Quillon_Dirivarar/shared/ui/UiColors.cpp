// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/UiColors.h"

#include "shared/ui/ValueBinding.h"
#include "velkkit/Colours.h"
#include "velkkit/KitSettingsKeys.h"

#include <QPointer>
#include <QWidget>

namespace UiColors {

QColor themed(const QColor& light, const QColor& dark) {
    // schemeColor() takes the dark colour first, the reverse of this function's order.
    return schemeColor(dark, light);
}

QColor mix(const QColor& from, const QColor& to, double t) {
    // t is not clamped: a value outside 0 to 1 runs past the end colours.
    auto lerp = [t](float a, float b) { return a + (b - a) * static_cast<float>(t); };
    // Qt's transparent is black with alpha 0. Mixed as it stands with opaque white at t = 0.5, it
    // would give a half-clear grey; with the hue borrowed first, the result is white at half
    // opacity.
    const QColor a = from.alpha() == 0 ? NSColor::withAlpha(to, 0) : from;
    // This tests and borrows from the original ends, not from a, so the line above does not affect
    // it.
    const QColor b = to.alpha() == 0 ? NSColor::withAlpha(from, 0) : to;
    QColor result;
    result.setRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()), lerp(a.blueF(), b.blueF()),
                   lerp(a.alphaF(), b.alphaF()));
    return result;
}

QColor primaryLabel() {
    // Alpha counts to 255, so 217 is about 85% opaque in both themes.
    return themed(QColor(0, 0, 0, 217), QColor(255, 255, 255, 217));
}

QColor secondaryLabel() {
    // The opacity differs by theme here: about 50% on light and 55% on dark.
    return themed(QColor(0, 0, 0, 128), QColor(255, 255, 255, 140));
}

QColor tertiaryLabel() {
    return themed(QColor(0, 0, 0, 66), QColor(255, 255, 255, 64));
}

QColor accent() {
    return themed(QColor(0x00, 0x7a, 0xff), QColor(0x0a, 0x84, 0xff));
}

QColor systemBlue() {
    return themed(QColor(0x00, 0x7a, 0xff), QColor(0x0a, 0x84, 0xff));
}

QColor systemRed() {
    return themed(QColor(0xff, 0x3b, 0x30), QColor(0xff, 0x45, 0x3a));
}

// The theme comes in as an argument and the setting is not read, so a palette already handed out
// keeps its colours until a new one is built and set.
QPalette palette(bool light) {
    QPalette p;
    const QColor text = light ? QColor(0x1d, 0x1d, 0x1f) : QColor(0xf2, 0xf2, 0xf2);
    const QColor window = light ? QColor(0xec, 0xec, 0xec) : QColor(0x32, 0x32, 0x32);
    const QColor base = light ? QColor(0xff, 0xff, 0xff) : QColor(0x1e, 0x1e, 0x1e);
    const QColor button = light ? QColor(0xf6, 0xf6, 0xf6) : QColor(0x4a, 0x4a, 0x4a);
    const QColor highlight = light ? QColor(0x00, 0x7a, 0xff) : QColor(0x0a, 0x84, 0xff);
    // setColor() without a group writes the active, inactive and disabled groups together.
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, light ? QColor(0xf4, 0xf5, 0xf5) : QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, NSColor::withAlpha(text, 0.4));
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, highlight);
    p.setColor(QPalette::Light, light ? Qt::white : QColor(0x5a, 0x5a, 0x5a));
    p.setColor(QPalette::Mid, light ? QColor(0xb8, 0xb8, 0xb8) : QColor(0x24, 0x24, 0x24));
    p.setColor(QPalette::Dark, light ? QColor(0x9a, 0x9a, 0x9a) : QColor(0x18, 0x18, 0x18));
    const QColor disabledText = NSColor::withAlpha(text, 0.3);
    // These must follow the calls above, which would otherwise overwrite the disabled group with
    // the full text colour.
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    return p;
}

void onThemeChanged(QObject* context, std::function<void()> callback) {
    // The callback is given no value; it reads the theme again itself through the colour
    // functions.
    ValueBinding<bool>::setting(SettingsKey::color_scheme_light).observe(context, std::move(callback));
}

void setThemedTextColor(QWidget* widget, std::function<QColor()> color) {
    // The colour is kept as a function and called on each run, since a colour worked out once
    // would stay that of the old theme.
    auto apply = [target = QPointer<QWidget>(widget), color] {
        if (!target)
            return;
        const QColor value = color();
        // Starting from the widget's own palette leaves its other roles as they are. The three
        // text roles are set for every group, so disabled text takes this colour too.
        QPalette palette = target->palette();
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, value);
        target->setPalette(palette);
    };
    apply();
    // The widget is the context, so the observation ends with it.
    onThemeChanged(widget, apply);
}

} // namespace UiColors
