// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterIndentController.h"
#include "scrivel/ts/TreeSitterJavaScript.h"
#include "scrivel/ts/TreeSitterParser.h"

#include <gtest/gtest.h>

namespace {

using namespace Scrivel;

// A JavaScript text with its lines and syntax tree.
struct Source {
    explicit Source(const QString& text) : view(std::make_shared<StringView>(text)), lines(view) {
        lines.rebuildLines();
        parser.setLanguage(treeSitterJavaScriptLanguage());
        tree = parser.parse(text);
    }
    std::optional<TreeSitterNode> nodeAt(const LinePosition& position) const {
        const TreeSitterTextPoint point(position);
        return tree->rootNode().descendantForRange(point, point);
    }
    NewLineIndentation breakAt(LinePosition position, qint64 tabLength = 4) const {
        const auto scopes = TreeSitterIndentationScopes::javaScript();
        return TreeSitterIndentController(*scopes, *view, lines, tabLength)
            .newLineIndentation(nodeAt(position), nodeAt(position), position, position);
    }
    DetectedIndentStrategy detected() const { return TreeSitterIndentStrategyDetector(lines, *tree, *view).detect(); }

    StringViewRef view;
    LineManager lines;
    TreeSitterParser parser;
    std::unique_ptr<TreeSitterTree> tree;
};

TEST(IndentationTest, ALineBreakIndentsAfterAnOpeningAndMovesTheClosingDown) {
    const struct {
        const char* text;
        LinePosition caret;
        NewLineIndentation expected;
    } cases[] = {
        // Between { and }: one level deeper, and the } on a line of its own.
        {"function f() {}", {0, 14}, {1, true}},
        {"    if (x) {}", {0, 12}, {3, true}},
        // After an opening with nothing closing after the caret.
        {"if (x) {\n    a();", {0, 8}, {1, false}},
        {"call(\n  a)", {0, 5}, {1, false}},
        // At column 0 before an opening that starts there: the line's own level.
        {"    {}\nfoo();", {1, 0}, {0, false}},
        // Before a } whose block began two lines up: the block's first line.
        {"  if (x) {\n    a();\n    b();}", {2, 8}, {1, false}},
        // A } before the caret does not move anything: the caret line's own level.
        {"  if (x) {\n    a();\n    }", {2, 5}, {2, false}},
    };
    for (const auto& c : cases) {
        Source source(QString::fromUtf8(c.text));
        EXPECT_EQ(source.breakAt(c.caret, 2).indentLevel, c.expected.indentLevel) << c.text;
        EXPECT_EQ(source.breakAt(c.caret, 2).insertsExtraLineBreak, c.expected.insertsExtraLineBreak) << c.text;
    }
}

TEST(IndentationTest, LevelsCountTabsToTheNextStopAndSpacesOneEach) {
    StringView view(QStringLiteral("\t  \tx"));
    const auto measured = IndentLevelMeasurer(view).indentLevel({0, 5}, 4);
    EXPECT_EQ(measured.level, 2);
    EXPECT_EQ(measured.remainder, 0);
    EXPECT_EQ(IndentLevelMeasurer(view).indentLevel({1, 2}, 4).remainder, 2);
}

QString lines(const QStringList& list) {
    return list.join(u'\n');
}

TEST(IndentationTest, TheDetectorReadsTheFirstIndentedLines) {
    using Kind = DetectedIndentStrategy::Kind;
    QStringList mixed;
    for (int i = 0; i < 30; ++i)
        mixed << (i < 12 ? "    a;" : i < 14 ? "  b;" : "c;");
    QStringList late;
    for (int i = 0; i < 150; ++i)
        late << (i == 119 ? "\tx;" : "y;");
    const std::pair<QString, DetectedIndentStrategy> cases[] = {
        {lines(mixed), {Kind::space, 2}},
        {lines({"\ta;", "  b;", "c;"}), {Kind::space, 2}},
        {lines({" a;", " b;", "c;"}), {}},
        {lines({"/*", "    inside", "\tcomment */", "x;"}), {}},
        {lines(late), {Kind::tab, 0}},
        {lines({"a {", "\tb;", "\tc;", "}", "d;", "e;", "f;", "g;", "h;", ""}), {Kind::tab, 0}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Source(text).tree ? Source(text).detected() : DetectedIndentStrategy{}, expected)
            << text.left(40).toStdString();
}

} // namespace
