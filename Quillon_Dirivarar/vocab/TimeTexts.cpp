// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/TimeTexts.h"

#include <QList>
#include <QVarLengthArray>

#include <iterator>
#include <optional>

namespace {

// Which fields a format is fed, in order.
enum class Feed { hoursMillis, hoursHundredths, minutesMillis, minutesHundredths, totalMinutesMillis };

struct FormEntry {
    TimeForm form;
    const char* format;
    Feed feed;
};

constexpr FormEntry kForms[] = {
    {TimeForm::srt, "%02d:%02d:%02d,%03d", Feed::hoursMillis},
    {TimeForm::srtShortHour, "%01d:%02d:%02d,%03d", Feed::hoursMillis},
    {TimeForm::point, "%02d:%02d:%02d.%03d", Feed::hoursMillis},
    {TimeForm::pointShortHour, "%01d:%02d:%02d.%03d", Feed::hoursMillis},
    {TimeForm::compact, "%02d%02d%02d%03d", Feed::hoursMillis},
    {TimeForm::dotted, "%02d.%02d.%02d.%03d", Feed::hoursMillis},
    {TimeForm::fileName, "%02d_%02d_%02d_%03d", Feed::hoursMillis},
    {TimeForm::clock, "%02d:%02d:%02d", Feed::hoursMillis},
    {TimeForm::hundredthsPoint, "%01d:%02d:%02d.%02d", Feed::hoursHundredths},
    {TimeForm::hundredthsColon, "%02d:%02d:%02d:%02d", Feed::hoursHundredths},
    {TimeForm::hundredthsSemicolon, "%01d:%02d:%02d;%02d", Feed::hoursHundredths},
    {TimeForm::minutesHundredths, "%02d:%02d.%02d", Feed::minutesHundredths},
    {TimeForm::minuteClock, "%d:%02d.%03d", Feed::minutesMillis},
    {TimeForm::totalMinutes, "%02d:%02d.%03d", Feed::totalMinutesMillis},
};

// A time text is put together here before it becomes a QString: once per
// text, since every row's time texts come through here.
using Buffer = QVarLengthArray<char16_t, 48>;

// Appends a number right-aligned in a field of the given width, as
// QString::arg(value, width, 10, fill) would.
void appendNumber(Buffer& out, qint64 value, int width, char16_t fill) {
    if (value < 0) {
        const QString text = QStringLiteral("%1").arg(value, width, 10, QChar(fill));
        out.append(reinterpret_cast<const char16_t*>(text.constData()), text.size());
        return;
    }
    char16_t digits[20];
    int count = 0;
    auto v = quint64(value);
    do {
        digits[count++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    for (int pad = width - count; pad > 0; --pad)
        out.append(fill);
    while (count > 0)
        out.append(digits[--count]);
}

// One piece of a format: a character to copy, or the next field in a width.
struct Piece {
    char16_t character = 0; // 0: a field
    int width = 0;
    char16_t fill = u' ';
};
using Pieces = QVarLengthArray<Piece, 24>;

bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The format's integer conversions (%d with an optional zero flag and width;
// "%%" is a percent sign) as fields. Only these are understood, so a format
// text can never make the printer read anything but the fields; other text is
// copied as it is.
Pieces compile(const QString& format) {
    Pieces pieces;
    const auto* f = reinterpret_cast<const char16_t*>(format.constData());
    const qsizetype size = format.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (f[i] != u'%' || i + 1 >= size) {
            pieces.append({f[i]});
            continue;
        }
        if (f[i + 1] == u'%') {
            pieces.append({u'%'});
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        const bool zero = f[j] == u'0';
        if (zero)
            ++j;
        int width = 0;
        while (j < size && isAsciiDigit(f[j]) && width < 1000)
            width = width * 10 + (f[j++] - u'0');
        if (j >= size || f[j] != u'd') {
            pieces.append({f[i]});
            continue;
        }
        pieces.append({0, width, zero ? u'0' : u' '});
        i = j;
    }
    return pieces;
}

// Conversions past the fields print 0.
void print(Buffer& out, const Pieces& pieces, const qint64 (&fields)[4]) {
    int next = 0;
    for (const Piece& piece : pieces) {
        if (piece.character != 0)
            out.append(piece.character);
        else
            appendNumber(out, next < 4 ? fields[next++] : 0, piece.width, piece.fill);
    }
}

// The sign of the time, then the format fed the fields of its magnitude.
void appendSigned(Buffer& out, const Pieces& format, TimePosition time, Feed feed) {
    const TimePosition t = time.magnitude();
    const qint64 h = t.hours(), m = t.minutes(), s = t.seconds(), ms = t.milliseconds();
    if (time.isNegative())
        out.append(u'-');
    switch (feed) {
    case Feed::hoursMillis:
        print(out, format, {h, m, s, ms});
        break;
    case Feed::hoursHundredths:
        print(out, format, {h, m, s, ms / 10});
        break;
    case Feed::minutesMillis:
        print(out, format, {m, s, ms, 0});
        break;
    case Feed::minutesHundredths:
        print(out, format, {m, s, ms / 10, 0});
        break;
    case Feed::totalMinutesMillis:
        print(out, format, {h * 60 + m, s, ms, 0});
        break;
    }
}

QString toText(const Buffer& out) {
    return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
}

QString printSigned(const Pieces& format, TimePosition time, Feed feed) {
    Buffer out;
    appendSigned(out, format, time, feed);
    return toText(out);
}

// A form's format pieces and feed.
struct Form {
    const Pieces& format;
    Feed feed;
};

// None for a form not in the table.
std::optional<Form> formOf(TimeForm form) {
    // Every row's time texts come through here: the formats are read once.
    static const QList<Pieces> formats = [] {
        QList<Pieces> compiled;
        for (const FormEntry& entry : kForms)
            compiled.append(compile(QLatin1String(entry.format)));
        return compiled;
    }();
    for (qsizetype i = 0; i < qsizetype(std::size(kForms)); ++i)
        if (kForms[i].form == form)
            return Form{formats.at(i), kForms[i].feed};
    return std::nullopt;
}

} // namespace

namespace TimeTexts {

QString text(TimePosition time, TimeForm form) {
    const auto f = formOf(form);
    return f ? printSigned(f->format, time, f->feed) : QString();
}

QString rangeText(TimePosition from, TimePosition to, TimeForm form, QStringView separator) {
    const auto f = formOf(form);
    if (!f)
        return separator.toString();
    Buffer out;
    appendSigned(out, f->format, from, f->feed);
    out.append(reinterpret_cast<const char16_t*>(separator.utf16()), separator.size());
    appendSigned(out, f->format, to, f->feed);
    return toText(out);
}

QString formatted(const QString& format, TimePosition time) {
    return printSigned(compile(format), time, Feed::hoursMillis);
}

QString formattedHundredths(const QString& format, TimePosition time) {
    return printSigned(compile(format), time, Feed::hoursHundredths);
}

QString playerClockText(TimePosition time, int decimals, bool withHours) {
    if (decimals < 0 || decimals > 3)
        decimals = 0;
    static constexpr qint64 kDivisor[] = {1000, 100, 10, 1};
    const TimePosition t = time.magnitude();
    QString text = time.isNegative() ? QStringLiteral("-") : QString();
    if (t.hours() > 0 || withHours)
        text += QString::number(t.hours()) + QLatin1Char(':');
    text += QStringLiteral("%1:%2").arg(t.minutes(), 2, 10, QLatin1Char('0')).arg(t.seconds(), 2, 10, QLatin1Char('0'));
    if (decimals > 0)
        text += QLatin1Char('.') +
                QStringLiteral("%1").arg(t.milliseconds() / kDivisor[decimals], decimals, 10, QLatin1Char('0'));
    return text;
}

} // namespace TimeTexts
