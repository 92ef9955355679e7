// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QAbstractTableModel>
#include <QList>

class GlobalViewModel;

// The project list of the global state as table rows, in display order
// (marked first, then priority, then the table's sort). Follows every change
// of the global state.
class ProjectTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { name, state, duration, created, columnCount_ };
    static constexpr int projectIdRole = Qt::UserRole + 1;

    explicit ProjectTableModel(GlobalViewModel& global, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const QList<RProject>& rows() const { return m_rows; }
    // The row of a project; -1 when it is not listed.
    int rowOf(const QString& projectId) const;
    void reload();

private:
    GlobalViewModel& m_global;
    QList<RProject> m_rows;
};
