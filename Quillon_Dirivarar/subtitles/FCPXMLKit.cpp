// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/FCPXMLKit.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "vocab/TimeTexts.h"
#include "velkkit/TextHead.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using FCPXMLKit::FCPXMLVersion;
// Reads Final Cut Pro XML and gives its titles back as SRT text. convertToSrt finds the version,
// hands it to a parser and numbers the entries the parser returns in order of start time. The
// parser goes through the XML once: start tags and characters fill members with the current time,
// text and nesting, and an end tag chosen by the version commits them as an entry. Times are kept
// in milliseconds, with this 128-bit type for exact fractions, and a time that cannot be read
// counts as 0.
__extension__ typedef __int128 Int128;

// Indexed by the value of FCPXMLVersion, so the order must match the enum and "unknown" must stay
// last, where the lookup loop ends.
constexpr const char* kRawValues[] = {"1.0", "1.1", "1.2",  "1.3",  "1.4",  "1.5",  "1.6",    "1.7",
                                      "1.8", "1.9", "1.10", "1.11", "1.12", "1.13", "unknown"};

// Only adds a debug line to the log, and only while the analytics setting is on.
void trackUsage(const QString& event) {
    if (SettingsStore::read(SettingsKey::enable_analytics))
        LogMan::app().debug(QStringLiteral("analytics event: ") + event);
}

// Both ends count. It compares enum order, not text, so 1.10 comes after 1.9; "unknown" lies
// behind 1.13 and outside the ranges asked for below.
bool between(FCPXMLVersion v, FCPXMLVersion low, FCPXMLVersion high) {
    return v >= low && v <= high;
}

// Milliseconds of a double truncated toward zero, or none when it is not finite
// or leaves the signed 64-bit range. A value within rounding error of a whole
// number counts as it: 1.001 s must give 1001 ms, not 1000.
std::optional<qint64> wholeMilliseconds(double value) {
    // The limit lies just under 2^63, about 9.22e18, so the casts below cannot overflow.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return std::nullopt;
    const double nearest = std::nearbyint(value);
    // The gap between neighbouring doubles grows with the value. The fixed tolerance of 1e-6
    // serves small values; from 2^31 ms upward, four gaps are more than that and take over. A
    // value such as 1001.9 is near no whole number and is cut to 1001.
    const double ulp = std::fabs(std::nextafter(value, 2 * value + 1) - value);
    if (std::fabs(value - nearest) <= std::max(1e-6, 4 * ulp))
        return qint64(nearest);
    return qint64(std::trunc(value));
}

// numerator / denominator seconds in milliseconds, exact when both are whole
// numbers (frame durations such as 1001/30000s).
std::optional<qint64> fractionMilliseconds(const QString& numerator, const QString& denominator, double n, double d) {
    bool okN = false, okD = false;
    const qint64 wholeN = numerator.toLongLong(&okN);
    const qint64 wholeD = denominator.toLongLong(&okD);
    if (okN && okD && wholeD > 0) {
        // Widened before multiplying, as a large 64-bit numerator times 1000 would overflow.
        // 1001/30000 gives 1001000 / 30000, cut to 33 ms.
        const Int128 scaled = Int128(wholeN) * 1000;
        const Int128 quotient = scaled / wholeD; // truncates toward zero
        // With a small denominator the quotient can still be too large for 64 bits.
        if (quotient > std::numeric_limits<qint64>::max() || quotient < std::numeric_limits<qint64>::min())
            return std::nullopt;
        return qint64(quotient);
    }
    // Taken when a part is not a whole number: "1.5/2" gives 0.75 s, so 750 ms.
    return wholeMilliseconds(n / d * 1000.0);
}

// Swift-like number reading: the whole text, no surrounding spaces.
std::optional<double> readDouble(const QString& text) {
    // Qt's number conversions skip surrounding spaces, so such text is turned away first. The
    // empty test must lead, since front() and back() need a character.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Unreadable text counts as 0, so one bad field of a clock time does not discard the others.
qint64 readSignedInt(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return 0;
    return value;
}

// Reads hours, minutes and seconds with an optional fraction: "00:01:02.5" gives 62 s and 500 ms,
// so 62500. Fewer than three parts give 0, and parts after the third are ignored.
qint64 clockTime(const QString& text) {
    const QStringList parts = text.split(u':', Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return 0;
    const qint64 hours = readSignedInt(parts[0]);
    const qint64 minutes = readSignedInt(parts[1]);
    const QStringList secondParts = parts[2].split(u'.', Qt::SkipEmptyParts);
    const qint64 seconds = secondParts.isEmpty() ? 0 : readSignedInt(secondParts[0]);
    qint64 milliseconds = 0;
    if (parts[2].contains(u'.') && secondParts.size() >= 2) {
        // The fraction is filled up on the right, as its digits are decimal places: "5" means 500
        // ms, not 5. Digits after the third are cut off, so "1239" gives 123.
        QString fraction = secondParts[1].left(3);
        while (fraction.size() < 3)
            fraction.append(u'0');
        milliseconds = readSignedInt(fraction);
    }
    qint64 total = 0;
    if (__builtin_mul_overflow(hours, qint64(3600), &total) || __builtin_add_overflow(total, minutes * 60, &total) ||
        __builtin_add_overflow(total, seconds, &total) || __builtin_mul_overflow(total, qint64(1000), &total) ||
        __builtin_add_overflow(total, milliseconds, &total))
        return 0;
    return total;
}

QString srtTime(qint64 ms) {
    return TimeTexts::text(TimePosition::fromMilliseconds(ms).notNegative(), TimeForm::srt);
}

QString logTime(qint64 ms) {
    return TimeTexts::text(TimePosition::fromMilliseconds(ms).notNegative(), TimeForm::totalMinutes);
}

} // namespace

QString FCPXMLKit::rawValue(FCPXMLVersion version) {
    return QString::fromLatin1(kRawValues[int(version)]);
}

// The match is exact. No value means the text is not in the table, which differs from the text
// "unknown", itself an entry.
std::optional<FCPXMLVersion> FCPXMLKit::versionFromRawValue(const QString& raw) {
    for (int i = 0; i <= int(FCPXMLVersion::unknown); ++i) {
        if (raw == QLatin1String(kRawValues[i]))
            return FCPXMLVersion(i);
    }
    return std::nullopt;
}

// A version stated in the root tag wins; without one, the version is guessed from the elements
// that occur, and failing that 1.9 is assumed.
FCPXMLVersion FCPXMLKit::detectVersion(const QString& content) {
    static const QRegularExpression root(QStringLiteral(R"(<fcpxml[^>]*version\s*=\s*["']([^"']+)["'])"));
    static const QRegularExpression attribute(QStringLiteral(R"(version\s*=\s*["']([^"']+)["'])"));
    const QRegularExpressionMatch rootMatch = root.match(content);
    if (rootMatch.hasMatch()) {
        // Searches only the matched root tag, because an XML declaration before it has a version
        // attribute too.
        const QRegularExpressionMatch value = attribute.match(rootMatch.captured(0));
        if (value.hasMatch())
            return versionFromRawValue(value.captured(1)).value_or(FCPXMLVersion::unknown);
    }
    if (content.contains(QLatin1String("<xmeml")))
        return FCPXMLVersion::v1_0;
    // Must come before the next test: "<text-style" is also the beginning of "<text-style-def", so
    // the shorter search would catch both.
    if (content.contains(QLatin1String("<text-style-def")))
        return FCPXMLVersion::v1_6;
    if (content.contains(QLatin1String("<text-style")))
        return FCPXMLVersion::v1_5;
    if (content.contains(QLatin1String("<title")) && content.contains(QLatin1String("<text>")))
        return FCPXMLVersion::v1_1;
    LogMan::app().warning(QStringLiteral("could not detect FCPXML version, assuming 1.9"));
    return FCPXMLVersion::v1_9;
}

// Numbers the entries from 1 in the order given and does not sort them. Each entry ends with a
// blank line, the last one included.
QString FCPXMLKit::generateSrt(const std::vector<SubtitleEntry>& entries) {
    QString out;
    for (size_t i = 0; i < entries.size(); ++i) {
        out += QString::number(i + 1) + u'\n' + srtTime(entries[i].startTime) + QLatin1String(" --> ") +
               srtTime(entries[i].endTime) + u'\n' + entries[i].text + QLatin1String("\n\n");
    }
    return out;
}

// Returns an empty string both for blank content and for content without subtitles; only the log
// tells the two apart.
QString FCPXMLKit::convertToSrt(const QString& content) {
    if (TextHead::isBlank(content)) {
        LogMan::app().error(QStringLiteral("fcpxml content is empty"));
        return {};
    }
    const FCPXMLVersion version = detectVersion(content);
    LogMan::app().info(QStringLiteral("detected FCPXML version: ") + rawValue(version));
    FCPXMLParser parser(version);
    const std::vector<SubtitleEntry> entries = parser.parse(content);
    if (entries.empty()) {
        LogMan::app().warning(QStringLiteral("no subtitles found in FCPXML (version: ") + rawValue(version) + u')');
        trackUsage(QStringLiteral("Import FCPXML Fail"));
        return {};
    }
    LogMan::app().info(QStringLiteral("successfully parsed %1 subtitle entries from FCPXML ").arg(entries.size()) +
                       rawValue(version));
    trackUsage(QStringLiteral("Import FCPXML Success"));
    return generateSrt(entries);
}

std::vector<SubtitleEntry> FCPXMLParser::parse(const QString& content) {
    m_subtitles.clear();
    // QXmlStreamReader expands only entities declared inside the document
    // (with an expansion limit); external entities are never fetched or read.
    QXmlStreamReader reader(content);
    // Names are then compared as written, prefix included, and a prefix that was never declared is
    // not an error.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            QHash<QString, QString> attributes;
            // Copied into strings because the reader's views last only until the next token, while
            // a title's attributes are kept longer.
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
            didStartElement(reader.qualifiedName().toString(), attributes);
            break;
        }
        case QXmlStreamReader::Characters:
            // Text in CDATA sections is not gathered.
            if (!reader.isCDATA())
                foundCharacters(reader.text());
            break;
        case QXmlStreamReader::EndElement:
            didEndElement(reader.qualifiedName().toString());
            break;
        default:
            break;
        }
    }
    // An error ends the loop but discards nothing: entries committed before the broken place are
    // still sorted and returned.
    if (reader.hasError()) {
        const QString description = reader.errorString();
        LogMan::app().error(QStringLiteral("failed to parse FCPXML: ") +
                            (description.isEmpty() ? QStringLiteral("Unknown error") : description));
    }
    LogMan::app().info(QStringLiteral("parsed %1 subtitles using version ").arg(m_subtitles.size()) +
                       FCPXMLKit::rawValue(m_version) + QStringLiteral(" strategy"));
    std::vector<SubtitleEntry> sorted = m_subtitles;
    // Stable, so entries that start together stay in document order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const SubtitleEntry& a, const SubtitleEntry& b) { return a.startTime < b.startTime; });
    return sorted;
}

void FCPXMLParser::didStartElement(const QString& name, const QHash<QString, QString>& attributes) {
    m_currentElement = name;
    if (name == QLatin1String("title")) {
        m_titleAttributes = attributes;
        if (!attributes.isEmpty()) {
            // An offset takes precedence over a start, even when it cannot be read and so counts
            // as 0. With neither, the offset keeps the value it had.
            if (attributes.contains(QStringLiteral("offset")))
                m_currentOffset = parseTime(attributes.value(QStringLiteral("offset")));
            else if (attributes.contains(QStringLiteral("start")))
                m_currentOffset = parseTime(attributes.value(QStringLiteral("start")));
            if (attributes.contains(QStringLiteral("duration")))
                m_currentDuration = parseTime(attributes.value(QStringLiteral("duration")));
        }
        m_currentText.clear();
        m_isInTextStyle = false;
        m_isInText = false;
    } else if (name == QLatin1String("text-style")) {
        // A run inside a title's text goes on the text gathered so far.
        m_isInTextStyle = true;
        // Outside a text element, each run begins a text of its own.
        if (!m_isInText)
            m_currentText.clear();
    } else if (name == QLatin1String("text")) {
        m_isInText = true;
        m_currentText.clear();
    } else if (name == QLatin1String("clipitem")) {
        const QString clipName = attributes.value(QStringLiteral("name"));
        // Only clips whose name contains the Chinese word for subtitle or a lowercase "subtitle"
        // set the current times; "Subtitle 1" with a capital does not match.
        if (attributes.contains(QStringLiteral("name")) &&
            (clipName.contains(QStringLiteral("字幕")) || clipName.contains(QLatin1String("subtitle")))) {
            if (attributes.contains(QStringLiteral("start")))
                m_currentOffset = parseTime(attributes.value(QStringLiteral("start")));
            if (attributes.contains(QStringLiteral("duration")))
                m_currentDuration = parseTime(attributes.value(QStringLiteral("duration")));
        }
    }
}

void FCPXMLParser::foundCharacters(QStringView characters) {
    // Between the runs of a text, a space is the text's; a line break and
    // the indentation after it only lay the document out.
    const bool layout = !m_isInTextStyle && characters.trimmed().isEmpty() && characters.contains(u'\n');
    // Appended, not assigned, because the reader may deliver one stretch of text in several
    // pieces.
    if ((m_isInTextStyle || m_isInText) && !layout)
        m_currentText.append(characters);
}

// Versions 1.0 to 1.4 commit at the end of the title, 1.5 and unknown at the end of the text, and
// 1.6 to 1.13 at the end of the text or of a style run outside one.
void FCPXMLParser::didEndElement(const QString& name) {
    using V = FCPXMLKit::FCPXMLVersion;
    if (name == QLatin1String("text-style")) {
        m_isInTextStyle = false;
        // The runs of a title's text make one row, committed with the text.
        if (between(m_version, V::v1_6, V::v1_13) && !m_isInText)
            addCurrentSubtitle();
    } else if (name == QLatin1String("text")) {
        m_isInText = false;
        // A title with two filled text elements therefore gives two rows with the same times.
        if (m_version == V::v1_5 || m_version == V::unknown || between(m_version, V::v1_6, V::v1_13))
            addCurrentSubtitle();
    } else if (name == QLatin1String("title")) {
        if (between(m_version, V::v1_0, V::v1_4))
            addCurrentSubtitle();
        m_titleAttributes.clear();
        // Cleared only after the commit above, which needs the times. A following title without a
        // duration then has 0 and is dropped instead of taking over this one's.
        m_currentOffset = 0;
        m_currentDuration = 0;
    }
}

void FCPXMLParser::addCurrentSubtitle() {
    const QString text = m_currentText.trimmed();
    qint64 end = 0;
    // A duration that could not be read arrives here as 0, so its title is left out, as is one
    // whose end would overflow.
    if (text.isEmpty() || m_currentDuration <= 0 || __builtin_add_overflow(m_currentOffset, m_currentDuration, &end))
        return;
    m_subtitles.push_back(SubtitleEntry{m_currentOffset, end, text});
    LogMan::app().debug(QStringLiteral("Added subtitle: [") + logTime(m_currentOffset) + QStringLiteral(" -> ") +
                        logTime(end) + QStringLiteral("] ") + text.left(50) + QStringLiteral("..."));
}

// Tries a fraction, then a plain number of seconds, then a clock time: "1001/30000s" gives 33,
// "2.5s" gives 2500 and "00:00:02" gives 2000.
qint64 FCPXMLParser::parseTime(const QString& value) {
    QString rest = value;
    rest.remove(u's');
    rest.remove(u'f');
    if (rest.contains(u'/')) {
        const QStringList pieces = rest.split(u'/', Qt::SkipEmptyParts);
        if (pieces.size() == 2) {
            const auto numerator = readDouble(pieces[0]);
            const auto denominator = readDouble(pieces[1]);
            // A zero or negative denominator is refused before any division and ends in the
            // warning below.
            if (numerator && denominator && *denominator > 0) {
                if (const auto ms = fractionMilliseconds(pieces[0], pieces[1], *numerator, *denominator))
                    return *ms;
            }
        }
        LogMan::app().warning(QStringLiteral("failed to parse time fraction: ") + value);
        return 0;
    }
    // Text with colons is not a number, so a clock time falls through to the test after this
    // block.
    if (const auto number = readDouble(rest)) {
        if (const auto ms = wholeMilliseconds(*number * 1000.0))
            return *ms;
        LogMan::app().warning(QStringLiteral("unrecognized time format: ") + value);
        return 0;
    }
    if (rest.contains(u':'))
        return clockTime(rest);
    LogMan::app().warning(QStringLiteral("unrecognized time format: ") + value);
    return 0;
}
