// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/JSPKit.h"
#include "tools/JsDBHelper.h"

#include "data/MDBHelper.h"
#include "data/RTemplate.h"
#include "data/SubTitleDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "velkkit/WorkRunner.h"
#include "velkkit/WorkSynchronizer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A task of three rows in an in-memory-sized database of its own.
class ScriptRunnerTest : public testing::Test {
protected:
    ScriptRunnerTest() : m_database(m_dir.filePath(QStringLiteral("default.sqlite"))) {
        ObjectStore::open();
        m_project.projectId = QStringLiteral("p-runner");
        m_task.taskId = QStringLiteral("t-runner");
        ObjectStore::write([&](WriteTxn& t) {
            t.removeAll<RJs>();
            t.put(m_project);
            t.put(m_task);
        });
    }
    ~ScriptRunnerTest() override { ObjectStore::closeThreadConnection(); }

    RSubtitle addRow(double oid, const QString& text, qint64 t0, qint64 t1) {
        RSubtitle row;
        row.projectId = m_project.projectId;
        row.taskId = m_task.taskId;
        row.oid = oid;
        row.text = text;
        row.text1 = QStringLiteral("second ") + text;
        row.t0 = t0;
        row.t1 = t1;
        row.speaker = QStringLiteral("ada");
        ObjectStore::write([&](WriteTxn& t) { row.id = t.add(row); });
        return row;
    }
    void addThreeRows() {
        addRow(1, QStringLiteral("one"), 0, 1000);
        addRow(2, QStringLiteral("two"), 1000, 2000);
        addRow(3, QStringLiteral("three"), 2000, 3000);
    }
    QList<RSubtitle> rows() const { return SubTitleDBHelper::subtitles(m_task); }
    QStringList texts() const {
        QStringList out;
        for (const RSubtitle& row : rows())
            out << row.text;
        return out;
    }
    JSPOutcome run(const QString& script, bool test = false) {
        return JSPKit::processRows(test, m_project, script, rows());
    }

    QTemporaryDir m_dir;
    MDBHelper m_database;
    RProject m_project;
    RTask m_task;
};

TEST_F(ScriptRunnerTest, ProcessRowWritesTextBackAndKeepsTheStoredMarks) {
    addThreeRows();
    // The first row carries flags the script never touches.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RSubtitle>(rows().first().id, [](RSubtitle& r) {
            r.needFix = true;
            r.highlight = true;
            r.warn = true;
            r.warnMsg = QStringLiteral("check");
        });
    });
    const JSPOutcome outcome = run(QStringLiteral("function processRow(row, ctx) { row.text = row.text + '!'; "
                                                  "row.memo = 'm' + row.idx; return row; }"));
    EXPECT_EQ(texts(), (QStringList{"one!", "two!", "three!"}));
    EXPECT_EQ(outcome.changedRows, 3);
    EXPECT_EQ(outcome.addedRows, 0);
    EXPECT_FALSE(outcome.stopped);
    const RSubtitle first = rows().first();
    EXPECT_TRUE(first.needFix);
    EXPECT_TRUE(first.highlight);
    EXPECT_TRUE(first.warn);
    EXPECT_EQ(first.memo, QStringLiteral("m0"));
    EXPECT_EQ(first.memoState, MemoState::view);
    EXPECT_EQ(first.text1, QStringLiteral("second one"));
}

TEST_F(ScriptRunnerTest, AReturnedListSplitsTheRowAndInsertsTheOthersRightAfterIt) {
    addThreeRows();
    const JSPOutcome outcome = run(QStringLiteral(
        "function processRow(row, ctx) { if (row.idx !== 0) return; row.text = 'a'; var c = row.clone(); "
        "c.text = 'b'; var d = row.clone(); d.text = 'c'; return [row, c, d]; }"));
    EXPECT_EQ(texts(), (QStringList{"a", "b", "c", "two", "three"}));
    EXPECT_EQ(outcome.changedRows, 1);
    EXPECT_EQ(outcome.addedRows, 2);
    const QList<RSubtitle> stored = rows();
    EXPECT_TRUE(stored.at(0).split);
    EXPECT_FALSE(stored.at(1).split);
    EXPECT_EQ(stored.at(1).taskId, m_task.taskId);
}

TEST_F(ScriptRunnerTest, MarkDeletedRemovesTheRowAndDeletingEveryRowLeavesAnEmptyTask) {
    addThreeRows();
    run(QStringLiteral("function processRow(row) { if (row.idx === 1) { row.markDeleted = true; return row; } }"));
    EXPECT_EQ(texts(), (QStringList{"one", "three"}));
    const JSPOutcome all = run(QStringLiteral("function processRow(row) { row.markDeleted = true; return row; }"));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(all.changedRows, 2);
}

// What the script returns, and what the rows are afterwards.
TEST_F(ScriptRunnerTest, ResultsOfTheWrongKindWriteNothingAndNeverCrash) {
    struct Case {
        const char* result;
        QStringList texts;
        qint64 changed;
        qint64 added;
    };
    const QList<Case> cases = {
        {"undefined", {"one", "two", "three"}, 0, 0},
        {"null", {"one", "two", "three"}, 0, 0},
        {"42", {"one", "two", "three"}, 0, 0},
        {"({text: 'x'})", {"one", "two", "three"}, 0, 0},
        {"[row, 5]", {"one", "two", "three"}, 0, 0},
        {"[]", {"one", "two", "three"}, 0, 0},
        // The same row twice: the row is split and a copy of it follows.
        {"(row.idx === 0 ? [row, row] : undefined)", {"one", "one", "two", "three"}, 1, 1},
    };
    for (const Case& c : cases) {
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
        addThreeRows();
        const JSPOutcome outcome =
            run(QStringLiteral("function processRow(row, ctx) { return %1; }").arg(QLatin1String(c.result)));
        EXPECT_EQ(texts(), c.texts) << c.result;
        EXPECT_EQ(outcome.changedRows, c.changed) << c.result;
        EXPECT_EQ(outcome.addedRows, c.added) << c.result;
    }
}

TEST_F(ScriptRunnerTest, AnExceptionInOneRowLeavesItAndTheRunGoesOn) {
    addThreeRows();
    const JSPOutcome outcome = run(QStringLiteral(
        "function processRow(row) { if (row.idx === 1) throw new Error('boom'); row.text += '+'; return row; }"));
    EXPECT_EQ(texts(), (QStringList{"one+", "two", "three+"}));
    EXPECT_EQ(outcome.changedRows, 2);
    EXPECT_TRUE(outcome.consoleLogs.join(u'\n').contains(QStringLiteral("boom")));
}

TEST_F(ScriptRunnerTest, ATestRunWritesNothingAndKeepsTheLog) {
    addThreeRows();
    const JSPOutcome outcome = run(QStringLiteral("function processRow(row) { console.log('saw ' + row.text); "
                                                  "row.text = 'x'; return [row, row.clone()]; }\n"
                                                  "function processAllRows(rows) { rows[0].mergeOnChar('o'); "
                                                  "return rows; }"),
                                   true);
    EXPECT_EQ(texts(), (QStringList{"one", "two", "three"}));
    EXPECT_EQ(outcome.changedRows, 0);
    EXPECT_EQ(outcome.addedRows, 0);
    EXPECT_EQ(outcome.consoleLogs, (QStringList{"saw one", "saw two", "saw three"}));
}

// processAllRows: pieces are gathered across rows into sentences.
TEST_F(ScriptRunnerTest, ProcessAllRowsReSegmentsIntoSentences) {
    struct Case {
        const char* name;
        QList<std::tuple<QString, qint64, qint64>> rows;
        QString script;       // the body of processAllRows
        QStringList expected; // "text t0-t1" of the live rows afterwards
        qint64 added;
    };
    const QString mergeTwo = QStringLiteral("rows[0].mergeOnChar('.'); rows[1].mergeOnChar('.'); return rows;");
    const QList<Case> cases = {
        {"a sentence across rows, then one inside a row",
         {{"Hello", 0, 2000}, {"world. Bye.", 3000, 9000}, {"Later", 9000, 9500}},
         mergeTwo,
         {"Hello world. 0-6000", "Bye. 6000-9000", "Later 9000-9500"},
         2},
        {"three pieces of one row share its span",
         {{"A. B. C.", 0, 9000}, {"x", 9000, 9100}, {"y", 9100, 9200}},
         QStringLiteral("rows[0].mergeOnChar('.'); return [rows[0]];"),
         {"A. 0-3000", "B. 3000-6000", "C. 6000-9000", "x 9000-9100", "y 9100-9200"},
         3},
        // A returned row whose text gave no piece stays where it is.
        {"a row without pieces is kept",
         {{"Hello", 0, 2000}, {"world.", 2000, 4000}, {"kept", 4000, 5000}},
         mergeTwo,
         {"Hello world. 0-4000", "kept 4000-5000"},
         1},
        {"no cut anywhere: the rows' pieces end as one sentence",
         {{"a", 0, 1000}, {"b", 1000, 2000}, {"c", 2000, 3000}},
         QStringLiteral("_.forEach(rows, function (r) { r.mergeOnChar('.'); }); return rows;"),
         {"a b c 0-3000"},
         1},
        {"rows returned without any merge stay as they are",
         {{"a", 0, 1000}, {"b", 1000, 2000}, {"c", 2000, 3000}},
         QStringLiteral("return rows;"),
         {"a 0-1000", "b 1000-2000", "c 2000-3000"},
         0},
    };
    for (const Case& c : cases) {
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
        double oid = 1;
        for (const auto& [text, t0, t1] : c.rows)
            addRow(oid++, text, t0, t1);
        const JSPOutcome outcome =
            run(QStringLiteral("function processAllRows(rows, ctx) { ") + c.script + QStringLiteral(" }"));
        QStringList got;
        for (const RSubtitle& row : rows())
            got << row.text + u' ' + QString::number(row.t0) + u'-' + QString::number(row.t1);
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_EQ(outcome.addedRows, c.added) << c.name;
        EXPECT_EQ(outcome.changedRows, 0) << c.name;
    }
}

TEST_F(ScriptRunnerTest, SentencesCarryTheMarksAndSpeakerOfTheRowTheyEndIn) {
    addRow(1, QStringLiteral("Hello"), 0, 1000);
    addRow(2, QStringLiteral("there."), 1000, 2000);
    run(QStringLiteral("function processAllRows(rows) { rows[0].mergeOnChars('.|?'); rows[1].mergeOnChars('.|?');"
                       " rows[1].speaker = 'Bo'; rows[1].markHighlight = true; return rows; }"));
    const QList<RSubtitle> stored = rows();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().text, QStringLiteral("Hello there."));
    EXPECT_EQ(stored.first().speaker, QStringLiteral("Bo"));
    EXPECT_TRUE(stored.first().highlight);
    EXPECT_TRUE(stored.first().text1.isEmpty());
}

TEST_F(ScriptRunnerTest, AStoppedRunKeepsWhatItWroteAndSaysSo) {
    addThreeRows();
    JSRuntimeOptions options;
    // The budget is wall time: on a loaded machine a short one can run out
    // before the first row is done.
    options.scriptTimeLimit = 1500ms;
    const JSPOutcome outcome = JSPKit::processRows(
        false, m_project,
        QStringLiteral("function processRow(row) { if (row.idx === 1) for (;;) {} row.text = 'done'; return row; }"),
        rows(), options);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(texts(), (QStringList{"done", "two", "three"}));
    EXPECT_EQ(outcome.changedRows, 1);
    EXPECT_TRUE(outcome.summary.endsWith(QStringLiteral(")"))) << outcome.summary.toStdString();
}

// The editor's way: the script on a worker, the writes applied here in order,
// a cancel interrupting it mid-way.
TEST_F(ScriptRunnerTest, ARunOnTheWorkerAppliesItsWritesHereAndCanBeStopped) {
    addThreeRows();
    QThreadPool pool;
    WorkSynchronizer synchronizer;
    JSPRun runner(WorkRunner(pool, synchronizer), nullptr);
    QSignalSpy finished(&runner, &JSPRun::finished);
    ASSERT_TRUE(runner.start(false, m_project,
                             QStringLiteral("function processRow(row) { row.text = 'w' + row.idx; "
                                            "return [row, row.clone()]; }"),
                             rows()));
    EXPECT_FALSE(runner.start(false, m_project, QString(), rows())); // one at a time
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(runner.isRunning());
    EXPECT_EQ(texts(), (QStringList{"w0", "one", "w1", "two", "w2", "three"}));

    ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
    addThreeRows();
    ASSERT_TRUE(runner.start(false, m_project,
                             QStringLiteral("function processRow(row) { if (row.idx === 1) for (;;) {} "
                                            "row.text = 'first'; return row; }"),
                             rows()));
    // Stopped once the first row is done (its write is here, or the worker had
    // seconds for it), whatever the machine's load.
    (void)QTest::qWaitFor([&] { return texts().value(0) == QLatin1String("first"); }, 5000);
    runner.stop();
    ASSERT_TRUE(finished.wait(10000));
    const JSPOutcome outcome = finished.last().at(0).value<JSPOutcome>();
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(texts(), (QStringList{"first", "two", "three"}));
}

TEST_F(ScriptRunnerTest, AWorkerRunOfManyRowsIsWrittenWholeBeforeItsOutcome) {
    // More rows than one batch of writes holds: all are written, in order,
    // by the time the outcome comes.
    ObjectStore::write([&](WriteTxn& t) {
        for (int i = 0; i < 1000; ++i) {
            RSubtitle row;
            row.projectId = m_project.projectId;
            row.taskId = m_task.taskId;
            row.oid = i + 1;
            row.text = QStringLiteral("r");
            row.t0 = i * 1000;
            row.t1 = i * 1000 + 900;
            t.add(row);
        }
    });
    QThreadPool pool;
    WorkSynchronizer synchronizer;
    JSPRun runner(WorkRunner(pool, synchronizer), nullptr);
    QStringList atOutcome;
    QObject::connect(&runner, &JSPRun::finished, [&] { atOutcome = texts(); });
    ASSERT_TRUE(runner.start(false, m_project,
                             QStringLiteral("function processRow(row) { row.text = 'w' + row.idx; return row; }"),
                             rows()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !atOutcome.isEmpty(); }, 30000));
    ASSERT_EQ(atOutcome.size(), 1000);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(atOutcome[i], QStringLiteral("w%1").arg(i)) << i;
}

// --- Stored and built-in processors -------------------------------------------------------

class ScriptInstallTest : public ScriptRunnerTest {
protected:
    QString folder() const { return m_files.path() + u'/'; }
    void write(const QString& name, const QByteArray& text) {
        QFile file(m_files.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir m_files;
};

TEST_F(ScriptInstallTest, InstallsOnceAndLeavesTheUsersEditsOnTheNextLaunch) {
    write("sysjs.json", R"({"js": [{"id": "syslib", "mOrder": 0},
        {"id": "sys-1", "mOrder": 1, "menuName": "One", "showOnContextMenu": true},
        {"id": "sys-2", "mOrder": 2, "menuName": "Two"}]})");
    write("syslib.js", "var lib = 1;");
    write("sys-1.js", "function processRow(row) {}");
    // sys-2 has no script file.
    JsDBHelper::initBuiltInProcessors(folder());
    ASSERT_EQ(ObjectStore::objects<RJs>().size(), 3);
    const RJs lib = *JsDBHelper::jsProcessor(QStringLiteral("syslib"));
    EXPECT_EQ(lib.jsType, RJsType::lib);
    EXPECT_EQ(lib.content, QStringLiteral("var lib = 1;"));
    const RJs one = *JsDBHelper::jsProcessor(QStringLiteral("sys-1"));
    EXPECT_EQ(one.jsType, RJsType::user);
    EXPECT_EQ(one.menuName, QStringLiteral("One"));
    EXPECT_TRUE(one.showOnContextMenu);
    EXPECT_EQ(one.mOrder, 1);
    EXPECT_EQ(one.applyWith, RJsApplyWith::all);
    EXPECT_TRUE(JsDBHelper::jsProcessor(QStringLiteral("sys-2"))->content.isEmpty());
    EXPECT_FALSE(JsDBHelper::jsProcessor(QStringLiteral("SYSLIB")));

    ObjectStore::write(
        [](WriteTxn& t) { t.modify<RJs>(QStringLiteral("sys-1"), [](RJs& js) { js.content = "mine"; }); });
    write("sys-1.js", "changed");
    JsDBHelper::initBuiltInProcessors(folder());
    EXPECT_EQ(ObjectStore::objects<RJs>().size(), 3);
    EXPECT_EQ(JsDBHelper::jsProcessor(QStringLiteral("sys-1"))->content, QStringLiteral("mine"));
}

TEST_F(ScriptInstallTest, AListWithoutTheMarkerOrWithStoredIdsNeverInstallsTwice) {
    write("sysjs.json", R"({"js": [{"id": "syslib"}, {"id": "a", "menuName": "A"}, {"id": "a"}, {"id": "../x"}, 7]})");
    write("a.js", "first");
    RJs own;
    own.id = QStringLiteral("syslib");
    own.content = QStringLiteral("the user's");
    ObjectStore::write([&](WriteTxn& t) { t.add(own); });
    JsDBHelper::initBuiltInProcessors(folder());
    JsDBHelper::initBuiltInProcessors(folder()); // no "sys-1": tries again
    EXPECT_EQ(ObjectStore::objects<RJs>().size(), 3);
    EXPECT_EQ(JsDBHelper::jsProcessor(QStringLiteral("syslib"))->content, QStringLiteral("the user's"));
    EXPECT_EQ(JsDBHelper::jsProcessor(QStringLiteral("a"))->menuName, QStringLiteral("A"));
    EXPECT_TRUE(JsDBHelper::jsProcessor(QStringLiteral("../x"))->content.isEmpty());
}

TEST_F(ScriptInstallTest, AMissingOrBrokenListInstallsNothing) {
    JsDBHelper::initBuiltInProcessors(folder());
    EXPECT_TRUE(ObjectStore::objects<RJs>().isEmpty());
    write("sysjs.json", "{ not json");
    JsDBHelper::initBuiltInProcessors(folder());
    EXPECT_TRUE(ObjectStore::objects<RJs>().isEmpty());
    write("sysjs.json", R"({"js": 3})");
    JsDBHelper::initBuiltInProcessors(folder());
    EXPECT_TRUE(ObjectStore::objects<RJs>().isEmpty());
}

// The bundled processors over three real rows, with the bundled library.
TEST_F(ScriptInstallTest, TheBuiltInProcessorsWorkOnRealRows) {
    JsDBHelper::initBuiltInProcessors();
    ASSERT_TRUE(JsDBHelper::jsProcessor(QStringLiteral("sys-1")));
    EXPECT_EQ(JsDBHelper::jsProcessor(QStringLiteral("syslib"))->jsType, RJsType::lib);
    struct Case {
        const char* id;
        QStringList texts;
        QStringList expected;
    };
    const QList<Case> cases = {
        {"sys-1", {"Um, so we go.", "We uh left early", "Fine"}, {"So we go.", "We left early", "Fine"}},
        {"sys-2", {"Hello", "world. Bye", "now!"}, {"Hello world.", "Bye now!"}},
    };
    for (const Case& c : cases) {
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
        for (qsizetype i = 0; i < c.texts.size(); ++i)
            addRow(double(i + 1), c.texts.at(i), i * 1000, (i + 1) * 1000);
        const JSPOutcome outcome = run(JsDBHelper::jsProcessor(QLatin1String(c.id))->content);
        EXPECT_EQ(texts(), c.expected) << c.id << outcome.consoleLogs.join(u'\n').toStdString();
    }
    ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
    addThreeRows();
    run(JsDBHelper::jsProcessor(QStringLiteral("sys-3"))->content);
    for (const RSubtitle& row : rows())
        EXPECT_EQ(row.speaker, QStringLiteral("ADA"));
}

} // namespace
