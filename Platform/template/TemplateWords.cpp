// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a tag and the literals among them, read with their quotes.
#include "platform/template/TemplateDocument.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <optional>

namespace Template {

// Cuts the text of a tag into words, parts and positions, and turns a word into a constant when it
// reads as one. The three scanners share one rule: a quote character opens a run that only the
// same character closes, so an apostrophe inside double quotes is plain text and separators within
// the run do not count. An unclosed quote runs to the end of the text. Quotes stay in the pieces,
// which lets literal() tell the text "5" from the integer 5.
bool isQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

// The words of a tag: split at spaces outside quotes, then "|", ":" and ","
// joined to their neighbours ("x | f: a, b" is the one word "x|f:a,b").
QStringList splitWords(const QString& content) {
    QStringList pieces;
    QString current;
    QChar quote;
    bool inWord = false;
    for (const QChar c : content) {
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c.isSpace()) {
            if (inWord)
                pieces.append(current);
            current.clear();
            inWord = false;
            continue;
        }
        if (isQuote(c))
            quote = c;
        // An opening quote joins the current word instead of starting one, so a="b c" stays in one
        // piece.
        current += c;
        inWord = true;
    }
    if (inWord)
        pieces.append(current);

    QStringList words;
    const auto binds = [](QChar c) { return c == u'|' || c == u':' || c == u','; };
    for (const QString& piece : pieces) {
        // Pieces are never empty, so back() and front() are valid. For "x | f: a" the pieces are
        // x, |, f: and a; each joins the word before it and gives "x|f:a". A quoted "|" starts and
        // ends with its quote and so does not bind.
        if (!words.isEmpty() && (binds(words.last().back()) || binds(piece.front())))
            words.last() += piece;
        else
            words.append(piece);
    }
    return words;
}

// Splits at a separator outside quotes, keeping empty parts.
QStringList splitOutsideQuotes(const QString& text, QChar separator) {
    QStringList parts;
    QString current;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == separator) {
            parts.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    // The last part is added even when empty: "a||b" split at "|" gives three parts, and an empty
    // text gives one empty part.
    parts.append(current);
    return parts;
}

// Gives the first place outside quotes where the needle starts, or -1. Quotes are tested first, so
// a needle that begins with a quote character is not found.
qsizetype indexOutsideQuotes(const QString& text, QStringView needle) {
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (QStringView(text).mid(i).startsWith(needle)) {
            return i;
        }
    }
    return -1;
}

namespace {

bool isWholeNumber(const QString& word) {
    // A sign alone is no number. isDigit() also accepts the digits of other scripts, hence the
    // ASCII limit below.
    qsizetype i = (word.startsWith(u'-') || word.startsWith(u'+')) ? 1 : 0;
    if (i >= word.size())
        return false;
    for (; i < word.size(); ++i)
        if (!word.at(i).isDigit() || word.at(i).unicode() > 127)
            return false;
    return true;
}

} // namespace

std::optional<Value> literal(const QString& word) {
    // The length test keeps a lone quote from serving as both its opening and its closing one.
    if (word.size() >= 2 && isQuote(word.front()) && word.back() == word.front())
        return Value(word.mid(1, word.size() - 2));
    if (word == u"true")
        return Value(true);
    if (word == u"false")
        return Value(false);
    // Whole numbers beyond 64 bits fall through to the decimal reading: 9223372036854775808
    // becomes a float.
    if (isWholeNumber(word)) {
        bool ok = false;
        const qint64 v = word.toLongLong(&ok);
        if (ok)
            return Value(v);
    }
    const QChar first = word.isEmpty() ? QChar() : word.front();
    // Qt also reads "nan" and "inf" as numbers; without this test those bare words would become
    // literals.
    if (first.isDigit() || first == u'-' || first == u'+' || first == u'.') {
        bool ok = false;
        const float v = word.toFloat(&ok);
        // toFloat refuses what overflows a float; the double reading keeps it as infinity.
        if (ok)
            return Value::fromFloat(v);
        // For example 1e39, above the float limit of about 3.4e38, gives infinity, and -1e39 gives
        // negative infinity.
        const double wide = word.toDouble(&ok);
        if (ok)
            return Value::fromFloat(
                std::fabs(wide) > double(std::numeric_limits<float>::max())
                    ? std::copysign(std::numeric_limits<float>::infinity(), float(wide > 0 ? 1 : -1))
                    : float(wide));
    }
    return std::nullopt;
}

} // namespace Template
