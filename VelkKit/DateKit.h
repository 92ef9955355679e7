// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCalendar>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// Stamps of the current moment in fixed Unicode date patterns, in the local time
// zone. They name files and fill templates, so they are written the same in every
// locale: ASCII digits, the Gregorian calendar, English names. The overloads
// taking a moment exist so that callers with a clock of their own, and tests, can
// pass it in.
namespace DateKit {

QString now(const QString& pattern);
QString format(const QDateTime& moment, const QString& pattern);

QString fileStamp();          // "yyyyMMdd-HHmmss"
QString nowStamp();           // "MMdd-HHmmss"
QString minuteStamp();        // "MMdd-HHmm"
QString todayStamp();         // "yyyyMMdd"
QString todayText();          // "yyyy-MM-dd"
QString monthDayText();       // "MM-dd"
QString timeText();           // "HH:mm:ss"
QString dateTimeText();       // "yyyy-MM-dd HH:mm:ss"
QString dottedDateTimeText(); // "dd.MM.yyyy HH:mm"
QString fileDateTimeText();   // "yyyy-MM-dd_HH-mm"
QString preciseTimeText();    // "HH:mm:ss.SSS"

// A day is a "yyyy-MM-dd" text; its start is local midnight. A text that is not
// such a day is neither passed nor ahead: both answer false.
bool hasPassed(const QString& day);
bool hasPassed(const QString& day, const QDateTime& now);
bool isAhead(const QString& day);
bool isAhead(const QString& day, const QDateTime& now);

// Names the system's time zone file in TZ when nothing is set there. Without
// it the C library looks at that file again on every local-time conversion,
// which makes reading thousands of dated records several times slower. Call
// it at the start of the process, before any thread starts.
void pinLocalTimeZone();

} // namespace DateKit

enum class CalendarComponent { year, month, day, hour, minute, second, weekday };

// Operations on a date. Calendar fields are read in the local time zone.
namespace Date {

QString dateTimeMinuteText(const QDateTime& date); // "yyyy-MM-dd HH:mm"
// The month, day and time as the locale writes them short ("31.12. 23:30",
// "31/12 23:30", "12/31 23:30"); "MM-dd HH:mm" in the C locale.
QString monthDayTimeText(const QDateTime& date, const QLocale& locale = QLocale());

// The date relative to now in the largest unit that is not zero, phrased in the
// current locale's language ("2 hours ago", "in 3 days").
QString systemRelativeText(const QDateTime& date);
QString systemRelativeText(const QDateTime& date, const QDateTime& now, const QLocale& locale = QLocale());

// The kit's short relative text: "Just now", "5 minutes ago", "3 hours ago",
// otherwise the time of day, the weekday and time, or the month and day (with
// the year before them for another year). The locale identifier chooses the
// language of weekday and month names only. A date later than now is never
// phrased as ago: it is written as a time of day or a date, as an older one is.
QString relativeText(const QDateTime& date, const std::optional<QString>& localeIdentifier = std::nullopt);
QString relativeText(const QDateTime& date, const std::optional<QString>& localeIdentifier, const QDateTime& now);

// The component's value in date minus its value in other: a difference of
// field values, not of elapsed time (31 January minus 1 February in days is 30).
int componentDifference(const QDateTime& date, const QDateTime& other, CalendarComponent component,
                        const QCalendar& calendar = QCalendar());

// Whole units of the component from date to other, negative when other is
// earlier. Years, months and days are calendar steps that keep the wall-clock
// time; hours, minutes and seconds are elapsed time. Weekdays have no such
// count and give nothing.
std::optional<qint64> elapsedUnits(const QDateTime& date, CalendarComponent component, const QDateTime& other,
                                   const QCalendar& calendar = QCalendar());

} // namespace Date
