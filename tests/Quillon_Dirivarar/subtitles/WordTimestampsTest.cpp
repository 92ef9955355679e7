// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/WordTimestamps.h"

#include "QStringPrinting.h"

#include <QFile>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// Turns a transcription with word timings into flat segment and word records, then into JSON text
// whose layout is fixed to the character. The tests follow that path: wordTimestampRecords splits
// the engine result into two lists, wordTimestampsJSON writes them, and the number and string
// helpers are checked by themselves.
TEST(WordTimestamps, DocumentMatchesTheGoldenFile) {
    EngineTranscription result;
    result.segments.push_back({0, 0.0f, 2.5f, QStringLiteral(" Hello world"),
                               std::vector<EngineTranscription::Word>{{QStringLiteral(" Hello"), 0.0f, 1.2f, 0.98f},
                                                                      {QStringLiteral(" world"), 1.2f, 2.5f, 0.91f}}});
    const auto [segments, words] = wordTimestampRecords(result);
    // The fixture folder is joined on as a string literal, so the build must define the macro with
    // its quotes.
    QFile golden(QStringLiteral(QUILLON_SUBTITLE_FIXTURES "/word-timestamps.json"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(wordTimestampsJSON(segments, words), QString::fromUtf8(golden.readAll()));
}

// Word ids count on through the whole document, 0 to 5 here, and a segment without a word list
// uses none up. Each word refers to its segment by id (7, 3) and not by its place in the list.
TEST(WordTimestamps, WordIdsRunAcrossSegmentsAndEmptyListsKeepTheirLines) {
    EngineTranscription result;
    const std::vector<EngineTranscription::Word> three(3, {QStringLiteral("w"), 0, 1, 1});
    result.segments.push_back({7, 0, 1, QStringLiteral("a"), three});
    result.segments.push_back({9, 1, 2, QStringLiteral("b"), std::nullopt});
    result.segments.push_back({3, 2, 3, QStringLiteral("c"), three});
    const auto [segments, words] = wordTimestampRecords(result);
    ASSERT_EQ(words.size(), 6u);
    EXPECT_EQ(words[5].id, 5);
    EXPECT_EQ(words[2].segment, 7);
    EXPECT_EQ(words[3].segment, 3);
    EXPECT_EQ(segments.size(), 3u);
    // An empty list still opens and closes on separate lines.
    EXPECT_EQ(wordTimestampsJSON({}, {}), "{\n  \"segments\" : [\n  ],\n  \"words\" : [\n  ]\n}");
    EXPECT_TRUE(nlohmann::json::accept(wordTimestampsJSON(segments, words).toStdString()));
}

TEST(WordTimestamps, NumbersAndStrings) {
    struct Case {
        float value;
        const char* text;
    };
    // Numbers take the short text of the float, so 1.2f is written 1.2 and not as its longer
    // double value. Negative zero loses its sign, and NaN and infinity become 0 because JSON can't
    // hold them. 0.0001 stays plain while 1e-05 takes an exponent.
    const Case cases[] = {{0.0f, "0"},           {-0.0f, "0"},        {3.0f, "3"},     {12.0f, "12"},
                          {12.5f, "12.5"},       {1.2f, "1.2"},       {0.98f, "0.98"}, {1e-05f, "1e-05"},
                          {2.5e-07f, "2.5e-07"}, {0.0001f, "0.0001"}, {-1.5f, "-1.5"}, {NAN, "0"},
                          {INFINITY, "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(jsonNumberText(c.value), QLatin1String(c.text)) << c.text;
    EXPECT_EQ(jsonQuotedString(QStringLiteral("a\"\\\n\t\r\x01/é你")),
              QStringLiteral("\"a\\\"\\\\\\n\\t\\r\\u0001/é你\""));
}

} // namespace
