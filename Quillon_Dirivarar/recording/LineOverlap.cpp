// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/LineOverlap.h"

#include "shared/LogMan.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// The caps bound how many lengths are tried for a line. A longer repetition is usually missed
// rather than cut at the cap, since its first 15 characters are not the last 15 of the line
// before.
constexpr qsizetype kMaxCharacters = 15;
constexpr qsizetype kMaxWords = 8;

// Grapheme clusters.
QStringList characters(const QString& text) {
    QStringList out;
    // The finder starts at 0, so its first boundary is the end of the first cluster; -1 ends the
    // loop.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    for (qsizetype to = finder.toNextBoundary(); to != -1; to = finder.toNextBoundary()) {
        out.append(text.mid(from, to - from));
        from = to;
    }
    return out;
}

bool isPunctuation(const QString& character) {
    // The first code point of the cluster decides, whatever marks follow it.
    return !character.isEmpty() && QChar::isPunct(character.toUcs4().value(0));
}

QString withoutPunctuation(const QStringList& chars) {
    QString out;
    for (const QString& c : chars)
        if (!isPunctuation(c))
            out += c;
    return out;
}

QString removeCJKOverlap(const QString& line, const QString& previous, const QString& untrimmed) {
    const QStringList next = characters(line);
    const QStringList before = characters(previous);
    const qsizetype m = std::min({next.size(), before.size(), kMaxCharacters});
    qsizetype best = 0;
    // Tries each length without stopping at the first match, so the longest wins. With "今天天气"
    // before "天气很好", 1 fails, 2 matches, 3 and 4 fail, and "很好" is left.
    for (qsizetype k = 1; k <= m; ++k) {
        const QString head = withoutPunctuation(next.mid(0, k));
        // Without the test for empty, a head and a tail of nothing but punctuation would count as
        // a repetition.
        if (!head.isEmpty() && head == withoutPunctuation(before.mid(before.size() - k)))
            best = k;
    }
    if (best == 0)
        return untrimmed;
    const QString rest = next.mid(best).join(QString()).trimmed();
    LogMan::app().info(QStringLiteral("Detected CJK overlap of %1 characters between lines").arg(best));
    return rest.isEmpty() ? untrimmed : rest;
}

// Strips punctuation at both ends only: "Don't," becomes "don't".
QString normalisedWord(const QString& word) {
    QStringList chars = characters(word.toLower());
    while (!chars.isEmpty() && isPunctuation(chars.first()))
        chars.removeFirst();
    while (!chars.isEmpty() && isPunctuation(chars.last()))
        chars.removeLast();
    return chars.join(QString());
}

QStringList normalisedWords(const QStringList& words) {
    QStringList out;
    for (const QString& w : words)
        out.append(normalisedWord(w));
    return out;
}

QString removeWordOverlap(const QString& line, const QString& previous, const QString& untrimmed) {
    const QStringList next = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList before = previous.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (next.isEmpty() || before.isEmpty())
        return untrimmed;
    const qsizetype m = std::min({next.size(), before.size(), kMaxWords});
    qsizetype best = 0;
    // With "we went to the Store." before "the store was closed", only length 2 matches and "was
    // closed" is left. The words kept have their own case and punctuation, with single spaces
    // between them.
    for (qsizetype k = 1; k <= m; ++k)
        if (normalisedWords(next.mid(0, k)) == normalisedWords(before.mid(before.size() - k)))
            best = k;
    if (best == 0)
        return untrimmed;
    const QString rest = next.mid(best).join(QLatin1Char(' '));
    LogMan::app().info(QStringLiteral("Detected overlap of %1 words between lines").arg(best));
    return rest.isEmpty() ? untrimmed : rest;
}

} // namespace

namespace LineOverlap {

bool containsCJK(const QString& text) {
    // Goes by code points, so a surrogate pair is one value. Ideographs outside the first range,
    // such as the extension blocks, do not count.
    for (const char32_t c : text.toUcs4())
        if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0xAC00 && c <= 0xD7AF))
            return true;
    return false;
}

QString removeLineOverlap(const QString& line, const QString& previous) {
    const QString next = line.trimmed();
    const QString before = previous.trimmed();
    if (next.isEmpty() || before.isEmpty())
        return line;
    // One such character in either line is enough, because Chinese and Japanese put no spaces
    // between words to split at.
    if (containsCJK(next) || containsCJK(before))
        return removeCJKOverlap(next, before, line);
    return removeWordOverlap(next, before, line);
}

} // namespace LineOverlap
