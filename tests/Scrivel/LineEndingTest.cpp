// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/LineEnding.h"

#include <gtest/gtest.h>

namespace {

using namespace Scrivel;

// Runs the ending detector over small texts and checks the conversions between endings, their raw
// names and their symbols. The helper splits the text into lines before detecting, because the
// detector reads the line manager and not just the string.
std::optional<LineEnding> detected(const QString& text) {
    auto view = std::make_shared<StringView>(text);
    LineManager lines(view);
    lines.rebuildLines();
    return LineEndingDetector(lines, *view).detect();
}

TEST(LineEndingTest, TheDominantEndingOfTheFirstTwentyWins) {
    // Ties matter here: two LF against two CRLF gives LF, and two CRLF against two CR gives CRLF.
    // Three U+2028 breaks do not outvote three CRLF.
    const std::pair<QString, std::optional<LineEnding>> cases[] = {
        {"", std::nullopt},
        {"no break", std::nullopt},
        {"a\nb", LineEnding::lf},
        {"a\r\nb", LineEnding::crlf},
        {"a\rb", LineEnding::cr},
        {"1\n2\n3\r\n4\r\n", LineEnding::lf},
        {"1\r\n2\r\n3\r4\r", LineEnding::crlf},
        {QString("x\r\n").repeated(20) + QString("y\n").repeated(100), LineEnding::crlf},
        {QString("x\n").repeated(30), LineEnding::lf},
        {QString::fromUtf8("a\u2028b\u2028c\u2028") + QString("d\r\n").repeated(3), LineEnding::crlf},
    };
    for (const auto& [text, ending] : cases)
        EXPECT_EQ(detected(text), ending) << text.toStdString();
}

TEST(LineEndingTest, RawValuesAndSymbols) {
    EXPECT_EQ(lineEndingFromRawValue("crlf"), LineEnding::crlf);
    EXPECT_FALSE(lineEndingFromRawValue("CRLF"));
    EXPECT_EQ(symbol(LineEnding::crlf), "\r\n");
    EXPECT_EQ(rawValue(LineEnding::cr), "cr");
}

} // namespace
