// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/QCSegmentMenu.h"

#include "quickcut/QuickCutViewModel.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

namespace QCSegmentMenu {

// Builds the context menu of one chunk as a list of entries and carries out the entry that was
// chosen. planFor reads the lock and the chunk's check from the session and hands both to plan,
// which needs no session itself. run gets the index and the chosen item later and passes the work
// on to the editor or the session. Nothing is remembered between the two, so the index must still
// mean the same chunk when run is called.
QList<Entry> plan(bool chunksLocked, bool chunkChecked) {
    QList<Entry> entries;
    if (!chunksLocked) {
        entries.append({Item::toggleChecked, MText::sysChecked() + QStringLiteral(" - Enter"), true, chunkChecked});
        entries.append({Item::checkAll, Texts::textMakeAllChecked()});
        entries.append({Item::uncheckAll, Texts::textMakeAllUnchecked()});
    }
    entries.append({Item::divider, QString()});
    entries.append({Item::exportChunk, Texts::textExportChunkNow()});
    entries.append({Item::exportChunkAudio, Texts::textExportChunkAudioNow()});
    entries.append({Item::divider, QString()});
    entries.append({Item::sendChunk, Texts::textSendChunkToWhisperNow()});
    return entries;
}

QList<Entry> planFor(const QuickCutViewModel& session, int chunkIndex) {
    const auto& chunks = session.chunks();
    // The range test must stand before the element access: && stops at the first false part, so -1
    // never reaches chunks[-1].
    const bool checked = chunkIndex >= 0 && chunkIndex < chunks.size() && chunks[chunkIndex].isProcess();
    return plan(session.isChunksLocked(), checked);
}

// Each entry acts on the chunk the menu was opened on, selected or not.
void run(QuickCutViewModel& session, int chunkIndex, Item item) {
    const auto& chunks = session.chunks();
    // Tested again here, as the chunks may have changed while the menu was open; the toggle,
    // export and send items then do nothing.
    const bool onAChunk = chunkIndex >= 0 && chunkIndex < chunks.size();
    switch (item) {
    // Flips the state the chunk has now, not the one the entry showed when the menu was built.
    case Item::toggleChecked:
        if (onAChunk)
            session.editor().setChunkProcess(chunkIndex, !chunks[chunkIndex].isProcess());
        break;
    // Needs no index, so it works even when the menu's chunk is gone.
    case Item::checkAll:
        session.editor().setAllChunksProcess(true);
        break;
    case Item::uncheckAll:
        session.editor().setAllChunksProcess(false);
        break;
    case Item::divider:
        break;
    case Item::exportChunk:
        if (onAChunk)
            session.exportChunks(chunkIndex, CurrentQCAction::outChunks);
        break;
    case Item::exportChunkAudio:
        if (onAChunk)
            session.exportChunkAudio(chunkIndex);
        break;
    case Item::sendChunk:
        if (onAChunk)
            session.sendChunksToWhisper(chunkIndex);
        break;
    }
}

} // namespace QCSegmentMenu
