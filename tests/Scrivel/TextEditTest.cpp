// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/TextEdit.h"

#include <gtest/gtest.h>

namespace {

using namespace Scrivel;

struct Editor {
    explicit Editor(const QString& text) : view(std::make_shared<StringView>(text)), lines(view) {
        lines.rebuildLines();
    }
    TextEditResult replace(Utf16Range range, const QString& text) {
        return TextEditHelper(*view, lines, LineEnding::lf).replaceText(range, text);
    }
    StringViewRef view;
    LineManager lines;
};

TEST(TextEditTest, ChangesInBytesAndLinePositions) {
    const struct {
        const char* text;
        Utf16Range range;
        const char* inserted;
        ByteRange bytes;
        qint64 added;
        LinePosition oldEnd, start, newEnd;
        bool linesChanged;
    } cases[] = {
        {"", {0, 0}, "abc", {0, 0}, 6, {0, 0}, {0, 0}, {0, 3}, false},
        {"abcd", {2, 0}, "\n", {4, 0}, 2, {0, 2}, {0, 2}, {1, 0}, true},
        {"ab\ncd\nef", {3, 3}, "", {6, 6}, 0, {2, 0}, {1, 0}, {1, 0}, true},
        {"ab\ncd", {1, 2}, "", {2, 4}, 0, {1, 0}, {0, 1}, {0, 1}, true},
        {"a😀b", {1, 2}, "😃", {2, 4}, 4, {0, 3}, {0, 1}, {0, 3}, false},
    };
    for (const auto& c : cases) {
        Editor editor(QString::fromUtf8(c.text));
        const TextEditResult result = editor.replace(c.range, QString::fromUtf8(c.inserted));
        EXPECT_EQ(result.textChange.byteRange, c.bytes) << c.text;
        EXPECT_EQ(result.textChange.bytesAdded.value, c.added) << c.text;
        EXPECT_EQ(result.textChange.oldEndLinePosition, c.oldEnd) << c.text;
        EXPECT_EQ(result.textChange.startLinePosition, c.start) << c.text;
        EXPECT_EQ(result.textChange.newEndLinePosition, c.newEnd) << c.text;
        EXPECT_EQ(result.didAddOrRemoveLines(), c.linesChanged) << c.text;
    }
    Editor one(QString{});
    const auto result = one.replace({0, 0}, QStringLiteral("abc"));
    EXPECT_EQ(result.lineChangeSet.editedLines.size(), 1);
    EXPECT_EQ(one.view->string(), "abc");
}

TEST(TextEditTest, ABackwardDeletionTakesTheClosingPairAlongWhenAsked) {
    const QList<CharacterPair> pairs{{"\"", "\""}, {"(", ")"}};
    const QString text = QStringLiteral("f()");
    using Mode = CharacterPairTrailingComponentDeletionMode;
    EXPECT_EQ(widenedBackwardDeletion(text, {1, 1}, pairs, Mode::immediatelyFollowingLeadingComponent),
              (Utf16Range{1, 2}));
    EXPECT_EQ(widenedBackwardDeletion(text, {1, 1}, pairs, Mode::disabled), (Utf16Range{1, 1}));
    EXPECT_EQ(widenedBackwardDeletion(QStringLiteral("f(x"), {1, 1}, pairs, Mode::immediatelyFollowingLeadingComponent),
              (Utf16Range{1, 1}));
    EXPECT_EQ(widenedBackwardDeletion(text, {0, 1}, pairs, Mode::immediatelyFollowingLeadingComponent),
              (Utf16Range{0, 1}));
}

} // namespace
