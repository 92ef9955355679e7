// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Where a QuickCut session keeps its files: one folder per media file inside
// the user's cache folder.
namespace QCSessionFolder {

enum class CacheFolderState { usable, notSet, missing, notWritable };

// The cache folder (a plain path) exists as a folder we may write into.
CacheFolderState checkCacheFolder(const std::optional<QString>& path);

// The folder's name: the media's name without its extension made into one
// safe component (no separators, no control characters, no leading dots;
// "_" when nothing is left), "-" and 8 hex digits of a digest of the media's
// absolute path, so that talk.mp4 and talk.mov, or two interview.mp4 in
// different folders, get folders of their own.
QString folderName(const QString& mediaPath);

// The session folder of the media inside the cache folder, created when
// missing. Absent, with the reason in error, when it cannot be created or
// would not lie inside the cache folder.
std::optional<QString> ensure(const QString& cacheFolder, const QString& mediaPath, QString* error = nullptr);

// The media can be read: a regular file (a FIFO or a device would block the
// programs that read it) that we may open for reading. The reason otherwise.
std::optional<QString> unreadableReason(const QString& mediaPath);

} // namespace QCSessionFolder
