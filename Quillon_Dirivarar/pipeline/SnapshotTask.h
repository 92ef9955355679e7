// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RTask.h"
#include "media/MediaTypes.h"

#include <QString>

// Stores SRT text as a new task of the project, one row per cue, in one write
// transaction, and returns the task. The stream's language names the task
// (through the language catalogue's ISO 639-2 codes; "auto" when unknown).
// With updateProjectLength (the project's own task, made from its subtitle
// file) the project's audioLen becomes the task's, the end of the last cue,
// and the task opens in the text mode when that is the default. sourceTextForm is the stored form of the file the text was
// read from (RTask::sourceTextForm). Throws the SRT decoder's DomainError;
// nothing is stored then.
RTask createSnapshotTask(const TMediaSubtitleInfo& info, const RProject& project, const QString& srtText,
                         bool updateProjectLength, const QString& sourceTextForm = QString());

// The stream information a subtitle file's import passes: SRT, language "auto".
TMediaSubtitleInfo importedSubtitleFileInfo();
