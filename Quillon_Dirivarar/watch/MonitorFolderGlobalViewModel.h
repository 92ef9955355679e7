// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RMonitorFolder.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "pipeline/AddedFilesAlerts.h"
#include "watch/MonitorFolderRunner.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <functional>
#include <optional>

class MFileBook;
class MonitorFolderViewModel;

// What watched-folder control asks of the desktop; the launch fills it.
struct MonitorFolderPort {
    // A folder chosen in the folder dialog; none when cancelled.
    std::function<std::optional<QString>()> chooseFolder;
    std::function<void(const QString& message)> showAlert;
    // The same for a failure, under the error icon.
    std::function<void(const QString& message)> showFailure;
    // Asks before deleting; true to go ahead.
    std::function<bool(const QString& message)> confirmDelete;
    std::function<void(const QString& title)> postNotification;
    // Shows a folder in the file manager.
    std::function<void(const QString& path)> openFolder;
};

// Watched-folder control, the part of the process-wide state that keeps the
// watched folders (RMonitorFolder records) and runs them: adding, re-pointing
// and deleting folders, starting each enabled folder at launch and on its
// switch, and handing the new, complete media files of a running folder to
// project creation with the folder's preset.
//
// The folders' monitors and stores run on one watch thread of this object's
// own (a full walk of a large tree never holds up the window); everything
// else is on the main thread. Files are handed over a few at a time, one
// turn of the event loop each, so a batch of thousands leaves the window
// responsive; a file that vanished or that project creation refuses is
// logged and the others of its batch still become projects. `addedFiles`
// and the notification count the projects made.
//
// A file that changes after its project was made (a copy that paused longer
// than the settle interval, a file replaced by another) marks that project:
// its state line says what became of the file (it grew, became shorter or
// changed) and what it is now (length and size), the watched-folder log names
// the file and a notification is posted. The project keeps its transcript and
// any edits; it is not made again behind the user's back. A file that changed
// while its folder was not watched (the program was closed during the copy)
// is found when the folder's monitor starts: of another size than its
// project last knew, it marks the project the same way. A file renamed
// inside a running folder keeps its project, pointed at the new name, and is
// logged and notified; a folder another row watches already (its path
// written differently too) is neither added again nor started twice.
class ObjectStoreError;

class MonitorFolderGlobalViewModel : public QObject {
    Q_OBJECT
public:
    // Project creation: one project per file, or none at all when one file
    // cannot be used (GlobalViewModel::addProjects).
    using AddProjects = std::function<QList<RProject>(const QList<QUrl>& files, const RProjectApppendParam& param)>;

    MonitorFolderGlobalViewModel(const MFileBook& fileBook, MonitorFolderViewModel& log, MonitorFolderPort port,
                                 AddProjects addProjects, QObject* parent = nullptr);
    ~MonitorFolderGlobalViewModel() override;

    // How each folder's runner is set up (tests shorten the waits; the
    // launch adds the media check).
    MonitorFolderRunner::Options runnerOptions;
    // Files handed to project creation per turn of the event loop.
    qsizetype handOverSlice = 25;
    // How long files the store refused wait before they are handed over again.
    int storeRetryMs = 2000;
    // Where the alerts of the files handed over are told together (lent by
    // the launch); none: project creation tells each itself.
    AddedFilesAlerts* addedFileAlerts = nullptr;

    // --- Published state (a change emits changed()) ---------------------------
    // The active folders in database order.
    const QList<RMonitorFolder>& monitorFolders() const { return m_monitorFolders; }
    const std::optional<QString>& selectionMonitorFolder() const { return m_selection; }
    void setSelectionMonitorFolder(const std::optional<QString>& folderId);
    std::optional<RMonitorFolder> selectedMonitorFolder() const;
    // At least one folder is watched.
    bool monitorActive() const { return m_handlers.size() > m_away.size(); }
    // Switched on and watched: not while its folder is away.
    bool isRunning(const QString& folderId) const {
        return m_handlers.contains(folderId) && !m_away.contains(folderId);
    }
    // Switched on, its folder gone (or not there at its start): looked for
    // until it is back.
    bool isAway(const QString& folderId) const { return m_away.contains(folderId); }
    // Whether the watched-folder popup shows.
    bool isShowFolderMonitorPopupConf() const { return m_isShowPopup; }
    void setShowFolderMonitorPopupConf(bool show);
    void toggleFolderMonitorPopupConf() { setShowFolderMonitorPopupConf(!m_isShowPopup); }

    static QList<RMonitorFolder> fetchActiveMonitorFolders();
    // A path as the disk knows it: links followed, "." and ".." and a
    // trailing slash gone (only cleaned when it does not exist). Two paths of
    // one folder or file are the same text.
    static QString samePath(const QString& path);
    // How two folders' trees meet: one folder, one inside the other, or one
    // around the other; none when apart. Each file of a shared part would
    // become a project twice.
    enum class Overlap { none, same, inside, around };
    static Overlap overlapOf(const QString& folder, const QString& other);
    // The refusal of a folder overlapping the watched one named.
    static QString overlapRefusal(Overlap overlap, const QString& watchedShown);
    void reloadMonitorFolders();

    // --- Operations -------------------------------------------------------------
    // Launch: setMonitor(on) for every enabled folder.
    void startMonitors(bool on);
    // The folder dialog, then a new switched-off folder with the oldest active preset.
    void selectMonitorFolder();
    void changeMonitorFolder(const QString& folderId);
    void deleteSelectedMonitorFolder();
    // The switch: stores `enable` and starts or stops the folder.
    void setFolderEnabled(const QString& folderId, bool enable);
    // Starts (always restarting) or stops the folder's monitor.
    void setMonitor(const QString& folderId, bool enable);
    void stopMonitor(const QString& folderId, bool quiet);
    void revealMonitorFolder(const QString& folderId);
    // The export folder of the folder's preset, in the file manager.
    void openMonitorFolder(const QString& folderId);

    // --- Hand-over (main thread) ---------------------------------------------------
    // Complete files of a running folder: queued and made projects a slice at a time.
    void addMonitoredFiles(const QString& folderId, const QStringList& files);
    // Files waiting to become projects.
    qsizetype waitingFiles() const;
    // Files of a running folder that changed after their projects were made:
    // those projects are marked.
    void onFilesChanged(const QString& folderId, const QList<MonitorFolderRunner::ChangedFile>& files);
    // The mark of a project whose file changed: what happened (by the media's
    // length, else its size, against the project's) and what the file is now.
    static QString changedFileMark(const RProject& project, const MonitorFolderRunner::ChangedFile& now);
    // The folder went away while it ran: shown as not watched and told
    // once; it stays switched on and is watched again when it is back.
    void onRootUnavailable(const QString& folderId);
    // The folder could not be read at its start: logged and shown as not
    // watched, `enable` kept; watched once it is there.
    void onStartFailed(const QString& folderId);
    // The folder is back and watched again.
    void onRootReturned(const QString& folderId);

    // The runner of a running folder (on the watch thread); for tests.
    MonitorFolderRunner* runnerOf(const QString& folderId) const;
    QThread& watchThread() { return m_thread; }

signals:
    void changed();
    // One batch has been handed over: the projects made of it.
    void batchAdded(const QString& folderId, const QList<RProject>& projects);

private:
    // Marks the live projects made from each file; one log line per file and
    // mark, one notification for them all.
    void markProjectsOfChangedFiles(const QList<QPair<MonitorFolderRunner::ChangedFile, QStringList>>& projectsOfFiles);
    // Has the runner look at the folder's files whose size is not the one
    // their projects last knew.
    void lookAtFilesChangedWhileUnwatched(const QString& folderId, const QString& folderPath);

    struct Batch {
        QString folderId;
        QStringList files;
        QList<RProject> made;
        QStringList madeNames;
    };
    struct Handler {
        QPointer<MonitorFolderRunner> runner;
        QString path;
        QUrl access;
    };

    std::optional<RMonitorFolder> folder(const QString& folderId) const;
    void deleteRunner(MonitorFolderRunner* runner);
    void cancelWaitingFiles(const QString& folderId, const QString& path);
    void scheduleHandOver();
    void handOverSlice_();
    void finishBatch(Batch& batch);
    void keepWaitingForStore(Batch& batch, const QList<QUrl>& files, const ObjectStoreError& error);
    // The folder dialog; none when cancelled, refused, or when another row
    // than `except` watches the chosen folder already (said, and that row chosen).
    std::optional<QString> chooseBookmarkedFolder(const QString& except = QString());
    // The active row other than `except` whose folder is the one of path,
    // or lies inside or around it, and how.
    std::optional<std::pair<RMonitorFolder, Overlap>> folderWatching(const QString& path, const QString& except) const;

    const MFileBook& m_fileBook;
    MonitorFolderViewModel& m_log;
    MonitorFolderPort m_port;
    AddProjects m_addProjects;
    QList<RMonitorFolder> m_monitorFolders;
    std::optional<QString> m_selection;
    QHash<QString, Handler> m_handlers;
    QList<Batch> m_batches;
    // Per running folder: the projects made of each file handed over, by path.
    QHash<QString, QHash<QString, QStringList>> m_projectsOfFile;
    // What a file is on its disk (its inode, size and modification time): a
    // rename keeps all of it, a new copy does not.
    struct FileIdentity {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    static std::optional<FileIdentity> identityOf(const QString& path);
    // Per running folder: what each file handed over was when its project was made, by path.
    QHash<QString, QHash<QString, FileIdentity>> m_identityOfFile;
    // A new file that is one handed over before under another name, now
    // gone: its projects are pointed at the new name, logged and told;
    // true when it was one.
    bool followRename(const QString& folderId, const QString& path, QStringList& told);
    bool m_handOverQueued = false;
    // The store refused the files' projects: the files wait and are handed
    // over again on a timer until it takes writes; the waiting ones were told.
    bool m_waitingForStore = false;
    QStringList m_toldWaiting;
    bool m_isShowPopup = false;
    // Running folders whose folder is away.
    QSet<QString> m_away;
    QThread m_thread;
};
