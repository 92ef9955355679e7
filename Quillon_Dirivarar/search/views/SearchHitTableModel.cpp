// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/views/SearchHitTableModel.h"

#include "search/SearchViewModel.h"
#include "search/views/SearchHitCells.h"
#include "texts/Texts.h"

SearchHitTableModel::SearchHitTableModel(SearchViewModel& search, QObject* parent)
    : QAbstractTableModel(parent), m_search(search) {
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
    return parent.isValid() ? 0 : columnCount_;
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
    switch (index.column()) {
    case timeColumn: {
        const SearchHitCells::TimeCell cell = SearchHitCells::timeCell(*row);
        return cell.projectName ? *cell.projectName + u'\n' + cell.startTime : cell.startTime;
    }
    case textColumn:
        return row->text;
    default:
        return {};
    }
}

QVariant SearchHitTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case timeColumn:
        return Texts::textTimeCode();
    case textColumn:
        return Texts::textSubtitle();
    case actionColumn:
        return Texts::textAction();
    default:
        return {};
    }
}

SearchSortKey::Field SearchHitTableModel::sortField(int column) {
    switch (column) {
    case textColumn:
        return SearchSortKey::Field::textLength;
    case actionColumn:
        return SearchSortKey::Field::markSortKey;
    default:
        return SearchSortKey::Field::createTime;
    }
}

std::pair<int, Qt::SortOrder> SearchHitTableModel::sortIndicator(const QList<SearchSortKey>& order) {
    if (order.isEmpty())
        return {-1, Qt::AscendingOrder};
    const SearchSortKey& first = order.first();
    const Qt::SortOrder direction = first.ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    for (int column = 0; column < columnCount_; ++column)
        if (sortField(column) == first.field)
            return {column, direction};
    return {-1, direction};
}
