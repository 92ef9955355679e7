#include "subtitles/SubtitlesCoder.h"

#include <nlohmann/json.hpp>

namespace {

// A cue list nests four levels deep (document, cue list, cue, time); other
// writers' extra keys get some room beyond that. Deeper input is refused as
// soon as it is met, before the reader has built anything for it.
constexpr int kMaxNesting = 32;

nlohmann::json parseBounded(const QByteArray& data) {
    const nlohmann::json::parser_callback_t bound = [](int depth, nlohmann::json::parse_event_t event,
                                                       nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= kMaxNesting)
            throw nlohmann::json::other_error::create(
                502, "JSON nested more than " + std::to_string(kMaxNesting) + " levels deep", nullptr);
        return true;
    };
    return nlohmann::json::parse(data.begin(), data.end(), bound);
}

} // namespace

Subtitles Subtitles::Coder::JSON::decode(const QByteArray& data, TextEncoding) const {
    return Subtitles::fromJson(parseBounded(data));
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
