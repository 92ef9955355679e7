// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

// A subtitle document: timed cues in a list. Plain values, copied on
// assignment, usable from any thread.
struct Subtitles {
    // A point on the media time line. The components are kept as given (a time
    // read as 0:75:99.000 keeps minute 75 and second 99); the two totals count
    // them as they stand.
    struct Time {
        quint64 hour = 0;
        quint64 minute = 0;
        quint64 second = 0;
        quint64 millisecond = 0;
        double timeInSeconds = 0;
        quint64 timeInMillisecond = 0;

        Time() = default;
        // Splits seconds into components, truncating toward zero. Negative,
        // NaN and infinite seconds give 0. A product x * 1000 that lies within
        // rounding error of a whole millisecond counts as that millisecond, so
        // 1.001 s is 1001 ms and not 1000 ms.
        static Time fromSeconds(double seconds);
        // Exact: whole milliseconds, negative ones giving 0.
        static Time fromMilliseconds(qint64 milliseconds);
        // The decoders' arithmetic; none when the millisecond total does not
        // fit in 64 bits.
        static std::optional<Time> fromComponents(quint64 hour, quint64 minute, quint64 second, quint64 millisecond);

        // "%02d:%02d:%02d.%03d" of the components; wider values print in full.
        QString text() const;

        // Equal when the millisecond counts of timeInSeconds are equal; ordered
        // by timeInSeconds alone.
        bool operator==(const Time& other) const;
        bool operator<(const Time& other) const { return timeInSeconds < other.timeInSeconds; }
        bool operator<=(const Time& other) const { return timeInSeconds <= other.timeInSeconds; }
        bool operator>(const Time& other) const { return timeInSeconds > other.timeInSeconds; }
        bool operator>=(const Time& other) const { return timeInSeconds >= other.timeInSeconds; }

        // A frame count split for time codes.
        struct FrameTime {
            double frames = 0;
            double frameRate = 0;
            quint64 hour = 0;
            quint64 minute = 0;
            quint64 second = 0;
            quint64 frame = 0;
            double seconds = 0;
            quint64 milliseconds = 0;

            // A rate that is not positive, or a count that is negative or not
            // finite, gives all-zero components.
            FrameTime(double frameRate, double frames);
        };
    };

    struct Cue {
        std::optional<QString> identifier;
        std::optional<qint64> position;
        Time startTime;
        Time endTime;
        QString text;
        // The cue settings after a WebVTT timing line, as written ("line:0
        // align:start"); absent for the other formats and a cue without any.
        std::optional<QString> settings;

        bool operator==(const Cue& other) const = default;

        // One cue object of the JSON form (see Subtitles::fromJson).
        static Cue fromJson(const nlohmann::json& json);
    };

    struct CueTypeResult {
        bool isInsideCue = false;
        qint64 cueIndex = 0;

        bool operator==(const CueTypeResult& other) const = default;
    };

    class Coder;

    std::vector<Cue> cues;

    Subtitles() = default;
    // Sorted by start time, stably: every text decoder ends here.
    explicit Subtitles(std::vector<Cue> cues);
    // Kept in the given order (the JSON reader).
    static Subtitles unsorted(std::vector<Cue> cues);

    Subtitles sortedByStartTime() const;
    Subtitles sortedByPosition() const;

    std::optional<Cue> cueAt(double seconds) const;
    std::optional<Cue> cueAt(const Time& time) const { return cueAt(time.timeInSeconds); }
    std::optional<CueTypeResult> cueTypeAt(double seconds) const;
    std::optional<qint64> gapIndexAt(double seconds) const;

    bool operator==(const Subtitles& other) const = default;

    // JSON in the model's own keys. Reading requires every key but the cue's
    // identifier and position and throws nlohmann's error otherwise; it also
    // refuses times that are not finite.
    nlohmann::json toJson() const;
    static Subtitles fromJson(const nlohmann::json& json);
};
