// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/AudioTranscription.h"

#include "llm/api/JSONCoding.h"

using namespace JSONCoding;

namespace {

// Turns audio transcription and translation queries into multipart form bodies, and converts them
// and their results to and from JSON. For a form, encode lists the parts in order, the audio
// helpers turn optional fields into optional part values, and MultipartFormDataBodyBuilder
// produces the bytes. The JSON form is a separate path with its own keys: the response format is
// "response_format" as a form part but "responseFormat" in JSON. Both paths take the format's name
// from rawValue.
const QString kAudioContentType = QStringLiteral("audio/mpeg");

// Keeps "not given" apart from "given but empty": a prompt of "" yields a value holding an empty
// text, while an unset prompt yields no value at all.
std::optional<MultipartFormDataEntry::Value> audioText(const std::optional<QString>& value) {
    if (!value)
        return std::nullopt;
    return MultipartFormDataEntry::Value(*value);
}

// Hands the number over as a double, so its spelling in the form is decided by the multipart code
// and not here.
std::optional<MultipartFormDataEntry::Value> audioNumber(const std::optional<double>& value) {
    if (!value)
        return std::nullopt;
    return MultipartFormDataEntry::Value(*value);
}

std::optional<MultipartFormDataEntry::Value> audioFormat(const std::optional<AudioResponseFormat>& value) {
    if (!value)
        return std::nullopt;
    return MultipartFormDataEntry::Value(rawValue(*value));
}

// An absent key is fine and leaves the format unset, but a name that audioResponseFormat doesn't
// know is an error, reported at the key's own path. "VTT" is refused because the match counts
// case.
std::optional<AudioResponseFormat> audioFormatFromJSON(const json& object, const QString& path) {
    const json* value = member(object, "responseFormat");
    if (!value)
        return std::nullopt;
    const QString keyPath = childPath(path, "responseFormat");
    const QString name = string(*value, keyPath);
    if (auto format = audioResponseFormat(name))
        return format;
    throw DecodingFailure{OpenAIErrors::dataCorrupted, keyPath,
                          QStringLiteral("\"%1\" is not an audio response format").arg(name)};
}

// Writes the keys both kinds of query share, in this order. A key that only one of them has must
// be added by its own toJSON afterwards, as the transcription does with its language.
void writeAudioCommon(ordered_json& out, const QByteArray& file, const QString& fileName, const QString& model,
                      const std::optional<AudioResponseFormat>& format, const std::optional<QString>& prompt,
                      const std::optional<double>& temperature) {
    // JSON strings hold text, not arbitrary bytes, so the audio travels as base64; both fromJSON
    // methods read it back through bytes.
    out["file"] = base64(file);
    out["fileName"] = text(fileName);
    out["model"] = text(model);
    if (format)
        out["responseFormat"] = text(rawValue(*format));
    if (prompt)
        out["prompt"] = text(*prompt);
    // JSON has no form for NaN or infinity, hence the detour through finite. The test asks whether
    // a temperature is set, so 0.0 is written too.
    if (temperature)
        out["temperature"] = finite(*temperature, "temperature");
}

} // namespace

QString rawValue(AudioResponseFormat format) {
    switch (format) {
    case AudioResponseFormat::json:
        return QStringLiteral("json");
    case AudioResponseFormat::text:
        return QStringLiteral("text");
    case AudioResponseFormat::verboseJson:
        return QStringLiteral("verbose_json");
    case AudioResponseFormat::srt:
        return QStringLiteral("srt");
    case AudioResponseFormat::vtt:
        break;
    }
    return QStringLiteral("vtt");
}

// The inverse of rawValue, found by trying each listed case. A new format must join this list as
// well as the switch, or its name can be written but not read back. "verbose_json" gives
// verboseJson, whereas "verboseJson" gives nothing.
std::optional<AudioResponseFormat> audioResponseFormat(const QString& text) {
    for (const AudioResponseFormat format :
         {AudioResponseFormat::json, AudioResponseFormat::text, AudioResponseFormat::verboseJson,
          AudioResponseFormat::srt, AudioResponseFormat::vtt})
        if (rawValue(format) == text)
            return format;
    return std::nullopt;
}

// The optional arguments come in another order than in AudioTranslationQuery: prompt and
// temperature stand before the response format here, after it there. Prompt and language have the
// same type, so swapping them still compiles.
AudioTranscriptionQuery::AudioTranscriptionQuery(QByteArray file, QString fileName, QString model,
                                                 std::optional<QString> prompt, std::optional<double> temperature,
                                                 std::optional<QString> language,
                                                 std::optional<AudioResponseFormat> responseFormat)
    : m_file(std::move(file)), m_fileName(std::move(fileName)), m_model(std::move(model)),
      m_responseFormat(responseFormat), m_prompt(std::move(prompt)), m_temperature(temperature),
      m_language(std::move(language)) {}

// The boundary is the caller's choice. A multipart reader splits the body at it, so it must match
// the one announced in the request's content type and must not occur inside the audio or the
// texts.
QByteArray AudioTranscriptionQuery::encode(const QString& boundary) const {
    using E = MultipartFormDataEntry;
    // File and model are plain fields and go in as they are, even when empty; the other four pass
    // through the helpers, which keep an unset field unset.
    return MultipartFormDataBodyBuilder(boundary,
                                        {
                                            E::file(QStringLiteral("file"), m_fileName, m_file, kAudioContentType),
                                            E::string(QStringLiteral("model"), m_model),
                                            E::string(QStringLiteral("prompt"), audioText(m_prompt)),
                                            E::string(QStringLiteral("temperature"), audioNumber(m_temperature)),
                                            E::string(QStringLiteral("language"), audioText(m_language)),
                                            E::string(QStringLiteral("response_format"), audioFormat(m_responseFormat)),
                                        })
        .build();
}

ordered_json AudioTranscriptionQuery::toJSON() const {
    ordered_json out = ordered_json::object();
    writeAudioCommon(out, m_file, m_fileName, m_model, m_responseFormat, m_prompt, m_temperature);
    if (m_language)
        out["language"] = text(*m_language);
    return out;
}

// Checks for an object first, since the lookups that follow work on its keys. C++ leaves the
// evaluation order of constructor arguments open, so when several keys are bad, which of them is
// reported depends on the compiler.
AudioTranscriptionQuery AudioTranscriptionQuery::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    return AudioTranscriptionQuery(bytes(required(value, "file", path), childPath(path, "file")),
                                   requiredString(value, "fileName", path), requiredString(value, "model", path),
                                   optionalString(value, "prompt", path), optionalNumber(value, "temperature", path),
                                   optionalString(value, "language", path), audioFormatFromJSON(value, path));
}

// Values are stored unchecked: neither the model's name nor the temperature's range is tested
// here.
AudioTranslationQuery::AudioTranslationQuery(QByteArray file, QString fileName, QString model,
                                             std::optional<AudioResponseFormat> responseFormat,
                                             std::optional<QString> prompt, std::optional<double> temperature)
    : m_file(std::move(file)), m_fileName(std::move(fileName)), m_model(std::move(model)),
      m_responseFormat(responseFormat), m_prompt(std::move(prompt)), m_temperature(temperature) {}

// Differs from the transcription's form in two ways: there is no language part, and the response
// format comes before the temperature.
QByteArray AudioTranslationQuery::encode(const QString& boundary) const {
    using E = MultipartFormDataEntry;
    return MultipartFormDataBodyBuilder(boundary,
                                        {
                                            E::file(QStringLiteral("file"), m_fileName, m_file, kAudioContentType),
                                            E::string(QStringLiteral("model"), m_model),
                                            E::string(QStringLiteral("prompt"), audioText(m_prompt)),
                                            E::string(QStringLiteral("response_format"), audioFormat(m_responseFormat)),
                                            E::string(QStringLiteral("temperature"), audioNumber(m_temperature)),
                                        })
        .build();
}

// The shared keys are the whole JSON form, so a change to writeAudioCommon changes this output
// directly.
ordered_json AudioTranslationQuery::toJSON() const {
    ordered_json out = ordered_json::object();
    writeAudioCommon(out, m_file, m_fileName, m_model, m_responseFormat, m_prompt, m_temperature);
    return out;
}

// The arguments follow this class's constructor, with the format ahead of prompt and temperature.
// A "language" key in the input is not read.
AudioTranslationQuery AudioTranslationQuery::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    return AudioTranslationQuery(bytes(required(value, "file", path), childPath(path, "file")),
                                 requiredString(value, "fileName", path), requiredString(value, "model", path),
                                 audioFormatFromJSON(value, path), optionalString(value, "prompt", path),
                                 optionalNumber(value, "temperature", path));
}

// Inside this struct the field named text hides the function of the same name, so the call needs
// its JSONCoding qualifier in spite of the using directive.
ordered_json AudioTranscriptionResult::toJSON() const {
    ordered_json out = ordered_json::object();
    out["text"] = JSONCoding::text(text);
    return out;
}

// Only "text" is looked up, and it must be there: a reply without it fails to decode instead of
// giving an empty result.
AudioTranscriptionResult AudioTranscriptionResult::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    return {requiredString(value, "text", path)};
}

// The qualifier is needed for the same reason as in AudioTranscriptionResult: the field hides the
// function.
ordered_json AudioTranslationResult::toJSON() const {
    ordered_json out = ordered_json::object();
    out["text"] = JSONCoding::text(text);
    return out;
}

AudioTranslationResult AudioTranslationResult::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    return {requiredString(value, "text", path)};
}
