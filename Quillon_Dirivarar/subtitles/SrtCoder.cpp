// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubtitleLines.h"
#include "subtitles/SubtitlesCoder.h"

#include <array>
#include <limits>

namespace {

// An optional sign, then ASCII digits, within the signed 64-bit range.
std::optional<qint64> readCueNumber(QStringView text) {
    bool negative = false;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    const auto magnitude = SubtitleLines::readUnsigned(text);
    if (!magnitude)
        return std::nullopt;
    if (negative) {
        if (*magnitude > quint64(std::numeric_limits<qint64>::max()) + 1)
            return std::nullopt;
        return qint64(0 - *magnitude);
    }
    if (*magnitude > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return qint64(*magnitude);
}

// The time line's pattern,
//   (\d+):(\d{1,2}):(\d{1,2}),(\d{3})\s-->\s(\d+):(\d{2}):(\d{1,2}),(\d{3})
// searched for by hand with the classes of ICU's regular expressions, which
// the format was first read with: \d is any Unicode decimal digit (Nd) and \s
// any Unicode white space (tab to carriage return, NEL and the separators Z;
// QChar::isSpace). The line must hold exactly one non-overlapping match,
// anywhere in it.
//
// Every quantifier is followed by a non-digit (a literal or \s) or ends the
// pattern, so a greedy reading never has to give a digit back: a match at a
// given start is decided in one forward step. A start inside a run of digits
// fails when the run's first digit failed, since both see the same rest; so
// only a run's first digit, or the place where the last match ended, is tried.
class TimeLineSearch {
public:
    struct Group {
        qsizetype begin = 0;
        qsizetype end = 0;
    };
    using Groups = std::array<Group, 8>;

    explicit TimeLineSearch(QStringView line) : m_line(line) {}

    // The groups of the only match, or none for no match or more than one.
    std::optional<Groups> onlyMatch() const {
        std::optional<Groups> found;
        bool afterDigit = false;
        qsizetype i = 0;
        while (i < m_line.size()) {
            const qsizetype digit = digitWidth(i);
            if (digit != 0 && !afterDigit) {
                Groups groups;
                qsizetype end = i;
                if (matchAt(end, groups)) {
                    if (found)
                        return std::nullopt;
                    found = groups;
                    i = end;
                    afterDigit = false;
                    continue;
                }
            }
            afterDigit = digit != 0;
            i += digit != 0 ? digit : 1;
        }
        return found;
    }

private:
    // UTF-16 units of the decimal digit at i, 0 when there is none.
    qsizetype digitWidth(qsizetype i) const {
        const char16_t c = m_line[i].unicode();
        if (c >= u'0' && c <= u'9')
            return 1;
        if (c < 0x80)
            return 0;
        if (QChar::isHighSurrogate(c) && i + 1 < m_line.size() && m_line[i + 1].isLowSurrogate())
            return QChar::isDigit(QChar::surrogateToUcs4(c, m_line[i + 1].unicode())) ? 2 : 0;
        return QChar::isDigit(char32_t(c)) ? 1 : 0;
    }

    // Greedy: as many digits as there are, up to most (any number for -1).
    bool digits(qsizetype& i, int least, int most, Group& group) const {
        group.begin = i;
        int count = 0;
        while (i < m_line.size() && (most < 0 || count < most)) {
            const qsizetype width = digitWidth(i);
            if (width == 0)
                break;
            i += width;
            ++count;
        }
        group.end = i;
        return count >= least;
    }

    bool literal(qsizetype& i, QStringView text) const {
        if (!m_line.mid(i).startsWith(text))
            return false;
        i += text.size();
        return true;
    }

    bool space(qsizetype& i) const {
        if (i >= m_line.size() || !m_line[i].isSpace())
            return false;
        ++i;
        return true;
    }

    bool matchAt(qsizetype& i, Groups& g) const {
        return digits(i, 1, -1, g[0]) && literal(i, u":") && digits(i, 1, 2, g[1]) && literal(i, u":") &&
               digits(i, 1, 2, g[2]) && literal(i, u",") && digits(i, 3, 3, g[3]) && space(i) && literal(i, u"-->") &&
               space(i) && digits(i, 1, -1, g[4]) && literal(i, u":") && digits(i, 2, 2, g[5]) && literal(i, u":") &&
               digits(i, 1, 2, g[6]) && literal(i, u",") && digits(i, 3, 3, g[7]);
    }

    QStringView m_line;
};

// The start and end of a time line; none when the line does not hold exactly
// one time range or a field does not read as a number (digits other than
// ASCII match the pattern but do not read).
std::optional<std::pair<Subtitles::Time, Subtitles::Time>> readTimeLine(QStringView line) {
    const auto groups = TimeLineSearch(line).onlyMatch();
    // A time glued to more digits or separators ("00:00:02,1000") is no time.
    if (!groups || !SubtitleLines::standsApart(line, (*groups)[0].begin, (*groups)[7].end))
        return std::nullopt;
    quint64 v[8];
    for (size_t k = 0; k < groups->size(); ++k) {
        const auto [begin, end] = (*groups)[k];
        const auto value = SubtitleLines::readUnsigned(line.mid(begin, end - begin));
        if (!value)
            return std::nullopt;
        v[k] = *value;
    }
    const auto start = Subtitles::Time::fromComponents(v[0], v[1], v[2], v[3]);
    const auto end = Subtitles::Time::fromComponents(v[4], v[5], v[6], v[7]);
    if (!start || !end)
        return std::nullopt;
    return std::make_pair(*start, *end);
}

} // namespace

// One walk over the text, a line at a time: no list of lines, no regular
// expression.
Subtitles Subtitles::Coder::SRT::decode(const QString& text) const {
    enum class Phase { index, time, text };
    Phase phase = Phase::index;
    std::optional<qint64> number;
    std::optional<std::pair<Time, Time>> times;
    QString cueText;
    std::vector<Cue> cues;

    const auto finishCue = [&] {
        cues.push_back(Cue{std::nullopt, number, times->first, times->second, std::move(cueText)});
        number.reset();
        times.reset();
        cueText = QString();
    };

    // About one cue for every 64 characters, a short cue's size: spares most
    // of the list's regrowth on large files.
    cues.reserve(size_t(text.size() / 64));
    SubtitleLines::LineReader reader(text);
    qint64 i = 0;
    for (QStringView line; reader.next(line); ++i) {
        const QStringView t = SubtitleLines::trimSpaces(line);
        if (t.isEmpty()) {
            if (phase == Phase::text) {
                if (cueText.isEmpty())
                    throw SubTitlesError::missingText(i);
                finishCue();
                phase = Phase::index;
            } else if (phase == Phase::time) {
                throw SubTitlesError::invalidFile();
            }
            continue;
        }
        switch (phase) {
        case Phase::index:
            number = readCueNumber(t);
            if (!number)
                throw SubTitlesError::invalidPosition(i + 1);
            phase = Phase::time;
            break;
        case Phase::time:
            times = readTimeLine(t);
            if (!times)
                throw SubTitlesError::invalidTime(i);
            phase = Phase::text;
            break;
        case Phase::text:
            if (cueText.isEmpty()) {
                cueText = t.toString();
            } else {
                cueText.append(QLatin1Char('\n'));
                cueText.append(t);
            }
            break;
        }
    }
    if (number) {
        if (!times)
            throw SubTitlesError::invalidTime(-1);
        finishCue();
    }
    return Subtitles(std::move(cues));
}

namespace {

// One cue as written: a line feed before every cue but the first (the blank
// line between cues), the number, the time line and the text. The number is
// the cue's position, else one more than the last number written.
void appendCue(QString& out, const Subtitles::Cue& cue, bool first, qint64& counter) {
    if (!first)
        out.append(QLatin1Char('\n'));
    qint64 next = counter;
    if (counter < std::numeric_limits<qint64>::max())
        next = counter + 1;
    const qint64 number = cue.position ? *cue.position : next;
    counter = number;
    if (number >= 0)
        SubtitleLines::appendPadded(out, quint64(number), 1);
    else
        out.append(QString::number(number));
    out.append(QLatin1Char('\n'));
    SubtitleLines::appendTimeLine(out, cue.startTime, cue.endTime, QLatin1Char(','), QLatin1String(" --> "));
    out.append(cue.text);
    out.append(QLatin1Char('\n'));
}

// The written text's length in UTF-16 units, close enough to reserve once
// (numbers and time lines take about 48).
qsizetype writtenSizeGuess(const Subtitles& subtitles) {
    qsizetype size = 0;
    for (const Subtitles::Cue& cue : subtitles.cues)
        size += cue.text.size() + 48;
    return size;
}

// The written bytes' length, close enough to reserve once: a cue's text in
// the encoding (exact for UTF-8) and about 48 for its number and time line.
qsizetype writtenBytesGuess(const Subtitles& subtitles, TextEncoding encoding) {
    qsizetype size = 0;
    for (const Subtitles::Cue& cue : subtitles.cues) {
        size += 48;
        switch (encoding) {
        case TextEncoding::ascii:
        case TextEncoding::latin1:
            size += cue.text.size();
            break;
        case TextEncoding::utf16:
        case TextEncoding::utf16LE:
        case TextEncoding::utf16BE:
            size += 2 * cue.text.size();
            break;
        case TextEncoding::utf32:
            size += 4 * cue.text.size();
            break;
        case TextEncoding::utf8:
            for (const QChar c : cue.text)
                size += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 || c.isSurrogate() ? 2 : 3;
            break;
        }
    }
    return size;
}

} // namespace

QString Subtitles::Coder::SRT::encode(const Subtitles& subtitles) const {
    QString out;
    out.reserve(writtenSizeGuess(subtitles));
    qint64 counter = 0;
    for (size_t i = 0; i < subtitles.cues.size(); ++i)
        appendCue(out, subtitles.cues[i], i == 0, counter);
    return out;
}

// The same text, encoded a cue at a time: the whole text never stands in
// memory twice, once as UTF-16 and once as bytes.
QByteArray Subtitles::Coder::SRT::encode(const Subtitles& subtitles, TextEncoding encoding) const {
    QByteArray out;
    out.reserve(writtenBytesGuess(subtitles, encoding));
    QString cueText;
    qint64 counter = 0;
    for (size_t i = 0; i < subtitles.cues.size(); ++i) {
        cueText.clear();
        appendCue(cueText, subtitles.cues[i], i == 0, counter);
        const auto bytes = TextEncodingKit::encode(cueText, encoding);
        if (!bytes)
            throw SubTitlesError::invalidEncoding();
        out.append(*bytes);
    }
    return out;
}
