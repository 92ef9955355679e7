// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/SpeechDiarizer.h"
#include "velkkit/WorkRunner.h"

#include <memory>

class AppEditorWin;
class AppPipelineNeighbours;
class AutoWavMonitor;

// The launch's speaker diarization: the on-device toolkit (on this platform
// one that reports itself unavailable, so the speaker bars open the outside
// script's panel and the pipeline passes its step over) lent to the
// pipeline's step after a run and to the editors' run, and the outside
// script's panel, over the watched folder's monitor, for the speaker bars.
void lendDiarization(AppPipelineNeighbours& pipeline, AppEditorWin& editors, AutoWavMonitor& monitor,
                     const WorkRunner& runner,
                     std::shared_ptr<DiarizationToolkit> toolkit = std::make_shared<UnavailableDiarizationToolkit>());
