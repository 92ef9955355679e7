#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// A time code as people type it: hours, minutes, seconds and an optional
// fraction taken as whole milliseconds.
struct Timecode {
    qint64 hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
    bool operator==(const Timecode&) const = default;

    qint64 totalMilliseconds() const { return hours * 3600000 + minutes * 60000 + seconds * 1000 + milliseconds; }

    // "01:02:03,456", "01:02:03.5" or "00:00:07"; none unless there are three
    // colon-separated parts and every field is a whole number.
    static std::optional<Timecode> parse(const QString& text);
};
