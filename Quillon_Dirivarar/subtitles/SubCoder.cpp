#include "subtitles/SubtitleLines.h"
#include "subtitles/SubtitlesCoder.h"

#include <cmath>

namespace {

// {25}{50}{y:i}Hello gives 25, 50, y:i and Hello: an opening brace is dropped,
// a closing brace ends a piece.
QStringList pieces(QStringView part) {
    QStringList list;
    QString buffer;
    for (QChar c : part) {
        if (c == u'{')
            continue;
        if (c == u'}') {
            if (!buffer.isEmpty())
                list << buffer;
            buffer.clear();
            continue;
        }
        buffer.append(c);
    }
    if (!buffer.isEmpty())
        list << buffer;
    return list;
}

double readFrame(const QString& piece) {
    bool ok = false;
    const double value = piece.toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace

Subtitles Subtitles::Coder::SUB::decode(const QString& text) const {
    std::vector<Cue> cues;
    for (QStringView raw : SubtitleLines::split(text)) {
        const QStringView line = SubtitleLines::trimWhitespace(raw);
        if (line.isEmpty())
            continue;
        double startFrame = 0;
        double endFrame = 0;
        QString cueText;
        bool firstPart = true;
        for (QStringView part : line.split(u'|')) {
            QStringList list = pieces(part);
            if (firstPart) {
                if (list.size() < 3)
                    throw SubTitlesError::invalidFile();
                startFrame = readFrame(list.takeFirst());
                endFrame = readFrame(list.takeFirst());
                firstPart = false;
            }
            if (!cueText.isEmpty())
                cueText.append(QLatin1Char('\n'));
            if (!list.isEmpty())
                cueText.append(list.last());
        }
        if (cueText.isEmpty())
            continue;
        // A rate of 0 or frame numbers such as "inf" give seconds outside the
        // time model; the time constructor reads those as 0.
        cues.push_back(Cue{std::nullopt, std::nullopt, Time::fromSeconds(startFrame / framerate),
                           Time::fromSeconds(endFrame / framerate), cueText});
    }
    return Subtitles(std::move(cues));
}

QString Subtitles::Coder::SUB::encode(const Subtitles&) const {
    throw SubTitlesError::coderDoesntSupportEncoding();
}

QByteArray Subtitles::Coder::SUB::encode(const Subtitles&, TextEncoding) const {
    throw SubTitlesError::coderDoesntSupportEncoding();
}
