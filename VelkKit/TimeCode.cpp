/*
 * Turns a time in seconds into hour, minute, second and millisecond fields and into time-code
 * texts. The field and text functions all start from split, so they agree on the same rounded
 * time. The sign is kept apart from the magnitude and put back last, on the number or before the
 * text.
 */
#include "velkkit/TimeCode.h"

#include <cmath>

namespace TimeInterval {

namespace {

constexpr qint64 kMillisecondsPerHour = 3'600'000;
constexpr qint64 kHourWrap = 3600;

struct Parts {
    bool negative = false;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

Parts split(double seconds) {
    Parts parts;
    if (!std::isfinite(seconds))
        return parts;
    // Reducing by the wrap first is exact and keeps huge times inside the integer range.
    const double wrapped = std::fmod(seconds, double(kHourWrap * 3600));
    // Rounding comes before the division into fields: 59.9996 becomes 60000, which reads as minute
    // 1, second 0.
    const qint64 total = std::llround(wrapped * 1000.0);
    const qint64 magnitude = total < 0 ? -total : total;
    // Taken from the rounded total, so -0.0004 becomes a plain zero without a minus.
    parts.negative = total < 0;
    // Rounding can reach the wrap again: 12959999.9996 s becomes 12960000000 ms, hour 3600, which
    // this remainder turns into 0.
    parts.hours = int((magnitude / kMillisecondsPerHour) % kHourWrap);
    parts.minutes = int((magnitude / 60'000) % 60);
    parts.seconds = int((magnitude / 1000) % 60);
    parts.milliseconds = int(magnitude % 1000);
    return parts;
}

int signedPart(const Parts& parts, int value) {
    return parts.negative ? -value : value;
}

QString sign(const Parts& parts) {
    return parts.negative ? QStringLiteral("-") : QString();
}

} // namespace

int hourPart(double seconds) {
    const Parts parts = split(seconds);
    return signedPart(parts, parts.hours);
}

int minutePart(double seconds) {
    const Parts parts = split(seconds);
    return signedPart(parts, parts.minutes);
}

int secondPart(double seconds) {
    const Parts parts = split(seconds);
    return signedPart(parts, parts.seconds);
}

int millisecondPart(double seconds) {
    const Parts parts = split(seconds);
    return signedPart(parts, parts.milliseconds);
}

QString srtTimeCode(double seconds) {
    const Parts p = split(seconds);
    return sign(p) + QString::asprintf("%02d:%02d:%02d,%03d", p.hours, p.minutes, p.seconds, p.milliseconds);
}

QString clockText(double seconds) {
    const Parts p = split(seconds);
    return sign(p) + QString::asprintf("%d:%02d:%02d.%03d", p.hours, p.minutes, p.seconds, p.milliseconds);
}

// For 3661.234 this gives "1:01.234", where clockText gives "1:01:01.234".
QString minuteClockText(double seconds) {
    const Parts p = split(seconds);
    return sign(p) + QString::asprintf("%d:%02d.%03d", p.minutes, p.seconds, p.milliseconds);
}

} // namespace TimeInterval

namespace Int {

double millisecondsAsSeconds(qint64 milliseconds) {
    return double(milliseconds) / 1000.0;
}

} // namespace Int
