// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "pipeline/ProjectKit.h"
#include "shared/LogMan.h"
#include "subtitles/ExportKit.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QPointer>
#include <algorithm>

// Turns the editor's export, dictionary and script commands into calls on the neighbours and the
// port, adding the checks, questions and state that belong to the task. The batch script run is
// the one with a life of its own: runBatchJs checks and asks, marks the run as going, opens an
// undo step and hands the rows over, and batchJsRunFinished later clears the mark, closes that
// step and shows the outcome. Test results are kept in members and announced through changed().
void TaskEditorViewModel::exportWithTemplate(const RTemplate& tmpl, std::optional<RTemplateOutputType> outputType) {
    m_services.neighbours.exportWithTemplate(*this, tmpl, outputType);
}

// The export menu lists its templates by order and marks the first with the
// shortcut: the shortcut runs that one.
std::optional<RTemplate> TaskEditorViewModel::firstMenuTemplate() const {
    QList<RTemplate> templates = templateMenus();
    if (templates.isEmpty())
        return std::nullopt;
    // The sort is stable, so templates with the same mOrder stay in the sequence templateMenus
    // gave them: with orders 2, 1, 1 the first of the two 1s is taken.
    std::stable_sort(templates.begin(), templates.end(),
                     [](const RTemplate& a, const RTemplate& b) { return a.mOrder < b.mOrder; });
    return templates.first();
}

void TaskEditorViewModel::exportWithFirstTemplate() {
    if (const std::optional<RTemplate> first = firstMenuTemplate())
        exportWithTemplate(*first);
}

void TaskEditorViewModel::openTemplateEditor() {
    // Set before the window opens, so it starts on tab 0 and not on the result tab that
    // showTemplateTestResult may have left selected.
    templateTabViewSelection = 0;
    m_services.neighbours.openTemplateEditor(*this);
}

void TaskEditorViewModel::openScriptEditor() {
    m_services.neighbours.openScriptEditor(*this);
}

void TaskEditorViewModel::quickAddSelectedRowsToDict() {
    QList<RSubtitle> rows;
    for (const RSubtitle& row : subtitles())
        if (isSelected(row))
            rows << row;
    // Nothing selected ends here with a toast; unlike a batch script run, it does not fall back to
    // all the rows.
    if (rows.isEmpty()) {
        raiseToast(Texts::textNoSelectedRowInTable());
        return;
    }
    RSubtitleOrder::sortStandard(rows);
    m_services.neighbours.addRowsToDict(*this, rows);
}

void TaskEditorViewModel::openDictSetup() {
    m_services.neighbours.openDictSetup(*this);
}

void TaskEditorViewModel::exportThumbnailHTML() {
    m_services.neighbours.exportThumbnailHTML(*this);
}

void TaskEditorViewModel::exportNote() {
    m_services.neighbours.exportNote(*this, false);
}

void TaskEditorViewModel::exportNoteToLastFolder() {
    m_services.neighbours.exportNote(*this, true);
}

void TaskEditorViewModel::showTemplateTestResult(const QString& text, const QString& suffix, qint64 fromTab) {
    templateTabViewTestResultFromTab = fromTab;
    templateTestResult = text;
    templateTestResultSuffix = suffix;
    // The result tab is selected only after text and suffix are in place, and one signal follows
    // for all of them, so listeners find a complete result.
    templateTabViewSelection = templateTestResultTab;
    emit changed();
}

QList<RSubtitle> TaskEditorViewModel::batchJsRows(const RJs& script) const {
    if (script.applyWith != RJsApplyWith::all)
        return selectedOrAllRows();
    // A copy is sorted, which leaves the order of the model's own rows alone.
    QList<RSubtitle> rows = subtitles();
    ProjectKit::sortInCueOrder(rows);
    return rows;
}

void TaskEditorViewModel::runBatchJs(const RJs& script, bool testRun, bool quiet) {
    // A second run is refused while one is going: there is a single running flag and a single
    // m_batchJsStep to hold the open undo step.
    if (batchJsRunning || !m_services.neighbours.hasScriptRuns())
        return;
    if (!testRun) {
        // The snapshot is the way back from a run: the edited task and one more.
        if (!snapshots || snapshots->size() < 2) {
            // Then the snapshot window, where the user makes one.
            m_services.port.alertThen(Texts::textBatchProcessorMustAtLeastHa(), [self = QPointer(this)] {
                // The alert may be answered after the model is gone; the QPointer is null then and
                // nothing is opened.
                if (self)
                    self->m_services.port.openSnapshotWindow(*self);
            });
            return;
        }
        // A quiet run skips the question but not the snapshot requirement above.
        if (!quiet) {
            QString rowsLabel;
            if (script.applyWith == RJsApplyWith::all) {
                rowsLabel = Texts::textAllSubtitles();
            } else {
                // With nothing selected the run takes every row: the question says so.
                const qsizetype selected = selectedRows().size();
                // With none of 120 rows selected the label ends in "= 120"; with 3 selected it
                // ends in "= 3".
                rowsLabel =
                    selected == 0
                        ? Texts::textAllSubtitles() + QStringLiteral(" = ") + QString::number(subtitles().size())
                        : Texts::textSelectedSubtitles() + QStringLiteral(" = ") + QString::number(selected);
            }
            const QString message = QStringLiteral("--> ") + script.displayName() + QStringLiteral(" <-- \n\n @") +
                                    rowsLabel + QStringLiteral(" \n\n #") + Texts::textSnapshot() +
                                    QStringLiteral(": ") + m_task.snapshotDisplayName();
            if (!m_services.port.confirmAreYouSure(
                    Texts::textUseCurrentThisJavascriptToP() + QStringLiteral("\n\n") + message, MText::sysYes()))
                return;
        }
    }
    // Set only when no check can return any more. Set earlier, it would stay true after a declined
    // question and block every later run.
    batchJsRunning = true;
    emit changed();
    const QList<RSubtitle> rows = batchJsRows(script);
    // What a real run writes into the rows, until it ends, is one undo step.
    if (!testRun)
        m_batchJsStep = openRowStep(EditorHistory::idsOf(rows));
    // The step is already open here, so rows the script writes straight away fall into it too.
    m_services.neighbours.runScript(*this, script, rows, testRun, quiet);
}

// Only passes the request on. The running flag and the undo step are left as they are until
// batchJsRunFinished resets them.
void TaskEditorViewModel::stopBatchJs() {
    if (batchJsRunning)
        m_services.neighbours.stopScript(*this);
}

void TaskEditorViewModel::batchJsRunFinished(const RJs& script, bool testRun, bool quiet, const QStringList& logs,
                                             const QString& summary, bool marred) {
    batchJsRunning = false;
    // The exchange empties the member before the step is closed, so the same step cannot be closed
    // twice. A test run opened none and passes by.
    if (m_batchJsStep)
        closeRowStep(*std::exchange(m_batchJsStep, std::nullopt));
    if (testRun) {
        // Each line ends with its line feed, the last (the count of what a
        // long log left out) too, so the view shows it as a line of its own.
        batchJsTestResult = logs.isEmpty() ? QString() : logs.join(u'\n') + u'\n';
        batchJsTabViewTestResultFromTab = script.mOrder;
        batchJsTabViewSelection = batchJsTestResultTab;
        emit changed();
        return;
    }
    // The summary is logged for quiet runs as well, which show no message.
    LogMan::app().info(QStringLiteral("batch js result : ") + summary);
    emit changed();
    if (!quiet && marred)
        m_services.port.showFailure(QString(), summary);
    else if (!quiet)
        m_services.port.showAlert(QString(), summary);
    const QList<RSubtitle>& rows = subtitles();
    // After a real run the selection moves to the first row; a task without rows keeps the
    // selection it had.
    if (!rows.isEmpty())
        setStSelection(QSet<qint64>{rows.first().id});
}
