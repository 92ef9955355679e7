// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/HighlightedRange.h"

#include <algorithm>

namespace Scrivel {

QString HighlightedRange::debugDescription() const {
    return QStringLiteral("[HighightedRange range={%1, %2}]").arg(range.location).arg(range.length);
}

bool HighlightedRangeService::setHighlightedRanges(const QList<HighlightedRange>& ranges) {
    if (ranges == m_highlightedRanges)
        return false;
    m_highlightedRanges = ranges;
    invalidateHighlightedRangeFragments();
    return true;
}

void HighlightedRangeService::invalidateHighlightedRangeFragments() {
    m_fragmentsPerLine.clear();
    createHighlightedRangeFragmentsPerLine();
}

void HighlightedRangeService::createHighlightedRangeFragmentsPerLine() {
    const LineManager& lineManager = m_document.lines();
    for (const HighlightedRange& highlighted : std::as_const(m_highlightedRanges)) {
        const Utf16Range range = highlighted.range;
        if (range.length <= 0)
            continue;
        const qint64 rangeEnd = range.end();
        for (const Line& line : lineManager.lines(range)) {
            const qint64 lineStart = LineManager::location(line);
            const qint64 lineLength = line->data.totalLength;
            const qint64 lineEnd = lineStart + lineLength;
            if (!(range.location < lineEnd && lineStart < rangeEnd && lineLength > 0))
                continue;
            const qint64 start = std::min(std::max(range.location, lineStart), lineEnd);
            const qint64 end = std::min(lineEnd, std::max(rangeEnd, lineStart));
            const qint64 length = std::min(lineLength, end - start);
            HighlightedRangeFragment fragment;
            fragment.range = {start - lineStart, length};
            fragment.containsStart = start == range.location;
            fragment.containsEnd = start + length == rangeEnd;
            fragment.color = highlighted.color;
            fragment.cornerRadius = highlighted.cornerRadius;
            m_fragmentsPerLine[line->id].append(fragment);
        }
    }
}

QList<HighlightedRangeFragment> HighlightedRangeService::fragments(const LineNodeID& lineID,
                                                                   Utf16Range rangeInLine) const {
    QList<HighlightedRangeFragment> result;
    const auto found = m_fragmentsPerLine.constFind(lineID);
    if (found == m_fragmentsPerLine.constEnd())
        return result;
    for (const HighlightedRangeFragment& fragment : *found) {
        const qint64 start = std::max(fragment.range.location, rangeInLine.location);
        const qint64 end = std::min(fragment.range.end(), rangeInLine.end());
        if (end <= start)
            continue;
        HighlightedRangeFragment clipped = fragment;
        clipped.range = {start, end - start};
        clipped.containsStart = fragment.containsStart && start == fragment.range.location;
        clipped.containsEnd = fragment.containsEnd && end == fragment.range.end();
        result.append(clipped);
    }
    return result;
}

namespace {

bool highlightedRangeComesBefore(const HighlightedRange& a, const HighlightedRange& b) {
    if (a.range.location != b.range.location)
        return a.range.location < b.range.location;
    return a.range.end() < b.range.end();
}

} // namespace

std::optional<HighlightedRange> HighlightedRangeNavigationController::nextRange(bool* looped) const {
    if (looped)
        *looped = false;
    const HighlightedRange* first = nullptr;
    const HighlightedRange* next = nullptr;
    for (const HighlightedRange& candidate : highlightedRanges) {
        if (candidate.range.length <= 0)
            continue;
        if (!first || highlightedRangeComesBefore(candidate, *first))
            first = &candidate;
        const bool after = !selectedRange || candidate.range.location >= selectedRange->end();
        if (after && (!next || highlightedRangeComesBefore(candidate, *next)))
            next = &candidate;
    }
    if (next)
        return *next;
    if (first && loopRanges) {
        if (looped)
            *looped = true;
        return *first;
    }
    return std::nullopt;
}

std::optional<HighlightedRange> HighlightedRangeNavigationController::previousRange(bool* looped) const {
    if (looped)
        *looped = false;
    const HighlightedRange* last = nullptr;
    const HighlightedRange* previous = nullptr;
    for (const HighlightedRange& candidate : highlightedRanges) {
        if (candidate.range.length <= 0)
            continue;
        if (!last || highlightedRangeComesBefore(*last, candidate))
            last = &candidate;
        const bool before = !selectedRange || candidate.range.end() <= selectedRange->location;
        if (before && (!previous || highlightedRangeComesBefore(*previous, candidate)))
            previous = &candidate;
    }
    if (previous)
        return *previous;
    if (last && loopRanges) {
        if (looped)
            *looped = true;
        return *last;
    }
    return std::nullopt;
}

} // namespace Scrivel
