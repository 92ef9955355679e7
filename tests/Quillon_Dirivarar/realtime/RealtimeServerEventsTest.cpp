// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealtimeSamples.h"
#include "realtime/ServerEvent.h"

#include <gtest/gtest.h>

using namespace Realtime;
using namespace RealtimeSamples;

namespace {

using E = ServerEvent;
using Kind = DecodingError::Kind;

// The type goes between the quotes as it is, so it must need no JSON escaping. The id is fixed at
// event_1234, which the expected records in eventLines repeat.
std::string withSession(const char* type) {
    return std::string(R"({"event_id":"event_1234","type":")") + type + R"(","session":)" + documentedSession() + "}";
}

Session documented() {
    // The expected session comes from decoding the same text directly. Comparing with it shows
    // that an event carries the session just as Session::decode reads it, but does not check the
    // single fields against handwritten values. A text that fails to decode has no value to take
    // here.
    return Session::decode(documentedSession()).value();
}

// The status is set after construction because the constructor call takes just the id, role and
// content. The content is taken by value and moved on, so callers can pass a braced list,
// including an empty one.
Item::Message messageItem(const char* id, Item::ItemRole role, Item::ItemStatus status,
                          std::vector<Item::Message::Content> content) {
    Item::Message message(QString::fromLatin1(id), role, std::move(content));
    message.status = status;
    return message;
}

// The handwritten counterpart of kDoneResponse below. The two must be changed together, since the
// response.done line is expected to decode to exactly this record.
Response doneResponse() {
    Response response;
    response.id = QStringLiteral("resp_001");
    response.status = Response::Status::completed;
    response.output = {
        messageItem("msg_006", Item::ItemRole::assistant, Item::ItemStatus::completed,
                    {Item::Message::Content::text(QStringLiteral("Sure, how can I assist you today?"))})};
    // The total comes first, then input and output: 275 = 127 + 148. The three differ, so a mix-up
    // between them fails the comparison.
    response.usage = Response::Usage{275, 127, 148};
    return response;
}

// Kept apart from the event around it because two tests splice it in as text. It also holds a null
// status_details and a nested input_token_details, which have no counterpart in doneResponse and
// so must not disturb the decoding.
const char* const kDoneResponse =
    R"({"id":"resp_001","object":"realtime.response","status":"completed","status_details":null,"output":[)"
    R"({"id":"msg_006","object":"realtime.item","type":"message","status":"completed","role":"assistant",)"
    R"("content":[{"type":"text","text":"Sure, how can I assist you today?"}]}],"usage":{"total_tokens":275,)"
    R"("input_tokens":127,"output_tokens":148,"input_token_details":{"cached_tokens":0}}})";

// One line of each type the client reads, as the service sends them, with what each decodes to.
std::vector<std::pair<std::string, ServerEvent>> eventLines() {
    // The length is given because the first byte is zero; without it the constructor would stop
    // there and yield an empty array. In base64 these three bytes are AAEC, the text used in the
    // lines below.
    const QByteArray audio("\x00\x01\x02", 3);
    Item::FunctionCall call;
    call.id = QStringLiteral("fc_1");
    call.callId = QStringLiteral("call_1");
    call.name = QStringLiteral("lookup");
    // Arguments stay JSON text and are not parsed into an object. The line carries them escaped,
    // as "{\"q\":1}", and decoding removes just that one layer of escaping.
    call.arguments = QStringLiteral(R"({"q":1})");
    // Only the id is set. The rest keeps its defaults, which are compared with what the line's
    // "in_progress" status, empty output and null usage decode to.
    Response created;
    created.id = QStringLiteral("resp_001");
    // Each entry pairs a line with a record written by hand, and there is one entry for each of 28
    // types. Some lines carry more than the record holds: the cleared event has a text under
    // audio_end_ms, and the arguments delta has a content_index of 3, and neither may cause a
    // failure or appear in the result. A null param in the error becomes an empty optional. The
    // reset times 60 and 60.5 show that whole and fractional seconds both read.
    return {
        {R"({"event_id":"event_890","type":"error","error":{"type":"invalid_request_error","code":"invalid_event",)"
         R"("message":"The 'type' field is missing.","param":null,"event_id":"event_567"}})",
         {E::Kind::error, E::ErrorEvent{"event_890",
                                        {"invalid_request_error", "invalid_event", "The 'type' field is missing.",
                                         std::nullopt, "event_567"}}}},
        {withSession("session.created"), {E::Kind::sessionCreated, E::SessionEvent{"event_1234", documented()}}},
        {withSession("session.updated"), {E::Kind::sessionUpdated, E::SessionEvent{"event_1234", documented()}}},
        {R"({"event_id":"event_9101","type":"conversation.created","conversation":{"id":"conv_001",)"
         R"("object":"realtime.conversation"}})",
         {E::Kind::conversationCreated, E::ConversationCreatedEvent{"event_9101", {"conv_001"}}}},
        {R"({"event_id":"event_1121","type":"input_audio_buffer.committed","previous_item_id":"msg_001",)"
         R"("item_id":"msg_002"})",
         {E::Kind::inputAudioBufferCommitted, E::InputAudioBufferCommittedEvent{"event_1121", "msg_001", "msg_002"}}},
        {R"({"event_id":"event_1314","type":"input_audio_buffer.cleared","audio_end_ms":"not read"})",
         {E::Kind::inputAudioBufferCleared, E::InputAudioBufferClearedEvent{"event_1314"}}},
        {R"({"event_id":"event_1516","type":"input_audio_buffer.speech_started","audio_start_ms":1000,)"
         R"("item_id":"msg_003"})",
         {E::Kind::inputAudioBufferSpeechStarted,
          E::InputAudioBufferSpeechStartedEvent{"event_1516", 1000, "msg_003"}}},
        {R"({"event_id":"event_1718","type":"input_audio_buffer.speech_stopped","audio_end_ms":2000,)"
         R"("item_id":"msg_003"})",
         {E::Kind::inputAudioBufferSpeechStopped,
          E::InputAudioBufferSpeechStoppedEvent{"event_1718", 2000, "msg_003"}}},
        {R"({"event_id":"event_1920","type":"conversation.item.created","previous_item_id":"msg_002","item":{)"
         R"("id":"msg_003","object":"realtime.item","type":"message","status":"completed","role":"user",)"
         R"("content":[{"type":"input_audio","transcript":"hello how are you","audio":"AAEC"}]}})",
         {E::Kind::conversationItemCreated,
          E::ConversationItemCreatedEvent{
              "event_1920", "msg_002",
              messageItem("msg_003", Item::ItemRole::user, Item::ItemStatus::completed,
                          {Item::Message::Content::inputAudio({audio, QStringLiteral("hello how are you")})})}}},
        {R"({"event_id":"event_2122","type":"conversation.item.input_audio_transcription.completed",)"
         R"("item_id":"msg_003","content_index":0,"transcript":"Hello, how are you?"})",
         {E::Kind::conversationItemInputAudioTranscriptionCompleted,
          E::ConversationItemInputAudioTranscriptionCompletedEvent{"event_2122", "msg_003", 0, "Hello, how are you?"}}},
        {R"({"event_id":"event_2324","type":"conversation.item.input_audio_transcription.failed",)"
         R"("item_id":"msg_003","content_index":0,"error":{"type":"transcription_error",)"
         R"("code":"audio_unintelligible","message":"The audio could not be transcribed.","param":null}})",
         {E::Kind::conversationItemInputAudioTranscriptionFailed,
          E::ConversationItemInputAudioTranscriptionFailedEvent{
              "event_2324",
              "msg_003",
              0,
              {"transcription_error", "audio_unintelligible", "The audio could not be transcribed.", {}, {}}}}},
        {R"({"event_id":"event_2526","type":"conversation.item.truncated","item_id":"msg_004",)"
         R"("content_index":0,"audio_end_ms":1500})",
         {E::Kind::conversationItemTruncated, E::ConversationItemTruncatedEvent{"event_2526", "msg_004", 0, 1500}}},
        {R"({"event_id":"event_2728","type":"conversation.item.deleted","item_id":"msg_005"})",
         {E::Kind::conversationItemDeleted, E::ConversationItemDeletedEvent{"event_2728", "msg_005"}}},
        {R"({"event_id":"event_2930","type":"response.created","response":{"id":"resp_001",)"
         R"("object":"realtime.response","status":"in_progress","status_details":null,"output":[],"usage":null}})",
         {E::Kind::responseCreated, E::ResponseEvent{"event_2930", created}}},
        {std::string(R"({"event_id":"event_3132","type":"response.done","response":)") + kDoneResponse + "}",
         {E::Kind::responseDone, E::ResponseEvent{"event_3132", doneResponse()}}},
        {R"({"event_id":"event_3334","type":"response.output_item.added","response_id":"resp_001",)"
         R"("output_index":0,"item":{"id":"msg_007","object":"realtime.item","type":"message",)"
         R"("status":"in_progress","role":"assistant","content":[]}})",
         {E::Kind::responseOutputItemAdded,
          E::ResponseOutputItemAddedEvent{
              "event_3334", "resp_001", 0,
              messageItem("msg_007", Item::ItemRole::assistant, Item::ItemStatus::in_progress, {})}}},
        {R"({"event_id":"event_3536","type":"response.output_item.done","response_id":"resp_001",)"
         R"("output_index":1,"item":{"id":"fc_1","type":"function_call","status":"completed",)"
         R"("call_id":"call_1","name":"lookup","arguments":"{\"q\":1}"}})",
         {E::Kind::responseOutputItemDone, E::ResponseOutputItemDoneEvent{"event_3536", "resp_001", 1, call}}},
        {R"({"event_id":"event_3738","type":"response.content_part.added","response_id":"resp_001",)"
         R"("item_id":"msg_007","output_index":0,"content_index":0,"part":{"type":"text","text":""}})",
         {E::Kind::responseContentPartAdded,
          E::ResponseContentPartAddedEvent{"event_3738", "resp_001", "msg_007", 0, 0, Item::ContentPart::text({})}}},
        {R"({"event_id":"event_3940","type":"response.content_part.done","response_id":"resp_001",)"
         R"("item_id":"msg_007","output_index":0,"content_index":1,"part":{"type":"audio","audio":"AAEC",)"
         R"("transcript":"Sure"}})",
         {E::Kind::responseContentPartDone,
          E::ResponseContentPartDoneEvent{"event_3940", "resp_001", "msg_007", 0, 1,
                                          Item::ContentPart::audio({audio, QStringLiteral("Sure")})}}},
        {R"({"event_id":"event_4142","type":"response.text.delta","response_id":"resp_001","item_id":"msg_007",)"
         R"("output_index":0,"content_index":0,"delta":"Sure, I can h"})",
         {E::Kind::responseTextDelta,
          E::ResponseTextDeltaEvent{"event_4142", "resp_001", "msg_007", 0, 0, "Sure, I can h"}}},
        {R"({"event_id":"event_4344","type":"response.text.done","response_id":"resp_001","item_id":"msg_007",)"
         R"("output_index":0,"content_index":0,"text":"Sure, I can help with that."})",
         {E::Kind::responseTextDone,
          E::ResponseTextDoneEvent{"event_4344", "resp_001", "msg_007", 0, 0, "Sure, I can help with that."}}},
        {R"({"event_id":"event_4546","type":"response.audio_transcript.delta","response_id":"resp_001",)"
         R"("item_id":"msg_008","output_index":0,"content_index":0,"delta":"Hello, how can I a"})",
         {E::Kind::responseAudioTranscriptDelta,
          E::ResponseAudioTranscriptDeltaEvent{"event_4546", "resp_001", "msg_008", 0, 0, "Hello, how can I a"}}},
        {R"({"event_id":"event_4748","type":"response.audio_transcript.done","response_id":"resp_001",)"
         R"("item_id":"msg_008","output_index":0,"content_index":0,"transcript":"Hello, how can I assist you?"})",
         {E::Kind::responseAudioTranscriptDone,
          E::ResponseAudioTranscriptDoneEvent{"event_4748", "resp_001", "msg_008", 0, 0,
                                              "Hello, how can I assist you?"}}},
        {R"({"event_id":"event_4950","type":"response.audio.delta","response_id":"resp_001","item_id":"msg_008",)"
         R"("output_index":0,"content_index":0,"delta":"AAECAw=="})",
         {E::Kind::responseAudioDelta,
          E::ResponseAudioDeltaEvent{"event_4950", "resp_001", "msg_008", 0, 0, QByteArray("\x00\x01\x02\x03", 4)}}},
        {R"({"event_id":"event_5152","type":"response.audio.done","response_id":"resp_001","item_id":"msg_008",)"
         R"("output_index":0,"content_index":0})",
         {E::Kind::responseAudioDone, E::ResponseAudioDoneEvent{"event_5152", "resp_001", "msg_008", 0, 0}}},
        {R"({"event_id":"event_5354","type":"response.function_call_arguments.delta","response_id":"resp_002",)"
         R"("item_id":"fc_001","output_index":0,"content_index":3,"call_id":"call_001","delta":"{\"location\": \"San\""})",
         {E::Kind::responseFunctionCallArgumentsDelta,
          E::ResponseFunctionCallArgumentsDeltaEvent{"event_5354", "resp_002", "fc_001", 0, "call_001",
                                                     R"({"location": "San")"}}},
        {R"({"event_id":"event_5556","type":"response.function_call_arguments.done","response_id":"resp_002",)"
         R"("item_id":"fc_001","output_index":0,"call_id":"call_001","arguments":"{\"location\": \"Paris\"}"})",
         {E::Kind::responseFunctionCallArgumentsDone,
          E::ResponseFunctionCallArgumentsDoneEvent{"event_5556", "resp_002", "fc_001", 0, "call_001",
                                                    R"({"location": "Paris"})"}}},
        {R"({"event_id":"event_5758","type":"rate_limits.updated","rate_limits":[{"name":"requests",)"
         R"("limit":1000,"remaining":999,"reset_seconds":60},{"name":"tokens","limit":50000,"remaining":49950,)"
         R"("reset_seconds":60.5}]})",
         {E::Kind::rateLimitsUpdated,
          E::RateLimitsUpdatedEvent{"event_5758", {{"requests", 1000, 999, 60}, {"tokens", 50000, 49950, 60.5}}}}},
    };
}

// Runs every line of eventLines through ServerEvent::decode and compares the whole event, then the
// id and type accessors. The set of kinds gathered on the way shows at the end whether a kind was
// left out.
TEST(RealtimeServerEvents, EachTypeDecodesToItsRecord) {
    const auto lines = eventLines();
    // A set, so that two lines of the same kind count once and cannot make up for a kind that has
    // no line.
    std::set<E::Kind> kinds;
    for (const auto& [line, expected] : lines) {
        const Decoded<ServerEvent> event = ServerEvent::decode(QByteArray::fromStdString(line));
        // Stops the test on a failure, since the checks below take the value. The streamed text,
        // which calls error(), is evaluated only when the assertion fails.
        ASSERT_TRUE(event.ok()) << line << "\n" << event.error().debugDescription().toStdString();
        EXPECT_EQ(event.value(), expected) << line;
        // The expected id and type are read from the line by the JSON library itself, so they do
        // not depend on the code under test.
        EXPECT_EQ(event.value().id(), QString::fromStdString(json::parse(line)["event_id"].get<std::string>()));
        EXPECT_EQ(event.value().type(), QString::fromStdString(json::parse(line)["type"].get<std::string>()));
        kinds.insert(event.value().kind());
    }
    // Every kind but the unknown one has its line.
    EXPECT_EQ(kinds.size(), std::size_t(E::Kind::unknown));
}

json sessionWithToolChoice(const char* choice) {
    json session = json::parse(documentedSession());
    // Overwrites the "auto" of the sample and leaves the other keys alone, so a failure can be
    // traced to the tool choice.
    session["tool_choice"] = choice;
    return session;
}

// Fixes which error kind stands for which fault. A required key that is absent gives keyNotFound,
// a null in its place gives valueNotFound, and another JSON type gives typeMismatch. Text of the
// right type with unacceptable content, broken JSON and an empty line give dataCorrupted.
TEST(RealtimeServerEvents, BrokenLinesFailWithWhereAndWhy) {
    // Used as a whole message that is one long JSON string. It is valid JSON but no object, so it
    // must give a typeMismatch at the root, just as the array case does.
    const std::string longText(300, 'x');
    // An outcome of {} has no kind and so expects success: previous_item_id may be absent or null,
    // yet a number there is an error. Paths join keys with dots and put indexes in brackets, as in
    // rate_limits[0].limit, where 2.5 is refused for a whole number. Names are case-sensitive, so
    // "Message" and "Auto" fail. "AAE" fails because its three characters are not a full base64
    // group of four. The \xff case uses an ordinary literal, as a raw one would keep the escape as
    // text; that byte is invalid UTF-8 and spoils the message even under an unread key.
    const std::pair<std::string, Outcome> cases[] = {
        {R"({"type":"response.done","response":{"id":"r","status":"completed","output":[]}})",
         {Kind::keyNotFound, QStringLiteral("event_id")}},
        {R"({"type":"error","error":{"type":"t","message":"m"}})", {Kind::keyNotFound, QStringLiteral("event_id")}},
        {R"({"event_id":"e","item_id":"i"})", {Kind::keyNotFound, QStringLiteral("type")}},
        {R"({"event_id":"e","type":null})", {Kind::valueNotFound, QStringLiteral("type")}},
        {R"({"event_id":"e","type":7})", {Kind::typeMismatch, QStringLiteral("type")}},
        {R"({"event_id":"e","type":"input_audio_buffer.committed","item_id":"i"})", {}},
        {R"({"event_id":"e","type":"input_audio_buffer.committed","previous_item_id":null,"item_id":"i"})", {}},
        {R"({"event_id":"e","type":"input_audio_buffer.committed","previous_item_id":4,"item_id":"i"})",
         {Kind::typeMismatch, QStringLiteral("previous_item_id")}},
        {R"({"event_id":"e","type":"response.audio.delta","response_id":"r","item_id":"i","output_index":0,)"
         R"("content_index":0,"delta":"AAEC\nAAEC"})",
         {Kind::dataCorrupted, QStringLiteral("delta"), QStringLiteral("Invalid base64-encoded audio data.")}},
        {R"({"event_id":"e","type":"response.audio.delta","response_id":"r","item_id":"i","output_index":0,)"
         R"("content_index":0,"delta":"AAE"})",
         {Kind::dataCorrupted, QStringLiteral("delta"), QStringLiteral("Invalid base64-encoded audio data.")}},
        {R"({"event_id":"e","type":"response.text.delta","response_id":"r","item_id":"i","output_index":0,)"
         R"("content_index":0,"delta":5})",
         {Kind::typeMismatch, QStringLiteral("delta")}},
        {R"({"event_id":"e","type":"response.text.done","response_id":"r","item_id":"i","output_index":"0",)"
         R"("content_index":0,"text":"t"})",
         {Kind::typeMismatch, QStringLiteral("output_index")}},
        {R"({"event_id":"e","type":"response.function_call_arguments.delta","response_id":"r","output_index":0,)"
         R"("call_id":"c","delta":"{"})",
         {Kind::keyNotFound, QStringLiteral("item_id")}},
        {R"({"event_id":"e","type":"rate_limits.updated","rate_limits":[]})", {}},
        {R"({"event_id":"e","type":"rate_limits.updated","rate_limits":[{"name":"n","limit":2.5,"remaining":1,)"
         R"("reset_seconds":1}]})",
         {Kind::dataCorrupted, QStringLiteral("rate_limits[0].limit")}},
        {R"({"event_id":"e","type":"conversation.item.created","item":{"id":"i","type":"Message"}})",
         {Kind::dataCorrupted, QStringLiteral("item.type"), QStringLiteral("Unknown item type: Message")}},
        {R"({"event_id":"e","type":"response.content_part.added","response_id":"r","item_id":"i",)"
         R"("output_index":0,"content_index":0,"part":{"type":"input_text","text":"t"}})",
         {Kind::dataCorrupted, QStringLiteral("part.type"), QStringLiteral("Unknown content type: input_text")}},
        {R"({"event_id":"e","type":"conversation.created","conversation":{}})",
         {Kind::keyNotFound, QStringLiteral("conversation.id")}},
        {R"({"event_id":"e","type":"session.updated","session":)" + json(sessionWithToolChoice("Auto")).dump() + "}",
         {Kind::dataCorrupted, QStringLiteral("session.tool_choice"), QStringLiteral("Invalid value for enum.")}},
        {R"({"event_id":"e","type":"response.text.done")", {Kind::dataCorrupted, QString()}},
        {"", {Kind::dataCorrupted, QString()}},
        {"{\"event_id\":\"e\",\"type\":\"input_audio_buffer.cleared\",\"x\":\"\xff\"}",
         {Kind::dataCorrupted, QString()}},
        {R"(["error"])", {Kind::typeMismatch, QString()}},
        {"\"" + longText + "\"", {Kind::typeMismatch, QString()}},
    };
    // The line doubles as the label, so a failure shows the input that caused it. The cases after
    // a failed one still run.
    for (const auto& [line, outcome] : cases)
        expectOutcome(ServerEvent::decode(QByteArray::fromStdString(line)), outcome, line);
}

// A type the client does not know must decode to an UnknownEvent that keeps the type and the whole
// object, so that a new event from the service does not end the reading. "Response.Done" differs
// from a known type in case alone and still counts as unknown. The last line has no event_id,
// which is an error for known types but accepted here.
TEST(RealtimeServerEvents, AnUnknownTypeIsHandedOnNotFatal) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"event_id":"e1","type":"Response.Done","response":{"id":"r","status":"completed","output":[]}})",
         "Response.Done"},
        {R"({"event_id":"e2","type":"input_audio_buffer.timeout_triggered","audio_start_ms":1,"item_id":"i"})",
         "input_audio_buffer.timeout_triggered"},
        {R"({"type":"output_audio_buffer.started","response_id":"r"})", "output_audio_buffer.started"},
    };
    for (const auto& [line, type] : cases) {
        const Decoded<ServerEvent> event = ServerEvent::decode(QByteArray::fromStdString(line));
        ASSERT_TRUE(event.ok()) << line;
        EXPECT_EQ(event.value().kind(), E::Kind::unknown);
        // The pointer is asserted before use, because the lines below read through it.
        const E::UnknownEvent* unknown = event.value().as<E::UnknownEvent>();
        ASSERT_TRUE(unknown);
        EXPECT_EQ(unknown->type, QLatin1String(type));
        EXPECT_EQ(event.value().type(), QLatin1String(type));
        // Both sides are parsed JSON, so the comparison covers every key and value but not the
        // spacing or key order of the line.
        EXPECT_EQ(unknown->object, json::parse(line));
        const json parsedLine = json::parse(line);
        // An event without an id is expected to report an empty string, as the third case does.
        EXPECT_EQ(event.value().id(),
                  parsedLine.contains("event_id") ? QString::fromStdString(parsedLine["event_id"]) : QString());
    }
}

// Created and updated sessions, and created and done responses, each use one record type. The kind
// is then what tells the two events of a pair apart, so code that handles them has to look at it
// and not at the record alone.
TEST(RealtimeServerEvents, PairedTypesShareTheirRecord) {
    const std::pair<const char*, const char*> pairs[] = {{"session.created", "session.updated"},
                                                         {"response.created", "response.done"}};
    for (const auto& [first, second] : pairs) {
        // One object carries both a session and a response, so the same body serves both pairs.
        // Just the type is replaced between the two decodings, and the part that a type does not
        // use is one more unread key.
        json line = json::parse(std::string(R"({"event_id":"e","type":"x","session":)") + documentedSession() +
                                R"(,"response":)" + kDoneResponse + "}");
        line["type"] = first;
        const Decoded<ServerEvent> a = ServerEvent::decode(QByteArray::fromStdString(line.dump()));
        line["type"] = second;
        const Decoded<ServerEvent> b = ServerEvent::decode(QByteArray::fromStdString(line.dump()));
        ASSERT_TRUE(a.ok() && b.ok()) << first;
        // The kinds must differ while the records are equal; either check alone would miss a
        // decoder that maps both types to one kind or reads them differently.
        EXPECT_NE(a.value().kind(), b.value().kind());
        EXPECT_EQ(a.value().record(), b.value().record()) << first;
    }
    // An explicit null has to leave previousItemId empty and not turn into an empty or "null"
    // text.
    const Decoded<ServerEvent> none = ServerEvent::decode(
        R"({"event_id":"e","type":"input_audio_buffer.committed","previous_item_id":null,"item_id":"i"})");
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none.value().as<E::InputAudioBufferCommittedEvent>()->previousItemId);
}

// A schema whose properties nest levels deep: each level adds an object, its
// "items" and their "properties".
std::string nestedSchemaLine(int levels) {
    // The opening text is repeated, then the innermost string property is added, then the closing
    // text. One level gives
    // {"type":"array","items":{"type":"object","properties":{"p":{"type":"string"}}}}. Each
    // opening part opens three objects and each "}}}" closes three, so the two loops must run
    // equally often.
    std::string property;
    for (int i = 0; i < levels; ++i)
        property += R"({"type":"array","items":{"type":"object","properties":{"p":)";
    property += R"({"type":"string"})";
    for (int i = 0; i < levels; ++i)
        property += "}}}";
    // Built as text: a value this deep is not to be parsed or printed recursively.
    std::string session = documentedSession();
    const std::string tools = R"("tools":[])";
    // This depends on documentedSession holding the exact text "tools":[] without spaces. If it
    // were not found, find would return npos and replace would throw std::out_of_range.
    session.replace(session.find(tools), tools.size(),
                    R"("tools":[{"type":"function","name":"f","description":"d","parameters":{"type":"object",)"
                    R"("properties":{"root":)" +
                        property + "}}}]");
    return R"({"event_id":"e","type":"session.updated","session":)" + session + "}";
}

// The argument goes into the JSON string unescaped, so a backslash followed by n in it becomes a
// JSON line break once the line is parsed.
std::string audioDeltaLine(const std::string& base64) {
    return R"({"event_id":"e","type":"response.audio.delta","response_id":"r","item_id":"i","output_index":0,)"
           R"("content_index":0,"delta":")" +
           base64 + "\"}";
}

// Checks both sides of the limits: ordinary nesting and a large audio delta must pass, while
// extreme nesting and an oversized message must come back as errors and not crash or throw.
TEST(RealtimeServerEvents, SizeAndDepthAreBounded) {
    // Fifteen levels open 45 objects. With the six containers around them and the innermost
    // property, the deepest point is 52 deep, and that must still decode.
    const Decoded<ServerEvent> fair = ServerEvent::decode(QByteArray::fromStdString(nestedSchemaLine(15)));
    ASSERT_TRUE(fair.ok()) << fair.error().debugDescription().toStdString();
    // Five thousand levels reach a depth of 15007 by the same count. The empty path expected below
    // means that the message is refused as a whole, not at some property inside it.
    const Decoded<ServerEvent> deep = ServerEvent::decode(QByteArray::fromStdString(nestedSchemaLine(5000)));
    ASSERT_FALSE(deep.ok());
    EXPECT_EQ(deep.error().kind, Kind::dataCorrupted);
    EXPECT_EQ(deep.error().path, QString());
    // Brackets inside strings do not count.
    EXPECT_TRUE(
        ServerEvent::decode(
            QByteArray::fromStdString(
                R"({"event_id":"e","type":"response.text.delta","response_id":"r","item_id":"i","output_index":0,)"
                R"("content_index":0,"delta":")" +
                std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"}"))
            .ok());

    // A second of 24 kHz audio four times over decodes to exactly its bytes.
    QByteArray audio(4 * 48000, '\0');
    // The product is cut to one byte, so index 37 gives 259 and is stored as 3. As 7 and 256 share
    // no factor, all 256 byte values occur before the pattern repeats, zero among them, and
    // shifted or dropped bytes show up.
    for (qsizetype i = 0; i < audio.size(); ++i)
        audio[i] = char(i * 7);
    // The 192000 bytes become 256000 base64 characters, so this also shows that a message of that
    // length stays within the size limit.
    const Decoded<ServerEvent> large =
        ServerEvent::decode(QByteArray::fromStdString(audioDeltaLine(audio.toBase64().toStdString())));
    ASSERT_TRUE(large.ok());
    EXPECT_EQ(large.value().as<E::ResponseAudioDeltaEvent>()->delta, audio);

    // The audio text alone is as long as the limit, so the keys around it push the line over. The
    // error has the same kind and empty path as the one for excess depth.
    const Decoded<ServerEvent> huge = ServerEvent::decode(
        QByteArray::fromStdString(audioDeltaLine(std::string(std::size_t(Wire::kMaxMessageBytes), 'A'))));
    ASSERT_FALSE(huge.ok());
    EXPECT_EQ(huge.error().kind, Kind::dataCorrupted);
    EXPECT_EQ(huge.error().path, QString());
}

// Error texts may end up in logs, so they must describe a fault without quoting the content that
// caused it. A marker word is planted in the content, and the description must not contain it.
TEST(RealtimeServerEvents, NoErrorTextCarriesAudioOrArguments) {
    // The first line breaks its base64 with an escaped line break. The second gives the arguments
    // as an object where text is expected, with the marker as both key and value, so neither may
    // be quoted.
    const std::string lines[] = {
        audioDeltaLine("SECRETAUDIO\\nAAA"),
        R"({"event_id":"e","type":"response.function_call_arguments.done","response_id":"r","item_id":"i",)"
        R"("output_index":0,"call_id":"c","arguments":{"SECRET":"SECRET"}})",
        R"({"event_id":"e","type":"conversation.item.created","item":{"id":"i","type":"message","status":"done",)"
        R"("role":"user","content":[{"type":"input_audio","audio":"SECRET\\nA"}]}})",
    };
    for (const std::string& line : lines) {
        const Decoded<ServerEvent> event = ServerEvent::decode(QByteArray::fromStdString(line));
        // The decoding has to fail first, or there would be no error text to search. The line is
        // printed on failure and does contain the marker; the check below concerns
        // debugDescription alone.
        ASSERT_FALSE(event.ok()) << line;
        EXPECT_FALSE(event.error().debugDescription().contains(QLatin1String("SECRET"))) << line;
    }
}

} // namespace
