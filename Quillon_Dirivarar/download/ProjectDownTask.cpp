// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/ProjectDownTask.h"

#include "data/RChapter.h"
#include "data/RMediaFormat.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Download.h"
#include "shared/LogMan.h"
#include "velkkit/NumberText.h"
#include "velkkit/StringExt.h"
#include "velkkit/UIDKit.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace OnlineMedia {

namespace {

// Edits the project row that the caller's modify holds, while chapter rows go through `t`, so the
// project and its chapters change in one transaction.
void applyInfoToProject(RProject& p, const YTVideoInfo& info, WriteTxn& t) {
    const bool live = info.isLive.value_or(false);
    // A live stream stays marked as not parsed, so a later turn reads its information again
    // instead of starting a download.
    p.urlInfoParsed = !live;
    p.urlState = live ? URLProjectState::ytLive : URLProjectState::pause;
    p.urlUuid = info.id;
    p.urlTitle = info.title;
    p.urlViewCount = info.viewCount;
    p.urlDescription = info.description;
    p.urlDuration = info.duration;
    p.urlThumbnail = info.thumbnail;
    p.urlUploader = info.uploader;
    p.urlUploadDate = info.uploadDate;
    p.urlIsLive = live;
    p.urlWasLive = info.wasLive.value_or(false);
    p.urlConvertToMP4 = SettingsStore::read(SettingsKey::plugin_downloader_convert_to_mp4);
    const QStringList languages = info.allSubtitleLanguages();
    // An empty list leaves the languages already on the project.
    if (!languages.isEmpty())
        p.urlSubLangs = languages.join(QLatin1Char(','));
    // Without a chapter list the stored chapters stay; a list that is present but empty still
    // marks the old ones deleted.
    if (info.chapters) {
        for (RChapter old : ObjectStore::objects<RChapter>(Query().where(QStringLiteral("projectId"), p.projectId))) {
            old.state = RChapterState::deleted;
            t.update(old);
        }
        // Old chapters are only marked, so their ids still count: with 41 as the highest id the
        // new rows get 42, 43 and so on, and an empty store starts at 1.
        qint64 nextId = ObjectStore::maxOf<RChapter, qint64>(QStringLiteral("id")).value_or(0) + 1;
        qint64 order = 0;
        for (const YTChapter& chapter : *info.chapters) {
            RChapter row;
            row.id = nextId++;
            row.projectId = p.projectId;
            row.mOrder = order++;
            row.title = String::unescapedJSONText(chapter.title);
            // Fractions of a second are cut, not rounded: 12.9 becomes 12.
            row.startTime = qint64(std::trunc(chapter.startTime));
            row.endTime = qint64(std::trunc(chapter.endTime));
            t.add(row);
        }
    }
    // An empty title keeps the present file name, although urlTitle has been overwritten above.
    if (!info.title.isEmpty()) {
        p.fileName = info.title;
        p.urlFileName = info.title;
    }
}

// Replaces the project's format rows with the new choices, then preselects one of them on the
// project.
void storeFormats(RProject& p, const YTVideoInfo& info, WriteTxn& t) {
    // The old rows go first, so a lookup by project and downId afterwards finds only rows of this
    // reading.
    t.removeAll<RMediaFormat>(Query().where(QStringLiteral("projectId"), p.projectId));
    QList<RMediaFormat> rows;
    qint64 order = 0;
    for (const YTVideoFormat& f : info.formatChoices()) {
        RMediaFormat row;
        // The id joins project, format and a time-based part with "---", so the same format of two
        // projects gets different rows.
        row.id = p.projectId + QStringLiteral("---") + f.formatId + QStringLiteral("---") + UIDKit::dateTimeId();
        row.projectId = p.projectId;
        row.downId = f.formatId;
        // The text form has one decimal (10 becomes "10.0"); qualityDouble below keeps the exact
        // value, and a format without quality leaves both unset.
        if (f.quality)
            row.quality = QString::asprintf("%.1f", *f.quality);
        row.qualityDouble = f.quality;
        row.filesize = f.filesize;
        row.ext = f.ext;
        row.mOrder = order++;
        row.resolution = f.resolution;
        row.filesizeApprox = f.filesizeApprox;
        row.vcodec = f.vcodec;
        row.acodec = f.acodec;
        row.formatNote = f.formatNote;
        row.width = f.width;
        row.height = f.height;
        row.tbr = f.tbr;
        row.vbr = f.vbr;
        row.abr = f.abr;
        row.fps = f.fps;
        row.formatType = f.formatType();
        // Rows of a temporary project are set apart by state; the query for active rows that fills
        // a task's formats passes over them.
        if (p.type == ProjectType::tmp)
            row.state = RStreamState::tmp;
        t.add(row);
        rows.append(row);
    }
    // Stored before the early return, so a reading without formats leaves a count of 0.
    p.urlStreamsCount = rows.size();
    if (rows.isEmpty())
        return;
    // The preset of the project, else the format chosen last time, else the first.
    std::optional<RMediaFormat> picked;
    const QString prefix = p.urlPrefixSelect.value_or(QString());
    const QString latest = SettingsStore::read(SettingsKey::plugin_downloader_latest_down_format);
    const QString wanted = prefix.isEmpty() ? latest : prefix;
    if (wanted.isEmpty()) {
        picked = rows.first();
    } else {
        // The wanted text needs only to be part of a display name, and the first match in list
        // order wins: "1080p" takes the first row whose name contains it. Without a match the
        // project keeps its earlier choice.
        for (const RMediaFormat& row : rows)
            if (row.displayName().contains(wanted)) {
                picked = row;
                break;
            }
    }
    if (!picked)
        return;
    p.urlStreamDownId = picked->downId;
    p.urlStreamDownFormat = picked->displayName();
    p.urlAudioOnly = picked->formatType == YTFormatType::audio;
}

} // namespace

// The second transaction opens the project as the first one left it. State, title and chapters are
// therefore stored before the formats are replaced and one is preselected.
void applyVideoInfo(const QString& projectId, const YTVideoInfo& info) {
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RProject>(projectId, [&](RProject& p) { applyInfoToProject(p, info, t); }); });
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RProject>(projectId, [&](RProject& p) { storeFormats(p, info, t); }); });
}

QString downloadProgressText(const YTDownloadProgress& progress, int index, int total) {
    const QString amount =
        progress.totalSize + QLatin1Char(' ') + QString::asprintf("%.1f", progress.percent) + QLatin1Char('%');
    if (total < 2)
        return amount;
    // The index is capped at the total, so index 3 of 2 still reads "2/2 ".
    return QStringLiteral("%1/%2 ").arg(std::min(index, total)).arg(total) + amount;
}

// Copies what the turn needs from the project at this moment; later edits of the stored row don't
// reach these fields. The caller fills downFormat and formats before run(), as they aren't taken
// from the project here.
ProjectDownTask::ProjectDownTask(const RProject& project, const QUrl& address, DownTaskServices services,
                                 QObject* parent)
    : QObject(parent), taskUuid(UIDKit::dateTimeId()), projectId(project.projectId),
      isUrlInfoParsed(project.urlInfoParsed), downId(project.urlStreamDownId), url(address),
      saveToFolder(project.urlSaveFolder), downSubLang(project.urlDownSubLang), m_services(std::move(services)),
      m_projectUrl(project.url) {}

ProjectDownTask::~ProjectDownTask() {
    LogMan::download().trace(QStringLiteral("♻️ DownloadTask deinited ----------------"));
}

// Every direct edit of the project by this class goes through here. The edit gets the stored row
// inside the transaction rather than a copy from the start of the turn, so fields changed
// elsewhere meanwhile are kept.
void ProjectDownTask::change(const std::function<void(RProject&)>& edit) {
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(projectId, edit); });
}

// Chooses the step from the parsed flag taken at construction. Both ways finish in end(), which
// passes the result to `ended`.
void ProjectDownTask::run(std::function<void(bool)> ended) {
    m_ended = std::move(ended);
    if (isUrlInfoParsed) {
        LogMan::download().info(QStringLiteral("fetch file info ") + url.toString(QUrl::FullyEncoded));
        change([this](RProject& p) {
            p.urlState = URLProjectState::downloading;
            // A resumed download is no longer paused: its panel offers the pause again.
            p.urlStateDownloading = URLProjectStateDownloading::normal;
            // Without a chosen format the project's stored format name and audio flag stay as they
            // are.
            if (downFormat) {
                p.urlStreamDownFormat = downFormat->displayName();
                p.urlAudioOnly = downFormat->formatType() == YTFormatType::audio;
            }
        });
        // Remembered for the next project: storeFormats() looks for this name when a project has
        // no preset of its own.
        if (downFormat)
            SettingsStore::write(SettingsKey::plugin_downloader_latest_down_format, downFormat->displayName());
        SettingsStore::write(SettingsKey::plugin_downloader_latest_down_langs, downSubLang);
        download();
    } else {
        LogMan::download().info(QStringLiteral("fetching video metadata ") + url.toString(QUrl::FullyEncoded));
        change([](RProject& p) { p.urlState = URLProjectState::fetchingInfo; });
        fetchInfo();
    }
}

// The last call of either step, made after the outcome is stored, because the callback reads the
// project's state.
void ProjectDownTask::end(bool downloaded) {
    LogMan::download().info(QStringLiteral("⬇️ downloadTask run complete"));
    // The callback is taken out of the member before it is called, so a second end() does nothing.
    if (auto ended = std::exchange(m_ended, nullptr))
        ended(downloaded);
}

void ProjectDownTask::fetchInfo() {
    UniYT::getVideoInfo(url.toString(QUrl::FullyEncoded), false, false, {}, this,
                        [this](const YTResult<YTVideoInfo>& result) {
                            if (result.ok()) {
                                // Leaves the project paused, or marked live for a running stream.
                                applyVideoInfo(projectId, *result.value);
                            } else {
                                LogMan::download().error(QStringLiteral("download error ") + result.error);
                                fail(result.error);
                            }
                            // False even on success, since reading information brings no file.
                            end(false);
                        });
}

// Configures one runner task and follows it by callbacks; the outcome is handled in a later turn
// of the event loop.
void ProjectDownTask::download() {
    auto* task = new YTDownloadTask(this);
    task->url = url.toString(QUrl::FullyEncoded);
    task->formats = formats;
    task->downFormat = downFormat;
    task->forceExtMp4 = true;
    task->downSubLang = downSubLang;
    // The "~" must be expanded before the path is created below, as a plain directory call would
    // take it as a folder name.
    task->outputDir = UniYT::expandTilde(saveToFolder);
    task->onProgress = [this](const YTDownloadProgress& progress, int index, int total) {
        handleProgress(progress, index, total);
    };
    m_ytDownloadTask = task;
    // A dated sub-folder may not exist yet.
    VelkApp::makePath(task->outputDir);
    UniYT::download(task, false, false, {}, [this, task](const YTResult<QString>& result) {
        // Through the event loop: a pause's own writes come first.
        QMetaObject::invokeMethod(
            this,
            [this, task, result] {
                // Deleted through the event loop and not at once, so calls of the task still on
                // the stack can return.
                task->deleteLater();
                // Success is tested before the pause flag: a file that was finished despite a late
                // pause counts as downloaded.
                if (result.ok()) {
                    finishDownload(*result.value);
                    end(true);
                    return;
                }
                // Stopping the runner also arrives here as a failed result; the flag tells a pause
                // from a real error, so no error message is stored.
                if (m_cancelled) {
                    LogMan::download().warn(QStringLiteral("download task cancelled by user"));
                    change([](RProject& p) {
                        p.urlState = URLProjectState::pause;
                        p.urlStateDownloading = URLProjectStateDownloading::paused;
                    });
                } else {
                    LogMan::download().error(QStringLiteral("download error ") + result.error);
                    fail(result.error);
                }
                end(false);
            },
            Qt::QueuedConnection);
    });
}

// The flag is set before the runner is told to stop, so the result finds it. That result is
// handled in a queued call, so "stopping" is written here before "paused" replaces it. While
// information is being read there is no runner task, and only the flag and the state change.
void ProjectDownTask::cancel() {
    m_cancelled = true;
    if (m_ytDownloadTask) {
        m_ytDownloadTask->cancel();
        m_ytDownloadTask = nullptr;
    }
    change([](RProject& p) { p.urlStateDownloading = URLProjectStateDownloading::stopping; });
}

// Needed when a pause came during the information step or just before the file was finished: those
// ends don't write "paused", and the project would stay at "stopping".
void ProjectDownTask::settleStopping() {
    const auto p = ObjectStore::object<RProject>(projectId);
    if (p && p->urlStateDownloading == URLProjectStateDownloading::stopping)
        change([](RProject& r) { r.urlStateDownloading = URLProjectStateDownloading::paused; });
}

// Stores the error only; the callers still have to call end() to finish the turn.
void ProjectDownTask::fail(const QString& message) {
    change([&](RProject& p) {
        p.urlState = URLProjectState::error;
        p.errMsg = message;
    });
    if (m_services.track)
        m_services.track(QStringLiteral("YT Error"), {{QStringLiteral("MFailURL"), m_projectUrl}});
}

void ProjectDownTask::finishDownload(const QString& path) {
    const QFileInfo file(path);
    change([&](RProject& p) {
        p.urlState = URLProjectState::downloaded;
        // Encoded, as the list and the editor read file addresses.
        p.fileUrl = QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded);
        // A file that is not there gives size 0; the state is still downloaded.
        p.fileSize = file.exists() ? file.size() : 0;
        p.errMsg.reset();
    });
    // Measured between two transactions, so reading the media doesn't hold a write open.
    const double seconds = m_services.mediaDuration ? m_services.mediaDuration(file.absoluteFilePath()) : 0.0;
    // Stored in whole milliseconds, the rest cut: 61.2345 seconds become 61234.
    change([&](RProject& p) { p.audioLen = qint64(std::trunc(seconds * 1000.0)); });
    // The project is read again, so the service gets it with address, size and length filled in.
    if (m_services.onDownloaded)
        if (const auto p = ObjectStore::object<RProject>(projectId))
            m_services.onDownloaded(*p);
}

void ProjectDownTask::handleProgress(const YTDownloadProgress& progress, int index, int total) {
    const QString text = downloadProgressText(progress, index, total);
    // One write transaction per progress report, with the text replacing the last one.
    change([&](RProject& p) { p.urlPercentStr = text; });
}

} // namespace OnlineMedia
