// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/coreml/ParakeetRows.h"

#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/StringExt.h"

#include <QRegularExpression>

#include <cmath>

namespace ParakeetRows {
namespace {

// Turns a recognised transcript into stored subtitle rows timed in milliseconds. makeStretchRows
// splits the text into sentence lines, then times them from the token timings if there are some,
// or else shares out the stretch by text weight. Either way the rows go in with one write, and
// Stretch carries the row count and last end to the next call, so stretches must come in order.
// Wide East Asian characters weigh two and others one: "ab中" weighs 4.
qsizetype weightOf(const QString& line) {
    qsizetype weight = 0;
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0x4E00 && u <= 0x9FFF) ||
                          (u >= 0x3000 && u <= 0x30FF) || (u >= 0xFF00 && u <= 0xFFEF);
        weight += wide ? 2 : 1;
    }
    return weight;
}

RSubtitle newRow(const RProject& project, const RTask& task, const QString& text, qsizetype index) {
    RSubtitle row;
    row.id = 0; // the store hands out the next id
    row.taskId = task.taskId;
    row.text = text;
    row.projectName = String::deletingPathExtension(project.fileName);
    row.projectId = project.projectId;
    row.projectFileKind = project.fileKind;
    // Numbering starts at 1 and runs on across stretches: with 5 rows before, the first row here
    // gets 6.
    row.oid = double(index + 1);
    return row;
}

void setTimes(RSubtitle& row, qint64 t0, qint64 t1) {
    row.t0 = t0;
    row.t1 = t1;
    row.tlen = t1 - t0;
    row.tft = row.timeRangeText();
    // A row without a positive length is kept and flagged, not dropped.
    if (row.tlen < 1) {
        row.warn = true;
        row.warnMsg = Texts::textRowStarttimeAndEndtimeLengh();
    }
}

QList<RSubtitle> byTokens(const RProject& project, const RTask& task, const QString& transcript,
                          const QStringList& lines, const std::vector<ParakeetTokenTiming>& tokens, Stretch& stretch) {
    const qint64 length = stretch.to - stretch.from;
    const auto ranges = lineRanges(lines, transcript);
    // Only the stored times are shifted, by the start of the task's range; start, end and
    // previousEnd stay unshifted, like the stretch's bounds.
    const qint64 shift = task.taskType == RTaskType::range ? task.subRangeStart : 0;
    QList<RSubtitle> rows;
    qint64 previousEnd = stretch.previousEnd;
    ObjectStore::write([&](WriteTxn& t) {
        const qsizetype n = lines.size();
        for (qsizetype i = 0; i < n; ++i) {
            const auto [from, to] = ranges[size_t(i)];
            qint64 start = 0, end = 0;
            // Token times come first. Without a matching token the line is placed by its character
            // position: in a stretch from 0 to 10000, characters 20 to 50 of 100 give 2000 to
            // 5000.
            if (const auto span = tokenSpan(from, to, tokens)) {
                std::tie(start, end) = *span;
            } else if (!transcript.isEmpty()) {
                start = stretch.from + qint64(double(from) / double(transcript.size()) * double(length));
                end = stretch.from + qint64(double(to) / double(transcript.size()) * double(length));
            } else {
                start = previousEnd;
                end = stretch.to;
            }
            // Keeps rows from overlapping: a start before the previous row's end is moved up to
            // it.
            start = std::max(start, previousEnd);
            // An empty span gets an equal share of the time left, at least one second. With start
            // 4000, stretch.to 10000 and 3 lines left, end becomes 6000; close to the stretch's
            // end the minimum may reach past it.
            if (start >= end)
                end = start + std::max<qint64>(1000, (stretch.to - start) / std::max<qint64>(n - i, 1));
            RSubtitle row = newRow(project, task, lines[i], stretch.rowsBefore + i);
            // The task's first row is exempt, and a gap of exactly 3000 is not flagged.
            if (stretch.rowsBefore + i > 0 && start - previousEnd > 3000) {
                row.warn = true;
                row.warnMsg = Texts::textTheStartTimeOfThisSubtitleIsMoreThan3Seconds();
            }
            setTimes(row, std::max<qint64>(shift + start, 0), shift + end);
            row.id = t.add(row);
            rows.append(row);
            previousEnd = end;
        }
    });
    // Moved on only after the write returns, so an exception from it leaves the stretch as it was.
    stretch.rowsBefore += rows.size();
    stretch.previousEnd = previousEnd;
    return rows;
}

QList<RSubtitle> byTextWeight(const RProject& project, const RTask& task, const QStringList& lines, Stretch& stretch) {
    qsizetype total = 0;
    for (const QString& line : lines)
        total += weightOf(line);
    // 6000 ms over a total weight of 30 gives 200 ms a unit, so a line of weight 10 lasts 2000 ms.
    // The floor of 1 rules out a division by zero.
    const double msPerUnit = double(stretch.to - stretch.from) / double(std::max<qsizetype>(total, 1));
    QList<RSubtitle> rows;
    qint64 previousEnd = std::max(stretch.from, stretch.previousEnd);
    ObjectStore::write([&](WriteTxn& t) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // The last line takes whatever is left, which absorbs the rounding of the lines before
            // it.
            qint64 duration = i + 1 == lines.size() ? stretch.to - previousEnd
                                                    : qint64(std::round(double(weightOf(lines[i])) * msPerUnit));
            duration = std::max<qint64>(duration, 0);
            RSubtitle row = newRow(project, task, lines[i], stretch.rowsBefore + i);
            setTimes(row, previousEnd, std::min(previousEnd + duration, stretch.to));
            row.id = t.add(row);
            rows.append(row);
            previousEnd = row.t1;
        }
    });
    stretch.rowsBefore += rows.size();
    stretch.previousEnd = previousEnd;
    return rows;
}

} // namespace

QStringList breakIntoSentenceLines(const QString& text) {
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    // A stop ends a line only when whitespace follows, so "3.5" stays whole while "Hi. Bye"
    // becomes two lines.
    static const QRegularExpression sentenceEnd(QStringLiteral(u"([.!?。！？])\\s+"));
    QString flat = text;
    // Line breaks already in the text become spaces first, so that only sentence ends split it.
    flat.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    flat.replace(spaces, QStringLiteral(" "));
    flat = flat.trimmed();
    flat.replace(sentenceEnd, QStringLiteral("\\1\n"));
    QStringList lines;
    for (const QString& line : flat.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines;
}

// The search starts where the last range ended, so repeated lines find successive places: in "Yes.
// Yes." they get 0 to 4 and 5 to 9. A line not found, for instance because its double spaces were
// collapsed, is assumed to start at the cursor, cut off at the transcript's end.
std::vector<std::pair<qsizetype, qsizetype>> lineRanges(const QStringList& lines, const QString& transcript) {
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    qsizetype cursor = 0;
    for (const QString& line : lines) {
        const QString needle = line.trimmed();
        const qsizetype found = needle.isEmpty() ? -1 : transcript.indexOf(needle, cursor, Qt::CaseSensitive);
        std::pair<qsizetype, qsizetype> range =
            found >= 0 ? std::pair(found, found + needle.size())
                       : std::pair(cursor, std::min(transcript.size(), cursor + needle.size()));
        ranges.push_back(range);
        cursor = range.second;
    }
    return ranges;
}

// Finds tokens by adding up their text lengths, which relies on the pieces joined together
// matching the transcript. For pieces of 3, 2 and 4 characters, the range 6 to 9 touches only the
// third and takes its times.
std::optional<std::pair<qint64, qint64>> tokenSpan(qsizetype from, qsizetype to,
                                                   const std::vector<ParakeetTokenTiming>& tokens) {
    qsizetype position = 0;
    std::optional<qint64> start;
    qint64 end = 0;
    for (const ParakeetTokenTiming& token : tokens) {
        if (position >= to)
            break;
        const qsizetype tokenEnd = position + token.text.size();
        // Partial overlap is enough, so a token across a line boundary counts for both lines.
        if (tokenEnd > from) {
            if (!start)
                start = qint64(token.start * 1000.0);
            end = qint64(token.end * 1000.0);
        }
        position = tokenEnd;
    }
    if (!start)
        return std::nullopt;
    return std::pair(*start, end);
}

QList<RSubtitle> makeStretchRows(const RProject& project, const RTask& task, const ParakeetResult& result,
                                 Stretch& stretch) {
    const QStringList lines = breakIntoSentenceLines(result.text);
    // No text or an empty stretch gives no rows and leaves the stretch's counters alone.
    if (lines.isEmpty() || stretch.to <= stretch.from)
        return {};
    return result.tokenTimings ? byTokens(project, task, result.text, lines, *result.tokenTimings, stretch)
                               : byTextWeight(project, task, lines, stretch);
}

} // namespace ParakeetRows
