// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDiarization.h"

#include "editorwin/bars/PyannoteView.h"
#include "app/AppEditorWin.h"
#include "app/AppPipeline.h"

// Shares one toolkit between the pipeline and the editors; the pipeline is handed the pointer
// before the move empties it, and `monitor` is captured by reference, so it must outlive the panel
// factory.
void lendDiarization(AppPipelineNeighbours& pipeline, AppEditorWin& editors, AutoWavMonitor& monitor,
                     const WorkRunner& runner, std::shared_ptr<DiarizationToolkit> toolkit) {
    pipeline.setDiarization(toolkit, runner);
    editors.neighbours().diarizationToolkit = std::move(toolkit);
    editors.diarizationPanel = [&monitor](TaskEditorViewModel& editor, QWidget* anchor) -> QWidget* {
        return new PyannotePopover(monitor, editor, anchor);
    };
}
