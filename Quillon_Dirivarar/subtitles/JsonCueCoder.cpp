// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubtitlesCoder.h"

#include "texts/Texts.h"

#include <nlohmann/json.hpp>

namespace {

// A cue list nests four levels deep (document, cue list, cue, time); other
// writers' extra keys get some room beyond that. Deeper input is refused as
// soon as it is met, before the reader has built anything for it.
constexpr int kMaxNesting = 32;

} // namespace

// Each cue object of the document's "cues" is read into a cue as soon as it
// is complete and then dropped from the JSON tree, so that the tree never
// holds more than one cue: the whole tree of a large file would take several
// times the file's size. What is left of the tree is then read as ever, for
// the errors of a list that is no list or holds other things than objects.
Subtitles Subtitles::Coder::JSON::decode(const QByteArray& data, TextEncoding) const {
    using Event = nlohmann::json::parse_event_t;
    std::vector<Cue> cues;
    bool inCueList = false;
    const nlohmann::json::parser_callback_t take = [&](int depth, Event event, nlohmann::json& parsed) {
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            if (depth >= kMaxNesting)
                throw nlohmann::json::other_error::create(
                    502, Texts::textJSONNestedMoreThan1LevelsDeep().arg(kMaxNesting).toStdString(), nullptr);
            return true;
        case Event::key:
            if (depth == 1) {
                // A key given twice counts with its last value.
                inCueList = parsed.get_ref<const std::string&>() == "cues";
                if (inCueList)
                    cues.clear();
            }
            return true;
        case Event::object_end:
            if (depth == 2 && inCueList) {
                cues.push_back(Cue::fromJson(parsed));
                return false;
            }
            return true;
        default:
            return true;
        }
    };
    const nlohmann::json rest = nlohmann::json::parse(data.begin(), data.end(), take);
    Subtitles::fromJson(rest);
    return Subtitles::unsorted(std::move(cues));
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
