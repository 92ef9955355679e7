// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/WatchPaths.h"

#include <QByteArray>
#include <QFileInfo>
#include <QUrl>

#include <cctype>
#include <optional>

namespace WatchPaths {

namespace {

// Percent-decoding that fails on a '%' not followed by two hex digits.
std::optional<QString> percentDecoded(const QString& text) {
    for (qsizetype i = text.indexOf(u'%'); i >= 0; i = text.indexOf(u'%', i + 1)) {
        // Both places after the '%' must exist and be hex digits: "a%20b" passes, while "50%" and
        // "a%4" fail, the index of the second digit lying past the end.
        if (i + 2 >= text.size() || !isxdigit(text.at(i + 1).toLatin1()) || !isxdigit(text.at(i + 2).toLatin1()))
            return std::nullopt;
    }
    return QUrl::fromPercentEncoding(text.toUtf8());
}

} // namespace

QString tildeAbbreviatedPath(const QString& text) {
    QString path = text;
    if (path.startsWith(QLatin1String("file://")))
        path.remove(QStringLiteral("file://"));
    if (path.startsWith(QLatin1String("/Users/")) || path.startsWith(QLatin1String("/home/"))) {
        // "/home/ann/Media/talk" gives the pieces home, ann, Media, talk, and from the third on
        // they make "~/Media/talk". "/home/ann" has only two pieces and is returned as it is.
        const QStringList pieces = path.split(u'/', Qt::SkipEmptyParts);
        if (pieces.size() > 2)
            return QStringLiteral("~/") + pieces.mid(2).join(u'/');
    }
    return path;
}

QString displayPath(const QString& text) {
    return tildeAbbreviatedPath(percentDecoded(text).value_or(text));
}

QString fileName(const QString& path) {
    return percentDecoded(QFileInfo(path).fileName()).value_or(QString());
}

QString localPath(const QString& folderUrl) {
    if (folderUrl.isEmpty())
        return QString();
    // A plain path is returned before QUrl sees it, so a '#' or '%' in a folder's name is not read
    // as URL syntax.
    if (folderUrl.startsWith(u'/'))
        return folderUrl;
    const QUrl url(folderUrl);
    return url.isValid() && url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace WatchPaths
