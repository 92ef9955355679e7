// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/PyannoteKit.h"

#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace PyannoteKit {

namespace {

// Reads the script's result lines and puts their labels on subtitle rows. assignSpeakers relies on
// applyDiarization, which lets assignments parse the text and run applySegment for each usable
// segment over one shared ApplyState. The best label per row is thus settled in memory before a
// write is opened. Recognition and reading differ in strictness: a single foreign line makes
// isDiarizationOutput refuse the text, while resultSegments merely skips it.
const QRegularExpression& resultPattern() {
    // ASCII digits only: the times are read in the C locale.
    static const QRegularExpression pattern(QStringLiteral(R"(^start=[0-9]+\.[0-9]+s stop=[0-9]+\.[0-9]+s .+)"));
    return pattern;
}

// An empty line counts as blank too, because all_of holds for an empty range.
bool isBlank(const QString& line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

// Seconds of a token after its prefix and every "s" are removed, as whole
// milliseconds truncated toward zero; 0 when the rest is no number or the
// milliseconds would not fit.
qint64 millisecondsOf(QString token, const QString& prefix) {
    // "start=12.5s" with the prefix "start=" becomes "12.5" and then 12500 ms.
    token.remove(prefix);
    token.remove(u's');
    bool ok = false;
    QLocale c = QLocale::c();
    // Makes a number with thousands separators unreadable instead of quietly accepting it.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    const double seconds = c.toDouble(token, &ok);
    // Surrounding white space also makes a token unreadable, whatever the conversion says.
    if (!ok || token.trimmed() != token)
        return 0;
    const double ms = seconds * 1000.0;
    // qint64 ends near 9.22e18; staying below that keeps the conversion defined.
    if (!std::isfinite(ms) || std::fabs(ms) >= 9.2e18)
        return 0;
    return qint64(std::trunc(ms));
}

} // namespace

bool isResultLine(const QString& line) {
    return resultPattern().match(line).hasMatch();
}

bool isDiarizationOutput(const QString& text) {
    // A CR LF pair splits twice and leaves an empty line between, which the blank test passes
    // over.
    static const QRegularExpression breaks(QStringLiteral("[\\n\\x{0B}\\x{0C}\\r\\x{85}\\x{2028}\\x{2029}]"));
    bool any = false;
    for (const QString& line : text.split(breaks)) {
        if (isBlank(line))
            continue;
        if (!isResultLine(line))
            return false;
        any = true;
    }
    return any;
}

PyAnn parseLine(const QString& line) {
    const QStringList tokens = line.split(u' ');
    if (tokens.size() < 2)
        return {};
    PyAnn segment;
    segment.startStr = tokens.at(0);
    segment.endStr = tokens.at(1);
    // The label is the third token alone, so it ends at the next space.
    segment.speaker = tokens.size() > 2 ? tokens.at(2) : QString();
    segment.start = millisecondsOf(segment.startStr, QStringLiteral("start="));
    segment.end = millisecondsOf(segment.endStr, QStringLiteral("stop="));
    return segment;
}

QList<PyAnn> resultSegments(const QString& text) {
    QList<PyAnn> segments;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!isResultLine(line))
            continue;
        PyAnn segment = parseLine(line);
        // A double space before the label reads as an empty label, which
        // would clear the speakers it reaches.
        if (segment.end < segment.start || segment.speaker.isEmpty())
            continue;
        segments.append(std::move(segment));
    }
    return segments;
}

void applySegment(const PyAnn& segment, const QList<RSubtitle>& rows, ApplyState& state) {
    // Counting both ends keeps the length at 1 or more even for a segment without duration, so the
    // union below cannot reach zero.
    const qint64 segmentLength = segment.end - segment.start + 1;
    bool found = false;
    int misses = 0;
    for (const RSubtitle& row : rows) {
        if (row.t1 < row.t0)
            continue;
        const qint64 rowLength = row.t1 - row.t0 + 1;
        const qint64 overlap = std::max<qint64>(0, std::min(segment.end, row.t1) - std::max(segment.start, row.t0));
        // A segment 1000-3000 and a row 2000-4000 overlap by 1000 ms; both lengths are 2001, so
        // the result is 1000 / 3002, about 33.3 %.
        const double percentage = double(overlap) / double(rowLength + segmentLength - overlap) * 100.0;
        if (percentage > 0) {
            const auto best = state.bestOverlap.constFind(row.id);
            // An equal percentage is taken over: on ties the later line wins.
            if (best == state.bestOverlap.constEnd() || *best <= percentage) {
                state.bestOverlap.insert(row.id, percentage);
                state.writes.insert(row.id, segment.speaker);
                state.speakers.insert(segment.speaker, 1);
            }
            // Set even when an earlier segment keeps the row: it marks where the walk has got to,
            // not a win.
            found = true;
        } else if (found && ++misses > 1) {
            // Ending early is correct only for rows in time order, where later rows lie even
            // further from the segment. A hit does not reset the count of misses.
            break;
        }
    }
}

// The state has to be shared and the segments taken in line order, since each percentage is
// compared with those of earlier lines.
ApplyState assignments(const QString& text, const QList<RSubtitle>& rows) {
    ApplyState state;
    for (const PyAnn& segment : resultSegments(text))
        applySegment(segment, rows, state);
    return state;
}

QStringList sortedLabels(const QStringList& labels) {
    // The C locale has no collation of its own; English stands in for it.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator{locale};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList sorted = labels;
    // Labels the collator holds equal, such as two differing only in case, keep their incoming
    // order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return sorted;
}

QStringList applyDiarization(const QString& text, const QList<RSubtitle>& rows) {
    const ApplyState state = assignments(text, rows);
    // Returning here avoids opening a transaction with nothing to store.
    if (state.writes.isEmpty())
        return {};
    ObjectStore::write([&](WriteTxn& t) {
        for (auto it = state.writes.constBegin(); it != state.writes.constEnd(); ++it)
            t.setFields<RSubtitle>(it.key(), {WriteTxn::assign(&RSubtitle::speaker, it.value())});
    });
    return sortedLabels(state.speakers.keys());
}

QStringList assignSpeakers(const QString& text, const QList<RSubtitle>& rows) {
    const QStringList labels = applyDiarization(text, rows);
    // No labels means applyDiarization returned before its write, so throwing here leaves the rows
    // untouched.
    if (labels.isEmpty())
        throw DomainError(QStringLiteral("PyannoteKit"), 4001,
                          Texts::textTheDiarizationResultGaveNoRowASpeakerTheSpea());
    return labels;
}

} // namespace PyannoteKit
