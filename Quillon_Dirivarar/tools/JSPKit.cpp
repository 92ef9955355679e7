// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/JSPKit.h"

#include "data/SubTitleDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "tools/JSScriptObjects.h"
#include "velkkit/MText.h"
#include "velkkit/TextHead.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QSet>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>

namespace {

void jspkitSetTimes(RSubtitle& row, qint64 t0, qint64 t1) {
    row.t0 = t0;
    row.t1 = t1;
    row.tlen = t1 - t0;
    row.tft = row.timeRangeText();
}

// The values every row write-back takes: texts, speaker, times, the marks
// and a deletion request.
void jspkitCopyValues(RSubtitle& row, const JSPRowValues& v) {
    row.text = v.text;
    row.text1 = v.text1;
    row.memo = v.memo;
    row.speaker = v.speaker;
    jspkitSetTimes(row, v.t0, v.t1);
    row.needFix = v.needFix;
    row.changed = v.changed;
    row.highlight = v.highlight;
    row.added = v.added;
    if (v.deleted)
        row.state = SubtitleState::deleted;
}

// A returned row's (or a returned list's first row's) stored row: also its
// memo state, order and warning.
void jspkitCopyRow(RSubtitle& stored, const JSPRowValues& v) {
    jspkitCopyValues(stored, v);
    stored.memoState = v.memo.isEmpty() ? MemoState::hidden : MemoState::view;
    stored.oid = v.oid;
    stored.warn = v.warn;
    stored.warnMsg = v.warnMsg;
}

// A new row after a returned list's first row: its own values, the memo
// state, warning and split flag left at the new record's defaults. Its place
// is the one the insert gave it, right after the row before: a clone carries
// its original's oid, which would put it among or before the rows it follows.
void jspkitCopyFurther(RSubtitle& added, const JSPRowValues& v) {
    jspkitCopyValues(added, v);
}

// The rows come to the run as stored: their marks start from the row's flags,
// so a row a script returns keeps the flags it does not touch.
void jspkitMarksFromStored(JSSubtitle& row, const RSubtitle& stored) {
    row.markNeedFix = stored.needFix;
    row.markChanged = stored.changed;
    row.markHighlight = stored.highlight;
    row.markAdded = stored.added;
    row.markWarn = stored.warn;
    row.markDeleted = stored.state == SubtitleState::deleted;
}

// Write-backs waiting for the main thread, applied there a slice at a time.
struct JSPPendingWrites {
    std::mutex mutex;
    QList<JSPWriteBack> queue;
    // Runs once the queue is empty: the run's outcome comes after its last write.
    std::function<void()> after;
    // Main thread only: the last row a write-back inserted, after which the
    // rest of a split cut into slices goes.
    qint64 lastInserted = 0;
};

// The rows a write-back writes: its row and each further one.
qsizetype jspkitRowsOf(const JSPWriteBack& writeBack) {
    return writeBack.kind == JSPWriteBack::Kind::deleteRows ? std::max<qsizetype>(1, writeBack.ids.size())
                                                            : 1 + writeBack.further.size();
}

// Applies a write-back of the slice; the rest of a cut split goes after the
// row inserted last.
void jspkitApplyInSlice(JSPWriteBack writeBack, JSPPendingWrites& pending) {
    if (writeBack.kind == JSPWriteBack::Kind::after && writeBack.row.stid <= 0)
        writeBack.row.stid = pending.lastInserted;
    if (const qint64 inserted = JSPKit::applyWriteBack(writeBack))
        pending.lastInserted = inserted;
}

// A write-back applied from the event loop: a failed write is logged, and
// the rows written before it stay.
void jspkitApplyLogged(const JSPWriteBack& writeBack, JSPPendingWrites& pending) {
    try {
        jspkitApplyInSlice(writeBack, pending);
    } catch (const std::exception& e) {
        LogMan::app().error(QStringLiteral("js write back failed: ") + QString::fromUtf8(e.what()));
    }
}

// Applies a slice in one transaction; when one of its writes fails the slice
// is rolled back and its writes are applied one by one instead, so that the
// others stay and the failure is logged.
void jspkitApplyBatchLogged(const QList<JSPWriteBack>& batch, JSPPendingWrites& pending) {
    const qint64 lastBefore = pending.lastInserted;
    try {
        ObjectStore::write([&](WriteTxn&) {
            for (const JSPWriteBack& writeBack : batch)
                jspkitApplyInSlice(writeBack, pending);
        });
    } catch (const std::exception&) {
        pending.lastInserted = lastBefore;
        for (const JSPWriteBack& writeBack : batch)
            jspkitApplyLogged(writeBack, pending);
    }
}

// Takes what is queued, up to kRowsPerSlice rows (a split of more rows is cut,
// its rest left first in the queue), and applies it; what is left comes in
// the next call, posted behind the events waiting now.
void jspkitDrain(QObject* applier, const std::shared_ptr<JSPPendingWrites>& pending) {
    QList<JSPWriteBack> batch;
    {
        std::lock_guard<std::mutex> lock(pending->mutex);
        qsizetype rows = 0;
        while (!pending->queue.isEmpty() && rows < JSPKit::kRowsPerSlice) {
            JSPWriteBack& next = pending->queue.first();
            const qsizetype room = JSPKit::kRowsPerSlice - rows;
            if (jspkitRowsOf(next) <= room) {
                rows += jspkitRowsOf(next);
                batch.append(pending->queue.takeFirst());
                continue;
            }
            if (next.kind == JSPWriteBack::Kind::deleteRows) {
                JSPWriteBack head = next;
                head.ids = next.ids.mid(0, room);
                next.ids.remove(0, room);
                batch.append(std::move(head));
                break;
            }
            if (next.kind != JSPWriteBack::Kind::split && next.kind != JSPWriteBack::Kind::after) {
                if (rows > 0)
                    break;
                batch.append(pending->queue.takeFirst());
                break;
            }
            // The head of the split now, the rest after its last row later.
            JSPWriteBack head = next;
            head.further = next.further.mid(0, room - 1);
            next.further.remove(0, room - 1);
            next.kind = JSPWriteBack::Kind::after;
            next.row.stid = 0;
            batch.append(std::move(head));
            break;
        }
    }
    if (!batch.isEmpty())
        jspkitApplyBatchLogged(batch, *pending);
    bool more = false;
    std::function<void()> after;
    {
        std::lock_guard<std::mutex> lock(pending->mutex);
        more = !pending->queue.isEmpty();
        if (!more)
            std::swap(after, pending->after);
    }
    if (more)
        QMetaObject::invokeMethod(
            applier, [applier, pending] { jspkitDrain(applier, pending); }, Qt::QueuedConnection);
    else if (after)
        after();
}

void jspkitSend(const JSPWriteSink& sink, const JSPWriteBack& writeBack) {
    if (sink)
        sink(writeBack);
    else
        JSPKit::applyWriteBack(writeBack);
}

// Whether copying the values into the stored row would change a field of it.
// The memo's display state follows the memo: when only it would change, the
// person's choice of showing or hiding the memo stays.
bool jspkitDiffers(const RSubtitle& stored, const JSPRowValues& v) {
    return stored.text != v.text || stored.text1 != v.text1 || stored.memo != v.memo || stored.speaker != v.speaker ||
           stored.oid != v.oid || stored.t0 != v.t0 || stored.t1 != v.t1 || stored.needFix != v.needFix ||
           stored.changed != v.changed || stored.highlight != v.highlight || stored.added != v.added ||
           stored.warn != v.warn || stored.warnMsg != v.warnMsg ||
           (v.deleted && stored.state != SubtitleState::deleted);
}

// Why a value the row would write is out of bounds for the stored row it
// comes from (none: it can be written). Only what differs from that stored
// row is looked at, so a row that already held a long text or odd times can
// still take a script's other changes.
QStringList jspkitProblems(const JSPRowValues& v, const RSubtitle& source) {
    QStringList problems;
    const qsizetype limit = JSPKit::textLimit(
        std::max({source.text.size(), source.text1.size(), source.memo.size(), source.speaker.size()}));
    const auto checkText = [&](const char* property, const QString& value, const QString& stored) {
        if (value.size() > limit && value != stored)
            problems << Texts::text1WouldBe2CharactersLongARowMayHoldAtMost3Her().arg(
                JSSubtitle::fieldName(property), QString::number(value.size()), QString::number(limit));
    };
    checkText("text", v.text, source.text);
    checkText("text1", v.text1, source.text1);
    checkText("memo", v.memo, source.memo);
    checkText("speaker", v.speaker, source.speaker);
    checkText("warnMsg", v.warnMsg, source.warnMsg);
    // A row is deleted by its mark, never emptied: an empty or blank text
    // the row did not already hold is refused.
    if (!v.deleted && TextHead::isBlank(v.text) && v.text != source.text)
        problems << Texts::text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm().arg(JSSubtitle::fieldName("text"));
    if ((v.t0 != source.t0 || v.t1 != source.t1) && v.t1 < v.t0)
        problems << Texts::textTheRowWouldEnd1BeforeItStarts2().arg(JSSubtitle::clockText(v.t1),
                                                                    JSSubtitle::clockText(v.t0));
    return problems;
}

// Whether the rows of one result may be written: none carries a refused
// value, and every value is in bounds for the stored row (source) it comes
// from. A row that may not is noted, with why, in its refusals and the
// context's; the result is then left out whole.
bool jspkitAcceptable(const QList<JSSubtitle*>& rows, const RSubtitle& source) {
    bool acceptable = true;
    for (JSSubtitle* row : rows) {
        if (!row->refusals.isEmpty()) {
            acceptable = false;
            continue;
        }
        for (const QString& problem : jspkitProblems(JSPRowValues::of(*row), source)) {
            row->refuse(problem);
            acceptable = false;
        }
    }
    return acceptable;
}

// Why what processRow returned cannot be taken; none for nothing (undefined
// or null), which leaves the row as it is.
std::optional<QString> jspkitWrongReturn(const QJSValue& result) {
    if (result.isUndefined() || result.isNull())
        return std::nullopt;
    if (result.isArray()) {
        const qint64 length = result.property(QStringLiteral("length")).toInt();
        for (qint64 i = 0; i < length; ++i) {
            const QJSValue item = result.property(quint32(i));
            if (!JSSubtitle::fromValue(item))
                return Texts::textItem1OfTheListProcessRowReturnedIs2NotARowTh().arg(QString::number(i + 1),
                                                                                     JSSubtitle::valueText(item));
        }
    }
    return Texts::textProcessRowReturned1WhichIsNotARowAListOfRows().arg(JSSubtitle::valueText(result));
}

bool jspkitHasCut(const JSSubtitle& row, const QString& piece) {
    for (const QString& cut : row.cutOnChars)
        if (JSSubtitle::containsCut(piece, cut))
            return true;
    return false;
}

} // namespace

JSPRowValues JSPRowValues::of(const JSSubtitle& row) {
    JSPRowValues v;
    // The stored row the object was made from: the script's stid is only
    // for it to read.
    v.stid = row.srcSt.id;
    v.text = row.text;
    v.text1 = row.text1;
    v.memo = row.memo;
    v.speaker = row.speaker;
    v.oid = row.oid;
    v.t0 = row.t0;
    v.t1 = row.t1;
    v.needFix = row.markNeedFix;
    v.changed = row.markChanged;
    v.highlight = row.markHighlight;
    v.added = row.markAdded;
    v.deleted = row.markDeleted;
    v.warn = row.markWarn;
    v.warnMsg = row.warnMsg;
    return v;
}

QString JSPOutcome::refusalReport() const {
    if (refusals.isEmpty())
        return QString();
    QStringList lines;
    if (refusedRows > 0)
        lines << Texts::counted("textNRowsWereLeftAsTheyWereTheScriptGaveThemValu", int(refusedRows));
    lines << refusals.mid(0, kShownRefusals);
    if (refusals.size() > kShownRefusals)
        lines << Texts::counted("textAndNMore", int(refusals.size() - kShownRefusals));
    return lines.join(u'\n');
}

QString JSPOutcome::report() const {
    QString text = summary;
    if (const QString refused = refusalReport(); !refused.isEmpty())
        text += QStringLiteral("\n\n") + refused;
    // A refusal the script did not catch is an error of the run too
    // ("TypeError: " and the line): it is said once. Every other error is
    // said, so that one in processFinish does not hide one of a row.
    QStringList errors = exceptions;
    if (errors.isEmpty() && !lastException.isEmpty())
        errors << lastException;
    for (const QString& error : std::as_const(errors)) {
        const bool refusal =
            std::any_of(refusals.cbegin(), refusals.cend(), [&](const QString& line) { return error.endsWith(line); });
        if (!refusal)
            text += QStringLiteral("\n\n") + error;
    }
    if (exceptionsLeftOut > 0)
        text += QStringLiteral("\n") + Texts::counted("textAndNMore", exceptionsLeftOut);
    return text;
}

namespace JSPKit {

qsizetype textLimit(qsizetype sourceLength) {
    return std::min(kMaxScriptTextLength, kScriptTextSlack + kMaxScriptTextGrowth * sourceLength);
}

void syncRowsBack(const QList<JSSubtitle*>& rows, JSQuillonContext& context, const JSPWriteSink& sink) {
    if (rows.isEmpty())
        return;
    JSSubtitle& first = *rows.first();
    // A split's new rows are made from the first row's stored row.
    if (!jspkitAcceptable(rows, first.srcSt))
        return;
    JSPWriteBack writeBack;
    writeBack.kind = rows.size() == 1 ? JSPWriteBack::Kind::update : JSPWriteBack::Kind::split;
    writeBack.row = JSPRowValues::of(first);
    for (qsizetype i = 1; i < rows.size(); ++i)
        writeBack.further << JSPRowValues::of(*rows.at(i));
    const bool split = writeBack.kind == JSPWriteBack::Kind::split;
    // A row returned alone as it is stored is no change: nothing is written
    // and nothing counted. Every further row is a new one, even a clone of
    // an untouched row, and is written whatever the row held before.
    const bool differs = jspkitDiffers(first.srcSt, writeBack.row) || (split && !first.srcSt.split);
    if (!differs && !split)
        return;
    // Later clones of the row are copies of what is stored now.
    jspkitCopyRow(first.srcSt, writeBack.row);
    if (split)
        first.srcSt.split = true;
    jspkitSend(sink, writeBack);
    if (!split)
        LogMan::app().trace(QStringLiteral("sync js row back success ") + first.toString());
    if (differs)
        context.countChanged(first.srcSt.id);
    context.addedRows += writeBack.further.size();
}

void syncMergedRows(const QList<JSSubtitle*>& rows, JSQuillonContext& context, const JSPWriteSink& sink) {
    // The sentences are made first and written only when every one of them
    // may be: they replace the rows they come from, so a part of them would
    // lose the text of the rest.
    QList<JSPWriteBack> writes;
    QStringList pending;
    qint64 start = -1;
    qint64 end = -1;
    QList<qint64> contributed;
    // A sentence holds the texts of the returned rows: it may be as long as
    // all of them together, by the same measure a row's own text is.
    qsizetype sourceLength = 0;
    for (const JSSubtitle* row : rows)
        sourceLength += row->srcSt.text.size();
    const qsizetype limit = textLimit(sourceLength);
    bool acceptable = true;
    for (JSSubtitle* row : rows)
        if (!row->refusals.isEmpty())
            acceptable = false;
    const auto emitSentence = [&](JSSubtitle& row) {
        const QString joined = pending.join(u' ');
        pending.clear();
        row.duplicateRow += 1;
        JSPWriteBack writeBack;
        writeBack.kind = JSPWriteBack::Kind::sentence;
        writeBack.step = double(row.duplicateRow);
        writeBack.row = JSPRowValues::of(row);
        writeBack.row.text = joined.trimmed();
        writeBack.row.text1.clear();
        writeBack.row.t0 = start;
        writeBack.row.t1 = end;
        if (writeBack.row.text.size() > limit) {
            row.refuse(Texts::text1WouldBe2CharactersLongARowMayHoldAtMost3Her().arg(
                JSSubtitle::fieldName("blocks"), QString::number(writeBack.row.text.size()), QString::number(limit)));
            acceptable = false;
        }
        if (end < start) {
            row.refuse(Texts::textTheRowWouldEnd1BeforeItStarts2().arg(JSSubtitle::clockText(end),
                                                                       JSSubtitle::clockText(start)));
            acceptable = false;
        }
        writes << writeBack;
        start = end;
        end = -1;
    };
    for (JSSubtitle* row : rows) {
        const QStringList blocks = row->blocks;
        const qsizetype total = blocks.size();
        if (total == 0)
            continue; // a row without pieces contributes nothing and stays
        if (!contributed.contains(row->srcSt.id))
            contributed << row->srcSt.id;
        qsizetype next = 0;
        // Two or more pieces left: each closes a sentence at its share of the row's span.
        while (total - next >= 2) {
            const qsizetype left = total - next;
            end = row->t0 + (row->t1 - row->t0) * (total - left + 1) / total;
            if (start == -1)
                start = row->t0;
            pending << blocks.at(next++);
            row->blocks = blocks.mid(next);
            row->markChanged = true;
            emitSentence(*row);
        }
        // The last piece closes a sentence only when it holds a cut string.
        if (pending.isEmpty() && start == -1)
            start = row->t0;
        const QString piece = blocks.at(next);
        pending << piece;
        row->blocks.clear();
        if (!jspkitHasCut(*row, piece))
            continue;
        end = row->t1;
        if (pending.size() > 1)
            row->markChanged = true;
        emitSentence(*row);
    }
    if (!pending.isEmpty() && !rows.isEmpty()) {
        end = rows.last()->t1;
        emitSentence(*rows.last());
    }
    if (!acceptable) {
        // Said when there were sentences to leave out.
        if (!contributed.isEmpty())
            context.refuse(Texts::counted("textTheSentencesProcessAllRowsMadeWereNotWritten", contributed.size()), -1);
        return;
    }
    for (const JSPWriteBack& writeBack : std::as_const(writes)) {
        jspkitSend(sink, writeBack);
        context.addedRows += 1;
    }
    // Only the rows whose pieces now live in a sentence go; a returned row
    // that gave none keeps its place, since nothing replaces it.
    if (!contributed.isEmpty()) {
        JSPWriteBack writeBack;
        writeBack.kind = JSPWriteBack::Kind::deleteRows;
        writeBack.ids = contributed;
        jspkitSend(sink, writeBack);
    }
}

qint64 applyWriteBack(const JSPWriteBack& writeBack) {
    using Kind = JSPWriteBack::Kind;
    if (writeBack.kind == Kind::update) {
        // The columns a returned row sets, written without reading the
        // stored row first: a run writes back every row it is given.
        const JSPRowValues& v = writeBack.row;
        RSubtitle row;
        jspkitCopyRow(row, v);
        using W = WriteTxn;
        QList<W::FieldValue> fields{
            W::assign(&RSubtitle::text, row.text),
            W::assign(&RSubtitle::text1, row.text1),
            W::assign(&RSubtitle::memo, row.memo),
            W::assign(&RSubtitle::memoState, row.memoState),
            W::assign(&RSubtitle::speaker, row.speaker),
            W::assign(&RSubtitle::oid, row.oid),
            W::assign(&RSubtitle::t0, row.t0),
            W::assign(&RSubtitle::t1, row.t1),
            W::assign(&RSubtitle::tlen, row.tlen),
            W::assign(&RSubtitle::tft, row.tft),
            W::assign(&RSubtitle::needFix, row.needFix),
            W::assign(&RSubtitle::changed, row.changed),
            W::assign(&RSubtitle::highlight, row.highlight),
            W::assign(&RSubtitle::added, row.added),
            W::assign(&RSubtitle::warn, row.warn),
            W::assign(&RSubtitle::warnMsg, row.warnMsg),
        };
        if (v.deleted)
            fields.append(W::assign(&RSubtitle::state, SubtitleState::deleted));
        ObjectStore::write([&](WriteTxn& txn) { txn.setFields<RSubtitle>(v.stid, fields); });
        return 0;
    }
    switch (writeBack.kind) {
    case Kind::update:
    case Kind::split:
    case Kind::after: {
        std::optional<RSubtitle> near;
        ObjectStore::write([&](WriteTxn& txn) {
            auto stored = ObjectStore::object<RSubtitle>(writeBack.row.stid);
            if (!stored)
                return;
            if (writeBack.kind != Kind::after) {
                jspkitCopyRow(*stored, writeBack.row);
                if (writeBack.kind == Kind::split)
                    stored->split = true;
                txn.update(*stored);
            }
            near = *stored;
        });
        if (!near)
            return 0;
        for (const JSPRowValues& further : writeBack.further) {
            RSubtitle added = SubTitleDBHelper::insertSubtitle(*near, false, false, true, nullptr, 1);
            jspkitCopyFurther(added, further);
            ObjectStore::write([&](WriteTxn& txn) { txn.update(added); });
            near = added;
        }
        return near->id;
    }
    case Kind::sentence: {
        const auto anchor = ObjectStore::object<RSubtitle>(writeBack.row.stid);
        if (!anchor)
            return 0;
        RSubtitle added = SubTitleDBHelper::insertSubtitle(*anchor, false, false, true, nullptr, writeBack.step);
        const JSPRowValues& v = writeBack.row;
        added.text = v.text;
        added.text1.clear();
        added.memo = v.memo;
        added.speaker = v.speaker;
        jspkitSetTimes(added, v.t0, v.t1);
        added.needFix = v.needFix;
        added.changed = v.changed;
        added.highlight = v.highlight;
        added.added = v.added;
        ObjectStore::write([&](WriteTxn& txn) { txn.update(added); });
        return 0;
    }
    case Kind::deleteRows:
        ObjectStore::write([&](WriteTxn& txn) {
            for (const qint64 id : writeBack.ids)
                txn.modify<RSubtitle>(id, [](RSubtitle& row) { row.state = SubtitleState::deleted; });
        });
        return 0;
    }
    return 0;
}

JSPOutcome processRows(bool test, const RProject& project, const QString& script, const QList<RSubtitle>& rows,
                       JSRuntimeOptions options, const JSPWriteSink& sink, const QList<qint64>& rowNumbers) {
    JSCommunicationHandler handler(std::move(options));
    handler.evaluate(script);
    QList<JSSubtitle*> objects;
    objects.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        auto* row = new JSSubtitle(rows.at(i), i); // adopted by the context
        jspkitMarksFromStored(*row, rows.at(i));
        if (i < rowNumbers.size())
            row->number = rowNumbers.at(i);
        objects << row;
    }
    auto* context = handler.own(std::make_unique<JSQuillonContext>(project, objects));
    const QJSValue contextValue = handler.wrap(context);
    // A test run checks what a real run would write, and writes nothing.
    const JSPWriteSink discard = [](const JSPWriteBack&) {};
    const JSPWriteSink& target = test ? discard : sink;
    // Every refusal goes to the run's log as it arises, once: one the script
    // did not catch is there already, as the error the assignment threw; one
    // it caught, and those the write-back finds, are added.
    // A call may refuse many thousands of values: the lines logged meanwhile
    // are looked up in a set of their own, as they are and after each ": "
    // near their start (the error's name, "TypeError: ").
    const auto logRefusals = [&](qsizetype logsBefore, qsizetype refusalsBefore) {
        if (refusalsBefore >= context->refusals.size())
            return;
        const QStringList& logs = handler.consoleLogs();
        QSet<QString> logged;
        for (qsizetype i = std::min(logsBefore, logs.size()); i < logs.size(); ++i) {
            const QString& l = logs.at(i);
            logged.insert(l);
            for (qsizetype at = l.indexOf(QLatin1String(": ")); at >= 0 && at < 64;
                 at = l.indexOf(QLatin1String(": "), at + 2))
                logged.insert(l.mid(at + 2));
        }
        const qsizetype refusals = context->refusals.size();
        for (qsizetype i = refusalsBefore; i < refusals; ++i) {
            const QString& line = context->refusals.at(i);
            if (!logged.contains(line))
                handler.appendLog(line);
        }
    };
    // Calls an entry point and logs the refusals of the call.
    const auto call = [&](const std::function<std::optional<QJSValue>()>& entry) {
        const qsizetype logs = handler.consoleLogs().size();
        const qsizetype refusals = context->refusals.size();
        std::optional<QJSValue> result = entry();
        logRefusals(logs, refusals);
        return result;
    };
    const auto writeBack = [&](const std::function<void()>& sync) {
        const qsizetype refusals = context->refusals.size();
        sync();
        logRefusals(handler.consoleLogs().size(), refusals);
    };
    for (JSSubtitle* row : objects) {
        if (handler.isStopped())
            break;
        const auto result = call([&] {
            return handler.callGlobal(QStringLiteral("processRow"), {handler.wrap(row), contextValue});
        });
        if (!result)
            continue;
        std::optional<QList<JSSubtitle*>> returned = JSSubtitle::listFromValue(*result);
        if (!returned) {
            if (JSSubtitle* single = JSSubtitle::fromValue(*result))
                returned = QList<JSSubtitle*>{single};
        }
        if (!returned) {
            // Nothing returned leaves the row as it is; anything else that is
            // not a row or a list of rows is refused, by the row it came for.
            if (const std::optional<QString> why = jspkitWrongReturn(*result))
                writeBack([&] { row->refuse(*why); });
            continue;
        }
        writeBack([&] { syncRowsBack(*returned, *context, target); });
        if (!test)
            context->subtitlesProcessed << *returned;
    }
    if (!handler.isStopped()) {
        const auto merged = call([&] { return handler.callProcessAllRows(objects, context); });
        if (merged)
            if (const auto returned = JSSubtitle::listFromValue(*merged))
                writeBack([&] { syncMergedRows(*returned, *context, target); });
    }
    if (call([&] { return handler.callProcessFinish(context); }))
        LogMan::app().trace(QStringLiteral("JSProcessFinished Success"));

    JSPOutcome outcome;
    outcome.consoleLogs = handler.consoleLogs();
    outcome.lastException = handler.lastExceptionMsg();
    outcome.exceptions = handler.exceptions();
    outcome.exceptionsLeftOut = handler.exceptionsLeftOut();
    outcome.changedRows = test ? 0 : context->changedRows;
    outcome.addedRows = test ? 0 : context->addedRows;
    outcome.refusals = context->refusals;
    outcome.refusedRows = context->refusedRows.size();
    outcome.stopped = handler.isStopped();
    outcome.summary = context->resultSummary();
    if (outcome.stopped)
        outcome.summary += QStringLiteral(" (") + MText::sysInterrupt() + u')';
    return outcome;
}

} // namespace JSPKit

JSPRun::JSPRun(WorkRunner runner, QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_runner(std::move(runner)), m_network(network) {}

JSPRun::~JSPRun() {
    // The script stops; the writes it already made are still applied.
    m_handle.cancel();
}

bool JSPRun::start(bool test, const RProject& project, const QString& script, const QList<RSubtitle>& rows,
                   const QList<qint64>& rowNumbers) {
    if (m_running)
        return false;
    m_running = true;
    const QPointer<JSPRun> self(this);
    JSRuntimeOptions given;
    given.network = m_network.data();
    given.scriptTimeLimit = scriptTimeLimit;
    given.scriptMemoryLimit = scriptMemoryLimit;
    m_handle = m_runner.start([self, given, test, project, script, rows, rowNumbers](const CancelToken& cancel) {
        JSRuntimeOptions options = given;
        options.cancel = cancel;
        // Write-backs and the outcome go through the application object, which
        // outlives every editor: they are applied in the order they were made,
        // and the outcome comes after the last of them.
        // They are queued and drained in batches: one posted call and one
        // transaction for many rows rather than one for each.
        QObject* applier = QCoreApplication::instance();
        const auto pending = std::make_shared<JSPPendingWrites>();
        const JSPWriteSink sink = [applier, pending](const JSPWriteBack& writeBack) {
            bool idle = false;
            {
                std::lock_guard<std::mutex> lock(pending->mutex);
                idle = pending->queue.isEmpty();
                pending->queue.append(writeBack);
            }
            if (idle)
                QMetaObject::invokeMethod(
                    applier, [applier, pending] { jspkitDrain(applier, pending); }, Qt::QueuedConnection);
        };
        JSPOutcome outcome;
        try {
            outcome = JSPKit::processRows(test, project, script, rows, options, sink, rowNumbers);
        } catch (const std::exception& e) {
            outcome.consoleLogs << QString::fromUtf8(e.what());
            LogMan::app().error(QStringLiteral("js run failed: ") + QString::fromUtf8(e.what()));
        }
        ObjectStore::closeThreadConnection();
        std::function<void()> finish = [self, outcome] {
            if (!self)
                return;
            self->m_running = false;
            emit self->finished(outcome);
        };
        {
            // Still writing: the last drain reports the outcome.
            std::lock_guard<std::mutex> lock(pending->mutex);
            if (!pending->queue.isEmpty())
                std::swap(pending->after, finish);
        }
        if (finish)
            QMetaObject::invokeMethod(applier, std::move(finish), Qt::QueuedConnection);
    });
    return true;
}

void JSPRun::stop() {
    m_handle.cancel();
}
