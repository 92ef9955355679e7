// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/views/SubtitleTableView.h"

#include "editor/TaskEditorViewModel.h"
#include "editor/views/SubtitleTableLayout.h"
#include "editor/views/SubtitleTableModel.h"
#include "editor/views/TableRightContextMenu.h"
#include "shared/ui/ColumnWidths.h"
#include "shared/ui/PopupPlacement.h"
#include "shared/ui/TypingTarget.h"
#include "velkkit/MText.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

SubtitleTableView::SubtitleTableView(TaskEditorViewModel& editor, QWidget* parent)
    : QTableView(parent), m_editor(editor) {
    setObjectName(QStringLiteral("subtitleTable"));
    m_model = new SubtitleTableModel(editor, this);
    m_delegate = new SubtitleRowDelegate(*m_model, this);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(true);
    setShowGrid(false);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(0, 0);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    horizontalHeader()->setSortIndicatorShown(true);
    setSortingEnabled(true);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { takeViewSelection(); });
    connect(&m_editor, &TaskEditorViewModel::stSelectionChanged, this, [this] { applyEditorSelection(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        refreshLayout();
        scheduleAllHeights();
        applyEditorSelection();
        syncRowEditors(0, m_model->rowCount() - 1);
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        updateRowHeights(first, last);
        syncRowEditors(first, last);
    });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] {
        scheduleAllHeights();
        syncRowEditors(0, m_model->rowCount() - 1);
    });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { scheduleAllHeights(); });
    connect(m_model, &SubtitleTableModel::rowsRepainted, this, [this](int first, int last) {
        updateRowHeights(first, last);
        syncRowEditors(first, last);
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int) {
        if (m_model->columnAt(section) == TableColumn::subtitle)
            scheduleAllHeights();
    });
    connect(m_delegate, &SubtitleRowDelegate::detailsRequested, this, &SubtitleTableView::showDetails);
    refreshLayout();
    updateRowHeights(0, m_model->rowCount() - 1);
    applyEditorSelection();
    syncRowEditors(0, m_model->rowCount() - 1);
}

SubtitleTableView::~SubtitleTableView() {
    // An open cell editor reports its focus loss (and records its edit) while
    // the table is whole; the table then hears no more from the model.
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    disconnect(&m_editor, nullptr, this, nullptr);
    disconnect(m_model, nullptr, this, nullptr);
}

void SubtitleTableView::setCellEditorFactory(SubtitleRowDelegate::CellEditorFactory factory) {
    m_delegate->setCellEditorFactory(std::move(factory));
}

void SubtitleTableView::refreshLayout() {
    m_model->refreshLayout();
    const bool editMode = m_delegate->settings().editMode;
    // In edit mode a click opens the cell's editor itself (mouseReleaseEvent).
    setEditTriggers(editMode ? QAbstractItemView::EditKeyPressed : QAbstractItemView::NoEditTriggers);
    // Setting the default size gives every row that size again: only on a
    // change, and then each row is measured anew.
    if (const int placeholder = m_delegate->placeholderHeight();
        verticalHeader()->defaultSectionSize() != placeholder) {
        verticalHeader()->setDefaultSectionSize(placeholder);
        scheduleAllHeights();
    }
    if (m_appliedColumns == m_model->columns() && m_appliedLive == m_model->isLive())
        return; // widths the user set stay
    m_appliedColumns = m_model->columns();
    m_appliedLive = m_model->isLive();
    QHeaderView* header = horizontalHeader();
    for (int section = 0; section < m_model->columnCount(); ++section) {
        const TableColumnSpec spec = SubtitleTableLayout::spec(m_model->columnAt(section), m_model->isLive());
        if (spec.maxWidth == 0) {
            header->setSectionResizeMode(section, QHeaderView::Stretch);
        } else if (spec.minWidth == spec.maxWidth) {
            fixColumnWidth(header, section, spec.minWidth);
        } else {
            header->setSectionResizeMode(section, QHeaderView::Interactive);
            header->resizeSection(section, spec.minWidth);
        }
    }
    header->setMinimumSectionSize(20);
}

void SubtitleTableView::reloadSettings() {
    m_delegate->reloadSettings();
    refreshLayout();
    scheduleAllHeights();
    syncRowEditors(0, m_model->rowCount() - 1);
    viewport()->update();
}

int SubtitleTableView::subtitleColumnWidth() const {
    const int section = m_model->sectionOf(TableColumn::subtitle);
    return section >= 0 ? std::max(columnWidth(section), 120) : std::max(viewport()->width(), 120);
}

void SubtitleTableView::updateRowHeights(int first, int last) {
    const int width = subtitleColumnWidth();
    QHeaderView* header = verticalHeader();
    const int standard = header->defaultSectionSize();
    for (int position = std::max(first, 0); position <= last && position < m_model->rowCount(); ++position) {
        const RSubtitle* row = m_model->rowAt(position);
        const int height = row ? m_delegate->rowHeight(*row, width) : standard;
        if (header->sectionSize(position) != height)
            header->resizeSection(position, height);
    }
}

void SubtitleTableView::scheduleAllHeights() {
    if (m_heightsPending)
        return;
    m_heightsPending = true;
    QTimer::singleShot(0, this, [this] {
        m_heightsPending = false;
        updateRowHeights(0, m_model->rowCount() - 1);
    });
}

void SubtitleTableView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    followShownHeight();
}

bool SubtitleTableView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize)
        followShownHeight();
    return QTableView::viewportEvent(event);
}

void SubtitleTableView::followShownHeight() {
    // A row is laid out no taller than what the table shows of it.
    if (m_delegate->shownHeight() == viewport()->height())
        return;
    m_delegate->setShownHeight(viewport()->height());
    scheduleAllHeights();
}

QModelIndex SubtitleTableView::indexOfRow(qint64 rowId) {
    const int position = m_model->positionOf(rowId);
    if (position < 0)
        return {};
    m_model->fetchUpTo(position);
    const int section = std::max(0, m_model->sectionOf(TableColumn::subtitle));
    return m_model->index(position, section);
}

QRect SubtitleTableView::rowRect(int position) const {
    if (position < 0 || position >= m_model->rowCount())
        return {};
    return QRect(0, rowViewportPosition(position), viewport()->width(), rowHeight(position));
}

QSet<qint64> SubtitleTableView::viewSelection() const {
    QSet<qint64> ids;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        if (const RSubtitle* row = m_model->rowAt(index.row()); row && !row->virtual_)
            ids.insert(row->id);
    return ids;
}

void SubtitleTableView::selectAll() {
    QSet<qint64> ids;
    for (const RSubtitle& row : m_editor.subtitles())
        if (!row.virtual_)
            ids.insert(row.id);
    m_editor.takeWholeSelection(ids);
}

void SubtitleTableView::takeViewSelection() {
    if (m_applyingSelection)
        return;
    // A click (or a press dragged over rows) or an arrow key on a row is the
    // person's gesture the editor reads (the player follows it); any other
    // change of the view's selection (a screen reader's) is taken whole.
    if (m_gesture)
        m_editor.setStSelection(viewSelection());
    else
        m_editor.takeWholeSelection(viewSelection());
}

void SubtitleTableView::applyEditorSelection() {
    // The editor echoing the table's own selection changes nothing (and
    // leaves a selection the user is dragging alone).
    if (viewSelection() == m_editor.stSelection())
        return;
    QList<int> positions;
    int last = -1;
    for (qint64 id : m_editor.stSelection())
        if (const int position = m_model->positionOf(id); position >= 0) {
            positions.append(position);
            last = std::max(last, position);
        }
    m_model->fetchUpTo(last);
    std::sort(positions.begin(), positions.end());
    QItemSelection selection;
    const int lastColumn = m_model->columnCount() - 1;
    for (qsizetype i = 0; i < positions.size();) {
        qsizetype j = i;
        while (j + 1 < positions.size() && positions.at(j + 1) == positions.at(j) + 1)
            ++j;
        selection.select(m_model->index(positions.at(i), 0), m_model->index(positions.at(j), lastColumn));
        i = j + 1;
    }
    m_applyingSelection = true;
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_applyingSelection = false;
}

void SubtitleTableView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    TableRightContextMenu::fill(&menu, TableRightContextMenu::plan(m_editor, ContextMenuEnvironment::read()));
    menu.exec(event->globalPos());
}

void SubtitleTableView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const RSubtitle* row = index.isValid() ? m_model->rowAt(index.row()) : nullptr;
    const bool editMode = m_delegate->settings().editMode;
    if (editMode || !row || row->virtual_) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    // A double click edits the cell's own field: the speaker's name in its
    // cell; the marks are buttons, each click of the two a click on them.
    // Only the time and the text open the row's fields.
    switch (m_model->columnAt(index.column())) {
    case TableColumn::speaker:
        edit(index);
        return;
    case TableColumn::mark:
        return;
    case TableColumn::timestamp:
    case TableColumn::subtitle:
        break;
    }
    // Let the delegate note which line of the cell was hit.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    m_delegate->editorEvent(event, m_model, option, index);
    const bool onTime = m_model->columnAt(index.column()) == TableColumn::timestamp;
    TableRightContextMenu::onDoubleClick(m_editor, {row->id}, editMode, [this, onTime](qint64 id) {
        m_editingRowId = id;
        if (onTime) {
            // What is typed now is a time: the text field must not take the keyboard.
            m_editor.editingSubtitleID.reset();
            m_timeFocusRowId = id;
        }
    });
    if (onTime)
        return;
    // A row whose text field is open already (it was being edited) gives it
    // the keyboard again: a new field takes it as it shows, this one showed before.
    const qint64 id = row->id;
    QTimer::singleShot(0, this, [this, id] {
        if (!m_editor.editingSubtitleID || *m_editor.editingSubtitleID != id)
            return;
        const int position = m_model->positionOf(id);
        const int section = m_model->sectionOf(TableColumn::subtitle);
        if (position < 0 || section < 0)
            return;
        QWidget* field = indexWidget(m_model->index(position, section));
        if (field && field->isVisible() && !field->hasFocus())
            field->setFocus(Qt::MouseFocusReason);
    });
}

void SubtitleTableView::syncRowEditors(int first, int last) {
    const int section = m_model->sectionOf(TableColumn::subtitle);
    if (section < 0)
        return;
    const int timeSection = m_model->sectionOf(TableColumn::timestamp);
    // In edit mode every row edits through a click; no row keeps an editor open.
    const bool editMode = m_delegate->settings().editMode;
    last = std::min(last, m_model->rowCount() - 1);
    for (int position = std::max(first, 0); position <= last; ++position) {
        const RSubtitle* row = m_model->rowAt(position);
        const QModelIndex index = m_model->index(position, section);
        const bool editing = row && !row->virtual_ && row->editable && !editMode;
        const bool open = ownsEditor(index);
        // A field holding typing the store refused stays open with it.
        const bool keeps = row && m_editor.holdsRefusedTyping(row->id);
        const bool wanted = editing || (keeps && open);
        const qint64 id = wanted ? row->id : -1;
        if (wanted && !open) {
            // The text's first: the delegate knows which line of it was double-clicked.
            openOwnEditor(index);
            if (id == m_editingRowId) {
                m_editingRowId = -1;
                emit rowEditingStarted(id);
            }
        } else if (!wanted && open) {
            closeOwnEditor(index);
        } else if (open) {
            followStoredRow(indexWidget(index));
        }
        if (timeSection >= 0) {
            const QModelIndex time = m_model->index(position, timeSection);
            syncTimeEditor(time, editing || (keeps && ownsEditor(time)) ? row->id : -1);
        }
    }
}

bool SubtitleTableView::ownsEditor(const QModelIndex& index) const {
    QWidget* open = index.isValid() ? indexWidget(index) : nullptr;
    return open && m_ownEditors.contains(open);
}

void SubtitleTableView::openOwnEditor(const QModelIndex& index) {
    // An editor open on the cell already (a click's, with its typing) is
    // kept as it is; the view no longer edits with it, as with any editor
    // it keeps open.
    const bool adopted = indexWidget(index) != nullptr;
    openPersistentEditor(index);
    m_ownEditors.removeAll(nullptr);
    if (QWidget* opened = indexWidget(index); opened && !m_ownEditors.contains(opened))
        m_ownEditors.append(opened);
    if (adopted && state() == EditingState)
        setState(NoState);
}

void SubtitleTableView::closeOwnEditor(const QModelIndex& index) {
    if (!ownsEditor(index))
        return;
    m_ownEditors.removeAll(indexWidget(index));
    closePersistentEditor(index);
}

bool SubtitleTableView::opensOnRelease(const QMouseEvent* event, const QModelIndex& index) const {
    if (!m_delegate->settings().editMode || event->button() != Qt::LeftButton ||
        (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier)) || !index.isValid() ||
        index != m_pressedCell || state() == EditingState || indexWidget(index))
        return false;
    const RSubtitle* row = m_model->rowAt(index.row());
    if (!row || row->virtual_ || !SubtitleTableLayout::editorKey(m_model->columnAt(index.column())) ||
        !(index.flags() & Qt::ItemIsEditable))
        return false;
    // The stream-file block of a time cell is a button of its own.
    return m_model->columnAt(index.column()) != TableColumn::timestamp ||
           !m_delegate->timeParts(*row, visualRect(index)).block.contains(event->position().toPoint());
}

void SubtitleTableView::mousePressEvent(QMouseEvent* event) {
    m_pressedCell = indexAt(event->position().toPoint());
    const QScopedValueRollback gesture(m_gesture, true);
    QTableView::mousePressEvent(event);
}

void SubtitleTableView::mouseMoveEvent(QMouseEvent* event) {
    // A press dragged over rows is the press's gesture still.
    const QScopedValueRollback gesture(m_gesture, true);
    QTableView::mouseMoveEvent(event);
}

void SubtitleTableView::mouseReleaseEvent(QMouseEvent* event) {
    const QPersistentModelIndex index(indexAt(event->position().toPoint()));
    const bool opens = opensOnRelease(event, index);
    m_pressedCell = QPersistentModelIndex();
    {
        const QScopedValueRollback gesture(m_gesture, true);
        QTableView::mouseReleaseEvent(event);
    }
    if (!opens || state() == EditingState || !edit(index, QAbstractItemView::AllEditTriggers, nullptr))
        return;
    // The cursor where the click was, as a click in a field puts it.
    QWidget* field = indexWidget(index);
    const QPoint at = event->position().toPoint();
    if (auto* box = qobject_cast<QPlainTextEdit*>(field)) {
        box->setTextCursor(cursorAtClick(*box, box->viewport()->mapFrom(viewport(), at)));
    } else if (auto* line = qobject_cast<QLineEdit*>(field); line && !line->isReadOnly()) {
        line->deselect();
        line->setCursorPosition(line->cursorPositionAt(line->mapFrom(viewport(), at)));
    }
}

QTextCursor SubtitleTableView::cursorAtClick(QPlainTextEdit& box, QPoint at) {
    // The box lays its lines out a few pixels off the words the cell
    // painted: a click above its first line or below its last is taken on
    // that line, so the caret goes where the click is on the words (the box
    // would put it at the start or the end of the text).
    QTextCursor first(box.document());
    QTextCursor last(box.document());
    last.movePosition(QTextCursor::End);
    const QRect top = box.cursorRect(first);
    const QRect bottom = box.cursorRect(last);
    at.setY(std::clamp(at.y(), top.top(), std::max(top.top(), bottom.bottom())));
    return box.cursorForPosition(at);
}

void SubtitleTableView::followStoredRow(QWidget* editor) {
    if (editor && editor->metaObject()->indexOfMethod("followStoredRow()") >= 0)
        QMetaObject::invokeMethod(editor, "followStoredRow");
}

void SubtitleTableView::syncTimeEditor(const QModelIndex& index, qint64 editingRowId) {
    const bool open = ownsEditor(index);
    if (editingRowId < 0) {
        if (open)
            closeOwnEditor(index);
        return;
    }
    if (!open)
        openOwnEditor(index);
    else
        followStoredRow(indexWidget(index));
    if (editingRowId != m_timeFocusRowId)
        return;
    m_timeFocusRowId = -1;
    // Once the field shows; the typed range replaces the one it holds.
    QTimer::singleShot(0, this, [field = QPointer<QWidget>(indexWidget(index))] {
        if (!field)
            return;
        field->setFocus(Qt::MouseFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(field.data()))
            line->selectAll();
    });
}

QStringList SubtitleTableView::fieldKeysOf(int position, int section, const QWidget* leaving) const {
    const RSubtitle* row = m_model->rowAt(position);
    const QModelIndex index = m_model->index(position, section);
    const auto key = SubtitleTableLayout::editorKey(m_model->columnAt(section));
    if (!row || row->virtual_ || !key || !(index.flags() & Qt::ItemIsEditable))
        return {};
    // A cell holds one editor at a time: one that stays open is the cell's field.
    if (QWidget* open = indexWidget(index); open && (open != leaving || ownsEditor(index)))
        if (const QString openKey = SubtitleRowDelegate::editorKeyOf(open); !openKey.isEmpty())
            return {openKey};
    if (m_model->columnAt(section) != TableColumn::subtitle)
        return {*key};
    return m_delegate->subtitleFieldKeys(*row, visualRect(index));
}

std::optional<SubtitleTableView::Field> SubtitleTableView::fieldBeside(QWidget* editor, bool forward) {
    const QModelIndex at = indexAt(editor->geometry().center());
    if (!at.isValid())
        return std::nullopt;
    int position = at.row();
    int section = at.column();
    QStringList keys = fieldKeysOf(position, section, editor);
    qsizetype line = std::max<qsizetype>(0, keys.indexOf(SubtitleRowDelegate::editorKeyOf(editor)));
    const int sections = m_model->columnCount();
    // Cell by cell in the table's order, each cell's fields in theirs.
    line += forward ? 1 : -1;
    while (line < 0 || line >= keys.size()) {
        section += forward ? 1 : -1;
        if (section < 0 || section >= sections) {
            position += forward ? 1 : -1;
            if (position < 0 || position >= m_model->totalRows())
                return std::nullopt;
            m_model->fetchUpTo(position);
            section = forward ? 0 : sections - 1;
        }
        keys = fieldKeysOf(position, section, editor);
        line = forward ? 0 : keys.size() - 1;
    }
    return Field{position, section, keys.at(line)};
}

bool SubtitleTableView::moveToField(QWidget* editor, bool forward) {
    const std::optional<Field> next = fieldBeside(editor, forward);
    if (!next)
        return false;
    // The editor a click opened closes (or stays, holding typing the store
    // refused); the ones the view keeps open stay.
    const QModelIndex from = indexAt(editor->geometry().center());
    const Field here{from.row(), from.column(), SubtitleRowDelegate::editorKeyOf(editor)};
    if (!ownsEditor(from))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    // Should the next field not open, the keyboard goes back to this one.
    return focusField(*next) || focusField(here);
}

bool SubtitleTableView::focusField(const Field& field) {
    const QModelIndex index = m_model->index(field.position, field.section);
    if (!index.isValid())
        return false;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
    QWidget* open = indexWidget(index);
    if (!open || SubtitleRowDelegate::editorKeyOf(open) != field.key) {
        m_delegate->setNextEditorKey(field.key);
        edit(index, QAbstractItemView::AllEditTriggers, nullptr);
        open = indexWidget(index);
    }
    if (!open || SubtitleRowDelegate::editorKeyOf(open) != field.key)
        return false;
    // The keyboard where a Tab puts it: a line's text chosen, a box's caret at its end.
    QWidget* typing = open;
    if (!TypingTarget::takesTyping(typing))
        if (auto* box = open->findChild<QPlainTextEdit*>())
            typing = box;
    typing->setFocus(Qt::TabFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(typing))
        line->selectAll();
    return true;
}

void SubtitleTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Tab and Shift+Tab in a field: the field beside it; at the table's
    // ends the keyboard stays in the field.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
        if (editor)
            moveToField(editor, hint == QAbstractItemDelegate::EditNextItem);
        return;
    }
    // Escape in a row's open editor ends the row's editing the editor's own
    // way (its edit is recorded; the time field shows the stored range
    // again); the editor closes when the row leaves editing.
    if (hint == QAbstractItemDelegate::RevertModelCache && editor) {
        for (const char* own : {"endEditing", "revertEdit"}) {
            if (editor->metaObject()->indexOfMethod(QByteArray(own) + "()") < 0)
                continue;
            const QModelIndex index = indexAt(editor->geometry().center());
            if (index.isValid() && ownsEditor(index)) {
                QMetaObject::invokeMethod(editor, own);
                return;
            }
        }
    }
    // A field whose typing the store refused (a full disk) keeps it: it is
    // written once more, and refused again the field stays open in its
    // cell, whatever closes it (another row clicked in edit mode, the focus
    // leaving), as a persistent editor the view no longer edits with. It
    // closes once its typing is stored and the focus has left it.
    const QModelIndex index = editor ? indexAt(editor->geometry().center()) : QModelIndex();
    const qint64 rowId = index.isValid() ? index.data(SubtitleTableModel::RowIdRole).toLongLong() : -1;
    if (rowId >= 0 && m_editor.holdsRefusedTyping(rowId) &&
        editor->metaObject()->indexOfMethod("storeTypingAgain()") >= 0)
        QMetaObject::invokeMethod(editor, "storeTypingAgain");
    m_keptEditors.removeAll(nullptr);
    const bool kept = m_keptEditors.contains(editor);
    if (rowId >= 0 && m_editor.holdsRefusedTyping(rowId)) {
        if (!kept) {
            openOwnEditor(index); // the open editor, kept
            m_keptEditors.append(editor);
            setState(NoState);
        }
        return;
    }
    if (kept) {
        // Kept for its typing alone, now stored: it closes as the focus
        // leaves it, unless it is its row's own field (a row in editing).
        if (editor->hasFocus())
            return;
        m_keptEditors.removeAll(editor);
        const RSubtitle* row = m_model->rowAt(index.row());
        const TableColumn column = m_model->columnAt(index.column());
        const bool rowsOwn = row && row->editable && !m_delegate->settings().editMode &&
                             (column == TableColumn::subtitle || column == TableColumn::timestamp);
        if (!rowsOwn)
            closeOwnEditor(index);
        return;
    }
    QTableView::closeEditor(editor, hint);
}

void SubtitleTableView::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && state() != EditingState) {
        m_editor.deleteRows();
        event->accept();
        return;
    }
    // Select All among the keys is a command of its own (selectAll).
    const QScopedValueRollback gesture(m_gesture, true);
    QTableView::keyPressEvent(event);
}

QModelIndex SubtitleTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // The rows come in pages as the view scrolls; the end of the table is the
    // last of them all.
    if (cursorAction == MoveEnd && (modifiers & Qt::ControlModifier))
        m_model->fetchUpTo(m_model->totalRows() - 1);
    return QTableView::moveCursor(cursorAction, modifiers);
}

void SubtitleTableView::showDetails(qint64 rowId, STMarkIcon::Kind kind, const QPoint& at) {
    const auto row = m_editor.row(rowId);
    if (!row)
        return;
    auto* popup = new QFrame(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setObjectName(QStringLiteral("markDetails"));
    auto* column = new QVBoxLayout(popup);
    column->setContentsMargins(10, 10, 10, 10);
    auto* log = new QLabel(STMarkView::detailsLog(*row, kind), popup);
    log->setTextInteractionFlags(Qt::TextSelectableByMouse);
    log->setWordWrap(true);
    log->setFixedWidth(300);
    column->addWidget(log);
    auto* clean = new QPushButton(MText::sysClean(), popup);
    clean->setDefault(true);
    column->addWidget(clean, 0, Qt::AlignRight);
    connect(clean, &QPushButton::clicked, popup, [this, popup, rowId, kind] {
        m_editor.recordRowStep(
            {rowId}, [&] { STMarkView::writeRow(rowId, [kind](RSubtitle& r) { STMarkView::cleanDetails(r, kind); }); });
        popup->close();
    });
    popup->adjustSize();
    // At the mark, inside the screen (a mark near the right edge, a long log).
    PopupPlacement::place(popup, viewport()->mapToGlobal(at));
    popup->show();
}
