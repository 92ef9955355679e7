// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// Operations on texts that every part of the application may call. Each takes
// the text it works on first and returns a new text; none of them modifies its
// argument. Counts, limits and lengths are in user-perceived characters
// (extended grapheme clusters: an emoji with its modifiers, a letter with its
// combining marks and a CR LF pair are one character each).
namespace String {

enum class TruncationPosition { head, middle, tail };

// Pairs of (text to find, replacement), applied in the order the operation
// using them documents.
using ReplacementTable = QList<QPair<QString, QString>>;

const ReplacementTable& backslashEscapeTable();
const ReplacementTable& apostropheDoubledEscapeTable();
const ReplacementTable& csvQuoteTable();
const ReplacementTable& htmlEscapeTable();
const QHash<QString, QString>& htmlEntityTable();

// Equal texts have the same identity within one process.
size_t id(const QString& text);

// --- Paths and file names -------------------------------------------------

// a/b.txt gives a/b, a.tar.gz gives a.tar; repeated and trailing slashes are
// tidied first, and a name that only starts with a dot has no extension.
QString deletingPathExtension(const QString& text);
// "~" or "~user" at the start replaced by that user's home folder.
QString expandingTildeInPath(const QString& text);
// The current user's home folder at the start replaced by "~".
QString abbreviatingWithTildeInPath(const QString& text);
// /a/b.txt gives b.
QString fileBaseName(const QString& text);
// /a/b.txt gives txt; empty when the last component has no extension.
QString fileExtension(const QString& text);
// Every occurrence of the home folder, anywhere in the text, replaced by "~".
QString homeTildePath(const QString& text);
QString removingTrailingSlash(const QString& text);

// --- Web addresses --------------------------------------------------------

// Drops every "https://www.", "https://", "http://", "HTTPS://" and "HTTP://",
// wherever they occur; "www." stays after a plain http scheme.
QString removingURLScheme(const QString& text);
// Percent-encodes everything outside the characters a URL query allows.
QString urlQueryEncoded(const QString& text);
// The text unchanged when it holds a malformed escape or the bytes are not UTF-8.
QString percentDecoded(const QString& text);
std::optional<QUrl> url(const QString& text);
// The text a location is kept under in records and settings: its fully encoded
// address ("file:///home/a/My%20Videos/a%20b.mp4"), the one form every writer uses.
QString storedAddress(const QUrl& url);
// A kept location read back: an absolute path, an encoded address, or the
// decoded form earlier versions kept ("file:///home/a/My Videos/a b.mp4").
// None for an empty text or one that is no address.
std::optional<QUrl> storedUrl(const QString& text);
// Opens the address with the desktop's default application, from any thread.
// Only what MacOSKit::openURL accepts (web and mail addresses) is opened; an
// invalid text does nothing.
void openAsURL(const QString& text);

// --- Case and replacement -------------------------------------------------

// ß... gives SS...
QString capitalizedFirst(const QString& text);
// ß... gives Ss...
QString titleCasedFirst(const QString& text);
// Case-sensitive; canonically equivalent spellings (precomposed or with
// combining marks) match each other, and a match never splits a character.
QString replacingFirst(const QString& text, const QString& target, const QString& replacement);

// --- Whitespace and lines -------------------------------------------------

QString trimmed(const QString& text);
QString trimmingLeadingWhitespace(const QString& text);
QString newlinesAsSpaces(const QString& text);
// Each line break becomes a markdown hard break ("  \n") without doubling existing ones.
QString markdownLineBreaks(const QString& text);
// Drops one final LF; a final CR LF stays.
QString removingTrailingNewline(const QString& text);
// Pieces between newline characters; a CR LF pair counts as two breaks.
qint64 lineCount(const QString& text);
qint64 lineBreakCount(const QString& text);

// --- Escaping and unescaping ----------------------------------------------

// Decodes the escapes JSON writers leave in text (\u003E, \", \n, and
// \\uXXXX with a doubled backslash); surrogate escapes stay as they are.
QString unescapedJSONText(const QString& text);
QString backslashEscaped(const QString& text);
QString backslashEscapedApostropheDoubled(const QString& text);
QString quotesEscaped(const QString& text);
// Doubles every double quote; adds no enclosing quotes.
QString csvQuotesDoubled(const QString& text);
// Escapes &, " and <; > and the apostrophe stay.
QString htmlEscaped(const QString& text);
// Decodes only the entities of htmlEntityTable(), "&amp;" last so nothing is decoded twice.
QString htmlUnescaped(const QString& text);

// --- Patterns, truncation and filling -------------------------------------

// Every whole match, in text order. An invalid pattern prints
// "invalid regex: <reason>" to standard output and gives the empty list.
QStringList regexMatches(const QString& text, const QString& pattern);
// Removes punctuation, backticks, CR, LF and "=", then keeps the first maxLength characters.
QString strippedOfPunctuation(const QString& text, qint64 maxLength);
// head: leader + last `limit` characters; tail: first `limit` characters +
// leader; middle: `limit` characters in all, the leader included. A negative
// limit counts as zero, and in middle a limit shorter than the leader gives the
// leader alone.
QString truncated(const QString& text, qint64 limit, TruncationPosition position, const QString& leader);
// Exactly `limit` characters ending in `trailing` when the text is longer than
// the limit and the limit leaves room for more than the trailing text.
QString truncated(const QString& text, qint64 limit, const QString& trailing);
QString zeroFilled(const QString& text, qint64 length);

// --- Encodings, parsing and tokens ----------------------------------------

QString base64Encoded(const QString& text);
// Nothing for malformed base64 (padding required, no whitespace) or bytes that are not UTF-8.
std::optional<QString> base64Decoded(const QString& text);
// NUL-terminated UTF-8 for C libraries; pass constData() while the array lives.
QByteArray cStringUTF8(const QString& text);
// The text parsed as JSON whose top level is an object or an array. Throws
// nlohmann::json::parse_error for malformed JSON and for a bare top-level value.
nlohmann::json jsonObject(const QString& text);
// Word and sentence segments in text order; whitespace and punctuation
// segments are kept, so the tokens joined give the text back.
QStringList wordTokens(const QString& text);
QStringList sentenceTokens(const QString& text);

} // namespace String

namespace URL {
// A file address for the path after String::expandingTildeInPath; a relative
// path is taken from the current folder.
QUrl expandingTildeInPath(const QString& path);
} // namespace URL
