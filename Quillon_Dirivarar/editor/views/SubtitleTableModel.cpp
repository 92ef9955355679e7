// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/views/SubtitleTableModel.h"

#include "data/MDBHelper.h"
#include "platform/objectstore/ObjectStore.h"

#include <QSet>

#include <algorithm>

namespace {

// The placeholder rows of live tables, the first of them the mark row.
QList<RSubtitle> readPlaceholderRows() {
    // The order by oid decides which placeholder comes first, and chunkFirst is then overwritten
    // on each of them, so exactly the first one carries the mark.
    QList<RSubtitle> found =
        ObjectStore::objects<RSubtitle>(Query()
                                            .where(QStringLiteral("projectId"), MDBHelper::virtualProjectId)
                                            .where(QStringLiteral("taskId"), MDBHelper::virtualTaskId)
                                            .orderBy(QStringLiteral("oid")));
    for (qsizetype i = 0; i < found.size(); ++i)
        found[i].chunkFirst = i == 0;
    return found;
}

} // namespace

// A placeholder number of 0 or more is a position in m_placeholders. Real rows need a negative
// number, because rowAt() tells the two apart by it.
SubtitleTableModel::HeldRow SubtitleTableModel::HeldRow::of(const RSubtitle& row, int placeholder) {
    return {row.id, placeholder, row.oid, row.createTime, row.speaker, row.text, row.flagSortKey()};
}

// Whether the table's order could change between the held version of a row and this one.
bool SubtitleTableModel::HeldRow::sortsAlike(const RSubtitle& row) const {
    // A field that is not compared here may change and the row still counts as alike, which lets
    // repaintInPlace() leave it where it is. A new field to sort by has to be added here and in
    // of().
    return oid == row.oid && createTime == row.createTime && speaker == row.speaker && text == row.text &&
           flagRank == row.flagSortKey();
}

// Columns are settled first, then the held rows, their index by id and the first page. m_held
// lists every row in table order with its sort values, while m_fetched counts how many of them the
// view has been told about.
SubtitleTableModel::SubtitleTableModel(TaskEditorViewModel& editor, QObject* parent)
    : QAbstractTableModel(parent), m_editor(editor) {
    refreshLayout();
    m_held = currentRows(&m_realCount);
    reindex();
    m_fetched = std::min(totalRows(), kPageSize);
    connect(&m_editor.rowSet(), &EditorRows::rowsTouched, this,
            [this](const QList<qint64>& keys, bool reordered) { takeTouched(keys, reordered); });
    // A row opened or closed for editing without a commit: repainted (moved
    // where the table sorts by the marks), with no change of the rows to follow.
    connect(&m_editor.rowSet(), &EditorRows::editingHeld, this, [this](const QList<qint64>& keys) {
        if (!repaintInPlace(keys))
            resync(keys);
    });
    // A change of the query (another task, a search) arrives without a commit.
    connect(&m_editor, &TaskEditorViewModel::rowsChanged, this, [this] {
        // A commit has already been taken in by takeTouched(), so the rowsChanged that follows it
        // is skipped once. Clearing the flag in the same step lets the next query change reset the
        // table.
        if (std::exchange(m_tookCommit, false))
            return;
        reset();
    });
}

QList<SubtitleTableModel::HeldRow> SubtitleTableModel::currentRows(int* realCount) const {
    const QList<RSubtitle>& all = m_editor.subtitles();
    const QList<qsizetype> order = m_editor.sortedPositions();
    QList<HeldRow> rows;
    *realCount = int(order.size());
    const bool live = m_editor.project().fileKind == ProjectFileKind::stream;
    // Read once per table and kept: they never change.
    if (live && !m_placeholders)
        m_placeholders = readPlaceholderRows();
    rows.reserve(order.size() + (live ? m_placeholders->size() : 0));
    for (qsizetype at : order)
        rows.append(HeldRow::of(all.at(at)));
    // Placeholders stand behind the real rows whatever the sort order is, and the loop index
    // becomes the number rowAt() looks them up by.
    if (live)
        for (int i = 0; i < m_placeholders->size(); ++i)
            rows.append(HeldRow::of(m_placeholders->at(i), i));
    return rows;
}

void SubtitleTableModel::reindex() {
    m_positions.clear();
    m_positions.reserve(m_held.size());
    for (int i = 0; i < m_held.size(); ++i)
        m_positions.insert(m_held.at(i).id, i);
}

// Goes back to the first page, and the view drops its selection and persistent indexes. resync()
// is the gentler way when the query is the same.
void SubtitleTableModel::reset() {
    beginResetModel();
    m_held = currentRows(&m_realCount);
    reindex();
    m_fetched = std::min(totalRows(), kPageSize);
    endResetModel();
}

void SubtitleTableModel::refreshLayout() {
    const RTask& task = m_editor.task();
    const QList<TableColumn> next =
        SubtitleTableLayout::columns(task.showSpeaker, m_editor.project().zenMode, task.hidesSidebar());
    const bool live = task.fileKind == TaskFileKind::stream;
    if (next == m_columns && live == m_live)
        return;
    // The first call comes from the constructor, when no columns are set yet and there is nothing
    // to announce.
    if (m_columns.isEmpty()) {
        m_columns = next;
        m_live = live;
        return;
    }
    if (next.size() != m_columns.size()) {
        // The rows stay; the view takes the selection back from the editor.
        beginResetModel();
        m_columns = next;
        m_live = live;
        endResetModel();
        return;
    }
    // The same number of columns can still mean other columns, as from speaker and subtitle to
    // subtitle and mark. Row and column counts hold, so new headers and repainted cells are
    // enough.
    m_columns = next;
    m_live = live;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (m_fetched > 0)
        emit dataChanged(index(0, 0), index(m_fetched - 1, columnCount() - 1));
}

int SubtitleTableModel::rowCount(const QModelIndex& parent) const {
    // The view is told of the fetched rows only; m_held may be longer.
    return parent.isValid() ? 0 : m_fetched;
}

int SubtitleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

// Takes a position in the whole held list, fetched or not. The result is null outside the list or
// when the editor's row set no longer has the id, so callers have to check it.
const RSubtitle* SubtitleTableModel::rowAt(int position) const {
    if (position < 0 || position >= m_held.size())
        return nullptr;
    const HeldRow& held = m_held.at(position);
    if (held.placeholder >= 0)
        return m_placeholders && held.placeholder < m_placeholders->size() ? &m_placeholders->at(held.placeholder)
                                                                           : nullptr;
    return m_editor.rowSet().rowWithId(held.id);
}

QVariant SubtitleTableModel::data(const QModelIndex& index, int role) const {
    const RSubtitle* row = index.isValid() ? rowAt(index.row()) : nullptr;
    if (!row)
        return {};
    switch (role) {
    case RowIdRole:
        return row->id;
    case PlaceholderRole:
        return row->virtual_;
    case MarkRowRole:
        return row->virtual_ && row->chunkFirst;
    case Qt::DisplayRole:
        if (row->virtual_)
            return {};
        switch (columnAt(index.column())) {
        case TableColumn::speaker:
            return row->speaker;
        case TableColumn::timestamp:
            return row->timeRangeText();
        case TableColumn::subtitle:
            return row->text;
        case TableColumn::mark:
            return {};
        }
        return {};
    default:
        return {};
    }
}

QVariant SubtitleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return SubtitleTableLayout::spec(m_columns.at(section), m_live).title;
    return {};
}

Qt::ItemFlags SubtitleTableModel::flags(const QModelIndex& index) const {
    const RSubtitle* row = index.isValid() ? rowAt(index.row()) : nullptr;
    if (!row)
        return Qt::NoItemFlags;
    // Placeholders can be neither selected nor edited.
    if (row->virtual_)
        return Qt::ItemIsEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (SubtitleTableLayout::editorKey(columnAt(index.column())))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool SubtitleTableModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_fetched < m_held.size();
}

void SubtitleTableModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    fetchUpTo(std::min(int(m_held.size()), m_fetched + kPageSize) - 1);
}

// Takes a row position, not a count: with 100 of 150 rows fetched, position 120 announces rows 100
// to 120 and leaves m_fetched at 121. The rows are already in m_held, so only the count grows. A
// position already fetched changes nothing.
void SubtitleTableModel::fetchUpTo(int position) {
    const int last = std::min(position, int(m_held.size()) - 1);
    if (last < m_fetched)
        return;
    beginInsertRows({}, m_fetched, last);
    m_fetched = last + 1;
    endInsertRows();
}

void SubtitleTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= m_columns.size())
        return;
    const QList<RowComparator> next = SubtitleTableLayout::sortOrderAfterClick(
        m_editor.stSortOrder, m_columns.at(column), order == Qt::DescendingOrder);
    if (next == m_editor.stSortOrder)
        return;
    // The editor has to hold the new order before resync(), which reads the sorted positions back
    // from it. No keys are passed, as rows move but their contents stay the same.
    m_editor.stSortOrder = next;
    m_editor.handleSortOrderChange(next);
    resync({});
}

void SubtitleTableModel::takeTouched(const QList<qint64>& keys, bool reordered) {
    m_tookCommit = true;
    if (!reordered && repaintInPlace(keys))
        return;
    resync(keys);
}

// Works in two passes: the first only checks, so a false result leaves m_held untouched for the
// resync() that callers fall back on.
bool SubtitleTableModel::repaintInPlace(const QList<qint64>& keys) {
    QList<std::pair<int, const RSubtitle*>> updates;
    for (qint64 key : keys) {
        const RSubtitle* next = m_editor.rowSet().rowWithId(key);
        const int at = positionOf(key);
        if (!next && at < 0)
            continue; // not one of this table's rows
        // A row known on one side only has entered or left the table, and a changed sort value may
        // move it; neither can be shown by a repaint.
        if (!next || at < 0 || !m_held.at(at).sortsAlike(*next))
            return false;
        updates.append({at, next});
    }
    QList<int> positions;
    for (const auto& [at, next] : updates) {
        m_held[at] = HeldRow::of(*next);
        positions.append(at);
    }
    emitRepaint(positions);
    return true;
}

// Joins neighbouring positions into one signal per run. With 9 rows fetched, positions 5, 3, 4, 4,
// 9 give a single repaint of rows 3 to 5; position 9 is beyond the fetched rows and is dropped.
void SubtitleTableModel::emitRepaint(QList<int> positions) {
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    const int lastColumn = columnCount() - 1;
    for (qsizetype i = 0; i < positions.size();) {
        qsizetype j = i;
        while (j + 1 < positions.size() && positions.at(j + 1) == positions.at(j) + 1)
            ++j;
        const int first = positions.at(i);
        const int last = std::min(positions.at(j), m_fetched - 1);
        if (first <= last && lastColumn >= 0) {
            emit dataChanged(index(first, 0), index(last, lastColumn));
            emit rowsRepainted(first, last);
        }
        i = j + 1;
    }
}

// Brings m_held to the editor's current rows in steps the view can follow, so selection and
// persistent indexes survive where their rows do. The order of steps matters: after the removals
// the held rows are only those that stay, the move then merely permutes them, and each insertion
// can use its final position.
void SubtitleTableModel::resync(const QList<qint64>& keys) {
    int nextReal = 0;
    const QList<HeldRow> next = currentRows(&nextReal);
    QHash<qint64, int> nextPositions;
    nextPositions.reserve(next.size());
    for (int i = 0; i < next.size(); ++i)
        nextPositions.insert(next.at(i).id, i);

    // 1. Rows that left, from the end, in runs.
    QList<int> gone;
    for (int i = 0; i < m_held.size(); ++i)
        if (!nextPositions.contains(m_held.at(i).id))
            gone.append(i);
    // Going from the end keeps the positions still waiting in the list valid.
    for (qsizetype j = gone.size() - 1; j >= 0;) {
        qsizetype i = j;
        while (i > 0 && gone.at(i - 1) == gone.at(i) - 1)
            --i;
        const int first = gone.at(i), last = gone.at(j);
        // A run may cross the fetched boundary. With 100 rows fetched and rows 95 to 104 gone, 100
        // to 104 are removed without a signal, then 95 to 99 with one, and m_fetched becomes 95.
        if (last >= m_fetched)
            m_held.remove(std::max(first, m_fetched), last - std::max(first, m_fetched) + 1);
        const int lastShown = std::min(last, m_fetched - 1);
        if (first <= lastShown) {
            beginRemoveRows({}, first, lastShown);
            m_held.remove(first, lastShown - first + 1);
            m_fetched -= lastShown - first + 1;
            endRemoveRows();
        }
        j = i - 1;
    }

    // 2. Rows that stayed but moved: one layout change.
    QList<qint64> staying;
    // m_positions still describes the rows from before the removals, so an id found in both it and
    // the new list has stayed. It must not be rebuilt before this point.
    for (const HeldRow& row : next)
        if (m_positions.contains(row.id))
            staying.append(row.id);
    bool moved = staying.size() != m_held.size();
    for (qsizetype i = 0; !moved && i < staying.size(); ++i)
        moved = staying.at(i) != m_held.at(i).id;
    if (moved) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        QHash<qint64, int> stayingAt;
        for (int i = 0; i < staying.size(); ++i)
            stayingAt.insert(staying.at(i), i);
        // Read after layoutAboutToBeChanged, since views may store persistent indexes in answer to
        // that signal, and before m_held is replaced, since the old positions are looked up in it.
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        for (const QModelIndex& old : before) {
            const int to =
                old.row() >= 0 && old.row() < m_held.size() ? stayingAt.value(m_held.at(old.row()).id, -1) : -1;
            // The fetched count stays the same during the move, so a row that lands beyond it has
            // no valid index and its persistent index is cleared.
            after.append(to >= 0 && to < m_fetched ? index(to, old.column()) : QModelIndex());
        }
        QList<HeldRow> reordered;
        reordered.reserve(staying.size());
        for (qint64 id : staying)
            reordered.append(next.at(nextPositions.value(id)));
        m_held = reordered;
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    // 3. Rows that entered, in runs, at their place.
    QSet<qint64> present;
    for (const HeldRow& row : m_held)
        present.insert(row.id);
    // Everything before i already matches the new list, so a run goes in at its final position:
    // with A, C held and A, B, C wanted, B is inserted at 1.
    for (int i = 0; i < next.size();) {
        if (present.contains(next.at(i).id)) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < next.size() && !present.contains(next.at(j + 1).id))
            ++j;
        // Tells whether the view has reached the end of the list. With all 100 rows fetched, a run
        // starting at 100 is shown at once; with 150 held, the same run waits for fetchMore().
        const bool allShown = m_fetched == m_held.size();
        const QList<HeldRow> run = next.mid(i, j - i + 1);
        if (i < m_fetched || (i == m_fetched && allShown)) {
            beginInsertRows({}, i, j);
            for (int k = 0; k < run.size(); ++k)
                m_held.insert(i + k, run.at(k));
            m_fetched += int(run.size());
            endInsertRows();
        } else {
            for (int k = 0; k < run.size(); ++k)
                m_held.insert(i + k, run.at(k));
        }
        for (const HeldRow& row : run)
            present.insert(row.id);
        i = j + 1;
    }

    // 4. The new values; the touched rows that stayed repaint.
    m_held = next;
    m_realCount = nextReal;
    reindex();
    // Touched rows are looked up by their new positions, hence after reindex(); keys that are not
    // in the table are passed over.
    QList<int> positions;
    for (qint64 key : keys)
        if (const int at = positionOf(key); at >= 0)
            positions.append(at);
    emitRepaint(positions);
}
