// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/StringExt.h"
#include "velkkit/StringExt_p.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <nlohmann/json.hpp>
#include <unicode/ubrk.h>

#include <cstdio>
#include <limits>
#include <memory>

namespace String {

namespace {

// Converts texts between forms and cuts them into pieces: JSON and base64 decoding, pattern
// matching, punctuation stripping, word and sentence tokens. The functions share no state and
// build new values, so they can be called in any order. Both tokenizers pass a different ICU break
// type to one segment cutter, which walks the boundaries and copies the text between them. A bad
// pattern or failed iterator gives an empty list and bad base64 gives no value, while the JSON
// parser throws.
QStringList segments(const QString& text, UBreakIteratorType unit) {
    // ICU counts offsets in int32_t, so a longer text gives the empty list, just as an empty text
    // does.
    if (text.isEmpty() || text.size() > std::numeric_limits<int32_t>::max())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    // The iterator reads the text's buffer in place, so the text must stay alive and unchanged
    // until the loop ends.
    std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> iterator(
        ubrk_open(unit, "root", reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()), &status),
        &ubrk_close);
    if (U_FAILURE(status) || !iterator)
        return {};
    QStringList result;
    int32_t start = ubrk_first(iterator.get());
    // Each boundary ends one piece and starts the next: the word boundaries 0, 2, 3, 6 of "Hi you"
    // give "Hi", " " and "you".
    for (int32_t end = ubrk_next(iterator.get()); end != UBRK_DONE; start = end, end = ubrk_next(iterator.get()))
        result.append(text.mid(start, end - start));
    return result;
}

// Unicode-aware \w, \d, \s and \b, as in the ICU expressions patterns are written for.
QRegularExpression compiled(const QString& pattern) {
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

} // namespace

QString unescapedJSONText(const QString& text) {
    QString result = text;
    for (const auto& [escape, character] :
         {std::pair{u"\\u003E", u">"}, std::pair{u"\\u003C", u"<"}, std::pair{u"\\u002F", u"/"},
          std::pair{u"\\u0026", u"&"}, std::pair{u"\\\"", u"\""}, std::pair{u"\\n", u"\n"}})
        result.replace(QString::fromUtf16(escape), QString::fromUtf16(character));

    // Escapes that went through a second round of escaping carry two backslashes.
    const QRegularExpression doubledEscape(QStringLiteral(R"(\\\\u([0-9a-fA-F]{4}))"));
    QList<QRegularExpressionMatch> matches;
    for (auto it = doubledEscape.globalMatch(result); it.hasNext();)
        matches.append(it.next());
    // From the last match back, so the offsets of the earlier ones stay valid.
    for (auto match = matches.crbegin(); match != matches.crend(); ++match) {
        if (!match->hasCaptured(1))
            continue;
        const uint code = match->captured(1).toUInt(nullptr, 16);
        // One half of a surrogate pair is no character by itself, so its escape stays as text.
        if (QChar::isSurrogate(code))
            continue;
        // Seven characters shrink to one, which shifts all later offsets by six. The match keeps
        // its own copy of the subject, so editing the result does not disturb it.
        result.replace(match->capturedStart(), match->capturedLength(), QChar(char16_t(code)));
    }
    return result;
}

QStringList regexMatches(const QString& text, const QString& pattern) {
    const QRegularExpression expression = compiled(pattern);
    if (!expression.isValid()) {
        std::printf("invalid regex: %s\n", qUtf8Printable(expression.errorString()));
        std::fflush(stdout);
        return {};
    }
    QStringList matches;
    for (auto it = expression.globalMatch(text); it.hasNext();)
        matches.append(it.next().captured(0));
    return matches;
}

QString strippedOfPunctuation(const QString& text, qint64 maxLength) {
    // The backtick and "=" count as symbols in Unicode, not punctuation, so \p{P} alone would miss
    // them.
    const QRegularExpression punctuation(QStringLiteral("[\\p{P}`\r\n=]"));
    QString stripped = text;
    stripped.remove(punctuation);
    // Cutting comes after stripping, so removed characters do not use up the limit: "a, b=c" with
    // 3 becomes "a bc", then "a b".
    return detail::firstCharacters(stripped, maxLength);
}

QString base64Encoded(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

std::optional<QString> base64Decoded(const QString& text) {
    // Strict base64: padded to whole groups of four, nothing outside the alphabet.
    if (text.size() % 4 != 0)
        return std::nullopt;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return std::nullopt;
    }
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::Base64Encoding |
                                                                             QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() does its work only on conversion to QString, so the result must be stored before
    // hasError() is asked. Stateless makes a sequence cut off at the end an error.
    QString result = utf8.decode(*decoded);
    if (utf8.hasError())
        return std::nullopt;
    return result;
}

QByteArray cStringUTF8(const QString& text) {
    // QByteArray always keeps a NUL after its last byte.
    return text.toUtf8();
}

nlohmann::json jsonObject(const QString& text) {
    nlohmann::json value = nlohmann::json::parse(text.toStdString());
    // A bare value such as 5 is valid JSON and passes parse(), so it is refused here with the same
    // exception type.
    if (!value.is_object() && !value.is_array())
        throw nlohmann::json::parse_error::create(101, 1, "top-level value must be an object or an array", nullptr);
    return value;
}

QStringList wordTokens(const QString& text) {
    return segments(text, UBRK_WORD);
}

QStringList sentenceTokens(const QString& text) {
    return segments(text, UBRK_SENTENCE);
}

} // namespace String
