// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/TemplateRecords.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Checks how a subtitle row becomes the record that templates read: times, durations, text length,
// speakers, marks and JSON. The tests build a source row with row(), pass it to TSubtitle::make
// with its position and the record before it (null for none), then look at the result either as
// members or, through field(), as printed text. Nothing is shared between tests. The row's tlen is
// simply t1 - t0, so it goes negative when a test asks for an end before the start.
RSubtitle row(qint64 t0, qint64 t1, const QString& text = "hello", const QString& speaker = {}) {
    RSubtitle r;
    r.id = 7;
    r.oid = 2.5;
    r.projectId = "p";
    r.text = text;
    r.t0 = t0;
    r.t1 = t1;
    r.tlen = t1 - t0;
    r.speaker = speaker;
    return r;
}

// Looks the field up by its template name and prints it, so a check through here covers the name
// and the formatted text, not just the C++ member.
QString field(const TSubtitle& s, const char* name) {
    return s.field(QString::fromLatin1(name)).print();
}

TEST(TemplateRecordsTest, TimeFieldsInTheirSevenForms) {
    // 3723500 ms is 3600000 + 120000 + 3000 + 500, that is 1 h 2 min 3 s and a half. Start and end
    // are equal, so t0f7 and t1f7 must print the same.
    const TSubtitle s = TSubtitle::make(row(3723500, 3723500), 0, nullptr);
    // The forms differ in a padded or bare hour, in the separator and in two or three fraction
    // digits; the f7 forms leave the hour out.
    const std::pair<const char*, const char*> forms[] = {
        {"t0f1", "01:02:03,500"}, {"t0f2", "01:02:03:50"}, {"t0f3", "1:02:03.500"},
        {"t0f4", "1:02:03;50"},   {"t0f5", "1:02:03.50"},  {"t0f6", "01:02:03.500"},
        {"t0f7", "02:03.50"},     {"t1f7", "02:03.50"},    {"thumbnail", "01_02_03_500.png"},
        {"t0s", "3723"},          {"t0ss", "3723.5"},
    };
    for (const auto& [name, text] : forms)
        EXPECT_EQ(field(s, name), text) << name;

    // One millisecond either side of a full second: t0s cuts 999 ms down to 0 instead of rounding
    // it to 1.
    const TSubtitle early = TSubtitle::make(row(999, 1001), 0, nullptr);
    EXPECT_EQ(early.t0s, 0);
    EXPECT_EQ(early.t0ss, 0.999);
    EXPECT_EQ(field(early, "t0f1"), "00:00:00,999");
    EXPECT_EQ(field(early, "t1f1"), "00:00:01,001");

    // The pattern matches a minus or a nonzero digit, so a start before zero must print as zeros
    // in each of these forms. t0s is not clamped: -1500 ms is cut toward zero, to -1.
    const TSubtitle negative = TSubtitle::make(row(-1500, 100), 0, nullptr);
    for (const char* name : {"t0f1", "t0f2", "t0f3", "t0f4", "t0f5", "t0f6", "t0f7", "thumbnail"})
        EXPECT_FALSE(field(negative, name).contains(QRegularExpression("[1-9-]"))) << name;
    EXPECT_EQ(negative.t0s, -1);
}

TEST(TemplateRecordsTest, DurationsRoundHalvesAwayAndNeverGiveZeroSecondsInTds1) {
    // 2500 ms tells the rounding rules apart: half away from zero gives 3, half to even would give
    // 2. tds1 differs from tds only where tds is 0, as with 400 ms.
    const struct {
        qint64 length;
        qint64 tds;
        qint64 tds1;
        double tdss;
    } cases[] = {{0, 0, 1, 0}, {400, 0, 1, 0.4}, {1500, 2, 2, 1.5}, {2500, 3, 3, 2.5},
                 // A row that ends before it starts is written ending at its start.
                 {-1500, 0, 1, 0}};
    for (const auto& c : cases) {
        // Starting at 10000 leaves room for the negative length: -1500 puts the row's end at 8500,
        // and the record must move it back to 10000 with a length of 0.
        RSubtitle r = row(10000, 10000 + c.length);
        const TSubtitle s = TSubtitle::make(r, 0, nullptr);
        EXPECT_EQ(s.tds, c.tds) << c.length;
        EXPECT_EQ(s.tds1, c.tds1) << c.length;
        EXPECT_EQ(s.tdss, c.tdss) << c.length;
        EXPECT_EQ(s.td, std::max<qint64>(0, c.length));
        EXPECT_EQ(s.t1, std::max<qint64>(10000, r.t1)) << c.length;
        if (c.length < 0) {
            EXPECT_EQ(field(s, "t1f6"), field(s, "t0f6"));
        }
    }
}

TEST(TemplateRecordsTest, TextFieldsAndSpeakersAgainstThePreviousRow) {
    // Length is counted in characters as a reader sees them: the emoji with its skin tone is two
    // code points and four UTF-16 units but counts as 1, and a letter with a combining accent
    // counts once.
    EXPECT_EQ(TSubtitle::make(row(0, 1, QString::fromUtf8("👍🏽")), 0, nullptr).textLen(), 1);
    EXPECT_EQ(TSubtitle::make(row(0, 1, QString::fromUtf8("ne\u0301ve")), 0, nullptr).textLen(), 4);
    EXPECT_EQ(TSubtitle::make(row(0, 1, QString::fromUtf8("he\u0301llo")), 0, nullptr).textLen(), 5);

    RSubtitle translated = row(0, 1, "text");
    translated.text1 = "tekst";
    EXPECT_EQ(TSubtitle::make(translated, 0, nullptr).textWithTranslate, "text\ntekst");
    EXPECT_EQ(TSubtitle::make(row(0, 1, "text"), 0, nullptr).textWithTranslate, "text");

    // The last two names are one letter in composed and decomposed form. They must compare as the
    // same speaker, while each tag keeps its row's own spelling. Going from "A" to no name counts
    // as a change but gives an empty tag.
    const QString speakers[] = {"A", "A", "", "", QString::fromUtf8("\u00e9"), QString::fromUtf8("e\u0301")};
    const bool expectedNew[] = {true, false, true, false, true, false};
    const char* expectedTags[] = {"A: ", "A: ", "", "", "\u00e9: ", "e\u0301: "};
    std::vector<TSubtitle> list;
    for (int i = 0; i < 6; ++i) {
        // The first record has no predecessor and counts as a new speaker. make returns before
        // push_back can reallocate the vector, so the pointer to the last element is still valid
        // while it is read.
        list.push_back(TSubtitle::make(row(i, i + 1, "x", speakers[i]), i, list.empty() ? nullptr : &list.back()));
        EXPECT_EQ(list.back().isNewSpeaker, expectedNew[i]) << i;
        EXPECT_EQ(list.back().speakers, QString::fromUtf8(expectedTags[i])) << i;
    }
    EXPECT_EQ(list.front().idx, 0);
    EXPECT_EQ(list.front().idx1, 1);
    EXPECT_EQ(list.back().idx1, 6);

    // The row's mark is a number, and 2 must not read as true just because it is nonzero.
    RSubtitle marked = row(0, 1);
    marked.marked = 2;
    EXPECT_FALSE(TSubtitle::make(marked, 0, nullptr).marked);
    marked.marked = 1;
    EXPECT_TRUE(TSubtitle::make(marked, 0, nullptr).marked);
}

TEST(TemplateRecordsTest, JsonLeavesOutAbsentFieldsAndReadsBack) {
    // The quotes in the text make the parse below fail if jsonText does not escape them.
    RSubtitle r = row(1000, 2500, "a \"quoted\" text");
    const TSubtitle s = TSubtitle::make(r, 3, nullptr);
    const auto json = nlohmann::json::parse(s.jsonText().toStdString());
    // The exact count means that a field added to or dropped from the JSON has to be changed here
    // too. An unset projectName is left out, whereas an empty text1 is still written as "".
    EXPECT_EQ(json.size(), 40u);
    EXPECT_FALSE(json.contains("projectName"));
    EXPECT_EQ(json["text1"], "");
    EXPECT_EQ(json["t0ss"], 1.0);
    EXPECT_EQ(json["tdss"], 1.5);
    EXPECT_EQ(json["idx1"], 4);
    EXPECT_EQ(json["marked"], false);
    EXPECT_EQ(Template::Value(std::make_shared<const TSubtitle>(s)).print(), s.jsonText());

    r.projectName = "Talk";
    const TSubtitle named = TSubtitle::make(r, 0, nullptr);
    const auto back = TSubtitle::fromJson(named.toJson());
    ASSERT_TRUE(back);
    // Comparing the two JSON forms covers all written fields at once, now with the optional
    // projectName present.
    EXPECT_EQ(back->toJson(), named.toJson());
    EXPECT_EQ(back->projectName, QString("Talk"));
    EXPECT_FALSE(TSubtitle::fromJson(nlohmann::json::array()));
}

} // namespace
