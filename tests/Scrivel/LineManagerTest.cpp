// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/LineManager.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace Scrivel;

// Checks how a line manager splits a text into lines, follows edits and answers queries by
// location, height and range. The struct pairs a text view with the line manager built on it, and
// its constructor rebuilds the lines so that a test starts from a complete tree. Tests edit
// through replace, which keeps text and lines in step, and then compare the shape of the lines
// with a written one or with that of a fresh rebuild.
struct Document {
    explicit Document(const QString& text) : view(std::make_shared<StringView>(text)), lines(view) {
        lines.rebuildLines();
    }
    // (total length, ending length) of every line, in order.
    QList<std::pair<qint64, qint64>> shape() const {
        QList<std::pair<qint64, qint64>> out;
        // The length counts the ending as well: "a\r\nb" gives {3, 2} and {1, 0}.
        for (Line line = lines.lineTree().first(); line; line = LineTree::next(line))
            out.append({line->data.totalLength, line->data.delimiterLength});
        return out;
    }
    // As the edit helper does: the text first, then removal, then insertion.
    LineChangeSet replace(Utf16Range range, const QString& text) {
        view->replaceCharacters(range, text);
        // The range is in the old text's locations, which the lines still describe at this point;
        // insertion first would shift what it covers.
        LineChangeSet changes = lines.removeCharacters(range);
        // One edit reports one set, so lines touched by the removal and by the insertion are
        // joined.
        changes.formUnion(lines.insertText(text, range.location));
        return changes;
    }
    // Declared before lines, since members are constructed in this order and lines is built from
    // the view.
    StringViewRef view;
    LineManager lines;
};

using Shape = QList<std::pair<qint64, qint64>>;

TEST(LineManagerTest, ARebuildSplitsAtEveryBreak) {
    const std::pair<const char*, Shape> cases[] = {
        {"", {{0, 0}}},
        {"a\n", {{2, 1}, {0, 0}}},
        {"a\r\nb", {{3, 2}, {1, 0}}},
        {"a\rb", {{2, 1}, {1, 0}}},
        {"a\u2028b", {{2, 1}, {1, 0}}},
        {"ab\ncd\ne", {{3, 1}, {3, 1}, {1, 0}}},
    };
    for (const auto& [text, shape] : cases)
        EXPECT_EQ(Document(QString::fromUtf8(text)).shape(), shape) << text;

    // An empty text still has one line, so location 0 has a position, while location 1 is past the
    // end.
    Document empty(QString{});
    EXPECT_FALSE(empty.lines.initialLongestLine());
    EXPECT_EQ(empty.lines.linePosition(0), (LinePosition{0, 0}));
    EXPECT_FALSE(empty.lines.linePosition(1));

    // "ab\n" and "cd\n" are both three units long, and the first of them is taken.
    Document tie(QStringLiteral("ab\ncd\ne"));
    EXPECT_EQ(tie.lines.initialLongestLine(), tie.lines.line(0));
}

TEST(LineManagerTest, EditsKeepCrLfEndingsTogether) {
    {
        // Removing the LF of a CR LF leaves the CR as a break of one unit, so there are still two
        // lines.
        Document d(QStringLiteral("ab\r\ncd"));
        d.replace({3, 1}, {});
        EXPECT_EQ(d.shape(), (Shape{{3, 1}, {2, 0}}));
    }
    {
        Document d(QStringLiteral("ab\r\ncd"));
        d.replace({2, 1}, {});
        EXPECT_EQ(d.shape(), (Shape{{3, 1}, {2, 0}}));
    }
    {
        // Removing "b\ncd\n" joins what is left of the first and third lines into "aef". The first
        // line survives as edited and the other two are reported removed.
        Document d(QStringLiteral("ab\ncd\nef"));
        // Taken before the edit, because afterwards these rows no longer exist and only the
        // handles still give the ids.
        const Line first = d.lines.line(0);
        const Line second = d.lines.line(1);
        const Line third = d.lines.line(2);
        const LineChangeSet changes = d.replace({1, 5}, {});
        EXPECT_EQ(d.shape(), (Shape{{3, 0}}));
        EXPECT_TRUE(changes.removedLines.contains(second->id) && changes.removedLines.contains(third->id));
        EXPECT_TRUE(changes.editedLines.contains(first->id));
    }
    {
        // A letter between CR and LF splits the pair into two breaks: "ab\r", "x\n", "cd". The new
        // middle line counts as both inserted and edited.
        Document d(QStringLiteral("ab\r\ncd"));
        const Line first = d.lines.line(0);
        const LineChangeSet changes = d.replace({3, 0}, QStringLiteral("x"));
        EXPECT_EQ(d.shape(), (Shape{{3, 1}, {2, 1}, {2, 0}}));
        const Line middle = d.lines.line(1);
        EXPECT_TRUE(changes.insertedLines.contains(middle->id));
        EXPECT_TRUE(changes.editedLines.contains(first->id) && changes.editedLines.contains(middle->id));
    }
    {
        // The inserted LF pairs with the CR before it, and the old LF then ends the new line
        // "x\n".
        Document d(QStringLiteral("ab\r\ncd"));
        d.replace({3, 0}, QStringLiteral("\nx"));
        EXPECT_EQ(d.shape(), (Shape{{4, 2}, {2, 1}, {2, 0}}));
    }
    {
        // The reverse case: the inserted CR joins the LF after it, so the line is "abx\r\n" and no
        // line is added.
        Document d(QStringLiteral("ab\ncd"));
        d.replace({2, 0}, QStringLiteral("x\r"));
        EXPECT_EQ(d.shape(), (Shape{{5, 2}, {2, 0}}));
    }
    {
        Document d(QStringLiteral("ab\ncd"));
        const LineChangeSet changes = d.replace({1, 0}, QStringLiteral("xyz"));
        EXPECT_EQ(d.shape(), (Shape{{6, 1}, {2, 0}}));
        EXPECT_TRUE(changes.insertedLines.isEmpty() && changes.removedLines.isEmpty());
    }
    {
        // These calls go to the line manager directly, leaving the view as it is. A range past the
        // end and an empty range both change nothing.
        Document d(QStringLiteral("ab"));
        EXPECT_TRUE(d.lines.removeCharacters({1, 5}).isEmpty());
        EXPECT_TRUE(d.lines.removeCharacters({1, 0}).isEmpty());
        EXPECT_EQ(d.shape(), (Shape{{2, 0}}));
    }
    // Once an edit sets a line again, only CR and LF count as its ending.
    Document separator(QString::fromUtf8("a\u2028b"));
    separator.replace({0, 0}, QStringLiteral("z"));
    EXPECT_EQ(separator.shape(), (Shape{{3, 0}, {1, 0}}));
}

// Edits of texts of CR, LF and letters leave the lines a fresh rebuild of the
// new text would make.
TEST(LineManagerTest, RandomEditsAgreeWithARebuild) {
    // The fixed seed repeats the same edits on each run, so a reported step number can be
    // reproduced.
    std::mt19937 random(46102);
    // Four of the six entries are breaks, which makes CR and LF meet often at the edges of edits.
    const QString alphabet = QStringLiteral("ab\r\n\n\r");
    const auto randomText = [&](int maxLength) {
        QString text;
        const int length = int(random() % (maxLength + 1));
        for (int i = 0; i < length; ++i)
            text += alphabet.at(int(random() % alphabet.size()));
        return text;
    };
    Document d(randomText(30));
    for (int step = 0; step < 2000; ++step) {
        const qint64 size = d.view->length();
        const qint64 at = size == 0 ? 0 : qint64(random() % (size + 1));
        // Bounded by what remains after the location, so the range never runs past the end.
        const qint64 length = qint64(random() % (size - at + 1));
        d.replace({at, std::min<qint64>(length, 6)}, randomText(4));
        const Document fresh(d.view->string());
        ASSERT_EQ(d.shape(), fresh.shape()) << "step " << step;
        qint64 bytes = 0;
        for (Line line = d.lines.lineTree().first(); line; line = LineTree::next(line)) {
            // A line's byte location has to equal the byte counts of the lines before it, which
            // tests the totals kept in the tree and not only the lines' own data.
            ASSERT_EQ(LineManager::lineByteRange(line).location.value, bytes);
            bytes += line->data.byteCount.value;
        }
        ASSERT_EQ(bytes, 2 * d.view->length());
        // No line height is set here, so the lines keep the initial 12 and the root's total must
        // follow the line count.
        ASSERT_EQ(d.lines.lineTree().root()->data.totalLineHeight, 12.0 * double(d.lines.lineCount()));
    }
}

TEST(LineManagerTest, QueriesByHeightRangeAndPosition) {
    Document d(QStringLiteral("ab\ncd\nef"));
    d.lines.line(2)->data.lineHeight = 20;
    // Writing the height into the node alone leaves the totals above it stale, so they are updated
    // before any query by height.
    d.lines.updateTotals(d.lines.line(2));
    // The heights are 12, 12 and 20, 44 together. The bottom edge 44 still finds the last line,
    // 44.1 finds none, and a negative offset finds the first.
    const std::pair<double, int> heights[] = {{0, 0}, {12, 1}, {43.9, 2}, {44, 2}, {44.1, -1}, {-5, 0}};
    for (const auto& [y, row] : heights) {
        const Line found = d.lines.lineAtYOffset(y);
        EXPECT_EQ(found ? LineManager::row(found) : -1, row) << y;
    }
    EXPECT_EQ(LineManager::lineYPosition(d.lines.line(0)), 0);
    EXPECT_EQ(LineManager::lineYPosition(d.lines.line(2)), 24);
    EXPECT_EQ(LineManager::lineByteRange(d.lines.line(1)), (ByteRange{6, 6}));

    Document two(QStringLiteral("ab\ncd"));
    EXPECT_EQ(LineManager::lineByteRange(two.lines.line(1)), (ByteRange{6, 4}));
    // The end location 6 is where the third line starts, and that line is included.
    EXPECT_EQ(d.lines.lines({1, 5}).size(), 3);
    EXPECT_EQ(d.lines.lines({1, 0}).size(), 1);
    EXPECT_TRUE(d.lines.lines({-1, 2}).isEmpty());
    EXPECT_EQ(d.lines.linePosition(4), (LinePosition{1, 1}));
    // 8 is the end of the text and still has a position, after the last character.
    EXPECT_EQ(d.lines.linePosition(8), (LinePosition{2, 2}));
    EXPECT_FALSE(d.lines.linePosition(9));
    const auto ends = d.lines.startAndEndLine({1, 4});
    ASSERT_TRUE(ends);
    EXPECT_EQ(LineManager::row(ends->first), 0);
    EXPECT_EQ(LineManager::row(ends->second), 1);
    // The range would end at 15 in a text of 8, so there is no answer.
    EXPECT_FALSE(d.lines.startAndEndLine({5, 10}));
}

} // namespace
