// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/whisper/WhisperRun.h"

#include "shared/LogMan.h"
#include "velkkit/TextHead.h"

#include <QFile>

namespace WhisperRun {

namespace {

TranscribedSegment row(qint64 t0, qint64 t1, const QString& text, bool wrapped) {
    TranscribedSegment segment;
    segment.t0 = t0 * 10;
    segment.t1 = t1 * 10;
    segment.text = text;
    segment.wrapped = wrapped;
    return segment;
}

} // namespace

std::vector<TranscribedSegment> rowsForNewSegments(const std::vector<WhisperSegmentText>& segments, RWrap wrap) {
    std::vector<TranscribedSegment> rows;
    if (segments.empty())
        return rows;
    const bool several = segments.size() >= 2;
    if (wrap == RWrap::inlineBreak || wrap == RWrap::markChar) {
        QStringList texts;
        // An empty segment among them would leave a bare separator in the row.
        for (const WhisperSegmentText& segment : segments)
            if (!TextHead::isBlank(segment.text))
                texts << segment.text.trimmed();
        const QString text = texts.join(wrap == RWrap::inlineBreak ? QStringLiteral("\n") : QStringLiteral(" [M] "));
        if (TextHead::isBlank(text)) {
            LogMan::app().debug(QStringLiteral("skip empty subtitle"));
            return rows;
        }
        rows.push_back(row(segments.front().t0, segments.back().t1, text, several));
        return rows;
    }
    for (size_t i = 0; i < segments.size(); ++i) {
        if (TextHead::isBlank(segments[i].text)) {
            LogMan::app().debug(QStringLiteral("skip empty subtitle"));
            continue;
        }
        rows.push_back(row(segments[i].t0, segments[i].t1, segments[i].text, several && i == 0));
    }
    return rows;
}

quint64 availableMemoryBytes() {
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    // Read to the end in one go: a /proc file tells a size of 0, so atEnd()
    // would say there is nothing before a line was read.
    // "MemAvailable:   12345678 kB": what can be had without swapping, page cache included.
    for (const QByteArray& line : meminfo.readAll().split('\n')) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        const QList<QByteArray> parts = line.simplified().split(' ');
        bool ok = false;
        const quint64 kib = parts.size() >= 2 ? parts[1].toULongLong(&ok) : 0;
        return ok ? kib * 1024 : 0;
    }
    return 0;
}

} // namespace WhisperRun
