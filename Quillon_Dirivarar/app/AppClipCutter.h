// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quickcut/ClipRun.h"
#include "velkkit/WorkRunner.h"

#include <QList>

class CutClipView;
class MFileBook;
class QWidget;
class RSubtitleSequence;
class TaskEditorViewModel;

// The clip cutter for an editor: the editor's runs of selected rows handed to
// the clip window (or to the quick export panel's cut tab), following the
// editor's selection while it is open; the export on the application's pool,
// the media through the file book.
namespace AppClipCutter {

QList<ClipRun> runsOf(const QList<RSubtitleSequence>& sequences);

// A new clip window for the editor's current runs; nothing without a selected row.
void open(TaskEditorViewModel& editor, const WorkRunner& runner, const MFileBook& fileBook);

// The clip cutter view itself, for a panel to host (isInQuickView leaves the
// project row out); shown even with no runs (its hasRuns property says so).
CutClipView* makeCutView(TaskEditorViewModel& editor, const WorkRunner& runner, const MFileBook& fileBook,
                         QWidget* parent, bool isInQuickView);

} // namespace AppClipCutter
