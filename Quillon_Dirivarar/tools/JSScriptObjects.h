// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"

#include <QJSValue>
#include <QList>
#include <QObject>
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
// - Made, used and deleted on the thread of the run's script engine.
class JSSubtitle : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList words MEMBER words)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString text1 MEMBER text1)
    Q_PROPERTY(QStringList sentences MEMBER sentences)
    Q_PROPERTY(QStringList blocks MEMBER blocks)
    Q_PROPERTY(QStringList cutOnChars MEMBER cutOnChars)
    Q_PROPERTY(QString speaker MEMBER speaker)
    Q_PROPERTY(QString memo MEMBER memo)
    Q_PROPERTY(qint64 t0 MEMBER t0)
    Q_PROPERTY(qint64 t1 MEMBER t1)
    Q_PROPERTY(qint64 idx MEMBER idx)
    Q_PROPERTY(qint64 stid MEMBER stid)
    Q_PROPERTY(double oid MEMBER oid)
    Q_PROPERTY(QString warnMsg MEMBER warnMsg)
    Q_PROPERTY(bool markWarn MEMBER markWarn)
    Q_PROPERTY(bool markNeedFix MEMBER markNeedFix)
    Q_PROPERTY(bool markChanged MEMBER markChanged)
    Q_PROPERTY(bool markHighlight MEMBER markHighlight)
    Q_PROPERTY(bool markAdded MEMBER markAdded)
    Q_PROPERTY(bool markDeleted MEMBER markDeleted)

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
    // The stored row this object is written back to (by its id, which never
    // changes). A copy taken when the row object was made: a write-back that
    // wants later clones to carry what it wrote refreshes it.
    RSubtitle srcSt;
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
    Q_PROPERTY(qint64 changedRows MEMBER changedRows)
    Q_PROPERTY(qint64 addedRows MEMBER addedRows)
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
    qint64 changedRows = 0;
    qint64 addedRows = 0;
    qint64 num1 = 0;
    qint64 num2 = 0;
    qint64 num3 = 0;

private:
    QJSValue subtitlesValue() const;
    void setSubtitlesValue(const QJSValue& value);
    QJSValue stValue() const;
    void setStValue(const QJSValue& value);
    QJSValue subtitlesProcessedValue() const;
    void setSubtitlesProcessedValue(const QJSValue& value);
    QJSValue rowsValue(const QList<JSSubtitle*>& rows) const;
    std::optional<QList<JSSubtitle*>> rowsOrThrow(const QJSValue& value, const char* property) const;
};
