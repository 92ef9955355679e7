// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/PrintfFormat.h"

#include "texts/Texts.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <string>

namespace {

// Formats numbers by a user's printf-style text without passing that text to snprintf. format
// scans it, copies literals and rebuilds each conversion as a fresh spec from checked pieces;
// printConversion converts the value to the C type that spec expects, and printOne makes the call
// under the C locale. A refusal anywhere drops the whole result and gives a reason.
bool isIntegerConversion(QChar c) {
    return QStringView(u"diuxXo").contains(c);
}

// printConversion treats whatever fails this test as an integer conversion, so format must refuse
// other letters before calling it.
bool isFloatConversion(QChar c) {
    return QStringView(u"fFeEgGaA").contains(c);
}

// The C locale for the one call to snprintf, on this thread only.
class CLocaleScope {
public:
    CLocaleScope() {
        // Created once on first use and kept for the life of the process. If creation fails,
        // m_previous stays null, the thread's locale is left alone and the destructor has nothing
        // to restore.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        m_previous = c ? uselocale(c) : locale_t(nullptr);
    }
    ~CLocaleScope() {
        if (m_previous)
            uselocale(m_previous);
    }
    // A copy would restore the previous locale a second time, possibly in the middle of another
    // scope.
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

// T must be exactly what the spec names (double, or a long long type for "ll"), because snprintf
// can't check its arguments and a mismatch is undefined behavior.
template <typename T> QString printOne(const std::string& spec, T value) {
    const CLocaleScope scope;
    char buffer[256];
    const int length = std::snprintf(buffer, sizeof buffer, spec.c_str(), value);
    if (length < 0)
        return {};
    // The length excludes the terminating null, so 255 characters fit and 256 don't. Longer output
    // is real despite the width limit: "%f" of 1e300 has 301 digits before the point. It is
    // printed again into a string of the exact size.
    if (std::size_t(length) < sizeof buffer)
        return QString::fromLatin1(buffer, length);
    std::string large(std::size_t(length) + 1, '\0');
    std::snprintf(large.data(), large.size(), spec.c_str(), value);
    return QString::fromLatin1(large.data(), length);
}

// Casting a double outside the target range is undefined, so large values are clamped and NaN or
// infinity becomes 0. The cast drops the fraction toward zero: -2.7 gives -2.
qint64 wholePart(double value) {
    if (!std::isfinite(value))
        return 0;
    if (value <= double(std::numeric_limits<qint64>::min()))
        return std::numeric_limits<qint64>::min();
    // The largest qint64 has no exact double and rounds up to 2^63, one past the range, so
    // equality must be clamped too.
    if (value >= double(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    return qint64(value);
}

QString printConversion(const std::string& spec, QChar conversion, const PrintfFormat::Argument& value) {
    if (isFloatConversion(conversion)) {
        const double number = std::visit([](auto v) { return double(v); }, value);
        return printOne(spec, number);
    }
    const bool isSigned = conversion == u'd' || conversion == u'i';
    if (const auto* d = std::get_if<double>(&value)) {
        // Goes through the signed type even for unsigned conversions, so -1.0 under "%x" prints
        // sixteen f's.
        const qint64 whole = wholePart(*d);
        return isSigned ? printOne(spec, static_cast<long long>(whole))
                        : printOne(spec, static_cast<unsigned long long>(whole));
    }
    // Both integer types pass through the same 64 bits: a qint64 of -1 comes back as -1 under
    // "%d", and a quint64 above the signed range prints as negative there.
    const unsigned long long bits = std::visit([](auto v) { return static_cast<unsigned long long>(v); }, value);
    return isSigned ? printOne(spec, static_cast<long long>(bits)) : printOne(spec, bits);
}

// Reads a decimal number of at most 64 at text[i]; -1 when it is larger.
int readBounded(const QString& text, qsizetype& i) {
    int number = 0;
    // isDigit also accepts digits of other scripts, for which subtracting '0' would give a wrong
    // number; hence the ASCII test.
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        number = number * 10 + (text.at(i).unicode() - '0');
        // Testing after each digit stops a long run of digits before it can overflow the int.
        if (number > PrintfFormat::kMaxWidth)
            return -1;
        ++i;
    }
    return number;
}

// A width or precision at text[i]: its number (0 when there are no digits),
// or -1 with the reason for "*" or a number above 64.
int readField(const QString& text, qsizetype& i, bool precision, QString* why) {
    if (i < text.size() && text.at(i) == u'*') {
        *why = precision ? Texts::textAPrecisionOfIsNotSupported() : Texts::textAWidthOfIsNotSupported();
        return -1;
    }
    const int number = readBounded(text, i);
    if (number < 0)
        *why = (precision ? Texts::textAPrecisionAbove1IsNotSupported() : Texts::textAWidthAbove1IsNotSupported())
                   .arg(PrintfFormat::kMaxWidth);
    return number;
}

bool refuse(QString* reason, const QString& why) {
    if (reason)
        *reason = why;
    return false;
}

} // namespace

namespace PrintfFormat {

std::optional<QString> format(const QString& text, const std::vector<Argument>& values, QString* reason) {
    QString out;
    std::size_t next = 0;
    int conversions = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype percent = text.indexOf(u'%', i);
        if (percent < 0) {
            out += QStringView(text).mid(i);
            break;
        }
        out += QStringView(text).mid(i, percent - i);
        i = percent + 1;
        // Only a directly following percent sign is a literal one; "%5%" goes on as a conversion
        // and is refused.
        if (i < text.size() && text.at(i) == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        std::string spec = "%";
        // A leading zero is taken here as a flag, so "%05d" has the flag 0 and the width 5.
        while (i < text.size() && QStringView(u"-+ #0").contains(text.at(i)))
            spec += char(text.at(i++).unicode());
        QString why;
        const int width = readField(text, i, false, &why);
        if (width < 0) {
            refuse(reason, why);
            return std::nullopt;
        }
        if (width > 0)
            spec += std::to_string(width);
        if (i < text.size() && text.at(i) == u'.') {
            ++i;
            // A point without digits means precision 0, as in C, so "%.f" is rebuilt as "%.0f".
            const int precision = readField(text, i, true, &why);
            if (precision < 0) {
                refuse(reason, why);
                return std::nullopt;
            }
            spec += '.' + std::to_string(precision);
        }
        // Modifiers are skipped, not copied; integers get their own "ll" below, so "%hd" becomes
        // "%lld".
        while (i < text.size() && QStringView(u"hljztqL").contains(text.at(i)))
            ++i;
        if (i >= text.size()) {
            refuse(reason, Texts::textTheFormatEndsInsideAConversion());
            return std::nullopt;
        }
        const QChar conversion = text.at(i++);
        if (!isIntegerConversion(conversion) && !isFloatConversion(conversion)) {
            refuse(reason, Texts::textTheConversion1IsNotSupported().arg(QLatin1Char('%') + conversion));
            return std::nullopt;
        }
        // Conversions without a value count as well; "%%" doesn't, having been handled above.
        if (++conversions > kMaxConversions) {
            refuse(reason, Texts::textAFormatTakesAtMost1Conversions().arg(kMaxConversions));
            return std::nullopt;
        }
        if (isIntegerConversion(conversion))
            spec += "ll";
        spec += char(conversion.unicode());
        // "%d:%d" with the single value 5 gives "5:".
        if (next < values.size())
            out += printConversion(spec, conversion, values[next++]);
    }
    return out;
}

} // namespace PrintfFormat
