// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/LanguageMode.h"
#include "scrivel/ts/TreeSitterLanguage.h"
#include "scrivel/ts/TreeSitterLanguageLayer.h"
#include "scrivel/ts/TreeSitterParser.h"

#include <QThreadPool>

#include <memory>

// The language mode of a text in a tree-sitter language: one parser shared by
// the root layer and its injected layers, reading the text straight from the
// string view on incremental parses.
namespace Scrivel {

class TreeSitterInternalLanguageMode : public InternalLanguageMode,
                                       public std::enable_shared_from_this<TreeSitterInternalLanguageMode> {
public:
    TreeSitterInternalLanguageMode(std::shared_ptr<const TreeSitterInternalLanguage> language,
                                   std::shared_ptr<TreeSitterLanguageProvider> languageProvider,
                                   StringViewRef stringView, std::shared_ptr<LineManager> lineManager);

    // The longest text (UTF-16 code units) kept parsed. An incremental parse
    // still walks the tree's top level, so past this a keystroke would cost
    // more than a frame; a longer text is shown without syntax colours, and
    // parsed again once it is this short again.
    static constexpr qint64 parsedLengthLimit = 1024 * 1024;

    void parseText(const QString& text) override;
    LineChangeSet applyTextChange(const TextChange& change) override;
    std::unique_ptr<LineSyntaxHighlighter> makeLineHighlighter() override;
    std::optional<SyntaxNode> syntaxNode(const LinePosition& position) override;
    qint64 indentLevel(const Line& line, const IndentStrategy& strategy) const override;
    NewLineIndentation newLineIndentation(const LinePosition& from, const LinePosition& to,
                                          const IndentStrategy& strategy) override;
    DetectedIndentStrategy detectIndentation() const override;

    const std::shared_ptr<TreeSitterLanguageLayer>& rootLanguageLayer() const { return m_rootLayer; }
    // The pool the highlighters read captures on, lent by the client (one
    // thread serves); without one they read on the main thread and deliver later.
    void setHighlightPool(QThreadPool* pool) { m_pool = pool; }
    QThreadPool* highlightPool() const { return m_pool; }
    // Counts the parses and edits: a result read before the latest is stale.
    quint64 generation() const { return m_generation; }
    const StringViewRef& stringView() const { return m_stringView; }
    // The input edit of a text change, in bytes and byte points.
    static TreeSitterInputEdit inputEdit(const TextChange& change);

private:
    StringViewRef m_stringView;
    std::shared_ptr<LineManager> m_lineManager;
    std::shared_ptr<TreeSitterParser> m_parser;
    std::shared_ptr<TreeSitterStringViewDelegate> m_delegate;
    std::shared_ptr<TreeSitterLanguageLayer> m_rootLayer;
    QThreadPool* m_pool = nullptr;
    quint64 m_generation = 0;
};

// A text's mode from its language definition (prepared here) and optional provider.
std::shared_ptr<TreeSitterInternalLanguageMode> makeInternalLanguageMode(const TreeSitterLanguageMode& mode,
                                                                         StringViewRef stringView,
                                                                         std::shared_ptr<LineManager> lineManager);

} // namespace Scrivel
