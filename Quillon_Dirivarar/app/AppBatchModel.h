// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/BatchSetModelVM.h"
#include "projectlist/views/ProjectOptionsColumn.h"

struct AppModels;
class GlobalViewModel;
class MWinKit;
class PrefPaneRegistry;
class ShellState;
namespace OnlineMedia {
class URLProjects;
}

// The batch panel of the project list's options column as the launch puts it
// together: the engine and model selector of the first project (without its
// preset row), the shell's batch start, batch translation and toast, and the
// URL projects' queue for the downloads.
ProjectOptionsColumn::BatchFactory batchModelPanelFactory(ShellState& shell, AppModels& models, MWinKit& windows,
                                                          const PrefPaneRegistry& panes,
                                                          OnlineMedia::URLProjects& urlProjects);

// The batch download's road to the URL projects' queue; the downloads it
// starts or queues are one batch of the batch journal until each has left
// the queue.
BatchDownloadPort batchDownloadPort(OnlineMedia::URLProjects& urlProjects, GlobalViewModel& global);
