// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProjectPreset.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

class PresetStore;

// The rows of the preset list: every preset that is not deleted, in the
// store's order, with one column per cell. The order changes only when the
// store refills its lists; between refills each row follows its stored record,
// so an edit made anywhere (a rename, an editor's save) shows at once.
//
// The name column is edited in place: a new name is stored at once; an empty
// one is refused and the stored name shows again. A disabled preset's cells
// are drawn faded (the tertiary text colour of the table's palette), the symbol of a system preset is not.
class PresetListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { name, type, engine, model, language, translation, other, exportTo, actions, columnCount_ };
    // The cell as parts (a PresetCell) for the columns that hold symbols.
    static constexpr int cellPartsRole = Qt::UserRole + 1;
    // True for the cells of a disabled preset, drawn faded.
    static constexpr int dimmedRole = Qt::UserRole + 2;

    explicit PresetListModel(PresetStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const RProjectPreset& preset(int row) const { return m_rows.at(row); }
    // The row of a presetId; -1 when it is not listed.
    int rowOf(const QString& presetId) const;

private:
    void reload();
    void refreshRecords();
    QVariant text(const RProjectPreset& preset, int column) const;

    PresetStore& m_store;
    QList<RProjectPreset> m_rows;
    // Names typed that the store refused, by preset.
    QHash<QString, QString> m_refusedNames;
};
