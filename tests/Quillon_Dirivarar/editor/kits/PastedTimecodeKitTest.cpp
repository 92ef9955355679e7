// SPDX-License-Identifier: GPL-3.0-or-later
#include "KitsFixture.h"

#include "editor/kits/PastedTimecodeKit.h"

#include "texts/Texts.h"
#include "velkkit/DomainError.h"

// Covers the way from pasted text to stored rows. parse splits each usable line into a time code,
// an optional style and a text, and throws a DomainError when nothing usable is found. store then
// converts the codes to milliseconds and writes the rows under a new task, leaving the current
// task as it was. Rows keep the order of the paste, and each one ends where the next begins.
TEST(PastedTimecode, TimeCodesInMilliseconds) {
    struct Case {
        const char* code;
        std::optional<qint64> ms;
    };
    // After a third colon come frames at 30 per second, cut to whole milliseconds: 1 gives 33, 29
    // gives 966, and 45 carries over to 2500 in total. After a dot comes a decimal fraction, so .5
    // is 500 and .05 is 50. A code with neither part has no value.
    const Case cases[] = {
        {"00:00:05:00", 5000},  {"00:00:00:01", 33},        {"00:00:00:15", 500}, {"00:00:00:29", 966},
        {"00:00:01:45", 2500},  {"01:02:03:00", 3723000},   {"00:00:01.5", 1500}, {"00:00:01.05", 1050},
        {"00:00:01.123", 1123}, {"00:00:01", std::nullopt}, {"x", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PastedTimecodeKit::milliseconds(QString::fromLatin1(c.code)), c.ms) << c.code;
}

TEST(PastedTimecode, LinesGiveStyleAndText) {
    struct Case {
        QString line;
        QList<PasteContentA> accepted;
    };
    // The first word becomes the style if more words follow, and a lone word is the text. A rest
    // that opens with a dash or bracket is text as a whole and keeps its double spaces, while
    // after a style they shrink to one. Tabs and ideographic spaces separate words too.
    const Case cases[] = {
        {"00:00:05:00 Hello", {{"00:00:05:00", "", "Hello"}}},
        {"00:00:05:00 Narrator Hello   there", {{"00:00:05:00", "Narrator", "Hello there"}}},
        {"00:00:05:00 - Hi  there", {{"00:00:05:00", "", "- Hi  there"}}},
        {"00:00:05:00 -Hi  there", {{"00:00:05:00", "", "-Hi  there"}}},
        {"00:00:05:00 (laughs) ok", {{"00:00:05:00", "", "(laughs) ok"}}},
        {"00:00:05:00 [music] la", {{"00:00:05:00", "", "[music] la"}}},
        // A hyphen inside a word is no speaker dash: the first word stays the style.
        {"00:00:05:00 Narrator well-known fact", {{"00:00:05:00", "Narrator", "well-known fact"}}},
        {"00:00:05:00\tA\u3000B", {{"00:00:05:00", "A", "B"}}},
        {"00:00:01.5 Hi", {{"00:00:01.5", "", "Hi"}}},
        {"00:00:05:00 Hello\n", {{"00:00:05:00", "", "Hello"}}},
        {"header\n0:00:05:00 one\n00:00:05 three\n00:00:05:00\n\n00:00:06:00 a b\r\n", {{"00:00:06:00", "a", "b"}}},
    };
    // Lines without a full code or without text are skipped in silence as long as one good line
    // remains. In the last case just the 00:00:06:00 line survives, without its carriage return.
    for (const Case& c : cases)
        EXPECT_EQ(PastedTimecodeKit::parse(c.line), c.accepted) << c.line.toStdString();
}

TEST(PastedTimecode, BrokenTextIsRefusedWithItsMessage) {
    struct Case {
        std::optional<QString> text;
        qint64 code;
        QString message;
    };
    // Missing and blank text share one code, and text without a time code has another. Full-width
    // digits do not count as digits.
    const Case cases[] = {
        {std::nullopt, PastedTimecodeKit::kNoContentCode, Texts::textNoContentInClipboard()},
        {QStringLiteral(" \n\t\n"), PastedTimecodeKit::kNoContentCode, Texts::textNoContentInClipboard()},
        {QStringLiteral("just words\n00:00:05 x"), PastedTimecodeKit::kNoTimecodeCode,
         Texts::textFailedToDetectAValidTimecodeFormat()},
        {QStringLiteral("００:００:０５:００ other digits"), PastedTimecodeKit::kNoTimecodeCode,
         Texts::textFailedToDetectAValidTimecodeFormat()},
    };
    for (const Case& c : cases) {
        try {
            PastedTimecodeKit::parse(c.text);
            // Reached when parse returns instead of throwing. value_or is needed because one case
            // has no text at all.
            ADD_FAILURE() << "accepted " << c.text.value_or("(none)").toStdString();
        } catch (const DomainError& e) {
            EXPECT_EQ(e.code(), c.code);
            EXPECT_EQ(e.localizedDescription(), c.message);
        }
    }
}

TEST_F(KitsTest, PastedLinesBecomeASnapshotTask) {
    // This row belongs to the original task and must still be its one live row at the end.
    addRows({{0, 1000, "kept"}});
    const QString text = QStringLiteral("00:00:05:00 Hello\n"
                                        "00:00:06:15 Narrator Next one\n"
                                        "00:00:06:15 same start\n"
                                        "00:00:04:00 out of order\n");
    const auto lines = PastedTimecodeKit::parse(text);
    const auto pasted = PastedTimecodeKit::store(m_project, m_task, lines);

    EXPECT_NE(pasted.task.taskId, m_task.taskId);
    EXPECT_EQ(pasted.task.snapshotName, Texts::textPasteContent());
    ASSERT_TRUE(ObjectStore::object<RTask>(pasted.task.taskId));
    const auto rows = SubTitleDBHelper::subtitles(pasted.task);
    ASSERT_EQ(rows.size(), 4);
    struct Expect {
        qint64 t0, t1;
        const char* style;
        bool warn;
    };
    // Code 00:00:06:15 is 6000 + 500 ms. The last row has no successor and gets 1000 ms. Rows
    // whose end is not after their start, such as 6500 to 6500 and 6500 to 4000, are stored with a
    // warning and not dropped.
    const Expect expect[] = {{5000, 6500, "", false},
                             {6500, 6500, "Narrator", true},
                             {6500, 4000, "same", true},
                             {4000, 5000, "out", false}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].t0, expect[i].t0);
        EXPECT_EQ(rows[i].t1, expect[i].t1);
        // The length is not clamped: the third row has 4000 - 6500 = -2500.
        EXPECT_EQ(rows[i].tlen, expect[i].t1 - expect[i].t0);
        EXPECT_EQ(rows[i].styleName, QString::fromLatin1(expect[i].style));
        EXPECT_EQ(rows[i].warn, expect[i].warn);
        EXPECT_EQ(rows[i].warnMsg, expect[i].warn ? Texts::textRowStarttimeAndEndtimeLengh() : QString());
        // The oid follows the pasted order, so the line starting at 4000 stays last.
        EXPECT_DOUBLE_EQ(rows[i].oid, i + 1);
        // The project name is the file name talk.mp4 without its extension.
        EXPECT_EQ(rows[i].projectName, QStringLiteral("talk"));
        EXPECT_EQ(rows[i].projectId, m_project.projectId);
        EXPECT_EQ(rows[i].tft, rows[i].timeRangeText());
        if (i > 0) {
            EXPECT_EQ(rows[i].id, rows[i - 1].id + 1);
        }
    }
    EXPECT_EQ(textsOf(liveRows()), QStringList({"kept"}));
    EXPECT_TRUE(PastedTimecodeKit::successToast(pasted.rows.size()).contains(QStringLiteral(" -> 4 ")));
}
