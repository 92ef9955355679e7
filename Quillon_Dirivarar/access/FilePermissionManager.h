#pragma once

#include "access/FixFileItem.h"

#include <QList>

// The launch check of the folders the application writes into without asking
// (watched folders, the folder of automatic WAV exports): each must still be
// there and writable; those that are not are listed in a repair window.
namespace FilePermissionManager {

// Appends an item to `items` when the folder cannot be found or written. A
// moved folder's new place is recorded first.
void checkFolderPermission(const QUrl& folder, QList<FixFileItem>& items, FixFileItemFrom from,
                           const std::optional<FixMonitorFolder>& monitorFolder);

// Checks every enabled watched folder and the automatic WAV folder; returns the
// failures, in that order. Opens a repair window over them when there are any
// and `showWindow` is set.
QList<FixFileItem> checkWatchedFolders(bool showWindow = true);

// Proves that the folder can be written: creates a new file of a name no user
// file has, writes "test" to it and removes it. Never replaces or removes
// anything that was there before.
bool canWriteInto(const QString& folderPath, const QString& namePrefix);

} // namespace FilePermissionManager
