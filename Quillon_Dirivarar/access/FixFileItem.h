// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

enum class FixFileItemType { file, folder };

// Where an item that needs access again comes from.
enum class FixFileItemFrom {
    project,              // a project's media file
    monitorAutoAddFolder, // a watched folder
    autoWavMonitor,       // the folder of the setting auto_wav_folder
};

// What the repair needs of a project record.
struct FixProject {
    QString projectId;
    QString fileName;
    bool isStream = false;
    std::optional<QString> latestTaskId; // none when the project never ran
};

// What the repair needs of a watched-folder record.
struct FixMonitorFolder {
    QString key; // the record's primary key
    bool enable = true;
    QString folderUrl; // absolute address text; empty: no folder
};

struct RProject;
struct RMonitorFolder;

// The repair's view of the records.
FixProject fixProjectOf(const RProject& project);
FixMonitorFolder fixMonitorFolderOf(const RMonitorFolder& folder);

// A file or folder that is missing or can no longer be used, and whether the
// user has pointed it to a new place (or unlinked it).
struct FixFileItem {
    QUrl url;
    bool isFixed = false;
    FixFileItemType type = FixFileItemType::file;
    FixFileItemFrom from = FixFileItemFrom::project;
    std::optional<FixProject> project;
    std::optional<QUrl> fixedURL;
    std::optional<FixMonitorFolder> monitorFolder;

    // Items are the same item when they name the same place from the same origin.
    friend bool operator==(const FixFileItem& a, const FixFileItem& b) { return a.url == b.url && a.from == b.from; }
};

inline size_t qHash(const FixFileItem& item, size_t seed = 0) {
    return qHash(item.url, seed);
}

// How the repair reaches the records, the editors and the user. The launch
// makes one over the records (overRecords), fills in the editor operations and
// the messages, and lends it to the repair's parts. A member left as it is
// does nothing (a write then fails, the list of watched folders is empty).
// Main thread.
struct FilePermissionServices {
    // Write a record's address field in a transaction that does not notify
    // observers; false when the record could not be written.
    std::function<bool(const QString& projectId, const QString& fileUrl)> writeProjectFileUrl =
        [](const QString&, const QString&) { return false; };
    std::function<bool(const QString& monitorFolderKey, const QString& folderUrl)> writeMonitorFolderUrl =
        [](const QString&, const QString&) { return false; };
    // The watched folders of the global state, in list order.
    std::function<std::vector<FixMonitorFolder>()> monitorFolders = [] { return std::vector<FixMonitorFolder>(); };
    // Continue: open a project's editor through the global state.
    std::function<void(const FixProject&)> openProjectEditor = [](const FixProject&) {};
    // Skip: whether the project's editor is a tab of the main window already,
    // and opening a new editor window (as a tab above the current one).
    std::function<bool(const FixProject&)> isEditorTabOpen = [](const FixProject&) { return false; };
    std::function<void(const FixProject&)> openEditorWindow = [](const FixProject&) {};
    // Messages: an informational sheet and an error alert.
    std::function<void(const QString&)> showAlert = [](const QString&) {};
    std::function<void(const QString&)> showErrorAlert = [](const QString&) {};

    // The record operations over the object store on the calling thread; the
    // rest as above.
    static FilePermissionServices overRecords();
};
