#include "media/MediaKit.h"

#include "shared/DomainError.h"

#include <QRegularExpression>

namespace MediaKit {

QString stripSubtitleMarkup(const QString& text) {
    static const QRegularExpression tags(QStringLiteral("<[^>]+>"));
    static const QRegularExpression overrides(QStringLiteral("\\{[^}]+\\}"));
    QString result = text;
    result.remove(tags);
    result.remove(overrides);
    return result;
}

QString escapeFFMetadata(const QString& text) {
    // Every character to escape is a single code unit, and a CR LF pair comes
    // out as the two escapes in turn, so walking code units is enough.
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'=':
            result += QStringLiteral("\\=");
            break;
        case u';':
            result += QStringLiteral("\\;");
            break;
        case u'#':
            result += QStringLiteral("\\#");
            break;
        case u'\\':
            result += QStringLiteral("\\\\");
            break;
        case u'\n':
            result += QStringLiteral("\\n");
            break;
        case u'\r':
            result += QStringLiteral("\\r");
            break;
        default:
            result += c;
        }
    }
    return result;
}

namespace {

qint64 wholeNumber(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10); // accepts a leading + or -
    if (!ok)
        throw error(timeFormat, MediaKit::text("textSubtitleTimeFormatError"));
    return value;
}

} // namespace

Timecode parseTimecode(const QString& text) {
    const QStringList parts = text.split(u':', Qt::SkipEmptyParts);
    if (parts.size() != 3)
        throw error(timeFormat, MediaKit::text("textSubtitleTimeFormatError"));
    Timecode t;
    t.hours = wholeNumber(parts[0]);
    t.minutes = wholeNumber(parts[1]);
    const QString& last = parts[2];
    const QChar separator = last.contains(u',') ? u',' : last.contains(u'.') ? u'.' : QChar();
    if (separator.isNull()) {
        t.seconds = wholeNumber(last);
        return t;
    }
    const QStringList pieces = last.split(separator, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        throw error(timeFormat, MediaKit::text("textSubtitleTimeFormatError"));
    t.seconds = wholeNumber(pieces[0]);
    t.milliseconds = pieces.size() > 1 ? wholeNumber(pieces[1]) : 0;
    return t;
}

} // namespace MediaKit
