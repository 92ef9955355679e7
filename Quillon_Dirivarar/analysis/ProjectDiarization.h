// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/SpeechDiarizer.h"
#include "data/RSubtitle.h"
#include "velkkit/WorkHandle.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct RTask;
class WorkRunner;

// Speakers of the on-device diarization on subtitle rows: the toolkit's
// segments merged by speaker, each row given the segment it overlaps longest
// when that covers at least 15 % of the row, rows left without a speaker
// filled from a neighbour less than 2 s away, and the statistics traced.
namespace ProjectDiarization {

// Consecutive segments of one speaker (spaces in identifiers become "_")
// become one, from the first's start to the last's end, with a fresh
// identifier and no embedding.
QList<SpeakerSegment> mergeSpeakerSegments(const QList<SpeakerSegment>& segments);
// The distinct speaker identifiers, sorted (numeric-aware), for a stable text.
QStringList speakerList(const QList<SpeakerSegment>& merged);

// On the given copies: rows with t0 < t1 take the identifier of the segment
// overlapping them longest (the earlier of equal overlaps) when it covers at
// least 15 % of the row; the others are left alone.
void assignSpeakersByOverlap(QList<RSubtitle>& rows, const QList<SpeakerSegment>& merged);
// On the given copies, in start order: a row without speaker takes the
// previous row's when that ends at most 1999 ms before it starts, else the
// next row's when that starts at most 1999 ms after it ends. A row filled
// counts for the next one, so a chain takes the speaker before it.
void inferSpeakersByContinuity(QList<RSubtitle>& rows);
// "=== 说话人分配统计 ===" and one line per speaker ("未分配" for rows
// without one), in plain text order of the names.
QStringList speakerStatistics(const QList<RSubtitle>& rows);

// Inside a write: the task shows its speaker column.
void markShowSpeaker(RTask& task);

// Applies a result to the rows (expected in the standard cue order) in one
// write transaction: the rows of `cleared` lose their speaker first, the
// task's speaker list becomes the result's (kept when the result has no
// segment), and the rows get the speakers of the overlap and continuity
// steps. Main thread. The speaker list.
QStringList applyDiarizationResult(const DiarizationResult& result, const QString& taskId, const QList<RSubtitle>& rows,
                                   const QList<RSubtitle>& cleared = {});

// The pipeline's run after transcription: reads and diarizes the audio on a
// worker, then applies the result on the main thread to the rows `rows`
// gives then (the project's active rows in cue order). The completion is
// called on the main thread in every outcome, also when the context is gone;
// a failure touches no row and is logged.
WorkHandle runDiarization(const WorkRunner& runner, std::shared_ptr<DiarizationToolkit> toolkit, const QString& taskId,
                          const QString& audioPath, std::function<QList<RSubtitle>()> rows, QObject* context,
                          std::function<void()> completion);

} // namespace ProjectDiarization
