// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterLanguageLayer.h"
#include "scrivel/TextEdit.h"
#include "scrivel/ts/TreeSitterJavaScript.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <set>

namespace {

using namespace Scrivel;

// Answers JavaScript for one name and remembers every name it was asked for.
class JavaScriptProvider : public TreeSitterLanguageProvider {
public:
    explicit JavaScriptProvider(QString name) : m_name(std::move(name)) {}
    std::shared_ptr<TreeSitterLanguage> providedLanguage(const QString& name) override {
        requested.append(name);
        return name == m_name ? TreeSitterLanguage::javaScriptWithoutJSX() : nullptr;
    }
    QStringList requested;

private:
    QString m_name;
};

// A text with its lines, its parser reading the text for reparses, and a
// JavaScript root layer, edited the way the editor edits.
struct Document {
    explicit Document(const QString& text, std::shared_ptr<TreeSitterLanguageProvider> provider = nullptr)
        : view(std::make_shared<StringView>(text)), lines(std::make_shared<LineManager>(view)),
          parser(std::make_shared<TreeSitterParser>()),
          textDelegate(std::make_shared<TreeSitterStringViewDelegate>(view)),
          layer(TreeSitterLanguageLayer::create(TreeSitterLanguage::javaScript()->internalLanguage(),
                                                std::move(provider), parser, view, lines)) {
        lines->rebuildLines();
        parser->delegate = textDelegate;
        layer->parseFully(text);
    }

    LineChangeSet replace(Utf16Range range, const QString& text) {
        const TextChange change = TextEditHelper(*view, *lines, LineEnding::lf).replaceText(range, text).textChange;
        const auto point = [](const LinePosition& p) { return TreeSitterTextPoint(p); };
        const TreeSitterInputEdit edit{change.byteRange.location,
                                       change.byteRange.location + change.byteRange.length,
                                       change.byteRange.location + change.bytesAdded,
                                       point(change.startLinePosition),
                                       point(change.oldEndLinePosition),
                                       point(change.newEndLinePosition)};
        return layer->reparse(edit);
    }

    std::set<qint64> rows(const LineChangeSet& changes) const {
        std::set<qint64> result;
        for (const Line& line : changes.editedLines)
            result.insert(LineManager::row(line));
        return result;
    }

    QString textOf(const TreeSitterNode& node) const {
        return view->string().mid(node.startByte().value / 2, node.byteRange().length.value / 2);
    }

    QStringList captures(ByteRange range) const {
        QStringList result;
        for (const TreeSitterCapture& capture : layer->highlightCaptures(range))
            result.append(capture.name + QLatin1Char(':') + textOf(capture.node));
        return result;
    }

    StringViewRef view;
    std::shared_ptr<LineManager> lines;
    std::shared_ptr<TreeSitterParser> parser;
    std::shared_ptr<TreeSitterStringViewDelegate> textDelegate;
    std::shared_ptr<TreeSitterLanguageLayer> layer;
};

TEST(TreeSitterLanguageLayerTest, AnEditReportsTheLinesWhoseSyntaxChangedFoundByBytes) {
    const struct {
        const char* text;
        Utf16Range range;
        const char* inserted;
        std::set<qint64> rows;
    } cases[] = {
        // Opening a comment turns the lines after it into comment.
        {"x;\ny;\n*/ z;", {0, 0}, "/*", {0, 1, 2}},
        // The same over breaks the library does not count as lines.
        {"x;\ry;\r*/ z;", {0, 0}, "/*", {0, 1, 2}},
        {"x;\u2028y;\u2029*/ z;", {0, 0}, "/*", {0, 1, 2}},
        // Only the edited line, however many lone CRs and separators come first.
        {"a;\rb;\u2028c;\nd = 1;\ne;", {15, 1}, "'s'", {3}},
        {"a;\r\rb;\u2028\u2028c = 1;", {12, 1}, "'s'", {4}},
        // Taking the opener out turns the comment back into code.
        {"/*x;\r\ny;\u2028z; // */\nw;", {0, 2}, "", {0, 1, 2}},
    };
    for (const auto& c : cases) {
        Document document(QString::fromUtf8(c.text));
        ASSERT_NE(document.layer->tree(), nullptr) << c.text;
        EXPECT_EQ(document.rows(document.replace(c.range, QString::fromUtf8(c.inserted))), c.rows) << c.text;
    }
}

TEST(TreeSitterLanguageLayerTest, CapturesOfAByteRangeComeFromTheRootLayer) {
    Document document(QStringLiteral("let a = 1;\rconst b = 'x';"));
    const ByteRange secondLine = LineManager::lineByteRange(document.lines->line(1));
    const QStringList captures = document.captures(secondLine);
    EXPECT_TRUE(captures.contains(QStringLiteral("keyword:const"))) << captures.join(' ').toStdString();
    EXPECT_TRUE(captures.contains(QStringLiteral("string:'x'"))) << captures.join(' ').toStdString();
    for (const TreeSitterCapture& capture : document.layer->highlightCaptures(secondLine)) {
        EXPECT_GT(capture.byteRange.location + capture.byteRange.length, secondLine.location);
        EXPECT_LT(capture.byteRange.location, secondLine.location + secondLine.length);
    }
    EXPECT_FALSE(captures.contains(QStringLiteral("keyword:let")));
}

const QString injections = QStringLiteral("javascript`let y = 2;`;\n// note\nconst z = /ab+/;");

TEST(TreeSitterLanguageLayerTest, AProvidedLanguageGetsAChildLayerOverItsInjection) {
    const auto provider = std::make_shared<JavaScriptProvider>(QStringLiteral("javascript"));
    Document document(injections, provider);
    // Named by the tag, then by the patterns' own names.
    EXPECT_EQ(provider->requested, QStringList({"javascript", "jsdoc", "regex"}));
    ASSERT_EQ(document.layer->childLanguageLayers().size(), 1u);
    const auto child = document.layer->childLanguageLayers().begin()->second;
    EXPECT_EQ(child->parentLanguageLayer(), document.layer);
    EXPECT_EQ(child->languageProvider(), provider);
    ASSERT_NE(child->tree(), nullptr);
    EXPECT_EQ(document.textOf(child->tree()->rootNode()), "let y = 2;");

    const ByteRange all = ByteRange::ofUtf16(0, document.view->length());
    EXPECT_TRUE(document.captures(all).contains(QStringLiteral("keyword:let")));
    const auto deepest = document.layer->deepestLayerAndNode({0, 15});
    ASSERT_TRUE(deepest);
    EXPECT_EQ(deepest->first, child);
    EXPECT_EQ(document.textOf(deepest->second), "y");
    // Outside the injection the root answers.
    EXPECT_EQ(document.layer->deepestLayerAndNode({2, 6})->first, document.layer);

    // The injection survives an edit inside it and covers its new text.
    document.replace({19, 1}, QStringLiteral("'q'"));
    ASSERT_EQ(document.layer->childLanguageLayers().size(), 1u);
    const auto edited = document.layer->childLanguageLayers().begin()->second;
    ASSERT_NE(edited->tree(), nullptr);
    EXPECT_EQ(document.textOf(edited->tree()->rootNode()), "let y = 'q';");
    EXPECT_TRUE(document.captures(all).contains(QStringLiteral("string:'q'")));
    // Removing the tag removes the injection.
    document.replace({0, 10}, QStringLiteral("f("));
    EXPECT_TRUE(document.layer->childLanguageLayers().empty());
}

// JavaScript whose injections are those of the query.
std::shared_ptr<TreeSitterLanguageLayer> layerWithInjections(const Document& document, const QString& query,
                                                             std::shared_ptr<TreeSitterLanguageProvider> provider) {
    auto language = std::make_shared<TreeSitterInternalLanguage>();
    language->languagePointer = treeSitterJavaScriptLanguage();
    language->injectionsQuery = std::make_shared<const TreeSitterQuery>(query, language->languagePointer);
    auto layer =
        TreeSitterLanguageLayer::create(language, std::move(provider), document.parser, document.view, document.lines);
    layer->parseFully(document.view->string());
    return layer;
}

TEST(TreeSitterLanguageLayerTest, InjectionsAreNamedByLanguageCapturePropertyOrCaptureName) {
    const char* twoContents =
        R"((call_expression function: (identifier) @injection.language
             arguments: (arguments (string (string_fragment) @first) (string (string_fragment) @second))))";
    const struct {
        const char* query;
        const char* source;
        QStringList requested;
        size_t children;
    } cases[] = {
        // The language capture names only the content right after it.
        {twoContents, R"(css("a", "b");)", {"css", "second"}, 0},
        {R"(((call_expression function: (identifier) @injection.language
              arguments: (arguments (string (string_fragment) @first) (string (string_fragment) @second)))
              (#set! injection.language "prop")))",
         R"(css("a", "b");)",
         {"css", "prop"},
         0},
        {R"((call_expression function: (identifier) @language arguments: (arguments (string (string_fragment) @c))))",
         R"(javascript("let a;");)",
         {"javascript"},
         1},
        {"((regex_pattern) @regex)", "x = /a+/;", {"regex"}, 0},
        // Two patterns over one node share its layer.
        {"((string_fragment) @javascript) ((template_string (string_fragment) @javascript))",
         "`let a;`;",
         {"javascript"},
         1},
    };
    for (const auto& c : cases) {
        Document document(QString::fromUtf8(c.source));
        const auto provider = std::make_shared<JavaScriptProvider>(QStringLiteral("javascript"));
        const auto layer = layerWithInjections(document, QString::fromUtf8(c.query), provider);
        EXPECT_EQ(provider->requested, c.requested) << c.query;
        EXPECT_EQ(layer->childLanguageLayers().size(), c.children) << c.query;
    }

    // Without the layer that ran the query no capture can name a language.
    Document document(QStringLiteral(R"(css("a", "b");)"));
    const auto query =
        std::make_shared<const TreeSitterQuery>(QString::fromUtf8(twoContents), treeSitterJavaScriptLanguage());
    TreeSitterQueryCursor cursor(query, document.layer->tree()->rootNode());
    cursor.execute();
    QStringList names;
    for (const TreeSitterInjectedLanguage& injected :
         TreeSitterInjectedLanguageMapper(cursor.validCaptures(*document.view)).injectedLanguages())
        names.append(injected.languageName);
    EXPECT_EQ(names, QStringList({"first", "second"}));
}

TEST(TreeSitterLanguageLayerTest, AChildNodeAsLongAsItsParentsLeavesTheParentsNode) {
    Document document(QStringLiteral("abc;"));
    const auto layer = layerWithInjections(document, QStringLiteral("((identifier) @javascript)"),
                                           std::make_shared<JavaScriptProvider>(QStringLiteral("javascript")));
    ASSERT_EQ(layer->childLanguageLayers().size(), 1u);
    ASSERT_NE(layer->childLanguageLayers().begin()->second->tree(), nullptr);
    for (const qint64 column : {0, 1, 3})
        EXPECT_EQ(layer->deepestLayerAndNode({0, column})->first, layer) << column;
}

TEST(TreeSitterLanguageLayerTest, WithoutAProviderNoLayerHasChildren) {
    Document document(injections);
    EXPECT_TRUE(document.layer->childLanguageLayers().empty());
    document.replace({19, 1}, QStringLiteral("3"));
    EXPECT_TRUE(document.layer->childLanguageLayers().empty());
    const auto deepest = document.layer->deepestLayerAndNode({0, 15});
    ASSERT_TRUE(deepest);
    EXPECT_EQ(deepest->first, document.layer);
    EXPECT_FALSE(document.captures(ByteRange::ofUtf16(0, document.view->length())).contains("keyword:let"));
}

TEST(TreeSitterLanguageLayerTest, AwkwardTextsParseAndEditWithoutLoss) {
    const QString texts[] = {
        {},
        QStringLiteral("\r"),
        QStringLiteral("a\u2028b"),
        QString(QChar(0xD800)) + QStringLiteral("x = '") + QChar(0xDC00) + "';",
        QStringLiteral("😀 = 1; // \U0001F600"),
        QString(QChar(0)) + QStringLiteral("a;") + QChar(0) + "b",
        QStringLiteral("function (( { ` /* \" '"),
        QStringLiteral("a`${b`${c`"),
    };
    const auto provider = std::make_shared<JavaScriptProvider>(QStringLiteral("a"));
    for (const QString& text : texts) {
        for (const auto& languages : {std::shared_ptr<JavaScriptProvider>(), provider}) {
            Document document(text, languages);
            EXPECT_EQ(document.layer->tree() == nullptr, text.isEmpty());
            document.replace({document.view->length() / 2, 0}, QStringLiteral("\r\u2028x"));
            document.replace({0, std::min<qint64>(document.view->length(), 2)}, QString());
            const QString edited = document.view->string();
            document.captures(ByteRange::ofUtf16(0, document.view->length()));
            for (qint64 row = 0; row <= document.lines->lineCount(); ++row)
                document.layer->deepestLayerAndNode({row, 1});
            document.layer->parseFully(edited);
            EXPECT_EQ(document.view->string(), edited);
            EXPECT_FALSE(document.layer->text().isEmpty());
        }
    }
    Document empty{QString()};
    EXPECT_FALSE(empty.layer->deepestLayerAndNode({0, 0}));
    EXPECT_TRUE(empty.layer->highlightCaptures(ByteRange{0, 10}).isEmpty());
    EXPECT_EQ(empty.layer->text(), "[TreeSitterLanguageLayer node= childLanguageLayers=[:]]");
}

} // namespace
