// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/DatePattern.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace DatePattern {

namespace {

icu::UnicodeString toIcu(QStringView text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString& text) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.getBuffer()), text.length());
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The pattern as the formatter gets it: runs of the letters it knows as they
// stand, everything else (letters it does not know, which would fail the whole
// text, and the pattern's own quoted text) as one quoted literal between them.
icu::UnicodeString formatterPattern(const QString& pattern) {
    const icu::UnicodeString fields(icu::DateFormatSymbols::getPatternUChars());
    QString out;
    QString literal;
    const auto flushLiteral = [&] {
        if (literal.isEmpty())
            return;
        out += u'\'' + literal.replace(u'\'', QStringLiteral("''")) + u'\'';
        literal.clear();
    };
    const qsizetype length = pattern.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            // '' is one quote; otherwise quoted text runs to the next lone quote.
            if (i + 1 < length && pattern.at(i + 1) == u'\'') {
                literal += u'\'';
                i += 2;
                continue;
            }
            for (++i; i < length; ++i) {
                if (pattern.at(i) != u'\'') {
                    literal += pattern.at(i);
                } else if (i + 1 < length && pattern.at(i + 1) == u'\'') {
                    literal += u'\'';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            continue;
        }
        if (!isAsciiLetter(c) || fields.indexOf(UChar(c.unicode())) < 0) {
            literal += c;
            ++i;
            continue;
        }
        flushLiteral();
        qsizetype end = i;
        while (end < length && pattern.at(end) == c)
            ++end;
        out += pattern.mid(i, end - i);
        i = end;
    }
    flushLiteral();
    return toIcu(out);
}

// The host's time zone as ICU found it, when it agrees with the offset the
// system gives for that moment; otherwise (the TZ variable changed since, or
// holds a POSIX rule ICU does not read) a zone of that fixed offset, named by it.
std::unique_ptr<icu::TimeZone> localZone(const QDateTime& date) {
    const int offsetSeconds = date.toLocalTime().offsetFromUtc();
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    if (zone && *zone != icu::TimeZone::getUnknown()) {
        UErrorCode status = U_ZERO_ERROR;
        int32_t raw = 0;
        int32_t dst = 0;
        zone->getOffset(UDate(date.toMSecsSinceEpoch()), false, raw, dst, status);
        if (U_SUCCESS(status) && qint64(raw) + dst == qint64(offsetSeconds) * 1000)
            return zone;
    }
    const int minutes = std::abs(offsetSeconds) / 60;
    const QString name = QStringLiteral("GMT%1%2:%3")
                             .arg(offsetSeconds < 0 ? u'-' : u'+')
                             .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                             .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return std::make_unique<icu::SimpleTimeZone>(offsetSeconds * 1000, toIcu(name));
}

// The last formatters each thread made, kept for the next calls with the same
// pattern and locale: making one costs far more than using it, and callers
// tend to write many dates in a few patterns (a log line's time and a
// record's dated key, say, in turn).
struct CachedFormatter {
    QString pattern;
    std::string locale;
    std::unique_ptr<icu::SimpleDateFormat> formatter;
};

icu::SimpleDateFormat* formatterFor(const QString& pattern, const icu::Locale& locale) {
    constexpr std::size_t kKept = 4;
    thread_local std::vector<CachedFormatter> cache; // the most recently used first
    for (auto it = cache.begin(); it != cache.end(); ++it)
        if (it->pattern == pattern && it->locale == locale.getName()) {
            std::rotate(cache.begin(), it, it + 1);
            return cache.front().formatter.get();
        }
    UErrorCode status = U_ZERO_ERROR;
    auto formatter = std::make_unique<icu::SimpleDateFormat>(formatterPattern(pattern), locale, status);
    if (U_FAILURE(status))
        return nullptr;
    if (cache.size() == kKept)
        cache.pop_back();
    cache.insert(cache.begin(), CachedFormatter{pattern, locale.getName(), std::move(formatter)});
    return cache.front().formatter.get();
}

QString formatWith(const QDateTime& date, const QString& pattern, const icu::Locale& locale) {
    if (!date.isValid())
        return {};
    icu::SimpleDateFormat* formatter = formatterFor(pattern, locale);
    if (!formatter)
        return {};
    formatter->adoptTimeZone(localZone(date).release());
    icu::UnicodeString text;
    formatter->format(UDate(date.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

} // namespace

QString format(const QDateTime& date, const QString& pattern, const QLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    return formatWith(date, pattern, U_SUCCESS(status) ? icuLocale : icu::Locale::getRoot());
}

QString stamp(const QDateTime& date, const QString& pattern) {
    return formatWith(date, pattern, icu::Locale("en_US_POSIX"));
}

} // namespace DatePattern
