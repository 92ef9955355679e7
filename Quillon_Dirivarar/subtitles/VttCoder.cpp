// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubtitleLines.h"
#include "subtitles/SubtitleMarkup.h"
#include "subtitles/SubtitlesCoder.h"

#include "shared/LogMan.h"

#include <QHash>
#include <QStringList>

#include <utility>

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

// The settings written after the timing line's end time; none when nothing is.
std::optional<QString> cueSettings(QStringView line) {
    const QRegularExpressionMatch match = timingPattern().match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const QStringView after = SubtitleLines::trimSpaces(line.mid(match.capturedEnd(0)));
    return after.isEmpty() ? std::nullopt : std::optional<QString>(after.toString());
}

// The character a reference at i stands for (&amp; &#38; &#x26;), with the
// reference's length; none for an "&" that begins no reference, which is text.
std::optional<std::pair<QString, qsizetype>> characterReference(QStringView text, qsizetype i) {
    const qsizetype end = text.indexOf(u';', i);
    if (end < 0 || end - i > 12)
        return std::nullopt;
    const QStringView name = text.sliced(i + 1, end - i - 1);
    const qsizetype length = end - i + 1;
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},     {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},      {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},    {QStringLiteral("nbsp"), QString(QChar(0x00A0))},
        {QStringLiteral("lrm"), QString(QChar(0x200E))}, {QStringLiteral("rlm"), QString(QChar(0x200F))}};
    if (const auto it = named.constFind(name.toString()); it != named.constEnd())
        return std::pair{*it, length};
    if (!name.startsWith(u'#') || name.size() < 2)
        return std::nullopt;
    bool ok = false;
    const bool hex = name.at(1) == u'x' || name.at(1) == u'X';
    const uint code = (hex ? name.mid(2) : name.mid(1)).toUInt(&ok, hex ? 16 : 10);
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    const char32_t c = code;
    return std::pair{QString::fromUcs4(&c, 1), length};
}

// Cue text as a row holds it: every character reference read once, the
// tags (<i>, <v Fred>, <c.yellow>, time stamps) kept as written.
QString decodedCueText(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'<') {
            if (const qsizetype close = text.indexOf(u'>', i); close > i) {
                out += text.sliced(i, close - i + 1);
                i = close;
                continue;
            }
        } else if (c == u'&') {
            if (const auto reference = characterReference(text, i)) {
                out += reference->first;
                i += reference->second - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// The length of a tag WebVTT reads at i: <i>, <b>, <u>, their closing tags,
// or a span tag; 0 for any other "<".
qsizetype vttTagLength(QStringView text, qsizetype i) {
    if (const qsizetype span = SubtitleMarkup::vttSpanLength(text, i); span > 0)
        return span;
    for (const QLatin1String tag : {QLatin1String("<i>"), QLatin1String("<b>"), QLatin1String("<u>"),
                                    QLatin1String("</i>"), QLatin1String("</b>"), QLatin1String("</u>")})
        if (text.mid(i).startsWith(tag))
            return tag.size();
    return 0;
}

// Cue text as WebVTT writes it: its tags as they are, every other "&", "<"
// and ">" as a reference (so no line of text reads as a timing line).
QString encodedCueText(QStringView text) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (const qsizetype tag = c == u'<' ? vttTagLength(text, i) : 0; tag > 0) {
            out += text.sliced(i, tag);
            i += tag - 1;
        } else if (c == u'&') {
            out += QLatin1String("&amp;");
        } else if (c == u'<') {
            out += QLatin1String("&lt;");
        } else if (c == u'>') {
            out += QLatin1String("&gt;");
        } else {
            out += c;
        }
    }
    return out;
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

Subtitles Subtitles::Coder::VTT::decode(const QString& text, std::vector<qint64>& skippedTimingLines,
                                        std::vector<qint64>* settingsTimingLines) const {
    skippedTimingLines.clear();
    if (settingsTimingLines)
        settingsTimingLines->clear();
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
        cue.settings = cueSettings(*line);
        if (cue.settings && settingsTimingLines)
            settingsTimingLines->push_back(lines.index());
        advance();
        if (!inBlock())
            throw SubTitlesError::unexpectedEndOfCue(first);
        QString text = line->toString();
        for (advance(); inBlock(); advance()) {
            text.append(QLatin1Char('\n'));
            text.append(*line);
        }
        cue.text = decodedCueText(text);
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
        if (cue.settings && !cue.settings->isEmpty()) {
            // The settings go at the end of the timing line.
            out.chop(1);
            out.append(QLatin1Char(' ') + *cue.settings + QLatin1Char('\n'));
        }
        out.append(encodedCueText(cue.text));
        out.append(QLatin1String("\n\n"));
    }
    return out;
}
