// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/EditorWaveform.h"

#include "editor/EditorPort.h"
#include "editor/RowOverlaps.h"
#include "editor/TaskEditorViewModel.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "waveform/WaveformTrace.h"

#include <QCoreApplication>
#include <QPointer>

#include <mutex>

using WaveformEnergy::AlignedTimes;

namespace {

// The task's rows, erased ones too, in cue order: the rows aligned and the
// rows that give them neighbours.
QList<RSubtitle> rowsInCueOrder(const TaskEditorViewModel& editor) {
    QList<RSubtitle> rows = editor.baseQuery();
    ProjectKit::sortInCueOrder(rows);
    return rows;
}

} // namespace

// New times made on the worker and not yet written on the main thread.
struct EditorWaveform::AlignRun {
    // Guards both fields below: the worker appends under it and the main thread takes the list out
    // under it.
    std::mutex mutex;
    QList<std::pair<RSubtitle, AlignedTimes>> ready;
    // True from the moment a drain is posted until it takes the rows. Rows finished in between
    // ride along, so three rows aligned before the event loop turns are written in one
    // transaction.
    bool drainPosted = false;
};

WaveformEnergy::Stats EditorWaveform::energyStatistics() const {
    return WaveformEnergy::statistics(m_datas);
}

QString EditorWaveform::alignCountText() const {
    return QString::number(m_alignCurrent) + u'/' + QString::number(m_alignTotal);
}

void EditorWaveform::writeTimes(const QList<std::pair<RSubtitle, AlignedTimes>>& rows) {
    // A posted drain can find its rows already taken by the final drain in alignmentEnded; it then
    // opens no transaction and emits nothing.
    if (rows.isEmpty())
        return;
    qint64 skipped = 0;
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            QList<RSubtitle> written;
            for (const auto& [row, times] : rows) {
                // The row is looked up again by its id and only its time fields change, so edits
                // made to its other fields during the run survive.
                const bool found = txn.modify<RSubtitle>(row.id, [&times, &written](RSubtitle& stored) {
                    stored.t0 = times.t0;
                    stored.t1 = times.t1;
                    // The length and the time text are derived from the two times and must follow
                    // them: 1000 to 2500 gives a length of 1500.
                    stored.tlen = times.t1 - times.t0;
                    stored.tft = stored.timeRangeText();
                    written.append(stored);
                });
                if (!found)
                    ++skipped;
            }
            // The marks are worked out from the rows as just written and stored in the same
            // transaction as the times.
            RowOverlaps::apply(txn, RowOverlaps::changesFor(m_editor.visibleRows(), written));
        });
    } catch (const ObjectStoreError& error) {
        LogMan::app().error(QStringLiteral("writing aligned rows failed: ") + error.message());
        // Assigned, not added: if one of five rows was missing before the write threw, the batch
        // counts as five skipped, not six.
        skipped = rows.size();
    }
    m_alignSkipped += skipped;
    m_alignCurrent += rows.size();
    emit changed();
}

void EditorWaveform::alignSubtitleToWaveform(const RSubtitle& row) {
    if (m_datas.isEmpty()) {
        qCDebug(waveformTrace).noquote() << "❌ 波形数据为空，跳过对齐";
        return;
    }
    const WaveformEnergy::Neighbours neighbours(rowsInCueOrder(m_editor));
    const std::optional<AlignedTimes> times = WaveformEnergy::alignRow(m_datas, energyStatistics(), row, neighbours);
    // Without times from alignRow nothing is written and no undo step is recorded.
    if (times)
        m_editor.recordRowStep({row.id}, [&] { writeTimes({{row, *times}}); });
    qCDebug(waveformTrace).noquote() << "🎯 字幕对齐完成";
}

void EditorWaveform::drainAlignments(const std::shared_ptr<AlignRun>& run) {
    QList<std::pair<RSubtitle, AlignedTimes>> rows;
    {
        std::lock_guard<std::mutex> lock(run->mutex);
        // The swap empties the shared list in one short step. The store is written after the lock
        // is released, so the worker can go on appending meanwhile.
        rows.swap(run->ready);
        // Cleared under the same lock as the swap: a row appended later sees false and posts its
        // own drain. Cleared any later, that row could be left waiting until the run ends.
        run->drainPosted = false;
    }
    writeTimes(rows);
}

void EditorWaveform::alignAllSubtitlesToWaveform() {
    // The counters and the open undo step belong to a single run, so a second one is turned away.
    if (m_aligning) {
        LogMan::app().info(QStringLiteral("aligning all rows: a run is already under way"));
        return;
    }
    // The request is counted before the question, so a declined one counts too. A stored 2 becomes
    // 3 and still asks; a stored 3 becomes 4 and goes straight on.
    const qint64 requests = SettingsStore::read(SettingsKey::waveform_alignall_confirmcount) + 1;
    SettingsStore::write(SettingsKey::waveform_alignall_confirmcount, requests);
    if (requests <= 3 && !m_editor.services().port.confirmAreYouSure(
                             Texts::textAutomaticallyEstimateTheStartAndEndTimeOfEac(), Texts::textOK()))
        return;
    if (!m_editor.snapshots)
        m_editor.refreshSnapshots();
    // Without a snapshot list the times of every row would change with no way back: take one.
    if (!m_editor.snapshots || m_editor.snapshots->size() <= 1)
        m_editor.quickBackup();

    const QList<RSubtitle> rows = rowsInCueOrder(m_editor);
    // The run's own copy: a reload or a removal meanwhile changes the editor's values, not these.
    const QList<float> values = m_datas;
    m_aligning = true;
    // The step covers all rows and stays open while the drains write, until alignmentEnded closes
    // it, which makes the whole run one undo step.
    m_alignStep = m_editor.openRowStep(EditorHistory::idsOf(rows));
    m_alignTotal = rows.size();
    m_alignCurrent = 0;
    m_alignSkipped = 0;
    emit changed();

    const auto run = std::make_shared<AlignRun>();
    // The posted drains run in the application's context and may arrive after this object is gone;
    // the guard is then null and they do nothing.
    const QPointer<EditorWaveform> guard(this);
    const auto work = [rows, values, run, guard](const CancelToken& cancel) {
        if (values.isEmpty()) {
            qCDebug(waveformTrace).noquote() << "❌ 波形数据为空，跳过对齐";
            return;
        }
        // The values do not change within the run: one set of thresholds for every row.
        const WaveformEnergy::Stats stats = WaveformEnergy::statistics(values);
        const WaveformEnergy::Neighbours neighbours(rows);
        for (const RSubtitle& row : rows) {
            // Asked before each row. Times already handed over stay in the run's list for the
            // final drain.
            if (cancel.isCancelled())
                return;
            const std::optional<AlignedTimes> times = WaveformEnergy::alignRow(values, stats, row, neighbours);
            if (!times)
                continue;
            bool post = false;
            {
                std::lock_guard<std::mutex> lock(run->mutex);
                run->ready.append({row, *times});
                // The exchange returns the old flag: the first waiting row gets false and posts,
                // and the rows after it get true and leave it to that drain.
                post = !std::exchange(run->drainPosted, true);
            }
            if (post)
                QMetaObject::invokeMethod(
                    qApp,
                    [guard, run] {
                        if (guard)
                            guard->drainAlignments(run);
                    },
                    Qt::QueuedConnection);
        }
    };
    m_alignWork = {m_runner.run(this, work,
                                std::function<void(const WorkResult<void>&)>(
                                    [this, run](const WorkResult<void>& result) { alignmentEnded(run, result); }))};
}

void EditorWaveform::alignmentEnded(const std::shared_ptr<AlignRun>& run, const WorkResult<void>& result) {
    // Times still waiting are written before the run counts as ended.
    drainAlignments(run);
    m_aligning = false;
    // Closed only after the last write above, so that write is still part of the step; the
    // exchange empties the member along with it.
    if (m_alignStep)
        m_editor.closeRowStep(*std::exchange(m_alignStep, std::nullopt));
    if (m_alignSkipped > 0)
        LogMan::app().info(
            QStringLiteral("aligning all rows: %1 rows were gone before their times arrived").arg(m_alignSkipped));
    if (result.error)
        LogMan::app().error(QStringLiteral("aligning all rows failed: ") + result.error->localizedDescription());
    else if (!result.cancelled)
        m_editor.raiseToast(QStringLiteral("✅ ") + Texts::textAutomaticBatchAlignmentCompleted());
    emit changed();
}
