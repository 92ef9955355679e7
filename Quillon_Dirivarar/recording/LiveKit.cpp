// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/LiveKit.h"

#include "editor/kits/KitText.h"

#include <QSet>

namespace {

// Cuts recognised text into cleaned sentences by walking it once, one user-perceived character at
// a time. splitSentences gathers characters and lets isSentenceEnd, line breaks and the particle
// set decide where to close a sentence; each closed sentence then passes through the strip helpers
// before it is kept. The character sets are function-local statics, built on first use and only
// read afterwards, so calls share no changing state.
QSet<QString> setOf(std::initializer_list<char32_t> codes) {
    QSet<QString> set;
    for (char32_t code : codes)
        set.insert(QString::fromUcs4(&code, 1));
    return set;
}

const QSet<QString>& sentenceEndMarks() {
    static const QSet<QString> set =
        setOf({U'.', U'?', U'!', U'\u3002', U'\uFF1F', U'\uFF01', U'\u2026', U';', U'\uFF1B', U':', U'\uFF1A'});
    return set;
}

const QSet<QString>& lineBreaks() {
    static const QSet<QString> set = setOf({U'\n', U'\r'});
    return set;
}

const QSet<QString>& sentenceParticles() {
    static const QSet<QString> set = setOf(
        {U'\u5417', U'\u55CE', U'\u561B', U'\u5462', U'\u5566', U'\u5587', U'\u5427', U'\u5440', U'\u554A', U'\u54E6'});
    return set;
}

const QSet<QString>& leadingPunctuation() {
    // The + builds a new set, so the shared sentence-end set stays unchanged.
    static const QSet<QString> set = sentenceEndMarks() + setOf({U',', U'\uFF0C', U'\u3001', U'-', U'\u2014', U'\u2026',
                                                                 U'\u00B7', U'\u2022', U'\uFF0F', U'\uFE63'});
    return set;
}

const QSet<QString>& spacedPunctuation() {
    static const QSet<QString> set = sentenceEndMarks() + setOf({U',', U'\uFF0C', U'\u3001'});
    return set;
}

const QSet<QString>& trailingPeriods() {
    static const QSet<QString> set = setOf({U'.', U'\u3002'});
    return set;
}

// A character may hold several code points; each must be a decimal digit. A missing neighbour at
// either edge of the text counts as no digit.
bool isDigit(const std::optional<QString>& c) {
    if (!c || c->isEmpty())
        return false;
    for (char32_t scalar : c->toUcs4())
        if (QChar::category(scalar) != QChar::Number_DecimalDigit)
            return false;
    return true;
}

bool in(const QSet<QString>& set, const std::optional<QString>& c) {
    return c && set.contains(*c);
}

} // namespace

QStringList LiveKit::characters(const QString& text) {
    return KitText::characters(text);
}

QString LiveKit::splitSentences(const QString& text, const QString& separator) {
    if (text.isEmpty())
        return text;
    const QStringList chars = characters(text);
    QStringList sentences;
    QString current;
    // Cleans and keeps what was gathered, and empties the buffer even when nothing is kept. "Hi.
    // Ok?" gives "Hi" and "Ok?": periods go, question marks stay.
    const auto close = [&] {
        QString t = current.trimmed();
        current.clear();
        t = stripLeadingPunctuation(t);
        // A lone particle, such as a second one right after a cut, is no sentence. The size test
        // in UTF-16 units spares longer texts the character split.
        if (t.size() <= 2 && characters(t).size() == 1 && sentenceParticles().contains(t))
            return;
        const QString u = removeSpacesBeforePunctuation(t);
        const QString v = stripTrailingPeriods(u);
        if (u.isEmpty() || v.isEmpty())
            return;
        sentences << v;
    };
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const QString& c = chars[i];
        if (lineBreaks().contains(c)) {
            close();
            continue;
        }
        current += c;
        const std::optional<QString> previous = i > 0 ? std::optional<QString>(chars[i - 1]) : std::nullopt;
        const std::optional<QString> next = i + 1 < chars.size() ? std::optional<QString>(chars[i + 1]) : std::nullopt;
        if (isSentenceEnd(c, previous, next)) {
            close();
        } else if (sentenceParticles().contains(c)) {
            // Before a mark or a line break the cut is left to that next character, so the mark
            // stays with its sentence.
            if (!(in(sentenceEndMarks(), next) || in(lineBreaks(), next)))
                close();
        }
    }
    // The rest after the last cut; when nothing is left, close keeps nothing.
    close();
    if (!sentences.isEmpty())
        return sentences.join(separator);
    // Text of marks alone, such as "...", leaves no sentence and comes back trimmed instead of
    // vanishing.
    return text.trimmed();
}

bool LiveKit::isSentenceEnd(const QString& c, const std::optional<QString>& previous,
                            const std::optional<QString>& next) {
    if (!sentenceEndMarks().contains(c))
        return false;
    if (c == QStringLiteral(".")) {
        // Keeps "3.14" whole, as the colon rule below does for "10:30".
        if (isDigit(previous) && isDigit(next))
            return false;
        if (next && *next == QStringLiteral("."))
            return false;
    }
    if ((c == QStringLiteral(":") || c == QStringLiteral(u"\uFF1A")) && isDigit(previous) && isDigit(next))
        return false;
    if (c == QStringLiteral(u"\u2026") && next && *next == QStringLiteral(u"\u2026"))
        return false;
    if (!next)
        return true;
    // In a run such as "?!" only the last mark ends the sentence, so the run is not cut apart.
    return !sentenceEndMarks().contains(*next);
}

QString LiveKit::stripLeadingPunctuation(const QString& text) {
    QStringList chars = characters(text);
    qsizetype drop = 0;
    while (drop < chars.size() && leadingPunctuation().contains(chars[drop]))
        ++drop;
    return chars.mid(drop).join(QString()).trimmed();
}

QString LiveKit::removeSpacesBeforePunctuation(const QString& text) {
    if (!text.contains(QLatin1Char(' ')))
        return text;
    QString built;
    for (const QString& c : characters(text)) {
        // Takes away one space per mark: "Wait , what ?" becomes "Wait, what?".
        if (spacedPunctuation().contains(c) && built.endsWith(QLatin1Char(' ')))
            built.chop(1);
        built += c;
    }
    return built;
}

QString LiveKit::stripTrailingPeriods(const QString& text) {
    QStringList chars = characters(text);
    while (!chars.isEmpty() && trailingPeriods().contains(chars.last()))
        chars.removeLast();
    return chars.join(QString()).trimmed();
}
