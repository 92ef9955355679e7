// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "velkkit/WorkRunner.h"

#include <QList>

class AppEditorWin;
class BatchExportWin;

// The batch export windows the shell's batch export command opens: one new
// window per request over the given projects, its run on the application's
// runner, its panels and alerts through the kit, its template editor over an
// editor model of the first project's latest task.
class AppBatchExport {
public:
    AppBatchExport(WorkRunner runner, AppEditorWin& editors) : m_runner(std::move(runner)), m_editors(editors) {}

    // Shows a new window; it is deleted when closed.
    BatchExportWin* open(const QList<RProject>& projects);

private:
    WorkRunner m_runner;
    AppEditorWin& m_editors;
};
