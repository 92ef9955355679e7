// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubtitleLines.h"
#include "subtitles/SubTitlesError.h"

#include <QStringDecoder>

#include <cstring>

namespace SubtitleLines {

LineReader::LineReader(QStringView text) : LineReader(text, true) {}

LineReader::LineReader(QStringView text, bool startOfText) : m_text(text) {
    // One mark at most is dropped; a second one right after it stays as text.
    if (startOfText && m_text.startsWith(QChar(0xFEFF)))
        m_text = m_text.mid(1);
}

// The line is a view into the text given to the constructor, so that text must stay alive and
// unchanged while lines are in use. With readUtf8Pieces that means only until the callback
// returns, because its buffer is used again for the next piece.
bool LineReader::next(QStringView& line) {
    const qsizetype size = m_text.size();
    // The position can stand one past the size: "ab" without a line end leaves it at 3. "ab" with
    // a final line feed also leaves it at 3, which is then the size, so no empty line follows.
    if (m_pos >= size)
        return false;
    const char16_t* data = m_text.utf16();
    const auto isLineEnd = [](char16_t c) {
        return c <= u'\r' ? (c == u'\n' || c == u'\r') : (c == 0x2028 || c == 0x2029);
    };
    qsizetype end = m_pos;
    while (end < size && !isLineEnd(data[end]))
        ++end;
    line = m_text.mid(m_pos, end - m_pos);
    m_pos = end + 1;
    // CR LF must count as one line end; otherwise an empty line would appear between the two and
    // shift the index of every later line.
    if (end + 1 < size && data[end] == u'\r' && data[end + 1] == u'\n')
        ++m_pos;
    return true;
}

namespace {
bool isSpace(QChar c) {
    const char16_t u = c.unicode();
    if (u == u' ' || u == u'\t')
        return true;
    if (u < 0x80)
        return false;
    // Takes in the no-break space, for instance, but not U+2028 and U+2029, which have categories
    // of their own.
    return c.category() == QChar::Separator_Space;
}
} // namespace

QStringView trimSpaces(QStringView line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isSpace(line[begin]))
        ++begin;
    while (end > begin && isSpace(line[end - 1]))
        --end;
    return line.mid(begin, end - begin);
}

QStringView trimWhitespace(QStringView text) {
    return text.trimmed();
}

std::optional<quint64> readUnsigned(QStringView digits) {
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        // Both steps are checked because either can overflow: 18446744073709551615 still fits,
        // while a final 6 instead of 5 passes the multiplication and fails in the addition.
        if (__builtin_mul_overflow(value, quint64(10), &value) ||
            __builtin_add_overflow(value, quint64(u - u'0'), &value))
            return std::nullopt;
    }
    return value;
}

// Looks for a second match before accepting the first, so a line with two candidates is refused
// instead of read from the leftmost.
std::optional<QRegularExpressionMatch> singleMatch(const QRegularExpression& pattern, QStringView line) {
    QRegularExpressionMatchIterator it = pattern.globalMatch(line);
    if (!it.hasNext())
        return std::nullopt;
    QRegularExpressionMatch first = it.next();
    if (it.hasNext())
        return std::nullopt;
    return first;
}

namespace {

// About 64 KiB a piece: the piece's text stays in the processor's cache.
constexpr qsizetype kPieceBytes = 64 * 1024;

// The end of the piece that starts at begin: just after the first line feed
// at or beyond the piece size, else the end of the bytes.
qsizetype pieceEnd(const QByteArray& bytes, qsizetype begin) {
    // The last byte of a full-size piece. From begin 0 this is 65535: a line feed there ends the
    // piece at 65536, and if the next one is at 70000 the piece ends at 70001.
    const qsizetype from = begin + kPieceBytes - 1;
    // Also covers empty input, where the size less 1 is -1, so memchr is not reached.
    if (from >= bytes.size() - 1)
        return bytes.size();
    // In UTF-8 the line feed byte is never part of a longer character, so a cut after it splits
    // none. Without a further line feed, as in a file with CR line ends, the whole rest is one
    // piece.
    const void* feed = std::memchr(bytes.constData() + from, '\n', size_t(bytes.size() - from));
    return feed ? static_cast<const char*>(feed) - bytes.constData() + 1 : bytes.size();
}

// Decodes the piece into text; false when it is not valid UTF-8. Only the
// first piece may drop a byte-order mark.
bool decodePiece(QByteArrayView piece, bool first, QString& text) {
    // Stateless makes a character cut off at the end of the piece an error instead of keeping it
    // for a later call. On later pieces ConvertInitialBom keeps a leading U+FEFF as text.
    QStringDecoder decoder(QStringConverter::Utf8, first ? QStringConverter::Flag::Stateless
                                                         : QStringConverter::Flag::Stateless |
                                                               QStringConverter::Flag::ConvertInitialBom);
    // requiredSpace is an upper bound, so the text is cut to what was really written afterwards.
    text.resize(decoder.requiredSpace(piece.size()));
    const QChar* end = decoder.appendToBuffer(text.data(), piece);
    text.resize(end - text.constData());
    return !decoder.hasError();
}

} // namespace

void readUtf8Pieces(const QByteArray& bytes, const std::function<void(QStringView, bool)>& read) {
    QString text;
    qsizetype begin = 0;
    // The body runs once even for empty bytes, so read is still called, with an empty text that
    // starts the whole.
    do {
        const qsizetype end = pieceEnd(bytes, begin);
        const QByteArrayView piece(bytes.constData() + begin, end - begin);
        if (!decodePiece(piece, begin == 0, text))
            throw SubTitlesError::invalidEncoding();
        try {
            read(text, begin == 0);
        } catch (...) {
            // A fault in the bytes further on is the error to report.
            for (qsizetype rest = end; rest < bytes.size();) {
                const qsizetype restEnd = pieceEnd(bytes, rest);
                // The remaining pieces are only decoded, never read. The buffer can be overwritten
                // because read has already ended.
                if (!decodePiece(QByteArrayView(bytes.constData() + rest, restEnd - rest), false, text))
                    throw SubTitlesError::invalidEncoding();
                rest = restEnd;
            }
            throw;
        }
        begin = end;
    } while (begin < bytes.size());
}

} // namespace SubtitleLines

// Digits are gathered from the last to the first and written out backwards: 7 at width 3 gives
// 007, and 1234 at width 2 stays 1234. The loop runs at least once so that 0 gives a digit, and
// the 20 digits of the largest 64-bit value fit the buffer.
void SubtitleLines::appendPadded(QString& out, quint64 value, int width) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i)
        out.append(QLatin1Char('0'));
    while (n > 0)
        out.append(QLatin1Char(digits[--n]));
}

namespace {
void appendClock(QString& out, const Subtitles::Time& time, QChar separator) {
    SubtitleLines::appendPadded(out, time.hour, 2);
    out.append(QLatin1Char(':'));
    SubtitleLines::appendPadded(out, time.minute, 2);
    out.append(QLatin1Char(':'));
    SubtitleLines::appendPadded(out, time.second, 2);
    out.append(separator);
    SubtitleLines::appendPadded(out, time.millisecond, 3);
}
} // namespace

void SubtitleLines::appendTimeLine(QString& out, const Subtitles::Time& start, const Subtitles::Time& end,
                                   QChar separator, QLatin1String between) {
    appendClock(out, start, separator);
    out.append(between);
    // A cue that ends before it starts is written ending where it starts:
    // players drop it otherwise.
    appendClock(out, end.timeInSeconds < start.timeInSeconds ? start : end, separator);
    out.append(QLatin1Char('\n'));
}

bool SubtitleLines::standsApart(QStringView line, qsizetype begin, qsizetype end) {
    // Code points, not UTF-16 units: a digit beyond the 16-bit range glues too.
    const auto gluing = [](char32_t c) {
        // isDigit accepts the decimal digits of any script, not just ASCII.
        return QChar::isDigit(c) || c == U':' || c == U';' || c == U'.' || c == U',' || c == U'-';
    };
    const auto before = [&]() -> char32_t {
        if (begin >= 2 && line[begin - 1].isLowSurrogate() && line[begin - 2].isHighSurrogate())
            return QChar::surrogateToUcs4(line[begin - 2], line[begin - 1]);
        return line[begin - 1].unicode();
    };
    const auto after = [&]() -> char32_t {
        if (end + 1 < line.size() && line[end].isHighSurrogate() && line[end + 1].isLowSurrogate())
            return QChar::surrogateToUcs4(line[end], line[end + 1]);
        return line[end].unicode();
    };
    // The bounds tests must come first: before() and after() read the neighbouring character
    // without a check and would run off the line at its start or end.
    return (begin <= 0 || !gluing(before())) && (end >= line.size() || !gluing(after()));
}

std::optional<SubtitleLines::TimeRange> SubtitleLines::readTimeRange(const QRegularExpression& pattern,
                                                                     QStringView line, bool lenientHoursMinutes) {
    const auto match = singleMatch(pattern, line);
    // Group 8 must have taken part, so a pattern with fewer groups is refused before the loop
    // reads all eight.
    if (!match || match->lastCapturedIndex() != 8 || !standsApart(line, match->capturedStart(0), match->capturedEnd(0)))
        return std::nullopt;
    quint64 v[8];
    for (int i = 0; i < 8; ++i) {
        const QStringView group = match->capturedView(i + 1);
        // A group that took no part (the optional hours) reads as empty.
        if (group.isEmpty() && match->capturedStart(i + 1) >= 0)
            return std::nullopt;
        const auto value = readUnsigned(group);
        // The remainder is 0 for hours and 1 for minutes in both times, so indexes 0, 1, 4 and 5
        // may fall back to 0. An optional hours group that took no part has no value either, so it
        // passes only when lenient.
        const bool lenient = lenientHoursMinutes && (i % 4) < 2;
        if (!value && !lenient)
            return std::nullopt;
        v[i] = value.value_or(0);
    }
    const auto start = Subtitles::Time::fromComponents(v[0], v[1], v[2], v[3]);
    const auto end = Subtitles::Time::fromComponents(v[4], v[5], v[6], v[7]);
    // One time that fromComponents refuses rejects the whole line; the order of start and end is
    // not checked here.
    if (!start || !end)
        return std::nullopt;
    return std::make_pair(*start, *end);
}
