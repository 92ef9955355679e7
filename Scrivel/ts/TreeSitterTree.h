// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/ByteCount.h"
#include "scrivel/LineManager.h"

#include <QList>
#include <QString>

#include <tree_sitter/api.h>

#include <optional>

// Value types over the library's points, ranges, edits and nodes, and the
// owner of one syntax tree. Everything is measured in bytes of the UTF-16
// text: offsets and point columns are twice the UTF-16 figures. The library
// keeps them in 32 bits; a wider value is clamped rather than wrapped, so an
// oversized text gets a wrong tree instead of a corrupted one.
namespace Scrivel {

// The library's grammars of ABI 14 are what the shipped grammar is built for.
static_assert(TREE_SITTER_LANGUAGE_VERSION >= 14 && TREE_SITTER_MIN_COMPATIBLE_LANGUAGE_VERSION <= 14,
              "the tree-sitter library does not load grammars of ABI 14");

// The value in the library's 32 bits, clamped at both ends.
quint32 treeSitterUInt32(qint64 value);

struct TreeSitterTextPoint {
    TSPoint rawValue{0, 0};

    TreeSitterTextPoint() = default;
    explicit TreeSitterTextPoint(TSPoint raw) : rawValue(raw) {}
    TreeSitterTextPoint(quint32 row, quint32 column) : rawValue{row, column} {}
    // Same row; the UTF-16 column counted in bytes.
    explicit TreeSitterTextPoint(const LinePosition& position);

    quint32 row() const { return rawValue.row; }
    quint32 column() const { return rawValue.column; }
    // Same row; the byte column back in UTF-16 units (an odd byte rounds down).
    LinePosition linePosition() const { return {qint64(rawValue.row), qint64(rawValue.column / 2)}; }

    friend bool operator==(const TreeSitterTextPoint& a, const TreeSitterTextPoint& b) {
        return a.rawValue.row == b.rawValue.row && a.rawValue.column == b.rawValue.column;
    }
    // "[TreeSitterTextPoint row=3 column=10]"
    QString text() const;
};

struct TreeSitterTextRange {
    TSRange rawValue{{0, 0}, {0, 0}, 0, 0};

    TreeSitterTextRange() = default;
    explicit TreeSitterTextRange(TSRange raw) : rawValue(raw) {}
    TreeSitterTextRange(TreeSitterTextPoint startPoint, TreeSitterTextPoint endPoint, ByteCount startByte,
                        ByteCount endByte);

    ByteCount startByte() const { return rawValue.start_byte; }
    ByteCount endByte() const { return rawValue.end_byte; }
    TreeSitterTextPoint startPoint() const { return TreeSitterTextPoint(rawValue.start_point); }
    TreeSitterTextPoint endPoint() const { return TreeSitterTextPoint(rawValue.end_point); }

    friend bool operator==(const TreeSitterTextRange& a, const TreeSitterTextRange& b) {
        return a.startPoint() == b.startPoint() && a.endPoint() == b.endPoint() && a.startByte() == b.startByte() &&
               a.endByte() == b.endByte();
    }
    QString text() const;
};

// One text change as the library wants it: where it starts, where the
// replaced text ended and where the new text ends.
struct TreeSitterInputEdit {
    ByteCount startByte;
    ByteCount oldEndByte;
    ByteCount newEndByte;
    TreeSitterTextPoint startPoint;
    TreeSitterTextPoint oldEndPoint;
    TreeSitterTextPoint newEndPoint;

    TSInputEdit rawInputEdit() const;
    QString text() const;
};

// A node value; it does not keep its tree alive, so it must not outlive the
// TreeSitterTree it came from.
class TreeSitterNode {
public:
    explicit TreeSitterNode(TSNode raw) : rawValue(raw) {}

    TSNode rawValue;

    ByteCount startByte() const { return ts_node_start_byte(rawValue); }
    ByteCount endByte() const { return ts_node_end_byte(rawValue); }
    TreeSitterTextPoint startPoint() const { return TreeSitterTextPoint(ts_node_start_point(rawValue)); }
    TreeSitterTextPoint endPoint() const { return TreeSitterTextPoint(ts_node_end_point(rawValue)); }
    ByteRange byteRange() const { return {startByte(), endByte() - startByte()}; }
    std::optional<QString> type() const;

    std::optional<TreeSitterNode> parent() const { return nonNull(ts_node_parent(rawValue)); }
    std::optional<TreeSitterNode> nextSibling() const { return nonNull(ts_node_next_sibling(rawValue)); }
    // Named and anonymous children alike.
    quint32 childCount() const { return ts_node_child_count(rawValue); }
    std::optional<TreeSitterNode> child(quint32 index) const;
    // The smallest node that spans the point range.
    std::optional<TreeSitterNode> descendantForRange(TreeSitterTextPoint from, TreeSitterTextPoint to) const {
        return nonNull(ts_node_descendant_for_point_range(rawValue, from.rawValue, to.rawValue));
    }

    // Nodes are the same when the library's node identities are.
    friend bool operator==(const TreeSitterNode& a, const TreeSitterNode& b) { return a.rawValue.id == b.rawValue.id; }
    QString text() const;

private:
    static std::optional<TreeSitterNode> nonNull(TSNode raw) {
        if (ts_node_is_null(raw))
            return std::nullopt;
        return TreeSitterNode(raw);
    }
};

inline size_t qHash(const TreeSitterNode& node, size_t seed = 0) {
    return ::qHash(quintptr(node.rawValue.id), seed);
}

// Owns one library tree. A tree is replaced by the next parse, never changed,
// except that it is told about the edits made since it was parsed.
class TreeSitterTree {
public:
    // Takes ownership of the library tree.
    explicit TreeSitterTree(TSTree* pointer) : m_pointer(pointer) {}
    ~TreeSitterTree();
    TreeSitterTree(const TreeSitterTree&) = delete;
    TreeSitterTree& operator=(const TreeSitterTree&) = delete;

    TSTree* pointer() const { return m_pointer; }
    TreeSitterNode rootNode() const { return TreeSitterNode(ts_tree_root_node(m_pointer)); }
    void apply(const TreeSitterInputEdit& edit);
    // Called on the old, edited tree with the tree parsed after the edit: the
    // ranges whose syntax differs between them.
    QList<TreeSitterTextRange> rangesChanged(const TreeSitterTree& newTree) const;
    QString text() const;

private:
    TSTree* m_pointer;
};

} // namespace Scrivel
