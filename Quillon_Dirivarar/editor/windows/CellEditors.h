// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "shared/ui/EditedText.h"

#include <QFocusEvent>
#include <QKeyEvent>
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
// Return and Escape are the field's own: no shortcut of the window (a bar's
// default action) takes them from it.
template <class Field> class FocusReportingField : public Field {
public:
    using Field::Field;
    bool isFocused() const { return m_focused; }
    virtual void focusChanged(bool focused) = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape) &&
                (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
                event->accept();
                return true;
            }
        }
        return Field::event(event);
    }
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

// The undo step of one field's edit under way: it opens before the edit's
// first write to the row and closes when the edit ends (the field loses the
// focus, the field goes), so a stint of typing is one step of the editor's
// undo history, however many writes carried it.
class CellEditStep {
public:
    CellEditStep(TaskEditorViewModel& editor, qint64 rowId);
    ~CellEditStep() { close(); }
    CellEditStep(const CellEditStep&) = delete;
    CellEditStep& operator=(const CellEditStep&) = delete;

    // Before a write; an open step stays open.
    void open();
    void close();

private:
    QPointer<TaskEditorViewModel> m_editor;
    qint64 m_rowId;
    std::optional<qint64> m_step;
};

// The in-place editors of the subtitle table's cells. Each one edits its row
// in the database itself and mirrors its keyboard focus into the editor model
// (isTextFieldFocused and the kind flags the key handling reads), so the
// table's delegate only creates them: its setModelData leaves them alone and
// its setEditorData asks them to follow their row (a write of the row changes
// the model's data while the editor is open, and setting the editor's text
// again then would move the cursor and undo the typing buffer of the time
// field).
//
// Column keys: "text" (source text), "translation", "speaker", "memo" (the
// memo box of a row in memo editing) and "time" (the time range). Any other
// key gives no editor.
//
// The text fields edit no more of a text than they lay out without delay and
// keep the rest as it is after it (EditedText).
//
// An open editor shows what its row holds now: the table calls each one's
// followStoredRow() when its row changed (an undo or redo, a paste, the
// waveform, another editor). An editor whose own write made the change finds
// the row as it shows it and changes nothing; one whose row changed under it
// takes the stored value, ends the undo step of its own edit and starts the
// next edit from what the row holds, so typing never writes the old value back.
QWidget* createCellEditor(const QString& columnKey, QWidget* parent, const RSubtitle& row, TaskEditorViewModel& editor);

// The source text of a row in editing. Every change is written to the row;
// the changes until the edit ends (Return, Escape, the focus leaving) are one
// step of the editor's undo history, in the table's edit mode too. A finished
// edit (Return, Escape, or the focus leaving while the row is in editing) is
// also kept in the row's own record of its text edits, from the text the edit
// began with; with the table's edit mode on, that record is not kept and
// Return ends nothing.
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
    // Writes the field's text to the row (each change does; typing the
    // store refused is written again as the edit ends or the table would close the field).
    Q_INVOKABLE void storeTypingAgain();
    Q_INVOKABLE void followStoredRow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    qint64 m_rowId;
    QPointer<TaskEditorViewModel> m_editor;
    QString m_srcText;
    EditedText m_held;
    CellEditStep m_step;
    bool m_shown = false;
    bool m_following = false;
};

// The translation of a row in editing: every change is written to the row,
// and the changes until the field loses the focus are one undo step. Return
// and Escape end the edit as in the text's field (in the table's edit mode
// they end nothing); Shift+Return types a line break.
class RowTranslationField : public FocusReportingField<QPlainTextEdit> {
    Q_OBJECT
public:
    RowTranslationField(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent = nullptr);
    ~RowTranslationField() override;

    void focusChanged(bool focused) override;
    Q_INVOKABLE void storeTypingAgain();
    Q_INVOKABLE void followStoredRow();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    qint64 m_rowId;
    QPointer<TaskEditorViewModel> m_editor;
    EditedText m_held;
    CellEditStep m_step;
    bool m_following = false;
};

// The speaker of a row in the table's edit mode, stored exactly as typed at
// every change; the changes until the field loses the focus are one undo step.
class SpeakerField : public FocusReportingField<QLineEdit> {
    Q_OBJECT
public:
    SpeakerField(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent = nullptr);
    ~SpeakerField() override;

    void focusChanged(bool focused) override;
    Q_INVOKABLE void storeTypingAgain();
    Q_INVOKABLE void followStoredRow();

private:
    qint64 m_rowId;
    QPointer<TaskEditorViewModel> m_editor;
    CellEditStep m_step;
};

// The memo box of a row in memo editing: an editor loaded with the stored
// memo and a save button. Only saving writes: the memo as typed, and the row
// leaves memo editing (shown when the memo is not empty, hidden when it is);
// each save is one undo step.
class MemoEditor : public QWidget {
    Q_OBJECT
public:
    MemoEditor(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent = nullptr);
    ~MemoEditor() override;

    QPlainTextEdit* textEditor() const { return m_text; }
    QPushButton* saveButton() const { return m_save; }
    void saveMemo();
    // A memo saved elsewhere replaces the box's text only while nothing
    // typed there is unsaved.
    Q_INVOKABLE void followStoredRow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint64 m_rowId;
    QPointer<TaskEditorViewModel> m_editor;
    QPlainTextEdit* m_text;
    EditedText m_held;
    QString m_shownMemo;
    QPushButton* m_save;
    bool m_focused = false;
};

// The time range of a row. The typed text is an edit buffer: Return commits
// it (start, end, length and the time-range text in one write, one undo
// step), Escape puts the stored range back, and leaving the field writes
// nothing. A text that does not read as a range, or ends before it starts, is
// refused with a toast and writes nothing. The range the field shows is read
// from the row's times, so a row whose times moved (a drag, an undo) never
// shows its older range text; a change of the row's range replaces the
// buffer, a change of its other fields leaves a typed buffer alone.
class TimeRangeField : public FocusReportingField<QLineEdit> {
    Q_OBJECT
public:
    TimeRangeField(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent = nullptr);
    ~TimeRangeField() override;

    // True when the text was written.
    bool commitTimeRange();
    void focusChanged(bool focused) override;
    Q_INVOKABLE void followStoredRow();
    // Escape: the typed text was never stored; the field shows the stored range again.
    Q_INVOKABLE void revertEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString storedText() const;
    void showStored();

    qint64 m_rowId;
    QPointer<TaskEditorViewModel> m_editor;
    // The stored range the field last showed.
    QString m_shownRange;
};
