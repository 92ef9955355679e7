// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QString>
#include <QStringList>

// What the engines and new projects make of the transcription settings.
namespace TranscriptionSettings {

// The size class a Core ML model name implies: "-tiny", "-base", "-small",
// "-medium", else large.
ModelSize modelSizeFromCoreMLName(const QString& name);

// Threads whisper.cpp runs with when the project gives none: the smaller of 8
// and (processors - 2), and 1 below 4 processors.
int automaticThreadCount(int processorCount);
// Threads for a project's run: its own count only while the extra parameters
// are on and the count is not 0.
int threadCountForRun(qint64 projectThreads, int processorCount);

// Beam sizes above 6 are reduced to 6 at the start of a run (the run logs
// "beam size fixed to 6." when it differs from the asked size); -1 means greedy.
double effectiveBeamSize(double beamSize);

// The speaker names kept in latest_speakers, split at ";" with empty names dropped.
QStringList speakerNames(const QString& stored);

// Whether the whisper.cpp build has a GPU device to run on.
bool backendHasGpu();

} // namespace TranscriptionSettings
