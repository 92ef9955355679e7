// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MediaImport.h"

#include "shared/LogMan.h"
#include "shared/Utility.h"
#include "velkkit/MText.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>

namespace {

// Sorts the locations a person hands over into importable files, folders with their files, and web
// addresses, and names the groups made from folders. Both entry points normalise a location, then
// walk it as a folder or give it to takeFile, which holds the one rule for skipping and for
// duplicates. A set of cleaned paths, passed by reference through the recursion, keeps a file from
// being added twice. The collector walks each folder with a separate set, then drops the files its
// own set already holds.
const QString kSrt = QStringLiteral("srt");
const QString kFcpxml = QStringLiteral("fcpxml");

// The local path of a file location: file addresses, bare paths and other
// schemes alike (the file rules then judge what is there).
QString pathOf(const QUrl& url) {
    return url.isLocalFile() ? url.toLocalFile() : url.path();
}

bool hasDirectoryPath(const QUrl& url) {
    return pathOf(url).endsWith(QLatin1Char('/'));
}

QUrl standardized(const QUrl& url) {
    const QString path = pathOf(url);
    if (path.isEmpty())
        return url;
    QString clean = QDir::cleanPath(path);
    // cleanPath drops a trailing slash, and it is put back because isDirectory reads it for a path
    // that does not exist: "/a/b/../c/" becomes "/a/c/".
    if (path.endsWith(QLatin1Char('/')) && clean != QLatin1String("/"))
        clean += QLatin1Char('/');
    return QUrl::fromLocalFile(clean);
}

bool isDirectory(const QUrl& url) {
    const QFileInfo info(pathOf(url));
    // What is on disk decides; the trailing slash counts only when nothing exists there.
    return info.exists() ? info.isDir() : hasDirectoryPath(url);
}

bool typeMatches(const QMimeType& mime, const QString& wanted) {
    if (wanted.endsWith(QLatin1String("/*"))) {
        const QString family = wanted.chopped(1);
        if (mime.name().startsWith(family))
            return true;
        for (const QString& ancestor : mime.allAncestors())
            if (ancestor.startsWith(family))
                return true;
        return false;
    }
    return mime.name() == wanted || mime.inherits(wanted);
}

enum class Taken { yes, before, notImportable };

// The file rule of the walk and of the collector: adds the file to found
// unless it was taken before or is not to be imported.
Taken takeFile(const QUrl& url, const QStringList& types, QSet<QString>& taken, QList<QUrl>& found) {
    const QUrl file = standardized(url);
    const QString path = QDir::cleanPath(pathOf(file));
    // Tested before the import rules, so a repeat is told apart from a refused file and the
    // collector does not list it as passed over.
    if (taken.contains(path))
        return Taken::before;
    if (QFileInfo(path).fileName().startsWith(QLatin1Char('.')) || path.contains(QLatin1String("_MACOSX")) ||
        !isImportableFile(file, types))
        return Taken::notImportable;
    taken.insert(path);
    found.append(file);
    return Taken::yes;
}

void walk(const QString& folder, const QStringList& types, QSet<QString>& taken, QList<QUrl>& found) {
    // Without QDir::Hidden the listing leaves out hidden entries, so hidden folders are not
    // entered; the dot test in takeFile also covers files named directly.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                                             QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            // A linked folder may lead back up the tree.
            if (!entry.isSymLink())
                walk(entry.absoluteFilePath(), types, taken, found);
            continue;
        }
        takeFile(QUrl::fromLocalFile(entry.absoluteFilePath()), types, taken, found);
    }
}

} // namespace

QStringList supportedImportContentTypes() {
    QStringList types{QStringLiteral("video/*"), QStringLiteral("audio/*")};
    const QMimeDatabase db;
    for (const QString& ext : {kSrt, kFcpxml}) {
        const QMimeType mime = db.mimeTypeForFile(QStringLiteral("x.") + ext, QMimeDatabase::MatchExtension);
        // An unknown extension gives the default type, application/octet-stream. Other file types
        // inherit from it, so listing it would let nearly every file through isImportableFile.
        if (mime.isValid() && !mime.isDefault())
            types.append(mime.name());
    }
    return types;
}

bool isImportableFile(const QUrl& url, const QStringList& types) {
    if (hasDirectoryPath(url))
        return false;
    // The suffix is what follows the last dot, in lower case: "talk.v2.MP4" gives "mp4".
    const QString ext = QFileInfo(pathOf(url)).suffix().toLower();
    if (ext.isEmpty())
        return false;
    // These extensions pass whatever the types list holds and whatever the system's MIME database
    // knows.
    if (Utility::playableFileExtensions().contains(ext) || ext == kSrt || ext == kFcpxml)
        return true;
    // One extension can belong to several types, and a match on any of them is enough. The lookup
    // goes by name alone, so the file is not opened.
    const QList<QMimeType> mimes = QMimeDatabase().mimeTypesForFileName(QStringLiteral("x.") + ext);
    for (const QString& wanted : types)
        for (const QMimeType& mime : mimes)
            if (typeMatches(mime, wanted))
                return true;
    return false;
}

QList<QUrl> importableFiles(const QList<QUrl>& urls, const QStringList& types) {
    QSet<QString> taken;
    QList<QUrl> found;
    for (const QUrl& url : urls) {
        const QUrl location = standardized(url);
        if (isDirectory(location))
            walk(pathOf(location), types, taken, found);
        else
            takeFile(location, types, taken, found);
    }
    return found;
}

CollectedSelection collectImportableFiles(const QList<QUrl>& urls, const QStringList& types) {
    CollectedSelection selection;
    QSet<QString> takenFiles;
    QSet<QString> takenAddresses;
    for (const QUrl& url : urls) {
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
            const QString text = url.toString(QUrl::FullyEncoded);
            if (!takenAddresses.contains(text)) {
                takenAddresses.insert(text);
                selection.webURLs.append(url);
            }
            continue;
        }
        const QUrl location = standardized(url);
        if (!isDirectory(location)) {
            // A repeat is dropped without a word, since its first mention already covers it; only
            // a refused file is reported.
            if (takeFile(location, types, takenFiles, selection.files) == Taken::notImportable)
                selection.passedOver.append(location);
            continue;
        }
        const QString folder = QDir::cleanPath(pathOf(location));
        // This walk starts with an empty set, so no result means the folder holds nothing
        // importable, not that its files were taken earlier.
        const QList<QUrl> found = importableFiles({location}, types);
        if (found.isEmpty()) {
            LogMan::app().info(QStringLiteral("directory has no supported files: ") + folder);
            selection.passedOver.append(QUrl::fromLocalFile(folder + QLatin1Char('/')));
            continue;
        }
        QList<QUrl> fresh;
        for (const QUrl& file : found) {
            const QString path = QDir::cleanPath(pathOf(file));
            if (takenFiles.contains(path))
                continue;
            // Recorded so that later mentions skip the file. With "/a" and then "/a/b" chosen, the
            // second folder finds files but has none fresh, so it is logged and neither added nor
            // passed over.
            takenFiles.insert(path);
            fresh.append(file);
        }
        if (fresh.isEmpty())
            LogMan::app().info(QStringLiteral("directory has no new files: ") + folder);
        else
            selection.directories.append({QUrl::fromLocalFile(folder), fresh});
    }
    return selection;
}

QString folderGroupName(const QString& baseName, const QStringList& takenNames) {
    QString name = baseName.trimmed();
    if (name.isEmpty())
        name = MText::sysUntitled();
    const QString prefix = QStringLiteral("\U0001F5C2\uFE0F ");
    QString candidate = prefix + name;
    // Whole names are compared, prefix included. With the plain name and its " (2)" taken, n
    // reaches 3 and the result ends in " (3)".
    for (int n = 2; takenNames.contains(candidate); ++n)
        candidate = prefix + name + QStringLiteral(" (%1)").arg(n);
    return candidate;
}
