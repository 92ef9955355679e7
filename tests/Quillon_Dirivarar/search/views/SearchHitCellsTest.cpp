// SPDX-License-Identifier: GPL-3.0-or-later
// What the hit cells show: the project's name and the start time, the row
// text, its translation while translations show, and its memo, with the key
// in red.
#include "search/views/SearchHitCells.h"

#include <gtest/gtest.h>

namespace {

// Pins two rules of the time cell: only the last extension is dropped, so "my.talk.v2.mp4" keeps
// its inner dots, and a missing project name stays missing instead of becoming an empty string.
TEST(SearchHitCells, TheTimeCellShowsTheProjectWithoutExtensionAndTheStart) {
    // The start is in milliseconds and is cut, not rounded: 3725999 is 1 h, 2 min and 5.999 s and
    // shows as 01:02:05. Hours run on past 99, and a start below zero shows as zero.
    const struct {
        std::optional<QString> projectName;
        qint64 t0;
        std::optional<QString> name;
        const char* start;
    } cases[] = {
        {QStringLiteral("talk.m4a"), 0, QStringLiteral("talk"), "00:00:00"},
        {QStringLiteral("my.talk.v2.mp4"), 3725999, QStringLiteral("my.talk.v2"), "01:02:05"},
        {QStringLiteral("no extension"), 100LL * 3600 * 1000, QStringLiteral("no extension"), "100:00:00"},
        {std::nullopt, -500, std::nullopt, "00:00:00"},
    };
    for (const auto& c : cases) {
        RSubtitle row;
        row.projectName = c.projectName;
        row.t0 = c.t0;
        const SearchHitCells::TimeCell cell = SearchHitCells::timeCell(row);
        EXPECT_EQ(cell.projectName, c.name) << c.start;
        EXPECT_EQ(cell.startTime, QString::fromLatin1(c.start));
    }
}

using Kind = SearchHitCells::TextLine::Kind;

// Reduces the lines to their kinds, so one comparison checks both which lines are there and their
// order.
QList<Kind> kinds(const QList<SearchHitCells::TextLine>& lines) {
    QList<Kind> out;
    for (const SearchHitCells::TextLine& line : lines)
        out << line.kind;
    return out;
}

TEST(SearchHitCells, TheTextCellShowsTheTranslationOnlyWhenAskedAndPresent) {
    RSubtitle row;
    row.text = QStringLiteral("The cat sat");
    row.text1 = QStringLiteral("Le chat CAT");
    row.memo = QStringLiteral("check the cat");

    // A range is a start and a length. The key matches whatever the case: "CAT" in "Le chat CAT"
    // starts at 8, while "chat" holds no "cat" and stays plain.
    const QList<SearchHitCells::TextLine> all = SearchHitCells::textCell(row, QStringLiteral("cat"), true);
    EXPECT_EQ(kinds(all), (QList<Kind>{Kind::text, Kind::translation, Kind::memo}));
    EXPECT_EQ(all.at(0).red, (QList<SearchHighlight::Range>{{4, 3}}));
    EXPECT_EQ(all.at(1).red, (QList<SearchHighlight::Range>{{8, 3}}));
    // The memo is shown as it is: nothing red, never cut.
    EXPECT_TRUE(all.at(2).red.isEmpty());
    EXPECT_EQ(all.at(2).maxLines, 0);
    EXPECT_EQ(all.at(0).maxLines, 5);
    EXPECT_EQ(all.at(1).maxLines, 5);

    EXPECT_EQ(kinds(SearchHitCells::textCell(row, QStringLiteral("cat"), false)),
              (QList<Kind>{Kind::text, Kind::memo}));
    // With translations still asked for, an empty translation and an empty memo give no line at
    // all, not a blank one.
    row.text1.clear();
    row.memo.clear();
    EXPECT_EQ(kinds(SearchHitCells::textCell(row, QStringLiteral("cat"), true)), QList<Kind>{Kind::text});
}

TEST(SearchHitCells, WithoutAKeyEachLineUsesItsOwnStoredKeys) {
    RSubtitle row;
    row.text = QStringLiteral("alpha beta");
    row.text1 = QStringLiteral("gamma;delta gamma|delta");
    row.matchKeys = QStringLiteral("beta");
    row.matchKeysTrans = QStringLiteral("gamma;delta");
    // With no key passed, the text line takes matchKeys and the translation takes matchKeysTrans.
    // The stored "gamma;delta" is looked for as "gamma|delta": the first 11 characters, with the
    // semicolon, stay plain, and the match starts at 12 after the space.
    const QList<SearchHitCells::TextLine> lines = SearchHitCells::textCell(row, QString(), true);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).red, (QList<SearchHighlight::Range>{{6, 4}}));
    // Joined by a bar and taken literally.
    EXPECT_EQ(lines.at(1).red, (QList<SearchHighlight::Range>{{12, 11}}));
}

} // namespace
