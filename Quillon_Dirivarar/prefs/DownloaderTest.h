// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

class QProcess;
class QTemporaryDir;

// What the downloader test of the preferences runs: yt-dlp's media
// information for an address, the download choices it offers, and one test
// download with its progress. Every run is a child process of yt-dlp with an
// argument list, the address after "--"; only http and https addresses run.
// Output reaches the log handler with cookie and authorization values hidden.
// Main thread.

// One format of a video, as yt-dlp lists it.
struct YTVideoFormat {
    QString formatId;
    QString ext;
    QString resolution;
    std::optional<qint64> filesize;
    std::optional<qint64> filesizeApprox;
    std::optional<double> tbr, vbr, abr, fps;
    QString vcodec;
    QString acodec;
    QString formatNote;
    std::optional<double> quality;
    std::optional<int> width, height;

    enum class Kind { videoWithAudio, video, audio };
    Kind kind() const;
    std::optional<qint64> size() const { return filesize ? filesize : filesizeApprox; }
    // "1920x1080 | mp4 | 12.3 MB", "audio | m4a | 3.1 MB", size "Unknown" when not known.
    QString displayText() const;
    bool operator==(const YTVideoFormat& other) const { return formatId == other.formatId; }
};

// The media information that "yt-dlp -j" prints.
struct YTVideoInfo {
    QString title;
    std::optional<QString> description;
    std::optional<double> duration;
    std::optional<QString> thumbnail;
    QStringList subtitleLanguages;         // keys of "subtitles"
    QStringList automaticCaptionLanguages; // keys of "automatic_captions"
    QList<YTVideoFormat> formats;

    // The JSON object of one video; the reason when it cannot be read.
    static std::variant<YTVideoInfo, QString> fromJson(const QByteArray& json);
    // Formats of known size: video and video with audio by height and size,
    // largest first, then audio by size, largest first.
    QList<YTVideoFormat> formatChoices() const;
    // Codes of subtitles and automatic captions, each once, in text order.
    QStringList allSubtitleLanguages() const;
};

// Progress as yt-dlp prints it ("[download]  42.0% of 10.00MiB at 1.00MiB/s ETA 00:05").
struct YTDownloadProgress {
    double percent = 0;
    QString totalSize;
    QString speed;
    QString eta;
    QString status;
    // "42.0% - 1.00MiB/s", the speed part only when known.
    QString displayText() const;
    static std::optional<YTDownloadProgress> parse(const QString& line);
};

enum class YTDownloadState { idle, downloading, paused, completed, cancelled, failed };

using YtDlpLogHandler = std::function<void(const QString& chunk)>;

// Fetches the information of one address. `done` runs once, on the main
// thread, with the information or the error text; not at all when `context`
// goes first.
void getVideoInfo(const QString& url, bool isDebug, bool isShowTraffic, const YtDlpLogHandler& logHandler,
                  QObject* context, std::function<void(std::variant<YTVideoInfo, QString>)> done);

// One test download. Start it once; cancel() stops it.
class YTDownloadTask : public QObject {
    Q_OBJECT
public:
    explicit YTDownloadTask(QObject* parent = nullptr);
    ~YTDownloadTask() override;

    QString url;
    std::optional<YTVideoFormat> downFormat; // none: the best video and audio
    bool forceExtMp4 = true;
    QString downSubLang; // codes joined by ","
    QString outputDir;
    std::function<void(const YTDownloadProgress&, int part, int parts)> onProgress;

    YTDownloadState state() const { return m_state; }
    QString failure() const { return m_failure; }

    // The arguments yt-dlp gets for this task, `printFile` receiving the
    // path of the finished file.
    QStringList arguments(bool isDebug, const QString& printFile) const;

    // Runs the download; `done` gets the downloaded file's path or the error
    // text ("Download cancelled" after cancel()). A task that is not idle
    // fails at once.
    void start(bool isDebug, const YtDlpLogHandler& logHandler,
               std::function<void(std::variant<QString, QString>)> done);
    // Stops a running download; nothing when none was started.
    void cancel();

private:
    void finish(std::variant<QString, QString> result);
    void readOutput(const QString& text);

    YTDownloadState m_state = YTDownloadState::idle;
    QString m_failure;
    QPointer<QProcess> m_process;
    QTemporaryDir* m_work = nullptr;
    YtDlpLogHandler m_log;
    std::function<void(std::variant<QString, QString>)> m_done;
    QString m_pending;
    QString m_errors;
    int m_part = 0;
    int m_parts = 1;
};
