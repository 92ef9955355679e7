// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/DateKit.h"
#include "velkkit/DatePattern.h"
#include "velkkit/UIDKit.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// A fixed locale keeps names, digits and AM/PM independent of the machine that runs the tests.
const QLocale kEnglish(QStringLiteral("en_US"));

// The pattern is anchored at both ends, so the whole text must fit. Without that, \d{4}-\d{6}
// would also be found inside the longer \d{8}-\d{6} stamp.
bool matches(const QString& pattern, const QString& text) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

// Puts the process in a given time zone (a POSIX rule, so no zone files are needed)
// and restores the previous one afterwards.
class ZoneScope {
public:
    // The old value is read in the initialisers, before the body overwrites it. m_had is needed
    // because qgetenv returns an empty array both for an unset variable and for an empty one.
    // tzset makes the C library read TZ again. In a POSIX rule the sign counts westwards, so
    // "XYZ-2" is UTC+2.
    explicit ZoneScope(const char* rule) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ")) {
        qputenv("TZ", rule);
        tzset();
    }
    ~ZoneScope() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

// Makes the locale the application's default and restores the previous one.
class DefaultLocaleScope {
public:
    // m_old is default-constructed, which copies the current default locale, and members are
    // initialised before this body runs. It therefore holds the previous locale, not the new one.
    explicit DefaultLocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocaleScope() { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

} // namespace

TEST(DatePatternTest, UnicodePatternsOfATable) {
    const QDateTime moment(QDate(2024, 3, 5), QTime(7, 8, 9, 45)); // a Tuesday
    // Fraction letters cut digits and do not round: 45 ms is .045, so S gives 0, SS gives 04 and
    // SSSS gives 0450. Two quotes in a row write one quote, both inside quoted text and outside
    // it.
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"yyyyMMdd-HHmmss", "20240305-070809"},
        {"MMdd-HHmmss", "0305-070809"},
        {"MMdd-HHmm", "0305-0708"},
        {"yyyyMMdd", "20240305"},
        {"yyyy-MM-dd", "2024-03-05"},
        {"MM-dd", "03-05"},
        {"HH:mm:ss", "07:08:09"},
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 07:08:09"},
        {"dd.MM.yyyy HH:mm", "05.03.2024 07:08"},
        {"yyyy-MM-dd_HH-mm", "2024-03-05_07-08"},
        {"HH:mm:ss.SSS", "07:08:09.045"},
        {"MM-dd HH:mm", "03-05 07:08"},
        {"EEE HH:mm", "Tue 07:08"},
        {"EEEE d MMMM y", "Tuesday 5 March 2024"},
        {"MMM d", "Mar 5"},
        {"yyyy MMM d", "2024 Mar 5"},
        {"yy M d H m s", "24 3 5 7 8 9"},
        {"h:mm a", "7:08 AM"},
        {"S SS SSSS", "0 04 0450"},
        {"'at' HH 'o''clock' ''", "at 07 o'clock '"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DatePattern::format(moment, QLatin1String(c.pattern), kEnglish), QLatin1String(c.text)) << c.pattern;

    // Half past midnight separates the four hour letters: h counts 1 to 12 and gives 12, H counts
    // 0 to 23 and gives 00, k counts 1 to 24 and gives 24, K counts 0 to 11 and gives 0.
    const QDateTime evening(QDate(2024, 3, 5), QTime(0, 30));
    EXPECT_EQ(DatePattern::format(evening, QStringLiteral("hh:mm a|HH|k|K"), kEnglish),
              QStringLiteral("12:30 AM|00|24|0"));
}

TEST(DatePatternTest, LocaleGivesNamesAndDigits) {
    const QDateTime moment(QDate(2024, 3, 5), QTime(7, 8, 9));
    EXPECT_EQ(DatePattern::format(moment, QStringLiteral("d. MMMM yyyy"), QLocale(QStringLiteral("de_DE"))),
              QStringLiteral("5. März 2024"));
    // Only the digits change to the locale's own; the order of the fields and the hyphens come
    // from the pattern.
    EXPECT_EQ(DatePattern::format(moment, QStringLiteral("yyyy-MM-dd"), QLocale(QStringLiteral("ar_EG"))),
              QStringLiteral("\u0662\u0660\u0662\u0664-\u0660\u0663-\u0660\u0665"));
}

TEST(DatePatternTest, EveryLetterOfTheFormatterWorks) {
    const ZoneScope zone("XYZ-2");                                 // two hours east of UTC
    const QDateTime moment(QDate(2024, 3, 5), QTime(7, 8, 9, 45)); // a Tuesday
    // The numbers follow from the date. It is the first Tuesday of the month (F is 1) and the
    // third day of a week that starts on Sunday (e is 3). D is 31 + 29 + 5 = 65. A counts
    // milliseconds since midnight: 25689 seconds and 45 ms.
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"QQQ yyyy", "Q1 2024"},
        {"QQQQ", "1st quarter"},
        {"w|W|F|e|D", "10|2|1|3|65"},
        {"MMMMM EEEEE", "M T"},
        {"ZZZZZ|xxx|O", "+02:00|+02:00|GMT+2"},
        {"A", "25689045"},
        // A letter the formatter does not know is written as it stands.
        {"HH't'mm|HHtmm|l", "07t08|07t08|l"},
        {"yyyy-MM-dd'T'HH:mm", "2024-03-05T07:08"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DatePattern::format(moment, QLatin1String(c.pattern), kEnglish), QLatin1String(c.text)) << c.pattern;
    // An invalid moment gives empty text, not a row of zeros.
    EXPECT_EQ(DatePattern::format(QDateTime(), QStringLiteral("yyyy"), kEnglish), QString());
}

TEST(DatePatternTest, StampsKeepAsciiDigitsAndTheGregorianYearInEveryLocale) {
    const QDateTime moment(QDate(2024, 3, 5), QTime(7, 8, 9));
    for (const char* name : {"ar_EG", "fa_IR", "hi_IN", "th_TH"}) {
        SCOPED_TRACE(name);
        // These locales bring their own digits or calendars. The scope changes the default inside
        // the loop because the functions called here take no locale and could pick it up.
        const DefaultLocaleScope scope{QLocale(QLatin1String(name))};
        EXPECT_EQ(DatePattern::stamp(moment, QStringLiteral("yyyyMMdd-HHmmss EEE")), "20240305-070809 Tue");
        EXPECT_EQ(DateKit::format(moment, QStringLiteral("yyyyMMdd-HHmmss")), "20240305-070809");
        EXPECT_EQ(UIDKit::timestamp(moment), "20240305070809");
        EXPECT_TRUE(matches(QStringLiteral("20240305-[a-z0-9]{10}"),
                            UIDKit::datePrefixedId(QStringLiteral("yyyyMMdd"), moment)));
        // Without a moment argument the current time is used, so only the form can be checked.
        EXPECT_TRUE(matches(QStringLiteral("[0-9]{8}-[a-z0-9]{10}"), UIDKit::dateId()));
        EXPECT_TRUE(matches(QStringLiteral("[0-9]{8}-[0-9]{6}"), DateKit::fileStamp()));
        EXPECT_TRUE(
            matches(QStringLiteral("[0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{2}:[0-9]{2}"), DateKit::dottedDateTimeText()));
    }
    // Texts for people keep the locale's digits and calendar.
    const DefaultLocaleScope scope{QLocale(QStringLiteral("fa_IR"))};
    // The Persian year begins in March around the equinox, so 5 March 2024 still falls in 1402.
    EXPECT_EQ(DatePattern::format(moment, QStringLiteral("yyyy")), QStringLiteral("\u06F1\u06F4\u06F0\u06F2"));
}

TEST(DatePatternTest, MomentIsWrittenInTheLocalTimeZone) {
    const ZoneScope zone("XYZ-2"); // two hours east of UTC
    // Two hours on from 23:30 is 01:30 on the next day, so day, month and year all change. A
    // writer that moved only the clock time would fail here.
    const QDateTime utc(QDate(2024, 12, 31), QTime(23, 30), Qt::UTC);
    EXPECT_EQ(DatePattern::format(utc, QStringLiteral("yyyyMMdd-HHmmss"), kEnglish), QStringLiteral("20250101-013000"));
    EXPECT_EQ(Date::monthDayTimeText(utc, QLocale::c()), QStringLiteral("01-01 01:30"));
    EXPECT_EQ(Date::dateTimeMinuteText(utc), QStringLiteral("2025-01-01 01:30"));
}

// A creation time shown to a person reads as the interface language writes a
// day and a time, never one fixed form in every language.
TEST(DatePatternTest, MonthDayAndTimeFollowTheLocale) {
    const ZoneScope zone("XYZ-2");
    const QDateTime utc(QDate(2026, 12, 31), QTime(9, 11), Qt::UTC);
    // 09:11 UTC is 11:11 in the zone set above. The rows differ in the order of day and month, the
    // separators and the 12-hour clock; none shows a year.
    const struct {
        const char* locale;
        const char* text;
    } cases[] = {
        {"de_DE", "31.12. 11:11"}, {"fr_FR", "31/12 11:11"}, {"ja_JP", "12/31 11:11"}, {"en_US", "12/31 11:11\u202fAM"},
    };
    for (const auto& c : cases) {
        const QString expected = QString::fromUtf8(c.text);
        const QString shown = Date::monthDayTimeText(utc, QLocale(QLatin1String(c.locale)));
        // Locale data may put either a narrow no-break space or a plain space before AM, so both
        // are accepted.
        EXPECT_TRUE(shown == expected || shown == QString(expected).replace(QChar(0x202f), u' '))
            << c.locale << ": " << shown.toStdString();
    }
}

TEST(DateKitTest, StampsOfTheCurrentMomentHaveTheirForms) {
    // The texts are taken from the running clock, so only their shape is fixed.
    const struct {
        QString text;
        const char* form;
    } cases[] = {
        {DateKit::fileStamp(), "\\d{8}-\\d{6}"},
        {DateKit::nowStamp(), "\\d{4}-\\d{6}"},
        {DateKit::minuteStamp(), "\\d{4}-\\d{4}"},
        {DateKit::todayStamp(), "\\d{8}"},
        {DateKit::todayText(), "\\d{4}-\\d{2}-\\d{2}"},
        {DateKit::monthDayText(), "\\d{2}-\\d{2}"},
        {DateKit::timeText(), "\\d{2}:\\d{2}:\\d{2}"},
        {DateKit::dateTimeText(), "\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}"},
        {DateKit::dottedDateTimeText(), "\\d{2}\\.\\d{2}\\.\\d{4} \\d{2}:\\d{2}"},
        {DateKit::fileDateTimeText(), "\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}"},
        {DateKit::preciseTimeText(), "\\d{2}:\\d{2}:\\d{2}\\.\\d{3}"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(matches(QLatin1String(c.form), c.text)) << c.text.toStdString();
}

TEST(DateKitTest, DayComparisonsAgainstLocalMidnight) {
    const QDateTime now(QDate(2024, 3, 5), QTime(10, 0));
    const QDateTime midnight(QDate(2024, 3, 5), QTime(0, 0));
    // A day stands for its local midnight, which is compared with now. At 10:00 on 5 March that
    // day has passed; at exactly 00:00 the two moments are equal, so it has neither passed nor is
    // it ahead. Text that is not a real yyyy-MM-dd date, such as month 13 or one with a trailing
    // x, is false for both, so one answer is not the opposite of the other.
    const struct {
        const char* day;
        QDateTime now;
        bool passed, ahead;
    } cases[] = {
        {"2024-03-05", now, true, false},       {"2024-03-06", now, false, true},   {"2024-03-04", now, true, false},
        {"2024-03-05", midnight, false, false}, {"05.03.2024", now, false, false},  {"", now, false, false},
        {"2024-13-01", now, false, false},      {"2024-03-05x", now, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(DateKit::hasPassed(QLatin1String(c.day), c.now), c.passed);
        EXPECT_EQ(DateKit::isAhead(QLatin1String(c.day), c.now), c.ahead);
    }
    // These days come from the real date because the calls below leave out now and use the clock.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString tomorrow = QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_TRUE(DateKit::hasPassed(today));
    EXPECT_FALSE(DateKit::hasPassed(tomorrow));
    EXPECT_TRUE(DateKit::isAhead(tomorrow));
}

TEST(DateKitTest, RelativeTextOfATable) {
    const QDateTime evening(QDate(2024, 3, 13), QTime(20, 0)); // a Wednesday
    const QDateTime morning(QDate(2024, 3, 13), QTime(10, 0));
    // The form depends on the distance and on the calendar day. Thirteen hours back is "07:00" if
    // that is still the same day, but "TUE 21:00" if it crosses midnight. Hours are cut, so 11 h
    // 59 min reads 11. Past and future differ: three days ago shows a weekday, three days ahead
    // shows a date, and five minutes ahead shows the clock time. The year appears only when it is
    // not the current one.
    const struct {
        QDateTime date;
        QDateTime now;
        const char* text;
    } cases[] = {
        {evening.addSecs(-40), evening, "Just now"},
        {evening, evening, "Just now"},
        {evening.addSecs(-5 * 60), evening, "5 minutes ago"},
        {evening.addSecs(-3 * 3600), evening, "3 hours ago"},
        {evening.addSecs(-(11 * 3600 + 59 * 60)), evening, "11 hours ago"},
        {evening.addSecs(-13 * 3600), evening, "07:00"},
        {morning.addSecs(-13 * 3600), morning, "TUE 21:00"},
        {evening.addDays(-3), evening, "SUN 20:00"},
        {evening.addDays(-6).addSecs(60), evening, "THU 20:01"},
        {evening.addDays(-10), evening, "MAR 3"},
        {QDateTime(QDate(2023, 3, 3), QTime(9, 0)), evening, "2023 MAR 3"},
        {evening.addSecs(5 * 60), evening, "20:05"},
        {evening.addSecs(6 * 3600), evening, "THU 02:00"},
        {evening.addDays(3), evening, "MAR 16"},
        {QDateTime(QDate(2025, 1, 2), QTime(9, 0)), evening, "2025 JAN 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Date::relativeText(c.date, QStringLiteral("en_US"), c.now), QLatin1String(c.text));
    }
    // The names come from the locale and are put in capitals, umlauts included, but the order of
    // month and day stays the same as in English.
    EXPECT_EQ(Date::relativeText(evening.addDays(-3), QStringLiteral("de_DE"), evening), QStringLiteral("SO. 20:00"));
    EXPECT_EQ(Date::relativeText(evening.addDays(-10), QStringLiteral("de_DE"), evening), QStringLiteral("MÄRZ 3"));
}

TEST(DateKitTest, RelativeTextCountsCalendarDaysAcrossDaylightSaving) {
    const ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // 31 March 2024 has 23 hours: 23 elapsed hours are a whole calendar day.
    const QDateTime now(QDate(2024, 3, 31), QTime(12, 0));
    const QDateTime dayBefore(QDate(2024, 3, 30), QTime(12, 0));
    // This confirms that the zone rule has taken effect. Under a zone without the change the gap
    // would be 24 hours and the checks below would prove nothing.
    ASSERT_EQ(dayBefore.secsTo(now), 23 * 3600);
    EXPECT_EQ(Date::relativeText(dayBefore, QStringLiteral("en_US"), now), QStringLiteral("SAT 12:00"));
    // Days are counted as calendar steps: one day after noon on 30 March is noon on 31 March, so
    // the result is 1. Dividing 23 hours by 24 would give 0.
    EXPECT_EQ(Date::elapsedUnits(dayBefore, CalendarComponent::day, now), 1);
    EXPECT_EQ(Date::elapsedUnits(dayBefore, CalendarComponent::hour, now), 23);
}

// Pinning the zone changes no local time, leaves a zone someone set alone,
// and Qt still knows the system's zone by its name.
TEST(DateKitTest, PinnedTimeZoneKeepsEveryLocalTime) {
    if (!QFileInfo::exists(QStringLiteral("/etc/localtime")))
        GTEST_SKIP() << "this system has no /etc/localtime";
    // The variable is saved by hand because the test has to start with TZ unset, while ZoneScope
    // always sets a rule. The checks that follow are EXPECTs, so a failing one does not return
    // before the restore at the end.
    const bool had = qEnvironmentVariableIsSet("TZ");
    const QByteArray old = qgetenv("TZ");
    qunsetenv("TZ");
    tzset();
    // Milliseconds since the epoch. The last two are 01:00 UTC on 31 March and 27 October 2024,
    // when European clocks change, so a wrong summer-time rule would show.
    const QList<qint64> moments{0, 1'700'000'000'000, 1'711'846'800'000, 1'729'990'800'000};
    QStringList before;
    for (qint64 ms : moments)
        before << QDateTime::fromMSecsSinceEpoch(ms).toString(Qt::ISODate);
    // The name has to be read before pinning, as it is the value to compare with afterwards.
    const QByteArray zoneName = QTimeZone::systemTimeZoneId();
    DateKit::pinLocalTimeZone();
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    QStringList after;
    for (qint64 ms : moments)
        after << QDateTime::fromMSecsSinceEpoch(ms).toString(Qt::ISODate);
    EXPECT_EQ(after, before);
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), zoneName);
    {
        // With TZ already set, pinning must leave it as it is. When this block ends, the scope
        // puts back the pinned value, and the lines below then restore the one from before the
        // test.
        const ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
        DateKit::pinLocalTimeZone();
        EXPECT_EQ(qgetenv("TZ"), QByteArray("CET-1CEST,M3.5.0,M10.5.0/3"));
    }
    if (had)
        qputenv("TZ", old);
    else
        qunsetenv("TZ");
    tzset();
}

TEST(DateKitTest, SystemRelativeTextUsesTheLargestUnit) {
    const QDateTime now(QDate(2024, 3, 13), QTime(20, 0));
    // The largest unit that fits at least once is used and the rest is cut: 15 days are 2 weeks,
    // 14 months are 1 year, 3 min 59 s are 3 minutes. A zero distance is worded as future, "in 0
    // seconds".
    const struct {
        QDateTime date;
        const char* text;
    } cases[] = {
        {now.addSecs(-2 * 3600), "2 hours ago"},
        {now.addSecs(-40), "40 seconds ago"},
        {now, "in 0 seconds"},
        {now.addDays(3), "in 3 days"},
        {now.addDays(-15), "2 weeks ago"},
        {now.addMonths(-14), "1 year ago"},
        {now.addMonths(1).addDays(2), "in 1 month"},
        {now.addSecs(-(3 * 60 + 59)), "3 minutes ago"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Date::systemRelativeText(c.date, now, kEnglish), QLatin1String(c.text)) << c.text;
    EXPECT_EQ(Date::systemRelativeText(now.addSecs(-2 * 3600), now, QLocale(QStringLiteral("de_DE"))),
              QStringLiteral("vor 2 Stunden"));
}

TEST(DateKitTest, ComponentDifferenceReadsFieldsAndElapsedUnitsCountsSteps) {
    const QDateTime jan31(QDate(2024, 1, 31), QTime(12, 0));
    const QDateTime feb1(QDate(2024, 2, 1), QTime(12, 0));
    // This subtracts calendar fields, first minus second, and ignores the time between: 31 - 1 is
    // 30 although the dates are one day apart, and January minus February is -1.
    EXPECT_EQ(Date::componentDifference(jan31, feb1, CalendarComponent::day), 30);
    EXPECT_EQ(Date::componentDifference(jan31, feb1, CalendarComponent::month), -1);
    EXPECT_EQ(Date::componentDifference(jan31, feb1, CalendarComponent::year), 0);
    // Sunday is 1 and Saturday 7.
    EXPECT_EQ(Date::componentDifference(QDateTime(QDate(2024, 3, 3), QTime()), QDateTime(QDate(2024, 3, 2), QTime()),
                                        CalendarComponent::weekday),
              -6);

    // Here the sign runs from the first moment to the second, and only completed steps count. One
    // month after 31 January is 29 February, so 1 March gives 1; 31 March at 11:00 is still an
    // hour short of the second month. 30 January 2026 is a day short of two years. A weekday is a
    // position in the week and not a length, so it has no count and gives an empty optional.
    const struct {
        QDateTime from, to;
        CalendarComponent component;
        std::optional<qint64> units;
    } cases[] = {
        {jan31, feb1, CalendarComponent::day, 1},
        {feb1, jan31, CalendarComponent::day, -1},
        {jan31, feb1.addSecs(-60), CalendarComponent::day, 0},
        {jan31, feb1.addSecs(-60), CalendarComponent::hour, 23},
        {jan31, feb1.addSecs(-60), CalendarComponent::minute, 23 * 60 + 59},
        {jan31, QDateTime(QDate(2024, 3, 1), QTime(12, 0)), CalendarComponent::month, 1},
        {jan31, QDateTime(QDate(2024, 3, 31), QTime(11, 0)), CalendarComponent::month, 1},
        {jan31, QDateTime(QDate(2024, 3, 31), QTime(12, 0)), CalendarComponent::month, 2},
        {QDateTime(QDate(2024, 3, 31), QTime(12, 0)), jan31, CalendarComponent::month, -2},
        {jan31, QDateTime(QDate(2026, 1, 30), QTime(12, 0)), CalendarComponent::year, 1},
        {jan31, feb1, CalendarComponent::second, 86400},
        {jan31, feb1, CalendarComponent::weekday, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Date::elapsedUnits(c.from, c.component, c.to), c.units);
    }
}
