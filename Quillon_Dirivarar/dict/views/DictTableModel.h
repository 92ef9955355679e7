// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RDict.h"
#include "dict/DictConfViewModel.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The rows of the dictionary table: the editor model's shown entries in its
// sort order, one column per field the table shows. The group column exists
// only while all groups are shown.
//
// Edits of the keyword, replacement and priority cells go straight into the
// entry's record, each changed field in a write of its own and only when it
// differs from what is stored; the table's other changes go through the
// editor model. When only fields change, rows keep their identity: a row
// that the change (or a new sort order) moves is moved, with the view's
// persistent indexes, so an open cell editor travels with its row.
class DictTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Column { keyword, replace, group, priority, options };

    enum Role {
        // The entry's id.
        idRole = Qt::UserRole + 1,
        // The symbols of the options cell, in order (QStringList of symbol names).
        optionSymbolsRole,
        // The options button stays visible: the entry is the only selected one.
        onlySelectedRole,
    };

    explicit DictTableModel(DictConfViewModel& vm, QObject* parent = nullptr);

    DictConfViewModel& viewModel() const { return m_vm; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Orders the rows by the column's sort value in the given direction, ahead of the earlier keys.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    const QList<Column>& columns() const { return m_columns; }
    Column columnAt(int section) const { return m_columns.at(section); }
    // -1 when the column is not shown.
    int sectionOf(Column column) const { return int(m_columns.indexOf(column)); }
    // -1 when the entry is not shown.
    int rowOf(const QString& id) const { return m_rowOfId.value(id, -1); }
    const RDict& dictAt(int row) const { return m_rows.at(row); }

    // A click on the column's header: its sort value becomes the first key of
    // the editor model's sort order, ascending, or reversed when it is first
    // already.
    void sortByColumn(int section);
    // The column whose sort value leads the sort order, and its direction;
    // none (-1) when that column is not shown.
    int sortSection() const;
    Qt::SortOrder sortSectionOrder() const;

    // The sort value of a column.
    static DictSortKey::Column sortColumn(Column column);
    // The number of a typed priority: an optional "+" or "-", then decimal
    // digits and nothing else, within 64 bits; 0 for any other text.
    static qint64 priorityOfText(const QString& text);

private:
    void follow(const QSet<QString>& changedIds, bool membership);
    void reset();
    // Takes the model's current order, moving rows rather than resetting.
    void reorder(const QSet<QString>& changedIds);
    void indexRows();
    QList<Column> wantedColumns() const;
    // Keeps the priority number of entries whose text other code changed.
    void followPriorityTexts(const QHash<QString, QString>& oldTexts);
    // Why the entry's pattern does not compile; none when it does or the entry is plain text.
    std::optional<QString> patternError(const RDict& dict) const;

    DictConfViewModel& m_vm;
    // Texts typed into a cell that the store refused, by entry and column.
    QHash<QPair<QString, int>, QString> m_refused;
    QList<Column> m_columns;
    QList<RDict> m_rows;
    QHash<QString, int> m_rowOfId;
    mutable QHash<QString, std::optional<QString>> m_patternErrors;
};
