// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QDate>
#include <QString>

#include <optional>

// The save folder of today's downloads: the base folder of the downloader's
// settings (as stored; a leading "~" is kept) with a dated sub-folder by the
// scheme. A "/" in a scheme's pattern makes nested folders; nothing is
// created on disk.
namespace UniKit {

QString datedSaveFolder(RSaveToSubFolderType type);
// The same for a given day (the local calendar day of the call above).
QString datedSaveFolder(RSaveToSubFolderType type, const QDate& day);
// A stored value 0 to 8 as its scheme; none for any other value.
std::optional<RSaveToSubFolderType> subFolderTypeFromStored(qint64 value);

} // namespace UniKit
