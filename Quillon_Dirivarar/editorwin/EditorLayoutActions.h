// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/SettingsEnums.h"

#include <functional>

class PipelineClock;
class TaskEditorViewModel;

// The window toolbar's layout switches and the limits of the editor's split
// dividers. Main thread.
namespace EditorLayoutActions {

// The preview right of the table: switches to that layout with the preview
// shown, or, in it already, shows or hides the preview. The settings new
// editors start with follow. The selection is emptied after the views settle.
void showHideRightPreview(TaskEditorViewModel& editor, PipelineClock& clock);
// The same with the preview left of the table.
void showHideLeftPreview(TaskEditorViewModel& editor, PipelineClock& clock);
// The preview above the table: switches to that layout keeping the preview
// switch, or, in it already, shows or hides the preview (not stored).
void showHideUpPreview(TaskEditorViewModel& editor, PipelineClock& clock);
// Empties the row selection 1 s later and once more 0.3 s after that.
void clearSelectionAfterLayoutChange(TaskEditorViewModel& editor, PipelineClock& clock);

// The usage events of the three switches: (event, once).
struct LayoutEvent {
    const char* name;
    bool once;
};
LayoutEvent layoutEvent(EditorLayout target);

// The size a dragged divider gives its pane: at least minSize, and in the side
// by side layouts at most the window width less the other column's minimum
// (350 for the inspector right of the table, 600 for the table right of the
// inspector); the upper bound wins in a window too narrow for both.
double clampSplit(EditorLayout layout, double value, double minSize, double windowWidth);
// The minimum of the divider of each layout: the table column (600), the
// inspector column (350), the player row (100).
double splitMinimum(EditorLayout layout);

} // namespace EditorLayoutActions
