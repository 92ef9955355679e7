// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/URLExt.h"

#include "velkkit/BookmarkManager.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/VelkApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace URL {
namespace {

QString fileUri(const QString& path) {
    return absoluteString(QFileInfo(path).absoluteFilePath());
}

bool openFolder(const QString& folder) {
    return DesktopGate::openUrl(QUrl::fromLocalFile(folder));
}

// The folder is reachable: inside the data root directly; elsewhere, when the
// user granted it earlier, through its bookmark.
bool isReachable(const QString& path) {
    if (isInAppContainer(path) || !VelkApp::isSandboxed())
        return true;
    return BookmarkManager::resolve(path).first.has_value();
}

// A location with a scheme ("https:", "mailto:", "file:", ...) is an address;
// anything else is a path on this computer.
bool isAddress(const QString& location) {
    return !location.startsWith(u'/') && !QUrl(location).scheme().isEmpty();
}

} // namespace

bool revealInFinder(const QString& path) {
    // Without a file manager that selects items, its folder is shown instead.
    return DesktopGate::showItems({fileUri(path)}) || openFolder(QFileInfo(path).absolutePath());
}

void selectInFinder(const QString& path) {
    if (!isReachable(path))
        return;
    if (!DesktopGate::showFolders({fileUri(path)}) && !openFolder(QFileInfo(path).absoluteFilePath()))
        tellFolderNotOpened(QFileInfo(path).absoluteFilePath());
}

void revealAsked(const QString& path) {
    if (!revealInFinder(path))
        tellFolderNotOpened(QFileInfo(path).absolutePath());
}

void openFolderAsked(const QString& folder) {
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    if (!openFolder(absolute))
        tellFolderNotOpened(absolute);
}

QString folderNotOpenedText(const QString& folder) {
    return MText::sysCouldNotOpenTheFolder1NoFileManagerAnswered().arg(QDir::toNativeSeparators(folder));
}

void tellFolderNotOpened(const QString& folder) {
    MacOSKit::showAlert(QString(), folderNotOpenedText(folder));
}

void open(const QString& path, const QStringList& selecting) {
    open(path);
    if (selecting.isEmpty() || isAddress(path))
        return;
    QStringList uris;
    for (const QString& item : selecting)
        uris << fileUri(item);
    DesktopGate::showItems(uris);
}

void open(const QString& path) {
    // An address passes the same allow-list as MacOSKit::openURL: a page or a
    // mail address reaches the desktop, any other scheme is refused.
    if (isAddress(path))
        MacOSKit::openURL(path);
    else
        DesktopGate::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

std::optional<QString> securityScopedURL(const QString& path) {
    if (isInAppContainer(path))
        return path;
    const QString text = absoluteString(path);
    if (auto resolved = BookmarkManager::resolvedURLForAbsoluteString(text))
        return resolved;
    const QString message = MText::sysCantAccessFile() + QLatin1Char(' ') + text;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [message] { MacOSKit::showAlert(QString(), message); }, Qt::QueuedConnection);
    return std::nullopt;
}

bool saveBookmark(const QString& path) {
    return BookmarkManager::saveBookmark(path);
}

} // namespace URL
