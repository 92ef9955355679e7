// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterJavaScript.h"

#include "scrivel/ts/TreeSitterLanguage.h"

#include <QFile>

extern "C" const TSLanguage* tree_sitter_javascript(void);

namespace Scrivel {

const TSLanguage* treeSitterJavaScriptLanguage() {
    const TSLanguage* language = tree_sitter_javascript();
    if (!language)
        qFatal("The JavaScript grammar is missing.");
    return language;
}

namespace TreeSitterJavaScriptQueries {

QString queryFileURL(const QString& name) {
    return QStringLiteral(":/scrivel/javascript/") + name + QStringLiteral(".scm");
}

std::optional<QString> highlightsQueryText() {
    const auto query = TreeSitterLanguage::Query::contentsOfFiles({highlightsFileURL(), highlightsJSXFileURL()});
    return query ? query->string : std::nullopt;
}

std::optional<QString> injectionsQueryText() {
    const auto query = TreeSitterLanguage::Query::contentsOfFiles({injectionsFileURL()});
    return query ? query->string : std::nullopt;
}

} // namespace TreeSitterJavaScriptQueries

} // namespace Scrivel
