// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterInternalLanguageMode.h"
#include "scrivel/ts/TreeSitterJavaScript.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace Scrivel;

// A text in JavaScript as the editor holds it: text, lines and mode.
struct Text {
    explicit Text(const QString& text, std::shared_ptr<TreeSitterLanguage> language = TreeSitterLanguage::javaScript())
        : view(std::make_shared<StringView>(text)), lines(std::make_shared<LineManager>(view)) {
        lines->rebuildLines();
        mode = makeInternalLanguageMode(TreeSitterLanguageMode(std::move(language)), view, lines);
        mode->parseText(text);
    }
    LineChangeSet edit(Utf16Range range, const QString& text) {
        const TextEditResult result = TextEditHelper(*view, *lines, LineEnding::lf).replaceText(range, text);
        LineChangeSet changes = mode->applyTextChange(result.textChange);
        changes.formUnion(result.lineChangeSet);
        return changes;
    }
    // Every line's tokens: ranges and colours.
    QList<QList<std::pair<Utf16Range, QString>>> colours() const {
        const auto highlighter = mode->makeLineHighlighter();
        QList<QList<std::pair<Utf16Range, QString>>> all;
        for (Line line = lines->lineTree().first(); line; line = LineTree::next(line)) {
            QList<std::pair<Utf16Range, QString>> tokens;
            for (const auto& token : highlighter->highlightSynchronously(LineManager::lineByteRange(line)))
                tokens.append({token.range, token.textColor ? token.textColor->name() : QString()});
            all.append(tokens);
        }
        return all;
    }
    StringViewRef view;
    std::shared_ptr<LineManager> lines;
    std::shared_ptr<TreeSitterInternalLanguageMode> mode;
};

TEST(LanguageModeTest, AnEditBecomesTheParsersInputEditInBytes) {
    const TextChange change{{10, 4}, 6, {0, 7}, {0, 5}, {0, 8}};
    const TreeSitterInputEdit edit = TreeSitterInternalLanguageMode::inputEdit(change);
    EXPECT_EQ(edit.startByte.value, 10);
    EXPECT_EQ(edit.oldEndByte.value, 14);
    EXPECT_EQ(edit.newEndByte.value, 16);
    EXPECT_EQ(edit.startPoint, TreeSitterTextPoint(0, 10));
    EXPECT_EQ(edit.oldEndPoint, TreeSitterTextPoint(0, 14));
    EXPECT_EQ(edit.newEndPoint, TreeSitterTextPoint(0, 16));
}

TEST(LanguageModeTest, AnswersOfTheModes) {
    Text text(QStringLiteral("function f() {\n  return 1;\n}\n"));
    const auto node = text.mode->syntaxNode({1, 9});
    ASSERT_TRUE(node);
    EXPECT_EQ(node->type, "number");
    EXPECT_EQ(node->startLocation, (LinePosition{1, 9}));
    EXPECT_EQ(node->endLocation, (LinePosition{1, 10}));
    EXPECT_EQ(text.mode->detectIndentation(), (DetectedIndentStrategy{DetectedIndentStrategy::Kind::space, 2}));
    EXPECT_EQ(text.mode->indentLevel(text.lines->line(1), {IndentStrategy::Kind::space, 2}), 1);
    Text braces(QStringLiteral("function f() {}"));
    EXPECT_EQ(braces.mode->newLineIndentation({0, 14}, {0, 14}, {IndentStrategy::Kind::space, 4}),
              (NewLineIndentation{1, true}));
    EXPECT_TRUE(text.mode->makeLineHighlighter()->canSyntaxHighlight());

    Text empty(QString{});
    EXPECT_FALSE(empty.mode->syntaxNode({0, 0}));
    EXPECT_EQ(empty.mode->detectIndentation(), DetectedIndentStrategy{});

    // Without scopes a new line gets no indentation, whatever the text.
    auto noScopes =
        std::make_shared<TreeSitterLanguage>(treeSitterJavaScriptLanguage(), std::nullopt, std::nullopt, nullptr);
    Text plainScopes(QStringLiteral("function f() {}"), noScopes);
    EXPECT_EQ(plainScopes.mode->newLineIndentation({0, 14}, {0, 14}, {}), NewLineIndentation{});

    PlainTextInternalLanguageMode plain;
    plain.parseText("x");
    EXPECT_TRUE(plain.applyTextChange({}).isEmpty());
    EXPECT_FALSE(plain.makeLineHighlighter()->canSyntaxHighlight());
    EXPECT_FALSE(plain.syntaxNode({0, 0}));
    EXPECT_EQ(plain.newLineIndentation({0, 0}, {0, 0}, {}), NewLineIndentation{});
    EXPECT_EQ(plain.detectIndentation(), DetectedIndentStrategy{});
}

// Edits keep the parse current: after many of them every line has the colours
// a fresh parse of the same text gives.
TEST(LanguageModeTest, RandomEditsEndWithTheColoursOfAFreshParse) {
    QString source;
    for (int i = 0; i < 40; ++i)
        source += QStringLiteral("function f%1(a) {\n  // note %1\n  return a + \"s%1\" * %1;\n}\n").arg(i);
    Text text(source);
    const QStringList pieces{"x", " ", "\n", "\"",      "//", "/*", "*/", "{",
                             "}", "(", ")",  "return ", "1",  "'",  "`",  "\r"};
    std::mt19937 random(46117);
    for (int step = 0; step < 1000; ++step) {
        const qint64 size = text.view->length();
        const qint64 at = qint64(random() % (size + 1));
        const qint64 length = std::min<qint64>(qint64(random() % 4), size - at);
        text.edit({at, length}, pieces.at(int(random() % pieces.size())));
    }
    const Text fresh(text.view->string());
    const auto expected = fresh.colours();
    qsizetype tokens = 0;
    for (const auto& line : expected)
        tokens += line.size();
    EXPECT_GT(tokens, 200);
    EXPECT_EQ(text.colours(), expected);
}

// A text longer than the mode keeps parsed goes without a tree (no keystroke
// parses it) and shows no colours; an edit that brings it back under the
// limit parses it whole and reports every line, which then has the colours
// of a fresh parse. Loaded over the limit, the same.
TEST(LanguageModeTest, ATextOverTheParsedLimitGoesUncolouredUntilItIsShortAgain) {
    const QString block = QStringLiteral("function f(a) {\n  return a + \"s\";\n}\n");
    const QString source = block.repeated(TreeSitterInternalLanguageMode::parsedLengthLimit / block.size());
    ASSERT_LE(source.size(), TreeSitterInternalLanguageMode::parsedLengthLimit);
    const QString extra = block.repeated(4);
    for (const bool loadedLong : {false, true}) {
        SCOPED_TRACE(loadedLong ? "loaded over the limit" : "typed over the limit");
        Text text(loadedLong ? source + extra : source);
        if (!loadedLong) {
            ASSERT_NE(text.mode->rootLanguageLayer()->tree(), nullptr);
            text.edit({text.view->length(), 0}, extra);
        }
        EXPECT_EQ(text.mode->rootLanguageLayer()->tree(), nullptr);
        EXPECT_TRUE(text.mode->makeLineHighlighter()
                        ->highlightSynchronously(LineManager::lineByteRange(text.lines->line(0)))
                        .isEmpty());
        text.edit({text.view->length() - 1, 1}, QString());
        EXPECT_EQ(text.mode->rootLanguageLayer()->tree(), nullptr) << "still over the limit";
        const LineChangeSet changes = text.edit({source.size(), text.view->length() - source.size()}, QString());
        ASSERT_NE(text.mode->rootLanguageLayer()->tree(), nullptr);
        EXPECT_EQ(changes.editedLines.size(), text.lines->lineCount());
        // The first lines' tokens (every line's would take long: each query walks the top level).
        const auto firstLines = [](const Text& of) {
            const auto highlighter = of.mode->makeLineHighlighter();
            QList<QList<std::pair<Utf16Range, QString>>> all;
            for (qint64 row = 0; row < 12; ++row) {
                QList<std::pair<Utf16Range, QString>> tokens;
                for (const auto& token :
                     highlighter->highlightSynchronously(LineManager::lineByteRange(of.lines->line(row))))
                    tokens.append({token.range, token.textColor ? token.textColor->name() : QString()});
                all.append(tokens);
            }
            return all;
        };
        const Text fresh(text.view->string());
        EXPECT_EQ(firstLines(text), firstLines(fresh));
        EXPECT_FALSE(firstLines(text).value(0).isEmpty());
    }
}

// Asynchronous highlights read over copies on the lent pool and deliver on the
// main thread; a result read before a later edit counts as cancelled.
TEST(LanguageModeTest, AsynchronousHighlightsDeliverCurrentResultsOnly) {
    Text text(QStringLiteral("const a = 'x'; // note\nlet b = 2;\n"));
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    text.mode->setHighlightPool(&pool);
    auto highlighter = text.mode->makeLineHighlighter();
    const ByteRange first = LineManager::lineByteRange(text.lines->line(0));
    QList<LineSyntaxHighlighter::Result> results;
    const auto record = [&results](const LineSyntaxHighlighter::Result& result) { results.append(result); };
    const auto settle = [&pool] {
        pool.waitForDone();
        QCoreApplication::processEvents();
    };

    // Two in a row both arrive, with the synchronous tokens.
    highlighter->highlightAsynchronously(first, record);
    highlighter->highlightAsynchronously(first, record);
    settle();
    ASSERT_EQ(results.size(), 2);
    EXPECT_FALSE(results[0].error || results[1].error);
    EXPECT_EQ(results[1].tokens, highlighter->highlightSynchronously(first));
    EXPECT_FALSE(results[1].tokens.isEmpty());

    // Read, then the text changes before the result is taken: stale.
    results.clear();
    highlighter->highlightAsynchronously(first, record);
    pool.waitForDone();
    text.edit({0, 0}, QStringLiteral(" "));
    QCoreApplication::processEvents();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].error, TreeSitterSyntaxHighlighterError::cancelled);

    // Cancelled after it was read: reported cancelled.
    results.clear();
    highlighter->highlightAsynchronously(first, record);
    pool.waitForDone();
    highlighter->cancelHighlighting();
    QCoreApplication::processEvents();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].error, TreeSitterSyntaxHighlighterError::cancelled);

    // The highlighter gone before its result arrives.
    results.clear();
    highlighter->highlightAsynchronously(first, record);
    pool.waitForDone();
    highlighter.reset();
    QCoreApplication::processEvents();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].error, TreeSitterSyntaxHighlighterError::operationDeallocated);
    EXPECT_EQ(description(*results[0].error), "The operation was deallocated");

    // Cancelled before it started (no pool: it waits for the main loop): never completes.
    text.mode->setHighlightPool(nullptr);
    results.clear();
    auto waiting = text.mode->makeLineHighlighter();
    waiting->highlightAsynchronously(first, record);
    waiting->cancelHighlighting();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(results.isEmpty());
}

} // namespace
