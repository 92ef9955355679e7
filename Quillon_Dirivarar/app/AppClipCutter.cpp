// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppClipCutter.h"

#include "editor/RSubtitleSequence.h"
#include "editor/TaskEditorViewModel.h"
#include "quickcutwin/views/CutClipView.h"
#include "quickcutwin/views/CutClipWin.h"

namespace AppClipCutter {

namespace {

// Feeds the clip cutter from an editor's selected rows, either in its own window or as a view
// inside a panel. Both ways turn the selection into runs, build the cutter with the same setup and
// then call follow, which replaces the runs at each selection change.
CutClipSetup setupFor(const WorkRunner& runner, const MFileBook& fileBook) {
    CutClipSetup setup{runner, CutClipViewModel::bookResolver(fileBook), {}, {}, {}, {}};
    return setup;
}

// The runs follow the editor's selection while both exist, at once: the
// window's cut acts on the rows selected at that moment.
void follow(TaskEditorViewModel& editor, CutClipView* view) {
    // With the view as context, the connection ends when either side is destroyed, so neither
    // captured object is used after its end.
    QObject::connect(&editor, &TaskEditorViewModel::stSelectionChanged, view,
                     [&editor, view] { view->viewModel().setRuns(runsOf(editor.selectedSequences())); });
}

} // namespace

// One run per sequence, from its first row's start to its last row's end: rows at 10–12, 12–15 and
// 16–20 give ClipRun(3, 10, 20), pauses included. Each sequence must hold at least one row, since
// first() and last() are read unchecked.
QList<ClipRun> runsOf(const QList<RSubtitleSequence>& sequences) {
    QList<ClipRun> runs;
    for (const RSubtitleSequence& sequence : sequences)
        runs.append(ClipRun(sequence.subtitles.size(), sequence.first().t0, sequence.last().t1));
    return runs;
}

void open(TaskEditorViewModel& editor, const WorkRunner& runner, const MFileBook& fileBook) {
    const QList<RSubtitleSequence> sequences = editor.selectedSequences();
    if (sequences.isEmpty())
        return;
    CutClipWin* window = CutClipWin::open(setupFor(runner, fileBook), runsOf(sequences), editor.project());
    follow(editor, &window->view());
}

CutClipView* makeCutView(TaskEditorViewModel& editor, const WorkRunner& runner, const MFileBook& fileBook,
                         QWidget* parent, bool isInQuickView) {
    auto* view = new CutClipView(setupFor(runner, fileBook), runsOf(editor.selectedSequences()), editor.project(),
                                 isInQuickView, parent);
    follow(editor, view);
    return view;
}

} // namespace AppClipCutter
