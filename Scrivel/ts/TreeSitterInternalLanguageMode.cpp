// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterInternalLanguageMode.h"

#include "scrivel/ts/TreeSitterIndentController.h"

#include <QCoreApplication>

#include <atomic>

namespace Scrivel {

namespace {

// The highlighter of a text with no syntax: it never colours.
class PlainTextLineHighlighter : public LineSyntaxHighlighter {
public:
    PlainTextLineHighlighter() : m_theme(std::make_shared<DefaultTheme>()) { styles = captureStyles(*m_theme); }
    bool canSyntaxHighlight() const override { return false; }
    QList<TreeSitterSyntaxHighlightToken> highlightSynchronously(ByteRange) const override { return {}; }
    void highlightAsynchronously(ByteRange, Completion completion) override {
        deliverLater([completion = std::move(completion)] { completion({}); });
    }
    void cancelHighlighting() override {}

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

    void highlightAsynchronously(ByteRange line, Completion completion) override {
        auto request = std::make_shared<Request>();
        m_current = request;
        // What the reading needs, taken now: tree copies (the library allows
        // another thread to query a copy), the text (shared, copied on
        // write) and the generation they belong to.
        auto snapshot =
            std::make_shared<const TreeSitterLanguageLayer::Snapshot>(m_mode->rootLanguageLayer()->snapshot());
        const QString text = m_mode->stringView()->string();
        const quint64 generation = m_mode->generation();
        std::weak_ptr<State> state = m_state;
        auto read = [request, snapshot, text, generation, line, state, completion = std::move(completion)]() mutable {
            if (request->cancelled.load())
                return; // cancelled before it started: no completion at all
            QList<TreeSitterCapture> captures;
            if (line.length.value > 0) {
                const StringView view(text);
                captures = sortedForHighlighting(snapshot->highlightCaptures(line, view));
            }
            deliverLater([request, snapshot, captures = std::move(captures), generation, line, state,
                          completion = std::move(completion)] {
                const auto alive = state.lock();
                if (!alive)
                    return completion({{}, TreeSitterSyntaxHighlighterError::operationDeallocated});
                // A result read from an older text would colour the wrong characters.
                if (request->cancelled.load() || generation != alive->mode->generation())
                    return completion({{}, TreeSitterSyntaxHighlighterError::cancelled});
                completion({makeTokens(captures, line, alive->highlighter->styles), std::nullopt});
            });
        };
        if (QThreadPool* pool = m_mode->highlightPool())
            pool->start(std::move(read));
        else
            deliverLater(std::move(read));
    }

    void cancelHighlighting() override {
        if (m_current)
            m_current->cancelled.store(true);
        m_current.reset();
    }

private:
    struct Request {
        std::atomic<bool> cancelled{false};
    };
    // What a late delivery finds of the highlighter, while it lives.
    struct State {
        TreeSitterSyntaxHighlighter* highlighter;
        std::shared_ptr<TreeSitterInternalLanguageMode> mode;
    };

    std::shared_ptr<TreeSitterInternalLanguageMode> m_mode;
    std::shared_ptr<DefaultTheme> m_theme;
    std::shared_ptr<State> m_state = std::make_shared<State>(State{this, m_mode});
    std::shared_ptr<Request> m_current;
};

} // namespace

void deliverLater(std::function<void()> delivery) {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(delivery), Qt::QueuedConnection);
}

QString description(TreeSitterSyntaxHighlighterError error) {
    return error == TreeSitterSyntaxHighlighterError::cancelled ? QStringLiteral("Operation was cancelled")
                                                                : QStringLiteral("The operation was deallocated");
}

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
    ++m_generation;
    if (text.size() > parsedLengthLimit)
        m_rootLayer->dropTree();
    else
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
    ++m_generation;
    if (m_stringView->length() > parsedLengthLimit) {
        m_rootLayer->dropTree();
        return {};
    }
    if (!m_rootLayer->tree() && m_stringView->length() > 0) {
        // Short enough again: parsed whole, and every line coloured anew.
        m_rootLayer->parseFully(m_stringView->string());
        LineChangeSet changes;
        for (const Line& line : m_lineManager->lines({0, m_stringView->length()}))
            changes.markLineEdited(line);
        return changes;
    }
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
