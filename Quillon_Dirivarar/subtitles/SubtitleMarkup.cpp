// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubtitleMarkup.h"

#include <QList>
#include <QRegularExpression>

#include <array>
#include <optional>
#include <utility>

namespace SubtitleMarkup {

namespace {

struct Tag {
    qsizetype length = 0;
    QString name; // lowercase: i, b, u, s or font; "span" for a WebVTT span tag
    bool closing = false;
    QString color; // a font's colour as six hex digits, RRGGBB
    QString face;
};

// The tag that opens at i; none for any other "<", which is text.
std::optional<Tag> tagAt(QStringView text, qsizetype i) {
    if (const qsizetype span = vttSpanLength(text, i); span > 0) {
        Tag tag;
        tag.length = span;
        tag.name = QStringLiteral("span");
        return tag;
    }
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

qsizetype vttSpanLength(QStringView text, qsizetype i) {
    if (i >= text.size() || text.at(i) != u'<')
        return 0;
    // WebVTT's tag names are lowercase; a class or voice name follows a dot,
    // an annotation a space.
    static const QRegularExpression pattern(
        QStringLiteral(R"(<(?:/(?:c|v|lang|ruby|rt)|(?:c|v|lang|ruby|rt)(?:[.\t ][^<>\n]*)?|(?:\d{2,}:)?\d{2}:\d{2}\.\d{3})>)"));
    const QRegularExpressionMatch match =
        pattern.match(text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    return match.hasMatch() ? match.capturedLength(0) : 0;
}

QString withoutVttSpans(const QString& text) {
    if (!text.contains(u'<'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const qsizetype span = vttSpanLength(text, i); span > 0)
            i += span - 1;
        else
            out += text.at(i);
    }
    return out;
}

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
            if (tag->name == QLatin1String("span")) {
                // ASS has no voices or classes.
            } else if (tag->name != QLatin1String("font")) {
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

namespace {

enum Style { italic, bold, underline, strike, styleCount };
using Styles = std::array<bool, styleCount>;

// What an override block sets: \i, \b, \u and \s with 1 or 0 (\b also
// with a weight), \r to the style's plain face.
void applyOverrides(QStringView block, Styles& styles) {
    // \bord, \blur, \shad, \iclip and the like are other tags.
    static const QRegularExpression tag(QStringLiteral(R"(\\(?:([ibus])(\d*)(?![A-Za-z])|(r)))"));
    for (auto it = tag.globalMatch(block); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.hasCaptured(3)) {
            styles.fill(false);
            continue;
        }
        const QChar name = m.capturedView(1).at(0);
        const int value = m.capturedView(2).toInt();
        const bool on = name == u'b' ? value == 1 || value >= 600 : value == 1;
        styles[name == u'i' ? italic : name == u'b' ? bold : name == u'u' ? underline : strike] = on;
    }
}

// Walks a row's text: the styles its tags and override blocks set, then each
// character of text under them to put, and each WebVTT span tag as written
// to span under the styles in force; fonts and other override tags go.
template <class Put, class Span> void readStyled(const QString& text, Put put, Span span) {
    Styles styles{};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (const qsizetype block = overrideBlockLength(text, i); block > 0) {
            applyOverrides(QStringView(text).sliced(i, block), styles);
            i += block - 1;
        } else if (const auto tag = c == u'<' ? tagAt(text, i) : std::nullopt) {
            if (tag->name == QLatin1String("span"))
                span(QStringView(text).sliced(i, tag->length), styles);
            i += tag->length - 1;
            static const QStringList names{QStringLiteral("i"), QStringLiteral("b"), QStringLiteral("u"),
                                           QStringLiteral("s")};
            if (const qsizetype style = names.indexOf(tag->name); style >= 0)
                styles[style] = !tag->closing;
        } else {
            put(c, styles);
        }
    }
}

// Italic, bold, underline and strike-through as a row sets them, written as
// nested markup: where a style ends inside another, the inner one is closed
// and opened again, and everything open is closed at the end of the text.
class StyledWriter {
public:
    // The opening and closing markup of each style; an empty opening: not carried.
    using Markup = std::array<std::pair<QString, QString>, styleCount>;

    StyledWriter(const Markup& markup, QString& out) : m_markup(markup), m_out(out) {}

    // Text (or markup of the writer's own format) goes out under the styles given.
    void text(QStringView piece, const Styles& styles) {
        m_wanted = styles;
        sync();
        m_out += piece;
    }
    void finish() {
        m_wanted.fill(false);
        sync();
    }

private:
    void sync() {
        // Close from the innermost until only wanted styles stay open.
        qsizetype keep = 0;
        while (keep < m_open.size() && m_wanted[m_open[keep]])
            ++keep;
        for (qsizetype i = m_open.size() - 1; i >= keep; --i)
            m_out += m_markup[m_open[i]].second;
        m_open.resize(keep);
        for (int s = 0; s < styleCount; ++s)
            if (m_wanted[s] && !m_markup[s].first.isEmpty() && !m_open.contains(Style(s))) {
                m_out += m_markup[s].first;
                m_open.append(Style(s));
            }
    }

    const Markup& m_markup;
    QString& m_out;
    Styles m_wanted{};
    QList<Style> m_open;
};

// Row text in a markup of italics, bold, underline and strike-through (those
// it carries), its fonts and other override tags dropped, every other
// character through escape.
template <class Escape>
QString styledText(const QString& text, const StyledWriter::Markup& markup, Escape escape, bool keepSpans) {
    QString out;
    out.reserve(text.size() + 16);
    StyledWriter writer(markup, out);
    readStyled(
        text, [&](QChar c, const Styles& styles) { writer.text(escape(c), styles); },
        [&](QStringView span, const Styles& styles) {
            if (keepSpans)
                writer.text(span, styles);
        });
    writer.finish();
    return out;
}

} // namespace

namespace {
// "&", "<" and ">" as entities; for timed text also the double quote, and a
// line feed as its line break element.
QString escapedInCueText(QChar c, bool timedText) {
    switch (c.unicode()) {
    case u'&':
        return QStringLiteral("&amp;");
    case u'<':
        return QStringLiteral("&lt;");
    case u'>':
        return QStringLiteral("&gt;");
    case u'"':
        return timedText ? QStringLiteral("&quot;") : QString(c);
    case u'\n':
        return timedText ? QStringLiteral("<br/>") : QString(c);
    default:
        return QString(c);
    }
}
} // namespace

QString vttText(const QString& text) {
    static const StyledWriter::Markup markup{{{QStringLiteral("<i>"), QStringLiteral("</i>")},
                                              {QStringLiteral("<b>"), QStringLiteral("</b>")},
                                              {QStringLiteral("<u>"), QStringLiteral("</u>")},
                                              {QString(), QString()}}};
    return styledText(text, markup, [](QChar c) { return escapedInCueText(c, false); }, true);
}

QString ttmlText(const QString& text) {
    static const StyledWriter::Markup markup{
        {{QStringLiteral("<span tts:fontStyle=\"italic\">"), QStringLiteral("</span>")},
         {QStringLiteral("<span tts:fontWeight=\"bold\">"), QStringLiteral("</span>")},
         {QStringLiteral("<span tts:textDecoration=\"underline\">"), QStringLiteral("</span>")},
         {QStringLiteral("<span tts:textDecoration=\"lineThrough\">"), QStringLiteral("</span>")}}};
    return styledText(text, markup, [](QChar c) { return escapedInCueText(c, true); }, false);
}

QString vttCueSettings(const QString& text) {
    return alignment(text) >= 7 ? QStringLiteral(" line:0") : QString();
}

QList<StyledRun> styledRuns(const QString& text) {
    QList<StyledRun> runs;
    Styles last{};
    readStyled(
        text,
        [&](QChar c, const Styles& styles) {
            if (runs.isEmpty() || styles != last) {
                runs.append({QString(), styles[italic], styles[bold], styles[underline], styles[strike]});
                last = styles;
            }
            runs.last().text += c;
        },
        [](QStringView, const Styles&) {});
    return runs;
}

} // namespace SubtitleMarkup
