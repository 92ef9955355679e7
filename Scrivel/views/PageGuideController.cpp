// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/PageGuideController.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Scrivel {

namespace {

// The screen's hairline, or a whole pixel where there is no screen to ask
// (screenHairlineWidth stops the program there).
double pageGuideControllerHairlineWidth() {
    if (!QGuiApplication::primaryScreen())
        return 1.0;
    return screenHairlineWidth();
}

QFont pageGuideControllerDefaultFont() {
    QFont font;
    font.setPointSizeF(14);
    return font;
}

} // namespace

PageGuideController::PageGuideController()
    : hairlineWidth(pageGuideControllerHairlineWidth()), m_font(pageGuideControllerDefaultFont()) {}

bool PageGuideController::setFont(const QFont& font) {
    if (font == m_font)
        return false;
    m_font = font;
    m_columnOffset.reset();
    return true;
}

bool PageGuideController::setColumn(qint64 column) {
    column = std::clamp<qint64>(column, 0, maximumColumn);
    if (column == m_column)
        return false;
    m_column = column;
    m_columnOffset.reset();
    return true;
}

bool PageGuideController::setKern(double kern) {
    if (!std::isfinite(kern))
        kern = 0;
    if (kern == m_kern)
        return false;
    m_kern = kern;
    m_columnOffset.reset();
    return true;
}

double PageGuideController::columnOffset() {
    if (!m_columnOffset) {
        const QString spaces(qsizetype(m_column), QLatin1Char(' '));
        m_columnOffset = QFontMetricsF(m_font).horizontalAdvance(spaces) + double(m_column) * m_kern;
    }
    return *m_columnOffset;
}

bool PageGuideController::applyTheme(const Theme& theme) {
    const bool fontChanged = setFont(theme.font);
    const double width = QGuiApplication::primaryScreen() ? theme.pageGuideHairlineWidth() : 1.0;
    const bool widthChanged = width != hairlineWidth;
    hairlineWidth = width;
    hairlineColor = theme.pageGuideHairlineColor;
    backgroundColor = theme.pageGuideBackgroundColor;
    return fontChanged || widthChanged;
}

} // namespace Scrivel
