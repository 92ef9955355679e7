// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QList>
#include <QString>

class TaskEditorViewModel;

// The three row operations of the system kits that the editor model has no
// command for. Each reads the rows again by id inside its one write, so a
// list the caller took a while ago never writes stale copies back, and each
// retires the text history of the rows it rewrites.
namespace KitRowOperations {

// The runs of two or more consecutive rows whose speaker is set and the
// same, as indexes into rows. Rows without a speaker never join.
QList<QList<qsizetype>> speakerRuns(const QList<RSubtitle>& rows);

// Every row with a translation gets "text\ntranslation" as its text and an
// empty translation. The number of rows changed.
qint64 mergeTranslateToOriginal(const QList<RSubtitle>& rows);

// Every row whose text holds exactly two non-empty lines keeps the first as
// its text and gets the second as its translation; then the task shows its
// translation column. The number of rows changed.
qint64 splitOriginalToTranslate(TaskEditorViewModel& editor, const QList<RSubtitle>& rows);

// Runs of consecutive rows with one speaker (set, equal) fold into their
// first row: texts and translations joined by a line break when asked, else
// by a space, or by nothing for languages written without spaces; the end
// time of the run's last row. A snapshot comes first when the task has none;
// "textNoRowsNeedToMerge" when no run has two rows.
void mergeContinuousSpeakerRows(TaskEditorViewModel& editor, const QList<RSubtitle>& rows, bool separateByLineBreaks);

} // namespace KitRowOperations
