// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterJavaScript.h"
#include "scrivel/ts/TreeSitterSyntaxHighlightTokens.h"

#include <gtest/gtest.h>

namespace {

using namespace Scrivel;

// A capture needs a node; any node of a small tree serves.
struct Captures {
    // The language has to be set before parsing, as a parser without one returns no tree.
    Captures() {
        parser = ts_parser_new();
        ts_parser_set_language(parser, treeSitterJavaScriptLanguage());
        tree = ts_parser_parse_string(parser, nullptr, "x", 1);
    }
    // Nodes handed out by make() point into this tree, so captures must not be used after this
    // object is gone.
    ~Captures() {
        ts_tree_delete(tree);
        ts_parser_delete(parser);
    }
    // Takes a start and an end in bytes, but the capture stores a start and a length: 12 to 16
    // becomes {12, 4}.
    TreeSitterCapture make(const QString& name, qint64 from, qint64 to) const {
        TreeSitterCapture capture{TreeSitterNode(ts_tree_root_node(tree)), 0, name, {from, to - from}, {}, {}, 0};
        capture.nameComponentCount = nameComponentCount(name);
        return capture;
    }
    TSParser* parser;
    TSTree* tree;
};

// Gives each name a style that a test can recognise. keyword has bold traits and no colour, and
// names not listed turn green.
CaptureStyle styleOf(const QString& name) {
    if (name == u"keyword")
        return {std::nullopt, std::nullopt, std::nullopt, FontTraits{FontTraits::bold}};
    if (name == u"variable")
        return {QColor(Qt::red), std::nullopt, std::nullopt, {}};
    if (name == u"variable.builtin")
        return {QColor(Qt::blue), std::nullopt, std::nullopt, {}};
    return {QColor(Qt::green), std::nullopt, std::nullopt, {}};
}

// A line is given as start and length, so {10, 20} covers bytes 10 to 30. Token ranges count
// UTF-16 units of two bytes from the line's start: a capture from 4 to 20 is clipped to 10 to 20,
// which is 10 bytes or {0, 5}.
TEST(HighlightTokensTest, CapturesAreClippedToTheLineInItsOwnUnits) {
    const Captures c;
    const struct {
        qint64 from, to;
        ByteRange line;
        std::optional<Utf16Range> token;
    } cases[] = {
        {4, 20, {10, 20}, Utf16Range{0, 5}},  {0, 10, {10, 20}, std::nullopt}, // ends where the line starts
        {30, 40, {10, 20}, std::nullopt},                                      // starts where it ends
        {12, 13, {10, 20}, std::nullopt},                                      // one byte: no unit
        {12, 16, {10, 20}, Utf16Range{1, 2}},
    };
    for (const auto& k : cases) {
        const auto tokens = makeTokens({c.make("string", k.from, k.to)}, k.line, styleOf);
        if (k.token) {
            // Stops the test here when there is no token, before tokens[0] is read.
            ASSERT_EQ(tokens.size(), 1) << k.from;
            EXPECT_EQ(tokens[0].range, *k.token) << k.from;
        } else {
            EXPECT_TRUE(tokens.isEmpty()) << k.from;
        }
    }
    // The capture fills the whole line, so it is the style that yields no token: bold traits alone
    // are not enough.
    EXPECT_TRUE(makeTokens({c.make("keyword", 0, 8)}, {0, 8}, styleOf).isEmpty());
    EXPECT_TRUE(makeTokens({}, {0, 0}, styleOf).isEmpty());
}

TEST(HighlightTokensTest, TheInnermostAndMostSpecificCaptureComesLast) {
    const Captures c;
    // The input is out of order on purpose. The two variable captures share the range 0 to 6, so
    // only their names can decide that variable.builtin follows variable.
    const auto sorted = sortedForHighlighting({c.make("punctuation", 4, 8), c.make("variable.builtin", 0, 6),
                                               c.make("string", 0, 20), c.make("variable", 0, 6)});
    QStringList names;
    for (const auto& capture : sorted)
        names << capture.name;
    EXPECT_EQ(names, (QStringList{"string", "variable", "variable.builtin", "punctuation"}));
    // Tokens keep the order of the captures, so index 2 is variable.builtin and index 3 is
    // punctuation, whose bytes 4 to 8 become {2, 2}.
    const auto tokens = makeTokens(sorted, {0, 20}, styleOf);
    ASSERT_EQ(tokens.size(), 4);
    EXPECT_EQ(tokens[2].textColor, QColor(Qt::blue));
    EXPECT_EQ(tokens[3].range, (Utf16Range{2, 2}));
    EXPECT_EQ(tokens[3].text(), "[TreeSitterSyntaxHighlightToken: 2 - 2]");

    const DefaultTheme theme(Appearance::light);
    // With the theme's styles the keyword does yield a token, and it is bold.
    const auto themed =
        makeTokens({c.make("comment.line", 0, 4), c.make("keyword", 4, 8)}, {0, 8}, captureStyles(theme));
    ASSERT_EQ(themed.size(), 2);
    EXPECT_EQ(themed[1].fontTraits, FontTraits{FontTraits::bold});
}

} // namespace
