// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/EditorLayoutActions.h"

#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"

#include <QPointer>

#include <algorithm>

namespace EditorLayoutActions {

namespace {

// An event marked once is handed to the port with true, without reading the analytics setting
// here. The others go out with false, and only while that setting is on.
void sendEvent(TaskEditorViewModel& editor, EditorLayout target) {
    const LayoutEvent event = layoutEvent(target);
    if (event.once)
        editor.services().port.trackEvent(QString::fromUtf8(event.name), true);
    else if (SettingsStore::read(SettingsKey::enable_analytics))
        editor.services().port.trackEvent(QString::fromUtf8(event.name), false);
}

// Serves both side layouts, with side naming the one the button stands for. Coming from another
// layout always shows the preview; only a second press in the same layout can hide it.
void showHideSidePreview(TaskEditorViewModel& editor, PipelineClock& clock, EditorLayout side) {
    if (editor.projectEditorLayout() != side) {
        editor.setProjectEditorLayout(side);
        editor.projectShowPreview = true;
        SettingsStore::write(SettingsKey::editor_layout, side);
        SettingsStore::write(SettingsKey::editor_show_preview, true);
    } else {
        editor.projectShowPreview = !editor.projectShowPreview;
        SettingsStore::write(SettingsKey::editor_show_preview, !SettingsStore::read(SettingsKey::editor_show_preview));
    }
    // Follows the updates of both the layout and the preview flag, so listeners to this signal see
    // the two together.
    emit editor.changed();
    clearSelectionAfterLayoutChange(editor, clock);
    sendEvent(editor, side);
}

} // namespace

void showHideRightPreview(TaskEditorViewModel& editor, PipelineClock& clock) {
    showHideSidePreview(editor, clock, EditorLayout::hstack);
}

void showHideLeftPreview(TaskEditorViewModel& editor, PipelineClock& clock) {
    showHideSidePreview(editor, clock, EditorLayout::hstackLeft);
}

void showHideUpPreview(TaskEditorViewModel& editor, PipelineClock& clock) {
    if (editor.projectEditorLayout() != EditorLayout::vstack) {
        editor.setProjectEditorLayout(EditorLayout::vstack);
        SettingsStore::write(SettingsKey::editor_layout, EditorLayout::vstack);
    } else {
        editor.projectShowPreview = !editor.projectShowPreview;
    }
    emit editor.changed();
    clearSelectionAfterLayoutChange(editor, clock);
    sendEvent(editor, EditorLayout::vstack);
}

void clearSelectionAfterLayoutChange(TaskEditorViewModel& editor, PipelineClock& clock) {
    // Both waits can outlast the editor, so the callbacks hold a QPointer and check it. The clock
    // is captured by reference and must still exist when the first wait ends. Earlier calls are
    // not cancelled here: presses at 0 and 500 ms empty the selection at 1000, 1300, 1500 and 1800
    // ms.
    QPointer<TaskEditorViewModel> guard(&editor);
    clock.after(1000, &editor, [guard, &clock] {
        if (!guard)
            return;
        guard->setStSelection({});
        // The second pass also empties a selection that was set again during these 300 ms.
        clock.after(300, guard, [guard] {
            if (guard)
                guard->setStSelection({});
        });
    });
}

LayoutEvent layoutEvent(EditorLayout target) {
    // There is no default case, so a compiler can warn about a new layout. largeSizePreview leaves
    // the switch and shares the event of hstack.
    switch (target) {
    case EditorLayout::hstackLeft:
        return {"Switch LeftRight V2", true};
    case EditorLayout::vstack:
        return {"Switch UpDown Layout", false};
    case EditorLayout::hstack:
    case EditorLayout::largeSizePreview:
        break;
    }
    return {"Switch LeftRight Layout", false};
}

double clampSplit(EditorLayout layout, double value, double minSize, double windowWidth) {
    // The floor comes first and the cap second, which is why the cap wins. For hstack with minSize
    // 600, a value of 1000 in a 1200 wide window gives 850, and in a 900 wide window 550, below
    // the minimum. The stacked layouts get no cap.
    double size = std::max(value, minSize);
    if (layout == EditorLayout::hstack)
        size = std::min(size, windowWidth - 350);
    else if (layout == EditorLayout::hstackLeft)
        size = std::min(size, windowWidth - 600);
    return size;
}

double splitMinimum(EditorLayout layout) {
    // The two side minimums appear again, crossed over, as the caps in clampSplit: 600 here is
    // what hstackLeft leaves free there, and 350 is what hstack leaves. Change them together.
    switch (layout) {
    case EditorLayout::hstack:
        return 600;
    case EditorLayout::hstackLeft:
        return 350;
    case EditorLayout::vstack:
    case EditorLayout::largeSizePreview:
        break;
    }
    return 100;
}

} // namespace EditorLayoutActions
