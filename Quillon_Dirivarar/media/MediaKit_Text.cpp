#include "media/MediaKit.h"
#include "texts/Texts.h"

#include "velkkit/DomainError.h"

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

Timecode parseTimecode(const QString& text) {
    if (const auto parsed = TimePosition::parse(text))
        return *parsed;
    throw error(timeFormat, Texts::textSubtitleTimeFormatError());
}

} // namespace MediaKit
