#include "velkkit/DatePattern.h"

#include <cstdlib>

namespace DatePattern {

namespace {

// Zero-padded to width, in the locale's digits and without group separators.
QString number(const QLocale& locale, qint64 value, qsizetype width) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QString digits = plain.toString(std::llabs(value));
    const QString zero = plain.zeroDigit();
    const qsizetype digitCount = digits.size() / zero.size();
    QString padding;
    for (qsizetype i = digitCount; i < width; ++i)
        padding += zero;
    return (value < 0 ? plain.negativeSign() : QString()) + padding + digits;
}

QLocale::FormatType nameFormat(qsizetype count) {
    if (count >= 5)
        return QLocale::NarrowFormat;
    return count == 4 ? QLocale::LongFormat : QLocale::ShortFormat;
}

QString field(QChar letter, qsizetype count, const QDateTime& local, const QLocale& locale) {
    const QDate date = local.date();
    const QTime time = local.time();
    switch (letter.unicode()) {
    case 'G':
        return date.year() > 0 ? QStringLiteral("AD") : QStringLiteral("BC");
    case 'y':
    case 'u':
        // Two letters keep the last two digits; any other count pads the full year.
        return count == 2 ? number(locale, std::abs(date.year()) % 100, 2) : number(locale, date.year(), count);
    case 'M':
        return count <= 2 ? number(locale, date.month(), count) : locale.monthName(date.month(), nameFormat(count));
    case 'L':
        return count <= 2 ? number(locale, date.month(), count)
                          : locale.standaloneMonthName(date.month(), nameFormat(count));
    case 'd':
        return number(locale, date.day(), count);
    case 'D':
        return number(locale, date.dayOfYear(), count);
    case 'E':
        return locale.dayName(date.dayOfWeek(), nameFormat(count <= 3 ? 3 : count));
    case 'c':
        return count <= 2 ? number(locale, date.dayOfWeek() % 7 + 1, count)
                          : locale.standaloneDayName(date.dayOfWeek(), nameFormat(count));
    case 'a':
        return time.hour() < 12 ? locale.amText() : locale.pmText();
    case 'h':
        return number(locale, time.hour() % 12 == 0 ? 12 : time.hour() % 12, count);
    case 'H':
        return number(locale, time.hour(), count);
    case 'k':
        return number(locale, time.hour() == 0 ? 24 : time.hour(), count);
    case 'K':
        return number(locale, time.hour() % 12, count);
    case 'm':
        return number(locale, time.minute(), count);
    case 's':
        return number(locale, time.second(), count);
    case 'S': {
        // Fractions are cut, never rounded, to the asked number of digits.
        QString fraction = number(locale, time.msec(), 3);
        const QString zero = locale.zeroDigit();
        const qsizetype digitWidth = zero.size();
        if (count < 3)
            return fraction.left(count * digitWidth);
        for (qsizetype i = 3; i < count; ++i)
            fraction += zero;
        return fraction;
    }
    default:
        return QString(count, letter);
    }
}

bool isPatternLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

QString format(const QDateTime& date, const QString& pattern, const QLocale& locale) {
    const QDateTime local = date.toLocalTime();
    QString text;
    const qsizetype length = pattern.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            if (i + 1 < length && pattern.at(i + 1) == u'\'') {
                text += u'\'';
                i += 2;
                continue;
            }
            // A quoted literal runs to the next lone quote; '' inside it is one quote.
            ++i;
            while (i < length) {
                if (pattern.at(i) == u'\'') {
                    if (i + 1 < length && pattern.at(i + 1) == u'\'') {
                        text += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += pattern.at(i++);
            }
            continue;
        }
        if (!isPatternLetter(c)) {
            text += c;
            ++i;
            continue;
        }
        qsizetype count = 1;
        while (i + count < length && pattern.at(i + count) == c)
            ++count;
        text += field(c, count, local, locale);
        i += count;
    }
    return text;
}

} // namespace DatePattern
