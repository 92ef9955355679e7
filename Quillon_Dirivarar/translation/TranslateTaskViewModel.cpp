// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/TranslateTaskViewModel.h"

#include "editor/ServiceAnswers.h"
#include "editor/TaskEditorViewModel.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "shared/ui/TypedTexts.h"
#include "texts/Texts.h"
#include "translation/TranslatePort.h"
#include "translation/TranslationRun.h"

#include <atomic>
#include <cstdio>

namespace {

// Keeps the state of one project's translation and writes the answers into its rows. enqueueRows
// either hands rows back for a loop to translate or leaves them waiting for the running one, and
// runLoop starts that loop. rowTranslated and rowFailed count each answer and queue a row change,
// and writeQueuedRows stores what has gathered together with the progress. runEnded closes a run:
// it writes the rest, resets the counts, then calls the completion and the steps kept by afterRun.
std::atomic<int> translateModelInstances{0};

} // namespace

// The first model gets number 1, and as the counter never goes down, a released model's number is
// not used again.
TranslateTaskViewModel::TranslateTaskViewModel(TranslateServices& services, TaskEditorViewModel* editor,
                                               QObject* parent)
    : QObject(parent), m_services(services), m_editor(editor), m_instance(++translateModelInstances) {
    std::fprintf(stderr, "✅✅✅ TranslationVM %d Create!!\n", m_instance);
}

TranslateTaskViewModel::~TranslateTaskViewModel() {
    // Answers already received are the person's work: written, not dropped.
    if (!m_queuedRows.empty()) {
        // An exception leaving a destructor would end the program, so a failed write is logged and
        // goes no further.
        try {
            writeQueuedRows();
        } catch (const std::exception& error) {
            LogMan::app().error(QStringLiteral("translated rows not written: %1").arg(QString::fromUtf8(error.what())));
        }
    }
    LogMan::app().trace(QStringLiteral("✅✅✅ TranslationVM %1 released 💯").arg(m_instance));
}

TaskEditorViewModel* TranslateTaskViewModel::taskEditViewModel() const {
    // The pointer turns null when the editor is destroyed and the cast keeps the null, so callers
    // check the result on each use.
    return static_cast<TaskEditorViewModel*>(m_editor.data());
}

ProjectViewModel* TranslateTaskViewModel::projectVM() const {
    const std::lock_guard lock(m_projectMutex);
    return static_cast<ProjectViewModel*>(m_projectVM.data());
}

void TranslateTaskViewModel::setProjectVM(ProjectViewModel* vm) {
    const std::lock_guard lock(m_projectMutex);
    m_projectVM = vm;
}

void TranslateTaskViewModel::setState(TranslateState state) {
    if (m_state == state)
        return;
    m_state = state;
    emit changed();
}

// With reset, the caller takes up the waiting list itself: the list is emptied and its rows are
// returned although the state is already translating. Without it, rows that come during a
// translation join the list and the caller gets none.
QList<RSubtitle> TranslateTaskViewModel::enqueueRows(const QList<RSubtitle>& handed, bool reset) {
    // Rows are plain copies already: a loop reads them and never the live
    // record. Copied here, as the loop hands in the waiting list itself.
    const QList<RSubtitle> rows = handed;
    if (reset)
        waitingRows.clear();
    if (!reset && m_state == TranslateState::translating) {
        LogMan::app().debug(QStringLiteral("Current translate. task add to waitlist %1").arg(rows.size()));
        waitingRows.append(rows);
        // The total grows at once, so the progress can fall: a run at 3/10 that gets 5 more rows
        // goes on at 3/15.
        m_totalRows += rows.size();
        updateProgress();
        emit changed();
        return {};
    }
    // At once, so a second start in the same turn joins this run.
    m_state = TranslateState::translating;
    // A total above 0 belongs to the run in progress. Its waiting rows were added to the total
    // when they joined, so taking them up must not count them again.
    if (m_totalRows == 0) {
        m_progressPercent = 0;
        m_totalRows = rows.size();
        m_finishedRows = 0;
    }
    emit changed();
    return rows;
}

void TranslateTaskViewModel::updateProgress() {
    // Without a row id the queue is written at once, and the empty change is neither queued nor
    // called.
    finishRowWrite(std::nullopt, [](RSubtitle&) {});
}

void TranslateTaskViewModel::finishRowWrite(std::optional<qint64> rowId, std::function<void(RSubtitle&)> change) {
    // Converted before dividing, as whole numbers would give 0 up to the last row; 3 of 12 rows
    // give 0.25. A total of 0 gives 0 and is not divided by.
    m_progressPercent = m_totalRows > 0 ? float(m_finishedRows) / float(m_totalRows) : 0.0f;
    if (!rowId) {
        writeQueuedRows();
        return;
    }
    m_queuedRows.push_back({*rowId, std::move(change)});
    emit changed();
    // The write already posted takes along every change queued before it runs, so one is enough.
    if (m_writeQueued)
        return;
    m_writeQueued = true;
    // Qt drops the posted call when the model is destroyed first; the destructor then writes the
    // rows.
    QMetaObject::invokeMethod(this, &TranslateTaskViewModel::writeQueuedRows, Qt::QueuedConnection);
}

void TranslateTaskViewModel::writeQueuedRows() {
    // Cleared first, so the next change posts a write of its own. A call posted before a direct
    // write still arrives; if nothing was queued since, it stores the progress alone.
    m_writeQueued = false;
    std::vector<QueuedRowChange> queued;
    // Taken out before the write, so no change is applied twice and one queued meanwhile goes to
    // the next batch.
    queued.swap(m_queuedRows);
    ProjectViewModel* vm = projectVM();
    const QString progress = vm ? QStringLiteral("%1/%2").arg(m_finishedRows).arg(m_totalRows) : QString();
    // Without a project view model there is no progress to store, and a transaction is opened only
    // for row changes.
    if (vm || !queued.empty()) {
        ObjectStore::write([&](WriteTxn& t) {
            if (vm)
                t.setFields<RProject>(vm->projectId, {WriteTxn::assign(&RProject::autoTransState, progress)});
            for (const QueuedRowChange& row : queued) {
                auto stored = ObjectStore::object<RSubtitle>(row.rowId);
                if (!stored) {
                    LogMan::app().debug(QStringLiteral("translated row %1 is gone, skipped").arg(row.rowId));
                    continue;
                }
                // Both versions are handed to updateChanged, so the copy must be taken before the
                // change runs.
                const RSubtitle before = *stored;
                row.change(*stored);
                t.updateChanged(before, *stored);
            }
        });
    }
    // The view model's own copy follows after the transaction, so a write that throws leaves it as
    // it was.
    if (vm)
        vm->project.autoTransState = progress;
    emit changed();
}

void TranslateTaskViewModel::markTranslating() {
    setState(TranslateState::translating);
}

void TranslateTaskViewModel::allSubtasksFinished() {
    LogMan::app().debug(QStringLiteral("all translate subtasks finished!"));
    m_state = TranslateState::finished;
    // A total of 0 is what makes the next enqueueRows start counting afresh. The percentage keeps
    // its last value until then.
    m_totalRows = 0;
    m_finishedRows = 0;
    emit changed();
}

void TranslateTaskViewModel::writeTranslation(TranslateSaveToColumn column, RSubtitle& row, const QString& text) {
    ServiceAnswers::translationPlace(column).write(row, text);
}

void TranslateTaskViewModel::writeFailure(TranslateSaveToColumn column, RSubtitle& row, const QString& reason) {
    // A failed request is no translation: the row keeps what it holds in
    // every column and is flagged with the reason, shown by the table's mark.
    ServiceAnswers::markFailure(row, ServiceAnswers::translationPlace(column), reason);
}

namespace {

// The row as stored now, changed in its own transaction; false when it has gone.
template <class F> bool writeStoredRow(qint64 id, F&& change) {
    return ObjectStore::write([&](WriteTxn& t) {
        auto stored = ObjectStore::object<RSubtitle>(id);
        if (!stored)
            return false;
        const RSubtitle before = *stored;
        change(*stored);
        t.updateChanged(before, *stored);
        return true;
    });
}

} // namespace

void TranslateTaskViewModel::rowTranslated(TranslateSaveToColumn column, const RSubtitle& row, const QString& text) {
    // Counted before finishRowWrite, which works out the percentage from this number.
    ++m_finishedRows;
    // The row is kept as it was when asked, so that it can be held against the row as stored at
    // the time of writing.
    finishRowWrite(row.id, [column, text, asked = row](RSubtitle& stored) {
        ServiceAnswers::take(stored, asked, ServiceAnswers::translationPlace(column), text);
    });
}

void TranslateTaskViewModel::rowFailed(TranslateSaveToColumn column, const RSubtitle& row, const QString& reason) {
    // A failed row counts as finished too: a run of 10 rows with 2 failures still reaches 10/10.
    ++m_finishedRows;
    finishRowWrite(row.id, [column, reason](RSubtitle& stored) { writeFailure(column, stored, reason); });
}

bool TranslateTaskViewModel::hasEarlierTranslation(TranslateSaveToColumn column, const RSubtitle& row) {
    switch (column) {
    case TranslateSaveToColumn::memo:
        return !row.memo.isEmpty();
    case TranslateSaveToColumn::text1:
        return !row.text1.isEmpty();
    case TranslateSaveToColumn::text:
        break;
    }
    return true;
}

QString TranslateTaskViewModel::failedRowsMessage(const FailedRows& failed) {
    const QString reason = failed.firstReason.isEmpty() ? Texts::textUnknownReason() : failed.firstReason;
    // The number keeping a translation plays no part here, as hasEarlierTranslation is true for
    // each row in this column.
    if (failed.column == TranslateSaveToColumn::text)
        return Texts::textRowsNotTranslated1TheyKeepTheirEarlierTextTh().arg(failed.count).arg(reason);
    // Of 5 failed rows, 5 keeping a translation give this message, 0 the next one, and 2 the mixed
    // one, which names that number as well.
    if (failed.keepingTranslation >= failed.count)
        return Texts::textRowsNotTranslated1TheyKeepTheirEarlierTransl().arg(failed.count).arg(reason);
    if (failed.keepingTranslation <= 0)
        return Texts::textRowsNotTranslated1TheyStayUntranslatedTheFir().arg(failed.count).arg(reason);
    // The reason is filled in last, so a percent sign and digit inside it are not taken for a
    // placeholder.
    return Texts::textRowsNotTranslated1ThoseThatHadATranslationKe()
        .arg(failed.count)
        .arg(failed.keepingTranslation)
        .arg(reason);
}

void TranslateTaskViewModel::reportFailedRows(const FailedRows& failed, bool configuration, bool silent) {
    if (failed.count <= 0)
        return;
    const QString message = failedRowsMessage(failed);
    LogMan::app().error(message);
    // The background road goes on by itself: a notice, unless the settings
    // keep every run from translating.
    if (silent && !configuration)
        m_services.port.showToast(message);
    else
        m_services.port.showErrorAlert(message);
}

void TranslateTaskViewModel::storeDictResult(const RSubtitle& row, const DictReplaceResult& outcome) {
    writeStoredRow(row.id, [&](RSubtitle& stored) { DictManager::storeDictLog(stored, outcome); });
}

void TranslateTaskViewModel::refreshEditorFrame() {
    TaskEditorViewModel* editor = taskEditViewModel();
    if (!editor)
        return;
    const EditorLayout layout = editor->projectEditorLayout();
    if (layout == EditorLayout::hstack || layout == EditorLayout::hstackLeft)
        editor->refreshPausedVideoFrame();
}

void TranslateTaskViewModel::refreshEditorAfterRun() {
    TaskEditorViewModel* editor = taskEditViewModel();
    if (!editor)
        return;
    editor->setStSelection({});
    ++editor->exportSubSRTMark;
    ++editor->exportSubBigTextMark;
}

std::optional<QString> TranslateTaskViewModel::answerPanelText() const {
    TaskEditorViewModel* editor = taskEditViewModel();
    if (!editor)
        return std::nullopt;
    const QString taskId = editor->task().taskId;
    const auto stored = ObjectStore::object<RTask>(taskId);
    // A task missing from the store falls back to an empty text, which stays distinct from the
    // none returned without an editor.
    return TypedTexts::current(TypedTexts::textAnswer(taskId), stored ? stored->taskViewTextAssiatant : QString());
}

void TranslateTaskViewModel::storeTextTranslation(const QString& text, const Done& completion) {
    if (TaskEditorViewModel* editor = taskEditViewModel()) {
        // The translated text replaces the answer panel's as one undo step.
        editor->recordRowStep({},
                              [&] {
                                  // Written inside the recorded step, so undo covers it; the row
                                  // list is empty because only the panel's text changes.
                                  ObjectStore::write([&](WriteTxn& t) {
                                      t.modify<RTask>(editor->task().taskId, [&](RTask& stored) {
                                          stored.taskViewTextAssiatant = text;
                                          if (!stored.taskViewTextResult1Show)
                                              stored.taskViewTextResult1Show = true;
                                      });
                                  });
                              },
                              {.textAnswer = true});
        editor->reloadRecords();
    }
    // Reached without an editor too: nothing is stored then, but the run must still end, or
    // isRunning would stay true and the afterRun steps would never be called.
    m_textRunActive = false;
    runEnded(completion);
}

QList<VDictItem> TranslateTaskViewModel::loadDictItems() const {
    std::optional<RTask> task;
    // The editor's task comes first, then the latest task of the silent task's project, then that
    // of the batch project. The first of these present decides alone: when its task is not found,
    // the others are not tried.
    if (TaskEditorViewModel* editor = taskEditViewModel()) {
        task = ObjectStore::object<RTask>(editor->task().taskId);
    } else if (ProjectViewModel* vm = projectVM()) {
        if (const auto project = ObjectStore::object<RProject>(vm->projectId))
            task = ObjectStore::resolve(project->latestTask);
    } else if (m_batchProject) {
        if (const auto project = ObjectStore::object<RProject>(m_batchProject->projectId))
            task = ObjectStore::resolve(project->latestTask);
    }
    if (!task || !task->dictTranslateEnable || !m_services.asTranslationEntries)
        return {};
    return m_services.asTranslationEntries(task->dictTranslateGroup);
}

bool TranslateTaskViewModel::interrupt() {
    if (!isRunning())
        return false;
    // Set before the cancel, so a loop that ends inside it can move on to finished without being
    // set back to interrupting.
    setState(TranslateState::interrupting);
    // A single text has no loop to cancel; it stays interrupting until its answer arrives and ends
    // the run.
    if (m_run)
        m_run->cancel();
    return true;
}

void TranslateTaskViewModel::runLoop(const QList<RSubtitle>& rows, EngineSetup setup, QList<VDictItem> dictItems,
                                     Done completion, bool countInLog) {
    m_run = TranslationRun::start(shared_from_this(), std::move(setup), std::move(dictItems), rows,
                                  std::move(completion), countInLog);
    // A run can end before start returns, and the assignment above would then keep it as the
    // current one; it is let go here so interrupt does not cancel a run that is over.
    if (m_run && m_run->hasEnded())
        m_run = nullptr;
}

void TranslateTaskViewModel::runSingleText(const QString& text, const RowTranslator& translate, Done completion) {
    // Set before the request goes out, so the model counts as running even when the engine answers
    // at once.
    markTranslating();
    m_textRunActive = true;
    // The answer holds the model through this pointer, so it outlives the request even when the
    // hub has put another in its place.
    auto keep = shared_from_this();
    // The answer panel as the person has it when the text is sent: one
    // changed while the translation is out keeps the change.
    const std::optional<QString> asked = answerPanelText();
    translate(text, RSubtitle(), [keep, text, asked, completion = std::move(completion)](TranslateOutcome outcome) {
        // The panel keeps its translation for an answer that is none for the
        // text, as a row keeps its own.
        const QString* translated = std::get_if<QString>(&outcome);
        const std::optional<QString> problem =
            translated ? ServiceAnswers::wholeTextProblem(text, *translated, ServiceAnswers::kMaxWholeTextChars)
                       : std::nullopt;
        // Without an editor both sides are none and equal, so the run goes on to its end. An
        // editor closed since the request gives none against a text, which counts as changed.
        if (translated && !problem && keep->answerPanelText() != asked) {
            keep->m_services.port.showToast(Texts::textTheTextWasChangedWhileTheAnswerWasOnItsWaySo());
            keep->m_textRunActive = false;
            keep->runEnded(completion);
            return;
        }
        if (translated && !problem) {
            keep->storeTextTranslation(*translated, completion);
            return;
        }
        // The run ends here too, so the next translation can start.
        keep->m_services.port.showToast(problem ? Texts::textNotTranslated1().arg(*problem)
                                                : std::get<TranslateFailure>(outcome).message);
        keep->m_textRunActive = false;
        keep->runEnded(completion);
    });
}

void TranslateTaskViewModel::afterRun(Done step) {
    if (!isRunning()) {
        step();
        return;
    }
    m_afterRun.append(std::move(step));
}

void TranslateTaskViewModel::runEnded(const Done& completion) {
    m_run = nullptr;
    // The last answers are in their rows before anything hears of the end.
    writeQueuedRows();
    // Rows left waiting for a run that could not take them (a single text) are dropped with it.
    waitingRows.clear();
    // Follows the last write, which needs the counts: reset earlier, 10/10 would be stored as 0/0.
    // It also comes before the completion, so a translation started from there begins a new run
    // instead of joining this one.
    allSubtasksFinished();
    if (completion)
        completion();
    QList<Done> steps;
    // Taken out before the calls, so a step that starts a run and registers another step does not
    // change the list being walked; the new step waits for that run.
    steps.swap(m_afterRun);
    for (const Done& step : steps)
        step();
}
