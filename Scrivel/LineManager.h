// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/ByteCount.h"
#include "scrivel/RedBlackTree.h"
#include "scrivel/StringView.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

// The lines of a document, one node of a red-black tree per line, whose value
// is the line's total length (text and ending). From the subtree totals come a
// line's location, row, y position and byte range, and the line at a
// location, row or y, each in logarithmic time; an edit updates only the lines
// it touches and reports them in a LineChangeSet.
namespace Scrivel {

using LineNodeID = RedBlackTreeNodeUuid;

struct LineNodeData {
    // 0 (none), 1 (CR, LF or another break a rebuild found) or 2 (CR LF).
    qint64 delimiterLength = 0;
    qint64 totalLength = 0;
    double lineHeight = 0;
    double totalLineHeight = 0;
    ByteCount nodeTotalByteCount;
    ByteCount byteCount;

    qint64 length() const { return totalLength - delimiterLength; }
    QString text() const;
};

using LineTree = RedBlackTree<LineNodeID, LineNodeData>;
using Line = LineTree::NodePtr;

struct LinePosition {
    qint64 row = 0;
    qint64 column = 0;
    friend bool operator==(const LinePosition&, const LinePosition&) = default;
    QString text() const;
};

// The lines an edit made, took out, and set again (lengths, bytes, ending).
class LineChangeSet {
public:
    QHash<LineNodeID, Line> insertedLines;
    QHash<LineNodeID, Line> removedLines;
    QHash<LineNodeID, Line> editedLines;

    void markLineInserted(const Line& line);
    void markLineRemoved(const Line& line);
    void markLineEdited(const Line& line);
    // Adds the other's members to the matching sets, nothing more: a line
    // can then be in two sets.
    void formUnion(const LineChangeSet& other);
    bool isEmpty() const { return insertedLines.isEmpty() && removedLines.isEmpty() && editedLines.isEmpty(); }
};

class LineManager {
public:
    explicit LineManager(StringViewRef stringView);

    double estimatedLineHeight = 12.0;

    const StringViewRef& stringView() const { return m_stringView; }
    const LineTree& lineTree() const { return *m_tree; }
    LineTree& lineTree() { return *m_tree; }
    qint64 lineCount() const { return m_tree->count(); }
    // The longest line the last rebuild found (the first of equals); none once it is gone.
    Line initialLongestLine() const { return m_initialLongestLine.lock(); }

    // Replaces every line by lines built from the whole text.
    void rebuildLines();
    // The string view already holds the new text; the range is of the old one.
    LineChangeSet removeCharacters(Utf16Range range);
    // The text already stands in the string view at the location.
    LineChangeSet insertText(const QString& text, qint64 location);

    Line line(qint64 row) const { return m_tree->nodeAt(row); }
    Line lineContaining(qint64 location) const { return m_tree->nodeContaining(location); }
    std::optional<LinePosition> linePosition(qint64 location) const;
    Line lineAtYOffset(double y) const;
    QList<Line> lines(Utf16Range range) const;
    std::optional<std::pair<Line, Line>> startAndEndLine(Utf16Range range) const;
    // Shares the other's tree, text and longest line.
    void copyFrom(const LineManager& other);
    // Gives every line the same height, the estimate of lines not yet laid
    // out, in one pass over the tree.
    void setAllLineHeights(double height);

    static qint64 location(const Line& line) { return LineTree::location(*line); }
    static qint64 row(const Line& line) { return LineTree::index(*line); }
    static double lineYPosition(const Line& line);
    static ByteRange lineByteRange(const Line& line);
    // After a line's height changed: its totals and its ancestors'.
    void updateTotals(const Line& line) { m_tree->updateTotalsUpwards(*line); }

private:
    LineChangeSet setLength(Line& line, qint64 length);
    Line insertLine(qint64 length, const Line& after);
    std::optional<QChar> characterAt(qint64 location) const { return m_stringView->characterAt(location); }
    ByteCount byteCount(qint64 location, qint64 length) const;
    LineNodeData newData() const;

    StringViewRef m_stringView;
    std::shared_ptr<LineTree> m_tree;
    std::weak_ptr<LineTree::Node> m_initialLongestLine;
};

// The range of the first line break at or after from: CR LF (two units), LF,
// CR, NEXT LINE, LINE SEPARATOR or PARAGRAPH SEPARATOR; none without one.
std::optional<Utf16Range> lineDelimiterRange(const QString& text, qint64 from);

} // namespace Scrivel
