// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "shared/ui/EditedText.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedLayout;
class QToolButton;
class QVBoxLayout;
class TaskEditorViewModel;

// The quick row editor: the selected rows' texts as one block of lines. With
// one row selected every change of its text, or of its translation, is
// written to that row; with several rows the lines are committed through
// TaskEditorViewModel::applyLinesToRows (the save button, Ctrl+Return in a
// box, or the fine-tune window's Ctrl+Return), which splits or joins rows to
// match the lines. A merge of the selection, one sentence per line, and the
// boxes' font size ("tune_editor_fontsize") complete it.
//
// The boxes follow their rows: when a selected row changes in the database
// (a dictionary pass, a table edit, a kit), a box that holds no edit of its
// own loads the row's new text, the cursor kept at its place in the text. A
// one-row save is made on the text the box last knew the row to hold and is
// dropped when the row moved on meanwhile (the row's newer text then comes
// into the box). With several rows, lines the user has not touched follow
// their rows and the edited lines stay as typed until the commit. A box edits
// a text with a line too long for it up to that line's first part, and the
// rest follows unchanged (EditedText).
class QuickSubtitleEditorView : public QWidget {
    Q_OBJECT
public:
    QuickSubtitleEditorView(TaskEditorViewModel& editor, bool isInWaveformLayout, QWidget* parent = nullptr);

    static const QList<qint64>& fontSizes();
    // The count the save button shows: the text's lines after trimming, blank lines left out.
    static qsizetype lineCount(const QString& text);
    // Where a cursor at `position` in `before` belongs in `after`: in the
    // unchanged text in front of the change it stays, behind it it keeps its
    // distance from the end, inside it goes to the end of the new part.
    static qsizetype keptPosition(const QString& before, const QString& after, qsizetype position);
    // The multi-row box after its rows changed from `before` to `after` (same
    // rows): the rows whose lines the box still holds unchanged at its start
    // and end take their new texts, the lines between stay as typed.
    static QString followedLines(const QList<RSubtitle>& before, const QList<RSubtitle>& after, const QString& box);

    QPlainTextEdit* textBox() const { return m_text; }
    QPlainTextEdit* translationBox() const { return m_text1; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* mergeButton() const { return m_merge; }
    QPushButton* sentenceButton() const { return m_sentence; }
    QLabel* autoSaveLabel() const { return m_autoSave; }
    bool isSingleRowMode() const { return m_single; }
    qsizetype newLines() const { return m_newLines; }
    // Gives the selected rows the lines of the text box.
    void commit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // A box bound to one field of the one selected row: what the box knows
    // the row to hold (loaded, or typed and on its way) and the saves not yet run.
    struct RowField {
        QString known;
        int pending = 0;
    };

    void selectionChanged();
    void rowsUpdated();
    void followRow(const RSubtitle& row);
    void textChanged();
    void translationChanged();
    void savedOrDropped(RowField& field, quint64 generation, bool saved);
    void load(QPlainTextEdit* box, const QString& text);
    void arrangeBoxes();
    void applyFontSize();
    void refreshButtons();
    bool holdsEdits() const;

    TaskEditorViewModel& m_editor;
    bool m_waveformLayout = false;
    bool m_single = false;
    qsizetype m_newLines = 0;
    // The row the boxes were filled from: the one-row saves go to it.
    qint64 m_boxRowId = -1;
    // The rows as the boxes last loaded them.
    QList<RSubtitle> m_loaded;
    RowField m_textField;
    RowField m_text1Field;
    // Counts the fills from a selection: saves of an earlier one keep out of the fields.
    quint64 m_generation = 0;
    bool m_filling = false;
    bool m_lastFocusMark = false;
    QLabel* m_autoSave = nullptr;
    QToolButton* m_settings = nullptr;
    QVBoxLayout* m_boxes = nullptr;
    QWidget* m_textFrame = nullptr;
    QWidget* m_text1Frame = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QPlainTextEdit* m_text1 = nullptr;
    // The boxes' hold on texts too long for them.
    EditedText m_textHeld;
    EditedText m_text1Held;
    QPushButton* m_save = nullptr;
    QPushButton* m_merge = nullptr;
    QPushButton* m_sentence = nullptr;
};

// The inspector's quick-editor tab: the quick row editor while rows are
// selected, else the hints of the panel (after a few showings, the first row
// is selected instead).
class QuickSTEditorView : public QWidget {
    Q_OBJECT
public:
    QuickSTEditorView(TaskEditorViewModel& editor, bool isInWaveformLayout, QWidget* parent = nullptr);
    QuickSubtitleEditorView* editorView() const { return m_view; }
    QWidget* hints() const { return m_hints; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    TaskEditorViewModel& m_editor;
    QStackedLayout* m_stack = nullptr;
    QWidget* m_hints = nullptr;
    QVBoxLayout* m_hintColumn = nullptr;
    QuickSubtitleEditorView* m_view = nullptr;
};
