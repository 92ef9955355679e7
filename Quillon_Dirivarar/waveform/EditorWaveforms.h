// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/WorkRunner.h"

class EditorWaveform;
class TaskEditorViewModel;

// The waveforms of the open editors, one per editor, made when the editor's
// waveform is first needed (by its panel or a waveform key) and gone with the
// editor.
class EditorWaveforms {
public:
    explicit EditorWaveforms(WorkRunner runner) : m_runner(std::move(runner)) {}

    EditorWaveform& of(TaskEditorViewModel& editor) const;

private:
    WorkRunner m_runner;
};
