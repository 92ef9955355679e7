// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QString>

#include <optional>

class EditorWaveform;
class QMenu;
class TaskEditorViewModel;

// The context menu of the editor waveform: for the row under the pointer,
// play it, align its edges to the speech energy, and stretch it to the row
// before or after it; outside every row one disabled hint.
namespace WaveformRowMenu {

// "Play segment -> " and the row's text, cut to its first 20 characters
// (as a reader counts them) and "..." when it is longer.
QString playSegmentLabel(const RSubtitle& row);

// Fills the menu for the row, or with the hint when there is none. The row's
// actions work on the row as it was when the menu was built.
void fill(QMenu& menu, TaskEditorViewModel& editor, EditorWaveform& waveform, const std::optional<RSubtitle>& row);

} // namespace WaveformRowMenu
