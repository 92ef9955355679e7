// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/ChineseTextPreprocessor.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

using CTP = ChineseTextPreprocessor;

// Sends timed text pieces through the Chinese preprocessor and compares the output texts joined by
// a bar, where each added punctuation mark is a segment of its own. With the second argument of
// process false, the number spacing is checked alone; with true, marks are added too. Whether a
// mark is added, and which one, depends on the words on both sides and on the pause between them,
// so the times in the pieces matter as much as the texts.
struct Piece {
    const char* text;
    double start;
    double end;
};

CTP::Segments segments(std::initializer_list<Piece> pieces) {
    CTP::Segments list;
    for (const Piece& p : pieces) {
        TextSegment s;
        s.startTime = MediaTime::fromSeconds(p.start);
        s.endTime = MediaTime::fromSeconds(p.end);
        s.text = QString::fromUtf8(p.text);
        list.push_back(s);
    }
    return list;
}

// The output texts, marks and all, joined by "|".
QString texts(const CTP::Segments& list) {
    QStringList out;
    for (const TextSegment& s : list)
        out << s.text;
    return out.join(u'|');
}

QString run(std::initializer_list<Piece> pieces) {
    return texts(CTP().process(segments(pieces), true));
}

TEST(ChinesePreprocessor, OnlyChineseGetsAPreprocessor) {
    EXPECT_TRUE(TextPreprocessorFactory::preprocessor(QStringLiteral("zh")));
    EXPECT_FALSE(TextPreprocessorFactory::preprocessor(QStringLiteral("en")));
    EXPECT_FALSE(TextPreprocessorFactory::preprocessor(std::nullopt));
}

TEST(ChinesePreprocessor, SpacesBareNumbersWithFreshIds) {
    // A number, with its sign, percent or thousands comma, or a lone operator gets a space on both
    // sides. Inner spaces, a Chinese character, full-width digits or a blank text leave the
    // segment as it is.
    const CTP::Segments input = segments({{"12.5%", 0, 1},
                                          {"3 / 4", 1, 2},
                                          {"1,000", 2, 3},
                                          {"+", 3, 4},
                                          {"  ", 4, 5},
                                          {"3个", 5, 6},
                                          {"１２", 6, 7},
                                          {"-7", 7, 8}});
    const CTP::Segments out = CTP().process(input, false);
    ASSERT_EQ(out.size(), input.size());
    EXPECT_EQ(texts(out), QStringLiteral(" 12.5% |3 / 4| 1,000 | + |  |3个|１２| -7 "));
    // A segment whose text changes gets a new id, while an untouched one such as 3 / 4 keeps its
    // own; the times stay in both cases.
    EXPECT_NE(out[0].id, input[0].id);
    EXPECT_EQ(out[1].id, input[1].id);
    EXPECT_EQ(out[0].startTime, input[0].startTime);
    EXPECT_TRUE(CTP().process({}, true).empty());
}

TEST(ChinesePunctuation, PrefixAndPostfixRules) {
    struct Case {
        std::vector<Piece> pieces;
        const char* expected;
    };
    // Several rows differ only in the pause. 好的 and 这里 get a full stop when they touch but nothing
    // at 0.02 s; 就是 gets a comma at 0.4 s but not at 0.2 s; 嗯 gets a full stop at 0.3 s but not at
    // 0.2 s. Overlapping pieces, and a piece that already ends in a mark, get none.
    const Case cases[] = {
        {{{"你好吗", 0, 1}}, "你好吗|？"},
        {{{"这里", 0, 1}}, "这里"},
        {{{"我说完了", 1, 2.0}, {"然后我们走", 2.4, 3}}, "我说完了|。|然后我们走"},
        {{{"好的", 0, 1}, {"但我觉得", 1, 2}}, "好的|。|但我觉得"},
        {{{"好的", 0, 1}, {"这里", 1, 2}}, "好的|。|这里"},
        {{{"好的", 0, 1}, {"这里", 1.02, 2}}, "好的|这里"},
        {{{"好的", 0, 1}, {"这", 1, 2}, {"里", 2, 3}}, "好的|。|这|里"},
        {{{"嗯", 0, 1}, {"甚至", 1.03, 2}}, "嗯|甚至"},
        {{{"即使", 0, 1}, {"下", 1, 2}, {"雨", 2, 3}, {"天", 3, 4}, {"也", 4, 5}}, "即使|下|雨|天|，|也"},
        {{{"好吧", 0, 1}, {"嗯", 1.2, 2}}, "好吧|嗯"},
        {{{"好吧", 0, 1}, {"嗯", 1.3, 2}}, "好吧|。|嗯"},
        {{{"你好吗", 0, 1}, {"嗯", 0.9, 2}}, "你好吗|嗯"},
        {{{"吃完了", 0, 1}, {"然后走", 1, 2}}, "吃完了|。|然后走"},
        {{{"我的", 0, 1}, {"但是你", 1, 2}}, "我的|。|但是你"},
        {{{"这是我的", 0, 1}, {"书", 1, 2}}, "这是我的|书"},
        {{{"他的问题", 0, 1}, {"就是太忙", 1.4, 2}}, "他的问题|，|就是太忙"},
        {{{"他的问题", 0, 1}, {"就是太忙", 1.2, 2}}, "他的问题|就是太忙"},
        {{{"好了。", 0, 1}, {"但我觉得", 1, 2}}, "好了。|但我觉得"},
        {{{"你好吗", 0, 1}, {"，", 1, 1.1}, {"这里", 1.1, 2}}, "你好吗|，|这里"},
        {{{"我去", 0, 1}, {"你来", 1.5, 2}}, "我去|。|你来"},
    };
    for (const Case& c : cases) {
        CTP::Segments input;
        for (const Piece& p : c.pieces)
            input.push_back(segments({p}).front());
        EXPECT_EQ(texts(CTP().process(input, true)), QString::fromUtf8(c.expected)) << c.expected;
    }
}

TEST(ChinesePunctuation, CutsAtAConnectiveAfterAParticle) {
    const CTP::Segments input = segments({{"我说了然后就走", 10.0, 13.5}});
    const CTP::Segments out = CTP().process(input, true);
    ASSERT_EQ(texts(out), QStringLiteral("我说了|。|然后就走"));
    EXPECT_DOUBLE_EQ(out[0].startTime.seconds(), 10.0);
    // The cut time follows the share of characters: seven in 3.5 s are 0.5 s each, so the three of
    // 我说了 end at 10.0 + 1.5 = 11.5. The mark sits there with no length.
    EXPECT_DOUBLE_EQ(out[0].endTime.seconds(), 11.5);
    EXPECT_DOUBLE_EQ(out[1].startTime.seconds(), 11.5);
    EXPECT_DOUBLE_EQ(out[1].endTime.seconds(), 11.5);
    EXPECT_DOUBLE_EQ(out[2].endTime.seconds(), 13.5);
    for (const TextSegment& s : out)
        EXPECT_NE(s.id, input[0].id);
    // A connective at the very start, or one with no text after it, does not cause a cut.
    EXPECT_EQ(run({{"然后我说了然后", 0, 1}}), QStringLiteral("然后我说了然后"));
}

TEST(ChinesePunctuation, MarkSegmentsFillTheGapOrSitAtTheEnd) {
    const CTP::Segments out = CTP().process(segments({{"好的", 0, 1}, {"但我觉得", 1.5, 2}}), true);
    ASSERT_EQ(out.size(), 3u);
    // Between two pieces the mark takes up the pause, here 1.0 to 1.5. After the last piece it has
    // no pause to fill and starts and ends at 2.0.
    EXPECT_DOUBLE_EQ(out[1].startTime.seconds(), 1.0);
    EXPECT_DOUBLE_EQ(out[1].endTime.seconds(), 1.5);
    const CTP::Segments end = CTP().process(segments({{"你好吗", 0, 2}}), true);
    EXPECT_DOUBLE_EQ(end[1].startTime.seconds(), 2.0);
    EXPECT_DOUBLE_EQ(end[1].endTime.seconds(), 2.0);
}

TEST(ChinesePunctuation, ConnectiveRulePicksByPause) {
    const auto& rules = CTP::connectiveRules();
    // The first rule gives a comma for the long pause and a full stop for the shorter one; 然而 does
    // the reverse, so the pause limits cannot be shared between rules.
    EXPECT_EQ(rules.front().mark(1.2), QStringLiteral("，"));
    EXPECT_EQ(rules.front().mark(0.5), QStringLiteral("。"));
    EXPECT_FALSE(rules.front().mark(0.03));
    EXPECT_EQ(CTP::connectiveRule(QStringLiteral("然而"))->mark(1.0), QStringLiteral("。"));
    EXPECT_EQ(CTP::connectiveRule(QStringLiteral("然而"))->mark(0.5), QStringLiteral("，"));
    // This count has to be changed together with the keyword list.
    EXPECT_EQ(CTP::connectiveKeywords().size(), 29);
}

} // namespace
