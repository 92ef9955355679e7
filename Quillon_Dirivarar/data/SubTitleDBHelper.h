// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/REditorHistory.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"

#include <QList>
#include <QString>

#include <optional>

// Ready-made operations on subtitle rows: reads in cue order, inserts beside a
// row, time texts written back, and the text-edit history that undo and redo
// walk. Rows are ordered by oid ascending, the newer row first among equal
// oids; reads return live rows only (state normal, not erased). Operations
// that write take the caller's copy of the row, write the stored record and
// bring the copy up to date.
namespace SubTitleDBHelper {

// The rows of a task in cue order.
QList<RSubtitle> subtitles(const RTask& task);
// The rows named by a text of ids separated by ","; pieces that are not a
// decimal integer (optional sign, digits only, fitting 64 bits) are skipped.
QList<RSubtitle> subtitlesWithIdList(const QString& idList);
QList<qint64> parseIdList(const QString& idList);

// The order-key unit of a base number with extra digits: 10 to the power
// -(d + extra + 1), where d is the number of fraction digits of the base
// written with a point, at most 16, trailing zeros dropped, in any locale.
double stepUnit(double base, int extraDigits = 0);

// A new row beside the anchor with the anchor's times and text, at the
// anchor's oid plus unit x step, kept strictly before the row that follows
// (step k places the k-th of a run of rows made after the same anchor). With
// a transaction the row is added inside it, so rows added one after another
// in one transaction get consecutive ids.
RSubtitle insertSubtitle(const RSubtitle& anchor, bool dupli, bool added, bool copyTranslation, WriteTxn* txn = nullptr,
                         double step = 1);
// A one-second empty row starting at the anchor's end; the precision base
// (the anchor's oid when none) and the extra digits set the unit.
RSubtitle insertEmptySubtitle(const RSubtitle& anchor, bool added, bool refill,
                              std::optional<double> precisionFrom = std::nullopt, int extraDigits = 0);
// The first row of a task that has none selected: at oid 0, from 0 to 1000 ms.
RSubtitle newEmptySubtitle(const RProject& project, const RTask& task);
// A further part of a row split by lines, after the part before it.
RSubtitle insertSplitPart(const RSubtitle& anchor, const QString& text, qint64 t0, qint64 t1);
// The split row's own first part.
void updateSplitPart(RSubtitle& row, qint64 t0, qint64 t1, const QString& text);

// Rewrites a row's times from an edited "start - end" text. Throws
// DomainError 4012 ("MDBHelper") when the text is not two times, or when the
// end lies before the start; a time that does not read passes its own error.
void applyTimeRangeText(RSubtitle& row, const QString& text);

// Text-edit history. A new edit first drops the entries above the row's
// cursor (the undone branch), then is recorded at the row's cursor + 1.
void recordTextEdit(RSubtitle& row, const QString& from, const QString& to,
                    const std::optional<QString>& actionGroup = std::nullopt);
// One above the highest cursor of the row's live history; 1 without any.
qint64 nextHistoryCursor(qint64 stId);
std::optional<REditorHistory> historyEntry(const RSubtitle& row, qint64 cursor);
void applyUndo(RSubtitle& row, const REditorHistory& entry);
void applyRedo(RSubtitle& row, const REditorHistory& entry);

} // namespace SubTitleDBHelper
