// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorRows.h"

#include "platform/objectstore/ObjectStoreError.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"

#include <QSet>

#include <algorithm>
#include <type_traits>

namespace {
using Op = Query::Op;
// Past this many changed keys in one commit the whole query is read again.
constexpr qsizetype kReloadThreshold = 256;

// Rows of one task repeat many of their texts (the project and task ids, the
// file's name, a speaker, a style): each text equal to the row before's is
// shared with it, so a long task holds it once and frees it once.
void shareRepeatedTexts(QList<RSubtitle>& rows) {
    // Starts at the second row, as each row is compared with the one before it. Going forwards
    // lets a run share one buffer: row 2 takes its text from row 1, which has already taken it
    // from row 0.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        RSubtitle& row = rows[i];
        // Taken after the non-const rows[i], which may detach the list; a reference taken earlier
        // could point into the old buffer.
        const RSubtitle& before = rows.at(i - 1);
        RSubtitle::visitFields([&](const char*, auto member) {
            using T = std::remove_cvref_t<decltype(row.*member)>;
            if constexpr (std::is_same_v<T, QString>) {
                // Both texts are equal, so the assignment changes no value, only which buffer the
                // row refers to.
                if (!(row.*member).isEmpty() && row.*member == before.*member)
                    row.*member = before.*member;
            } else if constexpr (std::is_same_v<T, std::optional<QString>>) {
                // Both optionals must hold a text, so an absent text never turns into an empty one
                // or the reverse.
                if (row.*member && before.*member && !(row.*member)->isEmpty() && *(row.*member) == *(before.*member))
                    row.*member = before.*member;
            }
        });
    }
}
} // namespace

Query EditorRows::RowQuery::query() const {
    Query q;
    q.where(QStringLiteral("taskId"), taskId).where(QStringLiteral("state"), SubtitleState::normal);
    if (sid)
        q.where(QStringLiteral("sid"), *sid);
    if (markedOnly)
        q.where(QStringLiteral("marked"), qint64(1));
    // Each condition becomes a group of its own, so all of them must hold; a group in anyOf needs
    // just one of its conditions.
    for (const auto& condition : narrowing)
        q.whereAny({condition});
    for (const auto& group : anyOf)
        q.whereAny(group);
    // Must stay the same order as orderLess, because take() finds the place of entering rows by
    // binary search in rows read in this order.
    return q.orderBy(QStringLiteral("oid"))
        .orderBy(QStringLiteral("createTime"), Query::Order::descending)
        .orderBy(QStringLiteral("id"));
}

EditorRows::EditorRows(QObject* parent) : QObject(parent) {
    ObjectStore::observe<RSubtitle>(this, [this](const RecordChange& change) { take(change); });
}

// With equal oids, a row created at 200 comes before one created at 100, whatever their ids. The
// id settles the remaining ties, so two different rows never compare as equal.
bool EditorRows::orderLess(const RSubtitle& a, const RSubtitle& b) {
    if (a.oid != b.oid)
        return a.oid < b.oid;
    if (a.createTime != b.createTime)
        return a.createTime > b.createTime;
    return a.id < b.id;
}

void EditorRows::setQuery(RowQuery query) {
    m_query = std::move(query);
    reload();
}

const RSubtitle* EditorRows::rowWithId(qint64 id) const {
    const qsizetype i = m_index.value(id, -1);
    return i < 0 ? nullptr : &m_rows.at(i);
}

// An empty task id gives no rows, without a read. Held values are laid over the fresh rows, since
// the store may still have the older ones, and the index is built last from the final positions.
void EditorRows::reload() {
    m_rows = m_query.taskId.isEmpty() ? QList<RSubtitle>() : ObjectStore::objects<RSubtitle>(m_query.query());
    shareRepeatedTexts(m_rows);
    if (!m_heldEditable.isEmpty() || !m_heldMemoState.isEmpty())
        for (RSubtitle& row : m_rows)
            applyHeld(row);
    rebuildIndex();
}

void EditorRows::applyHeld(RSubtitle& row) const {
    if (const auto held = m_heldEditable.constFind(row.id); held != m_heldEditable.cend())
        row.editable = *held;
    if (const auto held = m_heldMemoState.constFind(row.id); held != m_heldMemoState.cend())
        row.memoState = *held;
}

// Every value is remembered, also for rows not shown now, so that applyHeld can lay it over them
// when they enter later. Only rows found in the index are changed and reported. Neither member
// takes part in the order, so the index stays valid.
template <class T> void EditorRows::hold(QHash<qint64, T>& held, const QHash<qint64, T>& values, T RSubtitle::*member) {
    QList<qint64> keys;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        held.insert(value.key(), value.value());
        if (const qsizetype at = m_index.value(value.key(), -1); at >= 0) {
            m_rows[at].*member = value.value();
            keys.append(value.key());
        }
    }
    if (!keys.isEmpty())
        emit editingHeld(keys);
}

void EditorRows::holdEditable(const QHash<qint64, bool>& flags) {
    hold(m_heldEditable, flags, &RSubtitle::editable);
}

void EditorRows::holdMemoState(const QHash<qint64, MemoState>& states) {
    hold(m_heldMemoState, states, &RSubtitle::memoState);
}

// Only the remembered value goes; the row in m_rows keeps showing it until the row is read again.
void EditorRows::releaseEditable(const QList<qint64>& ids) {
    for (const qint64 id : ids)
        m_heldEditable.remove(id);
}

void EditorRows::releaseMemoState(const QList<qint64>& ids) {
    for (const qint64 id : ids)
        m_heldMemoState.remove(id);
}

std::optional<MemoState> EditorRows::heldMemoState(qint64 id) const {
    if (const auto held = m_heldMemoState.constFind(id); held != m_heldMemoState.cend())
        return *held;
    return std::nullopt;
}

// Positions hold only until a row enters or leaves, so this must follow every such change.
void EditorRows::rebuildIndex() {
    m_index.clear();
    m_index.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_index.insert(m_rows.at(i).id, i);
}

void EditorRows::take(const RecordChange& change) {
    if (m_query.taskId.isEmpty())
        return;
    // Modified and deleted keys are gathered first, because the test on insertions below looks
    // them up: a row already held counts as changed if the same commit also modified it. A key
    // that gets in twice does no harm, as the keys become a set.
    QList<qint64> keys;
    for (const auto* list : {&change.modifications, &change.deletions})
        for (const QVariant& key : *list)
            keys.append(key.toLongLong());
    // A row inserted that is held already was read after its insertion (the
    // notice of a long file's rows comes after the editor opened on them):
    // it has nothing new to tell.
    for (const QVariant& key : change.insertions)
        if (const qint64 id = key.toLongLong(); !m_index.contains(id) || keys.contains(id))
            keys.append(id);
    if (keys.isEmpty())
        return;
    try {
        if (keys.size() > kReloadThreshold) {
            // The old and new rows are not compared on this path, so the change is reported as a
            // reorder.
            reload();
            emit rowsTouched(keys, true);
            emit rowsUpdated();
            return;
        }
        // The query in force filters the changed keys, so deleted rows and rows that no longer
        // match are simply missing from the result.
        const QList<RSubtitle> matching =
            ObjectStore::objects<RSubtitle>(m_query.query().where(QStringLiteral("id"), Op::in, keys));
        // Begins with every changed key; only rows replaced in place are taken out again.
        QSet<qint64> leaving(keys.begin(), keys.end());
        QList<RSubtitle> entering;
        bool touched = false;
        for (RSubtitle row : matching) {
            applyHeld(row);
            const qsizetype at = m_index.value(row.id, -1);
            // The id is the same already, so equal oid and createTime mean the row keeps its place
            // in the order.
            if (at >= 0 && m_rows.at(at).oid == row.oid && m_rows.at(at).createTime == row.createTime) {
                m_rows[at] = row; // the order is unchanged: replaced in place
                leaving.remove(row.id);
                touched = true;
            } else {
                // A moved row stays in leaving as well, so its old copy is removed before the new
                // one is inserted.
                entering.append(row);
            }
        }
        // Rows that stopped matching or moved leave; moved and new rows enter at their place.
        const qsizetype before = m_rows.size();
        // From here until rebuildIndex the positions in m_index may be out of date.
        m_rows.removeIf([&](const RSubtitle& row) { return leaving.contains(row.id); });
        // Keys of other tasks neither remove nor add a row, so both flags stay false and no signal
        // is sent.
        const bool reordered = before != m_rows.size() || !entering.isEmpty();
        // Rows go in one at a time, so the list is sorted again before the next search.
        for (const RSubtitle& row : entering)
            m_rows.insert(std::lower_bound(m_rows.begin(), m_rows.end(), row, orderLess), row);
        if (reordered)
            rebuildIndex();
        if (touched || reordered) {
            // Sent after the index is rebuilt, so that listeners can look rows up by id.
            emit rowsTouched(keys, reordered);
            emit rowsUpdated();
        }
    } catch (const ObjectStoreError& error) {
        // Both reads come before the first change to m_rows, so a failed read leaves the old rows
        // in place.
        LogMan::app().error(error.message());
        emit rowsFailed(StoreFailure::sentence(error));
    }
}
