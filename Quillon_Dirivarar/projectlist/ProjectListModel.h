// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RTask.h"
#include "projectlist/ProjectCells.h"
#include "shell/ProjectSortOrder.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSet>

#include <memory>
#include <optional>
#include <utility>

struct RecordChange;
class ShellState;

// The project list as table rows, in display order (marked first, then
// priority, then the table's sort). The rows follow the global state's list
// (rows are inserted, removed and moved, never reset) and the database's
// change announcements: a changed project or latest task repaints its row
// only. Latest tasks are read when a row is first drawn and kept; the model
// names are read with the list and again when a model record changes.
class ProjectListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { name, created, duration, model, state, columnCount_ };
    static constexpr int projectIdRole = Qt::UserRole + 1;
    static constexpr int sortColumnRole = Qt::UserRole + 2;

    explicit ProjectListModel(ShellState& shell, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The name column: the typed name is stored once, when editing ends.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // A header click: that column first in the given direction.
    void sort(int column, Qt::SortOrder order) override;
    // The column the list is sorted by first, and its direction, for the
    // header's arrow.
    std::pair<int, Qt::SortOrder> sortIndicator() const;

    // Files dropped on the list become projects; dragged rows carry the selection.
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    const RProject& project(int row) const { return *m_rows.at(row); }
    std::optional<RTask> latestTask(int row) const;
    int rowOf(const QString& projectId) const { return m_rowOf.value(projectId, -1); }
    // The model cell of a row: from the row's record, its latest run's
    // language and the model names read beforehand; worked out once and kept
    // until the project, its latest task or a model record changes.
    const QList<ModelCellPiece>& modelCell(int row) const;
    const ModelNames& modelNames() const { return m_modelNames; }
    const StateContext& stateContext() const { return m_context; }
    void setStateContext(const StateContext& context);

    // Follows the global state now (also done on each of its changes).
    void sync();
    void followGlobalList();
    // Handles one announcement of the database (also done as they come).
    void recordsChanged(const RecordChange& change);

private:
    // What a cell shows, and its tip as a role gives it.
    QVariant cellData(const QModelIndex& index, int role) const;
    void rebuildFrom(const QList<RProject>& source);
    void moveRows(const QList<const RProject*>& next, const QList<int>& newRowOfOld);
    void resort();
    // A resort at the next turn: the commits of one slice of a bulk action
    // arrive together, and each may move its row; the list sorts once.
    void resortSoon();
    void reindex();
    void refreshProjects(const QVariantList& keys);
    void refreshTasks(const QVariantList& keys);
    void readModelNames();
    void repaintRow(int row, int firstColumn = 0, int lastColumn = columnCount_ - 1);

    ShellState& m_shell;
    // The global list as last seen. It is shared with the global state and
    // never changed here, so its records stay where they are and an unchanged
    // list is recognised by its storage.
    QList<RProject> m_source;
    // Records read again after the database announced a change; a new global
    // list reads them once more, as it may be an older copy.
    QHash<QString, std::shared_ptr<RProject>> m_fresh;
    ProjectSortOrder m_order;
    // The rows: records of m_source or m_fresh, never copied.
    QList<const RProject*> m_rows;
    QHash<QString, int> m_rowOf;
    // Latest task id → project id, for the rows shown.
    QHash<QString, QString> m_projectOfTask;
    mutable QHash<QString, std::optional<RTask>> m_tasks;
    StateContext m_context;
    ModelNames m_modelNames;
    // Project id → its model cell.
    mutable QHash<QString, QList<ModelCellPiece>> m_modelCells;
    bool m_syncing = false;
    bool m_syncAgain = false;
    bool m_resortPending = false;
};
