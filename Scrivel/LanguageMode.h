// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/Indentation.h"
#include "scrivel/LineManager.h"
#include "scrivel/TextEdit.h"
#include "scrivel/ts/TreeSitterSyntaxHighlightTokens.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// How the editor treats the language of a text: plain text, or a text in a
// tree-sitter language. The view holds a text's internal mode, through which
// it parses, keeps the parse current while the user types, gets line
// highlighters, asks for the syntax node at a position and for indentation.
namespace Scrivel {

class TreeSitterLanguage;
class TreeSitterLanguageProvider;

// What clients name; they carry data only.
class LanguageMode {
public:
    virtual ~LanguageMode() = default;
};
class PlainTextLanguageMode : public LanguageMode {};
class TreeSitterLanguageMode : public LanguageMode {
public:
    TreeSitterLanguageMode(std::shared_ptr<TreeSitterLanguage> language,
                           std::shared_ptr<TreeSitterLanguageProvider> languageProvider = nullptr)
        : language(std::move(language)), languageProvider(std::move(languageProvider)) {}
    const std::shared_ptr<TreeSitterLanguage> language;
    const std::shared_ptr<TreeSitterLanguageProvider> languageProvider;
};

// A node of the syntax tree: its type and where it starts and ends, in rows
// and UTF-16 columns.
struct SyntaxNode {
    QString type;
    LinePosition startLocation;
    LinePosition endLocation;
    friend bool operator==(const SyntaxNode&, const SyntaxNode&) = default;
};
inline size_t qHash(const SyntaxNode& node, size_t seed = 0) {
    return qHashMulti(seed, node.type, node.startLocation.row, node.startLocation.column, node.endLocation.row,
                      node.endLocation.column);
}

enum class TreeSitterSyntaxHighlighterError { cancelled, operationDeallocated };
// "Operation was cancelled", "The operation was deallocated".
QString description(TreeSitterSyntaxHighlighterError error);

// Runs the delivery later on the main thread, unless the application is gone:
// how highlighters hand over what they were asked for asynchronously.
void deliverLater(std::function<void()> delivery);

// Colours one line: the styled ranges of the line's bytes, in UTF-16 units of the line.
class LineSyntaxHighlighter {
public:
    virtual ~LineSyntaxHighlighter() = default;
    // The theme's styles by capture name; the default theme at first. Read
    // on the main thread only.
    CaptureStyleLookup styles;
    virtual bool canSyntaxHighlight() const = 0;
    virtual QList<TreeSitterSyntaxHighlightToken> highlightSynchronously(ByteRange line) const = 0;

    // The tokens, or why there are none; always delivered later on the main thread.
    struct Result {
        QList<TreeSitterSyntaxHighlightToken> tokens;
        std::optional<TreeSitterSyntaxHighlighterError> error;
    };
    using Completion = std::function<void(const Result&)>;
    // The captures are read off the main thread over copies of the trees and
    // the text; the result counts only while the text has not changed since.
    virtual void highlightAsynchronously(ByteRange line, Completion completion) = 0;
    // A request that has not started never completes; one that has reports cancelled.
    virtual void cancelHighlighting() = 0;
};

class InternalLanguageMode {
public:
    virtual ~InternalLanguageMode() = default;
    // The whole text, once, right after the mode is made.
    virtual void parseText(const QString& text) = 0;
    // After the string view and the lines hold the new text: the lines
    // whose syntax changed besides those the edit touched.
    virtual LineChangeSet applyTextChange(const TextChange& change) = 0;
    virtual std::unique_ptr<LineSyntaxHighlighter> makeLineHighlighter() = 0;
    virtual std::optional<SyntaxNode> syntaxNode(const LinePosition& position) = 0;
    virtual qint64 indentLevel(const Line& line, const IndentStrategy& strategy) const = 0;
    virtual NewLineIndentation newLineIndentation(const LinePosition& from, const LinePosition& to,
                                                  const IndentStrategy& strategy) = 0;
    virtual DetectedIndentStrategy detectIndentation() const = 0;
};

// Every answer neutral: nothing parsed, no syntax, no indentation.
class PlainTextInternalLanguageMode : public InternalLanguageMode {
public:
    void parseText(const QString&) override {}
    LineChangeSet applyTextChange(const TextChange&) override { return {}; }
    std::unique_ptr<LineSyntaxHighlighter> makeLineHighlighter() override;
    std::optional<SyntaxNode> syntaxNode(const LinePosition&) override { return std::nullopt; }
    qint64 indentLevel(const Line&, const IndentStrategy&) const override { return 0; }
    NewLineIndentation newLineIndentation(const LinePosition&, const LinePosition&, const IndentStrategy&) override {
        return {};
    }
    DetectedIndentStrategy detectIndentation() const override { return {}; }
};

} // namespace Scrivel
