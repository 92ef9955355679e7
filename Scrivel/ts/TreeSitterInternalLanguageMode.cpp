// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterInternalLanguageMode.h"

#include "scrivel/ts/TreeSitterIndentController.h"

namespace Scrivel {

namespace {

// The highlighter of a text with no syntax: it never colours.
class PlainTextLineHighlighter : public LineSyntaxHighlighter {
public:
    PlainTextLineHighlighter() : m_theme(std::make_shared<DefaultTheme>()) { styles = captureStyles(*m_theme); }
    bool canSyntaxHighlight() const override { return false; }
    QList<TreeSitterSyntaxHighlightToken> highlightSynchronously(ByteRange) const override { return {}; }

private:
    std::shared_ptr<DefaultTheme> m_theme;
};

// Colours a line from the highlights captures of the mode's layers that fall
// inside its bytes. It keeps its mode, and with it the layers, alive.
class TreeSitterSyntaxHighlighter : public LineSyntaxHighlighter {
public:
    explicit TreeSitterSyntaxHighlighter(std::shared_ptr<TreeSitterInternalLanguageMode> mode)
        : m_mode(std::move(mode)), m_theme(std::make_shared<DefaultTheme>()) {
        styles = captureStyles(*m_theme);
    }
    bool canSyntaxHighlight() const override {
        const auto& root = m_mode->rootLanguageLayer();
        return root->tree() != nullptr;
    }
    QList<TreeSitterSyntaxHighlightToken> highlightSynchronously(ByteRange line) const override {
        if (line.length.value == 0)
            return {};
        const auto captures = sortedForHighlighting(m_mode->rootLanguageLayer()->highlightCaptures(line));
        return makeTokens(captures, line, styles);
    }

private:
    std::shared_ptr<TreeSitterInternalLanguageMode> m_mode;
    std::shared_ptr<DefaultTheme> m_theme;
};

} // namespace

std::unique_ptr<LineSyntaxHighlighter> PlainTextInternalLanguageMode::makeLineHighlighter() {
    return std::make_unique<PlainTextLineHighlighter>();
}

TreeSitterInternalLanguageMode::TreeSitterInternalLanguageMode(
    std::shared_ptr<const TreeSitterInternalLanguage> language,
    std::shared_ptr<TreeSitterLanguageProvider> languageProvider, StringViewRef stringView,
    std::shared_ptr<LineManager> lineManager)
    : m_stringView(std::move(stringView)), m_lineManager(std::move(lineManager)),
      m_parser(std::make_shared<TreeSitterParser>()),
      m_delegate(std::make_shared<TreeSitterStringViewDelegate>(m_stringView)) {
    m_rootLayer = TreeSitterLanguageLayer::create(std::move(language), std::move(languageProvider), m_parser,
                                                  m_stringView, m_lineManager);
    // Incremental parses read the text straight from the string view.
    m_parser->delegate = m_delegate;
}

void TreeSitterInternalLanguageMode::parseText(const QString& text) {
    m_rootLayer->parseFully(text);
}

TreeSitterInputEdit TreeSitterInternalLanguageMode::inputEdit(const TextChange& change) {
    const ByteCount start = change.byteRange.location;
    return {start,
            start + change.byteRange.length,
            start + change.bytesAdded,
            TreeSitterTextPoint(change.startLinePosition),
            TreeSitterTextPoint(change.oldEndLinePosition),
            TreeSitterTextPoint(change.newEndLinePosition)};
}

LineChangeSet TreeSitterInternalLanguageMode::applyTextChange(const TextChange& change) {
    return m_rootLayer->reparse(inputEdit(change));
}

std::unique_ptr<LineSyntaxHighlighter> TreeSitterInternalLanguageMode::makeLineHighlighter() {
    return std::make_unique<TreeSitterSyntaxHighlighter>(shared_from_this());
}

std::optional<SyntaxNode> TreeSitterInternalLanguageMode::syntaxNode(const LinePosition& position) {
    const auto found = m_rootLayer->deepestLayerAndNode(position);
    if (!found)
        return std::nullopt;
    const auto type = found->second.type();
    if (!type)
        return std::nullopt;
    return SyntaxNode{*type, found->second.startPoint().linePosition(), found->second.endPoint().linePosition()};
}

qint64 TreeSitterInternalLanguageMode::indentLevel(const Line& line, const IndentStrategy& strategy) const {
    return IndentLevelMeasurer(*m_stringView)
        .indentLevel({LineManager::location(line), line->data.totalLength}, strategy.length)
        .level;
}

NewLineIndentation TreeSitterInternalLanguageMode::newLineIndentation(const LinePosition& from, const LinePosition& to,
                                                                      const IndentStrategy& strategy) {
    const auto start = m_rootLayer->deepestLayerAndNode(from);
    const auto end = m_rootLayer->deepestLayerAndNode(to);
    std::shared_ptr<const TreeSitterIndentationScopes> scopes;
    if (start && start->first->language()->indentationScopes)
        scopes = start->first->language()->indentationScopes;
    else if (end && end->first->language()->indentationScopes)
        scopes = end->first->language()->indentationScopes;
    if (!scopes)
        return {};
    return TreeSitterIndentController(*scopes, *m_stringView, *m_lineManager, strategy.length)
        .newLineIndentation(start ? std::optional(start->second) : std::nullopt,
                            end ? std::optional(end->second) : std::nullopt, from, to);
}

DetectedIndentStrategy TreeSitterInternalLanguageMode::detectIndentation() const {
    const TreeSitterTree* tree = m_rootLayer->tree();
    if (!tree)
        return {};
    return TreeSitterIndentStrategyDetector(*m_lineManager, *tree, *m_stringView).detect();
}

std::shared_ptr<TreeSitterInternalLanguageMode> makeInternalLanguageMode(const TreeSitterLanguageMode& mode,
                                                                         StringViewRef stringView,
                                                                         std::shared_ptr<LineManager> lineManager) {
    auto language = mode.language->internalLanguage();
    if (!language)
        qFatal("Cannot get internal representation of Tree-sitter language");
    return std::make_shared<TreeSitterInternalLanguageMode>(std::move(language), mode.languageProvider,
                                                            std::move(stringView), std::move(lineManager));
}

} // namespace Scrivel
