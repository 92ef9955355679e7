// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTask.h"

#include <QString>

#include <optional>

class ProjectViewModel;

// The Parakeet run of one task, started by the pipeline on the main thread.
namespace ParakeetRun {

// The model folder of a name inside the toolkit's models folder; none when the
// name is not a safe folder name.
std::optional<QString> modelFolderPath(const QString& name);

// Checks the model, writes the start and launches the background run; returns
// at once. Throws error 4034 (nothing written) when the task names no model
// or nothing is at its folder. The whole file is recognised in one call; the
// text is stored on the task, its rows are made at once and the task
// finishes. A failure ends in the pipeline's clean-up with the error, a
// cancellation without one.
void runParakeetTask(ProjectViewModel& vm, const RTask& task, const QString& wavPath);

} // namespace ParakeetRun
