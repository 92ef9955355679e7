// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubtitleLines.h"
#include "subtitles/SubtitlesCoder.h"

#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <charconv>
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

namespace {

// The common time line, "00:00:01,000 --> 00:00:02,500" and nothing more: the
// search above would find its one match spanning the whole line, so its
// fields read the same straight from their places.
std::optional<std::pair<Subtitles::Time, Subtitles::Time>> readPlainTimeLine(QStringView line) {
    static constexpr char16_t shape[] = u"00:00:00,000 --> 00:00:00,000";
    constexpr qsizetype length = std::size(shape) - 1;
    if (line.size() != length)
        return std::nullopt;
    const char16_t* c = line.utf16();
    for (qsizetype k = 0; k < length; ++k) {
        if (shape[k] == u'0' ? (c[k] < u'0' || c[k] > u'9') : c[k] != shape[k])
            return std::nullopt;
    }
    const auto field = [c](qsizetype at, int width) {
        quint64 value = 0;
        for (int k = 0; k < width; ++k)
            value = value * 10 + quint64(c[at + k] - u'0');
        return value;
    };
    const auto start = Subtitles::Time::fromComponents(field(0, 2), field(3, 2), field(6, 2), field(9, 3));
    const auto end = Subtitles::Time::fromComponents(field(17, 2), field(20, 2), field(23, 2), field(26, 3));
    if (!start || !end)
        return std::nullopt;
    return std::make_pair(*start, *end);
}

// The cues of a text given a line at a time, in one walk: no list of lines,
// no regular expression. Lines are counted from 0 for the errors.
class SrtCueReader {
public:
    // textSize: the text's length, to reserve the list once.
    explicit SrtCueReader(qsizetype textSize) {
        // About one cue for every 64 characters, a short cue's size: spares
        // most of the list's regrowth on large files.
        m_cues.reserve(size_t(textSize / 64));
    }

    void read(QStringView line) {
        const qint64 i = m_line++;
        const QStringView t = SubtitleLines::trimSpaces(line);
        if (t.isEmpty()) {
            if (m_phase == Phase::text) {
                // A cue without text (its time line followed by a blank one)
                // is common in real files: it is kept as an empty cue.
                finishCue();
                m_phase = Phase::index;
            } else if (m_phase == Phase::time) {
                throw SubTitlesError::invalidFile();
            }
            return;
        }
        switch (m_phase) {
        case Phase::index:
            m_number = readCueNumber(t);
            if (!m_number)
                throw SubTitlesError::invalidPosition(i + 1);
            m_phase = Phase::time;
            break;
        case Phase::time:
            m_times = readPlainTimeLine(t);
            if (!m_times)
                m_times = readTimeLine(t);
            if (!m_times)
                throw SubTitlesError::invalidTime(i);
            m_phase = Phase::text;
            break;
        case Phase::text:
            if (!m_text.isEmpty())
                m_text.append(QLatin1Char('\n'));
            m_text.append(t);
            break;
        }
    }

    Subtitles finish() {
        if (m_number) {
            if (!m_times)
                throw SubTitlesError::invalidTime(-1);
            finishCue();
        }
        return Subtitles(std::move(m_cues));
    }

private:
    enum class Phase { index, time, text };

    void finishCue() {
        // The text is gathered in a buffer kept from cue to cue; each cue gets
        // a copy of its own size.
        Subtitles::Cue& cue = m_cues.emplace_back();
        cue.position = m_number;
        cue.startTime = m_times->first;
        cue.endTime = m_times->second;
        cue.text = QString(m_text.constData(), m_text.size());
        m_number.reset();
        m_times.reset();
        m_text.resize(0);
    }

    Phase m_phase = Phase::index;
    qint64 m_line = 0;
    std::optional<qint64> m_number;
    std::optional<std::pair<Subtitles::Time, Subtitles::Time>> m_times;
    QString m_text;
    std::vector<Subtitles::Cue> m_cues;
};

} // namespace

Subtitles Subtitles::Coder::SRT::decode(const QString& text) const {
    SrtCueReader cues(text.size());
    SubtitleLines::LineReader reader(text);
    for (QStringView line; reader.next(line);)
        cues.read(line);
    return cues.finish();
}

// UTF-8, the usual case, is read a piece at a time, in the same one walk.
Subtitles Subtitles::Coder::SRT::decode(const QByteArray& data, TextEncoding encoding) const {
    if (encoding != TextEncoding::utf8)
        return SubtitlesTextFormat::decode(data, encoding);
    SrtCueReader cues(data.size());
    SubtitleLines::readUtf8Pieces(data, [&cues](QStringView text, bool startOfText) {
        SubtitleLines::LineReader reader(text, startOfText);
        for (QStringView line; reader.next(line);)
            cues.read(line);
    });
    return cues.finish();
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

namespace {

// Writes the decimal digits of value, zero-padded to at least width, at out.
char* putPadded(char* out, quint64 value, int width) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i)
        *out++ = '0';
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

char* putClock(char* out, const Subtitles::Time& time) {
    out = putPadded(out, time.hour, 2);
    *out++ = ':';
    out = putPadded(out, time.minute, 2);
    *out++ = ':';
    out = putPadded(out, time.second, 2);
    *out++ = ',';
    return putPadded(out, time.millisecond, 3);
}

// The most a cue takes beside its text: line feeds, a 64-bit number with its
// sign and two times of four 64-bit components.
constexpr qsizetype kCueFrameBytes = 256;

// The text of encode() written straight into UTF-8 bytes: the numbers and
// times as they are, each cue's text through one encoder, with no UTF-16
// copy of the whole.
QByteArray utf8Text(const Subtitles& subtitles) {
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    qsizetype guess = 0;
    for (const Subtitles::Cue& cue : subtitles.cues)
        guess += cue.text.size() + 48;
    QByteArray out;
    out.resize(guess);
    qsizetype used = 0;
    qint64 counter = 0;
    for (size_t i = 0; i < subtitles.cues.size(); ++i) {
        const Subtitles::Cue& cue = subtitles.cues[i];
        const qsizetype most = kCueFrameBytes + encoder.requiredSpace(cue.text.size());
        if (out.size() - used < most)
            out.resize(std::max(out.size() + out.size() / 2, used + most));
        char* const begin = out.data() + used;
        char* p = begin;
        if (i != 0)
            *p++ = '\n';
        qint64 next = counter;
        if (counter < std::numeric_limits<qint64>::max())
            next = counter + 1;
        const qint64 number = cue.position ? *cue.position : next;
        counter = number;
        p = std::to_chars(p, p + 24, number).ptr;
        *p++ = '\n';
        p = putClock(p, cue.startTime);
        p = std::copy_n(" --> ", 5, p);
        p = putClock(p, cue.endTime.timeInSeconds < cue.startTime.timeInSeconds ? cue.startTime : cue.endTime);
        *p++ = '\n';
        p = encoder.appendToBuffer(p, cue.text);
        *p++ = '\n';
        used += p - begin;
    }
    if (encoder.hasError())
        throw SubTitlesError::invalidEncoding();
    out.resize(used);
    return out;
}

} // namespace

// The same text, encoded a cue at a time: the whole text never stands in
// memory twice, once as UTF-16 and once as bytes.
QByteArray Subtitles::Coder::SRT::encode(const Subtitles& subtitles, TextEncoding encoding) const {
    if (encoding == TextEncoding::utf8)
        return utf8Text(subtitles);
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
