// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/views/DictTableView.h"

#include "dict/DictConfViewModel.h"
#include "dict/views/DictBottomStatusBarView.h"
#include "dict/views/DictContextMenu.h"
#include "dict/views/DictOptionsPopupView.h"
#include "dict/views/DictTableDelegates.h"
#include "dict/views/DictTableModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows the dictionary entries in a grid above a status bar and keeps the grid's row selection in
// step with the view model. The constructor wires the parts together: a model reset sets up
// columns, sort mark and selection again, a header click asks the table model to sort, and the
// grid's delete signal goes straight to the view model. Selection travels as entry ids in both
// directions, and one flag shared by pushSelection and pullSelection stops a change from echoing
// back. The menu and the popup sit in guarded pointers, which turn null once the widget is
// destroyed.
struct DictColumnWidth {
    int minimum;
    int initial;
    int maximum;
};

// Widths of the narrow columns; the keyword and replacement share the rest.
std::optional<DictColumnWidth> dictColumnWidth(DictTableModel::Column column) {
    using C = DictTableModel::Column;
    // Without a default label, a compiler that warns about unhandled enumerators points at a newly
    // added column; until it gets a case, such a column has no width and stretches.
    switch (column) {
    case C::group:
        // The middle number is only the starting width. A drag of this column to 150 ends at 120
        // and one to 30 ends at 60, unless the title needs more.
        return DictColumnWidth{60, 90, 120};
    case C::priority:
        return DictColumnWidth{40, 60, 70};
    case C::options:
        return DictColumnWidth{50, 100, 120};
    case C::keyword:
    case C::replace:
        return std::nullopt;
    }
    return std::nullopt;
}

constexpr int kDictRowHeight = 24;

} // namespace

void DictEntryTable::keyPressEvent(QKeyEvent* event) {
    const bool deleteKey = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    // While a cell is edited the key belongs to the text, so it goes on to the base class. The
    // keypad flag is masked out, so the keypad's Delete works too, while Ctrl+Delete or
    // Shift+Delete is left to the base class.
    if (deleteKey && state() != QAbstractItemView::EditingState &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        emit deletePressed();
        // The base class must not see this key as well: with AnyKeyPressed among the edit triggers
        // it could take it as a request to edit the current cell.
        return;
    }
    QTableView::keyPressEvent(event);
}

DictTableView::DictTableView(DictConfViewModel& vm, QWidget* parent) : QWidget(parent), m_vm(vm) {
    setObjectName(QStringLiteral("dictTableView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_model = new DictTableModel(vm, this);
    m_table = new DictEntryTable(this);
    m_table->setObjectName(QStringLiteral("dictTable"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A click selects, also on a row already selected: a cell opened by it
    // would take the Delete meant for the selected entries. A double-click,
    // F2 or typing opens the cell.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_table->setWordWrap(false);
    m_table->setMouseTracking(true);
    m_table->viewport()->setAttribute(Qt::WA_Hover);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every row is as high as the others: nothing is measured per row, however long the list.
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(kDictRowHeight);
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(40);
    // This delegate serves the whole table; configureColumns puts m_optionsDelegate over it for
    // the options column alone.
    m_table->setItemDelegate(new DictTextCellDelegate(m_table));
    m_optionsDelegate = new DictOptionsCellDelegate(m_table);
    column->addWidget(m_table, 1);

    m_status = new DictBottomStatusBarView(vm, this);
    column->addWidget(m_status);

    configureColumns();
    showSortIndicator();

    // The selection model empties itself on a reset without emitting selectionChanged, so the view
    // model still holds the selected ids and pullSelection can restore them. Columns come first
    // because the reset may have changed how many there are.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        configureColumns();
        showSortIndicator();
        pullSelection();
    });
    // A row that moves while its cell is edited stays in sight.
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] {
        if (m_table->isEditing())
            m_table->scrollTo(m_table->currentIndex());
    });
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) { m_model->sortByColumn(section); });
    connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // columnAt is asked only about sections the model has at this moment.
        if (section >= m_model->columnCount())
            return;
        if (const auto width = dictColumnWidth(m_model->columnAt(section))) {
            // Never narrower than its title (with the sort mark) needs, in any language.
            const int title = m_table->horizontalHeader()->sectionSizeHint(section);
            // The title's width raises both bounds, which also keeps the lower one from passing
            // the upper one, as std::clamp requires. With a title of 130 the group column gets 130
            // for both. The resize below triggers this handler again, which then finds nothing to
            // correct and stops.
            const int clamped = std::clamp(size, std::max(width->minimum, title), std::max(width->maximum, title));
            if (clamped != size)
                m_table->horizontalHeader()->resizeSection(section, clamped);
        }
    });
    connect(&m_vm, &DictConfViewModel::sortOrderChanged, this, &DictTableView::showSortIndicator);
    // setModel gives the view a new selection model, so this connection has to come after it, and
    // would have to be made again if the model were ever replaced.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &DictTableView::pushSelection);
    connect(&m_vm, &DictConfViewModel::selectionChanged, this, &DictTableView::pullSelection);
    connect(&m_vm, &DictConfViewModel::selectionScrollToChanged, this, &DictTableView::scrollToEntry);
    connect(m_table, &DictEntryTable::deletePressed, &m_vm, &DictConfViewModel::deleteSelected);
    connect(m_table, &QWidget::customContextMenuRequested, this, &DictTableView::openContextMenu);
    connect(m_optionsDelegate, &DictOptionsCellDelegate::optionsRequested, this,
            [this](const QModelIndex& index) { openOptions(index.row()); });
    // The view model may already hold a selection, and no signal announces it to a new view.
    pullSelection();
}

void DictTableView::configureColumns() {
    QHeaderView* header = m_table->horizontalHeader();
    for (int section = 0; section < m_model->columnCount(); ++section) {
        const DictTableModel::Column column = m_model->columnAt(section);
        // A null delegate makes the column fall back to the table-wide one. It is set explicitly
        // because a section that held the options may hold another column after a reset.
        m_table->setItemDelegateForColumn(section,
                                          column == DictTableModel::Column::options ? m_optionsDelegate : nullptr);
        if (const auto width = dictColumnWidth(column)) {
            header->setSectionResizeMode(section, QHeaderView::Interactive);
            // A title that needs 104 makes the group column start at 104 instead of 90.
            header->resizeSection(section, std::max(width->initial, header->sectionSizeHint(section)));
        } else {
            header->setSectionResizeMode(section, QHeaderView::Stretch);
        }
    }
    // A delegate left on a column that the smaller set lacks would be used again when it returns.
    for (int section = m_model->columnCount(); section < 5; ++section)
        m_table->setItemDelegateForColumn(section, nullptr);
}

// Nothing here switches on the table's own sorting, so setting the mark only displays the model's
// order and sorts nothing.
void DictTableView::showSortIndicator() {
    m_table->horizontalHeader()->setSortIndicator(m_model->sortSection(), m_model->sortSectionOrder());
}

void DictTableView::pushSelection() {
    if (m_syncingSelection)
        return;
    // Ids stay valid when sorting or filtering moves the rows; row numbers would not.
    QSet<QString> ids;
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    ids.reserve(rows.size());
    for (const QModelIndex& index : rows)
        ids.insert(m_model->dictAt(index.row()).id);
    // Setting the selection can make the view model emit selectionChanged, and pullSelection must
    // not rewrite the grid in the middle of the user's own change.
    m_syncingSelection = true;
    m_vm.setSelection(ids);
    m_syncingSelection = false;
}

void DictTableView::pullSelection() {
    if (m_syncingSelection)
        return;
    // A selected id whose entry is not shown has a negative row and is left out here. It stays
    // selected in the view model, since nothing is pushed back during a pull.
    QList<int> rows;
    for (const QString& id : m_vm.selection())
        if (const int row = m_model->rowOf(id); row >= 0)
            rows << row;
    // The selection comes in no useful order, and the loop below finds neighbours only in
    // ascending rows.
    std::sort(rows.begin(), rows.end());
    // Neighbouring rows go in as one range, so a large selection stays cheap.
    QItemSelection selection;
    const int lastColumn = m_model->columnCount() - 1;
    // Rows 2, 3, 4 and 7 become the ranges 2 to 4 and 7 to 7: j runs ahead to the end of a range,
    // and i continues behind it.
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype j = i;
        while (j + 1 < rows.size() && rows.at(j + 1) == rows.at(j) + 1)
            ++j;
        selection.select(m_model->index(rows.at(i), 0), m_model->index(rows.at(j), lastColumn));
        i = j + 1;
    }
    m_syncingSelection = true;
    QItemSelectionModel* model = m_table->selectionModel();
    model->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // With a single entry the current cell follows, so that keys act from that row. NoUpdate
    // leaves the selection just made untouched.
    if (rows.size() == 1)
        model->setCurrentIndex(m_model->index(rows.first(), 0), QItemSelectionModel::NoUpdate);
    m_syncingSelection = false;
}

void DictTableView::scrollToEntry(const QString& id) {
    // An entry that is not shown has no row, and the table then stays where it is.
    const int row = m_model->rowOf(id);
    if (row >= 0)
        m_table->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtCenter);
}

QMenu* DictTableView::openContextMenu(const QPoint& viewportPos) {
    if (m_menu)
        m_menu->close();
    m_menu = DictContextMenu::build(m_vm, m_table);
    // The table is a scroll area, so the requested point is relative to its viewport. popup
    // returns at once, unlike exec, which lets the caller receive the open menu.
    m_menu->popup(m_table->viewport()->mapToGlobal(viewportPos));
    return m_menu;
}

QWidget* DictTableView::openOptions(int row) {
    const int options = m_model->sectionOf(DictTableModel::Column::options);
    // sectionOf gives a negative number when the options column is not in the current set, so
    // there is no cell to open beside.
    if (row < 0 || row >= m_model->rowCount() || options < 0)
        return nullptr;
    if (m_popup)
        m_popup->close();
    const QModelIndex index = m_model->index(row, options);
    // The popup is given the entry's id, not its row, as the row may change while it is open.
    m_popup =
        DictOptionsPopupView::present(m_vm, m_model->dictAt(row).id, m_table->viewport(), m_table->visualRect(index));
    return m_popup;
}
