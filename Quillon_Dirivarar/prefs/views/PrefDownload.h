// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class PrefDownloadState;
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QuickPreviewKFImage;
class QVBoxLayout;
class RemoteImageCache;

// The download settings: which yt-dlp and FFmpeg the downloader runs (the
// packaged ones or paths of the user's own), a check of the tools, the
// cookie source, and the downloader test: fetch an address's information,
// choose a format, subtitle languages and MP4, run one test download into the
// Downloads folder with progress, cancel it, and reveal the file. Every
// control writes its setting at once. Shown in the plug-in pane while the
// downloader is on.
class PrefDownload : public QWidget {
    Q_OBJECT
public:
    // What the view reaches outside itself; a member left empty does nothing.
    struct Hooks {
        std::function<void(const QString& message)> showAlert;
        std::function<void(const QString& text)> copyToClipboard;
        std::function<void(const QString& text)> showToast;
        std::function<void(const QString& path)> revealFile;
        // An https address clicked with Ctrl in the log.
        std::function<void(const QString& url)> openUrl;
        // An open panel for one plain-text file starting at the path; none when cancelled.
        std::function<std::optional<QString>(const QString& initialPath)> chooseTextFile;
        // Where test downloads go.
        QString outputDir;
        // Web pictures for the test video's thumbnail; without it none is shown.
        RemoteImageCache* images = nullptr;
    };

    explicit PrefDownload(Hooks hooks, QWidget* parent = nullptr);

    PrefDownloadState& state() const { return *m_state; }
    QComboBox* modePicker() const { return m_mode; }
    QAbstractButton* checkButton() const { return m_check; }
    QComboBox* cookiePicker() const { return m_cookie; }
    QLineEdit* testUrlField() const { return m_testUrl; }
    QToolButton* getInfoButton() const { return m_getInfo; }
    QToolButton* downloadButton() const { return m_download; }
    QToolButton* cancelButton() const { return m_cancel; }
    QToolButton* downloadedFileButton() const { return m_downloadedFile; }
    QPlainTextEdit* logView() const { return m_log; }
    QWidget* lowerPanel() const { return m_lower; }
    QLabel* progressLabel() const { return m_progress; }
    // The test video's thumbnail while its information names a picture address; null otherwise.
    QuickPreviewKFImage* thumbnail() const { return m_thumbnail; }

    // Opens the Ctrl-clicked address of the log when it is an https address.
    bool openLogAddress(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildForm();
    QWidget* buildLowerPanel();
    void refresh();
    void refreshFormats();
    void showThumbnail(const std::optional<QString>& address);
    void chooseCookieFile();

    Hooks m_hooks;
    PrefDownloadState* m_state = nullptr;
    QComboBox* m_mode = nullptr;
    QAbstractButton* m_check = nullptr;
    QWidget* m_packRow = nullptr;
    QWidget* m_customPathRow = nullptr;
    QWidget* m_customFFmpegRow = nullptr;
    QLineEdit* m_customPath = nullptr;
    QLineEdit* m_customFFmpeg = nullptr;
    QComboBox* m_cookie = nullptr;
    QWidget* m_cookieFileLine = nullptr;
    QLineEdit* m_cookieFile = nullptr;
    QWidget* m_browserHint = nullptr;
    QLineEdit* m_testUrl = nullptr;
    QToolButton* m_getInfo = nullptr;
    QToolButton* m_traffic = nullptr;
    QWidget* m_lower = nullptr;
    QWidget* m_infoPane = nullptr;
    QVBoxLayout* m_infoColumn = nullptr;
    QuickPreviewKFImage* m_thumbnail = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_duration = nullptr;
    QLabel* m_description = nullptr;
    QPlainTextEdit* m_log = nullptr;
    QToolButton* m_copyLog = nullptr;
    QToolButton* m_clearLog = nullptr;
    QWidget* m_downloadRow = nullptr;
    QToolButton* m_formatMenu = nullptr;
    QToolButton* m_subLangs = nullptr;
    QToolButton* m_download = nullptr;
    QToolButton* m_cancel = nullptr;
    QLabel* m_progress = nullptr;
    QLabel* m_ffmpegWarning = nullptr;
    QToolButton* m_downloadedFile = nullptr;
    int m_shownLogLines = -1;
};
