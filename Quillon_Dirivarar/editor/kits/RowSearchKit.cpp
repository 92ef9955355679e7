// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/kits/RowSearchKit.h"

#include "platform/text/TextSearch.h"
#include "texts/Texts.h"

#include <QElapsedTimer>
#include <QRegularExpression>

namespace RowSearchKit {

// Cuts a search text into alternatives, prepares and applies the replacement, and runs a typed
// pattern under a time budget. A BoundedPattern compiles in its constructor; an error from there
// or from an overrun in matches stays in m_error, and every later matches call then returns
// nothing. startPass resets only the spent time, so it has to run before each pass, or several
// passes share one budget. Copies of a BoundedPattern share the Impl and thus the spent time,
// while each keeps its own error text.
QStringList alternatives(const QString& text, bool limitToThree) {
    if (text == QStringLiteral("|"))
        return {text};
    QStringList parts = text.split(u'|', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {text};
    if (limitToThree && parts.size() > 3)
        return {parts.first()};
    return parts;
}

QString replacementText(const QString& typed) {
    QString out = typed;
    return out.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

QString replaceAll(QString text, const QString& term, const QString& replacement) {
    if (term.isEmpty())
        return text;
    return TextSearch::replaceAll(text, term, replacement);
}

struct BoundedPattern::Impl {
    QRegularExpression expression;
    qint64 budgetMs = 0;
    qint64 spentMs = 0;
};

BoundedPattern::BoundedPattern(const QString& pattern, bool caseInsensitive, bool needEscape, qint64 budgetMs)
    : m_impl(std::make_shared<Impl>()) {
    const QString trimmed = pattern.trimmed();
    m_impl->budgetMs = budgetMs;
    if (trimmed.isEmpty()) {
        m_error = Texts::textThePatternIsEmpty();
        return;
    }
    if (trimmed.size() > kMaxPatternLength) {
        m_error = Texts::textThePatternIsLongerThan1Characters().arg(kMaxPatternLength);
        return;
    }
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (caseInsensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    m_impl->expression = QRegularExpression(needEscape ? QRegularExpression::escape(trimmed) : trimmed, options);
    if (!m_impl->expression.isValid())
        m_error = Texts::textInvalidPatternAt12()
                      .arg(m_impl->expression.patternErrorOffset())
                      .arg(m_impl->expression.errorString());
}

void BoundedPattern::startPass() {
    m_impl->spentMs = 0;
}

QList<QPair<qsizetype, qsizetype>> BoundedPattern::matches(const QString& subject) {
    QList<QPair<qsizetype, qsizetype>> out;
    if (!m_error.isEmpty())
        return out;
    if (m_impl->spentMs >= m_impl->budgetMs) {
        m_error = Texts::textThePatternTakesTooLongToMatch();
        return out;
    }
    QElapsedTimer timer;
    timer.start();
    // The engine's own step limit ends one runaway match; the budget ends a
    // pattern that is merely slow on every row.
    auto it = m_impl->expression.globalMatch(subject.left(kMaxSubjectLength));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedLength() > 0)
            out.append({match.capturedStart(), match.capturedLength()});
        // Earlier calls of the pass count too: with a budget of 200 ms and 190 ms spent, this
        // subject stops the loop after about 10 ms.
        if (m_impl->spentMs + timer.elapsed() >= m_impl->budgetMs)
            break;
    }
    m_impl->spentMs += timer.elapsed();
    // An overrun gives no partial result: matches already found for this subject are dropped, and
    // the error set here also stops the calls that follow.
    if (m_impl->spentMs >= m_impl->budgetMs) {
        m_error = Texts::textThePatternTakesTooLongToMatch();
        out.clear();
    }
    return out;
}

} // namespace RowSearchKit
