// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterQuery.h"
#include "scrivel/ts/TreeSitterJavaScript.h"
#include "scrivel/ts/TreeSitterParser.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using namespace Scrivel;

// The captures of a query over a source, read against a view text that may
// differ from it (to make capture texts unreadable).
QList<TreeSitterCapture> capturesOf(const QString& query, const QString& source, const QString& viewText,
                                    std::optional<ByteRange> range = std::nullopt) {
    TreeSitterParser parser;
    parser.setLanguage(treeSitterJavaScriptLanguage());
    const auto tree = parser.parse(source);
    const auto compiled = std::make_shared<const TreeSitterQuery>(query, treeSitterJavaScriptLanguage());
    TreeSitterQueryCursor cursor(compiled, tree->rootNode());
    if (range)
        cursor.setQueryRange(*range);
    cursor.execute();
    return cursor.validCaptures(StringView(viewText));
}

QString capturedTexts(const QList<TreeSitterCapture>& captures, const QString& source) {
    QStringList texts;
    for (const TreeSitterCapture& capture : captures)
        texts.append(source.mid(capture.byteRange.location.value / 2, capture.byteRange.length.value / 2));
    return texts.join(QLatin1Char('|'));
}

TEST(TreeSitterQueryTest, TextPredicatesDecideWhichMatchesCount) {
    const struct {
        const char* query;
        const char* source;
        const char* view; // null: the source
        const char* expected;
    } cases[] = {
        {R"(((identifier) @i (#eq? @i "foo")))", "foo; bar;", nullptr, "foo"},
        {R"(((identifier) @i (#not-eq? @i "foo")))", "foo; bar;", nullptr, "bar"},
        {R"(((identifier) @i (#match? @i "a")))", "foo; bar;", nullptr, "bar"},
        {R"(((identifier) @i (#not-match? @i "^b")))", "foo; bar;", nullptr, "foo"},
        {R"(((identifier) @i (#match? @i "^[a-z]+$") (#not-eq? @i "bar")))", "foo; bar; Baz;", nullptr, "foo"},
        // Capture against capture.
        {R"((assignment_expression left: (identifier) @l right: (identifier) @r (#eq? @l @r)))", "x = x; y = z;",
         nullptr, "x|x"},
        {R"((assignment_expression left: (identifier) @l right: (identifier) @r (#not-eq? @l @r)))", "x = x; y = z;",
         nullptr, "y|z"},
        // Texts that cannot be read: only the negative equality holds.
        {R"(((identifier) @i (#eq? @i "foo")))", "foo;", "", ""},
        {R"(((identifier) @i (#not-eq? @i "foo")))", "foo;", "", "foo"},
        {R"(((identifier) @i (#match? @i "f")))", "foo;", "", ""},
        {R"(((identifier) @i (#not-match? @i "x")))", "foo;", "", ""},
        {R"((assignment_expression left: (identifier) @l right: (identifier) @r (#eq? @l @r)))", "x = y;", "", "x|y"},
        // Canonically equivalent texts are equal.
        {"((string_fragment) @s (#eq? @s \"\xC3\xA9\"))", "s = \"e\xCC\x81\";", nullptr, "e\xCC\x81"},
        // Predicates this editor does not know, and ones it cannot honour.
        {R"(((identifier) @i (#is-not? local)))", "foo;", nullptr, ""},
        {R"(((identifier) @i (#match? @i "f") (#offset! @i 0 1 0 -1)))", "foo;", nullptr, ""},
        {R"(((identifier) @i (#eq? @i)))", "foo;", nullptr, ""},
        {R"(((identifier) @i (#match? @i "(")))", "foo;", nullptr, ""},
        {R"(((identifier) @i (#not-match? @i "(")))", "foo;", nullptr, ""},
        // A capture with a leading "_" only feeds predicates.
        {R"((call_expression function: (identifier) @_f (#eq? @_f "hbs") arguments: (arguments) @a))",
         "hbs(1); other(2);", nullptr, "(1)"},
        // An empty node is never a capture; its match's other captures still are.
        {R"((statement_block "}" @close) @block)", "function f() {", nullptr, "{"},
    };
    for (const auto& c : cases) {
        const QString source = QString::fromUtf8(c.source);
        const QString view = c.view ? QString::fromUtf8(c.view) : source;
        EXPECT_EQ(capturedTexts(capturesOf(QString::fromUtf8(c.query), source, view), source),
                  QString::fromUtf8(c.expected))
            << c.query << " over " << c.source;
    }
}

TEST(TreeSitterQueryTest, SetPredicatesBecomeProperties) {
    const QString source = QStringLiteral("tag`a`; /x+/;");
    const QList<TreeSitterCapture> captures =
        capturesOf(*TreeSitterJavaScriptQueries::injectionsQueryText(), source, source);
    QMap<QString, QString> byName;
    for (const TreeSitterCapture& capture : captures) {
        if (capture.name == QLatin1String("injection.content"))
            byName.insert(capturedTexts({capture}, source), capture.properties.value("injection.language", "-"));
    }
    EXPECT_EQ(byName.value(QStringLiteral("x+")), QStringLiteral("regex"));
    // The key alone is a flag.
    EXPECT_EQ(byName.value(QStringLiteral("a")), QStringLiteral("-"));
    const auto tagged = std::find_if(captures.cbegin(), captures.cend(), [&](const TreeSitterCapture& c) {
        return capturedTexts({c}, source) == QLatin1String("a");
    });
    ASSERT_NE(tagged, captures.cend());
    EXPECT_TRUE(tagged->properties.contains(QStringLiteral("injection.combined")));

    const auto later = capturesOf(QStringLiteral(R"(((identifier) @i (#set! k "1") (#set! k "2")))"), source, source);
    ASSERT_FALSE(later.isEmpty());
    EXPECT_EQ(later.first().properties.value(QStringLiteral("k")), QStringLiteral("2"));
}

TEST(TreeSitterQueryTest, ARangeLimitsTheMatches) {
    const QString source = QStringLiteral("aa; bb; cc;");
    EXPECT_EQ(
        capturedTexts(capturesOf(QStringLiteral("(identifier) @i"), source, source, ByteRange::ofUtf16(4, 2)), source),
        QStringLiteral("bb"));
}

TEST(TreeSitterQueryTest, TheShippedQueriesCompileForTheGrammar) {
    const std::optional<QString> texts[] = {TreeSitterJavaScriptQueries::highlightsQueryText(),
                                            TreeSitterJavaScriptQueries::injectionsQueryText()};
    for (const auto& text : texts) {
        ASSERT_TRUE(text.has_value());
        EXPECT_NO_THROW(TreeSitterQuery(*text, treeSitterJavaScriptLanguage())) << qPrintable(text->left(200));
    }
}

TEST(TreeSitterQueryTest, HighlightsNameTheTokensOfJsx) {
    const QString source = QStringLiteral("const App = () => <div className=\"x\">{console.log(1, this)}</div>;\n"
                                          "// done\n");
    const QList<TreeSitterCapture> captures =
        capturesOf(*TreeSitterJavaScriptQueries::highlightsQueryText(), source, source);
    QList<std::pair<QString, QString>> tokens;
    for (const TreeSitterCapture& capture : captures)
        tokens.append({capturedTexts({capture}, source), capture.name});
    const std::pair<QString, QString> expected[] = {
        {"const", "keyword"},   {"App", "constructor"},       {"div", "tag"},  {"className", "attribute"},
        {"\"x\"", "string"},    {"log", "function.method"},   {"1", "number"}, {"this", "variable.builtin"},
        {"// done", "comment"}, {"<", "punctuation.bracket"},
    };
    for (const auto& token : expected)
        EXPECT_TRUE(tokens.contains(token)) << qPrintable(token.first) << " " << qPrintable(token.second);
    // Its pattern asks whether the name is local, which this editor cannot tell.
    EXPECT_FALSE(tokens.contains(std::pair<QString, QString>("console", "variable.builtin")));
}

TEST(TreeSitterQueryTest, TextsThatDoNotCompileSayWhereAndWhy) {
    using Kind = TreeSitterQueryError::Kind;
    const struct {
        const char* query;
        Kind kind;
        quint32 offset;
    } cases[] = {
        {"(no_such_node) @x", Kind::nodeType, 1},
        {"((identifier) @x", Kind::syntax, 16},
        {"(identifier oops: (identifier))", Kind::field, 12},
    };
    for (const auto& c : cases) {
        try {
            TreeSitterQuery(QString::fromUtf8(c.query), treeSitterJavaScriptLanguage());
            ADD_FAILURE() << c.query << " compiled";
        } catch (const TreeSitterQueryError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.query;
            EXPECT_EQ(error.offset(), c.offset) << c.query;
        }
    }
    EXPECT_EQ(TreeSitterQuery::compile(QStringLiteral("(nope)"), treeSitterJavaScriptLanguage(), "test"), nullptr);
    // Non-ASCII text in a string is compiled whole.
    const TreeSitterQuery accented(QStringLiteral("((string_fragment) @s (#eq? @s \"é😀\")) (identifier) @i"),
                                   treeSitterJavaScriptLanguage());
    EXPECT_EQ(accented.patternCount(), 2u);
    EXPECT_EQ(accented.predicates(0),
              (QList<TreeSitterPredicate>{{"eq?",
                                           {TreeSitterPredicate::Step::capture(0),
                                            TreeSitterPredicate::Step::ofString(QStringLiteral("é😀"))}}}));
}

TEST(TreeSitterQueryTest, NameComponentsAreTheNonEmptyPartsBetweenDots) {
    const std::pair<const char*, int> cases[] = {{"variable.builtin", 2}, {"a..b", 2}, {".", 0}, {"tag", 1}};
    for (const auto& [name, count] : cases)
        EXPECT_EQ(nameComponentCount(QString::fromUtf8(name)), count) << name;
}

} // namespace
