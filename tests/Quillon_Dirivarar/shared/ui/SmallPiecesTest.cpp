// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"
#include "shared/ui/BadgedToolbarItem.h"
#include "shared/ui/ColumnWidths.h"
#include "shared/ui/ControlGroupChrome.h"
#include "shared/ui/FontSizeModifier.h"
#include "shared/ui/HighlightedText.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>

namespace {

using Range = HighlightedText::Range;

// A fixed column holds its title in the interface language: a column made
// 50 wide for "Enable" widens for "Aktivieren", and keeps its width for a
// title that fits or none.
TEST(ColumnWidthsTest, AFixedColumnIsAsWideAsItsTitleNeeds) {
    QTableWidget table(0, 3);
    table.setHorizontalHeaderLabels({QStringLiteral("Aktivieren"), QStringLiteral("An"), QString()});
    QHeaderView* header = table.horizontalHeader();
    for (int section = 0; section < 3; ++section)
        fixColumnWidth(header, section, 50);
    // Works out the expected width independently: the title's advance in the header's font plus
    // the header margin on both sides.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int needs = header->fontMetrics().horizontalAdvance(QStringLiteral("Aktivieren")) + 2 * margin;
    // If the title fitted into 50 with the current font, the widening below would prove nothing.
    ASSERT_GT(needs, 50);
    EXPECT_EQ(header->sectionSize(0), needs);
    EXPECT_EQ(header->sectionSize(1), 50);
    EXPECT_EQ(header->sectionSize(2), 50);
    for (int section = 0; section < 3; ++section)
        EXPECT_EQ(header->sectionResizeMode(section), QHeaderView::Fixed);
}

// Every fixed column of the program's tables is set through fixColumnWidth: a
// column fixed by hand would cut its title in a language with longer words.
// Rows of one height (a vertical header) are no column.
TEST(ColumnWidthsTest, EveryFixedColumnOfTheProgramIsSetThroughTheOneRule) {
    // Captures a whole statement around QHeaderView::Fixed, from the last semicolon or brace
    // before it to its closing semicolon. The negated classes also match line breaks, so a call
    // spread over several lines is found.
    static const QRegularExpression fixedByHand(QStringLiteral(R"([^;{}]*QHeaderView::Fixed[^;{}]*;)"));
    int read = 0;
    QStringList found;
    for (const char* root : {"Quillon_Dirivarar", "VelkKit", "Scrivel", "Lanternet", "Platform"}) {
        QDirIterator it(QStringLiteral(QUILLON_SOURCE_DIR "/") + QLatin1String(root), {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            ++read;
            // The helper itself has to set the fixed mode, so its source counts as read but is not
            // searched.
            if (file.fileName().endsWith(QLatin1String("shared/ui/ColumnWidths.cpp")))
                continue;
            const QString source = QString::fromUtf8(file.readAll());
            // The exemption goes by the text verticalHeader() within the same statement. A
            // vertical header kept in a variable and fixed in a later statement would be reported
            // as a column.
            for (const auto& match : fixedByHand.globalMatch(source))
                if (!match.captured().contains(QLatin1String("verticalHeader()")))
                    found << file.fileName() + QStringLiteral(": ") + match.captured().trimmed();
        }
    }
    // A wrong source path would yield no files and thus no findings, so the number of files read
    // guards against an empty pass.
    EXPECT_GT(read, 500);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST(HighlightedTextTest, RangesBySearchText) {
    struct Case {
        QString text, matching;
        bool caseInsensitive, escaped;
        QList<Range> expected;
    };
    // Expected ranges are a start and a length in UTF-16 code units: in the emoji row the match
    // starts at 3, after two units for the emoji and one for the space. The search text is
    // trimmed, and one that is blank matches nothing. Unless escaped it is a regular expression,
    // so "a.c" also finds "abc", and a lone "(" is invalid and gives no ranges.
    const Case cases[] = {
        {"the cat", "", false, false, {}},
        {"the cat", " \n ", false, false, {}},
        {"the cat sat", "  cat  ", false, false, {{4, 3}}},
        {"Cat cat", "cat", false, false, {{4, 3}}},
        {"Cat cat", "cat", true, false, {{0, 3}, {4, 3}}},
        {"abc a.c", "a.c", false, false, {{0, 3}, {4, 3}}},
        {"abc a.c", "a.c", false, true, {{4, 3}}},
        {"f(x) (y)", "(", false, false, {}},
        {"f(x) (y)", "(", false, true, {{1, 1}, {5, 1}}},
        {"one two three", "one|three", false, false, {{0, 3}, {8, 5}}},
        {"café cafe", "e", false, false, {{8, 1}}},
        {"😀 cat", "cat", false, false, {{3, 3}}},
        {"e\u0301x", "e", false, false, {}}, // the match would split "é" written with a combining accent
    };
    for (const Case& c : cases)
        EXPECT_EQ(HighlightedText::highlightRanges(c.text, c.matching, c.caseInsensitive, c.escaped), c.expected)
            << c.text.toStdString() << " / " << c.matching.toStdString();
}

TEST(HighlightedTextTest, ShowsTextWithRedMatchesAndPlainOnBadPattern) {
    HighlightedText view(QStringLiteral("a <b> a"), QStringLiteral("a"), QStringLiteral("row-1"), false, false);
    EXPECT_EQ(view.ranges().size(), 2);
    EXPECT_EQ(view.text().count(QStringLiteral("<span")), 2);
    EXPECT_TRUE(view.text().contains(QStringLiteral("&lt;b&gt;"))) << "the text itself is never markup";
    // New content replaces the old highlighting as a whole: the invalid pattern leaves neither
    // ranges nor spans behind from the first text.
    view.setContent(QStringLiteral("x ( y"), QStringLiteral("("), QStringLiteral("row-1"), false, false);
    EXPECT_TRUE(view.ranges().isEmpty());
    EXPECT_FALSE(view.text().contains(QStringLiteral("<span")));
}

TEST(FontSizeModifierTest, PaddingGrowsWithSize) {
    struct Case {
        qint64 size;
        int padding;
    };
    // The sizes sit on both sides of each step: up to 16 gives 4, 17 to 30 gives 8, 31 to 50 gives
    // 12 and 51 gives 16. A negative size falls into the lowest step.
    for (const Case& c :
         {Case{-3, 4}, Case{0, 4}, Case{16, 4}, Case{17, 8}, Case{30, 8}, Case{31, 12}, Case{50, 12}, Case{51, 16}})
        EXPECT_EQ(FontSizeModifier::verticalPadding(c.size), c.padding) << c.size;
}

TEST(FontSizeModifierTest, AppliesFontPaddingSpacingAndWrapping) {
    QLabel plain;
    // Size 20 lies in the step from 17 to 30, hence the padding of 8 checked below.
    FontSizeModifier{20}.apply(&plain);
    QLabel custom;
    CustomFontSizeModifier{20, QString()}.apply(&custom);
    EXPECT_EQ(custom.font(), plain.font()) << "an empty name is the system font";
    EXPECT_EQ(plain.font().pointSizeF(), 20);
    EXPECT_EQ(plain.contentsMargins().top(), 8);
    EXPECT_EQ(plain.contentsMargins().bottom(), 8);
    EXPECT_TRUE(plain.wordWrap()) << "no line limit";

    // QFont::family() returns the requested name even when no such font is installed, so this
    // checks what was asked for and not what would be drawn.
    EXPECT_EQ(CustomFontSizeModifier({12, QStringLiteral("NoSuchFont-Regular")}).font().family(),
              QStringLiteral("NoSuchFont-Regular"));

    QTextEdit edit(QStringLiteral("one\ntwo"));
    FontSizeModifier{40}.apply(&edit);
    // Reading the last of the two blocks shows that the spacing reaches the whole document and not
    // just its first paragraph. LineDistanceHeight adds the 6 to the line's own height.
    const QTextBlockFormat format = edit.document()->lastBlock().blockFormat();
    EXPECT_EQ(format.lineHeightType(), QTextBlockFormat::LineDistanceHeight);
    EXPECT_EQ(format.lineHeight(), 6);
}

TEST(ControlGroupChromeTest, ClipsByShapeAndRadiusTenCorners) {
    const QRectF bounds(0, 0, 100, 60);
    // Builds a shape function for a given radius; the inner lambda copies the radius because it
    // outlives this call.
    auto rounded = [](double radius) {
        return [radius](const QRectF& r) {
            QPainterPath path;
            path.addRoundedRect(r, radius, radius);
            return path;
        };
    };
    // The larger radius shows at each corner.
    EXPECT_FALSE(ControlGroupChrome::clipPath(bounds, rounded(2)).contains(QPointF(1.5, 1.5)));
    // With 25 the shape's own corner decides: (5, 5) lies about 28.3 from its centre (25, 25) and
    // is cut, though a radius of 10 would keep it. With 2 above, it is the other way round: (1.5,
    // 1.5) is inside the shape's corner but about 12 from (10, 10), so the radius of 10 cuts it.
    EXPECT_FALSE(ControlGroupChrome::clipPath(bounds, rounded(25)).contains(QPointF(5, 5)));
    EXPECT_TRUE(ControlGroupChrome::clipPath(bounds, rounded(25)).contains(QPointF(50, 30)));
    const auto circle = [](const QRectF& r) {
        QPainterPath path;
        path.addEllipse(r);
        return path;
    };
    // The ellipse has half axes 50 and 30. For (5, 5) the sum is 0.81 + 0.69, above 1 and so
    // outside; (50, 2) gives about 0.87 and stays inside.
    EXPECT_FALSE(ControlGroupChrome::clipPath(bounds, circle).contains(QPointF(5, 5)));
    EXPECT_TRUE(ControlGroupChrome::clipPath(bounds, circle).contains(QPointF(50, 2)));

    QWidget group;
    group.resize(100, 60);
    controlGroupChrome(&group, ControlGroupLevel::secondary, 4);
    // The clip reaches the widget as its mask, which also keeps the cut corners from taking mouse
    // clicks.
    EXPECT_FALSE(group.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(group.mask().contains(QPoint(50, 30)));
    EXPECT_EQ(controlGroupLevel(1), ControlGroupLevel::secondary);
    // A depth without a level of its own gives an empty optional, so callers have to check before
    // using it.
    EXPECT_FALSE(controlGroupLevel(2).has_value());
}

TEST(BadgedToolbarItemTest, DotFollowsShowBadgeAtValidation) {
    QToolBar toolbar;
    auto* item = new BadgedToolbarItem(QStringLiteral("tasks"), &toolbar);
    toolbar.addAction(item);
    ASSERT_NE(item->view(), nullptr);
    // A known width makes the dot's position below predictable.
    item->view()->resize(30, 24);

    item->setShowBadge(true);
    item->setShowBadge(false);
    item->setShowBadge(true);
    EXPECT_EQ(item->badgeView(), nullptr) << "nothing changes before validation";
    item->validate();
    item->validate();
    ASSERT_NE(item->badgeView(), nullptr);
    EXPECT_EQ(item->view()->findChildren<QWidget*>().size(), 1) << "one dot after several validations";
    // The dot is 8 wide and centred on the button's right edge: 30 - 4 = 26.
    EXPECT_EQ(item->badgeView()->geometry(), QRect(26, 0, 8, 8));
    item->setShowBadge(false);
    item->validate();
    EXPECT_EQ(item->badgeView(), nullptr);

    BadgedToolbarItem noButton(QStringLiteral("label"));
    QLabel label;
    // The view is a label and not a button, so validation adds no dot even though the badge is
    // wanted.
    noButton.setView(&label);
    noButton.setShowBadge(true);
    noButton.validate();
    EXPECT_EQ(noButton.badgeView(), nullptr);

    BadgedToolbarItem narrow(QStringLiteral("narrow"));
    QPushButton tiny;
    tiny.resize(2, 10);
    narrow.setView(&tiny);
    narrow.setShowBadge(true);
    narrow.validate();
    ASSERT_NE(narrow.badgeView(), nullptr);
    // The same rule with a width of 2 gives 2 - 4 = -2; the position is not clamped to the
    // button's left edge.
    EXPECT_EQ(narrow.badgeView()->x(), -2);
}

} // namespace
