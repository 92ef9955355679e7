// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/StringExt.h"
#include "velkkit/StringExt_p.h"

#include <QTextBoundaryFinder>

#include <unicode/ustring.h>

#include <algorithm>
#include <cmath>

namespace String {

namespace detail {

QList<qsizetype> characterBoundaries(const QString& text) {
    QList<qsizetype> boundaries{0};
    if (text.isEmpty())
        return boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        boundaries.append(at);
    if (boundaries.last() != text.size())
        boundaries.append(text.size());
    return boundaries;
}

qint64 characterCount(const QString& text) {
    return characterBoundaries(text).size() - 1;
}

QString firstCharacters(const QString& text, qint64 count) {
    if (count <= 0)
        return {};
    const auto boundaries = characterBoundaries(text);
    if (count >= boundaries.size() - 1)
        return text;
    return text.left(boundaries.at(count));
}

QString lastCharacters(const QString& text, qint64 count) {
    if (count <= 0)
        return {};
    const auto boundaries = characterBoundaries(text);
    const qint64 total = boundaries.size() - 1;
    if (count >= total)
        return text;
    return text.mid(boundaries.at(total - count));
}

QList<Range> findAll(const QString& text, const QString& target, qsizetype maxCount) {
    QList<Range> found;
    if (target.isEmpty() || text.isEmpty() || maxCount == 0)
        return found;
    const QString wanted = target.normalized(QString::NormalizationForm_D);
    const auto boundaries = characterBoundaries(text);
    const qsizetype characters = boundaries.size() - 1;

    // Each character is decomposed on its own: a character boundary never
    // falls before a combining mark, so the decomposed characters joined equal
    // the decomposition of the joined text.
    QList<QString> decomposed(characters);
    auto character = [&](qsizetype i) -> const QString& {
        if (decomposed[i].isNull()) {
            const QString piece = text.mid(boundaries[i], boundaries[i + 1] - boundaries[i]);
            decomposed[i] = piece.normalized(QString::NormalizationForm_D);
        }
        return decomposed[i];
    };

    for (qsizetype i = 0; i < characters;) {
        // An ASCII character decomposes to itself whatever marks follow it,
        // which rules out most starting points without normalising anything.
        const QChar first = text.at(boundaries[i]);
        if (first.unicode() < 0x80 && first != wanted.front()) {
            ++i;
            continue;
        }
        qsizetype matched = 0;
        qsizetype end = i;
        while (end < characters) {
            const QString& piece = character(end);
            if (QStringView(wanted).mid(matched, piece.size()) != piece)
                break;
            matched += piece.size();
            ++end;
            if (matched == wanted.size())
                break;
        }
        if (matched == wanted.size()) {
            found.append({boundaries[i], boundaries[end]});
            if (maxCount > 0 && found.size() == maxCount)
                break;
            i = end;
        } else {
            ++i;
        }
    }
    return found;
}

QString replacingAll(const QString& text, const QString& target, const QString& replacement) {
    const auto ranges = findAll(text, target);
    if (ranges.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    for (const Range& range : ranges) {
        result += QStringView(text).mid(from, range.start - from);
        result += replacement;
        from = range.end;
    }
    result += QStringView(text).mid(from);
    return result;
}

} // namespace detail

namespace {

// Replaces each character that has a row in the table. Every row finds a
// single character, so one pass gives what applying the rows one after another
// gives when the backslash row goes first, and never escapes an inserted escape.
QString replacingEach(const QString& text, const ReplacementTable& table) {
    QString result;
    result.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        const auto row = std::find_if(table.begin(), table.end(), [c](const auto& r) { return r.first == c; });
        if (row != table.end())
            result += row->second;
        else
            result += c;
    }
    return result;
}

QString replacingInOrder(QString text, std::initializer_list<std::pair<QStringView, QStringView>> rows) {
    for (const auto& [find, replacement] : rows)
        text.replace(find.toString(), replacement.toString());
    return text;
}

ReplacementTable makeBackslashTable(const QString& apostropheEscape) {
    return {
        {QString(QChar(u'\0')), QStringLiteral("\\0")}, {QStringLiteral("\\"), QStringLiteral("\\\\")},
        {QStringLiteral("\t"), QStringLiteral("\\t")},  {QStringLiteral("\n"), QStringLiteral("\\n")},
        {QStringLiteral("\r"), QStringLiteral("\\r")},  {QStringLiteral("\""), QStringLiteral("\\\"")},
        {QStringLiteral("'"), apostropheEscape},
    };
}

// The case of one character through ICU, which applies the full title-case
// mappings (ß gives Ss) that Qt does not offer.
QString titleCase(const QString& character) {
    const auto* source = reinterpret_cast<const UChar*>(character.utf16());
    const auto length = int32_t(character.size());
    QString result(length * 3 + 4, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    int32_t written = u_strToTitle(reinterpret_cast<UChar*>(result.data()), int32_t(result.size()), source, length,
                                   nullptr, "root", &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        result.resize(written);
        status = U_ZERO_ERROR;
        written = u_strToTitle(reinterpret_cast<UChar*>(result.data()), int32_t(result.size()), source, length, nullptr,
                               "root", &status);
    }
    if (U_FAILURE(status))
        return character;
    result.resize(written);
    return result;
}

char32_t firstCodePoint(QStringView text) {
    if (text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[0], text[1]);
    return text[0].unicode();
}

bool isNewline(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

} // namespace

const ReplacementTable& backslashEscapeTable() {
    static const ReplacementTable table = makeBackslashTable(QStringLiteral("\\'"));
    return table;
}

const ReplacementTable& apostropheDoubledEscapeTable() {
    static const ReplacementTable table = makeBackslashTable(QStringLiteral("\\\\'"));
    return table;
}

const ReplacementTable& csvQuoteTable() {
    static const ReplacementTable table{{QStringLiteral("\""), QStringLiteral("\"\"")}};
    return table;
}

const ReplacementTable& htmlEscapeTable() {
    static const ReplacementTable table{
        {QStringLiteral("\""), QStringLiteral("&quot;")},
        {QStringLiteral("<"), QStringLiteral("&lt;")},
        {QStringLiteral("&"), QStringLiteral("&amp;")},
    };
    return table;
}

const QHash<QString, QString>& htmlEntityTable() {
    static const QHash<QString, QString> table{
        {QStringLiteral("&amp;"), QStringLiteral("&")},  {QStringLiteral("&lt;"), QStringLiteral("<")},
        {QStringLiteral("&gt;"), QStringLiteral(">")},   {QStringLiteral("&quot;"), QStringLiteral("\"")},
        {QStringLiteral("&apos;"), QStringLiteral("'")}, {QStringLiteral("&#39;"), QStringLiteral("'")},
        {QStringLiteral("&nbsp;"), QStringLiteral(" ")},
    };
    return table;
}

size_t id(const QString& text) {
    return qHash(text);
}

// --- Case and replacement -------------------------------------------------

QString capitalizedFirst(const QString& text) {
    const QString first = detail::firstCharacters(text, 1);
    return first.toUpper() + text.mid(first.size());
}

QString titleCasedFirst(const QString& text) {
    const QString first = detail::firstCharacters(text, 1);
    if (first.isEmpty())
        return text;
    return titleCase(first) + text.mid(first.size());
}

QString replacingFirst(const QString& text, const QString& target, const QString& replacement) {
    const auto found = detail::findAll(text, target, 1);
    if (found.isEmpty())
        return text;
    QString result = text;
    return result.replace(found.front().start, found.front().end - found.front().start, replacement);
}

// --- Whitespace and lines -------------------------------------------------

QString trimmed(const QString& text) {
    // QChar::isSpace is the Unicode separators plus TAB to CR and NEL, which is
    // exactly the whitespace-and-newlines set.
    return text.trimmed();
}

QString trimmingLeadingWhitespace(const QString& text) {
    // Whole characters go: a space carrying a combining mark is whitespace too.
    const auto boundaries = detail::characterBoundaries(text);
    for (qsizetype i = 0; i + 1 < boundaries.size(); ++i) {
        if (!QChar::isSpace(firstCodePoint(QStringView(text).mid(boundaries[i]))))
            return text.mid(boundaries[i]);
    }
    return {};
}

QString newlinesAsSpaces(const QString& text) {
    return replacingInOrder(text, {{u"\r\n", u" "}, {u"\n", u" "}, {u"\r", u" "}});
}

QString markdownLineBreaks(const QString& text) {
    return replacingInOrder(text, {{u"  \n", u"\n"}, {u"\n", u"  \n"}});
}

QString removingTrailingNewline(const QString& text) {
    if (text.endsWith(u'\n') && !text.endsWith(u"\r\n"))
        return text.chopped(1);
    return text;
}

qint64 lineCount(const QString& text) {
    return 1 + std::count_if(text.begin(), text.end(), isNewline);
}

qint64 lineBreakCount(const QString& text) {
    return lineCount(text) - 1;
}

// --- Escaping and unescaping ----------------------------------------------
// Escapes are matched character by character, not by whole user-perceived
// characters: a quote or backslash followed by a combining mark is escaped too.

QString backslashEscaped(const QString& text) {
    return replacingEach(text, backslashEscapeTable());
}

QString backslashEscapedApostropheDoubled(const QString& text) {
    return replacingEach(text, apostropheDoubledEscapeTable());
}

QString quotesEscaped(const QString& text) {
    return replacingInOrder(text, {{u"\\", u"\\\\"}, {u"\"", u"\\\""}});
}

QString csvQuotesDoubled(const QString& text) {
    return replacingEach(text, csvQuoteTable());
}

QString htmlEscaped(const QString& text) {
    return replacingEach(text, htmlEscapeTable());
}

QString htmlUnescaped(const QString& text) {
    const auto& entities = htmlEntityTable();
    QString result = text;
    for (const QStringView entity : {u"&lt;", u"&gt;", u"&quot;", u"&apos;", u"&#39;", u"&nbsp;", u"&amp;"})
        result.replace(entity.toString(), entities.value(entity.toString()));
    return result;
}

// --- Truncation and filling -----------------------------------------------

QString truncated(const QString& text, qint64 limit, TruncationPosition position, const QString& leader) {
    if (detail::characterCount(text) <= limit)
        return text;
    limit = std::max<qint64>(limit, 0);
    switch (position) {
    case TruncationPosition::head:
        return leader + detail::lastCharacters(text, limit);
    case TruncationPosition::tail:
        return detail::firstCharacters(text, limit) + leader;
    case TruncationPosition::middle:
        break;
    }
    const double half = std::max(0.0, double(limit - detail::characterCount(leader)) / 2.0);
    return detail::firstCharacters(text, qint64(std::ceil(half))) + leader +
           detail::lastCharacters(text, qint64(std::floor(half)));
}

QString truncated(const QString& text, qint64 limit, const QString& trailing) {
    const qint64 kept = limit - detail::characterCount(trailing);
    if (kept > 0 && !text.isEmpty() && limit < detail::characterCount(text))
        return detail::firstCharacters(text, kept) + trailing;
    return text;
}

QString zeroFilled(const QString& text, qint64 length) {
    const qint64 missing = length - detail::characterCount(text);
    if (missing <= 0)
        return text;
    return QString(qsizetype(missing), u'0') + text;
}

} // namespace String
