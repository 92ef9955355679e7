// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubtitleMarkup.h"

#include <QList>
#include <QRegularExpression>

#include <optional>

namespace SubtitleMarkup {

namespace {

struct Tag {
    qsizetype length = 0;
    QString name; // lowercase: i, b, u, s or font
    bool closing = false;
    QString color; // a font's colour as six hex digits, RRGGBB
    QString face;
};

// The tag that opens at i; none for any other "<", which is text.
std::optional<Tag> tagAt(QStringView text, qsizetype i) {
    static const QRegularExpression pattern(QStringLiteral(R"(<(/?)\s*(i|b|u|s|font)\b([^<>\n]*)>)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match =
        pattern.match(text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch())
        return std::nullopt;
    Tag tag;
    tag.length = match.capturedLength(0);
    tag.closing = !match.capturedView(1).isEmpty();
    tag.name = match.captured(2).toLower();
    const QStringView attributes = match.capturedView(3);
    if (tag.name != QLatin1String("font"))
        return attributes.trimmed().isEmpty() ? std::optional<Tag>(tag) : std::nullopt;
    static const QRegularExpression attribute(QStringLiteral(R"re((\w+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"']+)))re"));
    for (auto it = attribute.globalMatch(attributes); it.hasNext();) {
        const QRegularExpressionMatch a = it.next();
        const QString value = a.captured(2) + a.captured(3) + a.captured(4);
        const QString name = a.captured(1).toLower();
        static const QRegularExpression hex(QStringLiteral("^#?([0-9a-fA-F]{6})$"));
        if (name == QLatin1String("color")) {
            if (const auto m = hex.match(value); m.hasMatch())
                tag.color = m.captured(1).toUpper();
        } else if (name == QLatin1String("face")) {
            tag.face = value;
        }
    }
    return tag;
}

} // namespace

qsizetype overrideBlockLength(QStringView text, qsizetype i) {
    if (text.at(i) != u'{' || i + 1 >= text.size() || text.at(i + 1) != u'\\')
        return 0;
    for (qsizetype j = i + 2; j < text.size(); ++j) {
        const QChar c = text.at(j);
        if (c == u'}')
            return j - i + 1;
        if (c == u'{' || c == u'\n')
            return 0;
    }
    return 0;
}

int alignment(QStringView text) {
    static const QRegularExpression an(QStringLiteral(R"(\\an([1-9]))"));
    int found = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = overrideBlockLength(text, i);
        if (length == 0)
            continue;
        for (auto it = an.globalMatch(text.sliced(i, length)); it.hasNext();)
            found = it.next().capturedView(1).toInt();
        i += length - 1;
    }
    return found;
}

QString assText(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    // What each open font set, undone where it closes.
    QList<QString> fontResets;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n') {
            out += QStringLiteral("\\N");
        } else if (const qsizetype block = overrideBlockLength(text, i); block > 0) {
            out += QStringView(text).sliced(i, block);
            i += block - 1;
        } else if (const auto tag = c == u'<' ? tagAt(text, i) : std::nullopt) {
            i += tag->length - 1;
            if (tag->name != QLatin1String("font")) {
                out += QStringLiteral("{\\") + tag->name + (tag->closing ? u'0' : u'1') + u'}';
            } else if (!tag->closing) {
                QString set;
                QString reset;
                if (!tag->color.isEmpty()) {
                    const QString& rgb = tag->color;
                    set += QStringLiteral("\\c&H") + rgb.mid(4, 2) + rgb.mid(2, 2) + rgb.mid(0, 2) + u'&';
                    reset += QStringLiteral("\\c");
                }
                if (!tag->face.isEmpty()) {
                    set += QStringLiteral("\\fn") + tag->face;
                    reset += QStringLiteral("\\fn");
                }
                if (!set.isEmpty())
                    out += u'{' + set + u'}';
                fontResets.append(reset);
            } else if (!fontResets.isEmpty()) {
                if (const QString reset = fontResets.takeLast(); !reset.isEmpty())
                    out += u'{' + reset + u'}';
            }
        } else if (c == u'\\') {
            // A word joiner after the backslash keeps \N, \h, \{ and the like
            // from forming while the backslash itself still shows.
            out += u'\\';
            out += QChar(0x2060);
        } else if (c == u'{' || c == u'}') {
            out += u'\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

QString vttText(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (const qsizetype block = overrideBlockLength(text, i); block > 0) {
            i += block - 1;
        } else if (const auto tag = c == u'<' ? tagAt(text, i) : std::nullopt) {
            i += tag->length - 1;
            if (tag->name == QLatin1String("i") || tag->name == QLatin1String("b") || tag->name == QLatin1String("u"))
                out += (tag->closing ? QStringLiteral("</") : QStringLiteral("<")) + tag->name + u'>';
        } else if (c == u'&') {
            out += QStringLiteral("&amp;");
        } else if (c == u'<') {
            out += QStringLiteral("&lt;");
        } else if (c == u'>') {
            out += QStringLiteral("&gt;");
        } else {
            out += c;
        }
    }
    return out;
}

QString vttCueSettings(const QString& text) {
    return alignment(text) >= 7 ? QStringLiteral(" line:0") : QString();
}

} // namespace SubtitleMarkup
