// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "subtitles/Subtitles.h"

#include <QRegularExpression>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

// Helpers the text coders share: the line enumeration they all number their
// errors by, white-space trimming, and reading time fields.
namespace SubtitleLines {

// Lines one at a time: they end at LF, CR, CR LF, U+2028 or U+2029;
// terminators are not part of a line and one at the very end adds no empty
// line. A UTF-8 byte-order mark that survived decoding is not part of the
// first line.
class LineReader {
public:
    explicit LineReader(QStringView text);
    // A later piece of a text read piece by piece, each ending after a line
    // end: the mark is only dropped where the whole text starts.
    LineReader(QStringView text, bool startOfText);
    // The next line, or false after the last one.
    bool next(QStringView& line);

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

// Drops spaces, tabs and the other Unicode space separators at both ends;
// nothing else.
QStringView trimSpaces(QStringView line);
// Drops white space and line-end characters at both ends.
QStringView trimWhitespace(QStringView text);

// An unsigned decimal number of ASCII digits within 64 bits; none for an empty
// or too large group.
std::optional<quint64> readUnsigned(QStringView digits);

// The only match of the pattern in the line, or none when there is no match or
// more than one.
std::optional<QRegularExpressionMatch> singleMatch(const QRegularExpression& pattern, QStringView line);

using TimeRange = std::pair<Subtitles::Time, Subtitles::Time>;

// Whether the text from begin to end of the line stands apart as a time: not
// glued to more digits or time punctuation (":", ";", ".", ",", "-") on either
// side. "00:00:00.1000", "00;09:56.000" and "000::::56.005" hold text that a
// time pattern matches in part; the part is not the time that was written.
bool standsApart(QStringView line, qsizetype begin, qsizetype end);

// The time range of a time line: the only match of the pattern, which stands
// apart in the line, read from its eight groups (hours, minutes, seconds,
// milliseconds each). Every reader's time line goes through here. None when
// the line holds no such match, when a group that took part matched no digit,
// or when a value does not fit; with lenientHoursMinutes, hours and minutes
// too large for 64 bits count as 0.
std::optional<TimeRange> readTimeRange(const QRegularExpression& pattern, QStringView line,
                                       bool lenientHoursMinutes = false);

// UTF-8 bytes as text a piece at a time, so that a large file never stands
// in memory whole as UTF-16: each piece but the last ends after a line feed
// (no character or CR LF pair is split), and read gets the piece's text with
// whether it starts the whole text (a byte-order mark there is dropped, as in
// a decoding of the whole). Bytes that are not valid UTF-8 throw
// invalidEncoding, also when read has already thrown on an earlier piece: the
// errors are those of decoding first and reading after.
void readUtf8Pieces(const QByteArray& bytes, const std::function<void(QStringView text, bool startOfText)>& read);

} // namespace SubtitleLines

namespace SubtitleLines {
// Appends the number in decimal, zero-padded to at least width digits.
void appendPadded(QString& out, quint64 value, int width);
// "HH:MM:SS<sep>mmm" of the components as stored (wider values in full), then
// the text between, the end likewise, and a line feed.
void appendTimeLine(QString& out, const Subtitles::Time& start, const Subtitles::Time& end, QChar separator,
                    QLatin1String between);
} // namespace SubtitleLines
