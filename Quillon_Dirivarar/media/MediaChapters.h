// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChapter.h"
#include "velkkit/CancelToken.h"

#include <QList>
#include <QString>

#include <optional>

class WriteTxn;

// Chapters crossing into and out of media files. The chapters file itself is
// written by ChapterKit::chaptersMetadataText.
namespace MediaKit {

// The chapters probe's "chapters" array (JSON text) as chapters in order, not
// yet stored (no id, no project): elements without a text title are skipped,
// times are truncated seconds, and the element that ends the array runs to the
// end of the media.
QList<RChapter> chaptersFromProbe(const QString& chaptersArrayJSON);

// The chapters found in a project's media replace the project's chapters,
// inside the caller's write transaction (WAV extraction's): the live chapters
// are marked deleted, the project records that its media holds chapters, and
// the probed chapters are added with fresh ids. Returns how many were added.
int importChaptersFromProbe(WriteTxn& txn, const QString& projectId, const QString& chaptersArrayJSON);

// Probes the media for chapters and, when it has any, imports them into the
// project in one write transaction of its own. Returns how many were added;
// absent when the media holds no chapters (or cannot be probed), and then the
// project's chapters are left as they are.
std::optional<int> importChapters(const QString& projectId, const QString& mediaPath);

// Writes the chapters file into the media file: "<name>_chapters.<ext>" is made
// in the project folder and then replaces the media file. Chapters the media
// held before are replaced by the file's. Throws 4026 when ffmpeg fails or is
// cancelled (the partial copy is removed) or a file error.
void injectChaptersUseSandbox(const QString& mediaFile, const QString& chaptersFile, const QString& projectSandboxPath,
                              const CancelToken& cancel = {});

} // namespace MediaKit
