// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/WorkRunner.h"

class MFileBook;
class ShellState;
struct TaskExportPanels;

// Lends a project task's export menu the exports through stored templates and
// the note export, which run over the task's rows without an editor; their
// notices go to the main window's toast.
void lendTaskTemplateExports(TaskExportPanels& panels, ShellState& shell, const MFileBook& fileBook, WorkRunner runner);
