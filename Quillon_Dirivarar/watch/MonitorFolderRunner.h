// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/FolderMonitor.h"
#include "watch/MonitorFolderFileStore.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class MonitorFolderViewModel;
class QTimer;

// One running watched folder: its tree monitor, its file store, and the wait
// for new files to be complete. A new file is looked at every checkInterval;
// it is examined as media only once its size and modification time have
// stayed the same for settleInterval, and handed on only when it reads as
// whole media (a file still being copied would otherwise become a project of
// truncated media). A file whose media says more is to come (a WAV whose
// header counts more bytes than it holds) goes on waiting; one that cannot be
// read as media is logged and not handed on. The files found complete go on
// together, in path order, once no other new file is still changing (or after
// 30 s of that), so a folder copied in is handed on as one batch. A file that
// vanishes meanwhile is logged and dropped.
//
// Files handed on (and files refused as media) are still looked at for
// watchAfterHandOver: one that changes waits and is examined again. A refused
// file that has become readable is handed on as new; a file that had become
// a project and has changed is reported by filesChanged() with its size and
// media length now, so that its project is marked: the project keeps what was
// made of it, and the user is told what became of the file.
//
// A folder that goes away while watched (or is not there at the start) is
// looked for every pollInterval of its monitor and watched again once it is
// back: what arrived in it meanwhile (a file whose status changed after the
// folder went, everything in a folder made anew) is new; what it held before
// is not. A folder removed and made again between two looks is watched anew
// at once, everything in it new.
//
// Lives on the watch thread (made there or moved there before start()); its
// signals come from there. No timer runs while no file waits or is looked
// after and the kernel watches the tree.
class MonitorFolderRunner : public QObject {
    Q_OBJECT
public:
    // What the media check finds in a file whose size has stayed the same.
    enum class MediaCheck { whole, incomplete, unreadable };
    struct Options {
        FolderMonitor::Options monitor;
        std::chrono::milliseconds checkInterval{1000};
        std::chrono::milliseconds settleInterval{8000};
        std::chrono::milliseconds watchAfterHandOver{std::chrono::minutes(10)};
        // The media check of a still file; none takes every supported file
        // as whole. Runs on the watch thread.
        std::function<MediaCheck(const QString& path)> checkMedia;
        // The length of a file's media in milliseconds, none when unknown;
        // asked of a changed file only. Runs on the watch thread.
        std::function<std::optional<qint64>(const QString& path)> mediaLength;
    };
    // A file that had become a project, as it is now.
    struct ChangedFile {
        QString path;
        qint64 size = 0;
        std::optional<qint64> lengthMs;
    };

    MonitorFolderRunner(QString folderId, QString folderPath, MonitorFolderViewModel* log, Options options,
                        QObject* parent = nullptr);
    ~MonitorFolderRunner() override;

    const QString& folderId() const { return m_store.folderId(); }
    // Takes the snapshot (files already there are never handed on) and
    // starts watching; a folder that cannot be read gives startFailed().
    void start();
    FolderMonitor& monitor() { return *m_monitor; }
    MonitorFolderFileStore& store() { return m_store; }
    // New or changed files not handed on yet.
    qsizetype waitingCount() const { return m_waiting.size() + m_complete.size(); }
    // Files handed on or refused that are still looked at for changes.
    qsizetype lookedAfterCount() const { return m_handed.size(); }
    // Files that changed while nobody watched (found by the caller): each
    // that is still a file is reported by filesChanged().
    void lookAgainAt(const QStringList& paths);

signals:
    void filesReady(const QString& folderId, const QStringList& files);
    // Files that had been handed on and have changed since, now complete again.
    void filesChanged(const QString& folderId, const QList<MonitorFolderRunner::ChangedFile>& files);
    // The folder went away (deleted, renamed, made unreadable) while watched.
    void rootUnavailable(const QString& folderId);
    // The folder could not be read when the watch was to start.
    void startFailed(const QString& folderId);
    // The folder is there again and watched (after rootUnavailable() or
    // startFailed()); what arrived meanwhile follows as new files.
    void rootReturned(const QString& folderId);
    // The folder was removed and made again between two looks; it is watched anew.
    void rootReplaced(const QString& folderId);

private:
    struct Look {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Look&) const = default;
    };
    struct Waiting {
        Look look;
        QElapsedTimer still; // since the look last changed
        bool changedAfterProject = false;
        bool incomplete = false; // the last media check found more to come
    };
    struct Complete {
        QString path;
        bool changedAfterProject = false;
    };
    struct Handed {
        Look look;
        QElapsedTimer since;
        bool madeProject = false;
    };
    static std::optional<Look> lookAt(const QString& path);
    QList<ChangedFile> asChanged(const QStringList& paths) const;
    void onChange();
    void check();
    void lookAfterHanded();
    void handOverIfDue();
    void updateTimers();
    void addLog(const QString& line) const;
    // The folder went (or was not there): looked for until it is back.
    void waitForReturn();
    void lookForReturn();

    MonitorFolderViewModel* m_log;
    Options m_options;
    QString m_shownPath;
    // A child, so that it moves to the watch thread with the runner.
    FolderMonitor* m_monitor;
    MonitorFolderFileStore m_store;
    QHash<QString, Waiting> m_waiting;
    QList<Complete> m_complete;
    QElapsedTimer m_heldSince; // since the first file of m_complete was found whole
    QHash<QString, Handed> m_handed;
    // Children, so that they move to the watch thread with the runner.
    QTimer* m_checkTimer;
    QTimer* m_afterTimer;
    QTimer* m_returnTimer;
    bool m_started = false;
    // While the folder is away: since when, and what it was (its device and
    // inode and birth; none when it was never read).
    QDateTime m_goneSince;
    std::optional<FolderTree::FolderIdentity> m_goneIdentity;
    // The folder's device and inode while it is watched.
    std::optional<FolderTree::FolderIdentity> m_watchedIdentity;
};

Q_DECLARE_METATYPE(MonitorFolderRunner::ChangedFile)
