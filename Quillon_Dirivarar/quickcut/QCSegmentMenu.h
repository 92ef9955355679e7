// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QuickCutViewModel;

// The context menu of one chunk, as a plan: the chunk cards of the inspector
// and the chunk segments of the waveform strip both show it. Only the check
// toggle acts on the menu's own chunk; the export and send items act on the
// selected chunk of the session, whichever chunk the menu was opened on. No
// item is ever disabled.
namespace QCSegmentMenu {

enum class Item { toggleChecked, checkAll, uncheckAll, divider, exportChunk, exportChunkAudio, sendChunk };

struct Entry {
    Item item;
    QString label; // empty for a divider
    bool checkable = false;
    bool checked = false;
};

// While the chunks are locked the three check items are left out.
QList<Entry> plan(bool chunksLocked, bool chunkChecked);
// The plan for the session's chunk at the index (out of range: unchecked).
QList<Entry> planFor(const QuickCutViewModel& session, int chunkIndex);
// Carries out an item chosen in the menu of the chunk at the index.
void run(QuickCutViewModel& session, int chunkIndex, Item item);

} // namespace QCSegmentMenu
