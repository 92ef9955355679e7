// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

struct FolderListing;
class MonitorFolderViewModel;

// Turns "something changed" into the new files of a watched folder: keeps a
// snapshot of every file of the tree, and each listing reports the supported
// (audio and video) files that were not in it. Files present when the
// snapshot is taken are never reported. Runs on the thread of its folder's
// monitor; one store per running folder.
class MonitorFolderFileStore {
public:
    MonitorFolderFileStore(QString folderId, QString folderPath, MonitorFolderViewModel* log = nullptr);

    const QString& folderId() const { return m_folderId; }
    const QString& folderPath() const { return m_folderPath; }
    const QSet<QString>& previousContents() const { return m_previousContents; }

    // The files of a walk of the tree that count: no name beginning with "."
    // and nothing under a "_MACOSX" path (the resource folders of ZIP archives).
    static QSet<QString> contentsOf(const FolderListing& listing);
    // One walk of the folder now; empty when it cannot be read.
    QSet<QString> currentContents() const;

    // Takes the snapshot; the watched-folder log gets "init contain files N".
    void loadInitialContents(const QSet<QString>& listing);
    void loadInitialContents() { loadInitialContents(currentContents()); }

    // The snapshot, silently: the folder's files that are not new (a folder
    // back after it went away); forgetContents() makes every file new.
    void setContents(const QSet<QString>& files) { m_previousContents = files; }
    void forgetContents() { m_previousContents.clear(); }

    // The new supported files of the listing, in path order; the snapshot
    // becomes the listing. Up to five new unsupported files are named in the
    // watched-folder log.
    QStringList detectNewFiles(const QSet<QString>& current);
    QStringList detectNewFiles() { return detectNewFiles(currentContents()); }

    // A video or audio extension, in any case; anything else is refused with
    // a warning in the application log.
    static bool isSupportedFile(const QString& path);

private:
    void addLog(const QString& line) const;

    QString m_folderId;
    QString m_folderPath;
    MonitorFolderViewModel* m_log;
    QSet<QString> m_previousContents;
};
