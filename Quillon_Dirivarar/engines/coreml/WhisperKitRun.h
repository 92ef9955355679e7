// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RTask.h"
#include "engines/coreml/WhisperKitEngine.h"

#include <QString>

class ProjectViewModel;

// The Whisper variant engine's run of one task, started by the pipeline on
// the main thread.
namespace WhisperKitRun {

// The context of a run from the project and task: the decoding options, the
// prompt (a range task's own first line, else a base task's project prompt)
// and the language code (none for "auto" or empty; "en" when the project
// translates into English).
WKContext makeContext(const RProject& project, const RTask& task, const QString& runLanguage);

// The run language: the detected one when the project asks for detection.
QString runLanguage(const RProject& project, const RTask& task);

// Checks the model, writes the start and launches the background run; returns
// at once. Throws error 4034 (nothing written) when the task names no model
// or its folder is missing. The run streams each segment as a row, keeps the
// task's progress, writes "word-timestamps.json" into the project folder and
// finishes the task; in voice-activity mode the streamed rows are replaced
// by the merged ones. A failure or a run with no result ends in the
// pipeline's clean-up with the error; a cancellation without one.
void runCoreMLWhisperTask(ProjectViewModel& vm, const RTask& task, const QString& wavPath, bool vad);

// The spoken language of the project's extracted audio (its first 30 s) with
// the project's variant model; none when the model or the audio cannot be
// read or whisper.cpp cannot tell. Any thread.
std::optional<QString> detectLanguage(const RProject& project);

} // namespace WhisperKitRun
