// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ProjectDBHelper.h"
#include "data/RProject.h"
#include "download/ProjectDownTask.h"
#include "shared/Utility.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class MSysKit;
class QNetworkAccessManager;

namespace OnlineMedia {

// What the URL projects need of the application; the launch fills it. A
// member left empty does nothing.
struct URLProjectsPort {
    std::function<void(const QString& text)> showToast;
    // Why a download or a translation failed, under the error icon.
    std::function<void(const QString& message)> showAlert;
    // The project list in display order, its selection (by projectId) and a reload.
    std::function<QList<RProject>()> sortedProjects;
    std::function<QSet<QString>()> selection;
    std::function<void(const QSet<QString>& projectIds)> setSelection;
    std::function<void()> reloadProjects;
    // The playlist window of an address; empty until that window exists, and
    // then a playlist address is refused with a toast.
    std::function<void(const QUrl& address)> openPlaylistWindow;
    std::function<void()> playDoneSound;
    // One text through the automatic translation: the text, or the error's
    // message; neither when nothing was done. Throws DomainError when the
    // request cannot be made.
    std::function<void(const QString& text, std::function<void(std::optional<QString>, std::optional<QString>)>)>
        translateText;
    // The turn's download task's needs (duration, hand-over, analytics).
    DownTaskServices task;
    // What a new project's insertion needs (the selected group, presets).
    ProjectDBHelper::NewProjectServices newProjects;
    MSysKit* sleepPrevention = nullptr;
    // The shared manager the site icons are fetched over; none: no icons.
    QNetworkAccessManager* network = nullptr;
    // Where the site icons are kept ("favIcons" in the data root).
    QString favIconsFolder;
};

// The site icon's file name of a host: the host's letters, digits and
// hyphens (dots and anything else left out) and ".png"; empty for no host.
QString favIconFileName(const QString& host);
// The http and https links in a text, in text order, repeats kept.
QList<QUrl> extractURLs(const QString& text);

// Web addresses made into URL projects and worked through one at a time:
// the first turn of a project reads its media information (it then waits
// paused), a later turn downloads it and hands it to transcription. Only
// http and https addresses become projects. Main thread; the launch makes one.
class URLProjects : public QObject {
    Q_OBJECT
public:
    explicit URLProjects(URLProjectsPort port, QObject* parent = nullptr);
    ~URLProjects() override;

    // The project list's sort state: its Shift and Control flags steer which
    // new project the selection takes.
    MSort<RProject> mSort;
    // Files downloaded since the queue last ran empty.
    int justDownloadedFile = 0;
    // The pause between one turn's end and the next queued project's start.
    int nextTurnDelayMs = 300;

    void addURLProjectsFromText(const QString& text);
    QList<RProject> addURLProjects(const QList<QUrl>& addresses, const QStringList& titles = {},
                                   const std::optional<QString>& preset = std::nullopt);
    std::optional<RProject> addURLProject(const QUrl& address, const std::optional<QString>& title = std::nullopt,
                                          const std::optional<QString>& preset = std::nullopt);
    // Starts the project's turn when none runs, else queues it.
    void startOrQueueURLProject(const RProject& project);
    // Starts the project's turn; false when it could not start (the project
    // is then marked error with the reason).
    bool startURLProjectDownload(const RProject& project);
    void startNextQueuedURLProject();
    // Stops the project's running turn; a queued project leaves the queue.
    void pauseURLProject(const RProject& project);
    void translateURLProjectInfo(const RProject& project);
    // Within the caller's write transaction.
    static void markURLProjectQueued(RProject& project);
    static void markURLProjectInited(RProject& project);

    ProjectDownTask* runningTask() const { return m_task; }
    bool isIdle() const { return !m_task; }

signals:
    // The queue ran out of queued projects.
    void queueRunEnded();

private:
    void runTurn(const QUrl& address);
    void checkFavicon(const RProject& project, const QUrl& address);
    void markError(const QString& projectId, const QString& message);
    // Shows why the project's download failed, while it is marked so.
    void tellFailure(const QString& projectId);

    URLProjectsPort m_port;
    QPointer<ProjectDownTask> m_task;
};

// The click rule of the project list, by projectId.
void tapSelectProjectRow(MSort<RProject>& sort, const RProject& clicked, QSet<QString>& selection,
                         const QList<RProject>& rows, const QList<RProject>& selected);

} // namespace OnlineMedia
