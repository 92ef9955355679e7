// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/views/DictTableModel.h"

#include "dict/DictManager.h"
#include "dict/views/DictFieldWrite.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QColor>

// Presents the view model's sorted entries as a table, from a copy of them in m_rows with
// m_rowOfId as the way from an id to its row. Changes come in through the view model's signals:
// follow() chooses between reset(), which starts afresh, and reorder(), which moves rows and keeps
// persistent indexes. Edits go the other way, from setData() through DictFieldWrite to the store,
// without touching m_rows. Sorting likewise just hands a new order to the view model, and the rows
// move when its signal arrives. Whatever changes the order of m_rows must call indexRows() before
// rowOf() is used again.
DictTableModel::DictTableModel(DictConfViewModel& vm, QObject* parent) : QAbstractTableModel(parent), m_vm(vm) {
    m_columns = wantedColumns();
    m_rows = m_vm.sortedDicts();
    indexRows();
    connect(&m_vm, &DictConfViewModel::dictsChanged, this, &DictTableModel::follow);
    // A new sort order changes no field, so the id set is empty and rows are moved without being
    // reported as changed.
    connect(&m_vm, &DictConfViewModel::sortOrderChanged, this, [this] { reorder({}); });
    connect(&m_vm, &DictConfViewModel::activeGroupChanged, this, [this] {
        // Going from one single group to another keeps the same four columns, so this causes no
        // reset.
        if (wantedColumns() != m_columns)
            reset();
    });
    // Group names are settings that the editor renames.
    for (const Setting<QString>* key :
         {&SettingsKey::dict_group_1, &SettingsKey::dict_group_2, &SettingsKey::dict_group_3,
          &SettingsKey::dict_group_4, &SettingsKey::dict_group_5, &SettingsKey::dict_group_6})
        SettingsViewBinding(*key).onChange(this, [this] {
            const int group = sectionOf(Column::group);
            // The column is missing while a single group is shown, and an empty table has no last
            // row to name; both cases are left out before a range is built.
            if (group >= 0 && !m_rows.isEmpty())
                emit dataChanged(index(0, group), index(int(m_rows.size()) - 1, group), {Qt::DisplayRole});
        });
    // The options button follows the selection: the row that was or is the only selected one repaints.
    connect(&m_vm, &DictConfViewModel::selectionChanged, this, [this] {
        const int options = sectionOf(Column::options);
        if (options < 0 || m_rows.isEmpty())
            return;
        // The whole column is reported, since the signal does not say which row was the only
        // selected one before.
        emit dataChanged(index(0, options), index(int(m_rows.size()) - 1, options), {onlySelectedRole});
    });
}

// Section numbers depend on this list: priority is section 3 with all groups shown and 2
// otherwise. Code that needs a certain column therefore asks sectionOf() or m_columns instead of
// using a fixed number.
QList<DictTableModel::Column> DictTableModel::wantedColumns() const {
    if (m_vm.activeGroup() == DictConfViewModel::kAllGroups)
        return {Column::keyword, Column::replace, Column::group, Column::priority, Column::options};
    return {Column::keyword, Column::replace, Column::priority, Column::options};
}

void DictTableModel::indexRows() {
    m_rowOfId.clear();
    m_rowOfId.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_rowOfId.insert(m_rows.at(i).id, int(i));
}

int DictTableModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows; columnCount() follows the
    // same rule.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DictTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DictTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return {};
    const RDict& dict = m_rows.at(index.row());
    const Column column = m_columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A refused text wins over the stored one for display and editing alike, so a refresh of
        // the open editor does not take away what the user typed.
        if (const auto refused = m_refused.constFind({dict.id, int(column)}); refused != m_refused.cend())
            return *refused;
        switch (column) {
        case Column::keyword:
            return dict.keyword;
        case Column::replace:
            return dict.replace;
        case Column::group:
            return DictConfViewModel::groupName(dict.group);
        case Column::priority:
            return dict.priority_str;
        case Column::options:
            return {};
        }
        return {};
    case Qt::ForegroundRole:
        if (column == Column::group || column == Column::options)
            return {};
        // The order sets the rank: disabled hides the other marks, and a pattern that fails shows
        // red even for a regular expression, which would otherwise be blue.
        if (dict.is_disabled)
            return UiColors::tertiaryLabel();
        if (column == Column::keyword && patternError(dict))
            return UiColors::systemRed();
        if (column == Column::keyword && dict.is_regex)
            return UiColors::systemBlue();
        return {};
    case Qt::ToolTipRole:
        if (column == Column::keyword)
            if (const auto error = patternError(dict))
                return Texts::textThisPatternDoesNotCompile1SoTheEntryReplaces().arg(*error);
        return {};
    case Qt::TextAlignmentRole:
        if (column == Column::priority || column == Column::group)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case idRole:
        return dict.id;
    // The options delegate lays the symbols out in this order. The disabled flag has no symbol; it
    // shows in the colour of the text cells.
    case optionSymbolsRole: {
        QStringList symbols;
        if (dict.is_fav)
            symbols << QStringLiteral("star.fill");
        if (dict.is_case_sensitive)
            symbols << QStringLiteral("character");
        if (dict.is_word)
            symbols << QStringLiteral("w.square");
        if (dict.is_as_translate)
            symbols << QStringLiteral("t.circle");
        if (dict.is_regex)
            symbols << QStringLiteral("fx");
        return symbols;
    }
    case onlySelectedRole:
        return m_vm.isOnlySelected(dict.id);
    default:
        return {};
    }
}

std::optional<QString> DictTableModel::patternError(const RDict& dict) const {
    // An entry with neither flag is plain text and has no pattern to fail.
    if (!dict.is_regex && !dict.is_word)
        return std::nullopt;
    // Patterns are compiled once per text and options; the table asks on every paint.
    const QString key = QString::number(int(dict.is_word) | int(dict.is_case_sensitive) << 1) + dict.keyword;
    auto found = m_patternErrors.constFind(key);
    if (found == m_patternErrors.constEnd()) {
        // Typing a pattern can add a key per keystroke, so the cache is emptied once it has grown
        // past 4096. This has to precede the insert, as clearing would invalidate the iterator
        // used below.
        if (m_patternErrors.size() > 4096)
            m_patternErrors.clear();
        found = m_patternErrors.insert(key, DictManager::patternError(dict));
    }
    return *found;
}

QVariant DictTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (m_columns.at(section)) {
    case Column::keyword:
        return MText::sysKeywords();
    case Column::replace:
        return Texts::textReplaceWith();
    case Column::group:
        return MText::sysGroup();
    case Column::priority:
        return MText::sysPriority();
    case Column::options:
        return MText::sysOptions();
    }
    return {};
}

Qt::ItemFlags DictTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.column() >= m_columns.size())
        return Qt::NoItemFlags;
    // The columns made editable below are the three that setData() writes.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    switch (m_columns.at(index.column())) {
    case Column::keyword:
    case Column::replace:
    case Column::priority:
        flags |= Qt::ItemIsEditable;
        break;
    case Column::group:
    case Column::options:
        break;
    }
    return flags;
}

// The characters are checked first because toLongLong() alone would accept surrounding spaces. So
// "+12" gives 12 and "-5" gives -5, while "", "+", "--5", "1.5" and " 7" give 0.
qint64 DictTableModel::priorityOfText(const QString& text) {
    QStringView digits(text);
    if (digits.startsWith(u'+') || digits.startsWith(u'-'))
        digits = digits.mid(1);
    if (digits.isEmpty())
        return 0;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return 0;
    bool ok = false;
    // The sign stays with the digits, so the smallest 64-bit value reads too.
    const qint64 value = QStringView(text).toLongLong(&ok, 10);
    // Digits beyond 64 bits fail the conversion and count as 0, as 9223372036854775808 does.
    return ok ? value : 0;
}

bool DictTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return false;
    // Id and column are copied, so they stay valid even if m_rows is replaced before the result is
    // noted. The refused texts are kept by id, not row, and so stay with their entry when rows
    // move.
    const QString id = m_rows.at(index.row()).id;
    const QString text = value.toString();
    const Column column = m_columns.at(index.column());
    // A text the store refused stays shown in its cell until a write of it lands.
    const auto kept = [&](bool landed) {
        if (landed)
            m_refused.remove({id, int(column)});
        else
            m_refused.insert({id, int(column)}, text);
        return true;
    };
    TypedSave& save = m_vm.typedSave();
    switch (column) {
    case Column::keyword:
        return kept(DictFieldWrite::write(save, id, &RDict::keyword, text));
    case Column::replace:
        return kept(DictFieldWrite::write(save, id, &RDict::replace, text));
    // A refused text stops before the number is written, and a refusal of either write keeps the
    // typed text in the cell. Typing "007" stores that text and the number 7.
    case Column::priority:
        // The text as typed, then its number in a write of its own.
        return kept(DictFieldWrite::write(save, id, &RDict::priority_str, text) &&
                    DictFieldWrite::write(save, id, &RDict::priority, priorityOfText(text)));
    case Column::group:
    case Column::options:
        return false;
    }
    return false;
}

// Priority sorts by its effective value rather than its text, and options by a rank, since that
// cell has no text to compare.
DictSortKey::Column DictTableModel::sortColumn(Column column) {
    using C = DictSortKey::Column;
    switch (column) {
    case Column::keyword:
        return C::keyword;
    case Column::replace:
        return C::replace;
    case Column::group:
        return C::group;
    case Column::priority:
        return C::effectivePriority;
    case Column::options:
        return C::sortRank;
    }
    return C::keyword;
}

void DictTableModel::sortByColumn(int section) {
    if (section < 0 || section >= m_columns.size())
        return;
    const DictSortKey::Column key = sortColumn(m_columns.at(section));
    QList<DictSortKey> order = m_vm.sortOrder();
    // A click on the leading column flips its direction; another column moves to the front,
    // ascending, and the earlier keys follow to break ties. From keyword, group a click on
    // priority gives priority, keyword, group. Removing the old key first keeps a column from
    // appearing twice.
    if (!order.isEmpty() && order.first().column == key) {
        order.first().ascending = !order.first().ascending;
    } else {
        order.removeIf([key](const DictSortKey& k) { return k.column == key; });
        order.prepend({key, true});
    }
    m_vm.setSortOrder(order);
}

void DictTableModel::sort(int column, Qt::SortOrder sortOrder) {
    if (column < 0 || column >= m_columns.size())
        return;
    // Unlike sortByColumn(), this takes the direction from the caller, so repeating the same call
    // does not flip it.
    const DictSortKey::Column key = sortColumn(m_columns.at(column));
    QList<DictSortKey> order = m_vm.sortOrder();
    order.removeIf([key](const DictSortKey& k) { return k.column == key; });
    order.prepend({key, sortOrder == Qt::AscendingOrder});
    m_vm.setSortOrder(order);
}

int DictTableModel::sortSection() const {
    const QList<DictSortKey>& order = m_vm.sortOrder();
    if (order.isEmpty())
        return -1;
    // The leading key may belong to a column that is not shown, such as group while a single group
    // is open; then no section matches and the result is -1.
    for (int section = 0; section < m_columns.size(); ++section)
        if (sortColumn(m_columns.at(section)) == order.first().column)
            return section;
    return -1;
}

Qt::SortOrder DictTableModel::sortSectionOrder() const {
    const QList<DictSortKey>& order = m_vm.sortOrder();
    // Without any sort key the answer is ascending.
    return !order.isEmpty() && !order.first().ascending ? Qt::DescendingOrder : Qt::AscendingOrder;
}

void DictTableModel::follow(const QSet<QString>& changedIds, bool membership) {
    // When entries come or go, rows cannot simply be matched up, so the table starts over;
    // otherwise they are moved in place.
    if (membership)
        reset();
    else
        reorder(changedIds);
}

void DictTableModel::reset() {
    // Columns, rows and the id index change together between the two reset calls. Persistent
    // indexes do not survive this, so an open cell editor is lost, which is why reorder() avoids
    // it where it can.
    beginResetModel();
    m_columns = wantedColumns();
    m_rows = m_vm.sortedDicts();
    indexRows();
    endResetModel();
}

void DictTableModel::reorder(const QSet<QString>& changedIds) {
    const QList<RDict>& fresh = m_vm.sortedDicts();
    if (fresh.size() != m_rows.size()) {
        reset();
        return;
    }
    // The priority texts are taken before m_rows is replaced, because followPriorityTexts()
    // compares them with the new ones.
    QHash<QString, QString> oldTexts;
    for (const QString& id : changedIds)
        if (const int row = rowOf(id); row >= 0)
            oldTexts.insert(id, m_rows.at(row).priority_str);
    bool sameOrder = true;
    for (qsizetype i = 0; i < fresh.size() && sameOrder; ++i)
        sameOrder = fresh.at(i).id == m_rows.at(i).id;
    if (sameOrder) {
        // The ids stand in the same places, so m_rowOfId still holds and just the contents are
        // replaced.
        m_rows = fresh;
    } else {
        // Sent before the persistent indexes are read, since views and proxies may create theirs
        // in answer to it.
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList from = persistentIndexList();
        QStringList ids;
        ids.reserve(from.size());
        // Each index is remembered by its entry's id while the old rows are still there. If A, B,
        // C becomes C, A, B, an editor open on B goes from row 1 to row 2.
        for (const QModelIndex& index : from)
            ids << (index.row() < m_rows.size() ? m_rows.at(index.row()).id : QString());
        m_rows = fresh;
        indexRows();
        QModelIndexList to;
        to.reserve(from.size());
        for (qsizetype i = 0; i < from.size(); ++i) {
            // An entry that is gone although the count is equal gives an invalid index, so nothing
            // is left pointing at another entry's row.
            const int row = rowOf(ids.at(i));
            to << (row >= 0 ? index(row, from.at(i).column()) : QModelIndex());
        }
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    const int lastColumn = int(m_columns.size()) - 1;
    // Reported after the move, so the row numbers are the new ones; ids that are not shown are
    // skipped.
    for (const QString& id : changedIds)
        if (const int row = rowOf(id); row >= 0)
            emit dataChanged(index(row, 0), index(row, lastColumn));
    // Comes last because it may write to the store; by now the rows, the id index and the views
    // agree.
    followPriorityTexts(oldTexts);
}

// A priority text that other code wrote gives the entry its number, as one typed here does.
void DictTableModel::followPriorityTexts(const QHash<QString, QString>& oldTexts) {
    for (auto old = oldTexts.cbegin(); old != oldTexts.cend(); ++old) {
        const int row = rowOf(old.key());
        if (row < 0)
            continue;
        const RDict& dict = m_rows.at(row);
        // Writes when the text has changed and the number does not fit it: a text going from "5"
        // to "12" with the number still 5 stores 12. If the number is 12 already, nothing is
        // written, so the change this write causes does not lead to another.
        if (dict.priority_str != old.value() && priorityOfText(dict.priority_str) != dict.priority)
            DictFieldWrite::write(m_vm.typedSave(), dict.id, &RDict::priority, priorityOfText(dict.priority_str));
    }
}
