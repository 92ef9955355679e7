// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/WireCoding.h"

#include <gtest/gtest.h>

using namespace Realtime;

namespace {

// A capital after a lower-case letter or a digit starts a new word, so "version2Beta" gives
// "version2_beta", while a digit alone starts none. Underscores already in the name stay where
// they are, and none is doubled in front of a capital: "_Foo" gives "_foo".
TEST(RealtimeKeys, FieldNamesAreWrittenInSnakeCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"eventId", "event_id"},
        {"previousItemId", "previous_item_id"},
        {"audioEndMs", "audio_end_ms"},
        {"inputAudioFormat", "input_audio_format"},
        {"type", "type"},
        {"id", "id"},
        // A run of capitals is one word up to the capital that starts the next.
        {"myURLProperty", "my_url_property"},
        {"URL", "url"},
        {"version2Beta", "version2_beta"},
        {"_fooBar_", "_foo_bar_"},
        {"__eventId", "__event_id"},
        {"_Foo", "_foo"},
        {"g711_ulaw", "g711_ulaw"},
        {"", ""},
    };
    for (const auto& [field, key] : cases)
        EXPECT_EQ(toSnakeCase(QString::fromLatin1(field)), QLatin1String(key)) << field;
}

// Reading is looser than writing, so several keys can land on one field: "min_items", "minItems"
// and "MIN_ITEMS" all give "minItems". Underscores between words vanish however many there are,
// but leading and trailing ones are kept.
TEST(RealtimeKeys, WireKeysAreReadBackInCamelCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"event_id", "eventId"},
        {"previous_item_id", "previousItemId"},
        {"audio_end_ms", "audioEndMs"},
        {"min_items", "minItems"},
        // One word stays exactly as it is, whatever its letters.
        {"minItems", "minItems"},
        {"type", "type"},
        {"Type", "Type"},
        {"MIN_ITEMS", "minItems"},
        {"event__id", "eventId"},
        {"_event_id_", "_eventId_"},
        {"__type", "__type"},
        {"___", "___"},
        {"", ""},
    };
    for (const auto& [key, field] : cases)
        EXPECT_EQ(fromSnakeCase(QString::fromLatin1(key)), QLatin1String(field)) << key;
}

// The round trip holds only for names without a run of capitals. "URL" is written as "url", and a
// single word is read back unchanged, so its capitals would be lost. Check a new field name
// against this before adding it to the model.
TEST(RealtimeKeys, EveryFieldNameOfTheModelComesBackAsItWent) {
    const char* const fields[] = {
        "eventId",
        "previousItemId",
        "itemId",
        "audioStartMs",
        "audioEndMs",
        "contentIndex",
        "responseId",
        "outputIndex",
        "callId",
        "rateLimits",
        "resetSeconds",
        "inputAudioFormat",
        "outputAudioFormat",
        "inputAudioTranscription",
        "turnDetection",
        "toolChoice",
        "maxOutputTokens",
        "prefixPaddingMs",
        "silenceDurationMs",
        "multipleOf",
        "minItems",
        "maxItems",
        "uniqueItems",
        "totalTokens",
        "inputTokens",
        "outputTokens",
        "type",
        "_leading",
    };
    for (const char* field : fields)
        EXPECT_EQ(fromSnakeCase(toSnakeCase(QString::fromLatin1(field))), QLatin1String(field)) << field;
}

TEST(RealtimeBase64, OnlyStandardPaddedTextIsAudio) {
    // Length alone cannot decide: "AA=A", "A===", "AAAA====", "AA AA===" and "-_AA" all have a
    // multiple of four characters and are still refused, for misplaced or excess padding, a space,
    // or the URL-safe alphabet. Empty text counts as valid.
    const std::pair<const char*, bool> cases[] = {
        {"", true},          {"AAAA", true},      {"AAE=", true},  {"AQ==", true},         {"+/+/", true},
        {"AAE", false},      {"AA=A", false},     {"A===", false}, {"AAAA====", false},    {"AA\nAA==", false},
        {"AAAA\r\n", false}, {"AA AA===", false}, {"-_AA", false}, {"AAA\xc3\xa9", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(Wire::isStrictBase64(QByteArray(text)), valid) << text;

    try {
        // Qt's default base64 decoding skips characters outside the alphabet, so the line break
        // has to be caught by the strict check.
        Wire::base64Audio(json("AA\nAA=="), QStringLiteral("delta"));
        // Reached only when nothing was thrown; without it the test would pass silently in that
        // case.
        ADD_FAILURE() << "a line break was taken";
    } catch (const Wire::DecodingFailure& failure) {
        EXPECT_EQ(failure.error, (DecodingError{DecodingError::Kind::dataCorrupted, QStringLiteral("delta"),
                                                QStringLiteral("Invalid base64-encoded audio data.")}));
    }
    // The length is given because the first byte is zero, where a plain C string would end.
    EXPECT_EQ(Wire::base64Audio(json("AAEC/w=="), QString()), QByteArray("\x00\x01\x02\xff", 4));
}

TEST(RealtimeIntegers, OnlyWholeNumbersWithin64BitsAreIntegers) {
    struct Case {
        const char* text;
        std::optional<qint64> value;
        // Compared only when decoding throws, so rows that expect a value leave it at its default.
        DecodingError::Kind kind;
    };
    // A number that does not fit is dataCorrupted, while a value that is no number at all is
    // typeMismatch. "3.0" passes because its value is whole; 9223372036854775808 is one past the
    // largest qint64.
    const Case cases[] = {
        {"3", 3, {}},
        {"-7", -7, {}},
        {"3.0", 3, {}},
        {"9223372036854775807", std::numeric_limits<qint64>::max(), {}},
        {"2.5", std::nullopt, DecodingError::Kind::dataCorrupted},
        {"9223372036854775808", std::nullopt, DecodingError::Kind::dataCorrupted},
        {"1e300", std::nullopt, DecodingError::Kind::dataCorrupted},
        {"\"3\"", std::nullopt, DecodingError::Kind::typeMismatch},
        {"true", std::nullopt, DecodingError::Kind::typeMismatch},
    };
    for (const Case& c : cases) {
        try {
            const qint64 value = Wire::integer(json::parse(c.text), QStringLiteral("limit"));
            // A value returned where none was expected fails here, since it is compared with
            // nullopt.
            EXPECT_EQ(std::optional<qint64>(value), c.value) << c.text;
        } catch (const Wire::DecodingFailure& failure) {
            EXPECT_FALSE(c.value) << c.text;
            EXPECT_EQ(failure.error.kind, c.kind) << c.text;
            EXPECT_EQ(failure.error.path, QStringLiteral("limit"));
        }
    }
}

// JSON has no notation for NaN or the infinities.
TEST(RealtimeEncoding, ANumberThatIsNotFiniteCannotBeWritten) {
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()}) {
        Wire::Writer writer(QStringLiteral("session"));
        EXPECT_THROW(writer.putNumber("temperature", value), Wire::EncodingFailure);
    }
    Wire::Writer writer(QStringLiteral("session"));
    // The loop above already requires NaN to throw, so this part checks just the path: the
    // writer's own path and the key, joined by a dot.
    try {
        writer.putNumber("temperature", std::numeric_limits<double>::quiet_NaN());
    } catch (const Wire::EncodingFailure& failure) {
        EXPECT_EQ(failure.error.path, QStringLiteral("session.temperature"));
    }
}

} // namespace
