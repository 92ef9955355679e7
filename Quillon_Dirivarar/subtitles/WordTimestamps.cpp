// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/WordTimestamps.h"

#include <charconv>
#include <cmath>

// Turns an engine transcription into a JSON text in two steps: wordTimestampRecords flattens the
// nested segments and words into two lists, and wordTimestampsJSON writes those lists out. Each
// word record carries the id of its segment, so the nesting can be rebuilt from the flat lists.
// The text is put together by hand, with jsonQuotedString for strings and jsonNumberText for
// floats, which fixes spacing and number forms here.
std::pair<std::vector<JSNSegment>, std::vector<JSNWord>> wordTimestampRecords(const EngineTranscription& result) {
    std::vector<JSNSegment> segments;
    std::vector<JSNWord> words;
    qint64 counter = 0;
    for (const auto& segment : result.segments) {
        segments.push_back(JSNSegment{segment.id, segment.text, segment.start, segment.end});
        // A segment without word timings keeps its own record but leaves the counter alone, so
        // word ids stay consecutive across it.
        if (!segment.words)
            continue;
        for (const auto& word : *segment.words)
            words.push_back(JSNWord{counter++, word.word, word.start, word.end, word.probability, segment.id});
    }
    return {std::move(segments), std::move(words)};
}

QString jsonQuotedString(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out.append(u'"');
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out.append(QLatin1String("\\\\"));
            break;
        case u'"':
            out.append(QLatin1String("\\\""));
            break;
        case u'\n':
            out.append(QLatin1String("\\n"));
            break;
        case u'\r':
            out.append(QLatin1String("\\r"));
            break;
        case u'\t':
            out.append(QLatin1String("\\t"));
            break;
        default:
            // JSON forbids raw characters below U+0020, so those without a short escape above take
            // the four-digit form. Surrogate halves pass through one by one and stay a pair.
            if (c.unicode() < 0x20)
                out.append(QString::asprintf("\\u%04x", unsigned(c.unicode())));
            else
                out.append(c);
        }
    }
    out.append(u'"');
    return out;
}

QString jsonNumberText(float value) {
    // The comparison also holds for negative zero, which to_chars would write as "-0".
    if (!std::isfinite(value) || value == 0.0f)
        return QStringLiteral("0");
    char buffer[64];
    const bool whole = std::trunc(value) == value;
    // The format is named because to_chars would otherwise pick the shorter notation and write
    // 100000 as "1e+05". Here 100000 stays "100000", 0.25 stays "0.25" and 0.00005 becomes
    // "5e-05".
    const auto format =
        (!whole && std::fabs(value) < 0.0001f) ? std::chars_format::scientific : std::chars_format::fixed;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

QString wordTimestampsJSON(const std::vector<JSNSegment>& segments, const std::vector<JSNWord>& words) {
    QStringList lines;
    const auto field = [](const char* key, const QString& value, bool last) {
        return QStringLiteral("      \"") + QLatin1String(key) + QStringLiteral("\" : ") + value +
               (last ? QString() : QStringLiteral(","));
    };
    lines << QStringLiteral("{") << QStringLiteral("  \"segments\" : [");
    // The last entry goes without a comma, as JSON requires; an empty list leaves just the two
    // bracket lines.
    for (size_t i = 0; i < segments.size(); ++i) {
        const JSNSegment& s = segments[i];
        lines << QStringLiteral("    {") << field("id", QString::number(s.id), false)
              << field("text", jsonQuotedString(s.text), false) << field("start", jsonNumberText(s.start), false)
              << field("end", jsonNumberText(s.end), true)
              << (i + 1 < segments.size() ? QStringLiteral("    },") : QStringLiteral("    }"));
    }
    lines << QStringLiteral("  ],") << QStringLiteral("  \"words\" : [");
    for (size_t i = 0; i < words.size(); ++i) {
        const JSNWord& w = words[i];
        lines << QStringLiteral("    {") << field("id", QString::number(w.id), false)
              << field("word", jsonQuotedString(w.word), false) << field("start", jsonNumberText(w.start), false)
              << field("end", jsonNumberText(w.end), false)
              << field("probability", jsonNumberText(w.probability), false)
              << field("segment", QString::number(w.segment), true)
              << (i + 1 < words.size() ? QStringLiteral("    },") : QStringLiteral("    }"));
    }
    lines << QStringLiteral("  ]") << QStringLiteral("}");
    return lines.join(u'\n');
}
