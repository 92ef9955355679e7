// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChunk.h"
#include "data/RTask.h"

#include <QList>
#include <QString>

// The kind of the chunk that a cut point closes.
enum class QCChunkType { ignore = 0, process = 1 };

// A cut on the media's timeline, closing the chunk on its left.
struct QCCutPoint {
    QString uuid;
    double cutOnSecond = 0;
    QCChunkType leftChunkType = QCChunkType::ignore;
    bool isLast = false;
    bool isSelected = false;

    // Reads a cut-point list ("12.5=1&30.0=0&61.25=1"); malformed pairs are
    // skipped, a type other than the integer 1 reads as ignore. Never fails.
    static QList<QCCutPoint> parseList(const QString& text);
};

// The span between two cuts, from the previous cut (0 for the first) to its own.
struct QCChunk {
    QString uuid;
    int idx = 0;
    double t0 = 0;
    double t1 = 0;
    QCChunkType type = QCChunkType::ignore;
    bool isProcess = false;
    double duration = 0;
    QCCutPoint endCutPoint;
    double percent = 0;
    double positionPercent = 0;

    // One chunk per cut point, in the order given (the points come ordered).
    static QList<QCChunk> makeChunks(const QList<QCCutPoint>& points);
};

// A transcription chunk record of the task (not stored, not numbered).
RChunk makeChunkRecord(const QCChunk& chunk, const RTask& task, const QString& projectId);
