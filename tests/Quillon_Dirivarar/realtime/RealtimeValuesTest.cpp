// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealtimeSamples.h"
#include "realtime/Item.h"
#include "realtime/Response.h"
#include "realtime/ServerError.h"
#include "realtime/Session.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Realtime;
using namespace RealtimeSamples;

namespace {

using Kind = DecodingError::Kind;

// Sets the model alone and leaves the other fields at their defaults, so a test that changes one
// field knows that nothing else differs.
Session minimalSession() {
    Session session;
    session.model = QStringLiteral("m");
    return session;
}

// The documented session with one member replaced (or removed when the value is discarded).
json documentedWith(const std::string& key, const json& value) {
    // Parsed anew on each call, so a change made for one case cannot leak into another.
    json session = json::parse(documentedSession());
    if (value.is_discarded())
        session.erase(key);
    else
        session[key] = value;
    return session;
}

// A marker for removal that is distinct from null: documentedWith keeps a key whose value is null
// and erases one whose value is discarded. The cases need both, because a missing key and a null
// one give different errors.
const json kRemoved = json(json::value_t::discarded);

TEST(RealtimeSession, WithoutOptionalFieldsItWritesExactlyItsNineKeys) {
    const Encoded encoded = minimalSession().encode();
    ASSERT_TRUE(encoded.ok());
    const json object = parsed(encoded.text());
    // Optional fields that are not set, such as the turn detection and the output limit, leave no
    // key behind, not even a null. Empty tools and instructions are not optional in this sense and
    // are still written, as an empty array and an empty string.
    EXPECT_EQ(keysOf(object),
              (std::set<std::string>{"model", "modalities", "instructions", "voice", "input_audio_format",
                                     "output_audio_format", "tools", "tool_choice", "temperature"}));
    EXPECT_EQ(object["tools"], json::array());
    EXPECT_EQ(object["instructions"], "");
    EXPECT_EQ(object["tool_choice"], "auto");
}

// Encodes to text, decodes that text and compares the result with the start, so a field lost or
// altered in either direction shows up as an inequality.
TEST(RealtimeSession, EverySessionComesBackAsItWent) {
    Session newVoice = minimalSession();
    // fromWire takes a value outside the known list, here a voice and below a modality, which
    // stands for a service that has moved ahead of the client.
    newVoice.voice = Session::Voice::fromWire(QStringLiteral("verse"));
    newVoice.modalities = {Session::Modality::audio, Session::Modality::fromWire(QStringLiteral("video"))};
    Session quiet = minimalSession();
    // Turn detection of type none with zeros is a present value. It must not come back as an
    // absent one, which is what minimalSession covers.
    quiet.turnDetection = Session::TurnDetection{Session::TurnDetection::TurnDetectionType::none, 0, 0, 0};
    quiet.toolChoice = Session::ToolChoice::required();
    const Session sessions[] = {minimalSession(), fullSession(), newVoice, quiet};
    for (const Session& session : sessions) {
        const Encoded encoded = session.encode();
        ASSERT_TRUE(encoded.ok());
        const Decoded<Session> decoded = Session::decode(encoded.text());
        ASSERT_TRUE(decoded.ok()) << decoded.error().debugDescription().toStdString();
        EXPECT_EQ(decoded.value(), session) << encoded.text().toStdString();
    }
    // An unknown voice goes back exactly as it came.
    EXPECT_EQ(parsed(newVoice.encode().text())["voice"], "verse");
    EXPECT_FALSE(newVoice.voice.known());

    // The text is parsed before it is compared, so the check concerns keys and values and not
    // spacing.
    const json turn = parsed(fullSession().encode().text())["turn_detection"];
    EXPECT_EQ(turn, json::parse(R"({"type":"server_vad","threshold":0.5,"prefix_padding_ms":300,)"
                                R"("silence_duration_ms":500})"));
}

TEST(RealtimeSession, ReadsTheDocumentedSessionAndKeepsItsNewVoice) {
    const Decoded<Session> decoded = Session::decode(documentedSession());
    ASSERT_TRUE(decoded.ok()) << decoded.error().debugDescription().toStdString();
    const Session& session = decoded.value();
    EXPECT_EQ(session.id, QStringLiteral("sess_001"));
    EXPECT_EQ(session.voice.rawValue(), QStringLiteral("sage"));
    EXPECT_FALSE(session.inputAudioTranscription);
    // Fatal on purpose: the next line dereferences the optional.
    ASSERT_TRUE(session.turnDetection);
    EXPECT_EQ(session.turnDetection->silenceDurationMs, 200);
    EXPECT_EQ(session.toolChoice, Session::ToolChoice::automatic());
    // "max_response_output_tokens" is another key: the limit is absent.
    EXPECT_FALSE(session.maxOutputTokens);
    EXPECT_EQ(parsed(session.encode().text())["voice"], "sage");
}

TEST(RealtimeSession, RequiredKeysTypesAndNulls) {
    // An empty outcome means that decoding succeeds; otherwise it gives the kind of error and the
    // path to the value. A null is fine for the optional turn_detection but is valueNotFound for
    // the required temperature, and a removed key is keyNotFound. Paths join members with dots and
    // count array entries from zero: in ["text",3] the 3 fails as modalities[1]. A padding of 2.5
    // is a number, so it is dataCorrupted and not typeMismatch. Camel-case spellings of the keys
    // are read as well.
    const std::tuple<const char*, json, Outcome> cases[] = {
        {"turn_detection null", documentedWith("turn_detection", nullptr), {}},
        {"no tools", documentedWith("tools", kRemoved), {Kind::keyNotFound, QStringLiteral("tools")}},
        {"temperature null",
         documentedWith("temperature", nullptr),
         {Kind::valueNotFound, QStringLiteral("temperature")}},
        {"max_output_tokens a string",
         documentedWith("max_output_tokens", "100"),
         {Kind::typeMismatch, QStringLiteral("max_output_tokens")}},
        {"model a number", documentedWith("model", 4), {Kind::typeMismatch, QStringLiteral("model")}},
        {"a modality a number",
         documentedWith("modalities", json::parse(R"(["text",3])")),
         {Kind::typeMismatch, QStringLiteral("modalities[1]")}},
        {"threshold a string",
         documentedWith("turn_detection", json::parse(R"({"type":"none","threshold":"0.5","prefix_padding_ms":0,)"
                                                      R"("silence_duration_ms":0})")),
         {Kind::typeMismatch, QStringLiteral("turn_detection.threshold")}},
        {"prefix padding of two and a half",
         documentedWith("turn_detection", json::parse(R"({"type":"none","threshold":0.5,"prefix_padding_ms":2.5,)"
                                                      R"("silence_duration_ms":0})")),
         {Kind::dataCorrupted, QStringLiteral("turn_detection.prefix_padding_ms")}},
        {"camel-case keys",
         json::parse(R"({"model":"m","modalities":[],"instructions":"","voice":"alloy",)"
                     R"("inputAudioFormat":"pcm16","outputAudioFormat":"pcm16","tools":[],)"
                     R"("toolChoice":"none","temperature":1})"),
         {}},
    };
    for (const auto& [label, object, outcome] : cases)
        expectOutcome(Wire::decodeValue<Session>(object), outcome, label);

    // A type of none still decodes to a turn detection that is present, unlike null in the table
    // above, which is accepted for an optional field.
    const Decoded<Session> quiet = Wire::decodeValue<Session>(documentedWith(
        "turn_detection",
        json::parse(R"({"type":"none","threshold":0.5,"prefix_padding_ms":1,"silence_duration_ms":2})")));
    ASSERT_TRUE(quiet.ok());
    EXPECT_EQ(quiet.value().turnDetection->type, Session::TurnDetection::TurnDetectionType::none);
}

// There are two ways in. fromRaw gives a value only for an exact match in the list, so "Nova"
// fails on its capital and "ash" because it is not listed. fromWire keeps whatever string it is
// given.
TEST(RealtimeSession, EnumerationsBuildOnlyFromTheirRawValuesButKeepWhatTheWireSays) {
    EXPECT_EQ(Session::Voice::fromRaw(QStringLiteral("nova")), Session::Voice(Session::Voice::nova));
    EXPECT_FALSE(Session::Voice::fromRaw(QStringLiteral("Nova")));
    EXPECT_FALSE(Session::Voice::fromRaw(QStringLiteral("ash")));
    EXPECT_EQ(Session::TurnDetection::TurnDetectionType::fromRaw(QStringLiteral("server_vad")),
              Session::TurnDetection::TurnDetectionType(Session::TurnDetection::TurnDetectionType::serverVad));
    EXPECT_EQ(Response::Status::fromRaw(QStringLiteral("cancelled")), Response::Status(Response::Status::cancelled));
    EXPECT_FALSE(Response::Status::fromRaw(QStringLiteral("canceled")));
    EXPECT_EQ(Response::Status(Response::Status::inProgress).rawValue(), QStringLiteral("in_progress"));

    // Decoding takes the fromWire path: the unlisted voice is no error, and it is not replaced by
    // a default such as alloy.
    const Decoded<Session> ash = Wire::decodeValue<Session>(documentedWith("voice", "ash"));
    ASSERT_TRUE(ash.ok());
    EXPECT_EQ(ash.value().voice, Session::Voice::fromWire(QStringLiteral("ash")));
    EXPECT_NE(ash.value().voice, Session::Voice(Session::Voice::alloy));
}

TEST(RealtimeToolChoice, ReadsModesAndFunctionsWithTheirErrors) {
    // A mode is a bare string and must match exactly, so "Auto" is refused, with an empty path
    // because the fault is at the root. A function is an object recognised by its "function"
    // member: "type" may be missing or say anything. The members beside the name must be strings
    // too, which is why "extra":"x" passes while "n":3 fails as function.n, even though the name
    // is valid.
    const std::tuple<const char*, std::optional<Session::ToolChoice>, Outcome> cases[] = {
        {R"("required")", Session::ToolChoice::required(), {}},
        {R"("none")", Session::ToolChoice::none(), {}},
        {R"("Auto")", std::nullopt, {Kind::dataCorrupted, QString(), QStringLiteral("Invalid value for enum.")}},
        {R"({"function":{"name":"lookup"}})", Session::ToolChoice::function(QStringLiteral("lookup")), {}},
        {R"({"type":"anything","function":{"name":"lookup","extra":"x"}})",
         Session::ToolChoice::function(QStringLiteral("lookup")),
         {}},
        {R"({"type":"function","function":{}})",
         std::nullopt,
         {Kind::dataCorrupted, QStringLiteral("function"), QStringLiteral("Missing function name.")}},
        {R"({"type":"function","function":{"name":"lookup","n":3}})",
         std::nullopt,
         {Kind::typeMismatch, QStringLiteral("function.n")}},
        {R"({"type":"function"})", std::nullopt, {Kind::keyNotFound, QStringLiteral("function")}},
        {R"({"function":"lookup"})", std::nullopt, {Kind::typeMismatch, QStringLiteral("function")}},
        {"3", std::nullopt, {Kind::typeMismatch, QString()}},
    };
    for (const auto& [text, choice, outcome] : cases) {
        const Decoded<Session::ToolChoice> decoded = Wire::decodeValue<Session::ToolChoice>(json::parse(text));
        expectOutcome(decoded, outcome, text);
        // The rows that expect an error hold no choice. The ok() check matters because
        // expectOutcome may have reported a failure without ending the test, and there would then
        // be no value to compare.
        if (choice && decoded.ok()) {
            EXPECT_EQ(decoded.value(), *choice) << text;
        }
    }
    // Writing is stricter than reading: a function goes out with its "type", although a choice
    // without one is accepted on the way in.
    EXPECT_EQ(json::parse(Wire::dump(Session::ToolChoice::function(QStringLiteral("lookup")).toJSON({})).toStdString()),
              json::parse(R"({"type":"function","function":{"name":"lookup"}})"));
    EXPECT_EQ(Session::ToolChoice::automatic().toJSON({}), "auto");
}

TEST(RealtimeSchema, KeywordsGoOutInSnakeCaseAndPropertyNamesUntouched) {
    // Taken as a copy, because the parsed document is a temporary. The references below point into
    // this copy and stay valid.
    const json tool = parsed(fullSession().encode().text())["tools"][0];
    const json& parameters = tool["parameters"];
    EXPECT_EQ(parameters["multiple_of"], 2);
    EXPECT_FALSE(parameters.contains("multipleOf"));
    ASSERT_TRUE(parameters["properties"].contains("targetLanguage"));
    EXPECT_EQ(parameters["properties"]["targetLanguage"]["max_items"], 3);
    // Follows the schema through two levels of items and properties, to show that keywords are
    // converted at depth and not only at the top.
    EXPECT_EQ(parameters["properties"]["table"]["items"]["properties"]["rows"]["items"]["min_items"], 1);
    EXPECT_EQ(parameters["properties"]["table"]["items"]["properties"]["rows"]["unique_items"], true);

    using Property = Session::Tool::FunctionParameters::Property;
    // Both spellings of a keyword are read, though only the snake-case one is written.
    for (const char* text : {R"({"type":"array","min_items":2})", R"({"type":"array","minItems":2})"}) {
        const Decoded<Property> property = Wire::decodeValue<Property>(json::parse(text));
        ASSERT_TRUE(property.ok()) << text;
        EXPECT_EQ(property.value().minItems, 2) << text;
    }
    // A property name that looks like a wire key is a name, not a key.
    const Decoded<Session::Tool::FunctionParameters> named = Wire::decodeValue<Session::Tool::FunctionParameters>(
        json::parse(R"({"type":"object","properties":{"target_language":{"type":"string"}}})"));
    ASSERT_TRUE(named.ok());
    EXPECT_EQ(named.value().properties->count(QStringLiteral("target_language")), 1u);
    // The bound sits inside items, so the path must name both levels. The string "9" is not
    // converted to a number.
    const Decoded<Property> badBound =
        Wire::decodeValue<Property>(json::parse(R"({"type":"integer","items":{"type":"object","maximum":"9"}})"));
    expectOutcome(badBound, {Kind::typeMismatch, QStringLiteral("items.maximum")}, "bound a string");
}

// JSON has no form for NaN or infinity. Encoding then yields an error with the path of the field
// and no text, so a broken number cannot go out as null or as invalid JSON.
TEST(RealtimeSession, ANumberThatIsNotFiniteIsNotWritten) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Session temperature = minimalSession();
    temperature.temperature = nan;
    Session threshold = fullSession();
    threshold.turnDetection->threshold = std::numeric_limits<double>::infinity();
    // Digs down to a bound several levels deep. begin() picks the first property by key order, so
    // the path expected below, through rows and score, depends on how those names sort in the
    // sample session.
    Session bound = fullSession();
    (*bound.tools[0].parameters.properties)[QStringLiteral("table")]
        .items->properties->begin()
        ->second.items->properties->begin()
        ->second.minimum = -std::numeric_limits<double>::infinity();
    const std::pair<const Session*, const char*> cases[] = {
        {&temperature, "temperature"},
        {&threshold, "turn_detection.threshold"},
        {&bound, "tools[0].parameters.properties.table.items.properties.rows.items.properties.score.minimum"},
    };
    for (const auto& [session, path] : cases) {
        const Encoded encoded = session->encode();
        ASSERT_FALSE(encoded.ok()) << path;
        // The path is built as in decoding, with dots and a zero-based index, but here the names
        // of schema properties such as table and score become part of it as well.
        EXPECT_EQ(encoded.error().path, QLatin1String(path));
    }
}

TEST(RealtimeSession, EqualityIsFieldByField) {
    Session reordered = fullSession();
    // The same two modalities in another order make a different session: the list is compared by
    // position and not as a set.
    std::swap(reordered.modalities[0], reordered.modalities[1]);
    Session described = fullSession();
    described.tools[0].description += QLatin1Char('.');
    Session renamed = fullSession();
    renamed.toolChoice = Session::ToolChoice::function(QStringLiteral("other"));
    EXPECT_EQ(fullSession(), fullSession());
    EXPECT_NE(reordered, fullSession());
    EXPECT_NE(described, fullSession());
    EXPECT_NE(renamed, fullSession());
    Session nan = minimalSession();
    nan.temperature = std::nan("");
    // NaN is unequal to itself, so a session holding one does not equal itself either. The
    // operator is called directly because the claim is about == and not about !=.
    EXPECT_FALSE(nan == nan);
    // Each field of an array's items takes part.
    using Items = Session::Tool::FunctionParameters::Property::Items;
    // Most of these set an optional field to an empty or zero value, such as an empty string, 0 or
    // false. An equality that took an unset field for an empty one would pass with larger values
    // and fail here.
    const std::function<void(Items&)> changes[] = {
        [](Items& i) { i.type = Session::Tool::FunctionParameters::JSONType::null; },
        [](Items& i) { i.properties = std::map<QString, Session::Tool::FunctionParameters::Property>{}; },
        [](Items& i) { i.pattern = QString(); },
        [](Items& i) { i.const_ = QString(); },
        [](Items& i) { i.enum_ = QStringList(); },
        [](Items& i) { i.multipleOf = 1; },
        [](Items& i) { i.minimum = 0.5; },
        [](Items& i) { i.maximum = 0.5; },
        [](Items& i) { i.minItems = 0; },
        [](Items& i) { i.maxItems = 0; },
        [](Items& i) { i.uniqueItems = false; },
    };
    for (const auto& change : changes) {
        // A fresh object for each change, so that one field alone has to account for the
        // difference.
        Items changed;
        change(changed);
        EXPECT_NE(changed, Items());
    }
    // The payload of a mode does not take part.
    EXPECT_EQ((Session::ToolChoice{Session::ToolChoice::Kind::none, QStringLiteral("x")}), Session::ToolChoice::none());
}

TEST(RealtimeItem, ReadsEachKindAndRefusesWhatItDoesNotKnow) {
    // The type is compared exactly, so "Message" is unknown even though the rest of the item is
    // complete. Calls and messages need a status, while a call output has none and decodes without
    // it. Where several keys are missing, as in {"type":"message"}, the id is reported first. A
    // line break inside the base64 text makes it invalid. The role is open: "critic" is accepted,
    // and the unknown key "extra" is ignored.
    const std::tuple<const char*, Outcome> cases[] = {
        {R"({"id":"i","type":"Message","status":"completed","role":"user","content":[]})",
         {Kind::dataCorrupted, QStringLiteral("type"), QStringLiteral("Unknown item type: Message")}},
        {R"({"id":"o","type":"function_call_output","call_id":"c","output":"42"})", {}},
        {R"({"id":"f","type":"function_call","call_id":"c","name":"n","arguments":"{}"})",
         {Kind::keyNotFound, QStringLiteral("status")}},
        {R"({"id":"i","type":"message","role":"user","content":[]})", {Kind::keyNotFound, QStringLiteral("status")}},
        {R"({"id":"i","type":"message","status":"completed","role":"user","content":[{"type":"video"}]})",
         {Kind::dataCorrupted, QStringLiteral("content[0].type"), QStringLiteral("Unknown content type: video")}},
        {R"({"id":"i","type":"message","status":"completed","role":"user",)"
         R"("content":[{"type":"audio","audio":"AAAA\nAAAA"}]})",
         {Kind::dataCorrupted, QStringLiteral("content[0].audio"),
          QStringLiteral("Invalid base64-encoded audio data.")}},
        {R"({"id":"i","type":"message","status":"completed","role":"user","content":[{"type":"text"}]})",
         {Kind::keyNotFound, QStringLiteral("content[0].text")}},
        {R"({"type":"message"})", {Kind::keyNotFound, QStringLiteral("id")}},
        {R"({"id":"i","type":"message","status":"completed","role":"critic","content":[],"extra":1})", {}},
    };
    for (const auto& [text, outcome] : cases)
        expectOutcome(Wire::decodeValue<Item>(json::parse(text)), outcome, text);

    const Decoded<Item> output =
        Wire::decodeValue<Item>(json::parse(R"({"id":"o","type":"function_call_output","call_id":"c","output":"4"})"));
    ASSERT_TRUE(output.ok());
    // The payload is reached through the accessor for its kind, while id() works on the item
    // itself.
    EXPECT_EQ(output.value().functionCallOutput()->callId, QStringLiteral("c"));
    EXPECT_EQ(output.value().id(), QStringLiteral("o"));
}

TEST(RealtimeItem, AudioContentReadsAndWritesItsBytesAndTranscript) {
    using Content = Item::Message::Content;
    // Audio that is missing, null or empty reads as no bytes, and a null transcript reads as
    // absent. "AAEC" holds the sextets 0, 0, 4 and 2, which make the bytes 0, 1 and 2. The length
    // 3 has to be given for the expected array, since its first byte is zero and would otherwise
    // end the string at once.
    const std::tuple<const char*, std::optional<Content>> cases[] = {
        {R"({"type":"input_audio","transcript":null})", Content::inputAudio({})},
        {R"({"type":"audio","audio":null,"transcript":"hi"})", Content::audio({{}, QStringLiteral("hi")})},
        {R"({"type":"audio","audio":""})", Content::audio({})},
        {R"({"type":"audio","audio":"AAEC"})", Content::audio({QByteArray("\x00\x01\x02", 3), std::nullopt})},
        {R"({"type":"input_text","text":"t"})", Content::inputText(QStringLiteral("t"))},
    };
    for (const auto& [text, expected] : cases) {
        const Decoded<Content> content = Wire::decodeValue<Content>(json::parse(text));
        ASSERT_TRUE(content.ok()) << text;
        EXPECT_EQ(content.value(), *expected) << text;
    }
    // Unlike the optional session fields, an absent transcript is written, as null, and empty
    // audio goes out as an empty string.
    EXPECT_EQ(json::parse(Wire::dump(Content::inputAudio({}).toJSON({})).toStdString()),
              json::parse(R"({"type":"input_audio","transcript":null,"audio":""})"));
    EXPECT_EQ(json::parse(Wire::dump(Content::inputText(QStringLiteral("t")).toJSON({})).toStdString()),
              json::parse(R"({"type":"input_text","text":"t"})"));

    // A content part is text or audio only.
    expectOutcome(Wire::decodeValue<Item::ContentPart>(json::parse(R"({"type":"input_text","text":"t"})")),
                  {Kind::dataCorrupted, QStringLiteral("type"), QStringLiteral("Unknown content type: input_text")},
                  "input_text part");
    // The same bytes and transcript are used for both kinds, so the inequality below can come only
    // from the kind: a part converted to content stays audio and does not become input audio.
    const Item::Audio audio{QByteArray("ab"), QStringLiteral("x")};
    EXPECT_EQ(Content(Item::ContentPart::audio(audio)), Content::audio(audio));
    EXPECT_NE(Content(Item::ContentPart::audio(audio)), Content::inputAudio(audio));
    EXPECT_EQ(Content(Item::ContentPart::text(QStringLiteral("t"))), Content::text(QStringLiteral("t")));

    EXPECT_EQ(Content::inputText(QStringLiteral("t")).displayText(), QStringLiteral("t"));
    // Audio without a transcript has nothing to display, which is reported as no value and not as
    // an empty string.
    EXPECT_EQ(Content::audio({QByteArray("a"), std::nullopt}).displayText(), std::nullopt);
    // A null QString placed in the optional still counts as a transcript that is present, so it
    // differs from nullopt.
    EXPECT_NE(Content::audio({QByteArray("a"), std::nullopt}), Content::audio({QByteArray("a"), QString()}));
}

TEST(RealtimeItem, EveryItemComesBackAsItWent) {
    using Content = Item::Message::Content;
    Item::FunctionCall call;
    call.id = QStringLiteral("f");
    call.status = Item::ItemStatus::in_progress;
    call.callId = QStringLiteral("c");
    call.name = QStringLiteral("lookup");
    call.arguments = QStringLiteral(R"({"q":"x"})");
    // Covers the three kinds of item and the edges of content: several parts, an empty list, and a
    // transcript that is empty but present. Five bytes of audio do not divide by three, so their
    // base64 ends in padding. The checks after the loop rely on the order: index 0 is a message
    // and index 3 the function call.
    const Item items[] = {
        Item::Message(randomID(32), Item::ItemRole::system, {Content::inputText(QStringLiteral("Be brief."))}),
        Item::Message(QStringLiteral("m"), Item::ItemRole::assistant,
                      {Content::text(QStringLiteral("a")), Content::audio({QByteArray(5, '\x7f'), QString()}),
                       Content::inputAudio({})}),
        Item::Message(QStringLiteral("e"), Item::ItemRole::user, {}),
        call,
        Item::FunctionCallOutput(QStringLiteral("o"), QStringLiteral("c"), QStringLiteral("42")),
    };
    for (const Item& item : items) {
        // Goes through dumped text and back, so the comparison covers what would be sent and not
        // just the object in memory.
        const json object = json::parse(Wire::dump(item.toJSON({})).toStdString());
        const Decoded<Item> back = Wire::decodeValue<Item>(object);
        ASSERT_TRUE(back.ok()) << object.dump();
        EXPECT_EQ(back.value(), item) << object.dump();
    }
    const json message = json::parse(Wire::dump(items[0].toJSON({})).toStdString());
    EXPECT_EQ(keysOf(message), (std::set<std::string>{"id", "type", "status", "role", "content"}));
    // No status was given when the message was built, so this is the one its constructor supplies.
    EXPECT_EQ(message["status"], "completed");
    EXPECT_EQ(json::parse(Wire::dump(items[3].toJSON({})).toStdString())["call_id"], "c");
}

TEST(RealtimeResponse, ReadsItsRecordAndWritesOnlyWhatIsSet) {
    // A usage of null counts as absent, but one that is present must be complete. Errors inside an
    // item carry its place in the list, as in output[0].type, and that item's unknown type is
    // reported before its missing status. The status accepts unlisted strings, yet it has to be a
    // string: 7 is a typeMismatch.
    const std::tuple<const char*, Outcome> cases[] = {
        {R"({"id":"r","status":"in_progress","output":[]})", {}},
        {R"({"id":"r","status":"completed","output":[],"usage":null})", {}},
        {R"({"id":"r","status":"completed","output":[],"usage":{"total_tokens":3,"input_tokens":1}})",
         {Kind::keyNotFound, QStringLiteral("usage.output_tokens")}},
        {R"({"id":"r","status":"completed","output":[{"id":"x","type":"Message"}]})",
         {Kind::dataCorrupted, QStringLiteral("output[0].type"), QStringLiteral("Unknown item type: Message")}},
        {R"({"id":"r","status":"completed"})", {Kind::keyNotFound, QStringLiteral("output")}},
        {R"({"id":"r","status":7,"output":[]})", {Kind::typeMismatch, QStringLiteral("status")}},
    };
    for (const auto& [text, outcome] : cases)
        expectOutcome(Wire::decodeValue<Response>(json::parse(text)), outcome, text);

    const Decoded<Response> plain =
        Wire::decodeValue<Response>(json::parse(R"({"id":"r","status":"in_progress","output":[]})"));
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain.value().status, Response::Status::inProgress);
    // The usage was absent, so no key is written for it.
    EXPECT_EQ(json::parse(Wire::dump(plain.value().toJSON({})).toStdString()),
              json::parse(R"({"id":"r","status":"in_progress","output":[]})"));

    // A status the client does not list is kept and written back unchanged.
    const Decoded<Response> paused =
        Wire::decodeValue<Response>(json::parse(R"({"id":"r","status":"In_Progress","output":[]})"));
    ASSERT_TRUE(paused.ok());
    EXPECT_FALSE(paused.value().status.known());
    EXPECT_EQ(paused.value().toJSON({})["status"], "In_Progress");

    // Two items that differ only in their id are enough to show that the order of the output
    // counts in equality.
    Response twoItems;
    twoItems.id = QStringLiteral("r");
    twoItems.output = {Item::FunctionCallOutput(QStringLiteral("a"), {}, {}),
                       Item::FunctionCallOutput(QStringLiteral("b"), {}, {})};
    twoItems.usage = Response::Usage{3, 1, 2};
    Response swapped = twoItems;
    std::swap(swapped.output[0], swapped.output[1]);
    EXPECT_NE(swapped, twoItems);
    // The object is decoded directly, without passing through text.
    const Decoded<Response> back = Wire::decodeValue<Response>(twoItems.toJSON({}));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), twoItems);
}

TEST(RealtimeResponse, ConfigWritesItsSevenKeysAndTheLimitWhenSet) {
    Response::Config config;
    config.modalities = {Session::Modality::text};
    // These are the nine keys of a session without the model and the input audio format.
    EXPECT_EQ(keysOf(config.toJSON({})),
              (std::set<std::string>{"modalities", "instructions", "voice", "output_audio_format", "tools",
                                     "tool_choice", "temperature"}));
    EXPECT_EQ(config.toJSON({})["tools"], ordered_json::array());
    // The limit is the one optional key here: it was missing from the set above and appears once
    // it has a value.
    config.maxOutputTokens = 150;
    EXPECT_EQ(config.toJSON({})["max_output_tokens"], 150);
    const Decoded<Response::Config> back = Wire::decodeValue<Response::Config>(config.toJSON({}));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), config);
    config.temperature = std::numeric_limits<double>::quiet_NaN();
    // toJSON throws on a number that is not finite, whereas Session::encode hands the failure back
    // as a result. Code that calls toJSON directly has to expect the exception.
    EXPECT_THROW(config.toJSON({}), Wire::EncodingFailure);
}

TEST(RealtimeServerError, OptionalFieldsAreLeftOutAndReadAsAbsent) {
    // Missing and null both read as absent, but an empty code is kept as a value that is present
    // and empty. A numeric code such as 444 is refused and not turned into text.
    const std::tuple<const char*, std::optional<ServerError>, Outcome> cases[] = {
        {R"({"type":"t","message":"m"})", ServerError{QStringLiteral("t"), {}, QStringLiteral("m"), {}, {}}, {}},
        {R"({"type":"t","code":null,"message":"m","param":null})",
         ServerError{QStringLiteral("t"), {}, QStringLiteral("m"), {}, {}},
         {}},
        {R"({"type":"t","code":"","message":"m","event_id":"e"})",
         ServerError{QStringLiteral("t"), QString(), QStringLiteral("m"), {}, QStringLiteral("e")},
         {}},
        {R"({"type":"t"})", std::nullopt, {Kind::keyNotFound, QStringLiteral("message")}},
        {R"({"type":"t","message":"m","code":444})", std::nullopt, {Kind::typeMismatch, QStringLiteral("code")}},
    };
    for (const auto& [text, error, outcome] : cases) {
        const Decoded<ServerError> decoded = Wire::decodeValue<ServerError>(json::parse(text));
        expectOutcome(decoded, outcome, text);
        // The rows that expect a failure carry no error to compare with, and a decode that failed
        // has no value to read.
        if (error && decoded.ok()) {
            EXPECT_EQ(decoded.value(), *error) << text;
        }
    }
    const ServerError plain{QStringLiteral("t"), {}, QStringLiteral("m"), {}, {}};
    // Fields that are absent are left out when writing and not sent as null, so only the two
    // required keys remain.
    EXPECT_EQ(keysOf(plain.toJSON({})), (std::set<std::string>{"type", "message"}));
    ServerError withParam = plain;
    withParam.param = QStringLiteral("session.voice");
    EXPECT_NE(withParam, plain);
    withParam.eventId = QStringLiteral("e");
    EXPECT_EQ(withParam.toJSON({})["event_id"], "e");
}

TEST(RealtimeRandomID, DrawsLettersAndDigitsOnly) {
    // A length of zero or below gives an empty string and no failure.
    EXPECT_EQ(randomID(0), QString());
    EXPECT_EQ(randomID(-3), QString());
    const QString id = randomID(32);
    EXPECT_EQ(id.size(), 32);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{32}$")).match(id).hasMatch()) << id.toStdString();
    // Two draws of 32 characters from 62 would match by chance about once in 62 to the power of
    // 32, so an equal pair points to a generator that repeats itself.
    EXPECT_NE(randomID(32), id);
    // Every one of the 62 characters turns up in a long draw (missing one by chance is far below 1e-30).
    const QString many = randomID(62 * 200);
    for (const QChar c : QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
        EXPECT_TRUE(many.contains(c)) << c.toLatin1();
}

} // namespace
