// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quickcut/QCCutPoint.h"

#include <QList>
#include <QString>

// The span between two cuts, from the previous cut (0 for the first) to its
// own end cut. Chunks are always derived from the cut points and replaced on
// every rebuild; the kept flag is the one field edited on a chunk, and it is
// written through to the end cut, so the cut points alone carry the state.
class QCChunk {
public:
    QString uuid;
    int idx = 0;
    double t0 = 0;
    double t1 = 0;
    QCChunkType type = QCChunkType::process;
    double duration = 0;
    QCCutPointRef endCutPoint;
    // duration and end as fractions of the last cut's second
    double percent = 0;
    double positionPercent = 0;

    explicit QCChunk(QCCutPointRef end);

    bool isProcess() const { return m_isProcess; }
    // Sets the kind of the chunk and of its end cut together.
    void setIsProcess(bool process);

    // One chunk per cut, in the order given; the caller passes them ordered.
    // With the last cut at 0 s the fractions are not finite.
    static QList<QCChunk> makeChunks(const QList<QCCutPointRef>& points);

    bool operator==(const QCChunk& other) const { return uuid == other.uuid; }

private:
    bool m_isProcess = true;
};

size_t qHash(const QCChunk& chunk, size_t seed = 0);
