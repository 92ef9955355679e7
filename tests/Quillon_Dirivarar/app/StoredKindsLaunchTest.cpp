// SPDX-License-Identifier: GPL-3.0-or-later
// A stored value of a fixed kind that this build does not know (an engine,
// a model, a state, a strategy, a format... as a newer version, an imported
// database or a damaged cell may hold) ends no launch: with such a code in
// every such column of every stored record class, the real program starts,
// shows its window, names each record it left out in its log and on screen,
// quits cleanly, and leaves the cells as they were. On a private X server under openbox, as on a desktop.
#include "Quillon_Dirivarar/app/LaunchedProgram.h"
#include "support/PrivateWindowManager.h"

#include "data/MDBHelper.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

namespace {

// A small SQLite session on the program's database file.
class Database {
public:
    explicit Database(const QString& path) { m_ok = sqlite3_open(path.toUtf8().constData(), &m_db) == SQLITE_OK; }
    ~Database() { sqlite3_close(m_db); }
    bool ok() const { return m_ok; }
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }
    bool exec(const QString& sql) {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // The first column of the first row, as text; empty when there is none.
    QString text(const QString& sql) {
        sqlite3_stmt* statement = nullptr;
        QString value;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            if (const auto* bytes = sqlite3_column_text(statement, 0))
                value = QString::fromUtf8(reinterpret_cast<const char*>(bytes));
        }
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3* m_db = nullptr;
    bool m_ok = false;
};

QString quoted(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The unknown code of a column: a number no case has, or a text none has.
QString unknownCode(const FieldSchema& field) {
    return field.sqlType == QLatin1String("TEXT") ? QStringLiteral("'kind-of-a-newer-version'")
                                                  : QStringLiteral("9999");
}

class StoredKindsLaunchTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_windowManager = std::make_unique<PrivateWindowManager>(); }
    static void TearDownTestSuite() { s_windowManager.reset(); }
    void SetUp() override { ASSERT_TRUE(s_windowManager->error().isEmpty()) << s_windowManager->error().toStdString(); }

    static inline std::unique_ptr<PrivateWindowManager> s_windowManager;
};

TEST_F(StoredKindsLaunchTest, AnUnknownCodeInEveryStoredKindLeavesItsRowOutAndTheProgramStarts) {
    LaunchedProgram program(LaunchedProgram::Screen::x11);
    // A first launch makes the database with its seeds and demo projects.
    program.launchAndQuit();
    const QString path = program.database();
    ASSERT_FALSE(path.isEmpty());

    // One row of each class with a stored kind (one made where the class has
    // none), an unknown code in each of its stored-kind columns.
    struct Spoiled {
        QString recordClass;
        QString keyField;
        QString key;
        QStringList columns;
    };
    QList<Spoiled> spoiled;
    {
        Database db(path);
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        for (const ClassSchema& schema : MDBHelper::recordClasses()) {
            QStringList kinds;
            for (const FieldSchema& field : schema.fields)
                if (field.storedKind)
                    kinds << field.name;
            if (kinds.isEmpty())
                continue;
            const QString table = quoted(schema.name);
            if (db.text(QStringLiteral("SELECT count(*) FROM %1").arg(table)) == QLatin1String("0")) {
                QStringList columns;
                QStringList values;
                for (const FieldSchema& field : schema.fields) {
                    if (field.isLinkList)
                        continue;
                    columns << quoted(field.name);
                    if (field.name == schema.keyField)
                        values << (schema.integerKey ? QStringLiteral("424242")
                                                     : QStringLiteral("'left-out-%1'").arg(schema.name));
                    else
                        values << field.zero;
                }
                ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(table, columns.join(u','), values.join(u','))))
                    << schema.name.toStdString() << ": " << db.error().toStdString();
            }
            const QString key =
                db.text(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1").arg(quoted(schema.keyField), table));
            QStringList sets;
            for (const QString& column : kinds)
                sets << quoted(column) + QLatin1Char('=') + unknownCode(*schema.field(column));
            ASSERT_TRUE(db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT min(rowid) FROM %1)")
                                    .arg(table, sets.join(u','))))
                << schema.name.toStdString() << ": " << db.error().toStdString();
            spoiled.append({schema.name, schema.keyField, key, kinds});
        }
    }
    ASSERT_GE(spoiled.size(), 10) << "the record classes with stored kinds";

    QProcess* launched = program.launch();
    const qint64 pid = launched->processId();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return shownWindowsOf(pid, QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL")) >= 1; }, 60000))
        << "no window: " << launched->readAllStandardError().constData();
    EXPECT_EQ(launched->state(), QProcess::Running);
    // What it left out is named on screen.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return shownWindowsOf(pid, QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG")) >= 1; }, 30000))
        << "no alert names what was left out";
    EXPECT_EQ(program.run({QStringLiteral("--quit")}), 0);
    ASSERT_TRUE(launched->waitForFinished(30000)) << "the program stays after --quit";
    EXPECT_EQ(launched->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(launched->exitCode(), 0) << launched->readAllStandardError().constData();
    // Each row left out is named in the log: the launch reads the stored
    // kinds of every class but the rows, which their editor reads.
    const QString logs = program.logs();
    for (const Spoiled& row : spoiled) {
        if (row.recordClass != QLatin1String("RSubtitle")) {
            EXPECT_TRUE(logs.contains(QStringLiteral("a stored %1 (key").arg(row.recordClass)))
                << row.recordClass.toStdString();
        }
    }

    // Nothing was guessed and written back: every spoiled cell holds its code.
    Database db(path);
    for (const Spoiled& row : spoiled)
        for (const QString& column : row.columns) {
            const QString value = db.text(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'")
                                              .arg(quoted(column), quoted(row.recordClass), quoted(row.keyField),
                                                   QString(row.key).replace(QLatin1Char('\''), QStringLiteral("''"))));
            EXPECT_TRUE(value == QLatin1String("9999") || value == QLatin1String("kind-of-a-newer-version"))
                << row.recordClass.toStdString() << "." << column.toStdString() << " holds \"" << value.toStdString()
                << "\"";
        }
}

} // namespace
