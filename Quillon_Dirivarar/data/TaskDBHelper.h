// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChunk.h"
#include "data/RTask.h"

#include <QList>
#include <QString>

// The audio chunks of a task in the selections the pipeline, QuickCut and the
// project list need, in mOrder order. The lists are copies, free to hand to
// background work.
namespace TaskDBHelper {

QList<RChunk> chunks(const RTask& task);             // not deleted
QList<RChunk> normalChunks(const RTask& task);       // normal only
QList<RChunk> voiceChunks(const RTask& task);        // voice, not deleted
QList<RChunk> pendingVoiceChunks(const RTask& task); // voice, normal or processing

// "finished/total" over the task's voice chunks that are not deleted.
QString chunkProgressText(const RTask& task);
QString chunkProgressText(const QString& taskId);
// The same, also stored as the task's chunkState.
QString chunkProgress(RTask& task);

} // namespace TaskDBHelper
