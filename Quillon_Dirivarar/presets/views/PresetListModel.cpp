// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/views/PresetListModel.h"

#include "data/RTemplate.h"
#include "platform/objectstore/ObjectStore.h"
#include "presets/PresetStore.h"
#include "presets/views/PresetCells.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QDir>
#include <QTimer>

// Serves the store's preset list to a table from its own copy of the rows. A change in the store
// leads to a full reset only when the listed ids or their order differ; otherwise, as with a
// change to a preset or template record, the rows are read again in place and the views are told
// to repaint. Cell texts are worked out on request from the row's record, as plain text or as
// parts for the symbol columns. A typed name goes through the store, and one it refuses is kept
// apart from the record and shown in its place.
PresetListModel::PresetListModel(PresetStore& store, QObject* parent) : QAbstractTableModel(parent), m_store(store) {
    qRegisterMetaType<PresetCell>();
    connect(&m_store, &PresetStore::changed, this, &PresetListModel::reload);
    ObjectStore::observe<RProjectPreset>(this, [this](const RecordChange&) { refreshRecords(); });
    // A template renamed or removed changes the export texts.
    ObjectStore::observe<RTemplate>(this, [this](const RecordChange&) { refreshRecords(); });
    // Filled without reset signals, since no view can be attached during construction; a view's
    // owner has to do its own first setup.
    m_rows = m_store.modelPresets();
}

// Compares ids in order: rows A, B against a list A, B are only refreshed, while B, A or A, B, C
// cause a reset.
void PresetListModel::reload() {
    // A change of selection alone leaves the rows (and their edit buttons) be.
    const QList<RProjectPreset>& listed = m_store.modelPresets();
    bool same = listed.size() == m_rows.size();
    // Testing same first keeps at() in range: lists of different length never enter the loop.
    for (qsizetype i = 0; same && i < listed.size(); ++i)
        same = listed.at(i).presetId == m_rows.at(i).presetId;
    if (same) {
        refreshRecords();
        return;
    }
    // The rows may only be replaced between the begin and end calls, because a reset makes
    // attached views drop their indexes, selection and cell widgets.
    beginResetModel();
    m_rows = m_store.modelPresets();
    endResetModel();
}

// Replaces records in place and never adds or removes a row, so dataChanged is enough. A row whose
// record is not found keeps its last copy until a reload drops it.
void PresetListModel::refreshRecords() {
    for (int row = 0; row < m_rows.size(); ++row) {
        const std::optional<RProjectPreset> stored = ObjectStore::object<RProjectPreset>(m_rows.at(row).presetId);
        if (stored)
            m_rows[row] = *stored;
    }
    // An empty model has no valid corner indexes to report. With 4 rows and 9 columns the range
    // runs from (0, 0) to (3, 8).
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, columnCount_ - 1));
}

int PresetListModel::rowOf(const QString& presetId) const {
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).presetId == presetId)
            return row;
    return -1;
}

// A valid parent means a cell, and cells in a table have no children.
int PresetListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PresetListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant PresetListModel::text(const RProjectPreset& preset, int column) const {
    switch (column) {
    case name:
        // A refused name takes precedence over the record's. Since the edit role uses this text
        // too, the next edit starts from what was typed.
        return m_refusedNames.value(preset.presetId, PresetStore::shownName(preset));
    case type:
        return PresetCells::kindText(preset.presetFileKind);
    case engine:
        return PresetCells::engineText(preset.engine);
    case model:
        return PresetCells::modelText(preset);
    case language:
        return PresetCells::languageText(preset);
    case translation:
        return PresetCells::plainText(PresetCells::translateCell(preset));
    case other:
        return PresetCells::plainText(PresetCells::otherCell(preset));
    case exportTo:
        return PresetCells::plainText(PresetCells::exportCell(preset, QDir::homePath()));
    default:
        return {};
    }
}

QVariant PresetListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const RProjectPreset& preset = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(preset, index.column());
    case Qt::ToolTipRole:
        // The tooltip repeats the full text for cells that may be cut off; the name and the button
        // column have none.
        return index.column() == name || index.column() == actions ? QVariant() : text(preset, index.column());
    case Qt::DecorationRole:
        if (index.column() == name && PresetStore::isSystemPreset(preset))
            return MIcons::symbolIcon(preset.presetFileKind == PresetFileKind::stream ? QStringLiteral("record.circle")
                                                                                      : QStringLiteral("video"));
        return {};
    case dimmedRole:
        return preset.state == PresetState::disabled;
    // Only the columns that can mix text and symbols answer here; for the others the plain display
    // text is all there is.
    case cellPartsRole:
        switch (index.column()) {
        case translation:
            return QVariant::fromValue(PresetCells::translateCell(preset));
        case other:
            return QVariant::fromValue(PresetCells::otherCell(preset));
        case exportTo:
            return QVariant::fromValue(PresetCells::exportCell(preset, QDir::homePath()));
        default:
            return {};
        }
    default:
        return {};
    }
}

QVariant PresetListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case name:
        return MText::sysName();
    case type:
        return MText::sysType();
    case engine:
        return MText::sysEngine();
    case model:
        return MText::sysModel();
    case language:
        return MText::sysLanguage();
    case translation:
        return Texts::textTranslation();
    case other:
        return MText::sysOther();
    case exportTo:
        return MText::sysExport();
    default:
        return QString();
    }
}

Qt::ItemFlags PresetListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Of all columns only the name accepts edits, which setData() checks again for itself.
    if (index.isValid() && index.column() == name)
        f |= Qt::ItemIsEditable;
    return f;
}

bool PresetListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.column() != name || index.row() >= m_rows.size())
        return false;
    const QString typed = value.toString();
    const QString& id = m_rows.at(index.row()).presetId;
    const auto stored = ObjectStore::object<RProjectPreset>(id);
    // Ending an edit with the shown name unchanged writes nothing, and typing the stored name
    // again withdraws an earlier refusal.
    if (stored && typed == PresetStore::shownName(*stored)) {
        m_refusedNames.remove(id);
        return false;
    }
    // The store keeps its order until the next refill; the row follows the record.
    if (!m_store.renamePreset(m_rows.at(index.row()), typed)) {
        // A name the store refused stays in its cell, to be written at the next edit.
        if (m_store.typedSave().refused()) {
            // Only a name refused by the store is kept. When the rename fails for another reason,
            // nothing is remembered here and the cell goes on showing what text() gave before.
            m_refusedNames.insert(id, typed);
            emit dataChanged(index, index);
        }
        return false;
    }
    m_refusedNames.remove(id);
    if (auto stored = ObjectStore::object<RProjectPreset>(m_rows.at(index.row()).presetId))
        m_rows[index.row()] = *stored;
    // Reports columns 0 to 8 of this row, as the whole record was read again and not just its
    // name.
    emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount_ - 1));
    return true;
}
