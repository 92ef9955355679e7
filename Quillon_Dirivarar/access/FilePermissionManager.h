// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/FixFileItem.h"

#include <QList>

class MFileBook;

// The launch check of the folders the application writes into without asking
// (watched folders, the folder of automatic WAV exports): each must still be
// there and writable; those that are not are returned for a repair window
// (FilePermissionFixWin::showOver).
class FilePermissionManager {
public:
    // The services and the book are the launch's and outlive the manager.
    FilePermissionManager(const FilePermissionServices& services, const MFileBook& book);

    // Appends an item to `items` when the folder cannot be found or written. A
    // moved folder's new place is recorded first.
    void checkFolderPermission(const QUrl& folder, QList<FixFileItem>& items, FixFileItemFrom from,
                               const std::optional<FixMonitorFolder>& monitorFolder) const;

    // Checks every enabled watched folder and the automatic WAV folder; returns
    // the failures, in that order.
    QList<FixFileItem> checkWatchedFolders() const;

    // Proves that the folder can be written: creates a new file of a name no
    // user file has, writes "test" to it and removes it. Never replaces or
    // removes anything that was there before.
    static bool canWriteInto(const QString& folderPath, const QString& namePrefix);

private:
    const FilePermissionServices& m_services;
    const MFileBook& m_book;
};
