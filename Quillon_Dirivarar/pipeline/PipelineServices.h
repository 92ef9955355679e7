// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ProjectDBHelper.h"
#include "pipeline/AddedFilesAlerts.h"
#include "velkkit/WorkRunner.h"

#include <QList>

#include <functional>
#include <optional>

class MFileBook;
class MSysKit;
class PipelineClock;
class PipelineNeighbours;
class PipelinePort;
class WhisperContextFactory;

// What the pipeline is lent by the launch (or a test): where long work runs,
// the user-facing port, the clock, the engines and the neighbouring
// subsystems. Every member outlives the view models made with it.
struct PipelineServices {
    WorkRunner runner;
    PipelinePort& port;
    PipelineClock& clock;
    MSysKit& sleepPrevention;
    const MFileBook& fileBook;
    PipelineNeighbours& neighbours;
    // None until an engine library provides one: whisper.cpp runs then fail.
    WhisperContextFactory* whisperContexts = nullptr;
    ProjectDBHelper::NewProjectServices newProjects;
    // Prepares the audio of newly added projects (serialised with other
    // extractions), then calls then on the main thread. Without it, then runs
    // at once.
    std::function<void(const QList<RProject>& projects, std::function<void()> then)> prepareAddedProjects;
    // The alerts of files being added, told once for the files added together.
    AddedFilesAlerts addedFiles{port};
};
