// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterJavaScript.h"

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

std::optional<QString> queryText(const QStringList& fileURLs) {
    QStringList texts;
    for (const QString& url : fileURLs) {
        QFile file(url);
        // A file that cannot be read is left out; the others still serve.
        if (file.open(QIODevice::ReadOnly))
            texts.append(QString::fromUtf8(file.readAll()));
    }
    QString joined = texts.join(QLatin1Char('\n'));
    if (joined.isEmpty())
        return std::nullopt;
    return joined;
}

} // namespace TreeSitterJavaScriptQueries

} // namespace Scrivel
