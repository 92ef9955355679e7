// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/AudioSpeech.h"

#include "llm/api/JSONCoding.h"
#include "llm/api/Models.h"
#include "llm/api/Requests.h"

#include <cstdio>

using namespace JSONCoding;

namespace {

// Builds, corrects and converts the body of a text-to-speech request. The public constructor sends
// the model through validModel and the speed through speedText, so a query built that way stores a
// permitted model and a speed that is already text; toJSON then writes the stored fields as they
// stand. fromJSON starts from the private default constructor and fills the fields from the JSON,
// so neither correction runs there. The rawValue overloads for voice and format supply the names
// used in both directions.
void printSpeechLine(const char* line) {
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Searches the given cases for the one whose rawValue equals the string, so writing and reading
// share one set of names. A new case must be added both to rawValue and to the array passed in, or
// its name is refused here. The match is exact: "Alloy" throws.
template <class Enum, std::size_t N>
Enum speechEnumFromJSON(const json& value, const QString& path, const std::array<Enum, N>& all, const char* what) {
    const QString name = string(value, path);
    for (const Enum item : all)
        if (AudioSpeechQuery::rawValue(item) == name)
            return item;
    // Both texts go into one arg call, which replaces in a single pass, so a name that itself
    // contains "%2" stays as it is.
    throw DecodingFailure{OpenAIErrors::dataCorrupted, path,
                          QStringLiteral("\"%1\" is not a %2").arg(name, QLatin1String(what))};
}

} // namespace

// The switch has no default label, so a compiler with switch warnings on can point out a case that
// was added but not handled. The last case leaves the switch to share the final return.
QString AudioSpeechQuery::rawValue(AudioSpeechVoice voice) {
    switch (voice) {
    case AudioSpeechVoice::alloy:
        return QStringLiteral("alloy");
    case AudioSpeechVoice::echo:
        return QStringLiteral("echo");
    case AudioSpeechVoice::fable:
        return QStringLiteral("fable");
    case AudioSpeechVoice::onyx:
        return QStringLiteral("onyx");
    case AudioSpeechVoice::nova:
        return QStringLiteral("nova");
    case AudioSpeechVoice::shimmer:
        break;
    }
    return QStringLiteral("shimmer");
}

QString AudioSpeechQuery::rawValue(AudioSpeechResponseFormat format) {
    switch (format) {
    case AudioSpeechResponseFormat::mp3:
        return QStringLiteral("mp3");
    case AudioSpeechResponseFormat::opus:
        return QStringLiteral("opus");
    case AudioSpeechResponseFormat::aac:
        return QStringLiteral("aac");
    case AudioSpeechResponseFormat::flac:
        break;
    }
    return QStringLiteral("flac");
}

double AudioSpeechQuery::rawValue(Speed speed) {
    switch (speed) {
    case Speed::normal:
        return 1.0;
    case Speed::max:
        return 4.0;
    case Speed::min:
        break;
    }
    return 0.25;
}

// Comparing doubles with == works here because 1.0, 4.0 and 0.25 are exact in binary. A value such
// as 1.5, or NaN, matches no case.
std::optional<AudioSpeechQuery::Speed> AudioSpeechQuery::speed(double value) {
    for (const Speed speed : {Speed::normal, Speed::max, Speed::min})
        if (rawValue(speed) == value)
            return speed;
    return std::nullopt;
}

// toJSON and fromJSON spell their keys as literals, so a key changed here must be changed there as
// well.
QString AudioSpeechQuery::rawValue(CodingKeys key) {
    switch (key) {
    case CodingKeys::model:
        return QStringLiteral("model");
    case CodingKeys::input:
        return QStringLiteral("input");
    case CodingKeys::voice:
        return QStringLiteral("voice");
    case CodingKeys::responseFormat:
        return QStringLiteral("response_format");
    case CodingKeys::speed:
        break;
    }
    return QStringLiteral("speed");
}

AudioSpeechQuery::AudioSpeechQuery(const QString& model, std::optional<QString> input, AudioSpeechVoice voice,
                                   AudioSpeechResponseFormat responseFormat, std::optional<double> speed)
    : m_model(validModel(model)), m_input(std::move(input)), m_voice(voice), m_responseFormat(responseFormat),
      m_speed(speedText(speed)) {}

QString AudioSpeechQuery::validModel(const QString& model) {
    if (model == Model::tts_1 || model == Model::tts_1_hd)
        return model;
    printSpeechLine("[AudioSpeech] 'AudioSpeechQuery' must have a valid Text-To-Speech model, 'tts-1' or 'tts-1-hd'. "
                    "Setting model to 'tts-1'.");
    return Model::tts_1;
}

// Works on a number and turns it into text only at the end. 5.0 becomes 4.0 and 0.1 becomes 0.25,
// each with a notice; 1.5 passes through silently, and so does the default of 1.0.
QString AudioSpeechQuery::speedText(std::optional<double> speed) {
    double value = rawValue(Speed::normal);
    if (speed) {
        const double low = rawValue(Speed::min);
        const double high = rawValue(Speed::max);
        // A speed that is no number is neither at nor past a bound: it goes as "nan"
        // and the service judges it.
        if (*speed <= low || *speed >= high) {
            printSpeechLine("[AudioSpeech] Speed value must be between 0.25 and 4.0. Setting value to closest valid.");
            value = *speed <= low ? low : high;
        } else {
            value = *speed;
        }
    }
    return MultipartFormDataBodyBuilder::valueText(value);
}

// ordered_json keeps insertion order, so the order of these statements is the order of the keys.
ordered_json AudioSpeechQuery::toJSON() const {
    ordered_json out = ordered_json::object();
    out["model"] = text(m_model);
    if (m_input)
        out["input"] = text(*m_input);
    out["voice"] = text(rawValue(m_voice));
    out["response_format"] = text(rawValue(m_responseFormat));
    // Set for every query from the public constructor, since speedText returns text even without a
    // speed; a decoded query may lack it.
    if (m_speed)
        out["speed"] = text(*m_speed);
    return out;
}

AudioSpeechQuery AudioSpeechQuery::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    // Going round the public constructor keeps the decoded values: a model named "tts-2" stays
    // "tts-2" instead of becoming "tts-1".
    AudioSpeechQuery query;
    query.m_model = requiredString(value, "model", path);
    query.m_input = optionalString(value, "input", path);
    query.m_voice = speechEnumFromJSON(required(value, "voice", path), childPath(path, "voice"), allVoices, "voice");
    query.m_responseFormat =
        speechEnumFromJSON(required(value, "response_format", path), childPath(path, "response_format"),
                           allResponseFormats, "speech format");
    query.m_speed = optionalString(value, "speed", path);
    return query;
}
