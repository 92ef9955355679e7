// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/windows/WindowChrome.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TaskEditorViewModel;
class WrapViewModel;

// The controls of the wrap window: which text to rewrite (shown only while
// the task shows translations), the line length, Apply (wrap to the length)
// and Remove Line Breaks, and a quick backup. Both rewrites act on the
// selected rows, or on every row of the table's current query when none is
// selected, each in one transaction. The window stays open after them.
class WrapView : public QWidget {
    Q_OBJECT
public:
    WrapView(WrapViewModel& model, TaskEditorViewModel& editor, QWidget* parent = nullptr);

    QComboBox* targetPicker() const { return m_target; }
    QSpinBox* lineLength() const { return m_length; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* removeLineBreaksButton() const { return m_join; }
    QPushButton* backupButton() const { return m_backup; }

    void wrap();
    void removeLineBreaks();

private:
    void updateRowCount();

    WrapViewModel& m_model;
    QPointer<TaskEditorViewModel> m_editor;
    QComboBox* m_target = nullptr;
    QSpinBox* m_length;
    QLabel* m_rows;
    QPushButton* m_apply;
    QPushButton* m_join;
    QPushButton* m_backup;
};

// The wrap window of one editor, a new one per opening; it floats above
// normal windows and is closed by the user.
class WrapWin : public EditorSideWindow {
    Q_OBJECT
public:
    explicit WrapWin(TaskEditorViewModel& editor);

    static QString title();
    // The title with " Window 7".
    static QString frameAutosaveName();

    WrapViewModel& model() const { return *m_model; }
    WrapView* content() const { return m_view; }

private:
    WrapViewModel* m_model;
    WrapView* m_view;
};
