// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/whisper/WhisperRun.h"

#include "shared/LogMan.h"

#include <QFile>

namespace WhisperRun {

std::vector<WhisperSegmentRow> rowsForNewSegments(const std::vector<WhisperSegmentText>& segments, RWrap wrap,
                                                  const RChunk* chunk) {
    std::vector<WhisperSegmentRow> rows;
    if (segments.empty())
        return rows;
    const bool several = segments.size() >= 2;
    if (wrap == RWrap::inlineBreak || wrap == RWrap::markChar) {
        QStringList texts;
        // An empty segment among them would leave a bare separator in the row.
        for (const WhisperSegmentText& segment : segments)
            if (const QString trimmed = segment.text.trimmed(); !trimmed.isEmpty())
                texts << trimmed;
        const QString text = texts.join(wrap == RWrap::inlineBreak ? QStringLiteral("\n") : QStringLiteral(" [M] "));
        if (text.isEmpty()) {
            LogMan::app().debug(QStringLiteral("skip empty subtitle"));
            return rows;
        }
        rows.push_back({segments.front().t0 * 10, segments.back().t1 * 10, text, several, chunk});
        return rows;
    }
    for (size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].text.isEmpty()) {
            LogMan::app().debug(QStringLiteral("skip empty subtitle"));
            continue;
        }
        rows.push_back({segments[i].t0 * 10, segments[i].t1 * 10, segments[i].text, several && i == 0, chunk});
    }
    return rows;
}

quint64 availableMemoryBytes() {
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    // "MemAvailable:   12345678 kB": what can be had without swapping, page cache included.
    while (!meminfo.atEnd()) {
        const QByteArray line = meminfo.readLine();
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
