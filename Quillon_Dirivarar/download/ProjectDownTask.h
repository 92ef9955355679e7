// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "download/UniYT.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace OnlineMedia {

// What one URL project's turn needs of the rest of the application.
struct DownTaskServices {
    // The media's length in seconds, 0 when it cannot be read.
    std::function<double(const QString& path)> mediaDuration;
    // The downloaded project goes on to its audio and transcription.
    std::function<void(const RProject& project)> onDownloaded;
    // Usage analytics (does nothing while analytics is off).
    std::function<void(const QString& event, const QVariantMap& properties)> track;
};

// Stores what yt-dlp read about a URL project's media on the project: its
// fields and state, its chapters and its download choices, with the format
// and subtitle preselection. Two write transactions; main thread.
void applyVideoInfo(const QString& projectId, const YTVideoInfo& info);

// The progress text of a URL project: "12.0MiB 45.0%", or with the part
// count first when there are two parts or more: "1/2 12.0MiB 45.0%".
QString downloadProgressText(const YTDownloadProgress& progress, int index, int total);

// One turn of the URL project queue for one project: reading its media
// information when that is not read yet (the project then waits paused), else
// downloading the chosen format and handing the project on. Every outcome is
// written to the project, one write transaction per change, on the main
// thread; the runner's processes are followed through the event loop, so no
// thread waits.
class ProjectDownTask : public QObject {
    Q_OBJECT
public:
    ProjectDownTask(const RProject& project, const QUrl& url, DownTaskServices services, QObject* parent = nullptr);
    ~ProjectDownTask() override;

    QString taskUuid;
    QString projectId;
    bool isUrlInfoParsed = false;
    QString downId;
    QUrl url;
    QString saveToFolder; // may begin with "~"
    std::optional<YTVideoFormat> downFormat;
    QString downSubLang;
    QList<YTVideoFormat> formats;

    // Starts the step; `ended` is called once, after the step's outcome has
    // been written, with whether a file was downloaded.
    void run(std::function<void(bool downloaded)> ended);
    // The user's pause: a running download stops and the project waits
    // paused, without an error.
    void cancel();
    // After the step: a pause that is still stopping has ended.
    void settleStopping();
    bool isCancelledByUser() const { return m_cancelled; }

private:
    void fetchInfo();
    void download();
    void fail(const QString& message);
    void finishDownload(const QString& path);
    void handleProgress(const YTDownloadProgress& progress, int index, int total);
    void end(bool downloaded);
    void change(const std::function<void(RProject&)>& edit);

    DownTaskServices m_services;
    QString m_projectUrl;
    QPointer<YTDownloadTask> m_ytDownloadTask;
    std::function<void(bool)> m_ended;
    bool m_cancelled = false;
};

} // namespace OnlineMedia
