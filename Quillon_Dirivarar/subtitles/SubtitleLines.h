#pragma once

#include "subtitles/Subtitles.h"

#include <QRegularExpression>
#include <QStringView>

#include <optional>
#include <vector>

// Helpers the text coders share: the line enumeration they all number their
// errors by, white-space trimming, and reading time fields.
namespace SubtitleLines {

// Lines end at LF, CR, CR LF, U+2028 or U+2029; terminators are not part of a
// line and one at the very end adds no empty line. A UTF-8 byte-order mark
// that survived decoding is not part of the first line.
std::vector<QStringView> split(QStringView text);

// The same lines one at a time, for readers that walk the text once without
// keeping the list.
class LineReader {
public:
    explicit LineReader(QStringView text);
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

} // namespace SubtitleLines

namespace SubtitleLines {
// Appends the number in decimal, zero-padded to at least width digits.
void appendPadded(QString& out, quint64 value, int width);
// "HH:MM:SS<sep>mmm" of the components as stored (wider values in full), then
// the text between, the end likewise, and a line feed.
void appendTimeLine(QString& out, const Subtitles::Time& start, const Subtitles::Time& end, QChar separator,
                    QLatin1String between);
// Start and end from the eight groups of a time-line match (hours, minutes,
// seconds, milliseconds each). With lenientHoursMinutes an empty or too large
// hours or minutes group counts as 0; otherwise, as for seconds and
// milliseconds, it makes the line unusable.
std::optional<std::pair<Subtitles::Time, Subtitles::Time>> timeRange(const QRegularExpressionMatch& match,
                                                                     bool lenientHoursMinutes = false);
} // namespace SubtitleLines
