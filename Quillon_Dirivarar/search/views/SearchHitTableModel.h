// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "search/SearchSortOrder.h"

#include <QAbstractTableModel>

#include <optional>

class SearchViewModel;

// The hits of the search in table order, as a table of three columns: time,
// text and action. Rows are read from the database a page at a time when the
// view asks for them, so opening a long list reads only what shows.
class SearchHitTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { timeColumn, textColumn, actionColumn, columnCount_ };
    enum Role { idRole = Qt::UserRole + 1 };

    explicit SearchHitTableModel(SearchViewModel& search, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The row of a table line; none when it is gone from the database.
    std::optional<RSubtitle> rowAt(int row) const;
    qint64 idAt(int row) const;
    const QString& matching() const;
    // What a click on the column's header sorts by.
    static SearchSortKey::Field sortField(int column);
    // The column whose field the order starts with, and its direction.
    static std::pair<int, Qt::SortOrder> sortIndicator(const QList<SearchSortKey>& order);

signals:
    // The hits were replaced (after the reset), so the view can take the
    // search's selection again.
    void hitsReplaced();

private:
    void contentsChanged();

    SearchViewModel& m_search;
};
