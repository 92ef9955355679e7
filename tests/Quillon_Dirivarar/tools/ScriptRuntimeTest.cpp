// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/JSCommunicationHandler.h"
#include "tools/JSScriptObjects.h"
#include "tools/JSWatchdog.h"

#include "support/LoopbackHttpServer.h"

#include "data/MDBHelper.h"
#include "data/RTemplate.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJSEngine>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>

using namespace std::chrono_literals;

namespace {

// What the clipboard and save bridges asked for, from the run's thread.
class ScriptRecordingPort : public JSScriptPort {
public:
    // Called on whichever thread runs the script, while a test reads the lists from its own. Both
    // sides take m_mutex, so no list is read while it grows.
    void writeClipboard(const QString& text) override {
        std::lock_guard lock(m_mutex);
        m_clipboard << text;
    }
    void saveTextPanel(const QString& text, const QString& name, const QString& ext) override {
        std::lock_guard lock(m_mutex);
        // The three arguments are joined with bars so that one string comparison checks them all.
        // A file without an extension still ends in a bar: text "plain" and name "notes" give
        // "plain|notes|".
        m_panels << text + "|" + name + "|" + ext;
    }
    // Returns a copy made under the lock, so the caller can go on using the list while a run
    // writes more.
    QStringList clipboard() const {
        std::lock_guard lock(m_mutex);
        return m_clipboard;
    }
    QStringList panels() const {
        std::lock_guard lock(m_mutex);
        return m_panels;
    }

private:
    // Mutable because the const getters have to lock it too.
    mutable std::mutex m_mutex;
    QStringList m_clipboard;
    QStringList m_panels;
};

// Accepts connections and answers each request after a delay, or never when
// the delay is negative: a slow or silent server.
class ScriptSlowServer {
public:
    // The server and its sockets live on the thread that constructs them and work only while that
    // thread handles events. In these tests that is the test's thread, inside the loop of
    // runOnWorker.
    explicit ScriptSlowServer(int delayMs) : m_delayMs(delayMs) {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(&m_server);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    // Nothing is parsed: each arrival of bytes counts as one request, which fits
                    // the short GETs sent here. The count goes up before the delay is looked at,
                    // so a test can tell that a silent server has been reached while the client
                    // still waits.
                    ++m_requests;
                    if (m_delayMs < 0)
                        return;
                    // The socket is the timer's context object, so when the connection goes away
                    // before the delay is over, the answer is dropped instead of being written to
                    // a deleted socket. The Content-Length of 4 is the length of "late" and has to
                    // change with it.
                    QTimer::singleShot(m_delayMs, socket, [socket] {
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nlate");
                        socket->disconnectFromHost();
                    });
                });
            }
        });
        // No port is given, so the system picks a free one. url() reads it back, which is why it
        // gives a usable address only after this call.
        m_server.listen(QHostAddress::LocalHost);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/slow").arg(m_server.serverPort()); }
    int requests() const { return m_requests; }

private:
    QTcpServer m_server;
    int m_delayMs;
    std::atomic<int> m_requests{0};
};

// What is left of a run once its handler is gone. Everything here is a plain value, copied out
// while the handler still lives, so tests can check it after the thread has ended. runOnWorker
// fills ms; runHere leaves it at 0.
struct ScriptOutcome {
    QStringList logs;
    QString lastException;
    QStringList notes; // what the test's own steps wrote down
    qint64 ms = 0;
};

using ScriptSteps = std::function<void(JSCommunicationHandler&, ScriptOutcome&)>;

// Gives each test a store without scripts, a loopback web server and a recording port, and runs
// scripts against them. Both run helpers keep one order: evaluate the script, run the test's
// steps, then copy the logs and the last exception. Lines that the steps cause are therefore part
// of the outcome.
class ScriptRuntimeTest : public testing::Test {
protected:
    ScriptRuntimeTest() : m_database(m_dir.filePath(QStringLiteral("default.sqlite"))) {
        ObjectStore::open();
        // Each handler runs the stored "syslib" row before its script, so a library left by an
        // earlier test would add its globals and log lines to this one.
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RJs>(); });
        // With this policy Qt follows redirects by itself, except from https to http. The redirect
        // test depends on it: "/to-target" has to end in the body of "/target".
        m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        EXPECT_TRUE(m_server.listen());
    }
    // Closes only the connection of the test's own thread. A worker thread closes its own at the
    // end of runOnWorker.
    ~ScriptRuntimeTest() override { ObjectStore::closeThreadConnection(); }

    // The options hold pointers to members of the fixture, so they may not outlive the test. A
    // test that needs a limit, a time-out or a cancel token changes the returned copy and passes
    // it to runOnWorker.
    JSRuntimeOptions options() {
        JSRuntimeOptions o;
        o.network = &m_network;
        o.port = &m_port;
        return o;
    }

    // A run on a thread of its own, as the runner makes them; this thread
    // handles events meanwhile (the HTTP requests are made here).
    ScriptOutcome runOnWorker(const QString& script, const ScriptSteps& steps = {},
                              std::optional<JSRuntimeOptions> given = std::nullopt) {
        const JSRuntimeOptions o = given ? *given : options();
        ScriptOutcome outcome;
        // The lambda captures the locals of this function by reference. That works because the
        // function does not return before thread->wait() has seen the thread end.
        QThread* thread = QThread::create([&] {
            QElapsedTimer timer;
            timer.start();
            {
                // The handler is made, used and destroyed on the worker, inside a block of its
                // own. Its logs have to be copied before the block ends, its teardown counts
                // towards ms, and it is gone before the thread's store connection is closed.
                JSCommunicationHandler handler(o);
                handler.evaluate(script);
                if (steps)
                    steps(handler, outcome);
                outcome.logs = handler.consoleLogs();
                outcome.lastException = handler.lastExceptionMsg();
            }
            outcome.ms = timer.elapsed();
            // The connection belongs to the thread, so it has to be closed here. The fixture's
            // destructor runs on another thread and does not reach it.
            ObjectStore::closeThreadConnection();
        });
        QEventLoop loop;
        // Connected before the start, since a short script may end before the loop runs. The
        // signal comes from another thread and is therefore queued, so the quit waits in the event
        // queue and still ends exec().
        QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
        thread->start();
        loop.exec();
        // finished is emitted shortly before the thread has really ended. Deleting a QThread that
        // still runs aborts the program, so the join has to come between the signal and the
        // delete.
        thread->wait();
        delete thread;
        return outcome;
    }

    // A run on this thread, for scripts that make no request.
    ScriptOutcome runHere(const QString& script, const ScriptSteps& steps = {}) {
        ScriptOutcome outcome;
        // The handler lives on the test's thread, where m_network lives as well. _http calls are
        // refused in that arrangement, as RequestsOnTheManagersOwnThreadAreRefused shows, so
        // scripts that need an answer go through runOnWorker.
        JSCommunicationHandler handler(options());
        handler.evaluate(script);
        if (steps)
            steps(handler, outcome);
        outcome.logs = handler.consoleLogs();
        outcome.lastException = handler.lastExceptionMsg();
        return outcome;
    }

    // Has to be called before the run that should see it, because the library is read when a run
    // begins. The id is fixed, so a second call replaces the first content.
    static void storeSyslib(const QString& content) {
        RJs js;
        js.id = QStringLiteral("syslib");
        js.content = content;
        ObjectStore::write([&](WriteTxn& t) { t.put(js); });
    }

    QString url(const QString& path) const { return m_server.baseUrl().toString() + path; }

    // Members are initialised in the order they are declared, and m_database takes its path from
    // m_dir, so the directory has to stay above it. Destruction goes the other way round: the
    // directory is removed after the database object is gone.
    QTemporaryDir m_dir;
    MDBHelper m_database;
    QNetworkAccessManager m_network;
    LoopbackHttpServer m_server;
    ScriptRecordingPort m_port;
};

// needFix, changed and highlight are set on purpose: a script's row is expected to start with its
// marks off, and only a stored row that has them on can show that. The default id and the oid, 7
// and 12, come back in the expected texts as stid and oid.
RSubtitle scriptRow(const QString& text, qint64 t0 = 0, qint64 t1 = 1000, qint64 id = 7) {
    RSubtitle s;
    s.id = id;
    s.oid = 12;
    s.text = text;
    s.text1 = QStringLiteral("second");
    s.speaker = QStringLiteral("Ada");
    s.memo = QStringLiteral("note");
    s.warnMsg = QStringLiteral("warn");
    s.t0 = t0;
    s.t1 = t1;
    s.needFix = true;
    s.changed = true;
    s.highlight = true;
    return s;
}

// The text as a script's string literal.
QString scriptQuoted(const QString& text) {
    // Puts a backslash before each quote and backslash: a"b becomes "a\"b". Line breaks are not
    // escaped, so the text must be a single line. For such texts the result also equals what
    // JSON.stringify prints, and the redirect test compares bodies that way.
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\';
        out += c;
    }
    return out + u'"';
}

// The file name has two dots so that tests can see where it is cut: projectName is expected to be
// "Talk.final", without the last suffix only. The audio length of 90500 comes back unchanged as
// projectDuration.
RProject scriptProject() {
    RProject p;
    p.projectId = QStringLiteral("p-1");
    p.fileName = QStringLiteral("Talk.final.mp4");
    p.memo = QStringLiteral("project memo");
    p.audioLen = 90500;
    return p;
}

// Builds a context over rows of the given texts and hands the script globals
// row (the first row) and context.
struct ScriptObjects {
    // This struct frees nothing. The context is handed to the handler through own(), so use both
    // members only while that handler lives, which here means inside the steps.
    JSQuillonContext* context = nullptr;
    QList<JSSubtitle*> rows;

    ScriptObjects(JSCommunicationHandler& handler, const QList<RSubtitle>& stored) {
        // The position in the list becomes the row's idx, counted from 0.
        for (qsizetype i = 0; i < stored.size(); ++i)
            rows << new JSSubtitle(stored[i], i);
        context = handler.own(std::make_unique<JSQuillonContext>(scriptProject(), rows));
        // wrap() gives the script a value for the same C++ object, so what the script sets can be
        // read from context and rows afterwards. With no stored rows the global row is not defined
        // at all, and a script that names it gets a ReferenceError.
        QJSValue global = handler.context()->globalObject();
        global.setProperty(QStringLiteral("context"), handler.wrap(context));
        if (!rows.isEmpty())
            global.setProperty(QStringLiteral("row"), handler.wrap(rows.first()));
    }
};

// ---- Console, errors, globals ---------------------------------------------------

TEST_F(ScriptRuntimeTest, ConsoleAndUncaughtExceptionsAreTheLogLines) {
    struct Case {
        const char* script;
        QStringList logs; // an entry ending in "*" matches by its start
    };
    // Only the first argument is logged, so ('a', 'b') gives "a", and a call without arguments
    // logs "undefined". The console object has no warn or error, so calling them is a TypeError of
    // the script.
    const Case cases[] = {
        {"console.log('a', 'b')", {"a"}},
        {"console.log({})", {"[object Object]"}},
        {"console.log(undefined)", {"undefined"}},
        {"console.log()", {"undefined"}},
        {"console.log([1, 'x'])", {"1,x"}},
        {"console.warn('x')", {"TypeError*"}},
        {"console.error('x')", {"TypeError*"}},
        {"throw 'plain text'", {"plain text"}},
        {"throw {toString: function () { return 'own text' }}", {"own text"}},
        {"syntax error here(", {"SyntaxError*"}},
        {"console.log(1); throw new Error('boom'); console.log(2)", {"1", "Error: boom"}},
        // An error object that is made, not thrown, is just a value.
        {"new Error('made')", {}},
        {"function deep() { return deep() + 1 } deep()", {"RangeError*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const ScriptOutcome out = runHere(QString::fromUtf8(c.script));
        // An assertion, not an expectation: the loop below indexes out.logs by the expected lines
        // and would run past its end if there were fewer.
        ASSERT_EQ(out.logs.size(), c.logs.size()) << out.logs.join(" | ").toStdString();
        for (qsizetype i = 0; i < c.logs.size(); ++i) {
            if (c.logs[i].endsWith('*'))
                EXPECT_TRUE(out.logs[i].startsWith(c.logs[i].chopped(1))) << out.logs[i].toStdString();
            else
                EXPECT_EQ(out.logs[i], c.logs[i]);
        }
        // A case counts as throwing when it expects lines and does not begin with a console.log
        // call. The case that logs 1 and then throws "boom" begins that way too, so it is checked
        // by its log lines alone. The Error that is only made expects no lines and is left out as
        // well.
        const bool threw = !c.logs.isEmpty() && !QString::fromUtf8(c.script).startsWith("console.log(");
        if (threw) {
            EXPECT_EQ(out.lastException, out.logs.last());
        }
    }
}

TEST_F(ScriptRuntimeTest, ScriptsSeeLodashAndTheBridgesAndNothingElse) {
    // typeof of a name that does not exist gives "undefined" without an exception, so one line can
    // probe several names. For lodash, chunk([1, 2, 3], 2) gives [[1, 2], [3]], hence the 2 after
    // the version.
    const ScriptOutcome out =
        runHere("console.log([typeof XMLHttpRequest, typeof require, typeof Qt, typeof print, typeof __bridge,"
                " typeof setTimeout, typeof fetch].join(' '));"
                "console.log(typeof _ + ' ' + _.VERSION + ' ' + _.chunk([1, 2, 3], 2).length);"
                "console.log([typeof _consoleLog, typeof _qnLibWriteClipboard, typeof _qnLibSaveToFile,"
                " typeof qnLib.writeClipboard, typeof _http.get, typeof _http.post, typeof _http.header].join(' '))");
    EXPECT_EQ(out.logs,
              (QStringList{"undefined undefined undefined undefined undefined undefined undefined",
                           "function 4.17.21 2", "function function function function function function function"}));
}

TEST_F(ScriptRuntimeTest, SyslibRunsBeforeTheBridgesAndItsFunctionsUseThemLater) {
    // Its functions and vars are globals of the run (its top-level let and
    // const stay inside its own evaluation, as the engine scopes them).
    storeSyslib("var sysFactor = 3;\n"
                "const sysOffset = 1;\n"
                "function sysHelper(x) { console.log('helper ' + (x * sysFactor - sysOffset)) }\n"
                "console.log('at the top');");
    // The library's last line fails because console does not exist yet, which is the
    // ReferenceError expected first. Its var and function are in place by then. sysHelper looks
    // console up only when it is called, so it can log: 2 * 3 - 1 gives "helper 5".
    const ScriptOutcome out = runOnWorker("sysHelper(2); console.log(sysFactor)");
    ASSERT_EQ(out.logs.size(), 3) << out.logs.join(" | ").toStdString();
    EXPECT_TRUE(out.logs[0].startsWith("ReferenceError")) << out.logs[0].toStdString();
    EXPECT_EQ(out.logs[1], "helper 5");
    EXPECT_EQ(out.logs[2], "3");

    // A broken library leaves the run going; an edit shows at the next run.
    storeSyslib("this is not javascript(");
    const ScriptOutcome broken = runOnWorker("console.log(typeof sysHelper)");
    // One line is the library's SyntaxError and one is the script's own. "undefined" also shows
    // that sysHelper from the run before did not carry over.
    ASSERT_EQ(broken.logs.size(), 2);
    EXPECT_TRUE(broken.logs[0].startsWith("SyntaxError"));
    EXPECT_EQ(broken.logs[1], "undefined");
}

TEST_F(ScriptRuntimeTest, TwoRunsShareNothing) {
    m_server.setRoute("/h", LoopbackHttpServer::Reply{200, {}, "ok"});
    const ScriptOutcome first = runOnWorker("_http.header('X-Run', 'one'); var leaked = 1; console.log('one')");
    // The first run stores a header and a global but sends nothing. The one request the server
    // sees is therefore the second run's, and it must carry no X-Run.
    const ScriptOutcome second =
        runOnWorker(QStringLiteral("console.log(typeof leaked); console.log(_http.get('%1'))").arg(url("/h")));
    EXPECT_EQ(first.logs, QStringList{"one"});
    EXPECT_EQ(second.logs, (QStringList{"undefined", "ok"}));
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_TRUE(m_server.requests()[0].header("X-Run").isEmpty());
}

TEST_F(ScriptRuntimeTest, EntryPointsAreLookedUpAtTheCallAndMissingOnesAreSkipped) {
    const ScriptOutcome out =
        runHere("var processFinish = 5; var processAllRows = null;", [](JSCommunicationHandler& h, ScriptOutcome& o) {
            ScriptObjects objects(h, {scriptRow("a")});
            // A null or missing entry point is no call at all, and the optional comes back empty.
            o.notes << (h.callProcessAllRows(objects.rows, objects.context) ? "all" : "-");
            o.notes << (h.callGlobal("processRow", {}) ? "row" : "-");
            // processFinish holds the number 5, which is neither null nor missing, so it is called
            // and fails. The optional then has a value, undefined, and the TypeError goes to the
            // log. So a filled optional means that a call was tried, not that it worked.
            const auto finish = h.callProcessFinish(objects.context);
            o.notes << (finish && finish->isUndefined() ? "finish undefined" : "?");
            // A getter that throws is an exception of the call.
            h.evaluate("Object.defineProperty(this, 'processRow', {get: function () "
                       "{ throw new Error('no rows today') }})");
            o.notes << (h.callGlobal("processRow", {}) ? "threw" : "-");
            // Defined later, found at the next call.
            h.evaluate("function processFinish(c) { console.log(c.projectId) }");
            // The declaration evaluated just above has replaced the 5, and no step is needed to
            // make the handler notice.
            h.callProcessFinish(objects.context);
        });
    EXPECT_EQ(out.notes, (QStringList{"-", "-", "finish undefined", "threw"}));
    ASSERT_EQ(out.logs.size(), 3);
    EXPECT_TRUE(out.logs[0].startsWith("TypeError")) << out.logs[0].toStdString();
    EXPECT_EQ(out.logs[1], "Error: no rows today");
    EXPECT_EQ(out.logs[2], "p-1");
}

TEST_F(ScriptRuntimeTest, ProcessAllRowsGetsOneArrayOfTheRowObjects) {
    // The === holds only when both ways to a row give the same script object, so a script may
    // compare rows by identity. The rows are returned in reverse so that the notes "b", "a" can
    // only come from the script's own array.
    const ScriptOutcome out =
        runHere("function processAllRows(rows, ctx) {"
                "  console.log(rows.length + ' ' + Array.isArray(rows) + ' ' + (rows[1] === ctx.subtitles[1]));"
                "  return [rows[1], rows[0]] }",
                [](JSCommunicationHandler& h, ScriptOutcome& o) {
                    ScriptObjects objects(h, {scriptRow("a"), scriptRow("b")});
                    const auto result = h.callProcessAllRows(objects.rows, objects.context);
                    // Both optionals may be empty, after a skipped call or a value that is not a
                    // list of rows. The notes then stay empty and the comparison at the end fails.
                    const auto rows = result ? JSSubtitle::listFromValue(*result) : std::nullopt;
                    if (rows)
                        for (JSSubtitle* r : *rows)
                            o.notes << r->text;
                });
    EXPECT_EQ(out.logs, QStringList{"2 true true"});
    EXPECT_EQ(out.notes, (QStringList{"b", "a"}));
}

// ---- Clipboard and save panels --------------------------------------------------

TEST_F(ScriptRuntimeTest, ClipboardAndSaveRequestsAreLoggedAndHandedOn) {
    const ScriptOutcome out = runOnWorker("qnLib.writeClipboard('x');"
                                          "qnLib.saveToFile('report text', '/tmp/out/report.txt');"
                                          "qnLib.saveToFile('plain', 'notes');"
                                          "qnLib.saveToFile(42, 'a/b.tar.gz')");
    // The log keeps the path as the script gave it, while the panel gets it without its directory
    // and split at the last dot: "a/b.tar.gz" becomes the name "b.tar" and the extension "gz". The
    // text 42 arrives as the string "42".
    EXPECT_EQ(out.logs, (QStringList{"write clipboard: x", "save to file: /tmp/out/report.txt", "save to file: notes",
                                     "save to file: a/b.tar.gz"}));
    EXPECT_EQ(m_port.clipboard(), QStringList{"x"});
    EXPECT_EQ(m_port.panels(), (QStringList{"report text|report|txt", "plain|notes|", "42|b.tar|gz"}));
}

TEST_F(ScriptRuntimeTest, ALoopCannotFloodTheDesktop) {
    const ScriptOutcome out = runHere("for (var i = 0; i < 60; i++) { qnLib.writeClipboard('c' + i); "
                                      "qnLib.saveToFile('s', 'f' + i + '.txt') }");
    // Each of the 60 rounds asks once for either bridge, so accepted and refused requests add up
    // to 60. Neither cap may be raised above 60 without raising the loop's count, or the loop will
    // no longer reach it.
    EXPECT_EQ(m_port.clipboard().size(), JSCommunicationHandler::kMaxClipboardWrites);
    EXPECT_EQ(m_port.panels().size(), JSCommunicationHandler::kMaxSavePanels);
    EXPECT_EQ(out.logs.filter("write clipboard refused").size(), 60 - JSCommunicationHandler::kMaxClipboardWrites);
    EXPECT_EQ(out.logs.filter("save to file refused").size(), 60 - JSCommunicationHandler::kMaxSavePanels);
}

TEST_F(ScriptRuntimeTest, TheDesktopClipboardHoldsTheTextOnceTheQueueHasRun) {
    JSRuntimeOptions o = options();
    // Without a port the text goes to the real desktop clipboard. The process id in the text keeps
    // it apart from what another process left there.
    o.port = nullptr;
    const QString text = QStringLiteral("from a script %1").arg(QCoreApplication::applicationPid());
    runOnWorker(QStringLiteral("qnLib.writeClipboard('%1')").arg(text), {}, o);
    QElapsedTimer timer;
    timer.start();
    // The run has ended, but its write may still wait in this thread's event queue. Each pass
    // handles events for at most 50 ms, and the wait gives up after 5 seconds so that a lost write
    // fails the test instead of hanging it.
    while (QGuiApplication::clipboard()->text() != text && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

TEST_F(ScriptRuntimeTest, ALongLogKeepsItsStartAndCountsTheRest) {
    const qsizetype extra = 5;
    const ScriptOutcome out = runHere(QStringLiteral("for (var i = 0; i < %1; i++) console.log(i)")
                                          .arg(JSCommunicationHandler::kMaxLogLines + extra));
    ASSERT_EQ(out.logs.size(), JSCommunicationHandler::kMaxLogLines);
    EXPECT_EQ(out.logs.first(), "0");
    // The notice takes the last of the kMaxLogLines places, so one more line falls out than the
    // script logged over the limit: 5 over the limit give a count of 6.
    EXPECT_EQ(out.logs.last(), Texts::counted("textNMoreLogLinesWereLeftOut", extra + 1));
    EXPECT_TRUE(out.logs.last().contains(QString::number(extra + 1))) << out.logs.last().toStdString();
}

// ---- HTTP -----------------------------------------------------------------------

TEST_F(ScriptRuntimeTest, StoredHeadersGoWithEveryRequestAndReplaceTheContentType) {
    m_server.setRoute("/obj", LoopbackHttpServer::json(R"({"ok":true,"n":[1,2]})"));
    m_server.setRoute("/text", LoopbackHttpServer::Reply{200, {}, "plain"});
    const ScriptOutcome out = runOnWorker(QStringLiteral("console.log(JSON.stringify(_http.post('%1', {a: 1})));"
                                                         "_http.header('Content-Type', 'text/plain');"
                                                         "_http.header('X-Token', 'one');"
                                                         "_http.header('X-Token', 'two');"
                                                         "console.log(JSON.stringify(_http.post('%1', {a: 1})));"
                                                         "console.log(_http.get('%2'))")
                                              .arg(url("/obj"), url("/text")));
    // Only the header changes: the object is still sent as JSON under text/plain, as the two equal
    // request bodies below show.
    EXPECT_EQ(out.logs, (QStringList{R"({"ok":true,"n":[1,2]})", R"({"ok":true,"n":[1,2]})", "plain"}));
    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, R"({"a":1})");
    EXPECT_EQ(requests[0].header("Content-Type"), "Application/json");
    EXPECT_EQ(requests[1].body, R"({"a":1})");
    // Counted by hand over the raw headers, since a lookup by name could hide a second
    // Content-Type. Header names have no case, so the comparison ignores it.
    int contentTypes = 0;
    for (const auto& [name, value] : requests[1].headers)
        contentTypes += name.compare("Content-Type", Qt::CaseInsensitive) == 0;
    EXPECT_EQ(contentTypes, 1);
    EXPECT_EQ(requests[1].header("Content-Type"), "text/plain");
    EXPECT_EQ(requests[1].header("X-Token"), "two");
    EXPECT_EQ(requests[2].method, "GET");
    EXPECT_EQ(requests[2].header("X-Token"), "two");
}

TEST_F(ScriptRuntimeTest, GetGivesAnyBodyAndPostOnlyObjects) {
    m_server.setRoute("/missing", LoopbackHttpServer::Reply{404, {}, "missing page"});
    m_server.setRoute("/broken", LoopbackHttpServer::Reply{500, {}, "{\"error\":1}"});
    m_server.setRoute("/array", LoopbackHttpServer::json("[1,2]"));
    m_server.setRoute("/number", LoopbackHttpServer::json("5"));
    m_server.setRoute("/invalid", LoopbackHttpServer::json("{nope"));
    // The byte E9 opens a sequence of three bytes in UTF-8, and here the text ends after it. In
    // the next route a space follows it instead. Neither body is valid UTF-8, and for both get is
    // expected to give an empty string.
    m_server.setRoute("/latin1", LoopbackHttpServer::Reply{200, {}, "caf\xe9"});
    m_server.setRoute("/latin1-inside", LoopbackHttpServer::Reply{200, {}, "caf\xe9 au lait"});
    m_server.setRoute("/hangup", LoopbackHttpServer::Reply{200, {}, {}, true});
    // Answers with the size of the body it received, which shows what was really sent: [1] is
    // three bytes of JSON, and a value that cannot be encoded arrives as 0.
    m_server.setRoute("/echo", [](const LoopbackHttpServer::Request& r) {
        return LoopbackHttpServer::json("{\"length\":" + QByteArray::number(r.body.size()) + "}");
    });
    struct Case {
        const char* call;
        QString result;
    };
    // The status code does not matter: the bodies of a 404 and a 500 reach the script. What post
    // cannot give as an object, such as an array, a number, broken JSON or a failed request,
    // becomes {}.
    const Case cases[] = {
        {"_http.get('%1/missing')", "missing page"},
        {"JSON.stringify(_http.post('%1/broken', {}))", "{\"error\":1}"},
        {"JSON.stringify(_http.post('%1/array', {}))", "{}"},
        {"JSON.stringify(_http.post('%1/number', {}))", "{}"},
        {"JSON.stringify(_http.post('%1/invalid', {}))", "{}"},
        {"JSON.stringify(_http.post('%1/echo', [1]))", "{\"length\":3}"},
        // What cannot be encoded goes without a body.
        {"JSON.stringify(_http.post('%1/echo', 'text'))", "{\"length\":0}"},
        {"(function () { var a = {}; a.self = a; return JSON.stringify(_http.post('%1/echo', a)) })()",
         "{\"length\":0}"},
        {"JSON.stringify(_http.get('%1/latin1'))", "\"\""},
        {"JSON.stringify(_http.get('%1/latin1-inside'))", "\"\""},
        {"JSON.stringify(_http.get('%1/hangup'))", "\"\""},
        {"JSON.stringify(_http.post('%1/hangup', {}))", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // The inner arg puts the server's address into the call first, and the outer one then puts
        // the finished call into console.log.
        const ScriptOutcome out = runOnWorker(
            QStringLiteral("console.log(%1)").arg(QString::fromUtf8(c.call).arg(m_server.baseUrl().toString())));
        ASSERT_FALSE(out.logs.isEmpty());
        // Only the last line is compared, because a failed request may log an error line before
        // the result.
        EXPECT_EQ(out.logs.last(), c.result);
    }
}

TEST_F(ScriptRuntimeTest, OnlyWebAddressesAreFetchedAndRedirectsStayOnTheWeb) {
    m_server.setRoute("/target", LoopbackHttpServer::Reply{200, {}, "target body"});
    m_server.setRoute("/to-target", LoopbackHttpServer::Reply{302, {{"Location", "/target"}}, "moved"});
    m_server.setRoute("/to-file", LoopbackHttpServer::Reply{302, {{"Location", "file:///etc/hostname"}}, "moved"});
    m_server.setRoute("/to-qrc", LoopbackHttpServer::Reply{307, {{"Location", "qrc:/scripts/lodash.min.js"}}, "moved"});
    struct Case {
        QString address;
        QString body;
        const char* logLine; // the first log line, by its start
    };
    // The refused addresses include ones that Qt could open by itself, such as file and qrc, and
    // ones without a usable host. For the last two redirects only the prefix is compared, since
    // the rest of the line is not this program's text.
    const Case cases[] = {
        {url("/to-target"), "target body", nullptr},
        {"file:///etc/hostname", "", "_http error: get: the address is not an http or https address"},
        {"qrc:/scripts/lodash.min.js", "", "_http error: get: the address is not an http or https address"},
        {"ftp://127.0.0.1/x", "", "_http error: get: the address is not an http or https address"},
        {"not a url at all", "", "_http error: get: the address is not an http or https address"},
        {"", "", "_http error: get: the address is not an http or https address"},
        {"http://", "", "_http error: get: the address is not an http or https address"},
        // Qt's own redirect handling refuses these schemes before our check does.
        {url("/to-file"), "", "_http error: get: "},
        {url("/to-qrc"), "", "_http error: get: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const ScriptOutcome out = runOnWorker(QStringLiteral("var b = _http.get(%1); console.log(JSON.stringify(b)); "
                                                             "console.log(JSON.stringify(_http.post(%1, {})))")
                                                  .arg(scriptQuoted(c.address)));
        ASSERT_GE(out.logs.size(), 2) << out.logs.join(" | ").toStdString();
        // Searched for among all lines, because an error line may come before it. The script logs
        // the body through JSON.stringify, so the expected text is quoted the same way.
        EXPECT_TRUE(out.logs.contains(scriptQuoted(c.body)));
        // Holds for the working redirect too: "target body" is not JSON, so post gives an empty
        // object.
        EXPECT_EQ(out.logs.last(), "{}") << "post";
        if (c.logLine) {
            EXPECT_TRUE(out.logs.first().startsWith(QString::fromUtf8(c.logLine))) << out.logs.first().toStdString();
        }
    }
}

TEST_F(ScriptRuntimeTest, BadHeadersAreNotStored) {
    m_server.setRoute("/h", LoopbackHttpServer::Reply{200, {}, "ok"});
    // The doubled backslashes reach the script as \r\n, which its string literal turns into a real
    // line break. Stored as it is, that value would start a second header line in the request. The
    // space and the empty name are not allowed in a header name either.
    const ScriptOutcome out = runOnWorker(QStringLiteral("_http.header('X-Evil', 'a\\r\\nX-Injected: 1');"
                                                         "_http.header('Bad Name', 'v');"
                                                         "_http.header('', 'v');"
                                                         "_http.header('X-Good', 'fine');"
                                                         "console.log(_http.get('%1'))")
                                              .arg(url("/h")));
    // One line for each refused header. A refusal is not an exception, so the script goes on and
    // its good header is sent.
    EXPECT_EQ(out.logs.filter("_http error: header:").size(), 3);
    EXPECT_EQ(out.logs.last(), "ok");
    ASSERT_EQ(m_server.requests().size(), 1);
    const auto request = m_server.requests()[0];
    EXPECT_TRUE(request.header("X-Injected").isEmpty());
    EXPECT_TRUE(request.header("X-Evil").isEmpty());
    EXPECT_EQ(request.header("X-Good"), "fine");
}

TEST_F(ScriptRuntimeTest, ASilentServerEndsAtTheTransferTimeOut) {
    ScriptSlowServer silent(-1);
    JSRuntimeOptions o = options();
    o.httpTimeout = 300ms;
    const ScriptOutcome out = runOnWorker(
        QStringLiteral("console.log(JSON.stringify(_http.get('%1'))); console.log('after')").arg(silent.url()), {}, o);
    EXPECT_EQ(silent.requests(), 1);
    // A time-out ends the request but not the script: the error line, the empty result and then
    // "after". A cancel, in the test that follows, ends both.
    ASSERT_EQ(out.logs.size(), 3) << out.logs.join(" | ").toStdString();
    EXPECT_TRUE(out.logs[0].startsWith("_http error: get: "));
    EXPECT_EQ(out.logs[1], "\"\"");
    EXPECT_EQ(out.logs[2], "after");
    // (The server never answers: without the time-out the run would wait until the hang report ends the test.)
}

TEST_F(ScriptRuntimeTest, ACancelEndsAWaitingRequestAndTheScript) {
    ScriptSlowServer silent(-1);
    JSRuntimeOptions o = options();
    CancelToken cancel;
    // The options get a copy of the token. Copies share their state, so cancelling the local one
    // below reaches the run.
    o.cancel = cancel;
    // Cancelled once the request has reached the server, while the run waits.
    QTimer poll;
    // The timer fires on the test's thread, inside the event loop of runOnWorker, while the worker
    // is blocked in its request. Waiting for the server's count makes sure that the cancel meets a
    // request in progress and not a run that has yet to begin.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (silent.requests() > 0)
            cancel.cancel();
    });
    poll.start(20);
    const ScriptOutcome out = runOnWorker(
        QStringLiteral("_http.get('%1'); console.log('not reached')").arg(silent.url()),
        [](JSCommunicationHandler& h, ScriptOutcome& o) {
            o.notes << (h.isStopped() ? "stopped" : "running");
            o.notes << (h.callGlobal("processRow", {}) ? "called" : "skipped");
        },
        o);
    EXPECT_EQ(out.notes, (QStringList{"stopped", "skipped"}));
    // Two lines for one cancel: the request reports why it ended, then the run reports its stop.
    // "not reached" is missing because get does not return to the script here.
    EXPECT_EQ(out.logs, (QStringList{"_http error: get: " + Texts::textTheRunWasCancelled(),
                                     "the script was stopped: the run was cancelled"}));
}

TEST_F(ScriptRuntimeTest, RequestsOnTheManagersOwnThreadAreRefused) {
    m_server.setRoute("/h", LoopbackHttpServer::Reply{200, {}, "ok"});
    const ScriptOutcome out = runHere(QStringLiteral("console.log(JSON.stringify(_http.get('%1')))").arg(url("/h")));
    ASSERT_EQ(out.logs.size(), 2);
    EXPECT_TRUE(out.logs[0].startsWith("_http error: get: "));
    EXPECT_EQ(out.logs[1], "\"\"");
    // The call is refused before anything is sent. The script still gets the usual empty string
    // and runs to its end.
    EXPECT_TRUE(m_server.requests().isEmpty());
}

// ---- Time limit and cancel ------------------------------------------------------

TEST_F(ScriptRuntimeTest, AnEndlessLoopIsInterruptedAtTheTimeLimit) {
    JSRuntimeOptions o = options();
    o.scriptTimeLimit = 300ms;
    struct Case {
        const char* script;
        const char* steps;
    };
    // In the script itself, in an entry point, and one that catches everything.
    const Case cases[] = {
        {"while (true) {}", ""},
        {"function processRow() { for (;;) {} }", "processRow"},
        {"for (;;) { try { for (;;) {} } catch (e) { console.log('caught') } }", ""},
    };
    // steps is the name of a global function to call after the script, or empty when the script
    // itself holds the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const QString entry = QString::fromUtf8(c.steps);
        const ScriptOutcome out = runOnWorker(
            QString::fromUtf8(c.script),
            [entry](JSCommunicationHandler& h, ScriptOutcome& o) {
                if (!entry.isEmpty())
                    h.callGlobal(entry, {});
                // The number of lines is noted before the two late calls, and the whole log is
                // compared after them. Both show one line, so the stop is reported once and the
                // skipped calls add nothing. The third script's "caught" must not appear either:
                // its catch does not get to see the stop.
                o.notes << QString::number(h.consoleLogs().size());
                o.notes << (h.isStopped() ? "stopped" : "running");
                o.notes << (h.callGlobal("processRow", {}) ? "called" : "skipped");
                // Evaluated normally this would give 2, so undefined means that the stopped
                // handler did not run it.
                o.notes << (h.evaluate("1 + 1").isUndefined() ? "skipped" : "evaluated");
            },
            o);
        EXPECT_EQ(out.notes, (QStringList{"1", "stopped", "skipped", "skipped"}));
        EXPECT_EQ(out.logs, QStringList{"the script was stopped: it ran longer than 0.3 seconds"});
        EXPECT_EQ(out.lastException, out.logs.last());
    }
}

TEST_F(ScriptRuntimeTest, AnEndlessLoopInSyslibStopsTheWholeRun) {
    storeSyslib("while (true) {}");
    JSRuntimeOptions o = options();
    o.scriptTimeLimit = 200ms;
    // The library runs under the same limit as the script. Once it has been stopped, the user's
    // script does not start, so the stop is the only line.
    const ScriptOutcome out = runOnWorker("console.log('user script')", {}, o);
    EXPECT_EQ(out.logs, QStringList{"the script was stopped: it ran longer than 0.2 seconds"});
}

// A slow service cannot hold a run past its limit: the waits are script
// time, and the stop ends the wait in progress.
TEST_F(ScriptRuntimeTest, WaitsOnHttpCountAsScriptTime) {
    JSRuntimeOptions o = options();
    o.scriptTimeLimit = 1000ms;
    struct Case {
        int pauseMs; // before the answer's body arrives
        int requests;
    };
    // One wait longer than the limit; waits that only add up to more than it.
    for (const Case& c : {Case{4000, 1}, Case{400, 10}}) {
        // Both cases would take 4000 ms in all against a limit of 1000 ms. With ten waits of 400
        // ms, two can end, at about 400 and 800 ms, and the limit falls into the third. No single
        // wait is too long there, so only their sum can stop the run.
        SCOPED_TRACE(c.pauseMs);
        LoopbackHttpServer::Reply slow;
        slow.pieces = {"la", "te"};
        slow.pauseMs = c.pauseMs;
        m_server.setRoute("/slow", slow);
        m_server.clearRequests();
        const ScriptOutcome out = runOnWorker(
            QStringLiteral("for (var i = 0; i < %1; i++) console.log(_http.get('%2')); console.log('not reached')")
                .arg(c.requests)
                .arg(url("/slow")),
            [](JSCommunicationHandler& h, ScriptOutcome& o) { o.notes << (h.isStopped() ? "stopped" : "running"); }, o);
        EXPECT_EQ(out.notes, QStringList{"stopped"});
        ASSERT_FALSE(out.logs.isEmpty());
        EXPECT_EQ(out.logs.last(), "the script was stopped: it ran longer than 1 seconds")
            << out.logs.join(" | ").toStdString();
        EXPECT_FALSE(out.logs.contains("not reached"));
        // Ended at the limit, not when the answers were in: fewer came than were asked for.
        EXPECT_LT(out.logs.count(QStringLiteral("late")), c.requests) << out.logs.join(" | ").toStdString();
    }
}

// ---- Memory ---------------------------------------------------------------------

// A script that keeps what it allocates is stopped at its ceiling with its
// error, the memory goes back with the run, and the program goes on.
TEST_F(ScriptRuntimeTest, AScriptOverItsMemoryEndsWithItsErrorAndTheProgramGoesOn) {
    JSRuntimeOptions o = options();
    // 200 shifted by 20 bits is 200 * 1048576 = 209715200 bytes, which the message gives as 200
    // MB.
    o.scriptMemoryLimit = qint64(200) << 20;
    // fill() writes to each element, so the memory is really in use and not only reserved. keep
    // holds on to the arrays, so the collector cannot give them back.
    const char* scripts[] = {
        "var keep = []; for (var i = 0; ; i++) keep.push(new Array(1000000).fill(i));",
        // Catching everything does not catch the stop.
        "var keep = []; function processRow() { for (;;) { try { keep.push(new Array(1000000).fill(1)) } "
        "catch (e) { console.log('caught') } } }",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        // Measured anew for each script, so that memory the process keeps after the first one does
        // not count against the second.
        const std::int64_t before = JSWatchdog::residentMemory();
        const ScriptOutcome out = runOnWorker(
            QString::fromUtf8(script),
            [](JSCommunicationHandler& h, ScriptOutcome& o) {
                // This call starts the second script's loop. The first script has been stopped
                // during its own evaluation, so the call is skipped there.
                h.callGlobal("processRow", {});
                o.notes << (h.isStopped() ? "stopped" : "running");
            },
            o);
        EXPECT_EQ(out.notes, QStringList{"stopped"});
        EXPECT_EQ(out.logs, QStringList{"the script was stopped: it ran out of its memory (more than 200 MB)"});
        EXPECT_EQ(out.lastException, out.logs.last());
        // The handler and its engine are gone when runOnWorker returns. Had the run's memory
        // stayed, the process would still be larger by about the whole ceiling. The comparison
        // allows for less than that, because a process seldom returns to its exact size.
        EXPECT_LT(JSWatchdog::residentMemory() - before, o.scriptMemoryLimit) << "the run's memory is given back";
    }
    EXPECT_EQ(runOnWorker("console.log('next run')", {}, o).logs, QStringList{"next run"});
}

TEST_F(ScriptRuntimeTest, ACancelInterruptsARunningScript) {
    JSRuntimeOptions o = options();
    CancelToken cancel;
    o.cancel = cancel;
    // Fires in the event loop of runOnWorker, so it cannot come before the worker has been
    // started. The lambda has its own copy of the token, which shares its state with the one in
    // the options.
    QTimer::singleShot(200, [cancel] { cancel.cancel(); });
    const ScriptOutcome out = runOnWorker("while (true) {}", {}, o);
    EXPECT_EQ(out.logs, QStringList{"the script was stopped: the run was cancelled"});

    // Cancelled before it began: nothing runs at all.
    const ScriptOutcome before = runOnWorker("console.log('never')", {}, o);
    // A cancelled token stays cancelled, so the same options serve for this second run. It reports
    // the stop without logging "never".
    EXPECT_EQ(before.logs, QStringList{"the script was stopped: the run was cancelled"});
}

// ---- Row and context objects ----------------------------------------------------

TEST_F(ScriptRuntimeTest, ARowStartsFromItsStoredRowAndItsCloneFromTheStoredValues) {
    const RSubtitle stored = scriptRow("Hi there. Bye now!", 1500, 3723250);
    const ScriptOutcome run = runHere("", [&stored](JSCommunicationHandler& h, ScriptOutcome& o) {
        auto* row = new JSSubtitle(stored, 3);
        auto* context = h.own(std::make_unique<JSQuillonContext>(scriptProject(), QList<JSSubtitle*>{row}));
        h.context()->globalObject().setProperty("row", h.wrap(row));
        h.context()->globalObject().setProperty("context", h.wrap(context));
        // The text and a mark are changed before the clone is made, to show where a clone comes
        // from: it has the stored text, no marks and the idx -1. Each clone() makes a new object,
        // so c === row.clone() is false. Spaces and punctuation are entries of words in their own
        // right.
        h.evaluate("row.text = 'x'; row.markChanged = true; var c = row.clone();"
                   "console.log([row.idx, row.stid, row.oid, row.words.join('/'), row.sentences.join('/'),"
                   " row.speaker, row.memo, row.warnMsg, row.text1, row.t0, row.t1].join(';'));"
                   "console.log([c.idx, c.text, c.words.length, c.sentences.length, c.markChanged,"
                   " c.markNeedFix, c.blocks.length, c.cutOnChars.length, c === row.clone()].join(';'));"
                   "console.log(String(row) === row.toString());"
                   "console.log(String(c).indexOf('words:') + ' ' + String(c).indexOf('sentences:'));"
                   "c.text = 'b'; context.appendProcessed([row, c]); c = null;");
        // The collector cannot take the clone the script dropped: C++ owns it.
        h.context()->collectGarbage();
        // The engine deletes collected objects through deleteLater, so they go only when these
        // events are handled. Without this line a clone that had been collected by mistake would
        // still be there to read, and the check below would prove nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (JSSubtitle* r : context->subtitlesProcessed)
            o.notes << r->text + "@" + QString::number(r->idx) + (r->parent() == context ? " owned" : " loose");
        // Both flags were on in the stored row, so "00" shows that a row does not take them over.
        o.notes << QString::number(row->markNeedFix) + QString::number(row->markHighlight);
    });
    EXPECT_EQ(run.logs,
              (QStringList{"3;7;12;Hi/ /there/./ /Bye/ /now/!;Hi there. /Bye now!;Ada;note;warn;second;1500;3723250",
                           "-1;Hi there. Bye now!;0;0;false;false;0;0;false", "true", "-1 -1"}));
    EXPECT_EQ(run.notes, (QStringList{"x@3 owned", "b@-1 owned", "00"}));
}

TEST_F(ScriptRuntimeTest, TheTextFormsOfARowAndTheContext) {
    RSubtitle stored = scriptRow("Say \"hi\"\\\nnow", 1500, 3723250);
    stored.oid = 12;
    const ScriptOutcome out = runHere("", [&stored](JSCommunicationHandler& h, ScriptOutcome& o) {
        auto* row = new JSSubtitle(stored, 0);
        auto* context = h.own(std::make_unique<JSQuillonContext>(scriptProject(), QList<JSSubtitle*>{row}));
        // One entry for each kind of escape: a quote, a backslash and a line break. They are
        // escaped inside the printed list, while the text line prints the same characters as they
        // are.
        row->words = QStringList{"Say", "\"hi\"", "\\", "\n"};
        row->sentences = QStringList{};
        row->blocks = QStringList{"a", "b"};
        row->markWarn = true;
        o.notes << row->toString() << row->clone()->toString() << context->toString();
        row->oid = 12.5;
        // The text form begins with a line break, so part 0 is empty, part 1 is "Row {" and part 2
        // is the line with the times. Its last word is the oid. As a floating point number it
        // prints 12 as "12.0" and 0.0000001 as "1e-07".
        o.notes << row->toString().section('\n', 2, 2).section(' ', -1);
        row->oid = 1e-7;
        o.notes << row->toString().section('\n', 2, 2).section(' ', -1);
    });
    const QString head = "timeRange(): 00:00:01,500 - 01:02:03,250 t0:1500 t1:3723250 stid:7 idx:0 speaker:Ada "
                         "memo:note warnMsg:warn oid:12.0";
    EXPECT_EQ(out.notes[0], "\nRow {\n" + head + "\ntext:Say \"hi\"\\\nnow text1:second\n" +
                                R"(words:["Say", "\"hi\"", "\\", "\n"])" + "\nsentences:[]\n" +
                                "markNeedFix:false markChanged:false markHighlight:false markAdded:false "
                                "markDeleted:false markWarn:true\nblocks: [\"a\", \"b\"]\n}\n");
    // The clone's form has no lines for words, sentences and blocks, unlike the row's, which
    // prints an empty sentences list as []. The warn mark set on the row is off in the clone.
    EXPECT_EQ(out.notes[1], "\nRow {\n" + QString(head).replace("idx:0", "idx:-1") +
                                "\ntext:Say \"hi\"\\\nnow text1:second\n" +
                                "markNeedFix:false markChanged:false markHighlight:false markAdded:false "
                                "markDeleted:false markWarn:false\n}\n");
    EXPECT_EQ(out.notes[2], "\nContext {\nprojectName:Talk.final projectId:p-1 projectDuration:90500\nsubtitles:1 "
                            "subtitlesProcessed:0\nbuffer:0\n}\n");
    EXPECT_EQ(out.notes[3], "oid:12.5");
    EXPECT_EQ(out.notes[4], "oid:1e-07");
}

TEST_F(ScriptRuntimeTest, TimeRanges) {
    struct Case {
        qint64 t0, t1;
        QString text;
    };
    // 3723250 ms is 3600000 + 120000 + 3000 + 250, so 01:02:03,250. Times below zero read as zero.
    // Hours are not cut to two digits: 360000000 / 3600000 is 100.
    const Case cases[] = {
        {1500, 3723250, "00:00:01,500 - 01:02:03,250"},
        {-5, 0, "00:00:00,000 - 00:00:00,000"},
        {59999, 60000, "00:00:59,999 - 00:01:00,000"},
        {360000000, 360000001, "100:00:00,000 - 100:00:00,001"},
    };
    for (const Case& c : cases) {
        JSSubtitle row(scriptRow("t", c.t0, c.t1), 0);
        EXPECT_EQ(row.timeRange(), c.text);
    }
}

TEST_F(ScriptRuntimeTest, CuttingTextsIntoBlocks) {
    struct Case {
        QString text;
        const char* calls;
        QStringList blocks;
        QStringList cuts;
        bool changed;
    };
    // A cut keeps its string at the end of the block, and a text that ends in one leaves no empty
    // block behind. Repeated mergeOnChar calls add to blocks but replace the cuts: "a.b!" gives
    // "a.", "b!" and then "a.b!", with only "!" as cut. mergeOnChars starts its blocks afresh. In
    // this table it sets changed for the list "." but not for the longer lists, so the flag does
    // not simply mean that something was cut.
    const Case cases[] = {
        {"Hi. Ok.", "row.mergeOnChar('.')", {"Hi.", " Ok."}, {"."}, true},
        {"Hi", "row.mergeOnChar('.')", {"Hi"}, {"."}, false},
        {"", "row.mergeOnChar('.')", {""}, {"."}, false},
        {"a..b", "row.mergeOnChar('.')", {"a.", ".", "b"}, {"."}, true},
        {"a.b!", "row.mergeOnChar('.'); row.mergeOnChar('!')", {"a.", "b!", "a.b!"}, {"!"}, true},
        {"Hi. How? Ok", "row.mergeOnChars('.|?')", {"Hi.", " How?", " Ok"}, {".", "?"}, false},
        {"a.b", "row.mergeOnChars('.')", {"a.", "b"}, {"."}, true},
        {"one, two. three", "row.mergeOnChars(', |.')", {"one, ", "two.", " three"}, {", ", "."}, false},
        {"x. y", "row.mergeOnChar('.'); row.mergeOnChars('|.')", {"x.", " y"}, {"", "."}, true},
        // An empty cut string cuts nothing.
        {"abc", "row.mergeOnChar('')", {"abc"}, {""}, false},
        {"a|b", "row.mergeOnChars('||')", {"a|b"}, {"", "", ""}, false},
        {"1 2 1", "row.mergeOnChar(1)", {"1", " 2 1"}, {"1"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        const ScriptOutcome out = runHere("", [&c](JSCommunicationHandler& h, ScriptOutcome& o) {
            Q_UNUSED(o);
            ScriptObjects objects(h, {scriptRow(c.text)});
            h.evaluate(QString::fromUtf8(c.calls));
            // Read from the C++ object directly, so the values are those the program sees and have
            // not passed through the script engine.
            const JSSubtitle* row = objects.rows.first();
            EXPECT_EQ(row->blocks, c.blocks);
            EXPECT_EQ(row->cutOnChars, c.cuts);
            EXPECT_EQ(row->markChanged, c.changed);
        });
        Q_UNUSED(out);
    }
}

TEST_F(ScriptRuntimeTest, CutCharactersAreFoundAnywhere) {
    const ScriptOutcome out = runHere("", [](JSCommunicationHandler& h, ScriptOutcome& o) {
        ScriptObjects objects(h, {scriptRow("a.b")});
        // Before any merge there are no cut strings, so the answer is false even for a text with a
        // dot. A match may be anywhere, as at the start of ".x". The second merge replaces the
        // dot, after which "a.b" no longer matches.
        h.evaluate("console.log(row.isHasCutChar('a.b'));"
                   "row.mergeOnChar('.');"
                   "console.log([row.isHasCutChar('a.b'), row.isHasCutChar('.x'), row.isHasCutChar('ab')].join(' '));"
                   "row.mergeOnChars('?|!');"
                   "console.log([row.isHasCutChar('a.b'), row.isHasCutChar('why?')].join(' '))");
        Q_UNUSED(o);
    });
    EXPECT_EQ(out.logs, (QStringList{"false", "true true false", "false true"}));
}

TEST_F(ScriptRuntimeTest, ListsAreCopiesBothWays) {
    const ScriptOutcome out = runHere("", [](JSCommunicationHandler& h, ScriptOutcome& o) {
        ScriptObjects objects(h, {scriptRow("Hi there"), scriptRow("two")});
        // Reading a list property gives the script a copy, so push, pop and writes to an index are
        // lost. Only assigning a whole list, or appendBuffer for the buffer, changes the object.
        // The pop leaves 1 in the copy and 2 in the context.
        h.evaluate("row.words.push('x'); var w = row.words; w.push('y'); w[0] = 'z';"
                   "console.log(row.words.join('/'));"
                   "row.words = ['x']; console.log(row.words.join('/'));"
                   "var s = context.subtitles; s.pop(); console.log(s.length + ' ' + context.subtitles.length);"
                   "context.buffer.push('lost'); context.appendBuffer('kept'); context.appendBuffer(3);"
                   "console.log(context.buffer.join('/'));"
                   "context.subtitles = [context.subtitles[1]]; console.log(context.subtitles[0].text);");
        // The last assignment took the first row out of context.subtitles, yet the row can still
        // be read here: leaving the list does not delete it.
        o.notes << objects.rows.first()->words.join('/') << objects.context->buffer.join('/')
                << QString::number(objects.context->subtitles.size());
    });
    EXPECT_EQ(out.logs, (QStringList{"Hi/ /there", "x", "1 2", "kept/3", "two"}));
    EXPECT_EQ(out.notes, (QStringList{"x", "kept/3", "1"}));
}

TEST_F(ScriptRuntimeTest, ValuesOfTheWrongKindAreRefused) {
    const ScriptOutcome out = runHere("", [](JSCommunicationHandler& h, ScriptOutcome& o) {
        ScriptObjects objects(h, {scriptRow("a"), scriptRow("b")});
        const char* const attempts[] = {
            "row.t0 = 'abc'",
            "row.words = 5",
            "context.subtitles = 5",
            "context.subtitles = [row, 3]",
            "context.subtitlesProcessed = {}",
            "context.appendProcessed([row, 'x'])",
            "context.appendProcessed(7)",
            "context.st = 5",
            "row.destroy()",
            "context.destroy()",
        };
        // Evaluated one by one, because the first exception would end a script that held them all.
        // Each attempt must log exactly one line.
        for (const char* attempt : attempts)
            h.evaluate(QString::fromUtf8(attempt));
        // Conversions that are accepted.
        h.evaluate("context.appendProcessed(row); context.appendProcessed([context.subtitles[1]]);"
                   "context.st = row; row.t0 = '42'; row.markAdded = 1");
        JSSubtitle* first = objects.rows.first();
        // The two processed rows come from the two accepted calls, one with a single row and one
        // with a list. [row, 'x'] was refused as a whole, without adding its valid first entry,
        // and the refused assignments left both subtitles in place.
        o.notes << QString::number(first->t0) << QString::number(first->markAdded)
                << QString::number(objects.context->subtitles.size())
                << QString::number(objects.context->subtitlesProcessed.size())
                << (objects.context->st == first ? "st" : "-");
        h.evaluate("context.st = null; console.log(context.st === null)");
        // Both objects still answer after the refused destroy() calls: "a" and "p-1" join to
        // "ap-1".
        h.evaluate("console.log(row.text + context.projectId)");
    });
    EXPECT_EQ(out.logs.size(), 12) << out.logs.join(" | ").toStdString();
    // Ten attempts give ten error lines, so the two lines logged on purpose start at index 10.
    EXPECT_EQ(out.logs.mid(10), (QStringList{"true", "ap-1"}));
    EXPECT_EQ(out.notes, (QStringList{"42", "1", "2", "2", "st"}));
}

TEST_F(ScriptRuntimeTest, TheContextStartsFromTheProject) {
    const ScriptOutcome out = runHere("", [](JSCommunicationHandler& h, ScriptOutcome& o) {
        ScriptObjects objects(h, {scriptRow("a")});
        // st starts as null, which join() turns into an empty string; that is the gap between two
        // semicolons in the expected line. p1 is compared with '' instead, so that an undefined
        // value could not pass for an empty one.
        h.evaluate("console.log([context.projectName, context.projectMemo, context.projectId, context.projectDuration,"
                   " context.p1 === '', context.num1, context.changedRows, context.addedRows, context.st,"
                   " context.subtitles.length, context.subtitlesProcessed.length, context.buffer.length].join(';'));"
                   "context.p1 = 'kept'; context.num2 = 5;");
        // Set from C++ and not by the script, since resultSummary() only has to report the two
        // counts. p1 and num2 go the other way: the script sets them and the program reads them
        // back.
        objects.context->changedRows = 2;
        objects.context->addedRows = 1;
        o.notes << objects.context->resultSummary() << objects.context->p1 << QString::number(objects.context->num2);
    });
    EXPECT_EQ(out.logs, QStringList{"Talk.final;project memo;p-1;90500;true;0;0;0;;1;0;0"});
    EXPECT_EQ(out.notes,
              (QStringList{Texts::textChangedRows() + ": 2 " + Texts::textAddedRows() + ": 1", "kept", "5"}));
}

} // namespace
