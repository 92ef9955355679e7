// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubtitlesCodable.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// None means Qt's converter is not used: decode and encode handle ascii and latin1 before they
// dereference this result, so another value mapped to none needs its own branch in both.
std::optional<QStringConverter::Encoding> qtEncoding(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::utf8:
        return QStringConverter::Utf8;
    case TextEncoding::utf16:
        return QStringConverter::Utf16;
    case TextEncoding::utf16LE:
        return QStringConverter::Utf16LE;
    case TextEncoding::utf16BE:
        return QStringConverter::Utf16BE;
    case TextEncoding::utf32:
        return QStringConverter::Utf32;
    case TextEncoding::ascii:
    case TextEncoding::latin1:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> TextEncodingKit::decode(const QByteArray& bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::ascii || encoding == TextEncoding::latin1) {
        for (char c : bytes) {
            // The cast matters where char is signed: byte 0xE9 would be negative there and pass as
            // ASCII.
            if (encoding == TextEncoding::ascii && static_cast<unsigned char>(c) > 0x7F)
                return std::nullopt;
        }
        return QString::fromLatin1(bytes);
    }
    // Stateless makes a sequence cut off at the end an error, such as a lone 0xC3 in UTF-8, rather
    // than input held for a next call.
    QStringDecoder decoder(*qtEncoding(encoding), QStringConverter::Flag::Stateless);
    // The conversion runs on assignment to QString; with auto it would be put off and hasError()
    // would be asked too early.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QByteArray> TextEncodingKit::encode(const QString& text, TextEncoding encoding) {
    if (encoding == TextEncoding::ascii || encoding == TextEncoding::latin1) {
        // é (U+00E9) fits latin1 but not ascii; € (U+20AC) fits neither, and toLatin1 would
        // replace it without reporting an error.
        const ushort limit = encoding == TextEncoding::ascii ? 0x7F : 0xFF;
        for (QChar c : text) {
            if (c.unicode() > limit)
                return std::nullopt;
        }
        return text.toLatin1();
    }
    QStringEncoder encoder(*qtEncoding(encoding), QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

namespace {

// The encoding a byte-order mark announces.
std::optional<TextEncoding> markedEncoding(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return TextEncoding::utf8;
    // Tested before UTF-16, whose mark FF FE also begins FF FE 00 00. The explicit length keeps
    // the zero bytes, which would otherwise end the literal.
    if (bytes.startsWith(QByteArray("\xFF\xFE\x00\x00", 4)) || bytes.startsWith(QByteArray("\x00\x00\xFE\xFF", 4)))
        return TextEncoding::utf32;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return TextEncoding::utf16;
    return std::nullopt;
}

} // namespace

std::optional<TextEncoding> TextEncodingKit::detect(const QByteArray& bytes) {
    if (const auto marked = markedEncoding(bytes))
        return marked;
    // A full decode serves as the validity check and its text is dropped; empty input counts as
    // UTF-8.
    if (decode(bytes, TextEncoding::utf8))
        return TextEncoding::utf8;
    return std::nullopt;
}

std::optional<QString> TextEncodingKit::decodeDetected(const QByteArray& bytes) {
    return decode(bytes, detectedForDecoding(bytes));
}

TextEncoding TextEncodingKit::detectedForDecoding(const QByteArray& bytes) {
    return markedEncoding(bytes).value_or(TextEncoding::utf8);
}

Subtitles SubtitlesTextFormat::decode(const QByteArray& data, TextEncoding encoding) const {
    const auto text = TextEncodingKit::decode(data, encoding);
    if (!text)
        throw SubTitlesError::invalidEncoding();
    // The virtual text overload, supplied by the concrete format, does the parsing; its own errors
    // pass through unchanged.
    return decode(*text);
}

QByteArray SubtitlesTextFormat::encode(const Subtitles& subtitles, TextEncoding encoding) const {
    const auto bytes = TextEncodingKit::encode(encode(subtitles), encoding);
    if (!bytes)
        throw SubTitlesError::invalidEncoding();
    return *bytes;
}
