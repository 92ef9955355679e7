// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppEditorNeighbours.h"

#include "subtitles/ExportKit.h"
#include "dict/DictManager.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"

#include <QPointer>

namespace {

void appDictionariesMarkRunning(qint64 rowId, bool running) {
    ObjectStore::write(
        [&](WriteTxn& txn) { txn.setFields<RSubtitle>(rowId, {WriteTxn::assign(&RSubtitle::running, running)}); });
}

} // namespace

void AppEditorNeighbours::applyDictGroup(TaskEditorViewModel& editor, qint64 group, bool allRows) {
    QList<RSubtitle> rows;
    if (allRows) {
        rows = editor.visibleRows();
    } else {
        for (const RSubtitle& row : editor.subtitles())
            if (editor.stSelection().contains(row.id))
                rows << row;
        RSubtitleOrder::sortStandard(rows);
    }
    if (rows.isEmpty())
        return;
    // Snapshots are the way back from a pass over the rows.
    if (editor.snapshots.value_or(QList<RTask>()).size() < 2) {
        editor.services().port.showAlert(QString(), Texts::textPleaseUseSnapshotFeatureToBackupTranscribeRe());
        return;
    }
    const qint64 first = rows.first().id;
    appDictionariesMarkRunning(first, true);
    const QPointer<TaskEditorViewModel> alive(&editor);
    PipelineClock& clock = editor.services().clock;
    clock.after(300, &editor, [alive, rows, group, first, &clock] {
        if (!alive)
            return;
        const DictManager& dictionaries = DictManager::shared();
        dictionaries.applyDictItems(rows, dictionaries.loadDictItems(group));
        clock.after(300, alive.data(), [alive, first] {
            appDictionariesMarkRunning(first, false);
            // The editor's port takes events without properties: the group is not sent.
            if (alive)
                alive->services().port.trackEvent(QStringLiteral("Dict Editor Replace"), false);
        });
    });
}
