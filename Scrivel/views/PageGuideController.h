// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/Theme.h"

#include <QColor>
#include <QFont>

#include <optional>

// Where the page guide stands and how it looks: the x offset of a text column
// (from the text font and kern, cached until one of them changes), the
// hairline's width and the colours of the hairline and the tinted area. The
// view paints the guide from these.
namespace Scrivel {

class PageGuideController {
public:
    PageGuideController();

    static constexpr qint64 defaultColumn = 120;
    // Columns are taken between 0 and this.
    static constexpr qint64 maximumColumn = 10000;

    const QFont& font() const { return m_font; }
    qint64 column() const { return m_column; }
    double kern() const { return m_kern; }
    // Each drops the cached offset only on a change, and answers whether
    // there was one (the view then lays out again).
    bool setFont(const QFont& font);
    bool setColumn(qint64 column);
    bool setKern(double kern);

    // The width of column spaces in the font plus column × kern, from the
    // text's leading edge; cached.
    double columnOffset();
    bool hasCachedColumnOffset() const { return m_columnOffset.has_value(); }

    // One device pixel of the primary screen (1 without a screen).
    double hairlineWidth = 1;
    QColor hairlineColor;
    QColor backgroundColor;

    // Takes the theme's font, hairline width and guide colours; answers
    // whether the font or the hairline width changed.
    bool applyTheme(const Theme& theme);

private:
    QFont m_font;
    double m_kern = 0;
    qint64 m_column = defaultColumn;
    std::optional<double> m_columnOffset;
};

} // namespace Scrivel
