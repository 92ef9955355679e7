// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTask.h"

#include <QString>

#include <optional>
#include <span>
#include <utility>
#include <vector>

class ProjectViewModel;

// The Parakeet run of one task, started by the pipeline on the main thread.
namespace ParakeetRun {

// The model folder of a name inside the toolkit's models folder; none when the
// name is not a safe folder name.
std::optional<QString> modelFolderPath(const QString& name);

// The longest piece of audio recognised in one call, and the end of a piece
// searched for its quietest moment, where it is cut.
constexpr int kPieceSeconds = 60;
constexpr int kCutSearchSeconds = 10;

// The pieces [first, last) of 16 kHz samples from the sample fromSample on:
// each at most kPieceSeconds, cut at the quietest 10 ms of its last
// kCutSearchSeconds; the last piece ends with the samples.
std::vector<std::pair<size_t, size_t>> pieces(std::span<const float> samples, size_t fromSample = 0);

// Checks the model, writes the start and launches the background run; returns
// at once. Throws error 4034 (nothing written) when the task names no model
// or nothing is at its folder. The file is recognised a piece at a time, and
// each piece's rows are stored before the next piece's are handed over, so a
// run cut off (the program killed) keeps all but the piece it was in; a run
// of a task with stored rows goes on after the end of the last of them. At
// the end the text is stored on the task and the task finishes. A failure
// ends in the pipeline's clean-up with the error, a cancellation without one;
// the rows stored stay.
void runParakeetTask(ProjectViewModel& vm, const RTask& task, const QString& wavPath);

} // namespace ParakeetRun
