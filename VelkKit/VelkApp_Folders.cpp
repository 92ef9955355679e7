// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/VelkApp.h"

#include "platform/bundle/Bundle.h"
#include "platform/objectstore/OpenedFiles.h"
#include "velkkit/FileWrite.h"
#include "velkkit/StringExt.h"
#include "velkkit/VelkApp_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

// Linux has no sandbox container: the XDG data root stands for the container's
// data folder and for Application Support, and a sandboxed build sees the same
// folders as an unsandboxed one.
namespace VelkApp {
namespace {
// Names the folder under both the data and the cache root. Changing it moves both, and data stored
// under the old name is no longer found.
const QString kFolderName = QStringLiteral("Quillon");

// Only puts a slash between the two; "..", doubled slashes and the like remain until makePath() or
// isInAppContainer() cleans the path.
QString joined(const QString& folder, const QString& name) {
    return folder + QLatin1Char('/') + name;
}

// Creation failures are left to the file operations that later use the folder.
void makeFolder(const QString& path) {
    makePath(path);
}

QString fileUrlText(const QString& path) {
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}
} // namespace

QString containerDataPath() {
    // The generic location is the shared data root without organisation or application names
    // added, so the folder name is appended here.
    return joined(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), kFolderName);
}

// Returns true for a folder that already exists, so repeated calls do no harm. Under the data root
// the store's check comes first, and its refusal gives false even if the folder is there.
bool makePath(const QString& path) {
    if (path.isEmpty())
        return false;
    // Both sides are cleaned before the comparison, so a path that climbs out of the root with
    // ".." is judged by where it ends up. A relative path is first resolved against the current
    // directory.
    const QString root = QDir::cleanPath(containerDataPath());
    const QString wanted = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const bool underRoot = wanted == root || wanted.startsWith(root + QLatin1Char('/'));
    // The store looks at the folder it opened before anything is made in
    // it; once it has let go, nothing more is made there.
    if (underRoot && !ObjectStore::checkOpenedFiles())
        return false;
    return QDir().mkpath(wanted);
}

bool isInContainer() {
    return URL::isInAppContainer(containerDataPath());
}

// Tries to make the folder on each call and returns the path even if that failed, so the path
// alone does not prove that the folder exists.
QString documentsURL() {
    const QString path = joined(containerDataPath(), QStringLiteral("Documents"));
    makeFolder(path);
    return path;
}

QString cachesURL() {
    const QString path = joined(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), kFolderName);
    makeFolder(path);
    return path;
}

// Builds the path without touching the disk; dataFolder() is the variant that also creates it.
QString dataFolderURL(const QString& name) {
    return joined(containerDataPath(), name);
}

QString logsURL() {
    return joined(containerDataPath(), QStringLiteral("logs"));
}

QString documentsSubfolder(const QString& name) {
    const QString path = joined(documentsURL(), name);
    // Tests for a folder, not mere existence: if a plain file has this name, creation is tried and
    // fails, and the path is returned all the same. dataFolder() leaves anything that exists
    // alone.
    if (!QFileInfo(path).isDir())
        makeFolder(path);
    return path;
}

QString dataFolder(const QString& name) {
    const QString path = dataFolderURL(name);
    if (!QFileInfo::exists(path))
        makeFolder(path);
    return path;
}

QString projectsFolder() {
    return dataFolder(QStringLiteral("projects"));
}
QString tasksFolder() {
    return dataFolder(QStringLiteral("tasks"));
}
QString assetFilesFolder() {
    return dataFolder(QStringLiteral("assetFiles"));
}
QString exportFolder() {
    return dataFolder(QStringLiteral("export"));
}
QString backupFolder() {
    return dataFolder(QStringLiteral("backup"));
}

// Falls back to Downloads in the home folder when the platform reports no location; nothing is
// created. downloadsPath() decides the same two cases, so change them together.
QString downloadsURL() {
    const QString listed = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return listed.isEmpty() ? joined(QDir::homePath(), QStringLiteral("Downloads")) : listed;
}

QString downloadsPath() {
    const QString listed = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (listed.isEmpty())
        return QStringLiteral("~/Downloads");
    return String::abbreviatingWithTildeInPath(listed);
}

// Never overwrites: a copy made earlier stays even if the bundled file has changed since. Each
// failure is only printed, so callers are not told whether the file is in place.
void copyAssetFile(const QString& name, const QString& ext) {
    const QString target = joined(assetFilesFolder(), name + QLatin1Char('.') + ext);
    // exists() follows links and is false for a link whose target is gone, so the link itself is
    // tested too; its name is already taken.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        detail::printLine(detail::debugQuoted(QStringLiteral("Asset files already exist ") + fileUrlText(target)));
        return;
    }
    const QString source = Bundle::resourcePath(name, ext);
    if (source.isEmpty()) {
        detail::printLine(QStringLiteral("Source File not found ") + name + QLatin1Char('.') + ext);
        return;
    }
    if (const auto failure = FileWrite::copy(source, target))
        detail::printLine(failure->text());
}

// Despite the name it returns a plain path; only the printed line has the URL form. The folder is
// made if needed, but the file is not checked for.
QString assetFileURL(const QString& name, const QString& ext) {
    const QString folder = assetFilesFolder();
    detail::printLine(detail::debugQuoted(QStringLiteral("assetFolder : ")) + QLatin1Char(' ') +
                      fileUrlText(folder + QLatin1Char('/')));
    return joined(folder, name + QLatin1Char('.') + ext);
}

} // namespace VelkApp

namespace URL {
bool isInAppContainer(const QString& path) {
    // Compared by whole path components, so "QuillonData" beside "Quillon" is outside.
    if (path.isEmpty() || QDir::isRelativePath(path))
        return false;
    // Cleaning resolves "..", so a path that starts in the root but leads out of it is outside.
    // The root itself counts as inside, and symbolic links are not followed.
    const QString root = QDir::cleanPath(VelkApp::containerDataPath());
    const QString cleaned = QDir::cleanPath(path);
    return cleaned == root || cleaned.startsWith(root + QLatin1Char('/'));
}
} // namespace URL
