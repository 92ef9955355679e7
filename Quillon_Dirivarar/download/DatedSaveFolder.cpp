// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/DatedSaveFolder.h"

#include "data/ProjectDBHelper.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Download.h"

namespace UniKit {

QString datedSaveFolder(RSaveToSubFolderType type) {
    // The day is read at each call, so a download started after midnight gets the new day's
    // folder.
    return datedSaveFolder(type, QDate::currentDate());
}

QString datedSaveFolder(RSaveToSubFolderType type, const QDate& day) {
    // The same rule the insertion of a web-address project uses.
    return ProjectDBHelper::datedSaveFolder(SettingsStore::read(SettingsKey::plugin_downloader_save_folder), type, day);
}

std::optional<RSaveToSubFolderType> subFolderTypeFromStored(qint64 value) {
    // Tested before the cast, since a cast does not check its value: 8 passes, 9 and -1 give none.
    // The bound must grow with the enum.
    if (value < 0 || value > 8)
        return std::nullopt;
    return RSaveToSubFolderType(value);
}

} // namespace UniKit
