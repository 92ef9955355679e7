// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/TimePosition.h"

// An interval in seconds as a time code: rounded to the nearest whole
// millisecond, so a time held in whole milliseconds is written exactly (8.12 s
// is 00:00:08,120) and a fraction that rounds up carries into the seconds,
// minutes and hours. Hours run past 99 and wrap only at 3600 hours, which also
// keeps huge values inside the count. A negative interval keeps its sign; one
// that is infinite or not a number counts as zero. Write it with TimeTexts
// (TimeForm::srt, pointShortHour, minuteClock).
namespace TimeInterval {

TimePosition position(double seconds);

} // namespace TimeInterval
