// SPDX-License-Identifier: GPL-3.0-or-later
// Bulk merges of rows: repeated rows, runs of one speaker and sentence
// fragments. Each merge writes its groups in one transaction and records no
// undo step; the merged rows' text history is retired with it.
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel_Private.h"
#include "editor/kits/RowMergeKit.h"
#include "editor/kits/RowTextKit.h"
#include "editor/kits/TaskEditorKitViewModel.h"

#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectKit.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

namespace {
// The repeated-row merge reports through the editor's port.
class EditorMergePort final : public PipelinePort {
public:
    explicit EditorMergePort(EditorPort& port) : m_port(port) {}
    void showAlert(const QString& title, const QString& message) override { m_port.showAlert(title, message); }
    void showFailure(const QString& title, const QString& message) override { m_port.showFailure(title, message); }
    void sheetAlert(const QString& message, std::function<void()> onDismiss) override {
        // No sheet is shown here: the message goes out as an untitled alert and the callback runs
        // as soon as showAlert returns. An empty callback is skipped, since calling one would
        // throw.
        m_port.showAlert(QString(), message);
        if (onDismiss)
            onDismiss();
    }
    bool confirmWarning(const QString& message, const QString& confirmTitle) override {
        return m_port.confirmAreYouSure(message, confirmTitle);
    }
    void openModelPreferences() override {}
    void postNotification(const QString&, const QMap<QString, QString>&) override {}
    // Errors end in the log; the port's user sees nothing of them from here.
    void reportError(const DomainError& error, const std::optional<QString>&, bool) override {
        LogMan::app().error(error.localizedDescription());
    }
    void leaveBreadcrumb(const QString&) override {}
    void trackEvent(const QString& event, const QMap<QString, QString>&, bool once) override {
        m_port.trackEvent(event, once);
    }
    void playDoneSound() override {}
    void scheduleRateRequest() override {}
    void notifyProjectFinished(const QString&) override {}
    void raiseEditorExportMarks(const QString&) override {}

private:
    // Borrowed, not owned: the editor's port must outlive this adapter, which mergeGhostRows keeps
    // on its stack for a single call.
    EditorPort& m_port;
};
} // namespace

void TaskEditorViewModel::backupWhenNoSnapshot(const QString& logLine) {
    // Snapshots not loaded, none, or just one all lead to a backup; from two on, the existing ones
    // are enough.
    if (snapshots && snapshots->size() > 1)
        return;
    quickBackup();
    LogMan::app().info(logLine);
}

void TaskEditorViewModel::mergeGhostRows() {
    LogMan::app().info(QStringLiteral("merge ghost subtitles"));
    EditorMergePort port(m_services.port);
    const QList<RSubtitle> heads = ProjectKit::mergeGhostSubtitles(subtitles(), true, false, port);
    mTableHelper.lastSlientChangeRow = now();
    if (heads.isEmpty())
        return;
    // The selection passes through empty, so picking the first head is a change even if that row
    // was already the one selected.
    setStSelection({});
    setStSelection({heads.first().id});
}

// Each group is read again inside the write, so a merge never folds stale copies.
void TaskEditorViewModel::mergeRowGroups(const QList<RSubtitle>& rows, const QList<QList<qsizetype>>& groups,
                                         const RowMergeKit::Separators& separators, bool markMerged) {
    // The ids cover the whole list handed in, including rows that belong to no group.
    recordRowStep(EditorHistory::idsOf(rows), [&] {
        ObjectStore::write([&](WriteTxn& txn) {
            for (const QList<qsizetype>& group : groups) {
                // Groups hold places in rows, not ids, so rows must be the very list, in the same
                // order, that the groups were computed from. A group of 2, 3, 4 keeps the row at
                // place 2 and folds the other two into it. Groups must not be empty, as first()
                // requires an element.
                auto first = ObjectStore::object<RSubtitle>(rows.at(group.first()).id);
                if (!first)
                    continue;
                QList<RSubtitle> absorbed;
                for (qsizetype k = 1; k < group.size(); ++k)
                    if (auto row = ObjectStore::object<RSubtitle>(rows.at(group.at(k)).id))
                        absorbed.append(*row);
                // A missing head drops its whole group, a missing follower only itself; when no
                // follower is left, the head stays untouched.
                if (absorbed.isEmpty())
                    continue;
                // mergeGroup changes the head in place, so the old text is kept to tell whether
                // its text history still applies.
                const QString before = first->text;
                RowMergeKit::mergeGroup(*first, absorbed, separators, markMerged);
                if (first->text != before)
                    EditorDetail::dropTextHistory(txn, *first);
                txn.update(*first);
                // The absorbed rows are written back too, in the same transaction as their head,
                // so a merge is never stored by halves.
                for (const RSubtitle& row : absorbed)
                    txn.update(row);
            }
        });
    });
}

RowMergeKit::Separators TaskEditorViewModel::mergeSeparators(bool joinWithNewline,
                                                             const QString& firstTranslation) const {
    // One set of separators serves a whole merge, chosen from the task's two languages and a
    // sample translation.
    return RowMergeKit::separators(joinWithNewline, m_task.lang, m_task.langTranslate, firstTranslation);
}

void TaskEditorViewModel::mergeByContinuousSpeaker(const QList<RSubtitle>& rows, bool joinWithNewline) {
    LogMan::app().info(QStringLiteral("merge subtitles by continue speaker"));
    // The backup comes before the grouping, so it can be made even when no rows turn out to need
    // merging.
    backupWhenNoSnapshot(QStringLiteral("no snapshot, create one"));
    const QList<QList<qsizetype>> groups = RowMergeKit::groupsByContinuousSpeaker(rows);
    if (groups.isEmpty()) {
        raiseToast(Texts::textNoRowsNeedToMerge());
        return;
    }
    // The sample is the translation of the first group's head; taking it relies on the empty check
    // above.
    mergeRowGroups(rows, groups, mergeSeparators(joinWithNewline, rows.at(groups.first().first()).text1), true);
    LogMan::app().info(QStringLiteral("merge by continue speaker subtitles %1").arg(groups.size()));
    m_services.port.trackEvent(QStringLiteral("Merge By Speaker"), true);
}

void TaskEditorViewModel::mergeByEndPunctuation(const QList<RSubtitle>& rows, bool markMerged) {
    // This text is set for as long as a sentence split is running, so it doubles as the lock
    // against a second merge by punctuation.
    if (reformatSingleRowByEndPunctuationState) {
        raiseToast(QStringLiteral("⚠️ ") + Texts::textSubtitlesAreBeingBatchAlignedPleaseWait());
        return;
    }
    LogMan::app().info(QStringLiteral("merge subtitles by end punctuation step2"));
    backupWhenNoSnapshot(QStringLiteral("no snapshot, create one"));
    const QList<QList<qsizetype>> groups = RowMergeKit::groupsByEndPunctuation(rows);
    // Ids are handed on rather than rows, because the merge makes the copies in rows out of date.
    QList<qint64> handOver;
    if (groups.isEmpty()) {
        raiseToast(Texts::textNoRowsNeedToMerge());
        // Even with nothing to merge, a single row may hold several sentences, so every row still
        // goes to the split.
        for (const RSubtitle& row : rows)
            handOver.append(row.id);
    } else {
        mergeRowGroups(rows, groups, mergeSeparators(false, rows.at(groups.first().first()).text1), markMerged);
        LogMan::app().info(QStringLiteral("merge by end punctuation subtitles %1").arg(groups.size()));
        m_services.port.trackEvent(QStringLiteral("Merge End Punctuation"), true);
        for (const RSubtitle& row : rows) {
            const auto stored = ObjectStore::object<RSubtitle>(row.id);
            // Rows absorbed by the merge are marked deleted and drop out here; heads and rows
            // outside any group go on.
            if (stored && stored->state != SubtitleState::deleted)
                handOver.append(row.id);
        }
    }
    m_services.clock.after(0, this, [this, handOver] { splitRowsIntoSentences(handOver); });
}

// The second phase: rows holding several sentences become one row per
// sentence, one row per turn of the main queue, so the table and the progress
// text keep up. It ends silently when the model is gone.
void TaskEditorViewModel::splitRowsIntoSentences(const QList<qint64>& rowIds) {
    QList<QPair<qint64, QString>> work;
    for (qint64 id : rowIds) {
        const auto row = ObjectStore::object<RSubtitle>(id);
        if (!row || row->state == SubtitleState::deleted)
            continue;
        const QString lines = TaskEditorKitViewModel::breakIntoSentenceLines(row->text).trimmed();
        // Trimming and skipping empty parts keep stray line breaks from counting: "Hello.\nBye.\n"
        // gives two parts and is queued, "Hello.\n" gives one and is left alone.
        if (lines.split(u'\n', Qt::SkipEmptyParts).size() >= 2)
            work.append({id, lines});
    }
    // Leaving before the progress text is set means no lock is taken and no finished message
    // appears.
    if (work.isEmpty())
        return;
    // From here on the run must reach the end of work, where splitSentenceRow resets this text;
    // until then further punctuation merges are turned away.
    reformatSingleRowByEndPunctuationState = QStringLiteral("0/%1").arg(work.size());
    emit kitRunningChanged(Texts::textMergeByEndPunctuation());
    m_services.clock.after(1, this, [this, work] { splitSentenceRow(work, 0); });
}

// Handles one entry of work, then schedules itself for the next. With three entries, calls 0, 1
// and 2 show "0/3", "1/3" and "2/3", counting the rows already passed, and call 3 clears the
// progress and reports the end.
void TaskEditorViewModel::splitSentenceRow(const QList<QPair<qint64, QString>>& work, qsizetype index) {
    if (index >= work.size()) {
        reformatSingleRowByEndPunctuationState.reset();
        emit kitRunningChanged(std::nullopt);
        raiseToast(Texts::textMergeFinished());
        return;
    }
    reformatSingleRowByEndPunctuationState = QStringLiteral("%1/%2").arg(index).arg(work.size());
    markChanged();
    // The row may have been changed or removed since the list was built, so it is read afresh; one
    // that is no longer normal is passed over, though the count still moves on.
    if (const auto row = ObjectStore::object<RSubtitle>(work.at(index).first);
        row && row->state == SubtitleState::normal) {
        try {
            // The split and the retired history commit together.
            recordRowStep({row->id}, [&] {
                ObjectStore::write([&](WriteTxn& txn) {
                    RowTextKit::splitRowByLines(*row, work.at(index).second);
                    // The copy in row is const and still holds the text from before the split, so
                    // the stored row is fetched again; updating from the old copy would put the
                    // unsplit text back.
                    if (auto stored = ObjectStore::object<RSubtitle>(row->id)) {
                        EditorDetail::dropTextHistory(txn, *stored);
                        txn.update(*stored);
                    }
                });
            });
        } catch (const DomainError& error) {
            // A row that fails to split is only logged, and the rest of the run continues.
            LogMan::app().warning(QStringLiteral("sentence split skipped: ") + error.localizedDescription());
        }
    }
    // Scheduled outside the try, so a split, skipped or failed row alike leads to the next turn
    // and finally to the reset of the progress text.
    m_services.clock.after(1, this, [this, work, index] { splitSentenceRow(work, index + 1); });
}
