// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/DateKit.h"

#include "velkkit/DatePattern.h"
#include "velkkit/MText.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

// The kit's localised phrases; their keys are the English phrases.
QString kitText(const QString& key) {
    return MText::text(key);
}

// The key keeps its historical "%d"; its text takes the count as %1.
QString countPhrase(const QString& key, qint64 count) {
    return kitText(key).arg(count);
}

// The locale's reading comes first and accepts a day written in the locale's own digits; the fixed
// reading then takes plain ASCII digits whatever the locale. A day that does not exist, such as
// "2024-02-30", fails both and gives nothing.
std::optional<QDateTime> dayStart(const QString& day) {
    const QString pattern = QStringLiteral("yyyy-MM-dd");
    QDate date = QLocale().toDate(day, pattern);
    if (!date.isValid())
        date = QDate::fromString(day, pattern);
    if (!date.isValid())
        return std::nullopt;
    // The first moment of the day is not 00:00 where a clock change skips midnight, so it is asked
    // of Qt and not built from a fixed time.
    return date.startOfDay();
}

using Step = QDateTime (*)(const QDateTime&, qint64, const QCalendar&);

// The calendar moves the date and the wall-clock time is put back on it, as local time, so `from`
// must be local already. A day the target year lacks is pulled back: 29 February 2024 plus one
// year is 28 February 2025.
QDateTime addYears(const QDateTime& from, qint64 n, const QCalendar& calendar) {
    return QDateTime(from.date().addYears(int(n), calendar), from.time());
}

// Short months pull the day back, so n steps must be taken at once from the same start: 31 January
// plus two months is 31 March, while two single steps would pass through February and end on the
// 28th or 29th.
QDateTime addMonths(const QDateTime& from, qint64 n, const QCalendar& calendar) {
    return QDateTime(from.date().addMonths(int(n), calendar), from.time());
}

// The calendar goes unused, as a day is the same step in each; the parameter is there to fit Step.
QDateTime addDays(const QDateTime& from, qint64 n, const QCalendar&) {
    return from.addDays(n);
}

// The most whole steps from `from` toward `to` that do not pass it (negative when
// `to` is earlier). Both are local times; the estimate only shortens the search.
qint64 wholeSteps(const QDateTime& from, const QDateTime& to, qint64 estimate, Step step, const QCalendar& calendar) {
    qint64 n = estimate;
    // Equal moments take this branch and give 0. From 15 January 10:00 to 14 March 10:00 the month
    // estimate is 2, which lands on 15 March and passes the target, so n falls to 1; trying 2
    // again passes it too, and 1 stands.
    if (from <= to) {
        n = std::max<qint64>(n, 0);
        while (n > 0 && step(from, n, calendar) > to)
            --n;
        while (step(from, n + 1, calendar) <= to)
            ++n;
    } else {
        // The mirror of the branch above: from 15 March to 20 January the estimate -2 lands on 15
        // January, before the target, so n rises to -1.
        n = std::min<qint64>(n, 0);
        while (n < 0 && step(from, n, calendar) < to)
            ++n;
        while (step(from, n - 1, calendar) >= to)
            --n;
    }
    return n;
}

qint64 wholeYears(const QDateTime& from, const QDateTime& to, const QCalendar& calendar) {
    // Only year numbers are compared, so the estimate can be one too many: 1 December 2023 to 1
    // February 2024 gives 1, which wholeSteps brings down to 0.
    const qint64 estimate = calendar.partsFromDate(to.date()).year - calendar.partsFromDate(from.date()).year;
    return wholeSteps(from, to, estimate, addYears, calendar);
}

qint64 wholeMonths(const QDateTime& from, const QDateTime& to, const QCalendar& calendar) {
    const auto a = calendar.partsFromDate(from.date());
    const auto b = calendar.partsFromDate(to.date());
    // Twelve months a year is a first guess; for a calendar with longer years wholeSteps still
    // walks to the right count.
    const qint64 estimate = qint64(b.year - a.year) * 12 + (b.month - a.month);
    return wholeSteps(from, to, estimate, addMonths, calendar);
}

qint64 wholeDays(const QDateTime& from, const QDateTime& to) {
    // daysTo counts changes of date, not full days: 23:00 to 01:00 the next morning estimates 1
    // and ends as 0.
    return wholeSteps(from, to, from.date().daysTo(to.date()), addDays, QCalendar());
}

// The time fields are read as they stand in `local`, so callers convert to local time first; the
// calendar affects only year, month, day and weekday.
int fieldValue(const QDateTime& local, CalendarComponent component, const QCalendar& calendar) {
    const QCalendar::YearMonthDay parts = calendar.partsFromDate(local.date());
    switch (component) {
    case CalendarComponent::year:
        return parts.year;
    case CalendarComponent::month:
        return parts.month;
    case CalendarComponent::day:
        return parts.day;
    case CalendarComponent::hour:
        return local.time().hour();
    case CalendarComponent::minute:
        return local.time().minute();
    case CalendarComponent::second:
        return local.time().second();
    // Qt counts Monday as 1 up to Sunday as 7, so the remainder turns Sunday into 0 before one is
    // added.
    case CalendarComponent::weekday:
        // Sunday is 1 and Saturday 7, as calendars number weekdays.
        return calendar.dayOfWeek(local.date()) % 7 + 1;
    }
    return 0;
}

// The length is passed along because ICU's buffer need not end in a null character.
QString fromIcu(const icu::UnicodeString& text) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.getBuffer()), text.length());
}

} // namespace

namespace DateKit {

QString format(const QDateTime& moment, const QString& pattern) {
    // The stamp writer is used and not DatePattern::format, which would follow the user's locale
    // and could change digits and names in a file name.
    return DatePattern::stamp(moment, pattern);
}

QString now(const QString& pattern) {
    return format(QDateTime::currentDateTime(), pattern);
}

QString fileStamp() {
    // Year first and fixed widths make these texts sort in the order of their local times.
    return now(QStringLiteral("yyyyMMdd-HHmmss"));
}
QString nowStamp() {
    return now(QStringLiteral("MMdd-HHmmss"));
}
QString minuteStamp() {
    return now(QStringLiteral("MMdd-HHmm"));
}
QString todayStamp() {
    return now(QStringLiteral("yyyyMMdd"));
}
QString todayText() {
    return now(QStringLiteral("yyyy-MM-dd"));
}
QString monthDayText() {
    return now(QStringLiteral("MM-dd"));
}
QString timeText() {
    return now(QStringLiteral("HH:mm:ss"));
}
QString dateTimeText() {
    return now(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
QString dottedDateTimeText() {
    return now(QStringLiteral("dd.MM.yyyy HH:mm"));
}
QString fileDateTimeText() {
    return now(QStringLiteral("yyyy-MM-dd_HH-mm"));
}
QString preciseTimeText() {
    return now(QStringLiteral("HH:mm:ss.SSS"));
}

bool hasPassed(const QString& day) {
    return hasPassed(day, QDateTime::currentDateTime());
}

bool hasPassed(const QString& day, const QDateTime& now) {
    const std::optional<QDateTime> start = dayStart(day);
    // The comparison is with the start of the day, so today counts as passed from just after
    // midnight on. At the exact start neither this nor isAhead holds.
    return start && now > *start;
}

bool isAhead(const QString& day) {
    return isAhead(day, QDateTime::currentDateTime());
}

bool isAhead(const QString& day, const QDateTime& now) {
    const std::optional<QDateTime> start = dayStart(day);
    return start && now < *start;
}

} // namespace DateKit

namespace Date {

QString dateTimeMinuteText(const QDateTime& date) {
    return DatePattern::format(date, QStringLiteral("yyyy-MM-dd HH:mm"));
}

namespace {

// The locale's short date form without its year ("dd.MM." of "dd.MM.yy",
// "dd/MM" of "dd/MM/yyyy", "MM/dd" of "yyyy/MM/dd"): the year and the
// separators between it and the day or month left out, but for the point
// that ends a number where the language writes one ("31.12.").
QString monthDayPattern(const QLocale& locale) {
    static const QRegularExpression leading(QStringLiteral("^y+[^dMy]*"));
    static const QRegularExpression pointBefore(QStringLiteral("(?<=\\.)\\s*y+[^dMy]*$"));
    static const QRegularExpression trailing(QStringLiteral("[^dMy]*y+[^dMy]*$"));
    static const QRegularExpression within(QStringLiteral("[^dMy]*y+"));
    QString pattern = locale.dateFormat(QLocale::ShortFormat);
    // Only the first expression that matches is applied, so the order matters: `trailing` also
    // matches "dd.MM.yy" and would take the point that `pointBefore` leaves in "dd.MM.". `within`
    // comes last, for a year between the other fields.
    for (const QRegularExpression* year : {&leading, &pointBefore, &trailing, &within})
        if (pattern.contains(*year)) {
            pattern.remove(*year);
            break;
        }
    return pattern.trimmed();
}

} // namespace

QString monthDayTimeText(const QDateTime& date, const QLocale& locale) {
    // The C locale keeps the plain "MM-dd HH:mm".
    if (locale.language() == QLocale::C)
        return DatePattern::format(date, QStringLiteral("MM-dd HH:mm"));
    // Both pattern parts come from QLocale in Qt's own pattern letters, so QLocale must write them
    // and not DatePattern, which reads ICU's.
    return locale.toString(date.toLocalTime(),
                           monthDayPattern(locale) + u' ' + locale.timeFormat(QLocale::ShortFormat));
}

QString systemRelativeText(const QDateTime& date) {
    return systemRelativeText(date, QDateTime::currentDateTime());
}

QString systemRelativeText(const QDateTime& date, const QDateTime& now, const QLocale& locale) {
    if (!date.isValid() || !now.isValid())
        return {};
    const QCalendar calendar;
    const QDateTime target = date.toLocalTime();
    QDateTime cursor = now.toLocalTime();
    // Each unit is counted from where the larger one left the cursor, so the parts do not overlap.
    // wholeSteps never passes the target, which keeps the signs alike: negative for the past,
    // positive for the future.
    const qint64 years = wholeYears(cursor, target, calendar);
    cursor = addYears(cursor, years, calendar);
    const qint64 months = wholeMonths(cursor, target, calendar);
    cursor = addMonths(cursor, months, calendar);
    const qint64 days = wholeDays(cursor, target);
    cursor = cursor.addDays(days);
    const qint64 seconds = cursor.secsTo(target);

    // The search below takes the first entry that is not zero, so the largest unit must stay
    // first. Division cuts toward zero and smaller units are dropped: ten days ahead is one week,
    // and -7500 seconds is -2 hours.
    const std::pair<qint64, URelativeDateTimeUnit> units[] = {
        {years, UDAT_REL_UNIT_YEAR},          {months, UDAT_REL_UNIT_MONTH},
        {days / 7, UDAT_REL_UNIT_WEEK},       {days % 7, UDAT_REL_UNIT_DAY},
        {seconds / 3600, UDAT_REL_UNIT_HOUR}, {seconds % 3600 / 60, UDAT_REL_UNIT_MINUTE},
        {seconds % 60, UDAT_REL_UNIT_SECOND},
    };
    const auto* chosen = std::find_if(std::begin(units), std::end(units), [](const auto& u) { return u.first != 0; });
    const qint64 value = chosen == std::end(units) ? 0 : chosen->first;
    const URelativeDateTimeUnit unit = chosen == std::end(units) ? UDAT_REL_UNIT_SECOND : chosen->second;

    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    if (U_FAILURE(status))
        return {};
    icu::RelativeDateTimeFormatter formatter(icuLocale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
    icu::UnicodeString text;
    // The numeric form keeps the count in the text, "1 day ago" where the other form could say
    // "yesterday".
    formatter.formatNumeric(double(value), unit, text, status);
    return U_FAILURE(status) ? QString() : fromIcu(text);
}

QString relativeText(const QDateTime& date, const std::optional<QString>& localeIdentifier) {
    return relativeText(date, localeIdentifier, QDateTime::currentDateTime());
}

QString relativeText(const QDateTime& date, const std::optional<QString>& localeIdentifier, const QDateTime& now) {
    if (!date.isValid() || !now.isValid())
        return {};
    const QDateTime local = date.toLocalTime();
    const QDateTime current = now.toLocalTime();
    // Counted from the date to now, so the past is positive here, the reverse of
    // systemRelativeText.
    const qint64 days = wholeDays(local, current);
    const qint64 seconds = local.addDays(days).secsTo(current);
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds % 3600 / 60;

    // A date less than a day ahead also has zero whole days but negative seconds; without the
    // first test it would be phrased with a negative count.
    if (local <= current && days == 0) {
        if (hours == 0 && minutes == 0)
            return kitText(QStringLiteral("Just now"));
        if (hours == 0)
            return countPhrase(QStringLiteral("%d minutes ago"), minutes);
        if (hours <= 11)
            return countPhrase(QStringLiteral("%d hours ago"), hours);
    }
    const QLocale locale = localeIdentifier ? QLocale(*localeIdentifier) : QLocale();
    // This takes the past from twelve hours up to seven days and the future within a day.
    // Yesterday 23:00 seen at 12:30 is 13 hours old with another date, so it gets its weekday:
    // "MON 23:00" in English.
    if (days >= 0 && days < 7) {
        if (local.date() == current.date())
            return DatePattern::format(local, QStringLiteral("HH:mm"), locale);
        return DatePattern::format(local, QStringLiteral("EEE HH:mm"), locale).toUpper();
    }
    // The calendar year decides, not the distance: 20 December 2023 seen on 5 January 2024 is
    // written "2023 DEC 20".
    const bool sameYear =
        QCalendar().partsFromDate(local.date()).year == QCalendar().partsFromDate(current.date()).year;
    return DatePattern::format(local, sameYear ? QStringLiteral("MMM d") : QStringLiteral("yyyy MMM d"), locale)
        .toUpper();
}

int componentDifference(const QDateTime& date, const QDateTime& other, CalendarComponent component,
                        const QCalendar& calendar) {
    // Zero is also the answer for equal fields, so a caller that must tell the cases apart has to
    // check validity first.
    if (!date.isValid() || !other.isValid())
        return 0;
    return fieldValue(date.toLocalTime(), component, calendar) - fieldValue(other.toLocalTime(), component, calendar);
}

std::optional<qint64> elapsedUnits(const QDateTime& date, CalendarComponent component, const QDateTime& other,
                                   const QCalendar& calendar) {
    if (!date.isValid() || !other.isValid())
        return std::nullopt;
    const QDateTime from = date.toLocalTime();
    const QDateTime to = other.toLocalTime();
    switch (component) {
    case CalendarComponent::year:
        return wholeYears(from, to, calendar);
    case CalendarComponent::month:
        return wholeMonths(from, to, calendar);
    case CalendarComponent::day:
        return wholeDays(from, to);
    case CalendarComponent::hour:
        // Seconds are real elapsed time, so noon to noon over a spring clock change is one day but
        // 23 hours. Division cuts toward zero: 90 minutes back is -1 hour.
        return from.secsTo(to) / 3600;
    case CalendarComponent::minute:
        return from.secsTo(to) / 60;
    case CalendarComponent::second:
        return from.secsTo(to);
    case CalendarComponent::weekday:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace Date

void DateKit::pinLocalTimeZone() {
    // A TZ that is set but empty counts as set and is left alone.
    if (std::getenv("TZ") != nullptr)
        return;
    // The colon form means "this file" to the C library, and Qt reads it as
    // the system's zone rather than as a zone's name.
    static constexpr const char* zoneFile = "/etc/localtime";
    if (!QFileInfo::exists(QString::fromLatin1(zoneFile)))
        return;
    ::setenv("TZ", ":/etc/localtime", 0);
    ::tzset();
}
