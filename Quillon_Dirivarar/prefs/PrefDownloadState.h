// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "download/UniYT.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The download library's records and task, as this view state names them.
using OnlineMedia::YTDownloadProgress;
using OnlineMedia::YTDownloadState;
using OnlineMedia::YTDownloadTask;
using OnlineMedia::YTVideoFormat;
using OnlineMedia::YTVideoInfo;

enum class YTTestState { idle, gettingInfo, infoGetted, downloading };

// The state of one download settings view: the environment check and the
// downloader test (information, format choice, one test download, log).
// It lives as long as its view; nothing of it is stored. Main thread.
//
// Requests are numbered: the answer of a get-info that a newer one replaced
// is dropped, so the shown information always belongs to the last request.
// Only one test download runs at a time; the chosen format is cleared when
// the address or the information changes.
class PrefDownloadState : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // An alert without title.
        std::function<void(const QString& message)> showAlert;
        std::function<void(const QString& text)> copyToClipboard;
        std::function<void(const QString& text)> showToast;
        // Where test downloads go (the Downloads folder).
        QString outputDir;
    };

    explicit PrefDownloadState(Hooks hooks, QObject* parent = nullptr);

    // Environment check
    bool isCheckingEnv() const { return m_checking; }
    bool isEnvCheckSuccess() const { return m_checkSuccess; }
    void checkEnvironment();
    void resetCheckState();
    // How long yt-dlp gets to print its version.
    int checkTimeoutMs = 15000;

    // Test panel
    YTTestState testState() const { return m_testState; }
    const std::optional<YTVideoInfo>& videoInfo() const { return m_info; }
    const std::optional<YTVideoFormat>& downloadFormat() const { return m_format; }
    void setDownloadFormat(const std::optional<YTVideoFormat>& format);
    bool isConvertToMP4() const { return m_mp4; }
    void setConvertToMP4(bool on);
    QString downSubLang() const { return m_subLang; }
    void setDownSubLang(const QString& codes);
    YTDownloadTask* downloadTask() const { return m_task; }
    const std::optional<YTDownloadProgress>& downloadProgress() const { return m_progress; }
    int currentPart() const { return m_part; }
    int partsCount() const { return m_parts; }
    const std::optional<QString>& downloadedFile() const { return m_downloaded; }
    const QStringList& logMessages() const { return m_log; }
    bool isLoggerShowed() const { return m_loggerShowed; }
    void setLoggerShowed() { m_loggerShowed = true; }
    bool isLowerPanelShown() const { return !m_log.isEmpty() || m_loggerShowed; }

    // The format menu's label.
    QString formatSummary() const;

    // Fetches the information of the stored test address.
    void getInfo(bool withTraffic);
    // The test address changed (typed or stored elsewhere).
    void testUrlChanged();
    // Another view asked for a test (the shared trigger).
    void triggered(bool convertToMp4, const QString& subLang);
    // Starts the test download; refused while one runs.
    void startTestDownload();
    void cancelDownload();
    // The log's copy and clear buttons.
    void copyLog();
    void clearLog();

signals:
    void changed();
    // The information was replaced (the view may animate it in).
    void videoInfoChanged();

private:
    void appendLog(const QString& text);
    void setInfo(std::optional<YTVideoInfo> info);

    Hooks m_hooks;
    bool m_checking = false;
    bool m_checkSuccess = false;
    int m_checkRequest = 0;
    YTTestState m_testState = YTTestState::idle;
    std::optional<YTVideoInfo> m_info;
    std::optional<YTVideoFormat> m_format;
    bool m_mp4 = true;
    QString m_subLang;
    QPointer<YTDownloadTask> m_task;
    std::optional<YTDownloadProgress> m_progress;
    int m_part = 1;
    int m_parts = 1;
    std::optional<QString> m_downloaded;
    QStringList m_log;
    bool m_loggerShowed = false;
    int m_infoRequest = 0;
    int m_downloadRequest = 0;
};
