// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "realtime/Item.h"
#include "realtime/Response.h"
#include "realtime/ServerError.h"
#include "realtime/Session.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace Realtime {

// One message of the service, decoded by its "type"; the record's members
// stand beside "type" at the top of the message. Decode-only.
//
// A type this client does not know decodes as an UnknownEvent holding the
// type and the whole message, so a service that adds an event keeps every
// session going; the reader skips it. Its object may hold audio or function
// arguments: trace its type only.
class ServerEvent {
public:
    // A problem the service reports, as opposed to a message that fails to decode: this one is a
    // normal event and reaches the caller as a record.
    struct ErrorEvent {
        // The id of this message. The nested error has an optional eventId of its own, so the two
        // must not be mixed up; ServerEvent::id() returns this one.
        QString eventId;
        ServerError error;
        friend bool operator==(const ErrorEvent&, const ErrorEvent&) = default;
    };
    // "session.created" and "session.updated".
    struct SessionEvent {
        // as<SessionEvent>() succeeds for both types, so a caller that must tell a new session
        // from a changed one has to look at kind().
        QString eventId;
        Session session;
        friend bool operator==(const SessionEvent&, const SessionEvent&) = default;
    };
    struct ConversationCreatedEvent {
        // Mirrors the nested object of the message; its id is the one member the reader takes from
        // there.
        struct Conversation {
            QString id;
            friend bool operator==(const Conversation&, const Conversation&) = default;
        };
        QString eventId;
        Conversation conversation;
        friend bool operator==(const ConversationCreatedEvent&, const ConversationCreatedEvent&) = default;
    };
    struct InputAudioBufferCommittedEvent {
        QString eventId;
        // nullopt when the message names no previous item; test it before use.
        std::optional<QString> previousItemId;
        QString itemId;
        friend bool operator==(const InputAudioBufferCommittedEvent&, const InputAudioBufferCommittedEvent&) = default;
    };
    struct InputAudioBufferClearedEvent {
        QString eventId;
        friend bool operator==(const InputAudioBufferClearedEvent&, const InputAudioBufferClearedEvent&) = default;
    };
    // Has the same shape as the stopped record below but a differently named time, so the start
    // and the end of speech cannot be confused by field name.
    struct InputAudioBufferSpeechStartedEvent {
        QString eventId;
        qint64 audioStartMs = 0;
        QString itemId;
        friend bool operator==(const InputAudioBufferSpeechStartedEvent&,
                               const InputAudioBufferSpeechStartedEvent&) = default;
    };
    struct InputAudioBufferSpeechStoppedEvent {
        QString eventId;
        qint64 audioEndMs = 0;
        QString itemId;
        friend bool operator==(const InputAudioBufferSpeechStoppedEvent&,
                               const InputAudioBufferSpeechStoppedEvent&) = default;
    };
    struct ConversationItemCreatedEvent {
        QString eventId;
        std::optional<QString> previousItemId;
        // A placeholder that lets the record be built without arguments; readItemCreated replaces
        // it with the decoded item.
        Item item = Item::Message();
        friend bool operator==(const ConversationItemCreatedEvent&, const ConversationItemCreatedEvent&) = default;
    };
    // itemId and contentIndex together say which part of which item the transcript belongs to; the
    // item itself is not repeated here, so a caller has to match it by id.
    struct ConversationItemInputAudioTranscriptionCompletedEvent {
        QString eventId;
        QString itemId;
        qint64 contentIndex = 0;
        QString transcript;
        friend bool operator==(const ConversationItemInputAudioTranscriptionCompletedEvent&,
                               const ConversationItemInputAudioTranscriptionCompletedEvent&) = default;
    };
    // Names the part the same way as the completed record, so a caller waiting for a transcript
    // can settle the same entry on either outcome.
    struct ConversationItemInputAudioTranscriptionFailedEvent {
        QString eventId;
        QString itemId;
        qint64 contentIndex = 0;
        ServerError error;
        friend bool operator==(const ConversationItemInputAudioTranscriptionFailedEvent&,
                               const ConversationItemInputAudioTranscriptionFailedEvent&) = default;
    };
    // The two numbers differ in meaning, a position among the item's parts and a time; their order
    // here is the order readItemTruncated fills them in.
    struct ConversationItemTruncatedEvent {
        QString eventId;
        QString itemId;
        qint64 contentIndex = 0;
        qint64 audioEndMs = 0;
        friend bool operator==(const ConversationItemTruncatedEvent&, const ConversationItemTruncatedEvent&) = default;
    };
    // Carries the id and nothing of the item, so whoever needs the deleted content must have kept
    // it from earlier events.
    struct ConversationItemDeletedEvent {
        QString eventId;
        QString itemId;
        friend bool operator==(const ConversationItemDeletedEvent&, const ConversationItemDeletedEvent&) = default;
    };
    // "response.created" and "response.done".
    struct ResponseEvent {
        // This id belongs to the event, while response.id belongs to the response. Two events
        // about one response can be matched by the latter.
        QString eventId;
        Response response;
        friend bool operator==(const ResponseEvent&, const ResponseEvent&) = default;
    };
    // The added and done records have the same fields but are separate types, so as<>() alone
    // tells them apart. readOutputItem fills both by position: a field added or moved in one must
    // be added or moved in the other.
    struct ResponseOutputItemAddedEvent {
        QString eventId;
        QString responseId;
        qint64 outputIndex = 0;
        Item item = Item::Message();
        friend bool operator==(const ResponseOutputItemAddedEvent&, const ResponseOutputItemAddedEvent&) = default;
    };
    struct ResponseOutputItemDoneEvent {
        QString eventId;
        QString responseId;
        qint64 outputIndex = 0;
        Item item = Item::Message();
        friend bool operator==(const ResponseOutputItemDoneEvent&, const ResponseOutputItemDoneEvent&) = default;
    };
    // Tied to its done twin below in the same way, through readContentPart.
    struct ResponseContentPartAddedEvent {
        QString eventId;
        QString responseId;
        QString itemId;
        qint64 outputIndex = 0;
        qint64 contentIndex = 0;
        // An empty text part as a starting value; a decoded event holds the part from the message,
        // of whatever sort it is.
        Item::ContentPart part = Item::ContentPart::text({});
        friend bool operator==(const ResponseContentPartAddedEvent&, const ResponseContentPartAddedEvent&) = default;
    };
    struct ResponseContentPartDoneEvent {
        QString eventId;
        QString responseId;
        QString itemId;
        qint64 outputIndex = 0;
        qint64 contentIndex = 0;
        Item::ContentPart part = Item::ContentPart::text({});
        friend bool operator==(const ResponseContentPartDoneEvent&, const ResponseContentPartDoneEvent&) = default;
    };
    // This and the next three structs are filled by readContentText, so they must keep the same
    // six fields in the same order; only the name of the last differs.
    struct ResponseTextDeltaEvent {
        QString eventId;
        QString responseId;
        QString itemId;
        // Two neighbouring qint64 fields: swapping them here without changing the readers would
        // compile and exchange the indices.
        qint64 outputIndex = 0;
        qint64 contentIndex = 0;
        QString delta;
        friend bool operator==(const ResponseTextDeltaEvent&, const ResponseTextDeltaEvent&) = default;
    };
    struct ResponseTextDoneEvent {
        QString eventId;
        QString responseId;
        QString itemId;
        qint64 outputIndex = 0;
        qint64 contentIndex = 0;
        // Named text here and transcript in the audio counterpart, following the key that each
        // reader asks for.
        QString text;
        friend bool operator==(const ResponseTextDoneEvent&, const ResponseTextDoneEvent&) = default;
    };
    // A piece of the transcript that goes with spoken output, kept apart from
    // ResponseTextDeltaEvent so that a caller does not take one for the other.
    struct ResponseAudioTranscriptDeltaEvent {
        QString eventId;
        QString responseId;
        QString itemId;
        qint64 outputIndex = 0;
        qint64 contentIndex = 0;
        QString delta;
        friend bool operator==(const ResponseAudioTranscriptDeltaEvent&,
                               const ResponseAudioTranscriptDeltaEvent&) = default;
    };
    struct ResponseAudioTranscriptDoneEvent {
        QString eventId;
        QString responseId;
        QString itemId;
        qint64 outputIndex = 0;
        qint64 contentIndex = 0;
        QString transcript;
        friend bool operator==(const ResponseAudioTranscriptDoneEvent&,
                               const ResponseAudioTranscriptDoneEvent&) = default;
    };
    // The bytes are already out of base64 here, so a caller must not decode them again.
    struct ResponseAudioDeltaEvent {
        QString eventId;
        QString responseId;
        QString itemId;
        qint64 outputIndex = 0;
        qint64 contentIndex = 0;
        QByteArray delta; // the decoded audio; never logged
        friend bool operator==(const ResponseAudioDeltaEvent&, const ResponseAudioDeltaEvent&) = default;
    };
    // A marker without audio: the ids and indices say which part is complete, and the bytes have
    // to come from the deltas before it.
    struct ResponseAudioDoneEvent {
        QString eventId;
        QString responseId;
        QString itemId;
        qint64 outputIndex = 0;
        qint64 contentIndex = 0;
        friend bool operator==(const ResponseAudioDoneEvent&, const ResponseAudioDoneEvent&) = default;
    };
    // Has no contentIndex: the callId identifies the call instead.
    struct ResponseFunctionCallArgumentsDeltaEvent {
        QString eventId;
        QString responseId;
        QString itemId;
        qint64 outputIndex = 0;
        QString callId;
        QString delta; // never logged
        friend bool operator==(const ResponseFunctionCallArgumentsDeltaEvent&,
                               const ResponseFunctionCallArgumentsDeltaEvent&) = default;
    };
    struct ResponseFunctionCallArgumentsDoneEvent {
        QString eventId;
        QString responseId;
        QString itemId;
        qint64 outputIndex = 0;
        QString callId;
        // Kept as the text that came and not parsed, so decoding the event says nothing about
        // whether the arguments are well formed.
        QString arguments; // never logged
        friend bool operator==(const ResponseFunctionCallArgumentsDoneEvent&,
                               const ResponseFunctionCallArgumentsDoneEvent&) = default;
    };
    // One event can report several limits, told apart by name.
    struct RateLimitsUpdatedEvent {
        struct RateLimit {
            QString name;
            qint64 limit = 0;
            qint64 remaining = 0;
            // Read as a number and not as an integer, so fractions of a second survive.
            double resetSeconds = 0;
            friend bool operator==(const RateLimit&, const RateLimit&) = default;
        };
        QString eventId;
        std::vector<RateLimit> rateLimits;
        friend bool operator==(const RateLimitsUpdatedEvent&, const RateLimitsUpdatedEvent&) = default;
    };
    // A type this client does not know, with the whole message.
    struct UnknownEvent {
        // The same text as object's "type" member, held apart so that type() needs no lookup and
        // the type can be traced without touching the rest.
        QString type;
        json object;
        friend bool operator==(const UnknownEvent&, const UnknownEvent&) = default;
    };

    // The order is part of the code: typeName uses the value as a row number in kEventTypes. A new
    // kind goes before unknown, with its row at the same place in the table and the array size
    // raised by one. There are 29 kinds for 27 record types, since SessionEvent and ResponseEvent
    // serve two kinds each.
    enum class Kind {
        error,
        sessionCreated,
        sessionUpdated,
        conversationCreated,
        inputAudioBufferCommitted,
        inputAudioBufferCleared,
        inputAudioBufferSpeechStarted,
        inputAudioBufferSpeechStopped,
        conversationItemCreated,
        conversationItemInputAudioTranscriptionCompleted,
        conversationItemInputAudioTranscriptionFailed,
        conversationItemTruncated,
        conversationItemDeleted,
        responseCreated,
        responseDone,
        responseOutputItemAdded,
        responseOutputItemDone,
        responseContentPartAdded,
        responseContentPartDone,
        responseTextDelta,
        responseTextDone,
        responseAudioTranscriptDelta,
        responseAudioTranscriptDone,
        responseAudioDelta,
        responseAudioDone,
        responseFunctionCallArgumentsDelta,
        responseFunctionCallArgumentsDone,
        rateLimitsUpdated,
        // Must stay last: its value, 28, equals the number of table rows, which is how typeName
        // knows it has no text.
        unknown,
    };
    using Record = std::variant<
        ErrorEvent, SessionEvent, ConversationCreatedEvent, InputAudioBufferCommittedEvent,
        InputAudioBufferClearedEvent, InputAudioBufferSpeechStartedEvent, InputAudioBufferSpeechStoppedEvent,
        ConversationItemCreatedEvent, ConversationItemInputAudioTranscriptionCompletedEvent,
        ConversationItemInputAudioTranscriptionFailedEvent, ConversationItemTruncatedEvent,
        ConversationItemDeletedEvent, ResponseEvent, ResponseOutputItemAddedEvent, ResponseOutputItemDoneEvent,
        ResponseContentPartAddedEvent, ResponseContentPartDoneEvent, ResponseTextDeltaEvent, ResponseTextDoneEvent,
        ResponseAudioTranscriptDeltaEvent, ResponseAudioTranscriptDoneEvent, ResponseAudioDeltaEvent,
        ResponseAudioDoneEvent, ResponseFunctionCallArgumentsDeltaEvent, ResponseFunctionCallArgumentsDoneEvent,
        RateLimitsUpdatedEvent, UnknownEvent>;

    // Takes the pair as given and does not check that the record suits the kind. fromJSON keeps
    // them matched by taking both from one table row; other callers must do the same.
    ServerEvent(Kind kind, Record record) : m_kind(kind), m_record(std::move(record)) {}

    Kind kind() const { return m_kind; }
    // A reference into this event, valid while the event lives and is not assigned to; the pointer
    // from as() is bound in the same way.
    const Record& record() const { return m_record; }
    // The record when it is of type R; null otherwise.
    template <class R> const R* as() const { return std::get_if<R>(&m_record); }
    // The event's "event_id"; for an unknown event whatever string it carried there.
    QString id() const;
    // The "type" text of a kind ("response.text.done"); empty for unknown.
    static QString typeName(Kind kind);
    // The type as it came: the kind's text, or an unknown event's own.
    QString type() const;

    // The kind is compared too, so a session.created and a session.updated with equal contents are
    // not equal.
    friend bool operator==(const ServerEvent&, const ServerEvent&) = default;

    // One message, within the size and depth limits of Wire::parse. A missing
    // or non-string "type" and every broken record fail; nothing partial is kept.
    static Decoded<ServerEvent> decode(const QByteArray& message);
    // Throws on a broken message, as its return type has no room for an error; decode() returns a
    // Decoded instead.
    static ServerEvent fromJSON(const json& value, const QString& path);

private:
    // Kept beside the variant because the record's type alone does not settle the kind.
    Kind m_kind;
    Record m_record;
};

} // namespace Realtime
