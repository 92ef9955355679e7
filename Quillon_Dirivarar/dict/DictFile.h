// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RDict.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

// The dictionary file: tab-separated text with the header
// "keyword\treplace\tpriority\toptions" and one entry a line. The writer
// quotes a field (double quotes around it, every quote inside doubled) only
// when it holds a tab, a line break or a double quote, or starts or ends with
// white space, so that every entry reads back exactly as it was written. The
// reader also takes comma- and semicolon-separated files with quoted fields
// and columns in any order. Headless and database-free: the editor model does
// the file panels, the alerts and the database write.
namespace DictFile {

// The six option letters of one entry, "Y" or "N" each, in this order:
// is_fav, is_regex, is_disabled, is_as_translate, is_case_sensitive, is_word.
QString optionsText(const RDict& dict);
// One entry line: keyword, tab, replace, tab, priority text, tab, option letters.
QString exportLine(const RDict& dict);
// The whole file: the header, then one line per entry, joined by "\n" with no
// line break after the last; UTF-8 bytes.
QByteArray exportText(const QList<RDict>& dicts);

// Bytes to text as TextFileDecoding reads every file a person brings: a
// byte-order mark decides the encoding and is dropped; without one, UTF-16 by
// its zero bytes, valid UTF-8, else the detectors' guess that converts every
// byte. Nothing when no decoding works. No bytes give "".
std::optional<QString> decode(const QByteArray& bytes);

// One data row read: column name -> value. Every header column is present,
// empty when the row is short.
using Row = QHash<QString, QString>;
// What stopped a parse: a message for the user that names the line, and that
// line, counted from 1 (line breaks inside quoted fields count).
struct ParseError {
    QString message;
    qsizetype line = 0;
};

// Reads delimiter-separated text with a header row:
// - a leading byte-order mark is ignored;
// - the delimiter is the first comma, semicolon or tab of the first line of the
//   text trimmed of white space other than tabs, outside double-quoted
//   stretches; a comma when there is none;
// - rows end at LF, CR or CRLF; the first row holds the column names;
// - white space before a field's first character is skipped;
// - a field that starts with a double quote runs to the next lone quote, a
//   doubled quote inside standing for one, delimiters and line breaks
//   included; only white space, the delimiter or a line break may follow it;
// - in any other field a double quote must be doubled;
// - each data row maps the column names to its fields: empty for a short row,
//   extra fields dropped, the later of two columns of one name winning;
// - a line break at the very end adds no row; any other empty line is a row
//   of empty values.
// Either every data row, in file order, or the first error.
std::variant<QList<Row>, ParseError> parse(const QString& text);

// The integer of a priority text: leading white space, an optional "+" or "-",
// then decimal digits to the end, within 64 bits; 0 for anything else.
qint64 priorityValue(const QString& text);

// A new entry from one row, with a fresh id, the current time as create_time
// and the given group. Missing columns leave their fields empty; option
// position n sets its flag when the letter there is exactly "Y".
RDict entryFromRow(const Row& row, qint64 group);

} // namespace DictFile
