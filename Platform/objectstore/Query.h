// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/ColumnCoding.h"

#include <QList>
#include <QString>

#include <optional>

// A filter, order and limit over one record class. Field names are checked
// against the class when the query runs (an unknown name throws), and every
// value is bound, so a query built from outside input can change neither the
// statement nor the class it reads.
//
//   Query().where("taskId", Op::eq, taskId)
//          .where("state", Op::ne, SubtitleState::deleted)
//          .orderBy("oid").orderBy("createTime", Order::descending)
//
// Equality tests treat NULL as a value (NULL equals NULL, and a row whose field
// is NULL is "not equal" to any other value), as comparisons of optional
// fields do in C++.
class Query {
public:
    // notIn holds for NULL too, as "not equal" does; otherThan only for a
    // value, and one that is none of those listed.
    enum class Op {
        eq,
        ne,
        lt,
        le,
        gt,
        ge,
        isNull,
        notNull,
        in,
        notIn,
        otherThan,
        contains,
        containsNoCase,
        startsWith
    };
    enum class Order { ascending, descending };

    struct Condition {
        QString field;
        Op op = Op::eq;
        QList<SqlValue> values;
    };

    template <class T> static Condition cond(const QString& field, Op op, const T& value) {
        return Condition{field, op, {sqlValueOf(value)}};
    }
    static Condition cond(const QString& field, Op op) { return Condition{field, op, {}}; }
    template <class T> static Condition cond(const QString& field, Op op, const QList<T>& values) {
        Condition c{field, op, {}};
        for (const auto& v : values)
            c.values.append(sqlValueOf(v));
        return c;
    }

    template <class T> Query& where(const QString& field, Op op, const T& value) {
        m_groups.append(QList<Condition>{cond(field, op, value)});
        return *this;
    }
    template <class T> Query& where(const QString& field, const T& value) { return where(field, Op::eq, value); }
    Query& where(const QString& field, Op op) {
        m_groups.append(QList<Condition>{cond(field, op)});
        return *this;
    }
    // Holds when any one of the conditions holds.
    Query& whereAny(QList<Condition> conditions) {
        m_groups.append(std::move(conditions));
        return *this;
    }
    Query& orderBy(const QString& field, Order order = Order::ascending) {
        m_order.append({field, order});
        return *this;
    }
    Query& limit(qint64 n) {
        m_limit = n;
        return *this;
    }
    Query& offset(qint64 n) {
        m_offset = n;
        return *this;
    }

    const QList<QList<Condition>>& groups() const { return m_groups; }
    const QList<QPair<QString, Order>>& ordering() const { return m_order; }
    std::optional<qint64> limitCount() const { return m_limit; }
    std::optional<qint64> offsetCount() const { return m_offset; }

private:
    QList<QList<Condition>> m_groups; // all groups hold; within a group, any condition
    QList<QPair<QString, Order>> m_order;
    std::optional<qint64> m_limit;
    std::optional<qint64> m_offset;
};
