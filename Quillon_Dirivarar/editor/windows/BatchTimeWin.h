// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/windows/WindowChrome.h"

#include <QPointer>
#include <QTimer>

class QLabel;
class QPushButton;
class QSpinBox;
class TaskEditorViewModel;

// The batch time window: two shifts in milliseconds, one for the starts and
// one for the ends of every row the table lists, Confirm to apply them (each
// press shifts once more) and Reset to put back the times from before the
// first shift. The rows change in the editor's database; the table follows.
// A done note shows for two seconds after either button.
class BatchTimeWin : public EditorSideWindow {
    Q_OBJECT
public:
    explicit BatchTimeWin(TaskEditorViewModel& editor);

    static QString title();
    // The title with " Window 6".
    static QString frameAutosaveName();

    QSpinBox* startShift() const { return m_start; }
    QSpinBox* endShift() const { return m_end; }
    QPushButton* confirmButton() const { return m_confirm; }
    QPushButton* resetButton() const { return m_reset; }
    QLabel* doneNote() const { return m_done; }

    void confirm();
    void reset();

private:
    void showDone();

    QPointer<TaskEditorViewModel> m_editor;
    QSpinBox* m_start;
    QSpinBox* m_end;
    QPushButton* m_confirm;
    QPushButton* m_reset;
    QLabel* m_done;
    QTimer m_doneTimer;
};
