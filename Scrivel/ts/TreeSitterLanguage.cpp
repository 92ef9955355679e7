// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterLanguage.h"

#include "scrivel/ts/TreeSitterJavaScript.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace Scrivel {

namespace {

QString listText(const QStringList& list) {
    QStringList quoted;
    for (const QString& item : list)
        quoted << u'"' + item + u'"';
    return u'[' + quoted.join(QStringLiteral(", ")) + u']';
}

// The file's text, its encoding taken from a byte-order mark (UTF-8 without one).
std::optional<QString> readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::encodingForData(bytes).value_or(QStringConverter::Utf8));
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::shared_ptr<TreeSitterLanguage> javaScriptWith(std::optional<TreeSitterLanguage::Query> highlights) {
    const TSLanguage* grammar = treeSitterJavaScriptLanguage();
    if (!grammar)
        qFatal("The JavaScript grammar is missing.");
    return std::make_shared<TreeSitterLanguage>(
        grammar, std::move(highlights),
        TreeSitterLanguage::Query::contentsOf(TreeSitterJavaScriptQueries::injectionsFileURL()),
        TreeSitterIndentationScopes::javaScript());
}

} // namespace

std::shared_ptr<const TreeSitterIndentationScopes> TreeSitterIndentationScopes::javaScript() {
    return std::make_shared<const TreeSitterIndentationScopes>(
        QStringList{"array", "object", "arguments", "statement_block", "class_body", "parenthesized_expression",
                    "jsx_element", "jsx_opening_element", "jsx_expression", "switch_body"},
        QStringList{}, QStringList{"else", "}", "]"}, false);
}

QString TreeSitterIndentationScopes::text() const {
    return QStringLiteral("[TreeSitterIndentationScopes indent=%1 inheritIndent=%2 outdent=%3 "
                          "whitespaceDenotesBlocks=%4]")
        .arg(listText(indent), listText(inheritIndent), listText(outdent),
             whitespaceDenotesBlocks ? QStringLiteral("true") : QStringLiteral("false"));
}

TreeSitterLanguage::Query TreeSitterLanguage::Query::contentsOf(const QString& path) {
    return {readText(path)};
}

std::optional<TreeSitterLanguage::Query> TreeSitterLanguage::Query::contentsOfFiles(const QStringList& paths) {
    QStringList texts;
    for (const QString& path : paths)
        if (const auto text = readText(path))
            texts << *text;
    // Empty files add nothing: two of them make no query, not a line feed.
    if (std::all_of(texts.cbegin(), texts.cend(), [](const QString& text) { return text.isEmpty(); }))
        return std::nullopt;
    return Query{texts.join(u'\n')};
}

TreeSitterLanguage::TreeSitterLanguage(const TSLanguage* languagePointer, std::optional<Query> highlightsQuery,
                                       std::optional<Query> injectionsQuery,
                                       std::shared_ptr<const TreeSitterIndentationScopes> indentationScopes)
    : m_languagePointer(languagePointer), m_highlightsQuery(std::move(highlightsQuery)),
      m_injectionsQuery(std::move(injectionsQuery)), m_scopes(std::move(indentationScopes)) {}

void TreeSitterLanguage::prepare() {
    if (m_internal)
        return;
    auto internal = std::make_shared<TreeSitterInternalLanguage>();
    internal->languagePointer = m_languagePointer;
    // The highlights first, then the injections; one that does not compile is left out.
    if (m_highlightsQuery && m_highlightsQuery->string)
        internal->highlightsQuery =
            TreeSitterQuery::compile(*m_highlightsQuery->string, m_languagePointer, QStringLiteral("highlights"));
    if (m_injectionsQuery && m_injectionsQuery->string)
        internal->injectionsQuery =
            TreeSitterQuery::compile(*m_injectionsQuery->string, m_languagePointer, QStringLiteral("injections"));
    internal->indentationScopes = m_scopes;
    m_internal = std::move(internal);
}

std::shared_ptr<const TreeSitterInternalLanguage> TreeSitterLanguage::internalLanguage() {
    prepare();
    if (!m_internal)
        qFatal("Cannot get internal representation of Tree-sitter language");
    return m_internal;
}

std::shared_ptr<TreeSitterLanguage> TreeSitterLanguage::javaScript() {
    // The JSX patterns come after the JavaScript ones.
    return javaScriptWith(Query::contentsOfFiles(
        {TreeSitterJavaScriptQueries::highlightsFileURL(), TreeSitterJavaScriptQueries::highlightsJSXFileURL()}));
}

std::shared_ptr<TreeSitterLanguage> TreeSitterLanguage::jsx() {
    static const std::shared_ptr<TreeSitterLanguage> shared = javaScript();
    return shared;
}

std::shared_ptr<TreeSitterLanguage> TreeSitterLanguage::javaScriptWithoutJSX() {
    return javaScriptWith(Query::contentsOf(TreeSitterJavaScriptQueries::highlightsFileURL()));
}

} // namespace Scrivel
