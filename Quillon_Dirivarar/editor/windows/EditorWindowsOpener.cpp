// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/windows/EditorWindowsOpener.h"

#include "editor/windows/BatchTimeWin.h"
#include "editor/windows/SplitWin.h"
#include "editor/windows/TuneWin.h"
#include "editor/windows/WrapWin.h"

#include <QApplication>

namespace {

const char* const workProperty = "quillonEditorWindowWork";

// What a window works on: its editor and, for a window of rows, the rows.
QString workOf(const TaskEditorViewModel& editor, const QList<RSubtitle>& rows = {}) {
    QStringList ids{QString::number(quintptr(&editor), 16)};
    for (const RSubtitle& row : rows)
        ids << QString::number(row.id);
    return ids.join(u',');
}

// The window of the kind already open on the same work, brought to the
// front; else a new one. A second request for the same rows never opens a
// second window over them.
template <typename Window, typename Make> Window* presentOnce(const QString& work, Make make) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* open = qobject_cast<Window*>(widget);
            open && open->isVisible() && open->property(workProperty).toString() == work) {
            open->present();
            return open;
        }
    Window* window = make();
    window->setProperty(workProperty, work);
    window->present();
    return window;
}

} // namespace

SplitWin* EditorWindowsOpener::openSplitWindow(TaskEditorViewModel& editor, const RSubtitle& row) {
    return presentOnce<SplitWin>(workOf(editor, {row}), [&] { return new SplitWin(row, editor); });
}

TuneWin* EditorWindowsOpener::openTuneWindow(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) {
    return presentOnce<TuneWin>(workOf(editor, rows), [&] { return new TuneWin(rows, editor); });
}

WrapWin* EditorWindowsOpener::openWrapWindow(TaskEditorViewModel& editor) {
    return presentOnce<WrapWin>(workOf(editor), [&] { return new WrapWin(editor); });
}

BatchTimeWin* EditorWindowsOpener::openBatchTimeWindow(TaskEditorViewModel& editor) {
    return presentOnce<BatchTimeWin>(workOf(editor), [&] { return new BatchTimeWin(editor); });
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
