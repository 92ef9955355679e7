// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/FolderMonitor.h"
#include "watch/MonitorFolderFileStore.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class MonitorFolderViewModel;
class QTimer;

// One running watched folder: its tree monitor, its file store, and the wait
// for new files to be complete. A new file is handed on only once two looks
// about settleInterval apart find the same size and modification time (a
// file still being copied would otherwise become a project of truncated
// media); the files found complete at one look go on together, in path order,
// and while new files keep arriving the look waits for them (up to 30 s), so
// a folder copied in is handed on as one batch.
// A file that vanishes meanwhile, or that the media check refuses, is logged
// and dropped.
//
// Lives on the watch thread (made there or moved there before start()); its
// signals come from there. No timer runs while no file is waiting and the
// kernel watches the tree.
class MonitorFolderRunner : public QObject {
    Q_OBJECT
public:
    struct Options {
        FolderMonitor::Options monitor;
        std::chrono::milliseconds settleInterval{2000};
        // Whether a complete file holds media that can be read; none takes
        // every supported file. Runs on the watch thread.
        std::function<bool(const QString& path)> isMediaFile;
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
    qsizetype waitingCount() const { return m_waiting.size(); }

signals:
    void filesReady(const QString& folderId, const QStringList& files);
    // The folder went away (deleted, renamed, made unreadable) while watched.
    void rootUnavailable(const QString& folderId);
    // The folder could not be read when the watch was to start.
    void startFailed(const QString& folderId);

private:
    struct Look {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Look&) const = default;
    };
    static std::optional<Look> lookAt(const QString& path);
    void onChange();
    void settle();

    MonitorFolderViewModel* m_log;
    Options m_options;
    QString m_shownPath;
    // A child, so that it moves to the watch thread with the runner.
    FolderMonitor* m_monitor;
    MonitorFolderFileStore m_store;
    QHash<QString, Look> m_waiting;
    std::unique_ptr<QTimer> m_settleTimer;
    QElapsedTimer m_waitingSince;
    bool m_started = false;
};
