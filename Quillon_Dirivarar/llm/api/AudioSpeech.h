// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <array>
#include <optional>

// The body of a text-to-speech request. Its constructor corrects two inputs
// before anything is sent: a model other than the two speech models becomes
// "tts-1", and the speed is forced into 0.25 to 4.0 and kept as text; each
// correction is one line on standard output. A decoded query is taken as it
// is, corrections aside.
class AudioSpeechQuery {
public:
    enum class AudioSpeechVoice { alloy, echo, fable, onyx, nova, shimmer };
    static constexpr std::array<AudioSpeechVoice, 6> allVoices = {AudioSpeechVoice::alloy, AudioSpeechVoice::echo,
                                                                  AudioSpeechVoice::fable, AudioSpeechVoice::onyx,
                                                                  AudioSpeechVoice::nova,  AudioSpeechVoice::shimmer};
    static QString rawValue(AudioSpeechVoice voice);

    enum class AudioSpeechResponseFormat { mp3, opus, aac, flac };
    static constexpr std::array<AudioSpeechResponseFormat, 4> allResponseFormats = {
        AudioSpeechResponseFormat::mp3, AudioSpeechResponseFormat::opus, AudioSpeechResponseFormat::aac,
        AudioSpeechResponseFormat::flac};
    static QString rawValue(AudioSpeechResponseFormat format);

    // The speed's default and bounds; not part of the JSON.
    enum class Speed { normal, max, min };
    static double rawValue(Speed speed);
    // The case with exactly this value; none for any other.
    static std::optional<Speed> speed(double rawValue);

    enum class CodingKeys { model, input, voice, responseFormat, speed };
    static QString rawValue(CodingKeys key);

    AudioSpeechQuery(const QString& model, std::optional<QString> input,
                     AudioSpeechVoice voice = AudioSpeechVoice::alloy,
                     AudioSpeechResponseFormat responseFormat = AudioSpeechResponseFormat::mp3,
                     std::optional<double> speed = std::nullopt);

    // "tts-1" or "tts-1-hd" as given (case counts); anything else becomes "tts-1".
    static QString validModel(const QString& model);
    // The speed as text: 1.0 when none is given; at or past a bound, the bound;
    // otherwise the speed in its shortest form with at least one decimal.
    static QString speedText(std::optional<double> speed);

    const QString& model() const { return m_model; }
    const std::optional<QString>& input() const { return m_input; }
    AudioSpeechVoice voice() const { return m_voice; }
    AudioSpeechResponseFormat responseFormat() const { return m_responseFormat; }
    const std::optional<QString>& speedValue() const { return m_speed; } // "speed"

    friend bool operator==(const AudioSpeechQuery&, const AudioSpeechQuery&) = default;
    // "speed" is written as a JSON string.
    nlohmann::ordered_json toJSON() const;
    // Throws JSONCoding::DecodingFailure.
    static AudioSpeechQuery fromJSON(const nlohmann::json& value, const QString& path);

private:
    AudioSpeechQuery() = default;

    QString m_model;
    std::optional<QString> m_input;
    AudioSpeechVoice m_voice = AudioSpeechVoice::alloy;
    AudioSpeechResponseFormat m_responseFormat = AudioSpeechResponseFormat::mp3;
    std::optional<QString> m_speed;
};

// The audio of a speech reply: the body exactly as received.
struct AudioSpeechResult {
    std::optional<QByteArray> audioData;
};
