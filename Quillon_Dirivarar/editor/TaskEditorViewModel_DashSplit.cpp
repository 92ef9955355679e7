// SPDX-License-Identifier: GPL-3.0-or-later
// Rows holding several speakers' dash-marked turns become one row per turn,
// the row's time shared equally among them.
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel_Private.h"
#include "editor/kits/RowMergeKit.h"

#include "data/SubTitleDBHelper.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

QStringList TaskEditorViewModel::speakerDashPieces(const QString& text) {
    return RowMergeKit::speakerDashPieces(text);
}

void TaskEditorViewModel::splitRowsAtSpeakerDash(const QList<RSubtitle>& rows) {
    QList<RSubtitle> candidates;
    for (const RSubtitle& row : rows)
        if (RowMergeKit::hasSpeakerDashAfterStart(row.text))
            candidates.append(row);
    if (candidates.isEmpty()) {
        raiseToast(Texts::textNoLinesContainingMultipleSpeakerIdentifiersE());
        return;
    }
    // Has to come before the first write, so that the snapshot holds the rows unsplit.
    backupWhenNoSnapshot(QStringLiteral("no snapshot, create one before speaker dash split"));

    QList<RSubtitle> changed;
    // Opened with the ids of all candidates and closed after the loop, which makes the whole split
    // one step of the history although each row has its own transaction.
    const qint64 step = openRowStep(EditorHistory::idsOf(candidates));
    for (const RSubtitle& candidate : candidates) {
        const QStringList pieces = speakerDashPieces(candidate.text);
        if (pieces.size() < 2)
            continue;
        ObjectStore::write([&](WriteTxn& txn) {
            // Read afresh by id: a row no longer stored is skipped, and the times shared out are
            // the stored ones.
            auto first = ObjectStore::object<RSubtitle>(candidate.id);
            if (!first)
                return;
            const qint64 start = first->t0;
            const qint64 end = first->t1;
            first->text = pieces.first();
            first->split = true;
            EditorDetail::dropTextHistory(txn, *first);
            txn.update(*first);
            QList<RSubtitle> parts{*first};
            for (qsizetype i = 1; i < pieces.size(); ++i) {
                // Each part goes in after the one before it, which keeps the rows in the order of
                // the pieces. Passing the transaction puts the insertions in the same write as the
                // shortened first row.
                RSubtitle part = SubTitleDBHelper::insertSubtitle(parts.back(), false, true, false, &txn);
                part.text = pieces.at(i);
                part.split = true;
                parts.append(part);
            }
            // Integer division drops the remainder. For 1000–2000 ms and three pieces the share is
            // 333, so the parts end at 1333, 1666 and 1999.
            const qint64 share = (end - start) / parts.size();
            qint64 running = start;
            for (RSubtitle& part : parts) {
                part.t0 = running;
                part.t1 = running + share;
                running = part.t1;
            }
            // Gives the lost remainder to the last part, so that the row's original end, 2000 in
            // that example, is kept.
            parts.last().t1 = end;
            for (RSubtitle& part : parts) {
                // Length and range text derive from the times, so they are worked out only once
                // the last end is settled.
                part.tlen = part.t1 - part.t0;
                part.tft = part.timeRangeText();
                txn.update(part);
            }
            changed.append(parts);
        });
    }
    closeRowStep(step);
    if (changed.isEmpty())
        return;
    setStSelectionToRows(changed);
    raiseToast(QStringLiteral("🎉 ") + Texts::textChangedRows() + QStringLiteral(" %1").arg(candidates.size()));
    if (SettingsStore::read(SettingsKey::enable_analytics))
        m_services.port.trackEvent(QStringLiteral("Speaker Dash Split"), false);
}
