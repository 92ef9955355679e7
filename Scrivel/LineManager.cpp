// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/LineManager.h"

#include <QRandomGenerator>

#include <functional>

namespace Scrivel {

QUuid newNodeUuid() {
    quint64 words[2];
    QRandomGenerator::global()->fillRange(words);
    QByteArray bytes(reinterpret_cast<const char*>(words), sizeof words);
    bytes[6] = char((bytes[6] & 0x0F) | 0x40);
    bytes[8] = char((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(bytes);
}

namespace {

bool isOneUnitBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar(0x0085) || c == QChar(0x2028) || c == QChar(0x2029);
}

// Keeps the height and byte totals of a line's subtree; true when either changed.
bool updateLineTotals(LineTree::Node& node) {
    double height = node.data.lineHeight;
    ByteCount bytes = node.data.byteCount;
    for (const auto& child : {node.left, node.right}) {
        if (child) {
            height += child->data.totalLineHeight;
            bytes += child->data.nodeTotalByteCount;
        }
    }
    const bool changed = height != node.data.totalLineHeight || bytes != node.data.nodeTotalByteCount;
    node.data.totalLineHeight = height;
    node.data.nodeTotalByteCount = bytes;
    return changed;
}

} // namespace

std::optional<Utf16Range> lineDelimiterRange(const QString& text, qint64 from) {
    for (qint64 i = std::max<qint64>(from, 0); i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!isOneUnitBreak(c))
            continue;
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            return Utf16Range{i, 2};
        return Utf16Range{i, 1};
    }
    return std::nullopt;
}

QString LineNodeData::text() const {
    return QStringLiteral("[LineNodeData length=%1 delimiterLength=%2 totalLength=%3]")
        .arg(length())
        .arg(delimiterLength)
        .arg(totalLength);
}

QString LinePosition::text() const {
    return QStringLiteral("[LinePosition row=%1 column=%2]").arg(row).arg(column);
}

// --- Change sets --------------------------------------------------------------

void LineChangeSet::markLineInserted(const Line& line) {
    removedLines.remove(line->id);
    editedLines.remove(line->id);
    insertedLines.insert(line->id, line);
}

void LineChangeSet::markLineRemoved(const Line& line) {
    insertedLines.remove(line->id);
    editedLines.remove(line->id);
    removedLines.insert(line->id, line);
}

void LineChangeSet::markLineEdited(const Line& line) {
    if (insertedLines.contains(line->id) || removedLines.contains(line->id))
        return;
    editedLines.insert(line->id, line);
}

void LineChangeSet::formUnion(const LineChangeSet& other) {
    insertedLines.insert(other.insertedLines);
    removedLines.insert(other.removedLines);
    editedLines.insert(other.editedLines);
}

// --- The manager --------------------------------------------------------------

LineNodeData LineManager::newData() const {
    LineNodeData data;
    data.lineHeight = estimatedLineHeight;
    data.totalLineHeight = estimatedLineHeight;
    return data;
}

LineManager::LineManager(StringViewRef stringView)
    : m_stringView(std::move(stringView)), m_tree(std::make_shared<LineTree>(0, 0, newData())) {
    m_tree->setChildrenUpdater(updateLineTotals);
}

void LineManager::copyFrom(const LineManager& other) {
    estimatedLineHeight = other.estimatedLineHeight;
    m_initialLongestLine = other.m_initialLongestLine;
    m_stringView = other.m_stringView;
    m_tree = other.m_tree;
}

ByteCount LineManager::byteCount(qint64 location, qint64 length) const {
    if (location < 0 || length < 1 || location + length > m_stringView->length())
        return 0;
    return ByteCount::ofUtf16(length);
}

void LineManager::rebuildLines() {
    const QString& text = m_stringView->string();
    QList<Line> lines;
    Line longest;
    qint64 longestLength = 0;
    qint64 start = 0;
    const auto add = [&](qint64 end, qint64 delimiter) {
        Line line = m_tree->makeNode(end - start, newData());
        line->data.totalLength = end - start;
        line->data.delimiterLength = delimiter;
        line->data.byteCount = byteCount(start, end - start);
        lines.append(line);
        if (longestLength < line->data.totalLength) {
            longest = line;
            longestLength = line->data.totalLength;
        }
    };
    for (auto delimiter = lineDelimiterRange(text, 0); delimiter; delimiter = lineDelimiterRange(text, start)) {
        add(delimiter->end(), delimiter->length);
        start = delimiter->end();
    }
    // The last line, which has no ending (empty after a final break); the
    // first of equally long lines stays the longest.
    Line last = m_tree->makeNode(text.size() - start, newData());
    last->data.totalLength = text.size() - start;
    last->data.byteCount = byteCount(start, text.size() - start);
    lines.append(last);
    if (last->data.totalLength > longestLength)
        longest = last;
    m_tree->rebuild(lines);
    m_initialLongestLine = longest;
}

LineChangeSet LineManager::setLength(Line& line, qint64 length) {
    LineChangeSet changes;
    changes.markLineEdited(line);
    const qint64 start = location(line);
    const ByteCount bytes = byteCount(start, length);
    if (length != line->value || length != line->data.totalLength || bytes != line->data.byteCount) {
        line->value = length;
        line->data.totalLength = length;
        line->data.byteCount = bytes;
        m_tree->updateTotalsUpwards(*line);
    }
    if (length == 0) {
        line->data.delimiterLength = 0;
        return changes;
    }
    const auto last = characterAt(start + length - 1);
    if (!last || (*last != u'\n' && *last != u'\r')) {
        line->data.delimiterLength = 0;
        return changes;
    }
    if (*last == u'\r') {
        line->data.delimiterLength = 1;
        return changes;
    }
    if (length > 1) {
        line->data.delimiterLength = characterAt(start + length - 2) == QChar(u'\r') ? 2 : 1;
        return changes;
    }
    const auto before = start < 1 ? std::nullopt : characterAt(start - 1);
    if (!before || *before != u'\r') {
        line->data.delimiterLength = 1;
        return changes;
    }
    // The line holds only the LF of a CR LF: it joins the line before it.
    Line previous = LineTree::previous(line);
    changes.markLineRemoved(line);
    m_tree->remove(line);
    changes.formUnion(setLength(previous, previous->data.totalLength + 1));
    line = previous;
    return changes;
}

Line LineManager::insertLine(qint64 length, const Line& after) {
    Line line = m_tree->insertNode(length, newData(), after);
    line->data.totalLength = length;
    // The subtree's byte total is left for the refresh to find changed, so
    // that it carries the new bytes up to the root.
    line->data.byteCount = byteCount(location(line), length);
    m_tree->updateTotalsUpwards(*line);
    return line;
}

LineChangeSet LineManager::removeCharacters(Utf16Range range) {
    if (range.length < 1)
        return {};
    Line start = lineContaining(range.location);
    if (!start)
        return {};
    const qint64 startLocation = location(start);
    if (startLocation + start->data.length() < range.location) {
        // The range starts between the CR and the LF of the line's ending.
        LineChangeSet changes = setLength(start, start->data.totalLength - 1);
        changes.formUnion(removeCharacters({range.location, range.length - 1}));
        return changes;
    }
    const qint64 end = range.end();
    if (end < startLocation + start->data.totalLength)
        return setLength(start, start->data.totalLength - range.length);
    const qint64 removedFromStart = startLocation + start->data.totalLength - range.location;
    Line endLine = lineContaining(end);
    if (!endLine)
        return {};
    if (endLine == start)
        return setLength(start, start->data.totalLength - range.length);
    const qint64 kept = location(endLine) + endLine->data.totalLength - end;
    LineChangeSet changes;
    Line next = LineTree::next(start);
    while (next) {
        Line following = LineTree::next(next);
        const bool last = next == endLine;
        changes.markLineRemoved(next);
        m_tree->remove(next);
        if (last)
            break;
        next = following;
    }
    changes.formUnion(setLength(start, start->data.totalLength - removedFromStart + kept));
    return changes;
}

LineChangeSet LineManager::insertText(const QString& text, qint64 at) {
    LineChangeSet changes;
    Line current = lineContaining(at);
    if (!current)
        return {};
    if (location(current) + current->data.length() < at) {
        // Inserted between the CR and the LF of the line's ending: split it.
        changes.formUnion(setLength(current, current->data.totalLength - 1));
        Line added = insertLine(1, current);
        changes.markLineInserted(added);
        changes.formUnion(setLength(added, 1));
        current = added;
    }
    auto delimiter = lineDelimiterRange(text, 0);
    if (!delimiter) {
        changes.formUnion(setLength(current, current->data.totalLength + text.size()));
        return changes;
    }
    qint64 t = 0;
    while (delimiter) {
        const qint64 after = at + delimiter->end();
        const qint64 lineStart = location(current);
        const qint64 lineEnd = lineStart + current->data.totalLength;
        const qint64 insertedAt = at + t;
        changes.formUnion(setLength(current, after - lineStart));
        Line added = insertLine(lineEnd - insertedAt, current);
        changes.markLineInserted(added);
        changes.formUnion(setLength(added, lineEnd - insertedAt));
        current = added;
        t = delimiter->end();
        delimiter = lineDelimiterRange(text, t);
    }
    if (t == text.size())
        return changes;
    changes.formUnion(setLength(current, current->data.totalLength + text.size() - t));
    return changes;
}

std::optional<LinePosition> LineManager::linePosition(qint64 at) const {
    if (at < 0 || at > m_stringView->length())
        return std::nullopt;
    const Line line = lineContaining(at);
    if (!line)
        return std::nullopt;
    return LinePosition{row(line), at - location(line)};
}

Line LineManager::lineAtYOffset(double y) const {
    Line node = m_tree->root();
    if (y == node->data.totalLineHeight)
        return m_tree->last();
    while (node) {
        while (node->left && node->left->data.totalLineHeight > y)
            node = node->left;
        if (node->left)
            y -= node->left->data.totalLineHeight;
        if (y - node->data.lineHeight < 0)
            return node;
        y -= node->data.lineHeight;
        node = node->right;
    }
    return nullptr;
}

QList<Line> LineManager::lines(Utf16Range range) const {
    const qint64 size = m_stringView->length();
    if (range.location < 0 || range.location > size)
        return {};
    const Line start = lineContaining(range.location);
    if (!start)
        return {};
    const qint64 end = range.end();
    if (range.length <= 0 || end < 0 || end > size)
        return {start};
    const Line last = lineContaining(end);
    if (!last || last == start)
        return {start};
    QList<Line> result{start};
    for (qint64 i = row(start) + 1; i < row(last); ++i)
        result.append(line(i));
    result.append(last);
    return result;
}

std::optional<std::pair<Line, Line>> LineManager::startAndEndLine(Utf16Range range) const {
    const qint64 size = m_stringView->length();
    if (range.location < 0 || range.location > size)
        return std::nullopt;
    const Line start = lineContaining(range.location);
    if (!start)
        return std::nullopt;
    if (range.length == 0)
        return std::pair{start, start};
    const qint64 end = range.end();
    if (end < 0 || end > size)
        return std::nullopt;
    const Line last = lineContaining(end);
    if (!last)
        return std::nullopt;
    return std::pair{start, last};
}

void LineManager::setAllLineHeights(double height) {
    estimatedLineHeight = height;
    const std::function<double(LineTree::Node*)> visit = [&](LineTree::Node* node) -> double {
        if (!node)
            return 0.0;
        node->data.lineHeight = height;
        node->data.totalLineHeight = height + visit(node->left.get()) + visit(node->right.get());
        return node->data.totalLineHeight;
    };
    visit(m_tree->root().get());
}

double LineManager::lineYPosition(const Line& line) {
    return LineTree::offset<double>(
        *line, [](const LineTree::Node& n) { return n.data.totalLineHeight; },
        [](const LineTree::Node& n) { return n.data.lineHeight; }, 0.0);
}

ByteRange LineManager::lineByteRange(const Line& line) {
    const ByteCount start = LineTree::offset<ByteCount>(
        *line, [](const LineTree::Node& n) { return n.data.nodeTotalByteCount; },
        [](const LineTree::Node& n) { return n.data.byteCount; }, ByteCount());
    return {start, line->data.byteCount};
}

} // namespace Scrivel
