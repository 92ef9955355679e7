// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/LineOverlap.h"
#include "../subtitles/QStringPrinting.h"

#include <gtest/gtest.h>

TEST(LineOverlapTest, TheRepeatedBeginningIsCut) {
    const struct {
        const char* previous;
        const char* line;
        const char* expected;
    } cases[] = {
        // Words: case and punctuation at the ends of words do not count.
        {"we went to the park", "The park, was closed", "was closed"},
        {"It is late.", "Late? No, early", "No, early"},
        {"one two three", "four five", "four five"},
        // Characters, punctuation ignored.
        {"今天天气很好", "天气很好我们去公园", "我们去公园"},
        {"你好。", "你好,世界", "世界"},
        {"こんにちは", "にちは、元気", "、元気"}, // what follows the cut stays as it is
        // A Latin line after a Japanese one is compared by characters.
        {"東京へ行く abc", "abc def", "def"},
        // Nothing but the repetition: the line stays as it came.
        {"to the park", "the park", "the park"},
        {"to the park", " the park ", " the park "},
        {"今天天气很好", "很好", "很好"},
        // Empty after trimming: unchanged.
        {"   ", "hello there", "hello there"},
        {"hello there", " \n", " \n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineOverlap::removeLineOverlap(QString::fromUtf8(c.line), QString::fromUtf8(c.previous)),
                  QString::fromUtf8(c.expected))
            << c.previous << " | " << c.line;
}

TEST(LineOverlapTest, OnlyFifteenCharactersOrEightWordsCanBeCut) {
    const QString nine = QStringLiteral("a b c d e f g h i");
    EXPECT_EQ(LineOverlap::removeLineOverlap(nine + QStringLiteral(" next"), QStringLiteral("x ") + nine),
              nine + QStringLiteral(" next"));
    const QString eight = QStringLiteral("a b c d e f g h");
    EXPECT_EQ(LineOverlap::removeLineOverlap(eight + QStringLiteral(" next"), QStringLiteral("x ") + eight),
              QStringLiteral("next"));

    const QString sixteen = QString::fromUtf8("一二三四五六七八九十百千万亿兆京");
    EXPECT_EQ(LineOverlap::removeLineOverlap(sixteen + QString::fromUtf8("后"), QString::fromUtf8("前") + sixteen),
              sixteen + QString::fromUtf8("后"));
    const QString fifteen = sixteen.left(15);
    EXPECT_EQ(LineOverlap::removeLineOverlap(fifteen + QString::fromUtf8("后"), QString::fromUtf8("前") + fifteen),
              QString::fromUtf8("后"));
}

TEST(LineOverlapTest, CJKIsIdeographsKanaAndHangul) {
    EXPECT_TRUE(LineOverlap::containsCJK(QString::fromUtf8("abc 中")));
    EXPECT_TRUE(LineOverlap::containsCJK(QString::fromUtf8("カタカナ")));
    EXPECT_TRUE(LineOverlap::containsCJK(QString::fromUtf8("안녕")));
    EXPECT_FALSE(LineOverlap::containsCJK(QString::fromUtf8("Grüße, Ελλάδα")));
}
