// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterLanguage.h"
#include "scrivel/ts/TreeSitterJavaScript.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Scrivel;

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return file.fileName();
}

TEST(TreeSitterLanguageTest, PreparingCompilesTheQueriesOnceAndLeavesOutWhatDoesNotCompile) {
    const TSLanguage* grammar = treeSitterJavaScriptLanguage();
    TreeSitterLanguage good(grammar, TreeSitterLanguage::Query::ofString("(identifier) @variable"),
                            TreeSitterLanguage::Query::ofString("(comment) @injection.content"), nullptr);
    EXPECT_FALSE(good.isPrepared());
    const auto first = good.internalLanguage();
    good.prepare();
    EXPECT_EQ(good.internalLanguage(), first);
    EXPECT_TRUE(first->highlightsQuery && first->injectionsQuery);
    EXPECT_FALSE(first->indentationScopes);
    EXPECT_EQ(first->languagePointer, grammar);

    TreeSitterLanguage broken(grammar, TreeSitterLanguage::Query::ofString("(identifier @variable"),
                              TreeSitterLanguage::Query::contentsOf("/no/such/injections.scm"), nullptr);
    EXPECT_TRUE(broken.injectionsQuery().has_value());
    EXPECT_FALSE(broken.injectionsQuery()->string);
    EXPECT_FALSE(broken.internalLanguage()->highlightsQuery);
    EXPECT_FALSE(broken.internalLanguage()->injectionsQuery);

    TreeSitterLanguage missing(grammar, TreeSitterLanguage::Query::contentsOf("/no/such/highlights.scm"),
                               TreeSitterLanguage::Query::ofString("(comment) @injection.content"), nullptr);
    EXPECT_FALSE(missing.internalLanguage()->highlightsQuery);
    EXPECT_TRUE(missing.internalLanguage()->injectionsQuery);
}

TEST(TreeSitterLanguageTest, QueriesFromSeveralFilesJoinWhatCanBeRead) {
    QTemporaryDir dir;
    const QString a = writeFile(dir, "a.scm", "(a)");
    const QString b = writeFile(dir, "b.scm", "(b)");
    const QString empty = writeFile(dir, "empty.scm", "");
    EXPECT_EQ(TreeSitterLanguage::Query::contentsOfFiles({a, b})->string, QString("(a)\n(b)"));
    EXPECT_EQ(TreeSitterLanguage::Query::contentsOfFiles({dir.filePath("gone.scm"), b})->string, QString("(b)"));
    EXPECT_FALSE(TreeSitterLanguage::Query::contentsOfFiles({empty, empty}));
}

TEST(TreeSitterLanguageTest, JavaScriptIsANewDefinitionWithItsQueriesAndScopes) {
    const auto one = TreeSitterLanguage::javaScript();
    const auto two = TreeSitterLanguage::javaScript();
    EXPECT_NE(one, two);
    ASSERT_TRUE(one->highlightsQuery() && one->highlightsQuery()->string);
    EXPECT_EQ(one->highlightsQuery()->string, two->highlightsQuery()->string);
    QFile highlights(TreeSitterJavaScriptQueries::highlightsFileURL());
    QFile jsx(TreeSitterJavaScriptQueries::highlightsJSXFileURL());
    ASSERT_TRUE(highlights.open(QIODevice::ReadOnly) && jsx.open(QIODevice::ReadOnly));
    EXPECT_EQ(one->highlightsQuery()->string, QString::fromUtf8(highlights.readAll() + "\n" + jsx.readAll()));
    const auto internal = one->internalLanguage();
    EXPECT_TRUE(internal->highlightsQuery && internal->injectionsQuery);
    ASSERT_TRUE(internal->indentationScopes);
    EXPECT_EQ(internal->indentationScopes, one->indentationScopes());
    EXPECT_EQ(internal->indentationScopes->outdent, (QStringList{"else", "}", "]"}));
    EXPECT_EQ(internal->indentationScopes->indent.size(), 10);
    EXPECT_TRUE(TreeSitterLanguage::javaScriptWithoutJSX()->internalLanguage()->highlightsQuery);

    const TreeSitterIndentationScopes none({}, {}, {}, false);
    EXPECT_EQ(none.text(),
              "[TreeSitterIndentationScopes indent=[] inheritIndent=[] outdent=[] whitespaceDenotesBlocks=false]");
    EXPECT_TRUE(TreeSitterIndentationScopes::javaScript()->text().startsWith(
        "[TreeSitterIndentationScopes indent=[\"array\", \"object\""));
}

} // namespace
