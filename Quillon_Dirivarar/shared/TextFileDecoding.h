// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The reading of text files a person brings (subtitles, dictionaries,
// templates) and the writing back of one in the form it came in. A byte-order
// mark decides the encoding; without one, UTF-16 is told by its zero bytes,
// valid UTF-8 is UTF-8, and anything else is the charset detector's guess
// (uchardet, then ICU's), kept only when every byte converts to a printable
// character. Where the bytes fit a guessed code page and its neighbours alike
// (Windows-1250 and ISO-8859-2, Windows-1252 and ISO-8859-1, Windows-1251 and
// KOI8), the one whose reading gives the letters of one language wins. No
// step ever puts U+FFFD or any other stand-in for a byte.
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
    // How many line breaks end the file; none for forms stored before it was
    // kept, whose saves end as their writer ends them.
    std::optional<int> finalLineBreaks;

    // UTF-8 without a mark, with line feeds and no kept ending: what every
    // writer writes anyway.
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

// Bytes to text in the charset a person chose (a mark of that charset is
// passed over); none when a byte has no character in it or becomes a control
// character, which no text file holds.
std::optional<Decoded> decodeAs(const QByteArray& bytes, const QByteArray& charset);

// The charsets a person can choose to read a file in, by script: Unicode, then
// the code pages of Western, Central European, Baltic, Turkish, Cyrillic,
// Greek, Hebrew, Arabic and Thai text, then those of East Asia.
QList<QByteArray> offeredCharsets();

// The file's text; none when it cannot be read (*error: the platform's
// reason) or no encoding reads it (*error left empty).
std::optional<Decoded> read(const QString& path, QString* error = nullptr);

// Text with line feeds to the form's bytes: its line endings, its mark, its
// charset, and as many line breaks at its end as the file had (a form that
// keeps no ending leaves the text's end as it is). None when a character has
// no place in the charset.
std::optional<QByteArray> encode(const QString& text, const Form& form);

} // namespace TextFileDecoding
