// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/EditorTopBarModels.h"

#include "editor/TaskEditorViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"

#include <QPointer>

namespace EditorTopBar {

// Turns toolbar presses into changes of the editor, of the stored task, or of plain values the
// caller keeps. The task switches write the record in a store transaction, then reload the
// editor's records and only then emit changed, so listeners are told after the reload. The mode,
// layout and toggle functions touch no state: they take the present values and return the next
// ones. Searching itself is left to a callback, which may be empty.
QString filteringStatusText(qint64 sid) {
    return QStringLiteral("📍") + Texts::textFiltering() + QStringLiteral(" ") + QString::number(sid);
}

void clearSegmentFilter(TaskEditorViewModel& editor, PipelineClock& clock) {
    editor.switchTask(editor.task(), std::nullopt, std::nullopt);
    // The editor may be closed before the 300 ms are over; the QPointer then reads null and the
    // scroll is skipped.
    QPointer<TaskEditorViewModel> guard(&editor);
    clock.after(300, &editor, [guard] {
        if (guard)
            guard->scrollToLastRow();
    });
}

TranslateButtonLook translateButtonLook(bool showTransBox, bool needHint) {
    return {QStringLiteral("translate"),
            Texts::textShowTranslateControl() + keyNamesInLanguage(QStringLiteral(" - Ctrl+L")), showTransBox,
            needHint};
}

void toggleTranslationControls(TaskEditorViewModel& editor, bool& needHint, bool& needHint2) {
    if (needHint) {
        needHint = false;
        needHint2 = true;
    }
    const QList<RSubtitle>& rows = editor.subtitles();
    // With no rows there is no first row to judge by, so hiding the controls leaves the
    // translation column as it was.
    const std::optional<RSubtitle> first = rows.isEmpty() ? std::nullopt : std::optional<RSubtitle>(rows.first());
    ObjectStore::write([&](WriteTxn& txn) {
        // Read afresh inside the transaction, so the flip starts from the stored flags and not
        // from the editor's copy; a task no longer stored is left alone.
        auto task = ObjectStore::object<RTask>(editor.task().taskId);
        if (!task)
            return;
        task->showTransBox = !task->showTransBox;
        if (task->showTransBox && !task->showText1)
            task->showText1 = true;
        else if (!task->showTransBox && task->showText1 && first && first->text1.isEmpty())
            task->showText1 = false;
        txn.update(*task);
    });
    editor.reloadRecords();
    emit editor.changed();
}

void flipTaskFlag(TaskEditorViewModel& editor, bool RTask::*field) {
    ObjectStore::write([&](WriteTxn& txn) {
        if (auto task = ObjectStore::object<RTask>(editor.task().taskId)) {
            (*task).*field = !((*task).*field);
            txn.update(*task);
        }
    });
    editor.reloadRecords();
    emit editor.changed();
}

PlayerSubtitleLayout syncedSubtitleLayout(bool showText1, PlayerSubtitleLayout current) {
    // Only two cases change the layout, bottomSrc with the column shown and bottomTrans with it
    // hidden; any other layout comes back as it was given.
    if (showText1 && current == PlayerSubtitleLayout::bottomSrc)
        return PlayerSubtitleLayout::bottomSrcTrans;
    if (!showText1 && current == PlayerSubtitleLayout::bottomTrans)
        return PlayerSubtitleLayout::bottomSrc;
    return current;
}

void showSpeakersForDiarization(TaskEditorViewModel& editor) {
    // flipTaskFlag inverts whatever is stored, so calling it with the column already shown would
    // hide it.
    if (editor.task().showSpeaker)
        return;
    flipTaskFlag(editor, &RTask::showSpeaker);
}

QStringList viewToggles(const ViewToggleInputs& in) {
    QStringList ids{QStringLiteral("reformat")};
    if (in.hasVideoFrames)
        ids << QStringLiteral("thumbnail");
    ids << QStringLiteral("speech") << QStringLiteral("speaker");
    if (!in.liveProject && !in.subRefillTask)
        ids << QStringLiteral("retranscribe");
    ids << QStringLiteral("export") << QStringLiteral("tools") << QStringLiteral("view");
    return ids;
}

SearchModes afterFindSwitched(SearchModes modes, bool on) {
    // From find on and replace off, switching find off leaves neither mode for a moment; the last
    // branch then turns find on again, so one mode stays active.
    modes.find = on;
    if (on)
        modes.replace = false;
    else if (!modes.replace)
        modes.find = true;
    return modes;
}

SearchModes afterReplaceSwitched(SearchModes modes, bool on) {
    modes.replace = on;
    if (on)
        modes.find = false;
    else if (!modes.find)
        modes.replace = true;
    return modes;
}

void resetKeywords(TaskEditorViewModel& editor, bool realtimeSearch, const std::function<void()>& search) {
    editor.setStKeyword(QString());
    editor.stReplace.clear();
    emit editor.changed();
    if (!realtimeSearch && search)
        search();
}

void findDuplicated(TaskEditorViewModel& editor, const std::function<void()>& search) {
    editor.setStKeyword(QStringLiteral("###"));
    emit editor.changed();
    if (search)
        search();
}

QString searchTipsText() {
    return Texts::textKeywordStartWithCharWillSea() + QStringLiteral("\n\n") +
           Texts::textFrequentlyReplacedOrSearche() + QStringLiteral("\n\n") + Texts::textKeywordSupportOrConditionIn();
}

} // namespace EditorTopBar
