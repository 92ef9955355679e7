// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/MediaKit.h"
#include "media/MediaTypes.h"
#include "media/WavExtraction.h"
#include "texts/Texts.h"

#include "shared/LogMan.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QStringDecoder>

// Pulls a media file's text subtitle streams out into SRT files with ffmpeg and hands their text
// to the project as snapshot tasks. The codec decides the ffmpeg arguments and whether markup must
// be stripped afterwards; a codec without a known handling is passed over. Extraction runs over
// the streams first, then the written files are read back and delivered. The JSON functions store
// and restore a stream's description, leaving out the optional fields that are unset.
void to_json(nlohmann::json& json, const TMediaSubtitleInfo& info) {
    json = nlohmann::json{{"index", info.index},
                          {"codec", info.codec.toStdString()},
                          {"language", info.language.toStdString()},
                          {"isNeedCleanHTML", info.isNeedCleanHTML}};
    if (info.subFileName)
        json["subFileName"] = info.subFileName->toStdString();
    if (info.title)
        json["title"] = info.title->toStdString();
}

// The first four keys are required: at() throws when one is missing. An absent optional key resets
// its field, so no older value in info survives.
void from_json(const nlohmann::json& json, TMediaSubtitleInfo& info) {
    info.index = json.at("index").get<int>();
    info.codec = QString::fromStdString(json.at("codec").get<std::string>());
    info.language = QString::fromStdString(json.at("language").get<std::string>());
    info.isNeedCleanHTML = json.at("isNeedCleanHTML").get<bool>();
    info.subFileName = json.contains("subFileName")
                           ? std::optional<QString>(QString::fromStdString(json["subFileName"].get<std::string>()))
                           : std::nullopt;
    info.title = json.contains("title")
                     ? std::optional<QString>(QString::fromStdString(json["title"].get<std::string>()))
                     : std::nullopt;
}

namespace MediaKit {
namespace {

struct CodecHandling {
    const char* option;
    const char* value;
    bool cleanHTML;
};

// Text formats are converted to SRT, and their result is marked for stripping because styling can
// survive as tags; a stream already named "srt" is copied as it is.
std::optional<CodecHandling> handlingOf(const QString& codec) {
    if (codec == u"ass" || codec == u"subrip" || codec == u"mov_text" || codec == u"webvtt")
        return CodecHandling{"-c:s", "srt", true};
    if (codec == u"srt")
        return CodecHandling{"-c", "copy", false};
    return std::nullopt; // picture-based and unknown formats
}

// UTF-8 unless a byte-order mark says otherwise; bytes that are not UTF-8 are read as Latin-1.
std::optional<QString> readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // Without an expected first character, only a byte-order mark is recognised here, so plain
    // text goes on to the UTF-8 attempt.
    if (const auto encoding = QStringConverter::encodingForData(bytes))
        return QStringDecoder(*encoding).decode(bytes);
    QStringDecoder utf8(QStringConverter::Utf8);
    // The decoder works when its result becomes a QString, so the type must be spelled out: with
    // auto, hasError() would be asked before any byte was decoded. One bad byte, such as a lone
    // 0xE9, turns the whole file to Latin-1.
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

// The index counts all streams of the input, not just subtitles: an "ass" stream with index 3
// gives "-map 0:3 -c:s srt".
std::optional<QStringList> embeddedSubtitleArguments(const TMediaSubtitleInfo& stream, const QString& mediaPath,
                                                     const QString& outputPath) {
    const auto handling = handlingOf(stream.codec);
    if (!handling)
        return std::nullopt;
    // "-y": a file left by an earlier extraction must not make this one fail.
    return QStringList{QStringLiteral("-i"),
                       mediaPath,
                       QStringLiteral("-hide_banner"),
                       QStringLiteral("-y"),
                       QStringLiteral("-map"),
                       QStringLiteral("0:%1").arg(stream.index),
                       QString::fromLatin1(handling->option),
                       QString::fromLatin1(handling->value),
                       outputPath};
}

// The list is taken by value, so the file names and flags set here stay out of the caller's copy.
void extractEmbeddedSubtitles(QList<TMediaSubtitleInfo> streams, const QString& mediaPath, const QString& folder,
                              WavExtractTarget& target, const CancelToken& cancel) {
    target.writeExtraState(Texts::textExtractingEmbeddedSubtitles());
    QStringList names;
    for (auto& stream : streams) {
        const QString name = QStringLiteral("embed_sub_%1.srt").arg(stream.index);
        const auto arguments = embeddedSubtitleArguments(stream, mediaPath, QDir(folder).filePath(name));
        if (!arguments)
            continue;
        LogMan::app().trace(QStringLiteral("ffmpeg ") + commandText(*arguments));
        const auto session = FFmpegSession::execute(*arguments, cancel);
        const QString output = session->allLogsAsString().value_or(QString()).trimmed();
        if (FFmpegSession::isSuccess(session->returnCode())) {
            names << name;
            stream.subFileName = name;
            // handlingOf has a value here, since a codec without one got no arguments and was
            // skipped above.
            stream.isNeedCleanHTML = handlingOf(stream.codec)->cleanHTML;
            LogMan::app().trace(QStringLiteral("export result ") + output);
        } else if (!output.isEmpty()) {
            // One failed stream is logged and the loop goes on with the rest.
            LogMan::app().error(output);
        }
    }
    if (names.isEmpty()) {
        target.writeExtraState(std::nullopt);
        return;
    }
    for (const auto& stream : streams) {
        if (!stream.subFileName)
            continue;
        auto srt = readText(QDir(folder).filePath(*stream.subFileName));
        if (!srt)
            continue;
        target.createSnapshotTask(stream, stream.isNeedCleanHTML ? stripSubtitleMarkup(*srt) : *srt);
    }
    target.writeEmbeddedSubtitlesImported(names);
}

} // namespace MediaKit
