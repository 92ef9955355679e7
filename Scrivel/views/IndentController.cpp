// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/IndentController.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace Scrivel {

namespace {

// Keeps a wild level or length from building a huge string.
constexpr qint64 indentControllerMaximumColumns = 4096;

IndentStrategy indentControllerSanitised(IndentStrategy strategy) {
    strategy.length = std::clamp<qint64>(strategy.length, 1, indentControllerMaximumColumns);
    return strategy;
}

} // namespace

QString indentString(const IndentStrategy& strategy, qint64 level) {
    if (level <= 0)
        return {};
    const qint64 length = std::clamp<qint64>(strategy.length, 1, indentControllerMaximumColumns);
    if (strategy.kind == IndentStrategy::Kind::tab)
        return QString(qsizetype(std::min(level, indentControllerMaximumColumns)), QLatin1Char('\t'));
    const qint64 spaces = std::min(level, indentControllerMaximumColumns / length) * length;
    return QString(qsizetype(spaces), QLatin1Char(' '));
}

IndentController::IndentController(const TextDocument& document, IndentStrategy strategy, QFont font)
    : m_document(document), m_strategy(indentControllerSanitised(strategy)), m_font(std::move(font)) {}

void IndentController::setIndentStrategy(const IndentStrategy& strategy) {
    const IndentStrategy sanitised = indentControllerSanitised(strategy);
    if (sanitised == m_strategy)
        return;
    m_strategy = sanitised;
    m_tabWidth.reset();
}

void IndentController::setIndentFont(const QFont& font) {
    if (font == m_font)
        return;
    m_font = font;
    m_tabWidth.reset();
}

void IndentController::insertLineBreak(Utf16Range range, const QString& lineBreak) {
    if (!delegate)
        return;
    if (range.location < 0 || range.length < 0 || range.end() > m_document.length())
        return;
    const LineManager& lines = m_document.lines();
    const auto from = lines.linePosition(range.location);
    const auto to = lines.linePosition(range.end());
    if (!from || !to) {
        delegate->indentControllerReplaceText(range, lineBreak);
        return;
    }
    const NewLineIndentation indentation = m_document.languageMode->newLineIndentation(*from, *to, m_strategy);
    const QString first = lineBreak + indentString(m_strategy, indentation.indentLevel);
    if (!indentation.insertsExtraLineBreak) {
        delegate->indentControllerReplaceText(range, first);
        return;
    }
    const QString second = lineBreak + indentString(m_strategy, std::max<qint64>(indentation.indentLevel - 1, 0));
    delegate->indentControllerReplaceText(range, first + second);
    delegate->indentControllerSelectRange({range.location + first.size(), 0});
}

std::optional<Utf16Range> IndentController::indentRangeBeforeLocation(qint64 location) const {
    const LineManager& lines = m_document.lines();
    if (location < 0 || location > m_document.length())
        return std::nullopt;
    const Line line = lines.lineContaining(location);
    if (!line)
        return std::nullopt;
    const qint64 unit = m_strategy.kind == IndentStrategy::Kind::space ? m_strategy.length : 1;
    const qint64 column = location - LineManager::location(line);
    if (column < unit)
        return std::nullopt;
    const qint64 level = m_document.languageMode->indentLevel(line, m_strategy);
    if (indentString(m_strategy, level).size() < column)
        return std::nullopt;
    if (column % unit != 0)
        return std::nullopt;
    // A unit that is not all spaces (or not a tab) is a mix of tabs and
    // spaces, wider than one level: that deletes one character as usual.
    const QChar expected = m_strategy.kind == IndentStrategy::Kind::space ? QLatin1Char(' ') : QLatin1Char('\t');
    const Utf16Range unitRange{location - unit, unit};
    for (qint64 at = unitRange.location; at < unitRange.end(); ++at) {
        if (m_document.text().characterAt(at) != expected)
            return std::nullopt;
    }
    return unitRange;
}

double IndentController::tabWidth() {
    if (m_tabWidth)
        return *m_tabWidth;
    const QString spaces(qsizetype(m_strategy.length), QLatin1Char(' '));
    const double width = std::round(QFontMetricsF(m_font).horizontalAdvance(spaces));
    m_tabWidth = width;
    if (delegate)
        delegate->indentControllerDidUpdateTabWidth();
    return width;
}

} // namespace Scrivel
