// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/MonitorFolderFileStore.h"

#include "shared/LogMan.h"
#include "shared/Utility.h"
#include "velkkit/FolderMonitor.h"
#include "watch/MonitorFolderViewModel.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

MonitorFolderFileStore::MonitorFolderFileStore(QString folderId, QString folderPath, MonitorFolderViewModel* log)
    : m_folderId(std::move(folderId)), m_folderPath(std::move(folderPath)), m_log(log) {}

// The log is optional and not owned: a store built without one works the same but writes no lines
// here.
void MonitorFolderFileStore::addLog(const QString& line) const {
    if (m_log)
        m_log->addLog(line);
}

QSet<QString> MonitorFolderFileStore::contentsOf(const FolderListing& listing) {
    QSet<QString> files;
    files.reserve(listing.files.size());
    for (const QString& path : listing.files) {
        // Hidden names never come from the walk; "_MACOSX" may sit anywhere in the path.
        if (!path.contains(QLatin1String("_MACOSX")))
            files.insert(path);
    }
    return files;
}

QSet<QString> MonitorFolderFileStore::currentContents() const {
    if (m_folderPath.isEmpty())
        return {};
    return contentsOf(FolderTree::list(m_folderPath));
}

void MonitorFolderFileStore::loadInitialContents(const QSet<QString>& listing) {
    m_previousContents = listing;
    addLog(QStringLiteral("init contain files %1").arg(listing.size()));
}

bool MonitorFolderFileStore::isSupportedFile(const QString& path) {
    // Only the part after the last dot counts, in lower case: "Talk.MP4" is looked up as "mp4",
    // and a name without a suffix is refused.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!suffix.isEmpty() && (Utility::fileExtensions(MediaTrackKind::video).contains(suffix) ||
                              Utility::fileExtensions(MediaTrackKind::audio).contains(suffix)))
        return true;
    LogMan::app().warn(QStringLiteral("file type not support ") + QUrl::fromLocalFile(path).toString());
    return false;
}

// Plain set difference against the last snapshot. A file that disappears drops out of the snapshot
// with the next listing and is reported as new if it comes back.
QStringList MonitorFolderFileStore::detectNewFiles(const QSet<QString>& current) {
    QStringList found;
    QStringList unsupported;
    for (const QString& path : current) {
        if (m_previousContents.contains(path))
            continue;
        if (isSupportedFile(path))
            found.append(path);
        else
            unsupported.append(path);
    }
    // A QSet has no fixed order, so the lists are sorted to give the same result for the same
    // files.
    std::sort(found.begin(), found.end());
    std::sort(unsupported.begin(), unsupported.end());
    // Five unsupported files are all named; with six or more the line is left out, so a large copy
    // does not flood the log.
    if (!unsupported.isEmpty() && unsupported.size() <= 5) {
        QStringList names;
        for (const QString& path : std::as_const(unsupported))
            names.append(QFileInfo(path).fileName());
        addLog(QStringLiteral("⚠️ unsupported file type: ") + names.join(QStringLiteral(", ")));
    }
    // Replaced only after the comparison. Unsupported files enter the snapshot too, so they are
    // not warned about again at the next listing.
    m_previousContents = current;
    return found;
}
