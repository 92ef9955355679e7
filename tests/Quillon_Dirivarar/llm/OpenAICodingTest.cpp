// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/ChatQuery.h"
#include "llm/api/ChatResult.h"
#include "llm/api/ChatStreamResult.h"
#include "llm/api/JSONCoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Checks the JSON written for chat queries, messages, function declarations and results, and the
// values read back from service replies. The writing tests build values in memory, turn them into
// text through this helper and compare whole strings, so key order and number format count as much
// as content. The reading tests pass raw bytes to a decoder and expect either an equal value or a
// refusal; for full chat results the error must also name the path of the bad part. Tests share no
// state, so they can run in any order.
std::string text(const nlohmann::ordered_json& value) {
    return value.dump();
}

// The call comes before the name here, while Chat takes the name before the call. The return line
// swaps them, so keep both orders in mind when adding an argument.
Chat message(Chat::Role role, std::optional<QString> content, std::optional<ChatFunctionCall> call = std::nullopt,
             std::optional<QString> name = std::nullopt) {
    return Chat{role, std::move(content), std::move(name), std::move(call)};
}

TEST(ChatQueryJSON, WritesOnlyWhatIsPresentInItsOrder) {
    // Options left out of the constructor leave no key behind, but the stream flag is written even
    // when it was not given, as false.
    const ChatQuery plain(QStringLiteral("gpt"), {message(Chat::Role::user, QStringLiteral("hi"))});
    EXPECT_EQ(text(plain.toJSON()), R"({"model":"gpt","messages":[{"role":"user","content":"hi"}],"stream":false})");
    EXPECT_EQ(text(ChatQuery(QStringLiteral("m"), {}).toJSON()), R"({"model":"m","messages":[],"stream":false})");

    // Arguments are positional and do not follow the output order: the response format is third
    // here yet written last, and the final true is the stream flag, written between "n" and
    // "stop". The empty function list is present rather than absent, so it must appear as [].
    const ChatQuery full(QStringLiteral("m"), {message(Chat::Role::system, QStringLiteral("s"))},
                         ResponseFormat{ResponseFormat::ResponseFormatType::jsonObject},
                         std::vector<ChatFunctionDeclaration>{}, ChatQuery::FunctionCall::none(), 0.7, 1.0, 2,
                         QStringList{QStringLiteral("END")}, 100, 0.5, -0.5,
                         std::map<QString, qint64>{{QStringLiteral("50256"), -100}}, QStringLiteral("u"), true);
    EXPECT_EQ(text(full.toJSON()),
              R"({"model":"m","messages":[{"role":"system","content":"s"}],"functions":[],"function_call":"none",)"
              R"("temperature":0.7,"top_p":1.0,"n":2,"stream":true,"stop":["END"],"max_tokens":100,)"
              R"("presence_penalty":0.5,"frequency_penalty":-0.5,"logit_bias":{"50256":-100},"user":"u",)"
              R"("response_format":{"type":"json_object"}})");
}

TEST(ChatQueryJSON, MessageContentRuleAndFunctionCallChoice) {
    const ChatFunctionCall call{QStringLiteral("f"), QStringLiteral("{}")};
    // A missing content gives no key, with one exception: an assistant message carrying a function
    // call writes "content":null, after the call. A default QString inside the optional still
    // counts as present and gives "", and a call with neither name nor arguments gives {}.
    const std::pair<Chat, const char*> cases[] = {
        {message(Chat::Role::user, std::nullopt), R"({"role":"user"})"},
        {message(Chat::Role::assistant, std::nullopt, call),
         R"({"role":"assistant","function_call":{"name":"f","arguments":"{}"},"content":null})"},
        {message(Chat::Role::assistant, std::nullopt), R"({"role":"assistant"})"},
        {message(Chat::Role::user, QString()), R"({"role":"user","content":""})"},
        {message(Chat::Role::function, QStringLiteral("r"), ChatFunctionCall{}, QStringLiteral("f")),
         R"({"role":"function","name":"f","function_call":{},"content":"r"})"},
    };
    for (const auto& [chat, expected] : cases)
        EXPECT_EQ(text(chat.toJSON()), expected);
    // The automatic choice is a bare string, while naming a function gives an object.
    EXPECT_EQ(text(ChatQuery::FunctionCall::automatic().toJSON()), R"("auto")");
    EXPECT_EQ(text(ChatQuery::FunctionCall::function(QStringLiteral("get")).toJSON()), R"({"name":"get"})");
    EXPECT_EQ(text(ResponseFormat{}.toJSON()), R"({"type":"text"})");
}

TEST(ChatQueryJSON, ANumberThatIsNotFiniteCannotBeWritten) {
    // The NaN lands in the temperature position. JSON has no such number and nlohmann would dump
    // it as null, so toJSON itself has to throw before any text is made.
    const ChatQuery query(QStringLiteral("m"), {}, std::nullopt, std::nullopt, std::nullopt,
                          std::numeric_limits<double>::quiet_NaN());
    EXPECT_THROW(query.toJSON(), JSONCoding::EncodingFailure);
}

TEST(FunctionDeclarationJSON, SchemasNestAndKeepTheirKeywords) {
    // A default schema still writes its type, "object"; its unset keywords leave no keys.
    EXPECT_EQ(text(ChatFunctionDeclaration{QStringLiteral("f"), QStringLiteral("d"), JSONSchema{}}.toJSON()),
              R"({"name":"f","description":"d","parameters":{"type":"object"}})");

    JSONSchema::Property inner;
    inner.type = JSONSchema::JSONType::number;
    inner.minimum = 0.5;
    // A property's bounds are floating point, so this 2 is written as 2.0. The bounds of the
    // schema itself, set further down, are written as plain integers 1 and 9.
    inner.maximum = 2;
    JSONSchema::Items items;
    items.type = JSONSchema::JSONType::object;
    items.properties = std::map<QString, JSONSchema::Property>{{QStringLiteral("w"), inner}};
    // False is a set value and must be written; leaving the field unset would drop the key.
    items.uniqueItems = false;
    JSONSchema::Property list;
    list.type = JSONSchema::JSONType::array;
    list.description = QStringLiteral("rows");
    list.items = items;
    list.minItems = 1;
    list.maxItems = 3;
    list.uniqueItems = true;
    // No type is assigned to this property, so the "string" in the expected text comes from the
    // default.
    JSONSchema::Property unit;
    unit.enumValues = QStringList{QStringLiteral("c"), QStringLiteral("f")};
    unit.pattern = QStringLiteral("^[cf]$");
    unit.const_ = QStringLiteral("c");
    unit.multipleOf = 2;
    JSONSchema schema;
    schema.properties =
        std::map<QString, JSONSchema::Property>{{QStringLiteral("rows"), list}, {QStringLiteral("unit"), unit}};
    // An empty required list is still present and must come out as [].
    schema.required = QStringList{};
    schema.minimum = 1;
    schema.maximum = 9;
    EXPECT_EQ(text(schema.toJSON()),
              R"({"type":"object","properties":{"rows":{"type":"array","description":"rows","items":{"type":"object",)"
              R"("properties":{"w":{"type":"number","minimum":0.5,"maximum":2.0}},"uniqueItems":false},)"
              R"("minItems":1,"maxItems":3,"uniqueItems":true},"unit":{"type":"string","pattern":"^[cf]$",)"
              R"("const":"c","enum":["c","f"],"multipleOf":2}},"required":[],"minimum":1,"maximum":9})");
}

// The text is read up to its terminating zero, so a sample cannot contain an embedded null byte.
template <class T> OpenAIResult<T> decode(const char* json) {
    return JSONCoding::decode<T>(QByteArray(json));
}

TEST(ChatResultJSON, DecodesByItsPresenceTable) {
    const auto minimal = decode<ChatResult>(R"({"id":"a","choices":[]})");
    ASSERT_TRUE(minimal);
    EXPECT_EQ(minimal.value(), (ChatResult{QStringLiteral("a"), {}, {}, {}, {}, {}}));

    // Keys without a field, such as "extra", "x", "logprobs" and "more", must be skipped without
    // failing. A null content or finish reason reads as absent, and a function call may lack its
    // arguments.
    const auto full = decode<ChatResult>(
        R"({"id":"c1","object":"chat.completion","created":1.5e9,"model":"gpt","extra":[1],)"
        R"("choices":[{"index":0,"message":{"role":"assistant","content":"Hi","x":1},"finish_reason":"stop","logprobs":null},)"
        R"({"index":1,"message":{"role":"assistant","content":null,"function_call":{"name":"f"}},"finish_reason":null}],)"
        R"("usage":{"prompt_tokens":3,"completion_tokens":2,"total_tokens":5,"more":{}}})");
    // This has to be an ASSERT, because the following lines take the value out of the result.
    ASSERT_TRUE(full) << full.error();
    const ChatResult& r = full.value();
    EXPECT_EQ(r.created, 1.5e9);
    ASSERT_EQ(r.choices.size(), 2u);
    EXPECT_EQ(r.choices[0].message.content, QStringLiteral("Hi"));
    EXPECT_EQ(r.choices[0].finishReason, QStringLiteral("stop"));
    EXPECT_FALSE(r.choices[1].message.content);
    EXPECT_FALSE(r.choices[1].finishReason);
    EXPECT_EQ(r.choices[1].message.functionCall, (ChatFunctionCall{QStringLiteral("f"), std::nullopt}));
    EXPECT_EQ(r.usage, (ChatResult::Usage{3, 2, 5}));
    // Written back without the keys of no field, and read again to the same value.
    const QByteArray written = JSONCoding::dump(r.toJSON());
    EXPECT_FALSE(written.contains("extra"));
    EXPECT_FALSE(written.contains("logprobs"));
    EXPECT_EQ(JSONCoding::decode<ChatResult>(written).value(), r);
    const QByteArray minimalWritten = JSONCoding::dump(minimal.value().toJSON());
    EXPECT_EQ(minimalWritten, R"({"id":"a","choices":[]})");

    // A null usage is absent, while {} is a usage whose counts are all unset. An integer is
    // accepted for the created time: 17 reads as 17.0.
    EXPECT_FALSE(decode<ChatResult>(R"({"id":"a","choices":[],"usage":null})").value().usage);
    EXPECT_EQ(decode<ChatResult>(R"({"id":"a","choices":[],"usage":{}})").value().usage, ChatResult::Usage{});
    EXPECT_EQ(decode<ChatResult>(R"({"id":"a","created":17,"choices":[]})").value().created, 17.0);
}

TEST(ChatResultJSON, AnyBadPartFailsTheWhole) {
    // The second string must occur in the error description. Paths count from zero, so a missing
    // role in the second choice is reported as "choices[1].message.role". The quotes are part of
    // the match, so a longer path that merely ends in id would not satisfy "id". Role names are
    // case sensitive, and one bad choice rejects the whole reply even when the others are good.
    const std::pair<const char*, const char*> cases[] = {
        {"", "not valid JSON"},
        {"<html>Bad gateway</html>", "not valid JSON"},
        {R"({"id":"a","choices":[)", "not valid JSON"},
        {R"([1])", "expected an object"},
        {R"({"choices":[]})", "\"id\""},
        {R"({"id":null,"choices":[]})", "\"id\""},
        {R"({"id":"a"})", "\"choices\""},
        {R"({"id":"a","choices":null})", "\"choices\""},
        {R"({"id":"a","created":"now","choices":[]})", "\"created\""},
        {R"({"id":"a","choices":[{"message":{"role":"user"}}]})", "\"choices[0].index\""},
        {R"({"id":"a","choices":[{"index":0}]})", "\"choices[0].message\""},
        {R"({"id":"a","choices":[{"index":0,"message":{"role":"user"}},{"index":1,"message":{"content":"x"}}]})",
         "\"choices[1].message.role\""},
        {R"({"id":"a","choices":[{"index":0,"message":{"role":"Assistant"}}]})", "\"choices[0].message.role\""},
        {R"({"id":"a","choices":[{"index":0,"message":{"role":"user","content":[{"type":"text"}]}}]})",
         "\"choices[0].message.content\""},
        {R"({"id":"a","choices":[],"usage":{"total_tokens":"5"}})", "\"usage.total_tokens\""},
    };
    for (const auto& [json, where] : cases) {
        const auto result = decode<ChatResult>(json);
        ASSERT_FALSE(result) << json;
        EXPECT_EQ(result.error().domain(), OpenAIErrors::kDecodingDomain) << json;
        EXPECT_TRUE(result.error().localizedDescription().contains(QString::fromUtf8(where)))
            << json << " -> " << result.error();
    }
}

TEST(ChatResultJSON, ComparesChoicesInOrder) {
    // Both replies hold the same two choices, swapped. Equality follows list position, and the
    // index field does not sort them.
    const auto a = decode<ChatResult>(
        R"({"id":"a","choices":[{"index":0,"message":{"role":"user"}},{"index":1,"message":{"role":"user"}}]})");
    const auto b = decode<ChatResult>(
        R"({"id":"a","choices":[{"index":1,"message":{"role":"user"}},{"index":0,"message":{"role":"user"}}]})");
    EXPECT_NE(a.value(), b.value());
}

TEST(ChatStreamResultJSON, DecodesByItsPresenceTable) {
    // Unlike a full result, a chunk needs no id; the choices list alone is enough. Each choice
    // needs a delta, but its index may be missing.
    EXPECT_EQ(decode<ChatStreamResult>(R"({"choices":[]})").value(), ChatStreamResult{});
    const auto empty = decode<ChatStreamResult>(R"({"choices":[{"delta":{}}]})");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.value().choices.at(0), ChatStreamResult::Choice{});

    const auto role = decode<ChatStreamResult>(
        R"({"id":"c","object":"chat.completion.chunk","created":1,"model":"m","choices":[{"index":0,"delta":{"role":"assistant","tool_calls":[]},"finish_reason":null}]})");
    ASSERT_TRUE(role);
    EXPECT_EQ(role.value().choices.at(0).delta, (ChatStreamResult::Choice::Delta{{}, Chat::Role::assistant, {}, {}}));
    EXPECT_EQ(role.value().choices.at(0).index, 0);

    // The pieces of a function call come one per chunk; nothing joins them.
    const char* pieces[] = {R"({"choices":[{"delta":{"function_call":{"name":"get"}}}]})",
                            R"({"choices":[{"delta":{"function_call":{"arguments":"{\"a\""}}}]})",
                            R"({"choices":[{"delta":{"function_call":{"arguments":":1}"}}}]})"};
    // The argument pieces join to {"a":1}, yet neither is valid JSON alone. Each must therefore be
    // kept as raw text, with the absent half of the call left unset.
    const ChatFunctionCall expected[] = {
        {QStringLiteral("get"), {}}, {{}, QStringLiteral("{\"a\"")}, {{}, QStringLiteral(":1}")}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(decode<ChatStreamResult>(pieces[i]).value().choices.at(0).delta.functionCall, expected[i]);
    EXPECT_NE(decode<ChatStreamResult>(pieces[1]).value(), decode<ChatStreamResult>(pieces[2]).value());

    // Content is set first but role is written first, so the order comes from toJSON and not from
    // assignment.
    ChatStreamResult::Choice::Delta delta;
    delta.content = QStringLiteral("x");
    delta.role = Chat::Role::assistant;
    EXPECT_EQ(JSONCoding::dump(ChatStreamResult{{}, {}, {}, {}, {{{}, delta, {}}}}.toJSON()),
              R"({"choices":[{"delta":{"role":"assistant","content":"x"}}]})");

    // In turn: choices missing, choices null, a choice without delta, an unknown role, a numeric
    // content and a numeric id.
    for (const char* bad :
         {R"({})", R"({"choices":null})", R"({"choices":[{"index":0}]})", R"({"choices":[{"delta":{"role":"robot"}}]})",
          R"({"choices":[{"delta":{"content":5}}]})", R"({"id":7,"choices":[]})"})
        EXPECT_FALSE(decode<ChatStreamResult>(bad)) << bad;
}

TEST(APIErrorJSON, DecodesTheServiceErrorObject) {
    // An empty expected value means the body must be refused as a service error.
    struct Case {
        const char* json;
        std::optional<APIErrorResponse> expected;
    };
    // A message may be a string or a list of strings, joined by newlines: ["a","b"] gives "a\nb"
    // and [] gives an empty text. One element that is not a string refuses the body. Type is
    // required, while param and code may be null or missing, but a numeric code is refused.
    const Case cases[] = {
        {R"({"error":{"message":"m","type":"t","param":null,"code":null}})",
         APIErrorResponse{APIError(QStringLiteral("m"), QStringLiteral("t"), std::nullopt, std::nullopt)}},
        {R"({"error":{"message":["a","b"],"type":"t","param":"p","code":"c","x":1},"y":2})",
         APIErrorResponse{
             APIError(QStringLiteral("a\nb"), QStringLiteral("t"), QStringLiteral("p"), QStringLiteral("c"))}},
        {R"({"error":{"message":[],"type":"t"}})",
         APIErrorResponse{APIError(QString(), QStringLiteral("t"), std::nullopt, std::nullopt)}},
        {R"({"error":{"message":"m"}})", std::nullopt},
        {R"({"error":{"message":"m","type":"t","code":400}})", std::nullopt},
        {R"({"error":{"message":["a",1],"type":"t"}})", std::nullopt},
        {R"({"error":{"message":{"text":"a"},"type":"t"}})", std::nullopt},
        {R"({"error":"denied"})", std::nullopt},
        {R"([{"error":{"message":"m","type":"t"}}])", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(APIErrorResponse::decode(QByteArray(c.json)), c.expected) << c.json;
    // This dereferences the first row, so that row must keep an expected value, with the message
    // "m" checked below.
    const OpenAIFailure failure(*cases[0].expected);
    EXPECT_EQ(failure.localizedDescription(), QStringLiteral("m"));
    EXPECT_TRUE(failure.isAPIError());
}

} // namespace
