// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/DomainError.h"
#include "velkkit/WorkHandle.h"

#include <QFuture>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Files kept in a cloud drive whose data may not be on this machine yet. A
// placeholder is the hidden file "." + name + ".icloud" beside the full file.
//
// On Linux every file is local: no cloud drive leaves placeholders, an
// existing item is always downloaded ("current"), and asking for a download
// finishes at once. The operations keep their shapes so that callers work
// unchanged; a request for an item that does not exist fails as it would for
// an item unknown to the cloud drive.
enum class UbiquitousItemDownloadingStatus { notDownloaded, downloaded, current };

namespace URL {

// The last path component contains ".icloud" anywhere.
bool isICloudPlaceholder(const QString& path);
// Every ".icloud" removed from the name, then its first character dropped, in the same folder.
QString iCloudRealURL(const QString& path);
// None when the item's status cannot be read.
std::optional<UbiquitousItemDownloadingStatus> iCloudDownloadingStatus(const QString& path);

// Requests the download and waits until the item is present. The completion
// gets no error on success; it runs on the main thread, or at once on the
// calling thread when the request is refused.
void downloadFromiCloudIfNeeded(const QString& path, std::function<void(const std::optional<DomainError>&)> completion);
// The same as a future that fails with the DomainError.
QFuture<void> downloadFromiCloudIfNeeded(const QString& path);
// Requests the download and waits by polling; false when the request is refused.
void startDownloadICloudFile(const QString& path, std::function<void(bool)> completion);
QFuture<bool> startDownloadICloudFile(const QString& path);

} // namespace URL

class WorkRunner;

namespace CloudFileKit {

// The placeholders found deep inside the folders (hidden files and packages
// included), folder by folder; empty when a folder cannot be accessed.
QStringList iCloudPlaceholders(const QStringList& folders);

// Downloads every placeholder of the folders, one at a time, on the runner's
// pool. onFile gets the full file's name before its download; onDone its
// success and the share of all placeholders done so far; both on the pool's
// thread. Stops at a folder that cannot be accessed, and when cancelled.
WorkHandle downloadICloudFiles(const WorkRunner& runner, const QStringList& folders,
                               std::function<void(const QString&)> onFile, std::function<void(bool, float)> onDone);

} // namespace CloudFileKit
