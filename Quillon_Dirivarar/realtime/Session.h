// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "realtime/WireEnum.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace Realtime {

namespace SessionCases {
struct Modality {
    enum Case { text, audio };
    static constexpr std::array<const char*, 2> raw{"text", "audio"};
};
struct Voice {
    enum Case { alloy, echo, fable, onyx, nova, shimmer };
    static constexpr std::array<const char*, 6> raw{"alloy", "echo", "fable", "onyx", "nova", "shimmer"};
};
struct AudioFormat {
    enum Case { pcm16, g711_ulaw, g711_alaw };
    static constexpr std::array<const char*, 3> raw{"pcm16", "g711_ulaw", "g711_alaw"};
};
struct TurnDetectionType {
    enum Case { serverVad, none };
    static constexpr std::array<const char*, 2> raw{"server_vad", "none"};
};
struct JSONType {
    enum Case { integer, string, boolean, array, object, number, null };
    static constexpr std::array<const char*, 7> raw{"integer", "string", "boolean", "array",
                                                    "object",  "number", "null"};
};
} // namespace SessionCases

// The configuration of one realtime session as the service reports it; the
// client sends back only changed copies of what it was told.
struct Session {
    using Modality = WireEnum<SessionCases::Modality>;
    using Voice = WireEnum<SessionCases::Voice>;
    using AudioFormat = WireEnum<SessionCases::AudioFormat>;

    struct InputAudioTranscription {
        QString model;

        friend bool operator==(const InputAudioTranscription&, const InputAudioTranscription&) = default;
        ordered_json toJSON(const QString& path) const;
        static InputAudioTranscription fromJSON(const json& value, const QString& path);
    };

    struct TurnDetection {
        using TurnDetectionType = WireEnum<SessionCases::TurnDetectionType>;

        TurnDetectionType type = TurnDetectionType::serverVad;
        double threshold = 0;
        qint64 prefixPaddingMs = 0;
        qint64 silenceDurationMs = 0;

        friend bool operator==(const TurnDetection&, const TurnDetection&) = default;
        // Throws Wire::EncodingFailure for a threshold that is not finite.
        ordered_json toJSON(const QString& path) const;
        static TurnDetection fromJSON(const json& value, const QString& path);
    };

    // A function the model may call, with the JSON Schema of its arguments.
    struct Tool {
        struct FunctionParameters {
            using JSONType = WireEnum<SessionCases::JSONType>;

            // One named argument.
            struct Property {
                // The elements of an array argument; their members are properties again.
                struct Items {
                    JSONType type = JSONType::string;
                    std::optional<std::map<QString, Property>> properties;
                    std::optional<QString> pattern;
                    std::optional<QString> const_;
                    std::optional<QStringList> enum_;
                    std::optional<qint64> multipleOf;
                    std::optional<double> minimum;
                    std::optional<double> maximum;
                    std::optional<qint64> minItems;
                    std::optional<qint64> maxItems;
                    std::optional<bool> uniqueItems;

                    // Out of line: Property is not complete here.
                    friend bool operator==(const Items&, const Items&);
                    ordered_json toJSON(const QString& path) const;
                    static Items fromJSON(const json& value, const QString& path);
                };

                JSONType type = JSONType::string;
                std::optional<QString> description;
                std::optional<QString> format;
                std::optional<Items> items;
                std::optional<QStringList> required;
                std::optional<QString> pattern;
                std::optional<QString> const_;
                std::optional<QStringList> enum_;
                std::optional<qint64> multipleOf;
                std::optional<double> minimum;
                std::optional<double> maximum;
                std::optional<qint64> minItems;
                std::optional<qint64> maxItems;
                std::optional<bool> uniqueItems;

                friend bool operator==(const Property&, const Property&) = default;
                ordered_json toJSON(const QString& path) const;
                static Property fromJSON(const json& value, const QString& path);
            };

            JSONType type = JSONType::object;
            std::optional<std::map<QString, Property>> properties;
            std::optional<QStringList> required;
            std::optional<QString> pattern;
            std::optional<QString> const_;
            std::optional<QStringList> enum_;
            std::optional<qint64> multipleOf;
            std::optional<qint64> minimum;
            std::optional<qint64> maximum;

            friend bool operator==(const FunctionParameters&, const FunctionParameters&) = default;
            ordered_json toJSON(const QString& path) const;
            static FunctionParameters fromJSON(const json& value, const QString& path);
        };

        QString type;
        QString name;
        QString description;
        FunctionParameters parameters;

        friend bool operator==(const Tool&, const Tool&) = default;
        ordered_json toJSON(const QString& path) const;
        static Tool fromJSON(const json& value, const QString& path);
    };

    // How the model chooses among the tools: one function by name, or a mode.
    struct ToolChoice {
        enum class Kind { function, auto_, none, required };

        Kind kind = Kind::auto_;
        QString name; // the function's, for Kind::function

        static ToolChoice function(QString name) { return {Kind::function, std::move(name)}; }
        static ToolChoice automatic() { return {Kind::auto_, {}}; }
        static ToolChoice none() { return {Kind::none, {}}; }
        static ToolChoice required() { return {Kind::required, {}}; }

        // The name takes part only for a function.
        friend bool operator==(const ToolChoice& a, const ToolChoice& b) {
            return a.kind == b.kind && (a.kind != Kind::function || a.name == b.name);
        }
        // "auto", "none", "required", or {"type":"function","function":{"name":…}}.
        ordered_json toJSON(const QString& path) const;
        // A mode from its exact text, "Invalid value for enum." for any other
        // text; an object's "function" map must hold a "name" ("Missing
        // function name."), and its "type" is not read.
        static ToolChoice fromJSON(const json& value, const QString& path);
    };

    std::optional<QString> id;
    QString model;
    std::vector<Modality> modalities;
    QString instructions;
    Voice voice = Voice::alloy;
    AudioFormat inputAudioFormat = AudioFormat::pcm16;
    AudioFormat outputAudioFormat = AudioFormat::pcm16;
    std::optional<InputAudioTranscription> inputAudioTranscription;
    std::optional<TurnDetection> turnDetection;
    std::vector<Tool> tools;
    ToolChoice toolChoice;
    double temperature = 0;
    std::optional<qint64> maxOutputTokens;

    // Field by field; a temperature that is not a number equals nothing.
    friend bool operator==(const Session&, const Session&) = default;
    // Throws Wire::EncodingFailure for a temperature, threshold or bound that is not finite.
    ordered_json toJSON(const QString& path) const;
    static Session fromJSON(const json& value, const QString& path);

    static Decoded<Session> decode(const QByteArray& text) { return Wire::decodeMessage<Session>(text); }
    Encoded encode() const { return Wire::encodeMessage(*this); }
};

} // namespace Realtime
