// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"

#include "platform/objectstore/ObjectsWithKeys.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimeZone>

#include <sqlite3.h>

#include <algorithm>

#include <atomic>
#include <cmath>
#include <ctime>
#include <thread>

namespace {

// Reads one value straight from the file, past the store.
QVariant rawValue(const QString& path, const QString& sql) {
    // The helper opens a connection of its own, so it sees what is committed to the database and
    // nothing the store may still hold in memory. Read-only, it cannot disturb the file it checks.
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    QVariant out;
    // When the SQL does not prepare or yields no row, out stays an invalid QVariant, which
    // converts to 0 or to an empty string.
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        switch (sqlite3_column_type(stmt, 0)) {
        case SQLITE_INTEGER:
            out = qint64(sqlite3_column_int64(stmt, 0));
            break;
        case SQLITE_TEXT:
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            break;
        case SQLITE_NULL:
            // NULL gets a marker text of its own, so that a test can tell it from an empty string
            // and from a query that gave no row.
            out = QStringLiteral("<null>");
            break;
        default:
            out = sqlite3_column_double(stmt, 0);
        }
    }
    // The statement has to go before the connection: sqlite3_close refuses with SQLITE_BUSY while
    // a statement is still open. Finalizing a null statement, left by a failed prepare, does
    // nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

// Changes the file past the store, to put in what the store itself would not write. The SQL may
// hold several statements parted by semicolons. The function returns void because ASSERT_EQ leaves
// with a plain return; a failure ends this helper, and the calling test goes on, marked as failed.
void rawExec(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    ASSERT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

QStringList tableNames(const QString& path) {
    QStringList names;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // The name filter drops SQLite's own tables, such as sqlite_sequence, and the sort gives a
    // fixed order, so that a test can compare the whole list at once.
    sqlite3_prepare_v2(db,
                       "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
                       -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return names;
}

// A file that cannot be opened reads as empty, just like a file without content. A test that
// compares the bytes before and after should first make sure that the first reading is not empty.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(StoreTest, FreshFileHasItsSchemaVersionAndOneTablePerClass) {
    EXPECT_EQ(ObjectStore::storedSchemaVersion(), 3);
    // The version is read from the file as well as from the store, which ties
    // storedSchemaVersion() to SQLite's user_version. The WAL mode can be checked the same way,
    // because SQLite records it in the file and another connection finds it there.
    EXPECT_EQ(rawValue(path(), QStringLiteral("PRAGMA user_version")).toLongLong(), 3);
    EXPECT_EQ(rawValue(path(), QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    // Three classes make four tables: the list of links in StoreNote has a table of its own, named
    // after the class and the field with a dot between them.
    EXPECT_EQ(tableNames(path()), QStringList({QStringLiteral("StoreNote"), QStringLiteral("StoreNote.pieces"),
                                               QStringLiteral("StorePiece"), QStringLiteral("StoreTask")}));
}

TEST_F(StoreTest, NewerFileIsRefusedAndLeftUntouched) {
    ObjectStore::write([](WriteTxn& t) { t.add(StoreNote{}); });
    // Opening with version 9 raises the stored version, which makes the file newer than the
    // version 3 configured further down.
    ObjectStore::configure(config(9));
    ObjectStore::open();
    // In WAL mode committed pages may still sit in the log beside the file. SQLite merges the log
    // when the last connection closes, so the bytes are taken after the close; a later merge would
    // otherwise change the file and spoil the comparison.
    ObjectStore::closeThreadConnection();
    const QByteArray before = fileBytes(path());
    ASSERT_FALSE(before.isEmpty());

    ObjectStore::configure(config(3));
    try {
        ObjectStore::open();
        FAIL() << "a newer file was opened";
    } catch (const ObjectStoreError& e) {
        EXPECT_EQ(e.kind(), ObjectStoreError::Kind::newerFile);
        EXPECT_TRUE(e.message().contains(QLatin1String("newer"))) << e.what();
    }
    EXPECT_FALSE(ObjectStore::isOpen());
    // After a refused open the store stays closed. An access tries no fallback and gives no empty
    // result; it throws, so a caller cannot mistake a refused file for one without records.
    EXPECT_THROW(ObjectStore::count<StoreNote>(), ObjectStoreError);
    EXPECT_EQ(fileBytes(path()), before);
}

TEST_F(StoreTest, FileThatIsNotADatabaseIsRefusedUntouched) {
    const QString junk = m_dir.filePath(QStringLiteral("junk.sqlite"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A SQLite file starts with a fixed header text, which a block of x bytes lacks. The close
    // that follows flushes the block to disk before the store looks at the file.
    f.write(QByteArray(4096, 'x'));
    f.close();
    StoreConfig c = config();
    c.path = junk;
    ObjectStore::configure(c);
    try {
        ObjectStore::open();
        FAIL() << "junk was opened";
    } catch (const ObjectStoreError& e) {
        EXPECT_EQ(e.kind(), ObjectStoreError::Kind::openFailed);
    }
    EXPECT_EQ(fileBytes(junk), QByteArray(4096, 'x'));
}

TEST_F(StoreTest, EveryFieldKindRoundTrips) {
    // The link targets are stored first, in a write of their own: a note that links to a task or
    // piece that does not exist fails at commit.
    ObjectStore::write([](WriteTxn& t) {
        t.add(task(QStringLiteral("t1")));
        StorePiece p;
        p.id = 5;
        t.add(p);
        p.id = 6;
        t.add(p);
    });
    StoreNote n;
    n.id = 42;
    // Quotes, a semicolon and a comment mark would break the statement if the text were pasted
    // into the SQL; it comes back whole when it travels as a bound value.
    n.text = QStringLiteral("héllo \"quoted\" '; DROP TABLE \"StoreNote\"; --");
    n.note = QString(); // empty, not null
    n.flag = true;
    n.count = -7;
    n.big = std::numeric_limits<qint64>::max();
    // One third has no exact decimal or binary form, so the exact comparison below fails if the
    // value is rounded on its way through a shorter number or a text.
    n.order = 1.0 / 3.0;
    n.ratio = 0.1f;
    // The length is given because the first byte is zero: without it QByteArray would stop there
    // and hold nothing.
    n.blob = QByteArray("\0\1\2", 3);
    n.createdAt = QDateTime::fromMSecsSinceEpoch(-1234567, QTimeZone::utc()); // before the epoch
    n.finishedAt = QDateTime(QDate(2031, 2, 3), QTime(4, 5, 6, 789), QTimeZone::utc());
    n.url = QUrl(QStringLiteral("https://example.org/a b?q=1#f"));
    n.shade = Shade::light;
    n.maybeShade = Shade::dark;
    n.flavour = Flavour::sweet;
    n.values = {3.5, -0.0, 1e-300, 2.0 / 3.0};
    n.tags = {QStringLiteral("b"), QString(), QStringLiteral("a,\"x\"")};
    n.task = Link<StoreTask>(QStringLiteral("t1"));
    // The keys go in as 6, then 5, against their numeric order, so the check of keys() below also
    // shows that the list keeps its own order and is not sorted by key.
    n.pieces.appendKey(qint64(6));
    n.pieces.appendKey(qint64(5));
    n.group = QStringLiteral("g");
    ObjectStore::write([&](WriteTxn& t) { t.add(n); });

    const auto back = ObjectStore::object<StoreNote>(42);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, n);
    // A null QString and an empty one compare equal, so it is the optional that tells a missing
    // note from an empty one. A note set to QString() has to come back present and empty.
    EXPECT_TRUE(back->note.has_value() && back->note->isEmpty());
    EXPECT_EQ(back->ratio, 0.1f);
    EXPECT_EQ(back->order, 1.0 / 3.0);
    EXPECT_EQ(back->createdAt.toMSecsSinceEpoch(), -1234567);
    EXPECT_EQ(back->finishedAt->time().msec(), 789);
    EXPECT_EQ(back->pieces.keys(), QList<qint64>({6, 5}));
    EXPECT_EQ(back->task.key(), QStringLiteral("t1"));

    // Nulls stay nulls, and stored codes are the enum codes.
    StoreNote d;
    d.id = 43;
    ObjectStore::write([&](WriteTxn& t) { t.add(d); });
    const auto defaults = ObjectStore::object<StoreNote>(43);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(*defaults, d);
    EXPECT_FALSE(defaults->note.has_value());
    EXPECT_TRUE(defaults->task.isNull());
    EXPECT_EQ(rawValue(path(), QStringLiteral("SELECT \"note\" FROM \"StoreNote\" WHERE id = 43")).toString(),
              QStringLiteral("<null>"));
    EXPECT_EQ(rawValue(path(), QStringLiteral("SELECT \"shade\" FROM \"StoreNote\" WHERE id = 43")).toLongLong(), 7);
    // Dates are stored as whole microseconds since the epoch: -1234567 ms becomes -1234567000, and
    // the sign is kept for instants before 1970.
    EXPECT_EQ(rawValue(path(), QStringLiteral("SELECT \"createdAt\" FROM \"StoreNote\" WHERE id = 42")).toLongLong(),
              -1234567000);
    EXPECT_EQ(ObjectStore::count<StoreNote>(), 2);
}

// Records hand their columns to a statement through typed calls; each kind
// must arrive as its column coding stores it, and texts of any length and
// script must come back as they went in, however many share a statement.
TEST_F(StoreTest, ColumnsHandedOverTypedAreStoredAsTheirCodingSays) {
    // Gathers what columnsInto() hands over into a plain list, whichever typed call brings it. The
    // list can then be compared with rowOf(), which gives the same record's columns as values.
    struct Recorder final : ObjectStoreDetail::ColumnSink {
        QList<SqlValue> values;
        void column(const SqlValue& value) override { values.append(value); }
        void null() override { values.append(nullptr); }
        void integer(qint64 value) override { values.append(value); }
        void real(double value) override { values.append(value); }
        void text(const QString& value) override {
            // The note of the full record is a null QString inside an optional that has a value.
            // It must arrive here as an empty text that is not null, so that it is not taken for a
            // missing note.
            EXPECT_FALSE(value.isNull());
            values.append(value);
        }
    };
    StoreNote full;
    full.text = QStringLiteral("a");
    full.note = QString();
    full.flag = true;
    full.count = -7;
    full.big = 9;
    full.ratio = 0.1f;
    full.finishedAt = QDateTime::fromMSecsSinceEpoch(5, QTimeZone::utc());
    full.shade = Shade::light;
    full.maybeShade = Shade::dark;
    full.flavour = Flavour::sweet;
    full.tags = {QStringLiteral("x")};
    full.task = Link<StoreTask>(QStringLiteral("t1"));
    // The second record is a default one, so fields without a value take the null() path, while
    // the full record takes the typed calls.
    for (const StoreNote& n : {full, StoreNote()}) {
        Recorder typed;
        ObjectStoreDetail::columnsInto(n, typed);
        EXPECT_EQ(typed.values, ObjectStoreDetail::rowOf(n));
    }

    const QString mixed = QStringLiteral("é\u4e2d🎙 \"q\" ") + QChar(0xd800); // a lone surrogate too
    QList<StoreNote> notes;
    for (int i = 0; i < 70; ++i) {
        StoreNote n;
        n.id = i + 1;
        // Every third text is plain ASCII, from empty at i = 0 to 6693 letters at i = 69. The
        // others repeat the mixed text, up to 884 times at i = 68, so short, long, ASCII and other
        // texts share the same batch.
        n.text = i % 3 == 0 ? QString(i * 97, QLatin1Char('a')) : mixed.repeated(i * 13);
        // Odd rows get the first i % 5 code units: at i = 5 an empty note that is not null, at i =
        // 3 a cut through the middle of the emoji's surrogate pair. Even rows get no note at all.
        n.note = i % 2 ? std::optional<QString>(mixed.left(i % 5)) : std::nullopt;
        n.group = QStringLiteral("plain %1").arg(i);
        notes.append(n);
    }
    ObjectStore::write([&](WriteTxn& t) { t.addAll(notes); });
    const QList<StoreNote> back = ObjectStore::objects<StoreNote>(Query().orderBy(QStringLiteral("id")));
    ASSERT_EQ(back.size(), notes.size());
    for (qsizetype i = 0; i < notes.size(); ++i) {
        // A lone surrogate has no UTF-8 form and is replaced when the text is encoded. Encoding
        // both sides replaces it in both, so the comparison does not fail on that one code unit.
        EXPECT_EQ(back.at(i).text.toUtf8(), notes.at(i).text.toUtf8()) << i;
        const auto utf8 = [](const std::optional<QString>& text) {
            return text ? std::optional(text->toUtf8()) : std::nullopt;
        };
        EXPECT_EQ(utf8(back.at(i).note), utf8(notes.at(i).note)) << i;
        EXPECT_EQ(back.at(i).group, notes.at(i).group);
    }
}

// A stored code that names no case (a newer version's, an imported or
// damaged cell) is never guessed at: its row is left out of every read that
// decodes that cell, noted once with its key and field, and stays as it is.
TEST_F(StoreTest, AnUnknownStoredCodeLeavesItsRowOutNeverAGuess) {
    StoreNote kept;
    kept.id = 2;
    StoreNote n;
    n.id = 1;
    ObjectStore::write([&](WriteTxn& t) {
        t.add(n);
        t.add(kept);
    });
    // The enum offers no case with code 3, so the cell is set past the store, straight in the
    // file.
    rawExec(path(), QStringLiteral("UPDATE \"StoreNote\" SET \"shade\" = 3 WHERE \"id\" = 1"));
    EXPECT_FALSE(ObjectStore::object<StoreNote>(1));
    const auto all = ObjectStore::objects<StoreNote>();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all.first().id, 2);
    EXPECT_EQ(ObjectStore::objectsWithFields<StoreNote>({QStringLiteral("shade")}).size(), 1);
    // A read that does not decode the cell still hands the row out.
    EXPECT_EQ(ObjectStore::objectsWithFields<StoreNote>({QStringLiteral("text")}).size(), 2);
    // Three reads have met the bad cell by now: the one by key, the one of all records and the one
    // that names shade. One entry has to stand for all three.
    const auto leftOut = ObjectStore::leftOutRows();
    const auto noted = std::count_if(leftOut.begin(), leftOut.end(), [](const LeftOutRow& row) {
        return row.recordClass == QLatin1String("StoreNote") && row.key == QLatin1String("1");
    });
    EXPECT_EQ(noted, 1) << "once, however often it is read";
    for (const LeftOutRow& row : leftOut)
        if (row.recordClass == QLatin1String("StoreNote") && row.key == QLatin1String("1")) {
            EXPECT_EQ(row.field, QStringLiteral("shade"));
            EXPECT_TRUE(row.reason.contains(QLatin1String("3"))) << row.reason.toStdString();
        }
    EXPECT_EQ(rawValue(path(), QStringLiteral("SELECT \"shade\" FROM \"StoreNote\" WHERE id = 1")).toLongLong(), 3)
        << "the stored code is left as it was";
}

// Records are decoded straight from the statement's columns. Whatever a
// column holds (another storage class than its field's, NULL, odd text), the
// record or the error must be the one the value coding gives for the value.
TEST_F(StoreTest, RecordsDecodeStoredValuesOfAnyKindAsTheValueCodingDoes) {
    // A list of links has no column in the class's own table, and fieldValues() throws for such a
    // field, so these names are left out of the list.
    QStringList stored;
    for (const FieldSchema& f : schemaOf<StoreNote>().fields)
        if (!f.isLinkList)
            stored << f.name;
    // Each entry is the SET clause for a record of its own. The key is the position plus one: the
    // first entry changes record 1, the second record 2, so one odd value cannot influence the
    // check of another.
    const QStringList assignments = {
        QStringLiteral("\"count\" = 2.75"),
        QStringLiteral("\"order\" = 4"),
        QStringLiteral("\"big\" = 1.5"),
        QStringLiteral("\"big\" = NULL"),
        QStringLiteral("\"flag\" = 1.5"),
        QStringLiteral("\"flag\" = 'yes'"),
        QStringLiteral("\"text\" = 12"),
        QStringLiteral("\"text\" = X'6869'"),
        QStringLiteral("\"note\" = 3"),
        QStringLiteral("\"note\" = ''"),
        QStringLiteral("\"blob\" = 'plain'"),
        QStringLiteral("\"blob\" = 5"),
        QStringLiteral("\"createdAt\" = NULL"),
        QStringLiteral("\"createdAt\" = 2.5"),
        QStringLiteral("\"finishedAt\" = -1"),
        QStringLiteral("\"url\" = 'not a url'"),
        QStringLiteral("\"shade\" = 7.5"),
        QStringLiteral("\"maybeShade\" = 3"),
        QStringLiteral("\"flavour\" = 5"),
        QStringLiteral("\"values\" = 'not json'"),
        QStringLiteral("\"tags\" = '[\"a\", 2]'"),
        QStringLiteral("\"task\" = 2.5"),
        QStringLiteral("\"task\" = 'é'"),
    };
    for (qint64 id = 1; id <= assignments.size(); ++id) {
        const QString& assignment = assignments.at(id - 1);
        ObjectStore::write([&](WriteTxn& t) {
            StoreNote n;
            n.id = id;
            n.text = QStringLiteral("x");
            t.add(n);
        });
        // The write above has been committed when it returns, so this second connection finds the
        // row and is not blocked by the store's transaction. By default SQLite does not enforce
        // foreign keys on a new connection, which lets in a link such as 2.5 that points to no
        // task.
        rawExec(path(), QStringLiteral("UPDATE \"StoreNote\" SET %1 WHERE \"id\" = %2").arg(assignment).arg(id));
        // The same row is read in two ways. The first decodes it straight from the statement; the
        // second fetches the plain values and decodes them with recordOf(). The outcome of each is
        // kept, so that they can be compared whether they end in a record or in an error.
        std::optional<StoreNote> direct;
        QString directError;
        try {
            direct = ObjectStore::object<StoreNote>(id);
        } catch (const ObjectStoreError& e) {
            directError = e.message();
        }
        std::optional<StoreNote> coded;
        QString codedError;
        try {
            // fieldValues() hands out the stored values without turning them into fields, so even
            // a value that no field accepts still gives one row here. It is recordOf() that may
            // refuse it.
            const auto rows = ObjectStore::fieldValues<StoreNote>(stored, Query().where(QStringLiteral("id"), id));
            ASSERT_EQ(rows.size(), 1);
            coded = ObjectStoreDetail::recordOf<StoreNote>(schemaOf<StoreNote>(), rows.first());
        } catch (const ObjectStoreError& e) {
            codedError = e.message();
        }
        // A value the coding refuses leaves the row out of the read.
        EXPECT_TRUE(directError.isEmpty()) << directError.toStdString();
        // The two ways report a refused value differently: recordOf() throws, while object()
        // leaves the row out and returns nothing. So an error on one side must match an empty
        // result on the other, and without an error both records must be equal.
        if (!codedError.isEmpty())
            EXPECT_FALSE(direct) << assignment.toStdString() << ": " << codedError.toStdString();
        else
            EXPECT_EQ(direct, coded) << assignment.toStdString();
    }
}

TEST_F(StoreTest, ARecordReadWithSomeFieldsHoldsThoseAndTheKeyAndDefaultsElsewhere) {
    // The note with the higher order value goes in first, so the order of keys and the order asked
    // for by the query are opposite. A read that ignored the query's order would be noticed.
    ObjectStore::write([](WriteTxn& t) {
        t.add(task(QStringLiteral("t1")));
        StorePiece p;
        p.id = 5;
        t.add(p);
        for (const auto& [text, order] : {std::pair{QStringLiteral("b"), 2.0}, std::pair{QStringLiteral("a"), 1.0}}) {
            StoreNote n;
            n.text = text;
            n.order = order;
            n.flag = true;
            n.count = 11;
            n.note = QStringLiteral("kept out");
            n.task = Link<StoreTask>(QStringLiteral("t1"));
            n.pieces.appendKey(qint64(5));
            n.group = QStringLiteral("g");
            t.add(n);
        }
    });
    const Query byOrder = Query().orderBy(QStringLiteral("order"));
    const QList<StoreNote> whole = ObjectStore::objects<StoreNote>(byOrder);
    // The query sorts by order, which is not among the fields read. Sorting still uses the stored
    // value, while the returned records carry the default in that field.
    const QList<StoreNote> some =
        ObjectStore::objectsWithFields<StoreNote>({QStringLiteral("flag"), QStringLiteral("text")}, byOrder);
    ASSERT_EQ(some.size(), 2);
    for (qsizetype i = 0; i < some.size(); ++i) {
        // The named fields and the key as stored, in query order.
        EXPECT_EQ(some.at(i).id, whole.at(i).id);
        EXPECT_EQ(some.at(i).text, whole.at(i).text);
        EXPECT_EQ(some.at(i).flag, whole.at(i).flag);
        // Every other field as a new record has it, lists of links too.
        const StoreNote blank;
        EXPECT_EQ(some.at(i).count, blank.count);
        EXPECT_EQ(some.at(i).order, blank.order);
        EXPECT_EQ(some.at(i).note, blank.note);
        EXPECT_TRUE(some.at(i).task.isNull());
        EXPECT_TRUE(some.at(i).pieces.keys().isEmpty());
        EXPECT_EQ(some.at(i).group, blank.group);
    }
    EXPECT_EQ(some.first().text, QStringLiteral("a"));
    // No field named: the keys alone.
    EXPECT_EQ(ObjectStore::objectsWithFields<StoreNote>({}, byOrder).first().id, whole.first().id);
    // Three kinds of name are refused: one the class does not have, one whose quote would end the
    // quoted column name and let further SQL in, and a list of links, which is a field but not a
    // column.
    for (const QStringList& bad :
         {QStringList{QStringLiteral("nothing")}, QStringList{QStringLiteral("text\" FROM x; --")},
          QStringList{QStringLiteral("pieces")}})
        EXPECT_THROW(ObjectStore::objectsWithFields<StoreNote>(bad), ObjectStoreError) << bad.join(u',').toStdString();
}

TEST_F(StoreTest, QueriesBindValuesAndCheckFieldNames) {
    ObjectStore::write([](WriteTxn& t) {
        // The rows get the keys 1 to 4 in this order; the cases below rely on that when they
        // select by id or use the id to break ties. The note of the third row is empty but
        // present, and only the second row has none.
        const QList<std::tuple<QString, std::optional<QString>, double>> rows = {
            {QStringLiteral("alpha"), QStringLiteral("x"), 3},
            {QStringLiteral("Beta"), std::nullopt, 1},
            {QStringLiteral("gamma'; --"), QString(), 2},
            {QStringLiteral("alphabeta"), QStringLiteral("y"), 2},
        };
        for (const auto& [text, note, order] : rows) {
            StoreNote n;
            n.text = text;
            n.note = note;
            n.order = order;
            t.add(n);
        }
    });
    auto texts = [](const Query& q) {
        QStringList out;
        for (const auto& n : ObjectStore::objects<StoreNote>(q))
            out.append(n.text);
        return out;
    };
    using O = Query::Op;
    struct Case {
        const char* name;
        Query query;
        QStringList expected;
    };
    // In plain SQL a comparison with NULL is neither true nor false, so both <> and NOT IN would
    // drop the row without a note. Here ne and notIn keep it and return Beta; otherThan is the
    // variant that leaves it out. With an empty list otherThan therefore means that there is a
    // value, whichever it is, while in with an empty list matches nothing.
    const Case cases[] = {
        {"equal", Query().where(QStringLiteral("text"), QStringLiteral("Beta")), {QStringLiteral("Beta")}},
        {"equal null", Query().where(QStringLiteral("note"), O::isNull), {QStringLiteral("Beta")}},
        {"empty is not null",
         Query().where(QStringLiteral("note"), QString()).orderBy(QStringLiteral("id")),
         {QStringLiteral("gamma'; --")}},
        {"not equal keeps nulls",
         Query().where(QStringLiteral("note"), O::ne, QStringLiteral("x")).orderBy(QStringLiteral("id")),
         {QStringLiteral("Beta"), QStringLiteral("gamma'; --"), QStringLiteral("alphabeta")}},
        {"injection text is a value", Query().where(QStringLiteral("text"), QStringLiteral("x' OR '1'='1")), {}},
        {"starts with",
         Query().where(QStringLiteral("text"), O::startsWith, QStringLiteral("alpha")).orderBy(QStringLiteral("id")),
         {QStringLiteral("alpha"), QStringLiteral("alphabeta")}},
        {"contains is case-sensitive",
         Query().where(QStringLiteral("text"), O::contains, QStringLiteral("beta")),
         {QStringLiteral("alphabeta")}},
        {"contains ignoring case",
         Query().where(QStringLiteral("text"), O::containsNoCase, QStringLiteral("BETA")).orderBy(QStringLiteral("id")),
         {QStringLiteral("Beta"), QStringLiteral("alphabeta")}},
        {"in",
         Query().where(QStringLiteral("id"), O::in, QList<qint64>{1, 3}).orderBy(QStringLiteral("id")),
         {QStringLiteral("alpha"), QStringLiteral("gamma'; --")}},
        {"in nothing", Query().where(QStringLiteral("id"), O::in, QList<qint64>{}), {}},
        {"not in keeps nulls",
         Query()
             .where(QStringLiteral("note"), O::notIn, QList<QString>{QStringLiteral("x")})
             .orderBy(QStringLiteral("id")),
         {QStringLiteral("Beta"), QStringLiteral("gamma'; --"), QStringLiteral("alphabeta")}},
        {"other than holds only for a value",
         Query()
             .where(QStringLiteral("note"), O::otherThan, QList<QString>{QStringLiteral("x")})
             .orderBy(QStringLiteral("id")),
         {QStringLiteral("gamma'; --"), QStringLiteral("alphabeta")}},
        {"other than nothing is any value",
         Query().where(QStringLiteral("note"), O::otherThan, QList<QString>{}).orderBy(QStringLiteral("id")),
         {QStringLiteral("alpha"), QStringLiteral("gamma'; --"), QStringLiteral("alphabeta")}},
        {"any of",
         Query()
             .whereAny(
                 {Query::cond(QStringLiteral("order"), O::ge, 3.0), Query::cond(QStringLiteral("note"), O::isNull)})
             .orderBy(QStringLiteral("id")),
         {QStringLiteral("alpha"), QStringLiteral("Beta")}},
        {"order then limit",
         Query().orderBy(QStringLiteral("order"), Query::Order::descending).orderBy(QStringLiteral("id")).limit(2),
         {QStringLiteral("alpha"), QStringLiteral("gamma'; --")}},
        {"offset", Query().orderBy(QStringLiteral("id")).limit(1).offset(3), {QStringLiteral("alphabeta")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts(c.query), c.expected) << c.name;

    // Rows three and four have the order 2.0, which makes two. The maximum over no rows, as with
    // key 99, is no value at all and not zero, so a caller can tell an empty selection from a real
    // maximum of 0.
    EXPECT_EQ(ObjectStore::count<StoreNote>(Query().where(QStringLiteral("order"), 2.0)), 2);
    EXPECT_EQ(ObjectStore::maxOf<StoreNote>(QStringLiteral("order")), 3.0);
    EXPECT_FALSE(
        ObjectStore::maxOf<StoreNote>(QStringLiteral("order"), Query().where(QStringLiteral("id"), qint64(99))));
    // A value can be bound to a statement but a column name cannot; it becomes part of the SQL
    // text. Names are therefore checked against the class's fields, in conditions and in orderings
    // alike.
    for (const char* bad : {"nothing", "text\" FROM x; --", "pieces"})
        EXPECT_THROW(ObjectStore::objects<StoreNote>(Query().where(QString::fromLatin1(bad), 1)), ObjectStoreError)
            << bad;
    EXPECT_THROW(ObjectStore::objects<StoreNote>(Query().orderBy(QStringLiteral("text; DROP"))), ObjectStoreError);
}

// Letter case is folded for every script, not only ASCII; accents still count.
TEST_F(StoreTest, ContainsIgnoringCaseFoldsLettersOfEveryScript) {
    ObjectStore::write([](WriteTxn& t) {
        for (const char* text : {"ÉCOLE normale", "ecole", "ΣΟΦΙΑ", "Straße", "MiXeD ascii"}) {
            StoreNote n;
            n.text = QString::fromUtf8(text);
            t.add(n);
        }
    });
    const auto found = [](const char* term) {
        QStringList out;
        for (const auto& n : ObjectStore::objects<StoreNote>(
                 Query().where(QStringLiteral("text"), Query::Op::containsNoCase, QString::fromUtf8(term))))
            out.append(n.text);
        return out;
    };
    // The row "ecole" must not turn up here: É folds to é, but é does not fold to e.
    EXPECT_EQ(found("école"), QStringList{QString::fromUtf8("ÉCOLE normale")});
    EXPECT_EQ(found("σοφια"), QStringList{QString::fromUtf8("ΣΟΦΙΑ")});
    // Folding goes letter by letter: ß stays one letter and does not become ss, so STRASSE finds
    // nothing, while STRAßE below finds the row.
    EXPECT_EQ(found("STRASSE"), QStringList());
    EXPECT_EQ(found("STRAßE"), QStringList{QString::fromUtf8("Straße")});
    EXPECT_EQ(found("mixed ASCII"), QStringList{QStringLiteral("MiXeD ascii")});
}

TEST_F(StoreTest, FieldValuesAreTheNamedFieldsInQueryOrder) {
    ObjectStore::write([](WriteTxn& t) {
        for (const auto& [text, order] : {std::pair{QStringLiteral("b"), 2.0}, std::pair{QStringLiteral("a"), 1.0}}) {
            StoreNote n;
            n.text = text;
            n.order = order;
            t.add(n);
        }
    });
    const auto values = ObjectStore::fieldValues<StoreNote>({QStringLiteral("order"), QStringLiteral("text")},
                                                            Query().orderBy(QStringLiteral("order")));
    // The values in a row stand in the order in which the fields were named, here order before
    // text, and the rows follow the query.
    const QList<QList<SqlValue>> expected{{1.0, QStringLiteral("a")}, {2.0, QStringLiteral("b")}};
    EXPECT_EQ(values, expected);
    // Unlike objectsWithFields(), which returns bare keys when no field is named, fieldValues()
    // has nothing to return for an empty list and refuses it.
    for (const QStringList& bad :
         {QStringList{}, QStringList{QStringLiteral("nothing")}, QStringList{QStringLiteral("text\" FROM x; --")},
          QStringList{QStringLiteral("pieces")}})
        EXPECT_THROW(ObjectStore::fieldValues<StoreNote>(bad), ObjectStoreError) << bad.join(u',').toStdString();
}

TEST_F(StoreTest, AddAllStoresRecordsInOrderAsAddDoes) {
    QSignalSpy spy(ObjectStoreNotifier::instance(), &ObjectStoreNotifier::recordsChanged);
    ObjectStore::write([](WriteTxn& t) {
        StorePiece piece;
        piece.id = 6;
        t.add(piece);
        QList<StoreNote> notes;
        // Key 0 stands for a record without a key. Records with and without one alternate, so the
        // fresh keys have to be worked out between the given ones.
        for (const auto& [id, text] : {std::pair{qint64(10), "a"}, {0, "b"}, {20, "c"}, {0, "d"}}) {
            StoreNote n;
            n.id = id;
            n.text = QString::fromLatin1(text);
            notes.append(n);
        }
        // The third note, the one with key 20, links to the piece added above. This checks that
        // addAll() stores the rows of a list of links as well and gives them to the right owner.
        notes[2].pieces.appendKey(qint64(6));
        t.addAll(notes);
    });
    deliverNotifications();
    QStringList texts;
    QList<qint64> ids;
    for (const StoreNote& n : ObjectStore::objects<StoreNote>(Query().orderBy(QStringLiteral("id")))) {
        texts << n.text;
        ids << n.id;
    }
    // A record without a key gets the next fresh one, as add() would give it there.
    EXPECT_EQ(ids, (QList<qint64>{10, 11, 20, 21}));
    EXPECT_EQ(texts, (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(ObjectStore::object<StoreNote>(20)->pieces.keys(), QList<qint64>{6});
    QVariantList inserted;
    // The piece added in the same write is announced too, in a change of its own, so the signals
    // are filtered by class.
    for (const auto& args : spy)
        if (const auto change = args.at(0).value<RecordChange>(); change.recordClass == "StoreNote")
            inserted = change.insertions;
    EXPECT_EQ(inserted, (QVariantList{qint64(10), qint64(11), qint64(20), qint64(21)}));

    // A key already taken fails the whole write and names the key.
    try {
        ObjectStore::write([](WriteTxn& t) {
            StoreNote fresh, taken;
            // Key 30 is free and comes before the taken key 11. That it is not stored afterwards
            // shows that the failure undid the whole list and not just the record that clashed.
            fresh.id = 30;
            taken.id = 11;
            t.addAll(QList<StoreNote>{fresh, taken});
        });
        ADD_FAILURE() << "a taken key was stored";
    } catch (const ObjectStoreError& e) {
        EXPECT_EQ(e.kind(), ObjectStoreError::Kind::constraint);
        EXPECT_TRUE(e.message().contains(QLatin1String("key integer 11"))) << e.what();
    }
    EXPECT_FALSE(ObjectStore::object<StoreNote>(30));
}

// Records read by their keys, more keys than one query takes: in the order
// the keys were given, each once, a key not stored left out.
TEST_F(StoreTest, RecordsReadByKeysComeInTheKeysOrder) {
    ObjectStore::write([](WriteTxn& t) {
        for (qint64 id = 1; id <= 1200; ++id) {
            StoreNote n;
            n.id = id;
            n.text = QString::number(id);
            t.add(n);
        }
    });
    const struct {
        const char* name;
        QList<qint64> keys;
        QStringList texts;
    } cases[] = {
        {"none", {}, {}},
        {"backwards, with one not stored", {3, 5000, 2, 1}, {"3", "2", "1"}},
        {"the same key twice", {7, 7}, {"7", "7"}},
    };
    // A key that is not stored takes no place in the result: 3, 5000, 2, 1 reads as 3, 2, 1. A key
    // given twice yields its record in both places.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList texts;
        for (const StoreNote& n : ObjectStore::objectsWithKeys<StoreNote>(c.keys))
            texts << n.text;
        EXPECT_EQ(texts, c.texts);
    }
    QList<qint64> many;
    for (qint64 id = 1200; id >= 1; id -= 1)
        many << id;
    const QList<StoreNote> read = ObjectStore::objectsWithKeys<StoreNote>(many);
    ASSERT_EQ(read.size(), 1200);
    EXPECT_EQ(read.first().id, 1200);
    // The keys run down from 1200, so position i holds 1200 - i and position 700 holds 500. A
    // check in the middle, besides the first and the last, would notice parts joined in the wrong
    // order.
    EXPECT_EQ(read.at(700).id, 500);
    EXPECT_EQ(read.last().id, 1);
}

// Many records go in several to a statement: the order, the fresh keys and the
// announcement stay those of add() one by one, and a taken key deep in the
// list still fails the whole write and is named.
TEST_F(StoreTest, AddAllOfManyRecordsKeepsOrderAndNamesATakenKey) {
    QSignalSpy spy(ObjectStoreNotifier::instance(), &ObjectStoreNotifier::recordsChanged);
    const auto notes = [](qint64 from, qint64 count) {
        QList<StoreNote> list;
        for (qint64 id = from; id < from + count; ++id) {
            StoreNote n;
            // With from = 1 this is the record with text 51: it follows key 50, so the fresh key
            // must be 51 as well. A fresh key counted from the end of the batch would not equal
            // the text.
            n.id = id == from + 50 ? 0 : id; // one record asks for a fresh key
            n.text = QString::number(id);
            list.append(n);
        }
        return list;
    };
    ObjectStore::write([&](WriteTxn& t) { t.addAll(notes(1, 100)); });
    deliverNotifications();
    // The fresh key follows the keys given before it: every record's key is its text.
    QStringList texts, expectedTexts;
    for (const StoreNote& n : ObjectStore::objects<StoreNote>(Query().orderBy(QStringLiteral("id"))))
        texts << QStringLiteral("%1=%2").arg(n.id).arg(n.text);
    QVariantList inserted, expected;
    // The changes are added up, not replaced, so the check holds however many signals the hundred
    // insertions arrive in, as long as their order is right.
    for (const auto& args : spy)
        if (const auto change = args.at(0).value<RecordChange>(); change.recordClass == "StoreNote")
            inserted += change.insertions;
    for (qint64 id = 1; id <= 100; ++id) {
        expectedTexts << QStringLiteral("%1=%1").arg(id);
        expected << QVariant(id);
    }
    EXPECT_EQ(texts, expectedTexts);
    EXPECT_EQ(inserted, expected);

    // The new keys start at 1000, clear of the 100 stored notes, so the key 77 set at position 80
    // is the one clash in the list. The 80 records before it must vanish with it, which the final
    // count of 100 confirms.
    QList<StoreNote> clash = notes(1000, 100);
    clash[80].id = 77; // taken
    try {
        ObjectStore::write([&](WriteTxn& t) { t.addAll(clash); });
        ADD_FAILURE() << "a taken key was stored";
    } catch (const ObjectStoreError& e) {
        EXPECT_EQ(e.kind(), ObjectStoreError::Kind::constraint);
        EXPECT_TRUE(e.message().contains(QLatin1String("key integer 77"))) << e.what();
    }
    EXPECT_EQ(ObjectStore::count<StoreNote>(), 100);
}

TEST_F(StoreTest, WritesAreAllOrNothing) {
    StoreNote n;
    n.id = 1;
    ObjectStore::write([&](WriteTxn& t) { t.add(n); });

    // Record 2 is accepted before the clash with key 1 is found. The count of one afterwards shows
    // that it was taken back.
    EXPECT_THROW(ObjectStore::write([&](WriteTxn& t) {
                     StoreNote other;
                     other.id = 2;
                     t.add(other);
                     t.add(n); // key 1 is taken
                 }),
                 ObjectStoreError);
    EXPECT_EQ(ObjectStore::count<StoreNote>(), 1);

    StoreNote missing;
    missing.id = 77;
    // update() demands that the record exists and throws otherwise; put() with the same record
    // stores it as new.
    EXPECT_THROW(ObjectStore::write([&](WriteTxn& t) { t.update(missing); }), ObjectStoreError);
    ObjectStore::write([&](WriteTxn& t) { t.put(missing); });
    EXPECT_TRUE(ObjectStore::object<StoreNote>(77));

    // A write inside a write joins it: both roll back together.
    EXPECT_THROW(ObjectStore::write([&](WriteTxn&) {
                     ObjectStore::write([&](WriteTxn& inner) { inner.remove<StoreNote>(1); });
                     throw std::runtime_error("abandon");
                 }),
                 std::runtime_error);
    EXPECT_TRUE(ObjectStore::object<StoreNote>(1));

    // modify() tells whether it found the record, and write() passes the result of its function on
    // to the caller.
    EXPECT_TRUE(ObjectStore::write(
        [](WriteTxn& t) { return t.modify<StoreNote>(1, [](StoreNote& r) { r.text = QStringLiteral("changed"); }); }));
    EXPECT_EQ(ObjectStore::object<StoreNote>(1)->text, QStringLiteral("changed"));
}

TEST_F(StoreTest, SetFieldsRewritesTheNamedFieldsAndLeavesTheRest) {
    StoreNote n;
    n.id = 1;
    n.text = QStringLiteral("kept");
    n.pieces.appendKey(qint64(4));
    ObjectStore::write([&](WriteTxn& t) {
        StorePiece piece;
        piece.id = 4;
        t.add(piece);
        t.add(n);
    });
    QCoreApplication::processEvents(); // the announcement of the adds
    // The spy starts after the adds have been announced. Otherwise their change would be collected
    // too, and the check for exactly one StoreNote change would fail.
    QSignalSpy spy(ObjectStoreNotifier::instance(), &ObjectStoreNotifier::recordsChanged);
    const bool found = ObjectStore::write([](WriteTxn& t) {
        return t.setFields<StoreNote>(1, {WriteTxn::assign(&StoreNote::ratio, 0.25f),
                                          WriteTxn::assign(&StoreNote::note, QStringLiteral("set")),
                                          WriteTxn::assign(&StoreNote::maybeShade, std::nullopt)});
    });
    EXPECT_TRUE(found);
    // The expected record starts from n, which holds a linked piece. Comparing whole records
    // therefore also shows that setFields() left the list of links alone.
    StoreNote expected = n;
    expected.ratio = 0.25f;
    expected.note = QStringLiteral("set");
    EXPECT_EQ(ObjectStore::object<StoreNote>(1), expected);
    // Announced as a modification, like any rewrite.
    const auto noteChanges = [&] {
        QList<RecordChange> changes;
        for (const QList<QVariant>& signal : spy)
            if (const auto c = signal.first().value<RecordChange>(); c.recordClass == QStringLiteral("StoreNote"))
                changes.append(c);
        return changes;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !noteChanges().isEmpty(); }, 15000));
    ASSERT_EQ(noteChanges().size(), 1);
    EXPECT_EQ(noteChanges().first().modifications, QVariantList{qint64(1)});
    EXPECT_TRUE(noteChanges().first().insertions.isEmpty());

    // No record has key 2. setFields() answers false and creates nothing, as the count below
    // confirms.
    EXPECT_FALSE(ObjectStore::write(
        [](WriteTxn& t) { return t.setFields<StoreNote>(2, {WriteTxn::assign(&StoreNote::flag, true)}); }));
    EXPECT_EQ(ObjectStore::count<StoreNote>(), 1);
    // The key stays: a record is rewritten in place, never moved.
    EXPECT_THROW(
        ObjectStore::write([](WriteTxn& t) { t.setFields<StoreNote>(1, {WriteTxn::assign(&StoreNote::id, 9)}); }),
        ObjectStoreError);
    // A call without a single assignment is refused as an error; it does not pass for a change
    // that found its record.
    EXPECT_THROW(ObjectStore::write([](WriteTxn& t) { t.setFields<StoreNote>(1, {}); }), ObjectStoreError);
    EXPECT_TRUE(ObjectStore::object<StoreNote>(1));
}

TEST_F(StoreTest, UpdateChangedWritesOnlyWhatDiffersFromTheRecordAsRead) {
    StorePiece piece;
    piece.id = 4;
    StoreNote n;
    n.id = 1;
    n.text = QStringLiteral("read");
    n.note = QStringLiteral("read");
    n.maybeShade = Shade::dark;
    ObjectStore::write([&](WriteTxn& t) {
        t.add(piece);
        t.add(n);
    });
    // This copy is the record as read. updateChanged() later compares it with the edited copy, not
    // with what the file holds by then.
    const StoreNote before = *ObjectStore::object<StoreNote>(1);
    // Written by someone else after the read: a field this change leaves alone keeps it.
    ObjectStore::write(
        [](WriteTxn& t) { t.setFields<StoreNote>(1, {WriteTxn::assign(&StoreNote::note, QStringLiteral("other"))}); });
    StoreNote after = before;
    after.text = QStringLiteral("changed");
    after.maybeShade = std::nullopt;
    // Between before and after, text and maybeShade differ, so these two are written. The note is
    // "read" in both copies and counts as unchanged, so the "other" stored in the meantime
    // survives. Writing the whole of after would have put "read" back.
    EXPECT_TRUE(ObjectStore::write([&](WriteTxn& t) { return t.updateChanged(before, after); }));
    StoreNote expected = after;
    expected.note = QStringLiteral("other");
    EXPECT_EQ(ObjectStore::object<StoreNote>(1), expected);

    // A changed list of links rewrites the record with it.
    StoreNote linked = *ObjectStore::object<StoreNote>(1);
    linked.pieces.appendKey(qint64(4));
    // The expected record serves as the earlier state because it equals what is stored now; the
    // list of links is then the one difference.
    ObjectStore::write([&](WriteTxn& t) { t.updateChanged(expected, linked); });
    EXPECT_EQ(ObjectStore::object<StoreNote>(1), linked);

    // Nothing changed writes nothing; a change to a record that is gone finds none.
    EXPECT_TRUE(ObjectStore::write([&](WriteTxn& t) { return t.updateChanged(linked, linked); }));
    StoreNote missing = linked;
    missing.id = 2;
    StoreNote missingAfter = missing;
    missingAfter.text = QStringLiteral("nowhere");
    // The two records differ, so there is something to write, but key 2 is not stored. The answer
    // is false, and no record is added in its place.
    EXPECT_FALSE(ObjectStore::write([&](WriteTxn& t) { return t.updateChanged(missing, missingAfter); }));
    EXPECT_EQ(ObjectStore::count<StoreNote>(), 1);
}

TEST_F(StoreTest, ALongLogIsMergedIntoTheFileWhileConnectionsStayOpen) {
    // About 6 MB with the text index: well past the log's merge threshold.
    const QString text(3000, QLatin1Char('x'));
    ObjectStore::write([&](WriteTxn& t) {
        for (int i = 1; i <= 1000; ++i) {
            StoreNote n;
            n.id = i;
            n.text = text + QString::number(i);
            t.add(n);
        }
    });
    // The merge runs on a thread of its own; this thread's connection stays open.
    bool merged = false;
    // Looks up to 1000 times with a pause of 10 ms, which gives the merge about ten seconds, and
    // stops as soon as the file has grown.
    for (int i = 0; i < 1000 && !merged; ++i) {
        // QFileInfo measures the main file without the log beside it. In WAL mode new pages go to
        // the log first, so the main file can only reach this size once they have been merged.
        merged = QFileInfo(path()).size() > 4'000'000;
        if (!merged)
            QThread::msleep(10);
    }
    EXPECT_TRUE(merged) << "the file holds " << QFileInfo(path()).size() << " bytes";
    EXPECT_EQ(ObjectStore::count<StoreNote>(), 1000);
}

TEST_F(StoreTest, LinkToAMissingRecordFailsTheCommitClearly) {
    StoreNote n;
    n.task = Link<StoreTask>(QStringLiteral("nowhere"));
    // The link is wrong when add() is called, but the test expects the error from the write as a
    // whole. It has to name both classes, since the raw constraint error would not tell which link
    // is broken.
    try {
        ObjectStore::write([&](WriteTxn& t) { t.add(n); });
        FAIL();
    } catch (const ObjectStoreError& e) {
        EXPECT_EQ(e.kind(), ObjectStoreError::Kind::constraint);
        EXPECT_TRUE(e.message().contains(QLatin1String("StoreNote links to a missing StoreTask"))) << e.what();
    }
    EXPECT_EQ(ObjectStore::count<StoreNote>(), 0);
    // Order inside one transaction does not matter.
    ObjectStore::write([&](WriteTxn& t) {
        n.task = Link<StoreTask>(QStringLiteral("later"));
        // The note goes in while its task is not there yet. This works because links are judged on
        // the state at the end of the transaction, so records that point to each other can be
        // added in whichever order suits.
        t.add(n);
        t.add(task(QStringLiteral("later")));
    });
    EXPECT_EQ(ObjectStore::count<StoreNote>(), 1);
}

TEST_F(StoreTest, LinksAreClearedWhenTheirTargetGoes) {
    // Task a is the target of two links from different classes, the note's task and the parent of
    // task b. The pieces are linked as 3, 2, 1, so that a gap in the middle can be told from a new
    // sort order.
    ObjectStore::write([](WriteTxn& t) {
        t.add(task(QStringLiteral("a")));
        StoreTask child = task(QStringLiteral("b"));
        child.parent = Link<StoreTask>(QStringLiteral("a"));
        t.add(child);
        for (qint64 id : {1, 2, 3}) {
            StorePiece p;
            p.id = id;
            t.add(p);
        }
        StoreNote n;
        n.id = 10;
        n.task = Link<StoreTask>(QStringLiteral("a"));
        for (qint64 id : {3, 2, 1})
            n.pieces.appendKey(id);
        t.add(n);
    });

    QSignalSpy spy(ObjectStoreNotifier::instance(), &ObjectStoreNotifier::recordsChanged);
    // Removing a record that is not there, piece 99, is reported by the result and does not fail
    // the write. The two removals before it still take effect.
    ObjectStore::write([](WriteTxn& t) {
        EXPECT_TRUE(t.remove<StoreTask>(QStringLiteral("a")));
        EXPECT_TRUE(t.remove<StorePiece>(2));
        EXPECT_FALSE(t.remove<StorePiece>(99));
    });
    const auto note = ObjectStore::object<StoreNote>(10);
    EXPECT_TRUE(note->task.isNull());
    // Piece 2 goes from the middle of the list; the rest keep their order and come back as 3, 1.
    EXPECT_EQ(note->pieces.keys(), QList<qint64>({3, 1}));
    EXPECT_TRUE(ObjectStore::object<StoreTask>(QStringLiteral("b"))->parent.isNull());

    deliverNotifications();
    QHash<QString, RecordChange> byClass;
    // The announcements of the first write were still waiting when the spy started, so a class can
    // come up twice. insert() replaces the earlier entry, which leaves the change made by the
    // removals.
    for (const auto& args : spy)
        byClass.insert(args.at(0).value<RecordChange>().recordClass, args.at(0).value<RecordChange>());
    // The write did not touch note 10 or task b itself; they count as modified because their links
    // were cleared. The note is named once although it lost both its task and a piece.
    EXPECT_EQ(byClass.value(QStringLiteral("StoreNote")).modifications, QVariantList({qint64(10)}));
    EXPECT_EQ(byClass.value(QStringLiteral("StoreTask")).deletions, QVariantList({QStringLiteral("a")}));
    EXPECT_EQ(byClass.value(QStringLiteral("StoreTask")).modifications, QVariantList({QStringLiteral("b")}));
    EXPECT_EQ(byClass.value(QStringLiteral("StorePiece")).deletions, QVariantList({qint64(2)}));

    // Removing the owner drops its list rows too.
    ObjectStore::write([](WriteTxn& t) { t.remove<StoreNote>(10); });
    EXPECT_EQ(rawValue(path(), QStringLiteral("SELECT COUNT(*) FROM \"StoreNote.pieces\"")).toLongLong(), 0);
}

TEST_F(StoreTest, ChangesAreAnnouncedOnTheMainThreadAfterCommit) {
    QList<RecordChange> seen;
    QList<bool> onMainThread;
    QObject context;
    ObjectStore::observe<StoreNote>(&context, [&](const RecordChange& c) {
        seen.append(c);
        onMainThread.append(QThread::currentThread() == qApp->thread());
    });

    // The writes run on another thread to show that the callback still comes on the main thread.
    // Expected are two changes: the three insertions of the first write, then the modification and
    // the deletion of the second. The third write asks for no announcement, and the task is not of
    // the observed class.
    std::thread writer([] {
        ObjectStore::write([](WriteTxn& t) {
            for (int i = 0; i < 3; ++i)
                t.add(StoreNote{});
            t.add(task(QStringLiteral("other class")));
        });
        ObjectStore::write([](WriteTxn& t) {
            t.modify<StoreNote>(2, [](StoreNote& n) { n.text = QStringLiteral("x"); });
            t.remove<StoreNote>(3);
            StoreNote n; // added and removed in one transaction: never seen
            n.id = 50;
            t.add(n);
            t.remove<StoreNote>(50);
        });
        ObjectStore::write([](WriteTxn& t) { t.add(StoreNote{}); }, ObjectStore::Notify::no);
        // Connections belong to their thread, so a thread that used the store closes its own
        // before it ends; the main thread cannot do that for it.
        ObjectStore::closeThreadConnection();
    });
    writer.join();
    EXPECT_TRUE(seen.isEmpty()); // delivered through the main thread's event loop only
    deliverNotifications();

    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].insertions, QVariantList({qint64(1), qint64(2), qint64(3)}));
    EXPECT_TRUE(seen[0].modifications.isEmpty());
    EXPECT_EQ(seen[1].modifications, QVariantList({qint64(2)}));
    EXPECT_EQ(seen[1].deletions, QVariantList({qint64(3)}));
    EXPECT_TRUE(seen[1].insertions.isEmpty());
    EXPECT_EQ(onMainThread, QList<bool>({true, true}));

    // A live result set follows the records of one task only.
    QList<QStringList> results;
    ObjectStore::observeResults<StoreNote>(
        &context, Query().where(QStringLiteral("text"), Query::Op::startsWith, QStringLiteral("task-a")),
        [&](const QList<StoreNote>& notes, const RecordChange&) {
            QStringList texts;
            for (const auto& n : notes)
                texts.append(n.text);
            results.append(texts);
        });
    ObjectStore::write([](WriteTxn& t) {
        StoreNote a, b;
        a.text = QStringLiteral("task-a 1");
        b.text = QStringLiteral("task-b 1");
        t.add(a);
        t.add(b);
    });
    deliverNotifications();
    // One call with one note: the callback was not run when it was registered, and the note of
    // task-b, stored in the same write, does not match the query.
    EXPECT_EQ(results, QList<QStringList>({{QStringLiteral("task-a 1")}}));
    // The first observer is still active and has seen the write above too. It starts empty again,
    // so that the check below concerns the abandoned write alone.
    seen.clear();

    // A rolled-back write announces nothing.
    EXPECT_ANY_THROW(ObjectStore::write([](WriteTxn& t) {
        t.add(StoreNote{});
        throw std::runtime_error("no");
    }));
    deliverNotifications();
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(StoreTest, IntegerKeysAreNeverHandedOutTwice) {
    QList<qint64> ids = ObjectStore::write([](WriteTxn& t) {
        QList<qint64> out;
        for (int i = 0; i < 3; ++i)
            out.append(t.add(StoreNote{}));
        return out;
    });
    EXPECT_EQ(ids, QList<qint64>({1, 2, 3}));
    // Key 3 was the highest one, so a counter that took the largest stored key plus one would now
    // give 3 again.
    ObjectStore::write([](WriteTxn& t) { t.remove<StoreNote>(3); });
    // Reopening the file keeps the memory of removed keys.
    ObjectStore::closeThreadConnection();
    ObjectStore::configure(config());
    ObjectStore::open();
    ObjectStore::write([](WriteTxn& t) {
        // nextKey() shows the key without using it up: the add() that follows gets the same 4.
        EXPECT_EQ(t.nextKey<StoreNote>(), 4);
        EXPECT_EQ(t.add(StoreNote{}), 4);
        StoreNote explicitKey;
        // A given key moves the counter even if its record does not outlive the transaction: after
        // 10 was added and removed, the next key is 11.
        explicitKey.id = 10;
        t.add(explicitKey);
        t.remove<StoreNote>(10);
        EXPECT_EQ(t.nextKey<StoreNote>(), 11);
        EXPECT_EQ(t.add(StoreNote{}), 11);
    });
}

TEST_F(StoreTest, ReadersOnOtherThreadsSeeCommitsWhileOneThreadWrites) {
    constexpr int rounds = 60;
    std::atomic<bool> done{false};
    std::atomic<int> failures{0};
    std::thread writer([&] {
        try {
            for (int i = 0; i < rounds; ++i)
                ObjectStore::write([&](WriteTxn& t) {
                    StoreNote a, b;
                    a.order = i;
                    b.order = i;
                    t.add(a);
                    t.add(b); // readers must never see half of a transaction
                });
        } catch (...) {
            ++failures;
        }
        ObjectStore::closeThreadConnection();
        // Set after the try block, so also when a write failed; the readers loop until they see it
        // and would otherwise keep the joins waiting.
        done = true;
    });
    auto reader = [&] {
        qint64 last = 0;
        try {
            while (!done) {
                const qint64 n = ObjectStore::count<StoreNote>();
                // The writes add notes in pairs and remove none. An odd count would mean that half
                // a transaction was visible, a falling one that a reader went back to an older
                // state.
                if (n < last || n % 2 != 0)
                    ++failures;
                last = n;
            }
        } catch (...) {
            ++failures;
        }
        ObjectStore::closeThreadConnection();
    };
    std::thread r1(reader), r2(reader), r3(reader);
    writer.join();
    r1.join();
    r2.join();
    r3.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(ObjectStore::count<StoreNote>(), 2 * rounds);
}

TEST_F(StoreTest, OpeningAnOlderFileAddsFieldsAndRunsItsMigrations) {
    ObjectStore::write([](WriteTxn& t) {
        StoreNote n;
        n.text = QStringLiteral("old");
        t.add(n);
    });
    ObjectStore::closeThreadConnection();
    // The file as an older build left it: an older version and one field missing.
    rawExec(path(), QStringLiteral("ALTER TABLE \"StoreNote\" DROP COLUMN \"group\"; PRAGMA user_version = 2;"));

    QList<qint64> ran;
    StoreConfig c = config(5);
    // The file is at version 2. The step for 2 is skipped, the step for 3 notes 2, and the step
    // for 5 notes 2 * 10 = 20. Each step is given the version the file had when it was opened, not
    // the one the step before it reached; otherwise the last would note 30.
    c.migrations = {
        {2, [&](WriteTxn&, qint64 old) { ran.append(100 + old); }}, // not below 2: skipped
        {3,
         [&](WriteTxn& t, qint64 old) {
             ran.append(old);
             // The step fills the very column that was dropped above, so missing fields must be in
             // place before the migrations run.
             t.modify<StoreNote>(1, [](StoreNote& n) { n.group = QStringLiteral("migrated"); });
         }},
        {5, [&](WriteTxn&, qint64 old) { ran.append(old * 10); }},
    };
    ObjectStore::configure(c);
    ObjectStore::open();
    EXPECT_EQ(ran, QList<qint64>({2, 20}));
    EXPECT_EQ(ObjectStore::storedSchemaVersion(), 5);
    EXPECT_EQ(ObjectStore::object<StoreNote>(1)->group, QStringLiteral("migrated"));
    EXPECT_EQ(ObjectStore::object<StoreNote>(1)->text, QStringLiteral("old"));

    // Once current, nothing runs again.
    ran.clear();
    ObjectStore::configure(c);
    ObjectStore::open();
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(StoreTest, AnIndexMayCoverSeveralFieldsInOrder) {
    ObjectStore::closeThreadConnection();
    StoreConfig c = config();
    c.indexes.append({QStringLiteral("StoreNote"), QStringLiteral("group, order")});
    ObjectStore::configure(c);
    ObjectStore::open();
    // The subquery sorts the index columns by their place in the index before they are joined, so
    // the text shows their order. The name of the index is made from the class and its fields,
    // parted by dots.
    const QString columns = QStringLiteral("SELECT group_concat(name, '|') FROM (SELECT name FROM "
                                           "pragma_index_info('StoreNote.by.group.order') ORDER BY seqno)");
    EXPECT_EQ(rawValue(path(), columns).toString(), QStringLiteral("group|order"));
    ObjectStore::write([](WriteTxn& t) {
        for (const auto& [group, order] : {std::pair{"a", 3.0}, {"a", 9.5}, {"b", 12.0}, {"a", -1.0}}) {
            StoreNote n;
            n.group = QString::fromLatin1(group);
            n.order = order;
            t.add(n);
        }
    });
    // Group b holds the larger value 12.0, so 9.5 comes out only if the condition on the group is
    // applied.
    EXPECT_EQ(ObjectStore::maxOf<StoreNote>(QStringLiteral("order"), Query().where(QStringLiteral("group"), "a")), 9.5);

    // A field may be kept in descending order; the index then gives a query
    // ordered that way its rows without a sort. The index it replaces goes.
    ObjectStore::closeThreadConnection();
    c.indexes.last().second = QStringLiteral("group, order desc");
    ObjectStore::configure(c);
    ObjectStore::open();
    const QString descending = QStringLiteral("SELECT group_concat(name || ':' || desc, '|') FROM (SELECT name, desc "
                                              "FROM pragma_index_xinfo('StoreNote.by.group.order-desc') WHERE key "
                                              "ORDER BY seqno)");
    EXPECT_EQ(rawValue(path(), descending).toString(), QStringLiteral("group:0|order:1"));
    EXPECT_EQ(rawValue(path(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = "
                                              "'StoreNote.by.group.order'"))
                  .toLongLong(),
              0);
    QList<double> orders;
    for (const StoreNote& n : ObjectStore::objects<StoreNote>(
             Query().where(QStringLiteral("group"), "a").orderBy(QStringLiteral("order"), Query::Order::descending)))
        orders << n.order;
    EXPECT_EQ(orders, (QList<double>{9.5, 3.0, -1.0}));
    // An index of a class the schema does not hold is not the store's to remove.
    ObjectStore::closeThreadConnection();
    {
        // The foreign table and index are made past the store. The index name follows the store's
        // own pattern, so the pattern alone must not be enough for the store to drop it at the
        // next open.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path()).constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE Other (x); CREATE INDEX \"Other.by.x\" ON Other(x)", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    ObjectStore::open();
    EXPECT_EQ(
        rawValue(path(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Other.by.x'")).toLongLong(),
        1);

    // A field the class does not have is refused, whichever place it holds.
    ObjectStore::closeThreadConnection();
    // The first field exists and the second does not, so a check that stopped at the first name
    // would let this through.
    c.indexes.append({QStringLiteral("StoreNote"), QStringLiteral("group, colour")});
    ObjectStore::configure(c);
    EXPECT_THROW(ObjectStore::open(), ObjectStoreError);
}

TEST_F(StoreTest, FirstAccessOpensTheFileOnceWhateverTheThread) {
    // A file at version 2 is made first, so that the later open has a migration to run and the
    // number of runs can be counted.
    StoreConfig old = config(2);
    old.path = m_dir.filePath(QStringLiteral("older.sqlite"));
    ObjectStore::configure(old);
    ObjectStore::open();
    ObjectStore::closeThreadConnection();

    std::atomic<int> runs{0};
    StoreConfig c = config(5);
    c.path = old.path;
    c.migrations = {{5, [&](WriteTxn&, qint64) { ++runs; }}};
    ObjectStore::configure(c); // not opened: the first access of any thread does it
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            try {
                // The count itself does not matter; it is an access that makes the store open the
                // file. Four threads do this at about the same time, and the migration must still
                // run once, with none of them failing on a file that is half opened.
                ObjectStore::count<StoreNote>();
            } catch (...) {
                ++failures;
            }
            ObjectStore::closeThreadConnection();
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(runs.load(), 1);
    EXPECT_TRUE(ObjectStore::isOpen());
    EXPECT_EQ(ObjectStore::storedSchemaVersion(), 5);
}

// Rows of one write share their creation instant, and the store keeps the
// last local date it made; that shortcut must never hide a change of the
// system's zone from the next query.
TEST_F(StoreTest, DatesAreReadInTheZoneInForceAtEachQuery) {
    // The zone of the process comes back whatever the test's outcome.
    struct ZoneGuard {
        QByteArray saved = qgetenv("TZ");
        // An unset TZ and an empty one both read as an empty value but mean different things to
        // the C library, so this flag decides whether to restore the variable or remove it.
        bool had = qEnvironmentVariableIsSet("TZ");
        ~ZoneGuard() {
            if (had)
                qputenv("TZ", saved);
            else
                qunsetenv("TZ");
            tzset();
        }
    } guard;
    const auto useZone = [](const char* zone) {
        qputenv("TZ", zone);
        // The C library keeps the zone it worked out; tzset() makes it read the changed variable.
        tzset();
    };
    const QDateTime instant(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());
    ObjectStore::write([&](WriteTxn& t) {
        for (qint64 id : {1, 2, 3}) {
            StoreNote n;
            n.id = id;
            n.createdAt = instant;
            // The second record alone has a finishing time, one minute later. A different instant
            // between equal ones checks that a remembered date is not handed out for it.
            n.finishedAt = id == 2 ? std::optional<QDateTime>(instant.addSecs(60)) : std::nullopt;
            t.add(n);
        }
    });
    struct Case {
        const char* zone;
        int hour;
    };
    // In these zone texts the sign is the hours to add to local time to get UTC, so XST-9 lies
    // nine hours ahead and turns 12 into 21, while YST5 lies five behind and gives 7.
    for (const Case& c : {Case{"UTC0", 12}, Case{"XST-9", 21}, Case{"YST5", 7}}) {
        useZone(c.zone);
        const QList<StoreNote> notes = ObjectStore::objects<StoreNote>(Query().orderBy(QStringLiteral("id")));
        ASSERT_EQ(notes.size(), 3);
        for (const StoreNote& n : notes) {
            // Two QDateTime values are equal when they mean the same instant, whatever their
            // zones. This check would pass with a stale zone as well; the local hour below is what
            // shows the zone in force.
            EXPECT_EQ(n.createdAt, instant) << c.zone;
            EXPECT_EQ(n.createdAt.timeSpec(), Qt::LocalTime) << c.zone;
            EXPECT_EQ(n.createdAt.time().hour(), c.hour) << c.zone;
        }
        ASSERT_TRUE(notes.at(1).finishedAt.has_value());
        EXPECT_EQ(notes.at(1).finishedAt->time(), QTime(c.hour, 1)) << c.zone;
    }
}
