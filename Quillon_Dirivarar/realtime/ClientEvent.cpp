// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/ClientEvent.h"

namespace Realtime {

using Wire::Writer;

namespace {

// Turns client events into JSON. The factories wrap their arguments in the matching record, and
// toJSON() visits the record and picks its writeMembers overload at compile time. A record type
// without an overload of its own does not compile, so even events with no further members have an
// empty one.
void writeMembers(Writer& writer, const ClientEvent::SessionUpdateEvent& event) {
    writer.encode("session", event.session);
}
void writeMembers(Writer& writer, const ClientEvent::InputAudioBufferAppendEvent& event) {
    writer.putString("audio", event.audio);
}
void writeMembers(Writer&, const ClientEvent::InputAudioBufferCommitEvent&) {}
void writeMembers(Writer&, const ClientEvent::InputAudioBufferClearEvent&) {}
void writeMembers(Writer& writer, const ClientEvent::ConversationItemCreateEvent& event) {
    writer.putOptionalString("previousItemId", event.previousItemId);
    writer.encode("item", event.item);
}
void writeMembers(Writer& writer, const ClientEvent::ConversationItemTruncateEvent& event) {
    writer.putOptionalString("itemId", event.itemId);
    writer.putInteger("contentIndex", event.contentIndex);
    writer.putInteger("audioEndMs", event.audioEndMs);
}
void writeMembers(Writer& writer, const ClientEvent::ConversationItemDeleteEvent& event) {
    writer.putOptionalString("itemId", event.itemId);
}
void writeMembers(Writer& writer, const ClientEvent::ResponseCreateEvent& event) {
    writer.encodeOptional("response", event.response);
}
void writeMembers(Writer&, const ClientEvent::ResponseCancelEvent&) {}

} // namespace

ClientEvent ClientEvent::updateSession(std::optional<QString> eventId, Session session) {
    return SessionUpdateEvent{std::move(eventId), std::move(session)};
}

// Base64 uses ASCII characters only, so reading it as Latin-1 is exact. Three bytes become four
// characters: 300 bytes give 400, and 301 give 404 with the padding.
ClientEvent ClientEvent::appendInputAudioBuffer(std::optional<QString> eventId, const QByteArray& audio) {
    return InputAudioBufferAppendEvent{std::move(eventId), QString::fromLatin1(audio.toBase64())};
}

ClientEvent ClientEvent::commitInputAudioBuffer(std::optional<QString> eventId) {
    return InputAudioBufferCommitEvent{std::move(eventId)};
}

ClientEvent ClientEvent::clearInputAudioBuffer(std::optional<QString> eventId) {
    return InputAudioBufferClearEvent{std::move(eventId)};
}

// Returning the record is enough: the converting constructor of ClientEvent wraps it. The same
// holds for the other factories.
ClientEvent ClientEvent::createConversationItem(std::optional<QString> eventId, std::optional<QString> previousItemId,
                                                Item item) {
    return ConversationItemCreateEvent{std::move(eventId), std::move(previousItemId), std::move(item)};
}

ClientEvent ClientEvent::truncateConversationItem(std::optional<QString> eventId, std::optional<QString> itemId,
                                                  qint64 contentIndex, qint64 audioEndMs) {
    return ConversationItemTruncateEvent{std::move(eventId), std::move(itemId), contentIndex, audioEndMs};
}

// The item id is optional in the record too, and its absence is not checked here.
ClientEvent ClientEvent::deleteConversationItem(std::optional<QString> eventId, std::optional<QString> itemId) {
    return ConversationItemDeleteEvent{std::move(eventId), std::move(itemId)};
}

ClientEvent ClientEvent::createResponse(std::optional<QString> eventId, std::optional<Response::Config> response) {
    return ResponseCreateEvent{std::move(eventId), std::move(response)};
}

ClientEvent ClientEvent::cancelResponse(std::optional<QString> eventId) {
    return ResponseCancelEvent{std::move(eventId)};
}

// The text is a constant of the record's type, so it cannot disagree with kind() or with what
// toJSON() writes.
QString ClientEvent::type() const {
    return std::visit([](const auto& record) { return QString::fromLatin1(record.type); }, m_record);
}

// Builds the object in a fixed order: the event id, the event's own members, then the type. The
// path goes to the writer, and the record itself is not changed.
ordered_json ClientEvent::toJSON(const QString& path) const {
    return std::visit(
        [&path](const auto& record) {
            Writer writer(path);
            writer.putOptionalString("eventId", record.eventId);
            // Overload resolution on the static type of the record selects the members to write;
            // there is no runtime switch to keep up to date.
            writeMembers(writer, record);
            writer.put("type", record.type);
            return writer.take();
        },
        m_record);
}

} // namespace Realtime
