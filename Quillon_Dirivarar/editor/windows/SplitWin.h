// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "editor/windows/WindowChrome.h"
#include "shared/ui/EditedText.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TaskEditorViewModel;

// The content of the split window: a hint, a header describing the row (its
// order key, time range and length, and once the text has two or more lines
// the number of rows it will give), an editor on the row's text, and Cancel
// and Done. Done writes one row per non-empty line, the row's span shared
// equally, the parts after the row keyed strictly between it and the row
// that followed it, and selects them.
class SplitRowView : public QWidget {
    Q_OBJECT
public:
    SplitRowView(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent = nullptr);

    QPlainTextEdit* textEditor() const { return m_text; }
    QPushButton* doneButton() const { return m_foot.done; }
    QPushButton* cancelButton() const { return m_foot.cancel; }
    qint64 newLines() const { return m_newLines; }
    QString headerText() const;

    // The number of non-empty lines of the edited text.
    void countLines();
    // Splits the row by the edited text, then asks to close. A text the row
    // cannot be split by is reported and the window stays.
    void saveSplit();

signals:
    void closeRequested();

private:
    void updateHeader();

    RSubtitle m_row;
    QPointer<TaskEditorViewModel> m_editor;
    qint64 m_newLines = 1;
    QLabel* m_place;
    QLabel* m_range;
    QLabel* m_length;
    QLabel* m_arrow;
    QLabel* m_count;
    QPlainTextEdit* m_text;
    EditedText m_held; // a text too long for the editor
    EditFoot m_foot;
};

// The split window of one row. Every opening makes a new window with its own
// content; Ctrl+Return (or keypad Enter) saves like Done. The stay-on-top
// item flips the setting every split window follows.
class SplitWin : public EditorSideWindow {
    Q_OBJECT
public:
    SplitWin(const RSubtitle& row, TaskEditorViewModel& editor);

    static QString title();
    // The title with " Window 4": shared by every split window.
    static QString frameAutosaveName();

    SplitRowView* content() const { return m_view; }
    QAction* stayTopAction() const { return m_stayTop; }
    // Ctrl+Return and Ctrl+keypad Enter save and are consumed (true).
    bool handleKeyDown(int key, Qt::KeyboardModifiers modifiers);

signals:
    void saveRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SplitRowView* m_view;
    QAction* m_stayTop;
};
