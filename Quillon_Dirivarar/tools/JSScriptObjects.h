// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The objects a processor script works on: one JSSubtitle per row of a run and
// one JSQuillonContext per run. Scripts see the Q_PROPERTY members as
// properties they can read and assign, and the Q_INVOKABLE members as methods.
//
// - Ownership stays on the C++ side: the context adopts the rows it is given,
//   clones join their original's owner, and every object is wrapped with C++
//   ownership (JSCommunicationHandler::wrap), so the collector never frees one
//   mid-run and a script cannot destroy() one.
// - Lists are copies in both directions: reading a list property gives a new
//   script array, changing that array leaves the object alone, and only
//   assigning a list changes it.
// - Values of the wrong kind (a number for a list of rows, an object for a
//   time) are refused with a script error and leave the property as it was;
//   list-of-text properties take arrays, their items converted to text.
// - The fields a write-back copies into the stored row take only their own
//   kind: the texts (text, text1, speaker, memo, warnMsg) a string; t0 and t1
//   a number of milliseconds, 0 or more (a numeric string is read as one);
//   oid a finite number; the marks true or false (or a number, 0 being
//   false); blocks, which become sentence texts, an array of strings. A
//   refused value throws a TypeError whose text names the row (its number in
//   the table and its times) and the field in the person's words, and marks
//   the row: a write-back leaves a marked row as it was (JSPKit), and the run
//   reports the refusal to the person.
// - Made, used and deleted on the thread of the run's script engine.
class JSSubtitle : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList words MEMBER words)
    Q_PROPERTY(QJSValue text READ textValue WRITE setTextValue)
    Q_PROPERTY(QJSValue text1 READ text1Value WRITE setText1Value)
    Q_PROPERTY(QStringList sentences MEMBER sentences)
    Q_PROPERTY(QJSValue blocks READ blocksValue WRITE setBlocksValue)
    Q_PROPERTY(QStringList cutOnChars MEMBER cutOnChars)
    Q_PROPERTY(QJSValue speaker READ speakerValue WRITE setSpeakerValue)
    Q_PROPERTY(QJSValue memo READ memoValue WRITE setMemoValue)
    Q_PROPERTY(QJSValue t0 READ t0Value WRITE setT0Value)
    Q_PROPERTY(QJSValue t1 READ t1Value WRITE setT1Value)
    Q_PROPERTY(qint64 idx MEMBER idx)
    Q_PROPERTY(qint64 stid MEMBER stid)
    Q_PROPERTY(QJSValue oid READ oidValue WRITE setOidValue)
    Q_PROPERTY(QJSValue warnMsg READ warnMsgValue WRITE setWarnMsgValue)
    Q_PROPERTY(QJSValue markWarn READ markWarnValue WRITE setMarkWarnValue)
    Q_PROPERTY(QJSValue markNeedFix READ markNeedFixValue WRITE setMarkNeedFixValue)
    Q_PROPERTY(QJSValue markChanged READ markChangedValue WRITE setMarkChangedValue)
    Q_PROPERTY(QJSValue markHighlight READ markHighlightValue WRITE setMarkHighlightValue)
    Q_PROPERTY(QJSValue markAdded READ markAddedValue WRITE setMarkAddedValue)
    Q_PROPERTY(QJSValue markDeleted READ markDeletedValue WRITE setMarkDeletedValue)

public:
    // A row object of the stored row at position idx of the run; idx -1 makes
    // a copy, which has no word or sentence tokens.
    JSSubtitle(const RSubtitle& st, qint64 idx, QObject* parent = nullptr);

    // "\nRow {\n", the field lines, "\n}\n"; String(row) gives the same.
    Q_INVOKABLE QString toString() const;
    // "00:00:01,500 - 01:02:03,250": t0 and t1 as clock times, hours unwrapped,
    // a negative time as 0.
    Q_INVOKABLE QString timeRange() const;
    // A fresh copy of the stored row (srcSt), index -1: the stored values, not
    // this object's edits. It belongs to this row's owner.
    Q_INVOKABLE JSSubtitle* clone();
    // Cuts text into blocks at every occurrence of c, each piece but the last
    // keeping c at its end; sets markChanged when c occurs.
    Q_INVOKABLE void mergeOnChar(const QJSValue& c);
    // With "|" in chars: cuts at each of the "|"-separated strings in turn,
    // leaving markChanged alone; otherwise mergeOnChar(chars).
    Q_INVOKABLE void mergeOnChars(const QJSValue& chars);
    // True when text holds one of cutOnChars.
    Q_INVOKABLE bool isHasCutChar(const QJSValue& text) const;

    // The row object behind a script value; null for anything else.
    static JSSubtitle* fromValue(const QJSValue& value);
    // The rows of a script array whose every element is a row object; none
    // for anything else (a single row, an array holding anything but rows).
    static std::optional<QList<JSSubtitle*>> listFromValue(const QJSValue& value);

    // The cut logic on plain texts, as the methods above apply it. An empty
    // cut string occurs nowhere: it cuts nothing and is never contained.
    static bool containsCut(const QString& text, const QString& cut);
    static QStringList cutPieces(const QString& text, const QString& cut);

    QStringList words;
    QString text;
    QString text1;
    QStringList sentences;
    QStringList blocks;
    QStringList cutOnChars;
    QString speaker;
    QString memo;
    qint64 t0 = 0;
    qint64 t1 = 0;
    qint64 idx = 0;
    qint64 stid = 0;
    double oid = 0;
    QString warnMsg;
    bool markWarn = false;
    bool markNeedFix = false;
    bool markChanged = false;
    bool markHighlight = false;
    bool markAdded = false;
    bool markDeleted = false;

    // Not seen by scripts. How many sentence rows the run's re-segmentation
    // has inserted after this row's stored row.
    qint64 duplicateRow = 0;
    // The row's number as the person counts it in the table (from 1; a clone
    // keeps its original's), which the refusals name; 0 names it by its
    // times alone.
    qint64 number = 0;
    // Why values the script gave this row were refused, in the person's
    // words ("Row 3 (…): …"), each once: a write-back leaves the row as it was.
    QStringList refusals;
    // The lines of refusals, to find one again in constant time: a script
    // may give one row many thousands of wrong values.
    QSet<QString> refusalLines;
    // Refuses a value: notes the line here and with the run's context, once.
    // The line names the row and says why (reason names the field).
    void refuse(const QString& reason);
    // "Row 3 (00:00:01,000 --> 00:00:02,000): " + reason, or without the
    // number when it is 0; the times are the stored row's.
    QString refusalLine(const QString& reason) const;
    // The field's name as the person reads it: the table's word for it with
    // the script's name ("Subtitle (text)"), or the script's name alone.
    static QString fieldName(const char* property);
    // A time as timeRange() writes each end: "00:00:01,500".
    static QString clockText(qint64 ms);
    // A script value as a refusal shows it: 42, “abc”, null, an object.
    static QString valueText(const QJSValue& value);
    // The stored row this object is written back to (by its id, which never
    // changes). A copy taken when the row object was made: a write-back that
    // wants later clones to carry what it wrote refreshes it.
    RSubtitle srcSt;

private:
    QJSValue textValue() const { return QJSValue(text); }
    void setTextValue(const QJSValue& value) { takeText(value, "text", text); }
    QJSValue text1Value() const { return QJSValue(text1); }
    void setText1Value(const QJSValue& value) { takeText(value, "text1", text1); }
    QJSValue speakerValue() const { return QJSValue(speaker); }
    void setSpeakerValue(const QJSValue& value) { takeText(value, "speaker", speaker); }
    QJSValue memoValue() const { return QJSValue(memo); }
    void setMemoValue(const QJSValue& value) { takeText(value, "memo", memo); }
    QJSValue warnMsgValue() const { return QJSValue(warnMsg); }
    void setWarnMsgValue(const QJSValue& value) { takeText(value, "warnMsg", warnMsg); }
    QJSValue t0Value() const { return QJSValue(double(t0)); }
    void setT0Value(const QJSValue& value) { takeTime(value, "t0", t0); }
    QJSValue t1Value() const { return QJSValue(double(t1)); }
    void setT1Value(const QJSValue& value) { takeTime(value, "t1", t1); }
    QJSValue oidValue() const { return QJSValue(oid); }
    void setOidValue(const QJSValue& value);
    QJSValue blocksValue() const;
    void setBlocksValue(const QJSValue& value);
    QJSValue markWarnValue() const { return QJSValue(markWarn); }
    void setMarkWarnValue(const QJSValue& value) { takeFlag(value, "markWarn", markWarn); }
    QJSValue markNeedFixValue() const { return QJSValue(markNeedFix); }
    void setMarkNeedFixValue(const QJSValue& value) { takeFlag(value, "markNeedFix", markNeedFix); }
    QJSValue markChangedValue() const { return QJSValue(markChanged); }
    void setMarkChangedValue(const QJSValue& value) { takeFlag(value, "markChanged", markChanged); }
    QJSValue markHighlightValue() const { return QJSValue(markHighlight); }
    void setMarkHighlightValue(const QJSValue& value) { takeFlag(value, "markHighlight", markHighlight); }
    QJSValue markAddedValue() const { return QJSValue(markAdded); }
    void setMarkAddedValue(const QJSValue& value) { takeFlag(value, "markAdded", markAdded); }
    QJSValue markDeletedValue() const { return QJSValue(markDeleted); }
    void setMarkDeletedValue(const QJSValue& value) { takeFlag(value, "markDeleted", markDeleted); }

    void takeText(const QJSValue& value, const char* property, QString& field);
    void takeTime(const QJSValue& value, const char* property, qint64& field);
    void takeFlag(const QJSValue& value, const char* property, bool& field);
    // Refuses and throws the refusal as a TypeError.
    void refuseValue(const QString& reason);
};

// The run context: the project's facts, the run's rows, free slots that keep a
// script's state between its entry points, and the counts of the write-back.
class JSQuillonContext : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString projectName MEMBER projectName)
    Q_PROPERTY(QString projectMemo MEMBER projectMemo)
    Q_PROPERTY(QString projectId MEMBER projectId)
    Q_PROPERTY(qint64 projectDuration MEMBER projectDuration)
    Q_PROPERTY(QString p1 MEMBER p1)
    Q_PROPERTY(QString p2 MEMBER p2)
    Q_PROPERTY(QString p3 MEMBER p3)
    Q_PROPERTY(QJSValue subtitles READ subtitlesValue WRITE setSubtitlesValue)
    Q_PROPERTY(QJSValue st READ stValue WRITE setStValue)
    Q_PROPERTY(QJSValue subtitlesProcessed READ subtitlesProcessedValue WRITE setSubtitlesProcessedValue)
    Q_PROPERTY(QStringList buffer MEMBER buffer)
    // Counted by the runner alone: a script reads them, and its assignment
    // is refused, so the summary it shows is the write-back's own.
    Q_PROPERTY(qint64 changedRows READ changedRowsValue)
    Q_PROPERTY(qint64 addedRows READ addedRowsValue)
    Q_PROPERTY(qint64 num1 MEMBER num1)
    Q_PROPERTY(qint64 num2 MEMBER num2)
    Q_PROPERTY(qint64 num3 MEMBER num3)

public:
    // Rows without a parent become children of the context, so that the rows
    // and their clones live exactly as long as it.
    JSQuillonContext(const RProject& project, const QList<JSSubtitle*>& subtitles, JSSubtitle* st = nullptr,
                     QObject* parent = nullptr);

    // "\nContext {\n", three lines with the counts of the lists, "\n}\n".
    Q_INVOKABLE QString toString() const;
    Q_INVOKABLE void appendBuffer(const QJSValue& text);
    // Appends an array of rows (a single row counts as a one-row array).
    Q_INVOKABLE void appendProcessed(const QJSValue& rows);

    // The run's outcome in one line: the changed-rows text, ": ", changedRows,
    // " ", the added-rows text, ": ", addedRows.
    QString resultSummary() const;

    QString projectName;
    QString projectMemo;
    QString projectId;
    qint64 projectDuration = 0;
    QString p1;
    QString p2;
    QString p3;
    QList<JSSubtitle*> subtitles;
    JSSubtitle* st = nullptr;
    QList<JSSubtitle*> subtitlesProcessed;
    QStringList buffer;
    // Stored rows whose fields a write-back changed (each counted once,
    // however often it was returned) and rows it inserted.
    qint64 changedRows = 0;
    qint64 addedRows = 0;
    qint64 num1 = 0;
    qint64 num2 = 0;
    qint64 num3 = 0;

    // The run's refusals, each line once, in the order they arose, and the
    // stored rows they left as they were. refuse() is false for a line noted
    // before.
    QStringList refusals;
    QSet<qint64> refusedRows;
    bool refuse(const QString& line, qint64 rowId);
    // The ids of the stored rows counted in changedRows.
    QSet<qint64> changedIds;
    // Counts a stored row as changed (once).
    void countChanged(qint64 id);

private:
    QSet<QString> m_refusalLines;
    qint64 changedRowsValue() const { return changedRows; }
    qint64 addedRowsValue() const { return addedRows; }
    QJSValue subtitlesValue() const;
    void setSubtitlesValue(const QJSValue& value);
    QJSValue stValue() const;
    void setStValue(const QJSValue& value);
    QJSValue subtitlesProcessedValue() const;
    void setSubtitlesProcessedValue(const QJSValue& value);
    QJSValue rowsValue(const QList<JSSubtitle*>& rows) const;
    std::optional<QList<JSSubtitle*>> rowsOrThrow(const QJSValue& value, const char* property) const;
};
