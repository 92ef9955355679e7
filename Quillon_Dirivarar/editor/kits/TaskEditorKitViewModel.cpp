// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/kits/TaskEditorKitViewModel.h"

#include "editor/kits/KitText.h"

#include "platform/objectstore/ObjectStore.h"

#include <QRegularExpression>

#include <cmath>

namespace TaskEditorKitViewModel {

namespace {

using KitText::characters;
using KitText::firstScalar;

// Reshapes subtitle text: breaks it into one sentence per line, joins lines into one and wraps a
// row to a display width. The wrapping path is reformatRowToWidth, which joins the old lines
// first, measures each result with displayWidth and sends what is too wide through splitToWidth.
// Text is handled as whole characters from KitText, and a character's first scalar decides its
// class and width. Only reformatRowToWidth writes to the store; the other functions just return
// values.
bool isPunctuation(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
        return true;
    default:
        return false;
    }
}

// Kept apart from punctuation because joinLines asks only for punctuation, while splitToWidth may
// break after either.
bool isSymbol(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return true;
    default:
        return false;
    }
}

bool isWhiteSpace(char32_t c) {
    return QChar::isSpace(c);
}

bool isEndMark(const QString& c) {
    static const QStringList marks = {".", "!", "?", QStringLiteral("。"), QStringLiteral("！"), QStringLiteral("？")};
    return marks.contains(c);
}

} // namespace

// Serves both as the test for double width and, in joinLines, for text that is joined without a
// blank, so changing a range affects wrapping and joining alike.
bool isCjk(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

QString breakIntoSentenceLines(const QString& text) {
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    static const QRegularExpression endMark(QStringLiteral("([.!?。！？])\\s+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QString flat = text;
    // Line breaks become blanks before runs of blanks are collapsed, so a CR LF pair leaves one
    // blank and old breaks do not survive.
    flat.replace(u'\n', u' ').replace(u'\r', u' ').replace(spaces, QStringLiteral(" "));
    flat = KitText::trimWhiteAndNewlines(flat);
    // White space has to follow the mark, which leaves "3.14" whole: "Hi. It is 3.14" becomes
    // "Hi." and "It is 3.14".
    flat.replace(endMark, QStringLiteral("\\1\n"));
    QStringList kept;
    for (const QString& line : flat.split(u'\n')) {
        const QString trimmed = KitText::trimSpacesAndTabs(line);
        if (!trimmed.isEmpty())
            kept.append(trimmed);
    }
    return kept.join(u'\n');
}

QString breakIntoSentencesByTerminators(const QString& text) {
    const QStringList chars = characters(text);
    QStringList kept;
    QString current;
    auto keep = [&] {
        const QString trimmed = KitText::trimSpacesAndTabs(current);
        if (!trimmed.isEmpty())
            kept.append(trimmed);
        current.clear();
    };
    for (qsizetype i = 0; i < chars.size(); ++i) {
        current += chars.at(i);
        // Only the last mark of a run is followed by a blank or the end, so "Wait... what" is cut
        // once, after the third dot.
        if (isEndMark(chars.at(i)) && (i + 1 == chars.size() || chars.at(i + 1) == QStringLiteral(" ")))
            keep();
    }
    // Keeps a remainder without an end mark; after a final mark current is empty and nothing is
    // added.
    keep();
    return kept.join(u'\n');
}

QString joinLines(const QString& text) {
    const QStringList pieces = KitText::splitAtLineBreaks(text);
    if (pieces.size() < 2)
        return text;
    QString result;
    for (const QString& raw : pieces) {
        const QString piece = KitText::trimSpacesAndTabs(raw);
        if (piece.isEmpty())
            continue;
        if (!result.isEmpty()) {
            // Only the tail is cut into characters, since just the last one matters and result
            // grows with each piece.
            const QStringList tail = characters(result.right(8));
            const char32_t last = firstScalar(tail.isEmpty() ? result : tail.last());
            const char32_t first = firstScalar(piece);
            // "Hello" and "world" get a blank between them, two Han characters get none, and a
            // Latin letter next to a Han character gets one.
            const bool noSpace = (isCjk(last) && isCjk(first)) || isPunctuation(last) || isPunctuation(first) ||
                                 isWhiteSpace(last) || isWhiteSpace(first);
            if (!noSpace)
                result += u' ';
        }
        result += piece;
    }
    return result;
}

qint64 characterWidth(const QString& character) {
    return isCjk(firstScalar(character)) ? 2 : 1;
}

qint64 displayWidth(const QString& text) {
    qint64 width = 0;
    for (const QString& c : characters(text))
        width += characterWidth(c);
    return width;
}

QStringList splitToWidth(const QString& text, qint64 maxWidth, const std::function<qint64(const QString&)>& width) {
    // Punctuation and symbols count as break points only past 80 percent of the width, so an early
    // comma does not leave a short line: for 37 the threshold is 29. White space counts at any
    // width.
    const qint64 threshold = qint64(std::trunc(double(maxWidth) * 0.8));
    QStringList pieces;
    QStringList rest = characters(text);
    while (!rest.isEmpty()) {
        qint64 w = 0;
        qsizetype breakPoint = -1;
        qsizetype cut = -1;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            const QString& c = rest.at(i);
            w += width(c);
            if (w > maxWidth) {
                cut = i;
                break;
            }
            const char32_t scalar = firstScalar(c);
            // The latest break point wins, and it lies after the character, so punctuation stays
            // on the line it ends.
            if (isWhiteSpace(scalar) || ((isPunctuation(scalar) || isSymbol(scalar)) && w > threshold))
                breakPoint = i + 1;
        }
        // No cut means that everything left fits, and it becomes the last piece.
        if (cut < 0) {
            pieces.append(rest.join(QString()));
            break;
        }
        qsizetype next = cut;
        QString piece;
        // With width 8, "hello world foo" overflows at the "r"; the break point after the first
        // blank gives "hello" and leaves "world foo", then "world" and "foo" follow. Without a
        // break point the text is cut right before the character that overflows.
        if (breakPoint > 0) {
            piece = KitText::trimSpacesAndTabs(rest.mid(0, breakPoint).join(QString()));
            next = breakPoint;
        } else {
            piece = rest.mid(0, cut).join(QString());
        }
        // A character wider than the limit on its own still has to go somewhere.
        if (next == 0) {
            piece = rest.first();
            // Each round has to take at least one character from rest, or the loop would not end.
            next = 1;
        }
        if (!piece.isEmpty())
            pieces.append(piece);
        rest = rest.mid(next);
    }
    return pieces;
}

bool reformatRowToWidth(RSubtitle& row, qint64 maxWidth, bool useTranslation) {
    const QString stored = useTranslation ? row.text1 : row.text;
    QStringList out;
    bool split = false;
    for (const QString& line : joinLines(stored).split(u'\n')) {
        if (displayWidth(line) <= maxWidth) {
            out.append(line);
            continue;
        }
        split = true;
        out.append(splitToWidth(line, maxWidth));
    }
    const QString result = out.join(u'\n');
    // Wrapping can reproduce the stored line breaks exactly; the row is then still written, so
    // that it gets its wrapped mark.
    if (result == stored && !split)
        return false;
    ObjectStore::write([&](WriteTxn& txn) {
        // Only the chosen text and the mark change on the stored row; the caller's row is then
        // replaced by it, so both agree.
        RSubtitle current = ObjectStore::object<RSubtitle>(row.id).value_or(row);
        (useTranslation ? current.text1 : current.text) = result;
        current.wrapped = true;
        txn.put(current);
        row = current;
    });
    return true;
}

qint64 reformatWidth(const QString& inputParam) {
    bool ok = false;
    const qint64 width = inputParam.toLongLong(&ok);
    // Empty or non-numeric input falls back to 37.
    return ok ? width : 37;
}

} // namespace TaskEditorKitViewModel

namespace GlobalShortcutNames {
QKeySequence defaultShortcut(const QString& name) {
    if (name == toggleRecWinModeSwitch)
        return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T);
    // Any other name gets an empty sequence, which means no shortcut.
    return {};
}
} // namespace GlobalShortcutNames
