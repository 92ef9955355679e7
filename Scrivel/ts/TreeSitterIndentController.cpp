// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterIndentController.h"

namespace Scrivel {

namespace {

// Positions compare with node points in bytes: the UTF-16 column doubled.
TreeSitterTextPoint pointOf(const LinePosition& position) {
    return TreeSitterTextPoint(treeSitterUInt32(position.row), treeSitterUInt32(position.column * 2));
}

bool lessOrEqual(TreeSitterTextPoint a, TreeSitterTextPoint b) {
    return a.row() < b.row() || (a.row() == b.row() && a.column() <= b.column());
}

// The deepest node that holds the position, both ends included; later
// children are searched first, so of two siblings meeting at the position the
// one that starts there wins.
std::optional<TreeSitterNode> deepestContaining(const TreeSitterNode& node, TreeSitterTextPoint point) {
    if (!lessOrEqual(node.startPoint(), point) || !lessOrEqual(point, node.endPoint()))
        return std::nullopt;
    for (quint32 i = node.childCount(); i > 0; --i)
        if (const auto child = node.child(i - 1))
            if (auto found = deepestContaining(*child, point))
                return found;
    return node;
}

qint64 columnOf(const TreeSitterNode& node) {
    return qint64(node.startPoint().column() / 2);
}

} // namespace

TreeSitterIndentController::TreeSitterIndentController(const TreeSitterIndentationScopes& indentationScopes,
                                                       const StringView& stringView, const LineManager& lineManager,
                                                       qint64 tabLength)
    : m_scopes(indentationScopes), m_stringView(stringView), m_lineManager(lineManager), m_tabLength(tabLength) {
    if (tabLength < 1)
        qFatal("An indent controller needs a tab length of at least 1.");
}

qint64 TreeSitterIndentController::levelOfRow(qint64 row) const {
    const Line line = m_lineManager.line(row);
    return IndentLevelMeasurer(m_stringView)
        .indentLevel({LineManager::location(line), line->data.totalLength}, m_tabLength)
        .level;
}

std::optional<TreeSitterNode> TreeSitterIndentController::indentingNode(TreeSitterNode node,
                                                                        const LinePosition& position) const {
    if (m_scopes.whitespaceDenotesBlocks) {
        const auto deepest = deepestContaining(node, pointOf(position));
        if (!deepest)
            return std::nullopt;
        node = *deepest;
    }
    for (std::optional<TreeSitterNode> at = node; at && qint64(at->startPoint().row()) == position.row;
         at = at->parent()) {
        const auto type = at->type();
        if (!type)
            continue;
        if ((m_scopes.indent.contains(*type) || m_scopes.inheritIndent.contains(*type)) &&
            columnOf(*at) < position.column)
            return at;
    }
    return std::nullopt;
}

std::optional<TreeSitterNode> TreeSitterIndentController::outdentingNode(TreeSitterNode node,
                                                                         const LinePosition& position) const {
    for (std::optional<TreeSitterNode> at = node; at && qint64(at->startPoint().row()) == position.row;
         at = at->parent()) {
        const auto type = at->type();
        if (type && m_scopes.outdent.contains(*type) && columnOf(*at) >= position.column)
            return at;
    }
    return std::nullopt;
}

NewLineIndentation TreeSitterIndentController::newLineIndentation(const std::optional<TreeSitterNode>& startNode,
                                                                  const std::optional<TreeSitterNode>& endNode,
                                                                  const LinePosition& startPosition,
                                                                  const LinePosition& endPosition) const {
    const auto indenting = startNode ? indentingNode(*startNode, startPosition) : std::nullopt;
    const auto outdenting = endNode ? outdentingNode(*endNode, endPosition) : std::nullopt;
    if (indenting && outdenting)
        return {levelOfRow(indenting->startPoint().row()) + 1, true};
    if (indenting)
        return {levelOfRow(indenting->startPoint().row()) + 1, false};
    if (outdenting) {
        // The construct the closing node ends: the first ancestor that starts on another row.
        TreeSitterNode anchor = *outdenting;
        while (anchor.startPoint().row() == outdenting->startPoint().row()) {
            const auto parent = anchor.parent();
            if (!parent)
                break;
            anchor = *parent;
        }
        return {levelOfRow(anchor.startPoint().row()), false};
    }
    return {levelOfRow(startPosition.row), false};
}

DetectedIndentStrategy TreeSitterIndentStrategyDetector::detect() const {
    const qint64 lineCount = m_lineManager.lineCount();
    qint64 visited = 0;
    qint64 nonEmpty = 0;
    qint64 tabLines = 0;
    qint64 spaceLines = 0;
    std::optional<qint64> smallest;
    const auto decide = [&] {
        if (spaceLines < tabLines)
            return DetectedIndentStrategy{DetectedIndentStrategy::Kind::tab, 0};
        return DetectedIndentStrategy{DetectedIndentStrategy::Kind::space, smallest.value_or(0)};
    };
    const TreeSitterNode root = m_tree.rootNode();
    for (Line line = m_lineManager.lineTree().first(); line; line = LineTree::next(line)) {
        ++visited;
        const qint64 row = LineManager::row(line);
        const TreeSitterTextPoint start(treeSitterUInt32(row), 0);
        const auto atStart = root.descendantForRange(start, start);
        if ((atStart && atStart->type() == QStringLiteral("comment")) || line->data.length() == 0)
            continue;
        ++nonEmpty;
        const qint64 location = LineManager::location(line);
        const auto first = m_stringView.characterAt(location);
        if (first == QChar(u'\t')) {
            ++tabLines;
        } else if (first == QChar(u' ')) {
            qint64 spaces = 0;
            while (m_stringView.characterAt(location + spaces) == QChar(u' ') && (!smallest || spaces < *smallest))
                ++spaces;
            if (spaces >= 2) {
                smallest = smallest ? std::min(*smallest, spaces) : spaces;
                ++spaceLines;
            }
        }
        const bool indented = tabLines > 0 || spaceLines > 0;
        const bool complete = lineCount > 100 ? visited >= 100 : visited >= lineCount;
        if (complete) {
            if (indented)
                return decide();
            continue;
        }
        const qint64 threshold = lineCount < 20 ? lineCount : 20;
        if (nonEmpty >= threshold && indented)
            return decide();
    }
    if (tabLines > 0 || spaceLines > 0)
        return decide();
    return {};
}

} // namespace Scrivel
