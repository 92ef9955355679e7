// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/views/STMarkView.h"
#include "editor/views/SubtitleRowDelegate.h"

#include <QPointer>
#include <QTableView>
#include <QTextCursor>

#include <functional>
#include <optional>

class QPlainTextEdit;
class SubtitleTableModel;
class TaskEditorViewModel;

// The transcript table: the rows of the editor model, selection bound both
// ways to the model's stSelection, sort by header, the right-click menu,
// double-click to open a row for editing, Delete to delete the selection and
// Select All over every row, however few the view has fetched.
// Typing does not jump between rows.
//
// A row in editing (its stored `editable` flag, set by a double-click or the
// menu's Make Editable) shows its text and its time range in open cell
// editors until the flag is cleared; the editor of the cell double-clicked
// takes the keyboard (the time cell's, the text's otherwise). With the
// table's edit mode on, every row's cells are fields: a click on a row's
// text, translation, speaker or time opens that cell's editor at once, the
// cursor where the click was, so what is typed next goes into it.
//
// Tab in a cell's field goes to the next field of the table, Shift+Tab to
// the one before, as in a table a person types into: a row's fields left
// to right (the Subtitle cell's text, translation and memo top to bottom),
// then the next row's. The keyboard never lands on the table itself on
// the way: past the last field (or before the first) it stays where it is.
//
// Only the editors this view opened to stay open are its persistent ones
// (ownsEditor): Qt 6.4 counts any open editor as persistent, and closing the
// editor of an edit mode click as one left the view editing with no editor,
// every later key going to the editor's one-key commands.
class SubtitleTableView : public QTableView {
    Q_OBJECT
public:
    explicit SubtitleTableView(TaskEditorViewModel& editor, QWidget* parent = nullptr);
    ~SubtitleTableView() override;

    SubtitleTableModel* tableModel() const { return m_model; }
    SubtitleRowDelegate* rowDelegate() const { return m_delegate; }
    void setCellEditorFactory(SubtitleRowDelegate::CellEditorFactory factory);

    // The columns and their widths again from the task's and project's switches.
    void refreshLayout();
    // The font and look settings again; rows take their new heights.
    void reloadSettings();
    // Makes the row's position fetched and returns its model index (column of the text).
    QModelIndex indexOfRow(qint64 rowId);
    // Takes the editor's selection into the view.
    void applyEditorSelection();
    // The rectangle of a whole row in viewport coordinates; null when not fetched.
    QRect rowRect(int position) const;
    int subtitleColumnWidth() const;

    void keyboardSearch(const QString&) override {} // no type-select
    // Every row of the table, the ones not yet fetched too: the editor's
    // selection takes them all, and the view fetches them to show it.
    void selectAll() override;

    // Opens the cell editors of the rows in editing among first..last and
    // closes those of rows that left it.
    void syncRowEditors(int first, int last);

signals:
    // A row was opened for editing by a double-click and its cell editor shows.
    void rowEditingStarted(qint64 rowId);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Ctrl+End goes to the last row of the editor, not of the rows fetched so far.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void resizeEvent(QResizeEvent* event) override;
    // The viewport changes height without the table (a scroll bar comes or goes).
    bool viewportEvent(QEvent* event) override;
    void followShownHeight();

private:
    QSet<qint64> viewSelection() const;
    void takeViewSelection();
    void updateRowHeights(int first, int last);
    void scheduleAllHeights();
    void showDetails(qint64 rowId, STMarkIcon::Kind kind, const QPoint& at);
    // The time cell's editor open while the row is in editing (editingRowId,
    // -1 while it is not), and given the keyboard when its cell was double-clicked.
    void syncTimeEditor(const QModelIndex& index, qint64 editingRowId);
    // The editors this view keeps open for rows in editing and for typing
    // the store refused, whatever Qt's own count of persistent editors says.
    bool ownsEditor(const QModelIndex& index) const;
    // A field of the table: a cell and the key of its editor.
    struct Field {
        int position = -1;
        int section = -1;
        QString key;
    };
    // The fields of one cell: the key of the editor that stays open there
    // (all but `leaving`, unless the view keeps it), else those its column
    // and lines offer; none for a cell without an editor.
    QStringList fieldKeysOf(int position, int section, const QWidget* leaving) const;
    // The field after (or before) the one of the editor; none at the table's ends.
    std::optional<Field> fieldBeside(QWidget* editor, bool forward);
    // Tab from the editor: the next field takes the keyboard, and the
    // editor closes unless the view keeps it open. False when there is none.
    bool moveToField(QWidget* editor, bool forward);
    // The field opened (or the open one) with the keyboard in it; false when it cannot open.
    bool focusField(const Field& field);
    void openOwnEditor(const QModelIndex& index);
    void closeOwnEditor(const QModelIndex& index);
    QList<QPointer<QWidget>> m_ownEditors;
    // Edit mode: the cell a click opens once the button is up (none while a
    // drag, a modifier or another button made the click a selection).
    bool opensOnRelease(const QMouseEvent* event, const QModelIndex& index) const;
    QPersistentModelIndex m_pressedCell;
    // Editors kept open for typing the store refused (closeEditor).
    QList<QPointer<QWidget>> m_keptEditors;
    // The caret of a click at `at` (the box's viewport) on the row's words.
    static QTextCursor cursorAtClick(QPlainTextEdit& box, QPoint at);
    // An open cell editor shows what its row holds now (its followStoredRow()).
    static void followStoredRow(QWidget* editor);

    TaskEditorViewModel& m_editor;
    SubtitleTableModel* m_model = nullptr;
    SubtitleRowDelegate* m_delegate = nullptr;
    bool m_applyingSelection = false;
    // While a click or a key on the table runs: its selection is the person's gesture.
    bool m_gesture = false;
    bool m_heightsPending = false;
    qint64 m_editingRowId = -1;
    // The row whose time cell was double-clicked: its time field takes the
    // keyboard as it opens.
    qint64 m_timeFocusRowId = -1;
    QList<TableColumn> m_appliedColumns;
    bool m_appliedLive = false;
};
