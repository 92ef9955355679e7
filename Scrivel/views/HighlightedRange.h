// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/LineManager.h"
#include "scrivel/StringView.h"
#include "scrivel/views/TextDocument.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// Ranges of the text a host marks with a coloured, rounded background (search
// matches, for instance), the pieces of them each line draws, and the
// bookkeeping for moving from one range to the next.
namespace Scrivel {

// A marked range in UTF-16 locations of the whole text. Two are equal when
// id, range and colour are; the corner radius is left out.
struct HighlightedRange {
    QString id;
    Utf16Range range;
    QColor color;
    double cornerRadius = 0;

    friend bool operator==(const HighlightedRange& a, const HighlightedRange& b) {
        return a.id == b.id && a.range == b.range && a.color == b.color;
    }
    // "[HighightedRange range={5, 3}]"
    QString debugDescription() const;
};

// The piece of a highlighted range inside one line: its range relative to
// the line's start, and whether it holds the first and the last character of
// its highlighted range.
struct HighlightedRangeFragment {
    Utf16Range range;
    bool containsStart = false;
    bool containsEnd = false;
    QColor color;
    double cornerRadius = 0;
    friend bool operator==(const HighlightedRangeFragment&, const HighlightedRangeFragment&) = default;
};

enum class HighlightedRangeLoopingMode { enabled, disabled };

// Cuts the highlighted ranges into per-line pieces, again whenever the ranges
// change or the text is replaced as a whole. Ordinary edits leave the pieces
// as they are: the host sets new ranges after it edits.
class HighlightedRangeService {
public:
    explicit HighlightedRangeService(const TextDocument& document) : m_document(document) {}

    const QList<HighlightedRange>& highlightedRanges() const { return m_highlightedRanges; }
    // An array equal to the current one (element by element) changes
    // nothing; another rebuilds the pieces. Answers whether it did.
    bool setHighlightedRanges(const QList<HighlightedRange>& ranges);
    // Rebuilds the pieces from the current ranges and text.
    void invalidateHighlightedRangeFragments();

    // The pieces of one line in the order of the ranges; none for a line
    // without any.
    QList<HighlightedRangeFragment> fragments(const LineNodeID& lineID) const {
        return m_fragmentsPerLine.value(lineID);
    }
    // The pieces of one line clipped to a row of it (a range relative to the
    // line), still relative to the line. A piece keeps containsStart or
    // containsEnd only when that end of it lies inside the row.
    QList<HighlightedRangeFragment> fragments(const LineNodeID& lineID, Utf16Range rangeInLine) const;
    const QHash<LineNodeID, QList<HighlightedRangeFragment>>& highlightedRangeFragmentsPerLine() const {
        return m_fragmentsPerLine;
    }

private:
    void createHighlightedRangeFragmentsPerLine();

    const TextDocument& m_document;
    QList<HighlightedRange> m_highlightedRanges;
    QHash<LineNodeID, QList<HighlightedRangeFragment>> m_fragmentsPerLine;
};

// The ranges, the current selection and the looping choice together, for
// moving to the next or previous highlighted range (the find bar's next and
// previous match).
class HighlightedRangeNavigationController {
public:
    std::optional<Utf16Range> selectedRange;
    QList<HighlightedRange> highlightedRanges;
    bool loopRanges = false;

    // The first range in text order that starts at or after the end of the
    // selection; with none and loopRanges on,
    // the first range of the text, and *looped tells so. With no selection,
    // the first range. Ranges of length 0 are never chosen.
    std::optional<HighlightedRange> nextRange(bool* looped = nullptr) const;
    // The last range in text order that ends at or before the start of the
    // selection; with none and loopRanges on, the last range of the text.
    // With no selection, the last range.
    std::optional<HighlightedRange> previousRange(bool* looped = nullptr) const;
};

} // namespace Scrivel
