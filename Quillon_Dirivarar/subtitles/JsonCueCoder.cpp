#include "subtitles/SubtitlesCoder.h"

#include <nlohmann/json.hpp>

Subtitles Subtitles::Coder::JSON::decode(const QByteArray& data, TextEncoding) const {
    return Subtitles::fromJson(nlohmann::json::parse(data.begin(), data.end()));
}

QByteArray Subtitles::Coder::JSON::encode(const Subtitles& subtitles, TextEncoding) const {
    return QByteArray::fromStdString(subtitles.toJson().dump());
}

Subtitles Subtitles::Coder::JSON::decode(const QString& text) const {
    const auto bytes = TextEncodingKit::encode(text, TextEncoding::utf8);
    if (!bytes)
        throw SubTitlesError::invalidEncoding();
    return decode(*bytes, TextEncoding::utf8);
}

QString Subtitles::Coder::JSON::encode(const Subtitles& subtitles) const {
    const auto text = TextEncodingKit::decode(encode(subtitles, TextEncoding::utf8), TextEncoding::utf8);
    if (!text)
        throw SubTitlesError::invalidEncoding();
    return *text;
}
