// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;
class QuickCutViewModel;
class QWidget;

// The context menu of one chunk, made from the session's menu plan
// (QCSegmentMenu): the chunk cards and the waveform's chunk segments use it.
namespace QuickCutSegmentMenu {

// A new menu for the chunk at the index; the caller owns it.
QMenu* make(QuickCutViewModel& session, int chunkIndex, QWidget* parent);

} // namespace QuickCutSegmentMenu
