// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/RecognizerResult.h"

#include <algorithm>

// Ranges 1–3 and 2.5–4 give 3 − 2.5 = 0.5; for 1–2 and 5–6 the difference is 2 − 5 = −3, which the
// outer max turns into 0.
double AudioTimeRange::overlap(const AudioTimeRange& other) const {
    if (!valid || !other.valid)
        return 0;
    return std::max(0.0, std::min(end(), other.end()) - std::max(start, other.start));
}

QList<TimeRangeSegment> TimedText::timeRangeSegments() const {
    QList<TimeRangeSegment> segments;
    for (const Run& run : runs)
        if (run.audioTimeRange)
            segments.append({text.mid(run.position, run.length), *run.audioTimeRange});
    return segments;
}

AudioTimeRange TimedText::timeRange() const {
    const auto segments = timeRangeSegments();
    if (segments.isEmpty())
        return {};
    // Takes run order as time order: no minimum or maximum is sought, so untimed runs and gaps
    // between the timed ones don't matter.
    return AudioTimeRange::between(segments.first().timeRange.start, segments.last().timeRange.end());
}
