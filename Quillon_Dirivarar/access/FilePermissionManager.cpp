// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/FilePermissionManager.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "velkkit/StringExt.h"

#include <QFile>
#include <QUuid>

FilePermissionManager::FilePermissionManager(const FilePermissionServices& services, const MFileBook& book)
    : m_services(services), m_book(book) {}

bool FilePermissionManager::canWriteInto(const QString& folderPath, const QString& namePrefix) {
    // A fresh name, opened only when nothing of that name exists yet: the test
    // can neither overwrite nor delete a file the user keeps there.
    QFile file(QDir(folderPath).filePath(namePrefix + QUuid::createUuid().toString(QUuid::WithoutBraces)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool written = file.write("test", 4) == 4;
    file.close();
    const bool removed = file.remove();
    return written && removed;
}

void FilePermissionManager::checkFolderPermission(const QUrl& folder, QList<FixFileItem>& items, FixFileItemFrom from,
                                                  const std::optional<FixMonitorFolder>& monitorFolder) const {
    const auto appendItem = [&](const QUrl& url) {
        FixFileItem item;
        item.url = url;
        item.type = FixFileItemType::folder;
        item.from = from;
        item.monitorFolder = monitorFolder;
        items.append(item);
    };

    const auto restored = m_book.restoreURL(folder, false);
    if (!restored) {
        LogMan::app().error(QStringLiteral("check folder permission fail: ") + folder.toLocalFile());
        appendItem(folder);
        return;
    }
    const QUrl resolved = *restored;
    if (MFileBook::addressText(resolved) != MFileBook::addressText(folder)) {
        LogMan::app().trace(QStringLiteral("folder changed: ") + resolved.toLocalFile());
        if (from == FixFileItemFrom::monitorAutoAddFolder && monitorFolder)
            m_services.writeMonitorFolderUrl(monitorFolder->key, MFileBook::addressText(resolved));
        else if (from == FixFileItemFrom::autoWavMonitor)
            SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>(resolved));
    }

    if (!SecurityScopedAccess::start(resolved)) {
        LogMan::app().error(QStringLiteral("check folder permission fail: ") + resolved.toLocalFile());
        appendItem(resolved);
        return;
    }
    if (!canWriteInto(resolved.toLocalFile(), QStringLiteral(".test_write_permission-"))) {
        LogMan::app().error(QStringLiteral("\u274C folder can't write: ") + resolved.toLocalFile());
        appendItem(resolved);
        SecurityScopedAccess::stop(resolved);
        return;
    }
    LogMan::app().trace(QStringLiteral("\u2705 folder permission ok: ") + resolved.toLocalFile());
    SecurityScopedAccess::stop(resolved);
}

QList<FixFileItem> FilePermissionManager::checkWatchedFolders() const {
    QList<FixFileItem> items;
    for (const FixMonitorFolder& record : m_services.monitorFolders()) {
        if (!record.enable)
            continue;
        const auto url = String::storedUrl(record.folderUrl);
        if (!url)
            continue;
        checkFolderPermission(*url, items, FixFileItemFrom::monitorAutoAddFolder, record);
    }
    if (const auto wavFolder = SettingsStore::read(SettingsKey::auto_wav_folder))
        checkFolderPermission(*wavFolder, items, FixFileItemFrom::autoWavMonitor, std::nullopt);
    return items;
}
