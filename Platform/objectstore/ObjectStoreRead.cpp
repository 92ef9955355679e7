// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/objectstore/StoreInternal.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QRegularExpression>

using namespace StoreInternal;

// --- Notifier ----------------------------------------------------------------

ObjectStoreNotifier* ObjectStoreNotifier::instance() {
    // The initialiser of a function-local static runs once even when several threads arrive
    // together. The metatypes are registered before the pointer is handed out, because queued
    // delivery needs them.
    static ObjectStoreNotifier* notifier = [] {
        qRegisterMetaType<RecordChange>();
        qRegisterMetaType<LeftOutRow>();
        auto* n = new ObjectStoreNotifier;
        // The first caller may be a worker thread. Moving the object to the application's thread
        // makes queued calls to it run in that thread's event loop.
        if (auto* app = QCoreApplication::instance())
            n->moveToThread(app->thread());
        return n;
    }();
    return notifier;
}

// --- Reading -------------------------------------------------------------------

namespace ObjectStoreDetail {

// Returns a copy, so the caller's schema does not depend on the connection's state staying as it
// is.
ClassSchema registeredClass(const char* recordClass) {
    Connection& c = connection();
    const ClassSchema* schema = c.state->find(QString::fromLatin1(recordClass));
    if (!schema)
        throw ObjectStoreError(
            Kind::notConfigured,
            QStringLiteral("record class %1 is not part of the schema").arg(QLatin1String(recordClass)));
    return *schema;
}

namespace {

// Runs the query's statement over select and calls step with it at each row.
template <class Step>
void eachStatementRow(Connection& c, const ClassSchema& schema, const QString& select, const Query& query,
                      Step&& step) {
    ColumnCodingDetail::forgetLastLocalDate();
    QList<SqlValue> binds;
    // Binds are collected in statement order: the filter's first, then the limit's.
    const QString where = whereSql(schema, query, binds);
    const QString tail = tailSql(schema, query, binds);
    // The SQL text joins the parts in the same order in which their binds were collected. Swapping
    // where and tail here would give each placeholder the wrong value.
    Statement s(c, select + where + tail);
    s.bindAll(binds);
    while (s.step())
        step(s);
}

// The callback gets a reference to a buffer that the next row overwrites, so it must copy whatever
// it keeps.
void eachRowOf(const ClassSchema& schema, const QString& select, const Query& query,
               const std::function<void(const QList<SqlValue>&)>& fn) {
    // One row buffer for the whole result: each row is decoded before the next is read.
    QList<SqlValue> row;
    eachStatementRow(connection(), schema, select, query, [&](const Statement& s) {
        const int columns = s.columnCount();
        row.resize(columns);
        for (int i = 0; i < columns; ++i)
            row[i] = s.column(i);
        fn(std::as_const(row));
    });
}

// The current row of a statement, cell by cell.
class StatementCells final : public RowCells {
public:
    // Holds only a reference: the cells are those of the row the statement stands on, and are gone
    // once it steps on or ends.
    explicit StatementCells(const Statement& statement) : m_statement(statement) {}
    ColumnCell cell(int index) const override { return m_statement.cell(index); }

private:
    const Statement& m_statement;
};

} // namespace

SqlValue ColumnCell::value() const {
    switch (kind) {
    case Kind::integer:
        return integer;
    case Kind::real:
        return real;
    case Kind::text:
        return QString::fromUtf8(bytes, size);
    case Kind::blob:
        // A blob of no bytes may come with a null pointer. Passing "" instead gives an empty
        // QByteArray rather than a null one.
        return QByteArray(bytes ? bytes : "", size);
    case Kind::null:
        break;
    }
    return nullptr;
}

// Gives the key in the text form that isLeftOut compares: integer 42 becomes "42". An index of -1,
// as keyCellIndex returns when the key was not read, gives an empty text, and so does a real, blob
// or null cell.
QString keyTextOfCell(const RowCells& row, int index) {
    if (index < 0)
        return {};
    const ColumnCell cell = row.cell(index);
    switch (cell.kind) {
    case ColumnCell::Kind::integer:
        return QString::number(cell.integer);
    case ColumnCell::Kind::text:
        return QString::fromUtf8(cell.bytes, cell.size);
    default:
        return {};
    }
}

// Counts only the fields that take a column in the SELECT, since link lists have none and masked
// fields are not read. With fields name, tags (a link list) and id as the key, the result is 1
// without a mask, and 0 with the mask 0, 0, 1. It is -1 when the mask leaves the key out.
int keyCellIndex(const ClassSchema& schema, const std::vector<std::uint8_t>* mask) {
    int index = 0;
    for (qsizetype i = 0; i < schema.fields.size(); ++i) {
        const FieldSchema& f = schema.fields.at(i);
        if (f.isLinkList)
            continue;
        if (mask && (std::size_t(i) >= mask->size() || !(*mask)[std::size_t(i)]))
            continue;
        if (f.name == schema.keyField)
            return index;
        ++index;
    }
    return -1;
}

// Guards g_leftOut, which reads on different threads may search and extend at the same time.
QMutex g_leftOutMutex;
QList<LeftOutRow> g_leftOut;

namespace {

// The field a badValue error names ("field "x" cannot be read from ...").
QString fieldOfBadValue(const ObjectStoreError& error) {
    // Relies on the wording of the message: one that begins with field "due" yields due. Rewording
    // it where it is thrown would leave the field empty here.
    static const QRegularExpression named(QStringLiteral("^field \"([^\"]+)\""));
    const auto match = named.match(error.message());
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

// Keys are compared as text, so integer 7 matches an entry written as "7". A key that is neither
// an integer nor a text is never found.
bool isLeftOut(const QString& recordClass, const SqlValue& key) {
    QString text;
    if (const auto* integer = std::get_if<qint64>(&key))
        text = QString::number(*integer);
    else if (const auto* string = std::get_if<QString>(&key))
        text = *string;
    else
        return false;
    const QMutexLocker lock(&g_leftOutMutex);
    return std::any_of(g_leftOut.cbegin(), g_leftOut.cend(),
                       [&](const LeftOutRow& row) { return row.recordClass == recordClass && row.key == text; });
}

// Called when a row could not be decoded. Only a badValue error drops the row; an error of another
// kind is thrown on and ends the read.
void leaveRowOut(const ClassSchema& schema, const RowCells& row, const std::vector<std::uint8_t>* mask,
                 const ObjectStoreError& error) {
    if (error.kind() != ObjectStoreError::Kind::badValue)
        throw error;
    LeftOutRow left{schema.name, keyTextOfCell(row, keyCellIndex(schema, mask)), fieldOfBadValue(error),
                    error.message()};
    {
        // The lock covers just the search and the append, and is released before logging and
        // posting. A row already listed returns here, so repeated reads of it do not repeat the
        // warning or the signal.
        const QMutexLocker lock(&g_leftOutMutex);
        for (const LeftOutRow& known : std::as_const(g_leftOut))
            if (known.recordClass == left.recordClass && known.key == left.key)
                return;
        g_leftOut.append(left);
    }
    qWarning("object store: a %s row (key \"%s\") was left out: %s", qPrintable(left.recordClass), qPrintable(left.key),
             qPrintable(left.reason));
    // Without an application object no signal is posted, but the row is already listed and logged.
    if (!QCoreApplication::instance())
        return;
    ObjectStoreNotifier* notifier = ObjectStoreNotifier::instance();
    // Queued, so receivers are not called in the middle of the read that met the row. The lambda
    // owns a copy of left, which outlives this function.
    QMetaObject::invokeMethod(
        notifier, [notifier, left] { emit notifier->rowLeftOut(left); }, Qt::QueuedConnection);
}

// The cells passed to fn are a temporary made for each row, so fn must not keep a reference to
// them.
void forEachRowCells(const ClassSchema& schema, const Query& query, const std::function<void(const RowCells&)>& fn) {
    Connection& c = connection();
    eachStatementRow(c, schema, c.state->statementsOf(schema).select, query,
                     [&](const Statement& s) { fn(StatementCells(s)); });
}

// Builds one flag per schema field, in schema order. The key is flagged even when not asked for,
// so that a row that cannot be decoded can still be named.
std::vector<std::uint8_t> fieldsToRead(const ClassSchema& schema, const QStringList& fields) {
    std::vector<std::uint8_t> mask(std::size_t(schema.fields.size()), 0);
    for (qsizetype i = 0; i < schema.fields.size(); ++i)
        mask[std::size_t(i)] = schema.fields.at(i).name == schema.keyField ? 1 : 0;
    for (const QString& field : fields) {
        const FieldSchema* f = &columnField(schema, field);
        // The field's place is its distance from the start of the list: a pointer to the third
        // field gives 2. This needs columnField to return a reference into schema.fields, not to a
        // copy.
        mask[std::size_t(f - schema.fields.constData())] = 1;
    }
    return mask;
}

void forEachRowCells(const ClassSchema& schema, const std::vector<std::uint8_t>& mask, const Query& query,
                     const std::function<void(const RowCells&)>& fn) {
    QStringList columns;
    // Columns follow schema order, whatever order the fields were asked in, which is what
    // keyCellIndex counts on when given the same mask. A mask shorter than the field list reads as
    // zeros for the rest.
    for (qsizetype i = 0; i < schema.fields.size(); ++i)
        if (i < qsizetype(mask.size()) && mask[std::size_t(i)] && !schema.fields.at(i).isLinkList)
            columns.append(quoted(schema.fields.at(i).name));
    if (columns.isEmpty())
        throw ObjectStoreError(Kind::badField, QStringLiteral("a query of %1 names no field").arg(schema.name));
    eachStatementRow(connection(), schema,
                     QLatin1String("SELECT ") + columns.join(QLatin1String(", ")) + QLatin1String(" FROM ") +
                         quoted(schema.name),
                     query, [&](const Statement& s) { fn(StatementCells(s)); });
}

void forEachRow(const ClassSchema& schema, const Query& query, const std::function<void(const QList<SqlValue>&)>& fn) {
    eachRowOf(schema, connection().state->statementsOf(schema).select, query, fn);
}

// Unlike the masked read, columns come in the caller's order, with repeats kept and no key added.
void forEachFieldRow(const ClassSchema& schema, const QStringList& fields, const Query& query,
                     const std::function<void(const QList<SqlValue>&)>& fn) {
    QStringList columns;
    for (const QString& field : fields)
        columns.append(quoted(columnField(schema, field).name));
    if (columns.isEmpty())
        throw ObjectStoreError(Kind::badField, QStringLiteral("a query of %1 names no field").arg(schema.name));
    eachRowOf(schema,
              QLatin1String("SELECT ") + columns.join(QLatin1String(", ")) + QLatin1String(" FROM ") +
                  quoted(schema.name),
              query, fn);
}

QList<StoredKey> linkListKeys(const ClassSchema& schema, const QString& field, const SqlValue& ownerKey) {
    Connection& c = connection();
    Statement s(c, c.state->statementsOf(schema).linkListSelect.value(field));
    s.bind(1, ownerKey);
    QList<StoredKey> keys;
    // A stored value that does not convert to a key is skipped, so the result can be shorter than
    // the stored list.
    while (s.step())
        if (auto k = storedKeyFromSql(s.column(0)))
            keys.append(*k);
    return keys;
}

qint64 countRows(const ClassSchema& schema, const Query& query) {
    Connection& c = connection();
    QList<SqlValue> binds;
    const QString where = whereSql(schema, query, binds);
    const QString tail = tailSql(schema, query, binds);
    // The inner SELECT applies the limit before the rows are counted: ten matches with a limit of
    // 3 count as 3. On a plain COUNT(*) the limit would act on the single result row and the count
    // would be 10.
    Statement s(c, QLatin1String("SELECT COUNT(*) FROM (SELECT 1 FROM ") + quoted(schema.name) + where + tail +
                       QLatin1Char(')'));
    s.bindAll(binds);
    return s.step() ? std::get<qint64>(s.column(0)) : 0;
}

std::optional<SqlValue> maxValue(const ClassSchema& schema, const QString& field, const Query& query) {
    Connection& c = connection();
    ColumnCodingDetail::forgetLastLocalDate();
    QList<SqlValue> binds;
    const QString where = whereSql(schema, query, binds);
    // Only the filter is used; the query's limit plays no part in the maximum.
    Statement s(c, QLatin1String("SELECT MAX(") + quoted(columnField(schema, field).name) + QLatin1String(") FROM ") +
                       quoted(schema.name) + where);
    s.bindAll(binds);
    if (!s.step())
        return std::nullopt;
    SqlValue v = s.column(0);
    // MAX over no rows still returns one row, holding NULL, so an empty match is recognised here
    // rather than by the step above.
    if (std::holds_alternative<std::nullptr_t>(v))
        return std::nullopt;
    return v;
}

} // namespace ObjectStoreDetail
