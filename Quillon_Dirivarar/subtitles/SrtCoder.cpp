#include "subtitles/SubtitleLines.h"
#include "subtitles/SubtitlesCoder.h"

#include <limits>

namespace {

const QRegularExpression& timeLinePattern() {
    static const QRegularExpression pattern = [] {
        QRegularExpression re(
            QStringLiteral(R"((\d+):(\d{1,2}):(\d{1,2}),(\d{3})\s-->\s(\d+):(\d{2}):(\d{1,2}),(\d{3}))"));
        re.optimize();
        return re;
    }();
    return pattern;
}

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

// The usual time line, "H:MM:SS,mmm --> H:MM:SS,mmm" and nothing else, read
// without the pattern. A line of exactly this shape has exactly one match of
// the pattern, with these groups, so both readings agree; any other line goes
// to the pattern.
bool readPlainTimeLine(QStringView line, quint64 (&v)[8]) {
    qsizetype i = 0;
    const auto number = [&](int minDigits, int maxDigits, quint64& out) {
        const qsizetype begin = i;
        while (i < line.size() && i - begin < maxDigits && line[i] >= u'0' && line[i] <= u'9')
            ++i;
        if (i - begin < minDigits)
            return false;
        const auto value = SubtitleLines::readUnsigned(line.mid(begin, i - begin));
        if (!value)
            return false;
        out = *value;
        return true;
    };
    const auto literal = [&](QStringView text) {
        if (!line.mid(i).startsWith(text))
            return false;
        i += text.size();
        return true;
    };
    constexpr int many = 1 << 20;
    return number(1, many, v[0]) && literal(u":") && number(1, 2, v[1]) && literal(u":") && number(1, 2, v[2]) &&
           literal(u",") && number(3, 3, v[3]) && literal(u" --> ") && number(1, many, v[4]) && literal(u":") &&
           number(2, 2, v[5]) && literal(u":") && number(1, 2, v[6]) && literal(u",") && number(3, 3, v[7]) &&
           i == line.size();
}

std::optional<std::pair<Subtitles::Time, Subtitles::Time>> readTimeLine(QStringView line) {
    quint64 v[8];
    if (!readPlainTimeLine(line, v))
        return SubtitleLines::readTimeRange(timeLinePattern(), line);
    const auto start = Subtitles::Time::fromComponents(v[0], v[1], v[2], v[3]);
    const auto end = Subtitles::Time::fromComponents(v[4], v[5], v[6], v[7]);
    if (!start || !end)
        return std::nullopt;
    return std::make_pair(*start, *end);
}

} // namespace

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

    const std::vector<QStringView> lines = SubtitleLines::split(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const QStringView t = SubtitleLines::trimSpaces(lines[i]);
        if (t.isEmpty()) {
            if (phase == Phase::text) {
                if (cueText.isEmpty())
                    throw SubTitlesError::missingText(qint64(i));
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
                throw SubTitlesError::invalidPosition(qint64(i) + 1);
            phase = Phase::time;
            break;
        case Phase::time:
            times = readTimeLine(t);
            if (!times)
                throw SubTitlesError::invalidTime(qint64(i));
            phase = Phase::text;
            break;
        case Phase::text:
            if (!cueText.isEmpty())
                cueText.append(QLatin1Char('\n'));
            cueText.append(t);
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

QString Subtitles::Coder::SRT::encode(const Subtitles& subtitles) const {
    QString out;
    qsizetype textSize = 0;
    for (const Cue& cue : subtitles.cues)
        textSize += cue.text.size();
    out.reserve(textSize + qsizetype(subtitles.cues.size()) * 48);
    qint64 counter = 0;
    for (const Cue& cue : subtitles.cues) {
        if (!out.isEmpty())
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
    return out;
}
