// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "realtime/Session.h"
#include "realtime/WireCoding.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Wire samples the realtime tests share.
namespace RealtimeSamples {

using Realtime::json;

// The session of a "session.created" as the service documents it, with a
// voice newer than the client's list and keys it does not know.
inline const char* documentedSession() {
    // The adjacent literals join into one JSON object on one line. Callers splice this text into
    // larger events, so it has to stay a complete object, and nestedSchemaLine searches it for the
    // exact text "tools":[] to replace.
    return R"({"id":"sess_001","object":"realtime.session","model":"gpt-4o-realtime-preview-2024-12-17",)"
           R"("modalities":["text","audio"],"instructions":"...model instructions here...","voice":"sage",)"
           R"("input_audio_format":"pcm16","output_audio_format":"pcm16","input_audio_transcription":null,)"
           R"("turn_detection":{"type":"server_vad","threshold":0.5,"prefix_padding_ms":300,)"
           R"("silence_duration_ms":200,"create_response":true},"tools":[],"tool_choice":"auto",)"
           R"("temperature":0.8,"max_response_output_tokens":"inf","speed":1.1,"tracing":"auto"})";
}

// A session with every optional field set and a tool whose schema nests.
inline Realtime::Session fullSession() {
    using Realtime::Session;
    using Params = Session::Tool::FunctionParameters;
    using Property = Params::Property;
    // The schema is built from the inside out, and each part is filled before it is placed in the
    // next. The finished path runs table, items, rows, items, score, where the leaf's range of
    // -1.5 to 2.25 sits.
    Property leaf;
    leaf.type = Params::JSONType::number;
    leaf.minimum = -1.5;
    leaf.maximum = 2.25;
    Property::Items innerItems;
    innerItems.type = Params::JSONType::object;
    innerItems.properties = std::map<QString, Property>{{QStringLiteral("score"), leaf}};
    innerItems.minItems = 1;
    Property inner;
    inner.type = Params::JSONType::array;
    inner.items = innerItems;
    inner.uniqueItems = true;
    Property::Items outerItems;
    outerItems.type = Params::JSONType::object;
    outerItems.properties = std::map<QString, Property>{{QStringLiteral("rows"), inner}};
    // The trailing underscore is needed because enum is a C++ keyword; the same goes for const_
    // below.
    outerItems.enum_ = QStringList{QStringLiteral("a")};
    Property language;
    language.type = Params::JSONType::string;
    language.description = QStringLiteral("the language to translate into");
    language.enum_ = QStringList{QStringLiteral("de"), QStringLiteral("fr")};
    language.maxItems = 3;
    language.format = QStringLiteral("bcp47");
    Property table;
    table.type = Params::JSONType::array;
    table.items = outerItems;
    table.required = QStringList{QStringLiteral("rows")};
    Params parameters;
    parameters.properties =
        std::map<QString, Property>{{QStringLiteral("targetLanguage"), language}, {QStringLiteral("table"), table}};
    parameters.required = QStringList{QStringLiteral("targetLanguage")};
    parameters.multipleOf = 2;
    parameters.minimum = 0;
    parameters.maximum = 10;
    parameters.pattern = QStringLiteral("^.*$");
    parameters.const_ = QStringLiteral("c");

    Session session;
    session.id = QStringLiteral("sess_1");
    session.model = QStringLiteral("gpt-4o-realtime-preview");
    session.modalities = {Session::Modality::text, Session::Modality::audio};
    // The accented letters take two bytes each in UTF-8, so code that mixes up byte and character
    // counts or changes the encoding alters this text.
    session.instructions = QStringLiteral("Transcribe. Ünïcödé stays.");
    session.voice = Session::Voice::shimmer;
    // Input and output use different formats so that swapping the two fields shows up in a
    // comparison.
    session.inputAudioFormat = Session::AudioFormat::g711_ulaw;
    session.outputAudioFormat = Session::AudioFormat::g711_alaw;
    session.inputAudioTranscription = Session::InputAudioTranscription{QStringLiteral("whisper-1")};
    session.turnDetection = Session::TurnDetection{Session::TurnDetection::TurnDetectionType::serverVad, 0.5, 300, 500};
    session.tools = {Session::Tool{QStringLiteral("function"), QStringLiteral("translate"),
                                   QStringLiteral("Translates a line"), parameters}};
    session.toolChoice = Session::ToolChoice::function(QStringLiteral("translate"));
    session.temperature = 0.8;
    session.maxOutputTokens = 4096;
    return session;
}

// The keys of a JSON object.
inline std::set<std::string> keysOf(const json& object) {
    // A set makes comparisons independent of key order. Only the top level is walked, and an empty
    // object gives an empty set.
    std::set<std::string> out;
    for (auto it = object.begin(); it != object.end(); ++it)
        out.insert(it.key());
    return out;
}

inline json parsed(const QByteArray& text) {
    // Malformed text makes the parse throw, which fails the calling test.
    return json::parse(text.toStdString());
}

// What reading a value gives: none when it reads, else the error's kind, path and description.
struct Outcome {
    // Left empty, this means the value is expected to decode, and the other two fields are then
    // ignored.
    std::optional<Realtime::DecodingError::Kind> kind;
    // Compared on every expected failure, so an empty path is a claim too: the error lies at the
    // root of the message.
    QString path;
    QString description; // checked when set
};

// The label names the failing case when many run in one loop. A failed ASSERT here returns from
// this helper alone, so the caller goes on to its next case.
template <class T>
void expectOutcome(const Realtime::Decoded<T>& decoded, const Outcome& expected, const std::string& label) {
    if (!expected.kind) {
        EXPECT_TRUE(decoded.ok()) << label << "\n" << (decoded ? "" : decoded.error().debugDescription().toStdString());
        return;
    }
    // This has to stop the helper, because the lines below read error(), which needs a decoding
    // that failed.
    ASSERT_FALSE(decoded.ok()) << label;
    EXPECT_EQ(decoded.error().kind, *expected.kind) << label;
    EXPECT_EQ(decoded.error().path, expected.path) << label;
    if (!expected.description.isEmpty()) {
        EXPECT_EQ(decoded.error().description, expected.description) << label;
    }
}

} // namespace RealtimeSamples
