// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/LibavProbe.h"
#include "media/MediaKit.h"
#include "media/MediaKit_p.h"

#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/VelkApp.h"

#include <nlohmann/json.hpp>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavformat/avformat.h>
}

// The probes answer from libavformat inside the process and print their
// results in ffprobe's own output forms; the log names the equivalent ffprobe
// command. Only the human-readable dump and the full JSON run the program.
namespace MediaKit {
namespace {

// The equivalent ffprobe command, for the log.
QString probeCommand(const QString& path, const QString& options) {
    // The options are text already in command form, so only the path goes through commandText,
    // which quotes it when it holds a space or other special character.
    return commandText({QStringLiteral("-i"), path}) + u' ' + options + u' ';
}

// Shared way in for the probes that answer from libav: trace the ffprobe command that would give
// the same answer, then read the file in-process. The failure text is written only when there is
// no media, so a caller's string stays as it was after a good probe.
std::optional<LibavProbe::Media> probed(const QString& logPrefix, const QString& path, const QString& options,
                                        QString* failure = nullptr) {
    LogMan::app().trace(logPrefix + probeCommand(path, options));
    auto result = LibavProbe::probe(path);
    if (!result.media && failure)
        *failure = result.error;
    return result.media;
}

// ffprobe's compact writer escapes the separator, backslashes and line breaks.
QString compactEscaped(QString value) {
    // The backslash must go first. Replaced later, it would double the backslashes that the other
    // steps put in: "a|b" has to become "a\|b", not "a\\|b".
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'|', QStringLiteral("\\|"));
    value.replace(u'\n', QStringLiteral("\\n"));
    value.replace(u'\r', QStringLiteral("\\r"));
    return value;
}

// Only these two tags are passed on, in the order the stream holds them, and with the "tag:"
// prefix that ffprobe puts before a tag's name. A stream without them adds no field.
void appendTags(QStringList& fields, const LibavProbe::Stream& stream) {
    for (const auto& [name, value] : stream.tags)
        if (name == u"language" || name == u"title")
            fields << QStringLiteral("tag:") + name + u'=' + compactEscaped(value);
}

// Builds one line for each audio stream, such as
// "stream|index=1|codec_name=aac|channels=2|channel_layout=stereo|tag:language=eng". The leading
// "stream" is the section name that the compact form prints unless p=0 is given, which is why the
// subtitle lines lack it. audioCodecName reads this text back, so the field names and the
// separator must stay in step with it.
QString audioMetaText(const LibavProbe::Media& media) {
    QStringList lines;
    for (const auto& s : media.streams) {
        if (s.codecType != u"audio")
            continue;
        QStringList fields{QStringLiteral("stream"), QStringLiteral("index=%1").arg(s.index),
                           QStringLiteral("codec_name=") + compactEscaped(s.codecName),
                           QStringLiteral("channels=%1").arg(s.channels),
                           QStringLiteral("channel_layout=") + compactEscaped(s.channelLayout)};
        appendTags(fields, s);
        lines << fields.join(u'|');
    }
    return lines.join(u'\n');
}

// A RIFF file (WAV, AVI) counts its own bytes in its header; libav reads a
// shorter file without complaint and gives the length of what is there.
// A size of 0 or 0xFFFFFFFF is a writer's placeholder and tells nothing.
bool riffHeaderCountsMoreThanTheFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Twelve bytes are the whole RIFF opening: the four letters, a four-byte little-endian size
    // and the four-byte form type. A file too short for that is not judged here and is left to
    // libav.
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF"))
        return false;
    const quint32 counted = qFromLittleEndian<quint32>(head.constData() + 4);
    if (counted == 0 || counted == 0xFFFFFFFFu)
        return false;
    // The counted size leaves out the letters and the size field itself, hence the 8. A whole file
    // of 1000 bytes counts 992; cut to 900 bytes it still claims 992 + 8 = 1000 and is found
    // short. The sum is made in 64 bits because a count near 4 GiB would wrap in 32. Extra bytes
    // after the counted part are no fault.
    return qint64(counted) + 8 > file.size();
}

} // namespace

// Tells whether the end of the file is really there, without reading all of it: the cheap header
// test first, then a seek close to the stated end and a look for a packet that reaches it. Where
// there is nothing to measure against, the answer is whole, so incomplete is given only for a
// failed check.
MediaWholeness mediaWholeness(const QString& path) {
    if (!isRegularFile(path))
        return MediaWholeness::unreadable;
    // This has to come before libav opens the file, since libav takes the length from the bytes
    // present and a shortened file would then agree with itself.
    if (riffHeaderCountsMoreThanTheFile(path))
        return MediaWholeness::incomplete;
    OpenedMedia opened = tryOpenMediaInput(path);
    if (!opened.input)
        return MediaWholeness::unreadable;
    AVFormatContext* context = opened.input.get();
    // Without a stated length there is no end to look for, so a file that opened counts as whole.
    if (context->duration == AV_NOPTS_VALUE || context->duration <= 0)
        return MediaWholeness::whole;
    // The container's times are in AV_TIME_BASE units, millionths of a second, and need not begin
    // at zero. With a start of 2 s and a duration of 60 s the end lies at 62 s.
    const int64_t start = context->start_time == AV_NOPTS_VALUE ? 0 : context->start_time;
    const int64_t end = start + context->duration;
    // The last packets must be there: a packet reaching the final second.
    const int64_t wanted = end - std::min<int64_t>(AV_TIME_BASE, context->duration / 2);
    // Starting three seconds before the end leaves room ahead of the mark: 57 s for a file of 60
    // s. Short files start at their beginning.
    const int64_t seekTo = std::max(start, end - 3 * AV_TIME_BASE);
    opened.input.guard().restart();
    // Stream -1 makes libav read the time in AV_TIME_BASE units, which is what seekTo holds. The
    // backward flag lets it land at or before that time, so the tail is not jumped over.
    if (av_seek_frame(context, -1, seekTo, AVSEEK_FLAG_BACKWARD) < 0)
        return MediaWholeness::incomplete;
    AVPacket* packet = av_packet_alloc();
    // Running out of memory says nothing about the file, so it is not called incomplete.
    if (!packet)
        return MediaWholeness::whole;
    MediaWholeness answer = MediaWholeness::incomplete;
    // The bound keeps a file with a huge number of packets, or one whose seek landed far back,
    // from being read without end. Running into it leaves the answer at incomplete.
    for (int read = 0; read < 20000; ++read) {
        opened.input.guard().restart();
        // A negative result is the end of the file or a read error; in both cases no packet has
        // reached the mark.
        if (av_read_frame(context, packet) < 0)
            break;
        const AVStream* stream = context->streams[packet->stream_index];
        // Some packets carry only a decoding time, which then stands in. A packet with neither
        // time cannot be placed and is passed over.
        const int64_t pts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (pts != AV_NOPTS_VALUE) {
            // The packet's end counts, not its start, and its times are in the units of its own
            // stream. At 1/90000 a pts of 5340000 is 59.33 s, past the mark of 59 s. A packet of
            // any stream will do, so sound that stops earlier than the picture does no harm.
            const double seconds = double(pts + std::max<int64_t>(packet->duration, 0)) * av_q2d(stream->time_base);
            if (seconds * AV_TIME_BASE >= double(wanted)) {
                answer = MediaWholeness::whole;
                // The break skips the release at the foot of the loop, so the packet's data is let
                // go here.
                av_packet_unref(packet);
                break;
            }
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return answer;
}

// Returns seconds. Zero stands both for a file that cannot be probed and for one without a stated
// length, so callers cannot tell the two apart.
double mediaDuration(const QString& path) {
    const auto media = probed(QStringLiteral("X1 ffprobe "), path,
                              QStringLiteral("-v error -show_entries format=duration -of "
                                             "default=noprint_wrappers=1:nokey=1"));
    if (!media || !media->durationSeconds)
        return 0;
    // The text has ffprobe's six decimals and serves the log alone; the caller gets the unrounded
    // value.
    const QString text = QString::asprintf("%f", *media->durationSeconds);
    LogMan::app().info(QStringLiteral("get media duration ") + text);
    return *media->durationSeconds;
}

// Reads key=value lines of all the video streams as one run, with no mark between streams. Each
// value is taken from the first stream that gives a positive one, and later streams fill only what
// is still open. Lines with other keys, such as attached_pic, are passed over.
std::optional<VideoStreamInfo> parseVideoStreamLines(const QString& text) {
    VideoStreamInfo info;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u'=', Qt::SkipEmptyParts);
        // A key with an empty value gives one part and a value with a further equals sign gives
        // three; both are dropped.
        if (parts.size() != 2)
            continue;
        const QString& key = parts[0];
        const QString value = parts[1].trimmed();
        if (key == u"width" && info.width <= 0) {
            info.width = value.toDouble();
        } else if (key == u"height" && info.height <= 0) {
            info.height = value.toDouble();
        } else if (key == u"r_frame_rate" && !(info.fps > 0)) {
            // The rate comes as a fraction: "30000/1001" gives about 29.97. A rate of 0/0 gives
            // not-a-number, which is not above zero, so the condition of this branch still lets a
            // later stream supply the rate. A plain fps <= 0 test would keep the bad value.
            const QStringList rate = value.split(u'/', Qt::SkipEmptyParts);
            bool okNum = false, okDen = false;
            if (rate.size() == 2) {
                const double num = rate[0].toDouble(&okNum);
                const double den = rate[1].toDouble(&okDen);
                if (okNum && okDen)
                    info.fps = num / den;
            }
        }
    }
    return info;
}

// Writes the streams out in ffprobe's form and hands them to parseVideoStreamLines, so that the
// rules for choosing among several streams stand in one place. The keys written here must match
// those looked for there.
std::optional<VideoStreamInfo> videoStreamInfo(const QString& path) {
    const auto media = probed(QStringLiteral("X2 ffprobe "), path,
                              QStringLiteral("-v error -select_streams v -of default=noprint_wrappers=1 -show_entries "
                                             "stream=r_frame_rate,width,height:stream_disposition=attached_pic"));
    if (!media)
        return std::nullopt;
    QStringList lines;
    for (const auto& s : media->streams) {
        if (s.codecType != u"video")
            continue;
        lines << QStringLiteral("width=%1").arg(s.width) << QStringLiteral("height=%1").arg(s.height)
              << QStringLiteral("r_frame_rate=%1/%2").arg(s.frameRateNum).arg(s.frameRateDen)
              << QStringLiteral("DISPOSITION:attached_pic=%1").arg(s.attachedPic ? 1 : 0);
    }
    if (lines.isEmpty())
        return std::nullopt; // ffprobe prints nothing, which counts as failure
    return parseVideoStreamLines(lines.join(u'\n'));
}

// Reads one stream per line: "index=2|codec_name=subrip|tag:language=eng|tag:title=Full" gives
// stream 2 with its codec, language and title. The order of the entries follows the lines.
QList<TMediaSubtitleInfo> parseSubtitleStreams(const QString& text) {
    QList<TMediaSubtitleInfo> streams;
    for (const QString& line : text.split(u'\n')) {
        int index = 0;
        std::optional<QString> codec, language, title;
        for (const QString& part : line.split(u'|', Qt::SkipEmptyParts)) {
            if (!part.contains(u'='))
                continue;
            const QStringList pieces = part.split(u'=', Qt::SkipEmptyParts);
            if (pieces.size() < 2)
                continue;
            const QString value = pieces[1].trimmed();
            // The test is for text inside the part, not for the whole key, so that "tag:language="
            // and "tag:title=" are found with their prefix.
            if (part.contains(QStringLiteral("index=")))
                index = value.toInt();
            else if (part.contains(QStringLiteral("codec_name=")))
                codec = value;
            else if (part.contains(QStringLiteral("language=")))
                language = value;
            else if (part.contains(QStringLiteral("title=")))
                title = value;
        }
        // Codec and language are both required, while the title may be missing. A stream without a
        // language tag is therefore absent from the list, though its line remains in the text that
        // subtitleStreams returns.
        if (codec && language)
            streams.append({index, *codec, *language, std::nullopt, false, title});
    }
    return streams;
}

// Returns the parsed list together with the text it came from. Both are empty when the probe fails
// and when the file has no subtitles.
SubtitleStreams subtitleStreams(const QString& path) {
    const auto media = probed(QStringLiteral("X5 ffprobe "), path,
                              QStringLiteral("-show_entries stream=index,codec_name:stream_tags=language,title "
                                             "-select_streams s -of compact=p=0 -v 0"));
    if (!media)
        return {};
    QStringList lines;
    for (const auto& s : media->streams) {
        if (s.codecType != u"subtitle")
            continue;
        QStringList fields{QStringLiteral("index=%1").arg(s.index),
                           QStringLiteral("codec_name=") + compactEscaped(s.codecName)};
        appendTags(fields, s);
        lines << fields.join(u'|');
    }
    if (lines.isEmpty())
        return {};
    const QString text = lines.join(u'\n');
    return {parseSubtitleStreams(text), text};
}

// Nothing is returned only when the probe fails. A file without chapters gives an object with an
// empty "chapters" array, so the two cases stay apart.
std::optional<QString> probeChaptersJSON(const QString& path) {
    const auto media =
        probed(QStringLiteral("ffprobe "), path, QStringLiteral("-v quiet -print_format json -show_chapters"));
    if (!media)
        return std::nullopt;
    nlohmann::json chapters = nlohmann::json::array();
    for (const auto& c : media->chapters) {
        // Seconds per tick of the chapter's time base. With 1/1000 a start of 61500 becomes
        // "61.500000". A zero denominator gives a unit of 0 and so times of zero, not a division
        // by zero.
        const double unit = c.timeBaseDen ? double(c.timeBaseNum) / c.timeBaseDen : 0;
        nlohmann::json chapter{
            {"id", c.id},
            {"time_base", QStringLiteral("%1/%2").arg(c.timeBaseNum).arg(c.timeBaseDen).toStdString()},
            {"start", c.start},
            {"start_time", QString::asprintf("%f", double(c.start) * unit).toStdString()},
            {"end", c.end},
            {"end_time", QString::asprintf("%f", double(c.end) * unit).toStdString()}};
        // The key is left out altogether for a chapter without tags, so a reader must not count on
        // it.
        if (!c.tags.isEmpty()) {
            nlohmann::json tags = nlohmann::json::object();
            for (const auto& [name, value] : c.tags)
                tags[name.toStdString()] = value.toStdString();
            chapter["tags"] = tags;
        }
        chapters.push_back(chapter);
    }
    // The doubled braces make an object with the single key "chapters"; the 4 is the indentation
    // of the printed text.
    return QString::fromStdString(nlohmann::json{{"chapters", chapters}}.dump(4));
}

// Returns the program's own text, not a rebuilt one, and only if the run succeeded and the text
// parses as JSON. A caller may therefore parse it without expecting a syntax error.
std::optional<QString> probeMediaJSON(const QString& path) {
    const QStringList arguments{QStringLiteral("-i"),
                                path,
                                QStringLiteral("-v"),
                                QStringLiteral("quiet"),
                                QStringLiteral("-print_format"),
                                QStringLiteral("json"),
                                QStringLiteral("-show_format"),
                                QStringLiteral("-show_streams")};
    LogMan::app().trace(QStringLiteral("ffprobe ") + commandText(arguments));
    const auto session = FFmpegSession::executeProbe(arguments);
    if (!FFmpegSession::isSuccess(session->returnCode()))
        return std::nullopt;
    const auto output = session->output();
    if (!output)
        return std::nullopt;
    const QByteArray bytes = output->trimmed().toUtf8();
    // accept checks the syntax without building a tree or throwing. Empty output is not JSON and
    // is turned away here too.
    if (!nlohmann::json::accept(bytes.constData(), bytes.constData() + bytes.size()))
        return std::nullopt;
    return output->trimmed();
}

// An empty text means either a failed probe or a file without audio streams. Only the failure
// leaves a warning in the log, and this is the one probe that asks for the failure text.
QString getMediaAudioChannelsMeta(const QString& path) {
    QString failure;
    const auto media =
        probed(QStringLiteral("X4 ffprobe "), path,
               QStringLiteral("-show_entries stream=index,codec_name,channels,channel_layout,"
                              "disposition:stream_tags=language,title -select_streams a -of compact -v 0"),
               &failure);
    if (!media) {
        const QString logs = failure.isEmpty() ? QStringLiteral("unknown") : failure;
        detail::breadcrumb(QStringLiteral("getMediaAudioChannelsMeta FFprobe failed: ") + logs);
        LogMan::app().warning(QStringLiteral("FFprobe failed for audio channels meta: ") + logs);
        return {};
    }
    const QString text = audioMetaText(*media);
    if (text.isEmpty())
        return {};
    detail::breadcrumb(QStringLiteral("getMediaAudioChannelsMeta result: ") + text);
    LogMan::app().info(QStringLiteral("get media channels origin result: ") + text);
    return text;
}

// Gives a channel count only for a file with exactly one audio stream. One stereo stream reads "2"
// and gives 2; a stereo and a 5.1 stream read "2", line break, "6", which is no number and gives
// 0. Zero also stands for a failed probe and for no audio.
int getMediaAudioChannelsCountByFFprobe(const QString& path) {
    const auto media =
        probed(QStringLiteral("X5 ffprobe "), path,
               QStringLiteral("-show_entries stream=channels -select_streams a -of compact=p=0:nk=1 -v 0"));
    if (!media)
        return 0;
    QStringList lines;
    for (const auto& s : media->streams)
        if (s.codecType == u"audio")
            lines << QString::number(s.channels);
    const QString text = lines.join(u'\n');
    if (text.isEmpty())
        return 0;
    detail::breadcrumb(QStringLiteral("getMediaAudioChannelsCountByFFprobe result: ") + text);
    LogMan::app().info(QStringLiteral("get media channels origin result: ") + text);
    // One count per audio stream: several lines do not read as one number.
    bool ok = false;
    const int count = text.toInt(&ok);
    return ok ? count : 0;
}

// Counts the audio streams that libav finds; a file that cannot be probed counts as none. It calls
// LibavProbe directly, so no ffprobe command is traced for it.
int getMediaAudioTracksCountByAVFoundation(const QString& path) {
    const auto result = LibavProbe::probe(path);
    int count = 0;
    if (result.media)
        for (const auto& s : result.media->streams)
            count += s.codecType == u"audio" ? 1 : 0;
    detail::breadcrumb(QStringLiteral("getMediaAudioTracksCountByAVFoundation result: %1").arg(count));
    LogMan::app().info(QStringLiteral("AVFoundation audio tracks count: %1").arg(count));
    return count;
}

// Lists all streams with one key to a line, and channels only for audio ones. As no field shares a
// line with another, the values need no escaping of a separator.
QString streamSummary(const QString& path) {
    const auto media = probed(QStringLiteral("X5 ffprobe "), path,
                              QStringLiteral("-v error -show_entries stream=index,codec_name,codec_type,channels -of "
                                             "default=noprint_wrappers=1"));
    if (!media)
        return {};
    QStringList lines;
    for (const auto& s : media->streams) {
        lines << QStringLiteral("index=%1").arg(s.index) << QStringLiteral("codec_name=") + s.codecName
              << QStringLiteral("codec_type=") + s.codecType;
        if (s.codecType == u"audio")
            lines << QStringLiteral("channels=%1").arg(s.channels);
    }
    return lines.join(u'\n');
}

QString mediaInfoText(const QString& path) {
    const QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-i"), path};
    LogMan::app().trace(QStringLiteral("X6 ffprobe ") + commandText(arguments));
    const auto session = FFmpegSession::executeProbe(arguments);
    if (!FFmpegSession::isSuccess(session->returnCode()))
        return {};
    // ffprobe prints the stream description on its error output.
    const QString text = session->output().value_or(QString()) + session->allLogsAsString().value_or(QString());
    return text.trimmed();
}

// One line for each stream with its index and type, such as "0,video" and "1,audio". A failed
// probe gives an empty text.
QString streamTypeList(const QString& path) {
    const auto media = probed(QStringLiteral("X7 ffprobe "), path,
                              QStringLiteral("-v quiet -show_entries stream=index,codec_type -of csv=p=0"));
    if (!media)
        return {};
    QStringList lines;
    for (const auto& s : media->streams)
        lines << QStringLiteral("%1,%2").arg(s.index).arg(s.codecType);
    const QString text = lines.join(u'\n');
    LogMan::app().info(QStringLiteral("get media channels origin result: ") + text);
    return text;
}

// Takes the codec of the first audio stream from the text of getMediaAudioChannelsMeta. That text
// is empty when there is no audio; it then splits into one empty line, which is skipped, and
// nothing is returned.
std::optional<QString> audioCodecName(const QString& path) {
    for (const QString& line : getMediaAudioChannelsMeta(path).split(u'\n')) {
        if (!line.contains(QStringLiteral("codec_name=")))
            continue;
        for (const QString& field : line.split(u'|')) {
            if (field.startsWith(QStringLiteral("codec_name="))) {
                // "codec_name=" is 11 characters long; what follows is the name.
                const QString name = field.mid(11);
                return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
            }
        }
        // The first line that mentions a codec decides, and later streams are not tried.
        return std::nullopt;
    }
    return std::nullopt;
}

// Gathers what the file system says of the path into one line for a breadcrumb. It decides nothing
// itself; mediaObstacleOf does that.
QString mediaAccessDiagnostics(const QString& mediaPath, const std::optional<QString>& permissionPath) {
    const QFileInfo media(mediaPath);
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    QStringList items{QStringLiteral("mediaExists=") + flag(media.exists()),
                      QStringLiteral("mediaReadable=") + flag(media.isReadable())};
    if (!permissionPath) {
        items << QStringLiteral("permissionURL=nil");
    } else {
        items << QStringLiteral("permExists=") + flag(QFileInfo::exists(*permissionPath))
              << QStringLiteral("permPath=") + *permissionPath
              << QStringLiteral("isSamePath=") + flag(*permissionPath == mediaPath);
    }
    items << QStringLiteral("isInsideContainer=") + flag(URL::isInAppContainer(mediaPath));
    // The size is added only for an existing file; a folder's size would say nothing of the media.
    if (media.exists() && media.isFile())
        items << QStringLiteral("fileSize=%1").arg(media.size());
    return items.join(QStringLiteral(", "));
}

MediaObstacle mediaObstacleOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // stat needs no right to read the file itself, only to pass through the folders above it. A
    // refusal here is thus about a folder, which is what the text for noPermission says.
    if (::stat(name.constData(), &info) != 0) {
        if (errno == EACCES)
            return MediaObstacle::noPermission;
        // A name that came from bytes that are not UTF-8 has lost them to
        // replacement characters: no file answers to it any more.
        if (path.contains(QChar(QChar::ReplacementCharacter)))
            return MediaObstacle::nameNotReadable;
        return MediaObstacle::missing;
    }
    // This must precede the opening: opening a named pipe for reading would wait until something
    // writes to it.
    if (!S_ISREG(info.st_mode))
        return MediaObstacle::notRegularFile;
    // Opening it is the one test that sees every rule that may refuse it.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    // The file may vanish between stat and open, so a missing file is told apart once more. Any
    // other refusal counts as not readable.
    if (fd < 0)
        return errno == ENOENT ? MediaObstacle::missing : MediaObstacle::notReadable;
    ::close(fd);
    return MediaObstacle::none;
}

// The name is put into the text as given. An obstacle of none falls through to the empty string at
// the end.
QString mediaObstacleText(MediaObstacle obstacle, const QString& name) {
    switch (obstacle) {
    case MediaObstacle::none:
        break;
    case MediaObstacle::missing:
        return Texts::textFileNotFound1().arg(name);
    case MediaObstacle::nameNotReadable:
        return Texts::textFileNameCannotBeReadNotValidUTF81().arg(name);
    case MediaObstacle::noPermission:
        return Texts::textNoPermissionToOpenTheFolderOf1().arg(name);
    case MediaObstacle::notRegularFile:
        return Texts::textNotARegularFile1().arg(name);
    case MediaObstacle::notReadable:
        return Texts::textCannotAccessFile1NoPermissionToReadIt().arg(name);
    }
    return {};
}

// No value means that the file could be opened for reading a moment ago. The text names the file
// without its folder.
std::optional<QString> mediaReadObstacle(const QString& path) {
    const MediaObstacle obstacle = mediaObstacleOf(path);
    if (obstacle == MediaObstacle::none)
        return std::nullopt;
    return mediaObstacleText(obstacle, QFileInfo(path).fileName());
}

} // namespace MediaKit
