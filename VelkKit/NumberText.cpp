// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/NumberText.h"

#include "velkkit/URLExt.h"

#include <QDirIterator>
#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// ---- Durations ---------------------------------------------------------------

enum class ZeroFormatting { standard, pad, dropAll };

// Works from the right end, so an insertion leaves the positions still to come unchanged: 1234567
// becomes 1234,567 at index 4, then 1,234,567 at index 1. The minus is put back last and so never
// counts as a digit.
QString grouped(qint64 value) {
    QString digits = QString::number(value < 0 ? -value : value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

// Recursive: each step names the leading part and hands the remainder to itself, so 1234 gives
// "one thousand", then "two hundred", then "thirty-four". n must not be negative, since it indexes
// the word tables; durationText takes the sign off beforehand. A zero remainder is left out, or 20
// would read "twenty-zero".
QString spelled(qint64 n) {
    static const char* ones[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                                 "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                 "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 20)
        return QString::fromLatin1(ones[n]);
    if (n < 100)
        return QString::fromLatin1(tens[n / 10]) + (n % 10 ? QLatin1Char('-') + spelled(n % 10) : QString());
    if (n < 1000)
        return spelled(n / 100) + QStringLiteral(" hundred") +
               (n % 100 ? QLatin1Char(' ') + spelled(n % 100) : QString());
    // Largest scale first, because the first one that fits is taken. In the other order a million
    // would match the thousand and read "one thousand thousand".
    static const std::pair<qint64, const char*> scales[] = {
        {1000000000000LL, " trillion"}, {1000000000LL, " billion"}, {1000000LL, " million"}, {1000LL, " thousand"}};
    for (const auto& [scale, word] : scales)
        if (n >= scale)
            return spelled(n / scale) + QLatin1String(word) +
                   (n % scale ? QLatin1Char(' ') + spelled(n % scale) : QString());
    return QString::number(n);
}

// The words of one unit. The first two are set directly against the number ("5min"), the others
// after a space ("5 min"); full is a singular that unitText gives an "s" for every value but 1.
struct UnitWords {
    const char* abbreviated;
    const char* brief;
    const char* shortSingular;
    const char* shortPlural;
    const char* full;
};
constexpr UnitWords kHour{"h", "hr", "hr", "hr", "hour"};
constexpr UnitWords kMinute{"m", "min", "min", "min", "minute"};
constexpr UnitWords kSecond{"s", "sec", "sec", "sec", "second"};

QString unitText(qint64 value, const UnitWords& unit, UnitsStyle style) {
    switch (style) {
    case UnitsStyle::abbreviated:
        return grouped(value) + QLatin1String(unit.abbreviated);
    case UnitsStyle::brief:
        return grouped(value) + QLatin1String(unit.brief);
    case UnitsStyle::short_:
        return grouped(value) + QLatin1Char(' ') + QLatin1String(value == 1 ? unit.shortSingular : unit.shortPlural);
    case UnitsStyle::full:
        return grouped(value) + QLatin1Char(' ') + QLatin1String(unit.full) + (value == 1 ? "" : "s");
    case UnitsStyle::spellOut:
        return spelled(value) + QLatin1Char(' ') + QLatin1String(unit.full) + (value == 1 ? "" : "s");
    // Positional text has no unit words. durationText lays out that style before it would come
    // here, so the case leaves a bare number.
    case UnitsStyle::positional:
        break;
    }
    return grouped(value);
}

// Pads to two digits and cuts nothing; the minutes and seconds given to it are remainders below
// 60.
QString twoDigits(qint64 value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The shared path of every duration text: round to whole seconds, split, then write in the style.
// The zero setting matters for positional style alone, where pad forces the hours: 65 seconds are
// "1:05", or "0:01:05" with pad.
QString durationText(double seconds, bool withHoursAndMinutes, UnitsStyle style, ZeroFormatting zero) {
    // The bound keeps llround within qint64 and stays below 2^53, where a double still holds each
    // whole second exactly. NaN, infinities and larger values give an empty text.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 9.0e15)
        return QString();
    const qint64 total = std::llround(std::fabs(seconds));
    // The sign is decided after rounding, so -0.4 seconds read "0s" and not "-0s". It stands once
    // before the whole text: -3725 gives "-1h 2m 5s".
    const QString sign = seconds < 0 && total != 0 ? QStringLiteral("-") : QString();
    if (!withHoursAndMinutes) {
        if (style == UnitsStyle::positional)
            return sign + QString::number(total);
        return sign + unitText(total, kSecond, style);
    }
    const qint64 h = total / 3600, m = total % 3600 / 60, s = total % 60;
    if (style == UnitsStyle::positional) {
        if (zero == ZeroFormatting::pad || h > 0)
            return sign + QString::number(h) + QLatin1Char(':') + twoDigits(m) + QLatin1Char(':') + twoDigits(s);
        return sign + QString::number(m) + QLatin1Char(':') + twoDigits(s);
    }
    QStringList parts;
    if (h)
        parts << unitText(h, kHour, style);
    if (m)
        parts << unitText(m, kMinute, style);
    // Units that are zero are left out (3600 is "1h"), but a duration of zero has no part yet and
    // still needs its "0s".
    if (s || parts.isEmpty())
        parts << unitText(s, kSecond, style);
    const bool commas = style == UnitsStyle::short_ || style == UnitsStyle::full || style == UnitsStyle::spellOut;
    return sign + parts.join(commas ? QStringLiteral(", ") : QStringLiteral(" "));
}

// ---- Decimal texts -----------------------------------------------------------

QString fixed(double value, int precision) {
    // Room for the 309 integer digits of the largest double, its sign, the point and the few
    // decimals asked for here. A precision that does not fit gives an empty text. The point is "."
    // in every locale.
    char buffer[400];
    // Rounds the exact binary value, so 2.675 with two decimals gives 2.67, the double lying just
    // below the tie. A true tie goes to the even digit: 2.5 with none gives 2.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    if (result.ec != std::errc())
        return QString();
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// The shortest decimal digits that read back as the double, as value = digits x 10^exponent.
void shortestDecimal(double value, std::string& digits, int& exponent) {
    char buffer[64];
    // The value must be finite: "inf" and "nan" have no exponent for stoi to read. The sign is
    // dropped here, and percentText writes it again.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    exponent = std::stoi(text.substr(e + 1));
    digits.clear();
    for (char c : mantissa)
        if (c != '.')
            digits += c;
    // The mantissa loses its point, so the exponent falls by the digits that stood after it: 0.125
    // is 1.25e-01, giving digits 125 and exponent -1 - 2 = -3.
    exponent -= int(digits.size()) - 1;
}

// Rounds digits x 10^exponent to `places` decimals, halves to even; the
// exponent becomes -places when digits were dropped.
void roundHalfEven(std::string& digits, int& exponent, int places) {
    // How many digits lie beyond the wanted places. 12.345 is 12345 with exponent -3; one place
    // drops 2 and keeps 123. With nothing to drop, digits and exponent stay as they are.
    const int drop = -exponent - places;
    if (drop <= 0)
        return;
    const int keep = int(digits.size()) - drop;
    bool up = false;
    // When keep is 0 the digits begin right after the last place kept, so they can still round up
    // to 1: 0.06 to one place is 0.1. A negative keep means the value is under a tenth of that
    // place, which rounds to 0.
    if (keep >= 0) {
        const std::string dropped = digits.substr(std::size_t(keep));
        const bool restZero = dropped.find_first_not_of('0', 1) == std::string::npos;
        const char first = dropped[0];
        const char last = keep > 0 ? digits[std::size_t(keep - 1)] : '0';
        // Above half goes up; an exact half goes up when the last kept digit is odd. To one place,
        // 12.25 stays 12.2 and 12.35 becomes 12.4. With no digit kept, last counts as an even 0.
        up = first > '5' || (first == '5' && (!restZero || (last - '0') % 2 == 1));
        digits = keep > 0 ? digits.substr(0, std::size_t(keep)) : std::string("0");
    } else {
        digits = "0";
    }
    exponent = -places;
    if (up) {
        int i = int(digits.size()) - 1;
        // Carries through trailing nines. If all were nines a new 1 goes in front: 99.96 keeps
        // 999, which becomes 1000 with exponent -1, that is 100.0.
        while (i >= 0 && digits[std::size_t(i)] == '9')
            digits[std::size_t(i--)] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[std::size_t(i)];
    }
}

// ---- Byte counts -------------------------------------------------------------

// The default locale writes byte counts its own way unless it is English.
bool englishByteCounts(const QLocale& locale) {
    return locale.language() == QLocale::C || locale.language() == QLocale::English;
}

// A count of `units` (0 bytes, 1 KB, 2 MB...) with its whole part and the
// decimals as "." and digits, in the default locale's way.
QString byteCountIn(const QLocale& locale, const QString& sign, const QString& whole, const QString& rest, int unit) {
    // Index 0 is KB. Plain bytes are written by byteCount itself, and localizedSizeText looks up
    // its index in a list of the same order, so the lists must stay alike.
    static const char* units[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    if (englishByteCounts(locale))
        return sign + grouped(whole.toLongLong()) + rest + QLatin1Char(' ') + QLatin1String(units[unit]);
    // The locale's name of the unit: what follows its number for one such unit.
    const QString one = locale.formattedDataSize(qint64(std::pow(1000.0, unit + 1)), 0, QLocale::DataSizeSIFormat);
    // For unit 1 the locale writes 1000^2 bytes, such as "1 MB", and the text after the first
    // space is kept. The name is the SI one even where the count was divided by 1024.
    const QString unitName = one.mid(one.indexOf(QLatin1Char(' ')) + 1);
    QString decimals = rest;
    decimals.replace(QLatin1Char('.'), locale.decimalPoint());
    return (sign.isEmpty() ? QString() : locale.negativeSign()) + locale.toString(whole.toLongLong()) + decimals +
           QLatin1Char(' ') + unitName;
}

QString byteCount(qint64 bytes, ByteCountStyle style) {
    // Zero gets fixed English words in every locale. byteCountText answers zero with an empty text
    // before it calls here.
    if (bytes == 0)
        return QStringLiteral("Zero KB");
    const QLocale locale;
    const bool negative = bytes < 0;
    // Taken as a double because the lowest qint64 has no positive counterpart.
    const double magnitude = std::fabs(double(bytes));
    const double base = (style == ByteCountStyle::memory || style == ByteCountStyle::binary) ? 1024.0 : 1000.0;
    const QString sign = negative ? QStringLiteral("-") : QString();
    if (magnitude < base) {
        const qint64 count = qint64(magnitude);
        // The count is below 1024, so the locale's own format also leaves it in bytes, and it
        // writes sign, grouping and unit name itself.
        if (!englishByteCounts(locale))
            return locale.formattedDataSize(negative ? -count : count);
        return sign + grouped(count) + (count == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes"));
    }
    static const char* units[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    int unit = 0;
    double value = magnitude / base;
    for (;;) {
        const int decimals = unit == 0 ? 0 : unit == 1 ? 1 : 2;
        const double scale = std::pow(10.0, decimals);
        // The rounded value is what is compared with the base, so no text reads "1000 KB" in
        // decimal style: 999,950 bytes are 999.95 KB, shown as 1000, which moves on to 1 MB. The
        // division uses the unrounded value, so rounding does not add up. At EB, the last unit,
        // the loop must end.
        const double shown = std::round(value * scale) / scale;
        if (shown >= base && unit + 1 < int(std::size(units))) {
            value /= base;
            ++unit;
            continue;
        }
        QString number = fixed(shown, decimals);
        // Zeros are cut only behind a point; without this test 100 KB would shrink to 1 KB.
        if (number.contains(QLatin1Char('.'))) {
            while (number.endsWith(QLatin1Char('0')))
                number.chop(1);
            if (number.endsWith(QLatin1Char('.')))
                number.chop(1);
        }
        const qsizetype point = number.indexOf(QLatin1Char('.'));
        const QString whole = point < 0 ? number : number.left(point);
        // The rest keeps its leading point, as byteCountIn expects: 1.2 is split into "1" and
        // ".2".
        const QString rest = point < 0 ? QString() : number.mid(point);
        return byteCountIn(locale, sign, whole, rest, unit);
    }
}

} // namespace

namespace Int {

// The count passes through a double; beyond 9.0e15 seconds the text is empty, as durationText
// says.
QString hmsDurationText(qint64 seconds, UnitsStyle style) {
    return durationText(double(seconds), true, style, ZeroFormatting::standard);
}
QString hmsAbbreviatedText(qint64 seconds) {
    return hmsDurationText(seconds, UnitsStyle::abbreviated);
}
QString secondsDurationText(qint64 seconds, UnitsStyle style) {
    return durationText(double(seconds), false, style, ZeroFormatting::standard);
}

// Division truncates toward zero, so a negative duration gives parts that are negative or zero:
// -3725 is (-1, -2, -5).
std::tuple<qint64, qint64, qint64> hms(qint64 seconds) {
    return {seconds / 3600, seconds % 3600 / 60, seconds % 3600 % 60};
}

QString clockText(qint64 seconds) {
    const auto [h, m, s] = hms(seconds);
    auto part = [](qint64 value) {
        QString text = QString::number(value);
        while (text.size() < 2)
            text.prepend(QLatin1Char('0'));
        return text;
    };
    // Hours appear from 3600 on: 3599 is "59:59" and 3600 is "01:00:00". Hours of three digits are
    // written in full.
    if (seconds < 3600)
        return part(m) + QLatin1Char(':') + part(s);
    return part(h) + QLatin1Char(':') + part(m) + QLatin1Char(':') + part(s);
}

// Starts at 1, so zero counts as one digit; 1234 is divided three times and gives 4.
int decimalDigitCount(qint64 value) {
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

} // namespace Int

namespace Double {

QString hmsDurationText(double seconds, UnitsStyle style) {
    return durationText(seconds, true, style, ZeroFormatting::standard);
}
QString hmsAbbreviatedText(double seconds) {
    return hmsDurationText(seconds, UnitsStyle::abbreviated);
}
QString secondsDurationText(double seconds, UnitsStyle style) {
    return durationText(seconds, false, style, ZeroFormatting::standard);
}
QString positionalTimeText(double seconds) {
    return durationText(seconds, true, UnitsStyle::positional, ZeroFormatting::pad);
}
QString abbreviatedTimeText(double seconds) {
    return durationText(seconds, true, UnitsStyle::abbreviated, ZeroFormatting::dropAll);
}

QString percentText(double value, int minFraction, int maxFraction) {
    // NaN and infinities must leave here, since shortestDecimal cannot take them apart.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-∞%") : QStringLiteral("∞%");
    // The maximum is settled first because clamp needs its lower bound not above the upper one. A
    // minimum larger than the maximum is lowered to it.
    maxFraction = std::max(0, maxFraction);
    minFraction = std::clamp(minFraction, 0, maxFraction);
    std::string digits;
    int exponent = 0;
    shortestDecimal(value, digits, exponent);
    // Moving the exponent multiplies by 100 exactly. In binary, 0.07 * 100 is slightly more than
    // 7, and the error could show or upset a tie.
    exponent += 2; // percent
    roundHalfEven(digits, exponent, maxFraction);
    // Lay the digits out around the decimal point.
    std::string integer, fraction;
    if (exponent >= 0) {
        integer = digits + std::string(std::size_t(exponent), '0');
    } else {
        // Where the point falls among the digits: 123 with exponent -1 gives 2, so 12 and 3. At
        // zero or below, zeros fill the gap: 5 with exponent -2 gives -1 and the fraction 05.
        const int point = int(digits.size()) + exponent;
        if (point > 0) {
            integer = digits.substr(0, std::size_t(point));
            fraction = digits.substr(std::size_t(point));
        } else {
            fraction = std::string(std::size_t(-point), '0') + digits;
        }
    }
    while (fraction.size() > std::size_t(minFraction) && fraction.back() == '0')
        fraction.pop_back();
    while (fraction.size() < std::size_t(minFraction))
        fraction += '0';
    // Three integer digits at most: leading ones are cut off.
    if (integer.size() > 3)
        integer = integer.substr(integer.size() - 3);
    // The cut can leave zeros in front: 1005 becomes 005 and then 5. For all zeros the search
    // gives npos, which min turns into the full length, and the empty text becomes "0" below.
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (integer.empty())
        integer = "0";
    // The minus depends on the digits shown, so -0.0001 with one decimal reads "0.0%".
    const bool nonZero = (integer + fraction).find_first_not_of('0') != std::string::npos;
    std::string text = (value < 0 && nonZero ? "-" : "") + integer;
    if (!fraction.empty())
        text += "." + fraction;
    return QString::fromStdString(text) + QLatin1Char('%');
}

QString percentText(double value) {
    return percentText(value, 1, 1);
}

QString text0f(double value) {
    return fixed(value, 0);
}
QString text1f(double value) {
    return fixed(value, 1);
}
QString text2f(double value) {
    return fixed(value, 2);
}

// Made anew at each call, so it follows a changed default locale. Group separators are neither
// written nor accepted, which lets fieldValue read what fieldText wrote and keeps a separator from
// being silently skipped.
QLocale fieldLocale() {
    QLocale shown;
    shown.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return shown;
}

QString fieldText(double value, int maxDecimals) {
    const double scale = std::pow(10.0, maxDecimals);
    const double rounded = std::round(value * scale) / scale;
    QString text = fieldLocale().toString(rounded, 'f', maxDecimals);
    const QString mark = fieldLocale().decimalPoint();
    // Trailing zeros go only when a decimal mark is there: 1.50 becomes 1.5 and 2.00 becomes 2,
    // while 100 without decimals keeps its zeros.
    if (maxDecimals > 0 && text.contains(mark)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(mark))
            text.chop(mark.size());
    }
    return text;
}

std::optional<double> fieldValue(const QString& text) {
    const QString typed = text.trimmed();
    bool ok = false;
    double value = fieldLocale().toDouble(typed, &ok);
    // A second reading with "." as the decimal point. In a German locale "1,5" is read at first
    // try; "1.5" fails there, as "." is the group separator, and is read as 1.5 here.
    if (!ok) {
        QLocale plain = QLocale::c();
        plain.setNumberOptions(QLocale::RejectGroupSeparator);
        value = plain.toDouble(typed, &ok);
    }
    // The parser can accept words such as "inf", so a successful reading is still checked for
    // being finite.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString trimmedText(double value) {
    const QLocale locale;
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? locale.negativeSign() + QStringLiteral("∞") : QStringLiteral("∞");
    char buffer[400];
    // Without a precision this writes the shortest digits that read back as the same double, never
    // with an exponent. The buffer holds every finite double: 309 integer digits at one end, under
    // 330 characters at the other.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // More than 16 decimals are rounded to 16 and trimmed, so 1e-17 becomes "0".
    if (point >= 0 && text.size() - point - 1 > 16) {
        text = fixed(value, 16);
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // Catches negative zero and tiny negatives rounded away, such as -1e-17. It must come before
    // the locale's own minus replaces the "-" it compares with.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, locale.negativeSign());
    return text;
}

// Halves go away from zero: 2.5 to 0 places is 3. Negative places round before the point, so 1234
// with -2 gives 1200.
double rounded(double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

std::optional<qint64> roundedInt(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // Follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5 gives 4,
    // unlike rounded().
    const double r = std::nearbyint(value);
    // The bounds differ because -2^63 fits a qint64 and 2^63 does not. Converting a double outside
    // the range is undefined, so the test comes before the cast.
    if (r < -9223372036854775808.0 || r >= 9223372036854775808.0)
        return std::nullopt;
    return qint64(r);
}

} // namespace Double

namespace Float {
QString hmsDurationText(float seconds, UnitsStyle style) {
    return Double::hmsDurationText(double(seconds), style);
}
QString secondsDurationText(float seconds, UnitsStyle style) {
    return Double::secondsDurationText(double(seconds), style);
}
// The minimum of one decimal gives way to a maxFraction of 0: 0.5 is "50.0%" with 1 and "50%" with
// 0.
QString percentText(float value, int maxFraction) {
    return Double::percentText(double(value), 1, maxFraction);
}
QString text1f(float value) {
    return Double::text1f(double(value));
}
float rounded(float value, int places) {
    return float(Double::rounded(double(value), places));
}
} // namespace Float

namespace Int64 {
// Zero is an empty text here, while byteCountFormatterText writes "Zero KB" for it.
QString byteCountText(qint64 bytes, ByteCountStyle style) {
    return bytes == 0 ? QString() : byteCount(bytes, style);
}
QString fileSizeText(qint64 bytes) {
    return byteCountText(bytes, ByteCountStyle::file);
}
QString memorySizeText(qint64 bytes) {
    return byteCountText(bytes, ByteCountStyle::memory);
}
QString decimalSizeText(qint64 bytes) {
    return byteCountText(bytes, ByteCountStyle::decimal);
}
QString binarySizeText(qint64 bytes) {
    return byteCountText(bytes, ByteCountStyle::binary);
}
QString byteCountFormatterText(qint64 bytes, ByteCountStyle style) {
    return byteCount(bytes, style);
}
QString localizedSizeText(const QString& englishSizeText) {
    // Matches the English form byteCountIn writes from KB up. Other texts, such as "512 bytes" or
    // "Zero KB", come back just as they were given.
    static const QRegularExpression form(QStringLiteral("^(-?)([0-9][0-9,]*)(\\.[0-9]+)? (KB|MB|GB|TB|PB|EB)$"));
    const QRegularExpressionMatch match = form.match(englishSizeText.trimmed());
    if (!match.hasMatch())
        return englishSizeText;
    static const QStringList units{"KB", "MB", "GB", "TB", "PB", "EB"};
    QString whole = match.captured(2);
    // The commas must go before byteCountIn reads the number and groups it the locale's way:
    // "1,234.5 MB" is passed on as 1234 and ".5".
    whole.remove(QLatin1Char(','));
    return byteCountIn(QLocale(), match.captured(1), whole, match.captured(3), int(units.indexOf(match.captured(4))));
}
} // namespace Int64

namespace FileManager {

qint64 folderSize(const QString& folder) {
    const QFileInfo root(folder);
    // A missing path or a plain file counts as 0, the same as an empty folder.
    if (!root.isDir())
        return 0;
    qint64 total = 0;
    // Hidden and system entries count too. Links to folders are listed but not entered, so a link
    // back to a parent cannot make the walk endless.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // A folder that cannot be read ends the walk: its own size is added and the total covers
        // what was met up to then. An entry without attributes is merely passed over.
        if (info.isDir() && !info.isSymLink() && !info.isReadable()) {
            std::printf("The folder \"%s\" couldn't be opened.\n", qUtf8Printable(info.fileName()));
            std::fflush(stdout);
            if (const auto found = URL::attributes(path))
                total += found->size;
            break;
        }
        if (const auto found = URL::attributes(path))
            total += found->size;
    }
    return total;
}

QString folderSizeText(const QString& folder) {
    // Uses the formatter that has words for zero, so an empty or missing folder reads "Zero KB"
    // and not an empty text.
    return Int64::byteCountFormatterText(folderSize(folder), ByteCountStyle::file);
}

} // namespace FileManager
