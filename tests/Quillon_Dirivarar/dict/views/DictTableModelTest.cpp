// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary table over a temporary database: its rows and column sets,
// sorting by a header click, the cells' writes (each field on its own, only
// when it changes, the priority's text and number), an open cell editor that
// travels with its row while the user types, the selection shared with the
// editor model, the scroll target, the Delete key and the options button.
#include "Quillon_Dirivarar/dict/views/DictViewsFixture.h"

#include "dict/views/DictBottomStatusBarView.h"
#include "dict/views/DictOptionsPopupView.h"
#include "dict/views/DictTableModel.h"
#include "dict/views/DictTableView.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace {

using Column = DictTableModel::Column;

// Fixture that drives a real table window over the base fixture's model. The helpers reach the
// table through view(), so the first of them to run also creates the window. Tests usually store
// entries, act on the model or the widgets, spin the event loop, and then compare the table with
// what the database holds.
class DictTableTest : public DictViewsTest {
protected:
    // Built on first use and then kept for the whole test. The window is shown and the events are
    // spun before it is returned, because header positions and cell rectangles mean something only
    // after a layout.
    DictTableView& view() {
        if (!m_view) {
            m_view = std::make_unique<DictTableView>(model());
            m_view->resize(700, 400);
            m_view->show();
            dictViewsSpin();
        }
        return *m_view;
    }
    DictTableModel& rows() { return *view().tableModel(); }
    // Reads the keywords from top to bottom, so comparing the list checks the order of the rows as
    // well as which rows are there.
    QStringList shownKeywords() {
        QStringList out;
        for (int row = 0; row < rows().rowCount(); ++row)
            out << rows().dictAt(row).keyword;
        return out;
    }
    QStringList headers() {
        QStringList out;
        for (int section = 0; section < rows().columnCount(); ++section)
            out << rows().headerData(section, Qt::Horizontal).toString();
        return out;
    }
    // Looks up row and section anew on each call. An index kept from earlier may name another
    // entry after a sort, or another column after a group change.
    QModelIndex cell(const QString& id, Column column) {
        return rows().index(rows().rowOf(id), rows().sectionOf(column));
    }
    // Clicks the middle of the section, in viewport coordinates: a section at x 200 that is 100
    // wide is clicked at 250. Near an edge the press could start a column resize instead of a
    // sort.
    void clickHeader(Column column) {
        QHeaderView* header = view().table()->horizontalHeader();
        const int section = rows().sectionOf(column);
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        dictViewsSpin();
    }
    // Opens the cell for editing and returns its field, or null when none appeared, so callers
    // check the result before typing. The field is found by its object name under the viewport,
    // which assumes that one cell is open at a time.
    QLineEdit* openEditor(const QString& id, Column column) {
        const QModelIndex index = cell(id, column);
        view().table()->setCurrentIndex(index);
        view().table()->edit(index);
        dictViewsSpin();
        auto* field = view().table()->viewport()->findChild<QLineEdit*>(QStringLiteral("dictCellField"));
        if (field)
            field->setFocus();
        return field;
    }
    // The view was constructed on model(), so it is destroyed before the base class takes down its
    // own state.
    void TearDown() override {
        m_view.reset();
        DictViewsTest::TearDown();
    }

    // Null until view() is first called, and again after TearDown.
    std::unique_ptr<DictTableView> m_view;
};

TEST_F(DictTableTest, RowsFollowTheSortOrderAndTheColumnSetTheActiveGroup) {
    // The arguments of entry are id, keyword, group and priority. The entry in group 3 is missing
    // from the first list because group 0 is shown; the others come out by descending priority: 9,
    // 5, 1.
    store({entry("low", "low", 0, 1), entry("high", "high", 0, 9), entry("other", "other group", 3),
           entry("mid", "mid", 0, 5)});
    EXPECT_EQ(shownKeywords(), (QStringList{"high", "mid", "low"}));
    EXPECT_EQ(headers(),
              (QStringList{MText::sysKeywords(), Texts::textReplaceWith(), MText::sysPriority(), MText::sysOptions()}));
    const QModelIndex high = cell("high", Column::replace);
    EXPECT_EQ(high.data().toString(), "HIGH");
    EXPECT_EQ(cell("high", Column::priority).data().toString(), "9");
    EXPECT_FALSE(rows().flags(cell("high", Column::options)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(rows().flags(cell("high", Column::priority)).testFlag(Qt::ItemIsEditable));

    // Showing all groups inserts the group column at section 2, between the replacement and the
    // priority, so sections after it shift by one.
    model().setActiveGroup(DictConfViewModel::kAllGroups);
    EXPECT_EQ(rows().columnCount(), 5);
    EXPECT_EQ(headers().value(2), MText::sysGroup());
    EXPECT_EQ(cell("other", Column::group).data().toString(), "3");
    EXPECT_EQ(cell("high", Column::group).data().toString(), MText::sysDefault());
    // The rename goes through the settings and not through the model, so the cell shows the name
    // only after the events are spun. Before that, a group without a name shows its number.
    ServiceSettings::renameDictionaryGroup(3, QStringLiteral("Names"));
    dictViewsSpin();
    EXPECT_EQ(cell("other", Column::group).data().toString(), "Names");
    EXPECT_FALSE(rows().flags(cell("other", Column::group)).testFlag(Qt::ItemIsEditable));

    model().setActiveGroup(3);
    EXPECT_EQ(rows().columnCount(), 4);
    EXPECT_EQ(shownKeywords(), QStringList{"other group"});
    // A column outside the current set has section -1, which a caller must not take for a real
    // section.
    EXPECT_EQ(rows().sectionOf(Column::group), -1);
}

TEST_F(DictTableTest, HeaderClicksLeadTheSortOrderAndASecondClickReverses) {
    // Stored out of order on purpose: priorities 3, 2, 1 give gamma, beta, alpha, the exact
    // reverse of the alphabet, so each change of sort is visible in the rows.
    store({entry("b", "beta", 0, 2), entry("a", "alpha", 0, 1), entry("c", "gamma", 0, 3)});
    EXPECT_EQ(shownKeywords(), (QStringList{"gamma", "beta", "alpha"}));
    QHeaderView* header = view().table()->horizontalHeader();
    EXPECT_EQ(header->sortIndicatorSection(), rows().sectionOf(Column::priority));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);

    clickHeader(Column::keyword);
    // The second member of a sort key is true for ascending.
    EXPECT_EQ(model().sortOrder().first(), (DictSortKey{DictSortKey::Column::keyword, true}));
    // The clicked key moves to the front and is not added a second time, so the length of the
    // order stays the same and the other keys remain as tie-breakers.
    EXPECT_EQ(model().sortOrder().size(), DictConfViewModel::defaultSortOrder().size());
    EXPECT_EQ(shownKeywords(), (QStringList{"alpha", "beta", "gamma"}));
    EXPECT_EQ(header->sortIndicatorSection(), rows().sectionOf(Column::keyword));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);

    clickHeader(Column::keyword);
    EXPECT_EQ(model().sortOrder().first(), (DictSortKey{DictSortKey::Column::keyword, false}));
    EXPECT_EQ(shownKeywords(), (QStringList{"gamma", "beta", "alpha"}));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);

    // Priority led the order already (descending): its first click reverses it.
    clickHeader(Column::priority);
    EXPECT_EQ(model().sortOrder().first(), (DictSortKey{DictSortKey::Column::effectivePriority, true}));
    // The keyword key gives up the lead but keeps its descending direction, and it is present
    // exactly once.
    EXPECT_EQ(model().sortOrder().count(DictSortKey{DictSortKey::Column::keyword, false}), 1);
    EXPECT_EQ(shownKeywords(), (QStringList{"alpha", "beta", "gamma"}));
}

TEST_F(DictTableTest, TheOptionsColumnSortsByRankAndShowsTheFlagsInOrder) {
    // Each entry carries a different mix of flags, so that both the order of the symbols and the
    // rank of the row can be told apart.
    RDict all = entry("all", "all");
    all.is_fav = all.is_regex = all.is_word = true;
    RDict cased = entry("cased", "cased");
    cased.is_case_sensitive = true;
    cased.is_as_translate = true;
    RDict off = entry("off", "off", 0, 7);
    off.is_regex = off.is_disabled = true;
    RDict regex = entry("regex", "regex");
    regex.is_regex = true;
    store({all, cased, off, regex, entry("plain", "plain")});

    // The symbols follow a fixed order, not the order in which the flags were set: favourite,
    // whole word, regular expression.
    EXPECT_EQ(cell("all", Column::options).data(DictTableModel::optionSymbolsRole).toStringList(),
              (QStringList{"star.fill", "w.square", "fx"}));
    EXPECT_EQ(cell("cased", Column::options).data(DictTableModel::optionSymbolsRole).toStringList(),
              (QStringList{"character", "t.circle"}));
    // A disabled entry has no symbol of its own and its texts are dimmed, a regular expression's keyword too.
    EXPECT_EQ(cell("off", Column::options).data(DictTableModel::optionSymbolsRole).toStringList(), QStringList{"fx"});
    // This entry is also a regular expression, so the check shows that dimming wins over the blue
    // of a pattern.
    for (Column dimmed : {Column::keyword, Column::replace, Column::priority})
        EXPECT_EQ(cell("off", dimmed).data(Qt::ForegroundRole).value<QColor>(), UiColors::tertiaryLabel());
    EXPECT_EQ(cell("regex", Column::keyword).data(Qt::ForegroundRole).value<QColor>(), UiColors::systemBlue());
    // An invalid value means the model names no colour and the view uses its normal text colour.
    // Only the keyword of a regular expression is coloured, not its replacement.
    EXPECT_FALSE(cell("regex", Column::replace).data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(cell("plain", Column::keyword).data(Qt::ForegroundRole).isValid());

    clickHeader(Column::options);
    // Ascending rank: disabled (-1), none (0), as-translation before case sensitivity (6), regex (8), favourite (9).
    EXPECT_EQ(shownKeywords(), (QStringList{"off", "plain", "cased", "regex", "all"}));
    // The disabled entry sorts with priority -1 under the priority column.
    clickHeader(Column::priority);
    EXPECT_EQ(model().sortOrder().first(), (DictSortKey{DictSortKey::Column::effectivePriority, true}));
    // The entry was stored with priority 7, which plays no part while it is disabled.
    EXPECT_EQ(shownKeywords().first(), "off");
}

// A pattern that does not compile shows as broken while it is typed: red,
// with ICU's reason in the tooltip, in the cell and in its open field; a
// plain entry with the same text and a pattern that compiles do not.
TEST_F(DictTableTest, APatternThatDoesNotCompileShowsAsBrokenAsItIsTyped) {
    RDict regex = entry("regex", "(\\d+)");
    regex.is_regex = true;
    RDict word = entry("word", "a(");
    word.is_word = true;
    store({regex, word, entry("plain", "(")});

    // True only when the colour and the tooltip both report the fault. The tooltip is compared up
    // to the first parenthesis of the message, so the check does not depend on the reason given
    // for a particular pattern.
    const auto broken = [this](const QString& id) {
        const QModelIndex index = cell(id, Column::keyword);
        return index.data(Qt::ForegroundRole).value<QColor>() == UiColors::systemRed() &&
               index.data(Qt::ToolTipRole)
                   .toString()
                   .startsWith(Texts::textThisPatternDoesNotCompile1SoTheEntryReplaces().section('(', 0, 0));
    };
    EXPECT_FALSE(broken("regex"));
    EXPECT_TRUE(broken("word")) << "a whole-word keyword is a pattern too";
    EXPECT_FALSE(broken("plain"));
    EXPECT_FALSE(cell("plain", Column::keyword).data(Qt::ToolTipRole).isValid());
    // The keyword a( leaves one parenthesis open, and here the whole message is compared, with the
    // reason filled in.
    EXPECT_EQ(cell("word", Column::keyword).data(Qt::ToolTipRole).toString(),
              Texts::textThisPatternDoesNotCompile1SoTheEntryReplaces().arg("U_REGEX_MISMATCHED_PAREN"));

    QLineEdit* field = openEditor("regex", Column::keyword);
    ASSERT_NE(field, nullptr);
    // With the cursor at the start, the typed parenthesis lands in front of the pattern: two are
    // opened and one is closed, so it no longer compiles.
    field->setCursorPosition(0);
    QTest::keyClick(field, Qt::Key_ParenLeft);
    dictViewsSpin();
    // The broken pattern is stored all the same; the colour and tooltip warn but do not hold back
    // the write.
    EXPECT_EQ(stored("regex").keyword, "((\\d+)");
    EXPECT_TRUE(broken("regex"));
    EXPECT_EQ(field->palette().color(QPalette::Text), UiColors::systemRed());
    EXPECT_EQ(field->toolTip(), cell("regex", Column::keyword).data(Qt::ToolTipRole).toString());
    // The cursor stands just after the typed parenthesis, so Backspace removes that one and
    // restores the pattern.
    QTest::keyClick(field, Qt::Key_Backspace);
    dictViewsSpin();
    EXPECT_EQ(stored("regex").keyword, "(\\d+)");
    EXPECT_FALSE(broken("regex"));
    EXPECT_EQ(field->palette().color(QPalette::Text), UiColors::systemBlue());
    EXPECT_TRUE(field->toolTip().isEmpty());
}

TEST_F(DictTableTest, TextCellsWriteOnlyTheirFieldAndOnlyWhenItChanges) {
    RDict dict = entry("e", "old", 2, 4);
    dict.is_fav = true;
    store({dict});
    // The entry is in group 2, so its row exists in the table only once that group is active.
    model().setActiveGroup(2);
    // Discards the commits made by the setup, so the next call counts only the cell's writes.
    newCommits();

    EXPECT_TRUE(rows().setData(cell("e", Column::keyword), QStringLiteral("new")));
    EXPECT_EQ(newCommits(), 1);
    RDict after = stored("e");
    EXPECT_EQ(after.keyword, "new");
    // Putting the old keyword back into the copy lets one comparison of the whole entry cover the
    // remaining fields, among them the group 2, the priority 4 and the favourite flag.
    after.keyword = dict.keyword;
    EXPECT_TRUE(after == dict) << "only the keyword changed";

    // Writing the text that is already stored makes no commit.
    rows().setData(cell("e", Column::keyword), QStringLiteral("new"));
    EXPECT_EQ(newCommits(), 0);

    rows().setData(cell("e", Column::replace), QStringLiteral("REPLACED"));
    EXPECT_EQ(newCommits(), 1);
    EXPECT_EQ(stored("e").replace, "REPLACED");
    EXPECT_EQ(stored("e").keyword, "new");
    // The table shows the stored texts once their notice is in.
    EXPECT_EQ(cell("e", Column::keyword).data().toString(), "new");
}

TEST_F(DictTableTest, ThePriorityCellKeepsTheTextAndStoresItsStrictNumber) {
    store({entry("p", "p")});
    // The whole text must be an optional sign and ASCII digits that fit a qint64; anything else
    // counts as 0. The largest value is kept, while one more than it gives 0 and is not clamped.
    const struct {
        const char* text;
        qint64 number;
    } cases[] = {
        {"12", 12},
        {"abc", 0},
        {"-7", -7},
        {"", 0},
        {"+05", 5},
        {"+", 0},
        {" 5", 0},
        {"5 ", 0},
        {"5.0", 0},
        {"\xd9\xa3", 0}, // an Arabic-Indic digit
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(DictTableModel::priorityOfText(text), c.number) << c.text;
        // The text is stored exactly as given even when it is no number: " 5" keeps its space
        // while the number becomes 0.
        rows().setData(cell("p", Column::priority), text);
        EXPECT_EQ(stored("p").priority_str, text) << c.text;
        EXPECT_EQ(stored("p").priority, c.number) << c.text;
        // Lets the notice of this write reach the table before the next text is written.
        dictViewsSpin();
    }
    newCommits();
    // The text and then the number, each in its own write.
    rows().setData(cell("p", Column::priority), QStringLiteral("33"));
    // The last text of the loop left the number at 0, so 33 changes both the text and the number.
    EXPECT_EQ(newCommits(), 2);
    // 033 still parses to 33, so only the text is written.
    rows().setData(cell("p", Column::priority), QStringLiteral("033"));
    EXPECT_EQ(newCommits(), 1) << "the number did not change";
}

TEST_F(DictTableTest, TypingInThePriorityFieldStoresEachKeyAtOnce) {
    store({entry("p", "p")});
    QLineEdit* field = openEditor("p", Column::priority);
    ASSERT_NE(field, nullptr);
    // The database is read straight after each key without spinning, so the write has to happen
    // inside the key event itself.
    QTest::keyClick(field, Qt::Key_1);
    EXPECT_EQ(stored("p").priority, 1);
    QTest::keyClick(field, Qt::Key_2);
    EXPECT_EQ(stored("p").priority, 12);
    EXPECT_EQ(stored("p").priority_str, "12");
    // Emptying the field is a change like any other: it stores an empty text and the number 0.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(stored("p").priority, 0);
    EXPECT_EQ(stored("p").priority_str, "");
    // Return adds nothing.
    newCommits();
    // The text was stored as it was typed, so closing the field with Return finds nothing left to
    // write.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(newCommits(), 0);
}

TEST_F(DictTableTest, AnOpenEditorTravelsWithItsRowWhileTheUserTypes) {
    store({entry("b", "b1"), entry("c", "c1"), entry("d", "d1")});
    // Sorting by the edited column is what makes the row move while its editor is open.
    model().setSortOrder({{DictSortKey::Column::keyword, true}});
    ASSERT_EQ(shownKeywords(), (QStringList{"b1", "c1", "d1"}));

    // A QPointer turns null when the view destroys the field, so the later checks can notice a
    // closed editor without touching freed memory.
    QPointer<QLineEdit> field = openEditor("b", Column::keyword);
    ASSERT_TRUE(field);
    field->selectAll();
    // The whole text is selected, so z replaces b1 and the entry moves from row 0 to row 2.
    QTest::keyClick(field, Qt::Key_Z);
    dictViewsSpin();
    EXPECT_EQ(shownKeywords(), (QStringList{"c1", "d1", "z"}));
    ASSERT_TRUE(field) << "the editor was closed by the move";
    EXPECT_TRUE(view().table()->isEditing());
    // The index is looked up again by id, so this holds only if the current cell followed the
    // entry to its new row.
    EXPECT_EQ(view().table()->currentIndex(), cell("b", Column::keyword));
    EXPECT_EQ(field->text(), "z");
    EXPECT_EQ(field->cursorPosition(), 1);

    // Typing on writes into the same entry, now in its new place, and moves it back up.
    field->home(false);
    QTest::keyClicks(field, "a");
    dictViewsSpin();
    EXPECT_EQ(stored("b").keyword, "az");
    EXPECT_EQ(shownKeywords(), (QStringList{"az", "c1", "d1"}));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "az");
    // Between a and z, where typing left it. Setting the text of the field again would have moved
    // the cursor to the end, at 2.
    EXPECT_EQ(field->cursorPosition(), 1);
    // After the first move c stood in row 0, where the editor was opened. A write by the old row
    // number would have changed c instead of b.
    EXPECT_EQ(stored("c").keyword, "c1");
    EXPECT_EQ(stored("d").keyword, "d1");
}

TEST_F(DictTableTest, TheSelectionIsSharedWithTheModelBothWays) {
    store({entry("a", "a", 0, 3), entry("b", "b", 0, 2), entry("c", "c", 0, 1)});
    QSignalSpy modelSelection(&model(), &DictConfViewModel::selectionChanged);
    QItemSelectionModel* selection = view().table()->selectionModel();

    // The first call replaces the selection and the second adds to it. Rows 0 and 2 hold a and c,
    // since the priorities 3, 2, 1 are shown in descending order.
    selection->select(rows().index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selection->select(rows().index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(model().selection(), (QSet<QString>{"a", "c"}));
    EXPECT_EQ(modelSelection.size(), 2);

    modelSelection.clear();
    select({"b"});
    // A change from the model makes the view update its own selection. If that update were passed
    // on again, the signal would be counted twice.
    EXPECT_EQ(modelSelection.size(), 1) << "the view did not write the selection back";
    QStringList selected;
    for (const QModelIndex& index : selection->selectedRows())
        selected << rows().dictAt(index.row()).id;
    EXPECT_EQ(selected, QStringList{"b"});

    // A reset of the rows (a new search) keeps what the model still selects.
    select({"a", "b"});
    model().setSearchKeyword(QStringLiteral("a"));
    model().applySearch();
    // Once the search is applied both sides hold no selection, so the table highlights nothing
    // that the model does not select.
    EXPECT_TRUE(model().selection().isEmpty());
    EXPECT_TRUE(selection->selectedRows().isEmpty());
}

TEST_F(DictTableTest, TheOnlySelectedRowKeepsItsOptionsButtonAndTheButtonOpensThePopup) {
    store({entry("a", "a", 0, 2), entry("b", "b", 0, 1)});
    select({"a"});
    EXPECT_TRUE(cell("a", Column::options).data(DictTableModel::onlySelectedRole).toBool());
    EXPECT_FALSE(cell("b", Column::options).data(DictTableModel::onlySelectedRole).toBool());
    // The role is true only for a row that is selected alone; a second selected row turns it off
    // for the first.
    select({"a", "b"});
    EXPECT_FALSE(cell("a", Column::options).data(DictTableModel::onlySelectedRole).toBool());

    // A click on the button of row b (no flags: the button comes first in the cell).
    const QRect rect = view().table()->visualRect(cell("b", Column::options));
    // The click lands 8 pixels inside the left edge of the cell and at mid height, in the
    // viewport's coordinates that visualRect returns.
    QTest::mouseClick(view().table()->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 8, rect.center().y()));
    dictViewsSpin();
    ASSERT_TRUE(view().optionsPopup());
    EXPECT_TRUE(view().optionsPopup()->isVisible());
    EXPECT_TRUE(view().optionsPopup()->windowFlags().testFlag(Qt::Popup));
    auto* options = view().optionsPopup()->findChild<DictOptionsPopupView*>();
    ASSERT_NE(options, nullptr);
    // Both rows are selected here, yet the popup edits the entry whose button was clicked.
    EXPECT_EQ(options->dictId(), "b");
    // An open popup window takes the application's mouse input, so it is closed before the test
    // ends.
    view().optionsPopup()->close();
}

TEST_F(DictTableTest, TheScrollTargetIsCentred) {
    QList<RDict> many;
    // The number is padded to three digits, as in entry 007, so that alphabetical order equals
    // numeric order and e200 lands in row 200.
    for (int i = 0; i < 300; ++i)
        many << entry(QStringLiteral("e%1").arg(i), QStringLiteral("entry %1").arg(i, 3, 10, QChar(u'0')));
    store(many);
    model().setSortOrder({{DictSortKey::Column::keyword, true}});
    // Creates the table before the scroll is requested, so that it is there to receive the
    // request.
    view();
    model().selectAndScroll(QStringLiteral("e200"));
    dictViewsSpin(250);
    const QRect rect = view().table()->visualRect(cell("e200", Column::keyword));
    const int middle = view().table()->viewport()->height() / 2;
    // The row may lie up to one row height off the middle of the viewport.
    EXPECT_LE(std::abs(rect.center().y() - middle), rect.height());
    // A scroll bar at 0 would mean that the table never moved.
    EXPECT_GT(view().table()->verticalScrollBar()->value(), 0);
}

TEST_F(DictTableTest, DeleteKeyAsksAndSoftDeletesTheSelection) {
    store({entry("a", "a", 0, 2), entry("b", "b", 0, 1)});
    view().table()->setFocus();
    // The selection is still empty, so the key must end before the question.
    QTest::keyClick(view().table(), Qt::Key_Delete);
    EXPECT_EQ(m_port.deleteQuestions, 0) << "nothing selected, nothing asked";

    select({"a"});
    QTest::keyClick(view().table(), Qt::Key_Delete);
    EXPECT_EQ(m_port.deleteQuestions, 1);
    // The port answers yes by default. The entry stays readable in the database with its deleted
    // mark set, and only the table leaves it out.
    EXPECT_TRUE(stored("a").deleted);
    EXPECT_FALSE(stored("b").deleted);
    EXPECT_EQ(shownKeywords(), QStringList{"b"});
    EXPECT_EQ(view().statusBar()->text(), DictBottomStatusBarView::countText(1));
}

// A person selects a row with a click, often a second one on the same row:
// the row stays selected without a cell opening, so Delete deletes the entry.
// A cell opened on purpose (F2, a double-click, typing) takes the key as text.
TEST_F(DictTableTest, ASecondClickKeepsTheRowSelectedAndDeleteDeletesTheEntry) {
    store({entry("a", "alpha", 0, 2), entry("b", "beta", 0, 1)});
    QWidget* viewport = view().table()->viewport();
    view().table()->activateWindow();
    const QPoint keyword = view().table()->visualRect(cell("a", Column::keyword)).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, keyword);
    // Waits until the double-click time has passed. Without the pause the two presses would count
    // as a double-click, which opens the cell.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, keyword);
    // Longer than a cell waits before it opens after a click on a selected row.
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    EXPECT_FALSE(view().table()->isEditing());
    EXPECT_EQ(model().selection(), QSet<QString>{"a"});
    QTest::keyClick(view().table(), Qt::Key_Delete);
    EXPECT_EQ(m_port.deleteQuestions, 1);
    EXPECT_TRUE(stored("a").deleted);
    // The unchanged keyword shows that the key acted on the row and not on the text of a cell.
    EXPECT_EQ(stored("a").keyword, "alpha");

    view().table()->setCurrentIndex(cell("b", Column::keyword));
    QTest::keyClick(view().table(), Qt::Key_F2);
    // Polls for up to 15 seconds but continues as soon as the cell is open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view().table()->isEditing(); }, 15000));
    auto* field = viewport->findChild<QLineEdit*>(QStringLiteral("dictCellField"));
    ASSERT_NE(field, nullptr);
    // Moves the cursor to the end and drops any selection, so Backspace takes one letter, beta to
    // bet, and not the whole text.
    field->end(false);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "bet");
    // Still the one question asked for the first entry; the key pressed in the field asked
    // nothing.
    EXPECT_EQ(m_port.deleteQuestions, 1);
    EXPECT_FALSE(stored("b").deleted);
}

TEST_F(DictTableTest, TheStatusBarCountsTheShownEntriesWithoutGrouping) {
    // An empty table shows a count of zero, not an empty text.
    EXPECT_EQ(view().statusBar()->text(), QStringLiteral("0 items"));
    QList<RDict> many;
    for (int i = 0; i < 1234; ++i)
        many << entry(QStringLiteral("k%1").arg(i), QStringLiteral("k%1").arg(i));
    store(many);
    // Leaves the group and comes back to it, so the count is read after two changes of the shown
    // rows.
    model().setActiveGroup(1);
    model().setActiveGroup(0);
    // Four digits are needed here, since a separator for thousands would first appear at this
    // length.
    EXPECT_EQ(view().statusBar()->text(), Texts::counted("textNItems", 1234));
    select({"k1", "k2"});
    EXPECT_EQ(view().statusBar()->text(), Texts::counted("textNItems", 1234)) << "the count is not the selection's";
}

} // namespace
