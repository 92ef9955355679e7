// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/GutterWidthService.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace Scrivel {

namespace {

// Beyond any number of lines a text can have; keeps a wild setting from
// building a huge string to measure.
constexpr qint64 gutterWidthServiceMaximumCharacterCount = 64;

QFont gutterWidthServiceDefaultFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(14);
    font.setWeight(QFont::Normal);
    return font;
}

qint64 gutterWidthServiceDigitCount(qint64 value) {
    qint64 digits = 1;
    for (value = std::max<qint64>(value, 0); value >= 10; value /= 10)
        ++digits;
    return digits;
}

} // namespace

GutterWidthService::GutterWidthService(const TextDocument& document, QObject* parent)
    : QObject(parent), m_document(document), m_font(gutterWidthServiceDefaultFont()) {}

void GutterWidthService::setFont(const QFont& font) {
    if (font == m_font)
        return;
    m_font = font;
    invalidateLineNumberWidth();
}

void GutterWidthService::setShowLineNumbers(bool show) {
    if (show == m_showLineNumbers)
        return;
    m_showLineNumbers = show;
    sendGutterWidthUpdatedIfNeeded();
}

void GutterWidthService::setGutterMinimumCharacterCount(std::optional<qint64> count) {
    if (count)
        count = std::clamp<qint64>(*count, 0, gutterWidthServiceMaximumCharacterCount);
    m_minimumCharacterCount = count;
    invalidateLineNumberWidth();
}

double GutterWidthService::lineNumberWidth() {
    const qint64 lineCount = m_document.lines().lineCount();
    if (m_lineNumberWidth && lineCount == m_previousLineCount && m_previousFont && *m_previousFont == m_font)
        return *m_lineNumberWidth;
    qint64 characters = gutterWidthServiceDigitCount(lineCount);
    if (m_minimumCharacterCount)
        characters = std::max(characters, *m_minimumCharacterCount);
    const QString sample(qsizetype(characters), QLatin1Char('8'));
    const double width = std::ceil(QFontMetricsF(m_font).horizontalAdvance(sample));
    m_lineNumberWidth = width;
    m_previousFont = m_font;
    m_previousLineCount = lineCount;
    sendGutterWidthUpdatedIfNeeded();
    return width;
}

void GutterWidthService::invalidateLineNumberWidth() {
    m_lineNumberWidth.reset();
    if (m_showLineNumbers)
        lineNumberWidth();
}

double GutterWidthService::gutterWidth() {
    if (!m_showLineNumbers)
        return 0;
    return lineNumberWidth() + gutterLeadingPadding + gutterTrailingPadding;
}

void GutterWidthService::sendGutterWidthUpdatedIfNeeded() {
    const double width = gutterWidth();
    if (m_previouslySentGutterWidth && *m_previouslySentGutterWidth == width)
        return;
    m_previouslySentGutterWidth = width;
    emit didUpdateGutterWidth();
}

} // namespace Scrivel
