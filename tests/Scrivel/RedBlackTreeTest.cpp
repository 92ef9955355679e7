// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/RedBlackTree.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Scrivel::RedBlackTreeNodeColor;
using Tree = Scrivel::RedBlackTree<Scrivel::RedBlackTreeNodeUuid, int>;
using Node = Tree::NodePtr;

// Checks colours, parents and totals below the node; answers its black height.
int checkSubtree(const Node& node, const Tree::Node* parent) {
    // A missing child counts as one black level, so a leaf and an empty side can be compared.
    if (!node)
        return 1;
    // Links are checked in both directions: the child reached from above must point back to the
    // node it was reached from.
    EXPECT_EQ(node->parent, parent);
    if (node->isRed()) {
        // A red node may not have a red child; with equal black heights this is what bounds the
        // depth of the tree.
        EXPECT_FALSE(node->left && node->left->isRed());
        EXPECT_FALSE(node->right && node->right->isRed());
    }
    const int left = checkSubtree(node->left, node.get());
    const int right = checkSubtree(node->right, node.get());
    EXPECT_EQ(left, right);
    // Adding the children's stored totals is enough, because the recursion has already compared
    // those with their own subtrees.
    const qint64 count =
        1 + (node->left ? node->left->nodeTotalCount : 0) + (node->right ? node->right->nodeTotalCount : 0);
    const qint64 total =
        node->value + (node->left ? node->left->nodeTotalValue : 0) + (node->right ? node->right->nodeTotalValue : 0);
    EXPECT_EQ(node->nodeTotalCount, count);
    EXPECT_EQ(node->nodeTotalValue, total);
    // Only black nodes add to the height, so a red node passes on that of its children.
    return left + (node->isRed() ? 0 : 1);
}

// The tree agrees with the model, node by node and by every lookup.
void expectMatches(const Tree& tree, const std::vector<Node>& model) {
    EXPECT_FALSE(tree.root()->isRed());
    checkSubtree(tree.root(), nullptr);
    // Stops here on a mismatch, since the walk below pairs nodes with model entries one to one.
    ASSERT_EQ(tree.count(), qint64(model.size()));
    qint64 location = 0;
    Node walked = tree.first();
    for (std::size_t i = 0; i < model.size(); ++i) {
        // Compares node identity and not contents, so a removal must leave the surviving nodes
        // themselves in place for their holders.
        ASSERT_EQ(walked, model[i]) << i;
        EXPECT_EQ(Tree::index(*walked), qint64(i));
        EXPECT_EQ(Tree::location(*walked), location);
        EXPECT_EQ(tree.nodeAt(qint64(i)), walked);
        // A node of value 0 covers no location, so a lookup there may rightly answer another node.
        if (walked->value > 0) {
            EXPECT_EQ(tree.nodeContaining(location), walked);
        }
        location += walked->value;
        walked = Tree::next(walked);
    }
    EXPECT_FALSE(walked);
}

TEST(RedBlackTreeTest, LookupsByLocationAndIndex) {
    Tree tree(0, 5, 0);
    const Node a = tree.root();
    const Node b = tree.insertNode(3, 1, a);
    const Node c = tree.insertNode(4, 2, b);
    // The nodes cover 0 to 4, 5 to 7 and 8 to 11. The total 12 still answers the last node, while
    // 13 and -1 answer none.
    const std::pair<qint64, Node> cases[] = {{0, a}, {4, a}, {5, b}, {8, c}, {12, c}, {13, nullptr}, {-1, nullptr}};
    for (const auto& [location, node] : cases)
        EXPECT_EQ(tree.nodeContaining(location), node) << location;
    expectMatches(tree, {a, b, c});

    Tree single(0, 0, 0);
    EXPECT_EQ(single.nodeContaining(0), single.root());
    EXPECT_FALSE(single.nodeContaining(1));
    EXPECT_EQ(single.nodeAt(0), single.root());
    EXPECT_FALSE(Tree::next(single.root()));
}

TEST(RedBlackTreeTest, RandomInsertsAndRemovesKeepTheRulesAndTheOrder) {
    std::mt19937 random(20261219);
    Tree tree(0, 1, 0);
    std::vector<Node> model{tree.root()};
    for (int step = 0; step < 3000; ++step) {
        // Below three nodes the step is an insertion, so the tree never becomes empty; otherwise
        // about two steps in three insert.
        const bool insert = model.size() < 3 || random() % 3 != 0;
        const std::size_t at = random() % model.size();
        if (insert) {
            const Node node = tree.insertNode(qint64(random() % 7), step, model[at]);
            // insertNode places the node right after the given one, so the model inserts at the
            // next index.
            model.insert(model.begin() + std::ptrdiff_t(at) + 1, node);
        } else {
            tree.remove(model[at]);
            model.erase(model.begin() + std::ptrdiff_t(at));
        }
        // The full check visits the whole tree, so it runs only on every hundredth step.
        if (step % 100 == 0)
            expectMatches(tree, model);
        // A value changed in place carries its totals up.
        if (step % 7 == 0) {
            Node changed = model[random() % model.size()];
            changed->value = qint64(random() % 9);
            // Assigning the value does not touch the stored totals of the node and its ancestors;
            // without this call the next check would fail.
            tree.updateTotalsUpwards(*changed);
        }
    }
    // Covers the steps made after the last check inside the loop.
    expectMatches(tree, model);
}

TEST(RedBlackTreeTest, RebuildBalancesAndColoursTheDeepestLevel) {
    for (const auto& [count, height] : {std::pair{1, 1}, {2, 2}, {3, 2}, {7, 3}}) {
        Tree tree(0, 0, 0);
        std::vector<Node> nodes;
        QList<Node> list;
        for (int i = 0; i < count; ++i) {
            nodes.push_back(tree.makeNode(i + 1, i));
            list.append(nodes.back());
        }
        tree.rebuild(list);
        expectMatches(tree, nodes);
        int depth = 0;
        // Following left children measures the full height here: with two nodes the first one
        // hangs to the left of the second.
        for (Node n = tree.root(); n; n = n->left)
            ++depth;
        EXPECT_EQ(depth, height) << count;
        if (count == 7) {
            int red = 0;
            for (const Node& n : nodes)
                red += n->isRed() ? 1 : 0;
            // Seven nodes fill three levels, and the four on the lowest are red while the three
            // above are black.
            EXPECT_EQ(red, 4);
        }
    }
}

TEST(RedBlackTreeTest, SearchIncludesWhatTheQueryAsksFor) {
    Tree tree(0, 2, 0);
    Node last = tree.root();
    for (int i = 1; i < 10; ++i)
        last = tree.insertNode(2, i, last);
    const auto all = [](const Tree::Node&) { return true; };
    EXPECT_TRUE(tree.search({all, [](const Tree::Node&) { return false; }, all}).isEmpty());
    // The middle predicate decides what is included. Both outer ones answer true throughout, so
    // the five nodes with even data are found.
    const auto even = tree.search({all, [](const Tree::Node& n) { return n.data % 2 == 0; }, all});
    ASSERT_EQ(even.size(), 5);
    // The second match has data 2 and follows two nodes of value 2, so it starts at 4. Its value
    // reads 6, that location plus the node's own 2.
    EXPECT_EQ(even[1].location, 4);
    EXPECT_EQ(even[1].value, 6);
}

} // namespace
