// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The surface that started the running or the last tool-pack download.
enum class DownFFmpagePlace { downoptions, downbar };

// The process-wide state behind the download settings: whether the
// downloader finds an FFmpeg, and the trigger through which other views ask
// the downloader test of the preferences to probe an address.
//
// FFmpeg, ffprobe and yt-dlp come from the system's package manager here;
// the preferences point there instead of downloading executables: a pack
// download answers at once with the text saying so, in an alert. Main thread.
class PrefDownloadViewModel : public QObject {
    Q_OBJECT
public:
    // Made on first use, kept for the process.
    static PrefDownloadViewModel& shared();

    // Flipped once per request; the test panel fetches the information of the
    // stored test address at each change.
    bool fireDebugGetInfo() const { return m_fire; }
    bool fireDebugGetInfoLatestConvertToMp4() const { return m_latestMp4; }
    QString fireDebugGetInfoLatestDownSubLang() const { return m_latestSubLang; }
    // Where the packaged FFmpeg lies (empty when none is installed).
    QString embedFFmpegPath() const;
    // The downloader finds an FFmpeg (as of creation or the last refresh).
    bool isHasFFMpeg() const { return m_hasFFmpeg; }

    // Opens the download bar's debug panel, stores the address as the test
    // address and, 0.3 s later, hands over the two choices and flips the trigger.
    void startDownloaderTest(const QString& url, bool convertToMp4, const QString& downSubLang);
    // Reads the FFmpeg availability again, one main-queue turn later.
    void refreshFFmpegState();

    // The tool pack: its state, progress (0 to 1) and the surface that asked.
    bool isFullPackDownloading() const { return m_packDownloading; }
    float fullPackDownloadingProgress() const { return m_packProgress; }
    DownFFmpagePlace downFullPackPlace() const { return m_packPlace; }
    // Starts the pack download for the surface (callers ask only while none runs).
    void startFullPackDownload(DownFFmpagePlace place);
    // Where a failed pack download is reported (an error alert without title).
    std::function<void(const QString& message)> showAlert;

    PrefDownloadViewModel();

signals:
    void fireDebugGetInfoChanged();
    void ffmpegStateChanged();
    void fullPackChanged();

private:
    bool m_fire = false;
    bool m_latestMp4 = true;
    QString m_latestSubLang;
    bool m_hasFFmpeg = false;
    bool m_packDownloading = false;
    float m_packProgress = 0;
    DownFFmpagePlace m_packPlace = DownFFmpagePlace::downoptions;
};
