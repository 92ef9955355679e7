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

Subtitles Subtitles::Coder::SBV::decode(const QString& text) const {
    const std::vector<QStringView> lines = SubtitleLines::split(text);
    std::vector<Cue> cues;
    qint64 counter = 1;
    size_t i = 0;
    while (true) {
        while (i < lines.size() && lines[i].isEmpty())
            ++i;
        if (i >= lines.size())
            break;
        const size_t a = i;
        const auto match = SubtitleLines::singleMatch(timeLinePattern(), lines[a]);
        const auto times = match ? SubtitleLines::timeRange(*match) : std::nullopt;
        if (!times)
            throw SubTitlesError::invalidTime(qint64(a));
        const auto& [start, end] = *times;
        if (!(end.timeInSeconds > start.timeInSeconds))
            throw SubTitlesError::startTimeAfterEndTime(qint64(a));
        if (a + 1 >= lines.size())
            throw SubTitlesError::unexpectedEOF();
        if (lines[a + 1].isEmpty())
            throw SubTitlesError::invalidTime(qint64(a + 1));
        Cue cue{std::nullopt, counter++, start, end, {}};
        i = a + 1;
        while (i < lines.size() && !lines[i].isEmpty()) {
            if (i > a + 1)
                cue.text.append(QLatin1Char('\n'));
            cue.text.append(lines[i]);
            ++i;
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
        out.append(QLatin1String("\n\n"));
    }
    return out;
}
