// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QString>

#include <optional>

// The labels of the dated sub-folder schemes of downloads. Every scheme but
// none shows the date pattern its folder name is made from ("yyyy/MM/dd": a
// "/" starts a nested folder), the same text in every language; none shows
// the kit's localised "none".
namespace SubFolderLabels {

QString label(RSaveToSubFolderType type);
// The scheme of a stored value: only 0 to 8 name one.
std::optional<RSaveToSubFolderType> fromStored(qint64 value);
// What identifies the download-folder menu: the save-to folder, the label of
// the setting's scheme and the label of the selected group's (none without a
// group), joined by "-"; a change of any of them rebuilds the menu.
QString menuIdentity(const QString& saveTo, RSaveToSubFolderType setting,
                     std::optional<RSaveToSubFolderType> groupType);

} // namespace SubFolderLabels
