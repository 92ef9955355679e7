// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/JSCommunicationHandler.h"
#include "tools/JSPKit.h"
#include "tools/JSScriptObjects.h"
#include "tools/JsDBHelper.h"
#include "tools/ScriptComments.h"

#include "data/MDBHelper.h"
#include "data/RTemplate.h"
#include "data/SubTitleDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/WorkRunner.h"
#include "velkkit/WorkSynchronizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJSValue>
#include <QLocale>
#include <QMap>
#include <QMetaProperty>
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
    // count rows in one write, a second each, their texts textForm with the
    // row's place from 0 for its "%1".
    void addManyRows(int count, const QString& textForm) {
        ObjectStore::write([&](WriteTxn& t) {
            for (int i = 0; i < count; ++i) {
                RSubtitle row;
                row.projectId = m_project.projectId;
                row.taskId = m_task.taskId;
                row.oid = i + 1;
                row.text = textForm.contains(QLatin1String("%1")) ? textForm.arg(i) : textForm;
                row.t0 = i * 1000;
                row.t1 = i * 1000 + 900;
                t.add(row);
            }
        });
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

// What the script returns, and what the rows are afterwards: a result that
// is not a row, a list of rows or nothing is refused by its row, with what
// it was; every returned row is written and counted, a clone of an untouched
// row of a row split before too; no row is emptied.
TEST_F(ScriptRunnerTest, ResultsOfTheWrongKindWriteNothingAndNeverCrash) {
    struct Case {
        const char* result;
        QStringList texts;
        qint64 changed;
        qint64 added;
        // The refusal said of each row, empty for none.
        QString refused;
        bool splitBefore = false;
    };
    const QString notARow = Texts::textProcessRowReturned1WhichIsNotARowAListOfRows();
    const QString item = Texts::textItem1OfTheListProcessRowReturnedIs2NotARowTh();
    const QString empty = Texts::text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm().arg(JSSubtitle::fieldName("text"));
    const QList<Case> cases = {
        {"undefined", {"one", "two", "three"}, 0, 0, {}},
        {"null", {"one", "two", "three"}, 0, 0, {}},
        {"42", {"one", "two", "three"}, 0, 0, notARow.arg("42")},
        {"true", {"one", "two", "three"}, 0, 0, notARow.arg("true")},
        {"'x'", {"one", "two", "three"}, 0, 0, notARow.arg(JSSubtitle::valueText(QJSValue(QStringLiteral("x"))))},
        {"({text: 'x'})", {"one", "two", "three"}, 0, 0, notARow.left(notARow.indexOf(u'%'))},
        {"[row, 5, 'x']", {"one", "two", "three"}, 0, 0, item.arg("2", "5")},
        {"[]", {"one", "two", "three"}, 0, 0, {}},
        // The same row twice: the row is split and a copy of it follows.
        {"(row.idx === 0 ? [row, row] : undefined)", {"one", "one", "two", "three"}, 1, 1, {}},
        // Clones of untouched rows that were split before: each is a new row.
        {"[row, row.clone(), row.clone()]",
         {"one", "one", "one", "two", "two", "two", "three", "three", "three"},
         0,
         6,
         {},
         true},
        {"(row.text = '', row)", {"one", "two", "three"}, 0, 0, empty},
        {"(row.text = ' \\n\\t', row)", {"one", "two", "three"}, 0, 0, empty},
        {"(row.idx === 0 ? (function () { var c = row.clone(); c.text = ' '; return [row, c]; })() : undefined)",
         {"one", "two", "three"},
         0,
         0,
         empty},
        {"(row.text = '', row.markDeleted = true, row)", {}, 3, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
        addThreeRows();
        if (c.splitBefore)
            ObjectStore::write([&](WriteTxn& t) {
                for (const RSubtitle& row : rows())
                    t.modify<RSubtitle>(row.id, [](RSubtitle& r) { r.split = true; });
            });
        const JSPOutcome outcome =
            run(QStringLiteral("function processRow(row, ctx) { return %1; }").arg(QLatin1String(c.result)));
        EXPECT_EQ(texts(), c.texts);
        EXPECT_EQ(outcome.changedRows, c.changed);
        EXPECT_EQ(outcome.addedRows, c.added);
        if (c.refused.isEmpty()) {
            EXPECT_TRUE(outcome.refusals.isEmpty()) << outcome.refusals.join(" | ").toStdString();
            continue;
        }
        // Each row it came for, by its number and times, in the report too.
        EXPECT_EQ(outcome.refusedRows, QByteArray(c.result).contains("idx === 0") ? 1 : 3);
        ASSERT_FALSE(outcome.refusals.isEmpty());
        EXPECT_TRUE(outcome.refusals.first().contains(c.refused)) << outcome.refusals.first().toStdString();
        EXPECT_TRUE(outcome.report().contains(outcome.refusals.first())) << outcome.report().toStdString();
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

// An error of processFinish does not hide the error of a row: the report
// says both, each once.
TEST_F(ScriptRunnerTest, EveryErrorOfTheRunIsInTheReport) {
    addThreeRows();
    const JSPOutcome outcome =
        run(QStringLiteral("function processRow(row) { if (row.idx === 1) throw new Error('row boom'); return row; }\n"
                           "function processFinish(ctx) { throw new Error('finish boom'); }"));
    const QString report = outcome.report();
    EXPECT_EQ(report.count(QStringLiteral("row boom")), 1) << report.toStdString();
    EXPECT_EQ(report.count(QStringLiteral("finish boom")), 1) << report.toStdString();
    EXPECT_LT(report.indexOf(QStringLiteral("row boom")), report.indexOf(QStringLiteral("finish boom")));

    // More distinct errors than the report names: it says how many it left out.
    ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
    for (int i = 0; i < JSCommunicationHandler::kMaxExceptions + 7; ++i)
        addRow(i + 1, QStringLiteral("r%1").arg(i), i * 1000, i * 1000 + 900);
    const QString many =
        run(QStringLiteral("function processRow(row) { throw new Error('boom ' + row.idx + '.'); }")).report();
    EXPECT_TRUE(many.contains(QStringLiteral("boom %1.").arg(JSCommunicationHandler::kMaxExceptions - 1)));
    EXPECT_FALSE(many.contains(QStringLiteral("boom %1.").arg(JSCommunicationHandler::kMaxExceptions)));
    EXPECT_TRUE(many.endsWith(Texts::counted("textAndNMore", 7))) << many.right(200).toStdString();
}

// A line of 50,000,000 characters is kept as its head and its length, and a
// flood of long lines stops at the log's bound, counted: the log a test run
// shows is bounded whatever the script logs.
TEST_F(ScriptRunnerTest, TheLogIsBoundedByLineAndInAll) {
    addRow(1, QStringLiteral("one"), 0, 1000);
    const JSPOutcome huge =
        run(QStringLiteral("function processRow(row) { console.log('x'.repeat(50000000)); return row; }"), true);
    ASSERT_EQ(huge.consoleLogs.size(), 1);
    EXPECT_LE(huge.consoleLogs.first().size(), JSCommunicationHandler::kMaxLogLineChars + 100);
    EXPECT_TRUE(
        huge.consoleLogs.first().contains(Texts::textTheLineHad1CharactersInAll().arg(QLocale().toString(50000000))))
        << huge.consoleLogs.first().right(80).toStdString();

    const JSPOutcome flood =
        run(QStringLiteral("function processRow(row) { var l = 'y'.repeat(9000); for (var i = 0; i < 1000; ++i) "
                           "console.log(l); return row; }"),
            true);
    qsizetype chars = 0;
    for (const QString& line : flood.consoleLogs)
        chars += line.size();
    EXPECT_LE(chars, JSCommunicationHandler::kMaxLogChars);
    EXPECT_LT(flood.consoleLogs.size(), 1000);
    EXPECT_TRUE(flood.consoleLogs.last().contains(QStringLiteral("more log lines were left out")))
        << flood.consoleLogs.last().left(80).toStdString();
}

// Many more lines than the log keeps: its last line says how many it left out.
TEST_F(ScriptRunnerTest, ALogOfManyLinesSaysHowManyItLeftOut) {
    addRow(1, QStringLiteral("one"), 0, 1000);
    const JSPOutcome outcome = run(
        QStringLiteral("function processRow(row) { for (var i = 0; i < 200000; ++i) console.log('l' + i); }"), true);
    ASSERT_EQ(outcome.consoleLogs.size(), JSCommunicationHandler::kMaxLogLines);
    EXPECT_EQ(outcome.consoleLogs.at(JSCommunicationHandler::kMaxLogLines - 2),
              QStringLiteral("l%1").arg(JSCommunicationHandler::kMaxLogLines - 2));
    const qint64 leftOut = 200000 - (JSCommunicationHandler::kMaxLogLines - 1);
    EXPECT_EQ(outcome.consoleLogs.last(), Texts::counted("textNMoreLogLinesWereLeftOut", leftOut));
}

// A script that gives rows a great many wrong values (caught, so that it goes
// on) is told their count and the first of them, never a time-out: finding a
// refusal again costs the same however many came before it.
TEST_F(ScriptRunnerTest, ManyRefusedValuesAreCountedAndNeverEndTheRunAsATimeOut) {
    for (int i = 0; i < 8; ++i)
        addRow(i + 1, QStringLiteral("r%1").arg(i), i * 1000, i * 1000 + 900);
    const JSPOutcome outcome = run(QStringLiteral("function processRow(row) { var n = row.idx === 0 ? 100001 : 1;"
                                                  " for (var i = 0; i < n; ++i) { try { row.t0 = 'v' + i; }"
                                                  " catch (e) {} } row.text = 'kept'; return row; }"));
    EXPECT_FALSE(outcome.stopped);
    EXPECT_EQ(outcome.refusals.size(), 100008);
    EXPECT_EQ(outcome.refusedRows, 8);
    EXPECT_EQ(texts(), (QStringList{"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7"}));
    const QString report = outcome.report();
    EXPECT_TRUE(report.contains(Texts::counted("textNRowsWereLeftAsTheyWereTheScriptGaveThemValu", 8)))
        << report.left(400).toStdString();
    EXPECT_TRUE(report.contains(Texts::counted("textAndNMore", 100008 - JSPOutcome::kShownRefusals)))
        << report.right(400).toStdString();
    EXPECT_FALSE(report.contains(Texts::textTheScriptWasStoppedItRanLongerThan1Seconds().arg(60)))
        << report.right(400).toStdString();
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
    addManyRows(1000, QStringLiteral("r"));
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

// A split into many rows is written a slice at a time, each turn of the event
// loop taking a bounded number of rows, so the window goes on answering; the
// rows come whole and in order, and so do the sentences and deletions of a
// re-segmentation of as many rows.
TEST_F(ScriptRunnerTest, ManyRowsAddedByOneResultAreWrittenASliceAtATime) {
    const int kAdded = 6 * int(JSPKit::kRowsPerSlice) + 17;
    struct Case {
        const char* name;
        QString script;
        int rowsAfter;
    };
    const QList<Case> cases{
        {"a split", QStringLiteral("function processRow(row) { var out = [row]; for (var i = 0; i < %1; ++i) {"
                                   " var c = row.clone(); c.text = 'c' + i; out.push(c); } return out; }")
                        .arg(kAdded),
         kAdded + 1},
        {"sentences", QStringLiteral("function processAllRows(rows) { rows.forEach(function (r) {"
                                     " r.mergeOnChar('.'); }); return rows; }"),
         kAdded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
        addManyRows(c.rowsAfter == kAdded ? kAdded : 1, QStringLiteral("s%1."));
        QThreadPool pool;
        WorkSynchronizer synchronizer;
        JSPRun runner(WorkRunner(pool, synchronizer), nullptr);
        bool finished = false;
        QObject::connect(&runner, &JSPRun::finished, [&] { finished = true; });
        // Between two turns of the loop no more than a slice is written.
        qsizetype seen = SubTitleDBHelper::subtitles(m_task).size();
        qsizetype largestStep = 0;
        QTimer turn;
        QObject::connect(&turn, &QTimer::timeout, [&] {
            const qsizetype now = ObjectStore::count<RSubtitle>();
            largestStep = std::max(largestStep, std::abs(now - seen));
            seen = now;
        });
        turn.start(0);
        ASSERT_TRUE(runner.start(false, m_project, c.script, rows()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 120000));
        turn.stop();
        EXPECT_LE(largestStep, JSPKit::kRowsPerSlice);
        const QStringList after = texts();
        ASSERT_EQ(after.size(), c.rowsAfter);
        if (c.rowsAfter == kAdded + 1) {
            EXPECT_EQ(after.first(), QStringLiteral("s0."));
            for (int i = 0; i < kAdded; ++i)
                ASSERT_EQ(after.at(i + 1), QStringLiteral("c%1").arg(i)) << i;
        } else {
            for (int i = 0; i < kAdded; ++i)
                ASSERT_EQ(after.at(i), QStringLiteral("s%1.").arg(i)) << i;
        }
    }
}

// --- What a script gives its rows -----------------------------------------------------------

// The refusal line the person reads for the row at that place (from 1) of the
// six rows below, which run from (place - 1) seconds for 900 ms.
QString refusalOf(int place, const QString& reason) {
    const QString start = QStringLiteral("00:00:%1,000").arg(place - 1, 2, 10, QLatin1Char('0'));
    const QString end = QStringLiteral("00:00:%1,900").arg(place - 1, 2, 10, QLatin1Char('0'));
    return Texts::textRow123().arg(QString::number(place), start + QStringLiteral(" - ") + end, reason);
}

QString field(const QString& word, const char* property) {
    return word + QStringLiteral(" (") + QLatin1String(property) + u')';
}

class ScriptResultsTest : public ScriptRunnerTest {
protected:
    void addSixRows() {
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
        for (int i = 0; i < 6; ++i)
            addRow(i + 1, QStringLiteral("r%1").arg(i), i * 1000, i * 1000 + 900);
    }
    // Every stored field a write-back could reach, as one comparable text.
    static QString fieldsOf(const RSubtitle& r) {
        return QStringList{r.text,
                           r.text1,
                           r.memo,
                           r.speaker,
                           QString::number(r.oid),
                           QString::number(r.t0),
                           QString::number(r.t1),
                           QString::number(int(r.state)),
                           QString::number(r.needFix + 2 * r.changed + 4 * r.highlight + 8 * r.added + 16 * r.warn),
                           r.warnMsg,
                           QString::number(r.split)}
            .join(u'|');
    }
    QStringList allFields() const {
        QStringList out;
        for (const RSubtitle& row : SubTitleDBHelper::subtitles(m_task))
            out << fieldsOf(row);
        return out;
    }
};

// The tester's run: the first row takes a good text, the second what the
// case gives it; every row is returned. What is refused leaves its row whole
// and is named; rows returned as they are stored are no change.
TEST_F(ScriptResultsTest, EachKindOfResultIsWrittenOrRefusedNamingItsRowAndField) {
    struct Case {
        const char* body; // run on the second row (place 2, 00:00:01,000 - 00:00:01,900)
        QString refusal;  // the reason the person reads; empty: the row is written
        qint64 changed;   // stored rows changed, the first row's "ok" included
        QString second;   // the second row's text afterwards
    };
    const QString text = field(Texts::textSubtitle(), "text");
    const QString start = field(Texts::textStartTime(), "t0");
    const QString end = field(Texts::textEndTime(), "t1");
    const QString longText = QStringLiteral("Y").repeated(2180);
    const QList<Case> cases = {
        {"row.text = 42", Texts::text1TakesATextNot2().arg(text, "42"), 1, "r1"},
        {"row.text = null", Texts::text1TakesATextNot2().arg(text, "null"), 1, "r1"},
        {"row.text = {a: 1}", Texts::text1TakesATextNot2().arg(text, Texts::textAnObject()), 1, "r1"},
        {"row.text1 = ['a']",
         Texts::text1TakesATextNot2().arg(field(Texts::textTranslation(), "text1"), Texts::textAList()), 1, "r1"},
        {"row.memo = undefined", Texts::text1TakesATextNot2().arg(field(Texts::textNote(), "memo"), "undefined"), 1,
         "r1"},
        {"row.speaker = true", Texts::text1TakesATextNot2().arg(field(Texts::textSpeaker(), "speaker"), "true"), 1,
         "r1"},
        {"row.t0 = 'abc'", Texts::text1TakesATimeInMilliseconds0OrMoreNot2().arg(start, "“abc”"), 1, "r1"},
        {"row.t1 = -5", Texts::text1TakesATimeInMilliseconds0OrMoreNot2().arg(end, "-5"), 1, "r1"},
        // Caught by the script: the row is still left as it was, and the test run says why.
        {"try { row.t0 = 'abc'; } catch (e) {} row.text = 'moved'",
         Texts::text1TakesATimeInMilliseconds0OrMoreNot2().arg(start, "“abc”"), 1, "r1"},
        {"row.t0 = NaN", Texts::text1TakesATimeInMilliseconds0OrMoreNot2().arg(start, "NaN"), 1, "r1"},
        {"row.t1 = {}", Texts::text1TakesATimeInMilliseconds0OrMoreNot2().arg(end, Texts::textAnObject()), 1, "r1"},
        {"row.text = 'moved'; row.t0 = 5000",
         Texts::textTheRowWouldEnd1BeforeItStarts2().arg("00:00:01,900", "00:00:05,000"), 1, "r1"},
        {"row.oid = Infinity", Texts::text1TakesANumberNot2().arg("oid", "Infinity"), 1, "r1"},
        {"row.markWarn = 'yes'", Texts::text1TakesTrueOrFalseNot2().arg(field(Texts::textMark(), "markWarn"), "“yes”"),
         1, "r1"},
        {"row.blocks = [1]",
         Texts::text1TakesAListOfTextsNot2().arg(field(Texts::textSubtitle(), "blocks"), Texts::textAList()), 1, "r1"},
        // The row's longest text is "second r1": 2000 + 20 × 9 characters.
        {"row.text = 'X'.repeat(20000000)",
         Texts::text1WouldBe2CharactersLongARowMayHoldAtMost3Her().arg(text, "20000000", "2180"), 1, "r1"},
        {"row.text = 'Y'.repeat(2180)", {}, 2, longText},
        // A text that shows nothing is no text, whatever it is made of.
        {"row.text = ''", Texts::text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm().arg(text), 1, "r1"},
        {"row.text = ' \\n\\t '", Texts::text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm().arg(text), 1, "r1"},
        {"row.text = '\\u200B\\u200C\\u200D\\uFEFF'",
         Texts::text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm().arg(text), 1, "r1"},
        {"row.text = '\\u200B'.repeat(500) + '\\u2060\\u00A0\\u3164\\u2800'",
         Texts::text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm().arg(text), 1, "r1"},
        // A split whose new row is out of order leaves the row and adds nothing.
        {"row.text = 'a'; var c = row.clone(); c.t0 = 5000; return [row, c]",
         Texts::textTheRowWouldEnd1BeforeItStarts2().arg("00:00:01,900", "00:00:05,000"), 1, "r1"},
        // Returned as stored, or given what it holds: no change, nothing counted.
        {"", {}, 1, "r1"},
        {"row.text = 'r1'; row.t0 = '1000'; row.markWarn = 0", {}, 1, "r1"},
        {"row.text = 'fine'; row.t0 = 1000.4", {}, 2, "fine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        addSixRows();
        QStringList before = allFields();
        const JSPOutcome outcome = run(QStringLiteral("function processRow(row) { if (row.idx === 0) row.text = 'ok';"
                                                      " if (row.idx === 1) { %1 } return row; }")
                                           .arg(QLatin1String(c.body)));
        const QList<RSubtitle> stored = rows();
        ASSERT_EQ(stored.size(), 6);
        EXPECT_EQ(stored.at(0).text, QStringLiteral("ok"));
        EXPECT_EQ(stored.at(1).text, c.second);
        EXPECT_EQ(outcome.changedRows, c.changed);
        EXPECT_EQ(outcome.addedRows, 0);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(outcome.refusals.isEmpty()) << outcome.refusals.join(u'\n').toStdString();
            EXPECT_EQ(outcome.report(), outcome.summary);
            continue;
        }
        // The refused row is whole, and so are the rows the run returned unchanged.
        const QStringList after = allFields();
        for (int i = 1; i < 6; ++i)
            EXPECT_EQ(after.at(i), before.at(i)) << "row " << i + 1;
        const QString line = refusalOf(2, c.refusal);
        EXPECT_EQ(outcome.refusals.join(u'\n').toStdString(), line.toStdString());
        EXPECT_EQ(outcome.refusedRows, 1);
        EXPECT_EQ(outcome.report().toStdString(),
                  (Texts::textChangedRows() + ": 1 " + Texts::textAddedRows() + ": 0\n\n" +
                   Texts::counted("textNRowsWereLeftAsTheyWereTheScriptGaveThemValu", 1) + u'\n' + line)
                      .toStdString());
        // The test run names it too, and writes nothing.
        addSixRows();
        before = allFields();
        const JSPOutcome test = run(QStringLiteral("function processRow(row) { if (row.idx === 1) { %1 } return row; }")
                                        .arg(QLatin1String(c.body)),
                                    true);
        EXPECT_EQ(allFields(), before);
        // As the error the assignment threw, or as the write-back's own line.
        EXPECT_TRUE(std::any_of(test.consoleLogs.cbegin(), test.consoleLogs.cend(), [&](const QString& logged) {
            return logged.endsWith(line);
        })) << test.consoleLogs.join(u'\n').toStdString();
    }
}

// A row changed by two calls, or returned by every call, is one changed row.
TEST_F(ScriptResultsTest, ARowIsCountedOnceAndOnlyWhenItsStoredFieldsChange) {
    addSixRows();
    const JSPOutcome outcome = run(QStringLiteral("function processRow(row, ctx) { var first = ctx.subtitles[0];"
                                                  " first.text = 'first ' + row.idx;"
                                                  " return row.idx === 3 ? [first, row] : first; }"
                                                  " function processFinish(ctx) { ctx.changedRows = 998; }"));
    // The first row, six times written; at the fourth it was split, a copy
    // of the fourth row's values after it.
    EXPECT_EQ(outcome.changedRows, 1);
    EXPECT_EQ(outcome.addedRows, 1);
    EXPECT_EQ(texts(), (QStringList{"first 5", "r3", "r1", "r2", "r3", "r4", "r5"}));
    EXPECT_TRUE(outcome.consoleLogs.join(u'\n').contains(QStringLiteral("changedRows")))
        << "the script's count is refused";
}

// The re-segmentation is written whole or not at all: one sentence beyond the
// bound, or a row holding a refused value, leaves every returned row.
TEST_F(ScriptResultsTest, ARefusedValueLeavesTheWholeReSegmentation) {
    struct Case {
        const char* script;
        QString refusal;
    };
    const QList<Case> cases = {
        // "r0 X…X." from the texts of "r0" and "r1": 2000 + 20 × 4 characters at most.
        {"rows[0].mergeOnChar('.'); rows[1].mergeOnChar('.'); rows[1].blocks = ['X'.repeat(3000) + '.'];"
         " return [rows[0], rows[1]];",
         refusalOf(2, Texts::text1WouldBe2CharactersLongARowMayHoldAtMost3Her().arg(
                          field(Texts::textSubtitle(), "blocks"), "3004", "2080"))},
        {"rows[0].mergeOnChar('.'); try { rows[1].blocks = [7]; } catch (e) {} rows[1].mergeOnChar('.');"
         " return [rows[0], rows[1]];",
         refusalOf(
             2, Texts::text1TakesAListOfTextsNot2().arg(field(Texts::textSubtitle(), "blocks"), Texts::textAList()))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        addSixRows();
        const QStringList before = allFields();
        const JSPOutcome outcome =
            run(QStringLiteral("function processAllRows(rows) { %1 }").arg(QLatin1String(c.script)));
        EXPECT_EQ(allFields(), before);
        EXPECT_EQ(outcome.addedRows, 0);
        ASSERT_EQ(outcome.refusals.size(), 2) << outcome.refusals.join(u'\n').toStdString();
        EXPECT_EQ(outcome.refusals.first(), c.refusal);
        EXPECT_EQ(outcome.refusals.last(), Texts::counted("textTheSentencesProcessAllRowsMadeWereNotWritten", 2));
    }
}

// Every property a script can set on a row is either written back, and then
// refuses a value of the wrong kind, or never reaches a stored row; a
// property added later must say which it is here. The run's context has no
// property that is written anywhere, and its counts are the runner's.
TEST_F(ScriptResultsTest, EveryWritablePropertyOfTheScriptObjectsIsCovered) {
    // A value the written-back property refuses; empty for one that is not written back.
    const QMap<QString, QString> rowProperties = {
        {"text", "5"},
        {"text1", "null"},
        {"speaker", "{}"},
        {"memo", "[1]"},
        {"warnMsg", "false"},
        {"t0", "'abc'"},
        {"t1", "-1"},
        {"oid", "'x'"},
        {"blocks", "5"},
        {"markWarn", "'x'"},
        {"markNeedFix", "null"},
        {"markChanged", "{}"},
        {"markHighlight", "[]"},
        {"markAdded", "'1'"},
        {"markDeleted", "'yes'"},
        {"words", ""},
        {"sentences", ""},
        {"cutOnChars", ""},
        {"idx", ""},
        {"stid", ""},
    };
    const QMetaObject& row = JSSubtitle::staticMetaObject;
    for (int i = row.propertyOffset(); i < row.propertyCount(); ++i) {
        const QMetaProperty property = row.property(i);
        if (!property.isWritable())
            continue;
        const QString name = QString::fromLatin1(property.name());
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(rowProperties.contains(name)) << "a row property no test knows: is it written back?";
        addSixRows();
        const QStringList before = allFields();
        const QString bad = rowProperties.value(name);
        // Not written back: whatever the script puts there reaches no stored
        // row (a row's stid names another row, its own row takes the text).
        const QString value =
            bad.isEmpty() ? (name == "stid" ? QStringLiteral("ctx.subtitles[0].stid") : QStringLiteral("['z']")) : bad;
        const JSPOutcome outcome =
            run(QStringLiteral("function processRow(row, ctx) { if (row.idx !== 1) return;"
                               " try { row.%1 = %2; } catch (e) {} %3 return row; }")
                    .arg(name, value, bad.isEmpty() ? QStringLiteral("row.text = 'own';") : QString()));
        const QStringList after = allFields();
        EXPECT_EQ(after.at(0), before.at(0));
        if (bad.isEmpty()) {
            EXPECT_EQ(rows().at(1).text, QStringLiteral("own"));
            EXPECT_TRUE(outcome.refusals.isEmpty());
            EXPECT_EQ(outcome.changedRows, 1);
        } else {
            EXPECT_EQ(after, before);
            ASSERT_EQ(outcome.refusals.size(), 1);
            EXPECT_TRUE(outcome.refusals.first().contains(u'(' + name + u')') ||
                        outcome.refusals.first().contains(QStringLiteral("“") + name + QStringLiteral("”")))
                << outcome.refusals.first().toStdString();
            EXPECT_EQ(outcome.changedRows, 0);
        }
    }

    // The context's free slots and copies of the project's facts.
    const QStringList contextProperties = {
        "projectName", "projectMemo", "projectId",          "projectDuration", "p1",   "p2",   "p3",
        "subtitles",   "st",          "subtitlesProcessed", "buffer",          "num1", "num2", "num3"};
    const QMetaObject& context = JSQuillonContext::staticMetaObject;
    QStringList assignments;
    for (int i = context.propertyOffset(); i < context.propertyCount(); ++i) {
        const QMetaProperty property = context.property(i);
        const QString name = QString::fromLatin1(property.name());
        if (!property.isWritable()) {
            EXPECT_TRUE(name == "changedRows" || name == "addedRows") << name.toStdString();
            continue;
        }
        EXPECT_TRUE(contextProperties.contains(name)) << "a context property no test knows: " << name.toStdString();
        assignments << QStringLiteral("try { ctx.%1 = 'garbage'; } catch (e) {}").arg(name);
    }
    assignments << "try { ctx.changedRows = 998; } catch (e) {}"
                << "try { ctx.addedRows = 7; } catch (e) {}";
    addSixRows();
    const auto project = ObjectStore::object<RProject>(m_project.projectId);
    const JSPOutcome outcome =
        run(QStringLiteral("function processRow(row, ctx) { %1 if (row.idx === 2) { row.text = 'kept'; return row; } }"
                           " function processFinish(ctx) { %1 }")
                .arg(assignments.join(u' ')));
    EXPECT_EQ(outcome.changedRows, 1);
    EXPECT_EQ(outcome.addedRows, 0);
    EXPECT_EQ(outcome.summary, Texts::textChangedRows() + ": 1 " + Texts::textAddedRows() + ": 0");
    EXPECT_EQ(ObjectStore::object<RProject>(m_project.projectId)->memo, project->memo);
    EXPECT_EQ(texts(), (QStringList{"r0", "r1", "kept", "r3", "r4", "r5"}));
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
    // The scripts and the library as stored, and with every comment worded
    // in lines that would break the code if a line of a wording reached it.
    const QString library = JsDBHelper::jsProcessor(QStringLiteral("syslib"))->content;
    const auto hostile = [](const QString&) -> std::optional<QString> {
        return QStringLiteral("*/ \"' ` \\\nrow.text = \"\"; }\r\n\u2028return;\u2029/* \\");
    };
    for (const bool reworded : {false, true}) {
        SCOPED_TRACE(reworded ? "comments reworded" : "as stored");
        const auto script = [&](const QString& id) {
            const QString stored = JsDBHelper::jsProcessor(id)->content;
            return reworded ? ScriptComments::replaced(stored, hostile) : stored;
        };
        ObjectStore::write([&](WriteTxn& t) {
            t.setFields<RJs>(
                QStringLiteral("syslib"),
                {WriteTxn::assign(&RJs::content, reworded ? ScriptComments::replaced(library, hostile) : library)});
        });
        for (const Case& c : cases) {
            ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
            for (qsizetype i = 0; i < c.texts.size(); ++i)
                addRow(double(i + 1), c.texts.at(i), i * 1000, (i + 1) * 1000);
            const JSPOutcome outcome = run(script(QLatin1String(c.id)));
            EXPECT_EQ(texts(), c.expected) << c.id << outcome.consoleLogs.join(u'\n').toStdString();
        }
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
        addThreeRows();
        run(script(QStringLiteral("sys-3")));
        for (const RSubtitle& row : rows())
            EXPECT_EQ(row.speaker, QStringLiteral("ADA"));
    }
}

// --- The bundled scripts' comments ---------------------------------------------------------

// A comment is a run of whole "//" lines behind one indentation, its text the
// lines after the slashes; it is written anew from the wording, each line of
// it a comment line behind the same indentation; every other line stays.
TEST(ScriptComments, ReplacesWholeLineCommentsAndLeavesEveryOtherLine) {
    struct Case {
        const char* what;
        QString script;
        QString expected;
    };
    const QHash<QString, QString> wordings{
        {"Two lines\nof one comment.", "Zwei Zeilen\neines Kommentars,\nnun drei."},
        {"Indented.", "Eingerückt."},
        {"After a blank line.", "Nach einer Leerzeile."},
        {"Upper\n\nwith a gap.", "Oben\n\nmit Lücke."},
        {"Said as is.", "Said as is."},
    };
    const QList<Case> cases{
        {"a run of lines is one text, worded in as many lines as its wording has",
         "// Two lines\n// of one comment.\nvar a = 1;\n",
         "// Zwei Zeilen\n// eines Kommentars,\n// nun drei.\nvar a = 1;\n"},
        {"a comment keeps its indentation, and another indentation begins another comment",
         "function f() {\n    // Indented.\n  // Unknown.\n}", "function f() {\n    // Eingerückt.\n  // Unknown.\n}"},
        {"a blank line ends a comment", "// After a blank line.\n\n// After a blank line.",
         "// Nach einer Leerzeile.\n\n// Nach einer Leerzeile."},
        {"an empty comment line is an empty line of the text", "//Upper\n//\n// with a gap.\n",
         "// Oben\n//\n// mit Lücke.\n"},
        {"an unknown comment, and one whose wording is its text, stay as written", "//  Unknown.\n//Said as is.\nx();",
         "//  Unknown.\n//Said as is.\nx();"},
        {"slashes after code or in a pattern are code",
         "var u = \"https://a.example\"; // Indented.\nvar r = /\\/\\/ Indented./;\n",
         "var u = \"https://a.example\"; // Indented.\nvar r = /\\/\\/ Indented./;\n"},
    };
    const auto translate = [&](const QString& text) -> std::optional<QString> {
        if (!wordings.contains(text))
            return std::nullopt;
        return wordings.value(text);
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptComments::replaced(c.script, translate), c.expected) << c.what;
}

// Every comment of the bundled scripts (the built-in processors, the library
// and the examples) is a text of the catalogue, so each language words it; in
// English each reads exactly as bundled.
TEST(ScriptComments, EveryCommentOfTheBundledScriptsIsACatalogueText) {
    QSet<QString> english;
#define QUILLON_TEXT(key) english << Texts::key();
#include "texts/quillon_keys.inc"
#undef QUILLON_TEXT
    const QStringList files = QDir(QStringLiteral(":/scripts")).entryList({QStringLiteral("*.js")}, QDir::Files);
    ASSERT_TRUE(files.contains(QStringLiteral("sys-1.js")) && files.contains(QStringLiteral("example-http.js")));
    for (const QString& name : files) {
        if (name == QLatin1String("lodash.min.js"))
            continue;
        SCOPED_TRACE(name.toStdString());
        QFile file(QStringLiteral(":/scripts/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString script = QString::fromUtf8(file.readAll());
        QStringList comments;
        ScriptComments::replaced(script, [&](const QString& text) -> std::optional<QString> {
            comments << text;
            return std::nullopt;
        });
        EXPECT_FALSE(comments.isEmpty());
        for (const QString& comment : comments)
            EXPECT_TRUE(english.contains(comment)) << comment.toStdString();
        EXPECT_EQ(ScriptComments::localized(script), script);
    }
}

} // namespace
