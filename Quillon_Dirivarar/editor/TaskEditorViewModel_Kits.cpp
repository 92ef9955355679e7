// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorPort.h"
#include "editor/kits/PastedTimecodeKit.h"
#include "editor/kits/QuickEditorPanelModel.h"
#include "editor/kits/RowTextKit.h"
#include "editor/kits/SpeakerRowKit.h"
#include "editor/kits/TaskExportMenuPlan.h"
#include "editor/kits/TuneWindowModel.h"
#include "editor/kits/WrapViewModel.h"

#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "velkkit/DomainError.h"

#include <algorithm>

namespace {
QList<qint64> idsOf(const QList<RSubtitle>& rows) {
    QList<qint64> ids;
    ids.reserve(rows.size());
    for (const RSubtitle& row : rows)
        ids.append(row.id);
    return ids;
}
} // namespace

QList<RSubtitle> TaskEditorViewModel::distributeTextOverRows(const QList<RSubtitle>& rows, const QString& text,
                                                             bool markAndSelect) {
    if (rows.isEmpty())
        return {};
    QList<RSubtitle> result;
    try {
        // The rewrite and the drop of the text history share one write, inside one recorded step.
        // History goes for the rows given and for the rows returned, since the two lists need not
        // hold the same ids.
        result = recordRowStep(idsOf(rows), [&] {
            return ObjectStore::write([&](WriteTxn&) {
                QList<RSubtitle> out = RowTextKit::distributeTextOverRows(rows, text, markAndSelect);
                dropTextHistory(idsOf(rows) + idsOf(out));
                return out;
            });
        });
    } catch (const DomainError& error) {
        // A DomainError ends here with an empty list: no selection is changed and no event is
        // tracked. Other exceptions travel on to the caller.
        m_services.port.showFailure(QString(), error.localizedDescription());
        return {};
    }
    if (markAndSelect)
        setStSelectionToRows(result);
    m_services.port.trackEvent(QStringLiteral("Subtitle Tune"), true);
    return result;
}

void TaskEditorViewModel::splitRowByLines(const RSubtitle& row, const QString& text) {
    QList<RSubtitle> parts;
    try {
        // The step is recorded against the source row alone. The ids of the parts are known only
        // once the split is done, so their history is dropped inside the write.
        parts = recordRowStep({row.id}, [&] {
            return ObjectStore::write([&](WriteTxn&) {
                QList<RSubtitle> out = RowTextKit::splitRowByLines(row, text);
                dropTextHistory(idsOf(out));
                return out;
            });
        });
    } catch (const DomainError& error) {
        m_services.port.showFailure(QString(), error.localizedDescription());
        return;
    }
    // One line only replaces the text: times and selection stay.
    if (parts.size() > 1)
        setStSelectionToRows(parts);
}

void TaskEditorViewModel::combineSelectedRows() {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (rows.size() < 2)
        return;
    // The rows were already read into a local list, so the selection can be emptied before the
    // combine and does not keep pointing at rows that were merged away.
    setStSelection({});
    const std::optional<RSubtitle> combined = recordRowStep(idsOf(rows), [&] {
        return ObjectStore::write([&](WriteTxn&) {
            std::optional<RSubtitle> first = RowTextKit::combineRows(rows);
            dropTextHistory(idsOf(rows));
            return first;
        });
    });
    if (!combined)
        return;
    const qint64 id = combined->id;
    // Only the id is kept for the delayed call. Clearing first makes the selection change even if
    // this row was selected meanwhile, and the scroll comes last because it goes by the selection.
    m_services.clock.after(600, this, [this, id] {
        setStSelection({});
        setStSelection({id});
        scrollToFirstSelectedRow();
    });
}

// The toast counts the rows that were stored, which may be fewer than the
// lines read when a time code does not give whole numbers.
void TaskEditorViewModel::pasteOtherAppFormatA() {
    QList<PasteContentA> lines;
    try {
        // Parsing comes before any storing, so text that cannot be read ends in a toast with
        // nothing written. A store failure is caught apart because its sentence is built by
        // StoreFailure.
        lines = PastedTimecodeKit::parse(m_services.port.clipboardText());
    } catch (const DomainError& error) {
        raiseToast(error.localizedDescription());
        return;
    }
    PastedTimecodeKit::Pasted pasted;
    try {
        pasted = PastedTimecodeKit::store(m_project, m_task, lines);
    } catch (const ObjectStoreError& error) {
        raiseToast(StoreFailure::sentence(error));
        return;
    }
    const RTask task = pasted.task;
    // Handed to the clock with no delay rather than called here. The task is captured by copy, as
    // the local result is gone once this method returns.
    m_services.clock.after(0, this, [this, task] { switchTask(task); });
    raiseToast(PastedTimecodeKit::successToast(pasted.rows.size()));
}

void TaskEditorViewModel::parseSubtitleSpeakers(const QList<RSubtitle>& rows) {
    if (rows.isEmpty())
        return;
    SpeakerRowKit::SpeakerSplit split;
    try {
        split = recordRowStep(idsOf(rows), [&] {
            return ObjectStore::write([&](WriteTxn&) {
                SpeakerRowKit::SpeakerSplit out = SpeakerRowKit::parseSubtitleSpeakers(rows, m_task);
                dropTextHistory(idsOf(rows) + idsOf(out.rows));
                return out;
            });
        });
    } catch (const DomainError& error) {
        m_services.port.showFailure(QString(), error.localizedDescription());
        return;
    }
    LogMan::app().info(QStringLiteral("split rows by speaker tags: %1 rows, speakers %2")
                           .arg(split.rows.size())
                           .arg(split.speakers.join(u';')));
    // Reached only after a successful split. The records are loaded again before the change is
    // announced, so that listeners do not read the old ones.
    reloadRecords();
    markChanged();
}

void TaskEditorViewModel::eraseMusicRows(const QList<RSubtitle>& rows) {
    // Unlike the splits and wraps, this drops no text history; it is only recorded as a row step,
    // and the toast is made from its result.
    raiseToast(
        SpeakerRowKit::eraseToast(recordRowStep(idsOf(rows), [&] { return SpeakerRowKit::eraseMusicRows(rows); })));
}

qint64 TaskEditorViewModel::wrapRows(const WrapViewModel& wrap, qint64 maxChars) {
    const QList<RSubtitle> rows = selectedOrAllRows();
    return recordRowStep(idsOf(rows), [&] {
        return ObjectStore::write([&](WriteTxn&) {
            const qint64 count = wrap.wrapRowsByLength(rows, maxChars);
            // Only a count comes back, not which rows were wrapped, so every row handed in loses
            // its text history, even one the wrap left as it was.
            dropTextHistory(idsOf(rows));
            return count;
        });
    });
}

qint64 TaskEditorViewModel::removeLineBreaks(const WrapViewModel& wrap) {
    const QList<RSubtitle> rows = selectedOrAllRows();
    return recordRowStep(idsOf(rows), [&] {
        return ObjectStore::write([&](WriteTxn&) {
            const qint64 count = wrap.wrapRowsByWords(rows);
            dropTextHistory(idsOf(rows));
            return count;
        });
    });
}

TaskExportMenuPlan TaskEditorViewModel::exportMenuPlan() const {
    return TaskExportMenu::plan(m_project, m_task);
}

void TaskEditorViewModel::quickEditorPanelAppeared() {
    QuickEditorPanelModel::appeared();
    // The content depends on whether anything is selected, so it is settled before a selection is
    // made below. With no row to select, the selection stays as it is.
    const auto content = QuickEditorPanelModel::content(!m_stSelection.isEmpty());
    if (const auto id = QuickEditorPanelModel::rowToSelect(content, subtitles()))
        setStSelection({*id});
}

QList<RSubtitle> TaskEditorViewModel::applyTune(const TuneWindowModel& window, const QString& text) {
    // The window's rows may have changed since it opened: take them as stored now, in cue order.
    QList<RSubtitle> rows;
    // Rows that are gone or no longer in the normal state are left out. If one of three was erased
    // since, the text is spread over the other two; if none is left, distributeTextOverRows
    // returns an empty list before any step is recorded.
    for (const RSubtitle& row : window.rows())
        if (auto stored = ObjectStore::object<RSubtitle>(row.id); stored && stored->state == SubtitleState::normal)
            rows.append(*stored);
    // The text is handed out in list order, so the order decides which row gets which part. Rows
    // that compare equal keep the window's order.
    std::stable_sort(rows.begin(), rows.end(), EditorRows::orderLess);
    return distributeTextOverRows(rows, text, true);
}
