// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/ts/TreeSitterQuery.h"

#include <QString>
#include <QStringList>

#include <tree_sitter/api.h>

#include <memory>
#include <optional>

// What the editor knows of one tree-sitter language: its grammar, the texts
// of its highlights and injections queries and the node types that steer
// indentation. Its internal form, with both queries compiled for the
// grammar, is built once per definition on first use and shared by every
// text in that language; it may then be read from any thread.
namespace Scrivel {

class TreeSitterIndentationScopes {
public:
    TreeSitterIndentationScopes(QStringList indent, QStringList inheritIndent, QStringList outdent,
                                bool whitespaceDenotesBlocks)
        : indent(std::move(indent)), inheritIndent(std::move(inheritIndent)), outdent(std::move(outdent)),
          whitespaceDenotesBlocks(whitespaceDenotesBlocks) {}

    // Node types that open an indented block.
    const QStringList indent;
    // Node types treated like those of indent when looking for the node that indents a new line.
    const QStringList inheritIndent;
    // Node types (for punctuation the token itself, "}") that close a block.
    const QStringList outdent;
    // Blocks are marked by indentation alone.
    const bool whitespaceDenotesBlocks;

    // The scopes of JavaScript.
    static std::shared_ptr<const TreeSitterIndentationScopes> javaScript();
    QString text() const;
};

struct TreeSitterInternalLanguage {
    const TSLanguage* languagePointer = nullptr;
    std::shared_ptr<const TreeSitterQuery> highlightsQuery;
    std::shared_ptr<const TreeSitterQuery> injectionsQuery;
    std::shared_ptr<const TreeSitterIndentationScopes> indentationScopes;
};

class TreeSitterLanguage {
public:
    // A query's source; none when it was to be read from a file that could not be read.
    struct Query {
        std::optional<QString> string;
        static Query ofString(const QString& text) { return {text}; }
        static Query contentsOf(const QString& path);
        // The readable files' texts joined by line feeds; none when that leaves nothing.
        static std::optional<Query> contentsOfFiles(const QStringList& paths);
    };

    // The grammar is not owned: it lives as long as the process.
    TreeSitterLanguage(const TSLanguage* languagePointer, std::optional<Query> highlightsQuery,
                       std::optional<Query> injectionsQuery,
                       std::shared_ptr<const TreeSitterIndentationScopes> indentationScopes);

    const TSLanguage* languagePointer() const { return m_languagePointer; }
    const std::optional<Query>& highlightsQuery() const { return m_highlightsQuery; }
    const std::optional<Query>& injectionsQuery() const { return m_injectionsQuery; }
    const std::shared_ptr<const TreeSitterIndentationScopes>& indentationScopes() const { return m_scopes; }
    bool isPrepared() const { return m_internal != nullptr; }

    // Compiles the queries unless that was done already; a query that does
    // not compile is left out.
    void prepare();
    // Prepares the definition and answers its internal form.
    std::shared_ptr<const TreeSitterInternalLanguage> internalLanguage();

    // A new definition of JavaScript with JSX (the highlights of both files)
    // at every call, and one whose highlights are those of JavaScript alone.
    static std::shared_ptr<TreeSitterLanguage> javaScript();
    static std::shared_ptr<TreeSitterLanguage> javaScriptWithoutJSX();
    // The one definition of JavaScript with JSX that editors share, its
    // queries compiled once per process.
    static std::shared_ptr<TreeSitterLanguage> jsx();

private:
    const TSLanguage* m_languagePointer;
    std::optional<Query> m_highlightsQuery;
    std::optional<Query> m_injectionsQuery;
    std::shared_ptr<const TreeSitterIndentationScopes> m_scopes;
    std::shared_ptr<const TreeSitterInternalLanguage> m_internal;
};

} // namespace Scrivel
