// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/NavigationService.h"

#include <QChar>

#include <algorithm>
#include <cmath>

namespace Scrivel {

namespace {

bool navigationIsLineBreakUnit(QChar c) {
    return c == u'\n' || c == u'\r';
}

// Grapheme clusters never reach across a CR or an LF (other than CR LF
// itself), so the cluster at a location is found in the text between the
// nearest line breaks around it. On a line longer than this many units either
// side the window is cut there instead; only a cluster longer than that could
// come out differently.
constexpr qint64 navigationClusterWindow = 256;

// The composed character sequence holding p (0 <= p < size), CR LF as one.
Utf16Range navigationCharacterRange(const QString& text, qint64 p) {
    const qint64 size = text.size();
    const auto ascii = [&](qint64 i) { return text.at(i).unicode() < 0x80; };
    // Two ASCII units always have a cluster boundary between them, apart
    // from CR LF.
    if (ascii(p) && (p == 0 || ascii(p - 1)) && (p + 1 == size || ascii(p + 1))) {
        if (text.at(p) == u'\r' && p + 1 < size && text.at(p + 1) == u'\n')
            return {p, 2};
        if (text.at(p) == u'\n' && p > 0 && text.at(p - 1) == u'\r')
            return {p - 1, 2};
        return {p, 1};
    }
    // A cluster boundary always comes before a CR or an LF (but inside CR LF)
    // and after them (but inside CR LF).
    qint64 start = std::max<qint64>(0, p - navigationClusterWindow);
    for (qint64 i = p; i >= start; --i) {
        if (navigationIsLineBreakUnit(text.at(i))) {
            start = (text.at(i) == u'\n' && i > 0 && text.at(i - 1) == u'\r') ? i - 1 : i;
            break;
        }
    }
    if (start > 0 && text.at(start).isLowSurrogate())
        --start;
    qint64 end = std::min(size, p + 1 + navigationClusterWindow);
    for (qint64 i = p + 1; i < end; ++i) {
        if (navigationIsLineBreakUnit(text.at(i))) {
            end = (text.at(i) == u'\r' && i + 1 < size && text.at(i + 1) == u'\n') ? i + 2 : i + 1;
            break;
        }
    }
    if (end < size && text.at(end - 1).isHighSurrogate())
        ++end;
    const Utf16Range inWindow = composedCharacterRange(text.mid(start, end - start), p - start);
    Utf16Range range{inWindow.location + start, inWindow.length};
    // The window may have begun at the LF of a CR LF pair.
    if (range.location > 0 && text.at(range.location) == u'\n' && text.at(range.location - 1) == u'\r')
        range = {range.location - 1, range.length + 1};
    return range;
}

std::optional<Utf16Range> navigationCharacterAt(const QString& text, qint64 p) {
    if (p < 0 || p >= text.size())
        return std::nullopt;
    return navigationCharacterRange(text, p);
}

bool navigationIsAlphanumericCodePoint(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

// Every code point of the range a letter, mark or number; a lone surrogate
// is none of them.
bool navigationIsAlphanumeric(const QString& text, Utf16Range range) {
    for (qint64 i = range.location; i < range.end(); ++i) {
        const QChar unit = text.at(i);
        char32_t c = unit.unicode();
        if (unit.isHighSurrogate() && i + 1 < range.end() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(unit, text.at(i + 1));
            ++i;
        } else if (unit.isSurrogate()) {
            return false;
        }
        if (!navigationIsAlphanumericCodePoint(c))
            return false;
    }
    return true;
}

bool navigationIsAlphanumericAt(const QString& text, qint64 p) {
    const auto range = navigationCharacterAt(text, p);
    return range && navigationIsAlphanumeric(text, *range);
}

// White space for the double click: the space separators and the tab.
bool navigationIsDoubleClickSpace(QChar c) {
    return c == u'\t' || (!c.isSurrogate() && c.category() == QChar::Separator_Space);
}

double navigationWidth(const NavigationLayoutWidth& layoutWidth) {
    if (!layoutWidth)
        return 0;
    const double width = layoutWidth();
    return std::isfinite(width) && width > 0 ? width : 0;
}

// The rows of a line, typeset first when the controller (or else the given
// width) has a width to lay them out in. A line without any text (the empty
// last line) has one empty row. None when the line has no controller and
// createController is false.
std::optional<QList<LineFragment>> navigationRows(const Line& line, LineControllerStorage& storage,
                                                  const NavigationLayoutWidth& layoutWidth, bool createController) {
    LineController* controller = storage.existingLineController(line->id);
    if (!controller) {
        if (!createController)
            return std::nullopt;
        controller = &storage.lineController(line);
    }
    LineTypesetter& typesetter = controller->typesetter();
    if (typesetter.constrainingWidth <= 0)
        typesetter.constrainingWidth = navigationWidth(layoutWidth);
    QList<LineFragment> rows =
        typesetter.constrainingWidth > 0 ? controller->typesetLineFragments() : controller->lineFragments();
    if (rows.isEmpty() && line->data.totalLength == 0)
        rows.append(LineFragment{});
    return rows;
}

// The row holding an index of the line: a row holds its start up to before
// its end, the last row also its end, so a wrap position belongs to the
// later row (where a caret there is drawn).
std::optional<qsizetype> navigationRowIndex(const QList<LineFragment>& rows, qint64 indexInLine) {
    if (rows.isEmpty())
        return std::nullopt;
    const auto found = std::partition_point(rows.begin(), rows.end(),
                                            [&](const LineFragment& row) { return row.end() <= indexInLine; });
    if (found == rows.end())
        return indexInLine == rows.last().end() ? std::optional(rows.size() - 1) : std::nullopt;
    if (indexInLine < found->visibleRange.location)
        return std::nullopt;
    return found - rows.begin();
}

} // namespace

bool isWordStart(const QString& text, qint64 p) {
    if (p < 0 || p >= text.size() || !navigationIsAlphanumericAt(text, p))
        return false;
    return p == 0 || !navigationIsAlphanumericAt(text, p - 1);
}

bool isWordEnd(const QString& text, qint64 p) {
    if (p <= 0 || p > text.size() || !navigationIsAlphanumericAt(text, p - 1))
        return false;
    return p == text.size() || !navigationIsAlphanumericAt(text, p);
}

// ---- StringTokenizer --------------------------------------------------------

StringTokenizer::StringTokenizer(const TextDocument& document, LineControllerStorage& lineControllerStorage,
                                 NavigationLayoutWidth layoutWidth)
    : m_document(document), m_storage(lineControllerStorage), m_layoutWidth(std::move(layoutWidth)) {}

bool StringTokenizer::isWordBoundary(qint64 location, TextDirection direction) const {
    const QString& text = m_document.text().string();
    return direction == TextDirection::backward ? isWordStart(text, location) : isWordEnd(text, location);
}

qint64 StringTokenizer::wordBoundary(qint64 from, qint64 count, TextDirection direction) const {
    const QString& text = m_document.text().string();
    const qint64 length = text.size();
    qint64 p = std::clamp<qint64>(from, 0, length);
    for (qint64 i = 0; i < count; ++i) {
        if (direction == TextDirection::backward) {
            if (p == 0)
                break;
            if (isWordStart(text, p))
                --p;
            while (p > 0 && !isWordStart(text, p))
                --p;
        } else {
            if (p == length)
                break;
            if (isWordEnd(text, p))
                ++p;
            while (p < length && !isWordEnd(text, p))
                ++p;
        }
    }
    return p;
}

std::optional<qint64> StringTokenizer::lineFragmentBoundary(qint64 location, TextDirection direction) const {
    const QString& text = m_document.text().string();
    const qint64 length = text.size();
    if (location < 0 || location > length)
        return std::nullopt;
    if (direction == TextDirection::backward && location == 0)
        return 0;
    if (direction == TextDirection::forward && location == length)
        return length;
    const Line line = m_document.lines().lineContaining(location);
    if (!line)
        return std::nullopt;
    const auto rows = navigationRows(line, m_storage, m_layoutWidth, true);
    const qint64 lineStart = LineManager::location(line);
    const auto index = rows ? navigationRowIndex(*rows, location - lineStart) : std::nullopt;
    if (!index)
        return std::nullopt;
    const LineFragment& row = rows->at(*index);
    if (direction == TextDirection::backward)
        return lineStart + row.visibleRange.location;
    if (*index == rows->size() - 1)
        return lineStart + line->data.length();
    // Before the row's last character: at the row's end the caret would be
    // drawn at the start of the next row.
    const qint64 rowEnd = lineStart + row.end();
    return navigationCharacterRange(text, rowEnd - 1).location;
}

qint64 StringTokenizer::paragraphBoundary(qint64 location, TextDirection direction) const {
    const QString& text = m_document.text().string();
    const qint64 length = text.size();
    if (direction == TextDirection::backward) {
        for (qint64 i = std::min(location, length) - 1; i >= 0; --i) {
            if (navigationIsLineBreakUnit(text.at(i)))
                return i + 1;
        }
        return 0;
    }
    if (location < 0 || location >= length)
        return location;
    for (qint64 i = location; i < length; ++i) {
        if (navigationIsLineBreakUnit(text.at(i)))
            return i;
    }
    return length;
}

std::optional<QString> StringTokenizer::composedCharacter(qint64 location) const {
    const QString& text = m_document.text().string();
    const auto range = navigationCharacterAt(text, location);
    if (!range)
        return std::nullopt;
    return text.mid(range->location, range->length);
}

// ---- StatefulLineNavigationLocationFactory ---------------------------------

StatefulLineNavigationLocationFactory::StatefulLineNavigationLocationFactory(
    const TextDocument& document, LineControllerStorage& lineControllerStorage, NavigationLayoutWidth layoutWidth)
    : m_document(document), m_storage(lineControllerStorage), m_layoutWidth(std::move(layoutWidth)) {}

qint64 StatefulLineNavigationLocationFactory::verticalMove(qint64 location, qint64 lineCount, TextDirection direction) {
    const qint64 count = std::max<qint64>(lineCount, 0);
    const qint64 signedCount = direction == TextDirection::forward ? count : -count;
    // A run that started beyond the text (it has shrunk since) starts again.
    if (m_previousOperation && m_previousOperation->location > m_document.length())
        m_previousOperation.reset();
    if (!m_previousOperation) {
        const qint64 destination = lineMoveDestination(location, count, direction);
        m_previousOperation = MoveOperation{location, {signedCount}, destination};
        return destination;
    }
    const MoveOperation previous = *m_previousOperation;
    const qint64 total = previous.offset.rawValue + signedCount;
    const qint64 destination = lineMoveDestination(previous.location, std::abs(total),
                                                   total > 0 ? TextDirection::forward : TextDirection::backward);
    if (destination == previous.destinationLocation)
        return destination;
    m_previousOperation = MoveOperation{previous.location, {total}, destination};
    return destination;
}

qint64 StatefulLineNavigationLocationFactory::lineMoveDestination(qint64 location, qint64 lineCount,
                                                                  TextDirection direction) const {
    const QString& text = m_document.text().string();
    const qint64 length = text.size();
    if (location < 0 || location > length)
        return location;
    Line line = m_document.lines().lineContaining(location);
    if (!line)
        return location;
    // The line the caret is on is laid out on the spot only when there is a
    // width to lay it out in; otherwise a line never shown stays where it is.
    auto rows = navigationRows(line, m_storage, m_layoutWidth, navigationWidth(m_layoutWidth) > 0);
    if (!rows)
        return location;
    const qint64 lineLocal = std::clamp<qint64>(location - LineManager::location(line), 0, line->data.totalLength);
    const auto startRow = navigationRowIndex(*rows, lineLocal);
    if (!startRow)
        return location;
    const qint64 inRow = lineLocal - rows->at(*startRow).visibleRange.location;

    // Offset c in row j of the line, kept inside the row (a wrapped row's
    // end is the next row's start) and before the line break, and never
    // inside a character.
    const auto place = [&](const Line& target, const QList<LineFragment>& targetRows, qsizetype j) {
        const qint64 lineStart = LineManager::location(target);
        const LineFragment& row = targetRows.at(j);
        qint64 result = lineStart + row.visibleRange.location + inRow;
        if (j < targetRows.size() - 1)
            result = std::min(result, lineStart + row.end() - 1);
        result = std::min(result, lineStart + target->data.length());
        if (result < length) {
            const Utf16Range character = navigationCharacterRange(text, result);
            result = std::max(character.location, lineStart + row.visibleRange.location);
        }
        return result;
    };

    // A line with no rows (never typeset and no width to typeset it in) has
    // nothing to land on and is passed over without using up a row.
    qint64 remaining = std::max<qint64>(lineCount, 0);
    qint64 row = *startRow;
    QList<LineFragment> lineRows = *rows;
    while (true) {
        const qint64 rowCount = lineRows.size();
        if (direction == TextDirection::forward) {
            const qint64 steps = std::min(rowCount - row - 1, remaining);
            if (remaining - steps <= 0)
                return place(line, lineRows, row + steps);
            const Line next = LineTree::next(line);
            if (!next)
                return length;
            remaining -= steps + 1;
            line = next;
            lineRows = navigationRows(line, m_storage, m_layoutWidth, true).value_or(QList<LineFragment>{});
            row = 0;
        } else {
            const qint64 steps = std::min(remaining, row);
            if (remaining - steps <= 0)
                return place(line, lineRows, row - steps);
            const Line previous = LineTree::previous(line);
            if (!previous)
                return 0;
            remaining -= steps + 1;
            line = previous;
            lineRows = navigationRows(line, m_storage, m_layoutWidth, true).value_or(QList<LineFragment>{});
            row = lineRows.size() - 1;
        }
    }
}

// ---- NavigationService ------------------------------------------------------

NavigationService::NavigationService(const TextDocument& document, LineControllerStorage& lineControllerStorage,
                                     NavigationLayoutWidth layoutWidth)
    : m_document(document), m_storage(lineControllerStorage), m_layoutWidth(layoutWidth),
      m_lineNavigation(document, lineControllerStorage, std::move(layoutWidth)) {}

qint64 NavigationService::characterStep(qint64 from, qint64 count, TextDirection direction) const {
    const QString& text = m_document.text().string();
    const qint64 length = text.size();
    if (count <= 0 || count > length + 1)
        return from;
    const qint64 target = direction == TextDirection::backward ? from - count : from + count;
    if (target < 0 || target > length)
        return from;
    if (target == 0 || target == length)
        return target;
    // Landing inside a character goes on to its edge in the direction of
    // the move.
    const Utf16Range character = navigationCharacterRange(text, target);
    if (character.location == target)
        return target;
    return direction == TextDirection::backward ? character.location : character.end();
}

// ---- SelectionService -------------------------------------------------------

namespace {

struct NavigationBracketPair {
    char16_t opening;
    char16_t closing;
};
constexpr NavigationBracketPair navigationBracketPairs[] = {{u'(', u')'}, {u'{', u'}'}, {u'[', u']'}};

} // namespace

SelectionService::SelectionService(const TextDocument& document, LineControllerStorage& lineControllerStorage,
                                   NavigationLayoutWidth layoutWidth)
    : m_document(document), m_storage(lineControllerStorage), m_layoutWidth(layoutWidth),
      m_lineNavigation(document, lineControllerStorage, std::move(layoutWidth)) {}

bool SelectionService::startMoves(Utf16Range range, TextDirection direction) {
    if (range.length == 0) {
        selectionOrigin = range.location;
        m_lineNavigation.reset();
        return direction == TextDirection::backward;
    }
    return selectionOrigin && *selectionOrigin == range.end();
}

Utf16Range SelectionService::movedEdge(Utf16Range range, bool startMoves, qint64 newEdge) {
    if (startMoves)
        return {newEdge, range.end() - newEdge};
    return {range.location, newEdge - range.location};
}

Utf16Range SelectionService::extendedRange(Utf16Range range, SelectionStepGranularity granularity,
                                           TextDirection direction) {
    const bool start = startMoves(range, direction);
    if (granularity != SelectionStepGranularity::line)
        m_lineNavigation.reset();
    const qint64 edge = start ? range.location : range.end();
    qint64 newEdge = edge;
    switch (granularity) {
    case SelectionStepGranularity::character:
        newEdge = NavigationService(m_document, m_storage, m_layoutWidth).characterStep(edge, 1, direction);
        break;
    case SelectionStepGranularity::line:
        newEdge = m_lineNavigation.verticalMove(edge, 1, direction);
        break;
    case SelectionStepGranularity::word:
        newEdge = tokenizer().wordBoundary(edge, 1, direction);
        break;
    }
    return movedEdge(range, start, newEdge);
}

Utf16Range SelectionService::extendedRange(Utf16Range range, SelectionBoundary boundary, TextDirection direction) {
    m_lineNavigation.reset();
    const bool start = startMoves(range, direction);
    const qint64 edge = start ? range.location : range.end();
    qint64 newEdge = edge;
    switch (boundary) {
    case SelectionBoundary::word:
        newEdge = tokenizer().wordBoundary(edge, 1, direction);
        break;
    case SelectionBoundary::line: {
        const auto found = tokenizer().lineFragmentBoundary(edge, direction);
        if (!found)
            return range;
        newEdge = *found;
        break;
    }
    case SelectionBoundary::paragraph:
        newEdge = tokenizer().paragraphBoundary(edge, direction);
        break;
    case SelectionBoundary::document:
        newEdge = direction == TextDirection::backward ? 0 : m_document.length();
        break;
    }
    return movedEdge(range, start, newEdge);
}

Utf16Range SelectionService::rangeForDoubleClick(qint64 location) const {
    const QString& text = m_document.text().string();
    const qint64 length = text.size();
    const qint64 p = location;
    if (p < 0 || p >= length)
        return {p, 0};

    const QChar unit = text.at(p);
    if (navigationIsDoubleClickSpace(unit)) {
        qint64 start = p;
        while (start > 0 && text.at(start - 1) == unit)
            --start;
        qint64 end = p + 1;
        while (end < length && text.at(end) == unit)
            ++end;
        return {start, end - start};
    }

    const Utf16Range character = navigationCharacterRange(text, p);
    if (navigationIsAlphanumeric(text, character)) {
        qint64 start = p;
        while (start > 0 && !isWordStart(text, start))
            --start;
        qint64 end = p + 1;
        while (end < length && !isWordEnd(text, end))
            ++end;
        return {start, end - start};
    }

    // A line break, CR LF as a whole.
    if (navigationIsLineBreakUnit(unit))
        return character;

    if (character.length == 1) {
        for (const NavigationBracketPair& pair : navigationBracketPairs) {
            if (unit == QChar(pair.opening)) {
                qint64 depth = 1;
                qint64 end = p + 1;
                while (end < length && depth > 0) {
                    const QChar c = text.at(end);
                    if (c == QChar(pair.opening))
                        ++depth;
                    else if (c == QChar(pair.closing))
                        --depth;
                    ++end;
                }
                return {p, end - p};
            }
            if (unit == QChar(pair.closing)) {
                qint64 depth = 1;
                qint64 start = p - 1;
                for (; start >= 0; --start) {
                    const QChar c = text.at(start);
                    if (c == QChar(pair.closing))
                        ++depth;
                    else if (c == QChar(pair.opening) && --depth == 0)
                        break;
                }
                start = std::max<qint64>(start, 0);
                return {start, p + 1 - start};
            }
        }
    }
    // Any other character, whole: never half a surrogate pair.
    return character;
}

Utf16Range SelectionService::rangeForTripleClick(qint64 location) const {
    const qint64 length = m_document.length();
    if (location < 0 || location > length)
        return {location, 0};
    const Line line = m_document.lines().lineContaining(location);
    if (!line)
        return {location, 0};
    const auto rows = navigationRows(line, m_storage, m_layoutWidth, true);
    const qint64 lineStart = LineManager::location(line);
    const auto index = rows ? navigationRowIndex(*rows, location - lineStart) : std::nullopt;
    if (!index)
        return {location, 0};
    const LineFragment& row = rows->at(*index);
    return {lineStart + row.visibleRange.location, row.visibleRange.length + row.hiddenLength};
}

} // namespace Scrivel
