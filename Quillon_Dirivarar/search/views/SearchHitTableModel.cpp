// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/views/SearchHitTableModel.h"

#include "search/SearchViewModel.h"
#include "search/views/SearchHitCells.h"
#include "texts/Texts.h"

QList<SearchHitTableModel::ColumnSpec> SearchHitTableModel::panelColumns() {
    using F = SearchSortKey::Field;
    return {{Cell::time, Texts::textTimeCode(), F::createTime},
            {Cell::text, Texts::textSubtitle(), F::textLength},
            {Cell::marksAndPlay, Texts::textAction(), F::markSortKey}};
}

QList<SearchHitTableModel::ColumnSpec> SearchHitTableModel::windowColumns() {
    using F = SearchSortKey::Field;
    return {{Cell::time, Texts::textCreatedAt(), F::createTime},
            {Cell::project, Texts::textProject(), F::projectId},
            {Cell::text, Texts::textSubtitle(), F::textLength},
            {Cell::marks, Texts::localizedText(QStringLiteral("M")), F::markSortKey},
            {Cell::play, Texts::textAction(), std::nullopt}};
}

SearchHitTableModel::SearchHitTableModel(SearchViewModel& search, QObject* parent)
    : SearchHitTableModel(search, panelColumns(), parent) {}

SearchHitTableModel::SearchHitTableModel(SearchViewModel& search, QList<ColumnSpec> columns, QObject* parent)
    : QAbstractTableModel(parent), m_search(search), m_columns(std::move(columns)) {
    connect(&m_search, &SearchViewModel::hitsChanged, this, [this](bool sameIds) {
        if (sameIds) {
            // The same rows in the same order: only their contents may have
            // changed, and the view keeps its place.
            contentsChanged();
            return;
        }
        beginResetModel();
        endResetModel();
        emit hitsReplaced();
    });
    // Another key draws other parts in red, and may wrap the lines anew.
    connect(&m_search, &SearchViewModel::matchingChanged, this, &SearchHitTableModel::contentsChanged);
}

void SearchHitTableModel::contentsChanged() {
    // Told as a change of layout rather than of the data of every row: a
    // view then measures again only the lines it shows, where a change of
    // every row's data would have each line of a long list measured at once.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

int SearchHitTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_search.hitCount());
}

int SearchHitTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

std::optional<RSubtitle> SearchHitTableModel::rowAt(int row) const {
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    return m_search.sortedRow(row);
}

qint64 SearchHitTableModel::idAt(int row) const {
    return row >= 0 && row < rowCount() ? m_search.sortedId(row) : 0;
}

const QString& SearchHitTableModel::matching() const {
    return m_search.matching();
}

SearchHitTableModel::Cell SearchHitTableModel::cellOf(int column) const {
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).cell : Cell::text;
}

int SearchHitTableModel::columnOf(Cell cell) const {
    for (int column = 0; column < m_columns.size(); ++column)
        if (m_columns.at(column).cell == cell)
            return column;
    return -1;
}

QVariant SearchHitTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == idRole)
        return idAt(index.row());
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const std::optional<RSubtitle> row = rowAt(index.row());
    if (!row)
        return {};
    switch (cellOf(index.column())) {
    case Cell::time: {
        const SearchHitCells::TimeCell cell = SearchHitCells::timeCell(*row);
        return cell.projectName ? *cell.projectName + u'\n' + cell.startTime : cell.startTime;
    }
    case Cell::project:
        return row->projectName.value_or(QString());
    case Cell::text:
        return row->text;
    // The play button is drawn in the cell: a screen reader reads the cell
    // by what the button does (a live row has none).
    case Cell::play:
    case Cell::marksAndPlay:
        if (role == Qt::AccessibleTextRole && row->projectFileKind != ProjectFileKind::stream)
            return Texts::textPlaySegment();
        return {};
    default:
        return {};
    }
}

QVariant SearchHitTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_columns.size())
        return {};
    return m_columns.at(section).header;
}

std::optional<SearchSortKey::Field> SearchHitTableModel::sortField(int column) const {
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).sort : std::nullopt;
}

std::pair<int, Qt::SortOrder> SearchHitTableModel::sortIndicator(const QList<SearchSortKey>& order) const {
    if (order.isEmpty())
        return {-1, Qt::AscendingOrder};
    const SearchSortKey& first = order.first();
    const Qt::SortOrder direction = first.ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    for (int column = 0; column < m_columns.size(); ++column)
        if (m_columns.at(column).sort == first.field)
            return {column, direction};
    return {-1, direction};
}

QModelIndex SearchHitTableModel::indexOf(qint64 id, int column) const {
    const qsizetype row = m_search.sortedPositionOf(id);
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return index(int(row), column);
}
