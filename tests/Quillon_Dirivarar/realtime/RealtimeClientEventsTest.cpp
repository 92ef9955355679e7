// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealtimeSamples.h"
#include "realtime/ClientEvent.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Realtime;
using namespace RealtimeSamples;

namespace {

using Content = Item::Message::Content;

// Encodes an event and parses the text back, so callers compare JSON values and key order does not
// matter. If encoding fails, the event's type is reported and a null value returned; the calling
// test continues and its comparison fails as well.
json sentJSON(const ClientEvent& event) {
    const Encoded encoded = event.encode();
    EXPECT_TRUE(encoded.ok()) << event.type().toStdString();
    return encoded.ok() ? parsed(encoded.text()) : json();
}

TEST(RealtimeClientEvents, EachEventWritesItsTypeAndOnlyWhatIsSet) {
    // Only three fields are set. The voice, audio format, tools and tool choice in the expected
    // text for "e2" are the config's defaults, which are written along with them.
    Response::Config config;
    config.modalities = {Session::Modality::text};
    config.instructions = QStringLiteral("Answer in German.");
    config.temperature = 0.6;
    // No status is passed here, yet the expected items carry "completed", the value a message has
    // by default.
    const Item message(
        Item::Message(QStringLiteral("m1"), Item::ItemRole::user, {Content::inputText(QStringLiteral("hi"))}));
    // An absent optional leaves its key out entirely instead of writing null, whereas plain values
    // are written even when zero or empty: content_index 0, audio_end_ms 0 and audio "". The audio
    // cases cover Base64 with and without padding: three bytes give "AQID", a fourth gives
    // "AQIDBA==".
    const std::pair<ClientEvent, const char*> cases[] = {
        {ClientEvent::commitInputAudioBuffer(std::nullopt), R"({"type":"input_audio_buffer.commit"})"},
        {ClientEvent::commitInputAudioBuffer(QStringLiteral("e1")),
         R"({"event_id":"e1","type":"input_audio_buffer.commit"})"},
        {ClientEvent::clearInputAudioBuffer(std::nullopt), R"({"type":"input_audio_buffer.clear"})"},
        {ClientEvent::cancelResponse(std::nullopt), R"({"type":"response.cancel"})"},
        {ClientEvent::createResponse(std::nullopt, std::nullopt), R"({"type":"response.create"})"},
        {ClientEvent::createResponse(QStringLiteral("e2"), config),
         R"({"event_id":"e2","type":"response.create","response":{"modalities":["text"],)"
         R"("instructions":"Answer in German.","voice":"alloy","output_audio_format":"pcm16","tools":[],)"
         R"("tool_choice":"auto","temperature":0.6}})"},
        {ClientEvent::appendInputAudioBuffer(std::nullopt, QByteArray()),
         R"({"type":"input_audio_buffer.append","audio":""})"},
        {ClientEvent::appendInputAudioBuffer(std::nullopt, QByteArray("\x01\x02\x03", 3)),
         R"({"type":"input_audio_buffer.append","audio":"AQID"})"},
        {ClientEvent::appendInputAudioBuffer(std::nullopt, QByteArray("\x01\x02\x03\x04", 4)),
         R"({"type":"input_audio_buffer.append","audio":"AQIDBA=="})"},
        {ClientEvent::createConversationItem(std::nullopt, std::nullopt, message),
         R"({"type":"conversation.item.create","item":{"id":"m1","type":"message","status":"completed",)"
         R"("role":"user","content":[{"text":"hi","type":"input_text"}]}})"},
        {ClientEvent::createConversationItem(std::nullopt, QStringLiteral("p"), message),
         R"({"type":"conversation.item.create","previous_item_id":"p","item":{"id":"m1","type":"message",)"
         R"("status":"completed","role":"user","content":[{"text":"hi","type":"input_text"}]}})"},
        {ClientEvent::truncateConversationItem(std::nullopt, std::nullopt, 0, 0),
         R"({"type":"conversation.item.truncate","content_index":0,"audio_end_ms":0})"},
        {ClientEvent::truncateConversationItem(QStringLiteral("e3"), QStringLiteral("i"), 1, 1500),
         R"({"event_id":"e3","type":"conversation.item.truncate","item_id":"i","content_index":1,"audio_end_ms":1500})"},
        {ClientEvent::deleteConversationItem(std::nullopt, QStringLiteral("i")),
         R"({"type":"conversation.item.delete","item_id":"i"})"},
        {ClientEvent::deleteConversationItem(std::nullopt, std::nullopt), R"({"type":"conversation.item.delete"})"},
    };
    for (const auto& [event, expected] : cases)
        EXPECT_EQ(sentJSON(event), json::parse(expected)) << expected;
}

TEST(RealtimeClientEvents, ASessionUpdateCarriesTheWholeSession) {
    const Session session = fullSession();
    const json sent = sentJSON(ClientEvent::updateSession(std::nullopt, session));
    // Comparing the whole key set also proves that no event_id is written when none was given.
    EXPECT_EQ(keysOf(sent), (std::set<std::string>{"type", "session"}));
    EXPECT_EQ(sent["type"], "session.update");
    // The session is decoded again and compared as a value, so a field lost or altered on the way
    // out or back makes the two differ, without spelling out the full JSON here.
    const Decoded<Session> back = Wire::decodeValue<Session>(sent["session"]);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), session);
}

// JSON has no notation for infinity or NaN, so encoding has to fail as a whole rather than write a
// substitute.
TEST(RealtimeClientEvents, ANumberThatIsNotFiniteSendsNothing) {
    Session session = fullSession();
    session.temperature = std::numeric_limits<double>::infinity();
    Response::Config config;
    config.temperature = std::numeric_limits<double>::quiet_NaN();
    // The expected path starts at the event's root, so the same temperature field is reported
    // under "session" or "response" depending on the event that carries it.
    const std::pair<ClientEvent, const char*> cases[] = {
        {ClientEvent::updateSession(std::nullopt, session), "session.temperature"},
        {ClientEvent::createResponse(std::nullopt, config), "response.temperature"},
    };
    for (const auto& [event, path] : cases) {
        const Encoded encoded = event.encode();
        // This must be an ASSERT, because the error read on the next line is there only when
        // encoding failed.
        ASSERT_FALSE(encoded.ok()) << path;
        EXPECT_EQ(encoded.error().path, QLatin1String(path));
    }
}

TEST(RealtimeClientEvents, EqualityIsByKindAndEveryMember) {
    const QByteArray audio("\x05\x06", 2);
    EXPECT_EQ(ClientEvent::appendInputAudioBuffer(std::nullopt, audio),
              ClientEvent::appendInputAudioBuffer(std::nullopt, audio));
    // The audio is identical in both, so the event id alone has to make them unequal.
    EXPECT_NE(ClientEvent::appendInputAudioBuffer(QStringLiteral("a"), audio),
              ClientEvent::appendInputAudioBuffer(QStringLiteral("b"), audio));
    // Neither event carries any data, so only the kind can tell them apart.
    EXPECT_NE(ClientEvent::commitInputAudioBuffer(std::nullopt), ClientEvent::clearInputAudioBuffer(std::nullopt));
    // No config and a default config are different events: the first writes no "response" key at
    // all, as the first test shows.
    EXPECT_NE(ClientEvent::createResponse(std::nullopt, std::nullopt),
              ClientEvent::createResponse(std::nullopt, Response::Config{}));

    // A record built member by member holds its kind's type.
    ClientEvent::ConversationItemDeleteEvent record;
    record.itemId = QStringLiteral("i");
    // Only itemId was filled in, so the kind and type checked below come from the record's own
    // type, and the unset event id matches the nullopt passed to the factory.
    const ClientEvent event(record);
    EXPECT_EQ(event.kind(), ClientEvent::Kind::deleteConversationItem);
    EXPECT_EQ(event.type(), QStringLiteral("conversation.item.delete"));
    EXPECT_EQ(event, ClientEvent::deleteConversationItem(std::nullopt, QStringLiteral("i")));
}

} // namespace
