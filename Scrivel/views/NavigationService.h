// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/StringView.h"
#include "scrivel/views/LineController.h"
#include "scrivel/views/TextDocument.h"

#include <QString>

#include <functional>
#include <optional>

// Where the caret lands when it moves by a character, a word, a row, a
// paragraph or the whole text; how runs of up and down moves keep their
// column across short rows; how a selection grows and shrinks around its
// fixed origin; what a double or a triple click selects. The services only
// compute locations (UTF-16 offsets into the text) and ranges; setting the
// selection, scrolling and redrawing are the controller's.
//
// A range may have a negative length: (s, -m) covers the m units before s.
//
// Rows come from the lines' controllers. A line that has no rows yet is
// typeset on the spot when the services know a width to lay it out in: the
// controller's own constraining width, or else the one the layoutWidth
// function given at construction answers. Without either such a line has no
// row to land on.
namespace Scrivel {

enum class TextDirection { forward, backward };
enum class SelectionStepGranularity { character, line, word };
enum class SelectionBoundary { word, line, paragraph, document };

// The width new lines are laid out in (the view's text container width);
// none or 0 or less: lines are not typeset by the services.
using NavigationLayoutWidth = std::function<double()>;

// A character is the composed character sequence (grapheme cluster) at a
// location, a CR LF pair counting as one. It is alphanumeric when every code
// point in it is a letter, a mark or a number (general categories L*, M*,
// N*); underscores, punctuation, symbols, emoji and white space are not.
//
// p is a word start when p is before the end of the text, the character at p
// is alphanumeric and p is 0 or the character before p is not.
bool isWordStart(const QString& text, qint64 p);
// p is a word end when p is after 0, the character before p is alphanumeric
// and p is the end of the text or the character at p is not.
bool isWordEnd(const QString& text, qint64 p);

// Boundaries in the document's text. Cheap to make; the services make one
// for each question.
class StringTokenizer {
public:
    StringTokenizer(const TextDocument& document, LineControllerStorage& lineControllerStorage,
                    NavigationLayoutWidth layoutWidth = {});

    // backward: a word start; forward: a word end.
    bool isWordBoundary(qint64 location, TextDirection direction) const;
    // count word moves from a location: backward to the start of the word it
    // is in (or of the previous word from a word start), forward to the end of
    // the current or the next word.
    qint64 wordBoundary(qint64 from, qint64 count, TextDirection direction) const;
    // The start (backward) or the end (forward) of the row holding the
    // location; a wrapped row's end is before its last character, so the
    // caret stays on the row. None outside the text or without rows.
    std::optional<qint64> lineFragmentBoundary(qint64 location, TextDirection direction) const;
    // backward: just after the nearest line break before the location (or 0);
    // forward: before the first line break at or after it (or the end).
    qint64 paragraphBoundary(qint64 location, TextDirection direction) const;
    // The character at the location; none outside 0 ..< length.
    std::optional<QString> composedCharacter(qint64 location) const;

private:
    const TextDocument& m_document;
    LineControllerStorage& m_storage;
    NavigationLayoutWidth m_layoutWidth;
};

// Up and down moves by rows. A run of moves remembers where it started and
// how many rows it has gone, so the column comes from the run's start: a
// caret taken down through a short row lands at the old column again on the
// next long one. The owner ends the run (reset) whenever the caret moves any
// other way.
class StatefulLineNavigationLocationFactory {
public:
    // The signed number of rows moved since the run started, positive downwards.
    struct DirectionedOffset {
        qint64 rawValue = 0;
        friend bool operator==(const DirectionedOffset&, const DirectionedOffset&) = default;
    };
    struct MoveOperation {
        // Where the run started.
        qint64 location = 0;
        DirectionedOffset offset;
        // Where its last move landed.
        qint64 destinationLocation = 0;
        friend bool operator==(const MoveOperation&, const MoveOperation&) = default;
    };

    StatefulLineNavigationLocationFactory(const TextDocument& document, LineControllerStorage& lineControllerStorage,
                                          NavigationLayoutWidth layoutWidth = {});

    // Moves lineCount rows down (forward) or up (backward). Within a run the
    // location given is ignored and the run's start is moved by the summed
    // offset; a move that lands where the last one did leaves the run as it
    // is, so pressing down at the end of the text piles nothing up and the
    // next up moves at once.
    qint64 verticalMove(qint64 location, qint64 lineCount, TextDirection direction);
    // Ends the run.
    void reset() { m_previousOperation.reset(); }
    const std::optional<MoveOperation>& previousOperation() const { return m_previousOperation; }

    // Where a move of lineCount rows from a location lands, without any run:
    // the same offset inside the target row as inside the row it starts on,
    // at most the target row's last position (before its line break). Past
    // the last row: the end of the text; above the first: 0.
    qint64 lineMoveDestination(qint64 location, qint64 lineCount, TextDirection direction) const;

private:
    const TextDocument& m_document;
    LineControllerStorage& m_storage;
    NavigationLayoutWidth m_layoutWidth;
    std::optional<MoveOperation> m_previousOperation;
};

// The caret's moves: by characters here, by rows through its own factory.
class NavigationService {
public:
    NavigationService(const TextDocument& document, LineControllerStorage& lineControllerStorage,
                      NavigationLayoutWidth layoutWidth = {});

    // count units from the location, then on to the edge of the character
    // it lands in, so the caret never stops inside a surrogate pair, a
    // combining sequence or a CR LF pair. A step past either end of the text
    // leaves the location unchanged.
    qint64 characterStep(qint64 from, qint64 count, TextDirection direction) const;
    qint64 verticalMove(qint64 location, qint64 lineCount, TextDirection direction) {
        return m_lineNavigation.verticalMove(location, lineCount, direction);
    }
    void resetLineMemory() { m_lineNavigation.reset(); }
    StatefulLineNavigationLocationFactory& lineNavigationLocationService() { return m_lineNavigation; }
    StringTokenizer tokenizer() const { return StringTokenizer(m_document, m_storage, m_layoutWidth); }

private:
    const TextDocument& m_document;
    LineControllerStorage& m_storage;
    NavigationLayoutWidth m_layoutWidth;
    StatefulLineNavigationLocationFactory m_lineNavigation;
};

// Extending a selection around its origin, and what double and triple
// clicks select. Its vertical-move run is its own, apart from the caret's.
class SelectionService {
public:
    SelectionService(const TextDocument& document, LineControllerStorage& lineControllerStorage,
                     NavigationLayoutWidth layoutWidth = {});

    // The fixed end of the selection being extended: set when an extension
    // starts from an empty selection, and by the view on a single click.
    std::optional<qint64> selectionOrigin;
    // Kept for the view; nothing here reads or changes it.
    std::optional<TextDirection> anchoringDirection;

    // Moves one edge of the range by a character, a row or a word. From an
    // empty range the origin becomes its location and the edge in the
    // direction moves; otherwise the start moves while it is the far side
    // from the origin (the range's end sits on the origin), else the end. The
    // result keeps the other edge where it was, so its length turns negative
    // when the moving end passes the range's start.
    Utf16Range extendedRange(Utf16Range range, SelectionStepGranularity granularity, TextDirection direction);
    // The same edge moved to the next word boundary, the row's start or end,
    // the paragraph's, or the text's. Without a row or paragraph boundary the
    // range comes back unchanged.
    Utf16Range extendedRange(Utf16Range range, SelectionBoundary boundary, TextDirection direction);

    // The word, run of one white-space character, bracketed block (both
    // brackets included), line break or character at the location; (p, 0)
    // outside 0 ..< length.
    Utf16Range rangeForDoubleClick(qint64 location) const;
    // The whole row holding the location, its trailing wrapped spaces and
    // line break included; (p, 0) without one.
    Utf16Range rangeForTripleClick(qint64 location) const;

    void resetLineMemory() { m_lineNavigation.reset(); }
    StatefulLineNavigationLocationFactory& lineNavigationLocationService() { return m_lineNavigation; }

private:
    // Which edge moves, and sets the origin when the range is empty.
    bool startMoves(Utf16Range range, TextDirection direction);
    static Utf16Range movedEdge(Utf16Range range, bool startMoves, qint64 newEdge);
    StringTokenizer tokenizer() const { return StringTokenizer(m_document, m_storage, m_layoutWidth); }

    const TextDocument& m_document;
    LineControllerStorage& m_storage;
    NavigationLayoutWidth m_layoutWidth;
    StatefulLineNavigationLocationFactory m_lineNavigation;
};

} // namespace Scrivel
