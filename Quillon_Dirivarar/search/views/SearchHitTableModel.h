// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "search/SearchSortOrder.h"

#include <QAbstractTableModel>
#include <QList>

#include <optional>

class SearchViewModel;

// The hits of the search in table order, as a table of columns that differ
// between the result panel (time, text, and the marks with the play button)
// and the search window (time, project, text, marks, play button). Rows are
// read from the database a page at a time when the view asks for them, so
// opening a long list reads only what shows.
class SearchHitTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The result panel's columns.
    enum Column { timeColumn, textColumn, actionColumn, columnCount_ };
    enum Role { idRole = Qt::UserRole + 1 };

    // What a column's cells show.
    enum class Cell { time, project, text, marks, play, marksAndPlay };
    struct ColumnSpec {
        Cell cell;
        QString header;
        // What a click on the header sorts by; none: the column is not sorted.
        std::optional<SearchSortKey::Field> sort;
    };
    static QList<ColumnSpec> panelColumns();
    static QList<ColumnSpec> windowColumns();

    explicit SearchHitTableModel(SearchViewModel& search, QObject* parent = nullptr);
    SearchHitTableModel(SearchViewModel& search, QList<ColumnSpec> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The row of a table line; none when it is gone from the database.
    std::optional<RSubtitle> rowAt(int row) const;
    qint64 idAt(int row) const;
    const QString& matching() const;
    Cell cellOf(int column) const;
    // The first column showing that cell; -1 when none does.
    int columnOf(Cell cell) const;
    // What a click on the column's header sorts by; none for a column that
    // is not sorted.
    std::optional<SearchSortKey::Field> sortField(int column) const;
    // The column whose field the order starts with, and its direction.
    std::pair<int, Qt::SortOrder> sortIndicator(const QList<SearchSortKey>& order) const;
    // The cell of the hit's line in the column; invalid when the id is no hit.
    QModelIndex indexOf(qint64 id, int column) const;

signals:
    // The hits were replaced (after the reset), so the view can take the
    // search's selection again.
    void hitsReplaced();

private:
    void contentsChanged();

    SearchViewModel& m_search;
    QList<ColumnSpec> m_columns;
};
