// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "subtitles/SubTitlesError.h"
#include "subtitles/Subtitles.h"

#include <QByteArray>
#include <QString>

// The text encodings a subtitle file can be read or written in.
enum class TextEncoding { utf8, ascii, latin1, utf16, utf16LE, utf16BE, utf32 };

namespace TextEncodingKit {
// Bytes to text; none when a byte sequence is not valid in the encoding. A
// byte-order mark at the start is dropped (files from Windows tools carry one).
std::optional<QString> decode(const QByteArray& bytes, TextEncoding encoding);
// Text to bytes without lossy conversion; none when a character cannot be
// represented.
std::optional<QByteArray> encode(const QString& text, TextEncoding encoding);
// The encoding a byte-order mark announces, else UTF-8 when the bytes are
// valid UTF-8; none otherwise.
std::optional<TextEncoding> detect(const QByteArray& bytes);
// The bytes decoded in the encoding detect() announces, with one decoding
// pass; none when there is no such encoding.
std::optional<QString> decodeDetected(const QByteArray& bytes);
// The encoding decodeDetected() decodes in: a byte-order mark's, else UTF-8
// (not yet checked).
TextEncoding detectedForDecoding(const QByteArray& bytes);
} // namespace TextEncodingKit

// Every coder: a document from bytes in an encoding and back.
class SubtitlesCodable {
public:
    virtual ~SubtitlesCodable() = default;
    // The lowercase file extension the coder serves.
    virtual QString fileExtension() const = 0;
    virtual Subtitles decode(const QByteArray& data, TextEncoding encoding) const = 0;
    virtual QByteArray encode(const Subtitles& subtitles, TextEncoding encoding) const = 0;
};

// A coder that also has a text form.
class SubtitlesTextCodable {
public:
    virtual ~SubtitlesTextCodable() = default;
    virtual Subtitles decode(const QString& text) const = 0;
    virtual QString encode(const Subtitles& subtitles) const = 0;
};

// The byte form shared by the text formats: bytes become text in the
// requested encoding (invalidEncoding when they are not valid in it), and the
// written text becomes bytes without loss (invalidEncoding otherwise).
class SubtitlesTextFormat : public SubtitlesCodable, public SubtitlesTextCodable {
public:
    using SubtitlesTextCodable::decode;
    using SubtitlesTextCodable::encode;
    Subtitles decode(const QByteArray& data, TextEncoding encoding) const override;
    QByteArray encode(const Subtitles& subtitles, TextEncoding encoding) const override;
};
