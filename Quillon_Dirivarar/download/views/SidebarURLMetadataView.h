// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class ClickableText;
class ConfigurationSection;
class PrefDownloadViewModel;
class ProjectStreamSelectorView;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class QVBoxLayout;
class RemoteImageCache;

// The panel of the options column for one URL project: what the downloader
// learnt of the video (thumbnail, title, description), the downloaded file,
// the options that apply before the download (format, subtitle languages,
// save folder) with a warning about files that seem to be there already, and
// the buttons of the project's download state. Everything it shows is read
// from the project record, again after every change of it. Main thread.
class SidebarURLMetadataView : public QWidget {
    Q_OBJECT
public:
    // What the panel reaches outside itself; a member left empty does nothing.
    struct Hooks {
        RemoteImageCache* images = nullptr;
        PrefDownloadViewModel* downVM = nullptr;
        // Starts the project's turn, or queues it while another download runs.
        std::function<void(const RProject&)> startOrQueue;
        std::function<void(const RProject&)> pause;
        std::function<void(const RProject&)> translate;
        // "DeepL → en": the automatic translation the translate item uses.
        std::function<QString()> translationLabel;
        std::function<void(const RProject&)> quickPlay;
        std::function<void(const RProject&)> extractAudio;
        std::function<std::optional<QString>()> chooseFolder;
        std::function<void(const QString& path)> revealInFinder;
        std::function<void(const QString& path)> selectInFinder;
        std::function<void(const QString& text)> copyToClipboard;
        std::function<void(const QUrl& url)> openUrl;
        // Empty: the item is shown disabled.
        std::function<void()> showQuickTranslationSettings;
        bool isTesterMode = false;
    };

    SidebarURLMetadataView(const QString& projectId, Hooks hooks, QWidget* parent = nullptr);

    RProject project() const;
    // The header's badge while the section is folded.
    static QString headerBadge(URLProjectState state, bool collapsed);
    // The text "Copy Metadata" puts on the clipboard.
    static QString metadataText(const RProject& project);

    const QStringList& existFiles() const { return m_existFiles; }
    void refreshExistFiles();
    void chooseSaveFolder();
    void showSaveFolder();
    void revealDownloadedFile(const QString& path);
    void copyMetadata();
    // The context menu as a person opens it.
    QMenu* makeContextMenu();

    // The action row's controls (tests read which are shown).
    QPushButton* downloadButton() const { return m_download; }
    QPushButton* fetchButton() const { return m_fetch; }
    QPushButton* extractButton() const { return m_extract; }
    QPushButton* pauseButton() const { return m_pause; }
    QPushButton* removeQueueButton() const { return m_removeQueue; }
    QLabel* liveNowLabel() const { return m_liveNow; }
    QLabel* stoppingLabel() const { return m_stopping; }
    QWidget* optionsBlock() const { return m_options; }
    QLabel* titleLabel() const { return m_title; }
    // The thumbnail while the project names a web picture; null otherwise.
    QLabel* thumbnail() const { return m_image; }
    ProjectStreamSelectorView* formatSelector() const { return m_formatSelector; }
    ClickableText* saveFolderText() const { return m_folderText; }
    QLabel* existWarning() const { return m_existWarning; }

    void pressDownload();
    void pressPause();
    void pressRemoveFromQueue();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void refresh();
    void refreshThumbnail(const RProject& p);
    void showPicture();
    void refreshSubtitleLanguages(const RProject& p);
    void refreshExistList();
    void setDownSubLang(const QString& codes);

    QString m_projectId;
    Hooks m_hooks;
    QStringList m_existFiles;
    bool m_descExpand = false;
    bool m_showDebugState = false;
    bool m_optionsShown = false;
    std::optional<QString> m_shownThumbnail;
    std::optional<QString> m_shownSubLangs;

    ConfigurationSection* m_section = nullptr;
    QLabel* m_badge = nullptr;
    QWidget* m_parsed = nullptr;
    QGridLayout* m_thumbnailBox = nullptr;
    QLabel* m_image = nullptr;
    QImage m_picture;
    ClickableText* m_imagePlay = nullptr;
    QLabel* m_title = nullptr;
    ClickableText* m_titlePlay = nullptr;
    QWidget* m_doneRow = nullptr;
    ClickableText* m_formatLink = nullptr;
    QLabel* m_sizeText = nullptr;
    ClickableText* m_sizeLink = nullptr;
    ClickableText* m_description = nullptr;
    QWidget* m_options = nullptr;
    ProjectStreamSelectorView* m_formatSelector = nullptr;
    QWidget* m_subRow = nullptr;
    QWidget* m_subPicker = nullptr;
    ClickableText* m_folderText = nullptr;
    QWidget* m_existBlock = nullptr;
    QLabel* m_existWarning = nullptr;
    QVBoxLayout* m_existList = nullptr;
    QLabel* m_debugLine = nullptr;
    QPushButton* m_download = nullptr;
    QLabel* m_liveNow = nullptr;
    QPushButton* m_fetch = nullptr;
    QPushButton* m_extract = nullptr;
    QPushButton* m_pause = nullptr;
    QLabel* m_stopping = nullptr;
    QPushButton* m_removeQueue = nullptr;
};
