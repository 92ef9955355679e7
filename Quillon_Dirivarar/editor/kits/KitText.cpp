// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/kits/KitText.h"

#include <QTextBoundaryFinder>

namespace KitText {

namespace {

// Sorts characters into blanks and line breaks, and trims and splits text by these classes. The
// two trim functions share one loop that receives the class to drop as a function, so a change to
// a class reaches both trimming and splitting. These steps look at single UTF-16 units, which is
// enough because each separator fits in one unit. Splitting into user-perceived characters follows
// grapheme boundaries instead, as such a character may span several units.
template <class Keep> QString trimWith(const QString& text, Keep drop) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && drop(text.at(begin)))
        ++begin;
    while (end > begin && drop(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

bool isSpaceOrTab(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool isWhiteOrNewline(QChar c) {
    return isSpaceOrTab(c) || isLineBreak(c);
}

QString trimSpacesAndTabs(const QString& text) {
    return trimWith(text, isSpaceOrTab);
}

QString trimWhiteAndNewlines(const QString& text) {
    return trimWith(text, isWhiteOrNewline);
}

QStringList splitAtLineBreaks(const QString& text) {
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineBreak(text.at(i))) {
            pieces.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    // Added even when empty: "a\n" gives "a" and "", and an empty text gives one empty piece. A
    // carriage return with line feed counts as two breaks, leaving an empty piece between.
    pieces.append(text.mid(start));
    return pieces;
}

QStringList splitAtSpacesAndTabs(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (isSpaceOrTab(c)) {
            if (!word.isEmpty())
                words.append(word);
            word.clear();
        } else {
            word.append(c);
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

QStringList characters(const QString& text) {
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        out.append(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    return out;
}

char32_t firstScalar(QStringView character) {
    // Two units hold any code point, so the rest of a long character need not be converted.
    const QList<uint> scalars = character.left(2).toUcs4();
    return scalars.isEmpty() ? 0 : scalars.first();
}

} // namespace KitText
