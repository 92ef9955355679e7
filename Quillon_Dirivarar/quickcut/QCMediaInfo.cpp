// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/QCMediaInfo.h"

#include "quickcut/QuickCutStates.h"
#include "velkkit/NumberText.h"
#include "vocab/VideoTime.h"

#include <nlohmann/json.hpp>

#include <QStringList>

#include <cmath>

namespace QCMediaInfo {
namespace {

using nlohmann::json;

// A missing or mistyped member reads as empty text or 0, as ffprobe leaves
// members out freely.
QString textOf(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end())
        return {};
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    // A number is given as its JSON text, so a sample rate of 48000 reads the same whether stored
    // as a number or as a string.
    if (it->is_number())
        return QString::fromStdString(it->dump());
    return {};
}

double numberOf(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end())
        return 0;
    if (it->is_number())
        return it->get<double>();
    if (it->is_string()) {
        bool ok = false;
        const double value = QString::fromStdString(it->get<std::string>()).toDouble(&ok);
        return ok && std::isfinite(value) ? value : 0;
    }
    return 0;
}

std::optional<json> parsed(const QString& text) {
    // With exceptions switched off, malformed text gives a discarded value instead of a throw. A
    // valid document whose root is not an object is refused as well.
    const json document = json::parse(text.trimmed().toStdString(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    return document;
}

// Expects a fraction: "25/1" gives 25, while "25" alone, "0/0" or parts that are not numbers give
// empty text.
QString frameRateText(const QString& rate) {
    const QStringList parts = rate.split(u'/');
    if (parts.size() != 2)
        return {};
    bool okN = false;
    bool okD = false;
    const double n = parts[0].toDouble(&okN);
    const double d = parts[1].toDouble(&okD);
    if (!okN || !okD)
        return {};
    // As the media has it: 30000/1001 is 29.97, not 30.
    return d == 0 ? QString() : Double::trimmedText(Double::rounded(n / d, 3));
}

// Adds two lines for each video stream that is not a cover, but describes only the first audio
// stream; audioDescribed carries that over from one call to the next. Other stream types add
// nothing.
void describeStream(const json& stream, bool& audioDescribed, QList<QCProbeInfo>& lines) {
    const QString type = textOf(stream, "codec_type");
    const QString codec = textOf(stream, "codec_name");
    if (type == QLatin1String("video")) {
        if (codec == QLatin1String("mjpeg"))
            return; // a cover picture
        lines << makeProbeInfo(QStringLiteral("textVideoCodec"), codec);
        lines << makeProbeInfo(QStringLiteral("textResolution"),
                               resolutionText(qint64(numberOf(stream, "width")), qint64(numberOf(stream, "height")),
                                              textOf(stream, "display_aspect_ratio"), textOf(stream, "r_frame_rate")));
    } else if (type == QLatin1String("audio") && !audioDescribed) {
        lines << makeProbeInfo(QStringLiteral("textAudioCodec"), codec);
        lines << makeProbeInfo(QStringLiteral("textSampleRate"), textOf(stream, "sample_rate"));
        const qint64 channels = qint64(numberOf(stream, "channels"));
        // Two channels with a named layout give "stereo 2"; a single channel or a missing layout
        // gives "mono".
        const bool stereo = !textOf(stream, "channel_layout").isEmpty() && channels > 1;
        lines << makeProbeInfo(QStringLiteral("textAudioChannel"),
                               stereo ? QStringLiteral("stereo ") + QString::number(channels) : QStringLiteral("mono"));
        audioDescribed = true;
    }
}

} // namespace

QString resolutionText(qint64 width, qint64 height, const QString& aspect, const QString& frameRate) {
    // Width 1920, height 1080, aspect 16:9 and rate 25/1 give "1920 * 1080 16:9 25". The last two
    // texts go in with one call, so a percent sign in the aspect is not taken for a placeholder.
    return QStringLiteral("%1 * %2 %3 %4").arg(width).arg(height).arg(aspect, frameRateText(frameRate));
}

// Fails only when the text is no JSON object or has no streams. Missing format data still gives
// lines, with an empty duration and a size of 0.
std::optional<QList<QCProbeInfo>> probeLines(const QString& probeJSON) {
    const auto document = parsed(probeJSON);
    if (!document)
        return std::nullopt;
    const auto streams = document->find("streams");
    if (streams == document->end() || !streams->is_array() || streams->empty())
        return std::nullopt;
    // The empty object stands in for a missing or mistyped format, so the lookups below simply
    // find nothing.
    const json format =
        document->contains("format") && (*document)["format"].is_object() ? (*document)["format"] : json::object();
    QList<QCProbeInfo> lines;
    const double duration = numberOf(format, "duration");
    lines << makeProbeInfo(QStringLiteral("textDuration"), duration > 0 ? VideoTime(duration).text(0) : QString());
    lines << makeProbeInfo(QStringLiteral("textSize"), Int64::fileSizeText(qint64(numberOf(format, "size"))));
    // Counts every entry, including cover pictures and streams that get no lines of their own.
    lines << makeProbeInfo(QStringLiteral("textTracks"), QString::number(streams->size()));
    bool audioDescribed = false;
    for (const json& stream : *streams)
        if (stream.is_object())
            describeStream(stream, audioDescribed, lines);
    return lines;
}

// When the probe text cannot be parsed, the result is the location alone; otherwise the JSON
// follows after a blank line, indented anew by two spaces.
QString readMeText(const QString& mediaLocation, const QString& probeJSON) {
    QStringList paragraphs{mediaLocation};
    if (const auto document = parsed(probeJSON))
        paragraphs << QString::fromStdString(document->dump(2));
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace QCMediaInfo
