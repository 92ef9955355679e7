// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/KitEditor.h"

#include "batch/KitRowOperations.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/kits/TaskEditorKitViewModel.h"
#include "platform/objectstore/ObjectStore.h"

QList<RSubtitle> TaskEditorKitTarget::kitSelectedRows() const {
    return m_editor.selectedRowsWithErased();
}

QList<RSubtitle> TaskEditorKitTarget::kitVisibleRows() const {
    return m_editor.visibleRows();
}

void TaskEditorKitTarget::showKitToast(const QString& text) {
    m_editor.raiseToast(text);
}

void TaskEditorKitTarget::raiseExportMark() {
    // The counter goes up before the signal, so a listener that compares it with the value it last
    // saw finds a difference.
    ++m_editor.exportSubSRTMark;
    emit m_editor.changed();
}

// Passed straight to the model: no undo step is opened here, unlike in the wrap, merge and split
// operations that call recordRowStep.
void TaskEditorKitTarget::mergeByEndPunctuation(const QList<RSubtitle>& rows, bool markMerged) {
    m_editor.mergeByEndPunctuation(rows, markMerged);
}

void TaskEditorKitTarget::splitRowsAtSpeakerDash(const QList<RSubtitle>& rows) {
    m_editor.splitRowsAtSpeakerDash(rows);
}

// The re-flow and the retired text history commit together.
void TaskEditorKitTarget::wrapRow(const RSubtitle& row, qint64 maxChars, bool useTranslation) {
    // The step encloses the write, so the row's change is recorded as a whole under its id.
    m_editor.recordRowStep({row.id}, [&] {
        ObjectStore::write([&](WriteTxn&) {
            // The stored row takes precedence over the caller's copy, which may be out of date;
            // the copy is used only when the id is no longer found.
            RSubtitle current = ObjectStore::object<RSubtitle>(row.id).value_or(row);
            if (current.state == SubtitleState::deleted)
                return;
            if (TaskEditorKitViewModel::reformatRowToWidth(current, maxChars, useTranslation))
                TaskEditorViewModel::dropTextHistory({current.id});
        });
    });
}

void TaskEditorKitTarget::wrapRows(const QList<RSubtitle>& rows, qint64 maxChars, bool useTranslation) {
    // One step and one write cover all rows. The base class's loop over wrapRow would open a step
    // for each row, and undoing a wrap of 200 rows would take 200 steps.
    m_editor.recordRowStep(EditorHistory::idsOf(rows), [&] {
        ObjectStore::write([&](WriteTxn&) {
            for (const RSubtitle& row : rows) {
                RSubtitle current = ObjectStore::object<RSubtitle>(row.id).value_or(row);
                // A deleted row is passed over without ending the loop, so the rows after it are
                // still wrapped.
                if (current.state == SubtitleState::deleted)
                    continue;
                // The text history is retired only for rows the re-flow reports as changed.
                if (TaskEditorKitViewModel::reformatRowToWidth(current, maxChars, useTranslation))
                    TaskEditorViewModel::dropTextHistory({current.id});
            }
        });
    });
}

void TaskEditorKitTarget::mergeTranslateToOriginal(const QList<RSubtitle>& rows) {
    // The step names all rows passed in, since which of them change is known only inside the
    // write.
    m_editor.recordRowStep(EditorHistory::idsOf(rows), [&] { KitRowOperations::mergeTranslateToOriginal(rows); });
}

void TaskEditorKitTarget::splitOriginalToTranslate(const QList<RSubtitle>& rows) {
    // The operation's reload and changed signal also run inside the step, before recordRowStep
    // returns.
    m_editor.recordRowStep(EditorHistory::idsOf(rows),
                           [&] { KitRowOperations::splitOriginalToTranslate(m_editor, rows); });
}

void TaskEditorKitTarget::pasteOtherAppFormatA() {
    m_editor.pasteOtherAppFormatA();
}

void TaskEditorKitTarget::parseSubtitleSpeakers(const QList<RSubtitle>& rows) {
    m_editor.parseSubtitleSpeakers(rows);
}

void TaskEditorKitTarget::eraseMusicRows(const QList<RSubtitle>& rows) {
    m_editor.eraseMusicRows(rows);
}

void TaskEditorKitTarget::mergeContinuousSpeakerRows(const QList<RSubtitle>& rows, bool separateByLineBreaks) {
    // The snapshot, the toast and the write all happen inside this step. Without a run of two rows
    // the operation returns before its write, so no row changes.
    m_editor.recordRowStep(EditorHistory::idsOf(rows),
                           [&] { KitRowOperations::mergeContinuousSpeakerRows(m_editor, rows, separateByLineBreaks); });
}
