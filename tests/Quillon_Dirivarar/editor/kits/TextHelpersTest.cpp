// SPDX-License-Identifier: GPL-3.0-or-later
#include "KitsFixture.h"

#include "editor/kits/TaskEditorKitViewModel.h"

namespace kit = TaskEditorKitViewModel;

// Pins the editor's text helpers: cutting text into sentence lines, joining lines again, measuring
// display width and wrapping to a width. These work on plain strings and need no fixture.
// reformatRowToWidth puts joining, measuring and wrapping together on a stored row, so its test
// uses the object store and checks what was written.
TEST(TextHelpers, SentenceLines) {
    struct Case {
        QString text, lines;
    };
    // A sentence end breaks the line only where whitespace follows, and that whitespace is
    // dropped. So "3.5" stays whole, and the Chinese text is cut only in the case that has a space
    // after the full stop.
    const Case cases[] = {
        {"Hello world.  How are you?\nFine!", "Hello world.\nHow are you?\nFine!"},
        {"你好。我很好。", "你好。我很好。"},
        {"你好。 我很好。", "你好。\n我很好。"},
        {"It costs 3.5 dollars. Yes", "It costs 3.5 dollars.\nYes"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit::breakIntoSentenceLines(c.text), c.lines) << c.text.toStdString();
    // The cut by terminators alone is held to the same rule, so both functions agree on the
    // Chinese example.
    const Case fallback[] = {
        {"a.b", "a.b"}, {"a. b", "a.\nb"}, {"Hi!  Bye?", "Hi!\nBye?"}, {"你好。 我很好。", "你好。\n我很好。"},
        {"", ""},
    };
    for (const Case& c : fallback)
        EXPECT_EQ(kit::breakIntoSentencesByTerminators(c.text), c.lines) << c.text.toStdString();
}

TEST(TextHelpers, JoinLinesAndWidths) {
    struct Case {
        QString text, joined;
    };
    // Latin words get a space at the join, Chinese characters don't, and neither does a line
    // ending in a comma. Blank lines vanish and the outer spaces are trimmed.
    const Case cases[] = {
        {"Hello\nworld", "Hello world"}, {"你好\n世界", "你好世界"}, {"Hello,\nworld", "Hello,world"},
        {"one line", "one line"},        {"a\n\n  b  \n", "a b"},    {"Hi\n你好", "Hi 你好"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit::joinLines(c.text), c.joined) << c.text.toStdString();
    // Two Latin letters count one each and two Chinese characters two each, giving 6. The emoji
    // with its skin tone counts as a single character of width one, while half-width katakana
    // still counts as two.
    EXPECT_EQ(kit::displayWidth(QStringLiteral("Hi你好")), 6);
    EXPECT_EQ(kit::displayWidth(QStringLiteral("👍🏽x")), 2);
    EXPECT_EQ(kit::characterWidth(QStringLiteral("ｱ")), 2);
}

TEST(TextHelpers, SplitToWidth) {
    struct Case {
        QString text;
        qint64 width;
        QStringList pieces;
    };
    // "hello world" is 11 wide, so it fits 12 but not 10. Chinese text takes five characters to a
    // width of 10, and a word longer than the limit is cut inside.
    const Case cases[] = {
        {"hello world again", 12, {"hello world", "again"}},
        {"hello world again", 10, {"hello", "world", "again"}},
        {"一二三四五六七八九十一二", 10, {"一二三四五", "六七八九十", "一二"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"short", 37, {"short"}},
        {"", 10, {}},
        // Limits no single character can meet still end, one character a piece.
        {"你好", 1, {"你", "好"}},
        {"ab", 0, {"a", "b"}},
        {"ab", -3, {"a", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit::splitToWidth(c.text, c.width), c.pieces) << c.text.toStdString() << " at " << c.width;
}

TEST_F(KitsTest, ReformatRowWritesOnlyWhenTheTextChanges) {
    struct Case {
        const char* what;
        QString text;
        qint64 width;
        bool useTranslation;
        bool written;
        QString result;
    };
    const QString thirty = QString(QStringLiteral("中")).repeated(30);
    // Lines are joined before they are wrapped. Thirty characters of width two make 60: 18 of them
    // fill 36 of the 37 columns, a nineteenth would need 38, so the other 12 move to a second
    // line.
    const Case cases[] = {
        {"fits on one line", "short text", 37, false, false, "short text"},
        {"two lines that fit joined", "short\ntext", 37, false, true, "short text"},
        {"joined then wrapped", "aaaa\nbbbb cccc", 10, false, true, "aaaa bbbb\ncccc"},
        {"thirty CJK characters", thirty, 37, false, true, thirty.left(18) + u'\n' + thirty.mid(18)},
        {"the translation", "hello world again", 10, true, true, "hello\nworld\nagain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
        // In the translation case the source text holds a fixed word, which lets the test show
        // that only the translation was rewritten.
        auto row = addRows({{0, 1000, c.useTranslation ? QStringLiteral("source") : c.text,
                             c.useTranslation ? c.text : QString()}})
                       .first();
        EXPECT_EQ(kit::reformatRowToWidth(row, c.width, c.useTranslation), c.written);
        const RSubtitle stored = *ObjectStore::object<RSubtitle>(row.id);
        EXPECT_EQ(c.useTranslation ? stored.text1 : stored.text, c.result);
        // The wrapped flag follows the write, not the line count: "short\ntext" ends as one line
        // and is still flagged.
        EXPECT_EQ(stored.wrapped, c.written);
        if (c.useTranslation) {
            EXPECT_EQ(stored.text, QStringLiteral("source"));
        }
    }
}

TEST(TextHelpers, ReformatWidthAndShortcutNames) {
    // Anything that isn't a whole number, an empty setting included, falls back to 37.
    EXPECT_EQ(kit::reformatWidth(QStringLiteral("20")), 20);
    EXPECT_EQ(kit::reformatWidth(QString()), 37);
    EXPECT_EQ(kit::reformatWidth(QStringLiteral("2.5")), 37);
    EXPECT_EQ(GlobalShortcutNames::defaultShortcut(GlobalShortcutNames::toggleRecWinModeSwitch),
              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));
    EXPECT_TRUE(GlobalShortcutNames::defaultShortcut(GlobalShortcutNames::toggleRecordStartOrStop).isEmpty());
}
