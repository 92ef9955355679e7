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

#include <memory>

namespace URL {
namespace {

QString fileUri(const QString& path) {
    return absoluteString(QFileInfo(path).absoluteFilePath());
}

// A folder the person asked to open: told when nothing could be asked to
// open it, or when the opener ends in failure.
void openFolderTelling(const QString& folder) {
    const auto tell = [folder] { tellFolderNotOpened(folder); };
    if (!DesktopGate::open(QUrl::fromLocalFile(folder), QCoreApplication::instance(), tell))
        tell();
}

// The items selected in the file manager; without one that selects items,
// each of their folders is opened instead, and unopened runs for each folder
// nothing opens.
void showOrOpen(const QStringList& paths, const QObject* context,
                const std::function<void(const QString& folder)>& unopened) {
    QStringList uris;
    QStringList folders;
    for (const QString& path : paths) {
        uris << fileUri(path);
        if (!folders.contains(QFileInfo(path).absolutePath()))
            folders << QFileInfo(path).absolutePath();
    }
    if (uris.isEmpty() || DesktopGate::showItems(uris))
        return;
    for (const QString& folder : std::as_const(folders)) {
        const auto tell = [unopened, folder] { unopened(folder); };
        if (!DesktopGate::open(QUrl::fromLocalFile(folder), context, tell))
            tell();
    }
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

void revealInFinder(const QStringList& paths, const QObject* context,
                    std::function<void(const QString& folder)> untold) {
    // The first folder nothing opens is told, once.
    const auto told = std::make_shared<bool>(false);
    showOrOpen(paths, context, [told, untold](const QString& folder) {
        if (*told || !untold)
            return;
        *told = true;
        untold(folder);
    });
}

void revealInFinder(const QString& path) {
    revealInFinder(QStringList{path}, QCoreApplication::instance(), tellFolderNotOpened);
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
    showOrOpen(paths, QCoreApplication::instance(), tellFolderNotOpened);
}

void openFolderAsked(const QString& folder) {
    openFolderTelling(QFileInfo(folder).absoluteFilePath());
}

QString folderNotOpenedText(const QString& folder) {
    return MText::sysCouldNotOpenTheFolder1NoFileManagerAnswered().arg(QDir::toNativeSeparators(folder));
}

void tellFolderNotOpened(const QString& folder) {
    MacOSKit::showError(folderNotOpenedText(folder));
}

QString notOpenedText(const QString& location) {
    const QString shown = location.startsWith(u'/') ? QDir::toNativeSeparators(location) : location;
    return MText::sysCouldNotOpen1NothingOnThisDesktopOpenedIt().arg(shown);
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
    if (isAddress(path)) {
        MacOSKit::openURL(path);
        return;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (QFileInfo(absolute).isDir()) {
        openFolderTelling(absolute);
        return;
    }
    const auto tell = [absolute] { MacOSKit::showError(notOpenedText(absolute)); };
    if (!DesktopGate::open(QUrl::fromLocalFile(absolute), QCoreApplication::instance(), tell))
        tell();
}

std::optional<QString> securityScopedURL(const QString& path) {
    if (isInAppContainer(path))
        return path;
    const QString text = absoluteString(path);
    if (auto resolved = BookmarkManager::resolvedURLForAbsoluteString(text))
        return resolved;
    const QString message = MText::sysCantAccessFile() + QLatin1Char(' ') + text;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [message] { MacOSKit::showFailure(QString(), message); }, Qt::QueuedConnection);
    return std::nullopt;
}

bool saveBookmark(const QString& path) {
    return BookmarkManager::saveBookmark(path);
}

} // namespace URL
