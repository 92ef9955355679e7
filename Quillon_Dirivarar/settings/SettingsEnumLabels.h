// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/SettingsEnums.h"

#include <QString>

// Display texts of the settings choices that pickers show with a label. Fixed
// texts read the same in every interface language; localised ones come from
// the application's or the kit's catalogue, looked up once and kept for the
// rest of the process.
QString label(TransEngine e);
QString label(DiarizationMethod e);
QString label(RecordSource e);
QString label(ExportEmbedTrack e);
QString label(ThumbnailViewSize e);
QString label(ThumbnailExtractSize e);
