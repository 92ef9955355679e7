// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class ClickableText;
class DownloadFolderSelectorView;
class PrefDownloadViewModel;
class ProjectGroupViewModel;
class QLabel;
class QPlainTextEdit;
class QToolButton;

// The strip above the project list through which web addresses become
// online-media projects: a multi-line address field, the save-folder line,
// the return-arrow button, an options menu (the debug panel, the tool pack,
// the download log, a short guide), the "FFmpeg missing" note and the
// tool-pack progress. While plugin_downloader_v2_quick_options is on it also
// shows the download settings with their test (the debug panel). Main thread.
class DownloadBarView : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // The whole text; the links in it become projects (none: a toast).
        std::function<void(const QString& text)> addURLProjectsFromText;
        // The download settings with their test, for the debug panel.
        std::function<QWidget*(QWidget* parent)> makeDebugPanel;
        // Opens the download log's file; does nothing when there is none.
        std::function<void()> openDownloaderLog;
        std::function<void(const QString& message)> showAlert;
        std::function<std::optional<QString>()> chooseFolder;
        std::function<void(const QString& path)> selectInFinder;
    };

    DownloadBarView(ProjectGroupViewModel& groups, PrefDownloadViewModel& downVM, Hooks hooks,
                    QWidget* parent = nullptr);

    QPlainTextEdit* addressField() const { return m_field; }
    QToolButton* returnButton() const { return m_return; }
    QToolButton* optionsButton() const { return m_options; }
    ClickableText* ffmpegNote() const { return m_ffmpegNote; }
    QLabel* packProgress() const { return m_packProgress; }
    QWidget* debugPanel() const { return m_debugPanel; }
    DownloadFolderSelectorView* folderSelector() const { return m_folder; }

    // The return-arrow button, and Return in the field (Shift+Return types a
    // new line): hands the text over and empties the field.
    void addAddresses();
    // "50.0%" for 0.5, "45.67%" for 0.4567.
    static QString percentText(float fraction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void refreshDebugPanel();
    void fillOptionsMenu();

    ProjectGroupViewModel& m_groups;
    PrefDownloadViewModel& m_downVM;
    Hooks m_hooks;
    QPlainTextEdit* m_field;
    QLabel* m_placeholder;
    DownloadFolderSelectorView* m_folder;
    ClickableText* m_ffmpegNote;
    QLabel* m_packProgress;
    QToolButton* m_return;
    QToolButton* m_options;
    QWidget* m_debugFrame;
    QWidget* m_debugPanel = nullptr;
};
