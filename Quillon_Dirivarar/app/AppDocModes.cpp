// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDocModes.h"

#include "app/AppEditorWin.h"
#include "docmodes/views/ProjectChaptersView.h"
#include "docmodes/views/QuickSubtitleEditorView.h"
#include "docmodes/views/RetransBottomBarView.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/bars/InspectorTabs.h"
#include "media/MediaCutting.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"
#include "velkkit/UIDKit.h"

#include <QDateTime>
#include <QPointer>

namespace {

// The texts of up to three rows before the first locked row, in row order.
QString rowsBefore(const QList<RSubtitle>& visible, const QList<RSubtitle>& locked) {
    // No locked rows means no place to look back from, so the prompt is empty.
    if (locked.isEmpty())
        return {};
    // Stays -1 when the first locked row is not among the visible ones; the loop that collects the
    // texts then has nothing to go through and the result is empty.
    qsizetype first = -1;
    for (qsizetype i = 0; i < visible.size() && first < 0; ++i)
        if (visible.at(i).id == locked.first().id)
            first = i;
    QStringList texts;
    // With the first locked row at index 5 this takes rows 2, 3 and 4; at index 1 the lower bound
    // is held at 0 and only row 0 is taken.
    for (qsizetype i = std::max<qsizetype>(0, first - 3); i < first; ++i)
        texts.append(visible.at(i).text);
    return texts.join(u'\n');
}

} // namespace

void RangeRetranscription::operator()(TaskEditorViewModel& editor, qint64 start, qint64 end,
                                      const QList<RSubtitle>& lockedRows) const {
    // Set before the work is queued; while the editor lives, the result below moves it on to
    // `error` or `taskStarted`.
    editor.setRetransState(RetransPreState::cutting);
    // The stored project is preferred to the editor's copy, which may be older; the copy serves
    // only when the store has none.
    const RProject project = ObjectStore::object<RProject>(editor.project().projectId).value_or(editor.project());
    const RTask source = editor.task();
    // Made before the cut because the audio cut and the stored task must carry the same id.
    const QString taskId = QStringLiteral("Range-") + UIDKit::dateId();
    // Taken before the cut starts, so rows edited while it runs do not change the prompt.
    const QString prompt = rowsBefore(editor.visibleRows(), lockedRows);
    const auto audio = project.audioWavPath();
    const QString folder = projectFolderPath(project.projectId);
    QPointer<TaskEditorViewModel> guard(&editor);
    // The result lambda takes the port's address and a copy of the starter instead of `this`, so
    // it does not depend on this object still being there; the port itself must outlive the run.
    PipelinePort* report = &port;
    const auto start_ = startProject;
    runner.run(
        &editor,
        [audio, folder, taskId, start, end](const CancelToken& cancel) {
            // Works off the main thread, so it is given only values copied beforehand and never
            // touches the editor or the store.
            return MediaKit::cutProjectAudio(audio, folder, taskId, start, end, cancel);
        },
        std::function<void(const WorkResult<std::pair<QString, qint64>>&)>(
            [guard, report, start_, project, source, lockedRows, taskId, prompt, start,
             end](const WorkResult<std::pair<QString, qint64>>& result) {
                // An editor closed during the cut drops the result: no task is stored and the
                // project is not started.
                if (!guard)
                    return;
                // A result that carries no error object still puts the bar in the error state, but
                // reports nothing.
                if (!result.succeeded()) {
                    guard->setRetransState(RetransPreState::error);
                    if (result.error)
                        report->reportError(*result.error, QStringLiteral("retrans range"), true);
                    return;
                }
                RTask sub = ProjectKit::makeRangeTask(source, project, taskId, start, end, lockedRows,
                                                      result.value->second, QDateTime::currentDateTime());
                // The engine's times start at the cut's start.
                sub.subRangeStart = start;
                sub.subRangeEnd = end;
                // The prompt is stored even when the setting is off; the flag beside it keeps the
                // setting as it was when this task was made.
                sub.taskRangePreprompt = prompt;
                sub.taskRangePrepromptActive = SettingsStore::read(SettingsKey::whisperPromptRangeActive);
                // Must come before the switch and the start: the editor then shows a task that is
                // already stored, and the project is started with it in place.
                ObjectStore::write([&](WriteTxn& txn) { txn.add(sub); });
                LogMan::app().info(QStringLiteral("range task ") + sub.taskId + QStringLiteral(" from ") +
                                   source.taskId);
                guard->switchTask(sub);
                // The project is read again because it may have changed while the cut ran; the
                // copy from before the cut is the fallback.
                if (start_)
                    start_(ObjectStore::object<RProject>(project.projectId).value_or(project));
                guard->setRetransState(RetransPreState::taskStarted);
            }));
}

void lendDocModes(AppEditorWin& editors, GlobalViewModel& global, WorkRunner runner,
                  std::function<QWidget*(const QString& projectId, QWidget* parent)> selector) {
    // The starter keeps this pointer, so the view model must outlive the editors' use of it.
    GlobalViewModel* shared = &global;
    editors.neighbours().rangeRetranscriber = RangeRetranscription{
        runner, global.services().port, [shared](const RProject& project) { shared->startProject(project, true); }};
    editors.retransBar = [selector](TaskEditorViewModel& editor, QWidget* parent) -> QWidget* {
        return new RetransBottomBarView(editor, selector, parent);
    };
    editors.addInspectorPanel(
        [](TaskEditorViewModel& editor, MPlayerViewModel*, InspectorViewObject tab, QWidget* at) -> QWidget* {
            if (tab == InspectorViewObject::chapters)
                return new ProjectChaptersView(editor, at);
            if (tab == InspectorViewObject::quickEditor)
                return new QuickSTEditorView(editor, false, at);
            // Null for other tabs says that this factory has no panel for them.
            return nullptr;
        });
}
