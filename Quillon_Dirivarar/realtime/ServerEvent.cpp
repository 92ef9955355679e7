// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/ServerEvent.h"

#include <array>

namespace Realtime {

using Wire::Object;
using E = ServerEvent;

namespace {

using Reader = E::Record (*)(const Object&);

// The readers from here on share the Reader signature so that kEventTypes can hold them. Each
// fills its record by position, so the arguments must follow the order in which the struct
// declares its fields.
E::Record readError(const Object& o) {
    return E::ErrorEvent{o.string("eventId"), o.decode<ServerError>("error")};
}
// Serves both session.created and session.updated. The record does not say which one came; the
// kind from the table row does.
E::Record readSession(const Object& o) {
    return E::SessionEvent{o.string("eventId"), o.decode<Session>("session")};
}
E::Record readConversationCreated(const Object& o) {
    // The id sits one level down, so a second Object is opened on the nested value. Passing pathOf
    // keeps the path that goes with it pointing at the nested place, not at the top of the
    // message.
    const Object conversation(o.required("conversation"), o.pathOf("conversation"));
    return E::ConversationCreatedEvent{o.string("eventId"), {conversation.string("id")}};
}
E::Record readCommitted(const Object& o) {
    // previousItemId is read as optional, so a message that names no earlier item still decodes.
    return E::InputAudioBufferCommittedEvent{o.string("eventId"), o.optionalString("previousItemId"),
                                             o.string("itemId")};
}
E::Record readCleared(const Object& o) {
    return E::InputAudioBufferClearedEvent{o.string("eventId")};
}
E::Record readSpeechStarted(const Object& o) {
    return E::InputAudioBufferSpeechStartedEvent{o.string("eventId"), o.integer("audioStartMs"), o.string("itemId")};
}
E::Record readSpeechStopped(const Object& o) {
    return E::InputAudioBufferSpeechStoppedEvent{o.string("eventId"), o.integer("audioEndMs"), o.string("itemId")};
}
E::Record readItemCreated(const Object& o) {
    return E::ConversationItemCreatedEvent{o.string("eventId"), o.optionalString("previousItemId"),
                                           o.decode<Item>("item")};
}
E::Record readTranscriptionCompleted(const Object& o) {
    return E::ConversationItemInputAudioTranscriptionCompletedEvent{o.string("eventId"), o.string("itemId"),
                                                                    o.integer("contentIndex"), o.string("transcript")};
}
// A transcription the service could not do is still a well-formed event: the ServerError is kept
// as data in the record, and decoding succeeds.
E::Record readTranscriptionFailed(const Object& o) {
    return E::ConversationItemInputAudioTranscriptionFailedEvent{
        o.string("eventId"), o.string("itemId"), o.integer("contentIndex"), o.decode<ServerError>("error")};
}
E::Record readItemTruncated(const Object& o) {
    // contentIndex and audioEndMs are both qint64, so swapping these two arguments would compile
    // and silently mix index and time.
    return E::ConversationItemTruncatedEvent{o.string("eventId"), o.string("itemId"), o.integer("contentIndex"),
                                             o.integer("audioEndMs")};
}
E::Record readItemDeleted(const Object& o) {
    return E::ConversationItemDeletedEvent{o.string("eventId"), o.string("itemId")};
}
// Serves response.created and response.done, which differ in kind and not in record type.
E::Record readResponse(const Object& o) {
    return E::ResponseEvent{o.string("eventId"), o.decode<Response>("response")};
}
// One body for the added and done records, whose fields match in number, order and type. R must be
// named in the table, since nothing in the arguments tells the two apart.
template <class R> E::Record readOutputItem(const Object& o) {
    return R{o.string("eventId"), o.string("responseId"), o.integer("outputIndex"), o.decode<Item>("item")};
}
// Works like readOutputItem, with the item's id and the content index added and a content part as
// the payload.
template <class R> E::Record readContentPart(const Object& o) {
    return R{o.string("eventId"),      o.string("responseId"),    o.string("itemId"),
             o.integer("outputIndex"), o.integer("contentIndex"), o.decode<Item::ContentPart>("part")};
}
// The records of a content part's output: the fields up to the content
// index, then the one text of the event's own.
template <class R> E::Record readContentText(const Object& o, std::string_view field) {
    // field is the key of the last member, which differs by event: "delta" for a piece, "text" or
    // "transcript" for the done events.
    return R{o.string("eventId"),      o.string("responseId"),    o.string("itemId"),
             o.integer("outputIndex"), o.integer("contentIndex"), o.string(field)};
}
// The table's Reader takes the Object alone, so this and the three functions below bind the record
// type and the key for readContentText.
E::Record readTextDelta(const Object& o) {
    return readContentText<E::ResponseTextDeltaEvent>(o, "delta");
}
E::Record readTextDone(const Object& o) {
    return readContentText<E::ResponseTextDoneEvent>(o, "text");
}
E::Record readTranscriptDelta(const Object& o) {
    return readContentText<E::ResponseAudioTranscriptDeltaEvent>(o, "delta");
}
E::Record readTranscriptDone(const Object& o) {
    return readContentText<E::ResponseAudioTranscriptDoneEvent>(o, "transcript");
}
// Not built on readContentText because its delta is not kept as text: the raw value goes through
// base64Audio, and the record holds the resulting bytes. The path is passed along with the value.
E::Record readAudioDelta(const Object& o) {
    return E::ResponseAudioDeltaEvent{
        o.string("eventId"),      o.string("responseId"),    o.string("itemId"),
        o.integer("outputIndex"), o.integer("contentIndex"), Wire::base64Audio(o.required("delta"), o.pathOf("delta"))};
}
// Reads no payload: the audio itself arrives in the delta events.
E::Record readAudioDone(const Object& o) {
    return E::ResponseAudioDoneEvent{o.string("eventId"), o.string("responseId"), o.string("itemId"),
                                     o.integer("outputIndex"), o.integer("contentIndex")};
}
// The counterpart of readContentText for function calls: a callId stands where the content index
// would be, so the two cannot share a body.
template <class R> E::Record readArguments(const Object& o, std::string_view field) {
    return R{o.string("eventId"),      o.string("responseId"), o.string("itemId"),
             o.integer("outputIndex"), o.string("callId"),     o.string(field)};
}
E::Record readArgumentsDelta(const Object& o) {
    return readArguments<E::ResponseFunctionCallArgumentsDeltaEvent>(o, "delta");
}
E::Record readArgumentsDone(const Object& o) {
    return readArguments<E::ResponseFunctionCallArgumentsDoneEvent>(o, "arguments");
}

// RateLimit has no fromJSON of its own, so this type supplies one and is passed to decodeList as
// its second template argument.
struct RateLimitReader {
    static E::RateLimitsUpdatedEvent::RateLimit fromJSON(const json& value, const QString& path) {
        const Object o(value, path);
        return {o.string("name"), o.integer("limit"), o.integer("remaining"), o.number("resetSeconds")};
    }
};
E::Record readRateLimits(const Object& o) {
    return E::RateLimitsUpdatedEvent{o.string("eventId"),
                                     o.decodeList<E::RateLimitsUpdatedEvent::RateLimit, RateLimitReader>("rateLimits")};
}

// One row of the table: the exact type text to match, the kind it gives, and the reader that
// builds the record. fromJSON searches the rows by text, while typeName indexes them by kind.
struct EventType {
    const char* type;
    E::Kind kind;
    Reader read;
};

// In the order of E::Kind.
const std::array<EventType, 28> kEventTypes{{
    {"error", E::Kind::error, readError},
    {"session.created", E::Kind::sessionCreated, readSession},
    {"session.updated", E::Kind::sessionUpdated, readSession},
    {"conversation.created", E::Kind::conversationCreated, readConversationCreated},
    {"input_audio_buffer.committed", E::Kind::inputAudioBufferCommitted, readCommitted},
    {"input_audio_buffer.cleared", E::Kind::inputAudioBufferCleared, readCleared},
    {"input_audio_buffer.speech_started", E::Kind::inputAudioBufferSpeechStarted, readSpeechStarted},
    {"input_audio_buffer.speech_stopped", E::Kind::inputAudioBufferSpeechStopped, readSpeechStopped},
    {"conversation.item.created", E::Kind::conversationItemCreated, readItemCreated},
    {"conversation.item.input_audio_transcription.completed", E::Kind::conversationItemInputAudioTranscriptionCompleted,
     readTranscriptionCompleted},
    {"conversation.item.input_audio_transcription.failed", E::Kind::conversationItemInputAudioTranscriptionFailed,
     readTranscriptionFailed},
    {"conversation.item.truncated", E::Kind::conversationItemTruncated, readItemTruncated},
    {"conversation.item.deleted", E::Kind::conversationItemDeleted, readItemDeleted},
    {"response.created", E::Kind::responseCreated, readResponse},
    {"response.done", E::Kind::responseDone, readResponse},
    {"response.output_item.added", E::Kind::responseOutputItemAdded, readOutputItem<E::ResponseOutputItemAddedEvent>},
    {"response.output_item.done", E::Kind::responseOutputItemDone, readOutputItem<E::ResponseOutputItemDoneEvent>},
    {"response.content_part.added", E::Kind::responseContentPartAdded,
     readContentPart<E::ResponseContentPartAddedEvent>},
    {"response.content_part.done", E::Kind::responseContentPartDone, readContentPart<E::ResponseContentPartDoneEvent>},
    {"response.text.delta", E::Kind::responseTextDelta, readTextDelta},
    {"response.text.done", E::Kind::responseTextDone, readTextDone},
    {"response.audio_transcript.delta", E::Kind::responseAudioTranscriptDelta, readTranscriptDelta},
    {"response.audio_transcript.done", E::Kind::responseAudioTranscriptDone, readTranscriptDone},
    {"response.audio.delta", E::Kind::responseAudioDelta, readAudioDelta},
    {"response.audio.done", E::Kind::responseAudioDone, readAudioDone},
    {"response.function_call_arguments.delta", E::Kind::responseFunctionCallArgumentsDelta, readArgumentsDelta},
    {"response.function_call_arguments.done", E::Kind::responseFunctionCallArgumentsDone, readArgumentsDone},
    {"rate_limits.updated", E::Kind::rateLimitsUpdated, readRateLimits},
}};

} // namespace

QString ServerEvent::id() const {
    // Handled first because an UnknownEvent has no eventId member; its id can only be looked up in
    // the stored message.
    if (const UnknownEvent* unknown = as<UnknownEvent>()) {
        const auto it = unknown->object.find("event_id");
        // The stored message was not checked field by field, so an event_id that is missing or is,
        // say, a number gives an empty string here instead of an exception.
        return it != unknown->object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                              : QString();
    }
    return std::visit(
        [](const auto& record) -> QString {
            // Decided at compile time for each record type. UnknownEvent is the one alternative
            // without eventId; the else branch lets the visitor compile for it, though the return
            // above has already dealt with that case.
            if constexpr (requires { record.eventId; })
                return record.eventId;
            else
                return QString();
        },
        m_record);
}

// Uses the kind as a row number, so row n of kEventTypes must hold the kind with value n.
// responseTextDone is 20 and finds "response.text.done"; unknown is 28, one past the last row, and
// gives an empty string.
QString ServerEvent::typeName(Kind kind) {
    const auto index = std::size_t(kind);
    return index < kEventTypes.size() ? QString::fromLatin1(kEventTypes[index].type) : QString();
}

QString ServerEvent::type() const {
    if (const UnknownEvent* unknown = as<UnknownEvent>())
        return unknown->type;
    return typeName(m_kind);
}

// Reads the type first, then hands the same Object to the matching row's reader. A known type with
// a broken field fails by the reader's exception; it does not fall back to an UnknownEvent.
ServerEvent ServerEvent::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    const QString type = object.string("type");
    // Converted once, before the loop, so that each row is a plain comparison with its literal.
    const std::string key = type.toStdString();
    for (const EventType& entry : kEventTypes) {
        // The whole text must match, case included; a longer type that merely begins with a known
        // one falls through to unknown.
        if (key == entry.type)
            return ServerEvent(entry.kind, entry.read(object));
    }
    // Stores a copy of the message, so the event does not depend on the caller's json staying
    // alive.
    return ServerEvent(Kind::unknown, UnknownEvent{type, value});
}

// The entry for raw bytes; fromJSON is the one for a message already parsed.
Decoded<ServerEvent> ServerEvent::decode(const QByteArray& message) {
    return Wire::decodeMessage<ServerEvent>(message);
}

} // namespace Realtime
