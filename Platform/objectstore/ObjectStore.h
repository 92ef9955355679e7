// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/Query.h"
#include "platform/objectstore/Record.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

// The object store: record classes kept in one SQLite file.
//
// - One connection per thread, opened lazily for the configured file; nothing
//   is shared between threads but the file. The file runs in WAL mode, so
//   readers on other threads never wait for a writer and see the last commit.
// - Writes happen inside write(): one BEGIN IMMEDIATE transaction, committed
//   when the function returns and rolled back when it throws. A write() inside
//   another write() on the same thread joins the outer transaction: it commits
//   with the outer one, and when it throws the whole transaction is rolled
//   back, even if the outer function catches the exception.
// - Records are plain values. A record handed to another thread is a copy (a
//   "frozen" record); to change it, fetch it again by key inside a write.
// - After each commit, every record class that changed is announced once, on
//   the main thread, with the keys inserted, modified and deleted.
// - Integer keys that the store hands out only grow: a removed record's key is
//   never given to another record, since other data (edit history) may still
//   name it.
class WriteTxn;

// The keys of one record class that one commit changed.
struct RecordChange {
    QString recordClass;
    QVariantList insertions;
    QVariantList modifications;
    QVariantList deletions;
    bool isEmpty() const { return insertions.isEmpty() && modifications.isEmpty() && deletions.isEmpty(); }
    // Whether the commit inserted, modified or deleted that key.
    bool names(const QVariant& key) const {
        return modifications.contains(key) || insertions.contains(key) || deletions.contains(key);
    }
};
Q_DECLARE_METATYPE(RecordChange)

// A stored row that a read left out because one of its cells cannot be read
// as its field's kind: a code this build does not know (written by a newer
// version, brought in with an imported database) or a damaged cell. The row
// stays in the file as it is; it is only not handed out.
struct LeftOutRow {
    QString recordClass;
    QString key;    // the row's key as text; empty when the key itself cannot be read
    QString field;  // the field that cannot be read
    QString reason; // for the log: what the cell holds
};
Q_DECLARE_METATYPE(LeftOutRow)

// Lives on the main thread and announces committed changes there.
class ObjectStoreNotifier : public QObject {
    Q_OBJECT
public:
    static ObjectStoreNotifier* instance();

signals:
    void recordsChanged(const RecordChange& change);
    // Once per row and process, on the main thread: a read left that row out.
    void rowLeftOut(const LeftOutRow& row);

private:
    ObjectStoreNotifier() = default;
};

// A step run when open() finds a file written with a schema version below
// belowVersion (and above 0: a new file needs no migration). Steps run in
// list order, inside the transaction that creates the missing tables and
// columns, so a step can read and write records of the current schema.
struct StoreMigration {
    qint64 belowVersion = 0;
    std::function<void(WriteTxn& txn, qint64 oldVersion)> run;
};

struct StoreConfig {
    QString path;
    qint64 schemaVersion = 1;
    QList<ClassSchema> classes;
    QList<StoreMigration> migrations;
    // Fields (record class, field) that large classes are looked up by; an
    // index only speeds queries up and changes no result. Several fields,
    // separated by commas ("taskId,oid"), make one index over them in order;
    // a field followed by " desc" is kept in descending order. Indexes the
    // store made for a class of the schema that the list no longer names are
    // dropped when the file is opened.
    QList<QPair<QString, QString>> indexes;
};

namespace ObjectStoreDetail {
// A copy: the schema lists are shared, and a copy stays valid across a reconfiguration.
ClassSchema registeredClass(const char* recordClass);
// Calls fn with each row the query selects, in order; the row is valid during the call only.
void forEachRow(const ClassSchema& schema, const Query& query, const std::function<void(const QList<SqlValue>&)>& fn);
// The same with only the named stored fields, in the order named.
void forEachFieldRow(const ClassSchema& schema, const QStringList& fields, const Query& query,
                     const std::function<void(const QList<SqlValue>&)>& fn);
QList<StoredKey> linkListKeys(const ClassSchema& schema, const QString& field, const SqlValue& ownerKey);

// One column of the row being read, as SQLite holds it. A text's or blob's
// bytes stay valid until the next row is read.
struct ColumnCell {
    enum class Kind { null, integer, real, text, blob };
    Kind kind = Kind::null;
    qint64 integer = 0;
    double real = 0;
    const char* bytes = nullptr;
    qsizetype size = 0;
    // The value as a SqlValue, for the kinds taken through Column<T>::fromSql.
    SqlValue value() const;
};

// The columns of the row being read, by position.
class RowCells {
public:
    virtual ColumnCell cell(int index) const = 0;

protected:
    ~RowCells() = default;
};
// Calls fn with each row of every stored column that the query selects, in
// order; the cells are valid during the call only. Records are decoded from
// it field by field, without a SqlValue per column.
void forEachRowCells(const ClassSchema& schema, const Query& query, const std::function<void(const RowCells&)>& fn);
// Which fields of the schema, by position, a read of only the named stored
// fields fetches: those and the key. A name that is no stored column (a list
// of links, a field the class lacks) is an error.
std::vector<std::uint8_t> fieldsToRead(const ClassSchema& schema, const QStringList& fields);
// The same rows with only the fields the mask marks, in field order.
void forEachRowCells(const ClassSchema& schema, const std::vector<std::uint8_t>& mask, const Query& query,
                     const std::function<void(const RowCells&)>& fn);

// One field from its cell, exactly as Column<T>::fromSql takes the cell's
// value: the common kinds directly, the others through their SqlValue.
template <class T> T fieldFromCell(const ColumnCell& cell, const char* field) {
    using K = ColumnCell::Kind;
    if constexpr (std::is_same_v<T, bool>) {
        if (cell.kind == K::integer)
            return cell.integer != 0;
        ColumnCodingDetail::throwBadValue(field, describeSqlValue(cell.value()));
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        if constexpr (std::is_floating_point_v<T>) {
            if (cell.kind == K::real)
                return T(cell.real);
            if (cell.kind == K::integer)
                return T(cell.integer);
        } else {
            if (cell.kind == K::integer)
                return T(cell.integer);
            if (cell.kind == K::real)
                return T(cell.real);
        }
        ColumnCodingDetail::throwBadValue(field, describeSqlValue(cell.value()));
    } else if constexpr (std::is_same_v<T, QString>) {
        if (cell.kind == K::text)
            return QString::fromUtf8(cell.bytes, cell.size);
        ColumnCodingDetail::throwBadValue(field, describeSqlValue(cell.value()));
    } else if constexpr (StoredEnumType<T>) {
        const auto code = fieldFromCell<typename StoredEnum<T>::Code>(cell, field);
        if (auto e = StoredEnum<T>::fromCode(code))
            return *e;
        ColumnCodingDetail::throwBadValue(field, QStringLiteral("code %1 names no case").arg(code));
    } else if constexpr (IsOptional<T>::value) {
        if (cell.kind == K::null)
            return std::nullopt;
        return fieldFromCell<typename T::value_type>(cell, field);
    } else {
        return Column<T>::fromSql(cell.value(), field);
    }
}

// The row's key as text, from its cell at that position; empty when it
// cannot be read.
QString keyTextOfCell(const RowCells& row, int index);
// The position of the key's cell in a row of the schema's stored fields (of
// the fields the mask marks, when given).
int keyCellIndex(const ClassSchema& schema, const std::vector<std::uint8_t>* mask = nullptr);
// Notes a row that a read leaves out because of error (a badValue): the log
// is told, and the first time in this process the notifier too. Any other
// error is thrown again.
void leaveRowOut(const ClassSchema& schema, const RowCells& row, const std::vector<std::uint8_t>* mask,
                 const ObjectStoreError& error);

// Fills every stored field of record from the row's cells, in field order.
template <class R> void storedFieldsOf(R& record, const RowCells& row) {
    int column = 0;
    R::visitFields([&](const char* name, auto member) {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (!IsLinkList<T>::value)
            record.*member = fieldFromCell<T>(row.cell(column++), name);
    });
}

// One field of a record from its cell.
template <class R> using FieldReader = std::function<void(R&, const ColumnCell&)>;
// The readers of the stored fields the mask marks, in field order: the row of
// a partial read holds just those, one cell each.
template <class R> std::vector<FieldReader<R>> fieldReaders(const std::vector<std::uint8_t>& mask) {
    std::vector<FieldReader<R>> readers;
    std::size_t position = 0;
    R::visitFields([&](const char* name, auto member) {
        using T = std::remove_cvref_t<decltype(std::declval<R&>().*member)>;
        if constexpr (!IsLinkList<T>::value)
            if (position < mask.size() && mask[position])
                readers.push_back([member, name](R& record, const ColumnCell& cell) {
                    record.*member = fieldFromCell<T>(cell, name);
                });
        ++position;
    });
    return readers;
}

qint64 countRows(const ClassSchema& schema, const Query& query);
std::optional<SqlValue> maxValue(const ClassSchema& schema, const QString& field, const Query& query);
WriteTxn& beginWrite();
void endWrite(bool commit, bool notify);
bool inWrite();

template <class R> QList<SqlValue> rowOf(const R& record) {
    QList<SqlValue> row;
    row.reserve(R::fieldCount);
    R::visitFields([&](const char*, auto member) {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (!IsLinkList<T>::value)
            row.append(Column<T>::toSql(record.*member));
    });
    return row;
}

// Takes a record's stored columns one by one, in order. The common kinds
// come through their own calls, without a SqlValue made for each column;
// each must take its value as column() would take Column<T>::toSql of it.
class ColumnSink {
public:
    virtual void column(const SqlValue& value) = 0;
    virtual void null() { column(SqlValue(nullptr)); }
    virtual void integer(qint64 value) { column(SqlValue(value)); }
    virtual void real(double value) { column(SqlValue(value)); }
    virtual void text(const QString& value) { column(SqlValue(value)); } // never a null text

protected:
    ~ColumnSink() = default;
};

// One field into a sink, as Column<T>::toSql stores it.
template <class T> void sinkColumn(ColumnSink& sink, const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        sink.integer(value ? 1 : 0);
    else if constexpr (std::is_integral_v<T>)
        sink.integer(qint64(value));
    else if constexpr (std::is_floating_point_v<T>)
        sink.real(double(value));
    else if constexpr (std::is_same_v<T, QString>) {
        static const QString empty(QLatin1String(""));
        sink.text(value.isNull() ? empty : value);
    } else if constexpr (StoredEnumType<T>)
        sinkColumn(sink, StoredEnum<T>::code(value));
    else if constexpr (IsOptional<T>::value) {
        if (value)
            sinkColumn(sink, *value);
        else
            sink.null();
    } else
        sink.column(Column<T>::toSql(value));
}

// A record's columns straight into a sink, without a row list between.
template <class R> void columnsInto(const R& record, ColumnSink& sink) {
    R::visitFields([&](const char*, auto member) {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (!IsLinkList<T>::value)
            sinkColumn(sink, record.*member);
    });
}

template <class R> QList<QPair<QString, QList<StoredKey>>> linkListsOf(const R& record) {
    QList<QPair<QString, QList<StoredKey>>> lists;
    R::visitFields([&](const char* name, auto member) {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (IsLinkList<T>::value)
            lists.append({storedFieldName(name), (record.*member).storedKeys()});
    });
    return lists;
}

// Lists of links come after the stored fields: their rows are found by the record's key.
template <class R> void linkListsInto(const ClassSchema& schema, R& record) {
    R::visitFields([&](const char* name, auto member) {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (IsLinkList<T>::value) {
            const SqlValue ownerKey = Column<typename R::Key>::toSql(record.primaryKey());
            for (const auto& k : linkListKeys(schema, storedFieldName(name), ownerKey))
                (record.*member).appendKey(k);
        }
    });
}

// Every stored field is set from the row; the rest of the record starts as a
// copy of blank, a default record made once rather than once per row
// (defaults such as the current date cost a time-zone conversion each).
template <class R> R recordOf(const ClassSchema& schema, const QList<SqlValue>& row, const R& blank = R()) {
    R record = blank;
    qsizetype column = 0;
    R::visitFields([&](const char* name, auto member) {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (!IsLinkList<T>::value)
            record.*member = Column<T>::fromSql(row.at(column++), name);
    });
    linkListsInto(schema, record);
    return record;
}

} // namespace ObjectStoreDetail

namespace ObjectStore {

enum class Notify { yes, no };

// Sets the file and schema; the file is not touched until open().
void configure(StoreConfig config);
StoreConfig configuration();
// Opens the configured file on the calling thread: refuses, untouched, a file
// written by a newer schema version or damaged inside (quick check); creates
// missing tables and columns; runs the migrations; records the schema version.
// A file that is up to date is opened by reads alone: no write lock is taken,
// so another process's write neither delays nor fails the open. Throws
// ObjectStoreError. The first access after configure() opens the file itself
// when no one did.
void open();
bool isOpen();
// The file's schema version as stored (PRAGMA user_version).
qint64 storedSchemaVersion();
// Closes the calling thread's connection; the next access opens it again.
void closeThreadConnection();
// From now on every commit fails (rolled back) with the cause given, as on a
// disk that is full or has become read-only, on every thread; none lets them
// through again. For the drills that check what a person is told then.
void refuseCommits(std::optional<ObjectStoreError::Cause> cause);
// The rows reads have left out in this process so far (see LeftOutRow),
// each once, in the order they were first met.
QList<LeftOutRow> leftOutRows();

// Runs fn(WriteTxn&) in one write transaction and returns what fn returns.
template <class F> auto write(F&& fn, Notify notify = Notify::yes) -> std::invoke_result_t<F, WriteTxn&> {
    WriteTxn& txn = ObjectStoreDetail::beginWrite();
    auto run = [&]() -> decltype(auto) {
        try {
            return fn(txn);
        } catch (...) {
            ObjectStoreDetail::endWrite(false, false);
            throw;
        }
    };
    if constexpr (std::is_void_v<std::invoke_result_t<F, WriteTxn&>>) {
        run();
        ObjectStoreDetail::endWrite(true, notify == Notify::yes);
    } else {
        auto result = run();
        ObjectStoreDetail::endWrite(true, notify == Notify::yes);
        return result;
    }
}

template <class R> QList<R> objects(const Query& query = Query()) {
    const ClassSchema schema = ObjectStoreDetail::registeredClass(R::recordClassName);
    // Every stored field of the blank is overwritten from the row, so one made
    // once per thread serves every query: a record's defaults (the current
    // date, say) cost a time-zone look-up each time they are made.
    static thread_local const R blank;
    QList<R> out;
    // Each record is decoded in its place in the list, straight from the row.
    // A row with a cell this build cannot read is left out (and named), never
    // guessed at: a guess written back would lose what the cell holds.
    ObjectStoreDetail::forEachRowCells(schema, query, [&](const ObjectStoreDetail::RowCells& row) {
        R& record = out.emplaceBack(blank);
        try {
            ObjectStoreDetail::storedFieldsOf(record, row);
        } catch (const ObjectStoreError& error) {
            out.removeLast();
            ObjectStoreDetail::leaveRowOut(schema, row, nullptr, error);
            return;
        }
        ObjectStoreDetail::linkListsInto(schema, record);
    });
    return out;
}

// The stored values of the named fields of each record the query selects, in
// query order: one list per record, in the order the fields are named. Far
// cheaper than whole records when a few fields are all that is needed.
template <class R> QList<QList<SqlValue>> fieldValues(const QStringList& fields, const Query& query = Query()) {
    QList<QList<SqlValue>> out;
    ObjectStoreDetail::forEachFieldRow(ObjectStoreDetail::registeredClass(R::recordClassName), fields, query,
                                       [&](const QList<SqlValue>& row) { out.append(row); });
    return out;
}

// The same values handed to fn one record at a time, as they are read: for
// long results that are looked through once. The list fn gets is only valid
// during the call.
template <class R>
void forEachFieldValues(const QStringList& fields, const Query& query,
                        const std::function<void(const QList<SqlValue>&)>& fn) {
    ObjectStoreDetail::forEachFieldRow(ObjectStoreDetail::registeredClass(R::recordClassName), fields, query, fn);
}

// The records the query selects with only the named stored fields read, and
// the key: every other field keeps its default, and lists of links stay
// empty. For readers that look at a known few fields of large records (an
// export of many rows); the reader must not look at any other field.
template <class R> QList<R> objectsWithFields(const QStringList& fields, const Query& query = Query()) {
    const ClassSchema schema = ObjectStoreDetail::registeredClass(R::recordClassName);
    const std::vector<std::uint8_t> mask = ObjectStoreDetail::fieldsToRead(schema, fields);
    const std::vector<ObjectStoreDetail::FieldReader<R>> readers = ObjectStoreDetail::fieldReaders<R>(mask);
    static thread_local const R blank;
    QList<R> out;
    ObjectStoreDetail::forEachRowCells(schema, mask, query, [&](const ObjectStoreDetail::RowCells& row) {
        R& record = out.emplaceBack(blank);
        try {
            for (std::size_t i = 0; i < readers.size(); ++i)
                readers[i](record, row.cell(int(i)));
        } catch (const ObjectStoreError& error) {
            out.removeLast();
            ObjectStoreDetail::leaveRowOut(schema, row, &mask, error);
        }
    });
    return out;
}

template <class R> std::optional<R> object(const typename R::Key& key) {
    auto found = objects<R>(Query().where(QString::fromLatin1(R::primaryKeyName), key).limit(1));
    if (found.isEmpty())
        return std::nullopt;
    return found.takeFirst();
}

template <class R> std::optional<R> first(Query query) {
    auto found = objects<R>(query.limit(1));
    if (found.isEmpty())
        return std::nullopt;
    return found.takeFirst();
}

template <class R> qint64 count(const Query& query = Query()) {
    return ObjectStoreDetail::countRows(ObjectStoreDetail::registeredClass(R::recordClassName), query);
}

// The largest value of a numeric field among the records the query selects;
// none when it selects no record.
template <class R, class T = double> std::optional<T> maxOf(const QString& field, const Query& query = Query()) {
    auto v = ObjectStoreDetail::maxValue(ObjectStoreDetail::registeredClass(R::recordClassName), field, query);
    if (!v)
        return std::nullopt;
    return Column<T>::fromSql(*v, "max");
}

template <class R> std::optional<R> resolve(const Link<R>& link) {
    if (auto key = link.key())
        return object<R>(*key);
    return std::nullopt;
}

template <class R> QList<R> resolve(const LinkList<R>& links) {
    QList<R> out;
    for (const auto& key : links.keys())
        if (auto r = object<R>(key))
            out.append(*r);
    return out;
}

// Calls fn on the main thread after each commit that changed records of class
// R, for as long as context lives.
template <class R> QMetaObject::Connection observe(QObject* context, std::function<void(const RecordChange&)> fn) {
    const QString name = QString::fromLatin1(R::recordClassName);
    return QObject::connect(ObjectStoreNotifier::instance(), &ObjectStoreNotifier::recordsChanged, context,
                            [name, fn = std::move(fn)](const RecordChange& change) {
                                if (change.recordClass == name)
                                    fn(change);
                            });
}

// A live result set: after each commit that changed records of class R, runs
// the query again on the main thread and hands over its records and the change
// (the records of one task, say, kept current for a view). A failing query is
// reported through onError, when given, and the observation goes on.
template <class R>
QMetaObject::Connection observeResults(QObject* context, Query query,
                                       std::function<void(const QList<R>&, const RecordChange&)> fn,
                                       std::function<void(const ObjectStoreError&)> onError = {}) {
    return observe<R>(context, [query = std::move(query), fn = std::move(fn),
                                onError = std::move(onError)](const RecordChange& change) {
        try {
            fn(objects<R>(query), change);
        } catch (const ObjectStoreError& error) {
            if (onError)
                onError(error);
        }
    });
}

} // namespace ObjectStore

// The write side of one transaction. Only valid inside ObjectStore::write().
class WriteTxn {
public:
    // Inserts a record; a key already taken is an error. An integer key of 0
    // means "no key yet": the store gives the record a fresh key, returned
    // and never used before in this file.
    template <class R> typename R::Key add(const R& record) {
        const ClassSchema schema = ObjectStoreDetail::registeredClass(R::recordClassName);
        const StoredKey key =
            insertRow(schema, ObjectStoreDetail::rowOf(record), ObjectStoreDetail::linkListsOf(record));
        return std::get<typename R::Key>(key);
    }
    // Inserts records in order, as add() each would, through one prepared
    // statement: the way to store many records of a class at once.
    template <class R> void addAll(const QList<R>& records) {
        RowSource source;
        source.key = [&](qsizetype i) { return Column<typename R::Key>::toSql(records.at(i).primaryKey()); };
        source.columns = [&](qsizetype i, ObjectStoreDetail::ColumnSink& sink) {
            ObjectStoreDetail::columnsInto(records.at(i), sink);
        };
        source.row = [&](qsizetype i) { return ObjectStoreDetail::rowOf(records.at(i)); };
        source.linkLists = [&](qsizetype i) { return ObjectStoreDetail::linkListsOf(records.at(i)); };
        insertRows(ObjectStoreDetail::registeredClass(R::recordClassName), records.size(), source);
    }
    // Rewrites every field of a stored record; a record that is not stored is an error.
    template <class R> void update(const R& record) {
        updateRow(ObjectStoreDetail::registeredClass(R::recordClassName), ObjectStoreDetail::rowOf(record),
                  ObjectStoreDetail::linkListsOf(record), false);
    }
    // Inserts or rewrites by key.
    template <class R> void put(const R& record) {
        updateRow(ObjectStoreDetail::registeredClass(R::recordClassName), ObjectStoreDetail::rowOf(record),
                  ObjectStoreDetail::linkListsOf(record), true);
    }
    // One stored field and the value it is to take, for setFields().
    struct FieldValue {
        QString field;
        SqlValue value;
    };
    template <class R, class T> static FieldValue assign(T R::*member, const std::type_identity_t<T>& value) {
        static_assert(!IsLinkList<T>::value, "a list of links is not a column");
        const char* name = nullptr;
        R::visitFields([&](const char* fieldName, auto m) {
            if constexpr (std::is_same_v<decltype(m), T R::*>)
                if (m == member)
                    name = fieldName;
        });
        return {storedFieldName(name), Column<T>::toSql(value)};
    }
    // Rewrites the given fields of a stored record and leaves the others as
    // they are stored: far cheaper than modify() when a few fields of a large
    // record change. False when no record has the key.
    //   t.setFields<RTask>(id, {WriteTxn::assign(&RTask::chunkState, text)});
    template <class R> bool setFields(const typename R::Key& key, const QList<FieldValue>& values) {
        return updateColumns(ObjectStoreDetail::registeredClass(R::recordClassName),
                             Column<typename R::Key>::toSql(key), values);
    }
    // Rewrites only the fields in which after differs from before, the
    // record as read: the stored row is written as a whole either way, but
    // the indexes of fields left alone are not touched. A changed list of
    // links rewrites the record. Nothing changed writes nothing and is
    // true; otherwise false when no record has the key.
    template <class R> bool updateChanged(const R& before, const R& after) {
        QList<FieldValue> changed;
        bool linksChanged = false;
        R::visitFields([&](const char* name, auto member) {
            using T = std::remove_cvref_t<decltype(after.*member)>;
            if constexpr (IsLinkList<T>::value) {
                if (!(before.*member == after.*member))
                    linksChanged = true;
            } else {
                SqlValue value = Column<T>::toSql(after.*member);
                if (!(Column<T>::toSql(before.*member) == value))
                    changed.append({storedFieldName(name), std::move(value)});
            }
        });
        if (linksChanged) {
            update(after);
            return true;
        }
        if (changed.isEmpty())
            return true;
        return updateColumns(ObjectStoreDetail::registeredClass(R::recordClassName),
                             Column<typename R::Key>::toSql(after.primaryKey()), changed);
    }
    // Fetches, changes and rewrites one record; false when no record has the key.
    template <class R, class F> bool modify(const typename R::Key& key, F&& change) {
        auto record = ObjectStore::object<R>(key);
        if (!record)
            return false;
        change(*record);
        update(*record);
        return true;
    }
    // Removes a record and clears every link to it. False when nothing was stored.
    template <class R> bool remove(const typename R::Key& key) {
        return removeRow(ObjectStoreDetail::registeredClass(R::recordClassName), Column<typename R::Key>::toSql(key));
    }
    template <class R> qint64 removeAll(const Query& query = Query()) {
        qint64 removed = 0;
        for (const auto& r : ObjectStore::objects<R>(query))
            removed += remove<R>(r.primaryKey()) ? 1 : 0;
        return removed;
    }
    // The key add() would give next: above every key stored now or before.
    template <class R> qint64 nextKey() {
        static_assert(std::is_same_v<typename R::Key, qint64>, "only integer keys are handed out");
        return nextIntegerKey(ObjectStoreDetail::registeredClass(R::recordClassName));
    }

private:
    friend WriteTxn& ObjectStoreDetail::beginWrite();
    WriteTxn() = default;

    StoredKey insertRow(const ClassSchema& schema, QList<SqlValue> row,
                        const QList<QPair<QString, QList<StoredKey>>>& linkLists);
    // Record i of a list to insert: its key, its columns, its whole row and its link lists.
    struct RowSource {
        std::function<SqlValue(qsizetype)> key;
        std::function<void(qsizetype, ObjectStoreDetail::ColumnSink&)> columns;
        std::function<QList<SqlValue>(qsizetype)> row;
        std::function<QList<QPair<QString, QList<StoredKey>>>(qsizetype)> linkLists;
    };
    void insertRows(const ClassSchema& schema, qsizetype count, const RowSource& source);
    void updateRow(const ClassSchema& schema, const QList<SqlValue>& row,
                   const QList<QPair<QString, QList<StoredKey>>>& linkLists, bool insertWhenMissing);
    bool updateColumns(const ClassSchema& schema, const SqlValue& key, const QList<FieldValue>& values);
    bool removeRow(const ClassSchema& schema, const SqlValue& key);
    qint64 nextIntegerKey(const ClassSchema& schema);
};
