// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChunk.h"
#include "data/RTask.h"
#include "quickcut/QCChunk.h"
#include "quickcut/QCCutPoint.h"

// A transcription chunk record of the task (not stored, not numbered).
RChunk makeChunkRecord(const QCChunk& chunk, const RTask& task, const QString& projectId);
