// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON and multipart forms of the queries and results of every operation
// but chat, and the model names and vector similarity.
#include "llm/api/AudioSpeech.h"
#include "llm/api/AudioTranscription.h"
#include "llm/api/Completions.h"
#include "llm/api/Edits.h"
#include "llm/api/Embeddings.h"
#include "llm/api/Images.h"
#include "llm/api/JSONCoding.h"
#include "llm/api/Models.h"
#include "llm/api/Moderations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace openai_values_test {

// Compares the dumped string, not the parsed value. An ordered_json keeps keys in the order they
// were inserted, and dump() without an indent adds no spaces, so each comparison made through this
// helper also pins the key order and number forms such as 0.0.
std::string text(const nlohmann::ordered_json& value) {
    return value.dump();
}

// One body to decode and whether it must decode.
struct DecodeCase {
    const char* name;
    const char* body;
    bool decodes;
};

// Checks two things per body: whether it decodes, and, when it doesn't, that the error belongs to
// the decoding domain. A body refused for some other reason therefore still fails the test, even
// if refusal was expected.
template <class T> void expectDecodes(const DecodeCase& c) {
    const OpenAIResult<T> result = JSONCoding::decode<T>(QByteArray(c.body));
    EXPECT_EQ(result.hasValue(), c.decodes) << c.name;
    if (!result) {
        EXPECT_EQ(result.error().domain(), OpenAIErrors::kDecodingDomain) << c.name;
        // The error text is added only when success was expected. For an expected refusal it would
        // be noise, and the name alone would not say which key was at fault.
        if (c.decodes)
            ADD_FAILURE() << c.name << ": " << result.error();
    }
}

// For bodies that must decode before the test can go on. ASSERT macros return void and can't be
// used in a function that returns a T, so a failure is thrown instead; GoogleTest reports the
// exception, body included, and ends that test.
template <class T> T decoded(const char* body) {
    const OpenAIResult<T> result = JSONCoding::decode<T>(QByteArray(body));
    if (!result)
        throw std::runtime_error(std::string(body) + ": " + result.error().localizedDescription().toStdString());
    return result.value();
}

// --- models, model names, vectors

TEST(ModelsJSON, AListFailsWholeWhenOneEntryLacksItsOwner) {
    // The "object" key may be absent both on the list and on an entry, while "data", "id" and
    // "owned_by" are required and a null counts as missing. The fourth body has one good entry and
    // one without an owner: the good one is not salvaged.
    const DecodeCase cases[] = {
        {"empty list", R"({"data":[]})", true},
        {"no data", R"({"object":"list"})", false},
        {"entry without object", R"({"data":[{"id":"a","owned_by":"o"}],"object":"list"})", true},
        {"entry without owned_by", R"({"data":[{"id":"a","owned_by":"o"},{"id":"b","object":"model"}]})", false},
        {"owned_by null", R"({"data":[{"id":"a","owned_by":null}]})", false},
        {"id a number", R"({"data":[{"id":1,"owned_by":"o"}]})", false},
    };
    for (const DecodeCase& c : cases)
        expectDecodes<ModelsResult>(c);
    const ModelsResult empty = decoded<ModelsResult>(R"({"data":[]})");
    EXPECT_TRUE(empty.data.empty());
    EXPECT_FALSE(empty.object);
    // "created" has no field in ModelResult and is dropped without an error, and the absent
    // "object" becomes nullopt rather than an empty string.
    const ModelResult model = decoded<ModelResult>(R"({"id":"gpt-4","owned_by":"openai","created":1})");
    EXPECT_EQ(model, (ModelResult{QStringLiteral("gpt-4"), std::nullopt, QStringLiteral("openai")}));
    EXPECT_EQ(text(ModelResult{"a", QStringLiteral("model"), "o"}.toJSON()),
              R"({"id":"a","object":"model","owned_by":"o"})");
    EXPECT_EQ(text(ModelQuery(QStringLiteral("gpt-4")).toJSON()), R"({"model":"gpt-4"})");
}

TEST(ModelNames, NamesThatDifferFromTheirValues) {
    // Most of these strings can't be worked out from the constant: textSearchAda holds the
    // "-doc-001" form and textEmbedding3 the small model. A changed constant would still compile
    // and send another model name, so the strings are spelled out here.
    const std::pair<QString, const char*> cases[] = {
        {Model::textCurie, "text-curie-001"},
        {Model::textBabbage, "text-babbage-001"},
        {Model::textAda, "text-ada-001"},
        {Model::textSearchAda, "text-search-ada-doc-001"},
        {Model::textEmbedding3, "text-embedding-3-small"},
        {Model::textEmbedding3Large, "text-embedding-3-large"},
        {Model::moderation, "text-moderation-007"},
        {Model::gpt3_5Turbo_16k, "gpt-3.5-turbo-16k"},
        {Model::gpt4_turbo_preview, "gpt-4-turbo-preview"},
        {Model::codeDavinciEdit_001, "code-davinci-edit-001"},
        {Model::tts_1_hd, "tts-1-hd"},
        {Model::whisper_1, "whisper-1"},
        {Model::dall_e_3, "dall-e-3"},
        {Model::textSearchBabbageQuery001, "text-search-babbage-query-001"},
    };
    for (const auto& [name, value] : cases)
        EXPECT_EQ(name, QString::fromLatin1(value));
}

TEST(VectorSimilarity, FollowsTheFormulaWithoutGuards) {
    // NaN serves as a marker for the expected result, because NaN equals nothing, itself included,
    // and so can't go through the numeric comparison.
    struct Case {
        std::vector<double> a, b;
        double similarity; // NaN: not a number
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Worked through for the second case: the dot product is 2 + 8 + 18 = 28 and the norms are
    // sqrt(14) and sqrt(56), whose product is also 28, hence 1. A zero vector and a pair of empty
    // ones both lead to 0 / 0, which is NaN; callers have to expect that value.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 0},
        {{1, 2, 3}, {2, 4, 6}, 1},
        {{1, 0}, {-1, 0}, -1},
        // The dot product ignores the 99, the norm of the longer vector does not.
        {{1, 2}, {1, 2, 99}, 5 / (std::sqrt(5.0) * std::sqrt(5.0 + 99 * 99))},
        {{0, 0}, {1, 1}, nan},
        {{}, {}, nan},
    };
    for (const Case& c : cases) {
        const double got = Vector::cosineSimilarity(c.a, c.b);
        // EXPECT_NEAR would fail for NaN on either side, so the undefined cases take their own
        // branch.
        if (std::isnan(c.similarity))
            EXPECT_TRUE(std::isnan(got));
        else
            EXPECT_NEAR(got, c.similarity, 1e-12);
    }
    // The value is about 0.023. If both the product and the norms stopped at the shorter length,
    // it would be 5 / 5 = 1, so this bound tells the two formulas apart without repeating the
    // expression above.
    EXPECT_LT(Vector::cosineSimilarity({1, 2}, {1, 2, 99}), 0.1);
    // The difference is 1 minus the similarity, so it runs from 0 for the same direction to 2 for
    // the opposite one: 1 - (-1) = 2.
    EXPECT_NEAR(Vector().cosineDifference({3, 4}, {3, 4}), 0, 1e-12);
    EXPECT_NEAR(Vector().cosineDifference({1, 0}, {-1, 0}), 2, 1e-12);
}

// --- completions

TEST(CompletionsJSON, AQueryWritesItsKeysInKeyOrder) {
    // "stream" is written even when nobody set it, while optional values that were not given leave
    // no key at all, not even a null.
    EXPECT_EQ(text(CompletionsQuery(QStringLiteral("m"), QStringLiteral("p")).toJSON()),
              R"({"model":"m","prompt":"p","stream":false})");
    // Zero is given for the temperature to show that presence decides, not truth: 0.0 must still
    // be written. The two penalties have opposite signs, so swapping these neighbouring arguments
    // of the same type would show in the output.
    CompletionsQuery full(QStringLiteral("m"), QStringLiteral("p"), 0.0, 16, 1.0, -0.5, 0.5,
                          QStringList{QStringLiteral("\n")}, QStringLiteral("u"));
    full.setStream(true);
    EXPECT_EQ(text(full.toJSON()), R"({"model":"m","prompt":"p","stream":true,"temperature":0.0,"max_tokens":16,)"
                                   R"("top_p":1.0,"frequency_penalty":-0.5,"presence_penalty":0.5,"stop":["\n"],)"
                                   R"("user":"u"})");
    // An empty stop list is a given value and is written as []; only a list that was not given is
    // left out.
    const CompletionsQuery noStops(QStringLiteral("m"), QStringLiteral("p"), std::nullopt, std::nullopt, std::nullopt,
                                   std::nullopt, std::nullopt, QStringList{});
    EXPECT_EQ(text(noStops.toJSON()), R"({"model":"m","prompt":"p","stream":false,"stop":[]})");

    // The lookup goes by the spelling used in the JSON. The C++ spelling "maxTokens" finds
    // nothing, so the two namings can't be used interchangeably.
    EXPECT_EQ(CompletionsQuery::codingKey(QStringLiteral("max_tokens")), CompletionsQuery::CodingKeys::maxTokens);
    EXPECT_FALSE(CompletionsQuery::codingKey(QStringLiteral("maxTokens")));
    EXPECT_EQ(CompletionsQuery::rawValue(CompletionsQuery::CodingKeys::presencePenalty), "presence_penalty");

    // A null "top_p" reads like an absent one, but "stream" is required when decoding even though
    // it has a default when building. "stop" must be an array; a lone string is not wrapped into
    // one.
    const DecodeCase queries[] = {
        {"built form", R"({"model":"m","prompt":"p","stream":false,"stop":["a"],"top_p":null})", true},
        {"no stream", R"({"model":"m","prompt":"p"})", false},
        {"stop as one string", R"({"model":"m","prompt":"p","stream":false,"stop":"a"})", false},
    };
    for (const DecodeCase& c : queries)
        expectDecodes<CompletionsQuery>(c);
}

TEST(CompletionsJSON, AResultNeedsItsKeysButNotItsUsage) {
    // The array and the outer object are left open here, so each rest below has to close both.
    const char* head = R"({"id":"c","object":"text_completion","created":1700000000,"model":"m","choices":[)";
    const auto body = [head](const char* rest) { return std::string(head) + rest; };
    // The first three vary what may be absent or null: the finish reason and the usage. The others
    // each break one rule: a usage without "completion_tokens", a choice without an index, an
    // index sent as a string, and choices that are an object. A usage that is present but
    // incomplete fails the whole result instead of being treated as absent.
    const std::string bodies[] = {
        body(R"({"text":"a","index":0,"finish_reason":"stop"}]})"),
        body(R"({"text":"a","index":0}],"usage":null})"),
        body(R"({"text":"a","index":0,"finish_reason":null}],"usage":{"prompt_tokens":1,"completion_tokens":2,)"
             R"("total_tokens":3}})"),
        body(R"({"text":"a","index":0}],"usage":{"prompt_tokens":1,"total_tokens":3}})"),
        body(R"({"text":"a"}]})"),
        body(R"({"text":"a","index":"0"}]})"),
        std::string(R"({"id":"c","object":"o","created":1,"model":"m","choices":{}})"),
    };
    // Runs parallel to bodies: entry i belongs to body i, so adding or moving a body means
    // changing both arrays.
    const bool decodes[] = {true, true, true, false, false, false, false};
    for (std::size_t i = 0; i < std::size(bodies); ++i) {
        // The body doubles as the case name. DecodeCase holds bare pointers, which stay valid
        // because bodies outlives the loop.
        const DecodeCase c{bodies[i].c_str(), bodies[i].c_str(), decodes[i]};
        expectDecodes<CompletionsResult>(c);
    }
    // Index 1 is the body with a null usage and no finish reason, and index 2 the one with full
    // counts; reordering bodies breaks these checks.
    const CompletionsResult plain = decoded<CompletionsResult>(bodies[1].c_str());
    EXPECT_EQ(plain.created, 1700000000.0);
    EXPECT_FALSE(plain.usage);
    EXPECT_FALSE(plain.choices.at(0).finishReason);
    const CompletionsResult counted = decoded<CompletionsResult>(bodies[2].c_str());
    EXPECT_EQ(counted.usage, (CompletionsResult::Usage{1, 2, 3}));

    CompletionsResult two = plain;
    two.choices = {{QStringLiteral("a"), 0, std::nullopt}, {QStringLiteral("b"), 1, std::nullopt}};
    // The same two choices in the other order must not compare equal, so equality is by position
    // and not by content alone.
    CompletionsResult swapped = two;
    std::swap(swapped.choices[0], swapped.choices[1]);
    EXPECT_NE(two, swapped);
    // The round trip goes through text, so it covers writing and reading together, including the
    // finish reasons and the usage left out on the way.
    EXPECT_EQ(decoded<CompletionsResult>(text(two.toJSON()).c_str()), two);
}

// --- speech

TEST(AudioSpeechQuery, CorrectsTheModelAndTheSpeedWithOneLineEach) {
    // The trailing newline is part of the expected text. Since the whole captured output is
    // compared, a second line or a missing newline fails as well.
    const std::string modelLine = "[AudioSpeech] 'AudioSpeechQuery' must have a valid Text-To-Speech model, 'tts-1' "
                                  "or 'tts-1-hd'. Setting model to 'tts-1'.\n";
    const std::string speedLine =
        "[AudioSpeech] Speed value must be between 0.25 and 4.0. Setting value to closest valid.\n";
    struct ModelCase {
        const char* given;
        const char* kept;
        bool reported;
    };
    // The match is case-sensitive: "TTS-1" is not recognised and is replaced by "tts-1" with a
    // report, just like a model of another kind.
    for (const ModelCase& c : {ModelCase{"tts-1-hd", "tts-1-hd", false}, ModelCase{"tts-1", "tts-1", false},
                               ModelCase{"TTS-1", "tts-1", true}, ModelCase{"whisper-1", "tts-1", true}}) {
        // GoogleTest allows one stdout capture at a time, so each pass has to start its capture
        // before the call and end it by fetching the text before the next pass begins.
        testing::internal::CaptureStdout();
        const QString model = AudioSpeechQuery::validModel(QString::fromLatin1(c.given));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.reported ? modelLine : "") << c.given;
        EXPECT_EQ(model, QString::fromLatin1(c.kept));
    }
    struct SpeedCase {
        std::optional<double> given;
        const char* text;
        bool reported;
    };
    // The limits themselves count as corrected: 0.25 and 4.0 keep their value but still print the
    // line, whereas 0.26 and 3.99 pass silently. Outside values go to the nearest limit, so 10
    // gives "4.0". No speed gives "1.0" without a report, and whole numbers keep one decimal, so 2
    // gives "2.0".
    const SpeedCase speeds[] = {
        {std::nullopt, "1.0", false},
        {0.1, "0.25", true},
        {0.25, "0.25", true},
        {4.0, "4.0", true},
        {10, "4.0", true},
        {0.26, "0.26", false},
        {3.99, "3.99", false},
        {2, "2.0", false},
        {1.5, "1.5", false},
        {std::numeric_limits<double>::quiet_NaN(), "nan", false},
    };
    for (const SpeedCase& c : speeds) {
        testing::internal::CaptureStdout();
        const QString speed = AudioSpeechQuery::speedText(c.given);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.reported ? speedLine : "") << c.text;
        EXPECT_EQ(speed, QString::fromLatin1(c.text));
    }
    // The lookup from number to named speed is exact: 4.0 is the maximum, while 2.0 is an allowed
    // speed without a name and gives an empty result.
    EXPECT_EQ(AudioSpeechQuery::speed(4.0), AudioSpeechQuery::Speed::max);
    EXPECT_FALSE(AudioSpeechQuery::speed(2.0));
}

TEST(AudioSpeechQuery, JSONFormAndDecoding) {
    // The capture spans both constructors, which shows that valid models and a speed that was not
    // given are accepted without a line being printed.
    testing::internal::CaptureStdout();
    const AudioSpeechQuery query(QStringLiteral("tts-1"), QStringLiteral("Hallo"),
                                 AudioSpeechQuery::AudioSpeechVoice::shimmer,
                                 AudioSpeechQuery::AudioSpeechResponseFormat::flac);
    const AudioSpeechQuery silent(QStringLiteral("tts-1-hd"), std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The speed is a string in the JSON, and it is written as "1.0" though none was passed. The
    // query without an input has no "input" key and shows the defaults for voice and format.
    EXPECT_EQ(text(query.toJSON()),
              R"({"model":"tts-1","input":"Hallo","voice":"shimmer","response_format":"flac","speed":"1.0"})");
    EXPECT_EQ(text(silent.toJSON()), R"({"model":"tts-1-hd","voice":"alloy","response_format":"mp3","speed":"1.0"})");

    // Decoding skips the corrections made on construction: the model "x" is kept, not turned into
    // "tts-1", and an absent speed stays empty instead of becoming "1.0".
    const AudioSpeechQuery loose =
        decoded<AudioSpeechQuery>(R"({"model":"x","voice":"nova","response_format":"opus"})");
    EXPECT_EQ(loose.model(), QStringLiteral("x"));
    EXPECT_FALSE(loose.speedValue());
    EXPECT_FALSE(loose.input());
    // Voice names are matched by exact case, the format is required and must be a known one, and a
    // speed must be a string, since that is how it is written.
    const DecodeCase cases[] = {
        {"capital voice", R"({"model":"x","voice":"Nova","response_format":"opus"})", false},
        {"wav", R"({"model":"x","voice":"nova","response_format":"wav"})", false},
        {"speed as number", R"({"model":"x","voice":"nova","response_format":"opus","speed":1.0})", false},
        {"no format", R"({"model":"x","voice":"nova"})", false},
    };
    for (const DecodeCase& c : cases)
        expectDecodes<AudioSpeechQuery>(c);
    // An absent speed and an explicit "1.0" stay distinct for equality, although a newly built
    // query without a speed would write the latter.
    const AudioSpeechQuery withSpeed =
        decoded<AudioSpeechQuery>(R"({"model":"x","voice":"nova","response_format":"opus","speed":"1.0"})");
    EXPECT_NE(loose, withSpeed);
    EXPECT_EQ(decoded<AudioSpeechQuery>(text(query.toJSON()).c_str()), query);

    ASSERT_EQ(AudioSpeechQuery::allVoices.size(), 6u);
    QStringList voices;
    for (const auto voice : AudioSpeechQuery::allVoices)
        voices << AudioSpeechQuery::rawValue(voice);
    // The list is compared as a whole, so the order of allVoices is fixed as well as its contents;
    // code showing the voices in sequence can count on it.
    EXPECT_EQ(voices, QStringList({"alloy", "echo", "fable", "onyx", "nova", "shimmer"}));
    EXPECT_EQ(AudioSpeechQuery::allResponseFormats.size(), 4u);
    EXPECT_EQ(AudioSpeechQuery::allResponseFormats[0], AudioSpeechQuery::AudioSpeechResponseFormat::mp3);
}

// --- transcription and translation

QByteArray part(const char* name, const QByteArray& value) {
    // Builds the expected bytes of one text part for the boundary "B", which the tests pass to
    // encode(). The empty line ends the headers, and the closing CRLF lets parts be joined by
    // plain concatenation in the order they must appear.
    return QByteArray("--B\r\nContent-Disposition: form-data; name=\"") + name + "\"\r\n\r\n" + value + "\r\n";
}

// Unlike a text part, a file part also carries a file name and a content type. The data is
// appended as a QByteArray, so zero bytes inside it survive; as a C string it would stop at the
// first one.
QByteArray filePart(const char* name, const char* fileName, const char* type, const QByteArray& data) {
    return QByteArray("--B\r\nContent-Disposition: form-data; name=\"") + name + "\"; filename=\"" + fileName +
           "\"\r\nContent-Type: " + type + "\r\n\r\n" + data + "\r\n";
}

// The final delimiter differs from the ones between parts by its two trailing dashes, which mark
// the end of a multipart body.
const QByteArray kEnd = "--B--\r\n";

TEST(AudioUploads, PartsInTheirOrderWithTheirTextForms) {
    // The length is given because the data contains a zero byte; without it the array would end
    // after "ID3". With the 0xFF byte, which is never valid in UTF-8, it also shows that the file
    // is sent as raw bytes and not passed through text.
    const QByteArray audio("ID3\x00\xFF", 5);
    // The content type is "audio/mpeg" even for a ".wav" name, so it is not derived from the file
    // name. Options that were not given produce no part.
    EXPECT_EQ(AudioTranscriptionQuery(audio, QStringLiteral("clip.wav"), Model::whisper_1).encode(QStringLiteral("B")),
              filePart("file", "clip.wav", "audio/mpeg", audio) + part("model", "whisper-1") + kEnd);
    EXPECT_EQ(AudioTranscriptionQuery(audio, QStringLiteral("a.mp3"), QStringLiteral("m"), QStringLiteral("Names"), 0.0,
                                      QStringLiteral("de"), AudioResponseFormat::verboseJson)
                  .encode(QStringLiteral("B")),
              filePart("file", "a.mp3", "audio/mpeg", audio) + part("model", "m") + part("prompt", "Names") +
                  part("temperature", "0.0") + part("language", "de") + part("response_format", "verbose_json") + kEnd);
    // The part order is not the constructor's: the format is passed before the prompt but sent
    // after it. It also differs from a transcription, where the temperature comes before the
    // format.
    EXPECT_EQ(AudioTranslationQuery(audio, QStringLiteral("a.mp3"), QStringLiteral("m"), AudioResponseFormat::srt,
                                    QStringLiteral("p"), 0.2)
                  .encode(QStringLiteral("B")),
              filePart("file", "a.mp3", "audio/mpeg", audio) + part("model", "m") + part("prompt", "p") +
                  part("response_format", "srt") + part("temperature", "0.2") + kEnd);

    // A temperature that is no finite number still goes, as its text form.
    EXPECT_EQ(AudioTranslationQuery(audio, QStringLiteral("a"), QStringLiteral("m"), std::nullopt, std::nullopt,
                                    -std::numeric_limits<double>::infinity())
                  .encode(QStringLiteral("B")),
              filePart("file", "a", "audio/mpeg", audio) + part("model", "m") + part("temperature", "-inf") + kEnd);

    // The two queries differ in the last byte of the file alone, so equality has to look at the
    // data and not just its length or name.
    const AudioTranscriptionQuery a(QByteArray("abc"), QStringLiteral("a"), QStringLiteral("m"));
    const AudioTranscriptionQuery b(QByteArray("abd"), QStringLiteral("a"), QStringLiteral("m"));
    EXPECT_NE(a, b);
    // The JSON form is separate from the multipart one: the bytes become base64, "abc" giving
    // "YWJj", and the keys are spelled like "fileName" and "responseFormat" where the upload uses
    // "response_format".
    EXPECT_EQ(text(a.toJSON()), R"({"file":"YWJj","fileName":"a","model":"m"})");
    EXPECT_EQ(decoded<AudioTranscriptionQuery>(text(a.toJSON()).c_str()), a);
    expectDecodes<AudioTranslationQuery>(
        {"unknown format", R"({"file":"YWJj","fileName":"a","model":"m","responseFormat":"mp4"})", false});
    expectDecodes<AudioTranslationQuery>({"no file name", R"({"file":"YWJj","model":"m"})", false});
    EXPECT_EQ(audioResponseFormat(QStringLiteral("verbose_json")), AudioResponseFormat::verboseJson);
    EXPECT_FALSE(audioResponseFormat(QStringLiteral("verboseJson")));
}

TEST(AudioUploads, AResultIsTheTextOfAJSONObjectOnly) {
    // Extra keys such as "segments" are skipped, and the text is taken from the top level, not
    // from a segment.
    EXPECT_EQ(decoded<AudioTranscriptionResult>(R"({"text":"Hallo","segments":[{"id":0,"text":"Hallo"}]})").text,
              QStringLiteral("Hallo"));
    // The first two bodies are the shape of a plain text or subtitle answer. They are not JSON, so
    // they end in a decoding error rather than being passed on as the text.
    const DecodeCase cases[] = {
        {"plain text", "Hallo", false},
        {"subtitles", "1\n00:00:00,000 --> 00:00:01,000\nHallo\n", false},
        {"no text", R"({"segments":[]})", false},
        {"text a number", R"({"text":1})", false},
    };
    for (const DecodeCase& c : cases)
        expectDecodes<AudioTranslationResult>(c);
}

// --- images

TEST(ImagesJSON, AQueryWritesOnlyWhatIsGiven) {
    EXPECT_EQ(text(ImagesQuery(QStringLiteral("a cat")).toJSON()), R"({"prompt":"a cat"})");
    EXPECT_EQ(text(ImagesQuery(QStringLiteral("p"), std::nullopt, ImageResponseFormat::b64_json, 2).toJSON()),
              R"({"prompt":"p","response_format":"b64_json","n":2})");
    // Style is passed to the constructor before user but written after it. Both are strings, so
    // exchanging them would compile; the distinct values here reveal it.
    EXPECT_EQ(
        text(ImagesQuery(QStringLiteral("p"), Model::dall_e_3, ImageResponseFormat::url, 1, QStringLiteral("1024x1024"),
                         QStringLiteral("vivid"), QStringLiteral("u"), QStringLiteral("hd"))
                 .toJSON()),
        R"({"prompt":"p","model":"dall-e-3","response_format":"url","n":1,"size":"1024x1024","user":"u",)"
        R"("style":"vivid","quality":"hd"})");
    expectDecodes<ImagesQuery>({"bad format", R"({"prompt":"p","response_format":"png"})", false});
    expectDecodes<ImagesQuery>({"nulls", R"({"prompt":"p","n":null,"size":null})", true});
    EXPECT_EQ(ImagesQuery::codingKey(QStringLiteral("response_format")), ImagesQuery::CodingKeys::responseFormat);
    EXPECT_FALSE(ImagesQuery::codingKey(QStringLiteral("responseFormat")));
}

TEST(ImagesMultipart, PartsInTheirOrderAlwaysAsPNG) {
    // The escape ends after 89 because "P" is not a hex digit, which leaves four bytes: 0x89, "P",
    // "N" and "G".
    const QByteArray image("\x89PNG", 4);
    const QByteArray mask("M");
    // The name "photo.jpg" is kept as given while the type stays "image/png"; the name has no
    // influence on it.
    EXPECT_EQ(ImageEditsQuery(image, QStringLiteral("photo.jpg"), std::nullopt, std::nullopt, QStringLiteral("hat"), 2,
                              QStringLiteral("256x256"))
                  .encode(QStringLiteral("B")),
              filePart("image", "photo.jpg", "image/png", image) + part("prompt", "hat") + part("n", "2") +
                  part("size", "256x256") + kEnd);
    EXPECT_EQ(ImageEditsQuery(image, QStringLiteral("i.png"), mask, QStringLiteral("m.png"), QStringLiteral("hat"))
                  .encode(QStringLiteral("B")),
              filePart("image", "i.png", "image/png", image) + filePart("mask", "m.png", "image/png", mask) +
                  part("prompt", "hat") + kEnd);
    // A mask without its name, or the reverse, is left out.
    EXPECT_EQ(ImageEditsQuery(image, QStringLiteral("i.png"), mask, std::nullopt, QStringLiteral("hat"))
                  .encode(QStringLiteral("B")),
              filePart("image", "i.png", "image/png", image) + part("prompt", "hat") + kEnd);
    EXPECT_EQ(ImageVariationsQuery(image, QStringLiteral("i.png")).encode(QStringLiteral("B")),
              filePart("image", "i.png", "image/png", image) + kEnd);
    EXPECT_EQ(ImageVariationsQuery(image, QStringLiteral("i.png"), 3, QStringLiteral("512x512")).encode("B"),
              filePart("image", "i.png", "image/png", image) + part("n", "3") + part("size", "512x512") + kEnd);

    // In JSON the image and mask are base64 strings: the four image bytes give "iVBORw==" and the
    // single "M" gives "TQ==". The mask's name has a key of its own, "maskFileName".
    const ImageEditsQuery edit(image, QStringLiteral("i.png"), mask, QStringLiteral("m.png"), QStringLiteral("p"), 1);
    EXPECT_EQ(text(edit.toJSON()),
              R"({"image":"iVBORw==","fileName":"i.png","mask":"TQ==","maskFileName":"m.png","prompt":"p","n":1})");
    expectDecodes<ImageEditsQuery>({"no prompt", R"({"image":"iVBORw==","fileName":"i.png"})", false});
    // Qt's fromBase64 skips illegal characters by default, which would turn "%%" into empty data.
    // Decoding has to be strict for this body to be refused.
    expectDecodes<ImageVariationsQuery>({"not base64", R"({"image":"%%","fileName":"i.png"})", false});
}

TEST(ImagesJSON, AResultKeepsWhatEachEntryHolds) {
    // The empty second entry is kept so that the results stay at the positions they were sent in.
    const ImagesResult urls = decoded<ImagesResult>(R"({"created":1700000000,"data":[{"url":"https://a"},{}]})");
    EXPECT_EQ(urls.created, 1700000000.0);
    ASSERT_EQ(urls.data.size(), 2u);
    EXPECT_EQ(urls.data[0].url, QStringLiteral("https://a"));
    EXPECT_FALSE(urls.data[0].b64_json);
    EXPECT_FALSE(urls.data[1].url || urls.data[1].b64_json) << "an entry with neither is kept empty";
    // "created" is required but may have a fraction, as the last body shows with 1.5. A null "url"
    // reads as absent, and "revised_prompt" is ignored.
    const DecodeCase cases[] = {
        {"no data", R"({"created":1})", false},
        {"created null", R"({"created":null,"data":[]})", false},
        {"entry not an object", R"({"created":1,"data":["https://a"]})", false},
        {"nulls and extra keys", R"({"created":1.5,"data":[{"url":null,"b64_json":"QQ==","revised_prompt":"x"}]})",
         true},
    };
    for (const DecodeCase& c : cases)
        expectDecodes<ImagesResult>(c);
    ImagesResult two{1, {{QStringLiteral("a"), std::nullopt}, {std::nullopt, QStringLiteral("b")}}};
    ImagesResult swapped{1, {two.data[1], two.data[0]}};
    EXPECT_NE(two, swapped);
    EXPECT_EQ(qHash(two.data[0]), qHash(ImagesResult::URLResult{QStringLiteral("a"), std::nullopt}));
    // The hash has to depend on which field holds the value. Combining the two field hashes
    // symmetrically, for example by a plain XOR, would make these two entries collide.
    EXPECT_NE(qHash(ImagesResult::URLResult{QStringLiteral("a"), std::nullopt}),
              qHash(ImagesResult::URLResult{std::nullopt, QStringLiteral("a")}));
}

// --- edits, embeddings, moderations

TEST(EditsJSON, QueryAndResult) {
    EXPECT_EQ(text(EditsQuery(QStringLiteral("m"), std::nullopt, QStringLiteral("Fix")).toJSON()),
              R"({"model":"m","instruction":"Fix"})");
    // A null QString inside the optional is still a given input and is written as "". Only nullopt
    // leaves the key out, as in the check above.
    EXPECT_EQ(text(EditsQuery(QStringLiteral("m"), QString(), QStringLiteral("Fix"), 1, 0.0, 1.0).toJSON()),
              R"({"model":"m","input":"","instruction":"Fix","n":1,"temperature":0.0,"top_p":1.0})");
    // JSON has no way to write infinity, and the library would dump it as null, so toJSON() throws
    // instead. The multipart form differs: there the value goes out as text.
    EXPECT_THROW(EditsQuery(QStringLiteral("m"), std::nullopt, QStringLiteral("i"), std::nullopt, INFINITY).toJSON(),
                 JSONCoding::EncodingFailure);

    // This fragment has neither a leading comma nor the closing brace of the outer object; whoever
    // appends it has to supply both.
    const char* usage = R"("usage":{"prompt_tokens":1,"completion_tokens":2,"total_tokens":3})";
    const std::string good = std::string(R"({"object":"edit","created":1700000000,"choices":[{"text":"a","index":0,)"
                                         R"("logprobs":null}],"extra":1,)") +
                             usage + "}";
    const EditsResult result = decoded<EditsResult>(good.c_str());
    EXPECT_EQ(result.created, 1700000000.0);
    EXPECT_EQ(result.choices, (std::vector<EditsResult::Choice>{{QStringLiteral("a"), 0}}));
    EXPECT_EQ(result.usage, (EditsResult::Usage{1, 2, 3}));
    const std::string empty = std::string(R"({"object":"edit","created":1,"choices":[],)") + usage + "}";
    EXPECT_TRUE(decoded<EditsResult>(empty.c_str()).choices.empty());
    // Usage is required here, unlike in a completions result, and must hold all three counts. An
    // index of 1.5 is refused rather than cut down to 1.
    const DecodeCase cases[] = {
        {"no usage", R"({"object":"edit","created":1,"choices":[]})", false},
        {"usage short", R"({"object":"edit","created":1,"choices":[],"usage":{"prompt_tokens":1,"total_tokens":3}})",
         false},
        {"index 1.5",
         R"({"object":"edit","created":1,"choices":[{"text":"a","index":1.5}],"usage":{"prompt_tokens":1,)"
         R"("completion_tokens":2,"total_tokens":3}})",
         false},
    };
    for (const DecodeCase& c : cases)
        expectDecodes<EditsResult>(c);
    EditsResult swapped = result;
    swapped.choices = {{QStringLiteral("b"), 1}, {QStringLiteral("a"), 0}};
    EditsResult ordered = result;
    ordered.choices = {{QStringLiteral("a"), 0}, {QStringLiteral("b"), 1}};
    EXPECT_NE(swapped, ordered);
}

TEST(EmbeddingsJSON, VectorsAreKeptAsSent) {
    EXPECT_EQ(text(EmbeddingsQuery(Model::textEmbeddingAda, QString()).toJSON()),
              R"({"model":"text-embedding-ada-002","input":""})");
    // Whole numbers in the vector are read as doubles, and the unknown keys "x" and "y" are
    // skipped at both depths.
    const EmbeddingsResult result = decoded<EmbeddingsResult>(
        R"({"object":"list","data":[{"object":"embedding","embedding":[0,1,-1,0.25],"index":0,"x":1},)"
        R"({"object":"embedding","embedding":[],"index":1}],"model":"m","usage":{"prompt_tokens":2,"total_tokens":2,)"
        R"("y":0}})");
    ASSERT_EQ(result.data.size(), 2u);
    // Exact comparison works because 0.25 and the whole numbers have exact binary forms; a value
    // such as 0.1 would depend on how it was parsed.
    EXPECT_EQ(result.data[0].embedding, (std::vector<double>{0.0, 1.0, -1.0, 0.25}));
    EXPECT_TRUE(result.data[1].embedding.empty());
    EXPECT_EQ(result.usage, (EmbeddingsResult::Usage{2, 2}));
    EXPECT_EQ(decoded<EmbeddingsResult>(text(result.toJSON()).c_str()), result);
    // The outer "object" may be missing, as the first body shows, but the one on each entry may
    // not. Numbers inside strings are not converted, whether the whole vector is a string or just
    // its elements.
    const DecodeCase cases[] = {
        {"empty data", R"({"data":[],"model":"m","usage":{"prompt_tokens":0,"total_tokens":0}})", true},
        {"vector as text",
         R"({"data":[{"object":"embedding","embedding":"0.1,0.2","index":0}],"model":"m",)"
         R"("usage":{"prompt_tokens":0,"total_tokens":0}})",
         false},
        {"vector of strings",
         R"({"data":[{"object":"embedding","embedding":["0.1"],"index":0}],"model":"m",)"
         R"("usage":{"prompt_tokens":0,"total_tokens":0}})",
         false},
        {"entry without object",
         R"({"data":[{"embedding":[1],"index":0}],"model":"m","usage":{"prompt_tokens":0,"total_tokens":0}})", false},
        {"usage without total", R"({"data":[],"model":"m","usage":{"prompt_tokens":0}})", false},
    };
    for (const DecodeCase& c : cases)
        expectDecodes<EmbeddingsResult>(c);
    // The first two elements agree, so an equality that stopped at the shorter vector would
    // wrongly call these the same.
    const EmbeddingsResult::Embedding shorter{QStringLiteral("embedding"), {1, 2}, 0};
    const EmbeddingsResult::Embedding longer{QStringLiteral("embedding"), {1, 2, 3}, 0};
    EXPECT_NE(shorter, longer);
}

// The seven keys: "hate/threatening" with its own value, the others with one value.
std::string categories(const char* hateThreatening, const char* others, const char* extra = "") {
    // The copy makes the concatenation possible: two character pointers can't be added, a
    // std::string and a pointer can. The values are inserted unquoted, so one builder serves both
    // flags and scores, and extra has to bring its own leading comma.
    const std::string o = others;
    return R"({"hate":)" + o + R"(,"hate/threatening":)" + hateThreatening + R"(,"self-harm":)" + o + R"(,"sexual":)" +
           o + R"(,"sexual/minors":)" + o + R"(,"violence":)" + o + R"(,"violence/graphic":)" + o + extra + "}";
}

// The flagged value is passed separately from the flags, which lets a test make the two disagree.
std::string moderation(const std::string& flags, const std::string& scores, const char* flagged = "true") {
    return R"({"id":"modr-1","model":"text-moderation-007","results":[{"categories":)" + flags +
           R"(,"category_scores":)" + scores + R"(,"flagged":)" + flagged + "}]}";
}

TEST(ModerationsJSON, SevenCategoriesUnderTheirExactKeys) {
    EXPECT_EQ(text(ModerationsQuery(QStringLiteral("x")).toJSON()), R"({"input":"x"})");
    EXPECT_EQ(text(ModerationsQuery(QStringLiteral("x"), Model::moderation).toJSON()),
              R"({"input":"x","model":"text-moderation-007"})");

    // Only "hate/threatening" gets a value of its own, so mixing it up with "hate" would show. The
    // scores are whole numbers that must be read as doubles, and "harassment" is an extra category
    // that must be ignored.
    const std::string scores = categories("1", "0", R"(,"harassment":0.5)");
    const ModerationsResult result =
        decoded<ModerationsResult>(moderation(categories("true", "false"), scores, "false").c_str());
    ASSERT_EQ(result.results.size(), 1u);
    const auto& verdict = result.results[0];
    EXPECT_TRUE(verdict.categories.hateThreatening);
    EXPECT_FALSE(verdict.categories.hate);
    EXPECT_EQ(verdict.categoryScores.hateThreatening, 1.0);
    EXPECT_EQ(verdict.categoryScores.selfHarm, 0.0);
    EXPECT_FALSE(verdict.flagged) << "not derived from the flags";
    EXPECT_EQ(decoded<ModerationsResult>(text(result.toJSON()).c_str()), result);

    const std::string missing = R"({"hate":false,"hate/threatening":false,"self-harm":false,"sexual":false,)"
                                R"("sexual/minors":false,"violence":false})";
    // In order: flags without "violence/graphic", scores without it, a flag sent as the number 1
    // instead of a boolean, and a result without an id. A missing category is an error and does
    // not default to false or 0.
    const std::string cases[] = {
        moderation(missing, categories("0", "0")),
        moderation(categories("false", "false"), R"({"hate":0,"hate/threatening":0,"self-harm":0,"sexual":0,)"
                                                 R"("sexual/minors":0,"violence":0})"),
        moderation(categories("1", "false"), categories("0", "0")),
        R"({"model":"m","results":[]})",
    };
    for (const std::string& body : cases)
        expectDecodes<ModerationsResult>({body.c_str(), body.c_str(), false});
    // The counterpart to the last body above: with an id, an empty result list decodes, so it was
    // the missing id that made the other one fail.
    EXPECT_TRUE(decoded<ModerationsResult>(R"({"id":"i","model":"m","results":[]})").results.empty());
}

} // namespace openai_values_test
