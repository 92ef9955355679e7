// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class JSBridge;
class JSQuillonContext;
class JSSubtitle;
class JSWatchdog;
class JsHttp;
class QJSEngine;
class QNetworkAccessManager;

// What a script's clipboard and save bridges reach on the desktop. Called on
// the run's thread; both return at once. The application's one copies through
// the kit's clipboard queue and queues a save panel on the main thread, which
// therefore shows after the run when the run itself is on the main thread.
class JSScriptPort {
public:
    virtual ~JSScriptPort() = default;
    virtual void writeClipboard(const QString& text) = 0;
    // A save panel proposing name and extension (possibly empty) for text;
    // nothing is written but where the user chooses.
    virtual void saveTextPanel(const QString& text, const QString& name, const QString& ext) = 0;

    // The desktop's: TextKit::copyToClipboardQueued and MacOSKit::saveTextPanel
    // (revealing the saved file), the latter queued to the main thread.
    static JSScriptPort& desktop();
};

struct JSRuntimeOptions {
    // The application's shared manager; it lives on the main thread, which
    // makes every request of _http. None: every request fails.
    QNetworkAccessManager* network = nullptr;
    // None: JSScriptPort::desktop().
    JSScriptPort* port = nullptr;
    // The run's cancel token (a WorkRunner job's own): cancelling it, as a
    // user's cancel and the synchronizer at quit do, interrupts the script and
    // ends a pending _http wait.
    CancelToken cancel;
    // Time a run's script may take in all, waits on _http included.
    std::chrono::milliseconds scriptTimeLimit{60000};
    // How far the program's memory may grow over what it held when the run
    // began (a script's heap is the program's); 0 watches no memory.
    qint64 scriptMemoryLimit = qint64(1) << 30;
    // The transfer time-out of each _http request.
    std::chrono::milliseconds httpTimeout{60000};
};

// The JavaScript runtime of one processor run: a fresh QJSEngine with lodash,
// the "syslib" library and the bridges (console.log, qnLib.writeClipboard,
// qnLib.saveToFile, _http), the record of uncaught exceptions and the run's
// log lines, and the calls of the script's entry points.
//
// Threads: the handler, its engine and the script objects it wraps are made,
// used and destroyed on one thread, which must not be the main thread when
// scripts use _http (the request is made on the main thread while this thread
// waits; on the manager's own thread a request fails with a log line). The
// way to run one is a WorkRunner job, which hands only plain values back:
//
//     runner.run(owner, [script, stored, project, manager](const CancelToken& cancel) {
//         JSRuntimeOptions options;
//         options.network = manager; // the shared NetworkAccess's manager
//         options.cancel = cancel;
//         JSCommunicationHandler handler(options);
//         handler.evaluate(script);
//         QList<JSSubtitle*> rows;
//         for (qsizetype i = 0; i < stored.size(); ++i)
//             rows << new JSSubtitle(stored[i], i); // adopted by the context
//         auto* ctx = handler.own(std::make_unique<JSQuillonContext>(project, rows));
//         for (JSSubtitle* row : rows) {
//             if (handler.isStopped())
//                 break;
//             handler.callGlobal("processRow", {handler.wrap(row), handler.wrap(ctx)});
//         }
//         ...
//         return std::pair(handler.consoleLogs(), ctx->resultSummary());
//     }, onDone);
//
// Cancelling the job's token (a user's cancel; the synchronizer at quit)
// interrupts the script. The "syslib" record is read through this thread's
// own database connection. Only QObjects made on this thread may be wrapped;
// the handler owns what own() is given and deletes it after the engine, so no
// script runs while the objects go.
//
// Each evaluation is a script of its own: its functions and vars become
// globals that later evaluations see, while its top-level let, const and
// class declarations stay inside it (the engine gives every evaluation its
// own lexical scope). A library that shares values writes them as vars.
//
// Errors never end the run: every evaluation and call is checked for an
// uncaught exception, whose text goes to lastExceptionMsg, consoleLogs and
// the log at error level, and the evaluation or call yields undefined; a
// syntax error's text names the line and column it was found at. A script
// that runs past scriptTimeLimit, grows the program's memory past
// scriptMemoryLimit, or whose run is cancelled, is interrupted (a pending
// _http wait ends at once): that is recorded once as an error line, and every
// later evaluation and call is skipped (isStopped()).
class JSCommunicationHandler {
public:
    // Does the whole set-up: engine, lodash, "syslib", bridges.
    explicit JSCommunicationHandler(JSRuntimeOptions options = {});
    ~JSCommunicationHandler();
    JSCommunicationHandler(const JSCommunicationHandler&) = delete;
    JSCommunicationHandler& operator=(const JSCommunicationHandler&) = delete;

    QJSEngine* context() const { return m_engine.get(); }
    const QString& lastExceptionMsg() const { return m_lastExceptionMsg; }
    // Every distinct uncaught exception's text, in order; the first
    // kMaxExceptions are kept.
    const QStringList& exceptions() const { return m_exceptions; }
    // How many distinct exceptions came after those kept.
    qint64 exceptionsLeftOut() const { return m_exceptionsLeftOut; }
    const QStringList& consoleLogs() const { return m_consoleLogs; }

    // Evaluates program in the global scope; undefined when it threw or the
    // run is stopped.
    QJSValue evaluate(const QString& program, const QString& fileName = QString());
    // Calls the global function of that name with args. None when the name
    // gives nothing, undefined or null, or the run was stopped before; else
    // the call's result, undefined when it threw or was interrupted (a value
    // that is no function throws a TypeError).
    std::optional<QJSValue> callGlobal(const QString& name, const QJSValueList& args);
    // processAllRows with the rows as one array and the context.
    std::optional<QJSValue> callProcessAllRows(const QList<JSSubtitle*>& rows, JSQuillonContext* context);
    // processFinish with the context.
    std::optional<QJSValue> callProcessFinish(JSQuillonContext* context);

    // The script value of an object of this thread, owned by C++.
    QJSValue wrap(QObject* object);
    // Keeps the object until the handler goes, after its engine.
    template <class T> T* own(std::unique_ptr<T> object) {
        T* raw = object.get();
        m_owned.push_back(std::unique_ptr<QObject>(object.release()));
        return raw;
    }

    // The script was interrupted (time limit or cancel): nothing more runs.
    bool isStopped() const;

    // A log line of the run, as the bridges and the HTTP object add them.
    void appendLog(const QString& line);
    // The line as the log keeps it: cut at kMaxLogLineChars, with its length.
    static QString boundedLogLine(const QString& line);
    // Takes an uncaught exception: records its text as described above.
    void recordException(const QString& text);

    // What ends a pending wait of the run's thread (an _http request) when
    // the run is stopped; called at once when it already is. Empty to let go.
    void setStopWaker(std::function<void()> waker);
    // A script logging in an endless loop would fill the memory before the
    // time limit: consoleLogs keeps this many lines, and one last line counts
    // the ones left out.
    static constexpr qsizetype kMaxLogLines = 100000;
    // Nor may one line, or all of them, hold more than the log view lays
    // out at once: a longer line is cut, with its length, and lines past
    // the whole are left out and counted as above.
    static constexpr qsizetype kMaxLogLineChars = 10000;
    static constexpr qsizetype kMaxLogChars = 4'000'000;
    static constexpr qsizetype kMaxExceptions = 20;
    // A loop must not flood the desktop with clipboard writes (each held for
    // half a second by the clipboard queue) or save panels: the run's later
    // requests are refused with a log line.
    static constexpr int kMaxClipboardWrites = 50;
    static constexpr int kMaxSavePanels = 10;

private:
    friend class JSBridge;
    enum class StopReason { none, timeLimit, memoryLimit, cancelled };

    void setUp();
    void loadLodash();
    void loadSyslib();
    void installBridge();
    bool enter();
    void leave();
    // After an engine call made between enter() and leave(): leave and note
    // the stop when the run was stopped meanwhile; true then.
    bool stopAfterCall();
    // Leaves and records the uncaught exception of the call.
    void failCall(const QJSValue& error);
    void noteStop();
    // From the watchdog's or the cancel's thread: the first reason wins.
    void stopFrom(StopReason reason);
    // The text of an uncaught exception, with the place of a syntax error.
    static QString exceptionText(const QJSValue& error, const QStringList& trace);
    QJSValue takeError();

    JSRuntimeOptions m_options;
    // Declared first, deleted last: after the engine that wrapped them.
    std::vector<std::unique_ptr<QObject>> m_owned;
    std::unique_ptr<QJSEngine> m_engine;
    std::unique_ptr<JSBridge> m_bridge;
    std::unique_ptr<JsHttp> m_http;
    std::unique_ptr<JSWatchdog> m_watchdog;
    CancelCallback m_cancelRegistration;
    std::atomic<StopReason> m_stop{StopReason::none};
    std::mutex m_wakerMutex;
    std::function<void()> m_stopWaker;
    bool m_stopNoted = false;
    int m_depth = 0;
    qint64 m_droppedLines = 0;
    QString m_lastExceptionMsg;
    QStringList m_consoleLogs;
    qsizetype m_logChars = 0;
    QStringList m_exceptions;
    qint64 m_exceptionsLeftOut = 0;
    QSet<QString> m_exceptionsLeftOutSeen;
};
