// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "download/YTRecords.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>

class QProcess;

namespace OnlineMedia {

// Raw output text of a run, with cookie and authorization values hidden.
using LogHandler = std::function<void(const QString& text)>;

// The answer of a run: the value, or the message of its failure (which may be
// empty: an information fetch with the traffic shown answers so).
template <class T> struct YTResult {
    std::optional<T> value;
    QString error;
    bool ok() const { return value.has_value(); }
    static YTResult success(T v) { return {std::move(v), QString()}; }
    static YTResult failure(QString message) { return {std::nullopt, std::move(message)}; }
};

class YTDownloadTask;
namespace UniYT {
void download(YTDownloadTask* task, bool isDebug, bool isShowTraffic, const LogHandler& logHandler,
              std::function<void(const YTResult<QString>&)> done);
void probeOutputExtension(const QString& executable, const QString& url, const QStringList& arguments,
                          YTDownloadTask* task, std::function<void(const QString& ext)> done);
} // namespace UniYT

// One yt-dlp download job. Made idle by its creator, handed once to
// UniYT::download; state, progress and the file are read on the main thread.
class YTDownloadTask : public QObject {
    Q_OBJECT
public:
    explicit YTDownloadTask(QObject* parent = nullptr);
    ~YTDownloadTask() override;

    QUuid id = QUuid::createUuid();
    QString url;
    std::optional<YTVideoFormat> downFormat; // none: yt-dlp chooses
    QString outputDir;
    QString downSubLang; // codes joined by ","; empty: no subtitles
    // Ask for an MP4 result. A web-address project's download takes the
    // project's own convert-to-MP4 choice (urlConvertToMP4) here.
    bool forceExtMp4 = true;
    QList<YTVideoFormat> formats; // carried for the caller; the download does not read them
    // Called on the main thread after each progress update: the progress, the
    // part being downloaded (from 1) and the parts expected.
    std::function<void(const YTDownloadProgress&, int part, int parts)> onProgress;

    const YTDownloadState& state() const { return m_state; }
    const YTDownloadProgress& progress() const { return m_progress; }
    QString downloadedFile() const { return m_downloadedFile; }
    // The running yt-dlp's process id (its process group too), 0 when none runs.
    qint64 processId() const;

    // Ends a running download and everything it started (yt-dlp's ffmpeg
    // too): the caller gets "Download cancelled" once, the state becomes
    // cancelled and the later end of the process changes nothing. Nothing
    // when no process was started.
    void cancel();

signals:
    void stateChanged();
    void progressChanged();

private:
    friend class DownloadRun;
    friend void UniYT::download(YTDownloadTask*, bool, bool, const LogHandler&,
                                std::function<void(const YTResult<QString>&)>);
    friend void UniYT::probeOutputExtension(const QString&, const QString&, const QStringList&, YTDownloadTask*,
                                            std::function<void(const QString&)>);
    void setState(const YTDownloadState& state, const QString& status = QString());
    void setProgress(const YTDownloadProgress& progress);
    // Takes the pending answer (once) and gives it.
    void answer(const YTResult<QString>& result);

    YTDownloadState m_state;
    YTDownloadProgress m_progress;
    QString m_downloadedFile;
    QPointer<QProcess> m_process;
    std::function<void(const YTResult<QString>&)> m_continuation;
};

// The downloader runner: Debian's yt-dlp (and through it ffmpeg) as child
// processes started with argument lists, never through a shell, each in a
// process group of its own. Only http and https addresses run, after "--".
// Everything logs to the download log.
namespace UniYT {

// ---- Tools. "embed" mode: the packaged yt-dlp and ffmpeg on the search
// path; "custom" mode: the paths of the settings ("~" is the home folder).

// The yt-dlp to run: the custom path as set (not tested), or yt-dlp on PATH.
std::optional<QString> ytdlpExecutableURL();
// Why no yt-dlp can run, for the people reading it: none on PATH, nothing at
// the custom path, a folder, or a file that may not be executed. None when
// the yt-dlp to run is there.
std::optional<QString> ytdlpProblem();
// "~" or "~/..." with the home folder put in; other paths unchanged.
QString expandTilde(const QString& path);
// The custom ffmpeg when something exists at its path.
std::optional<QString> customToolFolder();
// A packaged tool found on PATH (a file, not a folder).
std::optional<QString> embeddedToolURL(const QString& name);
bool isFFmpegAvailable();
// "--ffmpeg-location" and the folder of the ffmpeg in use, when there is one.
// No JavaScript runtime is ever passed.
void appendToolArguments(QStringList& arguments);
void appendCookieArguments(QStringList& arguments);

// The tools report of the download preferences: why yt-dlp cannot run when
// it cannot; else one line per tool (ffmpeg, ffprobe, deno), the yt-dlp in
// use, then what "yt-dlp --version" printed. ok when ffmpeg and
// ffprobe were found and yt-dlp answered (deno is optional). Blocks the
// calling thread; yt-dlp is ended after timeoutMs.
struct ToolsReport {
    QString text;
    bool ok = false;
};
ToolsReport checkTools(int timeoutMs = 15000);

// The launch's test run: "yt-dlp --version" in the background, its answer
// and run time logged. `done` (optional) gets the version text, empty when
// there was none.
void warmUpYTDLP(QObject* context, std::function<void(const QString& version)> done = {});

// There is no tool pack for this system: ffmpeg and ffprobe come from the
// package manager. Answers at once (through the event loop) with the text
// saying so; `progress` is never called.
void downloadFullPack(QObject* context, std::function<void(double)> progress,
                      std::function<void(const QString& error)> done);
QString fullPackUnavailableText();

// ---- Guards.

// Why an address may not go to yt-dlp, or nothing when it may.
std::optional<QString> addressRefusal(const QString& address);
// Cookie, Set-Cookie, Authorization and Proxy-Authorization values replaced
// by "<redacted>", in plain lines and in printed request dumps.
QString redactSecrets(const QString& text);
// What a person reads when yt-dlp failed, from its error output: the reason
// in plain words where it is a known one (the server refused the connection,
// its name is not known, it did not answer, the page is not there or not
// allowed, the address holds no media the downloader reads), then yt-dlp's
// own last error line; that line alone otherwise.
QString failureText(const QString& errorOutput);

// ---- Arguments.

QStringList infoArguments(const QString& url, bool isDebug, bool isShowTraffic);

struct DownloadPlan {
    QStringList arguments;
    int totalFiles = 1;
    QString formatSelector;
};
// The download's arguments for the task with ffmpeg available or not; the
// probe answers the extension a download would produce, asked only when
// neither a format nor mp4 is fixed.
DownloadPlan downloadArguments(const YTDownloadTask& task, bool ffmpegAvailable, bool isDebug, bool isShowTraffic,
                               const std::function<QString(const QStringList& arguments)>& probe);
extern const QStringList embeddableExtensions;

// ---- Runs. Both answer once, on the main thread, through the event loop.

// yt-dlp's information of an address ("-j").
void getVideoInfo(const QString& url, bool isDebug, bool isShowTraffic, const LogHandler& logHandler, QObject* context,
                  std::function<void(const YTResult<YTVideoInfo>&)> done);
// Downloads into the task's folder; answers the downloaded file's path.
void download(YTDownloadTask* task, bool isDebug, bool isShowTraffic, const LogHandler& logHandler,
              std::function<void(const YTResult<QString>&)> done);

// The final path among a download's standard output: the last non-empty line
// that holds neither "[download]" nor "[info]"; empty when there is none.
QString extractFilePath(const QString& standardOutput);
// A simulated run printing the extension a download would give; "mp4" when
// it says nothing. Blocks until yt-dlp ends.
QString probeOutputExtension(const QString& executable, const QString& url, const QStringList& arguments);
// The same without blocking: `done` gets the extension on the main thread. A
// cancel of the task while the probe runs ends it.
void probeOutputExtension(const QString& executable, const QString& url, const QStringList& arguments,
                          YTDownloadTask* task, std::function<void(const QString& ext)> done);
bool hasPartialFiles(const QString& folder);

// ---- Spacing of download starts: at least 6 seconds apart.
using Clock = std::function<QDateTime()>;
using Sleeper = std::function<void(double seconds, std::function<void()> then)>;
// Waits until 6 s have passed since the last start; `done` gets the seconds
// waited (0 when none). Does not record a start.
void waitForRateLimit(std::function<void(double waited)> done);
void markDownloadStart();
// Tests: the clock and the sleep the spacing uses (empty: the real ones), and
// forgetting the last start.
void setRateLimitClock(Clock clock, Sleeper sleeper);
void resetRateLimit();

} // namespace UniYT

} // namespace OnlineMedia
