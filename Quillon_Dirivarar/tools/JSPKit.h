// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "tools/JSCommunicationHandler.h"
#include "velkkit/WorkHandle.h"
#include "velkkit/WorkRunner.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class JSQuillonContext;
class JSSubtitle;

// The values of a row object that a write-back copies into a stored row.
struct JSPRowValues {
    qint64 stid = 0;
    QString text;
    QString text1;
    QString memo;
    QString speaker;
    double oid = 0;
    qint64 t0 = 0;
    qint64 t1 = 0;
    bool needFix = false;
    bool changed = false;
    bool highlight = false;
    bool added = false;
    bool deleted = false;
    bool warn = false;
    QString warnMsg;

    static JSPRowValues of(const JSSubtitle& row);
};

// One write-back of a run as plain values: made on the run's thread, applied
// where the database writes go (the main thread for runs on a worker).
struct JSPWriteBack {
    enum class Kind {
        // row is copied into its stored row.
        update,
        // row is copied into its stored row, which is marked split; further
        // are inserted after it, each after the one before.
        split,
        // A sentence of the re-segmentation: a new row after the stored row
        // row.stid with the ordering step, carrying row's text, times,
        // memo, speaker and marks.
        sentence,
        // The stored rows of ids are marked deleted.
        deleteRows,
    };
    Kind kind = Kind::update;
    JSPRowValues row;
    QList<JSPRowValues> further;
    double step = 1;
    QList<qint64> ids;
};

// What a run came to: its log lines and the counts of the write-back.
struct JSPOutcome {
    QStringList consoleLogs;
    QString lastException;
    qint64 changedRows = 0;
    qint64 addedRows = 0;
    // The run was interrupted (time limit or cancel): what it wrote stays.
    bool stopped = false;
    // The context's summary line; a stopped run says so after it.
    QString summary;
};

Q_DECLARE_METATYPE(JSPOutcome)

// Where a run's write-backs go, in the order they are made.
using JSPWriteSink = std::function<void(const JSPWriteBack&)>;

// Runs a processor script over rows and writes what it returns back.
namespace JSPKit {

// Runs the script over the rows on the calling thread: processRow for each row
// (each result written before the next call), processAllRows (re-segmented
// into sentences) and processFinish. A test run writes nothing. The
// write-backs go to sink, or straight to this thread's database without one.
// A stopped run ends where it was stopped.
JSPOutcome processRows(bool test, const RProject& project, const QString& script, const QList<RSubtitle>& rows,
                       JSRuntimeOptions options = {}, const JSPWriteSink& sink = {});

// One processRow result: a row updated, or a row split into several.
void syncRowsBack(const QList<JSSubtitle*>& rows, JSQuillonContext& context, const JSPWriteSink& sink);
// The processAllRows result: the rows' pieces joined into sentences, each a
// new row, and the rows whose pieces went into a sentence marked deleted.
void syncMergedRows(const QList<JSSubtitle*>& rows, JSQuillonContext& context, const JSPWriteSink& sink);

// Applies one write-back to this thread's database, each step a transaction
// of its own. A stored row that is gone by then is skipped.
void applyWriteBack(const JSPWriteBack& writeBack);

} // namespace JSPKit

// A run on the work runner's pool, driven from the main thread: the script
// runs on the worker, its write-backs are posted to the main thread and
// applied there in order, a batch of them in one transaction (a batch with a
// failed write applied one by one, so the others stay), and finished()
// reports the outcome after the last write. stop() interrupts the script; what it wrote stays. The editor's
// runs and the automatic run after a transcription go this way, so the main
// thread never waits on a script.
class JSPRun : public QObject {
    Q_OBJECT
public:
    JSPRun(WorkRunner runner, QNetworkAccessManager* network, QObject* parent = nullptr);
    ~JSPRun() override;

    // False (nothing started) while a run is going.
    bool start(bool test, const RProject& project, const QString& script, const QList<RSubtitle>& rows);
    void stop();
    bool isRunning() const { return m_running; }

    // Script time a run may take; the runtime's default unless set.
    std::chrono::milliseconds scriptTimeLimit{60000};
    // How far the program's memory may grow while it runs; the runtime's
    // default unless set.
    qint64 scriptMemoryLimit = JSRuntimeOptions().scriptMemoryLimit;

signals:
    void finished(const JSPOutcome& outcome);

private:
    WorkRunner m_runner;
    QPointer<QNetworkAccessManager> m_network;
    WorkHandle m_handle;
    bool m_running = false;
};
