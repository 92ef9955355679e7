// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/Indentation.h"
#include "scrivel/LineManager.h"
#include "scrivel/StringView.h"
#include "scrivel/ts/TreeSitterLanguage.h"
#include "scrivel/ts/TreeSitterTree.h"

#include <optional>

// Indentation from syntax: how deep a new line goes and whether a closing
// construct moves to a line of its own, and which unit a loaded text is
// indented with. Made for one request and dropped.
namespace Scrivel {

class TreeSitterIndentController {
public:
    TreeSitterIndentController(const TreeSitterIndentationScopes& indentationScopes, const StringView& stringView,
                               const LineManager& lineManager, qint64 tabLength);

    // The nodes at the start and the end of the range a line break replaces.
    NewLineIndentation newLineIndentation(const std::optional<TreeSitterNode>& startNode,
                                          const std::optional<TreeSitterNode>& endNode,
                                          const LinePosition& startPosition, const LinePosition& endPosition) const;

private:
    qint64 levelOfRow(qint64 row) const;
    std::optional<TreeSitterNode> indentingNode(TreeSitterNode node, const LinePosition& position) const;
    std::optional<TreeSitterNode> outdentingNode(TreeSitterNode node, const LinePosition& position) const;

    const TreeSitterIndentationScopes& m_scopes;
    const StringView& m_stringView;
    const LineManager& m_lineManager;
    qint64 m_tabLength;
};

class TreeSitterIndentStrategyDetector {
public:
    TreeSitterIndentStrategyDetector(const LineManager& lineManager, const TreeSitterTree& tree,
                                     const StringView& stringView)
        : m_lineManager(lineManager), m_tree(tree), m_stringView(stringView) {}

    // Reads the leading whitespace of the first lines (comments and empty
    // lines skipped) until the sample is complete.
    DetectedIndentStrategy detect() const;

private:
    const LineManager& m_lineManager;
    const TreeSitterTree& m_tree;
    const StringView& m_stringView;
};

} // namespace Scrivel
