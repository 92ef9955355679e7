// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/TimePosition.h"

#include <QString>

// The fixed text forms of a time. Every field is printed at least as wide as
// the form asks and never cut (100 hours print as 100); a negative time is
// written as its magnitude after one "-".
enum class TimeForm {
    srt,                 // 00:00:00,000
    srtShortHour,        // 0:00:00,000
    point,               // 00:00:00.000
    pointShortHour,      // 0:00:00.000
    compact,             // 000000000
    dotted,              // 00.00.00.000
    fileName,            // 00_00_00_000
    clock,               // 00:00:00
    hundredthsPoint,     // 0:00:00.00
    hundredthsColon,     // 00:00:00:00
    hundredthsSemicolon, // 0:00:00;00
    minutesHundredths,   // 00:00.00, hours left out
    minuteClock,         // 0:00.000, hours left out
    totalMinutes,        // 00:00.000, hours counted into the minutes
};

namespace TimeTexts {

QString text(TimePosition time, TimeForm form);
// Two times in one form with a separator between, as one text.
QString rangeText(TimePosition from, TimePosition to, TimeForm form, QStringView separator);

// A printf-style format fed hour, minute, second and millisecond.
QString formatted(const QString& format, TimePosition time);
// A printf-style format fed hour, minute, second and hundredths.
QString formattedHundredths(const QString& format, TimePosition time);

// The player's clock: [h:]mm:ss[.f] with `decimals` digits of the fraction
// (0 to 3; anything else counts as 0), hours when there are any or when
// `withHours` asks for them (a position beside a length of an hour or more
// reads in the length's form, "0:04:01" beside "3:00:00"). The time is
// expected already rounded at that precision; finer digits are dropped.
QString playerClockText(TimePosition time, int decimals, bool withHours = false);

} // namespace TimeTexts
