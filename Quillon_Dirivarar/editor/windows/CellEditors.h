// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "shared/ui/EditedText.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QPushButton;
class TaskEditorViewModel;

// A field that reports when it gains and loses the keyboard focus; a context
// menu of the field takes the focus for a moment only and is not reported.
// A field deleted while focused gets no focus-out: its destructor reports it.
template <class Field> class FocusReportingField : public Field {
public:
    using Field::Field;
    bool isFocused() const { return m_focused; }
    virtual void focusChanged(bool focused) = 0;

protected:
    void focusInEvent(QFocusEvent* event) override {
        Field::focusInEvent(event);
        if (!m_focused) {
            m_focused = true;
            focusChanged(true);
        }
    }
    void focusOutEvent(QFocusEvent* event) override {
        Field::focusOutEvent(event);
        if (m_focused && event->reason() != Qt::PopupFocusReason) {
            m_focused = false;
            focusChanged(false);
        }
    }
    // For the destructors of the fields.
    void reportFocusLossOnDelete() {
        if (m_focused) {
            m_focused = false;
            focusChanged(false);
        }
    }

private:
    bool m_focused = false;
};

// The in-place editors of the subtitle table's cells. Each one edits its row
// in the database itself and mirrors its keyboard focus into the editor model
// (isTextFieldFocused and the kind flags the key handling reads), so the
// table's delegate only creates them: its setEditorData and setModelData
// must leave them alone (a write of the row changes the model's data while
// the editor is open, and setting the editor's text again then would move
// the cursor and undo the typing buffer of the time field).
//
// Column keys: "text" (source text), "translation", "speaker", "memo" (the
// memo box of a row in memo editing) and "time" (the time range). Any other
// key gives no editor.
//
// The text fields edit no more of a text than they lay out without delay and
// keep the rest as it is after it (EditedText).
QWidget* createCellEditor(const QString& columnKey, QWidget* parent, const RSubtitle& row, TaskEditorViewModel& editor);

// The source text of a row in editing. Every change is written to the row;
// a finished edit (Return, Escape, or the focus leaving while the row is in
// editing) is one step of the editor's undo history, from the text the edit
// began with. With the table's edit mode on, nothing is recorded and Return
// ends nothing.
// Shift+Return types a line break.
class RowTextField : public FocusReportingField<QPlainTextEdit> {
    Q_OBJECT
public:
    RowTextField(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent = nullptr);
    ~RowTextField() override;

    qint64 rowId() const { return m_rowId; }
    // The text the current edit began with.
    const QString& startText() const { return m_srcText; }

    // Takes the focus shortly after showing when the model names this row.
    void focusIfEditing();
    void focusChanged(bool focused) override;
    // Return or Escape: leaves editing and records the edit.
    Q_INVOKABLE void endEditing();
    // Records the edit when the text differs from the start text.
    void commitEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    qint64 m_rowId;
    QPointer<TaskEditorViewModel> m_editor;
    QString m_srcText;
    EditedText m_held;
    // The undo step of the edit under way, open from its first change.
    std::optional<qint64> m_step;
    bool m_shown = false;
};

// The translation of a row in editing: every change is written to the row;
// no undo step is recorded.
class RowTranslationField : public FocusReportingField<QPlainTextEdit> {
    Q_OBJECT
public:
    RowTranslationField(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent = nullptr);
    ~RowTranslationField() override;

    void focusChanged(bool focused) override;

private:
    qint64 m_rowId;
    QPointer<TaskEditorViewModel> m_editor;
    EditedText m_held;
};

// The speaker of a row in the table's edit mode, stored exactly as typed at
// every change.
class SpeakerField : public FocusReportingField<QLineEdit> {
    Q_OBJECT
public:
    SpeakerField(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent = nullptr);
    ~SpeakerField() override;

    void focusChanged(bool focused) override;

private:
    qint64 m_rowId;
    QPointer<TaskEditorViewModel> m_editor;
};

// The memo box of a row in memo editing: an editor loaded with the stored
// memo and a save button. Only saving writes: the memo as typed, and the row
// leaves memo editing (shown when the memo is not empty, hidden when it is).
class MemoEditor : public QWidget {
    Q_OBJECT
public:
    MemoEditor(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent = nullptr);
    ~MemoEditor() override;

    QPlainTextEdit* textEditor() const { return m_text; }
    QPushButton* saveButton() const { return m_save; }
    void saveMemo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint64 m_rowId;
    QPointer<TaskEditorViewModel> m_editor;
    QPlainTextEdit* m_text;
    EditedText m_held;
    QPushButton* m_save;
    bool m_focused = false;
};

// The time range of a row. The typed text is an edit buffer: Return commits
// it (start, end, length and the time-range text in one write), Escape puts
// the stored range back, and leaving the field writes nothing. A text that
// does not read as a range, or ends before it starts, is refused with a toast
// and writes nothing.
class TimeRangeField : public FocusReportingField<QLineEdit> {
    Q_OBJECT
public:
    TimeRangeField(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent = nullptr);
    ~TimeRangeField() override;

    // True when the text was written.
    bool commitTimeRange();
    void focusChanged(bool focused) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString storedText() const;

    qint64 m_rowId;
    QPointer<TaskEditorViewModel> m_editor;
};
