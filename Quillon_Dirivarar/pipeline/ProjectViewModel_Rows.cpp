// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/PipelineNeighbours.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "velkkit/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// Leading and trailing white space and line breaks removed; then, when asked,
// one trailing comma (a non-speech token whisper likes to end on).
QString rowText(const QString& text, bool dropTrailingComma) {
    QString trimmed = text.trimmed();
    // Only one comma goes, and only after the trim: "well,, " becomes "well,".
    if (dropTrailingComma && trimmed.endsWith(QLatin1Char(',')))
        trimmed.chop(1);
    return trimmed;
}

} // namespace

// Turns one batch of engine segments into stored rows and moves the task's progress on. All rows
// are built first and added together; signals and instant translation follow only after the write.
// During a whisper.cpp run handleRunProgress calls it with the batch it gathered.
void ProjectViewModel::addTranscribedSegments(const QList<SegmentEvent>& segments, std::optional<int> enginePercent) {
    // A report without rows still moves the percentage. Past this point the batch holds at least
    // one segment, on which stored.last() below relies.
    if (segments.isEmpty()) {
        if (enginePercent)
            onEngineProgress(*enginePercent);
        return;
    }
    if (!currentTask) {
        LogMan::app().error(QStringLiteral("can't get sub task"));
        return;
    }
    QList<RSubtitle> stored;
    stored.reserve(segments.size());
    std::optional<float> progress;
    std::optional<double> remaining;
    // The rows of one batch are made at one moment: the run's clock is read
    // once, and the rows start from one blank row whose creation time is the
    // current instant in UTC (a local date would cost a time-zone conversion
    // per row when made and again when stored; the stored instant is the same).
    const std::optional<qint64> elapsed =
        taskExecStartTime ? std::optional<qint64>(taskExecStartTime->secsTo(m_services.clock.now())) : std::nullopt;
    RSubtitle blankRow;
    blankRow.createTime = QDateTime::currentDateTimeUtc();
    ObjectStore::write(
        [&](WriteTxn& t) {
            // Read again from the store, so that the copy kept in currentTask afterwards also has
            // what others changed since the last batch.
            RTask task = ObjectStore::object<RTask>(currentTask->taskId).value_or(*currentTask);
            // Asked once and counted on locally: the new rows are added only after the loop, so
            // asking the store for each row would give the same number every time.
            qint64 nextId = ObjectStore::maxOf<RSubtitle, qint64>(QStringLiteral("id")).value_or(0) + 1;
            qint64 nextOid = RSubtitle::nextOid(task.taskId);
            // The last row of the batch before is carried over, so that a gap between two batches
            // is marked like one within a batch.
            bool hasPrevious = lastSegment.has_value();
            qint64 previousT1 = hasPrevious ? lastSegment->t1 : 0;
            // A chunk's progress is stored once per batch, as its last row leaves it.
            struct ChunkProgress {
                qint64 currentT1 = 0;
                float percent = 0;
            };
            QList<QPair<qint64, ChunkProgress>> chunkProgress;
            for (const SegmentEvent& event : segments) {
                const TranscribedSegment& segment = event.segment;
                const std::optional<RChunk>& chunk = event.chunk;
                // Segment times may count from the start of a piece of the audio. For a chunk with
                // startf 30.5, a segment 200 to 1700 becomes a row 30700 to 32200, and position is
                // 32200 too. In a range task starting at 60000 the row is shifted likewise, but
                // position stays at 1700, counted within the range.
                qint64 offset = 0;
                qint64 position = segment.t1;
                if (task.taskType == RTaskType::range) {
                    offset = task.subRangeStart;
                } else if (chunk) {
                    offset = qint64(std::trunc(chunk->startf * 1000));
                    position = segment.t1 + offset;
                }
                RSubtitle& row = stored.emplace_back(blankRow);
                row.id = nextId++;
                if (event.explicitOid) {
                    row.oid = double(*event.explicitOid);
                    // Later rows without a number of their own must not repeat a given one: with 5
                    // next, an explicit 9 makes the next 10, while an explicit 3 leaves it at 5.
                    nextOid = std::max(nextOid, *event.explicitOid + 1);
                } else {
                    row.oid = double(nextOid++);
                }
                row.projectId = projectId;
                row.projectName = projectName;
                row.projectFileKind = projectFileKind;
                row.taskId = task.taskId;
                row.t0 = std::max<qint64>(0, offset + segment.t0);
                row.t1 = offset + segment.t1;
                row.speaker = event.speaker;
                row.segmentId = segment.segmentId.value_or(0);
                if (task.taskType == RTaskType::range) {
                    // The engine may end a segment past the piece it was given; the end is cut
                    // back so that the row does not reach outside the range or chunk.
                    if (task.subRangeEnd < row.t1)
                        row.t1 = task.subRangeEnd;
                } else if (chunk) {
                    const qint64 chunkEnd = qint64(std::trunc(chunk->endf * 1000));
                    if (row.t1 > chunkEnd)
                        row.t1 = chunkEnd;
                }
                // Length and time text are made only now, after the cutting, so that they agree
                // with the stored t0 and t1.
                row.tlen = row.t1 - row.t0;
                if (segment.wrapped)
                    row.wrapped = true;
                row.tft = row.timeRangeText();
                row.text = rowText(segment.text, whisperSuppressNonSpeechTokens);
                // Marks a gap or overlap with the row before, on the stored times.
                if (hasPrevious && previousT1 != row.t0)
                    row.t1t0Mark = true;
                if (chunk) {
                    row.chunkId = chunk->id;
                    // handleRunProgress puts the chunk's id in this set when the chunk starts.
                    // Removing it succeeds once, so one row per start is marked as the first.
                    if (m_chunksAwaitingFirstRow.remove(chunk->id))
                        row.chunkFirst = true;
                }
                previousT1 = row.t1;
                hasPrevious = true;

                task.currentT1 = position;
                // An audioLen of 0 means there is nothing to divide by; progress, speed and
                // remaining time then stay as they were.
                if (task.audioLen != 0) {
                    const float p = std::min(1.0f, float(double(position) / double(task.audioLen)));
                    task.currentPrecent = p;
                    progress = p;
                    if (chunk) {
                        // Measured from the chunk's start: at position 32200, in a chunk from
                        // 30500 lasting 10000, d is 1700 and the share 0.17. Below 1 the task
                        // shows 0 and no progress is stored for the chunk.
                        const qint64 d = position - chunk->start;
                        if (d < 1) {
                            task.currentChunkPrecent = 0;
                        } else {
                            const float cp = std::min(1.0f, float(double(d) / double(chunk->duration)));
                            auto it = std::find_if(chunkProgress.begin(), chunkProgress.end(),
                                                   [&](const auto& entry) { return entry.first == chunk->id; });
                            if (it == chunkProgress.end())
                                chunkProgress.append({chunk->id, ChunkProgress{position, cp}});
                            else
                                it->second = ChunkProgress{position, cp};
                            task.currentChunkPrecent = cp;
                        }
                    }
                    if (elapsed) {
                        // Whole seconds; in the first second there is no speed to tell yet.
                        if (*elapsed >= 1) {
                            // Milliseconds of audio per second of run time, counted from where
                            // this run began, so that a resumed task does not credit itself with
                            // earlier work. From 60000 to 180000 in 60 seconds is 2000; with
                            // 420000 left, 210 seconds remain.
                            const double speed = double(position - taskT1) / double(*elapsed);
                            if (speed > 0) {
                                const double remain = std::max(0.0, double(task.audioLen - position) / speed);
                                task.currentSpeed = speed;
                                task.currentRemainTime = remain;
                                remaining = remain;
                            }
                        }
                    }
                }
            }
            // The rows go in together, in order, after they are all made.
            t.addAll(stored);
            for (const auto& [chunkId, p] : chunkProgress)
                t.setFields<RChunk>(chunkId, {WriteTxn::assign(&RChunk::currentT1, p.currentT1),
                                              WriteTxn::assign(&RChunk::percent, p.percent)});
            // Only the run's progress fields of the task change.
            QList<WriteTxn::FieldValue> progressFields{
                WriteTxn::assign(&RTask::currentT1, task.currentT1),
                WriteTxn::assign(&RTask::currentPrecent, task.currentPrecent),
                WriteTxn::assign(&RTask::currentChunkPrecent, task.currentChunkPrecent),
                WriteTxn::assign(&RTask::currentSpeed, task.currentSpeed),
                WriteTxn::assign(&RTask::currentRemainTime, task.currentRemainTime)};
            if (enginePercent) {
                logEngineProgress(*enginePercent);
                task.currentPrecentFromC = *enginePercent;
                progressFields.append(WriteTxn::assign(&RTask::currentPrecentFromC, task.currentPrecentFromC));
            }
            t.setFields<RTask>(task.taskId, progressFields);
            currentTask = task;
        },
        ObjectStore::Notify::yes);
    // Keeps the cut times and the number of the last row: the next batch compares its first start
    // with them, and writeFinish takes the row count from the oid.
    lastSegment = stored.last();
    if (progress)
        emit completePercentChanged(Double::percentText(double(*progress), 1, 1));
    // In seconds, so more than ten minutes still to go.
    if (remaining && *remaining > 600)
        emit ratingWanted();
    // Only the project's two switches are read, once for the batch: most runs
    // translate nothing.
    if (instantTranslationWanted())
        for (const RSubtitle& row : stored)
            translateNewRowInstantly(row);
}

bool ProjectViewModel::instantTranslationWanted() const {
    const auto switches =
        ObjectStore::fieldValues<RProject>({QStringLiteral("autoTranslate"), QStringLiteral("autoTransInstant")},
                                           Query().where(QStringLiteral("projectId"), projectId).limit(1));
    // With no stored project to ask, the switches of the copy held here decide.
    if (switches.isEmpty())
        return project.autoTranslate && project.autoTransInstant;
    return Column<bool>::fromSql(switches[0][0], "autoTranslate") &&
           Column<bool>::fromSql(switches[0][1], "autoTransInstant");
}

void ProjectViewModel::translateNewRowInstantly(const RSubtitle& row) {
    // Read again for every row, so switching the translation off midway leaves out the rest of the
    // batch.
    const RProject p = freshProject();
    if (!p.autoTranslate || !p.autoTransInstant)
        return;
    if (!currentTask) {
        LogMan::app().error(QStringLiteral("can't get sub task"));
        return;
    }
    // The flag is set in the store and in the copy held here; the copy makes later rows skip this
    // write.
    if (!currentTask->showText1) {
        ObjectStore::write(
            [&](WriteTxn& t) { t.modify<RTask>(currentTask->taskId, [](RTask& stored) { stored.showText1 = true; }); });
        currentTask->showText1 = true;
    }
    // A translation that fails is logged and costs this row's translation only: the following rows
    // and the transcription go on.
    try {
        m_services.neighbours.translateRowsSilently({row}, *this);
    } catch (const DomainError& error) {
        LogMan::app().error(QStringLiteral("Auto translate failed: ") + error.localizedDescription());
    }
}
