// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/FilePermissionFixViewModel.h"
#include "texts/Texts.h"

#include "data/RMonitorFolder.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPointer>

#include <algorithm>

namespace {

// One field of one record, in a write that does not wake the record's
// observers; false (and a log line) when the record is gone or the store failed.
template <class R, class F> bool writeRecord(const QString& key, F&& change) {
    // The store's exceptions end here, so callers have one bool to test: false means the record
    // does not hold the new value, and the item must not be marked as fixed.
    try {
        const bool found =
            ObjectStore::write([&](WriteTxn& txn) { return txn.modify<R>(key, change); }, ObjectStore::Notify::no);
        if (!found)
            LogMan::app().error(QStringLiteral("record to repair not found: %1 %2").arg(R::recordClassName, key));
        return found;
    } catch (const ObjectStoreError& error) {
        LogMan::app().error(QStringLiteral("record repair not written: ") + error.message());
        return false;
    }
}

} // namespace

FixProject fixProjectOf(const RProject& project) {
    // The values are matched to the fields by position, so their order must follow FixProject. The
    // key of the latest task is what skip() tests before it opens an editor.
    return {project.projectId, project.fileName, project.fileKind == ProjectFileKind::stream, project.latestTask.key()};
}

FixMonitorFolder fixMonitorFolderOf(const RMonitorFolder& folder) {
    return {folder.folderId, folder.enable, folder.folderUrl};
}

// Fills in only the functions that touch stored records. The alerts and the functions that open or
// look up editors are not set here; continueFix() and skip() call them.
FilePermissionServices FilePermissionServices::overRecords() {
    FilePermissionServices s;
    s.writeProjectFileUrl = [](const QString& projectId, const QString& fileUrl) {
        // Capturing by reference is enough, since the write is finished when writeRecord returns.
        return writeRecord<RProject>(projectId, [&](RProject& p) { p.fileUrl = fileUrl; });
    };
    s.writeMonitorFolderUrl = [](const QString& folderId, const QString& folderUrl) {
        return writeRecord<RMonitorFolder>(folderId, [&](RMonitorFolder& f) { f.folderUrl = folderUrl; });
    };
    s.monitorFolders = [] {
        // The stored watched folders, as the global state lists them.
        std::vector<FixMonitorFolder> folders;
        // A store failure is logged and not passed on; the caller then gets the folders read so
        // far, possibly none.
        try {
            for (const RMonitorFolder& folder : ObjectStore::objects<RMonitorFolder>())
                if (folder.state != MonitorFolderState::deleted)
                    folders.push_back(fixMonitorFolderOf(folder));
        } catch (const ObjectStoreError& error) {
            LogMan::app().error(QStringLiteral("watched folders not read: ") + error.message());
        }
        return folders;
    };
    return s;
}

FilePermissionFixViewModel::FilePermissionFixViewModel(QList<FixFileItem> items, const FilePermissionServices& services,
                                                       const MFileBook& book, QObject* parent)
    : QObject(parent), m_fixItems(std::move(items)), m_services(services), m_book(book) {}

void FilePermissionFixViewModel::setAllFixed(bool value) {
    if (m_isAllFixed == value)
        return;
    m_isAllFixed = value;
    emit isAllFixedChanged();
}

// The change is the message, not the value: continueFix() and skip() each flip the mark once to
// say that the window is done.
void FilePermissionFixViewModel::toggleWinCloseMark() {
    m_winCloseMark = !m_winCloseMark;
    emit winCloseMarkChanged();
}

// Clears the stored address of a watched folder or of the automatic recording folder, then marks
// the item as fixed without a new place. Project items have no link to remove and are left as they
// are. The all-fixed flag is not updated here; continueFix() works it out again.
void FilePermissionFixViewModel::removeLink(const FixFileItem& item) {
    switch (item.from) {
    case FixFileItemFrom::project:
        return;
    case FixFileItemFrom::monitorAutoAddFolder:
        if (item.monitorFolder && !m_services.writeMonitorFolderUrl(item.monitorFolder->key, QString()))
            return; // the record still names the folder: the link was not removed
        break;
    case FixFileItemFrom::autoWavMonitor:
        // An empty optional stores that no folder is set.
        SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>());
        break;
    }
    const qsizetype index = m_fixItems.indexOf(item);
    if (index < 0)
        return;
    m_fixItems[index].isFixed = true;
    emit fixItemsChanged();
}

void FilePermissionFixViewModel::fixItem(const FixFileItem& item) {
    const bool filesOnly = item.from == FixFileItemFrom::project;
    // The chooser starts in the folder that contains the item: for /a/b/c.wav that is /a/b, and
    // for a folder it is its parent.
    const QString startFolder = QFileInfo(item.url.toLocalFile()).path();
    if (!m_chooser)
        return;
    // The answer may come after this object is gone; the guarded pointer is then null and the
    // choice is dropped. The item is captured by copy, as the caller's reference may have ended
    // too.
    QPointer<FilePermissionFixViewModel> self(this);
    m_chooser(item, filesOnly, startFolder, [self, item](std::optional<QUrl> chosen) {
        if (self && chosen && chosen->isValid() && !chosen->isEmpty())
            self->applyChoice(item, *chosen);
    });
}

void FilePermissionFixViewModel::applyChoice(const FixFileItem& item, const QUrl& chosen) {
    // Looked up before anything is written, so a choice for an item no longer in the list changes
    // nothing.
    const qsizetype index = m_fixItems.indexOf(item);
    if (index < 0)
        return;
    // When the book does not save the address, the record keeps its old one and the item stays
    // unfixed.
    if (!m_book.saveURL(chosen, QStringLiteral("ResetFilePermission")))
        return;

    // The record or setting that names the item must name the new place from
    // now on, or the next launch would look for the old one again.
    const QString address = MFileBook::addressText(chosen);
    // A reference into the list, so the changes below reach the stored item and not the copy
    // passed in. The list must not grow or shrink while it is in use.
    FixFileItem& fixed = m_fixItems[index];
    switch (item.from) {
    case FixFileItemFrom::project:
        if (fixed.project && !m_services.writeProjectFileUrl(fixed.project->projectId, address))
            return;
        break;
    case FixFileItemFrom::monitorAutoAddFolder:
        if (fixed.monitorFolder) {
            // The record is written first; the copy in the list follows only on success, so the
            // two do not drift apart.
            if (!m_services.writeMonitorFolderUrl(fixed.monitorFolder->key, address))
                return;
            fixed.monitorFolder->folderUrl = address;
        }
        break;
    case FixFileItemFrom::autoWavMonitor:
        SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>(chosen));
        break;
    }

    fixed.isFixed = true;
    fixed.fixedURL = chosen;
    emit fixItemsChanged();
    // Runs after the item is marked, so fixing the last open item sets the flag.
    setAllFixed(std::all_of(m_fixItems.cbegin(), m_fixItems.cend(), [](const FixFileItem& i) { return i.isFixed; }));
}

void FilePermissionFixViewModel::continueFix() {
    // Computed afresh because removeLink() marks items without touching the flag. An empty list
    // counts as all fixed.
    setAllFixed(std::all_of(m_fixItems.cbegin(), m_fixItems.cend(), [](const FixFileItem& i) { return i.isFixed; }));
    if (!m_isAllFixed) {
        m_services.showAlert(Texts::textPleaseFixAllFilePermissionsFirst());
        return;
    }
    const QList<FixFileItem> items = m_fixItems; // the window may go away on the mark
    toggleWinCloseMark();
    // Folder items carry no project and open nothing.
    for (const FixFileItem& item : items)
        if (item.project)
            m_services.openProjectEditor(*item.project);
}

// Closes without asking whether the items are fixed, then opens the editors of the projects that
// can be opened. The list is copied first for the same reason as in continueFix().
void FilePermissionFixViewModel::skip() {
    const QList<FixFileItem> items = m_fixItems;
    toggleWinCloseMark();
    for (const FixFileItem& item : items) {
        if (!item.project)
            continue;
        const FixProject& project = *item.project;
        // A project without a task has nothing to edit yet: it gets an alert, and the loop goes on
        // with the others.
        if (!project.latestTaskId) {
            m_services.showErrorAlert(Texts::textProjectMustStartProcess());
            continue;
        }
        // A project whose tab is open is passed over, and it does not become the latest opened one
        // either.
        if (m_services.isEditorTabOpen(project))
            continue;
        m_services.openEditorWindow(project);
        // Each opened project overwrites the setting, so the last one opened in list order
        // remains.
        SettingsStore::write(SettingsKey::latest_open_project_id, std::optional<QString>(project.projectId));
    }
}
