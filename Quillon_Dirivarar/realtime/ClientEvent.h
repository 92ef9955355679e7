// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "realtime/Item.h"
#include "realtime/Response.h"
#include "realtime/Session.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

namespace Realtime {

// One message the client sends. Each record writes its optional "event_id",
// its own members and its fixed "type"; nothing else wraps it. Encode-only.
class ClientEvent {
public:
    // The records share a shape that the generic visitors in the source file rely on: each has a
    // member eventId and a constant type. A new record needs both, a writeMembers overload, and a
    // place in Kind and in Record.
    struct SessionUpdateEvent {
        std::optional<QString> eventId;
        Session session;
        static constexpr const char* type = "session.update";
        // The default comparison covers the data members, event id included, but not the static
        // type. Two events with equal content and different ids are therefore unequal.
        friend bool operator==(const SessionUpdateEvent&, const SessionUpdateEvent&) = default;
    };
    // Holds the audio already encoded, so code that fills this record without the factory has to
    // supply base64 text itself.
    struct InputAudioBufferAppendEvent {
        std::optional<QString> eventId;
        QString audio; // base64 text of the bytes; never logged
        static constexpr const char* type = "input_audio_buffer.append";
        friend bool operator==(const InputAudioBufferAppendEvent&, const InputAudioBufferAppendEvent&) = default;
    };
    // Carries no data beyond the id; the audio it refers to went out in earlier append events.
    struct InputAudioBufferCommitEvent {
        std::optional<QString> eventId;
        static constexpr const char* type = "input_audio_buffer.commit";
        friend bool operator==(const InputAudioBufferCommitEvent&, const InputAudioBufferCommitEvent&) = default;
    };
    struct InputAudioBufferClearEvent {
        std::optional<QString> eventId;
        static constexpr const char* type = "input_audio_buffer.clear";
        friend bool operator==(const InputAudioBufferClearEvent&, const InputAudioBufferClearEvent&) = default;
    };
    // The item starts as an empty message, so a record made without arguments still holds a valid
    // item.
    struct ConversationItemCreateEvent {
        std::optional<QString> eventId;
        std::optional<QString> previousItemId;
        Item item = Item::Message();
        static constexpr const char* type = "conversation.item.create";
        friend bool operator==(const ConversationItemCreateEvent&, const ConversationItemCreateEvent&) = default;
    };
    // Both numbers start at 0 and are signed 64-bit values; the record does not check their range.
    struct ConversationItemTruncateEvent {
        std::optional<QString> eventId;
        std::optional<QString> itemId;
        qint64 contentIndex = 0;
        qint64 audioEndMs = 0;
        static constexpr const char* type = "conversation.item.truncate";
        friend bool operator==(const ConversationItemTruncateEvent&, const ConversationItemTruncateEvent&) = default;
    };
    struct ConversationItemDeleteEvent {
        std::optional<QString> eventId;
        std::optional<QString> itemId;
        static constexpr const char* type = "conversation.item.delete";
        friend bool operator==(const ConversationItemDeleteEvent&, const ConversationItemDeleteEvent&) = default;
    };
    // The config may be absent, as when text is sent without response settings of its own.
    struct ResponseCreateEvent {
        std::optional<QString> eventId;
        std::optional<Response::Config> response;
        static constexpr const char* type = "response.create";
        friend bool operator==(const ResponseCreateEvent&, const ResponseCreateEvent&) = default;
    };
    // Names no response; the event id is its only data.
    struct ResponseCancelEvent {
        std::optional<QString> eventId;
        static constexpr const char* type = "response.cancel";
        friend bool operator==(const ResponseCancelEvent&, const ResponseCancelEvent&) = default;
    };

    // The order must match the alternatives of Record one for one, because kind() casts the
    // variant's index. Inserting or moving an entry in only one of the two lists makes kind()
    // return wrong names without a compile error.
    enum class Kind {
        updateSession,
        appendInputAudioBuffer,
        commitInputAudioBuffer,
        clearInputAudioBuffer,
        createConversationItem,
        truncateConversationItem,
        deleteConversationItem,
        createResponse,
        cancelResponse,
    };
    using Record = std::variant<SessionUpdateEvent, InputAudioBufferAppendEvent, InputAudioBufferCommitEvent,
                                InputAudioBufferClearEvent, ConversationItemCreateEvent, ConversationItemTruncateEvent,
                                ConversationItemDeleteEvent, ResponseCreateEvent, ResponseCancelEvent>;

    // Left implicit so that a factory can return a bare record. The condition removes this
    // constructor for types the variant cannot be built from, so is_constructible and overload
    // resolution give a true answer for ClientEvent.
    template <class R, class = std::enable_if_t<std::is_constructible_v<Record, R>>>
    ClientEvent(R record) : m_record(std::move(record)) {}

    // One factory per kind, the event id first (the application passes none).
    static ClientEvent updateSession(std::optional<QString> eventId, Session session);
    // The bytes as standard base64 text, padded, without line breaks.
    static ClientEvent appendInputAudioBuffer(std::optional<QString> eventId, const QByteArray& audio);
    static ClientEvent commitInputAudioBuffer(std::optional<QString> eventId);
    static ClientEvent clearInputAudioBuffer(std::optional<QString> eventId);
    // The item is taken by value and moved into the record; the optional previous id is passed on
    // without a check.
    static ClientEvent createConversationItem(std::optional<QString> eventId, std::optional<QString> previousItemId,
                                              Item item);
    // The index and the end in milliseconds are both qint64, so the compiler will not notice if a
    // caller swaps them.
    static ClientEvent truncateConversationItem(std::optional<QString> eventId, std::optional<QString> itemId,
                                                qint64 contentIndex, qint64 audioEndMs);
    static ClientEvent deleteConversationItem(std::optional<QString> eventId, std::optional<QString> itemId);
    // An empty response is allowed and is stored as such.
    static ClientEvent createResponse(std::optional<QString> eventId, std::optional<Response::Config> response);
    static ClientEvent cancelResponse(std::optional<QString> eventId);

    // For example a ConversationItemCreateEvent is the fifth alternative, index 4, and gives
    // createConversationItem.
    Kind kind() const { return Kind(m_record.index()); }
    const Record& record() const { return m_record; }
    // Gives write access before encoding. Assigning a record of another type changes kind() and
    // type() along with it, and ends references to the old record.
    Record& record() { return m_record; }
    // The event's "type" text.
    QString type() const;

    friend bool operator==(const ClientEvent&, const ClientEvent&) = default;
    // Throws Wire::EncodingFailure for a number JSON cannot hold.
    ordered_json toJSON(const QString& path) const;
    // The message text; an encoding error (nothing to send) for a temperature,
    // threshold or bound that is not finite.
    Encoded encode() const { return Wire::encodeMessage(*this); }

private:
    // Holds exactly one record and is the only state of the event; kind, type text and JSON are
    // all derived from it.
    Record m_record;
};

} // namespace Realtime
