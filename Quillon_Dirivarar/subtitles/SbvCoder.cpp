// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubtitleLines.h"
#include "subtitles/SubtitlesCoder.h"

namespace {

const QRegularExpression& timeLinePattern() {
    static const QRegularExpression pattern = [] {
        QRegularExpression re(
            QStringLiteral(R"(^(\d+):(\d{1,2}):(\d{1,2})\.(\d{3}),(\d+):(\d{2}):(\d{1,2})\.(\d{3})$)"));
        re.optimize();
        return re;
    }();
    return pattern;
}

} // namespace

// Walks the lines once: blank lines between cues are skipped, a time line opens a cue, and the
// lines after it are its text. Text without any cue gives an empty list.
Subtitles Subtitles::Coder::SBV::decode(const QString& text) const {
    SubtitleLines::LineReader reader(text);
    // Starts at -1 so that the first line read counts as 0 in the errors.
    qint64 index = -1;
    const auto next = [&](QStringView& line) {
        if (!reader.next(line))
            return false;
        ++index;
        return true;
    };
    std::vector<Cue> cues;
    qint64 counter = 1;
    for (QStringView line; next(line);) {
        if (line.isEmpty())
            continue;
        // Kept because reading the text lines moves index on.
        const qint64 a = index;
        const auto times = SubtitleLines::readTimeRange(timeLinePattern(), line);
        if (!times)
            throw SubTitlesError::invalidTime(a);
        const auto& [start, end] = *times;
        // Equal times are refused too: 0:00:01.000,0:00:01.000 throws.
        if (!(end.timeInSeconds > start.timeInSeconds))
            throw SubTitlesError::startTimeAfterEndTime(a);
        if (!next(line))
            throw SubTitlesError::unexpectedEOF();
        if (line.isEmpty())
            throw SubTitlesError::invalidTime(a + 1);
        // The format carries no cue numbers, so positions are counted from 1.
        Cue cue{std::nullopt, counter++, start, end, line.toString()};
        // A blank line or the end of the text closes the cue, so the last one needs no blank line
        // after it.
        while (next(line) && !line.isEmpty()) {
            cue.text.append(QLatin1Char('\n'));
            cue.text.append(line);
        }
        cues.push_back(std::move(cue));
    }
    return Subtitles(std::move(cues));
}

QString Subtitles::Coder::SBV::encode(const Subtitles& subtitles) const {
    QString out;
    for (size_t k = 0; k < subtitles.cues.size(); ++k) {
        const Cue& cue = subtitles.cues[k];
        SubtitleLines::appendTimeLine(out, cue.startTime, cue.endTime, QLatin1Char('.'), QLatin1String(","));
        if (cue.text.isEmpty())
            throw SubTitlesError::missingText(qint64(k));
        out.append(cue.text);
        // The second line feed makes the blank line at which decode ends a cue.
        out.append(QLatin1String("\n\n"));
    }
    return out;
}
