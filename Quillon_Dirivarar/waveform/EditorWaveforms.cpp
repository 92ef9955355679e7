// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/EditorWaveforms.h"

#include "editor/TaskEditorViewModel.h"
#include "waveform/EditorWaveform.h"

// Finds an editor's waveform among its direct children, or creates one as a child of the editor,
// which deletes it.
EditorWaveform& EditorWaveforms::of(TaskEditorViewModel& editor) const {
    if (auto* waveform = editor.findChild<EditorWaveform*>(QString(), Qt::FindDirectChildrenOnly))
        return *waveform;
    return *new EditorWaveform(editor, m_runner, &editor);
}
