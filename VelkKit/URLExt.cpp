// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/URLExt.h"

#include "velkkit/StringExt.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace URL {
namespace {

// Works on the text alone, without touching the disk or resolving links. "/a/b/" gives "/a", "/a"
// gives "/", a bare name gives the empty text, and the root is its own parent.
QString parentOf(const QString& path) {
    const QString cleaned = QDir::cleanPath(path);
    if (cleaned == QLatin1String("/"))
        return cleaned;
    const qsizetype slash = cleaned.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    return slash == 0 ? QStringLiteral("/") : cleaned.left(slash);
}

// Keeps the leading "/" as a component of its own, so an absolute path never equals a relative one
// with the same names: "/a/b" gives "/", "a", "b" and "a/b" gives "a", "b".
QStringList components(const QString& path) {
    QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (path.startsWith(QLatin1Char('/')))
        parts.prepend(QStringLiteral("/"));
    return parts;
}

bool samePath(const QString& a, const QString& b) {
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

bool fileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool isDirectory(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// An empty path or a missing item gives false, the same answer as a plain file.
std::optional<bool> isDirectoryResource(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return false;
    return info.isDir();
}

bool isEmptyFolder(const QString& path) {
    if (!isDirectory(path))
        return false;
    const QDir folder(path);
    // An unreadable folder would list no names and pass for empty, so it is ruled out first.
    if (!folder.isReadable()) {
        std::printf("The folder %s couldn't be opened.\n", qUtf8Printable(path));
        return false;
    }
    // Hidden and system entries are asked for too, so a folder holding just a dot file or a broken
    // link does not count as empty.
    const QStringList names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        if (name != QLatin1String(".DS_Store"))
            return false;
    return true;
}

bool isInApplicationsFolder(const QString& path) {
    const QStringList parts = components(path);
    // More than two components means something below the folder: "/Applications" itself has two
    // and gives false, "/Applications/Tool.app" has three and gives true.
    return parts.size() > 2 && parts[0] == QLatin1String("/") && parts[1] == QLatin1String("Applications");
}

// Compares whole components rather than a text prefix, so "/a/bc" is not inside "/a/b". Both paths
// are resolved first, which reads the disk.
bool isInside(const QString& path, const QString& folder) {
    const QStringList inner = components(resolvedFileURL(path));
    const QStringList outer = components(resolvedFileURL(folder));
    if (outer.size() >= inner.size())
        return false;
    for (qsizetype i = 0; i < outer.size(); ++i)
        if (outer[i] != inner[i])
            return false;
    return true;
}

// True for direct children only, unlike isInside, and compares the cleaned texts without resolving
// links.
bool isInFolder(const QString& path, const QString& folder) {
    return samePath(parentOf(path), folder);
}

bool isParentFolder(const QString& folder, const QString& other) {
    return samePath(parentOf(other), folder);
}

bool hasSameParent(const QString& path, const QString& other) {
    return parentOf(path) == parentOf(other);
}

QString fileName(const QString& path) {
    const QString cleaned = QDir::cleanPath(path);
    // Cleaning has removed a trailing slash, so "/a/b/" gives "b"; the root has no last name and
    // is returned whole.
    return cleaned == QLatin1String("/") ? cleaned : cleaned.section(QLatin1Char('/'), -1);
}

QString baseName(const QString& path) {
    const QString name = fileName(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last extension goes, so "a.tar.gz" gives "a.tar". A dot in first place marks a
    // hidden file, not an extension, so ".profile" stays whole.
    return dot > 0 ? name.left(dot) : name;
}

QString decodedFileName(const QUrl& url) {
    // The path is split while still escaped, so an escaped slash ("%2F") inside the name does not
    // cut it in two.
    const QString encoded = url.path(QUrl::FullyEncoded);
    const QString last = encoded.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
    const QByteArray bytes = QByteArray::fromPercentEncoding(last.toUtf8());
    const QString decoded = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 decode to replacement characters and no longer match when
    // encoded again; such a name gives the empty text.
    if (decoded.toUtf8() != bytes)
        return QString();
    return decoded;
}

QString displayPath(const QString& path) {
    QString text = path;
    text.remove(QStringLiteral("file://"));
    for (const QLatin1String prefix : {QLatin1String("/Users/"), QLatin1String("/home/")}) {
        if (!text.startsWith(prefix))
            continue;
        const QStringList pieces = text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // The home folder itself has just two pieces, "home" and the user, and stays unshortened.
        // "/home/user/docs/a.txt" has four, and dropping the first two gives "~/docs/a.txt".
        if (pieces.size() < 3)
            return text;
        return QStringLiteral("~/") + pieces.mid(2).join(QLatin1Char('/'));
    }
    return text;
}

QString tildePath(const QString& path) {
    return String::abbreviatingWithTildeInPath(path);
}

// The result stays percent-escaped, so a space in the path still reads "%20"; addresses with
// another scheme come back whole.
QString pathWithoutFileScheme(const QUrl& url) {
    QString text = url.toString(QUrl::FullyEncoded);
    if (url.scheme() == QLatin1String("file"))
        text.remove(QStringLiteral("file://"));
    return text;
}

// Takes and returns a plain path, despite the name. A relative path is completed from the current
// working directory.
QString resolvedFileURL(const QString& path) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // A link resolves to its target; a missing item keeps its cleaned path.
    const QString canonical = QFileInfo(absolute).canonicalFilePath();
    return canonical.isEmpty() ? absolute : canonical;
}

QList<QUrl> locationsInText(const QString& text, qsizetype* otherLines) {
    QList<QUrl> locations;
    qsizetype others = 0;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Trimming also removes the carriage return that lines ending in CR LF keep after the
        // split.
        const QString item = line.trimmed();
        if (item.isEmpty())
            continue;
        const QUrl url(item);
        // The path test comes before the scheme test, so an absolute path is always taken as a
        // file and its characters are escaped by fromLocalFile.
        if (QDir::isAbsolutePath(item))
            locations.append(QUrl::fromLocalFile(item));
        else if (!url.scheme().isEmpty())
            locations.append(url);
        else
            ++others;
    }
    if (otherLines)
        *otherLines = others;
    return locations;
}

// Needs both a scheme and a host; a file address usually has no host and so gives none.
std::optional<QUrl> originURL(const QUrl& url) {
    if (url.scheme().isEmpty() || url.host().isEmpty())
        return std::nullopt;
    return QUrl(url.scheme() + QStringLiteral("://") + url.host(QUrl::FullyEncoded));
}

// The path is read and set in decoded form, so the component is plain text: a "%" in it is
// escaped, not read as an escape. The base is a copy, and its query stays in place.
QUrl appendingPathComponent(QUrl base, const QString& component) {
    QString path = base.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    base.setPath(path + component);
    return base;
}

QUrl appendingSuffix(const QUrl& url, const QString& suffix) {
    const QString text = url.toString(QUrl::FullyEncoded);
    const QString name = url.path(QUrl::FullyEncoded).section(QLatin1Char('/'), -1);
    // The extension is looked for in the last path component, so a dot in the host or in a folder
    // name is not mistaken for one. "photo.png" with the suffix "small" becomes "photo_small.png".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot > 0 ? name.mid(dot + 1) : QString();
    QString stem = text;
    if (dot > 0) {
        const qsizetype at = text.lastIndexOf(QLatin1Char('.') + extension);
        stem = text.left(at);
    }
    // Tolerant: a kept address may hold spaces as earlier versions wrote them.
    return QUrl(stem + QLatin1Char('_') + suffix + QLatin1Char('.') + extension, QUrl::TolerantMode);
}

QString absoluteString(const QString& path) {
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

} // namespace URL
