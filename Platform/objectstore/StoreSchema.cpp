// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/objectstore/StoreInternal.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace StoreInternal {

namespace {

// --- Statement text --------------------------------------------------------

QStringList columnNames(const ClassSchema& schema) {
    // These names, in field order and without link lists, set the column order of the class's
    // statements, so values must be bound and read in this same order. Link lists have tables of
    // their own.
    QStringList names;
    for (const auto& f : schema.fields)
        if (!f.isLinkList)
            names.append(quoted(f.name));
    return names;
}

// Counts as columnNames lists, so the result indexes that list rather than schema.fields: with
// fields (a link list, a, the key) the key is column 1, not 2. It is -1 when no field bears the
// key's name.
qsizetype keyColumn(const ClassSchema& schema) {
    qsizetype column = 0;
    for (const auto& f : schema.fields) {
        if (f.name == schema.keyField)
            return column;
        if (!f.isLinkList)
            ++column;
    }
    return -1;
}

} // namespace

// Names from queries and indexes pass through here before they enter statement text. A link list
// is refused like an unknown name, because its class's table has no such column.
const FieldSchema& columnField(const ClassSchema& schema, const QString& name) {
    const FieldSchema* f = schema.field(name);
    if (!f || f->isLinkList)
        throw ObjectStoreError(Kind::badField,
                               QStringLiteral("record class %1 has no stored field \"%2\"").arg(schema.name, name));
    return *f;
}

namespace {

// Text and binds grow together: each ? written here has its value appended to binds in the same
// left-to-right order. Whoever joins the pieces must keep them in the order of the calls, or
// values land on the wrong marks.
QString conditionSql(const ClassSchema& schema, const Query::Condition& c, QList<SqlValue>& binds) {
    const QString f = quoted(columnField(schema, c.field).name);
    auto one = [&](const char* op) {
        // A condition without a value binds null. Under IS that finds the null columns; under < or
        // >= the comparison is itself null, and no row matches.
        binds.append(c.values.value(0, nullptr));
        return f + QLatin1String(op);
    };
    auto list = [&] {
        QStringList marks;
        for (const auto& v : c.values) {
            binds.append(v);
            marks.append(QStringLiteral("?"));
        }
        return QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    };
    using Op = Query::Op;
    switch (c.op) {
    case Op::eq:
        // IS rather than =, so that a null value finds the rows whose column is null; = would
        // yield null there and match none.
        return one(" IS ?");
    case Op::ne:
        // With 5 as the value, this keeps the rows whose column is null; != would drop them.
        return one(" IS NOT ?");
    case Op::lt:
        return one(" < ?");
    case Op::le:
        return one(" <= ?");
    case Op::gt:
        return one(" > ?");
    case Op::ge:
        return one(" >= ?");
    case Op::isNull:
        return f + QLatin1String(" IS NULL");
    case Op::notNull:
        return f + QLatin1String(" IS NOT NULL");
    case Op::in:
        // Nothing is in an empty list, so the whole condition becomes the constant 0 and binds
        // nothing.
        return c.values.isEmpty() ? QStringLiteral("0") : f + QLatin1String(" IN ") + list();
    case Op::notIn:
        // A null column counts as not in the list, but NOT IN yields null for it, hence the
        // separate IS NULL test. For two values the text is ("f" IS NULL OR "f" NOT IN (?,?)): the
        // field appears twice, the values are bound once.
        return c.values.isEmpty() ? QStringLiteral("1")
                                  : QLatin1Char('(') + f + QLatin1String(" IS NULL OR ") + f +
                                        QLatin1String(" NOT IN ") + list() + QLatin1Char(')');
    case Op::otherThan:
        // Unlike notIn, this leaves out rows whose column is null, and so does the form for an
        // empty list.
        return c.values.isEmpty() ? f + QLatin1String(" IS NOT NULL") : f + QLatin1String(" NOT IN ") + list();
    case Op::contains:
        // instr gives the position counted from 1, or 0 when the text is absent. It compares case
        // and, unlike LIKE, gives % and _ no special meaning.
        binds.append(c.values.value(0, nullptr));
        return QLatin1String("instr(") + f + QLatin1String(", ?) > 0");
    case Op::containsNoCase:
        // fold is not built into SQLite: it must be registered on the connection before a
        // statement with this text is prepared. Both sides go through it, so the value may be
        // given in any case.
        binds.append(c.values.value(0, nullptr));
        return QLatin1String("instr(fold(") + f + QLatin1String("), fold(?)) > 0");
    case Op::startsWith:
        // The text has two marks for the one value, so it is bound twice: for "ab" the first two
        // characters of the column are compared with "ab". No character acts as a wildcard.
        binds.append(c.values.value(0, nullptr));
        binds.append(c.values.value(0, nullptr));
        return QLatin1String("substr(") + f + QLatin1String(", 1, length(?)) = ?");
    }
    return QStringLiteral("0");
}

} // namespace

// Conditions within a group are alternatives, and every group must hold. Groups (a eq 1, b eq 2)
// and (c eq 3) give WHERE ("a" IS ? OR "b" IS ?) AND ("c" IS ?), with 1, 2, 3 appended to binds.
// Without groups the text is empty and every row matches.
QString whereSql(const ClassSchema& schema, const Query& query, QList<SqlValue>& binds) {
    QStringList groups;
    for (const auto& group : query.groups()) {
        QStringList any;
        for (const auto& c : group)
            any.append(conditionSql(schema, c, binds));
        // A group without conditions offers no alternative that could hold, so it is false and the
        // query finds nothing, quite unlike a query with no groups at all.
        groups.append(any.isEmpty() ? QStringLiteral("0")
                                    : QLatin1Char('(') + any.join(QLatin1String(" OR ")) + QLatin1Char(')'));
    }
    return groups.isEmpty() ? QString() : QLatin1String(" WHERE ") + groups.join(QLatin1String(" AND "));
}

// The marks written here follow those of the WHERE clause in the finished statement, so with a
// shared binds list whereSql has to be called first.
QString tailSql(const ClassSchema& schema, const Query& query, QList<SqlValue>& binds) {
    QString sql;
    QStringList order;
    for (const auto& [field, direction] : query.ordering())
        order.append(quoted(columnField(schema, field).name) +
                     (direction == Query::Order::descending ? QLatin1String(" DESC") : QLatin1String(" ASC")));
    if (!order.isEmpty())
        sql += QLatin1String(" ORDER BY ") + order.join(QLatin1String(", "));
    // SQLite accepts OFFSET only after LIMIT, so both are written as soon as either is set. An
    // offset of 20 alone binds -1, which means no limit, and then 20. A limit of 0 counts as set
    // and yields no rows.
    if (query.limitCount() || query.offsetCount()) {
        sql += QLatin1String(" LIMIT ? OFFSET ?");
        binds.append(query.limitCount().value_or(-1));
        binds.append(query.offsetCount().value_or(0));
    }
    return sql;
}

namespace {

// --- Schema ------------------------------------------------------------------

QString columnDefinition(const StoreState& state, const ClassSchema& schema, const FieldSchema& f) {
    // The same definition serves CREATE TABLE and ALTER TABLE ADD COLUMN, so it has to satisfy the
    // stricter rules SQLite has for a column added to a table with rows.
    QString def = quoted(f.name);
    if (!f.sqlType.isEmpty())
        def += QLatin1Char(' ') + f.sqlType;
    // The key returns early, without a default or a link clause. NOT NULL is spelled out because
    // SQLite otherwise admits null in a primary key that is not an integer one. AUTOINCREMENT
    // keeps the key of a deleted record from being given again, and SQLite takes it only on a
    // column of type INTEGER.
    if (f.name == schema.keyField)
        return def + (schema.integerKey ? QLatin1String(" NOT NULL PRIMARY KEY AUTOINCREMENT")
                                        : QLatin1String(" NOT NULL PRIMARY KEY"));
    if (f.notNull)
        def += QLatin1String(" NOT NULL");
    // The zero value goes into the text as it stands, so it must be a valid SQL literal. A NOT
    // NULL column can be added to an existing table only with a default that is not null; a column
    // with REFERENCES, while foreign keys are enforced, only with a null one.
    def += QLatin1String(" DEFAULT ") + f.zero;
    // Deferred means checked at commit, so records of one transaction may link to each other and
    // be written in any order. A target class outside the schema gets no clause, since there is no
    // table to name.
    if (const ClassSchema* target = f.linkTarget.isEmpty() ? nullptr : state.find(f.linkTarget))
        def += QLatin1String(" REFERENCES ") + quoted(target->name) + QLatin1Char('(') + quoted(target->keyField) +
               QLatin1String(") ON DELETE SET NULL DEFERRABLE INITIALLY DEFERRED");
    return def;
}

// One row holds one link. The primary key is the owner and the position, so the same target may
// appear twice in a list. Deleting a target removes its rows and can leave gaps: positions 0, 1, 2
// become 0, 2, which still sort correctly.
QString linkTableDefinition(const StoreState& state, const ClassSchema& schema, const FieldSchema& f) {
    const FieldSchema* key = schema.field(schema.keyField);
    QString owner = QLatin1String("\"owner\" ") + key->sqlType + QLatin1String(" NOT NULL REFERENCES ") +
                    quoted(schema.name) + QLatin1Char('(') + quoted(schema.keyField) +
                    QLatin1String(") ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED");
    // No type is declared for the target, so SQLite keeps the key as it was bound, integer or
    // text, whichever the linked class uses.
    QString target = QLatin1String("\"target\" NOT NULL");
    if (const ClassSchema* t = state.find(f.linkTarget))
        target += QLatin1String(" REFERENCES ") + quoted(t->name) + QLatin1Char('(') + quoted(t->keyField) +
                  QLatin1String(") ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED");
    return QLatin1String("CREATE TABLE IF NOT EXISTS ") + quoted(linkTableName(schema, f.name)) + QLatin1String(" (") +
           owner + QLatin1String(", \"position\" INTEGER NOT NULL, ") + target +
           QLatin1String(", PRIMARY KEY(\"owner\", \"position\"))");
}

// The columns the file's table of a class has; none when it has no table.
QSet<QString> storedColumns(Connection& c, const ClassSchema& schema) {
    QSet<QString> columns;
    Statement s(c, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    s.bind(1, schema.name);
    while (s.step())
        columns.insert(std::get<QString>(s.column(0)));
    return columns;
}

// Tables are only added to: a column the schema no longer names stays, and an existing column
// keeps its type, default and constraints even when its field has changed. Such changes need a
// migration.
void ensureTable(Connection& c, const ClassSchema& schema) {
    const StoreState& state = *c.state;
    const QSet<QString> existing = storedColumns(c, schema);
    if (existing.isEmpty()) {
        QStringList defs;
        for (const auto& f : schema.fields)
            if (!f.isLinkList)
                defs.append(columnDefinition(state, schema, f));
        // The text may refer to a table that comes later in the list of classes: SQLite does not
        // look for the linked table when it creates this one.
        c.exec(QLatin1String("CREATE TABLE ") + quoted(schema.name) + QLatin1String(" (") +
               defs.join(QLatin1String(", ")) + QLatin1Char(')'));
    } else {
        // Fields added since the file was written start at their kind's zero value.
        for (const auto& f : schema.fields)
            if (!f.isLinkList && !existing.contains(f.name))
                c.exec(QLatin1String("ALTER TABLE ") + quoted(schema.name) + QLatin1String(" ADD COLUMN ") +
                       columnDefinition(state, schema, f));
    }
    // Runs for new and existing tables alike, so a link list added to an old class gets its table
    // here.
    for (const auto& f : schema.fields)
        if (f.isLinkList)
            c.exec(linkTableDefinition(state, schema, f));
}

// An index names one field, or several separated by commas ("taskId,oid"):
// the rows of one taskId are then kept in oid order in the index. A field
// followed by " desc" is kept in descending order, so that a query ordered
// the same way is read straight from the index without a sort.
struct IndexField {
    QString name;
    bool descending = false;
};

// "taskId, date DESC" gives taskId ascending and date descending. The suffix needs a space before
// it, so a field named just "desc" stays a field name. Empty parts are skipped, and an empty text
// gives an empty list.
QList<IndexField> indexFields(const QString& fields) {
    static const QRegularExpression descending(QStringLiteral("\\s+desc$"), QRegularExpression::CaseInsensitiveOption);
    QList<IndexField> out;
    for (const QString& part : fields.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString name = part.trimmed();
        const bool desc = name.contains(descending);
        out.append({name.remove(descending).trimmed(), desc});
    }
    return out;
}

// For class Task and "taskId,date desc" the name is Task.by.taskId.date-desc. Indexes are looked
// up by name alone, so the direction has to be part of it: a changed direction then makes a new
// index and retires the old one.
QString indexName(const QString& recordClass, const QString& fields) {
    QStringList parts;
    for (const IndexField& f : indexFields(fields))
        parts.append(f.descending ? f.name + QLatin1String("-desc") : f.name);
    return recordClass + QLatin1String(".by.") + parts.join(QLatin1Char('.'));
}

// Indexes the store made earlier for a class of the schema that the schema no
// longer names (a field added to an index makes a new one): each would only
// slow every write down.
QStringList retiredIndexes(const StoreState& state, const QSet<QString>& existing) {
    QSet<QString> configured;
    for (const auto& [recordClass, field] : state.config.indexes)
        configured.insert(indexName(recordClass, field));
    QStringList retired;
    for (const QString& name : existing) {
        if (configured.contains(name))
            continue;
        // The prefix limits this to indexes named by indexName for classes still in the schema.
        // Those of linkIndexes (".link."), SQLite's automatic ones and those of dropped classes
        // are left alone.
        for (const auto& schema : state.config.classes)
            if (name.startsWith(schema.name + QLatin1String(".by.")))
                retired.append(name);
    }
    return retired;
}

// A link column is a foreign key's child: whenever a write leaves a link
// pointing ahead (a task put before its project), SQLite looks up, for every
// record then added to the linked class, the records linking to it, and it
// does so for each record a deleted one leaves linking nowhere. Without an
// index each look-up reads the whole linking table, so putting many linked
// records in one write grows with the square of their number. Each link column
// is therefore indexed (only where it links somewhere, so that the many empty
// links cost a write nothing), unless an index of the schema already starts
// with it; so is the target of each link list.
struct LinkIndex {
    QString name;
    QString sql;
};

QList<LinkIndex> linkIndexes(const StoreState& state) {
    QList<LinkIndex> out;
    for (const auto& schema : state.config.classes)
        for (const auto& f : schema.fields) {
            // Without a target class in the schema the column carries no foreign key, so SQLite
            // makes no look-ups that an index could speed up.
            if (f.linkTarget.isEmpty() || !state.find(f.linkTarget))
                continue;
            if (f.isLinkList) {
                // The link table's primary key begins with the owner and cannot serve a search by
                // target, so the target needs an index of its own.
                const QString table = linkTableName(schema, f.name);
                const QString name = table + QLatin1String(".link.target");
                out.append({name, QLatin1String("CREATE INDEX IF NOT EXISTS ") + quoted(name) + QLatin1String(" ON ") +
                                      quoted(table) + QLatin1String("(\"target\")")});
                continue;
            }
            const bool covered =
                std::any_of(state.config.indexes.begin(), state.config.indexes.end(), [&](const auto& index) {
                    // An index helps the look-up only through its leading column: "projectId,oid"
                    // covers projectId, "oid,projectId" does not.
                    const QList<IndexField> fields = indexFields(index.second);
                    return index.first == schema.name && !fields.isEmpty() && fields.first().name == f.name;
                });
            if (covered)
                continue;
            const QString name = schema.name + QLatin1String(".link.") + f.name;
            // The partial index still serves the foreign key look-ups, because a column equal to a
            // key cannot be null.
            out.append({name, QLatin1String("CREATE INDEX IF NOT EXISTS ") + quoted(name) + QLatin1String(" ON ") +
                                  quoted(schema.name) + QLatin1Char('(') + quoted(f.name) + QLatin1String(") WHERE ") +
                                  quoted(f.name) + QLatin1String(" IS NOT NULL")});
        }
    return out;
}

QSet<QString> storedIndexes(Connection& c) {
    QSet<QString> indexes;
    Statement s(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    while (s.step())
        indexes.insert(std::get<QString>(s.column(0)));
    return indexes;
}

// Whether the file already holds every table, column and index of the
// schema, and no index it has retired: read only, so that opening a file that
// is up to date takes no write lock and never waits for another process's
// write.
bool schemaComplete(Connection& c) {
    // Compares names only, so a changed type or default under an old name goes unnoticed. What is
    // asked for here must match what openLocked creates: a name expected here but not made there
    // would send every opening through the write lock.
    const StoreState& state = *c.state;
    QSet<QString> tables;
    {
        Statement s(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (s.step())
            tables.insert(std::get<QString>(s.column(0)));
    }
    const QSet<QString> indexes = storedIndexes(c);
    for (const auto& schema : state.config.classes) {
        if (!tables.contains(schema.name))
            return false;
        const QSet<QString> columns = storedColumns(c, schema);
        for (const auto& f : schema.fields)
            if (f.isLinkList ? !tables.contains(linkTableName(schema, f.name)) : !columns.contains(f.name))
                return false;
    }
    for (const auto& [recordClass, field] : state.config.indexes)
        if (!indexes.contains(indexName(recordClass, field)))
            return false;
    for (const LinkIndex& index : linkIndexes(state))
        if (!indexes.contains(index.name))
            return false;
    return retiredIndexes(state, indexes).isEmpty();
}

// For fields id, name, size with the key id, the update reads SET "name" = ?, "size" = ? WHERE
// "id" IS ?, so the key is bound last, third, although it is the first column of the select and
// the full insert.
ClassStatements statementsFor(const ClassSchema& schema) {
    ClassStatements sql;
    const QStringList names = columnNames(schema);
    const QString table = quoted(schema.name);
    sql.keyColumn = keyColumn(schema);
    sql.columns = names.join(QLatin1String(", "));
    sql.columnCount = names.size();
    sql.select = QLatin1String("SELECT ") + sql.columns + QLatin1String(" FROM ") + table;
    const auto insertOf = [&](const QStringList& columns) {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks.append(QStringLiteral("?"));
        return QLatin1String("INSERT INTO ") + table + QLatin1String(" (") + columns.join(QLatin1String(", ")) +
               QLatin1String(") VALUES (") + marks.join(QLatin1String(", ")) + QLatin1Char(')');
    };
    sql.insert = insertOf(names);
    QStringList sets;
    QStringList withoutKey;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The index is right for both because columnNames and keyColumn skip the same link lists.
        if (i == sql.keyColumn)
            continue;
        withoutKey.append(names.at(i));
        sets.append(names.at(i) + QLatin1String(" = ?"));
    }
    sql.insertFresh = insertOf(withoutKey);
    sql.update = QLatin1String("UPDATE ") + table + QLatin1String(" SET ") + sets.join(QLatin1String(", ")) +
                 QLatin1String(" WHERE ") + quoted(schema.keyField) + QLatin1String(" IS ?");
    // Link lists are reached by owner and kept apart from the row's own statements; each of the
    // three texts is filed under the field's unquoted name.
    for (const auto& f : schema.fields) {
        if (!f.isLinkList)
            continue;
        const QString links = quoted(linkTableName(schema, f.name));
        sql.linkListSelect.insert(f.name, QLatin1String("SELECT \"target\" FROM ") + links +
                                              QLatin1String(" WHERE \"owner\" IS ? ORDER BY \"position\""));
        sql.linkListClear.insert(f.name,
                                 QLatin1String("DELETE FROM ") + links + QLatin1String(" WHERE \"owner\" IS ?"));
        sql.linkListAdd.insert(f.name, QLatin1String("INSERT INTO ") + links +
                                           QLatin1String(" (\"owner\", \"position\", \"target\") VALUES (?, ?, ?)"));
    }
    return sql;
}

} // namespace

std::shared_ptr<StoreState> makeState(StoreConfig config, quint64 generation) {
    auto state = std::make_shared<StoreState>();
    state->config = std::move(config);
    state->generation = generation;
    // The class index and the statements are filled in step, since statementsOf uses the one to
    // find its place in the other.
    for (int i = 0; i < state->config.classes.size(); ++i) {
        state->classIndex.insert(state->config.classes.at(i).name, i);
        state->statements.append(statementsFor(state->config.classes.at(i)));
    }
    // Columns and link lists are both noted. If field 2 of class 1 links to Project, the entry for
    // Project gains {1, 2}. The numbers stay valid because the configuration does not change once
    // the state is made.
    for (int i = 0; i < state->config.classes.size(); ++i) {
        const auto& fields = state->config.classes.at(i).fields;
        for (int j = 0; j < fields.size(); ++j)
            if (!fields.at(j).linkTarget.isEmpty())
                state->referrers[fields.at(j).linkTarget].append({i, j});
    }
    return state;
}

// Without an application object there is no event loop to carry the changes, so they are dropped.
void deliver(QList<RecordChange> changes) {
    if (changes.isEmpty() || !QCoreApplication::instance())
        return;
    ObjectStoreNotifier* notifier = ObjectStoreNotifier::instance();
    // Queued, so the signals go out from the event loop of the notifier's thread after this call
    // has returned, and no receiver runs inside the caller's write. The list is moved into the
    // call because it must outlive this function.
    QMetaObject::invokeMethod(
        notifier,
        [notifier, changes = std::move(changes)] {
            for (const auto& change : changes)
                emit notifier->recordsChanged(change);
        },
        Qt::QueuedConnection);
}

// The check sees the rows as this connection has them now, so it must run before a failed
// transaction is rolled back; afterwards the broken links are gone. Column 0 is the linking table,
// column 2 the one it links to. At most five are named.
QString describeForeignKeyFailure(Connection& c) {
    QStringList broken;
    Statement s(c, QStringLiteral("PRAGMA foreign_key_check"));
    while (s.step() && broken.size() < 5)
        broken.append(QStringLiteral("%1 links to a missing %2")
                          .arg(std::get<QString>(s.column(0)), std::get<QString>(s.column(2))));
    return broken.join(QLatin1String("; "));
}

// --- Opening -------------------------------------------------------------------

void openLocked() {
    using ObjectStore::Notify;
    // The shared pointer keeps this configuration alive to the end, even if another is put in
    // force meanwhile; config below refers into it.
    auto state = currentState();
    if (!state)
        throw ObjectStoreError(Kind::notConfigured, QStringLiteral("no database file is configured"));
    const StoreConfig& config = state->config;
    // The thread's old connection goes first, and the new one stays local until its checks have
    // passed, so a failure in them leaves the thread without a connection rather than with a
    // half-prepared one.
    t_connection.reset();
    auto c = std::make_unique<Connection>(state, openFile(config.path));

    // Only reads until the version is known to be ours: a newer file must stay untouched.
    qint64 stored = 0;
    try {
        stored = readUserVersion(*c);
    } catch (const ObjectStoreError& error) {
        throw openFailure(*c, error);
    }
    // This has to come before the switch to write-ahead logging, which already writes to the
    // file's header.
    if (stored > config.schemaVersion)
        throw ObjectStoreError(Kind::newerFile,
                               QStringLiteral("%1 was written by a newer version (schema %2; this build knows %3)")
                                   .arg(config.path)
                                   .arg(stored)
                                   .arg(config.schemaVersion));
    checkIntact(*c);
    {
        Statement wal(*c, QStringLiteral("PRAGMA journal_mode = WAL"));
        if (!wal.step() || std::get<QString>(wal.column(0)).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            c->fail(Kind::openFailed, QStringLiteral("cannot switch to write-ahead logging"));
    }
    setUpConnection(*c);

    for (const auto& schema : config.classes)
        for (const auto& f : schema.fields)
            if (!f.linkTarget.isEmpty() && !state->find(f.linkTarget))
                qWarning("object store: %s.%s links to %s, which is not part of the schema; links to it are not "
                         "checked or cleared",
                         qPrintable(schema.name), qPrintable(f.name), qPrintable(f.linkTarget));

    // A file of this schema version with nothing missing is opened by reads
    // alone; anything else is brought up to date under the write lock.
    bool upToDate = false;
    try {
        // The version is compared first, so a file of another version skips the look through its
        // schema.
        upToDate = stored == config.schemaVersion && schemaComplete(*c);
    } catch (const ObjectStoreError& error) {
        throw openFailure(*c, error);
    }
    // The write below works through the thread's connection, so it must be in place before that
    // write begins.
    t_connection = std::move(c);
    if (upToDate) {
        holdOpenedFiles(*state);
        g_openedGeneration.store(state->generation);
        return;
    }
    Connection& conn = *t_connection;
    try {
        // Tables, indexes, migrations and the version number share one transaction, so the file
        // cannot end up with the new number but without the changes it stands for.
        ObjectStore::write(
            [&](WriteTxn& txn) {
                // Tables come first because the indexes need their columns, and migrations last,
                // so that a step finds the new columns already there.
                for (const auto& schema : config.classes)
                    ensureTable(conn, schema);
                for (const auto& [recordClass, field] : config.indexes) {
                    // A class or field the schema lacks stops the opening with an error, unlike a
                    // link to an unknown class, which only brings a warning.
                    const ClassSchema* schema = state->find(recordClass);
                    if (!schema)
                        throw ObjectStoreError(Kind::badField,
                                               QStringLiteral("an index names the unknown class %1").arg(recordClass));
                    QStringList columns;
                    for (const IndexField& f : indexFields(field))
                        columns.append(quoted(columnField(*schema, f.name).name) +
                                       (f.descending ? QLatin1String(" DESC") : QLatin1String()));
                    if (columns.isEmpty())
                        throw ObjectStoreError(Kind::badField,
                                               QStringLiteral("an index of %1 names no field").arg(recordClass));
                    conn.exec(QLatin1String("CREATE INDEX IF NOT EXISTS ") + quoted(indexName(recordClass, field)) +
                              QLatin1String(" ON ") + quoted(recordClass) + QLatin1Char('(') +
                              columns.join(QLatin1String(", ")) + QLatin1Char(')'));
                }
                for (const LinkIndex& index : linkIndexes(*state))
                    conn.exec(index.sql);
                // The names are gathered into a list before the first drop, since SQLite refuses
                // to drop an index while a statement is still reading.
                for (const QString& retired : retiredIndexes(*state, storedIndexes(conn)))
                    conn.exec(QLatin1String("DROP INDEX IF EXISTS ") + quoted(retired));
                // Read again under the write lock: another process may have opened the file since.
                const qint64 current = readUserVersion(conn);
                if (current > config.schemaVersion)
                    throw ObjectStoreError(Kind::newerFile,
                                           QStringLiteral("%1 was written by a newer version").arg(config.path));
                // Version 0 is a file that has never been given a number, so there is nothing to
                // migrate. For a file at 3, a step with belowVersion 3 is passed over and those
                // with 4 and 5 run in the order configured, each told 3: the number does not
                // advance between steps.
                if (current > 0)
                    for (const auto& step : config.migrations)
                        if (current < step.belowVersion && step.run)
                            step.run(txn, current);
                // A pragma takes no bound value; the number is this build's own constant.
                if (current != config.schemaVersion)
                    conn.exec(QStringLiteral("PRAGMA user_version = %1").arg(config.schemaVersion));
            },
            Notify::no);
    } catch (...) {
        // Discards the connection the failed write ran on, so that the thread does not go on using
        // a file whose schema was not brought up to date.
        t_connection.reset();
        throw;
    }
    holdOpenedFiles(*state);
    // Stored last, so an opening that threw on the way does not mark this generation as opened.
    g_openedGeneration.store(state->generation);
}

} // namespace StoreInternal
