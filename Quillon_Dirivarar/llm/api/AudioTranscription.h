// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "llm/api/Requests.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// What the service answers a transcription or translation with. Only "json"
// and "verbose_json" answers decode into a result; the others are plain text
// or subtitle files and end in the result's decoding error.
enum class AudioResponseFormat { json, text, verboseJson, srt, vtt };
QString rawValue(AudioResponseFormat format);
std::optional<AudioResponseFormat> audioResponseFormat(const QString& rawValue);

// An audio file to turn into text in its own language, sent as a multipart
// form: the file (always as "audio/mpeg"), the model, then prompt,
// temperature, language and response format when given.
class AudioTranscriptionQuery : public MultipartFormDataBodyEncodable {
public:
    AudioTranscriptionQuery(QByteArray file, QString fileName, QString model,
                            std::optional<QString> prompt = std::nullopt,
                            std::optional<double> temperature = std::nullopt,
                            std::optional<QString> language = std::nullopt,
                            std::optional<AudioResponseFormat> responseFormat = std::nullopt);

    const QByteArray& file() const { return m_file; }
    const QString& fileName() const { return m_fileName; }
    const QString& model() const { return m_model; }
    const std::optional<AudioResponseFormat>& responseFormat() const { return m_responseFormat; }
    const std::optional<QString>& prompt() const { return m_prompt; }
    const std::optional<double>& temperature() const { return m_temperature; }
    const std::optional<QString>& language() const { return m_language; }

    QByteArray encode(const QString& boundary) const override;

    friend bool operator==(const AudioTranscriptionQuery& a, const AudioTranscriptionQuery& b) {
        return a.m_file == b.m_file && a.m_fileName == b.m_fileName && a.m_model == b.m_model &&
               a.m_responseFormat == b.m_responseFormat && a.m_prompt == b.m_prompt &&
               a.m_temperature == b.m_temperature && a.m_language == b.m_language;
    }
    // The JSON form (never sent by the client) uses the field names as keys,
    // the file as base64. Throws JSONCoding::DecodingFailure.
    nlohmann::ordered_json toJSON() const;
    static AudioTranscriptionQuery fromJSON(const nlohmann::json& value, const QString& path);

private:
    QByteArray m_file;
    QString m_fileName;
    QString m_model;
    std::optional<AudioResponseFormat> m_responseFormat;
    std::optional<QString> m_prompt;
    std::optional<double> m_temperature;
    std::optional<QString> m_language;
};

// An audio file to turn into English text: as a transcription without a
// language, its parts in the order file, model, prompt, response format,
// temperature.
class AudioTranslationQuery : public MultipartFormDataBodyEncodable {
public:
    AudioTranslationQuery(QByteArray file, QString fileName, QString model,
                          std::optional<AudioResponseFormat> responseFormat = std::nullopt,
                          std::optional<QString> prompt = std::nullopt,
                          std::optional<double> temperature = std::nullopt);

    const QByteArray& file() const { return m_file; }
    const QString& fileName() const { return m_fileName; }
    const QString& model() const { return m_model; }
    const std::optional<AudioResponseFormat>& responseFormat() const { return m_responseFormat; }
    const std::optional<QString>& prompt() const { return m_prompt; }
    const std::optional<double>& temperature() const { return m_temperature; }

    QByteArray encode(const QString& boundary) const override;

    friend bool operator==(const AudioTranslationQuery& a, const AudioTranslationQuery& b) {
        return a.m_file == b.m_file && a.m_fileName == b.m_fileName && a.m_model == b.m_model &&
               a.m_responseFormat == b.m_responseFormat && a.m_prompt == b.m_prompt &&
               a.m_temperature == b.m_temperature;
    }
    nlohmann::ordered_json toJSON() const;
    static AudioTranslationQuery fromJSON(const nlohmann::json& value, const QString& path);

private:
    QByteArray m_file;
    QString m_fileName;
    QString m_model;
    std::optional<AudioResponseFormat> m_responseFormat;
    std::optional<QString> m_prompt;
    std::optional<double> m_temperature;
};

// The text of a transcription; other keys of the reply (segments and the
// like) are dropped.
struct AudioTranscriptionResult {
    QString text;

    friend bool operator==(const AudioTranscriptionResult&, const AudioTranscriptionResult&) = default;
    nlohmann::ordered_json toJSON() const;
    static AudioTranscriptionResult fromJSON(const nlohmann::json& value, const QString& path);
};

struct AudioTranslationResult {
    QString text;

    friend bool operator==(const AudioTranslationResult&, const AudioTranslationResult&) = default;
    nlohmann::ordered_json toJSON() const;
    static AudioTranslationResult fromJSON(const nlohmann::json& value, const QString& path);
};
