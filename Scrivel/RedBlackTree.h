// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/ByteCount.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

// A balanced search tree of nodes in document order whose every node keeps
// the sum of the values and the number of nodes of its subtree. Locations,
// indexes and other running sums are derived from those totals, so nodes
// store no absolute positions and a change touches only the path to the
// root. Values are signed 64-bit amounts (UTF-16 lengths); the first node
// starts at minimumValue.
//
// Invariants after every public operation: in-order traversal is document
// order; totals equal the sums of their subtrees; every child's parent is the
// node holding it; the root is black, no red node has a red child, and every
// path down passes the same number of black nodes.
namespace Scrivel {

enum class RedBlackTreeNodeColor : quint8 { black = 0, red = 1 };

// A fresh UUID for every node ever made.
// A random (version 4) UUID from the process's seeded generator: a text of
// 25,000 lines makes 25,000 of them, and QUuid::createUuid asks the system's
// entropy source for every one.
QUuid newNodeUuid();

struct RedBlackTreeNodeUuid {
    QUuid id = newNodeUuid();
    friend bool operator==(const RedBlackTreeNodeUuid&, const RedBlackTreeNodeUuid&) = default;
    QString text() const { return id.toString(QUuid::WithoutBraces).toUpper(); }
};
inline size_t qHash(const RedBlackTreeNodeUuid& id, size_t seed = 0) {
    return ::qHash(id.id, seed);
}

template <class ID, class Data> class RedBlackTree {
public:
    struct Node {
        ID id;
        qint64 nodeTotalValue = 0;
        qint64 nodeTotalCount = 1;
        qint64 value = 0;
        Node* parent = nullptr;
        std::shared_ptr<Node> left;
        std::shared_ptr<Node> right;
        Data data;
        RedBlackTreeNodeColor color = RedBlackTreeNodeColor::black;
        // Whether the tree the node was made in still lives.
        std::weak_ptr<const RedBlackTree*> tree;

        bool isRed() const { return color == RedBlackTreeNodeColor::red; }
        const RedBlackTree& owner() const {
            const auto alive = tree.lock();
            if (!alive)
                qFatal("Accessing tree after it has been deallocated.");
            return **alive;
        }
    };
    using NodePtr = std::shared_ptr<Node>;
    // After a node's totals were recomputed: updates further totals kept in
    // its data and answers whether any changed (so its parent must follow).
    using ChildrenUpdater = std::function<bool(Node&)>;

    RedBlackTree(qint64 minimumValue, qint64 rootValue, Data rootData)
        : m_alive(std::make_shared<const RedBlackTree*>(this)), m_minimumValue(minimumValue) {
        m_root = makeNode(rootValue, std::move(rootData));
    }
    RedBlackTree(const RedBlackTree&) = delete;
    RedBlackTree& operator=(const RedBlackTree&) = delete;

    const NodePtr& root() const { return m_root; }
    qint64 minimumValue() const { return m_minimumValue; }
    void setChildrenUpdater(ChildrenUpdater updater) { m_childrenUpdater = std::move(updater); }

    // A node of this tree, not yet inserted: a fresh id, black, count 1.
    NodePtr makeNode(qint64 value, Data data) const {
        auto node = std::make_shared<Node>();
        node->value = value;
        node->nodeTotalValue = value;
        node->data = std::move(data);
        node->tree = m_alive;
        return node;
    }

    // --- Lookups --------------------------------------------------------------

    // The node whose span [location, location + value) holds the location;
    // the end of the tree belongs to the last node. Null outside the tree.
    NodePtr nodeContaining(qint64 location) const {
        if (location < m_minimumValue || location > m_root->nodeTotalValue)
            return nullptr;
        if (location == m_root->nodeTotalValue)
            return rightmost(m_root);
        NodePtr node = m_root;
        qint64 remaining = location;
        while (node) {
            if (node->left && remaining < node->left->nodeTotalValue) {
                node = node->left;
                continue;
            }
            if (node->left)
                remaining = Checked::subtract(remaining, node->left->nodeTotalValue);
            if (Checked::subtract(remaining, node->value) < m_minimumValue)
                return node;
            remaining = Checked::subtract(remaining, node->value);
            node = node->right;
        }
        return nullptr;
    }

    // The node at the zero-based index, which must be below the node count.
    NodePtr nodeAt(qint64 index) const {
        NodePtr node = m_root;
        qint64 remaining = index;
        while (true) {
            if (!node)
                qFatal("No node at the index.");
            if (node->left && remaining < node->left->nodeTotalCount) {
                node = node->left;
                continue;
            }
            if (node->left)
                remaining -= node->left->nodeTotalCount;
            if (remaining == 0)
                return node;
            remaining -= 1;
            node = node->right;
        }
    }

    static NodePtr leftmost(NodePtr node) {
        while (node && node->left)
            node = node->left;
        return node;
    }
    static NodePtr rightmost(NodePtr node) {
        while (node && node->right)
            node = node->right;
        return node;
    }
    NodePtr first() const { return leftmost(m_root); }
    NodePtr last() const { return rightmost(m_root); }
    qint64 count() const { return m_root->nodeTotalCount; }

    // The running sum before the node of an own amount whose subtree total
    // the data keeps: own(n) for each node before it in document order.
    template <class T, class Total, class Own> static T offset(const Node& node, Total total, Own own, T start) {
        (void)node.owner();
        T sum = node.left ? total(*node.left) : start;
        const Node* from = &node;
        for (const Node* parent = node.parent; parent; from = parent, parent = parent->parent) {
            if (parent->right.get() == from) {
                if (parent->left)
                    sum = sum + total(*parent->left);
                sum = sum + own(*parent);
            }
        }
        return sum;
    }
    // The node's location: the values of the nodes before it, from minimumValue.
    static qint64 location(const Node& node) {
        return offset<qint64>(
            node, [](const Node& n) { return n.nodeTotalValue; }, [](const Node& n) { return n.value; },
            node.owner().m_minimumValue);
    }
    static qint64 index(const Node& node) {
        return offset<qint64>(
            node, [](const Node& n) { return n.nodeTotalCount; }, [](const Node&) { return qint64(1); }, qint64(0));
    }

    // The node after (or before) in document order; null past the ends.
    static NodePtr next(const NodePtr& node) {
        if (node->right)
            return leftmost(node->right);
        const Node* from = node.get();
        Node* parent = node->parent;
        while (parent && parent->right.get() == from) {
            from = parent;
            parent = parent->parent;
        }
        return parent ? sharedOf(parent) : nullptr;
    }
    static NodePtr previous(const NodePtr& node) {
        if (node->left)
            return rightmost(node->left);
        const Node* from = node.get();
        Node* parent = node->parent;
        while (parent && parent->left.get() == from) {
            from = parent;
            parent = parent->parent;
        }
        return parent ? sharedOf(parent) : nullptr;
    }

    // The nodes a search includes, in document order, with their locations.
    struct SearchMatch {
        qint64 location;
        qint64 value; // location + the node's value
        NodePtr node;
    };
    struct SearchQuery {
        std::function<bool(const Node&)> shouldTraverseLeftChildren;
        std::function<bool(const Node&)> shouldInclude;
        std::function<bool(const Node&)> shouldTraverseRightChildren;
    };
    QList<SearchMatch> search(const SearchQuery& query) const {
        QList<SearchMatch> matches;
        searchFrom(m_root, query, matches);
        return matches;
    }

    // --- Changes --------------------------------------------------------------

    NodePtr insertNode(qint64 value, Data data, const NodePtr& after) {
        NodePtr node = makeNode(value, std::move(data));
        if (after->right) {
            NodePtr target = leftmost(after->right);
            target->left = node;
            node->parent = target.get();
        } else {
            after->right = node;
            node->parent = after.get();
        }
        node->color = RedBlackTreeNodeColor::red;
        updateTotalsUpwards(*node->parent);
        fixAfterInsertion(node);
        return node;
    }

    void remove(const NodePtr& node) {
        if (node->left && node->right) {
            NodePtr successor = leftmost(node->right);
            remove(successor);
            replace(node, successor);
            successor->left = node->left;
            if (successor->left)
                successor->left->parent = successor.get();
            successor->right = node->right;
            if (successor->right)
                successor->right->parent = successor.get();
            node->left.reset();
            node->right.reset();
            successor->color = node->color;
            updateTotals(*successor);
            if (successor->parent)
                updateTotalsUpwards(*successor->parent);
            return;
        }
        Node* parent = node->parent;
        NodePtr child = node->left ? node->left : node->right;
        replace(node, child);
        node->left.reset();
        node->right.reset();
        if (parent)
            updateTotalsUpwards(*parent);
        if (node->isRed())
            return;
        if (child && child->isRed()) {
            child->color = RedBlackTreeNodeColor::black;
            return;
        }
        if (parent)
            fixAfterRemoval(child, sharedOf(parent));
    }

    // A balanced tree over the nodes (at least one), in list order.
    void rebuild(const QList<NodePtr>& nodes) {
        if (nodes.isEmpty())
            qFatal("Can't rebuild a tree from no nodes.");
        const int height = heightFor(nodes.size());
        m_root = build(nodes, 0, nodes.size(), height);
        m_root->parent = nullptr;
        m_root->color = RedBlackTreeNodeColor::black;
    }

    // Recomputes the node's totals after its value or summed data changed,
    // and carries the change up while anything changes.
    void updateTotalsUpwards(Node& start) {
        for (Node* node = &start; node;) {
            const bool changed = updateTotals(*node);
            if (!changed)
                return;
            node = node->parent;
        }
    }

    // "[RedBlackTreeNode index=… location=… nodeTotalCount=…]"
    static QString text(const Node& node) {
        return QStringLiteral("[RedBlackTreeNode index=%1 location=%2 nodeTotalCount=%3]")
            .arg(index(node))
            .arg(location(node))
            .arg(node.nodeTotalCount);
    }

private:
    static NodePtr sharedOf(Node* node) {
        if (!node->parent)
            return node->owner().m_root;
        return node->parent->left.get() == node ? node->parent->left : node->parent->right;
    }

    // True when the totals or the updater's data changed.
    bool updateTotals(Node& node) {
        qint64 count = 1;
        qint64 total = node.value;
        if (node.left) {
            count += node.left->nodeTotalCount;
            total = Checked::add(total, node.left->nodeTotalValue);
        }
        if (node.right) {
            count += node.right->nodeTotalCount;
            total = Checked::add(total, node.right->nodeTotalValue);
        }
        if (count == node.nodeTotalCount && total == node.nodeTotalValue)
            return m_childrenUpdater ? m_childrenUpdater(node) : false;
        node.nodeTotalCount = count;
        node.nodeTotalValue = total;
        if (m_childrenUpdater)
            m_childrenUpdater(node);
        return true;
    }

    // Puts replacement (possibly null) in node's place under its parent.
    void replace(const NodePtr& node, const NodePtr& replacement) {
        Node* parent = node->parent;
        if (parent) {
            if (parent->left.get() == node.get())
                parent->left = replacement;
            else
                parent->right = replacement;
        } else {
            if (!replacement)
                qFatal("Can't remove the last node of a tree.");
            m_root = replacement;
        }
        if (replacement)
            replacement->parent = parent;
        node->parent = nullptr;
    }

    void rotateLeft(const NodePtr& p) {
        NodePtr q = p->right;
        if (!q)
            qFatal("Can't rotate left when p's right-hand side child is nil.");
        replace(p, q);
        p->right = q->left;
        if (p->right)
            p->right->parent = p.get();
        q->left = p;
        p->parent = q.get();
        updateTotalsUpwards(*p);
    }

    void rotateRight(const NodePtr& p) {
        NodePtr q = p->left;
        if (!q)
            qFatal("Can't rotate right when p's left-hand side child is nil.");
        replace(p, q);
        p->left = q->right;
        if (p->left)
            p->left->parent = p.get();
        q->right = p;
        p->parent = q.get();
        updateTotalsUpwards(*p);
    }

    static bool isRed(const NodePtr& node) { return node && node->isRed(); }
    static bool isBlack(const NodePtr& node) { return !isRed(node); }

    void fixAfterInsertion(NodePtr node) {
        while (true) {
            if (!node->parent) {
                node->color = RedBlackTreeNodeColor::black;
                return;
            }
            NodePtr parent = sharedOf(node->parent);
            if (!parent->isRed())
                return;
            if (!parent->parent)
                qFatal("A red node without a grandparent.");
            NodePtr grandparent = sharedOf(parent->parent);
            NodePtr uncle = grandparent->left == parent ? grandparent->right : grandparent->left;
            if (isRed(uncle)) {
                parent->color = RedBlackTreeNodeColor::black;
                uncle->color = RedBlackTreeNodeColor::black;
                grandparent->color = RedBlackTreeNodeColor::red;
                node = grandparent;
                continue;
            }
            if (node == parent->right && parent == grandparent->left) {
                rotateLeft(parent);
                node = node->left;
            } else if (node == parent->left && parent == grandparent->right) {
                rotateRight(parent);
                node = node->right;
            }
            parent = sharedOf(node->parent);
            grandparent = sharedOf(parent->parent);
            parent->color = RedBlackTreeNodeColor::black;
            grandparent->color = RedBlackTreeNodeColor::red;
            if (node == parent->left && parent == grandparent->left)
                rotateRight(grandparent);
            else
                rotateLeft(grandparent);
            return;
        }
    }

    void fixAfterRemoval(NodePtr x, NodePtr p) {
        while (true) {
            bool xIsLeft = p->left == x;
            NodePtr s = xIsLeft ? p->right : p->left;
            if (isRed(s)) {
                p->color = RedBlackTreeNodeColor::red;
                s->color = RedBlackTreeNodeColor::black;
                if (xIsLeft)
                    rotateLeft(p);
                else
                    rotateRight(p);
                s = xIsLeft ? p->right : p->left;
            }
            const bool sChildrenBlack = !s || (isBlack(s->left) && isBlack(s->right));
            if (!p->isRed() && isBlack(s) && sChildrenBlack) {
                if (s)
                    s->color = RedBlackTreeNodeColor::red;
                if (!p->parent)
                    return;
                x = p;
                p = sharedOf(p->parent);
                continue;
            }
            if (p->isRed() && isBlack(s) && sChildrenBlack) {
                if (s)
                    s->color = RedBlackTreeNodeColor::red;
                p->color = RedBlackTreeNodeColor::black;
                return;
            }
            if (s && xIsLeft && isRed(s->left) && isBlack(s->right)) {
                s->color = RedBlackTreeNodeColor::red;
                s->left->color = RedBlackTreeNodeColor::black;
                rotateRight(s);
            } else if (s && !xIsLeft && isRed(s->right) && isBlack(s->left)) {
                s->color = RedBlackTreeNodeColor::red;
                s->right->color = RedBlackTreeNodeColor::black;
                rotateLeft(s);
            }
            s = xIsLeft ? p->right : p->left;
            if (!s)
                return;
            s->color = p->color;
            p->color = RedBlackTreeNodeColor::black;
            if (xIsLeft) {
                if (s->right)
                    s->right->color = RedBlackTreeNodeColor::black;
                rotateLeft(p);
            } else {
                if (s->left)
                    s->left->color = RedBlackTreeNodeColor::black;
                rotateRight(p);
            }
            return;
        }
    }

    static int heightFor(qsizetype count) { return count == 0 ? 0 : 1 + heightFor(count / 2); }

    NodePtr build(const QList<NodePtr>& nodes, qsizetype start, qsizetype end, int height) {
        if (start >= end)
            return nullptr;
        const qsizetype middle = (start + end) / 2;
        NodePtr node = nodes.at(middle);
        node->left = build(nodes, start, middle, height - 1);
        node->right = build(nodes, middle + 1, end, height - 1);
        if (node->left)
            node->left->parent = node.get();
        if (node->right)
            node->right->parent = node.get();
        if (height == 1)
            node->color = RedBlackTreeNodeColor::red;
        updateTotals(*node);
        return node;
    }

    void searchFrom(const NodePtr& node, const SearchQuery& query, QList<SearchMatch>& matches) const {
        if (!node)
            return;
        if (query.shouldTraverseLeftChildren(*node))
            searchFrom(node->left, query, matches);
        if (query.shouldInclude(*node)) {
            const qint64 at = location(*node);
            matches.append({at, Checked::add(at, node->value), node});
        }
        if (query.shouldTraverseRightChildren(*node))
            searchFrom(node->right, query, matches);
    }

    std::shared_ptr<const RedBlackTree*> m_alive;
    qint64 m_minimumValue;
    NodePtr m_root;
    ChildrenUpdater m_childrenUpdater;
};

} // namespace Scrivel
