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

// A folder the person asked to open: told when nothing could be asked to
// open it, or when the opener ends in failure.
void openFolderTelling(const QString& folder) {
    const auto tell = [folder] { tellFolderNotOpened(folder); };
    if (!DesktopGate::openFolder(folder, QCoreApplication::instance(), tell))
        tell();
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
    if (!DesktopGate::showFolders({fileUri(path)}))
        openFolderTelling(QFileInfo(path).absoluteFilePath());
}

void revealAsked(const QString& path) {
    revealAsked(QStringList{path});
}

void revealAsked(const QStringList& paths) {
    QStringList uris;
    QStringList folders;
    for (const QString& path : paths) {
        uris << fileUri(path);
        if (!folders.contains(QFileInfo(path).absolutePath()))
            folders << QFileInfo(path).absolutePath();
    }
    // Without a file manager that selects items, each folder is opened
    // instead, and told once when nothing opens it.
    if (uris.isEmpty() || DesktopGate::showItems(uris))
        return;
    for (const QString& folder : std::as_const(folders))
        openFolderTelling(folder);
}

void openFolderAsked(const QString& folder) {
    openFolderTelling(QFileInfo(folder).absoluteFilePath());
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
