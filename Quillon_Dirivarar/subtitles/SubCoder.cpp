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

namespace {

// The cues of a text given a line at a time.
class SubCueReader {
public:
    // cueCount: about how many cues the text holds, to size the list once.
    SubCueReader(double framerate, qsizetype cueCount) : m_rate(framerate) { m_cues.reserve(size_t(cueCount)); }

    void read(QStringView raw) {
        const QStringView line = SubtitleLines::trimWhitespace(raw);
        if (line.isEmpty())
            return;
        if (std::exchange(m_firstLine, false)) {
            if (const auto stated = statedFrameRate(line)) {
                m_rate = *stated;
                return;
            }
        }
        double startFrame = 0;
        double endFrame = 0;
        QString& cueText = m_text;
        cueText.resize(0);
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
            return;
        // The text is gathered in a buffer kept from cue to cue; a cue holds
        // a copy of its own size, or shares the one before when the text is
        // the same (files of many short cues often say the same again).
        QString text = !m_cues.empty() && m_cues.back().text == cueText ? m_cues.back().text
                                                                        : QString(cueText.constData(), cueText.size());
        // A rate of 0 or frame numbers such as "inf" give seconds outside the
        // time model; the time constructor reads those as 0.
        m_cues.push_back(Subtitles::Cue{std::nullopt, std::nullopt, Subtitles::Time::fromSeconds(startFrame / m_rate),
                                        Subtitles::Time::fromSeconds(endFrame / m_rate), std::move(text)});
    }

    Subtitles finish() { return Subtitles(std::move(m_cues)); }

private:
    double m_rate;
    bool m_firstLine = true;
    QString m_text;
    std::vector<Subtitles::Cue> m_cues;
};

// The lines of the bytes, split at CR or LF, that hold more than ASCII white
// space: at most one cue each. A list of a million small cues then takes its
// memory once instead of growing through copies of itself.
qsizetype filledLines(const QByteArray& data) {
    qsizetype count = 0;
    bool filled = false;
    for (const char c : data) {
        if (c == '\n' || c == '\r') {
            count += filled;
            filled = false;
        } else if (c != ' ' && c != '\t') {
            filled = true;
        }
    }
    return count + filled;
}

} // namespace

Subtitles Subtitles::Coder::SUB::decode(const QByteArray& data, TextEncoding encoding) const {
    if (isImageSubtitles(data))
        throw SubTitlesError::imageSubtitles();
    if (encoding != TextEncoding::utf8)
        return SubtitlesTextFormat::decode(data, encoding);
    // UTF-8 a piece at a time: a large file's text never stands whole in
    // memory beside its cues.
    SubCueReader cues(framerate, filledLines(data));
    SubtitleLines::readUtf8Pieces(data, [&cues](QStringView text, bool startOfText) {
        SubtitleLines::LineReader reader(text, startOfText);
        for (QStringView line; reader.next(line);)
            cues.read(line);
    });
    return cues.finish();
}

Subtitles Subtitles::Coder::SUB::decode(const QString& text) const {
    SubCueReader cues(framerate, 0);
    SubtitleLines::LineReader reader(text);
    for (QStringView line; reader.next(line);)
        cues.read(line);
    return cues.finish();
}

QString Subtitles::Coder::SUB::encode(const Subtitles&) const {
    throw SubTitlesError::coderDoesntSupportEncoding();
}

QByteArray Subtitles::Coder::SUB::encode(const Subtitles&, TextEncoding) const {
    throw SubTitlesError::coderDoesntSupportEncoding();
}
