#pragma once

#include <QString>

// A time in seconds split into fields and written as a time code. The time is
// first rounded to the nearest whole millisecond, so a time held in whole
// milliseconds is written exactly (8.12 s is 00:00:08,120) and a fraction that
// rounds up carries into the seconds, minutes and hours. Hours run past 23 and
// past 99 and wrap only at 3600 hours.
//
// A negative time gives the parts of its magnitude with a minus sign (-1.5 s:
// second part -1, millisecond part -500); the texts write that magnitude with
// one leading "-". A time that is infinite or not a number counts as zero.
namespace TimeInterval {

int hourPart(double seconds);
int minutePart(double seconds);
int secondPart(double seconds);
int millisecondPart(double seconds);

// "HH:MM:SS,mmm"
QString srtTimeCode(double seconds);
// "H:MM:SS.mmm"
QString clockText(double seconds);
// "M:SS.mmm"; whole hours are dropped, the minutes wrap at 60.
QString minuteClockText(double seconds);

} // namespace TimeInterval

namespace Int {

double millisecondsAsSeconds(qint64 milliseconds);

} // namespace Int
