// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "realtime/WireEnum.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace Realtime {

namespace ItemCases {
struct ItemStatus {
    enum Case { completed, in_progress, incomplete };
    static constexpr std::array<const char*, 3> raw{"completed", "in_progress", "incomplete"};
};
struct ItemRole {
    enum Case { user, system, assistant };
    static constexpr std::array<const char*, 3> raw{"user", "system", "assistant"};
};
} // namespace ItemCases

// One item of a conversation: a message, a function call the service asks
// for, or the output of such a call. On the wire it is its payload's object,
// told apart by "type".
class Item {
public:
    using ItemStatus = WireEnum<ItemCases::ItemStatus>;
    using ItemRole = WireEnum<ItemCases::ItemRole>;

    // Audio inside content: the bytes (base64 on the wire) and the transcript when known.
    struct Audio {
        QByteArray audio;
        std::optional<QString> transcript;

        friend bool operator==(const Audio&, const Audio&) = default;
    };

    // A content part as the service reports it: text or audio.
    class ContentPart {
    public:
        enum class Kind { text, audio };

        static ContentPart text(QString text) { return ContentPart(std::move(text)); }
        static ContentPart audio(Audio audio) { return ContentPart(std::move(audio)); }

        Kind kind() const { return Kind(m_value.index()); }
        // The text of a text part; empty otherwise.
        QString textValue() const;
        // The audio of an audio part; empty otherwise.
        Audio audioValue() const;

        friend bool operator==(const ContentPart&, const ContentPart&) = default;
        // Reads "text" and "audio" parts only; any other type fails with
        // "Unknown content type: " and the type.
        static ContentPart fromJSON(const json& value, const QString& path);

    private:
        explicit ContentPart(QString text) : m_value(std::in_place_index<0>, std::move(text)) {}
        explicit ContentPart(Audio audio) : m_value(std::in_place_index<1>, std::move(audio)) {}
        std::variant<QString, Audio> m_value;
    };

    struct Message {
        // One content value of a message.
        class Content {
        public:
            enum class Kind { text, audio, input_text, input_audio };

            static Content text(QString text) { return Content(Kind::text, std::move(text)); }
            static Content audio(Audio audio) { return Content(Kind::audio, std::move(audio)); }
            static Content inputText(QString text) { return Content(Kind::input_text, std::move(text)); }
            static Content inputAudio(Audio audio) { return Content(Kind::input_audio, std::move(audio)); }
            // A text part gives text content, an audio part audio content.
            explicit Content(const ContentPart& part);

            Kind kind() const { return m_kind; }
            // The text of text and input_text content; empty otherwise.
            QString textValue() const;
            // The audio of audio and input_audio content; empty otherwise.
            Audio audioValue() const;
            // What to show for it: the text, or the audio's transcript when known.
            std::optional<QString> displayText() const;

            friend bool operator==(const Content&, const Content&) = default;
            // Text writes "text" and "type"; audio writes "type", "transcript"
            // (null when unknown) and "audio" as base64.
            ordered_json toJSON(const QString& path) const;
            static Content fromJSON(const json& value, const QString& path);

        private:
            Content(Kind kind, QString text) : m_kind(kind), m_value(std::move(text)) {}
            Content(Kind kind, Audio audio) : m_kind(kind), m_value(std::move(audio)) {}
            Kind m_kind;
            std::variant<QString, Audio> m_value;
        };

        QString id;
        QString type = QStringLiteral("message");
        ItemStatus status = ItemStatus::completed;
        ItemRole role = ItemRole::user;
        std::vector<Content> content;

        Message() = default;
        // A completed message of type "message".
        Message(QString id, ItemRole role, std::vector<Content> content)
            : id(std::move(id)), role(role), content(std::move(content)) {}

        friend bool operator==(const Message&, const Message&) = default;
        ordered_json toJSON(const QString& path) const;
        static Message fromJSON(const json& value, const QString& path);
    };

    struct FunctionCall {
        QString id;
        QString type = QStringLiteral("function_call");
        ItemStatus status = ItemStatus::completed;
        QString callId;
        QString name;
        QString arguments; // as the service sent it; never logged

        friend bool operator==(const FunctionCall&, const FunctionCall&) = default;
        ordered_json toJSON(const QString& path) const;
        static FunctionCall fromJSON(const json& value, const QString& path);
    };

    struct FunctionCallOutput {
        QString id;
        QString type = QStringLiteral("function_call_output");
        QString callId;
        QString output;

        FunctionCallOutput() = default;
        FunctionCallOutput(QString id, QString callId, QString output)
            : id(std::move(id)), callId(std::move(callId)), output(std::move(output)) {}

        friend bool operator==(const FunctionCallOutput&, const FunctionCallOutput&) = default;
        ordered_json toJSON(const QString& path) const;
        static FunctionCallOutput fromJSON(const json& value, const QString& path);
    };

    enum class Kind { message, functionCall, functionCallOutput };

    Item(Message message) : m_value(std::move(message)) {}
    Item(FunctionCall call) : m_value(std::move(call)) {}
    Item(FunctionCallOutput output) : m_value(std::move(output)) {}

    Kind kind() const { return Kind(m_value.index()); }
    // The payload's identifier.
    const QString& id() const;
    // The payload of its kind; null for another kind.
    const Message* message() const { return std::get_if<Message>(&m_value); }
    const FunctionCall* functionCall() const { return std::get_if<FunctionCall>(&m_value); }
    const FunctionCallOutput* functionCallOutput() const { return std::get_if<FunctionCallOutput>(&m_value); }
    Message* message() { return std::get_if<Message>(&m_value); }

    friend bool operator==(const Item&, const Item&) = default;
    ordered_json toJSON(const QString& path) const;
    // By "type": "message", "function_call" or "function_call_output"; any
    // other fails with "Unknown item type: " and the type.
    static Item fromJSON(const json& value, const QString& path);

private:
    std::variant<Message, FunctionCall, FunctionCallOutput> m_value;
};

} // namespace Realtime
