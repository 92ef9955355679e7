// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "velkkit/WorkRunner.h"

#include <QList>

#include <functional>

class AppEditorWin;
class GlobalViewModel;
class PipelinePort;
class QWidget;
struct RProject;
class TaskEditorViewModel;

// One range re-transcription of an editor: the range of the project's audio
// is cut on the runner into the range task's own WAV file; on success the
// range task is stored (a copy of the editor's task with the range, the
// locked rows, up to three rows before them as the prompt and the project's
// decoding settings), the editor shows it and the project is started on it.
// A failed cut is reported with an alert, stores nothing and leaves the
// editor on its task with the bar's Run offered again.
struct RangeRetranscription {
    WorkRunner runner;
    PipelinePort& port;
    std::function<void(const RProject&)> startProject;

    void operator()(TaskEditorViewModel& editor, qint64 start, qint64 end, const QList<RSubtitle>& lockedRows) const;
};

// Lends the editors the document modes' range re-transcription (its bar under
// the table and the neighbours' run), the chapters tab and the quick-editor
// tab of the inspector. `selector` makes the project's engine and model
// selector in its re-transcription form.
void lendDocModes(AppEditorWin& editors, GlobalViewModel& global, WorkRunner runner,
                  std::function<QWidget*(const QString& projectId, QWidget* parent)> selector);
