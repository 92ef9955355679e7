// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProjectGroup.h"
#include "vocab/PersistedEnums.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class ClickableText;
class ProjectGroupViewModel;
class QToolButton;

// The save-folder line of the download bar: where the next online-media
// download goes, the base folder and the dated sub-folder scheme, kept in
// step with the selected project group. Without a group it edits the two
// downloader settings; with one it edits that group's own folder and scheme
// only (the global base folder stays), and shows the folder the group's next
// project gets. A group without a folder of its own follows the base folder.
// Main thread; every write is one database write.
class DownloadFolderSelectorView : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // A modal panel for one folder; none when cancelled.
        std::function<std::optional<QString>()> chooseFolder;
        // Shows the folder selected in the file manager.
        std::function<void(const QString& path)> selectInFinder;
    };

    DownloadFolderSelectorView(ProjectGroupViewModel& groups, Hooks hooks, QWidget* parent = nullptr);

    // Where the next download goes: the base (the group's folder, else the
    // setting) with today's dated sub-folder.
    QString destinationText() const;
    QString currentSaveToFolder() const { return m_currentSaveToFolder; }
    RSaveToSubFolderType subFolderType() const;

    // The folder panel's choice.
    void chooseBaseFolder();
    void setSubFolderType(RSaveToSubFolderType type);
    void showFolder();

    ClickableText* groupLabel() const { return m_groupName; }
    ClickableText* folderIcon() const { return m_folder; }
    QToolButton* folderMenu() const { return m_menu; }

    // The label of a scheme as the picker shows it.
    static QString subFolderLabel(RSaveToSubFolderType type);

private:
    void sync();
    bool groupHasOwnFolder() const;
    void refresh();
    void fillMenu();
    void groupNameClicked();
    void storeGroup(const std::function<void(RProjectGroup&)>& edit);

    ProjectGroupViewModel& m_groups;
    Hooks m_hooks;
    std::optional<QString> m_groupId;
    QString m_currentSaveToFolder;
    RSaveToSubFolderType m_groupType = RSaveToSubFolderType::none;
    ClickableText* m_groupName;
    ClickableText* m_folder;
    QToolButton* m_menu;
};
