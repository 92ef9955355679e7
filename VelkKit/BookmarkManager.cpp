// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/BookmarkManager.h"

#include "platform/settings/UserDefaults.h"
#include "velkkit/Hashes.h"
#include "velkkit/URLExt.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Stores a path in the settings and later turns it back into a location after looking at the disk
// again. saveBookmark writes the entry; lookups fetch it with storedData and test the path it
// holds with resolveData. Both sides build the key from the address text, so a lookup finds an
// entry only when it arrives at the same text as the save. resolvedURL, resolve and resolveURL
// hand back a path inside the app container without consulting the store.
struct Resolution {
    QString path;
    bool stale = false;
};

std::optional<QByteArray> storedData(const QString& absoluteString) {
    const auto stored = UserDefaults::standard().object(BookmarkManager::bookmarkKey(absoluteString));
    if (!stored || !stored->canConvert<QByteArray>())
        return std::nullopt;
    const QByteArray data = stored->toByteArray();
    // An empty value counts as no bookmark, so resolveData is never handed an empty path.
    if (data.isEmpty())
        return std::nullopt;
    return data;
}

bool isReadable(const QFileInfo& info) {
    // A folder also needs its execute permission, without which the items in it cannot be reached.
    return info.isReadable() && (!info.isDir() || info.isExecutable());
}

// With access: the location must exist and be readable. Without access it only
// has to exist, and reports itself stale when it cannot be read.
std::optional<Resolution> resolveData(const QByteArray& data, bool withAccess) {
    const QString path = QString::fromUtf8(data);
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so isSymLink() lets the link itself
    // count as present. A relative path is refused because its meaning would change with the
    // working directory.
    if (!QDir::isAbsolutePath(path) || !(info.exists() || info.isSymLink()))
        return std::nullopt;
    const bool readable = isReadable(info);
    if (withAccess && !readable)
        return std::nullopt;
    return Resolution{path, !readable};
}

} // namespace

namespace BookmarkManager {

QString bookmarkKey(const QString& absoluteString) {
    return Data::hash(absoluteString.toUtf8(), HashType::md5, HashOutputType::hex);
}

bool saveBookmark(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !(info.exists() || info.isSymLink()))
        return false;
    // Made absolute before storing, since resolveData refuses relative paths; "/a/./b/../c" is
    // stored as "/a/c".
    const QString normalised = QDir::cleanPath(info.absoluteFilePath());
    UserDefaults::standard().setObject(bookmarkKey(URL::absoluteString(path)), normalised.toUtf8());
    return true;
}

std::optional<QString> resolvedURLForAbsoluteString(const QString& absoluteString) {
    const auto data = storedData(absoluteString);
    if (!data)
        return std::nullopt;
    const auto resolution = resolveData(*data, true);
    if (!resolution)
        return std::nullopt;
    if (resolution->stale)
        saveBookmark(resolution->path);
    return resolution->path;
}

std::optional<QString> resolvedURL(const QString& path) {
    if (URL::isInAppContainer(path))
        return path;
    return resolvedURLForAbsoluteString(URL::absoluteString(path));
}

std::pair<std::optional<QString>, bool> resolve(const QString& path) {
    if (URL::isInAppContainer(path))
        return {path, false};
    const auto data = storedData(URL::absoluteString(path));
    if (!data)
        return {std::nullopt, false};
    const auto resolution = resolveData(*data, true);
    if (!resolution)
        return {std::nullopt, false};
    if (resolution->stale)
        saveBookmark(resolution->path);
    return {resolution->path, resolution->stale};
}

std::optional<QString> refreshedURL(const QString& path) {
    const auto [resolved, stale] = resolve(path);
    return stale ? resolved : std::nullopt;
}

std::optional<QString> resolveURL(const QString& path, bool skipRefresh) {
    if (URL::isInAppContainer(path))
        return path;
    const auto data = storedData(URL::absoluteString(path));
    if (!data)
        return std::nullopt;
    auto resolution = resolveData(*data, true);
    // The second try accepts a location that exists but cannot be read, such as a folder without
    // permissions, and marks it stale.
    if (!resolution)
        resolution = resolveData(*data, false);
    if (!resolution)
        return std::nullopt;
    if (resolution->stale && !skipRefresh)
        saveBookmark(resolution->path);
    return resolution->path;
}

} // namespace BookmarkManager
