// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "platform/objectstore/ObjectStore.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <optional>

// The rows a transcript editor shows, kept current from the database: the
// live rows (state normal) of one task, optionally narrowed to a sid and by
// extra conditions (a search), in cue order (oid ascending, the newer row
// first among equal oids, then id).
//
// One observation of the row class lives as long as this object. Every commit
// that touches rows is matched against the query in force at that moment:
// the changed keys are read again through the query, so a row that stopped
// matching leaves and one that started matching enters. Changing the query
// (another task, a sid, a search) reloads the rows and keeps observing, so
// edits made after a task switch or a search still arrive.
class EditorRows : public QObject {
    Q_OBJECT
public:
    struct RowQuery {
        QString taskId;
        std::optional<qint64> sid;
        QList<Query::Condition> narrowing; // all must hold
        bool markedOnly = false;
        // All groups hold; within a group, any one condition.
        QList<QList<Query::Condition>> anyOf;
        Query query() const;
    };

    explicit EditorRows(QObject* parent = nullptr);

    // Sets the query and reads its rows; no change signal.
    void setQuery(RowQuery query);
    const RowQuery& rowQuery() const { return m_query; }

    const QList<RSubtitle>& rows() const { return m_rows; }
    qsizetype rowCount() const { return m_rows.size(); }
    bool hasNoRows() const { return m_rows.isEmpty(); }
    // The row with the id, or nullptr; valid until the next change.
    const RSubtitle* rowWithId(qint64 id) const;
    qsizetype positionOfRow(qint64 id) const { return m_index.value(id, -1); }
    bool holdsRow(qint64 id) const { return m_index.contains(id); }

    static bool orderLess(const RSubtitle& a, const RSubtitle& b);

    // Whether a row is being edited and whether its memo box is open are the
    // person's need of the moment: where the store refused the row's
    // `editable` or `memoState` (a full disk, a read-only data folder) the
    // rows hold it here, over what the store has, until a write of it is
    // taken again. The rows change at once and say so (editingHeld); their
    // text is as it was, so no change of the rows is told.
    void holdEditable(const QHash<qint64, bool>& flags);
    void holdMemoState(const QHash<qint64, MemoState>& states);
    // What is held for the rows is dropped (before it is written).
    void releaseEditable(const QList<qint64>& ids);
    void releaseMemoState(const QList<qint64>& ids);
    bool holdsEditable(qint64 id) const { return m_heldEditable.contains(id); }
    std::optional<MemoState> heldMemoState(qint64 id) const;

signals:
    // After the rows took in a commit that inserted, modified or deleted some of them.
    void rowsUpdated();
    // Just before rowsUpdated: the keys the commit touched (inserted, modified
    // or deleted rows, whether or not they match the query) and whether rows
    // entered, left or moved. A view repaints only those rows when nothing moved.
    void rowsTouched(const QList<qint64>& keys, bool reordered);
    // Rows whose `editable` or `memoState` changed in memory alone (holdEditable, holdMemoState).
    void editingHeld(const QList<qint64>& keys);
    // A read of the database failed; the rows are kept as they were.
    void rowsFailed(const QString& message);

private:
    void take(const RecordChange& change);
    void reload();
    void rebuildIndex();
    void applyHeld(RSubtitle& row) const;
    template <class T> void hold(QHash<qint64, T>& held, const QHash<qint64, T>& values, T RSubtitle::*member);

    RowQuery m_query;
    QHash<qint64, bool> m_heldEditable;
    QHash<qint64, MemoState> m_heldMemoState;
    QList<RSubtitle> m_rows;
    QHash<qint64, qsizetype> m_index;
};
