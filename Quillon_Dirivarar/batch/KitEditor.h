// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QList>
#include <QString>

class TaskEditorViewModel;

// What a kit run needs of the editor it runs on: the two row lists a kit can
// take, the toast, the refresh counter and the ten row operations the system
// kits dispatch to. The application's editors are reached through
// TaskEditorKitTarget; tests record the calls.
class KitEditor {
public:
    virtual ~KitEditor() = default;

    // The selected rows of the current query (erased ones included), in cue order.
    virtual QList<RSubtitle> kitSelectedRows() const = 0;
    // The rows of the current query in cue order, without the erased ones.
    virtual QList<RSubtitle> kitVisibleRows() const = 0;
    virtual void showKitToast(const QString& text) = 0;
    // Raises the counter that has the editor export the player's subtitles again.
    virtual void raiseExportMark() = 0;

    virtual void mergeByEndPunctuation(const QList<RSubtitle>& rows, bool markMerged) = 0;
    virtual void splitRowsAtSpeakerDash(const QList<RSubtitle>& rows) = 0;
    virtual void wrapRow(const RSubtitle& row, qint64 maxChars, bool useTranslation) = 0;
    // The rows one after the other, as one change of the editor.
    virtual void wrapRows(const QList<RSubtitle>& rows, qint64 maxChars, bool useTranslation) {
        for (const RSubtitle& row : rows)
            wrapRow(row, maxChars, useTranslation);
    }
    virtual void mergeTranslateToOriginal(const QList<RSubtitle>& rows) = 0;
    virtual void splitOriginalToTranslate(const QList<RSubtitle>& rows) = 0;
    virtual void pasteOtherAppFormatA() = 0;
    virtual void parseSubtitleSpeakers(const QList<RSubtitle>& rows) = 0;
    virtual void eraseMusicRows(const QList<RSubtitle>& rows) = 0;
    virtual void mergeContinuousSpeakerRows(const QList<RSubtitle>& rows, bool separateByLineBreaks) = 0;
};

// The kit operations over a transcript editor model. Each kit's change of
// the rows is one step of the editor's undo history.
class TaskEditorKitTarget final : public KitEditor {
public:
    explicit TaskEditorKitTarget(TaskEditorViewModel& editor) : m_editor(editor) {}

    QList<RSubtitle> kitSelectedRows() const override;
    QList<RSubtitle> kitVisibleRows() const override;
    void showKitToast(const QString& text) override;
    void raiseExportMark() override;

    void mergeByEndPunctuation(const QList<RSubtitle>& rows, bool markMerged) override;
    void splitRowsAtSpeakerDash(const QList<RSubtitle>& rows) override;
    void wrapRow(const RSubtitle& row, qint64 maxChars, bool useTranslation) override;
    void wrapRows(const QList<RSubtitle>& rows, qint64 maxChars, bool useTranslation) override;
    void mergeTranslateToOriginal(const QList<RSubtitle>& rows) override;
    void splitOriginalToTranslate(const QList<RSubtitle>& rows) override;
    void pasteOtherAppFormatA() override;
    void parseSubtitleSpeakers(const QList<RSubtitle>& rows) override;
    void eraseMusicRows(const QList<RSubtitle>& rows) override;
    void mergeContinuousSpeakerRows(const QList<RSubtitle>& rows, bool separateByLineBreaks) override;

private:
    TaskEditorViewModel& m_editor;
};
