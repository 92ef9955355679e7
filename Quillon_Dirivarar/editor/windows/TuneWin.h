// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "editor/windows/WindowChrome.h"
#include "shared/ui/EditedText.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TaskEditorViewModel;
class TuneWindowModel;

// The content of the fine-tune window: the selected rows as one text, one row
// per line, to be cut again. Done writes piece i of the text into row i in
// one transaction: missing rows are added after the last one, surplus rows
// deleted, and when the number of rows changed the rows' overall span is
// shared among them. A text cut at "##" keeps its line breaks inside a row.
// Blank lines give no row, so the header's count is the number of rows written.
class TuneRowsView : public QWidget {
    Q_OBJECT
public:
    // The rows in order-key order.
    TuneRowsView(QList<RSubtitle> rows, TaskEditorViewModel& editor, QWidget* parent = nullptr);

    QPlainTextEdit* textEditor() const { return m_text; }
    QComboBox* fontSizePicker() const { return m_fontSize; }
    QPushButton* doneButton() const { return m_foot.done; }
    QPushButton* cancelButton() const { return m_foot.cancel; }
    qint64 newLines() const { return m_newLines; }
    QString headerText() const;

    // The rows the edited text gives, as the header counts them.
    static qint64 countLines(const QString& text);
    // Rewrites the rows from the edited text, then asks to close. A text the
    // rows cannot take is reported and the window stays.
    void saveRows();

signals:
    void closeRequested();

private:
    void applyFontSize();

    QList<RSubtitle> m_rows;
    QPointer<TaskEditorViewModel> m_editor;
    qint64 m_newLines;
    QLabel* m_range;
    QLabel* m_length;
    QLabel* m_sourceCount;
    QLabel* m_count;
    QComboBox* m_fontSize;
    QPlainTextEdit* m_text;
    EditedText m_held; // a text too long for the editor
    EditFoot m_foot;
};

// The fine-tune window of the selected rows, a new one per opening, with its
// own content; Ctrl+Return (or keypad Enter) saves like Done.
class TuneWin : public EditorSideWindow {
    Q_OBJECT
public:
    TuneWin(QList<RSubtitle> rows, TaskEditorViewModel& editor);

    TuneRowsView* content() const { return m_view; }
    TuneWindowModel& model() const { return *m_model; }
    QAction* stayTopAction() const { return m_stayTop; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TuneWindowModel* m_model;
    TuneRowsView* m_view;
    QAction* m_stayTop;
};
