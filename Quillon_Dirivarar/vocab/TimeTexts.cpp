#include "vocab/TimeTexts.h"

#include "vocab/Milliseconds.h"

CueTimeFields CueTimeFields::fromSeconds(double seconds) {
    const quint64 total = Milliseconds::truncated(seconds);
    const quint64 wholeSeconds = total / 1000;
    return {wholeSeconds / 3600, (wholeSeconds / 60) % 60, wholeSeconds % 60, total % 1000};
}

namespace TimeTexts {
namespace {

// Prints the fields through the format's integer conversions (%d with an
// optional zero flag and width; "%%" is a percent sign). Only these are
// understood, so a format text can never make the printer read anything but the
// four fields; other text is copied as it is.
QString print(const QString& format, quint64 a, quint64 b, quint64 c, quint64 d) {
    const quint64 fields[] = {a, b, c, d};
    int next = 0;
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != QLatin1Char('%') || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        const bool zero = format[j] == QLatin1Char('0');
        if (zero)
            ++j;
        int width = 0;
        while (j < format.size() && format[j].isDigit())
            width = width * 10 + format[j++].digitValue();
        if (j >= format.size() || format[j] != QLatin1Char('d')) {
            out += format[i];
            continue;
        }
        const quint64 value = next < 4 ? fields[next++] : 0;
        out += QStringLiteral("%1").arg(value, width, 10, zero ? QLatin1Char('0') : QLatin1Char(' '));
        i = j;
    }
    return out;
}

} // namespace

QString formatted(const QString& format, const CueTimeFields& t) {
    return print(format, t.hour, t.minute, t.second, t.millisecond);
}

QString formattedHundredths(const QString& format, const CueTimeFields& t) {
    return print(format, t.hour, t.minute, t.second, t.millisecond / 10);
}

QString srtText(const CueTimeFields& t) {
    return formatted(QStringLiteral("%02d:%02d:%02d,%03d"), t);
}
QString srtTextShortHour(const CueTimeFields& t) {
    return formatted(QStringLiteral("%01d:%02d:%02d,%03d"), t);
}
QString pointText(const CueTimeFields& t) {
    return formatted(QStringLiteral("%02d:%02d:%02d.%03d"), t);
}
QString pointTextShortHour(const CueTimeFields& t) {
    return formatted(QStringLiteral("%01d:%02d:%02d.%03d"), t);
}
QString compactText(const CueTimeFields& t) {
    return formatted(QStringLiteral("%02d%02d%02d%03d"), t);
}
QString dottedText(const CueTimeFields& t) {
    return formatted(QStringLiteral("%02d.%02d.%02d.%03d"), t);
}
QString fileNameText(const CueTimeFields& t) {
    return formatted(QStringLiteral("%02d_%02d_%02d_%03d"), t);
}
QString clockText(const CueTimeFields& t) {
    return formatted(QStringLiteral("%02d:%02d:%02d"), t);
}
QString hundredthsPointText(const CueTimeFields& t) {
    return formattedHundredths(QStringLiteral("%01d:%02d:%02d.%02d"), t);
}
QString hundredthsColonText(const CueTimeFields& t) {
    return formattedHundredths(QStringLiteral("%02d:%02d:%02d:%02d"), t);
}
QString hundredthsSemicolonText(const CueTimeFields& t) {
    return formattedHundredths(QStringLiteral("%01d:%02d:%02d;%02d"), t);
}
QString minutesHundredthsText(const CueTimeFields& t) {
    return print(QStringLiteral("%02d:%02d.%02d"), t.minute, t.second, t.millisecond % 1000 / 10, 0);
}

} // namespace TimeTexts
