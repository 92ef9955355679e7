// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/Item.h"

#include "texts/Texts.h"

namespace Realtime {

using Wire::Object;
using Wire::Writer;

namespace {

// Shared by both content readers below. The failure is placed at the path of "type", not of the
// whole object, so the report points at the value that was refused. Being noreturn lets those
// readers end with this call and no return value.
[[noreturn]] void unknownContentType(const Object& object, const QString& type) {
    Wire::fail(DecodingError::Kind::dataCorrupted, object.pathOf("type"), Texts::textUnknownContentType1().arg(type));
}

// An audio value read from the object of the content that holds it.
Item::Audio readAudio(const Object& object) {
    Item::Audio out;
    out.transcript = object.optionalString("transcript");
    // With no "audio" value found, the bytes stay empty and the read goes on, so a part that
    // carries only a transcript is still accepted.
    if (const json* audio = object.find("audio"))
        out.audio = Wire::base64Audio(*audio, object.pathOf("audio"));
    return out;
}

} // namespace

// An empty result can mean an empty text or an audio part; kind() tells them apart.
QString Item::ContentPart::textValue() const {
    const QString* text = std::get_if<QString>(&m_value);
    return text ? *text : QString();
}

Item::Audio Item::ContentPart::audioValue() const {
    const Audio* audio = std::get_if<Audio>(&m_value);
    return audio ? *audio : Audio();
}

// Narrower than the reader of message content: "input_text" and "input_audio" are refused here,
// though Content::fromJSON takes them.
Item::ContentPart Item::ContentPart::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    const QString type = object.string("type");
    if (type == QLatin1String("text"))
        return ContentPart::text(object.string("text"));
    if (type == QLatin1String("audio"))
        return ContentPart::audio(readAudio(object));
    unknownContentType(object, type);
}

// Sets the kind and the value from the same test, so they agree. toJSON relies on that pairing
// when it picks the audio by kind.
Item::Message::Content::Content(const ContentPart& part)
    : m_kind(part.kind() == ContentPart::Kind::text ? Kind::text : Kind::audio) {
    if (part.kind() == ContentPart::Kind::text)
        m_value = part.textValue();
    else
        m_value = part.audioValue();
}

QString Item::Message::Content::textValue() const {
    const QString* text = std::get_if<QString>(&m_value);
    return text ? *text : QString();
}

Item::Audio Item::Message::Content::audioValue() const {
    const Audio* audio = std::get_if<Audio>(&m_value);
    return audio ? *audio : Audio();
}

// Text is returned even when empty; none comes back only for audio whose transcript is unknown.
std::optional<QString> Item::Message::Content::displayText() const {
    if (const QString* text = std::get_if<QString>(&m_value))
        return *text;
    // The value is either a string or audio, and the string has already returned, so this get
    // cannot throw.
    return std::get<Audio>(m_value).transcript;
}

ordered_json Item::Message::Content::toJSON(const QString& path) const {
    Writer writer(path);
    switch (m_kind) {
    case Kind::text:
    case Kind::input_text:
        writer.putString("text", textValue());
        writer.putString("type", m_kind == Kind::text ? QStringLiteral("text") : QStringLiteral("input_text"));
        break;
    case Kind::audio:
    case Kind::input_audio: {
        // Throws std::bad_variant_access if the kind says audio while the value holds text; the
        // constructors keep the two in step.
        const Audio& audio = std::get<Audio>(m_value);
        writer.putString("type", m_kind == Kind::audio ? QStringLiteral("audio") : QStringLiteral("input_audio"));
        // An unknown transcript is written as null here, unlike optional fields elsewhere.
        writer.put("transcript", audio.transcript ? Wire::text(*audio.transcript) : ordered_json());
        // Base64 is plain ASCII, so it fits a JSON string as it is: the bytes 01 02 03 become
        // "AQID", and no bytes become "".
        writer.put("audio", audio.audio.toBase64().toStdString());
        break;
    }
    }
    return writer.take();
}

// Takes the four type names that toJSON writes, each giving back its own kind, so input content
// does not turn into plain text or audio when read again.
Item::Message::Content Item::Message::Content::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    const QString type = object.string("type");
    if (type == QLatin1String("text"))
        return Content::text(object.string("text"));
    if (type == QLatin1String("input_text"))
        return Content::inputText(object.string("text"));
    if (type == QLatin1String("audio"))
        return Content::audio(readAudio(object));
    if (type == QLatin1String("input_audio"))
        return Content::inputAudio(readAudio(object));
    unknownContentType(object, type);
}

ordered_json Item::Message::toJSON(const QString& path) const {
    Writer writer(path);
    writer.putString("id", id);
    writer.putString("type", type);
    writer.encode("status", status);
    writer.encode("role", role);
    writer.encodeList<Content>("content", content);
    return writer.take();
}

// The type is stored as read and not compared with "message" here; Item::fromJSON makes that
// choice before calling.
Item::Message Item::Message::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    Message out;
    out.id = object.string("id");
    out.type = object.string("type");
    out.status = object.decode<ItemStatus>("status");
    out.role = object.decode<ItemRole>("role");
    out.content = object.decodeList<Content>("content");
    return out;
}

ordered_json Item::FunctionCall::toJSON(const QString& path) const {
    Writer writer(path);
    writer.putString("id", id);
    writer.putString("type", type);
    writer.encode("status", status);
    writer.putString("callId", callId);
    writer.putString("name", name);
    // The arguments go out as one string, even when their text is itself JSON: {"a":1} is not
    // nested as an object.
    writer.putString("arguments", arguments);
    return writer.take();
}

Item::FunctionCall Item::FunctionCall::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    FunctionCall out;
    out.id = object.string("id");
    out.type = object.string("type");
    out.status = object.decode<ItemStatus>("status");
    out.callId = object.string("callId");
    out.name = object.string("name");
    // Kept as text and not parsed, so arguments that are not valid JSON do not fail the item here.
    out.arguments = object.string("arguments");
    return out;
}

// Unlike a message or a function call, an output has no status to write.
ordered_json Item::FunctionCallOutput::toJSON(const QString& path) const {
    Writer writer(path);
    writer.putString("id", id);
    writer.putString("type", type);
    writer.putString("callId", callId);
    writer.putString("output", output);
    return writer.take();
}

Item::FunctionCallOutput Item::FunctionCallOutput::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    FunctionCallOutput out;
    out.id = object.string("id");
    out.type = object.string("type");
    out.callId = object.string("callId");
    out.output = object.string("output");
    return out;
}

const QString& Item::id() const {
    // The explicit return type matters: without it the lambda would return a copy, and id() would
    // hand out a reference to a dead temporary. The reference is good only while this item lives
    // and keeps its payload.
    return std::visit([](const auto& payload) -> const QString& { return payload.id; }, m_value);
}

ordered_json Item::toJSON(const QString& path) const {
    // No wrapper is added around the payload. The "type" written is the payload's own string, and
    // it decides which kind fromJSON makes of the result.
    return std::visit([&path](const auto& payload) { return payload.toJSON(path); }, m_value);
}

// The payload's reader gets the same value and path, since the item and its payload are one object
// on the wire. The payload returned becomes an Item through the converting constructors, which
// also settles its kind().
Item Item::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    const QString type = object.string("type");
    if (type == QLatin1String("message"))
        return Message::fromJSON(value, path);
    if (type == QLatin1String("function_call"))
        return FunctionCall::fromJSON(value, path);
    if (type == QLatin1String("function_call_output"))
        return FunctionCallOutput::fromJSON(value, path);
    Wire::fail(DecodingError::Kind::dataCorrupted, object.pathOf("type"), Texts::textUnknownItemType1().arg(type));
}

} // namespace Realtime
