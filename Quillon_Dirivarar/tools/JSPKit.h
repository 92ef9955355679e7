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
        // further are inserted after the stored row row.stid, each after the
        // one before: the rest of a split written in slices (see JSPRun).
        after,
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
    // Every distinct uncaught error of the run, in order (the last is lastException).
    QStringList exceptions;
    // How many more distinct errors the run had than exceptions keeps.
    qint64 exceptionsLeftOut = 0;
    // Stored rows whose fields the run changed, each once, and rows it added.
    qint64 changedRows = 0;
    qint64 addedRows = 0;
    // The run was interrupted (time limit or cancel): what it wrote stays.
    bool stopped = false;
    // The context's summary line; a stopped run says so after it.
    QString summary;
    // Why values the script gave were refused, one line each in the person's
    // words ("Row 3 (…): …"), and how many rows that left as they were.
    QStringList refusals;
    qint64 refusedRows = 0;

    // What the person is shown of a real run: the summary; the rows left as
    // they were, with the first lines of why; the error that ended or marred
    // the run when it is not one of those.
    QString report() const;
    // The lines of report() about the refusals alone (empty without any).
    QString refusalReport() const;
    // How many refusal lines report() shows before "… and n more".
    static constexpr qsizetype kShownRefusals = 20;
};

Q_DECLARE_METATYPE(JSPOutcome)

// Where a run's write-backs go, in the order they are made.
using JSPWriteSink = std::function<void(const JSPWriteBack&)>;

// Runs a processor script over rows and writes what it returns back.
//
// What a script returns is checked before anything of it is written: a row
// that carries a value its field does not take (refused when the script
// assigned it, see JSSubtitle) or a value out of bounds (below) is left as it
// was, and so is the rest of the result it came in (the new rows of a split,
// the whole re-segmentation); the other rows of the run are written. Each
// refusal names its row and why in the outcome, which the person is shown.
// The editor's run is one step of its undo history, refused rows or not.
namespace JSPKit {

// A script may lengthen a row's text (join a neighbour's, put the
// translation or a note beside it), but not without bound: a text more than
// this many times as long as the longest text its row held, plus the slack
// (which a row that held little or nothing gets), is a script's runaway, not
// a subtitle, and one such row makes the table and the player unusable.
inline constexpr qsizetype kMaxScriptTextGrowth = 20;
inline constexpr qsizetype kScriptTextSlack = 2000;
// And whatever its row held, no text a script writes may be longer than
// this: more than an hour of fast speech (about 15 characters a second) in
// one row, which no subtitle, transcript paragraph or note of one needs.
inline constexpr qsizetype kMaxScriptTextLength = 100000;
// The longest text a script may write where the longest text the stored
// row held (or, for a sentence, its rows together) is sourceLength long.
qsizetype textLimit(qsizetype sourceLength);

// Runs the script over the rows on the calling thread: processRow for each row
// (each result written before the next call), processAllRows (re-segmented
// into sentences) and processFinish. A test run writes nothing. The
// write-backs go to sink, or straight to this thread's database without one.
// A stopped run ends where it was stopped.
// rowNumbers, by position in rows, are the rows' numbers as the person
// counts them in the table, which the refusals name; without them, a row's
// position in rows from 1. A test run checks the results as a real run does
// and logs the refusals, but writes nothing.
JSPOutcome processRows(bool test, const RProject& project, const QString& script, const QList<RSubtitle>& rows,
                       JSRuntimeOptions options = {}, const JSPWriteSink& sink = {},
                       const QList<qint64>& rowNumbers = {});

// One processRow result: a row updated, or a row split into several.
void syncRowsBack(const QList<JSSubtitle*>& rows, JSQuillonContext& context, const JSPWriteSink& sink);
// The processAllRows result: the rows' pieces joined into sentences, each a
// new row, and the rows whose pieces went into a sentence marked deleted.
void syncMergedRows(const QList<JSSubtitle*>& rows, JSQuillonContext& context, const JSPWriteSink& sink);

// Applies one write-back to this thread's database, each step a transaction
// of its own. A stored row that is gone by then is skipped. Returns the id of
// the row a split's further rows would go after next (its last row, or the
// stored row when it inserted none); 0 for the other kinds.
qint64 applyWriteBack(const JSPWriteBack& writeBack);

// The most rows a run on the worker writes in one turn of the main thread's
// event loop: a split into many thousands of rows, or as many sentences, is
// written a slice at a time, each slice one transaction, so the window goes
// on answering while they are written.
inline constexpr qsizetype kRowsPerSlice = 256;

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
    bool start(bool test, const RProject& project, const QString& script, const QList<RSubtitle>& rows,
               const QList<qint64>& rowNumbers = {});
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
