// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubtitleLines.h"
#include "subtitles/SubtitlesCoder.h"

#include "shared/LogMan.h"

#include <QStringList>

namespace {

const QRegularExpression& timingPattern() {
    static const QRegularExpression pattern = [] {
        QRegularExpression re(
            QStringLiteral(R"((?:(\d*):)?(?:(\d*):)(\d*)\.(\d{3})\s-->\s(?:(\d*):)?(?:(\d*):)(\d*)\.(\d{3}))"));
        re.optimize();
        return re;
    }();
    return pattern;
}

// Hours and minutes too large for 64 bits count as 0; seconds and
// milliseconds must read.
std::optional<SubtitleLines::TimeRange> readTiming(QStringView line) {
    return SubtitleLines::readTimeRange(timingPattern(), line, true);
}

// A line with an arrow is a timing line wherever it stands: it begins a cue
// even with no blank line before it, and no identifier, comment or cue text
// holds one.
bool isTimingLine(QStringView line) {
    return line.contains(QLatin1String("-->"));
}

bool isTimeToken(QStringView token) {
    bool digit = false;
    bool separator = false;
    for (const QChar c : token) {
        if (c.isDigit() && c.unicode() < 0x80)
            digit = true;
        else if (c == u':' || c == u'.')
            separator = true;
        else if (c != u',' && c != u';')
            return false;
    }
    return digit && separator;
}

// Whether an arrow line is written as a timing line: one time-like run of
// digits and time punctuation before the first arrow, and another right after
// it. A time that is glued or out of range in such a line makes the file
// unreadable; any other arrow line (an identifier or a region setting holding
// one, a second arrowhead) only spoils its own cue.
bool isWrittenAsTiming(QStringView line) {
    const qsizetype arrow = line.indexOf(QLatin1String("-->"));
    if (arrow < 0)
        return false;
    const QStringView before = SubtitleLines::trimSpaces(line.left(arrow));
    QStringView after = SubtitleLines::trimSpaces(line.mid(arrow + 3));
    qsizetype end = 0;
    while (end < after.size() && !after.at(end).isSpace())
        ++end;
    return isTimeToken(before) && isTimeToken(after.left(end));
}

bool isSkippedBlock(QStringView first) {
    return first.contains(QLatin1String("WEBVTT")) || first.startsWith(QLatin1String("NOTE")) ||
           first.startsWith(QLatin1String("STYLE")) || first.startsWith(QLatin1String("REGION"));
}

// The file's lines, trimmed, one at a time, numbered from 0.
class TrimmedLines {
public:
    explicit TrimmedLines(QStringView text) : m_reader(text) {}
    // The next line, or none after the last one.
    std::optional<QStringView> next() {
        QStringView line;
        if (!m_reader.next(line))
            return std::nullopt;
        ++m_index;
        return SubtitleLines::trimSpaces(line);
    }
    // The index of the line next() gave last.
    qint64 index() const { return m_index; }

private:
    SubtitleLines::LineReader m_reader;
    qint64 m_index = -1;
};

} // namespace

Subtitles Subtitles::Coder::VTT::decode(const QString& text) const {
    std::vector<qint64> skipped;
    Subtitles subtitles = decode(text, skipped);
    if (!skipped.empty())
        LogMan::app().warning(skippedCuesLogLine(skipped));
    return subtitles;
}

QString Subtitles::Coder::VTT::skippedCuesLogLine(const std::vector<qint64>& skippedTimingLines) {
    QStringList numbers;
    for (const qint64 index : skippedTimingLines)
        numbers << QString::number(index + 1);
    return QStringLiteral("WebVTT: %1 cue(s) left out, their timing lines unreadable: line %2")
        .arg(skippedTimingLines.size())
        .arg(numbers.join(QStringLiteral(", ")));
}

Subtitles Subtitles::Coder::VTT::decode(const QString& text, std::vector<qint64>& skippedTimingLines) const {
    skippedTimingLines.clear();
    TrimmedLines lines(text);
    const auto header = lines.next();
    if (!header || !header->contains(QLatin1String("WEBVTT")))
        throw SubTitlesError::invalidFile();

    // The line in hand (lines.index() is its index); none at the end.
    std::optional<QStringView> line;
    const auto advance = [&] { line = lines.next(); };
    // Whether the line in hand goes on the block it stands in.
    const auto inBlock = [&] { return line && !line->isEmpty() && !isTimingLine(*line); };

    advance();
    while (inBlock()) // the header's lines
        advance();

    std::vector<Cue> cues;
    while (line) {
        if (line->isEmpty()) {
            advance();
            continue;
        }
        Cue cue;
        const qint64 first = lines.index();
        if (!isTimingLine(*line)) {
            const QStringView firstLine = *line;
            advance();
            if (!(line && isTimingLine(*line)) && isSkippedBlock(firstLine)) {
                while (inBlock())
                    advance();
                continue;
            }
            if (!line || line->isEmpty())
                throw SubTitlesError::unexpectedEndOfCue(first);
            cue.identifier = firstLine.toString();
        }
        const auto times = readTiming(*line);
        if (!times) {
            if (isWrittenAsTiming(*line))
                throw SubTitlesError::invalidTime(lines.index());
            // The cue goes, from its identifier to the end of its block; the
            // next blank line or arrow line starts afresh.
            skippedTimingLines.push_back(lines.index());
            for (advance(); inBlock(); advance()) {
            }
            continue;
        }
        cue.startTime = times->first;
        cue.endTime = times->second;
        advance();
        if (!inBlock())
            throw SubTitlesError::unexpectedEndOfCue(first);
        cue.text = line->toString();
        for (advance(); inBlock(); advance()) {
            cue.text.append(QLatin1Char('\n'));
            cue.text.append(*line);
        }
        cues.push_back(std::move(cue));
    }
    return Subtitles(std::move(cues));
}

QString Subtitles::Coder::VTT::encode(const Subtitles& subtitles) const {
    QString out = QStringLiteral("WEBVTT\n\n");
    for (const Cue& cue : subtitles.cues) {
        if (cue.identifier)
            out.append(*cue.identifier);
        out.append(QLatin1Char('\n'));
        SubtitleLines::appendTimeLine(out, cue.startTime, cue.endTime, QLatin1Char('.'), QLatin1String(" --> "));
        out.append(cue.text);
        out.append(QLatin1String("\n\n"));
    }
    return out;
}
