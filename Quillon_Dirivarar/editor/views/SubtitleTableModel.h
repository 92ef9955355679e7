// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TaskEditorViewModel.h"
#include "editor/views/SubtitleTableLayout.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

#include <optional>

// The rows of one editor model as a table: the task's rows in the table's
// sort order and, in a live (stream) project, the placeholder rows after them
// (the first of them is the live mark row).
//
// Rows are handed to the view a page at a time (canFetchMore/fetchMore), so a
// long task opens at once. The model follows the editor's live rows: an edit
// repaints only the rows the commit touched (dataChanged), rows that enter,
// leave or move are inserted, removed or moved; only a new query (another
// task, a search) resets it.
class SubtitleTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kPageSize = 200;
    enum Role { RowIdRole = Qt::UserRole + 1, PlaceholderRole, MarkRowRole };

    explicit SubtitleTableModel(TaskEditorViewModel& editor, QObject* parent = nullptr);

    TaskEditorViewModel& editor() const { return m_editor; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // A header click: the column's key leads the editor's sort order.
    void sort(int column, Qt::SortOrder order) override;

    // The columns in force and the live switch; re-read by refreshLayout.
    const QList<TableColumn>& columns() const { return m_columns; }
    TableColumn columnAt(int section) const { return m_columns.value(section, TableColumn::subtitle); }
    int sectionOf(TableColumn column) const { return int(m_columns.indexOf(column)); }
    bool isLive() const { return m_live; }
    // Reads the task's and project's switches again; changes the columns when
    // the layout changed (the rows and the selection stay).
    void refreshLayout();

    // All rows, fetched or not, and how many the view holds.
    int totalRows() const { return int(m_held.size()); }
    int fetchedRows() const { return m_fetched; }
    // The row at a position (fetched or not), as the editor holds it now;
    // nullptr past the end and for a row the editor let go before the table
    // took in the change.
    const RSubtitle* rowAt(int position) const;
    // The position of a row id among all rows; -1 when absent.
    int positionOf(qint64 id) const { return m_positions.value(id, -1); }
    // Makes the view hold rows up to the position.
    void fetchUpTo(int position);
    // The real rows in table order, without the placeholders.
    int realRowCount() const { return m_realCount; }

signals:
    // After rows were repainted in place (first..last, fetched positions).
    void rowsRepainted(int first, int last);

private:
    // A row as the table holds it: the editor's row by id (a placeholder by
    // its place among the placeholders) and what its place in the order was
    // taken from, to tell whether a change moves it. The row itself stays
    // with the editor, so a long task is held once.
    struct HeldRow {
        qint64 id = 0;
        int placeholder = -1;
        double oid = 0;
        QDateTime createTime;
        QString speaker;
        QString text;
        qint64 flagRank = 0;
        static HeldRow of(const RSubtitle& row, int placeholder = -1);
        bool sortsAlike(const RSubtitle& row) const;
    };
    QList<HeldRow> currentRows(int* realCount) const;
    void reset();
    void takeTouched(const QList<qint64>& keys, bool reordered);
    bool repaintInPlace(const QList<qint64>& keys);
    void resync(const QList<qint64>& keys);
    void reindex();
    void emitRepaint(QList<int> positions);

    TaskEditorViewModel& m_editor;
    QList<TableColumn> m_columns;
    bool m_live = false;
    QList<HeldRow> m_held;
    QHash<qint64, int> m_positions;
    int m_realCount = 0;
    int m_fetched = 0;
    bool m_tookCommit = false;
    mutable std::optional<QList<RSubtitle>> m_placeholders;
};
