// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/FontTraits.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

// What the editor reads its look from: the fonts and colours of the text,
// the gutter, the current line, the invisible characters, the page guide and
// marked text, set once by a theme's constructor, and per highlight name a
// colour, a font, traits and a shadow.
namespace Scrivel {

// The width of a hairline on the primary screen: 1 over its pixel ratio.
double screenHairlineWidth();

// The system's monospaced font at that size, regular weight.
QFont monospacedSystemFont(double pointSize);

class Theme {
public:
    virtual ~Theme() = default;

    QFont font;
    QColor textColor;
    QColor gutterBackgroundColor;
    QColor gutterHairlineColor;
    QColor lineNumberColor;
    QFont lineNumberFont;
    QColor selectedLineBackgroundColor;
    QColor selectedLinesLineNumberColor;
    QColor selectedLinesGutterBackgroundColor;
    QColor invisibleCharactersColor;
    QColor pageGuideHairlineColor;
    QColor pageGuideBackgroundColor;
    QColor markedTextBackgroundColor;
    double markedTextBackgroundCornerRadius = 0;

    // One device pixel of the primary screen.
    double gutterHairlineWidth() const { return screenHairlineWidth(); }
    double pageGuideHairlineWidth() const { return screenHairlineWidth(); }

    // The colour of a highlight name, or none for the text colour.
    virtual std::optional<QColor> textColorFor(const QString& highlightName) const = 0;
    virtual std::optional<QFont> fontFor(const QString&) const { return std::nullopt; }
    virtual FontTraits fontTraits(const QString&) const { return {}; }
    virtual std::optional<QColor> shadowFor(const QString&) const { return std::nullopt; }

protected:
    Theme() = default;
    Theme(const Theme&) = default;
    Theme& operator=(const Theme&) = default;
};

// A theme that also paints the view behind the text.
class EditorTheme : public Theme {
public:
    QColor backgroundColor;
};

} // namespace Scrivel
