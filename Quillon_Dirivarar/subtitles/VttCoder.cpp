#include "subtitles/SubtitleLines.h"
#include "subtitles/SubtitlesCoder.h"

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

// Hours and minutes that are empty or too large count as 0; seconds and
// milliseconds must read.
std::optional<std::pair<Subtitles::Time, Subtitles::Time>> readTiming(QStringView line) {
    const auto match = SubtitleLines::singleMatch(timingPattern(), line);
    return match ? SubtitleLines::timeRange(*match, true) : std::nullopt;
}

bool isSkippedBlock(QStringView first) {
    return first.contains(QLatin1String("WEBVTT")) || first.startsWith(QLatin1String("NOTE")) ||
           first.startsWith(QLatin1String("STYLE")) || first.startsWith(QLatin1String("REGION"));
}

} // namespace

Subtitles Subtitles::Coder::VTT::decode(const QString& text) const {
    std::vector<QStringView> lines = SubtitleLines::split(text);
    for (QStringView& line : lines)
        line = SubtitleLines::trimSpaces(line);
    if (lines.empty() || !lines.front().contains(QLatin1String("WEBVTT")))
        throw SubTitlesError::invalidFile();

    std::vector<Cue> cues;
    size_t i = 0;
    while (i < lines.size()) {
        if (lines[i].isEmpty()) {
            ++i;
            continue;
        }
        const size_t first = i;
        size_t end = i;
        while (end < lines.size() && !lines[end].isEmpty())
            ++end;
        i = end;
        if (isSkippedBlock(lines[first]))
            continue;

        Cue cue;
        size_t textStart = first + 1;
        auto times = readTiming(lines[first]);
        if (!times) {
            if (end - first == 1)
                throw SubTitlesError::unexpectedEndOfCue(qint64(first));
            cue.identifier = lines[first].toString();
            times = readTiming(lines[first + 1]);
            if (!times)
                throw SubTitlesError::invalidTime(qint64(first + 1));
            textStart = first + 2;
        }
        if (textStart >= end)
            throw SubTitlesError::unexpectedEndOfCue(qint64(first));
        cue.startTime = times->first;
        cue.endTime = times->second;
        for (size_t k = textStart; k < end; ++k) {
            if (k > textStart)
                cue.text.append(QLatin1Char('\n'));
            cue.text.append(lines[k]);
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
