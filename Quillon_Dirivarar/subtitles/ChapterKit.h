// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChapter.h"
#include "data/RProject.h"

#include <QList>
#include <QString>

#include <optional>

// The chapter file of a project ("chapters.txt" in its folder) that the video
// export hands to FFmpeg.
namespace ChapterKit {

// Writes the project's live chapters in mOrder order; returns the file's path,
// or none when the project has no chapters or no file is there afterwards.
// Never throws.
std::optional<QString> exportChapters(const RProject& project);

// Removes whatever is at the path (a folder with its contents, a dangling link
// itself); a missing path is not an error. Throws DomainError when the removal
// fails.
void removeFileIfExists(const QString& path);

// The one writer of FFmpeg chapter metadata, for the chapter file and for
// writing chapters into media: ";FFMETADATA1", a blank line, then one
// [CHAPTER] block per chapter in list order, in milliseconds (an open end runs
// to audioLength, or to 99999999 when that is 0), blocks separated by a blank
// line.
QString chaptersMetadataText(const QList<RChapter>& chapters, qint64 audioLength);

// A value as FFmpeg's metadata reader takes it back: '=', ';', '#', '\' and
// the line breaks (line feed and carriage return) get a backslash before them,
// so a break stays part of the value instead of ending its line. FFmpeg's
// reader cannot end a line on an escaped backslash: a value that ends in one
// comes back with a line break after it.
QString escapeFFMetadata(const QString& text);

} // namespace ChapterKit
