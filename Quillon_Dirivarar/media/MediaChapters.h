#pragma once

#include "velkkit/CancelToken.h"

#include <QList>
#include <QString>

#include <optional>

// One chapter as it crosses into media files: the fields of a chapter record
// that the chapters file and the import use.
struct MediaChapter {
    QString title;
    qint64 startTime = 0;          // whole seconds
    std::optional<qint64> endTime; // whole seconds; absent runs to the end
    int mOrder = 0;

    bool operator==(const MediaChapter&) const = default;
};

namespace MediaKit {

// The chapters probe's "chapters" array (JSON text) as chapters in order:
// elements without a text title are skipped, times are truncated seconds, and
// the element that ends the array runs to the end of the media.
QList<MediaChapter> chaptersFromProbe(const QString& chaptersArrayJSON);

// FFmpeg's metadata text (";FFMETADATA1") of the chapters; a chapter without
// end ends at audioLenMs, or at 99999999 when that is 0.
QString chaptersMetadataText(const QList<MediaChapter>& chapters, qint64 audioLenMs);

// Writes the chapters file into the media file: "<name>_chapters.<ext>" is made
// in the project folder and then replaces the media file. Throws 4026 when
// ffmpeg fails or is cancelled (the partial copy is removed) or a file error.
void injectChaptersUseSandbox(const QString& mediaFile, const QString& chaptersFile, const QString& projectSandboxPath,
                              const CancelToken& cancel = {});

} // namespace MediaKit
