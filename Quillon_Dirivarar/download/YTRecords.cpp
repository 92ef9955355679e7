// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/YTRecords.h"

#include "download/UniTexts.h"
#include "texts/Texts.h"
#include "velkkit/NumberText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace OnlineMedia {

namespace {

// A kind of JSON value the reader expects, in words ("a string").
QString kindOfValue(const char* expected) {
    // The view compares the characters, not the pointers. The words must match those passed to
    // mismatch(); others are shown as they stand, untranslated.
    const std::string_view kind(expected);
    if (kind == "a string")
        return Texts::textAString();
    if (kind == "a number")
        return Texts::textANumber();
    if (kind == "an integer")
        return Texts::textAnInteger();
    if (kind == "a boolean")
        return Texts::textABoolean();
    if (kind == "an object")
        return Texts::textAnObject();
    if (kind == "a list")
        return UniTexts::textAList();
    return QString::fromLatin1(expected);
}

// Reads the listed keys of one object and remembers the first fault.
class Reader {
public:
    // The second argument goes into the fault messages beside the key: decodeVideoInfo gives an
    // empty one for the top object and " of a chapter", with its leading space, for chapters.
    Reader(const QJsonObject& object, QString where) : m_object(object), m_where(std::move(where)) {}

    const QString& fault() const { return m_fault; }
    // An empty text stands for "no fault", so fail() has to be given words.
    bool ok() const { return m_fault.isEmpty(); }

    QString text(const char* key) {
        // A value of the wrong kind has already set a fault here, so only a key that is absent or
        // null is reported as missing. The empty text returned then is a filler: callers read all
        // their fields and ask ok() once at the end.
        const auto value = optionalText(key);
        if (!value && ok())
            missing(key);
        return value.value_or(QString());
    }
    double number(const char* key) {
        // Works as text() does, with 0 as the filler.
        const auto value = optionalDouble(key);
        if (!value && ok())
            missing(key);
        return value.value_or(0);
    }
    std::optional<QString> optionalText(const char* key) {
        const QJsonValue value = present(key);
        if (value.isUndefined())
            return std::nullopt;
        // The comma expression records the fault and then returns none. Callers tell this none
        // from an absent key by ok().
        if (!value.isString())
            return mismatch(key, "a string"), std::nullopt;
        return value.toString();
    }
    std::optional<double> optionalDouble(const char* key) {
        const QJsonValue value = present(key);
        if (value.isUndefined())
            return std::nullopt;
        if (!value.isDouble())
            return mismatch(key, "a number"), std::nullopt;
        return value.toDouble();
    }
    std::optional<qint64> optionalInt(const char* key) {
        const QJsonValue value = present(key);
        if (value.isUndefined())
            return std::nullopt;
        if (!value.isDouble())
            return mismatch(key, "an integer"), std::nullopt;
        // A number stored as an integer keeps all its 64 bits this way. Through a double,
        // 9007199254740993 would come out as 9007199254740992.
        const QVariant variant = value.toVariant();
        if (variant.typeId() == QMetaType::LongLong)
            return variant.toLongLong();
        // Numbers stored as doubles pass only when whole and within range: 12.5 is refused because
        // its floor is 12. The range must be tested before the cast, which is undefined for a
        // value that does not fit.
        const double d = value.toDouble();
        // 2^63 is the first double past the range.
        if (std::floor(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
            return mismatch(key, "an integer"), std::nullopt;
        return qint64(d);
    }
    std::optional<bool> optionalBool(const char* key) {
        const QJsonValue value = present(key);
        if (value.isUndefined())
            return std::nullopt;
        if (!value.isBool())
            return mismatch(key, "a boolean"), std::nullopt;
        return value.toBool();
    }
    // A list or object value; undefined when missing or null.
    QJsonValue present(const char* key) {
        // After the first fault every key reads as undefined, so the remaining reads of a record
        // pass quietly and need no tests of their own.
        if (!ok())
            return QJsonValue(QJsonValue::Undefined);
        const QJsonValue value = m_object.value(QLatin1String(key));
        return value.isNull() ? QJsonValue(QJsonValue::Undefined) : value;
    }
    void missing(const char* key) { fail(UniTexts::textTheKey1IsMissing2().arg(QLatin1String(key), m_where)); }
    void mismatch(const char* key, const char* expected) {
        fail(UniTexts::textTheValueOf12IsNot3().arg(QLatin1String(key), m_where, kindOfValue(expected)));
    }
    void fail(const QString& fault) {
        // The first fault is kept, since a later one may only follow from it.
        if (m_fault.isEmpty())
            m_fault = fault;
    }

private:
    // A reference: the object has to live as long as the Reader.
    const QJsonObject& m_object;
    QString m_where;
    QString m_fault;
};

// As in the other decoders here, index 0 of the result is the record and index 1 the text of the
// fault; callers test index() before they use std::get.
std::variant<YTSubtitleTrack, QString> decodeTrack(const QJsonObject& object, const QString& where) {
    Reader r(object, where);
    YTSubtitleTrack track;
    track.ext = r.text("ext");
    track.url = r.text("url");
    track.name = r.optionalText("name");
    if (!r.ok())
        return r.fault();
    return track;
}

std::variant<YTChapter, QString> decodeChapter(const QJsonObject& object, const QString& where) {
    Reader r(object, where);
    YTChapter chapter;
    // All three keys are required, so a chapter without an end time is a fault.
    chapter.title = r.text("title");
    chapter.startTime = r.number("start_time");
    chapter.endTime = r.number("end_time");
    if (!r.ok())
        return r.fault();
    return chapter;
}

std::optional<YTSubtitleMap> decodeSubtitles(Reader& r, const char* key) {
    // None is returned both for an absent key and after a fault, and the caller's final ok()
    // separates the two. An empty object gives an empty map, not none.
    const QJsonValue value = r.present(key);
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isObject())
        return r.mismatch(key, "an object"), std::nullopt;
    YTSubtitleMap map;
    const QJsonObject languages = value.toObject();
    for (auto it = languages.begin(); it != languages.end(); ++it) {
        // Names the map and the language, such as "subtitles" and "en", in the faults of this list
        // and its tracks.
        const QString where = UniTexts::textIn12().arg(QLatin1String(key), it.key());
        if (!it.value().isArray()) {
            r.fail(UniTexts::textTheValue1IsNotAList().arg(where));
            return std::nullopt;
        }
        QList<YTSubtitleTrack> tracks;
        for (const QJsonValue& entry : it.value().toArray()) {
            if (!entry.isObject()) {
                r.fail(UniTexts::textAnEntry1IsNotAnObject().arg(where));
                return std::nullopt;
            }
            // Each track is read by a Reader of its own, so its fault has to be carried over to r
            // or it would be lost.
            auto track = decodeTrack(entry.toObject(), where);
            if (track.index() == 1) {
                r.fail(std::get<1>(track));
                return std::nullopt;
            }
            tracks << std::get<0>(track);
        }
        map.insert(it.key(), tracks);
    }
    return map;
}

// An absent value leaves its key out instead of writing null, and the decoders read it back as
// absent. An empty text or a 0 is a value and is written.
void put(QJsonObject& o, const char* key, const std::optional<QString>& v) {
    if (v)
        o.insert(QLatin1String(key), *v);
}
void put(QJsonObject& o, const char* key, const std::optional<double>& v) {
    if (v)
        o.insert(QLatin1String(key), *v);
}
void put(QJsonObject& o, const char* key, const std::optional<qint64>& v) {
    if (v)
        o.insert(QLatin1String(key), *v);
}
void put(QJsonObject& o, const char* key, const std::optional<bool>& v) {
    if (v)
        o.insert(QLatin1String(key), *v);
}
QJsonObject encodeMap(const YTSubtitleMap& map) {
    QJsonObject o;
    for (auto it = map.begin(); it != map.end(); ++it) {
        // A language without tracks is written with an empty list, so it is still there when the
        // map is read back.
        QJsonArray list;
        for (const YTSubtitleTrack& t : it.value())
            list.append(encode(t));
        o.insert(it.key(), list);
    }
    return o;
}

// A codec that was not given counts the same as the word "none".
bool isNone(const std::optional<QString>& codec) {
    return !codec || *codec == QLatin1String("none");
}

} // namespace

YTFormatType YTVideoFormat::formatType() const {
    const bool hasVideo = !isNone(vcodec);
    const bool hasAudio = !isNone(acodec);
    // The video codec decides first: "avc1" with an audio codec is videoWithAudio, and with "none"
    // or nothing it is video.
    if (hasVideo)
        return hasAudio ? YTFormatType::videoWithAudio : YTFormatType::video;
    // Without a video codec, a resolution such as "640x360" still marks a picture, and the result
    // is video even if an audio codec is given. "audio only" has no such pair of numbers and falls
    // through to audio, as does a format that tells nothing about itself.
    static const QRegularExpression frame(QStringLiteral("\\d+x\\d+"));
    if (resolution && !resolution->isEmpty() && frame.match(*resolution).hasMatch())
        return YTFormatType::video;
    return YTFormatType::audio;
}

QString YTVideoFormat::displayText() const {
    QStringList parts;
    // Gives "1280x720 | mp4 | Unknown" when size() has no value. Without a resolution the first
    // part is left out, not filled in.
    if (resolution && !resolution->isEmpty())
        parts << (formatType() == YTFormatType::audio ? QStringLiteral("audio") : *resolution);
    parts << ext;
    parts << (size() ? Int64::byteCountFormatterText(*size(), ByteCountStyle::file) : QStringLiteral("Unknown"));
    return parts.join(QStringLiteral(" | "));
}

QString YTVideoFormat::summaryText() const {
    QStringList parts;
    // A sound format with the resolution "audio only", the note "medium", the extension "m4a" and
    // the codec "mp4a.40.2" gives "audio medium m4a mp4a.40.2". The codec is added for sound only.
    const bool audio = formatType() == YTFormatType::audio;
    if (resolution && !resolution->isEmpty())
        parts << (audio ? QStringLiteral("audio") : *resolution);
    if (formatNote && !formatNote->isEmpty())
        parts << *formatNote;
    parts << ext;
    if (audio && !isNone(acodec))
        parts << *acodec;
    return parts.join(QLatin1Char(' '));
}

QString YTVideoFormat::displayName() const {
    return summaryText() + QLatin1Char(' ') +
           (size() ? Int64::byteCountFormatterText(*size(), ByteCountStyle::file) : QStringLiteral("Unknown"));
}

YTVideoFormat YTVideoFormat::fromMediaFormat(const RMediaFormat& row) {
    YTVideoFormat f;
    // Two members differ in name: formatId comes from downId and quality from qualityDouble. A
    // field added to YTVideoFormat has to be copied here as well as in decodeVideoFormat and
    // encode.
    f.formatId = row.downId;
    f.ext = row.ext;
    f.resolution = row.resolution;
    f.filesize = row.filesize;
    f.filesizeApprox = row.filesizeApprox;
    f.tbr = row.tbr;
    f.vbr = row.vbr;
    f.abr = row.abr;
    f.fps = row.fps;
    f.vcodec = row.vcodec;
    f.acodec = row.acodec;
    f.formatNote = row.formatNote;
    f.quality = row.qualityDouble;
    f.width = row.width;
    f.height = row.height;
    return f;
}

QList<YTVideoFormat> YTVideoInfo::formatChoices() const {
    QList<YTVideoFormat> pictures;
    QList<YTVideoFormat> sounds;
    for (const YTVideoFormat& format : formats) {
        // Formats without a size are not offered at all.
        if (!format.size())
            continue;
        (format.formatType() == YTFormatType::audio ? sounds : pictures) << format;
    }
    // Tallest first, then largest; a missing height counts as 0 and goes last. Heights and sizes
    // of 1080/50, 720/90 and 1080/80 come out as 1080/80, 1080/50, 720/90. The stable sort leaves
    // equal ones in the order of the list.
    std::stable_sort(pictures.begin(), pictures.end(), [](const YTVideoFormat& a, const YTVideoFormat& b) {
        const qint64 ha = a.height.value_or(0);
        const qint64 hb = b.height.value_or(0);
        return ha != hb ? ha > hb : a.size().value_or(0) > b.size().value_or(0);
    });
    std::stable_sort(sounds.begin(), sounds.end(), [](const YTVideoFormat& a, const YTVideoFormat& b) {
        return a.size().value_or(0) > b.size().value_or(0);
    });
    // Sounds follow all pictures, whatever their size.
    return pictures + sounds;
}

QStringList YTVideoInfo::allSubtitleLanguages() const {
    QStringList codes;
    if (subtitles)
        codes << subtitles->keys();
    if (automaticCaptions)
        codes << automaticCaptions->keys();
    // A language in both maps is listed once: "en", "de" and "en", "fr" give "de", "en", "fr".
    codes.sort();
    codes.removeDuplicates();
    return codes;
}

std::variant<YTVideoFormat, QString> decodeVideoFormat(const QJsonObject& object) {
    // Read ahead of the Reader so that faults can name the format. An id that is missing or no
    // string gives an empty text here and the general wording; r.text below then reports the id
    // itself.
    const QString id = object.value(QLatin1String("format_id")).toString();
    Reader r(object, id.isEmpty() ? UniTexts::textOfAFormat() : UniTexts::textOfFormat1().arg(id));
    YTVideoFormat f;
    f.formatId = r.text("format_id");
    f.ext = r.text("ext");
    // From here on the keys are optional: absent or null gives none, but a value of the wrong kind
    // still fails the whole format.
    f.resolution = r.optionalText("resolution");
    f.filesize = r.optionalInt("filesize");
    f.filesizeApprox = r.optionalInt("filesize_approx");
    f.tbr = r.optionalDouble("tbr");
    f.vbr = r.optionalDouble("vbr");
    f.abr = r.optionalDouble("abr");
    f.fps = r.optionalDouble("fps");
    f.vcodec = r.optionalText("vcodec");
    f.acodec = r.optionalText("acodec");
    f.formatNote = r.optionalText("format_note");
    f.quality = r.optionalDouble("quality");
    f.width = r.optionalInt("width");
    f.height = r.optionalInt("height");
    if (!r.ok())
        return r.fault();
    return f;
}

std::variant<YTVideoInfo, QString> decodeVideoInfo(const QJsonObject& object) {
    // One Reader serves the whole record, so the fault reported is the first in the order of the
    // reads below.
    Reader r(object, QString());
    YTVideoInfo info;
    info.id = r.text("id");
    info.title = r.text("title");
    info.description = r.optionalText("description");
    info.duration = r.optionalDouble("duration");
    info.uploader = r.optionalText("uploader");
    info.uploadDate = r.optionalText("upload_date");
    info.viewCount = r.optionalInt("view_count");
    info.thumbnail = r.optionalText("thumbnail");
    const QJsonValue formats = r.present("formats");
    // present() also gives undefined after an earlier fault, hence the ok() tests before "formats"
    // is called missing. The key is required, but its list may be empty.
    if (r.ok() && formats.isUndefined())
        r.missing("formats");
    else if (r.ok() && !formats.isArray())
        r.mismatch("formats", "a list");
    else if (r.ok()) {
        for (const QJsonValue& entry : formats.toArray()) {
            if (!entry.isObject()) {
                r.fail(UniTexts::textAnEntryOfFormatsIsNotAnObject());
                break;
            }
            auto format = decodeVideoFormat(entry.toObject());
            // One unreadable format fails the whole record; it is not skipped.
            if (format.index() == 1) {
                r.fail(std::get<1>(format));
                break;
            }
            info.formats << std::get<0>(format);
        }
    }
    info.wasLive = r.optionalBool("was_live");
    info.isLive = r.optionalBool("is_live");
    // After a fault above, this and the reads below find nothing and return at once.
    info.subtitles = decodeSubtitles(r, "subtitles");
    info.automaticCaptions = decodeSubtitles(r, "automatic_captions");
    const QJsonValue chapters = r.present("chapters");
    // Unlike "formats", chapters may be absent or null, and info.chapters then stays without a
    // value.
    if (!chapters.isUndefined()) {
        if (!chapters.isArray())
            r.mismatch("chapters", "a list");
        else {
            QList<YTChapter> list;
            for (const QJsonValue& entry : chapters.toArray()) {
                // Both branches give the same variant type, so an entry that is no object takes
                // the same path as a chapter with a fault.
                auto chapter = entry.isObject()
                                   ? decodeChapter(entry.toObject(), QStringLiteral(" of a chapter"))
                                   : std::variant<YTChapter, QString>(UniTexts::textAnEntryOfChaptersIsNotAnObject());
                if (chapter.index() == 1) {
                    r.fail(std::get<1>(chapter));
                    break;
                }
                list << std::get<0>(chapter);
            }
            // After a break the list is incomplete, but the ok() test below then returns the fault
            // and the record is dropped.
            info.chapters = list;
        }
    }
    if (!r.ok())
        return r.fault();
    return info;
}

std::variant<YTVideoInfo, QString> decodeVideoInfo(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Text that is no JSON is reported with the parser's reason and offset. Valid JSON with, say,
    // a list at the top gets past this and is refused by the next test.
    if (error.error != QJsonParseError::NoError)
        return UniTexts::textTheOutputIsNotJSON1AtOffset2().arg(error.errorString()).arg(error.offset);
    if (!document.isObject())
        return UniTexts::textTheOutputIsNotAJSONObject();
    return decodeVideoInfo(document.object());
}

QJsonObject encode(const YTVideoFormat& f) {
    // Writes the keys that decodeVideoFormat reads, so a change to a key belongs in both.
    QJsonObject o;
    o.insert(QStringLiteral("format_id"), f.formatId);
    o.insert(QStringLiteral("ext"), f.ext);
    put(o, "resolution", f.resolution);
    put(o, "filesize", f.filesize);
    put(o, "filesize_approx", f.filesizeApprox);
    put(o, "tbr", f.tbr);
    put(o, "vbr", f.vbr);
    put(o, "abr", f.abr);
    put(o, "fps", f.fps);
    put(o, "vcodec", f.vcodec);
    put(o, "acodec", f.acodec);
    put(o, "format_note", f.formatNote);
    put(o, "quality", f.quality);
    put(o, "width", f.width);
    put(o, "height", f.height);
    return o;
}

QJsonObject encode(const YTSubtitleTrack& t) {
    QJsonObject o;
    o.insert(QStringLiteral("ext"), t.ext);
    o.insert(QStringLiteral("url"), t.url);
    put(o, "name", t.name);
    return o;
}

QJsonObject encode(const YTChapter& c) {
    QJsonObject o;
    o.insert(QStringLiteral("title"), c.title);
    o.insert(QStringLiteral("start_time"), c.startTime);
    o.insert(QStringLiteral("end_time"), c.endTime);
    return o;
}

QJsonObject encode(const YTVideoInfo& info) {
    QJsonObject o;
    o.insert(QStringLiteral("id"), info.id);
    o.insert(QStringLiteral("title"), info.title);
    put(o, "description", info.description);
    put(o, "duration", info.duration);
    put(o, "uploader", info.uploader);
    put(o, "upload_date", info.uploadDate);
    put(o, "view_count", info.viewCount);
    put(o, "thumbnail", info.thumbnail);
    // Written even when there are no formats, because decodeVideoInfo treats a missing "formats"
    // as a fault.
    QJsonArray formats;
    for (const YTVideoFormat& f : info.formats)
        formats.append(encode(f));
    o.insert(QStringLiteral("formats"), formats);
    put(o, "was_live", info.wasLive);
    put(o, "is_live", info.isLive);
    if (info.subtitles)
        o.insert(QStringLiteral("subtitles"), encodeMap(*info.subtitles));
    if (info.automaticCaptions)
        o.insert(QStringLiteral("automatic_captions"), encodeMap(*info.automaticCaptions));
    // No chapters and an empty list of chapters stay distinct: the first leaves the key out, the
    // second writes an empty list.
    if (info.chapters) {
        QJsonArray list;
        for (const YTChapter& c : *info.chapters)
            list.append(encode(c));
        o.insert(QStringLiteral("chapters"), list);
    }
    return o;
}

QString YTDownloadProgress::displayText() const {
    // One decimal is shown: 42.5 with the speed "1.20MiB/s" gives "42.5% - 1.20MiB/s".
    QString text = QString::asprintf("%.1f", percent) + QStringLiteral("% ");
    if (!speed.isEmpty())
        text += QStringLiteral("- ") + speed;
    return text;
}

YTDownloadProgress YTDownloadProgress::finished() {
    YTDownloadProgress p;
    p.percent = 100;
    p.status = QStringLiteral("finished");
    return p;
}

std::optional<YTDownloadProgress> YTDownloadProgress::parse(const QString& line) {
    if (!line.contains(QLatin1String("[download]")))
        return std::nullopt;
    // Tested before the patterns because these lines need not have a speed or an ETA. The result
    // is the plain finished record, without the size in the line. "100.0%" does not contain "100%"
    // and goes on to the patterns, where its status stays "downloading".
    if (line.contains(QLatin1String("100%")) || line.contains(QLatin1String("has already been downloaded")))
        return finished();
    // "[download]  42.5% of ~10.00MiB at 1.20MiB/s ETA 00:07" gives 42.5, "10.00MiB", "1.20MiB/s"
    // and "00:07". The speed may contain spaces, as in "Unknown speed", since it runs up to "ETA";
    // the ETA ends at the next space or the end of the line.
    static const QRegularExpression full(
        QStringLiteral(R"(\[download\]\s+([\d.]+)%\s+of\s+~?\s*([\d.]+\s*\w+)\s+at\s+(.+?)\s+ETA\s+(.+?)(?:\s|$))"));
    static const QRegularExpression shortForm(QStringLiteral(R"(\[download\]\s+([\d.]+)%)"));
    // The patterns accept any run of digits and dots, so "1.2.3" can get here; it counts as 0.
    auto number = [](const QString& text) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok ? value : 0.0;
    };
    auto trimmed = [](QString text) {
        qsizetype b = 0, e = text.size();
        while (b < e && (text[b] == QLatin1Char(' ') || text[b] == QLatin1Char('\t')))
            ++b;
        while (e > b && (text[e - 1] == QLatin1Char(' ') || text[e - 1] == QLatin1Char('\t')))
            --e;
        return text.mid(b, e - b);
    };
    YTDownloadProgress p;
    p.status = QStringLiteral("downloading");
    if (const auto m = full.match(line); m.hasMatch()) {
        p.percent = number(m.captured(1));
        p.totalSize = trimmed(m.captured(2));
        // Changes the letters of the unit, not the number: "10.00MiB" becomes "10.00MB". The speed
        // keeps its unit as it came.
        if (const qsizetype at = p.totalSize.indexOf(QLatin1String("MiB")); at >= 0)
            p.totalSize.replace(at, 3, QStringLiteral("MB"));
        p.speed = trimmed(m.captured(3));
        p.eta = trimmed(m.captured(4));
        return p;
    }
    // Must come after the full pattern, whose lines it would match too, losing size, speed and
    // ETA. It takes lines such as "[download]  12.0% of 5.00MiB", of which only the percentage is
    // kept.
    if (const auto m = shortForm.match(line); m.hasMatch()) {
        p.percent = number(m.captured(1));
        return p;
    }
    // Download lines without a percentage, such as "[download] Destination: a.mp4", carry no
    // progress.
    return std::nullopt;
}

} // namespace OnlineMedia
