// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The reading of text files a person brings (subtitles, dictionaries,
// templates) and the writing back of one in the form it came in. A byte-order
// mark decides the encoding; without one, UTF-16 is told by its zero bytes,
// valid UTF-8 is UTF-8, and anything else is the charset detector's guess
// (uchardet, then ICU's), kept only when every byte converts to a printable
// character. No step ever puts U+FFFD or any other stand-in for a byte.
namespace TextFileDecoding {

enum class LineEnding { lf, crlf, cr };

// How a file's text was stored: what its save writes again.
struct Form {
    // ICU's name of the charset: "UTF-8", "UTF-16LE", "windows-1252", ...
    QByteArray charset = "UTF-8";
    bool byteOrderMark = false;
    LineEnding lineEnding = LineEnding::lf;
    // The charset came from a guess, not from a mark or valid UTF-8.
    bool guessed = false;

    // UTF-8 without a mark and with line feeds: what every writer writes anyway.
    bool isPlain() const;
    // The charset as a person knows it: "UTF-16 LE", "Windows-1252", "Shift_JIS".
    QString displayName() const;
    // One line for the store, read back by fromStored; "" for a plain form, so
    // records stored before the form existed read as plain.
    QString storedText() const;
    static Form fromStored(const QString& text);
    bool operator==(const Form&) const = default;
};

struct Decoded {
    QString text; // without the mark, line endings as in the file
    Form form;
};

// Bytes to text; none when no encoding reads every byte. No bytes give "".
std::optional<Decoded> decode(const QByteArray& bytes);

// The file's text; none when it cannot be read (*error: the platform's
// reason) or no encoding reads it (*error left empty).
std::optional<Decoded> read(const QString& path, QString* error = nullptr);

// Text with line feeds to the form's bytes: its line endings, its mark, its
// charset. None when a character has no place in the charset.
std::optional<QByteArray> encode(const QString& text, const Form& form);

} // namespace TextFileDecoding
