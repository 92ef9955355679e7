// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterTree.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Scrivel {

quint32 treeSitterUInt32(qint64 value) {
    return quint32(std::clamp<qint64>(value, 0, std::numeric_limits<quint32>::max()));
}

TreeSitterTextPoint::TreeSitterTextPoint(const LinePosition& position)
    : rawValue{treeSitterUInt32(position.row), treeSitterUInt32(ByteCount::ofUtf16(position.column).value)} {}

QString TreeSitterTextPoint::text() const {
    return QStringLiteral("[TreeSitterTextPoint row=%1 column=%2]").arg(rawValue.row).arg(rawValue.column);
}

TreeSitterTextRange::TreeSitterTextRange(TreeSitterTextPoint startPoint, TreeSitterTextPoint endPoint,
                                         ByteCount startByte, ByteCount endByte)
    : rawValue{startPoint.rawValue, endPoint.rawValue, treeSitterUInt32(startByte.value),
               treeSitterUInt32(endByte.value)} {}

QString TreeSitterTextRange::text() const {
    return QStringLiteral("[TreeSitterTextRange startByte=%1 endByte=%2 startPoint=%3 endPoint=%4]")
        .arg(rawValue.start_byte)
        .arg(rawValue.end_byte)
        .arg(startPoint().text(), endPoint().text());
}

TSInputEdit TreeSitterInputEdit::rawInputEdit() const {
    return {treeSitterUInt32(startByte.value),
            treeSitterUInt32(oldEndByte.value),
            treeSitterUInt32(newEndByte.value),
            startPoint.rawValue,
            oldEndPoint.rawValue,
            newEndPoint.rawValue};
}

QString TreeSitterInputEdit::text() const {
    return QStringLiteral("[TreeSitterInputEdit startByte=%1 oldEndByte=%2 newEndByte=%3 startPoint=%4 "
                          "oldEndPoint=%5 newEndPoint=%6]")
        .arg(startByte.value)
        .arg(oldEndByte.value)
        .arg(newEndByte.value)
        .arg(startPoint.text(), oldEndPoint.text(), newEndPoint.text());
}

std::optional<QString> TreeSitterNode::type() const {
    const char* name = ts_node_type(rawValue);
    if (!name)
        return std::nullopt;
    return QString::fromUtf8(name);
}

std::optional<TreeSitterNode> TreeSitterNode::child(quint32 index) const {
    if (index >= childCount())
        return std::nullopt;
    return nonNull(ts_node_child(rawValue, index));
}

QString TreeSitterNode::text() const {
    return QStringLiteral("[TreeSitterNode startByte=%1 endByte=%2 startPoint=%3 endPoint=%4]")
        .arg(startByte().value)
        .arg(endByte().value)
        .arg(startPoint().text(), endPoint().text());
}

TreeSitterTree::~TreeSitterTree() {
    ts_tree_delete(m_pointer);
}

void TreeSitterTree::apply(const TreeSitterInputEdit& edit) {
    const TSInputEdit raw = edit.rawInputEdit();
    ts_tree_edit(m_pointer, &raw);
}

QList<TreeSitterTextRange> TreeSitterTree::rangesChanged(const TreeSitterTree& newTree) const {
    uint32_t count = 0;
    TSRange* ranges = ts_tree_get_changed_ranges(m_pointer, newTree.m_pointer, &count);
    QList<TreeSitterTextRange> result;
    result.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        result.append(TreeSitterTextRange(ranges[i]));
    // The library allocates the array with the C allocator (no custom one is installed).
    std::free(ranges);
    return result;
}

QString TreeSitterTree::text() const {
    return QStringLiteral("[TreeSitterTree rootNode=%1]").arg(rootNode().text());
}

} // namespace Scrivel
