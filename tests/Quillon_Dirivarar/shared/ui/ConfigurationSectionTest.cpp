// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/ConfigurationSection.h"
#include "UiTestSupport.h"

#include <QAccessible>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Drives a collapsible section by mouse click, accessibility action, headerTapped() and its bound
// flag, then checks what shows on screen. The flag holds true for folded, and it works both ways:
// a click has to write it, and a write from elsewhere has to fold the section. Sections built
// without a flag are expected to stay open whatever is tapped. The last two tests leave folding
// aside and check block padding, header labels and the helpers that widen a column and break long
// names.
class ConfigurationSectionTest : public UiTest {};

using Indicator = ConfigurationSection::Indicator;

TEST_F(ConfigurationSectionTest, ClickFoldsAndStoresBothWays) {
    auto folded = ValueBinding<bool>::stored(true);
    ConfigurationSection section(folded, new QLabel(QStringLiteral("Engine")), new QLabel(QStringLiteral("body")));
    // The section has to be shown first: isVisible() below is true only when the block and its
    // ancestors are all shown, while isHidden() asks about the block alone.
    section.show();
    EXPECT_TRUE(section.block()->isHidden());
    EXPECT_EQ(section.indicator(), Indicator::chevronRight);

    QTest::mouseClick(section.headerBar(), Qt::LeftButton);
    EXPECT_FALSE(section.isCollapsed());
    EXPECT_FALSE(folded.value()) << "the caller's flag follows the click";
    EXPECT_TRUE(section.block()->isVisible());
    EXPECT_EQ(section.indicator(), Indicator::chevronDown);
    // QRect::bottom() is top + height - 1, so the + 1 is needed: a header at y 0 that is 30 high
    // has its bottom at 29, and the block has to start at 30.
    EXPECT_EQ(section.block()->geometry().top(), section.headerBar()->geometry().bottom() + 1) << "no gap";

    folded.setValue(true); // changed elsewhere, for example another view on the same key
    EXPECT_TRUE(section.isCollapsed());
    EXPECT_TRUE(section.block()->isHidden());
}

// The header a click folds is a button to a screen reader: named by its
// words, folded or open, pressed as a click; a fixed header is no button.
TEST_F(ConfigurationSectionTest, AFoldingHeaderIsANamedButtonThatFoldsWhenPressed) {
    auto folded = ValueBinding<bool>::stored(false);
    ConfigurationSection section(folded, new QLabel(QStringLiteral("Engine")), new QLabel(QStringLiteral("body")));
    section.show();
    // Qt's accessibility cache owns the interface, so the test must not delete it. The same
    // pointer is read again after the press, since state() builds its answer on each call.
    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(section.headerBar());
    ASSERT_TRUE(header && header->actionInterface());
    EXPECT_EQ(header->role(), QAccessible::PushButton);
    EXPECT_EQ(header->text(QAccessible::Name), QStringLiteral("Engine"));
    EXPECT_TRUE(header->state().expandable);
    EXPECT_TRUE(header->state().expanded);
    // Goes through the action interface with no mouse event, which is how assistive tools press
    // it. The section, the flag and the reported state all have to change from this one call.
    header->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(section.isCollapsed());
    EXPECT_TRUE(folded.value());
    EXPECT_FALSE(header->state().expanded);
    EXPECT_TRUE(header->state().collapsed);

    ConfigurationSection fixed(new QLabel(QStringLiteral("Fixed")), new QLabel);
    fixed.show();
    QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(fixed.headerBar());
    ASSERT_TRUE(plain);
    EXPECT_NE(plain->role(), QAccessible::PushButton);
}

// A click handler takes over the tap completely: two taps count two runs and leave the flag false.
// The flag remains the way to fold, which is why the chevron is still expected.
TEST_F(ConfigurationSectionTest, HeaderActionRunsInsteadOfFolding) {
    int runs = 0;
    ConfigurationSection::Options options;
    // Captures the counter by reference. It is declared before the section, so it outlives the
    // handler stored there.
    options.headerClickHandler = [&runs] { ++runs; };
    options.headerClickHandlerText = QStringLiteral("Copy");
    auto folded = ValueBinding<bool>::stored(false);
    ConfigurationSection section(folded, nullptr, new QLabel, options);
    section.headerTapped();
    section.headerTapped();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(section.isCollapsed());
    EXPECT_EQ(section.indicator(), Indicator::chevronDown) << "still collapsible, so the chevron shows";
    EXPECT_EQ(section.headerAction()->text(), QStringLiteral("Copy")) << "text wins over the symbol";
    folded.setValue(true);
    EXPECT_TRUE(section.isCollapsed()) << "only the stored value folds it";
}

// Loading replaces whatever the indicator would show, whether none on a fixed section or a chevron
// on a folding one, and can be set by the setter or in the options. It changes the indicator only,
// not what a tap does.
TEST_F(ConfigurationSectionTest, FixedSectionAndLoadingIndicator) {
    ConfigurationSection fixed(nullptr, new QLabel);
    EXPECT_EQ(fixed.indicator(), Indicator::none);
    fixed.headerTapped();
    EXPECT_FALSE(fixed.isCollapsed());
    fixed.setSectionLoading(true);
    EXPECT_EQ(fixed.indicator(), Indicator::progress);

    auto folded = ValueBinding<bool>::stored(false);
    ConfigurationSection::Options options;
    options.isSectionLoading = true;
    ConfigurationSection loading(folded, nullptr, new QLabel, options);
    EXPECT_EQ(loading.indicator(), Indicator::progress);
    loading.headerTapped();
    EXPECT_TRUE(loading.isCollapsed()) << "a click still folds while loading";
}

// Switching the default padding off brings the margins to zero but leaves the spacing between the
// block's rows at 6.
TEST_F(ConfigurationSectionTest, BlockPaddingAndHeaderLabel) {
    ConfigurationSection::Options options;
    options.disableDefaultPadding = true;
    ConfigurationSection section(nullptr, new QLabel, options);
    EXPECT_EQ(section.block()->layout()->contentsMargins(), QMargins());
    EXPECT_EQ(section.block()->layout()->spacing(), 6);

    // The header comes back without a parent, so the unique_ptr frees it. Its parts are found by
    // object name, and the detail label exists only when a third argument is given.
    std::unique_ptr<QWidget> plain(configurationHeader(QStringLiteral("gearshape"), QStringLiteral("Engine")));
    EXPECT_EQ(plain->findChild<QLabel*>(QStringLiteral("headerDetail")), nullptr);
    EXPECT_EQ(plain->findChild<QLabel*>(QStringLiteral("headerIcon"))->width(), 12);
    std::unique_ptr<QWidget> detailed(
        configurationHeader(QStringLiteral("gearshape"), QStringLiteral("Engine"), QStringLiteral("3/4")));
    EXPECT_EQ(detailed->findChild<QLabel*>(QStringLiteral("headerDetail"))->text(), QStringLiteral("3/4"));

    MFormLabel row(QStringLiteral("Model"), new QLabel(QStringLiteral("base")));
    EXPECT_EQ(row.title(), QStringLiteral("Model"));
}

// A column's scroll area follows its content's width as the content grows and
// shrinks, so nothing is cut at its right edge; a long name is broken at its
// blanks into lines that fit, and kept whole.
TEST_F(ConfigurationSectionTest, AColumnWidensToItsContentAndLongNamesTakeLines) {
    QScrollArea scroll;
    scroll.setWidgetResizable(true);
    scroll.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* wide = new QPushButton(QStringLiteral("short"), content);
    column->addWidget(wide);
    scroll.setWidget(content);
    keepAsWideAsItsContent(&scroll);
    // Starts far narrower than the long text needs, so only the minimum width kept by the helper
    // can make room. With the horizontal scroll bar off, anything wider would be cut.
    scroll.resize(60, 200);
    scroll.show();
    wide->setText(QString(60, u'W'));
    // Layout changes arrive through the event loop, so the test waits for them. In whole pixels, >
    // width - 1 means >= width: content needing 700 passes at 700 and not at 699.
    ASSERT_TRUE(QTest::qWaitFor([&] { return scroll.minimumWidth() > content->minimumSizeHint().width() - 1; }));
    EXPECT_GE(scroll.minimumWidth(), wide->sizeHint().width());
    wide->setText(QStringLiteral("short"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return scroll.minimumWidth() < 200; }));

    const QFontMetrics metrics(wide->font());
    EXPECT_EQ(linesToFit(metrics, QStringLiteral("Whisper"), 10), QStringLiteral("Whisper")) << "one word stays whole";
    const QString name = QStringLiteral("System recognizer (pocketsphinx)");
    // The limit is the exact width of the first two words, so a line that just fills it has to
    // count as fitting. The blank at the break gives way to the newline.
    const QString lines = linesToFit(metrics, name, metrics.horizontalAdvance(QStringLiteral("System recognizer")));
    EXPECT_EQ(lines, QStringLiteral("System recognizer\n(pocketsphinx)"));
    EXPECT_EQ(linesToFit(metrics, name, 1000), name);
}

} // namespace
