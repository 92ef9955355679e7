// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

// A span of the recognised audio, in seconds; the empty range is not valid.
struct AudioTimeRange {
    double start = 0;
    double duration = 0;
    bool valid = false;

    static AudioTimeRange between(double start, double end) { return {start, end - start, true}; }
    double end() const { return start + duration; }
    // The seconds both ranges cover; 0 when either is not valid or they do not meet.
    double overlap(const AudioTimeRange& other) const;
};

// One timed run of a recognizer result: its characters and where they were heard.
struct TimeRangeSegment {
    QString text;
    AudioTimeRange timeRange;
};

// A recognizer result's text with the audio time ranges its runs were heard
// in; a run without a range is text the recognizer did not time.
struct TimedText {
    struct Run {
        qsizetype position = 0;
        qsizetype length = 0;
        std::optional<AudioTimeRange> audioTimeRange;
    };
    QString text;
    QList<Run> runs;

    // The timed runs, in run order, never merged or reordered.
    QList<TimeRangeSegment> timeRangeSegments() const;
    // From the start of the first timed run to the end of the last; the empty
    // range when no run is timed.
    AudioTimeRange timeRange() const;
};
