// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterParser.h"
#include "scrivel/TextEdit.h"
#include "scrivel/ts/TreeSitterJavaScript.h"
#include "scrivel/ts/TreeSitterQuery.h"

#include <gtest/gtest.h>

// The grammar's layout, to build a copy that claims another ABI.
#include <tree_sitter/parser.h>

#include <cstdlib>

namespace {

using namespace Scrivel;

// Hands out malloc'd chunks of at most 4096 bytes, as the editor's view does.
class ChunkingDelegate : public TreeSitterParserDelegate {
public:
    explicit ChunkingDelegate(QString text) : text(std::move(text)) {}
    std::optional<TreeSitterTextProviderResult> bytesAt(const TreeSitterParser&, ByteCount byteIndex) override {
        ++reads;
        return utf16Chunk(text, byteIndex);
    }
    QString text;
    int reads = 0;
};

QString sExpression(const TreeSitterNode& node) {
    char* raw = ts_node_string(node.rawValue);
    const QString result = QString::fromUtf8(raw);
    std::free(raw);
    return result;
}

std::unique_ptr<TreeSitterParser> javaScriptParser() {
    auto parser = std::make_unique<TreeSitterParser>();
    EXPECT_TRUE(parser->setLanguage(treeSitterJavaScriptLanguage()));
    return parser;
}

TEST(TreeSitterParserTest, WholeAndChunkedParsesGiveTheSameTree) {
    QString big;
    for (int i = 0; i < 800; ++i)
        big += QStringLiteral("let v%1 = f(%1, \"😀\");\n").arg(i);
    auto parser = javaScriptParser();
    const auto whole = parser->parse(big);
    auto delegate = std::make_shared<ChunkingDelegate>(big);
    parser->delegate = delegate;
    const auto chunked = parser->parse(nullptr);
    ASSERT_TRUE(whole && chunked);
    EXPECT_GT(delegate->reads, 2);
    EXPECT_EQ(sExpression(whole->rootNode()), sExpression(chunked->rootNode()));
    EXPECT_FALSE(ts_node_has_error(chunked->rootNode().rawValue));
}

TEST(TreeSitterParserTest, NoTextGivesNoTreeOrAnEmptyOne) {
    auto parser = javaScriptParser();
    EXPECT_EQ(parser->parse(QString()), nullptr);
    // No delegate: the text ends at once.
    const auto empty = parser->parse(nullptr);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->rootNode().endByte(), ByteCount(0));
    // A parser without a grammar gives no tree at all.
    TreeSitterParser bare;
    EXPECT_EQ(bare.parse(QStringLiteral("let a;")), nullptr);
}

TEST(TreeSitterParserTest, AGrammarOfAnotherAbiIsRefusedAndParsesGiveNothing) {
    TSLanguage foreign = *treeSitterJavaScriptLanguage();
    foreign.version = TREE_SITTER_LANGUAGE_VERSION + 1;
    TreeSitterParser parser;
    EXPECT_FALSE(parser.setLanguage(&foreign));
    EXPECT_EQ(parser.language(), &foreign);
    EXPECT_EQ(parser.parse(QStringLiteral("let a;")), nullptr);
    EXPECT_THROW(TreeSitterQuery(QStringLiteral("(identifier) @i"), &foreign), TreeSitterQueryError);
    EXPECT_EQ(TreeSitterQuery::compile(QStringLiteral("(identifier) @i"), &foreign, QStringLiteral("test")), nullptr);
}

TEST(TreeSitterParserTest, AnEditAndReparseReportTheChangedSyntaxOnly) {
    const struct {
        const char* text;
        Utf16Range range;
        const char* inserted;
        bool syntaxChanges;
    } cases[] = {
        {"let a = 1;\nlet b = 2;", {8, 1}, "'x'", true}, {"let a = 1;\nlet b = 2;", {19, 1}, "3", false},
        {"let a = 1;\nlet b = 2;", {6, 3}, "", true},    {"let a = 1;\nlet b = 2;", {10, 1}, "", false},
        {"f(1)\nlet b = 2;", {0, 0}, "/* 😀\n */", true},
    };
    for (const auto& c : cases) {
        auto view = std::make_shared<StringView>(QString::fromUtf8(c.text));
        LineManager lines(view);
        lines.rebuildLines();
        auto parser = javaScriptParser();
        auto delegate = std::make_shared<TreeSitterStringViewDelegate>(view);
        parser->delegate = delegate;
        const auto oldTree = parser->parse(nullptr);
        ASSERT_TRUE(oldTree);

        const TextChange change =
            TextEditHelper(*view, lines, LineEnding::lf).replaceText(c.range, QString::fromUtf8(c.inserted)).textChange;
        const TreeSitterInputEdit edit{change.byteRange.location,
                                       change.byteRange.location + change.byteRange.length,
                                       change.byteRange.location + change.bytesAdded,
                                       TreeSitterTextPoint(change.startLinePosition),
                                       TreeSitterTextPoint(change.oldEndLinePosition),
                                       TreeSitterTextPoint(change.newEndLinePosition)};
        oldTree->apply(edit);
        const auto newTree = parser->parse(oldTree.get());
        ASSERT_TRUE(newTree);
        const QList<TreeSitterTextRange> changed = oldTree->rangesChanged(*newTree);
        EXPECT_EQ(!changed.isEmpty(), c.syntaxChanges) << c.text << " " << c.inserted;
        for (const TreeSitterTextRange& range : changed) {
            EXPECT_LE(range.startByte(), edit.newEndByte) << c.text;
            EXPECT_LE(range.endByte(), ByteCount::ofUtf16(view->length())) << c.text;
        }
        // The incremental tree is the tree of the new text.
        EXPECT_EQ(sExpression(newTree->rootNode()), sExpression(parser->parse(view->string())->rootNode())) << c.text;
    }
}

TEST(TreeSitterParserTest, NodesNavigateAndCompareByIdentity) {
    auto parser = javaScriptParser();
    const auto tree = parser->parse(QStringLiteral("a(1);\nb;"));
    ASSERT_TRUE(tree);
    const TreeSitterNode root = tree->rootNode();
    EXPECT_EQ(root.type(), QStringLiteral("program"));
    EXPECT_EQ(root.parent(), std::nullopt);
    EXPECT_EQ(root.childCount(), 2u);
    EXPECT_EQ(root.child(2), std::nullopt);
    const TreeSitterNode last = *root.child(1);
    EXPECT_EQ(last.nextSibling(), std::nullopt);
    EXPECT_EQ(*root.child(0)->nextSibling(), last);
    EXPECT_EQ(qHash(*root.child(0)->nextSibling()), qHash(last));
    EXPECT_FALSE(*root.child(0) == last);
    EXPECT_EQ(last.byteRange(), ByteRange::ofUtf16(6, 2));
    EXPECT_EQ(last.startPoint(), TreeSitterTextPoint(1, 0));

    // The "1" of the call: row 0, UTF-16 column 2.
    const auto one =
        root.descendantForRange(TreeSitterTextPoint(LinePosition{0, 2}), TreeSitterTextPoint(LinePosition{0, 3}));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->type(), QStringLiteral("number"));
    EXPECT_EQ(one->parent()->type(), QStringLiteral("arguments"));

    EXPECT_EQ(TreeSitterTextPoint(LinePosition{3, 5}), TreeSitterTextPoint(3, 10));
    EXPECT_EQ(TreeSitterTextPoint(3, 11).linePosition(), (LinePosition{3, 5}));
}

TEST(TreeSitterParserTest, IncludedRangesLimitTheParse) {
    auto parser = javaScriptParser();
    const QString text = QStringLiteral("@@@@ let a = 1; @@@@");
    const TreeSitterTextRange inner(TreeSitterTextPoint(0, 10), TreeSitterTextPoint(0, 30), ByteCount(10),
                                    ByteCount(30));
    ASSERT_TRUE(parser->setIncludedRanges({inner}));
    const auto limited = parser->parse(text);
    ASSERT_TRUE(limited);
    EXPECT_FALSE(ts_node_has_error(limited->rootNode().rawValue));
    parser->removeAllIncludedRanges();
    EXPECT_TRUE(ts_node_has_error(parser->parse(text)->rootNode().rawValue));
    // Ranges out of order are refused.
    const TreeSitterTextRange earlier(TreeSitterTextPoint(0, 0), TreeSitterTextPoint(0, 4), ByteCount(0), ByteCount(4));
    EXPECT_FALSE(parser->setIncludedRanges({inner, earlier}));
}

TEST(TreeSitterParserTest, AwkwardTextsParseWithoutLosingText) {
    const QChar high(0xD83D), low(0xDE00);
    const QString cases[] = {
        QString(1000000, QLatin1Char('a')),
        QStringLiteral("\r"),
        QStringLiteral("let a = 1;\rlet b;\r\n"),
        QStringLiteral("a\u2028b\u2029c"),
        QStringLiteral("s = \"😀\";"),
        // A pair across the first chunk's end.
        QStringLiteral("s = \"") + QString(2042, QLatin1Char('a')) + QStringLiteral("😀\";"),
        QStringLiteral("s = \"") + high + QStringLiteral("\"; t = ") + low + QStringLiteral(";"),
        QString(high),
        QStringLiteral("a") + QChar(0) + QStringLiteral("b;"),
        QStringLiteral("function (( { <div> `${"),
        QStringLiteral("</></>}}]])"),
    };
    const auto highlights = std::make_shared<const TreeSitterQuery>(*TreeSitterJavaScriptQueries::highlightsQueryText(),
                                                                    treeSitterJavaScriptLanguage());
    for (const QString& text : cases) {
        const QString label = text.left(20);
        auto parser = javaScriptParser();
        const auto whole = parser->parse(text);
        auto delegate = std::make_shared<ChunkingDelegate>(text);
        parser->delegate = delegate;
        const auto chunked = parser->parse(nullptr);
        ASSERT_TRUE(whole && chunked) << qPrintable(label);
        const ByteCount bytes = ByteCount::ofUtf16(text.size());
        EXPECT_EQ(whole->rootNode().endByte(), bytes) << qPrintable(label);
        EXPECT_EQ(sExpression(whole->rootNode()), sExpression(chunked->rootNode())) << qPrintable(label);

        const StringView view(text);
        TreeSitterQueryCursor cursor(highlights, whole->rootNode());
        cursor.execute();
        for (const TreeSitterCapture& capture : cursor.validCaptures(view))
            EXPECT_LE(capture.byteRange.location + capture.byteRange.length, bytes) << qPrintable(label);
    }
}

} // namespace
