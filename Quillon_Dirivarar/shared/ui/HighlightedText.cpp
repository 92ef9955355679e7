// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/HighlightedText.h"

#include "platform/text/TextSearch.h"
#include "shared/ui/UiColors.h"

#include <QRegularExpression>

// Shows a text in a label with the stretches found by a search coloured red. The constructor and
// setContent both store the inputs and end in computeContent, which gets the ranges from the
// static highlightRanges, keeps them in m_ranges and builds the rich text around them. The ranges
// are offsets into the raw m_text, not into the finished markup, so each slice is cut out first
// and escaped afterwards.
HighlightedText::HighlightedText(QString text, QString matching, QString monitorKey, bool caseInsensitiv,
                                 bool isNeedEscaped, QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setContent(std::move(text), std::move(matching), std::move(monitorKey), caseInsensitiv, isNeedEscaped);
}

void HighlightedText::setContent(QString text, QString matching, QString monitorKey, bool caseInsensitiv,
                                 bool isNeedEscaped) {
    m_text = std::move(text);
    m_matching = std::move(matching);
    m_monitorKey = std::move(monitorKey);
    m_caseInsensitiv = caseInsensitiv;
    m_isNeedEscaped = isNeedEscaped;
    computeContent();
}

QList<HighlightedText::Range> HighlightedText::highlightRanges(const QString& text, const QString& matching,
                                                               bool caseInsensitiv, bool isNeedEscaped) {
    const QString pattern = matching.trimmed();
    if (pattern.isEmpty())
        return {};
    // A literal key ignoring case is found as every typed search finds text.
    const QList<TextSearch::Range> found =
        isNeedEscaped && caseInsensitiv
            ? TextSearch::find(text, pattern)
            : TextSearch::findPattern(text, isNeedEscaped ? QRegularExpression::escape(pattern) : pattern,
                                      caseInsensitiv);
    QList<Range> ranges;
    for (const TextSearch::Range& range : found)
        ranges.append({range.start, range.length});
    return ranges;
}

void HighlightedText::computeContent() {
    m_ranges = highlightRanges(m_text, m_matching, m_caseInsensitiv, m_isNeedEscaped);
    const QString red = UiColors::systemRed().name();
    QString html;
    qsizetype at = 0;
    // Relies on ranges that ascend and do not overlap. For "one two" with the range {4, 3}, the
    // gap "one " is copied plain, "two" is coloured, and at becomes 7, which leaves an empty tail.
    for (const Range& range : m_ranges) {
        html += m_text.mid(at, range.start - at).toHtmlEscaped();
        html += QStringLiteral("<span style=\"color:%1\">").arg(red) +
                m_text.mid(range.start, range.length).toHtmlEscaped() + QStringLiteral("</span>");
        at = range.start + range.length;
    }
    html += m_text.mid(at).toHtmlEscaped();
    // Runs after the escaping, so the breaks put in here stay markup; rich text would show a bare
    // newline as a mere space.
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    setText(html);
}
