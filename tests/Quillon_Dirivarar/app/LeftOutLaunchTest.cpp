// SPDX-License-Identifier: GPL-3.0-or-later
// What a launch leaves out for a stored value this version does not know is
// named on screen, once, in the words the person reads: the database is made
// by a first launch of the real program in this test's home, then one preset
// and one project per stored-kind column (the columns found from the record
// classes' own field lists) get a code of a newer version behind the
// program's back, and so does one record of every other class with a stored
// kind; the launch's own wiring starts over that file. An editor opened on a
// task with such a row names the row it leaves out.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppEditorWin.h"
#include "app/AppPipeline.h"
#include "app/AppSession.h"
#include "app/LeftOutRows.h"
#include "data/MDBHelper.h"
#include "data/RProject.h"
#include "data/RProjectPreset.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "presets/PresetStore.h"
#include "texts/Texts.h"
#include "vocab/BuildInfo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// A small SQLite session on the program's database file, as another program
// (or a newer copy of this one) would open it.
class Database {
public:
    explicit Database(const QString& path) { m_ok = sqlite3_open(path.toUtf8().constData(), &m_db) == SQLITE_OK; }
    ~Database() { sqlite3_close(m_db); }
    bool ok() const { return m_ok; }
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }
    bool exec(const QString& sql) {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* m_db = nullptr;
    bool m_ok = false;
};

QString quoted(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString literal(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The code of a newer version: a number no case has, or a text none has.
QString unknownCode(const FieldSchema& field) {
    return field.sqlType == QLatin1String("TEXT") ? QStringLiteral("'kind-of-a-newer-version'")
                                                  : QStringLiteral("9999");
}

QStringList storedKindColumns(const char* recordClass) {
    QStringList columns;
    for (const ClassSchema& schema : MDBHelper::recordClasses())
        if (schema.name == QLatin1String(recordClass))
            for (const FieldSchema& field : schema.fields)
                if (field.storedKind)
                    columns << field.name;
    return columns;
}

ClassSchema schemaOf(const char* recordClass) {
    for (const ClassSchema& schema : MDBHelper::recordClasses())
        if (schema.name == QLatin1String(recordClass))
            return schema;
    return {};
}

// The stored columns of a class, the ones a row copy carries over.
QStringList columnsOf(const ClassSchema& schema, const QStringList& except) {
    QStringList columns;
    for (const FieldSchema& field : schema.fields)
        if (!field.isLinkList && !except.contains(field.name))
            columns << quoted(field.name);
    return columns;
}

// Inserts a record of the class: each column's literal from value, or the
// column's zero where it gives none.
bool insertRecord(Database& db, const ClassSchema& schema,
                  const std::function<std::optional<QString>(const FieldSchema&)>& value) {
    QStringList columns;
    QStringList values;
    for (const FieldSchema& field : schema.fields) {
        if (field.isLinkList)
            continue;
        columns << quoted(field.name);
        values << value(field).value_or(field.zero);
    }
    return db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(quoted(schema.name), columns.join(u','), values.join(u',')));
}

// The classes whose records the launch names on screen besides presets and
// projects (which have their own cases) and rows (named by their editor):
// every class with a stored kind, from the schema.
QList<ClassSchema> otherKinds() {
    QList<ClassSchema> kinds;
    for (const ClassSchema& schema : MDBHelper::recordClasses()) {
        if (schema.name == QLatin1String(RProjectPreset::recordClassName) ||
            schema.name == QLatin1String(RProject::recordClassName) ||
            schema.name == QLatin1String(RSubtitle::recordClassName))
            continue;
        if (std::any_of(schema.fields.cbegin(), schema.fields.cend(),
                        [](const FieldSchema& f) { return f.storedKind; }))
            kinds.append(schema);
    }
    return kinds;
}

// The key of the spoiled record of a class.
QString otherKey(const ClassSchema& schema) {
    return schema.integerKey ? QStringLiteral("424242") : QStringLiteral("left-out ") + schema.name;
}

QString presetName(const QString& column) {
    return QStringLiteral("Preset %1 d'été").arg(column);
}

QString projectName(const QString& column) {
    return QStringLiteral("Spoiled %1 d'été ü").arg(column);
}

// Every line of every alert shown so far.
QStringList shownLines(const ModalCloser& closer) {
    QStringList lines;
    for (const QString& text : closer.alertTexts())
        lines << text.split(QLatin1Char('\n'));
    return lines;
}

class LeftOutLaunchTest : public AppSessionTest {
protected:
    static void SetUpTestSuite() {
        // A first launch of the real program in this home makes the database
        // with its seeds and demo projects, and ends.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString socket = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR"))
                                   .filePath(QLatin1String(BuildInfo::bundleId) + QStringLiteral(".instance"));
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(QUILLON_PROGRAM));
        ASSERT_TRUE(first.waitForStarted(10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket); }, 60000))
            << first.readAllStandardError().constData();
        QProcess quit;
        quit.setProcessEnvironment(env);
        quit.start(QStringLiteral(QUILLON_PROGRAM), {QStringLiteral("--quit")});
        ASSERT_TRUE(quit.waitForFinished(30000));
        ASSERT_TRUE(first.waitForFinished(30000));
        ASSERT_EQ(first.exitCode(), 0) << first.readAllStandardError().constData();

        const QString path = database();
        ASSERT_FALSE(path.isEmpty()) << "no database under " << QDir::homePath().toStdString() << ": "
                                     << first.readAllStandardError().constData();
        Database db(path);
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        // One preset per stored-kind column of a preset, the newer code in that column.
        const ClassSchema presets = schemaOf(RProjectPreset::recordClassName);
        for (const QString& column : storedKindColumns(RProjectPreset::recordClassName)) {
            ASSERT_TRUE(insertRecord(db, presets,
                                     [&](const FieldSchema& field) -> std::optional<QString> {
                                         if (field.name == presets.keyField)
                                             return literal(QStringLiteral("newer-") + column);
                                         if (field.name == QLatin1String("presetName"))
                                             return literal(presetName(column));
                                         if (field.name == column)
                                             return unknownCode(field);
                                         return std::nullopt;
                                     }))
                << column.toStdString() << ": " << db.error().toStdString();
        }
        // One project per stored-kind column of a project: a copy of a demo
        // project (a user's, in the list), the newer code in that column.
        const ClassSchema projects = schemaOf(RProject::recordClassName);
        const QStringList copied =
            columnsOf(projects, {projects.keyField, QStringLiteral("fileName"), QStringLiteral("latestTask")});
        for (const QString& column : storedKindColumns(RProject::recordClassName)) {
            const QString id = QStringLiteral("spoiled-") + column;
            ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO RProject (projectId, fileName, %1) SELECT %2, %3, %1 "
                                               "FROM RProject WHERE projectId LIKE 'demo-%' LIMIT 1")
                                    .arg(copied.join(u','), literal(id), literal(projectName(column) + ".m4v"))))
                << column.toStdString() << ": " << db.error().toStdString();
            ASSERT_TRUE(db.exec(QStringLiteral("UPDATE RProject SET %1 = %2 WHERE projectId = %3")
                                    .arg(quoted(column), unknownCode(*projects.field(column)), literal(id))))
                << column.toStdString() << ": " << db.error().toStdString();
        }
        // One record of every other class with a stored kind, made of its
        // columns' zeros, an unknown code in each stored-kind column.
        for (const ClassSchema& schema : otherKinds()) {
            ASSERT_TRUE(insertRecord(db, schema,
                                     [&](const FieldSchema& field) -> std::optional<QString> {
                                         if (field.name == schema.keyField)
                                             return schema.integerKey ? otherKey(schema) : literal(otherKey(schema));
                                         if (field.storedKind)
                                             return unknownCode(field);
                                         return std::nullopt;
                                     }))
                << schema.name.toStdString() << ": " << db.error().toStdString();
        }
        s_closer = new ModalCloser(true);
        AppSessionTest::SetUpTestSuite();
    }
    static void TearDownTestSuite() {
        AppSessionTest::TearDownTestSuite();
        delete std::exchange(s_closer, nullptr);
    }

    static inline ModalCloser* s_closer = nullptr;
};

TEST_F(LeftOutLaunchTest, EachPresetAndProjectLeftOutIsNamedOnceOnScreen) {
    const QStringList presetColumns = storedKindColumns(RProjectPreset::recordClassName);
    const QStringList projectColumns = storedKindColumns(RProject::recordClassName);
    ASSERT_GE(presetColumns.size(), 3);
    ASSERT_GE(projectColumns.size(), 5);
    struct Told {
        QString what;
        QStringList sentences; // one of them, in the alert's words
    };
    QList<Told> told;
    for (const QString& column : presetColumns)
        told.append({QStringLiteral("the preset of ") + column,
                     {Texts::textThePreset1NamesAnEngineThisVersionDoesNotKno().arg(presetName(column)),
                      Texts::textThePreset1HoldsASettingThisVersionDoesNotKno().arg(presetName(column))}});
    for (const QString& column : projectColumns)
        told.append({QStringLiteral("the project of ") + column,
                     {Texts::textTheProject1NamesAnEngineThisVersionDoesNotKn().arg(projectName(column)),
                      Texts::textTheProject1HoldsAValueThisVersionDoesNotKnow().arg(projectName(column))}});
    const auto countOf = [&](const Told& t) {
        const QStringList lines = shownLines(*s_closer);
        qsizetype count = 0;
        for (const QString& sentence : t.sentences)
            count += lines.count(sentence);
        return count;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return std::all_of(told.cbegin(), told.cend(), [&](const Told& t) { return countOf(t) > 0; }); }, 30000))
        << "shown: " << s_closer->alertTexts().join(u'|').toStdString();
    // Later reads of the list tell none of them again.
    session().pipeline().global().reloadProjects();
    session().pipeline().presets().reloadPresets();
    QTest::qWait(0);
    for (const Told& t : told) {
        SCOPED_TRACE(t.what.toStdString());
        EXPECT_EQ(countOf(t), 1);
        // And none is in the list.
    }
    for (const RProject& p : session().pipeline().global().projects)
        EXPECT_FALSE(p.projectId.startsWith(QLatin1String("spoiled-"))) << p.projectId.toStdString();
}

// A record of every other kind the launch leaves out is named on screen
// once, by what it is, not by its class.
TEST_F(LeftOutLaunchTest, EveryOtherKindOfRecordLeftOutIsNamedOnceOnScreen) {
    const QList<ClassSchema> kinds = otherKinds();
    ASSERT_GE(kinds.size(), 8);
    struct Told {
        QString recordClass;
        QString sentence;
    };
    QList<Told> told;
    for (const ClassSchema& schema : kinds) {
        LeftOutRow row;
        row.recordClass = schema.name;
        row.key = otherKey(schema);
        const QString sentence = LeftOutRows::sentenceFor(row);
        EXPECT_TRUE(sentence.contains(otherKey(schema))) << sentence.toStdString();
        EXPECT_FALSE(sentence.startsWith(schema.name)) << schema.name.toStdString() << " has no wording of its own";
        told.append({schema.name, sentence});
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList lines = shownLines(*s_closer);
            return std::all_of(told.cbegin(), told.cend(), [&](const Told& t) { return lines.contains(t.sentence); });
        },
        30000))
        << "shown: " << s_closer->alertTexts().join(u'|').toStdString();
    // A later read of the same records tells none of them again.
    MDBHelper::noteUnreadableRows({});
    QTest::qWait(0);
    const QStringList lines = shownLines(*s_closer);
    for (const Told& t : told)
        EXPECT_EQ(lines.count(t.sentence), 1) << t.recordClass.toStdString();
}

TEST_F(LeftOutLaunchTest, AnEditorNamesEachRowItLeavesOut) {
    const QStringList columns = storedKindColumns(RSubtitle::recordClassName);
    ASSERT_GE(columns.size(), 2);
    for (const QString& column : columns) {
        SCOPED_TRACE(column.toStdString());
        s_closer->restart(true);
        const QString projectId = addTranscribedProject(QStringLiteral("Rows %1 d'été").arg(column));
        const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
        const auto project = ObjectStore::object<RProject>(projectId);
        ASSERT_TRUE(project && task);
        const QList<RSubtitle> rows = ObjectStore::objects<RSubtitle>(
            Query().where(QStringLiteral("taskId"), task->taskId).orderBy(QStringLiteral("oid")));
        ASSERT_EQ(rows.size(), 2);
        {
            Database db(database());
            ASSERT_TRUE(
                db.exec(QStringLiteral("UPDATE RSubtitle SET %1 = %2 WHERE id = %3")
                            .arg(quoted(column), unknownCode(*schemaOf(RSubtitle::recordClassName).field(column)))
                            .arg(rows.first().id)))
                << db.error().toStdString();
        }
        session().editors().open(*project, *task, false, std::nullopt);
        const QString sentence =
            Texts::textARowOfTheProject1HoldsAValueThisVersionDoesN().arg(QStringLiteral("Rows %1 d'été").arg(column));
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownLines(*s_closer).contains(sentence); }, 30000))
            << "shown: " << s_closer->alertTexts().join(u'|').toStdString();
        // The row is named in the log too.
        bool named = false;
        for (const LeftOutRow& row : ObjectStore::leftOutRows())
            if (row.recordClass == QLatin1String(RSubtitle::recordClassName) &&
                row.key == QString::number(rows.first().id))
                named = true;
        EXPECT_TRUE(named);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<ProjectEditorWin*>(widget))
                widget->close();
        QApplication::processEvents();
    }
}

} // namespace
