// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppEditorNeighbours.h"

#include "dict/DictManager.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "subtitles/ExportKit.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"

#include <QPointer>
#include <algorithm>

namespace {

void appDictionariesMarkRunning(qint64 rowId, bool running) {
    ObjectStore::write(
        [&](WriteTxn& txn) { txn.setFields<RSubtitle>(rowId, {WriteTxn::assign(&RSubtitle::running, running)}); });
}

// The window stays open while a pass runs: a row edited meanwhile is passed
// again from its texts as stored now, on the main thread just before the
// batch is written, so the pass never writes over an edit; a row the entries
// no longer change drops out.
void redoEditedRows(const QHash<qint64, std::pair<QString, QString>>& readTexts, const QList<VDictItem>& items,
                    std::optional<QList<VDictItem>>& mainItems, QList<DictRowOutcome>& outcomes) {
    for (DictRowOutcome& outcome : outcomes) {
        const auto read = readTexts.constFind(outcome.id);
        const std::optional<RSubtitle> now = ObjectStore::object<RSubtitle>(outcome.id);
        if (!now || read == readTexts.constEnd() || (now->text == read->first && now->text1 == read->second))
            continue;
        if (!mainItems) {
            mainItems = items;
            for (VDictItem& item : *mainItems)
                item.prepare();
        }
        DictReplaceResult again = DictReplaceResult::of(*now);
        again.applyAll(*mainItems);
        outcome.outcome = std::move(again);
    }
    outcomes.erase(
        std::remove_if(outcomes.begin(), outcomes.end(), [](const DictRowOutcome& o) { return !o.outcome.changed(); }),
        outcomes.end());
}

} // namespace

// One batch of a pass, worked out on the runner: the rows it changed, the
// entries it skipped, and how many of its rows it went through before a cancel.
struct AppDictPassBatch {
    QList<DictRowOutcome> outcomes;
    DictSkipTally skipped;
    qsizetype done = 0;
};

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
        // Then the snapshot window, where the user makes one; the pass waits
        // for the command to be given again.
        editor.services().port.alertThen(Texts::textPleaseUseSnapshotFeatureToBackupTranscribeRe(),
                                         [guard = QPointer(&editor)] {
                                             if (guard)
                                                 guard->services().port.openSnapshotWindow(*guard);
                                         });
        return;
    }
    for (auto it = m_dictPasses.begin(); it != m_dictPasses.end();)
        it = it.value()->editor ? std::next(it) : m_dictPasses.erase(it);
    // One pass at a time per editor.
    if (m_dictPasses.contains(&editor))
        return;
    auto pass = std::make_shared<DictPass>();
    pass->editor = &editor;
    pass->rows = rows;
    for (const RSubtitle& row : rows)
        pass->readTexts.insert(row.id, {row.text, row.text1});
    pass->first = rows.first().id;
    pass->step = editor.openRowStep(EditorHistory::idsOf(rows));
    m_dictPasses.insert(&editor, pass);
    appDictionariesMarkRunning(pass->first, true);
    editor.setDictPass(true, 0);
    editor.services().clock.after(300, &editor, [this, pass, group] {
        if (!pass->editor)
            return;
        if (!pass->cancelled)
            pass->items = DictManager::shared().loadDictItems(group);
        nextDictBatch(pass);
    });
}

void AppEditorNeighbours::cancelDictPass(TaskEditorViewModel& editor) {
    const auto found = m_dictPasses.constFind(&editor);
    if (found == m_dictPasses.constEnd())
        return;
    (*found)->cancelled = true;
    for (const WorkHandle& work : std::as_const((*found)->works))
        work.cancel();
}

// The rows go to the runner in batches, a few at once (a pattern stopped by
// its match limit costs its full time on every row, so one thread would take
// long). Each batch's changed rows are written on the main thread in one write
// transaction, so a cancelled pass leaves every row either as it was or with
// its texts and its log together.
void AppEditorNeighbours::nextDictBatch(const std::shared_ptr<DictPass>& pass) {
    if (!pass->editor)
        return;
    constexpr qsizetype batchRows = 25;
    constexpr int batchesAtOnce = 4;
    const qsizetype total = pass->rows.size();
    while (!pass->cancelled && !pass->items.isEmpty() && pass->works.size() < batchesAtOnce && pass->next < total) {
        const qsizetype base = pass->next;
        const QList<RSubtitle> batch = pass->rows.mid(base, batchRows);
        pass->next += batch.size();
        pass->done.insert(base, 0);
        const auto showProgress = [pass, total] {
            qsizetype done = 0;
            for (const qsizetype rows : std::as_const(pass->done))
                done += rows;
            if (pass->editor)
                pass->editor->setDictPass(true, double(done) / double(total));
        };
        pass->works.insert(base,
                           m_runner.run(
                               pass->editor.data(),
                               [batch, items = pass->items](const CancelToken& cancel, const Progress& progress) {
                                   AppDictPassBatch out;
                                   const auto step = [&](double value) {
                                       out.done = qsizetype(value * double(batch.size()) + 0.5);
                                       if (progress)
                                           progress(value);
                                   };
                                   out.outcomes = DictManager::passRows(
                                       batch, items, [&cancel] { return cancel.isCancelled(); }, step, out.skipped);
                                   return out;
                               },
                               std::function<void(const WorkResult<AppDictPassBatch>&)>(
                                   [this, pass, base, showProgress](const WorkResult<AppDictPassBatch>& result) {
                                       pass->works.remove(base);
                                       if (result.value) {
                                           QList<DictRowOutcome> outcomes = result.value->outcomes;
                                           redoEditedRows(pass->readTexts, pass->items, pass->mainItems, outcomes);
                                           DictManager::storeOutcomes(outcomes);
                                           pass->skipped.add(result.value->skipped);
                                           pass->done.insert(base, result.value->done);
                                       }
                                       if (result.cancelled)
                                           pass->cancelled = true;
                                       if (result.error && pass->error.isEmpty()) {
                                           pass->cancelled = true;
                                           pass->error = result.error->localizedDescription();
                                       }
                                       showProgress();
                                       nextDictBatch(pass);
                                   }),
                               [pass, base, size = batch.size(), showProgress](double value) {
                                   // A batch counts whole only once its rows are written (its
                                   // result below), so the whole pass shows 100 % when it is
                                   // written, not when the workers are done; a report that comes
                                   // after the result changes nothing.
                                   if (!pass->works.contains(base))
                                       return;
                                   pass->done.insert(base, std::min(size - 1, qsizetype(value * double(size) + 0.5)));
                                   showProgress();
                               }));
    }
    if (pass->works.isEmpty())
        endDictPass(pass);
}

void AppEditorNeighbours::endDictPass(const std::shared_ptr<DictPass>& pass) {
    TaskEditorViewModel* editor = pass->editor.data();
    if (!editor)
        return;
    editor->services().clock.after(300, editor, [this, pass] {
        if (m_dictPasses.value(pass->editor.data()) == pass)
            m_dictPasses.remove(pass->editor.data());
        appDictionariesMarkRunning(pass->first, false);
        TaskEditorViewModel* editor = pass->editor.data();
        if (!editor)
            return;
        editor->closeRowStep(pass->step);
        editor->setDictPass(false, 1);
        // The editor's port takes events without properties: the group is not sent.
        editor->services().port.trackEvent(QStringLiteral("Dict Editor Replace"), false);
        // One message for the whole pass: what failed, else the entries skipped and on how many rows.
        if (!pass->error.isEmpty())
            editor->services().port.showFailure(QString(), pass->error);
        else if (!pass->skipped.isEmpty())
            editor->services().port.showAlert(QString(), pass->skipped.message());
    });
}
