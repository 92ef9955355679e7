// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"

#include <QList>
#include <QString>

// The export menu's SRT saves: the text of the task's rows (sources, or
// source and translation as the task shows them) or of their translations,
// the file name offered, and the write, which reports a failure instead of
// dropping it.
namespace EditorSrtSave {

enum class Mode { rows = 1, translation = 2 };

// The media file's name without its extension.
QString defaultName(const RProject& project);
// The rows in cue order without erased ones, numbered from 1.
QString srtText(const RTask& task, const QList<RSubtitle>& rows, Mode mode);
// Writes the whole text or nothing: the file is replaced only once written.
// Throws DomainError (with the path and the reason) when it cannot be written.
void writeTextFile(const QString& path, const QString& text);

} // namespace EditorSrtSave
