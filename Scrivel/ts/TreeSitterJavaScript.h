// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <tree_sitter/api.h>

#include <optional>

// The one grammar the editor ships, and the query files it publishes, which
// are built into the library's resources under ":/scrivel/javascript/".
namespace Scrivel::TreeSitterJavaScriptQueries {

// The resource path of a query file by its name ("highlights").
QString queryFileURL(const QString& name);
inline QString highlightsFileURL() {
    return queryFileURL(QStringLiteral("highlights"));
}
inline QString highlightsJSXFileURL() {
    return queryFileURL(QStringLiteral("highlights-jsx"));
}
inline QString injectionsFileURL() {
    return queryFileURL(QStringLiteral("injections"));
}

// The JavaScript patterns, then the JSX ones, so that JSX wins where both
// match; and the injections. None when nothing can be read.
std::optional<QString> highlightsQueryText();
std::optional<QString> injectionsQueryText();

} // namespace Scrivel::TreeSitterJavaScriptQueries

namespace Scrivel {
// The grammar of tree-sitter-javascript.
const TSLanguage* treeSitterJavaScriptLanguage();
} // namespace Scrivel
