// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubtitleLines.h"
#include "subtitles/SubtitlesCoder.h"

#include <cmath>
#include <utility>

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

// The frame rate a first line such as {1}{1}23.976 or {0}{0}25 states: a cue
// of frame 0 or 1 to the same frame whose whole text is a plausible rate.
std::optional<double> statedFrameRate(QStringView line) {
    if (line.contains(u'|'))
        return std::nullopt;
    const QStringList list = pieces(line);
    if (list.size() != 3 || list[0] != list[1])
        return std::nullopt;
    const double frame = readFrame(list[0]);
    if (frame != 0 && frame != 1)
        return std::nullopt;
    bool ok = false;
    const double rate = list[2].toDouble(&ok);
    if (!ok || !(rate >= 1 && rate <= 1000))
        return std::nullopt;
    return rate;
}

// An MPEG program stream's pack header: the .sub half of a VobSub pair, whose
// subtitles are pictures.
bool isImageSubtitles(const QByteArray& data) {
    return data.startsWith(QByteArray("\x00\x00\x01\xBA", 4));
}

} // namespace

Subtitles Subtitles::Coder::SUB::decode(const QByteArray& data, TextEncoding encoding) const {
    if (isImageSubtitles(data))
        throw SubTitlesError::imageSubtitles();
    return SubtitlesTextFormat::decode(data, encoding);
}

Subtitles Subtitles::Coder::SUB::decode(const QString& text) const {
    std::vector<Cue> cues;
    double rate = framerate;
    bool firstLine = true;
    SubtitleLines::LineReader reader(text);
    for (QStringView raw; reader.next(raw);) {
        const QStringView line = SubtitleLines::trimWhitespace(raw);
        if (line.isEmpty())
            continue;
        if (std::exchange(firstLine, false)) {
            if (const auto stated = statedFrameRate(line)) {
                rate = *stated;
                continue;
            }
        }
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
        cues.push_back(Cue{std::nullopt, std::nullopt, Time::fromSeconds(startFrame / rate),
                           Time::fromSeconds(endFrame / rate), cueText});
    }
    return Subtitles(std::move(cues));
}

QString Subtitles::Coder::SUB::encode(const Subtitles&) const {
    throw SubTitlesError::coderDoesntSupportEncoding();
}

QByteArray Subtitles::Coder::SUB::encode(const Subtitles&, TextEncoding) const {
    throw SubTitlesError::coderDoesntSupportEncoding();
}
