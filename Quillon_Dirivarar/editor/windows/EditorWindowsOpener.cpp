// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/windows/EditorWindowsOpener.h"

#include "editor/windows/BatchTimeWin.h"
#include "editor/windows/SplitWin.h"
#include "editor/windows/TuneWin.h"
#include "editor/windows/WrapWin.h"

SplitWin* EditorWindowsOpener::openSplitWindow(TaskEditorViewModel& editor, const RSubtitle& row) {
    auto* window = new SplitWin(row, editor);
    window->present();
    return window;
}

TuneWin* EditorWindowsOpener::openTuneWindow(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) {
    auto* window = new TuneWin(rows, editor);
    window->present();
    return window;
}

WrapWin* EditorWindowsOpener::openWrapWindow(TaskEditorViewModel& editor) {
    auto* window = new WrapWin(editor);
    window->present();
    return window;
}

BatchTimeWin* EditorWindowsOpener::openBatchTimeWindow(TaskEditorViewModel& editor) {
    auto* window = new BatchTimeWin(editor);
    window->present();
    return window;
}

void EditorWindowsPort::openTuneWindow(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) {
    EditorWindowsOpener::openTuneWindow(editor, rows);
}

void EditorWindowsPort::openSplitWindow(TaskEditorViewModel& editor, const RSubtitle& row) {
    EditorWindowsOpener::openSplitWindow(editor, row);
}

void EditorWindowsPort::openBatchTimeWindow(TaskEditorViewModel& editor, const QList<RSubtitle>&) {
    EditorWindowsOpener::openBatchTimeWindow(editor);
}

void EditorWindowsPort::openWrapWindow(TaskEditorViewModel& editor) {
    EditorWindowsOpener::openWrapWindow(editor);
}
