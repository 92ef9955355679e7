// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The small grammar of the editor's find bar and a bounded regular-expression
// matcher for texts that the user types as patterns.
namespace RowSearchKit {

// The alternatives of a search text: cut at every "|", empty parts dropped.
// "|" alone is the one alternative "|". With limitToThree, four or more
// alternatives leave only the first. With nothing left (a run of "|"), the
// whole text is the one term.
QStringList alternatives(const QString& text, bool limitToThree);

// The replacement as typed, with every backslash-n turned into a line break.
QString replacementText(const QString& typed);

// Literal replacement of every occurrence, whatever its letter case, width
// or composed form (as the search finds it, `TextSearch`); an empty term
// changes nothing.
QString replaceAll(QString text, const QString& term, const QString& replacement);

// A pattern checked once and matched under limits: subjects longer than
// kMaxSubjectLength are cut there, and the calls of one pass (say, one paint
// of the table) may spend at most the budget together; a pattern that
// overruns it is given up for good with an error, so a pathological pattern
// costs one budget and no more. A pattern that does not compile is refused
// with an error that names the position.
class BoundedPattern {
public:
    static constexpr qsizetype kMaxPatternLength = 1000;
    static constexpr qsizetype kMaxSubjectLength = 10000;
    static constexpr qint64 kDefaultBudgetMs = 200;

    // needEscape: the pattern is plain text. It is trimmed of white space first.
    BoundedPattern(const QString& pattern, bool caseInsensitive, bool needEscape, qint64 budgetMs = kDefaultBudgetMs);

    bool isValid() const { return m_error.isEmpty(); }
    // Why the pattern cannot be used (invalid, too long, or too slow); empty when usable.
    const QString& error() const { return m_error; }

    // Starts a new pass with the whole budget.
    void startPass();

    // The (start, length) of each match in the subject, in UTF-16 units; none
    // when the pattern is unusable or the budget ran out (error() says so).
    QList<QPair<qsizetype, qsizetype>> matches(const QString& subject);

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
    QString m_error;
};

} // namespace RowSearchKit
